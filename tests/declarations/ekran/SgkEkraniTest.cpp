// The SGK declaration screen as a user and the wizard drive it: opening, the list over two
// institutions, the check, the correction of row 1 without a window, the rights of the write-backs
// and of the outputs, the premium base edited in the grid, the settings kept at the exit.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "common/Durum.h"
#include "common/Okuyucular.h"
#include "declarations/SgkAyarDosyasi.h"
#include "declarations/ekran/frmSGKAylikPrimXmlHazirlama.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace {

using mvx::test::kMaas;
using mvx::test::tl;
using mvx::test::tlv;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using namespace Bildirge;

const EkranHaklari kYazma{true, true, QStringLiteral("frmSGKAylikPrimXmlHazirlama")};
const EkranHaklari kOkuma{true, false, QStringLiteral("frmSGKAylikPrimXmlHazirlama")};

class SgkEkraniTest : public mvx::test::BildirgeVerisi {
 protected:
  void SetUp() override {
    BildirgeVerisi::SetUp();
    aylikHesapla(1, true);
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSK_Isyeri_Sicil_No = ?, Sb_SGKKisaVadeliDevlet = 2.25, "
                                    "Sb_SGKYaslilikPrimiDevlet = 20.5, Sb_SGKYaslilikPrimiKisi = 9, Sb_SGKSaglikPrimiDevlet = 0, "
                                    "Sb_SGKSaglikPrimiKisi = 0, Sb_Issizlik_Dev = 0, Sb_Issizlik_Per = 0 WHERE Sb_Ay = 1"),
                     {kSicil});
    kisiEkle(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), 2, {{"Per_TcKimlikNo", "12345678901"}});
    sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 1000}, {"Per_KisaVadeliDevlet", tlv("22,51")},
                            {"Per_YaslilikPrimiDevlet", 205}, {"Per_YaslilikPrimiKisi", 90}});
  }
  // Ticks the kind of grid row `satir` (1: kind 2).
  static void turIsaretle(frmSGKAylikPrimXmlHazirlama& f, int satir) {
    f.turIzgarasi()->sheet().setText(satir, 1, QStringLiteral("1"));
  }
  static inline const QString kSicil = QStringLiteral("21234010101234567812345");
};

TEST_F(SgkEkraniTest, FarkDoneminde_Acilmaz) {
  durum().AktifAy = 13;
  answers().answer(Answer::Ok);
  EXPECT_EQ(frmSGKAylikPrimXmlHazirlama::Ac({QStringLiteral("frmSGKAylikPrimXmlHazirlama"), {}, kYazma, nullptr}), nullptr);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(u"Fark dönemleri için bildirge hazırlanamaz"));
}

TEST_F(SgkEkraniTest, AcilistaKurumIsaretliAyarlarVarsayilanCikistaYazilir) {
  frmSGKAylikPrimXmlHazirlama f(kYazma);
  FormDriver d(&f);
  const mvx::grid::Sheet& k = f.kurumIzgarasi()->sheet();
  ASSERT_EQ(k.maxRows(), 1);
  EXPECT_TRUE(k.isTicked(1, 4));
  EXPECT_EQ(k.text(1, 3), kSicil);
  EXPECT_EQ(f.turIzgarasi()->sheet().text(1, 4), u"00000") << "the kind's law number";
  EXPECT_EQ(f.turIzgarasi()->sheet().text(1, 6).left(3), u"13-");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtDosyaAdi")).text(), u"E_BILDIRGE");
  EXPECT_EQ(d.get<QComboBox>(QStringLiteral("CMB_EKSIK_GUN_NEDENI")).currentText(), u"07-Puantaj kayıtları");
  EXPECT_EQ(d.get<QComboBox>(QStringLiteral("CMB_TAHAKKUK_NEDENI")).currentText(), u"A");
  EXPECT_EQ(durum().SGKDonemBaslangici, u"20260101");
  d.click(QStringLiteral("CmdExit"));
  EXPECT_TRUE(QFile::exists(SgkAyarDosyasi::DosyaYolu(klasor(), 1)));
}

// The workplace number is shown, not entered here: its boxes look read-only, take no focus, and
// say where the number is entered.
TEST_F(SgkEkraniTest, TheWorkplaceNumberBoxesLookReadOnlyAndSayWhereTheNumberIsEntered) {
  frmSGKAylikPrimXmlHazirlama f(kYazma);
  FormDriver d(&f);
  for (int i = 1; i <= 23; ++i) {
    const QLineEdit& k = d.get<QLineEdit>(QStringLiteral("vspIsyeriSicil_%1").arg(i));
    EXPECT_EQ(k.text(), kSicil.mid(i - 1, 1)) << i;
    EXPECT_TRUE(k.isReadOnly()) << i;
    EXPECT_EQ(k.focusPolicy(), Qt::NoFocus) << i;
    EXPECT_EQ(k.palette().color(QPalette::Base), k.palette().color(QPalette::Window)) << i;
  }
  const QLabel& ipucu = d.get<QLabel>(QStringLiteral("lblIsyeriSicilIpucu"));
  EXPECT_TRUE(ipucu.isVisibleTo(&f));
  EXPECT_TRUE(ipucu.text().contains(QStringLiteral("Sabit Bilgiler"))) << ipucu.text().toStdString();
}

// The wizard's way: row 1 without a window, the check, the correction, the write without the
// right refused, with it written.
TEST_F(SgkEkraniTest, PencereOlmadanSatirBirDuzeltilir) {
  frmSGKAylikPrimXmlHazirlama f(kOkuma);
  f.EKRAN_GOSTERME = true;
  turIsaretle(f, 1);
  f.PERSONEL_GOSTER();
  ASSERT_EQ(f.personelIzgarasi()->sheet().maxRows(), 1);
  f.CMD_SGK_Click();
  ASSERT_TRUE(f.sonKontrol().has_value());
  EXPECT_FALSE(f.sonKontrol()->tutuyor) << "22,51 against SGK's 22,50";
  EXPECT_EQ(f.sonKontrol()->farklar.kisaVadeli, tl("-0,01"));
  f.PERSONEL_HESAPLARI_GOSTER();
  EXPECT_EQ(f.yeniHesaplar()->sheet().text(1, 2), u"22,50");
  answers().answer(Answer::Ok);
  EXPECT_FALSE(f.Personel_Kaydet(KayitTuru::Hesap));
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(MGenel::NullToCurrency(bordro().lookup(QStringLiteral("SELECT Per_KisaVadeliDevlet FROM Personel_Aylik_Hesap"))),
            tl("22,51"));
}

TEST_F(SgkEkraniTest, YazmaHakkiylaDuzeltmeKaydedilirVeHesapTutar) {
  frmSGKAylikPrimXmlHazirlama f(kYazma);
  f.EKRAN_GOSTERME = true;
  turIsaretle(f, 1);
  f.PERSONEL_GOSTER();
  f.CMD_SGK_Click();
  f.PERSONEL_HESAPLARI_GOSTER();
  f.CMD_PERSONEL_HESAPLARI_KAYDET_Click();
  EXPECT_EQ(MGenel::NullToCurrency(bordro().lookup(QStringLiteral("SELECT Per_KisaVadeliDevlet FROM Personel_Aylik_Hesap"))),
            tl("22,50"));
  ASSERT_TRUE(f.sonKontrol().has_value());
  EXPECT_TRUE(f.sonKontrol()->tutuyor);
  EXPECT_EQ(f.personelIzgarasi()->sheet().text(1, Sutun::KisaVadeli), u"22,50");
}

// An output without the write right: the reasons are not stored (told), the file is made all the same.
TEST_F(SgkEkraniTest, HaksizCiktiYineDeYapilirKayitYazilmaz) {
  frmSGKAylikPrimXmlHazirlama f(kOkuma);
  FormDriver d(&f);
  turIsaretle(f, 1);
  f.PERSONEL_GOSTER();
  f.personelIzgarasi()->sheet().setText(1, Sutun::IstenCikisNedeni, QStringLiteral("05-Belirli iş süresinin sona ermesi"));
  answers().answer(Answer::Ok).answer(Answer::Ok);
  f.cmdXMLHazirla_Click();
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.text, mvx::ui::kWriteRefusalText);
  EXPECT_TRUE(answers().messages()[1].request.text.startsWith(u"E-BİLDİRGE İÇİN XML UZANTILI"));
  EXPECT_TRUE(QFile::exists(klasor() + QStringLiteral("/E_BILDIRGE.XML")));
  EXPECT_TRUE(MGenel::NullToTrimmedString(bordro().lookup(QStringLiteral("SELECT Per_IstenCikisNedeni FROM Personel_Aylik_Hesap")))
                  .isEmpty());
}

TEST_F(SgkEkraniTest, PekDuzeltmesiOnYediyeGecer) {
  frmSGKAylikPrimXmlHazirlama f(kYazma);
  FormDriver d(&f);
  turIsaretle(f, 1);
  f.PERSONEL_GOSTER();
  mvx::test::hucreyeYaz(*f.personelIzgarasi(), 1, Sutun::Pek, QStringLiteral("1234,5"));
  EXPECT_EQ(f.personelIzgarasi()->sheet().text(1, Sutun::Pek), u"1.234,50");
  EXPECT_EQ(f.personelIzgarasi()->sheet().text(1, Sutun::PekNormal), u"1.234,50");
}

TEST_F(SgkEkraniTest, FarkliBelgeTurleriReddedilir) {
  frmSGKAylikPrimXmlHazirlama f(kYazma);
  turIsaretle(f, 1);
  turIsaretle(f, 2);  // kind 3, document kind 02
  answers().answer(Answer::Ok);
  f.PERSONEL_GOSTER();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.title, u"UYARI");
  EXPECT_TRUE(answers().messages()[0].request.text.contains(u"BELGE TÜRLERİ"));
  EXPECT_EQ(f.personelIzgarasi()->sheet().maxRows(), 0);
}

}  // namespace
