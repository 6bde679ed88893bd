// The combined declaration screen: nothing ticked does nothing; the payroll side's institutions
// and kinds; the preparation and the XML written into the declaration program's folder.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "common/durum/Durum.h"
#include "declarations/BeyannameAyarlari.h"
#include "declarations/ekran/Frm_EBeyanname_Bordro_3308.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"

namespace birlesikekran_testleri {

using mvx::test::kMaas;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using namespace Bildirge;

const EkranHaklari kYazma{true, true, QStringLiteral("Frm_EBeyanname_Bordro_3308")};

class BirlesikEkranTest : public mvx::test::BildirgeVerisi {
 protected:
  void SetUp() override {
    BildirgeVerisi::SetUp();
    aylikHesapla(1, true);
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSK_Isyeri_Sicil_No = '21234010101234567812345' "
                                    "WHERE Sb_Ay = 1"));
    kisiEkle(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), 2, {{"Per_TcKimlikNo", "12345678901"}});
    sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 1000}, {"Per_Sozlesme_Tutari", 1000}});
  }
};

TEST_F(BirlesikEkranTest, HicbirSeyIsaretliDegilseHazirlanmaz) {
  Frm_EBeyanname_Bordro_3308 f(kYazma);
  FormDriver d(&f);
  answers().answer(mvx::ui::Answer::Ok);
  d.click(QStringLiteral("CMD_GOSTER"));
  EXPECT_FALSE(f.sonuc().has_value());
  EXPECT_FALSE(f.detayPaneli()->isVisible());
  // What is missing is said.
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            QStringLiteral("Beyannameye alınacak bir şey seçilmedi; beyanname hazırlanmadı.\n\"BORDRO ÇIKSIN\" ya da "
                           "\"3308 ÇIKSIN\" kutusunu işaretleyip tekrar deneyiniz."));
}

TEST_F(BirlesikEkranTest, BordroTarafiHazirlanirXmlKlasoruyleYazilir) {
  BeyannameAyarlari::Ayarlar a;
  a.vergiDairesiKodu = QStringLiteral("006252");
  a.versiyonNo = QStringLiteral("8");
  a.dosyaYeri = klasor() + QStringLiteral("/ebyn");  // missing: the combined screen makes it
  a.kisiler[0].VERGI_SICIL_NO = QStringLiteral("1234567890");
  BeyannameAyarlari::Kaydet(sabit(), a);

  Frm_EBeyanname_Bordro_3308 f(kYazma);
  FormDriver d(&f);
  d.click(QStringLiteral("CHK_BORDRO"));
  ASSERT_EQ(f.kurumlar()->sheet().maxRows(), 1);
  EXPECT_TRUE(f.kurumlar()->sheet().isTicked(1, 1));
  EXPECT_EQ(f.kurumlar()->sheet().text(1, 4), u"21234010101234567812345000");
  EXPECT_EQ(f.ayListesi()->currentText(), u"2026/01");
  EXPECT_EQ(f.turler()->sheet().text(1, 5).left(3), u"13-");
  d.click(QStringLiteral("CMD_GOSTER"));
  ASSERT_TRUE(f.sonuc().has_value());
  ASSERT_EQ(f.detay()->sheet().maxRows(), 1);
  EXPECT_EQ(f.detay()->sheet().text(1, Detay::BelgeTuru), u"13");
  EXPECT_TRUE(f.detayPaneli()->isVisible());
  answers().answer(Answer::Ok);
  EXPECT_TRUE(f.EBeyannameXMLHazirla());
  EXPECT_TRUE(QFileInfo::exists(klasor() + QStringLiteral("/ebyn/beyannameler/1234567890/"
                                                          "006252_1234567890_MUHSGK_8_01012026-31012026.xml")));
  EXPECT_TRUE(answers().messages().back().request.text.endsWith(u" İsimli XML Dosya Hazırlama İşlemi Tamamlandı."));
}

// The list shows the persons declared to SGK month by month; the panel says so and where the civil
// servants' income and stamp taxes are declared, as the SGK screen's panel does.
TEST_F(BirlesikEkranTest, DetayPaneliKimleriKapsadiginiSoyler) {
  Frm_EBeyanname_Bordro_3308 f(kYazma);
  FormDriver d(&f);
  d.click(QStringLiteral("CHK_BORDRO"));
  d.click(QStringLiteral("CMD_GOSTER"));
  ASSERT_TRUE(f.detayPaneli()->isVisible());
  const QLabel& kapsam = d.get<QLabel>(QStringLiteral("lblBeyannameKapsami"));
  EXPECT_EQ(kapsam.parentWidget(), f.detayPaneli());
  EXPECT_TRUE(kapsam.isVisible());
  for (const char* parca : {"SGK'ya aylık prim ve hizmet belgesiyle bildirilenler", "Kadrolu memur ve öğretmenlerin (4/A)",
                            "gelir vergisi ve damga vergisi", "muhasebe birimi"})
    EXPECT_TRUE(kapsam.text().contains(QString::fromUtf8(parca))) << parca;
}

}  // namespace birlesikekran_testleri
