// The hours entry screen as a user drives it: the month's parts, hours typed into the person list
// and the day frame, a calculation and its panel, corrections, cancellation, rights; and the
// options screen.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <QApplication>

#include "EkDersOrtami.h"
#include "common/durum/Durum.h"
#include "declarations/ekran/BildirgeEkranlari.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/ekran/Frm_EkdersGirisi.h"
#include "extralessons/ekran/frmEkDersParametreleri.h"
#include "platform/grid/view/GridView.h"
#include "platform/io/IniFile.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "support/BaskaKullanici.h"
#include "support/IzgaraSurucusu.h"

namespace {

using namespace Module_EkDers;
using mvx::grid::GridView;
using mvx::test::s;
using mvx::test::tl;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// Builds the request the entry screen is opened with; passing false takes away the write right and
// leaves the first flag as it is.
EkranIstegi istek(bool yazma = true) {
  EkranIstegi i;
  i.formAdi = Frm_EkdersGirisi::kAd;
  i.haklar = {true, yazma, Frm_EkdersGirisi::kAd};
  return i;
}

// Month 1 of 2025 with two kinds and two persons. In the list, row 1 is AYŞE ÖZTÜRK and row 2 ALİ
// CAN, and the kinds take columns 12 and 13 in the order of their codes. The tests type into one
// row and move the active cell to the other, because leaving a row is what stores it.
class EkDersGirisEkraniTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    sabitYaz(1);
    tanimYaz(2025, 1, 1, s("Gündüz"));
    tanimYaz(2025, 1, 2, s("Gece"), QStringLiteral("P"), 150);
    koduKullan(1, 1);
    koduKullan(1, 2);
    secenekler({});
    kisiYaz(1, 2, {{"Per_Ad", s("AYŞE")}, {"Per_Soyad", s("ÖZTÜRK")}});
    kisiYaz(2, 0, {{"Per_Ad", s("ALİ")}, {"Per_Soyad", s("CAN")}});
  }
  static QString metin(const GridView& g, int r, int c) { return g.sheet().text(r, c); }
};

// Follows one person's hours from the list to the stored total, the calculation and the corrected
// result. The steps build on each other: the calculation needs the stored 30 hours, and the day
// frame shows what the calculation wrote.
TEST_F(EkDersGirisEkraniTest, HoursTypedIntoTheListAreStoredAndCalculated) {
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  GridView& liste = *f.personelIzgarasi();
  ASSERT_EQ(liste.sheet().maxRows(), 2);
  EXPECT_EQ(metin(liste, 0, 12), s("Gündüz"));
  EXPECT_EQ(metin(liste, 0, 13), "Gece");
  EXPECT_EQ(d.get<QTabWidget>(QStringLiteral("SSTab_AY_ADI")).tabText(0), "OCAK ( 01.01.2025 - 31.01.2025 )");
  mvx::test::hucreyeYaz(liste, 1, 12, QStringLiteral("30"));
  liste.setActiveCell(2, 3);  // leaving the row stores it
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Sira_No = 1 AND Kodu = 1")),
            30);
  // Column 11 shows the hours entered; column 10, checked after the calculation, shows the hours
  // of the stored result.
  EXPECT_EQ(metin(liste, 1, 11), "30");

  // CMD_HESAPLA works on the active row, so the cell goes back to person 1 first. The answer is
  // queued before the click because the message comes up while the click is still being handled.
  liste.setActiveCell(1, 3);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_HESAPLA"));
  const auto r = EkdersHesabiOku(bordro(), 1, 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NetTutar, tl("3657.36"));
  // The calculation says what it did.
  EXPECT_EQ(answers().messages().back().request.text,
            s("%1 için ek ders hesabı yapıldı: 30 saat, net ödenecek 3.657,36 TL.").arg(metin(liste, 1, 3).trimmed()));
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Information);
  EXPECT_EQ(metin(liste, 1, 10), "30");
  EXPECT_TRUE(QFileInfo::exists(yol(QStringLiteral("EKDERS_EKSIKGUN.INI")))) << "the reason is written";

  // The day frame shows the stored result; the totals follow typed pay boxes.
  d.click(QStringLiteral("CMD_EKDERS_DETAY_GOSTER"));
  EXPECT_EQ(f.kutu(QStringLiteral("TXT_NET_ELE_GECEN"))->text(), "3.657,36");
  EXPECT_EQ(f.kutu(QStringLiteral("TXT_UCRET_TOPLAMI"))->text(), "4.252,74");
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("CHK_GUN_BAZINDA_GIRIS_ACILSIN")).isChecked())
      << "hours entered as totals lock the day cells";
  // The total box follows its parts while they are typed: 1000 + 500 gives 1.500,00. The second
  // part is stored as UcretToplami_DYK.
  d.typeInto(QStringLiteral("TXT_UCRET_TOPLAMI_1"), QStringLiteral("1000"));
  d.typeInto(QStringLiteral("TXT_UCRET_TOPLAMI_2"), QStringLiteral("500"));
  EXPECT_EQ(f.kutu(QStringLiteral("TXT_UCRET_TOPLAMI"))->text(), "1.500,00");
  // A net of 1 is typed on purpose: the save must put the computed net in its place.
  d.typeInto(QStringLiteral("TXT_NET_ELE_GECEN"), QStringLiteral("1"));
  d.click(QStringLiteral("CMD_HESAP_KAYDET"));
  const auto duzeltilmis = EkdersHesabiOku(bordro(), 1, 1);
  EXPECT_EQ(duzeltilmis->UcretToplami, tl("1500"));
  EXPECT_EQ(duzeltilmis->UcretToplami_DYK, tl("500"));
  // 1,500 + 882.44 of the state = 2,382.44; deductions 1,477.82; net 904.62.
  EXPECT_EQ(duzeltilmis->TahakkukToplami, tl("2382.44"));
  EXPECT_EQ(duzeltilmis->NetTutar, tl("904.62")) << "the net is recomputed, not stored as typed";
  d.click(QStringLiteral("CMD_EKDERS_SAATLERI_KAPAT"));
}

// Another officer cancelled the first listed person while the list was open and the next one took
// her number: the hours typed for her are not stored under that number (they would be paid to
// him); the screen names her and says whose the number is now.
TEST_F(EkDersGirisEkraniTest, HoursOfAPersonWhoseNumberWentToAnotherAreNotStoredUnderIt) {
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  GridView& liste = *f.personelIzgarasi();
  ASSERT_EQ(liste.sheet().maxRows(), 2);
  {
    mvx::test::BaskaKullanici baska(bordro());
    // Number 1 is freed first and then given to ALİ CAN. The list was loaded before this, so its
    // row 1 still shows AYŞE ÖZTÜRK while the database now knows number 1 as someone else.
    mvx::test::Fikstur(baska.db()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1"));
    mvx::test::Fikstur(baska.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sira_No = 1 WHERE Per_Sira_No = 2"));
  }
  // The write right and the hours are in order here, so what stops the storing is that the name in
  // the row no longer matches the number.
  mvx::test::hucreyeYaz(liste, 1, 12, QStringLiteral("30"));
  answers().answer(Answer::No);
  liste.setActiveCell(2, 3);  // leaving the row stores it
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString soru = answers().messages().back().request.text;
  EXPECT_TRUE(soru.contains(s("AYŞE ÖZTÜRK personelinin"))) << soru.toStdString();
  EXPECT_TRUE(soru.contains(s("1 numara artık ALİ CAN personeline ait"))) << soru.toStdString();
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Sira_No = 1")), 0);
  // The typed hours were not stored. The changed mark is cleared by hand before the screen goes,
  // as no further answer is queued for a question.
  f.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

// The list shows the dates of leaving and starting as dd.MM.yyyy, and a row read back from the list
// keeps them: the leaving reason of the calculation comes from the date shown.
TEST_F(EkDersGirisEkraniTest, TheListShowsDatesAsDayMonthYear) {
  // The dates are written in the database's year-first form, so the day-first texts expected below
  // can come only from the list's own formatting. The status code "05" is the one expected later
  // as the leaving reason.
  kisiYaz(3, 2,
          {{"Per_Ad", s("VELİ")}, {"Per_Soyad", s("UÇAR")}, {"Per_Kurulusa_Ilk_Giris_Tarihi", QStringLiteral("2025-01-06")},
           {"Per_Kadro_Durumu", QStringLiteral("05")}, {"Per_Islem_Tarihi", QStringLiteral("2025-01-20")}});
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  GridView& liste = *f.personelIzgarasi();
  ASSERT_EQ(liste.sheet().maxRows(), 3);
  EXPECT_EQ(metin(liste, 0, Frm_EkdersGirisi::kCikis), s("Çıkış Tarihi"));
  EXPECT_EQ(metin(liste, 3, Frm_EkdersGirisi::kCikis), "20.01.2025");
  EXPECT_EQ(metin(liste, 3, Frm_EkdersGirisi::kGiris), "06.01.2025");
  // A person without a date gets an empty cell.
  EXPECT_EQ(metin(liste, 1, Frm_EkdersGirisi::kGiris), "");
  mvx::test::hucreyeYaz(liste, 3, 12, QStringLiteral("10"));
  // The active cell stays in row 3, so the calculation runs for VELİ UÇAR without another row
  // being visited in between.
  liste.setActiveCell(3, 3);
  answers().answer(Answer::Ok);  // the calculation says what it did
  d.click(QStringLiteral("CMD_HESAPLA"));
  const auto r = EkdersHesabiOku(bordro(), 1, 3);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->SGK_IstenCikisNedeni, u"05");
  // The date is checked again after the calculation, which must not leave the cell in another
  // format or empty.
  EXPECT_EQ(metin(liste, 3, Frm_EkdersGirisi::kCikis), "20.01.2025");
}

// The day frame's arrows and "KAPAT" stay where they are whether the hint about hours entered as
// totals shows or not.
TEST_F(EkDersGirisEkraniTest, TheDayFramesButtonsStayWhenTheHintShows) {
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  f.resize(1200, 680);
  GridView& liste = *f.personelIzgarasi();
  mvx::test::hucreyeYaz(liste, 1, 12, QStringLiteral("30"));
  liste.setActiveCell(2, 3);
  // Reads where the three buttons stand. Pending events are processed first so that a changed
  // layout has been applied, and the positions are taken relative to the form, so a shift of any
  // container in between shows up too.
  const auto yerler = [&] {
    QApplication::processEvents();
    QList<QRect> l;
    for (const char* ad : {"UpDown1_Yukari", "UpDown1_Asagi", "CMD_EKDERS_SAATLERI_KAPAT"}) {
      const QWidget* w = d.find(QString::fromLatin1(ad));
      l << QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
    }
    return l;
  };
  liste.setActiveCell(1, 3);
  d.click(QStringLiteral("CMD_EKDERS_DETAY_GOSTER"));
  // Person 1 has hours entered as totals and person 2 has none, which gives the two states of the
  // hint. Both are asserted, since the comparison would prove nothing if the hint were the same
  // twice.
  ASSERT_TRUE(d.find(QStringLiteral("LBL_GUN_BAZINDA"))->isVisible()) << "hours entered as totals: the hint shows";
  const QList<QRect> ipucuyla = yerler();
  d.click(QStringLiteral("CMD_EKDERS_SAATLERI_KAPAT"));
  liste.setActiveCell(2, 3);
  d.click(QStringLiteral("CMD_EKDERS_DETAY_GOSTER"));
  ASSERT_FALSE(d.find(QStringLiteral("LBL_GUN_BAZINDA"))->isVisible());
  EXPECT_EQ(yerler(), ipucuyla);
  d.click(QStringLiteral("CMD_EKDERS_SAATLERI_KAPAT"));
}

// The day frame has a row per kind and a column per day, with 1 January in column 12, so day n
// stands in column 11 + n. Closing the frame stores the day rows and the total of each kind, and
// the list then shows the sum.
TEST_F(EkDersGirisEkraniTest, DayHoursAreStoredWithTheirKindTotals) {
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  f.personelIzgarasi()->setActiveCell(2, 3);
  d.click(QStringLiteral("CMD_EKDERS_DETAY_GOSTER"));
  GridView& gun = *f.gunIzgarasi();
  EXPECT_EQ(metin(gun, 0, 12), "01 01 çr");
  // 5 hours of kind 1 on 2 January and, in the next line, 3 hours of kind 2 on 3 January.
  mvx::test::hucreyeYaz(gun, 1, 13, QStringLiteral("5"));
  mvx::test::hucreyeYaz(gun, 2, 14, QStringLiteral("3"));
  EXPECT_EQ(metin(gun, 1, 11), "5");
  d.click(QStringLiteral("CMD_EKDERS_SAATLERI_KAPAT"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 2")), 2);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Sira_No = 2 AND Kodu = 2")),
            3);
  GridView& liste = *f.personelIzgarasi();
  // 5 + 3 over both kinds.
  EXPECT_EQ(metin(liste, 2, 11), "8");
  EXPECT_TRUE(liste.sheet().isLocked(2, 12)) << "kind hours from the day frame are locked in the list";
}

// A day holds at most 24 hours over all kinds: the day frame refuses more with its reason, stores
// nothing and stays open for the hours to be mended.
TEST_F(EkDersGirisEkraniTest, ADayHoldingMoreThan24HoursIsRefusedWithItsReason) {
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  f.personelIzgarasi()->setActiveCell(2, 3);
  d.click(QStringLiteral("CMD_EKDERS_DETAY_GOSTER"));
  GridView& gun = *f.gunIzgarasi();
  ASSERT_EQ(metin(gun, 0, 12), "01 01 çr");
  // Neither kind is beyond 24 hours by itself; it is their sum on 1 January, 20 + 10 = 30, that is
  // refused.
  mvx::test::hucreyeYaz(gun, 1, 12, QStringLiteral("20"));
  mvx::test::hucreyeYaz(gun, 2, 12, QStringLiteral("10"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_EKDERS_SAATLERI_KAPAT"));
  ASSERT_EQ(answers().messages().size(), 1u) << "told once";
  EXPECT_EQ(answers().messages().back().request.text,
            s("ALİ CAN: bir günde en çok 24, bu dönemde en çok 744 saat ek ders olabilir (01.01 günü 30 saat)."));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 2")), 0);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Sira_No = 2")), 0);
  // 20 + 4 is exactly 24, the most a day may hold, so closing now stores the hours. No answer is
  // queued, as no message is expected.
  mvx::test::hucreyeYaz(gun, 2, 12, QStringLiteral("4"));
  d.click(QStringLiteral("CMD_EKDERS_SAATLERI_KAPAT"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Sira_No = 2 AND Kodu = 2")),
            4);
}

// The list's hours are totals of the month: more than its 31 days hold is refused with its reason,
// once, and nothing is stored.
TEST_F(EkDersGirisEkraniTest, ListHoursTheMonthCannotHoldAreRefusedWithTheirReason) {
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  GridView& liste = *f.personelIzgarasi();
  // 700 + 45 = 745 is one hour more than the 31 × 24 = 744 that January holds.
  mvx::test::hucreyeYaz(liste, 1, 12, QStringLiteral("700"));
  mvx::test::hucreyeYaz(liste, 1, 13, QStringLiteral("45"));
  answers().answer(Answer::Ok);
  liste.setActiveCell(2, 3);  // leaving the row stores it
  // Losing the focus is a second occasion on which the screen could try to store the row; the
  // refusal must not come up again for it.
  f.personelIzgarasi()->clearFocus();
  ASSERT_EQ(answers().messages().size(), 1u) << "told once";
  EXPECT_EQ(answers().messages().back().request.text,
            s("AYŞE ÖZTÜRK: bir günde en çok 24, bu dönemde en çok 744 saat ek ders olabilir (ay toplamı 745 saat)."));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Sira_No = 1")), 0);
  liste.setActiveCell(1, 3);
  mvx::test::hucreyeYaz(liste, 1, 13, QStringLiteral("44"));
  answers().answer(Answer::Yes);  // 744 hours: beyond the weekly bound, stored when the officer says so
  liste.setActiveCell(2, 3);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Sira_No = 1 AND Kodu = 2")),
            44);
}

// More than 40 hours a week over the period (177 in January's 31 days) is stored only when the
// officer says so, asked naming the person; "Hayır" stores nothing and is not asked again for the
// same hours.
TEST_F(EkDersGirisEkraniTest, ListHoursBeyondTheWeeklyBoundAreStoredOnlyWhenTheOfficerSaysSo) {
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  GridView& liste = *f.personelIzgarasi();
  // The sum is 0 when the person has no rows, so one query serves for "nothing stored" as well as
  // for the stored hours.
  const QString saatSql =
      QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Sira_No = 1");
  // 40 hours a week over 31 days is 40 × 31 / 7 = 177.14, cut to 177. The test therefore tries
  // 178, which is asked about, and then 177, which is not.
  mvx::test::hucreyeYaz(liste, 1, 12, QStringLiteral("178"));
  answers().answer(Answer::No);
  liste.setActiveCell(2, 3);
  f.personelIzgarasi()->clearFocus();
  ASSERT_EQ(answers().messages().size(), 1u) << "asked once";
  EXPECT_EQ(answers().messages().back().request.text,
            s("Haftada en çok 40 saat ek ders olabilir; bu dönemde (31 gün) en çok 177 saat. Şu kişilerin saatleri bunu "
              "aşıyor:\nAYŞE ÖZTÜRK: 178 saat\n\nSaatler doğru mu? Yine de kaydedilsin mi?"));
  EXPECT_EQ(sayi(bordro(), saatSql), 0);

  liste.setActiveCell(1, 3);
  mvx::test::hucreyeYaz(liste, 1, 12, QStringLiteral("177"));
  liste.setActiveCell(2, 3);
  EXPECT_EQ(answers().messages().size(), 1u) << "177 hours are not asked about";
  EXPECT_EQ(sayi(bordro(), saatSql), 177);

  liste.setActiveCell(1, 3);
  // The earlier "Hayır" was for 178 hours. Other hours beyond the bound are asked about afresh,
  // and the 300 take the place of the stored 177.
  mvx::test::hucreyeYaz(liste, 1, 12, QStringLiteral("300"));
  answers().answer(Answer::Yes);
  liste.setActiveCell(2, 3);
  EXPECT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(sayi(bordro(), saatSql), 300);
}

// A result is stored beforehand, so that a cancellation that slipped through would show as a
// missing row.
TEST_F(EkDersGirisEkraniTest, WithoutTheWriteRightNothingChanges) {
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), 1, 1, EkDersSonucu());
  }
  Frm_EkdersGirisi f(istek(false));
  FormDriver d(&f);
  EXPECT_EQ(f.personelIzgarasi()->operationMode(), GridView::OperationMode::ReadOnly);
  // The tick is set on the sheet directly, because the grid itself is read-only without the right.
  f.personelIzgarasi()->sheet().setTicked(1, 1, true);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_TUMU_HESAPLA"));
  EXPECT_EQ(answers().messages().back().request.text, s("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
  // "Evet" is queued so that a question about cancelling would be agreed to: if the row survives,
  // it is not for want of consent.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  d.click(QStringLiteral("CMD_EKDERS_IPTAL_ET"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")), 1);
}

// "TÜMÜNÜ HESAPLA" ends with how many persons were calculated.
TEST_F(EkDersGirisEkraniTest, CalculatingTheTickedPersonsSaysHowManyWereCalculated) {
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  GridView& liste = *f.personelIzgarasi();
  mvx::test::hucreyeYaz(liste, 1, 12, QStringLiteral("30"));
  liste.setActiveCell(2, 3);
  liste.sheet().setTicked(1, 1, true);
  // Person 2 has no hours, yet is ticked and counted among the two calculated.
  liste.sheet().setTicked(2, 1, true);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_TUMU_HESAPLA"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().back().request.text, s("Ek ders hesabı tamamlandı: 2 personelin hesabı yapıldı."));
  EXPECT_TRUE(EkdersHesabiOku(bordro(), 1, 1));
}

// Both persons are ticked but only person 1 has a result, so the count of 1 is that of the rows
// deleted and not of the ticks. The hours are a separate table and must outlive the result.
TEST_F(EkDersGirisEkraniTest, CancellingTheTickedPersonsResultsCountsTheRowsDeleted) {
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), 1, 1, EkDersSonucu());
  }
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) VALUES (1, 1, 1, 4)"));
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  f.personelIzgarasi()->sheet().setTicked(1, 1, true);
  f.personelIzgarasi()->sheet().setTicked(2, 1, true);
  // The answers are used in order: Yes for the question, Ok for the closing message.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  d.click(QStringLiteral("CMD_EKDERS_IPTAL_ET"));
  EXPECT_EQ(answers().messages()[0].request.text,
            s("İŞARETLİ PERSONELLERİNEK DERS HESAPLARI\n\nİPTAL EDİLECEKTİR.\n\nDEVAM EDİLSİN Mİ?\n\n"));
  EXPECT_EQ(answers().messages()[1].request.text, s("Hesap İptal İşlemi Tamamlandı !\nSilinen Hesap Sayısı: 1"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")), 0);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari")), 1) << "hours kept";
  EXPECT_EQ(metin(*f.personelIzgarasi(), 1, 10), "");
  EXPECT_EQ(f.personelIzgarasi()->sheet().foreColor(1, 10), QColor(Qt::red));
}

// The period runs from 15 December 2024 to 14 January 2025, so it falls into two parts. The screen
// is opened twice, before and after last year's database is made, because the part it starts on is
// chosen at opening.
TEST_F(EkDersGirisEkraniTest, SplitJanuaryOpensOnDecemberOnlyWithLastYearsDatabase) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0"));
  DonemSatiriYaz(bordro(), 1, {QDate(2024, 12, 15), QDate(2025, 1, 14), 1, 0, 5, 0}, true);
  {
    Frm_EkdersGirisi f(istek());
    FormDriver d(&f);
    auto& aralik = d.get<QRadioButton>(QStringLiteral("OPT_ISLEM_AYI_0"));
    EXPECT_EQ(aralik.text(), "ARALIK");
    EXPECT_FALSE(aralik.isEnabled());
    EXPECT_TRUE(d.get<QRadioButton>(QStringLiteral("OPT_ISLEM_AYI_1")).isChecked());
    EXPECT_EQ(d.get<QLabel>(QStringLiteral("LBL_GECEN_YIL")).text(),
              s("2024 yılının bordro veritabanı yok: ARALIK kısmı girilemez."));
    EXPECT_EQ(f.sonucAyi(), 1);
    // Looking for last year's database must not create it, nor the folder it would be in.
    EXPECT_FALSE(QDir(klasor() + QStringLiteral("/1/2024")).exists()) << "no folder or database is made";
  }
  gecenYilKur();
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  EXPECT_TRUE(d.get<QRadioButton>(QStringLiteral("OPT_ISLEM_AYI_0")).isChecked());
  // The December part keeps its results under month 99, apart from the January part, which uses 1.
  EXPECT_EQ(f.sonucAyi(), 99);
  EXPECT_EQ(metin(*f.personelIzgarasi(), 0, 12), s("Gündüz 2024"));
  EXPECT_EQ(d.get<QTabWidget>(QStringLiteral("SSTab_AY_ADI")).tabText(0), "ARALIK ( 15.12.2024 - 14.01.2025 )");
  f.personelIzgarasi()->setActiveCell(1, 3);
  d.click(QStringLiteral("CMD_EKDERS_DETAY_GOSTER"));
  // Column 12 is the first day of the period, 15 December, so 16 columns on is 31 December and 17
  // on is 1 January.
  EXPECT_FALSE(f.gunIzgarasi()->sheet().isLocked(1, 12 + 16)) << "31 December";
  EXPECT_TRUE(f.gunIzgarasi()->sheet().isLocked(1, 12 + 17)) << "1 January belongs to the other part";
  d.click(QStringLiteral("CMD_EKDERS_SAATLERI_KAPAT"));
  d.click(QStringLiteral("OPT_ISLEM_AYI_1"));
  EXPECT_EQ(f.sonucAyi(), 1);
  // Changing the part also changes the kinds' heads, from last year's definitions to this year's.
  EXPECT_EQ(metin(*f.personelIzgarasi(), 0, 12), s("Gündüz"));
}

// The options file is removed first, so that the screen has to start from its defaults. The first
// screen is refused the save for want of the right; the second starts from the same defaults,
// which shows that the refused F2 wrote nothing.
TEST_F(EkDersGirisEkraniTest, OptionsScreenSavesWithF2AndTheWriteRight) {
  QFile::remove(yol(QStringLiteral("EKDRSOGI.INI")));
  {
    frmEkDersParametreleri f({true, false, QStringLiteral("frmEkDersParametreleri")});
    FormDriver d(&f);
    EXPECT_EQ(f.windowTitle(), s("EK DERS HESAPLAMA PARAMETRELERİ"));
    EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("Chk_OGI")).isChecked()) << "a missing file: the one set of defaults";
    EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("CHK_BES_EkdersAlanlarEkdersKes")).isChecked());
    d.click(QStringLiteral("chkIssizlik"));
    answers().answer(Answer::Ok);
    d.key(Qt::Key_F2);
    EXPECT_EQ(answers().messages().back().request.text, s("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    // Puts the box back to how it was, so the first screen goes with nothing changed.
    f.findChild<QCheckBox*>(QStringLiteral("chkIssizlik"))->setChecked(false);
  }
  frmEkDersParametreleri f({true, true, QStringLiteral("frmEkDersParametreleri")});
  FormDriver d(&f);
  d.click(QStringLiteral("chkIssizlik"));
  d.click(QStringLiteral("Chk_OGI"));
  // Both boxes now stand against their defaults, so a file holding just the defaults would not
  // pass the checks below.
  ASSERT_TRUE(d.get<QCheckBox>(QStringLiteral("chkIssizlik")).isChecked());
  ASSERT_FALSE(d.get<QCheckBox>(QStringLiteral("Chk_OGI")).isChecked());
  d.key(Qt::Key_F2);
  // The values are read from the file itself and not from the screen, which proves that F2 wrote
  // them.
  mvx::io::IniFile ini(yol(QStringLiteral("EKDRSOGI.INI")));
  EXPECT_EQ(ini.value(u"*", u"8"), "1");
  EXPECT_EQ(ini.value(u"*", u"1"), "0");
  EXPECT_EQ(ini.value(u"*", u"4"), "0");
}

TEST_F(EkDersGirisEkraniTest, TheListsPanelOpensTheMonthlyDeclarationOverTheScreen) {
  // Comes before the entry screen is built, so that CMD_XML has the declaration screen to open.
  BildirgeEkranlari::Kaydet();
  Frm_EkdersGirisi f(istek());
  FormDriver d(&f);
  d.click(QStringLiteral("CMD_LISTELER"));
  ASSERT_TRUE(d.get<QPushButton>(QStringLiteral("CMD_XML")).isEnabled());
  EXPECT_EQ(d.get<QPushButton>(QStringLiteral("CMD_XML")).text(), s("SGK XML Dosyası Hazırla"));
  QWidget* sahip = nullptr;
  QString acilan;
  // The handler must be in place before the click, as a modal dialog would otherwise hold up the
  // test. The owner and the opened form's name are noted while the dialog is up, and Rejected then
  // ends it. The two variables are declared first because the handler refers to them.
  mvx::ui::test::ScopedModalHandler modal([&](QDialog& dialog) {
    sahip = dialog.parentWidget();
    acilan = durum().AcilanFormAdi;
    return int(QDialog::Rejected);
  });
  d.click(QStringLiteral("CMD_XML"));
  ASSERT_EQ(modal.shown(), QStringList{QStringLiteral("frmSGKAylikPrimXmlHazirlama")}) << "shown modally";
  EXPECT_EQ(sahip, &f) << "owned by the extra-lesson screen";
  EXPECT_EQ(acilan, "frmSGKAylikPrimXmlHazirlama") << "its print settings' key";
}

}  // namespace
