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
#include "common/durum/Durum.h"
#include "common/Okuyucular.h"
#include "declarations/SgkAyarDosyasi.h"
#include "declarations/ekran/frmSGKAylikPrimXmlHazirlama.h"
#include "platform/grid/view/GridView.h"
#include "platform/text/CodePage.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "support/FileTestSupport.h"
#include "support/IzgaraSurucusu.h"
#include "support/TestDonemi.h"

namespace sgkekrani_testleri {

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
  mvx::test::testDonemi().Ay = 13;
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

// The kinds ticked in the kinds' grid are remembered per institution: ticked with the space bar
// and left by "Çıkış", they are ticked again when the screen opens anew; unticking one is
// remembered too; another institution keeps its own (none here).
TEST_F(SgkEkraniTest, IsaretliTurlerKurumBasinaHatirlanir) {
  const auto turlerIsaretli = [](frmSGKAylikPrimXmlHazirlama& f) {
    QList<int> l;
    const mvx::grid::Sheet& s = f.turIzgarasi()->sheet();
    for (int r = 1; r <= s.maxRows(); ++r)
      if (s.isTicked(r, 1)) l << int(s.number(r, 2));
    return l;
  };
  const auto satiri = [](frmSGKAylikPrimXmlHazirlama& f, int kod) {
    const mvx::grid::Sheet& s = f.turIzgarasi()->sheet();
    for (int r = 1; r <= s.maxRows(); ++r)
      if (int(s.number(r, 2)) == kod) return r;
    return 0;
  };
  {
    frmSGKAylikPrimXmlHazirlama f(kYazma);
    FormDriver d(&f);
    EXPECT_TRUE(turlerIsaretli(f).isEmpty());
    for (int kod : {2, 7, 10}) mvx::test::isaretiDegistir(*f.turIzgarasi(), satiri(f, kod), 1);
    EXPECT_EQ(turlerIsaretli(f), (QList<int>{2, 7, 10}));
    d.click(QStringLiteral("CmdExit"));
  }
  {
    frmSGKAylikPrimXmlHazirlama f(kYazma);
    FormDriver d(&f);
    EXPECT_EQ(turlerIsaretli(f), (QList<int>{2, 7, 10}));
    mvx::test::isaretiDegistir(*f.turIzgarasi(), satiri(f, 7), 1);
    d.click(QStringLiteral("CmdExit"));
  }
  {
    frmSGKAylikPrimXmlHazirlama f(kYazma);
    FormDriver d(&f);
    EXPECT_EQ(turlerIsaretli(f), (QList<int>{2, 10}));
  }
  mvx::test::testDonemi().KurumNo = 2;
  frmSGKAylikPrimXmlHazirlama baska(kYazma);
  FormDriver d(&baska);
  EXPECT_TRUE(turlerIsaretli(baska).isEmpty()) << "another institution's file";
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

// The declaration's panel says whom the list holds and where the civil servants' income and stamp
// taxes are declared.
TEST_F(SgkEkraniTest, TheDeclarationPanelSaysWhomItHoldsAndWhereTheCivilServantsTaxesGo) {
  frmSGKAylikPrimXmlHazirlama f(kYazma);
  FormDriver d(&f);
  const QLabel& kapsam = d.get<QLabel>(QStringLiteral("lblBeyannameKapsami"));
  EXPECT_EQ(kapsam.parentWidget()->objectName(), QStringLiteral("FRA_BEYANNAME"));
  for (const char* parca : {"SGK'ya aylık prim ve hizmet belgesiyle bildirilenler", "Kadrolu memur ve öğretmenlerin (4/A)",
                            "gelir vergisi ve damga vergisi", "muhasebe birimi"})
    EXPECT_TRUE(kapsam.text().contains(QString::fromUtf8(parca))) << parca;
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
  answers().answer(Answer::Ok).answer(Answer::Yes).answer(Answer::Ok);
  f.cmdXMLHazirla_Click();
  ASSERT_EQ(answers().messages().size(), 3u);
  EXPECT_EQ(answers().messages()[0].request.text, mvx::ui::kWriteRefusalText);
  EXPECT_TRUE(answers().messages()[1].request.text.startsWith(u"SGK'nın istediği şu bilgiler boş")) << "no occupation code";
  EXPECT_TRUE(answers().messages()[2].request.text.startsWith(u"E-BİLDİRGE İÇİN XML UZANTILI"));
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

// With the tabbed window in use the screen opens on the extra-lesson run ("Maaş" unticked, "Ek
// Ders" ticked), as the missing-day form does; with the classic menu on the salary. The window in
// use decides, not the menu-choice file (another user's, or this one's for his next start).
TEST_F(SgkEkraniTest, SadeMenudeEkDersIsaretliAcilir) {
  durum().MenuSecimDosyasi = klasor() + QStringLiteral("/SGK_MENU_SECIMI.INI");
  const struct {
    const char* dosya;  // nullptr: no file
    bool sade;
  } vakalar[] = {{nullptr, false}, {"1\r\n", false}, {"0\r\n", true}, {"1\r\n", true}};
  for (const auto& v : vakalar) {
    SCOPED_TRACE(v.dosya ? v.dosya : "(yok)");
    QFile::remove(durum().MenuSecimDosyasi);
    if (v.dosya) mvx::test::writeBytes(durum().MenuSecimDosyasi, v.dosya);
    durum().SadeMenuKullan = v.sade;
    frmSGKAylikPrimXmlHazirlama f(kYazma);
    FormDriver d(&f);
    EXPECT_EQ(d.get<QCheckBox>(QStringLiteral("Chk_Maas")).isChecked(), !v.sade);
    EXPECT_EQ(d.get<QCheckBox>(QStringLiteral("chk_EkDers")).isChecked(), v.sade);
    EXPECT_EQ(f.Secim().kaynaklar.maas, !v.sade);
    EXPECT_EQ(f.Secim().kaynaklar.ekDers, v.sade);
  }
  durum().SadeMenuKullan = false;
}

// The correction panel stays with its person. Ali Kaya's short-term premium is 0,01 above SGK's;
// Bora Acar's 2.000,00 is right (2,25 % = 45,00; 20,5 % + 9 % = 410,00 + 180,00). A header click
// re-sorts the grid under the open panel (Acar before Kaya); the save writes Ali's new totals into
// his own row wherever it now is, the check agrees, and the panel shows Ali again. Listing the
// persons anew closes the panel.
TEST_F(SgkEkraniTest, SiralananIzgaradaDuzeltmeKendiSatirinaYazilir) {
  kisiEkle(2, QStringLiteral("Bora"), QStringLiteral("Acar"), 2, {{"Per_TcKimlikNo", "10987654321"}});
  sonucEkle(kMaas, 2, 1, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 2000}, {"Per_KisaVadeliDevlet", 45},
                          {"Per_YaslilikPrimiDevlet", 410}, {"Per_YaslilikPrimiKisi", 180}});
  frmSGKAylikPrimXmlHazirlama f(kYazma);
  FormDriver d(&f);
  turIsaretle(f, 1);
  f.PERSONEL_GOSTER();
  const mvx::grid::Sheet& g = f.personelIzgarasi()->sheet();
  ASSERT_EQ(g.maxRows(), 2);
  const auto satiri = [&](const char* ad) {
    for (int r = 1; r <= g.maxRows(); ++r)
      if (g.text(r, Sutun::Adi) == QString::fromUtf8(ad)) return r;
    return 0;
  };
  f.CMD_SGK_Click();
  // Ali's kuruş over two persons could be rounding: the check agrees, the difference is still there
  // to move.
  ASSERT_EQ(f.sonKontrol()->farklar.kisaVadeli, tl("-0,01"));
  ASSERT_TRUE(f.personelIzgarasi()->setActiveCell(satiri("Ali"), 1));
  f.PERSONEL_HESAPLARI_GOSTER();
  ASSERT_TRUE(f.personelHesaplariPaneli()->isVisible());
  EXPECT_EQ(f.yeniHesaplar()->sheet().text(1, 2), u"22,50");

  emit f.personelIzgarasi()->cellClicked(Sutun::Soyadi, 0);
  ASSERT_EQ(satiri("Ali"), 2) << "sorted by surname";
  f.CMD_PERSONEL_HESAPLARI_KAYDET_Click();
  const auto kisaVadeli = [&](int no) {
    return MGenel::NullToCurrency(
        bordro().lookup(QStringLiteral("SELECT Per_KisaVadeliDevlet FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ?"), {no}));
  };
  EXPECT_EQ(kisaVadeli(1), tl("22,50"));
  EXPECT_EQ(kisaVadeli(2), tl("45,00"));
  EXPECT_EQ(g.text(satiri("Ali"), Sutun::KisaVadeli), u"22,50");
  EXPECT_EQ(g.text(satiri("Bora"), Sutun::KisaVadeli), u"45,00");
  EXPECT_EQ(g.text(satiri("Bora"), Sutun::Yaslilik), u"590,00");
  ASSERT_TRUE(f.sonKontrol().has_value());
  EXPECT_TRUE(f.sonKontrol()->tutuyor) << f.sonKontrol()->aciklama.toStdString();
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("LBL_ADI_SOYADI")).text(), u"Ali Kaya");
  EXPECT_EQ(f.kayitliHesaplar()->sheet().text(1, 2), u"22,50") << "Ali's stored share, no new proposal";
  EXPECT_EQ(f.kayitliHesaplar()->sheet().text(5, 2), u"") << "nothing left to move";

  d.click(QStringLiteral("CMD_GOSTER"));
  EXPECT_FALSE(f.personelHesaplariPaneli()->isVisible()) << "a new list closes the panel of the old one";
}

// The employer tab is filled with what the program knows of the institution (a box the officer
// typed keeps his text); what SGK asks for and is still empty is named before the file is
// written, and nothing is written unless the officer says so.
TEST_F(SgkEkraniTest, BosBilgilerSorulurKurumBilgileriDoldurulur) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Adres = 'Kızılay Mah. 1. Cad.', Sb_Adres2 = 'No: 5', "
                                  "Sb_Kurum_Ilce = 'ÇANKAYA', Sb_Kurum_Il = 'ANKARA', Sb_PostaKodu = '06420', "
                                  "Sb_Tel_Alan_Kodu = '312', Sb_Telefon = '4445566', Sb_VergiSicilNo = NULL WHERE Sb_Ay = 1"));
  SgkAyarDosyasi::Ayarlar ayar = SgkAyarDosyasi::Varsayilanlar(klasor());
  ayar.kutu(11) = QStringLiteral("Ankara (Merkez)");
  SgkAyarDosyasi::Yaz(SgkAyarDosyasi::DosyaYolu(klasor(), 1), ayar);

  frmSGKAylikPrimXmlHazirlama f(kYazma);
  FormDriver d(&f);
  const auto kutu = [&](int n) { return d.get<QLineEdit>(QStringLiteral("txtSGKOran_%1").arg(n)).text(); };
  EXPECT_EQ(kutu(6), u"ATATÜRK ANADOLU LİSESİ");
  EXPECT_EQ(kutu(7), u"Kızılay Mah. 1. Cad.");
  EXPECT_EQ(kutu(8), u"No: 5");
  EXPECT_EQ(kutu(10), u"ÇANKAYA");
  EXPECT_EQ(kutu(11), u"Ankara (Merkez)") << "typed by the officer";
  EXPECT_EQ(kutu(12), u"06420");
  EXPECT_EQ(kutu(13), u"312 4445566");
  EXPECT_EQ(kutu(16), u"") << "the institution has no tax number";

  turIsaretle(f, 1);
  f.PERSONEL_GOSTER();
  const QString dosya = klasor() + QStringLiteral("/E_BILDIRGE.XML");
  answers().answer(Answer::No);
  EXPECT_FALSE(f.XMLDosyaHazirla());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            u"SGK'nın istediği şu bilgiler boş:\n\nİşveren bilgileri: Vergi No\n1. satır Ali Kaya: İşkur Meslek Kodu\n\n"
            u"SGK boş bilgili bildirgeyi reddedebilir. Dosya yine de hazırlansın mı?");
  EXPECT_FALSE(QFile::exists(dosya));

  answers().answer(Answer::Yes).answer(Answer::Ok);
  EXPECT_TRUE(f.XMLDosyaHazirla());
  const QByteArray xml = mvx::test::readBytes(dosya);
  EXPECT_TRUE(mvx::text::decodeCp1254(xml).contains(u"ISYERIUNVAN=\"ATATÜRK ANADOLU LİSESİ\""));
  EXPECT_TRUE(mvx::text::decodeCp1254(xml).contains(u"ISYERIADRES=\"Kızılay Mah. 1. Cad. No: 5\""));
  EXPECT_TRUE(xml.contains("KANUN=\"00000\""));
}

}  // namespace sgkekrani_testleri
