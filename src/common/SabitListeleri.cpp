/*
 * Reads lookup lists from the database the caller passes in, one query per call, and returns them
 * by value. Nothing is kept between calls, so a later call sees what has changed since. Each
 * function runs its cursor to the end, trims the texts and keeps the order the SQL gives; no rows
 * means an empty list.
 */
#include "common/SabitListeleri.h"

#include "common/Okuyucular.h"

using mvx::db::Cursor;
using mvx::db::Database;

namespace SabitListeleri {

QStringList GorevKodlari(const Database& sabitDb, const QString& gorevGrubu) {
  QStringList l;
  // toInt gives 0 for a text that is no whole number, so such a group is looked up as group 0.
  for (Cursor c = sabitDb.query(
           QStringLiteral("SELECT GorevKodu FROM GorevTanimlari WHERE GorevGrubu = ? ORDER BY GorevKodu"),
           {gorevGrubu.trimmed().toInt()});
       c.next();)
    if (const QString g = MGenel::NullToTrimmedString(c.value(0)); !g.isEmpty()) l << g;
  return l;
}

QStringList TanimAciklamalari(const Database& sabitDb, const QString& grup) {
  QStringList l;
  // Unlike GorevKodlari, this keeps an empty description as an entry of the list.
  for (Cursor c = sabitDb.query(QStringLiteral("SELECT T_Tanim_Aciklama FROM Tanimlamalar WHERE TRIM(T_Tanim_Grup) = ? "
                                               "ORDER BY T_Tanim_Kod"),
                                {grup.trimmed()});
       c.next();)
    l << MGenel::NullToTrimmedString(c.value(0));
  return l;
}

QList<Il> Iller(const Database& sabitDb) {
  QList<Il> l;
  for (Cursor c = sabitDb.query(QStringLiteral("SELECT Qoz_Il_Kodu, Qoz_Il_Adi FROM Qoz_Il_Tablo ORDER BY Qoz_Il_Kodu"));
       c.next();)
    l.append({c.value(0).toInt(), MGenel::NullToTrimmedString(c.value(1))});
  return l;
}

QStringList Ilceler(const Database& sabitDb, int ilKodu) {
  QStringList l;
  for (Cursor c = sabitDb.query(QStringLiteral("SELECT Qoz_Ilcet_Ilce_Adi FROM Qoz_Ilce_Tablo WHERE Qoz_Ilcet_Il_Kodu = ? "
                                               "ORDER BY Qoz_Ilcet_Ilce_Kodu"),
                                {ilKodu});
       c.next();)
    l << MGenel::NullToTrimmedString(c.value(0));
  return l;
}

QStringList Ilceler(const Database& sabitDb, const QString& ilAdi) {
  QStringList l;
  if (ilAdi.trimmed().isEmpty()) return l;
  // TRIM(...) is an expression and carries no column collation, so COLLATE TR has to be named;
  // without it the names would compare byte by byte.
  for (Cursor c = sabitDb.query(
           QStringLiteral("SELECT d.Qoz_Ilcet_Ilce_Adi FROM Qoz_Ilce_Tablo d JOIN Qoz_Il_Tablo i ON "
                          "i.Qoz_Il_Kodu = d.Qoz_Ilcet_Il_Kodu WHERE TRIM(i.Qoz_Il_Adi) = ? COLLATE TR ORDER BY "
                          "d.Qoz_Ilcet_Ilce_Kodu"),
           {ilAdi.trimmed()});
       c.next();)
    l << MGenel::NullToTrimmedString(c.value(0));
  return l;
}

QList<Kurum> Kurumlar(const Database& sabitDb, KurumSirasi sira) {
  QList<Kurum> l;
  // A sort column cannot be bound as a value, hence two fixed statements.
  for (Cursor c = sabitDb.query(sira == KurumSirasi::Ad ? QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulAdi")
                                                        : QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo"));
       c.next();)
    l.append({int(MGenel::NullToCurrency(c.value(0)).wholePart()), MGenel::NullToTrimmedString(c.value(1))});
  return l;
}

}  // namespace SabitListeleri
