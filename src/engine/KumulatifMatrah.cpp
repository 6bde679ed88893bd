#include "engine/KumulatifMatrah.h"

#include "common/Okuyucular.h"
#include "engine/AyarOkuyuculari.h"
#include "platform/db/Schema.h"

namespace Module_Ortak {

namespace db = mvx::db;

namespace {

bool sutunVar(const db::Database& d, const QString& tablo, const QString& sutun) {
  const auto t = db::readTable(d, tablo);
  return t && t->column(sutun);
}

Para toplam(const db::Database& d, const QString& sql, const db::Params& p) {
  return MGenel::NullToCurrency(d.lookup(sql, p));
}

}  // namespace

Para KumulatifMatrahBul(const Donem& donem, int siraNo, int ay, bool dahil) {
  const db::Database& d = donem.BordroDb;
  const int son = qMin(dahil ? ay : ay - 1, 12);
  Para t;
  if (sutunVar(d, QStringLiteral("Ekders_Hesaplari"), QStringLiteral("GelirVergisiMatrahi"))) {
    t += toplam(d, QStringLiteral("SELECT SUM(GelirVergisiMatrahi) FROM Ekders_Hesaplari WHERE Per_Sira_No = ? "
                                  "AND Per_Ay <= ?"),
                {siraNo, son});
    if (genelmodule::SSK15_14Donemi(donem) && son > 6)
      t += toplam(d, QStringLiteral("SELECT SUM(GelirVergisiMatrahi) FROM Ekders_Hesaplari WHERE Per_Sira_No = ? "
                                    "AND Per_Ay = 98"),
                  {siraNo});
  }
  if (sutunVar(d, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_GV_Matrahi"))) {
    const QString tur = sutunVar(d, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_TerfiiKodu"))
                            ? QStringLiteral(" AND Per_TerfiiKodu IN ('H', 'E', 'K', 'T')")
                            : QString();
    const Para p = toplam(d, QStringLiteral("SELECT SUM(Per_GV_Matrahi) FROM Personel_Terfii WHERE Per_Sira_No = ? "
                                            "AND Per_Ay <= ?") + tur,
                          {siraNo, son});
    if (p > Para()) t += p;
  }
  t += toplam(d, QStringLiteral("SELECT SUM(Per_AylikGVmatrahi) FROM Personel_Kistel WHERE Per_Sira_No = ? AND "
                                "Per_Ay <= ?"),
              {siraNo, son});
  if (sutunVar(d, QStringLiteral("Sabit_Fark_Bilgileri"), QStringLiteral("Sb_Fark_Ay")))
    t += toplam(d, QStringLiteral("SELECT SUM(Per_AylikGVmatrahi) FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? "
                                  "AND Per_Ay > 12 AND Per_Ay < 23 AND Per_Ay IN (SELECT Sb_Fark_Ay + 12 FROM "
                                  "Sabit_Fark_Bilgileri WHERE Sb_Ay <= ?)"),
                {siraNo, son});
  t += toplam(d, QStringLiteral("SELECT SUM(IFNULL(Per_EkMatrah_Plus, 0) - IFNULL(Per_EkMatrah_Minus, 0)) FROM "
                                "Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay <= ?"),
              {siraNo, ay});
  if (sutunVar(d, QStringLiteral("Personel_FazlaMesai"), QStringLiteral("Per_Ay")))
    t += toplam(d, QStringLiteral("SELECT SUM(CDBL(vergiMatrahi)) FROM Personel_FazlaMesai WHERE Per_No = ? AND "
                                  "Per_Ay <= ?"),
                {siraNo, son});
  t += toplam(d, QStringLiteral("SELECT SUM(Per_AylikGVmatrahi) FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND "
                                "Per_Ay <= ?"),
              {siraNo, son});
  return t.roundHalfAwayFromZero(2);
}

}  // namespace Module_Ortak
