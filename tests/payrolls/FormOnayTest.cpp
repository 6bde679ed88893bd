// The approval dialog as a user drives it: ticking blocks by their frames, typing lines, leaving by
// "Çı&kış", Esc or the window's close, with and without the write right.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "payrolls/ekran/Form_Onay.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// Gives month 2 two approval texts and reads results back from the databases, so the tests check
// what was stored and not only what the form shows. The texts live in the payroll database
// (bordro) and the ticks of a list in the shared one (sabit); a save can touch either or both.
class FormOnayTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 2;
    // One column holds all lines of a block, each 30 characters wide. "DÜZENLEYEN" is padded to
    // 30, so "AYŞE YILMAZ" starts the second line; the unpadded text of block 2 is read as its
    // first line.
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ?, SB_ONAY2 = 'TAHAKKUK MEMURU' WHERE Sb_Ay = 2"),
                     {QStringLiteral("DÜZENLEYEN").leftJustified(30) + QStringLiteral("AYŞE YILMAZ")});
  }
  // A column name cannot be a bound value, so the block number is put into the statement text.
  QString onay(int blok) const {
    return bordro().lookup(QStringLiteral("SELECT SB_ONAY%1 FROM Sabit_Bilgiler WHERE Sb_Ay = 2").arg(blok)).toString();
  }
  // Tells whether the list's choice was ever saved: 0 before the first save, 1 after it, and still
  // 1 after later ones if they update the row.
  qint64 listeSatiri() const {
    return sayi(sabit(), QStringLiteral("SELECT count(*) FROM ListeBilgileri WHERE ListeAdi = 'frmKisiselBordro'"));
  }
  // A block is ticked by clicking its frame, so the click lands near the top left corner, away
  // from the line boxes inside it.
  static void tikla(Form_Onay& f, int blok) { mvx::ui::test::mouseClick(f.blokCercevesi(blok), Qt::LeftButton, {8, 4}); }
};

TEST_F(FormOnayTest, ShowsTheMonthsTextsAndTheListsChoice) {
  // Ticks are stored as -1, so blocks 1 and 4 are chosen. The row has to be there before the form
  // opens.
  sabit().execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeOnaySayisi, ListeOnayOrtala, "
                                 "ListeOnay1, ListeOnay4) VALUES ('frmKisiselBordro', 0, 5, 1, -1, -1)"));
  Form_Onay f(QStringLiteral("frmKisiselBordro"), true);
  FormDriver d(&f);
  EXPECT_EQ(f.windowTitle(), "ONAY SEÇİMİ");
  EXPECT_EQ(f.satirKutusu(1, 1)->text(), "DÜZENLEYEN");
  EXPECT_EQ(f.satirKutusu(1, 2)->text(), "AYŞE YILMAZ");
  EXPECT_EQ(f.satirKutusu(2, 1)->text(), "TAHAKKUK MEMURU");
  EXPECT_EQ(f.blokCercevesi(3)->title(), "Onay-3 ");
  // The count is the ticks counted, not the stored 5.
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("wwonaysayisi")).text(), "2");
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("wwortala")).isChecked());
  // A ticked block is recognised by this background colour; block 2, not ticked, must not have it.
  EXPECT_EQ(f.blokCercevesi(1)->palette().color(QPalette::Window), QColor(255, 255, 200));
  EXPECT_NE(f.blokCercevesi(2)->palette().color(QPalette::Window), QColor(255, 255, 200));
  EXPECT_FALSE(d.get<QLabel>(QStringLiteral("lblSabitYok")).isVisible());
  d.click(QStringLiteral("Cmd_Exit"));  // nothing changed: nothing written
  EXPECT_EQ(onay(2), "TAHAKKUK MEMURU");
}

TEST_F(FormOnayTest, ExitSavesTheTicksAndTheTexts) {
  Form_Onay f(QStringLiteral("frmKisiselBordro"), true);
  FormDriver d(&f);
  // Each click toggles. Block 3 goes on, off and on again, which leaves 1, 3 and 5 ticked and a
  // count of 3.
  for (int blok : {1, 3, 5, 3, 3}) tikla(f, blok);
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("wwonaysayisi")).text(), "3");
  // The outer spaces must be trimmed before storing, and the apostrophe must get through the SQL
  // unharmed.
  d.typeInto(QStringLiteral("wonay2_2"), QStringLiteral("  Ali O'Kan "));
  // Answers are queued before the action that raises the message, because the click returns only
  // after the message has been answered.
  answers().answer(Answer::Ok);  // what was stored
  d.click(QStringLiteral("Cmd_Exit"));
  EXPECT_FALSE(f.isVisible());
  // ASSERT instead of EXPECT, so the test stops here when there is no message and the index below
  // is never out of range.
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            "ŞUBAT ayının onay metinleri ve bu listenin onay seçimi (3 onay) kaydedildi.");
  // The stored text is padded to 90 characters, three lines of 30. The empty third line is why
  // "Ali O'Kan" is padded to 60.
  EXPECT_EQ(onay(2), QStringLiteral("TAHAKKUK MEMURU").leftJustified(30) + QStringLiteral("Ali O'Kan").leftJustified(60));
  // Packs four columns into one number: 3 * 1000 + 1 * 100 + 1 * 10 + 0 = 3110, so three
  // approvals, 1 in ListeNushaSayisi and ListeIsaretli, and centring off.
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT ListeOnaySayisi * 1000 + ListeNushaSayisi * 100 + ListeIsaretli * 10 + "
                                         "ListeOnayOrtala FROM ListeBilgileri WHERE ListeAdi = 'frmKisiselBordro'")),
            3110);
  // Three ticks of -1 add up to -3. A wrongly stored tick on block 2 or 4 would be subtracted and
  // give -2.
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT ListeOnay1 + ListeOnay3 + ListeOnay5 - ListeOnay2 - ListeOnay4 FROM "
                                         "ListeBilgileri WHERE ListeAdi = 'frmKisiselBordro'")),
            -3);
}

TEST_F(FormOnayTest, EscSavesAndTheWindowsCloseAsks) {
  {
    Form_Onay f(QStringLiteral("frmKisiselBordro"), true);
    FormDriver d(&f);
    // Only the ticks change here, so the message below names the list's choice and leaves out the
    // texts.
    tikla(f, 4);
    answers().answer(Answer::Ok);  // what was stored
    d.key(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(answers().messages().back().request.text, "Bu listenin onay seçimi (1 onay) kaydedildi.");
  }
  EXPECT_EQ(listeSatiri(), 1);
  {
    // A new form on the same list must find the tick saved by the first one.
    Form_Onay f(QStringLiteral("frmKisiselBordro"), true);
    FormDriver d(&f);
    EXPECT_TRUE(f.secili(4));
    d.typeInto(QStringLiteral("wonay5_1"), QStringLiteral("SAYMAN"));
    // "No" still closes the form; only the typed text is lost, which the lookup below confirms.
    answers().answer(Answer::No);  // the question before leaving: changes dropped
    f.close();
    EXPECT_FALSE(f.isVisible());
  }
  EXPECT_EQ(onay(5).trimmed(), "");
  {
    Form_Onay f(QStringLiteral("frmKisiselBordro"), true);
    FormDriver d(&f);
    d.typeInto(QStringLiteral("wonay5_1"), QStringLiteral("SAYMAN"));
    // Two answers in the order they are used: the question before leaving, then the message about
    // what was stored.
    answers().answer(Answer::Yes);
    answers().answer(Answer::Ok);  // what was stored
    f.close();
    EXPECT_EQ(answers().messages().back().request.text, "ŞUBAT ayının onay metinleri kaydedildi.");
  }
  EXPECT_EQ(onay(5).trimmed(), "SAYMAN");
}

TEST_F(FormOnayTest, WithoutTheWriteRightNothingChanges) {
  Form_Onay f(QStringLiteral("frmKisiselBordro"), false);
  FormDriver d(&f);
  EXPECT_TRUE(f.satirKutusu(1, 1)->isReadOnly());
  answers().answer(Answer::Ok);  // the rights message
  // The click must raise the refusal and leave the block unticked. The centring box below gets the
  // same treatment, which makes two messages in all; leaving adds none, since there is nothing to
  // save.
  tikla(f, 2);
  EXPECT_FALSE(f.secili(2));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("wwortala"));
  EXPECT_FALSE(d.get<QCheckBox>(QStringLiteral("wwortala")).isChecked());
  d.click(QStringLiteral("Cmd_Exit"));
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(listeSatiri(), 0);
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.text, mvx::ui::kWriteRefusalText);
}

TEST_F(FormOnayTest, AMonthWithoutConstantsSaysSoAndSavesOnlyTheTicks) {
  // Without the month's row there is nowhere to store texts, so the boxes are read-only even
  // though the write right is given.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 2"));
  Form_Onay f(QStringLiteral("frmKisiselBordro"), true);
  FormDriver d(&f);
  EXPECT_TRUE(d.get<QLabel>(QStringLiteral("lblSabitYok")).isVisible());
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("lblSabitYok")).text(), "Bu ay için sabit bilgi girilmemiş.");
  EXPECT_TRUE(f.satirKutusu(1, 1)->isReadOnly());
  tikla(f, 1);
  answers().answer(Answer::Ok);  // what was stored
  d.click(QStringLiteral("Cmd_Exit"));
  // The save must not create the missing row of constants; only the list's choice is written.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT count(*) FROM Sabit_Bilgiler WHERE Sb_Ay = 2")), 0);
  EXPECT_TRUE(sabit().lookup(QStringLiteral("SELECT ListeOnay1 FROM ListeBilgileri WHERE ListeAdi = 'frmKisiselBordro'")).toBool());
}

TEST_F(FormOnayTest, AFailedSaveIsReportedAndKeepsTheDialogOpen) {
  Form_Onay f(QStringLiteral("frmKisiselBordro"), true);
  FormDriver d(&f);
  tikla(f, 1);
  d.typeInto(QStringLiteral("wonay1_3"), QStringLiteral("MÜDÜR"));
  // Dropped after the form has opened, so loading succeeds and only the save fails. The texts go
  // to a different database that is still intact, which is what makes the check on block 1
  // meaningful.
  sabit().execute(QStringLiteral("DROP TABLE ListeBilgileri"));
  answers().answer(Answer::Ok);  // the error
  d.click(QStringLiteral("Cmd_Exit"));
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.satirKutusu(1, 3)->text(), "MÜDÜR");
  EXPECT_TRUE(f.secili(1));
  // The texts and the ticks are one save: neither went through.
  EXPECT_EQ(onay(1).trimmed(), QStringLiteral("DÜZENLEYEN").leftJustified(30) + QStringLiteral("AYŞE YILMAZ"));
  // The changes are still unsaved, so closing asks again; "No" lets the form go.
  answers().answer(Answer::No);
  f.close();
}

// The shared database held by another program: neither the texts nor the choice are stored, the
// officer is warned by the file's name, and the dialog stays with what was typed.
TEST_F(FormOnayTest, AHeldSharedDatabaseStoresNeitherPartAndSaysSo) {
  Form_Onay f(QStringLiteral("frmKisiselBordro"), true);
  FormDriver d(&f);
  tikla(f, 2);
  d.typeInto(QStringLiteral("wonay1_3"), QStringLiteral("MÜDÜR"));
  const QString once = onay(1);
  // Shortens SQLite's wait for a lock to 30 milliseconds on both connections, so the refused save
  // fails quickly.
  for (const mvx::db::Database& db : {sabit(), bordro()}) db.execute(QStringLiteral("PRAGMA busy_timeout = 30"));
  {
    mvx::db::ScopedDatabase okuyan(QStringLiteral("okuyan"), sabit().filePath(), mvx::db::OpenMode::ReadWrite);
    // BEGIN alone takes no lock in SQLite. The read after it takes a shared lock that lasts until
    // ROLLBACK, and with a rollback journal that keeps other connections from committing.
    okuyan.db().execute(QStringLiteral("BEGIN"));
    okuyan.db().lookup(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    answers().answer(Answer::Ok);  // the warning
    d.click(QStringLiteral("Cmd_Exit"));
    okuyan.db().execute(QStringLiteral("ROLLBACK"));
  }
  EXPECT_TRUE(f.isVisible());
  // The payroll database was not held, yet its text must be unchanged too, because the two parts
  // are stored together or not at all.
  EXPECT_EQ(onay(1), once);
  EXPECT_EQ(listeSatiri(), 0);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Warning);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(
      QStringLiteral("SABIT.MDB dosyası üzerinde şu anda başka bir kullanıcı")))
      << answers().messages()[0].request.text.toStdString();
  answers().answer(Answer::No);
  f.close();
}

}  // namespace
