// The union screens: the definitions (an empty table filled from the personnel with the
// disagreements named, a code checked on Enter, the kind's "(BİNDE)" and length, a new code saved,
// another code typed clearing the fields, the picker, the delete question with the members'
// count, nothing without the write right, Esc closing the picker first) and the list forms (the
// run choices and the union grid reach the lists, F7 previews, the copies of the lists over
// institutions).
#include "EkranSurucusu.h"
#include "KesintiVerisi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "deductions/ekran/SendikaEkranlari.h"
#include "platform/report/Report.h"
#include "platform/ui/FormBehavior.h"

namespace sendikaekranlari_testleri {

using mvx::test::tlv;
using mvx::ui::Answer;

// Shared by the definition tests and, through SendikaListeEkrani, by the list forms. The union
// table starts empty; a test that needs unions adds them before it builds a form.
class SendikaEkrani : public mvx::test::KesintiVerisi {
 protected:
  // Adds a rate union (type "O", 7.5) with an aid of 12,5 and no fixed amount. Only the code and
  // the name vary, so the other values expected in the tests come from here.
  void sendikaEkle(int kod, const char* ad) const {
    satirEkle(sabit(), QStringLiteral("Sendika_Bilgileri"),
              {{"Sendika_Kodu", kod}, {"Sendika_Adi", QString::fromUtf8(ad)}, {"Kesinti_Tipi", "O"}, {"Sendika_Orani", 7.5},
               {"SendikaYardimi", tlv("12,5")}, {"Adres1", "Kızılay"}});
  }
  // Joins the union table into one text, "code:name:type:rate:amount" by code. COALESCE is needed
  // because || with a NULL gives NULL, and group_concat would then drop the whole union. A missing
  // amount thus shows as an empty last part, as in "3:EĞİTİM-SEN:O:7.5:".
  QString sendikalar() const {
    return sabit()
        .lookup(QStringLiteral("SELECT group_concat(Sendika_Kodu || ':' || Sendika_Adi || ':' || Kesinti_Tipi || ':' || "
                               "COALESCE(Sendika_Orani, '') || ':' || COALESCE(Sendika_Tutari, ''), ',') FROM "
                               "(SELECT * FROM Sendika_Bilgileri ORDER BY Sendika_Kodu)"))
        .toString();
  }
};

TEST_F(SendikaEkrani, AnEmptyTableIsFilledFromThePersonnelAndTheDisagreementsAreNamed) {
  kisiEkle(1, QStringLiteral("A"), QStringLiteral("A"), {{"Per_Sendika_Adi", "EĞİTİM-SEN"}, {"Per_Sendika_Orani", 7.5}});
  kisiEkle(2, QStringLiteral("B"), QStringLiteral("B"), {{"Per_Sendika_Adi", "EĞİTİM-SEN"}, {"Per_Sendika_Orani", 10}});
  frmSendikaBilgileriTanimlama f(kesinti_test::yazabilir(QStringLiteral("frmSendikaBilgileriTanimlama")));
  // Queued before the driver and the event loop run, because this message appears without any
  // click or key.
  answers().answer(Answer::Ok);
  mvx::ui::test::FormDriver surucu(&f);
  mvx::ui::test::processEvents();
  ASSERT_FALSE(answers().messages().empty());
  // Both members name the same union but carry the rates 7.5 and 10, so the text lists the two
  // rates while the grid below gets a single row for the name.
  EXPECT_EQ(answers().messages().back().request.text,
            frmSendikaBilgileriTanimlama::kTohumBilgisi + QStringLiteral("\nEĞİTİM-SEN (oran 7,5 / 10)"));
  EXPECT_EQ(f.vaSendika()->sheet().maxRows(), 1);
  EXPECT_EQ(f.vaSendika()->sheet().text(1, 2), "EĞİTİM-SEN");
  // The fields stay disabled until a code has been accepted with Enter.
  EXPECT_FALSE(f.FraInfo()->isEnabled());
}

// A union's own union-payment indicator replaces the month's in every payment month: the screen
// says beside its box what the working month's figure is.
TEST_F(SendikaEkrani, TheUnionsOwnIndicatorShowsTheMonthsFigureBesideIt) {
  sendikaEkle(3, "EĞİTİM-SEN");
  // Written before the form is built, since the label is read below without any further step on
  // the screen. The figure goes into the row of the working month, the same month the label names.
  durum().BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SendikaYardimi = 707 WHERE Sb_Ay = ?"),
                           {durum().AktifAy});
  frmSendikaBilgileriTanimlama f(kesinti_test::yazabilir(QStringLiteral("frmSendikaBilgileriTanimlama")));
  mvx::ui::test::FormDriver surucu(&f);
  const QLabel& ayin = surucu.get<QLabel>(QStringLiteral("lblAyinSendikaYardimi"));
  EXPECT_EQ(ayin.text(), QStringLiteral("%1 ayının göstergesi: 707. Buraya girilen gösterge her ödeme ayında ayın "
                                        "göstergesinin yerine ödenir; ayınki ödenecekse boş bırakınız.")
                             .arg(Module_Ortak::AyAdiGetir(durum().AktifAy).trimmed()));
}

TEST_F(SendikaEkrani, ACodeIsCheckedOnEnterANewOneIsSavedAndAnotherCodeClearsTheFields) {
  sendikaEkle(3, "EĞİTİM-SEN");
  frmSendikaBilgileriTanimlama f(kesinti_test::yazabilir(QStringLiteral("frmSendikaBilgileriTanimlama")));
  mvx::ui::test::FormDriver surucu(&f);
  EXPECT_EQ(f.windowTitle(), "SENDİKA BİLGİLERİ TANIMLAMA");
  // 0 and 256 lie just outside the accepted 1 to 255; the other two cover a negative number and
  // text that is no number.
  for (const char* yanlis : {"0", "256", "-3", "ab"}) {
    answers().answer(Answer::Ok);
    // Typing alone does not bring the message; the code is checked when Enter is pressed. The
    // focus must then stay in the box and the fields remain disabled, so nothing can be entered
    // under a bad code.
    surucu.typeInto("Text_0", QString::fromLatin1(yanlis));
    surucu.key(Qt::Key_Return);
    ASSERT_FALSE(answers().messages().empty());
    EXPECT_EQ(answers().messages().back().request.text, "Sendika Kodu Hatalı !\nLütfen 1 - 255 arası giriniz.") << yanlis;
    EXPECT_EQ(answers().messages().back().request.title, "Hata");
    EXPECT_EQ(surucu.focusedName(), "Text_0");
    EXPECT_FALSE(f.FraInfo()->isEnabled());
  }

  // An existing code shows its union; the rate with "(BİNDE)".
  surucu.typeInto("Text_0", "3");
  surucu.key(Qt::Key_Return);
  EXPECT_TRUE(f.FraInfo()->isEnabled());
  EXPECT_EQ(f.Text(1)->text(), "EĞİTİM-SEN");
  // The stored type "O" is shown as "Oran" and "T" as "Tutar". The type also decides how Text_9 is
  // read: a rate allows 5 characters, enough for "12,50", and an amount allows 14.
  EXPECT_EQ(f.CmbKesintiTipi()->currentText(), "Oran");
  EXPECT_EQ(f.Text(9)->text(), "7,50");
  EXPECT_EQ(f.Text(9)->maxLength(), 5);
  EXPECT_FALSE(f.Binde()->isHidden());
  EXPECT_EQ(f.Text(10)->text(), "12,50");
  EXPECT_FALSE(f.ChkBarajUstu()->isChecked());

  // Typing another code clears every field, the aid too; a new code keeps them empty with "Tutar".
  surucu.typeInto("Text_0", "9");
  // The clearing happens while the code is typed, before Enter, so union 3's values cannot be
  // saved under code 9.
  EXPECT_EQ(f.Text(1)->text(), "");
  EXPECT_EQ(f.Text(10)->text(), "");
  EXPECT_EQ(f.CmbKesintiTipi()->currentText(), "Tutar");
  EXPECT_TRUE(f.Binde()->isHidden());
  EXPECT_EQ(f.Text(9)->maxLength(), 14);
  surucu.key(Qt::Key_Return);
  EXPECT_EQ(surucu.focusedName(), "Text_1") << "Enter moves on to the name";
  surucu.typeInto("Text_1", "TÜRK EĞİTİM-SEN");
  surucu.typeInto("Text_9", "45,00");
  surucu.click("ChkBarajUstu");
  // The aid is optional but must be an amount when filled: "abc" stops the save with a message,
  // and the same save goes through once the box is empty.
  surucu.typeInto("Text_10", "abc");
  answers().answer(Answer::Ok);
  surucu.click("CmdSave");
  EXPECT_EQ(answers().messages().back().request.text, Sendika::kTutarHatasi);
  f.Text(10)->clear();
  surucu.click("CmdSave");
  // Union 9 is saved with type T, so its rate part is empty and the amount is 45. Union 3 must
  // come out exactly as it was added, although its values were on the screen before.
  EXPECT_EQ(sendikalar(), "3:EĞİTİM-SEN:O:7.5:,9:TÜRK EĞİTİM-SEN:T::45");
  EXPECT_TRUE(Sendika::KodOku(durum().SabitDb, 9)->barajUstu) << "the threshold tick is saved";
  EXPECT_FALSE(Sendika::KodOku(durum().SabitDb, 3)->barajUstu);
  EXPECT_EQ(f.vaSendika()->sheet().maxRows(), 2) << "the picker follows";

  // Enter in the amount goes to "Ka&yıt".
  surucu.focus("Text_9");
  surucu.key(Qt::Key_Return);
  EXPECT_EQ(surucu.focusedName(), "CmdSave");
}

TEST_F(SendikaEkrani, ANameAnotherCodeHasAndChangesWithoutTheRightAreRefused) {
  sendikaEkle(3, "EĞİTİM-SEN");
  {
    frmSendikaBilgileriTanimlama f(kesinti_test::yazabilir(QStringLiteral("frmSendikaBilgileriTanimlama")));
    mvx::ui::test::FormDriver surucu(&f);
    surucu.typeInto("Text_0", "4");
    surucu.key(Qt::Key_Return);
    // Differs from the stored name only in letter case, so the comparison has to ignore case. The
    // message names code 3 as the one that has the name.
    surucu.typeInto("Text_1", "eğitim-sen");
    answers().answer(Answer::Ok);
    surucu.click("CmdSave");
    EXPECT_EQ(answers().messages().back().request.text, Sendika::AdKayitliMetni(QStringLiteral("eğitim-sen"), 3));
    // The refused name is still an unsaved edit, so closing asks. The block then ends this form
    // before the read-only one is built.
    answers().answer(Answer::No);
    f.close();
  }
  // The user here may only read. Typing into the fields is still possible; the refusal comes at
  // the save and at the delete, and the table must stay as it was.
  frmSendikaBilgileriTanimlama f(kesinti_test::okuyabilir(QStringLiteral("frmSendikaBilgileriTanimlama")));
  mvx::ui::test::FormDriver surucu(&f);
  surucu.typeInto("Text_0", "3");
  surucu.key(Qt::Key_Return);
  surucu.typeInto("Text_1", "YENİ AD");
  answers().answer(Answer::Ok);
  surucu.click("CmdSave");
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
  answers().answer(Answer::Ok);
  // Only an Ok is queued: the refusal comes instead of the delete question, not after it.
  surucu.click("CmdDelete");
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(sendikalar(), "3:EĞİTİM-SEN:O:7.5:");
}

TEST_F(SendikaEkrani, ThePickerTakesAUnionAndTheDeleteAsksWithTheMembersCount) {
  sendikaEkle(3, "EĞİTİM-SEN");
  sendikaEkle(5, "BİRLİK");
  // One member of BİRLİK, for the count in the delete question. His record must also outlive the
  // union's deletion.
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_Sendika_Adi", "BİRLİK"}});
  frmSendikaBilgileriTanimlama f(kesinti_test::yazabilir(QStringLiteral("frmSendikaBilgileriTanimlama")));
  mvx::ui::test::FormDriver surucu(&f);
  // While the picker is open, both the fields and Frame1 are disabled, so the record behind it
  // cannot be changed. Closing it enables Frame1 again.
  surucu.click("Cmd_load_sendika");
  ASSERT_TRUE(f.FraSendikaInfo()->isVisible());
  EXPECT_FALSE(f.FraInfo()->isEnabled());
  EXPECT_FALSE(surucu.get<QWidget>("Frame1").isEnabled());
  // Esc closes the picker only.
  surucu.key(Qt::Key_Escape);
  EXPECT_FALSE(f.FraSendikaInfo()->isVisible());
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(surucu.get<QWidget>("Frame1").isEnabled());

  surucu.click("Cmd_load_sendika");
  f.vaSendika()->setActiveCell(2, 2);
  // The signal is emitted directly in place of a mouse double click. Row 2 holds the second union
  // by code, 5, whose values must then fill the boxes.
  emit f.vaSendika()->cellDoubleClicked(2, 2);
  EXPECT_FALSE(f.FraSendikaInfo()->isVisible());
  EXPECT_EQ(f.Text(0)->text(), "5");
  EXPECT_EQ(f.Text(1)->text(), "BİRLİK");
  EXPECT_EQ(f.Text(3)->text(), "Kızılay");

  // Answers are used in the order they are queued: Yes for the delete question, then Ok for the
  // message that reports the result.
  answers().answer(Answer::Yes);
  answers().answer(Answer::Ok);
  surucu.click("CmdDelete");
  const auto& m = answers().messages();
  // Stops the test if there are fewer than two messages; the unsigned size minus 2 would otherwise
  // wrap round and index far outside the list.
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[m.size() - 2].request.text, Sendika::SilmeSorusu(5, 1));
  EXPECT_EQ(m[m.size() - 2].request.title, "Silme İşlemi");
  EXPECT_EQ(m.back().request.text, "1 Adet Kayıt Silindi");
  EXPECT_EQ(m.back().request.title, "İşlem Tamamlandı");
  EXPECT_EQ(sendikalar(), "3:EĞİTİM-SEN:O:7.5:");
  EXPECT_EQ(f.Text(0)->text(), "");
  EXPECT_EQ(f.Text(1)->text(), "");
  // The personnel record holds the union by name, not by code, so deleting the definition leaves
  // the name in place.
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Sendika_Adi FROM Personel_Genel")).toString(), "BİRLİK")
      << "the members keep the name";
  surucu.key(Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible()) << "without the picker Esc closes the form";
}

// ---- the list forms ----------------------------------------------------------------------------

class SendikaListeEkrani : public SendikaEkrani {
 protected:
  // Two members with different figures. ALİ, in EĞİTİM-SEN at workplace B, has dues of 10, a
  // partial-month row of 5, an aid of 3 and an Ilksan of 4. VELİ, in BİRLİK at workplace A, has
  // dues of 20 only. The workplaces run against the order of the person numbers, so sorting by
  // workplace visibly swaps the two.
  void SetUp() override {
    SendikaEkrani::SetUp();
    sendikaEkle(1, "EĞİTİM-SEN");
    sendikaEkle(2, "BİRLİK");
    kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_Sendika_Adi", "EĞİTİM-SEN"}, {"Per_Gorev_Yeri_Okul", "B"}});
    sonucEkle(1, 1, {{"Per_SendikaAidati", tlv("10")}, {"Per_SendikaYardimi", tlv("3")}, {"Per_Ilksan", tlv("4")}});
    sonucEkle(1, 1, {{"Per_SendikaAidati", tlv("5")}}, QStringLiteral("Personel_Kistel"));
    kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("DEMİR"), {{"Per_Sendika_Adi", "BİRLİK"}, {"Per_Gorev_Yeri_Okul", "A"}});
    sonucEkle(2, 1, {{"Per_SendikaAidati", tlv("20")}});
  }
};

TEST_F(SendikaListeEkrani, TheDuesFormListsTheTickedUnionsWithThePaymentsChosen) {
  frmSendikaListesi f(kesinti_test::yazabilir(frmSendikaListesi::kBaslik));
  QStringList sayfalar;
  // Collects "union=total" for each page of the report, so one comparison checks which unions were
  // printed and their sums.
  f.setOnizleyici([&](rpt::Report& r, QWidget*) {
    r.run();
    for (int p = 0; p < r.document().count(); ++p)
      sayfalar << r.document().page(p).text(QStringLiteral("TxtSendikaAdi")) + u'=' +
                      r.document().page(p).text(QStringLiteral("Field18"));
  });
  mvx::ui::test::FormDriver surucu(&f);
  EXPECT_EQ(f.windowTitle(), "SENDİKA AİDAT LİSTESİ - OCAK/2026");
  EXPECT_EQ(f.vspSendika->sheet().maxRows(), 2);
  EXPECT_NE(f.findChild<QWidget*>(QStringLiteral("vaSpread1")), nullptr);
  // The tick on the screen has to reach the list's own source settings. It is what brings the
  // Personel_Kistel row into the sum.
  f.kaynak->Chk_Kistel->setChecked(true);
  EXPECT_TRUE(f.liste().kaynak().kistel);
  // "Görev Yeri": by workplace, then by the tick.
  surucu.click("Op5");
  // VELİ is person 2 but works at A, so he comes first once the order is by workplace.
  EXPECT_EQ(f.liste().personel().text(1, 2), "VELİ DEMİR");
  // The unions open ticked, so the flip takes BİRLİK out. What remains is one page with 10 + 5 =
  // 15,00; without the partial month it would be 10,00.
  kesinti_test::isaretiDegistir(*f.vspSendika, 2, 3);
  EXPECT_EQ(f.vspSendika->sheet().text(2, 3), "0");
  surucu.key(Qt::Key_F7);
  EXPECT_EQ(sayfalar, QStringList{"EĞİTİM-SEN=15,00"}) << "BİRLİK unticked; the partial month added";
}

TEST_F(SendikaListeEkrani, TheAidAndIlksanFormsPreviewTheirLists) {
  {
    frmSendikaYardimListesi f(kesinti_test::yazabilir(frmSendikaYardimListesi::kBaslik));
    QString toplam;
    f.setOnizleyici([&](rpt::Report& r, QWidget*) {
      r.run();
      toplam = r.document().page(0).text(QStringLiteral("Field8"));
    });
    mvx::ui::test::FormDriver surucu(&f);
    surucu.key(Qt::Key_F7);
    // Only ALİ's result carries an aid, so the total is his 3.
    EXPECT_EQ(toplam, "3,00");
  }
  frmIlksanListesi f(kesinti_test::yazabilir(frmIlksanListesi::kBaslik));
  QString ad;
  f.setOnizleyici([&](rpt::Report& r, QWidget*) {
    r.run();
    ad = r.document().page(0).text(QStringLiteral("TxtUyeAdiSoyadi"));
  });
  mvx::ui::test::FormDriver surucu(&f);
  EXPECT_EQ(f.windowTitle(), "İLKSAN LİSTESİ - OCAK/2026");
  // This form is previewed by its button, where the aid form above used F7. ALİ is the only one
  // with an Ilksan amount, so he is the name on the first page.
  surucu.click("Cmd_Print");
  EXPECT_EQ(ad, "ALİ YILMAZ");
}

TEST_F(SendikaListeEkrani, OverInstitutionsTheDesignedCopiesAndTheUnionsTicked) {
  okulEkle(1, QStringLiteral("A OKULU"));
  // One case per form: the text its title begins with, a function that builds it, and the copy
  // count it must open with.
  struct Durum {
    QString ad;
    std::function<KurumListeFormu*()> yap;
    const char* nusha;
  };
  const Durum durumlar[] = {
      {frmKrmSendikaListesi::kBaslik, [] { return new frmKrmSendikaListesi(kesinti_test::yazabilir()); }, "3"},
      {frmKrmSendikaYardimListesi::kBaslik, [] { return new frmKrmSendikaYardimListesi(kesinti_test::yazabilir()); }, "1"},
      {frmKrmIlksanListesi::kBaslik, [] { return new frmKrmIlksanListesi(kesinti_test::yazabilir()); }, "3"}};
  for (const Durum& d : durumlar) {
    // The function returns a form without a parent, so the unique_ptr owns it and deletes it at
    // the end of each round.
    std::unique_ptr<KurumListeFormu> f(d.yap());
    std::unique_ptr<rpt::Report> gosterilen;
    // Here the callback receives ownership of the report. It is moved out and kept, so that it can
    // be run and read after the click has returned.
    f->setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) { gosterilen = std::move(r); });
    mvx::ui::test::FormDriver surucu(f.get());
    EXPECT_EQ(f->windowTitle().left(d.ad.size()), d.ad);
    EXPECT_EQ(surucu.get<QLineEdit>("txtNushaSayisi").text(), d.nusha) << d.ad.toStdString();
    // Set to a single copy, so that the page count checked below does not depend on the form's
    // opening number.
    surucu.typeInto("txtNushaSayisi", "1");
    // The union grid is looked up by name and may be absent; a form without it skips both the
    // untick and the check of the union's name.
    if (auto* secim = f->findChild<mvx::grid::GridView*>(QStringLiteral("vspSecim"))) {
      EXPECT_EQ(secim->sheet().maxRows(), 5);
      kesinti_test::isaretiDegistir(*secim, 1, 3);  // EĞİTİM-SEN unticked
    }
    surucu.click("Yazdir");
    // Stops before the report is used, as the pointer stays null if the button showed nothing.
    ASSERT_TRUE(gosterilen) << d.ad.toStdString();
    gosterilen->run();
    EXPECT_EQ(gosterilen->document().count(), 1) << d.ad.toStdString();
    if (f->findChild<mvx::grid::GridView*>(QStringLiteral("vspSecim"))) {
      // With EĞİTİM-SEN unticked, the single page must belong to the other union, which shows that
      // the choice in the grid reaches the report.
      EXPECT_EQ(gosterilen->document().page(0).text(QStringLiteral("TxtSendikaAdi")), "BİRLİK");
    }
  }
}

}  // namespace sendikaekranlari_testleri
