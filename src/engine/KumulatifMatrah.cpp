#include "engine/KumulatifMatrah.h"

#include <algorithm>
#include <array>

#include "common/Okuyucular.h"
#include "engine/AyarOkuyuculari.h"
#include "platform/db/Schema.h"

namespace Hesaplama {

namespace {

bool terfiKoduVar(const mvx::db::Database& db, const MatrahSecenekleri& s) {
  if (s.TerfiKoduVar) return *s.TerfiKoduVar;
  return mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_TerfiiKodu"));
}

// Every source gives rows of (base, exempt base); the parameters: ?1 person, ?2 last month
// counted, ?3 the month of the base corrections, ?4 and ?5 the months of the calculation's own
// Personel_Aylik_Hesap and Personel_Kistel rows (-1: none), ?6 whether the July extra lessons
// count. The month conditions of the extra lessons go through the index on (month, person).
QString kumulatifSorgu(bool ekders, bool terfiKodu) {
  QString s = QStringLiteral(
      "SELECT GelirVergisiMatrahi, AsgariVergiIstisnasi FROM Ekders_Hesaplari WHERE Per_Sira_No = ?1 AND "
      "Per_Ay IN (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12) AND Per_Ay %1 ?2 "
      "UNION ALL SELECT GelirVergisiMatrahi, AsgariVergiIstisnasi FROM Ekders_Hesaplari WHERE ?6 AND Per_Ay = 98 AND "
      "Per_Sira_No = ?1 ")
                  .arg(ekders ? QStringLiteral("<") : QStringLiteral("<="));
  s += QStringLiteral(
      "UNION ALL SELECT CASE WHEN SUM(Per_Gv_Matrahi) < 0 THEN 0 ELSE SUM(Per_Gv_Matrahi) END, NULL FROM "
      "Personel_Terfii WHERE Per_Sira_No = ?1 AND Per_Ay <= ?2 ");
  if (terfiKodu) s += QStringLiteral("AND Per_TerfiiKodu IN ('H', 'E', 'K', 'T') ");
  s += QStringLiteral(
      "UNION ALL SELECT SUM(Per_AylikGVmatrahi), SUM(Per_AsgariGecimIndirimi) FROM Personel_Kistel "
      "WHERE Per_Sira_No = ?1 AND Per_Ay <= ?2 AND Per_Ay <> ?5 "
      "UNION ALL SELECT SUM(Per_AylikGVmatrahi), SUM(Per_AsgariGecimIndirimi) FROM Personel_Aylik_Hesap "
      "WHERE Per_Sira_No = ?1 AND Per_Ay > 12 AND Per_Ay < 23 AND Per_Ay <> ?4 AND Per_Ay IN "
      "(SELECT Sb_Fark_Ay + 12 FROM Sabit_Fark_Bilgileri WHERE Sb_Ay <= ?2) "
      "UNION ALL SELECT SUM(COALESCE(Per_EkMatrah_Plus, 0) - COALESCE(Per_EkMatrah_Minus, 0)), "
      "SUM(Per_AsgariVergiIstisnasi_EkMatrah) FROM Personel_Genel WHERE Per_Sira_No = ?1 AND Per_Ay <= ?3 "
      "UNION ALL SELECT vergiMatrahi, NULL FROM Personel_FazlaMesai WHERE Per_No = ?1 AND Per_Ay <= ?2 "
      "UNION ALL SELECT SUM(Per_AylikGVmatrahi), SUM(Per_AsgariGecimIndirimi) FROM Personel_Aylik_Hesap "
      "WHERE Per_Sira_No = ?1 AND Per_Ay <= ?2 AND Per_Ay <> ?4");
  return s;
}

}  // namespace

KumulatifMatrah KumulatifMatrahBul(const mvx::db::Database& db, qint32 kisiNo, int ay, bool ayDahil,
                                   const MatrahSecenekleri& s) {
  static const std::array<QString, 4> sorgular = {kumulatifSorgu(false, false), kumulatifSorgu(false, true),
                                                  kumulatifSorgu(true, false), kumulatifSorgu(true, true)};
  const bool ekders = s.Tur == QLatin1String("EKDERS");
  const bool kodlu = terfiKoduVar(db, s);
  const int son = std::min(ayDahil ? ay : ay - 1, 12);
  KumulatifMatrah k;
  for (mvx::db::Cursor c = db.query(sorgular[size_t((ekders ? 2 : 0) + (kodlu ? 1 : 0))],
                                    {kisiNo, son, ay, s.Haric.AylikAy, s.Haric.KistelAy, s.Sgk15_14 && son > 6});
       c.next();) {
    k.Matrah += MGenel::NullToCurrency(c.value(0));
    k.AsgariVergiIstisnasi_Yillik += MGenel::NullToCurrency(c.value(1));
  }
  k.Matrah = genelmodule::RoundByCoefficient(k.Matrah, 1);
  return k;
}

Para AyIciMatrahlariBul(const mvx::db::Database& db, qint32 kisiNo, int ay, int esasAy, const MatrahSecenekleri& s) {
  // ?1 person, ?2 the month, ?3 the month of the normal result, ?4 and ?5 the calculation's own
  // rows, ?6 whether the July extra lessons count.
  static const QString ortak = QStringLiteral(
      "SELECT Per_AylikGVmatrahi FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ?1 AND Per_Ay = ?3 AND Per_Ay <> ?4 "
      "UNION ALL SELECT Per_AylikGVmatrahi FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ?1 AND Per_Ay <> ?4 AND "
      "Per_Ay > 12 AND Per_Ay = (SELECT Sb_Fark_Ay + 12 FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ?2 "
      "ORDER BY Sb_Kacinci, rowid LIMIT 1) "
      "UNION ALL SELECT SUM(GelirVergisiMatrahi) FROM Ekders_Hesaplari WHERE Per_Ay = ?2 AND Per_Sira_No = ?1 "
      "UNION ALL SELECT SUM(GelirVergisiMatrahi) FROM Ekders_Hesaplari WHERE ?6 AND Per_Ay = 98 AND Per_Sira_No = ?1 "
      "UNION ALL SELECT SUM(Per_AylikGVmatrahi) FROM Personel_Kistel WHERE Per_Sira_No = ?1 AND Per_Ay = ?2 AND "
      "Per_Ay <> ?5 "
      "UNION ALL SELECT vergiMatrahi FROM Personel_FazlaMesai WHERE Per_No = ?1 AND Per_Ay = ?2");
  static const QString terfi = QStringLiteral(
      " UNION ALL SELECT CASE WHEN SUM(Per_Gv_Matrahi) < 0 THEN 0 ELSE SUM(Per_Gv_Matrahi) END FROM "
      "Personel_Terfii WHERE Per_Sira_No = ?1 AND Per_Ay = ?2");
  static const QString kodsuz = ortak + terfi;
  static const QString kodlu = kodsuz + QStringLiteral(" AND Per_TerfiiKodu IN ('H', 'E', 'K', 'T')");
  const int normalAy = ay > 12 ? esasAy : ay;
  Para toplam;
  for (mvx::db::Cursor c = db.query(terfiKoduVar(db, s) ? kodlu : kodsuz,
                                    {kisiNo, ay, normalAy, s.Haric.AylikAy, s.Haric.KistelAy, s.Sgk15_14 && ay == 7});
       c.next();)
    toplam += MGenel::NullToCurrency(c.value(0));
  return toplam;
}

int Fark_Ayi_Bul(const mvx::db::Database& db, int ay) {
  const QVariant v = db.lookup(
      QStringLiteral("SELECT Sb_Fark_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ? ORDER BY Sb_Kacinci, rowid LIMIT 1"),
      {ay});
  return int(MGenel::NullToCurrency(v).toLongBankers());
}

}  // namespace Hesaplama

namespace Module_Ortak {

Para KumulatifMatrahBul(const Donem& donem, int siraNo, int ay, bool dahil) {
  Hesaplama::MatrahSecenekleri s;
  s.Sgk15_14 = genelmodule::SSK15_14Donemi(donem);
  return Hesaplama::KumulatifMatrahBul(donem.BordroDb, siraNo, ay, dahil, s).Matrah;
}

}  // namespace Module_Ortak
