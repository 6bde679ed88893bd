/*
 * Prepares and reads the report design database and works out the month a report run uses. Oku
 * opens the path it is given and creates nothing, so RaporDosyalariniHazirla belongs before it.
 * RaporAyi needs the payroll database alone, through FarkEsasAyiBul, and shares no state with the
 * other two.
 */
#include "shell/kayit/RaporAgaci.h"

#include <QDir>
#include <exception>
#include <optional>

#include "common/VeritabaniAc.h"
#include "platform/db/DbError.h"
#include "platform/io/FileSystem.h"

namespace RaporAgaci {

bool RaporDosyalariniHazirla(const QString& klasor) {
  bool tamam = true;
  for (const QString& ad : {QStringLiteral("Rapor.mdb"), QStringLiteral("Rapor.mds")}) {
    if (mvx::io::findNoCase(klasor, ad)) continue;
    const std::optional<QString> sablon = genelmodule::SablonBul(QStringLiteral("Rapor.mdx"));
    // A failed copy does not end the loop, so the other file still gets its turn while the result
    // stays false.
    if (!sablon || !mvx::io::copyFile(*sablon, QDir(klasor).filePath(ad))) tamam = false;
  }
  return tamam;
}

Icerik Oku(const QString& raporMdb) {
  const mvx::db::ScopedDatabase rapor(QStringLiteral("RaporAgaci"), raporMdb);
  const mvx::db::Database& db = rapor.db();

  Icerik icerik;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT lngNo, txtKey, txtAd FROM TBLGRUP ORDER BY txtKey"));
       c.next();)
    icerik.gruplar.append({c.value(0).toInt(), c.value(1).toString(), c.value(2).toString()});
  // A design without a group number counts as one of group 0, so that it is listed somewhere.
  for (mvx::db::Cursor c = db.query(QStringLiteral(
           "SELECT lngDizaynNo, txtDizaynAd, lngGrupNo FROM TBLDIZAYN ORDER BY lngDizaynNo"));
       c.next();)
    icerik.dizaynlar.append({c.value(0).toInt(), c.value(1).toString(), c.value(2).toInt()});
  return icerik;
}

int RaporAyi(const mvx::db::Database& bordroDb, int aktifAy) {
  // Taking off 12 gives the difference number: 13 becomes 1 and 22 becomes 10.
  return aktifAy < 13 ? aktifAy : FarkEsasAyiBul(bordroDb, aktifAy - 12);
}

int FarkEsasAyiBul(const mvx::db::Database& bordroDb, int farkNo) {
  // Oku lets errors through, but here a failed query ends as 0, the same answer as no row.
  try {
    mvx::db::Cursor c = bordroDb.query(
        QStringLiteral("SELECT Sb_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Fark_Ay = ? ORDER BY Sb_Kacinci"), {farkNo});
    return c.next() ? c.value(0).toInt() : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace RaporAgaci
