#pragma once
// The enforcement offices (Icra_Daireleri of the shared database, one row per office, keyed by its
// name): listed, added, changed, deleted and renamed. The garnishment files of the payroll
// databases carry an office by its name as free text; a rename carries the new name into the
// files of the current payroll database (every month), other institutions keep the old one.

#include <QList>
#include <QString>

#include "platform/db/Database.h"

namespace IcraDaireleri {

inline const QString kAdBos = QStringLiteral("Adı Sahası Boş Geçilemez!");
// "<name>" adlı icra dairesi zaten kayıtlı.
QString AdKayitliMetni(const QString& ad);

struct Daire {
  QString adi;            // Daire_Adi (35)
  QString kodu;           // Daire_Kodu (8)
  QString ibanNo;         // Iban_No (26)
  QString vergiNo;        // Vergi_No (10)
  QString vergiDairesi;   // Vergi_Dairesi (35)
  bool operator==(const Daire&) const = default;
};

// Every office, in name order. Database errors throw.
QList<Daire> Oku(const mvx::db::Database& sabitDb);

// Adds the office (`eskiAdi` empty) or changes the office named `eskiAdi` (its name is kept: a
// name is changed by AdDegistir). Texts are stored trimmed. An empty name, or a new office whose
// name is taken, throws IsHatasi with kAdBos / AdKayitliMetni. Database errors throw IsHatasi.
void Kaydet(const mvx::db::Database& sabitDb, const QString& eskiAdi, const Daire& daire);

// Deletes the office of that name; the number of rows deleted. Database errors throw IsHatasi.
int Sil(const mvx::db::Database& sabitDb, const QString& adi);

// Renames an office: in the shared table and in every garnishment and alimony file of the payroll
// database, one transaction over both files (both renamed or neither). An empty new name, or one
// another office has, throws IsHatasi and changes nothing. Returns the number of files renamed.
int AdDegistir(const mvx::db::Database& sabitDb, const mvx::db::Database& bordroDb, const QString& eskiAdi,
               const QString& yeniAdi);

}  // namespace IcraDaireleri
