#pragma once
// The lists of the shared database the entry screens offer in their drop-down boxes: the duty
// codes of a duty group, the reference descriptions of a group, the provinces and their districts,
// the institutions. Each is read here, once, with its values bound; the screens fill their boxes
// from what these give. Values are trimmed of blanks. Database errors throw.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"

namespace SabitListeleri {

// The duty codes (GorevTanimlari.GorevKodu) of the duty group `gorevGrubu` (the group's text as
// the period holds it, read as a whole number), in code order; empty codes are left out.
QStringList GorevKodlari(const mvx::db::Database& sabitDb, const QString& gorevGrubu);

// The descriptions (Tanimlamalar.T_Tanim_Aciklama) of reference group `grup` ("Branş",
// "Sınıflar", "Ayrılma", ...; the stored group compared trimmed), in code order.
QStringList TanimAciklamalari(const mvx::db::Database& sabitDb, const QString& grup);

// A province of the province table, by its code.
struct Il {
  int kod = 0;
  QString adi;
};
// Every province, in code order.
QList<Il> Iller(const mvx::db::Database& sabitDb);
// The districts of province `ilKodu`, in district-code order.
QStringList Ilceler(const mvx::db::Database& sabitDb, int ilKodu);
// The districts of the province named `ilAdi` (compared trimmed, in the Turkish letter order's
// sense of equal), in district-code order; none for an empty name.
QStringList Ilceler(const mvx::db::Database& sabitDb, const QString& ilAdi);

// An institution of the list (Okullar) as the list holds it now: its number and name.
struct Kurum {
  int no = 0;
  QString adi;
};
enum class KurumSirasi { Numara, Ad };
// The institutions of the list, in number or in name order.
QList<Kurum> Kurumlar(const mvx::db::Database& sabitDb, KurumSirasi sira);

}  // namespace SabitListeleri
