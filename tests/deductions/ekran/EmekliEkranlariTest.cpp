// The pension-fund screens as a user drives them: typing a month and moving on saves it, the
// transfer and the delete ask and need the write right, the person's view steps with the personnel
// form, every person's view fills its three grids, and the list prints the month's contributions.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "EkranSurucusu.h"
#include "ListeVerisi.h"
#include "common/durum/Durum.h"
#include "deductions/EmekliKesintileri.h"
#include "deductions/ekran/EmekliKesintiEkranlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranKaydi.h"

namespace emekliekranlari_testleri {

using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using kesinti_test::kOkuma;
using kesinti_test::kYazma;
using listetest::para;
using listetest::tl;
namespace ek = EmekliKesintileri;

// Sets up the persons the tests below share: two ordinary ones and one with Per_Ucretli set. Run
// results are added by each test itself, so a screen shows only the amounts its own test stored.
class EmekliEkranTesti : public listetest::ListeTesti {
 protected:
  void SetUp() override {
    ListeTesti::SetUp();
    kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("ÖZ"));
    kisiEkle(2, QStringLiteral("ALİ"), QStringLiteral("CAN"));
    // This row separates the two person lists: the independent screen must show 2 rows, the bulk
    // screen 3. Without it both would show the same persons and the filter would go untested.
    kisiEkle(3, QStringLiteral("ÜCRETLİ"), QStringLiteral("KİŞİ"), {{"Per_Ucretli", 1}});
  }
  // Goes through focus and key events instead of setting the sheet's text, so the form sees a
  // user's edit and marks itself changed. Return ends the entry, which lets the tests read the
  // recalculated total straight afterwards.
  static void hucreyeYaz(FormDriver& f, GridView& g, int satir, int sutun, const QString& metin) {
    f.focus(g.objectName());
    g.setActiveCell(satir, sutun);
    for (const QChar c : metin) f.type(QString(c));
    f.key(Qt::Key_Return);
  }
  // Reads the database, not the screen. A person with no record gives a zero amount, the same as a
  // stored zero, so tests that need the record to be absent check ek::Oku directly.
  Para saklanan(int no, int ay, int alan) const {
    const auto t = ek::Oku(durum().BordroDb, no);
    // Months count from 1 and the table from 0: month 2 is read from index 1.
    return t ? (*t)[size_t(ay - 1)][size_t(alan)] : Para();
  }
};

// A navigator over a fixed list of persons, as the personnel form gives one.
class Gezgin : public Personel::KisiGezgini {
 public:
  // Fill this before use: siraNo() and ad() index it without a check. The first entry should be
  // the person the view is opened with, because i starts at 0.
  QList<std::pair<int, QString>> kisiler;
  int i = 0;
  // At the end it returns false and leaves i alone. With two persons the first call moves to index
  // 1; the second finds 2 < 2 false and stays there.
  bool sonraki() override { return i + 1 < kisiler.size() ? (++i, true) : false; }
  bool onceki() override { return i > 0 ? (--i, true) : false; }
  int siraNo() const override { return kisiler[i].first; }
  QString ad() const override { return kisiler[i].second; }
  QString soyad() const override { return QStringLiteral("X"); }
};

// Row 2 of the grid is month 2; columns 2 and 3 are the state's and the person's share. The
// amounts are checked on the sheet first, then in the database once the screen has moved on.
TEST_F(EmekliEkranTesti, ATypedMonthIsSavedWhenThePersonChanges) {
  frmEmekliKesintileriBagimsiz f(kYazma);
  FormDriver d(&f);
  ASSERT_EQ(f.personel().maxRows(), 2) << "civil servants only";
  EXPECT_EQ(f.aktifKisi(), 1);
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("lblPersonelBilgisi")).text(), "AYŞE ÖZ");
  // Only the active month is ticked for a transfer.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(f.vspAySecimi()->sheet().text(m, 2), m == kAy ? "1" : "0");

  hucreyeYaz(d, *f.vspEmekli(), 2, 2, QStringLiteral("1250,50"));
  hucreyeYaz(d, *f.vspEmekli(), 2, 3, QStringLiteral("1000"));
  EXPECT_EQ(f.vspEmekli()->sheet().text(2, 6), "2250,50") << "the month's total, the base left out";
  EXPECT_TRUE(f.davranis().isChanged()) << "typed, not saved yet";
  // No answer is queued, as moving to the next person is expected to save without a question.
  d.click(QStringLiteral("Cmd_Next"));
  EXPECT_EQ(f.aktifKisi(), 2);
  EXPECT_EQ(saklanan(1, 2, ek::Devlet), tl("1250.50"));
  EXPECT_EQ(saklanan(1, 2, ek::Personel), tl("1000"));
  // The two checks above have shown that the person's record exists, so this zero is a month of
  // that record and not saklanan's fallback.
  EXPECT_EQ(saklanan(1, 1, ek::Devlet), Para()) << "the empty months are 0";
  EXPECT_EQ(f.vspEmekli()->sheet().text(2, 2), "") << "the next person shows their own year";
}

// The same two buttons are tried without the write right, then with it. The month's run result is
// the source of the transfer: a base of 5000 and shares of 1000 and 800.
TEST_F(EmekliEkranTesti, TheTransferAndTheDeleteAskAndNeedTheRight) {
  sonucEkle(1, kAy, {{"Per_Emekli_Matrah", para("5000")}, {"Per_EmekliKesenekDevlet", para("1000")},
                     {"Per_EmekliKesenekPersonel", para("800")}});
  {
    frmEmekliKesintileriBagimsiz f(kOkuma);
    FormDriver d(&f);
    EXPECT_TRUE(f.vspEmekli()->sheet().isLocked(1, 1)) << "without the right nothing can be typed";
    // A person is ticked first, so the refusal below comes from the missing right and not from an
    // empty selection.
    f.personel().setText(1, frmEmekliKesintileriBagimsiz::pSec, QStringLiteral("1"));
    // One Ok for each refusal, the transfer's and the delete's.
    answers().answer(Answer::Ok).answer(Answer::Ok);
    d.click(QStringLiteral("cmdAktar"));
    d.click(QStringLiteral("cmdIptal"));
    // This reads only the last message, the delete's; that the transfer was refused too shows in
    // the record still missing on the next line.
    EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
    EXPECT_FALSE(ek::Oku(durum().BordroDb, 1));
  }
  frmEmekliKesintileriBagimsiz f(kYazma);
  FormDriver d(&f);
  f.personel().setText(1, frmEmekliKesintileriBagimsiz::pSec, QStringLiteral("1"));
  answers().answer(Answer::No);
  d.click(QStringLiteral("cmdAktar"));
  EXPECT_FALSE(ek::Oku(durum().BordroDb, 1)) << "No: nothing";
  answers().answer(Answer::Yes);
  d.click(QStringLiteral("cmdAktar"));
  EXPECT_EQ(answers().messages().back().request.title, "Dikkat");
  EXPECT_EQ(saklanan(1, kAy, ek::Matrah), tl("5000"));
  EXPECT_EQ(f.vspEmekli()->sheet().text(kAy, 2), "1000,00") << "the current person is shown again";
  answers().answer(Answer::Yes);
  d.click(QStringLiteral("cmdIptal"));
  // The whole record is gone, not just set to zero, and the grid cell is blank where it showed
  // 1000,00.
  EXPECT_FALSE(ek::Oku(durum().BordroDb, 1));
  EXPECT_EQ(f.vspEmekli()->sheet().text(kAy, 2), "");
}

TEST_F(EmekliEkranTesti, ThePersonsViewStepsWithThePersonnelForm) {
  // Person 1 gets 100 and person 2 gets 200, so a step that left the old figures on screen would
  // show. The total column is 80 + 5 = 85 for either person.
  for (int no : {1, 2})
    sonucEkle(no, 2, {{"Per_EmekliKesenekDevlet", QVariant::fromValue(tl("100") * no)},
                      {"Per_EmekliKesenekPersonel", para("80")}, {"Per_AskerlikBorcu", para("5")}});
  Gezgin gezgin;
  gezgin.kisiler = {{1, QStringLiteral("AYŞE")}, {2, QStringLiteral("ALİ")}};
  frmEmekliKesintileriPersonel f(kYazma, 1, QStringLiteral("AYŞE ÖZ"), &gezgin);
  FormDriver d(&f);
  const mvx::grid::Sheet& s = f.Sp_Matrahlar()->sheet();
  EXPECT_EQ(s.text(2, 2), "100,00");
  EXPECT_EQ(s.text(2, 8), "85,00") << "the total leaves the state share out";
  // Row 13 follows the twelve months and sums them; only month 2 has results, so it repeats that
  // month's 100,00.
  EXPECT_EQ(s.text(13, 2), "100,00");
  d.click(QStringLiteral("Cmd_Next"));
  EXPECT_EQ(f.perNo(), 2);
  EXPECT_EQ(s.text(2, 2), "200,00");
  // The box starts ticked, so this click takes out the run that holds the results and the cell
  // goes blank.
  d.click(QStringLiteral("Chk_Normal_Maas"));
  EXPECT_FALSE(d.get<QCheckBox>(QStringLiteral("Chk_Normal_Maas")).isChecked());
  EXPECT_EQ(s.text(2, 2), "") << "the runs ticked are read";
  EXPECT_FALSE(d.get<QPushButton>(QStringLiteral("Yazdir")).isEnabled()) << "no yearly payroll screen yet";
}

// Another user moves the numbers while AYŞE ÖZ's view is open; the runs ticked anew read her
// again: where she is now, or nobody (named) when she is gone, never ALİ CAN under her name.
struct EmekliKaymasi {
  const char* ad;
  int ayseNo;  // her number afterwards (0: gone)
};
// GoogleTest finds this by the argument's namespace, so it must stay beside the struct. Failures
// then print the case's name instead of the struct's bytes.
void PrintTo(const EmekliKaymasi& k, std::ostream* os) { *os << k.ad; }

// The base fixture is already a test class, so only the parameter interface is added to it.
class EmekliKisiKaymasi : public EmekliEkranTesti, public ::testing::WithParamInterface<EmekliKaymasi> {};

TEST_P(EmekliKisiKaymasi, ThePersonsViewReadAgainIsHersWhereverSheIsAndNeverAnotherPersons) {
  const EmekliKaymasi& k = GetParam();
  // The amounts tell the two apart after the renumbering: 100,00 is hers, 200,00 is ALİ CAN's.
  for (int no : {1, 2}) sonucEkle(no, 2, {{"Per_EmekliKesenekDevlet", QVariant::fromValue(tl("100") * no)}});
  Gezgin gezgin;
  gezgin.kisiler = {{1, QStringLiteral("AYŞE")}};
  frmEmekliKesintileriPersonel f(kYazma, 1, QStringLiteral("AYŞE ÖZ"), &gezgin);
  FormDriver d(&f);
  const mvx::grid::Sheet& s = f.Sp_Matrahlar()->sheet();
  ASSERT_EQ(s.text(2, 2), "100,00");
  // Both tables are renumbered alike, so each person's results stay with their own row.
  for (const char* tablo : {"Personel_Genel", "Personel_Aylik_Hesap"}) {
    const QString t = QString::fromLatin1(tablo);
    // Number 1 must be freed before ALİ CAN takes it. In the other order both would carry 1, and
    // this statement would move or delete him as well. Her new number, 4, is one none of the three
    // persons has.
    if (k.ayseNo)
      mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("UPDATE %1 SET Per_Sira_No = ? WHERE Per_Sira_No = 1").arg(t), {k.ayseNo});
    else
      mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("DELETE FROM %1 WHERE Per_Sira_No = 1").arg(t));
    mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("UPDATE %1 SET Per_Sira_No = 1 WHERE Per_Sira_No = 2").arg(t));
  }
  if (!k.ayseNo) answers().answer(Answer::Ok);
  // Two clicks untick the run and tick it again. Both read the person anew, and the second brings
  // the run's amounts back, so her 100,00 can be checked.
  d.click(QStringLiteral("Chk_Normal_Maas"));
  d.click(QStringLiteral("Chk_Normal_Maas"));
  EXPECT_EQ(f.perNo(), k.ayseNo);
  const QString etiket = d.get<QLabel>(QStringLiteral("lblPersonelBilgisi")).text();
  if (k.ayseNo) {
    EXPECT_EQ(etiket, QStringLiteral("%1 - AYŞE ÖZ").arg(k.ayseNo));
    EXPECT_EQ(s.text(2, 2), "100,00");
    EXPECT_TRUE(answers().messages().empty());
  } else {
    EXPECT_EQ(etiket, "");
    EXPECT_EQ(s.text(2, 2), "") << "not ALİ CAN's 200,00";
    ASSERT_EQ(answers().messages().size(), 1u);  // once: the screen shows nobody afterwards
    EXPECT_TRUE(answers().messages().front().request.text.contains(
        QStringLiteral("1 - AYŞE ÖZ: bu ayda artık kayıtlı değil; 1 numara şimdi ALİ CAN personelinin")))
        << answers().messages().front().request.text.toStdString();
  }
}

// The last argument names each case by its ad, which must therefore be unique and made only of
// characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(Kaymalar, EmekliKisiKaymasi,
                         ::testing::Values(EmekliKaymasi{"Tasindi", 4}, EmekliKaymasi{"Gitti", 0}),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST_F(EmekliEkranTesti, EveryPersonsViewFillsItsGridsForTheRowChosen) {
  // Only person 2 has results in month 1: 300 + 240 gives the 540,00 expected in the total grid.
  sonucEkle(2, 1, {{"Per_EmekliKesenekDevlet", para("300")}, {"Per_EmekliKesenekPersonel", para("240")}});
  frmTopluEmekliKesintileri f(kYazma);
  FormDriver d(&f);
  EXPECT_EQ(f.personel().maxRows(), 3) << "every kind of personnel";
  EXPECT_EQ(f.grid(QStringLiteral("vspDevlet"))->sheet().text(1, 1), "");
  f.grid(QStringLiteral("vspPersonel"))->setActiveCell(2, 1);
  // Pending events are run before the grids are read, so a refill queued by the row change has
  // taken place.
  QCoreApplication::processEvents();
  EXPECT_EQ(f.grid(QStringLiteral("vspDevlet"))->sheet().text(1, 1), "300,00");
  EXPECT_EQ(f.grid(QStringLiteral("vspKisi"))->sheet().text(13, 5), "240,00");
  EXPECT_EQ(f.grid(QStringLiteral("vspToplam"))->sheet().text(1, 5), "540,00");
}

// Each person has results in a different run, so the names printed show which runs were read. The
// test ticks no person itself and relies on how the list opens.
TEST_F(EmekliEkranTesti, TheListPrintsTheTickedPersonsOverTheChosenRuns) {
  sonucEkle(1, kAy, {{"Per_EmekliKesenekDevlet", para("300")}});
  sonucEkle(2, kAy, {{"Per_EmekliKesenekDevlet", para("100")}}, QStringLiteral("Personel_Kistel"));
  frmEmekliKesintiListesi f(kYazma);
  FormDriver d(&f);
  QStringList adlar;
  // Stands in for the preview window: the report is run here and the names are gathered from its
  // first page.
  f.setOnizleyici([&](rpt::Report& r, QWidget*) {
    r.run();
    for (const auto* t : r.document().page(0).texts(QStringLiteral("TxtUyeAdiSoyadi"))) adlar << t->text;
  });
  d.click(QStringLiteral("Yazdir"));
  EXPECT_EQ(adlar, QStringList{"AYŞE ÖZ"});
  // The callback appends, so the first print's names must go before the second print. The normal
  // run stays ticked, which is why both persons are then expected.
  adlar.clear();
  d.click(QStringLiteral("Chk_Kistel"));
  d.click(QStringLiteral("Yazdir"));
  EXPECT_EQ(adlar, (QStringList{"AYŞE ÖZ", "ALİ CAN"}));
}

// The yearly pension payroll printed from the pension-fund screens' "Yazdır" buttons: the
// independent and the bulk screen leave the payroll screen's own paper as it opens (A4, its
// "optA4" not sent), the person's screen asks for A4; none asks for the wide continuous form.
TEST_F(EmekliEkranTesti, TheYearlyPayrollFromEveryPensionScreenIsOnA4) {
  QList<QVariantMap> istenen;
  Ekranlar::Kaydet(QStringLiteral("frmYillikEmekliBordrosu"), [&](const EkranIstegi& istek) -> QWidget* {
    istenen << istek.ozellikler;
    return nullptr;  // recorded only, nothing shown
  });
  // Takes the last request off the list, so a screen that opens nothing reads as "not opened" and
  // not as the previous screen's request. An absent optA4 is kept apart from a false one: absent
  // leaves the paper alone, false asks for the wide form.
  const auto optA4 = [&]() -> std::string {
    if (istenen.isEmpty()) return "not opened";
    const QVariantMap o = istenen.takeLast();
    return !o.contains(QStringLiteral("optA4")) ? "as it opens" : o.value(QStringLiteral("optA4")).toBool() ? "A4" : "wide";
  };
  {
    frmEmekliKesintileriBagimsiz f(kYazma);
    FormDriver d(&f);
    f.personel().setText(1, frmEmekliKesintileriBagimsiz::pSec, QStringLiteral("1"));
    d.click(QStringLiteral("Yazdir"));
    EXPECT_EQ(optA4(), "as it opens") << "independent contributions";
  }
  {
    frmTopluEmekliKesintileri f(kYazma);
    FormDriver d(&f);
    d.click(QStringLiteral("Yazdir"));
    EXPECT_EQ(optA4(), "as it opens") << "every person's contributions";
  }
  {
    Gezgin gezgin;
    gezgin.kisiler = {{1, QStringLiteral("AYŞE")}};
    frmEmekliKesintileriPersonel f(kYazma, 1, QStringLiteral("AYŞE ÖZ"), &gezgin);
    FormDriver d(&f);
    d.click(QStringLiteral("Yazdir"));
    EXPECT_EQ(optA4(), "A4") << "one person's contributions";
  }
}

}  // namespace emekliekranlari_testleri
