// The run screens driven as a user does: the run on its thread with "Durdur" on the exit button,
// the refusals and their messages, the cancellations asking with the number of rows and telling
// what went, the switches saved only when changed and with the right, the difference set-up, the
// runs over institutions, the results screen opened with the month it shows, and the switches
// through a month change.

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "common/VeritabaniAc.h"
#include "engine/DonemNesneleri.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ProgressPicture.h"
#include "platform/ui/TestDriver.h"
#include "runs/FarkDonemleri.h"
#include "runs/HesapSonuclari.h"
#include "runs/HesapParametreleri.h"
#include "runs/ekran/FarkBilesenleri.h"
#include "runs/ekran/Form_Fark_Hesabi.h"
#include "runs/ekran/Form_Kistel_Hesabi.h"
#include "runs/ekran/Form_Maas_Hesabi.h"
#include "runs/ekran/Frm_Hesaplama_Prmtr.h"
#include "runs/ekran/HesapEkranlari.h"
#include "runs/ekran/frmFarkMaas.h"
#include "runs/ekran/frmHesapIptali.h"
#include "runs/ekran/frmKrmFarkMaas.h"
#include "runs/ekran/frmKrmNormalMaas.h"
#include "runs/HesapVerisi.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "support/AyDegisimiSurucusu.h"
#include "support/TestDonemi.h"

using namespace runstest;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

namespace {

// Fixture for the tests that drive a single run screen. It adds the loaded period objects and the
// registered screens to HesapTesti's set-up. The tests either build a form directly from istek(),
// or open it by its name through Kabuk::EkranAc as the shell does, and they give every answer to a
// message box in advance through answers().
class EkranTesti : public HesapTesti {
 protected:
  void SetUp() override {
    HesapTesti::SetUp();
    Motor::DonemNesneleriniYukle(mvx::test::testDonemi(), DonemOlayi::AnaPencere);
    HesapEkranlari::Kaydet();
  }
  // The opening request a form gets when a test builds it directly. With yazma false the user may
  // open the screen but not change anything, which is how the refusal tests take the right away.
  // The name goes in twice, once for the screen and once for its rights.
  static EkranIstegi istek(const QString& ad, bool yazma = true) {
    return EkranIstegi{ad, {}, EkranHaklari{true, yazma, ad}, nullptr};
  }
  // Messages pile up during a test, so this reads the newest one, while a test that needs an
  // earlier one indexes answers().messages() itself. With no message shown it gives an empty text,
  // so a comparison fails in the ordinary way instead of reading the back of an empty list.
  QString sonMesaj() const {
    const auto& m = const_cast<EkranTesti*>(this)->answers().messages();
    return m.empty() ? QString() : m.back().request.text;
  }
};

// Three persons meet three fates in one run: person 1 is calculated, person 2 fails because the
// salary ratio "1/0" cannot be worked out, and person 3 is left out by the range. Only person 1
// may have a net afterwards, and the closing message must name person 2 alone as a failure.
TEST_F(EkranTesti, TheNormalRunCalculatesTheTickedPersonsOnItsThreadAndListsTheFailures) {
  memur(1);
  memur(2, {{"Per_Maas_Orani_Esas", "1/0"}});
  memur(3);
  Form_Maas_Hesabi form(istek(Form_Maas_Hesabi::kAd));
  FormDriver f(&form);
  EXPECT_EQ(form.windowTitle(), "NORMAL MAAŞ HESAPLAMA - MART/2026");
  EXPECT_EQ(form.kisiler()->tablo().maxRows(), 3);
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("Txt_Personel_Bitis")).text(), "3");
  // Person 3 unticked by the range.
  f.typeInto(QStringLiteral("Txt_Personel_Bitis"), QStringLiteral("2"));
  // Column 4 of the persons table holds the tick; the range box has to reach the ticks themselves,
  // since the run goes by those.
  EXPECT_FALSE(form.kisiler()->tablo().isTicked(3, 4));

  // The answer is queued before the key is pressed because the closing message comes up while
  // bekle() is waiting for the run, when the test has no chance to step in.
  answers().answer(Answer::Ok);
  f.key(Qt::Key_F4);
  // The run works on its own thread, so the results, the closing message and the restored buttons
  // can be checked only after this wait.
  form.bekle();
  EXPECT_EQ(f.get<QPushButton>(QStringLiteral("CmdCikis")).text(), "Çı&kış (Esc)");
  EXPECT_TRUE(f.get<QPushButton>(QStringLiteral("Cmd_Hesap")).isEnabled());
  EXPECT_FALSE(form.ilerlemeCercevesi()->isVisible());
  EXPECT_TRUE(net(1, kAy));
  EXPECT_FALSE(net(2, kAy));
  EXPECT_FALSE(net(3, kAy));
  EXPECT_TRUE(sonMesaj().contains(QStringLiteral("  2 - AD2 SOYAD2: "))) << sonMesaj().toStdString();
  EXPECT_EQ(answers().messages().back().request.title, "Bilgi");
  // The items were kept in Maas.SS3.
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("1/2026/Maas.SS3"))));
}

// The same run is tried twice on a month where person 2 has a corrected result. No must leave
// everything as it was, even for person 1, who has no correction; Yes calculates both, drops the
// correction and names the person in the report.
TEST_F(EkranTesti, ARunAsksBeforeItReplacesCorrectedResults) {
  memur(1);
  memur(2);
  eskiSonuc(1, 2, "1");  // the year's earlier months are in the program: nothing to say of them
  HesapSonuclari::Duzeltme d;
  d.kutular.kazanc[0] = tl("123");  // the net the boxes make
  // No run has been made yet, so this call alone gives person 2 a result for the month. Its net of
  // 123 is the marker the later checks use to tell a kept row from a recalculated one.
  HesapSonuclari::DuzeltmeleriKaydet(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(durum().donem.BordroDb), 2, kAy, d);
  Form_Maas_Hesabi form(istek(Form_Maas_Hesabi::kAd));
  answers().answer(Answer::No);
  // The question is asked inside the click, before any thread starts, so after No there is nothing
  // to wait for.
  form.Cmd_Hesap_Click();
  EXPECT_FALSE(form.calisiyor());
  EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("İşaretli personelden 1 kişinin hesap sonucunda elle yapılmış"))) << sonMesaj().toStdString();
  EXPECT_EQ(net(2, kAy), tl("123"));
  EXPECT_FALSE(net(1, kAy));
  // Answers are used up in the order the boxes appear: Yes for the question about corrections, Ok
  // for the report at the end of the run.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  form.Cmd_Hesap_Click();
  form.bekle();
  EXPECT_EQ(sonMesaj(),
            "Hesap tamamlandı: 2 personelin hesabı yapıldı, 0 personel hesaplanmadı, 0 personelin hesabında hata "
            "oluştu.\nAşağıdaki personelin elle düzeltilmiş hesapları yeniden hesaplandı; düzeltmeler kaldırıldı:\n"
            "  2 - AD2 SOYAD2\n" +
                kMartOnayliKatsayiNotu);
  EXPECT_NE(net(2, kAy), tl("123"));
  // A new net alone would not be enough: the mark of the correction has to go too, or the next run
  // would ask again about a row that is now purely calculated.
  EXPECT_FALSE(HesapSonuclari::DuzeltilmisMi(durum().donem, QStringLiteral("Personel_Aylik_Hesap"), 2, kAy));
}

// F4 on a month without persons says there is nobody to calculate and where persons are added, as
// a warning: nothing went wrong.
TEST_F(EkranTesti, TheRunOfAMonthWithoutPersonsSaysWhereTheyAreAdded) {
  Form_Maas_Hesabi form(istek(Form_Maas_Hesabi::kAd));
  FormDriver f(&form);
  ASSERT_EQ(form.kisiler()->satirSayisi(), 0);
  answers().answer(Answer::Ok);
  form.Cmd_Hesap_Click();
  // Exactly one message means that the run was refused outright, with no question before the
  // warning and no report after it.
  ASSERT_EQ(answers().messages().size(), 1u);
  const mvx::ui::MessageRequest& m = answers().messages().back().request;
  EXPECT_EQ(m.text, QStringLiteral("Bu kurumun MART ayında henüz kayıtlı personeli yok; hesaplanacak kimse bulunmuyor.\n"
                                   "Personeli \"Personel Bilgileri\" bölümündeki \"Personel Bilgi Girişi\" ekranından "
                                   "ekleyiniz."));
  EXPECT_EQ(m.icon, mvx::ui::Icon::Warning);
  EXPECT_FALSE(form.calisiyor());
}

// Three reasons for refusing a run, each with its own message: no right to change, nobody ticked,
// and no fixed data for the month. None of them may start the thread or leave a result for person
// 1, which the last line checks for all three together.
TEST_F(EkranTesti, TheNormalRunsRefusals) {
  memur(1);
  {
    Form_Maas_Hesabi form(istek(Form_Maas_Hesabi::kAd, false));
    answers().answer(Answer::Ok);
    form.Cmd_Hesap_Click();
    EXPECT_EQ(sonMesaj(), "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    EXPECT_FALSE(form.calisiyor());
  }
  {
    Form_Maas_Hesabi form(istek(Form_Maas_Hesabi::kAd));
    FormDriver f(&form);
    f.click(QStringLiteral("Cmd_Isaretsiz"));
    EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("Txt_Personel_Baslangic")).text(), "0");
    answers().answer(Answer::Ok);
    form.Cmd_Hesap_Click();
    EXPECT_EQ(sonMesaj(), "Hesap yapılacak personel seçmediniz.");
    EXPECT_EQ(answers().messages().back().request.title, "UYARI");
    EXPECT_TRUE(QFile::exists(yol(QStringLiteral("1/2026/Maas.SS3")))) << "saved before the ticks are counted";
    // The person is ticked again so that the next refusal can come only from the missing fixed
    // data and not from an empty selection.
    f.click(QStringLiteral("Cmd_Isaretli"));
    EXPECT_TRUE(form.kisiler()->tablo().isTicked(1, 4));
    // The month's fixed data is removed after the form was built with it, so this shows that the
    // run looks it up at the click and does not rely on what was there at opening.
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 3"));
    answers().answer(Answer::Ok);
    form.Cmd_Hesap_Click();
    EXPECT_EQ(sonMesaj(), "MART ayının sabit bilgileri oluşturulmamış !");
  }
  EXPECT_FALSE(net(1, kAy));
}

// Two persons are ticked but only person 1 has a result. The question therefore gives a count of 1
// while listing two names: the count is of rows to delete, the list is of ticks.
TEST_F(EkranTesti, TheNormalRunsCancellationAsksWithTheCountAndTellsWhatWent) {
  memur(1);
  memur(2);
  eskiSonuc(1, kAy, "1");
  Form_Maas_Hesabi form(istek(Form_Maas_Hesabi::kAd));
  FormDriver f(&form);
  answers().answer(Answer::No);
  f.key(Qt::Key_F3);
  // The question names the ticked persons as listed.
  EXPECT_EQ(sonMesaj(), "İşaretli Personellerin MART ayı hesaplarını silmek istediğinizden emin misiniz?\n"
                        "Silinecek hesap sayısı: 1\n\nİşaretli personeller:\n1 - AD1 SOYAD1\n2 - AD2 SOYAD2");
  EXPECT_EQ(answers().messages().back().request.title, "Dikkat");
  EXPECT_TRUE(net(1, kAy));
  // Yes accepts the deletion and Ok closes the message telling how many rows went; the deletion
  // runs on the thread, hence the wait below.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  f.key(Qt::Key_F3);
  form.bekle();
  EXPECT_EQ(sonMesaj(), "Silme İşlemi Tamamlandı !\nSilinen Hesap Sayısı: 1");
  EXPECT_FALSE(net(1, kAy));
  // With the only result gone, the third attempt stops at a plain message. There is nothing to
  // confirm, so a single Ok is enough and no run has to be waited for.
  answers().answer(Answer::Ok);
  form.cmdHesapSil_Click();
  EXPECT_EQ(sonMesaj(), "İşaretli personelin silinecek hesabı bulunamadı.");
}

TEST_F(EkranTesti, TheItemsPanelOpensWithF9AndClosesWithEscOrF1) {
  Form_Maas_Hesabi form(istek(Form_Maas_Hesabi::kAd));
  FormDriver f(&form);
  f.key(Qt::Key_F9);
  EXPECT_TRUE(form.kalemPaneli()->acik());
  // The persons grid is locked while the panel is open and must be released when it closes,
  // whichever key closes it.
  EXPECT_FALSE(form.kisiler()->izgaraCercevesi()->isEnabled());
  f.key(Qt::Key_Escape);
  EXPECT_FALSE(form.kalemPaneli()->acik());
  EXPECT_TRUE(form.isVisible()) << "Esc closed the panel, not the form";
  EXPECT_TRUE(form.kisiler()->izgaraCercevesi()->isEnabled());
  f.key(Qt::Key_F9);
  f.key(Qt::Key_F1);
  EXPECT_FALSE(form.kalemPaneli()->acik());
  // An unticked item reaches the run.
  form.kalemPaneli()->izgara().setText(3, 2, QStringLiteral("0"));
  EXPECT_FALSE(form.kalemPaneli()->kalemler().dahil(Hesaplama::KazancSatiri::TabanAylik));
}

TEST_F(EkranTesti, TheResultsScreenIsOpenedWithTheMonthItShows) {
  memur(1);
  QVariantMap alinan;
  Ekranlar::Kaydet(HesapEkrani::kSonucEkrani, [&](const EkranIstegi& i) -> QWidget* {
    alinan = i.ozellikler;
    return nullptr;
  });
  Form_Kistel_Hesabi form(istek(Form_Kistel_Hesabi::kAd));
  FormDriver f(&form);
  // F8 goes by the active row, not by the ticks, so the cell is put on person 1 first.
  form.kisiler()->izgara()->setActiveCell(1, 1);
  f.key(Qt::Key_F8);
  EXPECT_EQ(alinan.value(QStringLiteral("PerNo")).toInt(), 1);
  EXPECT_EQ(alinan.value(QStringLiteral("SonucAyi")).toInt(), kAy);
  EXPECT_EQ(alinan.value(QStringLiteral("FORM_ADI")).toString(), "Form_Kistel_Hesabi");
  // The partial screen hands over its own day boxes, untouched here: the 31 days of March and the
  // 14 days it starts with.
  EXPECT_EQ(alinan.value(QStringLiteral("Ayrinti_Ay_Gun")).toInt(), 31);
  EXPECT_EQ(alinan.value(QStringLiteral("Ayrinti_Fark_Gun")).toInt(), 14);
  EXPECT_EQ(alinan.value(QStringLiteral("HesapTuru")).toString(), "K");
  // The navigator travels as a plain QObject pointer inside the variant; a missing or wrongly
  // typed entry would come out as null and fail here.
  EXPECT_TRUE(alinan.value(QStringLiteral("KisiGezgini")).value<QObject*>());
}

// A partial run has its own result table, Personel_Kistel. Both the run and its cancellation are
// checked against that table, and the normal month's table has to stay empty throughout.
TEST_F(EkranTesti, ThePartialRunChecksItsDaysAndWritesThePartialMonth) {
  memur(1);
  Form_Kistel_Hesabi form(istek(Form_Kistel_Hesabi::kAd));
  FormDriver f(&form);
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("Txt_AyGun")).text(), "31");
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("Txt_FarkGun")).text(), "14");
  EXPECT_FALSE(f.get<QCheckBox>(QStringLiteral("agiGvdenBuyukseKontroluYapma")).isChecked());
  // An empty day box counts as outside 28 to 31, so the run is refused before it starts and the
  // box can be corrected on the same form.
  f.get<QLineEdit>(QStringLiteral("Txt_AyGun")).clear();
  answers().answer(Answer::Ok);
  f.click(QStringLiteral("Cmd_Hesap"));
  EXPECT_EQ(sonMesaj(), "Aydaki gün sayısı 28 ile 31 arasında olmalıdır.");
  f.typeInto(QStringLiteral("Txt_AyGun"), QStringLiteral("31"));
  // Every run says what it did.
  answers().answer(Answer::Ok);
  form.Cmd_Hesap_Click();
  form.bekle();
  EXPECT_EQ(sonMesaj(), "Hesap tamamlandı: 1 personelin hesabı yapıldı, 0 personel hesaplanmadı, 0 personelin hesabında "
                        "hata oluştu.\n" +
                            kMartOnayliKatsayiNotu);
  EXPECT_TRUE(net(1, kAy, QStringLiteral("Personel_Kistel")));
  EXPECT_FALSE(net(1, kAy));
  answers().answer(Answer::Yes).answer(Answer::Ok);
  form.cmdHesapSil_Click();
  form.bekle();
  // The messages so far are 0 the refused days, 1 the run's report, 2 this question and 3 the
  // deletion's result, so the question is no longer the last one by the time it is checked.
  EXPECT_EQ(answers().messages()[2].request.text,
            "İşaretli Personellerin MART hesaplarını silmek istediğinizden emin misiniz?\nSilinecek hesap sayısı: 1"
            "\n\nİşaretli personeller:\n1 - AD1 SOYAD1");
  EXPECT_FALSE(net(1, kAy, QStringLiteral("Personel_Kistel")));
}

// Three visits to the screen, each with a form of its own: one without a change, one with changes
// and one without the right. The NULL switch is the thing to watch: a screen that wrote back every
// box it shows would turn it into 0 or 1.
TEST_F(EkranTesti, TheSwitchesAreSavedOnlyWhenChangedAndWithTheRight) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_EkOdemeSSK = NULL, Sb_VergiEkOdemeEkle = 0"));
  {
    Frm_Hesaplama_Prmtr form(istek(Frm_Hesaplama_Prmtr::kAd));
    FormDriver f(&form);
    EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("txtMaksimumKesintiOrani")).text(), "1/4");
    f.key(Qt::Key_Escape);  // nothing changed: no question, nothing written
  }
  EXPECT_TRUE(bordro().lookup(QStringLiteral("SELECT Sb_EkOdemeSSK FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).isNull());
  {
    Frm_Hesaplama_Prmtr form(istek(Frm_Hesaplama_Prmtr::kAd));
    FormDriver f(&form);
    // The switch starts at 0, so one click makes it 1, the value expected in the database after
    // the save.
    f.click(QStringLiteral("chkVergiEkOdemeEkle"));
    f.typeInto(QStringLiteral("txtMaksimumKesintiOrani"), QStringLiteral("1/"));
    answers().answer(Answer::Ok);
    f.key(Qt::Key_F2);
    EXPECT_EQ(sonMesaj(), HesapParametreleri::kOranHatasi);
    f.typeInto(QStringLiteral("txtMaksimumKesintiOrani"), QStringLiteral("1/3"));
    // The F2 save was refused for "1/", so the edits are still pending; closing asks about them,
    // and this Yes saves both the switch and the new limit.
    answers().answer(Answer::Yes);
    form.close();
  }
  EXPECT_EQ(say(QStringLiteral("SELECT Sb_VergiEkOdemeEkle FROM Sabit_Bilgiler WHERE Sb_Ay = 3")), 1);
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Sb_Maas_Orani FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).toString(), "1/3");
  // Even a real save leaves the untouched switch NULL, since only changed values are written.
  EXPECT_TRUE(bordro().lookup(QStringLiteral("SELECT Sb_EkOdemeSSK FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).isNull());
  {
    Frm_Hesaplama_Prmtr form(istek(Frm_Hesaplama_Prmtr::kAd, false));
    FormDriver f(&form);
    f.click(QStringLiteral("chkVergiEkOdemeEkle"));
    form.close();  // without the right nothing could be saved: no question
  }
  EXPECT_EQ(say(QStringLiteral("SELECT Sb_VergiEkOdemeEkle FROM Sabit_Bilgiler WHERE Sb_Ay = 3")), 1);
}

// The switches opened on month 3 with an edited limit, then the month menu to 4: the screen is
// asked first (Cancel keeps the month, Yes saves into month 3, No drops the edit), then shows
// month 4's switches, and a save writes month 4's own values into month 4.
TEST_F(EkranTesti, TheSwitchesAreAskedBeforeAMonthChangeAndThenShowTheNewMonth) {
  // Reads a month's limit straight from the database, so the checks see what was saved and not
  // what the form shows.
  const auto oran = [&](int ay) {
    return bordro().lookup(QStringLiteral("SELECT Sb_Maas_Orani FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay}).toString();
  };
  // One full round for each answer. Every round sets the limits and the working month again,
  // because the round before may have changed both.
  for (const Answer cevap : {Answer::Cancel, Answer::No, Answer::Yes}) {
    SCOPED_TRACE(int(cevap));
    // Month 4 gets 1/3 and the others 1/4, while the edit will be 1/2 and the later save 1/5. As
    // all four differ, a value found in the wrong month shows where it came from.
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Orani = CASE Sb_Ay WHEN 4 THEN '1/3' ELSE '1/4' END"));
    ASSERT_TRUE(CalismaDonemi::AyDegistir(mvx::test::testDonemi(), kAy));
    // The opened screen is a child of this window, which is how findChild reaches it, and it goes
    // with the window at the end of the round.
    QWidget anaPencere;
    ASSERT_EQ(Kabuk::EkranAc(Frm_Hesaplama_Prmtr::kAd, {}, EkranHaklari{true, true, Frm_Hesaplama_Prmtr::kAd}, false,
                             &anaPencere),
              Kabuk::AcilisSonucu::Acildi);
    auto* form = anaPencere.findChild<Frm_Hesaplama_Prmtr*>();
    ASSERT_TRUE(form);
    FormDriver f(form);
    f.typeInto(QStringLiteral("txtMaksimumKesintiOrani"), QStringLiteral("1/2"));

    answers().answer(cevap);
    if (cevap == Answer::Cancel) answers().answer(Answer::Ok);  // the month was not changed, said
    // Asks for month 4 the way the main window's menu does and tells whether the change took
    // place; only Cancel may prevent it.
    const bool degisti = mvx::test::anaPencereAyi(4);
    ASSERT_EQ(answers().messages().size(), cevap == Answer::Cancel ? 2u : 1u) << "the screen is asked about its edit";
    EXPECT_EQ(degisti, cevap != Answer::Cancel);
    EXPECT_EQ(oran(3), cevap == Answer::Yes ? "1/2" : "1/4") << "saved into the month shown";
    EXPECT_EQ(oran(4), "1/3") << "never into the new month";
    if (cevap == Answer::Cancel) {
      EXPECT_EQ(durum().AktifAy, 3);
      EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("txtMaksimumKesintiOrani")).text(), "1/2");
      // After Cancel the edit of 1/2 is still pending, so it is marked as unchanged before the
      // window goes at the end of the round.
      form->davranis()->setChanged(false);
    } else {
      EXPECT_EQ(durum().AktifAy, 4);
      EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("txtMaksimumKesintiOrani")).text(), "1/3") << "month 4's limit";
      f.typeInto(QStringLiteral("txtMaksimumKesintiOrani"), QStringLiteral("1/5"));
      f.key(Qt::Key_F2);
      // The screen now works on month 4, so 1/5 must land there, while month 3 keeps what the
      // answer left it with: 1/2 after Yes, 1/4 after No.
      EXPECT_EQ(oran(4), "1/5");
      EXPECT_EQ(oran(3), cevap == Answer::Yes ? "1/2" : "1/4");
    }
    // Empties the list of messages as well, on which the exact counts at the top of the next round
    // depend.
    answers().clear();
  }
}

// Person 1 has a normal result, person 2 a partial one and one in month 13, which is difference
// period 1. Choosing the normal kind and that period deletes one row each, hence the count of 2;
// the partial result stays because its kind was not chosen.
TEST_F(EkranTesti, TheCancellationScreenDeletesTheKindsChosenAfterCounting) {
  memur(1);
  memur(2);
  eskiSonuc(1, kAy, "1");
  eskiSonuc(2, kAy, "1", QStringLiteral("Personel_Kistel"));
  eskiSonuc(2, 13, "1");
  // Defines period 1 on the base month with 14 days. Without a definition the list of differences
  // would have no entry to choose.
  MGenel::Fark_Ayi_Kaydet(bordro(), 1, kAy, 1, 14, QStringLiteral("Mart farkı"));
  frmHesapIptali form(istek(frmHesapIptali::kAd));
  FormDriver f(&form);
  ASSERT_EQ(form.kisiler().maxRows(), 2);
  auto& farklar = f.get<QListWidget>(QStringLiteral("Cmb_Fark"));
  ASSERT_EQ(farklar.count(), 1);
  EXPECT_TRUE(farklar.selectedItems().isEmpty()) << "nothing chosen until the user chooses";
  answers().answer(Answer::Ok);
  f.click(QStringLiteral("cmdIptal"));
  EXPECT_EQ(sonMesaj(), "İptal edilecek hesaplamaları seçiniz.");
  f.click(QStringLiteral("Chk_Maas"));
  farklar.item(0)->setSelected(true);
  answers().answer(Answer::Yes).answer(Answer::Ok);
  f.click(QStringLiteral("cmdIptal"));
  form.bekle();
  EXPECT_EQ(answers().messages()[1].request.text,
            "İşaretli Personellerin MART ayı hesaplarını iptal etmek istediğinizden emin misiniz?\n"
            "Silinecek hesap sayısı: 2\n\nİşaretli personeller:\n1 - AD1 SOYAD1\n2 - AD2 SOYAD2");
  EXPECT_EQ(sonMesaj(), "Hesap İptal İşlemi Tamamlandı !\nSilinen Hesap Sayısı: 2");
  EXPECT_FALSE(net(1, kAy));
  EXPECT_FALSE(net(2, 13));
  EXPECT_TRUE(net(2, kAy, QStringLiteral("Personel_Kistel")));
}

// Only periods the user edited may be written. Two are defined beforehand, one of them is changed,
// and the table must still hold two rows after the save.
TEST_F(EkranTesti, TheDifferenceRunScreenSavesOnlyTheEditedPeriodsWithTheirDays) {
  // Difference period n is kept as month 12 + n, so 14 opens the screen on period 2. It is set
  // before the form is built, because the form takes its period from the working month.
  mvx::test::testDonemi().Ay = 14;
  MGenel::Fark_Ayi_Kaydet(bordro(), 2, kAy, 1, 10, QStringLiteral("Mart"));
  MGenel::Fark_Ayi_Kaydet(bordro(), 5, 4, 1, 20, QStringLiteral("Nisan"));
  memur(1);
  Form_Fark_Hesabi form(istek(Form_Fark_Hesabi::kAd));
  FormDriver f(&form);
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("Txt_Kacinci_Fark")).text(), "2");
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("txtFark_Aciklama")).text(), "Mart");
  EXPECT_EQ(form.kisiler()->tablo().maxRows(), 1) << "the persons of the base month";
  EXPECT_EQ(form.farklar().comboIndex(5, 1), 4);
  // The user changes period 5's description in the grid and saves with F2.
  form.farklar().setText(5, 2, QStringLiteral("Nisan farkı"));
  // Setting a text from code does not count as an edit by the user, so the grid's signal is sent
  // by hand. Mind the order: the signal takes column then row (2, 5), while setText takes row then
  // column (5, 2).
  emit f.get<mvx::grid::GridView>(QStringLiteral("SpFark")).cellChanged(2, 5);
  answers().answer(Answer::Ok);
  f.key(Qt::Key_F2);
  // The whole definition is compared, so saving the description must not disturb the base month 4
  // or the 20 days.
  EXPECT_EQ(MGenel::Fark_Esas_Ayi_Bul(bordro(), 5), (MGenel::FarkTanimi{5, 4, 20, QStringLiteral("Nisan farkı")}));
  EXPECT_EQ(MGenel::Fark_Esas_Ayi_Bul(bordro(), 2).gun, 10);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Sabit_Fark_Bilgileri")), 2) << "no row for the untouched periods";
}

TEST_F(EkranTesti, TheDifferenceSetUpCopiesTheBaseMonthAndCalculatesTheTickedPersons) {
  memur(1);
  memur(2);
  kisi(3, 1);
  // Month 14 is period 2, the one chosen below, so person 2 already has a result there when the
  // set-up starts.
  eskiSonuc(2, 14, "2");
  frmFarkMaas form(istek(frmFarkMaas::kAd));
  FormDriver f(&form);
  EXPECT_EQ(form.kisiler()->tablo().maxRows(), 3);
  EXPECT_TRUE(form.kisiler()->tablo().isLocked(3, 4)) << "an hourly person is a fixed row";
  // Of the three listed persons the hourly one cannot be ticked, which leaves two.
  EXPECT_EQ(form.kisiler()->isaretliKisiler().size(), 2);
  // The combo counts from 0 and the periods from 1, so index 1 is period 2.
  form.farkSecimi()->findChild<QComboBox*>(QStringLiteral("cmbFarkSira"))->setCurrentIndex(1);
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("TxtAydakiGunSayisi")).text(), "30");
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("TxtKacGunlukFark")).text(), "14");
  f.get<QLineEdit>(QStringLiteral("txtFarkAciklama")).setText(QStringLiteral("Toplu sözleşme"));
  form.kisiler()->tablo().setText(2, 4, QStringLiteral("0"));  // person 2 not this time
  // Person 2's earlier result of the period: asked, and kept; then the run says what it did.
  answers().answer(Answer::No).answer(Answer::Ok);
  form.Cmd_Hesap_Click();
  form.bekle();
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(
      QStringLiteral("Fark(2) için bu hesapta işaretli olmayan 1 personelin")))
      << answers().messages()[0].request.text.toStdString();
  EXPECT_EQ(MGenel::Fark_Esas_Ayi_Bul(bordro(), 2), (MGenel::FarkTanimi{2, kAy, 14, QStringLiteral("Toplu sözleşme")}));
  EXPECT_TRUE(net(1, 14));
  EXPECT_EQ(net(2, 14), tl("2"));
  EXPECT_EQ(form.farkSecimi()->genelBakis().text(2, 2), "MART") << "the overview shows the period";
  EXPECT_EQ(durum().AktifAy, kAy) << "the working month stays the base month";
}

// The right has to be checked before the set-up begins, because it writes the period, its
// coefficients and a copy of the fixed data ahead of the run. A later check would leave these
// behind, so all three places are counted; months above 12 are the difference periods.
TEST_F(EkranTesti, TheDifferenceSetUpNeedsTheRightBeforeWritingAnything) {
  memur(1);
  frmFarkMaas form(istek(frmFarkMaas::kAd, false));
  answers().answer(Answer::Ok);
  form.Cmd_Hesap_Click();
  EXPECT_EQ(sonMesaj(), "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Sabit_Fark_Bilgileri")), 0);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Sabit_Fark_Katsayilari")), 0);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Sabit_Bilgiler WHERE Sb_Ay > 12")), 0);
}

// A window that closes as the run screens do: not while its run goes on.
class CalistiranPencere : public QDialog {
 public:
  // Null until the test has built the runner; until then the window closes like any dialog. The
  // runner is a child of this window, so it is not deleted here.
  HesapEkrani::HesapCalistirici* c = nullptr;

 protected:
  // Ignoring the event keeps the window open while the run goes on. The wish to close is not lost:
  // the runner closes the window once the run has ended.
  void closeEvent(QCloseEvent* e) override {
    if (c && !c->kapanabilir()) {
      e->ignore();
      return;
    }
    QDialog::closeEvent(e);
  }
};

// The run on its thread, blocked by the test until it lets it go: what the window shows meanwhile.
TEST_F(EkranTesti, WhileARunGoesOnTheExitButtonStopsItAndClosingWaitsForIt) {
  CalistiranPencere pencere;
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), &pencere);
  auto* hesap = new QPushButton(QStringLiteral("Hesapla"), &pencere);
  auto* cerceve = new HesapEkrani::IlerlemeCercevesi(false, &pencere);
  auto* c = new HesapEkrani::HesapCalistirici(&pencere, cikis, cerceve);
  pencere.c = c;
  c->setKilitlenecekler({hesap});
  // durdur() answers false when there is no run to stop, and only then does the button mean exit.
  // During a run the same click just asks it to stop.
  QObject::connect(cikis, &QPushButton::clicked, &pencere, [&] {
    if (!c->durdur()) pencere.close();
  });
  FormDriver f(&pencere);
  // Both start at zero. The worker releases basladi when it reaches person 2 and then blocks on
  // devam, so the window can be examined at a known point of the run without any timing.
  QSemaphore basladi, devam;
  // Plain variables are enough here: they are read only after bekle(), when the worker no longer
  // writes to them.
  int islenen = 0;
  bool bitti = false;
  mvx::liste::ListeIlerleme* ilerleme = &c->ilerleme();
  c->baslat(QStringLiteral("Deneme"), [&] {
    // Person 1 is counted and reported, and person 2 waits at the semaphore. When let go, person 2
    // is still finished and reported, then the stop request is seen and the loop ends, so islenen
    // is 2 and person 3 is never begun.
    for (int i = 1; i <= 3; ++i) {
      if (i == 2) {
        basladi.release();
        devam.acquire();
      }
      ++islenen;
      ilerleme->kisi(MaasHesabi::KisiIlerlemeMetni(3, i, QStringLiteral("AD")), i / 3.0);
      if (ilerleme->iptalIstendi()) break;
    }
  }, [&] { bitti = true; });
  // Once this returns, person 1 has surely been reported, because the worker does that before it
  // releases the semaphore.
  basladi.acquire();
  EXPECT_TRUE(c->calisiyor());
  EXPECT_EQ(cikis->text(), "Durdur");
  EXPECT_FALSE(hesap->isEnabled());
  EXPECT_TRUE(cerceve->isVisible());
  // The worker only leaves its latest text with the progress object; the frame is refreshed by
  // hand so the label can be checked at once. The text gives the total first, then the person
  // reached.
  cerceve->yenile();
  EXPECT_EQ(cerceve->kisiEtiketi()->text(), "3 / 1 (AD)");
  mvx::ui::test::mouseClick(cikis);  // "Durdur": the run stops after the person in hand
  EXPECT_TRUE(pencere.isVisible());
  pencere.close();  // closing waits for the run
  EXPECT_TRUE(pencere.isVisible());
  // Let go only after the stop and the close have both been tried; released earlier, the run could
  // end first and there would be nothing left to stop or to wait for.
  devam.release();
  c->bekle();
  EXPECT_TRUE(bitti);
  EXPECT_EQ(islenen, 2);
  EXPECT_EQ(cikis->text(), "Çı&kış (Esc)");
  EXPECT_TRUE(hesap->isEnabled());
  EXPECT_FALSE(cerceve->isVisible());
  EXPECT_FALSE(pencere.isVisible()) << "closed once the run had stopped";
}

// Three institutions for the runs that cover several: 1 is the selected one, 2 has a database of
// its own with one person, and 3 is listed but has no database. Their names run C, A, B, so an
// order by name cannot be mistaken for one by number.
class KurumEkranTesti : public EkranTesti {
 protected:
  void SetUp() override {
    EkranTesti::SetUp();
    satir(sabit(), QStringLiteral("Okullar"), {{"OkulNo", 1}, {"OkulAdi", "C OKULU"}, {"GorevGrubu", 1}});
    memur(1);
    a_ = kurumBordrosu(2, QStringLiteral("A OKULU"));
    kisi(a_, 1, 0, {{"Per_Derece", 1}, {"Per_Kademe", 4}});
    satir(sabit(), QStringLiteral("Okullar"), {{"OkulNo", 3}, {"OkulAdi", "B OKULU"}, {"GorevGrubu", 1}});
  }
  // The extra connection is closed before the base class takes down the rest of the set-up.
  void TearDown() override {
    mvx::db::Database::close(a_.connectionName());
    EkranTesti::TearDown();
  }
  mvx::db::Database a_;
};

TEST_F(KurumEkranTesti, TheNormalRunOverInstitutionsReportsTheMissingDatabase) {
  // Kept for comparison: the run works on other institutions' databases, yet the selected
  // institution and its connection must be the same afterwards.
  const mvx::db::Database secilen = durum().BordroDb;
  frmKrmNormalMaas form(istek(frmKrmNormalMaas::kAd));
  FormDriver f(&form);
  ASSERT_EQ(form.kurumlar().maxRows(), 3);
  EXPECT_EQ(form.kurumlar().text(1, 2), "A OKULU") << "by name";
  answers().answer(Answer::Ok);
  f.key(Qt::Key_F4);
  // Read before the wait, since the end of the run puts the button's own text back.
  EXPECT_EQ(f.get<QPushButton>(QStringLiteral("Cmd_Cikis")).text(), "Durdur");
  form.bekle();
  EXPECT_TRUE(net(a_, 1, kAy));
  EXPECT_TRUE(net(1, kAy));
  EXPECT_TRUE(sonMesaj().endsWith(QStringLiteral("Bordro dosyası bulunamayan kurumlar:\n3 - B OKULU")));
  EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("2 - A OKULU:\nHesap tamamlandı: 1 personelin hesabı yapıldı")))
      << sonMesaj().toStdString();
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_TRUE(durum().BordroDb == secilen);
}

// The deletion over institutions deletes the month's result rows and nothing else: a promotion
// carried into the month keeps its marks (other lists and the month-end settlement read them).
TEST_F(KurumEkranTesti, TheDeletionOverInstitutionsAsksWithTheCountAndDeletesTheResultRowsOnly) {
  eskiSonuc(1, kAy, "1");
  eskiSonuc(a_, 1, kAy, "1");
  eskiSonuc(a_, 2, kAy, "1");
  const QString isaretle = QStringLiteral(
      "UPDATE Personel_Genel SET Per_TerfiOldu = 1, Per_TerfiMaastaYapildi = 1, Per_SonTerfiTuru = 'K', "
      "Per_SonFiiliDerece = 2, Per_SonKidemYili = 5 WHERE Per_Sira_No = 1");
  mvx::test::Fikstur(bordro()).execute(isaretle);
  mvx::test::Fikstur(a_).execute(isaretle);
  frmKrmNormalMaas form(istek(frmKrmNormalMaas::kAd));
  answers().answer(Answer::Yes).answer(Answer::Ok);
  form.cmdHesapSil_Click();
  // Counting over the institutions is itself a run on the thread. The first wait ends with the
  // question, whose Yes starts the deletion as a second run, so one wait would return too early.
  form.bekle();  // the count
  form.bekle();  // the deletion
  EXPECT_EQ(answers().messages()[0].request.text,
            "İşaretli Kurumların MART ayı hesaplarını silmek istediğinizden emin misiniz?\nSilinecek hesap sayısı: 3");
  EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("Silme İşlemi Tamamlandı !\nSilinen Hesap Sayısı: 3\n"))) << sonMesaj().toStdString();
  EXPECT_FALSE(net(1, kAy));
  EXPECT_FALSE(net(a_, 2, kAy));
  const QString isaretler = QStringLiteral(
      "SELECT count(*) FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_TerfiOldu = 1 AND "
      "Per_TerfiMaastaYapildi = 1 AND Per_SonTerfiTuru = 'K' AND Per_SonFiiliDerece = 2 AND Per_SonKidemYili = 5");
  // The query matches only when all five marks still have their values, so a single one reset by
  // the deletion would make the count 0.
  EXPECT_EQ(sayi(bordro(), isaretler), 1);
  EXPECT_EQ(sayi(a_, isaretler), 1);
}

// Nothing is chosen on the screen, so the run uses period 1, that is month 13. The period has to
// be defined in each institution's own database before its persons can be calculated.
TEST_F(KurumEkranTesti, TheDifferenceRunOverInstitutionsSetsThePeriodUpInEach) {
  frmKrmFarkMaas form(istek(frmKrmFarkMaas::kAd));
  FormDriver f(&form);
  answers().answer(Answer::Ok);
  f.key(Qt::Key_F4);
  form.bekle();
  EXPECT_TRUE(net(a_, 1, 13));
  EXPECT_TRUE(net(1, 13));
  EXPECT_EQ(MGenel::Fark_Esas_Ayi_Bul(a_, 1).esasAy, kAy);
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("2/2026/Fark.SS3")))) << "each institution keeps the items";
  EXPECT_EQ(form.farkSecimi()->genelBakis().text(1, 1), "Fark(1)");
}

// With the program's opening check, a database the run finds current is opened by the run alone;
// one that is not is checked on the window's thread first.
TEST_F(KurumEkranTesti, OnlyADatabaseThatIsNotCurrentIsCheckedOnTheWindowsThread) {
  QStringList denetlenen;
  const QThread* pencere = QThread::currentThread();
  // The hooks are shared by the whole program and are set before the form is used. The opening
  // check records which institution it was called for and on which thread; its empty list reports
  // nothing to complain of.
  genelmodule::VeritabaniKancalari& k = genelmodule::Kancalar();
  k.acilisKontrolu = [&](const Donem& d) {
    EXPECT_EQ(QThread::currentThread(), pencere);
    denetlenen << QString::number(d.KurumNo);
    return QStringList();
  };
  const QString aDosyasi = a_.filePath();
  // Declares only institution 2's database as not current. The path is captured by value, so the
  // hook needs nothing from the test's own variables when it is called.
  k.guncel = [aDosyasi](const mvx::db::Database& db, int) { return db.filePath() != aDosyasi; };
  frmKrmNormalMaas form(istek(frmKrmNormalMaas::kAd));
  answers().answer(Answer::Ok);
  form.Cmd_Hesap_Click();
  form.bekle();
  // Institution 1 counts as current and is left to the run, and institution 3 has no database to
  // check, so 2 is the only entry, and it appears once.
  EXPECT_EQ(denetlenen, QStringList{"2"});
  EXPECT_TRUE(net(a_, 1, kAy));
  EXPECT_TRUE(net(1, kAy));
  EXPECT_TRUE(sonMesaj().endsWith(QStringLiteral("Bordro dosyası bulunamayan kurumlar:\n3 - B OKULU")));
  EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("2 - A OKULU:\nHesap tamamlandı: 1 personelin hesabı yapıldı")))
      << sonMesaj().toStdString();
}

// Over institutions the run asks once, before anything is written, when it would replace a row
// corrected by hand in any ticked institution; after the run the report names those persons.
TEST_F(KurumEkranTesti, TheRunsOverInstitutionsAskOnceBeforeReplacingCorrectedResults) {
  // One case of the loop below: a label for failures, the month the results go to, and a maker for
  // the form. Going through the common base KurumHesapFormu lets the same steps drive both
  // screens.
  struct Durum {
    const char* ad;
    int ay;
    std::function<std::unique_ptr<HesapEkrani::KurumHesapFormu>()> yap;
  };
  const QList<Durum> durumlar{
      {"normal run", kAy, [] { return std::make_unique<frmKrmNormalMaas>(istek(frmKrmNormalMaas::kAd)); }},
      {"difference run", 13, [] { return std::make_unique<frmKrmFarkMaas>(istek(frmKrmFarkMaas::kAd)); }},
  };
  const QString soru = QStringLiteral(
      "İşaretli kurumlardan 1 kurumda 1 kişinin hesap sonucunda elle yapılmış düzeltmeler var:\n"
      "  2 - A OKULU: 1 kişi\n"
      "Yeniden hesaplanınca bu düzeltmeler kaybolacak. Hesaba devam etmek istiyor musunuz?");
  // A copy of the period pointed at institution 2, so the correction is written into that database
  // while the selected institution stays as it is.
  Donem a = durum().donem;
  a.KurumNo = 2;
  a.BordroDb = a_;
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    HesapSonuclari::Duzeltme duzeltme;
    duzeltme.kutular.kazanc[0] = tl("123");  // the net the boxes make
    // Puts a corrected net of 123 into the month this case writes to: 3 for the normal run, 13 for
    // the difference run. The two rounds therefore do not touch each other's results.
    HesapSonuclari::DuzeltmeleriKaydet(a, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(a.BordroDb), 1, d.ay, duzeltme);
    const auto form = d.yap();
    FormDriver f(form.get());
    answers().answer(Answer::No);
    f.key(Qt::Key_F4);
    EXPECT_FALSE(form->calisiyor());
    EXPECT_EQ(sonMesaj(), soru);
    EXPECT_EQ(net(a_, 1, d.ay), tl("123"));
    EXPECT_FALSE(net(1, d.ay)) << "no institution was touched";
    EXPECT_FALSE(QFile::exists(yol(QStringLiteral("2/2026/Fark.SS3")))) << "nothing saved for the run";

    // One Yes covers all the institutions; the Ok is for the single report at the end.
    answers().answer(Answer::Yes).answer(Answer::Ok);
    f.key(Qt::Key_F4);
    form->bekle();
    EXPECT_NE(net(a_, 1, d.ay), tl("123"));
    EXPECT_TRUE(net(1, d.ay));
    EXPECT_TRUE(sonMesaj().startsWith(
        QStringLiteral("2 - A OKULU:\nHesap tamamlandı: 1 personelin hesabı yapıldı, 0 personel hesaplanmadı, 0 "
                       "personelin hesabında hata oluştu.\nAşağıdaki personelin elle düzeltilmiş hesapları yeniden "
                       "hesaplandı; düzeltmeler kaldırıldı:\n  1 - AD1 SOYAD1\n")))
        << sonMesaj().toStdString();
    // Removes the items file a difference run saves, so that the check above for its absence
    // starts from a clean folder in each round.
    QFile::remove(yol(QStringLiteral("2/2026/Fark.SS3")));
  }
}

}  // namespace
