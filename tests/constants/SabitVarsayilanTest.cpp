// Loading a month's defaults from the templates: only the named columns and the month's bands
// change, the tabbed window's variant leaves the social-security minimum wage, and a template
// without the month's rows changes nothing.

#include <gtest/gtest.h>

#include <QFile>

#include "SabitFixture.h"
#include "constants/SabitTablolari.h"
#include "constants/SabitVarsayilan.h"
#include "support/DbDump.h"

namespace {

using namespace Sabitler;
using sabit_test::SabitFixture;
using sabit_test::p;
using sabit_test::s;
namespace db = mvx::db;


class SabitVarsayilanTest : public SabitFixture {
 protected:
  void SetUp() override {
    SabitFixture::SetUp();
    // The program folder's own templates come first in the search.
    for (const char* ad : {"BORDRO.MDX", "SABIT.MDX"}) {
      ASSERT_TRUE(QFile::copy(sablonKlasoru() + u'/' + s(ad), yol(s(ad))));
      QFile::setPermissions(yol(s(ad)), QFile::ReadOwner | QFile::WriteOwner);
    }
    bordroSablonu_ = db::Database::open(s("bordroSablonu"), yol(s("BORDRO.MDX")));
    sabitSablonu_ = db::Database::open(s("sabitSablonu"), yol(s("SABIT.MDX")));
  }
  void TearDown() override {
    db::Database::close(s("bordroSablonu"));
    db::Database::close(s("sabitSablonu"));
    SabitFixture::TearDown();
  }

  // Gives the template the defaults of month `ay`.
  void sablonAyiDoldur(int ay) {
    SabitBilgileri k = doluKayit(ay, 900);
    k.Sb_Maas_Katsayisi = 0.123456789;
    k.Sb_Ilksan = 2.123456f;
    SabitBilgileriYaz(bordroSablonu_, k, TumSutunlar());
    bordroSablonu_.execute(
        s("UPDATE Sabit_Bilgiler SET Sb_Ekders_Tipleri = NULL, Sb_Aile_Yardimi = NULL WHERE Sb_Ay = ?"), {ay});
    bordroSablonu_.execute(
        s("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Key, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) "
          "VALUES (?, 1, 0, 158000, 15), (?, 2, 158000.01, 0, NULL)"),
        {ay, ay});
    EmekliTazminatOranlariYaz(bordroSablonu_, ay, {{1, p(8400), p(999999), p(240)}, {7, p(0), p(2199), p(40)}});
    sablon_ = *SabitBilgileriOku(bordroSablonu_, ay);
  }

  db::Database bordroSablonu_, sabitSablonu_;
  SabitBilgileri sablon_;
};

TEST(VarsayilanSutunListesi, NamesNinetyTwoColumnsOrNinetyOneWithoutTheMinimumWage) {
  EXPECT_EQ(VarsayilanSutunlari(true).size(), 92);
  EXPECT_EQ(VarsayilanSutunlari(false).size(), 91);
  QStringList adlar;
  for (const KopyaSutunu& k : VarsayilanSutunlari(true)) {
    EXPECT_NE(SabitAlaniBul(k.sutun), nullptr) << k.sutun.toStdString();
    adlar << k.sutun;
  }
  EXPECT_EQ(adlar.last(), s("Sb_SGKAsgariUcret"));
  adlar.removeDuplicates();
  EXPECT_EQ(adlar.size(), 92);
}

TEST_F(SabitVarsayilanTest, ATemplateWithoutTheMonthsRowsRefusesAndChangesNothing) {
  SabitBilgileriYaz(bordro(), doluKayit(3, 1), TumSutunlar());
  GelirVergisiDilimleriYaz(bordro(), 3, {{p(0), p(1), p(1)}});
  SozlesmeYilOranlariYaz(sabit(), {{1, 0, 5, 1}});
  const QString bordroOnce = mvx::test::veritabaniDokumu(bordro());
  const QString sabitOnce = mvx::test::veritabaniDokumu(sabit());

  VarsayilanSonucu r = VarsayilanlariYukle(bordro(), sabit(), 3, true);
  EXPECT_FALSE(r.yuklendi);
  EXPECT_FALSE(r.sozlesmeBantlariYuklendi);
  EXPECT_EQ(r.aciklama, s("Şablonda MART ayına ait sabit bilgi yok; hiçbir şey değiştirilmedi."));

  // The row alone is not enough: the month's tax brackets are needed too.
  SabitBilgileriYaz(bordroSablonu_, doluKayit(3, 2), TumSutunlar());
  r = VarsayilanlariYukle(bordro(), sabit(), 3, true);
  EXPECT_FALSE(r.yuklendi);
  EXPECT_EQ(r.aciklama, s("Şablonda MART ayına ait gelir vergisi dilimleri yok; hiçbir şey değiştirilmedi."));

  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), bordroOnce);
  EXPECT_EQ(mvx::test::veritabaniDokumu(sabit()), sabitOnce);
}

TEST_F(SabitVarsayilanTest, OnlyTheDefaultColumnsAndTheMonthsBandsChange) {
  sablonAyiDoldur(3);
  sozlesmeTablosuOlustur(sabitSablonu_);
  SozlesmeYilOranlariYaz(sabitSablonu_, {{1, 0, 4, 1.25}, {2, 4, 10, 2.5}});
  SozlesmeYilOranlariYaz(sabit(), {{1, 0, 99, 9}});

  SabitBilgileriYaz(bordro(), doluKayit(3, 11), TumSutunlar());
  GelirVergisiDilimleriYaz(bordro(), 3, {{p(0), p(1), p(1)}, {p(2), p(3), p(3)}, {p(4), p(0), p(4)}});
  GelirVergisiDilimleriYaz(bordro(), 4, {{p(0), p(1), p(1)}});
  LojmanTazminatlariYaz(bordro(), 3, {{1, p(0), p(9), p(9)}});
  const SabitBilgileri once = *SabitBilgileriOku(bordro(), 3);

  for (bool sgkFormu : {false, true}) {
    const VarsayilanSonucu r = VarsayilanlariYukle(bordro(), sabit(), 3, !sgkFormu);
    EXPECT_TRUE(r.yuklendi) << r.aciklama.toStdString();
    EXPECT_TRUE(r.sozlesmeBantlariYuklendi) << r.aciklama.toStdString();
    const SabitBilgileri sonra = *SabitBilgileriOku(bordro(), 3);
    QStringList yuklenen;
    for (const KopyaSutunu& k : VarsayilanSutunlari(!sgkFormu)) yuklenen << k.sutun;
    for (const SabitAlani& a : SabitAlanlari()) {
      const QString ad = a.sutun.toString();
      const SabitBilgileri& beklenen = yuklenen.contains(ad) ? sablon_ : once;
      if (ad == u"Sb_Ay") continue;
      if (ad == u"Sb_SGKAsgariUcret" && sgkFormu) continue;  // loaded by the first pass
      if (ad == u"Sb_Ilksan") {
        EXPECT_EQ(sonra.Sb_Ilksan, 2.1235f);  // rates arrive with four decimals
        continue;
      }
      EXPECT_EQ(AlanDegeri(sonra, a), AlanDegeri(beklenen, a)) << ad.toStdString() << " sgk=" << sgkFormu;
    }
    EXPECT_EQ(sonra.Sb_Maas_Katsayisi, 0.123456789);  // coefficients keep every decimal
    EXPECT_EQ(sonra.Sb_Ekders_Tipleri, QString());
    EXPECT_EQ(sonra.Sb_Aile_Yardimi, Para());
  }

  EXPECT_EQ(tabloDokumu(bordro(), s("Sabit_Gelir_Vergisi_Dilimleri"), 3),
            tabloDokumu(bordroSablonu_, s("Sabit_Gelir_Vergisi_Dilimleri"), 3));  // Null stays Null
  EXPECT_EQ(tabloDokumu(bordro(), s("Sabit_Gelir_Vergisi_Dilimleri"), 4).size(), 1);
  EXPECT_EQ(EmekliTazminatOranlariOku(bordro(), 3), EmekliTazminatOranlariOku(bordroSablonu_, 3));
  EXPECT_EQ(LojmanTazminatlariOku(bordro(), 3).size(), 1u);  // the template has none for the month
  EXPECT_EQ(SozlesmeYilOranlariOku(sabit()), SozlesmeYilOranlariOku(sabitSablonu_));
}

TEST_F(SabitVarsayilanTest, AMissingRowIsAddedAndMissingSharedBandsAreLeft) {
  sablonAyiDoldur(14);
  SozlesmeYilOranlariYaz(sabit(), {{1, 0, 99, 9}});
  const VarsayilanSonucu r = VarsayilanlariYukle(bordro(), sabit(), 14, false);
  EXPECT_TRUE(r.yuklendi);
  EXPECT_FALSE(r.sozlesmeBantlariYuklendi);
  EXPECT_TRUE(r.aciklama.isEmpty()) << "a template without bands is no failure: " << r.aciklama.toStdString();
  EXPECT_EQ(SozlesmeYilOranlariOku(sabit()).size(), 1u);
  const auto k = SabitBilgileriOku(bordro(), 14);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->Sb_Maas_Katsayisi, 0.123456789);
  EXPECT_TRUE(bordro().lookup(s("SELECT Sb_SGKAsgariUcret FROM Sabit_Bilgiler WHERE Sb_Ay = 14")).isNull());
  EXPECT_TRUE(bordro().lookup(s("SELECT SB_BASLIK FROM Sabit_Bilgiler WHERE Sb_Ay = 14")).isNull());
}

}  // namespace
