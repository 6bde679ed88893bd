// The month-end screen: its confirmation texts, the write right, the question before replacing a
// month that holds personnel, the run on its thread, the months it refuses.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "KapanisOrtami.h"
#include "closing/ekran/frmKrmAySonuIslemi.h"
#include "closing/ekran/frmKrmYilSonuIslemi.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "platform/ui/TestDriver.h"
#include "shell/AyDegisimi.h"
#include "support/TestDonemi.h"

namespace mvx::test {
namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// Drives the month-end and year-end screens as a user would and checks their texts, the messages
// shown and the rows carried over. The steps keep one order: tick institutions, open the question
// panel with Cmd_Hesap_Click, queue the answers to the coming messages, start with
// Cmd_AyAktar_Click and wait with bekle() before reading any result. Queued answers are used up in
// order, so a test must know exactly which messages its run brings up. SetUp gives the working
// institution one person in January, with Per_KidemAy 4.
class AySonuEkraniTest : public KapanisOrtami {
 protected:
  void SetUp() override {
    KapanisOrtami::SetUp();
    tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", 1}, {"Per_Ay", 1}, {"Per_Ad", "ALİ"}, {"Per_Soyad", "VELİ"},
                                                   {"Per_KidemAy", 4}});
  }
  // The second flag of the rights is the write right; passing false gives a screen that may be
  // opened but not used to change data.
  static EkranIstegi istek(bool yazma = true) {
    return {frmKrmAySonuIslemi::kAd, {}, {true, yazma, frmKrmAySonuIslemi::kAd}, nullptr};
  }
  // Gives an empty text when no message was shown, so a missing message fails the comparison
  // instead of reading the back of an empty container.
  QString sonMesaj() {
    auto& m = answers().messages();
    return m.empty() ? QString() : m.back().request.text;
  }
  int subatKisileri() { return bordro().lookup("SELECT count(*) FROM Personel_Genel WHERE Per_Ay = 2").toInt(); }
};

TEST_F(AySonuEkraniTest, TheConfirmationCountsTheTickedInstitutionsAndTheRunSaysWhatItCarried) {
  // Starts from false so that both changes can be seen: the form switches the mode on when it is
  // built, and the check after the inner block finds it off again once the form is destroyed.
  durum().TopluKurumModu = false;
  {
    frmKrmAySonuIslemi f(istek());
    FormDriver d(&f);
    EXPECT_TRUE(durum().TopluKurumModu);
    EXPECT_EQ(d.get<QLineEdit>("txtAktifAy").text().trimmed(), "OCAK");
    EXPECT_EQ(d.get<QLineEdit>("txtSonrakiAy").text().trimmed(), "ŞUBAT");
    ASSERT_EQ(f.kurumlar().maxRows(), 3);
    f.Cmd_Hesap_Click();
    ASSERT_TRUE(f.uyariCercevesi()->isVisible());
    EXPECT_FALSE(d.get<QPushButton>("Cmd_Hesap").isVisible());
    // Nothing was ticked by the test, so the count of 3 shows that the institutions start out
    // ticked.
    EXPECT_EQ(d.get<QLabel>("lblUyari1").text(), "3 Tane Kurumun ŞUBAT Ayına Aktarımı Yapılacaktır.");
    EXPECT_EQ(d.get<QLabel>("lblUyari2").text(),
              "ŞUBAT Ayında Bu Kurumlara Ait Daha Önceden Bilgi Varsa Silinecek ve OCAK Ayından ŞUBAT Ayına Tekrar "
              "Aktarılacaktır.");
    // Backs out of the panel, which brings the start button back without any transfer.
    f.Command2_Click();
    EXPECT_FALSE(f.uyariCercevesi()->isVisible());
    EXPECT_TRUE(d.get<QPushButton>("Cmd_Hesap").isVisible());

    f.kurumCercevesi()->tumuIsaretsiz();
    // Column 3 holds the tick, and row 1 is the working institution.
    f.kurumlar().setText(1, 3, "1");
    f.Cmd_Hesap_Click();
    EXPECT_EQ(d.get<QLabel>("lblUyari1").text(), "1 Tane Kurumun ŞUBAT Ayına Aktarımı Yapılacaktır.");
    // One answer is enough here: February has no personnel yet, so no question about replacing
    // comes before the result message. No month changer is registered in this test either, and the
    // run ends with that single message.
    answers().answer(Answer::Ok);
    f.Cmd_AyAktar_Click();
    f.bekle();
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(sonMesaj(),
              "OCAK ayının sabit bilgileri, ek ders kodları ve personel bilgileri ŞUBAT ayına aktarıldı.\n"
              "Aktarılan kurumlar:\n  1-BİRİNCİ OKUL");
    EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Information);
    EXPECT_EQ(subatKisileri(), 1);
    // The carried row counts one month more than January's: 4 becomes 5.
    EXPECT_EQ(bordro().lookup("SELECT Per_KidemAy FROM Personel_Genel WHERE Per_Ay = 2").toInt(), 5);
    EXPECT_TRUE(d.get<QPushButton>("Cmd_Hesap").isVisible());
    // The transfer by itself does not move the program to another month or institution.
    EXPECT_EQ(durum().AktifAy, 1);
    EXPECT_EQ(durum().AktifKurumNo, 1);

    // A second run asks first, naming the persons replaced; No leaves the month alone.
    mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Genel SET Per_KidemAy = 9 WHERE Per_Ay = 2");
    // The 9 set just above marks the February row. It survives the answer No, while after Yes the
    // row is made again from January and reads 4 + 1 = 5.
    f.Cmd_Hesap_Click();
    answers().answer(Answer::No);
    f.Cmd_AyAktar_Click();
    f.bekle();
    EXPECT_TRUE(sonMesaj().contains("1-BİRİNCİ OKUL (1 personel): ALİ VELİ")) << sonMesaj().toStdString();
    EXPECT_EQ(answers().messages().back().request.defaultAnswer, Answer::No);
    EXPECT_EQ(bordro().lookup("SELECT Per_KidemAy FROM Personel_Genel WHERE Per_Ay = 2").toInt(), 9);
    f.Cmd_Hesap_Click();
    // The order of the two answers matters: Yes goes to the question about replacing, Ok to the
    // result message after the run.
    answers().answer(Answer::Yes);
    answers().answer(Answer::Ok);
    f.Cmd_AyAktar_Click();
    f.bekle();
    EXPECT_EQ(bordro().lookup("SELECT Per_KidemAy FROM Personel_Genel WHERE Per_Ay = 2").toInt(), 5);
  }
  EXPECT_FALSE(durum().TopluKurumModu);  // given back when the form goes
}

// After a month-end that carried the working institution, the screen offers the month it opened:
// Yes closes it and changes the month through the main window's month change; No, or a run that
// did not carry the working institution, leaves the month as it is.
TEST_F(AySonuEkraniTest, AfterTheTransferItOffersToGoToTheMonthJustOpened) {
  QWidget anaPencere;
  std::vector<int> gecilen;
  // Stands in for the main window and notes the months it is asked to change to. An empty list
  // therefore means that no change was requested.
  Kabuk::AyDegistiriciKaydet(&anaPencere, [&](int ay) { gecilen.push_back(ay); });
  // One complete run on a new form, with either the working institution (row 1) or another one
  // (row 2) ticked. The result tells whether the screen is still open after the run.
  const auto calistir = [&](bool calisilanIsaretli, Answer cevap) {
    frmKrmAySonuIslemi f(istek());
    FormDriver d(&f);
    f.kurumCercevesi()->tumuIsaretsiz();
    f.kurumlar().setText(calisilanIsaretli ? 1 : 2, 3, "1");
    f.Cmd_Hesap_Click();
    answers().answer(Answer::Ok);
    // The offer to change the month comes only when the working institution was carried. An answer
    // queued without it would be left over for some later message.
    if (calisilanIsaretli) answers().answer(cevap);
    f.Cmd_AyAktar_Click();
    f.bekle();
    return f.isVisible();
  };

  EXPECT_TRUE(calistir(true, Answer::No));
  // The result message and the offer.
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(sonMesaj(), "Yeni açılan ŞUBAT ayına geçilsin mi?");
  EXPECT_EQ(answers().messages().back().request.defaultAnswer, Answer::Yes);
  EXPECT_TRUE(gecilen.empty());

  // Empties February so that the second run does not ask about replacing, for which calistir()
  // queues no answer.
  mvx::test::Fikstur(bordro()).execute("DELETE FROM Personel_Genel WHERE Per_Ay = 2");
  EXPECT_FALSE(calistir(true, Answer::Yes)) << "its work done, the screen closed";
  EXPECT_EQ(gecilen, std::vector<int>{2});

  // Only another institution carried: nothing offered.
  EXPECT_TRUE(calistir(false, Answer::Ok));
  // Two messages from each of the first two runs and one from the third, which ends with its
  // result and makes no offer.
  EXPECT_EQ(answers().messages().size(), 5u);
  EXPECT_EQ(gecilen, std::vector<int>{2});
}

TEST_F(AySonuEkraniTest, WithoutTheWriteRightNothingIsTransferred) {
  frmKrmAySonuIslemi f(istek(false));
  FormDriver d(&f);
  // The panel still opens without the write right. The refusal comes when the transfer is started,
  // and it leaves the panel on the screen.
  f.Cmd_Hesap_Click();
  answers().answer(Answer::Ok);
  f.Cmd_AyAktar_Click();
  f.bekle();
  EXPECT_EQ(sonMesaj(), "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
  EXPECT_EQ(answers().messages().back().request.title, f.windowTitle());  // the screen's own caption
  EXPECT_TRUE(f.uyariCercevesi()->isVisible());
  EXPECT_EQ(subatKisileri(), 0);
}

TEST_F(AySonuEkraniTest, AFailingInstitutionIsNamedAfterTheRun) {
  // Makes the insert of a February person fail in the working institution's database. In SQLite,
  // RAISE(ABORT) undoes the failing statement but leaves an open transaction open, so undoing the
  // earlier steps is up to the transfer itself.
  bordro().execute("CREATE TRIGGER Bozuk BEFORE INSERT ON Personel_Genel WHEN NEW.Per_Ay = 2 "
                   "BEGIN SELECT RAISE(ABORT, 'kilitli'); END");
  frmKrmAySonuIslemi f(istek());
  FormDriver d(&f);
  f.Cmd_Hesap_Click();
  answers().answer(Answer::Ok);
  f.Cmd_AyAktar_Click();
  f.bekle();
  EXPECT_TRUE(sonMesaj().startsWith("Aktarılamayan kurumlar (değişiklik yapılmadı):\n  1-BİRİNCİ OKUL: "))
      << sonMesaj().toStdString();
  EXPECT_EQ(subatKisileri(), 0);
  EXPECT_EQ(bordro().lookup("SELECT count(*) FROM Sabit_Bilgiler WHERE Sb_Ay = 2").toInt(), 1);
}

TEST_F(AySonuEkraniTest, DecemberAndTheDifferencePeriodsAreRefused) {
  // December has no following month within its year, and 13 is a difference period. Both must be
  // refused by the first click, so the answer is queued before it and the panel never opens.
  for (int ay : {12, 13}) {
    // The month has to be set before the form is built.
    mvx::test::testDonemi().Ay = ay;
    frmKrmAySonuIslemi f(istek());
    FormDriver d(&f);
    answers().answer(Answer::Ok);
    f.Cmd_Hesap_Click();
    EXPECT_EQ(sonMesaj(), "Ay sonu işlemi yalnız OCAK ile KASIM arasındaki aylardan yapılabilir.") << ay;
    EXPECT_FALSE(f.uyariCercevesi()->isVisible());
  }
}

TEST_F(AySonuEkraniTest, TheYearEndConfirmsWithTheYearsAndSaysWhenItIsDone) {
  mvx::test::testDonemi().Ay = 12;
  // The year-end carries December, and SetUp made a row for January only.
  tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", 1}, {"Per_Ay", 12}, {"Per_Ad", "ALİ"}});
  frmKrmYilSonuIslemi f({frmKrmYilSonuIslemi::kAd, {}, {true, true, frmKrmYilSonuIslemi::kAd}, nullptr});
  FormDriver d(&f);
  EXPECT_TRUE(d.get<QLineEdit>("txtYeniYil").isReadOnly());
  EXPECT_EQ(d.get<QLineEdit>("txtYeniYil").text(), "2027");
  f.Cmd_Hesap_Click();
  EXPECT_EQ(d.get<QLabel>("lblUyari1").text(), "3 Tane Kurumun 2026 Yılı 2027 Yılına Aktarımı Yapılacaktır.");
  EXPECT_EQ(d.get<QLabel>("lblUyari2").text(),
            "2027 Yılında Bu Kurumlara Ait Daha Önceden Bilgi Varsa Silinecek ve 2026 Yılından 2027 Yılına Tekrar "
            "Aktarılacaktır.");
  answers().answer(Answer::Ok);
  f.Cmd_AyAktar_Click();
  f.bekle();
  EXPECT_TRUE(sonMesaj().startsWith("Aktarım İşlemi Tamamlanmıştır!...\nAktarılan kurumlar:\n  1-BİRİNCİ OKUL"))
      << sonMesaj().toStdString();
  EXPECT_EQ(answers().messages().back().request.title, f.windowTitle());  // the screen's own caption
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Information);  // a success, not a warning
  // Opens the new year's database under a name of its own, because the program still works in
  // 2026, as the last two checks confirm. The December row is found there as month 1.
  db::ScopedDatabase y("YeniYil", klasor() + "/1/2027/BORDRO.MDB");
  EXPECT_EQ(y.db().lookup("SELECT Per_Ad FROM Personel_Genel WHERE Per_Ay = 1 AND Per_Sira_No = 1").toString(), "ALİ");
  EXPECT_EQ(durum().AktifAy, 12);
  EXPECT_EQ(durum().CalismaYili, "2026");
}

// The question before a year-end (and a month-end) is asked as the program's other questions are:
// over its screen, under the screen's caption, without a heading "UYARI" of its own.
TEST_F(AySonuEkraniTest, TheQuestionPanelStandsOverItsScreenUnderItsCaption) {
  mvx::test::testDonemi().Ay = 12;
  frmKrmYilSonuIslemi f({frmKrmYilSonuIslemi::kAd, {}, {true, true, frmKrmYilSonuIslemi::kAd}, nullptr});
  FormDriver d(&f);
  f.Cmd_Hesap_Click();
  QWidget* panel = f.uyariCercevesi();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->windowTitle(), f.windowTitle());
  // The cast gives null for any other widget type, so the panel has to remain a QGroupBox for this
  // check to run.
  EXPECT_EQ(qobject_cast<QGroupBox*>(panel)->title(), QString());
  const QRect ekran = f.frameGeometry();
  EXPECT_TRUE(ekran.contains(panel->frameGeometry())) << "within its screen";
  // The Manhattan length adds the horizontal and vertical distance between the centres: 10 and 6
  // pixels would just pass, 10 and 7 would not.
  EXPECT_LE((panel->frameGeometry().center() - ekran.center()).manhattanLength(), 16) << "centred over it";
  f.Command2_Click();
}

// After a year-end that carried the working institution, the screen offers the new year's January
// as the month-end offers its month: No stays in December; Yes closes the screen and the program
// works in January of the new year, in that year's database, the main window showing it.
TEST_F(AySonuEkraniTest, AfterTheYearEndItOffersTheNewYearsJanuary) {
  mvx::test::testDonemi().Ay = 12;
  // The date is set in the old year so that the later check on its year shows a real change to
  // 2027.
  mvx::test::testDonemi().CalismaTarihi = QDate(2026, 12, 31);
  tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", 1}, {"Per_Ay", 12}, {"Per_Ad", "ALİ"}});
  QWidget anaPencere;
  int gosterilen = 0;
  // The first callback is the change of month within a year and must not be used here. The second
  // one counts how often the main window is told to show the new period.
  Kabuk::AyDegistiriciKaydet(&anaPencere, [](int) { FAIL() << "no month change within the year"; },
                             [&] { ++gosterilen; });
  const auto calistir = [&](Answer cevap) {
    frmKrmYilSonuIslemi f({frmKrmYilSonuIslemi::kAd, {}, {true, true, frmKrmYilSonuIslemi::kAd}, nullptr});
    FormDriver d(&f);
    f.kurumCercevesi()->tumuIsaretsiz();
    f.kurumlar().setText(1, 3, "1");
    f.Cmd_Hesap_Click();
    // The first answer is for the result message, the second for the offer to go to January.
    answers().answer(Answer::Ok);
    answers().answer(cevap);
    f.Cmd_AyAktar_Click();
    f.bekle();
    return f.isVisible();
  };

  EXPECT_TRUE(calistir(Answer::No));
  EXPECT_EQ(sonMesaj(), "Yeni açılan 2027 yılının OCAK ayına geçilsin mi?");
  EXPECT_EQ(answers().messages().back().request.defaultAnswer, Answer::Yes);
  // Refusing the offer leaves month, year and main window untouched, although the new year's
  // database has been made by now.
  EXPECT_EQ(durum().AktifAy, 12);
  EXPECT_EQ(durum().CalismaYili, "2026");
  EXPECT_EQ(gosterilen, 0);

  // This answer is queued ahead of the two in calistir(), so the run meets Yes for replacing, Ok
  // for the result and Yes for the offer.
  answers().answer(Answer::Yes);  // the new year already holds personnel: carried again
  EXPECT_FALSE(calistir(Answer::Yes)) << "its work done, the screen closed";
  EXPECT_EQ(durum().AktifAy, 1);
  EXPECT_EQ(durum().CalismaYili, "2027");
  EXPECT_EQ(durum().CalismaTarihi.year(), 2027);
  // An assertion rather than an expectation, since the path read next needs an open database.
  ASSERT_TRUE(durum().BordroDb.isOpen());
  // Canonical paths are compared so that two spellings of the same file, through a link or a
  // relative part, count as equal.
  EXPECT_EQ(QFileInfo(durum().BordroDb.filePath()).canonicalFilePath(),
            QFileInfo(klasor() + "/1/2027/BORDRO.MDB").canonicalFilePath());
  EXPECT_EQ(bordro().lookup("SELECT Per_Ad FROM Personel_Genel WHERE Per_Ay = 1 AND Per_Sira_No = 1").toString(), "ALİ");
  EXPECT_EQ(gosterilen, 1);
}

}  // namespace
}  // namespace mvx::test
