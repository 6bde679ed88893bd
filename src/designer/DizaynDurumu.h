#pragma once
// The report designer's state: the working period the payroll program handed over, the design open
// in the design window, and the design database Rapor.mdb, open for the program's whole run. One
// instance, owned by the running Program (common/Program.h), so a fresh Program starts it empty.

#include <QString>
#include <QtGlobal>

#include "platform/db/Database.h"

namespace Dizayn {

// The files of the designer, found in their folders without regard to letter case.
inline constexpr const char* kRaporDb = "Rapor.mdb";        // the working store (program folder)
inline constexpr const char* kSilinenlerDb = "Rapor.mds";   // deleted designs (program folder)
inline constexpr const char* kRaporSablonu = "Rapor.mdx";   // the standard designs (a template)
inline constexpr const char* kAktarimDb = "Aktar.mdb";      // the exchange file (a chosen folder)
inline constexpr const char* kKilitDosyasi = "Rapor.lock";  // held while a design window runs
inline constexpr const char* kRaporDbBaglantisi = "RaporDb";

// What a report run needs of the state, as one value: the program folder and the period.
struct RaporDonemi {
  QString programYolu;
  int kurumNo = 0;
  int yil = 0;
  int ay = 0;  // 1..12, 13..22 a difference period as the payroll program passes it
};

struct DizaynDurumu {
  qint16 intKurumNo = 0;
  qint16 intYil = 0;
  qint16 intAy = 0;
  qint32 AktifDizaynNo = 0;   // the design to run (operation 5) or open in the window; 0 for none
  mvx::db::Database RaporDb;  // Rapor.mdb of the program folder
  // The user the payroll program handed over and his write right for the operation's item.
  // Without it Rapor.mdb is open read-only (every write of the designer is refused by the
  // database) and the window's commands that change designs refuse with the program's message.
  QString kullanici;
  bool yazmaHakki = false;

  // The program folder (that of the payroll program's state).
  QString programYolu() const;
  RaporDonemi donem() const;
};

DizaynDurumu& dizaynDurumu();

}  // namespace Dizayn
