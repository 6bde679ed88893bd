// The weekly programme screen and the definitions screen as a user drives them.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "EkDersOrtami.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/ekran/Frm_EkdersHaftalikProgram.h"
#include "extralessons/ekran/Frm_Ekders_Tanimlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace {

using namespace Module_EkDers;
using mvx::grid::GridView;
using mvx::test::s;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// Takes the form's name as a parameter because two different screens are opened from this fixture.
EkranIstegi istek(const QString& ad, bool yazma = true) {
  EkranIstegi i;
  i.formAdi = ad;
  i.haklar = {true, yazma, ad};
  return i;
}

class EkDersTanimEkraniTest : public mvx::test::EkDersOrtami {
 protected:
  // The month is March 2025 with two kinds in use, so row 1 of a grid of kinds is Gündüz and row 2
  // Gece. The surnames are not given here; the messages below show them as SOYAD1 and SOYAD2.
  void SetUp() override {
    EkDersOrtami::SetUp();
    yilAy(2025, 3);
    sabitYaz(3);
    tanimYaz(2025, 3, 1, s("Gündüz"));
    tanimYaz(2025, 3, 2, s("Gece"), QStringLiteral("P"), 150);
    koduKullan(3, 1);
    koduKullan(3, 2);
    // The date of entry in the middle of the month is what cuts AYŞE's transfer short. BORA has
    // none set here, and his hours below run over the full 31 days.
    kisiYaz(1, 2, {{"Per_Ad", s("AYŞE")}, {"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2025, 3, 12)}});
    kisiYaz(2, 2, {{"Per_Ad", s("BORA")}});
    // With a single institution in the list, the refusal for a kind in use can name number 1 and
    // no other.
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'OKUL')"));
  }
};

TEST_F(EkDersTanimEkraniTest, WeeklyRowsAreStoredAsTheyAreLeftAndTransferredToTheTickedPersons) {
  Frm_EkdersHaftalikProgram f(istek(Frm_EkdersHaftalikProgram::kAd));
  FormDriver d(&f);
  GridView& dersler = *f.dersIzgarasi();
  EXPECT_EQ(dersler.sheet().text(1, 2), s("Gündüz"));
  // Rows are kinds and columns 4 to 10 are the days from Monday to Sunday.
  mvx::test::hucreyeYaz(dersler, 1, 4, QStringLiteral("3"));   // Monday
  mvx::test::hucreyeYaz(dersler, 1, 10, QStringLiteral("2"));  // Sunday
  // Moving to another row is what stores the row just left; no save button is pressed. Each day
  // with hours becomes a record of its own, hence two records, and the person's weekly total shows
  // 3 + 2 = 5.
  dersler.setActiveCell(2, 4);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Haftalik WHERE Per_Sira_No = 1")), 2);
  EXPECT_EQ(f.personelIzgarasi()->sheet().text(1, 6), "5");
  EXPECT_EQ(f.personelIzgarasi()->sheet().text(1, 8), "12.03.2025");
  f.personelIzgarasi()->sheet().setTicked(1, 1, true);
  answers().answer(Answer::Yes);
  // Three Mondays of 3 hours and three Sundays of 2 give 9 + 6 = 15. Counted from 1 March it would
  // be five of each and 25, so the 15 shows that the date of entry is respected.
  d.click(QStringLiteral("CMD_AYLIK_PROGRAMA_AKTAR"));
  EXPECT_TRUE(answers().messages().back().request.text.contains(s("MART DÖNENEMİNDE Kİ GÜNLERE AKTARILACAKTIR.")));
  // From Wednesday 12 March: Mondays 17, 24, 31 and Sundays 16, 23, 30.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Sira_No = 1 AND Kodu = 1")),
            15);
  answers().answer(Answer::Yes);
  // Cancelling empties the weekly programme only. The six day records written by the transfer,
  // three Mondays and three Sundays, belong to the month and are not taken back.
  d.click(QStringLiteral("CMD_EKDERS_IPTAL_ET"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Haftalik")), 0);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri")), 6) << "the month's days stay";
}

// The weekly programme passes the one rule of a person's hours: at its grid a weekday holds 24
// hours over all his kinds (refused with a word, once, nothing of it stored); its transfer asks
// about hours above the weekly bound naming the person, and "Hayır" stores nothing of his.
TEST_F(EkDersTanimEkraniTest, TheWeeklyGridAndItsTransferHoldTheRuleOfAPersonsHours) {
  Frm_EkdersHaftalikProgram f(istek(Frm_EkdersHaftalikProgram::kAd));
  FormDriver d(&f);
  GridView& dersler = *f.dersIzgarasi();
  // SUM over no rows is NULL in SQL; COALESCE turns it into 0, so "nothing stored" can be compared
  // as a number.
  const QString kind2 = QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Haftalik WHERE Kodu = 2");
  mvx::test::hucreyeYaz(dersler, 1, 4, QStringLiteral("20"));
  // Monday now has 20 hours of the first kind and 5 of the second, 25 together. Neither row breaks
  // the bound by itself, so the check has to add up the person's kinds.
  mvx::test::hucreyeYaz(dersler, 2, 4, QStringLiteral("5"));
  answers().answer(Answer::Ok);
  // Leaving row 2 sets off the check, and the refused row is not written.
  dersler.setActiveCell(1, 5);
  EXPECT_EQ(answers().messages().back().request.text,
            s("AYŞE SOYAD1: bir günde en çok 24 saat ek ders olabilir (Pazartesi 25 saat)."));
  EXPECT_EQ(sayi(bordro(), kind2), 0);
  // The count is kept so that the next two moves, which enter and leave row 2 with the same 5
  // hours, can be shown to add no further message.
  const std::size_t soylenen = answers().messages().size();
  dersler.setActiveCell(2, 5);
  dersler.setActiveCell(1, 5);
  EXPECT_EQ(answers().messages().size(), soylenen) << "told once for the same hours";
  // 20 + 4 is exactly 24: the bound itself is allowed, and the row is stored.
  mvx::test::hucreyeYaz(dersler, 2, 4, QStringLiteral("4"));
  dersler.setActiveCell(1, 5);
  EXPECT_EQ(sayi(bordro(), kind2), 4);

  // BORA: 6 hours every day, 186 in March's 31 days, above the 177 of 40 a week.
  for (int gun = 1; gun <= 7; ++gun)
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Haftalik (Per_Ay, Per_Sira_No, Kodu, Gun_Sira, "
                                                        "SaatToplami) VALUES (3, 2, 1, ?, 6)"),
                                         {gun});
  // The rows above went straight into the table, past the grid. 6 hours a day is well under 24, so
  // it is the weekly bound that is met here: 40 × 31 / 7 is 177.14, taken as 177, against 31 × 6 =
  // 186.
  f.personelIzgarasi()->sheet().setTicked(2, 1, true);
  const QString saat = QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Sira_No = 2");
  // The answers are used in the order of the messages: Yes to the transfer question, No to the
  // hours above the bound, Ok to the closing note.
  answers().answer(Answer::Yes).answer(Answer::No).answer(Answer::Ok);
  d.click(QStringLiteral("CMD_AYLIK_PROGRAMA_AKTAR"));
  const auto& m = answers().messages();
  // Guards the index below, since size() - 2 on an unsigned size would wrap round if fewer
  // messages had come.
  ASSERT_GE(m.size(), 3u);
  EXPECT_EQ(m[m.size() - 2].request.text,
            s("Haftada en çok 40 saat ek ders olabilir; bu dönemde (31 gün) en çok 177 saat. Şu kişilerin saatleri bunu "
              "aşıyor:\nBORA SOYAD2: 186 saat\n\nSaatler doğru mu? Yine de kaydedilsin mi?"));
  // BORA was the one person ticked, so declining his hours leaves 0 transferred, and the note
  // gives the reason with his name.
  EXPECT_EQ(m.back().request.text, s("0 personelin haftalık programı aylık programa aktarıldı.\n\nAktarılmayanlar:\n"
                                     "BORA SOYAD2: haftada 40 saati aşan saatler onaylanmadı, kaydedilmedi."));
  EXPECT_EQ(sayi(bordro(), saat), 0);
  // The same transfer with the hours confirmed. Two answers are enough, as no closing note about
  // persons left out is expected this time.
  answers().answer(Answer::Yes).answer(Answer::Yes);
  d.click(QStringLiteral("CMD_AYLIK_PROGRAMA_AKTAR"));
  EXPECT_EQ(sayi(bordro(), saat), 186);
}

// The grid is locked by its operation mode, while the transfer button can still be clicked and has
// to refuse by itself. Only the last message is checked, so the test does not fix what is asked
// before the refusal.
TEST_F(EkDersTanimEkraniTest, WeeklyGridIsReadOnlyWithoutTheWriteRight) {
  Frm_EkdersHaftalikProgram f(istek(Frm_EkdersHaftalikProgram::kAd, false));
  FormDriver d(&f);
  EXPECT_EQ(f.dersIzgarasi()->operationMode(), GridView::OperationMode::ReadOnly);
  answers().answer(Answer::Yes).answer(Answer::Ok);
  d.click(QStringLiteral("CMD_AYLIK_PROGRAMA_AKTAR"));
  EXPECT_EQ(answers().messages().back().request.text, s("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
}

TEST_F(EkDersTanimEkraniTest, UntickingAKindInUseIsRefusedNamingTheInstitution) {
  // This record of 4 hours is what makes kind 2 count as in use. It is written before the screen
  // opens; kind 1 gets none, so its tick may go.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) VALUES (3, 1, 2, 4)"));
  Frm_Ekders_Tanimlari f(istek(Frm_Ekders_Tanimlari::kAd));
  FormDriver d(&f);
  GridView& g = *f.izgara();
  ASSERT_EQ(g.sheet().maxRows(), 2);
  EXPECT_TRUE(g.sheet().isTicked(2, 11));
  answers().answer(Answer::Ok);
  mvx::test::isaretiDegistir(g, 2, 11);
  EXPECT_TRUE(g.sheet().isTicked(2, 11)) << "the tick comes back";
  EXPECT_TRUE(answers().messages().back().request.text.startsWith(s("Gece TANIMLI EK DERS\r\n\r\n1 NO'LU KURUMLARDA")));
  // The counterpart: a kind without hours stays unticked. After saving, one of the two codes set
  // up for March is left.
  mvx::test::isaretiDegistir(g, 1, 11);
  EXPECT_FALSE(g.sheet().isTicked(1, 11));
  d.click(QStringLiteral("CMD_EKDERSLERI_KAYDET"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Kodlari WHERE Ay = 3")), 1);
  // Compares the whole period record at once, with the period running from the first to the last
  // day of March.
  EXPECT_EQ(DonemSatiriOku(bordro(), 3, {}), (DonemSatiri{QDate(2025, 3, 1), QDate(2025, 3, 31), 0, 0, 5, 0}));
}

TEST_F(EkDersTanimEkraniTest, PanelSavesANewKindAndRefusesANonNumber) {
  Frm_Ekders_Tanimlari f(istek(Frm_Ekders_Tanimlari::kAd));
  FormDriver d(&f);
  d.click(QStringLiteral("CMD_YENI_EKDERS_BILGISI"));
  d.typeInto(QStringLiteral("TXT_TANIMI"), s("Kurs Gündüz"));
  d.typeInto(QStringLiteral("TXT_DEGERI"), QStringLiteral("1.40"));
  answers().answer(Answer::Ok);
  // A value that is not accepted as a number stops the save as a whole. The name was fine, yet the
  // table still holds the two kinds from the set-up.
  d.click(QStringLiteral("CMD_KAYDET"));
  EXPECT_EQ(answers().messages().back().request.text, s("Puanı için \"1.40\" geçerli bir sayı değil."));
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Tanimlari WHERE Ay = 3")), 2);
  // The field is emptied first so that it holds just 140. The name is not typed again: the panel
  // keeps it after the refusal, and the second save stores it.
  d.get<QLineEdit>(QStringLiteral("TXT_DEGERI")).clear();
  d.typeInto(QStringLiteral("TXT_DEGERI"), QStringLiteral("140"));
  d.click(QStringLiteral("CMD_KAYDET"));
  // The new kind gets the number after the existing 1 and 2, and the grid gains a row for it.
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT Kodu FROM Ekders_Tanimlari WHERE Tanimi = 'Kurs Gündüz'")), 3);
  EXPECT_EQ(f.izgara()->sheet().maxRows(), 3);
  // Moving it up and saving the list stores the order.
  f.izgara()->setActiveCell(3, 3);
  // The button moves the active row, here the third. The two neighbours change places, so kind 3
  // ends at position 2 and kind 2 at position 3; both are checked, as a move that renumbered one
  // of them would leave a duplicate.
  d.click(QStringLiteral("UpDown1_Yukari"));
  d.click(QStringLiteral("CMD_EKDERSLERI_KAYDET"));
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT Sira FROM Ekders_Tanimlari WHERE Kodu = 3")), 2);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT Sira FROM Ekders_Tanimlari WHERE Kodu = 2")), 3);
}

// Loading the standard kinds (the detailed set, chosen by default) asks first and then says what
// it loaded.
TEST_F(EkDersTanimEkraniTest, LoadingTheStandardKindsSaysWhatWasLoaded) {
  Frm_Ekders_Tanimlari f(istek(Frm_Ekders_Tanimlari::kAd));
  FormDriver d(&f);
  d.click(QStringLiteral("CMD_VARSAYILANLAR"));
  ASSERT_TRUE(d.get<QPushButton>(QStringLiteral("CMD_STD_YUKLE")).isEnabled());
  // Yes is for the question and Ok for the note. Exactly two messages are expected, so a further
  // one would fail the test.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  d.click(QStringLiteral("CMD_STD_YUKLE"));
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages().back().request.text,
            s("Standart ek ders tanımları yüklendi: 21 ek ders türü. Tanımlar tüm kurumlar için geçerlidir."));
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Information);
  // The count is 21 and not 23: the two kinds from the set-up do not remain beside the standard
  // set.
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Tanimlari WHERE Yil = 2025 AND Ay = 3")), 21);
}

TEST_F(EkDersTanimEkraniTest, ListSaveRefusesAPeriodThatEndsBeforeItStarts) {
  Frm_Ekders_Tanimlari f(istek(Frm_Ekders_Tanimlari::kAd));
  FormDriver d(&f);
  // 1 February lies before the period's start of 1 March. The date is set on the widget directly
  // and not typed.
  f.findChild<QDateEdit*>(QStringLiteral("TXT_BITIS_TARIHI"))->setDate(QDate(2025, 2, 1));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_EKDERSLERI_KAYDET"));
  EXPECT_EQ(answers().messages().back().request.text, s("Dönem bitiş tarihi başlangıç tarihinden önce olamaz."));
  // Read from the database and not from the screen, which still shows the refused date.
  EXPECT_EQ(DonemSatiriOku(bordro(), 3, {})->DonemBitisTarihi, QDate(2025, 3, 31));
  f.findChild<QDateEdit*>(QStringLiteral("TXT_BITIS_TARIHI"))->setDate(QDate(2025, 3, 31));
}

}  // namespace
