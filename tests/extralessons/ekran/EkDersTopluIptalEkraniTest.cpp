// The bulk cancellation of day hours as a user drives it: the pattern of days and kinds, the
// ticked persons, the question, and the closing note counting the results really deleted.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "EkDersOrtami.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/ekran/frmEkDersSaatleriTopluIptali.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace {

using namespace Module_EkDers;
using mvx::grid::GridView;
using mvx::test::s;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// Builds the request with the rights inside it; false for `yazma` gives the screen a user who may
// look but not change.
EkranIstegi topluIptalIstegi(bool yazma = true) {
  EkranIstegi i;
  i.formAdi = frmEkDersSaatleriTopluIptali::kAd;
  i.haklar = {true, yazma, frmEkDersSaatleriTopluIptali::kAd};
  return i;
}

class EkDersTopluIptalEkraniTest : public mvx::test::EkDersOrtami {
 protected:
  // No month is set here, so the one from the base fixture applies; the window title below shows
  // it as January 2025. Three persons are written to give three different cases for the count of
  // deleted results.
  void SetUp() override {
    EkDersOrtami::SetUp();
    sabitYaz(1);
    tanimYaz(2025, 1, 1, s("Gündüz"));
    tanimYaz(2025, 1, 2, s("Gece"));
    koduKullan(1, 1);
    koduKullan(1, 2);
    kisiYaz(1, 2, {{"Per_Ad", s("AYŞE")}, {"Per_Soyad", s("ÖZTÜRK")}, {"Per_Gorev", s("Öğretmen")}});
    kisiYaz(2, 2);
    kisiYaz(3, 2);
    // Person 1: 3 hours of the day kind on 2 and 3 January, 2 on the 6th, 4 hours in the detail;
    // person 2 has a result and no day hours; person 3 nothing at all.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) VALUES "
                                    "(1, 1, 1, '2025-01-02', 3), (1, 1, 1, '2025-01-03', 3), (1, 1, 1, '2025-01-06', 2)"));
    // The detail holds fewer hours than the day records add up to, 4 against 3 + 3 + 2 = 8. This
    // sets up the case where more is taken off than is there.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) VALUES (1, 1, 1, 4)"));
    const mvx::test::FiksturKapsami fikstur(bordro());
    // Persons 1 and 2 get a default-made result. Person 3 has none, so ticking him must not raise
    // the count.
    for (int no : {1, 2}) EkdersHesabiYaz(bordro(), 1, no, EkDersSonucu());
  }
};

TEST_F(EkDersTopluIptalEkraniTest, TheTickedDaysGoAndTheNoteCountsTheResultsReallyDeleted) {
  frmEkDersSaatleriTopluIptali f(topluIptalIstegi());
  FormDriver d(&f);
  EXPECT_EQ(f.windowTitle(), s("EK DERS SAATLERİNİN GÜN BAZINDA İPTALİ - OCAK/2025"));
  // In the pattern, rows are the days of the month and columns from 2 on are the kinds in use, so
  // row 2 is 2 January. Columns without a kind are locked.
  GridView& desen = *f.desenIzgarasi();
  EXPECT_EQ(desen.sheet().text(0, 2), s("Gündüz"));
  EXPECT_EQ(desen.sheet().text(2, 1), "02.01.2025");
  EXPECT_EQ(desen.sheet().maxRows(), 31);
  EXPECT_TRUE(desen.sheet().isLocked(1, 4)) << "no third kind";
  GridView& kisiler = *f.personelIzgarasi();
  EXPECT_EQ(kisiler.sheet().text(1, 2), s("AYŞE ÖZTÜRK"));
  EXPECT_EQ(kisiler.sheet().text(1, 3), s("Öğretmen"));
  // Persons start unticked, so a cancellation has to be chosen for them first.
  EXPECT_EQ(kisiler.sheet().text(1, 4), "0");

  // Nothing in the pattern: nothing changes, and nothing is counted.
  d.click(QStringLiteral("Cmd_Isaretli"));
  // The question and the closing note come even when no day is ticked. Both results must survive
  // such a run, although the three persons are ticked.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  d.click(QStringLiteral("cmdIptal"));
  EXPECT_EQ(answers().messages()[0].request.text,
            s("İşaretli Personellerin OCAK ayı Ek Ders saatlerini iptal etmek istediğinizden emin misiniz?"));
  EXPECT_EQ(answers().messages()[0].request.title, s("Dikkat"));
  EXPECT_EQ(answers().messages()[1].request.text, s("Hesap İptal İşlemi Tamamlandı !\nSilinen Hesap Sayısı: 0"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")), 2);

  // 2 and 3 January of the day kind, 6 hours off a kind that holds 4.
  mvx::test::isaretiDegistir(desen, 2, 2);
  // The persons' ticks are not set again; they still stand from the first run.
  mvx::test::isaretiDegistir(desen, 3, 2);
  answers().answer(Answer::Yes).answer(Answer::Ok);
  d.click(QStringLiteral("cmdIptal"));
  // Person 2 loses his result although he had no hours on these days, so a result goes with the
  // ticked person and not with the hours found.
  EXPECT_EQ(answers().messages().back().request.text, s("Hesap İptal İşlemi Tamamlandı !\nSilinen Hesap Sayısı: 2"))
      << "three ticked, two results";
  // 4 - 6 would be -2; the total stops at 0.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Sira_No = 1")), 0);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri")), 1) << "the 6th stays";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")), 0);
}

TEST_F(EkDersTopluIptalEkraniTest, WithoutTheWriteRightNothingIsAskedOrChanged) {
  frmEkDersSaatleriTopluIptali f(topluIptalIstegi(false));
  FormDriver d(&f);
  mvx::test::isaretiDegistir(*f.desenIzgarasi(), 2, 2);
  // A day and a person are both ticked, so the refusal cannot be put down to an empty choice.
  mvx::test::isaretiDegistir(*f.personelIzgarasi(), 1, 4);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("cmdIptal"));
  // A single message means that the right is checked before the question is put. The three day
  // records and two results from the set-up are then counted again.
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, s("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri")), 3);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")), 2);
}

}  // namespace
