// The private-pension screens as a user drives them: the companies (a stored code stays, a changed
// company asks before another row is shown, rights, the standard list's question), the bulk
// assignment (copy, save, the question before a filter drops assignments), the deduction list's
// choices and the list over institutions with its copies and reported institutions, and the bulk
// screen through a month change.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

#include "EkranSurucusu.h"
#include "ListeVerisi.h"
#include "common/durum/Durum.h"
#include "common/ListeBilgileri.h"
#include "deductions/BesSirketleri.h"
#include "deductions/ekran/BesEmekliListeEkranlari.h"
#include "deductions/ekran/BesListeFormlari.h"
#include "deductions/ekran/FRM_TopluBesGirisi.h"
#include "deductions/ekran/Frm_BES_Sirketleri.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranAcici.h"
#include "support/AyDegisimiSurucusu.h"
#include "support/BaskaKullanici.h"
#include "support/TestDonemi.h"

namespace besekranlari_testleri {

using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using kesinti_test::kOkuma;
using kesinti_test::kYazma;
using listetest::para;

// The fixture for screens driven through FormDriver. The companies lie in durum().SabitDb and the
// persons' choices in Personel_Genel of durum().BordroDb, so the tests check the boxes first and
// then the stored rows. Message boxes are answered from the queue in answers(), which also keeps
// the messages shown; an answer has to be queued before the step that raises its question.
class BesEkranTesti : public listetest::ListeTesti {
 protected:
  // The base is set up first, then the standard companies are loaded into durum().SabitDb. The
  // tests count on them: 16 rows, with codes such as 1, 2, 7 and 16.
  void SetUp() override {
    ListeTesti::SetUp();
    BesSirketleri::VarsayilanlariYukle(durum().SabitDb);
  }
  // Reads the stored company code of a person in month kAy as text, past the grid, so that a test
  // sees what a save really wrote.
  QString besKodu(int no) const {
    return durum().BordroDb.lookup(QStringLiteral("SELECT Per_BES_Sirketi FROM Personel_Genel WHERE Per_Sira_No = ? "
                                                  "AND Per_Ay = ?"),
                                   {no, kAy})
        .toString();
  }
};

TEST_F(BesEkranTesti, AStoredCompanyKeepsItsCodeAndAChangedOneAsksBeforeAnotherIsShown) {
  Frm_BES_Sirketleri f(kYazma);
  FormDriver d(&f);
  auto& grid = d.get<GridView>(QStringLiteral("SPR_SIRKETLER"));
  EXPECT_EQ(grid.sheet().maxRows(), 16);
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_ADI")).text(), "Halk Hayat Emeklilik A.Ş.");
  EXPECT_TRUE(d.get<QLineEdit>(QStringLiteral("TXT_KODU")).isReadOnly()) << "a stored company keeps its code";

  d.typeInto(QStringLiteral("TXT_ADI"), QStringLiteral("Halk Hayat (yeni)"));
  // This mark is what makes the move to another row ask.
  EXPECT_TRUE(f.davranis().isChanged());
  answers().answer(Answer::Cancel);
  // The question is raised inside this call. Cancel has to put the grid back on row 1 as well as
  // keep the typed text, otherwise the boxes would show one company and the grid another.
  grid.setActiveCell(3, 1);
  EXPECT_EQ(grid.activeRow(), 1) << "cancelled: the company in hand stays";
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_ADI")).text(), "Halk Hayat (yeni)");
  answers().answer(Answer::Yes);
  grid.setActiveCell(3, 1);
  EXPECT_EQ(answers().messages().back().request.title, "DİKKAT");
  // The order matters: the typed name is saved under code 1, the company being left, before the
  // boxes are filled from row 3.
  EXPECT_EQ(BesSirketleri::Adi(durum().SabitDb, 1), "Halk Hayat (yeni)") << "Yes saved it";
  EXPECT_EQ(grid.sheet().text(1, 2), "Halk Hayat (yeni)");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_ADI")).text(), "Ziraat Hayat ve Emeklilik A.Ş.");
  // Filling the boxes with the next company must not count as a change, or the following move
  // would ask without reason.
  EXPECT_FALSE(f.davranis().isChanged());
}

// The company's IBAN box takes an IBAN typed or pasted as it is printed, in groups of four (32
// characters), whole; the company is saved with it in its one form.
TEST_F(BesEkranTesti, AnIbanTypedInItsPrintedGroupsIsTakenWholeAndStoredInItsOneForm) {
  Frm_BES_Sirketleri f(kYazma);
  FormDriver d(&f);
  const QString gruplu = QStringLiteral("TR05 0001 0001 2300 0000 1111 11");
  d.typeInto(QStringLiteral("TXT_IBAN_NO"), gruplu);
  // The box keeps the blanks as typed; they are taken out by the save.
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_IBAN_NO")).text(), gruplu);
  d.click(QStringLiteral("CMD_KAYIT"));
  // The streamed text is evaluated when the check fails, so back() is not called on an empty list.
  EXPECT_TRUE(answers().messages().empty()) << answers().messages().back().request.text.toStdString();
  // Stops the test when there is no company 1, because the next line dereferences the result.
  ASSERT_TRUE(BesSirketleri::Oku(durum().SabitDb, 1));
  EXPECT_EQ(BesSirketleri::Oku(durum().SabitDb, 1)->bankaIbanNo, QStringLiteral("TR050001000123000000111111"));
}

TEST_F(BesEkranTesti, ANewCompanyNeedsAFreeCodeAndIsAppended) {
  Frm_BES_Sirketleri f(kYazma);
  FormDriver d(&f);
  d.click(QStringLiteral("CMD_YENI_KAYIT"));
  EXPECT_TRUE(f.yeniKayitta());
  // The same button now leaves the new-record state, and its caption says so.
  EXPECT_EQ(d.get<QPushButton>(QStringLiteral("CMD_YENI_KAYIT")).text(), Frm_BES_Sirketleri::kYeniCikis);
  EXPECT_FALSE(d.get<QLineEdit>(QStringLiteral("TXT_KODU")).isReadOnly());
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_KODU")).text(), "0");
  // Code 7 belongs to a standard company, so the first save must be refused and leave that
  // company's name alone.
  d.typeInto(QStringLiteral("TXT_KODU"), QStringLiteral("7"));
  d.typeInto(QStringLiteral("TXT_ADI"), QStringLiteral("YENİ ŞİRKET"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(answers().messages().back().request.text,
            "7 kodu \"Allianz Yaşam ve Emeklilik A.Ş.\" şirketine verilmiştir. Başka bir kod giriniz.");
  EXPECT_EQ(d.focusedName(), "TXT_KODU");
  // Just the code is typed again. The name entered before the refusal must still be in its box,
  // since the save below stores "YENİ ŞİRKET".
  d.typeInto(QStringLiteral("TXT_KODU"), QStringLiteral("30"));
  d.click(QStringLiteral("CMD_KAYIT"));
  auto& grid = d.get<GridView>(QStringLiteral("SPR_SIRKETLER"));
  // The 16 standard companies and the new one make 17. It is appended as the last row and becomes
  // the active one, so the screen goes on with the company just saved.
  ASSERT_EQ(grid.sheet().maxRows(), 17);
  EXPECT_EQ(grid.sheet().text(17, 1), "30");
  EXPECT_EQ(grid.activeRow(), 17);
  EXPECT_FALSE(f.yeniKayitta());
  EXPECT_EQ(f.seciliKod(), 30);
  EXPECT_EQ(BesSirketleri::Adi(durum().SabitDb, 30), "YENİ ŞİRKET");
  EXPECT_EQ(BesSirketleri::Adi(durum().SabitDb, 7), "Allianz Yaşam ve Emeklilik A.Ş.");
}

TEST_F(BesEkranTesti, WithoutTheWriteRightNothingIsSavedNorAskedOnLeaving) {
  Frm_BES_Sirketleri f(kOkuma);
  FormDriver d(&f);
  // Typing is still possible without the right; the refusal comes at the buttons.
  d.typeInto(QStringLiteral("TXT_ADI"), QStringLiteral("DEĞİŞMEYECEK"));
  // One answer for each of the three refusals that follow: save, new record and standard list.
  answers().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  d.click(QStringLiteral("CMD_YENI_KAYIT"));
  d.click(QStringLiteral("CMD_STANDART"));
  ASSERT_EQ(answers().messages().size(), 3u);
  for (const auto& m : answers().messages()) {
    EXPECT_EQ(m.request.text, mvx::ui::kWriteRefusalText);
    EXPECT_EQ(m.request.title, "UYARI");
  }
  EXPECT_EQ(BesSirketleri::Adi(durum().SabitDb, 1), "Halk Hayat Emeklilik A.Ş.");
  d.key(Qt::Key_Escape);  // no question: nothing could be saved
  EXPECT_FALSE(f.isVisible());
}

TEST_F(BesEkranTesti, TheStandardListAsksNamingThePersonsWhoseCompanyWouldGo) {
  // Code 40 is not on the standard list, so the grid starts with 16 + 1 = 17 rows and replacing
  // the list would take this company away from person 1.
  BesSirketleri::Kaydet(durum().SabitDb, {QStringLiteral("40"), QStringLiteral("ELLE"), {}, {}, {}, {}}, std::nullopt);
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 40}});
  Frm_BES_Sirketleri f(kYazma);
  FormDriver d(&f);
  EXPECT_EQ(d.get<GridView>(QStringLiteral("SPR_SIRKETLER")).sheet().maxRows(), 17);
  answers().answer(Answer::No);
  d.click(QStringLiteral("CMD_STANDART"));
  EXPECT_TRUE(answers().messages().back().request.text.contains(QStringLiteral("BU KURUMDA 1 PERSONELİN")));
  EXPECT_EQ(d.get<GridView>(QStringLiteral("SPR_SIRKETLER")).sheet().maxRows(), 17) << "No: nothing replaced";
  answers().answer(Answer::Yes);
  d.click(QStringLiteral("CMD_STANDART"));
  // Back to the 16 standard companies; the one entered by hand is gone.
  EXPECT_EQ(d.get<GridView>(QStringLiteral("SPR_SIRKETLER")).sheet().maxRows(), 16);
}

TEST_F(BesEkranTesti, TheBulkScreenCopiesTheCompanyIntoTheTickedRowsAndSavesThem) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 2}});
  kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("BAŞ"), {{"Per_BES_Sirketi", 2}});
  // This person starts without a company, so the copy has to fill an empty row as well as replace
  // a code.
  kisiEkle(3, QStringLiteral("AYŞE"), QStringLiteral("CAN"), {});
  FRM_TopluBesGirisi f(kYazma);
  FormDriver d(&f);
  ASSERT_EQ(f.personel().maxRows(), 3);
  EXPECT_EQ(f.secim().isaretliSayisi(), 0) << "every row starts unticked";
  EXPECT_EQ(f.personel().text(1, FRM_TopluBesGirisi::sSirketAdi), "Vakıf Emeklilik A.Ş.");
  auto& combo = d.get<QComboBox>(QStringLiteral("CMB_BES"));
  EXPECT_EQ(combo.itemText(0), "");
  // Choosing a name moves the code box along: 16 is the company's code, found by its name and not
  // by its place in the list.
  combo.setCurrentIndex(combo.findText(QStringLiteral("MetLife Emeklilik ve Hayat A.Ş.")));
  EXPECT_EQ(d.get<QComboBox>(QStringLiteral("CMB_BES_KODU")).currentText(), "16");
  // isaretDegistir turns a tick over, so calling it again on the same row takes the tick away.
  // Rows 1 and 3 are ticked here and row 2 is left as the control.
  f.secim().isaretDegistir(1);
  f.secim().isaretDegistir(3);
  d.click(QStringLiteral("CMD_AKTAR"));
  EXPECT_EQ(f.personel().text(3, FRM_TopluBesGirisi::sKodu), "16");
  EXPECT_EQ(f.personel().text(2, FRM_TopluBesGirisi::sKodu), "2") << "unticked rows are left";
  // The empty item removes the company of the ticked rows.
  f.secim().isaretDegistir(3);
  // Row 3 has just been unticked and keeps its 16, so the empty item clears row 1 alone.
  combo.setCurrentIndex(0);
  d.click(QStringLiteral("CMD_AKTAR"));
  EXPECT_EQ(f.personel().text(1, FRM_TopluBesGirisi::sKodu), "");
  // Ticked again, so that both changed rows are ticked when the save runs; its note then speaks of
  // 2 persons.
  f.secim().isaretDegistir(3);
  answers().answer(Answer::Ok);  // the save's note
  d.click(QStringLiteral("CmdSave"));
  EXPECT_EQ(answers().messages().back().request.text, "2 personelin BES şirketi kaydedildi.");
  // A removed company is shown as an empty cell but stored as 0.
  EXPECT_EQ(besKodu(1), "0");
  EXPECT_EQ(besKodu(2), "2");
  EXPECT_EQ(besKodu(3), "16");
  EXPECT_FALSE(f.davranis().isChanged());

  // "Sadece BESİ Olmayanlar Çıksın" after the save lists the one left without a company.
  d.click(QStringLiteral("CHK_BESI_OLMAYANLAR"));
  // Person 1 was cleared, person 2 kept company 2 and person 3 got 16, so one row remains. Nothing
  // is unsaved at this point, so the filter has no reason to ask.
  ASSERT_EQ(f.personel().maxRows(), 1);
  EXPECT_EQ(f.personel().text(1, FRM_TopluBesGirisi::sNo), "1");
}

// Another officer cancelled a listed person and the next one took his number while the grid was
// open: the company ticked for him is not written into the other person's row; the note names him.
TEST_F(BesEkranTesti, TheCompanyOfAPersonWhoseNumberWentToAnotherIsNotWrittenAndIsNamed) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 2}});
  kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("BAŞ"), {{"Per_BES_Sirketi", 2}});
  FRM_TopluBesGirisi f(kYazma);
  FormDriver d(&f);
  ASSERT_EQ(f.personel().maxRows(), 2);
  {
    // Works as a second user on the same payroll database. The block ends this user's work before
    // the screen goes on, while the grid still shows what it read earlier.
    mvx::test::BaskaKullanici baska(durum().BordroDb);
    // Number 1 is freed before person 2 takes it; the other way round, two persons would hold it
    // for a moment.
    mvx::test::Fikstur(baska.db()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1"));
    mvx::test::Fikstur(baska.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sira_No = 1 WHERE Per_Sira_No = 2"));
  }
  auto& combo = d.get<QComboBox>(QStringLiteral("CMB_BES"));
  combo.setCurrentIndex(combo.findText(QStringLiteral("MetLife Emeklilik ve Hayat A.Ş.")));
  // Row 1 still reads ALİ AK with number 1, but in the database that number now means VELİ BAŞ. A
  // save going by the number alone would give VELİ the company 16.
  f.secim().isaretDegistir(1);
  d.click(QStringLiteral("CMD_AKTAR"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CmdSave"));
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString not_ = answers().messages().back().request.text;
  // The note counts the rows really written, here none, and ends with the person left out and who
  // holds his number now.
  EXPECT_TRUE(not_.startsWith("0 personelin BES şirketi kaydedildi.")) << not_.toStdString();
  EXPECT_TRUE(not_.endsWith("1 - ALİ AK: bu ayda artık kayıtlı değil; 1 numara şimdi VELİ BAŞ personelinin"))
      << not_.toStdString();
  EXPECT_EQ(besKodu(1), "2") << "VELİ, now number 1, keeps his company";
}

TEST_F(BesEkranTesti, AFilterAsksBeforeItDropsAssignmentsNotSaved) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 2}});
  FRM_TopluBesGirisi f(kYazma);
  FormDriver d(&f);
  f.secim().isaretDegistir(1);
  // The company box was not touched and stands on its empty item, so this copy clears company 2
  // from the row. An emptied company is an assignment to be saved like any other.
  d.click(QStringLiteral("CMD_AKTAR"));
  answers().answer(Answer::Cancel);
  d.click(QStringLiteral("CHK_BESI_OLMAYANLAR"));
  EXPECT_FALSE(d.get<QCheckBox>(QStringLiteral("CHK_BESI_OLMAYANLAR")).isChecked()) << "cancelled: the box goes back";
  EXPECT_EQ(f.personel().text(1, FRM_TopluBesGirisi::sKodu), "") << "the assignment is still there";
  // Two boxes follow one another within the click, so the answers are queued in that order.
  answers().answer(Answer::Yes).answer(Answer::Ok);  // save, then the save's note
  d.click(QStringLiteral("CHK_BESI_OLMAYANLAR"));
  EXPECT_EQ(besKodu(1), "0") << "Yes saved first";
  // The filter is applied after the save: person 1 has just lost his company and is therefore
  // listed. Filtering on the old stored code 2 would have given an empty grid.
  EXPECT_EQ(f.personel().maxRows(), 1);
}

TEST_F(BesEkranTesti, TheDeductionListReadsItsChoicesFromTheBoxes) {
  farkTanimi(kAy, 1, QStringLiteral("Mart farkı"));
  farkTanimi(kAy, 2, QStringLiteral("Kademe farkı"));
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 2}});
  sonucEkle(1, kAy, {{"Per_BireyselEmeklilikKesintisi", para("10")}});
  // A second result of the same person, 3 recorded under 14, which the list adds when the
  // difference numbered 2 is chosen.
  sonucEkle(1, 14, {{"Per_BireyselEmeklilikKesintisi", para("3")}});
  Frm_BireyselEmeklilikListesi f(kYazma, false);
  FormDriver d(&f);
  EXPECT_EQ(f.windowTitle(), "BİREYSEL EMEKLİLİK KESİNTİ LİSTESİ - MART/2026");
  EXPECT_TRUE(f.liste().secenekler().maas);
  EXPECT_FALSE(d.get<QGroupBox>(QStringLiteral("FRA_AY_SECIMI")).isVisible()) << "March: no extra-lesson part";
  // Ticking the box fills the list with the two differences defined for the month.
  d.click(QStringLiteral("chk_Fark"));
  auto& fark = d.get<QListWidget>(QStringLiteral("Cmb_Fark"));
  ASSERT_EQ(fark.count(), 2);
  // Both entries start selected, so taking the first away leaves number 2 alone in the choices.
  fark.item(0)->setSelected(false);
  EXPECT_EQ(f.liste().secenekler().farkNolari, QList<int>{2});
  QString kesinti;
  // Stands in for the preview window. The report arrives here not yet run, so the callback runs it
  // before reading the field from the first page.
  f.setOnizleyici([&](rpt::Report& r, QWidget*) {
    r.run();  // as the preview runs it
    kesinti = r.document().page(0).text(QStringLiteral("FLD_5"));
  });
  d.click(QStringLiteral("Yazdir"));
  // The salary part gives 10 and the chosen difference 3, which are printed as one sum, 13,00.
  EXPECT_EQ(kesinti, "13,00");

  // The same form opened with true starts on the extra-lesson part instead of the salary.
  Frm_BireyselEmeklilikListesi sade(kYazma, true);
  EXPECT_FALSE(sade.liste().secenekler().maas);
  EXPECT_TRUE(sade.liste().secenekler().ekders);
}

TEST_F(BesEkranTesti, TheListOverInstitutionsStoresItsCopiesAndNamesTheInstitutionsLeftOut) {
  okulEkle(1, QStringLiteral("C OKULU"));
  // Institution 2 is defined but has no payroll database for the year. It still appears in the
  // grid, and is left out and named when the list is printed.
  okulEkle(2, QStringLiteral("D OKULU"));
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 2}});
  sonucEkle(1, kAy, {{"Per_BireyselEmeklilikKesintisi", para("10")}});
  frmKrmBESListesi f(kYazma, false);
  FormDriver d(&f);
  EXPECT_EQ(f.liste().personel().maxRows(), 2);
  // The end of the range starts at the last institution, so both are covered without typing.
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtKurumBitis")).text(), "2");
  // 0 copies cannot be printed: the print raises it to 1, and that 1 is both shown in the box and
  // stored.
  d.typeInto(QStringLiteral("txtNushaSayisi"), QStringLiteral("0"));
  int sayfa = 0;
  // Here the callback receives the report as its owner, and its pages can be counted without
  // running it again.
  f.setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) { sayfa = r->document().count(); });
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("Yazdir"));
  EXPECT_TRUE(answers().messages().back().request.text.contains(
      QStringLiteral("2 - D OKULU: bu yılın bordro veritabanı bulunamadı, kurum listeye alınmadı.")));
  // Institution 1 alone contributes, with its one person on one page.
  EXPECT_EQ(sayfa, 1);
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtNushaSayisi")).text(), "1");
  EXPECT_EQ(mvx::liste::ListeBilgisi::nushaSayisiOku(durum().SabitDb, QStringLiteral("frmKrmBESListesi")), 1);
  // Going through the institutions must leave the user in the one he was working in.
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

// The bulk screen opened from the menu on month 3 with an assignment not saved, then the month
// menu to 4: the screen is asked first (Cancel keeps the month, Yes saves into month 3, No drops
// the assignment), then shows month 4's persons, so that its save writes month 4's own rows.
TEST_F(BesEkranTesti, TheBulkScreenIsAskedBeforeAMonthChangeAndThenShowsTheNewMonth) {
  // Registers the screens, so that EkranAc below can open one by its name.
  BesEmekliListeEkranlari::Kaydet();
  // Like besKodu, but with the month given, because the test has to tell month 3's rows from month
  // 4's.
  const auto kodu = [](int no, int ay) {
    return durum().BordroDb.lookup(QStringLiteral("SELECT Per_BES_Sirketi FROM Personel_Genel WHERE Per_Sira_No = ? AND "
                                                  "Per_Ay = ?"),
                                   {no, ay})
        .toString();
  };
  // Each answer gets a full round with fresh persons and a fresh window, so that no round depends
  // on what another one saved.
  for (const Answer cevap : {Answer::Cancel, Answer::No, Answer::Yes}) {
    SCOPED_TRACE(int(cevap));
    mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("DELETE FROM Personel_Genel"));
    // Person 1 has company 2 in both months, so a save that went into the wrong month would show
    // as 16 in month 4.
    for (int ay : {3, 4}) kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 2}}, ay);
    // Person 2 exists in month 4 only. The row count therefore tells which month a screen shows: 1
    // for month 3, 2 for month 4.
    kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("CAN"), {}, 4);
    ASSERT_TRUE(CalismaDonemi::AyDegistir(mvx::test::testDonemi(), 3));
    // The opened screen becomes a child of this window, which is how findChild reaches it, and it
    // goes with the window at the end of the round.
    QWidget anaPencere;
    ASSERT_EQ(Kabuk::EkranAc(QStringLiteral("FRM_TopluBesGirisi"), {}, kYazma, false, &anaPencere),
              Kabuk::AcilisSonucu::Acildi);
    // A QPointer turns null when the screen is destroyed, so it can be checked after the month
    // change, where a plain pointer would dangle.
    QPointer<FRM_TopluBesGirisi> f = anaPencere.findChild<FRM_TopluBesGirisi*>();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->personel().maxRows(), 1);
    {
      // The driver lives in its own block, so that it is gone before the month change destroys the
      // screen it drives.
      FormDriver d(f.data());
      auto& combo = d.get<QComboBox>(QStringLiteral("CMB_BES"));
      combo.setCurrentIndex(combo.findText(QStringLiteral("MetLife Emeklilik ve Hayat A.Ş.")));
      f->secim().isaretDegistir(1);
      d.click(QStringLiteral("CMD_AKTAR"));
    }
    ASSERT_TRUE(f->davranis().isChanged());

    // The first answer is for the screen's own question; Yes and Cancel each bring one more box,
    // while No brings none.
    answers().answer(cevap);
    if (cevap == Answer::Yes) answers().answer(Answer::Ok);     // the save's note
    if (cevap == Answer::Cancel) answers().answer(Answer::Ok);  // the month was not changed, said
    const bool degisti = mvx::test::anaPencereAyi(4);
    // Cancel and Yes give 2 messages, No gives 1. A further one would mean that the screen was
    // asked twice.
    ASSERT_EQ(answers().messages().size(), cevap == Answer::Cancel || cevap == Answer::Yes ? 2u : 1u)
        << "the screen is asked about its assignment";
    EXPECT_EQ(degisti, cevap != Answer::Cancel);
    EXPECT_EQ(kodu(1, 3), cevap == Answer::Yes ? "16" : "2") << "saved into the month shown";
    EXPECT_EQ(kodu(1, 4), "2") << "never into the new month";
    // Lets pending events run before the checks below look at which screen is left.
    mvx::ui::test::processEvents();
    if (cevap == Answer::Cancel) {
      EXPECT_EQ(durum().AktifAy, 3);
      ASSERT_TRUE(f);
      EXPECT_EQ(f->personel().text(1, FRM_TopluBesGirisi::sKodu), "16") << "the assignment is still there";
      // The assignment was kept to be checked. Clearing the mark leaves nothing unsaved when the
      // window goes at the end of the round.
      f->davranis().setChanged(false);
    } else {
      // Opened anew on month 4: its persons, and a save goes into it.
      EXPECT_EQ(durum().AktifAy, 4);
      EXPECT_TRUE(f.isNull()) << "the screen of month 3 is gone";
      // Looked up anew because the pointer to the first screen is null by now; the month change
      // put another one under the same window.
      auto* yeni = anaPencere.findChild<FRM_TopluBesGirisi*>();
      ASSERT_TRUE(yeni);
      ASSERT_EQ(yeni->personel().maxRows(), 2);
      FormDriver d(yeni);
      auto& combo = d.get<QComboBox>(QStringLiteral("CMB_BES"));
      combo.setCurrentIndex(combo.findText(QStringLiteral("MetLife Emeklilik ve Hayat A.Ş.")));
      // Row 2 is person 2, who is not in month 3 at all, so this save can succeed in month 4 only.
      yeni->secim().isaretDegistir(2);
      d.click(QStringLiteral("CMD_AKTAR"));
      answers().answer(Answer::Ok);
      d.click(QStringLiteral("CmdSave"));
      EXPECT_EQ(kodu(2, 4), "16");
      EXPECT_EQ(kodu(1, 4), "2");
      // The second save must not reach back: month 3 still holds what the answer left there, 16
      // after Yes and 2 after No.
      EXPECT_EQ(kodu(1, 3), cevap == Answer::Yes ? "16" : "2");
    }
    // Empties the message list, since the count above is exact and would otherwise include the
    // earlier rounds.
    answers().clear();
  }
}

}  // namespace besekranlari_testleri
