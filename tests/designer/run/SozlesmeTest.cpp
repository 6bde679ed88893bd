// The run reads only what the payroll databases made by the data check hold: a run of every pay
// kind on the template's database goes through, and every catalogue number of the template's
// catalogue resolves to a run column of its range and type.

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "designer/run/CalismaTablolari.h"

namespace {

using namespace Dizayn::Calisma;

class SozlesmeTesti : public mvx::test::CalismaOrtami {};

TEST_F(SozlesmeTesti, ARunOfEveryPayKindReadsOnlyTablesAndColumnsTheDataCheckMakes) {
  kisi(1, QStringLiteral("Ali"), QStringLiteral("Çelik"));
  sonuc(1, {{QStringLiteral("Per_Tutar"), 1000.5}});
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Fark_Aciklama) VALUES (1, 1, 'Fark')"));
  QList<qint32> hepsi;
  for (Tablo t : {Tablo::Sabit1, Tablo::Sabit2, Tablo::Toplanamaz1, Tablo::Toplanamaz2, Tablo::Toplanabilir1,
                  Tablo::RapSonPer1, Tablo::RapSonPer2, Tablo::RapSonMaas1, Tablo::RapSonMaas2, Tablo::Diger})
    for (const Sutun& s : Sutunlar(t)) hepsi << s.no;
  dizaynDetay(1, hepsi);
  RaporIstegi i = istek(1, {1}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 13}});
  i.secenekler.hepsiniTopla = false;
  try {
    calistir(i);
  } catch (const CalismaHatasi& e) {
    FAIL() << e.asama().toStdString() << ": " << e.aciklama().toStdString();
  }
  EXPECT_GE(deger(QStringLiteral("SELECT count(*) FROM TBLCIKTIDETAY")).toInt(), 1);
}

}  // namespace
