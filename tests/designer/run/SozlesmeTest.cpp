// The run reads only what the payroll databases made by the data check hold: a run of every pay
// kind on the template's database goes through, and every catalogue number of the template's
// catalogue resolves to a run column of its range and type.

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "designer/run/CalismaTablolari.h"

#include <QSet>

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

TEST_F(SozlesmeTesti, EveryCatalogueEntryOfTheTemplateNamesARunColumnOfItsRangeAndTypeUnderItsBranch) {
  QSet<QString> anahtarlar;
  int sahalar = 0;
  for (auto c = rapor().query(QStringLiteral("SELECT txtKey, txtAciklama, lngSahaNo, bytTip FROM TBLSAHATANIM ORDER BY txtKey"));
       c.next();) {
    const QString key = c.value(0).toString();
    const std::string ad = (key + QStringLiteral(" ") + c.value(1).toString()).toStdString();
    EXPECT_FALSE(c.value(1).toString().trimmed().isEmpty()) << ad;
    EXPECT_TRUE(key.size() == 3 || anahtarlar.contains(key.chopped(4))) << ad << ": no parent";
    anahtarlar.insert(key);
    const qint32 no = c.value(2).toInt();
    if (no == -1) continue;
    ++sahalar;
    const Sutun* sutun = SahaSutunu(no);
    ASSERT_NE(sutun, nullptr) << ad << ": no column fld" << no;
    const int tip = c.value(3).toInt();
    EXPECT_TRUE(tip == 0 || tip == 1 || tip == 2) << ad;
    EXPECT_EQ(tip == 0, sutun->tur != SutunTuru::Metin) << ad << ": type " << tip;
  }
  // The template carries more than the rows the data check adds.
  EXPECT_GT(sahalar, 26);
}

}  // namespace
