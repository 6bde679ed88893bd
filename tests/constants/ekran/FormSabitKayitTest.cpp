// The constants editor's save is one unit across the shared and the payroll database.

#include <gtest/gtest.h>

#include "constants/SabitBilgileri.h"
#include "constants/ekran/Form_Sabit.h"
#include "platform/ui/TestDriver.h"
#include "support/SablonluProgram.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class FormSabitKayitTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sabit().execute(QStringLiteral("DELETE FROM Okullar"));
    sabit().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (1, 'ESKİ AD', '111')"));
    durum().AktifKurumAdi = QStringLiteral("ESKİ AD");
  }
  QString sabitDeger(const char* sutun) const {
    return sabit().lookup(QStringLiteral("SELECT %1 FROM Okullar WHERE OkulNo = 1").arg(QLatin1String(sutun))).toString();
  }
};

TEST_F(FormSabitKayitTest, AFailureOfThePayrollPartLeavesTheSharedDatabaseAsItWas) {
  Form_Sabit form({true, true, QStringLiteral("Form_Sabit")});
  FormDriver f(&form);
  f.typeInto(QStringLiteral("W_OKUL_ADI"), QStringLiteral("YENİ AD"));
  f.key(Qt::Key_Tab);
  f.typeInto(QStringLiteral("txtMebsisNo"), QStringLiteral("222"));
  f.key(Qt::Key_Tab);
  // The payroll part fails in the middle of the save: its month table is gone.
  bordro().execute(QStringLiteral("DROP TABLE Sabit_Diger_Kesinti_Isimleri"));
  answers().answer(Answer::Ok).answer(Answer::Ok);  // the recalculation note, then the failure
  EXPECT_FALSE(form.KAYITET());
  EXPECT_TRUE(answers().messages().back().request.text.startsWith(QStringLiteral("Sabit bilgiler kaydedilemedi")));
  EXPECT_EQ(sabitDeger("OkulAdi"), QStringLiteral("ESKİ AD")) << "the name is not saved without the month";
  EXPECT_EQ(sabitDeger("OkulMebsisNo"), QStringLiteral("111"));
  EXPECT_EQ(durum().AktifKurumAdi, QStringLiteral("ESKİ AD"));
}

TEST_F(FormSabitKayitTest, ASuccessfulSaveWritesBothDatabases) {
  Form_Sabit form({true, true, QStringLiteral("Form_Sabit")});
  FormDriver f(&form);
  f.typeInto(QStringLiteral("W_OKUL_ADI"), QStringLiteral("YENİ AD"));
  f.key(Qt::Key_Tab);
  f.typeInto(QStringLiteral("txtMebsisNo"), QStringLiteral("222"));
  f.key(Qt::Key_Tab);
  answers().answer(Answer::Ok);  // the recalculation note
  ASSERT_TRUE(form.KAYITET());
  EXPECT_EQ(sabitDeger("OkulAdi"), QStringLiteral("YENİ AD"));
  EXPECT_EQ(sabitDeger("OkulMebsisNo"), QStringLiteral("222"));
  EXPECT_EQ(durum().AktifKurumAdi, QStringLiteral("YENİ AD"));
}

}  // namespace

namespace {

// Another user saved the same month while this screen had it open.
TEST_F(FormSabitKayitTest, ASaveAsksBeforeOverwritingWhatAnotherUserSavedMeanwhile) {
  Form_Sabit form({true, true, QStringLiteral("Form_Sabit")});
  FormDriver f(&form);
  f.typeInto(QStringLiteral("w_maas_katsayisi"), QStringLiteral("0,5"));
  f.key(Qt::Key_Tab);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 0.77 WHERE Sb_Ay = ?"),
                   {durum().AktifAy});

  // No: the other user's value stays.
  answers().answer(Answer::Ok).answer(Answer::No);
  EXPECT_FALSE(form.KAYITET());
  EXPECT_EQ(answers().messages().back().request.text, Sabitler::kBaskaKullaniciDegistirdi);
  EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(bordro(), durum().AktifAy)->Sb_Maas_Katsayisi, 0.77);

  // Yes: this screen's value is saved.
  answers().answer(Answer::Ok).answer(Answer::Yes);
  EXPECT_TRUE(form.KAYITET());
  EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(bordro(), durum().AktifAy)->Sb_Maas_Katsayisi, 0.5);

  // Saved now by this screen, a second save asks nothing.
  answers().answer(Answer::Ok);
  EXPECT_TRUE(form.KAYITET());
}

TEST_F(FormSabitKayitTest, AColumnThisScreenDoesNotWriteChangedByAnotherUserAsksNothing) {
  Form_Sabit form({true, true, QStringLiteral("Form_Sabit")});
  FormDriver f(&form);
  f.typeInto(QStringLiteral("w_maas_katsayisi"), QStringLiteral("0,5"));
  f.key(Qt::Key_Tab);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Ekp = 9 WHERE Sb_Ay = ?"), {durum().AktifAy});
  answers().answer(Answer::Ok);
  EXPECT_TRUE(form.KAYITET());
  EXPECT_EQ(Sabitler::SabitBilgileriOku(bordro(), durum().AktifAy)->Sb_Ekp, Para(9)) << "left as the other user saved it";
}

}  // namespace
