// The travel allowance screen offscreen: rows typed in the grid computed with their total, a day
// fraction with denominator 0 refused, a new daily allowance recomputing every row, and the rates.

#include <QLineEdit>
#include <gtest/gtest.h>

#include "../OdemeVeritabani.h"
#include "../Tutar.h"
#include "payments/ekran/Form_Yolluk.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// Drives the travel allowance screen in both of its modes, which one property of the request
// selects. Each test enters a daily allowance, fills grid rows and reads the computed cells and
// the total row back. Drop-down cells need their text set and then the grid's change signal, while
// ordinary cells go through the typing helper. An answer has to be queued before the step that
// opens a message.
class YollukEkrani : public mvx::test::OdemeVeritabani {
 protected:
  void SetUp() override {
    // GoogleTest does not call the base version of an overridden SetUp(), so it is called here,
    // before the person is added.
    OdemeVeritabani::SetUp();
    kisi(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), {{"Per_Ucretli", 0}});
  }
  static EkranIstegi istek(bool gecici) {
    EkranIstegi i;
    i.formAdi = Form_Yolluk::kAd;
    i.ozellikler = {{QStringLiteral("GECICI_GOREV_YOLLUGU"), gecici}};
    i.haklar = EkranHaklari{true, true, Form_Yolluk::kAd};
    return i;
  }
};

TEST_F(YollukEkrani, TemporaryDutyRowsFollowTheDailyAllowance) {
  Form_Yolluk f(istek(true));
  FormDriver d(&f);
  EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("GEÇİCİ GÖREV YOLLUĞU")));
  d.typeInto(QStringLiteral("Txt_Bir_Gunluk_Yevmiye"), QStringLiteral("300"));
  // Called by the test itself after the typing, so that the 300 is taken over before a row is
  // computed.
  f.yevmiyeDegisti();
  auto& g = *f.findChild<mvx::grid::GridView*>(QStringLiteral("Sp_Gecici"));
  // The day list is a drop-down: a choice made (or typed into it) is the combo's change.
  const auto gun = [&](int r, const char* metin) {
    // The cell text goes in before the signal, so the handler finds the new choice. The signal
    // takes column then row, the reverse of setText().
    f.geciciIzgara().setText(r, 3, QString::fromUtf8(metin));
    emit g.comboSelChanged(3, r);
  };
  mvx::test::hucreyeYaz(g, 1, 1, QStringLiteral("01.03.2024-05.03.2024"));
  gun(1, "2 / 3");
  EXPECT_EQ(f.geciciIzgara().text(1, 5), QStringLiteral("200,00"));
  mvx::test::hucreyeYaz(g, 2, 1, QStringLiteral("06.03.2024"));
  gun(2, "5");
  // Row 11 is the total row below the ten entry rows: 200 + 5 x 300 = 1700.
  EXPECT_EQ(f.geciciIzgara().text(11, 9), QStringLiteral("1700,00"));

  answers().answer(Answer::Ok);
  gun(2, "3/0");
  EXPECT_EQ(answers().messages().back().request.text,
            QStringLiteral("Gün, tam sayı ya da \"a / b\" biçiminde (b en az 1) girilmelidir; örnek: 2 / 3."));
  // The refused text is replaced by the last good one, so the row still counts five days.
  EXPECT_EQ(f.geciciIzgara().text(2, 3), QStringLiteral("5"));

  // A new daily allowance recomputes every row and the total.
  d.typeInto(QStringLiteral("Txt_Bir_Gunluk_Yevmiye"), QStringLiteral("600"));
  f.yevmiyeDegisti();
  // 600 x 2 / 3 = 400 and 5 x 600 = 3000, which makes the 3400 of the total row.
  EXPECT_EQ(f.geciciIzgara().text(1, 5), QStringLiteral("400,00"));
  EXPECT_EQ(f.geciciIzgara().text(11, 9), QStringLiteral("3400,00"));
  EXPECT_EQ(f.genelToplam(), P("3400"));
}

TEST_F(YollukEkrani, PermanentDutyTakesTheRatesOfTheRelation) {
  // The rates are stored before the screen is constructed, so they are there whenever it reads
  // them.
  ASSERT_TRUE(Odeme::SurekliOranlariYaz(durum().donem.ProgramYolu, QStringLiteral("4"), QStringLiteral("2"),
                                        QStringLiteral("10"), QStringLiteral("5"))
                  .isEmpty());
  Form_Yolluk f(istek(false));
  FormDriver d(&f);
  d.typeInto(QStringLiteral("Txt_Bir_Gunluk_Yevmiye"), QStringLiteral("50"));
  f.yevmiyeDegisti();
  auto& g = *f.findChild<mvx::grid::GridView*>(QStringLiteral("Sp_Surekli"));
  f.surekliIzgara().setText(1, 3, QStringLiteral("Kendisi"));
  emit g.comboSelChanged(3, 1);
  EXPECT_EQ(f.surekliIzgara().text(1, 4), QStringLiteral("10,00"));
  EXPECT_EQ(f.surekliIzgara().text(1, 9), QStringLiteral("200,00"));
  EXPECT_EQ(f.surekliIzgara().text(1, 11), QStringLiteral("5,0000"));
  mvx::test::hucreyeYaz(g, 1, 10, QStringLiteral("120"));
  EXPECT_EQ(f.surekliIzgara().text(1, 12), QStringLiteral("600,00"));
  // 200 fixed + 120 km x 5 = 800; no days or fare were entered.
  EXPECT_EQ(f.surekliIzgara().text(11, 13), QStringLiteral("800,00"));

  // The rates frame: an emptied box keeps the stored rate and shows it again; a bad one is refused.
  d.click(QStringLiteral("cmdOranlar"));
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtSabitKendisi")).text(), QStringLiteral("4"));
  d.get<QLineEdit>(QStringLiteral("txtSabitKendisi")).clear();
  d.get<QLineEdit>(QStringLiteral("txtSabitAile")).setText(QStringLiteral("3,5"));
  // This button stores the rates. The cleared box comes back as 4 while the 3,5 beside it is
  // saved, so one empty box does not hold up the others.
  d.click(QStringLiteral("cmdCikis1"));
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtSabitKendisi")).text(), QStringLiteral("4"));
  EXPECT_EQ(Odeme::SurekliOranlariOku(durum().donem.ProgramYolu).sabitAile, P("3.5"));
  d.click(QStringLiteral("cmdOranlar"));
  d.get<QLineEdit>(QStringLiteral("txtUcretAile")).setText(QStringLiteral("1.5"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("cmdCikis1"));
  EXPECT_EQ(answers().messages().back().request.text,
            QStringLiteral("Ücret Oran - Aile Ferdi oranı geçerli bir sayı değil (örnek: 12,5)."));
  // After the refusal the file still has the 5 written at the start.
  EXPECT_EQ(Odeme::SurekliOranlariOku(durum().donem.ProgramYolu).ucretAile, P("5"));
}

}  // namespace
