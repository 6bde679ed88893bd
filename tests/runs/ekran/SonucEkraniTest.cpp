// The results screen offscreen: what it shows and marks, the edits and their totals, corrections
// and recalculation, the months and persons it steps through (asking before unsaved edits are
// dropped), the personnel fields and the screens it opens by their registered names.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "../SonucVeritabani.h"
#include "common/durum/Durum.h"
#include "common/CakismaDenetimi.h"
#include "common/Oran.h"
#include "engine/HesapAyarlari.h"
#include "personnel/ekran/Form_Personel_Giris.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/TestDriver.h"
#include "runs/HesapSonuclari.h"
#include "runs/ekran/Form_Per_Maas_Ayrinti.h"
#include "runs/ekran/IzgaraKisiGezgini.h"
#include "shell/EkranKaydi.h"
#include "support/BaskaKullanici.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class SonucEkraniTest : public mvx::test::SonucVeritabani {
 protected:
  void SetUp() override {
    SonucVeritabani::SetUp();
    const QVariantMap ayse{{"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"},   {"Per_Gorev", "Öğretmen"}, {"Per_Derece", 3},
                           {"Per_Kademe", 2},  {"Per_Muktesep_Derece", 3}, {"Per_Muktesep_Kademe", 2}, {"Per_KidemYili", 10}};
    kisi(1, 2, 0, ayse);
    QVariantMap mart = ayse;
    mart.insert("Per_Es_Durumu", 3);
    mart.insert("Per_AileYardim", -1);
    mart.insert("Per_Disiplin_Cezasi", 7);
    mart.insert("Per_Sendika_Adi", "ESKİ SENDİKA");
    mart.insert("Per_KidemYili", 11);
    kisi(1, 3, 0, mart);
    kisi(2, 3, 0, {{"Per_Ad", "MEHMET"}, {"Per_Soyad", "ÇELİK"}});
    sonuc(1, 2, {{"Per_Tutar", 1000.0}, {"Per_EkTutar", 200.0}, {"Per_EmekliKesenekDevlet", 50.0},
                 {"Per_GelirlerToplami", 1250.0}, {"Per_KesintilerToplami", 150.0}, {"Per_Net", 1100.0}});
    // March: the additional amount changed; the pharmacy deduction of 40 is the totals' only change.
    sonuc(1, 3, {{"Per_Tutar", 1000.0}, {"Per_EkTutar", 250.0}, {"Per_EmekliKesenekDevlet", 50.0},
                 {"Per_GelirlerToplami", 1250.0}, {"Per_KesintilerToplami", 190.0}, {"Per_Net", 1060.0},
                 {"Per_Eczane_Kes", 40}, {"Per_DilTazminati", 10.0}, {"Per_DilTazminati1", 10.0}, {"Per_Icra", 30.0},
                 {"Per_Icra2", 30.0}});
  }
  std::unique_ptr<Form_Per_Maas_Ayrinti> ac(const QString& formAdi = QStringLiteral("Form_Maas_Hesabi"), int ay = 3,
                                            bool yazma = true, Personel::KisiGezgini* gezgin = nullptr, int perNo = 1) {
    Form_Per_Maas_Ayrinti::Istek i;
    i.perNo = perNo;
    i.perAdiSoyadi = QStringLiteral("AYŞE KAYA");
    i.formAdi = formAdi;
    i.hesapAyi = ay;
    i.gezgin = gezgin;
    return std::make_unique<Form_Per_Maas_Ayrinti>(EkranHaklari{true, yazma, {}}, i);
  }
  static mvx::ui::NumberEdit& kutu(QWidget& f, const QString& ad) {
    auto* k = f.findChild<mvx::ui::NumberEdit*>(ad);
    EXPECT_NE(k, nullptr) << ad.toStdString();
    return *k;
  }
  static QString yazi(QWidget& f, const QString& ad) { return f.findChild<QLabel*>(ad)->text(); }
  static bool kirmizi(QWidget& f, const QString& ad) { return f.findChild<QWidget*>(ad)->property("kirmizi").toBool(); }
  double sonucDegeri(const char* sutun, int ay = 3, const char* tablo = "Personel_Aylik_Hesap") const {
    return deger(QStringLiteral("SELECT %1 FROM %2 WHERE Per_Sira_No = 1 AND Per_Ay = ?").arg(QLatin1String(sutun), QLatin1String(tablo)),
                 {ay})
        .toDouble();
  }
};

TEST_F(SonucEkraniTest, TheCalculationMonthWithItsMarksAgainstTheMonthBefore) {
  auto f = ac();
  FormDriver d(f.get());
  EXPECT_EQ(f->windowTitle(), "HESAPLAMA SONUÇLARI - MART/2025");
  EXPECT_EQ(yazi(*f, "Lbl_Ay"), "MART-2025");
  EXPECT_EQ(yazi(*f, "LblPerAdiSoyadi"), "1-AYŞE KAYA-Öğretmen");
  EXPECT_EQ(yazi(*f, "Lbl_Tazminatlar_0"), " Aylık Tutar");
  EXPECT_EQ(kutu(*f, "Text1_1").text(), "250,00");
  EXPECT_TRUE(kirmizi(*f, "Text1_1"));
  EXPECT_FALSE(kirmizi(*f, "Text1_0"));
  EXPECT_EQ(kutu(*f, "Text1_5").amount(), Para(10));  // the seven language amounts
  EXPECT_EQ(kutu(*f, "Text2_12").amount(), Para(30));  // the six garnishments
  // The pharmacy deduction alone marks no total.
  EXPECT_EQ(yazi(*f, "LblGelirlerToplami"), "1.250,00");
  EXPECT_EQ(yazi(*f, "LblKesintilerToplami"), "190,00");
  EXPECT_EQ(yazi(*f, "LblNetToplami"), "1.060,00");
  for (const char* t : {"LblGelirlerToplami", "LblKesintilerToplami", "LblNetToplami"}) EXPECT_FALSE(kirmizi(*f, t)) << t;
  // Personnel fields: the seniority changed; the stored union that is no longer defined stays shown.
  EXPECT_TRUE(kirmizi(*f, "W_Per_KidemYili"));
  EXPECT_FALSE(kirmizi(*f, "W_Per_Derece"));
  EXPECT_EQ(f->findChild<QComboBox*>("W_Per_Sendika_Adi")->currentText(), "ESKİ SENDİKA");
  // The spouse status as stored, the family allowance as stored.
  EXPECT_EQ(f->findChild<QComboBox*>("W_Per_Es_Durumu")->currentIndex(), 3);
  EXPECT_TRUE(f->findChild<QCheckBox*>("chkAileYardim")->isChecked());
  // The explanation of the box in hand.
  d.focus("Text1_7");
  EXPECT_TRUE(yazi(*f, "Lbl_Aciklama").startsWith("Açıklama :Maaş-Katsayısı * "));
}

TEST_F(SonucEkraniTest, NothingIsMarkedInJanuaryNorForAPartialMonth) {
  sonuc(1, 1, {{"Per_Tutar", 5.0}});
  kisi(1, 1, 0, {{"Per_Ad", "AYŞE"}});
  auto ocak = ac(QStringLiteral("Form_Maas_Hesabi"), 1);
  FormDriver d1(ocak.get());
  EXPECT_FALSE(kirmizi(*ocak, "Text1_0"));
  sonuc(1, 3, {{"Per_EkTutar", 999.0}}, QStringLiteral("Personel_Kistel"));
  auto kistel = ac(QStringLiteral("Form_Kistel_Hesabi"));
  FormDriver d2(kistel.get());
  EXPECT_EQ(kutu(*kistel, "Text1_1").text(), "999,00");
  EXPECT_FALSE(kirmizi(*kistel, "Text1_1"));
  EXPECT_TRUE(kistel->windowTitle().startsWith("HESAPLAMA ve BİLGİ KONTROLÜ / KISTEL MAAŞ HESABI"));
}

TEST_F(SonucEkraniTest, EditsCarryToTheirPairAndTheTotalsFollow) {
  auto f = ac();
  FormDriver d(f.get());
  d.typeInto("Text1_6", "70");
  EXPECT_EQ(kutu(*f, "Text2_5").amount(), Para(70));
  // Earnings 1000 + 250 + 70 + languages 10 = 1330.
  EXPECT_EQ(yazi(*f, "LblGelirlerToplami"), "1.330,00");
  d.typeInto("Text2_0", "100");
  d.typeInto("Text2_1", "25");
  EXPECT_EQ(kutu(*f, "Text2_3").amount(), Para(125));
  // Deductions: income tax 100 + the state's share 70 + garnishments 30 = 200; the net follows.
  EXPECT_EQ(yazi(*f, "LblKesintilerToplami"), "200,00");
  EXPECT_EQ(yazi(*f, "LblNetToplami"), "1.130,00");
  // A language box: earnings row 5 is the sum of the seven.
  f->findChild<mvx::ui::NumberEdit*>("Text5_3")->setText("5,5");
  EXPECT_EQ(kutu(*f, "Text1_5").text(), "15,50");
  EXPECT_EQ(yazi(*f, "LblGelirlerToplami"), "1.335,50");
  // Leaving a box with the month before's value takes its mark away.
  d.typeInto("Text1_1", "200");
  d.focus("Text1_2");
  EXPECT_FALSE(kirmizi(*f, "Text1_1"));
  answers().answer(Answer::No);  // leaving: the save question
  f->close();
}

TEST_F(SonucEkraniTest, CorrectionsAreSavedThenARecalculationAsksBeforeReplacingThem) {
  auto f = ac();
  FormDriver d(f.get());
  d.typeInto("Text1_1", "300");
  answers().answer(Answer::Ok);  // the note of what the save stored
  d.click("Cmd_Save");
  EXPECT_EQ(sonucDegeri("Per_EkTutar"), 300);
  // The totals as the screen shows them: earnings 1000 + 300 + 10 + 50, deductions 50 + 30.
  EXPECT_EQ(sonucDegeri("Per_GelirlerToplami"), 1360);
  EXPECT_EQ(sonucDegeri("Per_KesintilerToplami"), 80);
  EXPECT_EQ(sonucDegeri("Per_Net"), 1280);
  EXPECT_TRUE(HesapSonuclari::DuzeltilmisMi(durum().donem, "Personel_Aylik_Hesap", 1, 3));
  EXPECT_TRUE(f->findChild<QLabel*>("lblDuzeltme")->isVisible());
  // The personnel fields were saved with them: the disciplinary deduction and the family fields stay.
  EXPECT_EQ(deger("SELECT Per_Disiplin_Cezasi FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toInt(), 7);
  EXPECT_EQ(deger("SELECT Per_Es_Durumu FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toInt(), 3);
  EXPECT_EQ(deger("SELECT Per_Sendika_Adi FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toString(),
            "ESKİ SENDİKA");

  answers().answer(Answer::No);  // keep the corrections
  d.click("Cmd_Hesap");
  EXPECT_EQ(sonucDegeri("Per_EkTutar"), 300);
  answers().answer(Answer::Yes);
  d.click("Cmd_Hesap");
  EXPECT_NE(sonucDegeri("Per_EkTutar"), 300);
  EXPECT_FALSE(HesapSonuclari::DuzeltilmisMi(durum().donem, "Personel_Aylik_Hesap", 1, 3));
  EXPECT_FALSE(f->findChild<QLabel*>("lblDuzeltme")->isVisible());
  EXPECT_EQ(answers().messages().at(0).request.text,
            "Düzeltmeler kaydedildi.\n\nGelirler Toplamı: 1.360,00\nKesintiler Toplamı: 80,00\nNet Ele Geçen: 1.280,00");
  EXPECT_EQ(answers().messages().at(1).request.title, "Dikkat");
}

// The totals of a correction are the sums of its boxes: saved with nothing typed, a calculated
// row keeps the run's own totals (the stamp tax's minimum-wage exemption shown beside the stamp tax
// is not a second deduction); an earning typed in raises the net by itself less the taxes typed
// with it; the save says what it stored.
TEST_F(SonucEkraniTest, ACorrectionStoresTheTotalsOfItsBoxes) {
  auto f = ac();
  FormDriver d(f.get());
  d.click("Cmd_Hesap");  // the run's own row
  ASSERT_FALSE(HesapSonuclari::DuzeltilmisMi(durum().donem, "Personel_Aylik_Hesap", 1, 3));
  ASSERT_GT(sonucDegeri("Per_AsgariDamgaIstisnasi_DV"), 0) << "the month has a stamp-tax exemption to show";
  const Para gelir = Para::fromDoubleBankers(sonucDegeri("Per_GelirlerToplami"));
  const Para kesinti = Para::fromDoubleBankers(sonucDegeri("Per_KesintilerToplami"));
  const Para net = Para::fromDoubleBankers(sonucDegeri("Per_Net"));
  ASSERT_EQ(gelir - kesinti, net);
  const auto toplamlar = [&] {
    return std::array<Para, 3>{Para::fromDoubleBankers(sonucDegeri("Per_GelirlerToplami")),
                               Para::fromDoubleBankers(sonucDegeri("Per_KesintilerToplami")),
                               Para::fromDoubleBankers(sonucDegeri("Per_Net"))};
  };
  const auto not_ = [](const Para& g, const Para& k, const Para& n) {
    return QStringLiteral("Düzeltmeler kaydedildi.\n\nGelirler Toplamı: %1\nKesintiler Toplamı: %2\nNet Ele Geçen: %3")
        .arg(g.toRegionalText(2, true), k.toRegionalText(2, true), n.toRegionalText(2, true));
  };

  // Nothing typed: the run's totals.
  answers().answer(Answer::Ok);  // the note of the save
  d.click("Cmd_Save");
  EXPECT_EQ(toplamlar(), (std::array<Para, 3>{gelir, kesinti, net}));
  ASSERT_FALSE(answers().messages().empty());
  EXPECT_EQ(answers().messages().back().request.text, not_(gelir, kesinti, net));

  // 100 of additional amount: the earnings rise by 100 and the deductions stay (no deduction box
  // changed), so the net rises by 100.
  const Para ekTutar = kutu(*f, "Text1_1").amount().value_or(Para());
  d.typeInto("Text1_1", (ekTutar + Para(100)).toRegionalText(2, false));
  EXPECT_EQ(yazi(*f, "LblGelirlerToplami"), (gelir + Para(100)).toRegionalText(2, true));
  EXPECT_EQ(yazi(*f, "LblKesintilerToplami"), kesinti.toRegionalText(2, true));
  EXPECT_EQ(yazi(*f, "LblNetToplami"), (net + Para(100)).toRegionalText(2, true));
  // Its taxes typed by hand: income tax 15 % of 100 = 15,00; stamp tax 7,59 per mille of 100 = 0,76.
  const Para gv = kutu(*f, "Text2_0").amount().value_or(Para()), dv = kutu(*f, "Text2_4").amount().value_or(Para());
  d.typeInto("Text2_0", (gv + Para(15)).toRegionalText(2, false));
  d.typeInto("Text2_4", (dv + *Para::fromRegionalText(u"0,76")).toRegionalText(2, false));
  const Para yeniNet = net + *Para::fromRegionalText(u"84,24");
  EXPECT_EQ(yazi(*f, "LblNetToplami"), yeniNet.toRegionalText(2, true));
  answers().answer(Answer::Ok);  // the note of the save
  d.click("Cmd_Save");
  const Para yeniKesinti = kesinti + *Para::fromRegionalText(u"15,76");
  EXPECT_EQ(toplamlar(), (std::array<Para, 3>{gelir + Para(100), yeniKesinti, yeniNet}));
  EXPECT_EQ(answers().messages().back().request.text, not_(gelir + Para(100), yeniKesinti, yeniNet));
}

// The screen says that typed amounts carry no tax and marks the boxes outside the totals (the
// minimum living allowance, the retirement compensation shares); a correction whose net falls below
// 0 is refused by name and nothing is stored.
TEST_F(SonucEkraniTest, ANegativeNetIsRefusedAndTheBoxesOutsideTheTotalsAreMarked) {
  auto f = ac();
  FormDriver d(f.get());
  const auto disinda = [&](const char* ad) {
    auto* l = f->findChild<QLabel*>(QString::fromLatin1(ad));
    EXPECT_NE(l, nullptr) << ad;
    return l && l->property("toplamDisi").toBool() && l->font().italic() && !l->toolTip().isEmpty();
  };
  EXPECT_TRUE(disinda("Lbl_Tazminatlar_22"));  // A.G.İ.
  EXPECT_TRUE(disinda("Lbl_Tazminatlar_23"));  // Em.Taz.Devlet
  EXPECT_TRUE(disinda("Lbl_Kesintiler_9"));    // Em.Taz.Devlet
  EXPECT_TRUE(disinda("Lbl_Kesintiler_10"));   // Em.Taz.Per.
  EXPECT_FALSE(disinda("Lbl_Tazminatlar_1"));
  EXPECT_FALSE(disinda("Lbl_Kesintiler_0"));
  EXPECT_TRUE(yazi(*f, "lblElleDuzeltme").contains(QStringLiteral("bu ekranda hesaplanmaz")));

  // Earnings 1000 + 250 + 50 + languages 10 = 1310; deductions 50 + garnishments 30 + 3000 typed.
  d.typeInto("Text2_0", "3000");
  EXPECT_EQ(yazi(*f, "LblNetToplami"), Para(-1770).toRegionalText(2, true));
  answers().answer(Answer::Ok);  // the refusal
  d.click("Cmd_Save");
  ASSERT_FALSE(answers().messages().empty());
  EXPECT_TRUE(answers().messages().back().request.text.contains(QStringLiteral("net ele geçen eksi çıkıyor")))
      << answers().messages().back().request.text.toStdString();
  EXPECT_EQ(sonucDegeri("Per_GelirVergisi"), 0);
  EXPECT_EQ(sonucDegeri("Per_Net"), 1060);
  EXPECT_FALSE(HesapSonuclari::DuzeltilmisMi(durum().donem, "Personel_Aylik_Hesap", 1, 3));
  answers().answer(Answer::No);  // leaving: the save question
  f->close();
}

TEST_F(SonucEkraniTest, NothingIsChangedWithoutTheWriteRightOrInAnotherMonth) {
  auto okur = ac(QStringLiteral("Form_Maas_Hesabi"), 3, false);
  FormDriver d(okur.get());
  answers().answer(Answer::Ok);
  d.click("Cmd_Save");
  answers().answer(Answer::Ok);
  d.click("Cmd_Hesap");
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages().at(0).request.text, "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
  EXPECT_EQ(sonucDegeri("Per_EkTutar"), 250);

  auto f = ac();
  FormDriver d2(f.get());
  d2.click("Cmd_On_Ay");
  EXPECT_EQ(f->GosterilenAy(), 2);
  EXPECT_FALSE(kutu(*f, "Text1_1").isEnabled());
  EXPECT_FALSE(kirmizi(*f, "Text1_1"));
  answers().answer(Answer::Ok);
  d2.click("Cmd_Save");
  EXPECT_EQ(answers().messages().back().request.text, "Sadece hesaplamanın yapıldığı ayda değişiklik yapabilirsiniz !");
  d2.click("Cmd_Son_Ay");
  EXPECT_EQ(f->GosterilenAy(), 3);
  EXPECT_TRUE(kutu(*f, "Text1_1").isEnabled());
  EXPECT_TRUE(kirmizi(*f, "Text1_1"));
}

TEST_F(SonucEkraniTest, LeavingTheMonthWithUnsavedEditsAsksFirst) {
  auto f = ac();
  FormDriver d(f.get());
  d.typeInto("Text1_1", "400");
  answers().answer(Answer::Cancel);
  d.click("Cmd_On_Ay");
  EXPECT_EQ(f->GosterilenAy(), 3);
  EXPECT_EQ(kutu(*f, "Text1_1").amount(), Para(400));
  answers().answer(Answer::No);
  d.click("Cmd_On_Ay");
  EXPECT_EQ(f->GosterilenAy(), 2);
  EXPECT_EQ(sonucDegeri("Per_EkTutar"), 250);
}

TEST_F(SonucEkraniTest, ThePersonsOfTheOpenersGrid) {
  mvx::grid::GridView izgara;
  izgara.sheet().setMaxCols(2);
  izgara.sheet().setMaxRows(2);
  izgara.sheet().setTexts(1, 1, {"1", "AYŞE KAYA"});
  izgara.sheet().setTexts(2, 1, {"2", "MEHMET ÇELİK"});
  izgara.setActiveCell(1, 1);
  IzgaraKisiGezgini gezgin(&izgara);
  auto f = ac(QStringLiteral("Form_Maas_Hesabi"), 3, true, &gezgin);
  FormDriver d(f.get());
  d.click("Cmd_On_Per");  // the first row: nothing before it
  EXPECT_EQ(f->PerNo(), 1);
  d.click("Cmd_Sonra_Per");
  EXPECT_EQ(f->PerNo(), 2);
  EXPECT_EQ(izgara.activeRow(), 2);
  EXPECT_EQ(yazi(*f, "LblPerAdiSoyadi"), "2-MEHMET ÇELİK-");
  EXPECT_TRUE(kutu(*f, "Text1_0").text().isEmpty());  // no result row
}

TEST_F(SonucEkraniTest, APartialMonthIsRecalculatedWithTheDaysOfItsScreenAndNeverWithout) {
  Form_Per_Maas_Ayrinti::Istek i;
  i.perNo = 1;
  i.formAdi = QStringLiteral("Form_Kistel_Hesabi");
  i.hesapAyi = 3;
  {
    Form_Per_Maas_Ayrinti f({true, true, {}}, i);
    FormDriver d(&f);
    answers().answer(Answer::Ok);
    d.click("Cmd_Hesap");
    EXPECT_TRUE(answers().messages().back().request.text.startsWith("Kıstel ve fark hesaplarında"));
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Personel_Kistel").toInt(), 0);
  }
  i.ayGun = 31;
  i.farkGun = 15;
  Form_Per_Maas_Ayrinti f({true, true, {}}, i);
  FormDriver d(&f);
  d.click("Cmd_Hesap");
  EXPECT_EQ(deger("SELECT COUNT(*) FROM Personel_Kistel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toInt(), 1);
  EXPECT_GT(sonucDegeri("Per_Tutar", 3, "Personel_Kistel"), 0);
  EXPECT_EQ(sonucDegeri("Per_EkTutar"), 250);  // the month's row is not touched
}

TEST_F(SonucEkraniTest, TheFieldsOfThePersonAndTheGradeLimit) {
  auto f = ac();
  FormDriver d(f.get());
  auto* derece = f->findChild<QLineEdit*>("W_Per_K_Der");
  answers().answer(Answer::Ok);
  f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
  d.typeInto("W_Per_K_Der", "21");
  EXPECT_EQ(answers().messages().back().request.text, "20 'den büyük derece giremezsiniz !");
  EXPECT_EQ(d.focusedName(), "W_Per_K_Der");
  derece->setText("2");
  // Another spouse status brings the family allowance the personnel rule gives it.
  f->findChild<QComboBox*>("W_Per_Es_Durumu")->setCurrentIndex(2);
  EXPECT_FALSE(f->findChild<QCheckBox*>("chkAileYardim")->isChecked());
  d.click("Cmd_Save_Gelir_0");
  EXPECT_EQ(deger("SELECT Per_Muktesep_Derece FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toInt(), 2);
  EXPECT_EQ(deger("SELECT Per_Es_Durumu FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toInt(), 2);
  EXPECT_FALSE(deger("SELECT Per_AileYardim FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toBool());
  EXPECT_EQ(deger("SELECT Per_Disiplin_Cezasi FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toInt(), 7);
  EXPECT_EQ(sonucDegeri("Per_EkTutar"), 250);  // the fields' save leaves the amounts alone
  EXPECT_FALSE(HesapSonuclari::DuzeltilmisMi(durum().donem, "Personel_Aylik_Hesap", 1, 3));
}

TEST_F(SonucEkraniTest, ASalaryBasisThatIsNoShareOfAWholeIsRefusedWithAMessage) {
  for (const char* oran : {"3/2", "0/5", "1/2/3"}) {
    SCOPED_TRACE(oran);
    auto f = ac();
    FormDriver d(f.get());
    f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
    d.typeInto("W_Per_Maas_Orani", QString::fromLatin1(oran));
    answers().answer(Answer::Ok);
    d.click("Cmd_Save_Gelir_0");
    ASSERT_FALSE(answers().messages().empty());
    EXPECT_EQ(answers().messages().back().request.text, mvx::common::kMaasOraniEsasiHatasi);
    EXPECT_EQ(d.focusedName(), "W_Per_Maas_Orani");
    EXPECT_EQ(deger("SELECT Per_Maas_Orani_Esas FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toString(),
              QString())
        << "nothing written";
    answers().clear();
    f->findChild<mvx::ui::FormBehavior*>()->setChanged(false);
  }
  auto f = ac();
  FormDriver d(f.get());
  f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
  d.typeInto("W_Per_Maas_Orani", QStringLiteral("1/2"));
  d.click("Cmd_Save_Gelir_0");
  EXPECT_EQ(deger("SELECT Per_Maas_Orani_Esas FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toString(), "1/2");
}

TEST_F(SonucEkraniTest, TheScreensOfOtherPartsByTheirNamesWithTheShownMonth) {
  QVariantMap bordro, icra;
  Ekranlar::Kaydet(QStringLiteral("frmKisiselBordro"), [&](const EkranIstegi& istek) -> QWidget* {
    bordro = istek.ozellikler;
    return nullptr;
  });
  Ekranlar::Kaydet(QStringLiteral("FrmIcraGirisi"), [&](const EkranIstegi& istek) -> QWidget* {
    icra = istek.ozellikler;
    return nullptr;
  });
  durum().AcilanFormAdi = QStringLiteral("Form_Maas_Hesabi");
  auto f = ac();
  FormDriver d(f.get());
  EXPECT_FALSE(f->findChild<QWidget*>("Cmd_Hsp_Parametre")->isEnabled());  // not registered yet
  d.click("Cmd_On_Ay");
  d.click("CmdPrint");
  EXPECT_EQ(bordro.value("PerNo").toInt(), 1);
  EXPECT_EQ(bordro.value("SonucAyi").toInt(), 2);
  EXPECT_EQ(bordro.value("FORM_ADI").toString(), "Form_Maas_Hesabi");
  EXPECT_EQ(durum().AcilanFormAdi, "Form_Maas_Hesabi");
  f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
  d.click("Cmd_Icra_Detail");
  EXPECT_EQ(icra.value("Personel_No").toInt(), 1);
  EXPECT_EQ(icra.value("Ay").toInt(), 2);
  EXPECT_EQ(icra.value("Degerlerin_Aktarilacagi_Form").value<QObject*>(), f.get());
}

TEST_F(SonucEkraniTest, EscClosesTheOpenDetailBeforeTheScreenAndTheKeysChooseTheViews) {
  auto f = ac();
  FormDriver d(f.get());
  d.key(Qt::Key_F8);
  EXPECT_TRUE(f->findChild<QWidget*>("fraPersonelGelir")->isVisible());
  EXPECT_FALSE(f->findChild<QWidget*>("fraGelirSonuc")->isVisible());
  d.key(Qt::Key_F7);
  EXPECT_TRUE(f->findChild<QWidget*>("fraGelirSonuc")->isVisible());
  EXPECT_TRUE(f->findChild<QWidget*>("fraKesintiSonuc")->isVisible());
  d.click("Cmd_Icra");
  QWidget* icra = f->findChild<QWidget*>("Fra_Icra");
  ASSERT_TRUE(icra->isVisible());
  EXPECT_FALSE(f->findChild<QWidget*>("fraKesintiSonuc")->isEnabled());
  d.key(Qt::Key_Escape);
  EXPECT_FALSE(icra->isVisible());
  EXPECT_TRUE(f->findChild<QWidget*>("fraKesintiSonuc")->isEnabled());
  EXPECT_TRUE(f->isVisible());
  d.key(Qt::Key_PageUp);
  EXPECT_EQ(f->GosterilenAy(), 2);
  d.key(Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
}

}  // namespace

namespace {

QVariant personelDegeri(const mvx::db::Database& db, const char* sutun) {
  return db.lookup(QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").arg(QLatin1String(sutun)));
}

// Another user saved grade and seniority on the personnel entry while the results screen showed the
// person. A save of the spouse status alone keeps them without a question; a save that changed the
// grade too asks, and the answer decides.
TEST_F(SonucEkraniTest, TheFieldsSaveNeverRevertsAnotherUsersChangeSilently) {
  struct Durum {
    const char* ad;
    bool dereceDe;
    std::optional<Answer> cevap;
    int derece, esDurumu;
  } durumlar[] = {
      {"only the spouse status", false, std::nullopt, 7, 2},
      {"the grade too, Yes", true, Answer::Yes, 4, 2},
      {"the grade too, No", true, Answer::No, 7, 3},
  };
  for (const Durum& dd : durumlar) {
    SCOPED_TRACE(dd.ad);
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Derece = 3, Per_KidemYili = 11, Per_Es_Durumu = 3, "
                                    "Per_AileYardim = -1 WHERE Per_Sira_No = 1 AND Per_Ay = 3"));
    auto f = ac();
    FormDriver d(f.get());
    {
      mvx::test::BaskaKullanici baska(bordro());
      mvx::test::Fikstur(baska.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Derece = 7, Per_KidemYili = 25 WHERE "
                                        "Per_Sira_No = 1 AND Per_Ay = 3"));
    }
    f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
    f->findChild<QComboBox*>("W_Per_Es_Durumu")->setCurrentIndex(2);
    if (dd.dereceDe) d.typeInto("W_Per_Derece", "4");
    if (dd.cevap) answers().answer(*dd.cevap);
    d.click("Cmd_Save_Gelir_0");
    if (dd.cevap) {
      ASSERT_EQ(answers().messages().size(), 1u);
      EXPECT_EQ(answers().messages().back().request.text, Cakisma::kSoru);
    }
    EXPECT_EQ(personelDegeri(bordro(), "Per_Derece").toInt(), dd.derece);
    EXPECT_EQ(personelDegeri(bordro(), "Per_KidemYili").toInt(), 25) << "not changed here: the other user's value stays";
    EXPECT_EQ(personelDegeri(bordro(), "Per_Es_Durumu").toInt(), dd.esDurumu);
    if (dd.cevap == Answer::No) {
      EXPECT_EQ(f->findChild<QLineEdit*>("W_Per_Derece")->text(), "7") << "the stored values are shown again";
    }
    answers().clear();
    f->findChild<mvx::ui::FormBehavior*>()->setChanged(false);
  }
}

// The person's row of the month went while the screen was open (another user deleted it, a
// transfer moved him): the fields' save writes nothing and says so, naming him and the month; No
// keeps the typed grade, Yes reads the month anew.
TEST_F(SonucEkraniTest, AFieldsSaveOfAPersonWhoseRowIsGoneSaysSoAndKeepsWhatWasTyped) {
  auto f = ac();
  FormDriver d(f.get());
  f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
  d.typeInto("W_Per_Derece", "4");
  {
    mvx::test::BaskaKullanici baska(bordro());
    mvx::test::Fikstur(baska.db()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3"));
  }
  auto satirlar = [&] { return deger("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toInt(); };

  answers().answer(Answer::No);
  EXPECT_FALSE(f->Cmd_Save_Gelir_Click());
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString soru = answers().messages().back().request.text;
  EXPECT_TRUE(soru.contains("AYŞE KAYA personelinin MART ayı kaydı artık yok")) << soru.toStdString();
  EXPECT_TRUE(soru.contains("Yazdığınız bilgiler kaydedilmedi.")) << soru.toStdString();
  EXPECT_EQ(satirlar(), 0) << "no month row is made";
  EXPECT_EQ(f->findChild<QLineEdit*>("W_Per_Derece")->text(), "4") << "the typed grade stays";
  EXPECT_TRUE(f->findChild<mvx::ui::FormBehavior*>()->isChanged());

  answers().answer(Answer::Yes);
  EXPECT_FALSE(f->Cmd_Save_Gelir_Click());
  EXPECT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(satirlar(), 0);
  EXPECT_EQ(f->findChild<QLineEdit*>("W_Per_Derece")->text(), "") << "the month read anew: no row";
  EXPECT_FALSE(f->findChild<mvx::ui::FormBehavior*>()->isChanged());
}

// The pay detail's save of a person another officer moved away, or cancelled so that the next
// person took his number, while the screen was open: the save says it wrote nothing and has
// written nothing, neither the corrections of the results (no result row comes back, no mark)
// nor the fields, and the next person's rows stay his.
TEST_F(SonucEkraniTest, ARefusedSaveOfThePayDetailHasWrittenNothing) {
  const struct {
    const char* ad;
    bool numaraKaydi;  // the next person took the number
  } durumlar[] = {{"moved to another institution", false}, {"cancelled, the numbers moved up", true}};
  for (const auto& dd : durumlar) {
    SCOPED_TRACE(dd.ad);
    auto f = ac();
    FormDriver d(f.get());
    d.typeInto("Text1_1", "300");
    f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
    d.typeInto("W_Per_Derece", "4");
    {
      mvx::test::BaskaKullanici baska(bordro());
      mvx::test::Fikstur(baska.db()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1"));
      mvx::test::Fikstur(baska.db()).execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1"));
      if (dd.numaraKaydi) mvx::test::Fikstur(baska.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sira_No = 1 WHERE Per_Sira_No = 2"));
    }
    answers().answer(Answer::No);
    EXPECT_FALSE(f->Cmd_Save_Click());
    ASSERT_EQ(answers().messages().size(), 1u);
    const QString soru = answers().messages().back().request.text;
    EXPECT_NE(soru, Cakisma::kSoru);
    EXPECT_TRUE(soru.contains("AYŞE KAYA personelinin MART ayı kaydı artık yok")) << soru.toStdString();
    EXPECT_TRUE(soru.contains("Yazdığınız bilgiler kaydedilmedi.")) << soru.toStdString();
    EXPECT_EQ(soru.contains("1 numara artık MEHMET ÇELİK personeline ait"), dd.numaraKaydi) << soru.toStdString();
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1").toInt(), 0)
        << "no result row is made";
    EXPECT_FALSE(HesapSonuclari::DuzeltilmisMi(durum().donem, "Personel_Aylik_Hesap", 1, 3));
    EXPECT_FALSE(f->findChild<QLabel*>("lblDuzeltme")->isVisible());
    if (dd.numaraKaydi) {
      EXPECT_EQ(deger("SELECT Per_Ad FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toString().trimmed(), "MEHMET");
      EXPECT_NE(deger("SELECT Per_Derece FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toInt(), 4);
    }
    EXPECT_EQ(kutu(*f, "Text1_1").amount(), Para(300)) << "what was typed stays";
    answers().clear();
    f->findChild<mvx::ui::FormBehavior*>()->setChanged(false);
    // The next round starts from the fixture's persons.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel"));
    kisi(1, 3, 0, {{"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}, {"Per_Gorev", "Öğretmen"}, {"Per_Derece", 3}, {"Per_Kademe", 2}});
    kisi(2, 3, 0, {{"Per_Ad", "MEHMET"}, {"Per_Soyad", "ÇELİK"}});
    sonuc(1, 3, {{"Per_Tutar", 1000.0}, {"Per_EkTutar", 250.0}});
  }
}

// A person the run did not calculate: the screen says why, as the run's report did.
TEST_F(SonucEkraniTest, APersonTheRunDidNotCalculateShowsTheRunsReason) {
  const struct {
    int no, tur;
    const char* formAdi;
    const char* aciklama;
  } durumlar[] = {
      {5, 2, "Form_Maas_Hesabi", "Açıklama : Hesaplanmadı: Personel türüne bu hesapta ödeme yapılmaz."},  // hourly teacher
      {6, 9, "Form_Kistel_Hesabi", "Açıklama : Hesaplanmadı: Personel türüne bu hesapta ödeme yapılmaz."},
      {7, 0, "Form_Maas_Hesabi", "Açıklama : Bu ay için hesap sonucu yok."},
  };
  for (const auto& d : durumlar) {
    kisi(d.no, 3, d.tur, {{"Per_Ad", "ALİ"}, {"Per_Soyad", "UÇAR"}});
    auto f = ac(QString::fromLatin1(d.formAdi), 3, true, nullptr, d.no);
    FormDriver s(f.get());
    EXPECT_EQ(yazi(*f, "Lbl_Aciklama"), QString::fromUtf8(d.aciklama)) << d.no;
  }
  // A person with a result shows no reason.
  auto f = ac();
  FormDriver s(f.get());
  EXPECT_EQ(yazi(*f, "Lbl_Aciklama"), "Açıklama :");
}

// The personnel entry form open on the person the results screen saves reads him again: its next
// save asks no "another user" question and keeps what the results screen wrote.
TEST_F(SonucEkraniTest, AnOpenPersonnelFormFollowsTheFieldsTheResultsScreenSaved) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Nufus_Cinsiyet = 'Kadın' WHERE Per_Sira_No = 1"));
  Form_Personel_Giris personel({true, true, QStringLiteral("Form_Personel_Giris")});
  FormDriver p(&personel);
  ASSERT_EQ(personel.AktifPersonelNo(), 1);
  {
    auto f = ac();
    FormDriver d(f.get());
    f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
    d.typeInto("W_Per_Derece", "5");
    d.click("Cmd_Save_Gelir_0");
    ASSERT_EQ(personelDegeri(bordro(), "Per_Derece").toInt(), 5);
  }
  EXPECT_EQ(p.get<QLineEdit>(QStringLiteral("W_Per_Derece")).text(), "5") << "the form shows the saved grade";
  p.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));
  EXPECT_TRUE(personel.PersonelKayit());
  EXPECT_TRUE(answers().messages().empty()) << "no question about another user";
  EXPECT_EQ(personelDegeri(bordro(), "Per_Derece").toInt(), 5);
  EXPECT_EQ(personelDegeri(bordro(), "Per_Baba_Adi").toString(), "HASAN");
}

}  // namespace
