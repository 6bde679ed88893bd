// The constants editor's save is one unit across the shared and the payroll database.

#include "support/Fikstur.h"
#include <QTabWidget>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "common/CakismaDenetimi.h"
#include "common/Metinler.h"
#include "constants/SabitBilgileri.h"
#include "constants/SabitTablolari.h"
#include "constants/ekran/Form_Sabit.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "support/BaskaKullanici.h"
#include "support/IzgaraSurucusu.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class FormSabitKayitTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (1, 'ESKİ AD', '111')"));
    mvx::test::testDonemi().KurumAdi = QStringLiteral("ESKİ AD");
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
  answers().answer(Answer::Ok);  // the failure, and no note of a save
  EXPECT_FALSE(form.KAYITET());
  EXPECT_EQ(answers().messages().size(), 1u);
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
  answers().answer(Answer::Ok);  // the note of the save
  ASSERT_TRUE(form.KAYITET());
  // What the save did, then the advice that follows from it.
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString ay = Module_Ortak::AyAdiGetir(durum().AktifAy).trimmed();
  // (then what the screen's note says of the month: here its carried coefficients and an empty value)
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(
      QStringLiteral("%1 ayının sabit bilgileri kaydedildi.\n\n%1 ayı için yapılan hesaplamaları ve alınan "
                     "listeleri tekrar almanız önerilir.")
          .arg(ay)))
      << answers().messages()[0].request.text.toStdString();
  EXPECT_EQ(sabitDeger("OkulAdi"), QStringLiteral("YENİ AD"));
  EXPECT_EQ(sabitDeger("OkulMebsisNo"), QStringLiteral("222"));
  EXPECT_EQ(durum().AktifKurumAdi, QStringLiteral("YENİ AD"));
}

// Another copy of the program reads the shared database past the busy wait while the save runs:
// the save writes nothing to either database and says so; once the reader is gone it saves both.
TEST_F(FormSabitKayitTest, AReaderOfTheSharedDatabaseMakesTheSaveWriteNothing) {
  const int ay = durum().AktifAy;
  const double katsayi = Sabitler::SabitBilgileriOku(bordro(), ay)->Sb_Maas_Katsayisi;
  Form_Sabit form({true, true, QStringLiteral("Form_Sabit")});
  FormDriver f(&form);
  f.typeInto(QStringLiteral("w_maas_katsayisi"), QStringLiteral("1,5"));
  f.key(Qt::Key_Tab);
  f.typeInto(QStringLiteral("W_OKUL_ADI"), QStringLiteral("YENİ AD"));
  f.key(Qt::Key_Tab);
  {
    mvx::test::BaskaKullanici okuyan(sabit());
    okuyan.db().execute(QStringLiteral("BEGIN"));
    okuyan.db().lookup(QStringLiteral("SELECT COUNT(*) FROM Okullar"));
    sabit().execute(QStringLiteral("PRAGMA busy_timeout = 20"));
    answers().answer(Answer::Ok);  // the failure
    EXPECT_FALSE(form.KAYITET());
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_TRUE(answers().messages()[0].request.text.startsWith(
        QStringLiteral("Sabit bilgiler kaydedilemedi; ayın bilgileri değişmedi.")));
    EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(bordro(), ay)->Sb_Maas_Katsayisi, katsayi) << "the month is as it was";
    EXPECT_EQ(sabitDeger("OkulAdi"), QStringLiteral("ESKİ AD"));
    EXPECT_EQ(durum().AktifKurumAdi, QStringLiteral("ESKİ AD"));
    okuyan.db().execute(QStringLiteral("ROLLBACK"));
  }
  answers().clear();
  answers().answer(Answer::Ok);  // the note of the save
  EXPECT_TRUE(form.KAYITET());
  EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(bordro(), ay)->Sb_Maas_Katsayisi, 1.5);
  EXPECT_EQ(sabitDeger("OkulAdi"), QStringLiteral("YENİ AD"));
}

// The save's one commit over both files fails (a full disk, an I/O error; here its commit hook
// refuses it): neither file keeps anything, the officer is told so, and the next save writes
// both without taking anything for another user's change.
TEST_F(FormSabitKayitTest, ARefusedCommitLeavesBothDatabasesAsTheyWere) {
  const int ay = durum().AktifAy;
  const double katsayi = Sabitler::SabitBilgileriOku(bordro(), ay)->Sb_Maas_Katsayisi;
  Form_Sabit form({true, true, QStringLiteral("Form_Sabit")});
  FormDriver f(&form);
  f.typeInto(QStringLiteral("w_maas_katsayisi"), QStringLiteral("1,5"));
  f.key(Qt::Key_Tab);
  f.typeInto(QStringLiteral("txtMebsisNo"), QStringLiteral("222"));
  f.key(Qt::Key_Tab);
  for (const mvx::db::Database& d : {sabit(), bordro()}) sqlite3_commit_hook(d.handle(), [](void*) { return 1; }, nullptr);
  answers().answer(Answer::Ok);  // the failure
  EXPECT_FALSE(form.KAYITET());
  for (const mvx::db::Database& d : {sabit(), bordro()}) sqlite3_commit_hook(d.handle(), nullptr, nullptr);
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString metin = answers().messages()[0].request.text;
  EXPECT_TRUE(metin.startsWith(QStringLiteral("Sabit bilgiler kaydedilemedi; ayın bilgileri değişmedi.")))
      << metin.toStdString();
  EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(bordro(), ay)->Sb_Maas_Katsayisi, katsayi) << "the month is as it was";
  EXPECT_EQ(sabitDeger("OkulMebsisNo"), QStringLiteral("111"));
  // Saved again: both are written, and nothing is asked.
  answers().clear();
  answers().answer(Answer::Ok);  // the note of the save
  EXPECT_TRUE(form.KAYITET());
  EXPECT_EQ(answers().messages().size(), 1u);
  EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(bordro(), ay)->Sb_Maas_Katsayisi, 1.5);
  EXPECT_EQ(sabitDeger("OkulMebsisNo"), QStringLiteral("222"));
}

// A database error of the institution's name is the save's failure, never a silent success.
TEST_F(FormSabitKayitTest, AFailureOfTheNameIsTheSavesFailure) {
  Form_Sabit form({true, true, QStringLiteral("Form_Sabit")});
  FormDriver f(&form);
  f.typeInto(QStringLiteral("W_OKUL_ADI"), QStringLiteral("YENİ AD"));
  f.key(Qt::Key_Tab);
  mvx::test::Fikstur(sabit()).execute(QStringLiteral(
      "CREATE TRIGGER ad_yazilamaz BEFORE UPDATE OF OkulAdi ON Okullar BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
  answers().answer(Answer::Ok);  // the failure
  EXPECT_FALSE(form.KAYITET());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(QStringLiteral("Sabit bilgiler kaydedilemedi")));
  EXPECT_EQ(sabitDeger("OkulAdi"), QStringLiteral("ESKİ AD"));
  EXPECT_EQ(durum().AktifKurumAdi, QStringLiteral("ESKİ AD"));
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

  // No: the other user's value stays, and no save is noted.
  answers().answer(Answer::No);
  EXPECT_FALSE(form.KAYITET());
  EXPECT_EQ(answers().messages().back().request.text, Cakisma::kSoru);
  EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(bordro(), durum().AktifAy)->Sb_Maas_Katsayisi, 0.77);

  // Yes: this screen's value is saved, and the save noted.
  answers().answer(Answer::Yes).answer(Answer::Ok);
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

namespace {

// Brings the tab of a grid to the front and types into its cell.
void gridYaz(Form_Sabit& form, const char* izgara, int satir, int sutun, const QString& metin) {
  auto* g = form.findChild<mvx::grid::GridView*>(QString::fromLatin1(izgara));
  ASSERT_TRUE(g);
  auto* sekmeler = form.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
  for (int i = 0; i < sekmeler->count(); ++i)
    if (sekmeler->widget(i)->isAncestorOf(g)) sekmeler->setCurrentIndex(i);
  mvx::test::hucreyeYaz(*g, satir, sutun, metin);
}

// Another user (a second connection) changed the month's tax brackets while this screen had the
// month open. A save that changed only a coefficient keeps his brackets and asks nothing; a save
// that edited the brackets too asks, and the answer decides.
TEST_F(FormSabitKayitTest, AnotherUsersBracketsAreNeverRevertedSilently) {
  const int ay = durum().AktifAy;
  const auto ustSinir = [&] { return Sabitler::GelirVergisiDilimleriOku(bordro(), ay).front().Sb_Bitis; };
  const auto baskasiDegistirir = [&] {
    mvx::test::BaskaKullanici baska(bordro());
    baska.db().execute(QStringLiteral("UPDATE Sabit_Gelir_Vergisi_Dilimleri SET Sb_Bitis = 123456 WHERE Sb_Ay = ? AND "
                                      "Sb_Bitis = (SELECT MIN(Sb_Bitis) FROM Sabit_Gelir_Vergisi_Dilimleri WHERE "
                                      "Sb_Ay = ? AND Sb_Bitis > 0)"),
                       {ay, ay});
  };
  {
    Form_Sabit form({true, true, QStringLiteral("Form_Sabit")});
    FormDriver f(&form);
    f.typeInto(QStringLiteral("w_maas_katsayisi"), QStringLiteral("0,5"));
    f.key(Qt::Key_Tab);
    baskasiDegistirir();
    answers().answer(Answer::Ok);  // the note of the save, and no question
    EXPECT_TRUE(form.KAYITET());
    EXPECT_EQ(ustSinir(), Para(123456)) << "not edited here: the other user's bracket stays";
    EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(bordro(), ay)->Sb_Maas_Katsayisi, 0.5);
  }
  for (const Answer cevap : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(int(cevap));
    bordro().execute(QStringLiteral("UPDATE Sabit_Gelir_Vergisi_Dilimleri SET Sb_Bitis = 110000 WHERE Sb_Ay = ? AND "
                                    "Sb_Bitis = 123456"),
                     {ay});
    Form_Sabit form({true, true, QStringLiteral("Form_Sabit")});
    FormDriver f(&form);
    gridYaz(form, "SpGelirVergisi", 1, 2, QStringLiteral("111.000"));
    baskasiDegistirir();
    answers().answer(cevap);
    if (cevap == Answer::Yes) answers().answer(Answer::Ok);  // the note of the save
    EXPECT_EQ(form.KAYITET(), cevap == Answer::Yes);
    bool soruldu = false;
    for (const auto& m : answers().messages()) soruldu = soruldu || m.request.text == Cakisma::kSoru;
    EXPECT_TRUE(soruldu) << "asked before overwriting his brackets";
    EXPECT_EQ(ustSinir(), cevap == Answer::Yes ? Para(111000) : Para(123456));
    answers().clear();
    form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
  }
}

}  // namespace
