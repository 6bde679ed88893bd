// The bank definition screens as a user drives them: the bank grid's rows, removal and save, the
// branch screen's number box and choice lists, the institution's bank number and its picker.

#include "bank/ekran/Form_BankaTanimlamalari.h"
#include "bank/ekran/SecimPaneli.h"
#include "bank/ekran/frmBankaSubeleri.h"
#include "bank/ekran/frmKurumBankalari.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include "BankaEkranHaklari.h"
#include "bank/BankaTanimlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "support/SablonluProgram.h"

namespace bankatanimekranlari_testleri {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using mvx::ui::test::sendKey;

using bankatest::kOkur;
using bankatest::kYazabilir;

// Adds two branches to the program's template data, which already has eight banks. The tests drive
// real forms: messages are answered from a queue filled beforehand, and what was stored is checked
// by reading the tables and not the screen.
class BankaTanimEkranlariTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    // Branch 3 belongs to bank 12 and branch 7 to bank 64. The gap between them and the highest
    // number, 7, matter to the tests that walk the branches or expect 8 as the next free number.
    sabit().execute(QStringLiteral("INSERT INTO BankaSubeleri (BankaSiraNo, BankaKodu, BankaAdi, BankaSubesi, "
                                   "BankaSubeKodu, BankaEmailAdresi) VALUES (3, 12, 'HALK BANKASI', 'ULUS', '0456', "
                                   "'ulus@halk.tr'), (7, 64, 'İŞ BANKASI', 'KIZILAY', '0789', '')"));
  }
  // Reads the codes from the table, so comparing them with the grid shows whether a change has
  // been saved.
  QStringList bankaKodlari() {
    QStringList l;
    for (const Banka::BankaKaydi& b : Banka::BankalariOku(sabit())) l << QString::number(b.kodu);
    return l;
  }
};

// ---- banks ----------------------------------------------------------------------------------------

TEST_F(BankaTanimEkranlariTest, TheBankGridKeepsTenRowsAndGrowsFromItsLastRow) {
  Form_BankaTanimlamalari f(kYazabilir);
  FormDriver d(&f);
  mvx::grid::GridView& g = f.grid();
  auto& s = g.sheet();
  // Eight banks are stored, so rows 9 and 10 are empty ones kept for typing.
  ASSERT_EQ(s.maxRows(), 10);
  EXPECT_EQ(s.text(1, 2), u"ZİRAAT BANKASI");
  EXPECT_EQ(s.text(8, 1), u"67");
  EXPECT_FALSE(f.davranis().isChanged());

  // Column 3 is where Enter leaves the row. On the last row it adds a new one and starts at its
  // first column, while Down below also adds a row but keeps the column.
  g.setActiveCell(10, 3);
  sendKey(&g, Qt::Key_Return);
  EXPECT_EQ(s.maxRows(), 11);
  EXPECT_EQ(g.activeRow(), 11);
  EXPECT_EQ(g.activeCol(), 1);
  g.setActiveCell(11, 2);
  sendKey(&g, Qt::Key_Down);
  EXPECT_EQ(s.maxRows(), 12);
  EXPECT_EQ(g.activeCol(), 2);

  // Removing a row of a 12-row grid leaves 11; of a 10-row grid, 10.
  struct Durum {
    int satir, kalan;
  };
  // The rounds follow on from each other: the first takes the grid from 12 rows to 11, the second
  // from 11 to 10.
  for (const Durum& r : {Durum{12, 11}, Durum{9, 10}}) {
    g.setActiveCell(r.satir, 1);
    // Reset in each round so that the mark found afterwards comes from this removal and not from
    // the one before.
    f.davranis().setChanged(false);
    answers().answer(Answer::Yes);
    f.BankaIptal();
    EXPECT_EQ(s.maxRows(), r.kalan);
    EXPECT_TRUE(f.davranis().isChanged());
  }
  // Both removals were confirmed, yet all eight banks are still stored.
  EXPECT_EQ(bankaKodlari().size(), 8) << "the table changes only at the save";
}

// A removal is first confirmed and then checked against the branches, so two messages appear: the
// question and the refusal. The row and the change mark must be as before.
TEST_F(BankaTanimEkranlariTest, ABankWithBranchesStaysInTheGrid) {
  Form_BankaTanimlamalari f(kYazabilir);
  FormDriver d(&f);
  f.grid().setActiveCell(2, 1);  // 12, HALK BANKASI: branch 3 is of it
  answers().answer(Answer::Yes).answer(Answer::Ok);
  f.BankaIptal();
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.text, u"İlgili bankaya ait kaydı silmek istediğinize emin misiniz?");
  EXPECT_TRUE(answers().messages()[1].request.text.startsWith(u"Bu bankaya ait şubeler var."));
  EXPECT_EQ(f.grid().sheet().text(2, 1), u"12");
  EXPECT_FALSE(f.davranis().isChanged());
}

TEST_F(BankaTanimEkranlariTest, AHalfRowIsRefusedAndNothingTypedIsLost) {
  Form_BankaTanimlamalari f(kYazabilir);
  FormDriver d(&f);
  auto& s = f.grid().sheet();
  // Row 9 is the first empty row after the eight stored banks.
  s.setText(9, 2, QStringLiteral("ŞEKERBANK"));  // a name without a code
  answers().answer(Answer::Ok);
  EXPECT_FALSE(f.Kaydet());
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(u"9. satırda banka kodu yok."));
  EXPECT_EQ(s.text(9, 2), u"ŞEKERBANK");
  // The kept messages are dropped so that the save below begins with an empty record.
  answers().clear();

  s.setText(9, 1, QStringLiteral("59"));
  // Changes the name of a stored bank in the same save that adds a new one: 67 must keep its code
  // and take the new name.
  s.setText(8, 2, QStringLiteral("YAPI VE KREDİ BANKASI"));
  EXPECT_TRUE(f.Kaydet());
  // The codes come back in ascending order, so the new 59 stands between 46 and 62 although it was
  // typed in the last row.
  EXPECT_EQ(bankaKodlari(), (QStringList{"1", "12", "15", "32", "46", "59", "62", "64", "67"}));
  EXPECT_EQ(Banka::BankaOku(sabit(), 67)->adi, u"YAPI VE KREDİ BANKASI");
  EXPECT_FALSE(f.davranis().isChanged());
}

// Both actions must be stopped before they do anything. Two messages in all mean that the removal
// did not even ask its question first.
TEST_F(BankaTanimEkranlariTest, WithoutTheWriteRightNothingIsSavedOrRemoved) {
  Form_BankaTanimlamalari f(kOkur);
  FormDriver d(&f);
  answers().answer(Answer::Ok).answer(Answer::Ok);
  EXPECT_FALSE(f.Kaydet());
  f.BankaIptal();
  ASSERT_EQ(answers().messages().size(), 2u);
  for (const auto& m : answers().messages())
    EXPECT_EQ(m.request.text, u"Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
  EXPECT_EQ(f.grid().sheet().maxRows(), 10);
}

TEST_F(BankaTanimEkranlariTest, TheDefaultsAreShownAndStoredOnlyBySaving) {
  // Leaves only banks 1 and 12, so row 3 starts empty and the defaults have something to fill in.
  sabit().execute(QStringLiteral("DELETE FROM Bankalar WHERE BankaKodu > 12"));
  Form_BankaTanimlamalari f(kYazabilir);
  FormDriver d(&f);
  EXPECT_EQ(f.grid().sheet().text(3, 1), QString());
  f.VarsayilanlariYukle();
  EXPECT_EQ(f.grid().sheet().text(8, 1), u"67");
  // Loading the defaults does not count as a change. That is why closing needs no queued answer
  // and the table keeps its two banks.
  EXPECT_FALSE(f.davranis().isChanged());
  f.close();  // asks nothing
  EXPECT_EQ(bankaKodlari(), (QStringList{"1", "12"}));
}

TEST_F(BankaTanimEkranlariTest, LeavingWithChangesAsksToSave) {
  Form_BankaTanimlamalari f(kYazabilir);
  FormDriver d(&f);
  f.grid().sheet().setText(9, 1, QStringLiteral("111"));
  f.grid().sheet().setText(9, 2, QStringLiteral("YENİ BANKA"));
  // The cells were set from code and not typed, so the change is marked by hand; the question on
  // leaving depends on this mark.
  f.davranis().markChanged();
  answers().answer(Answer::Yes);
  // Yes to the question saves and then lets the form close; both are checked below.
  d.key(Qt::Key_Escape);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, u"Değişiklikler kayıt edilsin mi?");
  EXPECT_EQ(answers().messages()[0].request.title, u"BANKA TANIMLAMALARI");
  EXPECT_TRUE(bankaKodlari().contains(u"111"_qs));
  EXPECT_FALSE(f.isVisible());
}

// ---- branches -------------------------------------------------------------------------------------

TEST_F(BankaTanimEkranlariTest, EnterInTheNumberBoxLoadsABranchOrOffersTheBanks) {
  frmBankaSubeleri f(kYazabilir);
  FormDriver d(&f);
  EXPECT_EQ(f.kutu(0).text(), u"8") << "the next free number";
  // None of these is a branch number: zero, a word and a negative. Enter must neither open the
  // bank list nor fill the boxes.
  for (const char* metin : {"0", "on", "-5"}) {
    d.typeInto(QStringLiteral("text_0"), QString::fromLatin1(metin));
    d.key(Qt::Key_Return);
    EXPECT_FALSE(f.panel().acik()) << metin;
    EXPECT_EQ(f.kutu(2).text(), QString()) << metin;
  }
  d.typeInto(QStringLiteral("text_0"), QStringLiteral("3"));
  d.key(Qt::Key_Return);
  EXPECT_EQ(f.kutu(1).text(), u"HALK BANKASI");
  EXPECT_EQ(f.kutu(2).text(), u"ULUS");
  EXPECT_EQ(f.kutu(5).text(), u"ulus@halk.tr");
  EXPECT_EQ(f.bankaKodu(), 12);
  // A branch that was found leads straight to its name box, and the same happens after a bank is
  // picked for a new one.
  EXPECT_EQ(d.focusedName(), u"text_2");

  // Typing in the number box clears the branch's boxes; a new number offers the banks.
  d.typeInto(QStringLiteral("text_0"), QStringLiteral("250"));
  EXPECT_EQ(f.kutu(2).text(), QString());
  d.key(Qt::Key_Return);
  ASSERT_TRUE(f.panel().acik());
  EXPECT_EQ(f.panel().title(), u"Banka Seçimi");
  // While a list is open the form's fields are locked, so the branch cannot change under the
  // choice being made.
  EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("Frame1"))->isEnabled());
  auto& s = f.panel().grid().sheet();
  EXPECT_EQ(s.text(1, 2), u"ZİRAAT BANKASI");
  EXPECT_EQ(s.maxRows(), 8);

  // Enter on a bank's row picks it.
  f.panel().grid().setActiveCell(7, 1);  // 64 İŞ BANKASI
  sendKey(&f.panel().grid(), Qt::Key_Return);
  EXPECT_FALSE(f.panel().acik());
  EXPECT_EQ(f.bankaKodu(), 64);
  EXPECT_EQ(f.kutu(1).text(), u"İŞ BANKASI");
  EXPECT_EQ(d.focusedName(), u"text_2");

  // Typed without naming a box: the text lands in text_2 only because picking the bank put the
  // focus there.
  d.type(QStringLiteral("BAHÇELİEVLER"));
  answers().answer(Answer::Ok);
  d.key(Qt::Key_F2);
  ASSERT_FALSE(answers().messages().empty());
  EXPECT_EQ(answers().messages().back().request.text,
            u"250 numaralı şube kaydedildi: İŞ BANKASI - BAHÇELİEVLER.\nSıradaki şubeyi yazabilirsiniz.");
  const auto sube = Banka::SubeOku(sabit(), 250);
  ASSERT_TRUE(sube.has_value());
  EXPECT_EQ(sube->bankaKodu, 64);
  EXPECT_EQ(sube->subesi, u"BAHÇELİEVLER");
  // Ready for the next branch of the same bank.
  EXPECT_EQ(f.kutu(0).text(), u"251");
  EXPECT_EQ(f.kutu(1).text(), u"İŞ BANKASI");
  EXPECT_EQ(f.kutu(2).text(), QString());
  EXPECT_EQ(d.focusedName(), u"text_0");
}

TEST_F(BankaTanimEkranlariTest, ABranchSaveNeedsABankAName) {
  frmBankaSubeleri f(kYazabilir);
  FormDriver d(&f);
  // The name is given and the bank is not, so only the missing bank can be the reason for the
  // refusal. The number box holds 8, the next free number.
  d.typeInto(QStringLiteral("text_2"), QStringLiteral("ULUS"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CmdSave"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, u"Lütfen banka adını seçiniz.");
  EXPECT_FALSE(Banka::SubeOku(sabit(), 8).has_value());

  // A missing branch name is said, and the focus goes to its box.
  answers().clear();
  d.click(QStringLiteral("cmdBankaAdiSec"));
  // The signal is sent directly in place of a mouse double click; row 1 is the bank to pick.
  emit f.panel().grid().cellDoubleClicked(1, 1);
  f.kutu(2).clear();
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CmdSave"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            u"Şubenin adını \"Banka Şubesi\" kutusuna yazınız; şube kaydedilmedi.");
  EXPECT_EQ(d.focusedName(), u"text_2");
  EXPECT_FALSE(Banka::SubeOku(sabit(), 8).has_value());

  // A save empties the form for the next branch and says what it saved.
  answers().clear();
  d.typeInto(QStringLiteral("text_2"), QStringLiteral("ULUS"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CmdSave"));
  // Checked first, because the expected message below is built from this stored branch.
  ASSERT_TRUE(Banka::SubeOku(sabit(), 8).has_value());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            QStringLiteral("8 numaralı şube kaydedildi: %1 - ULUS.\nSıradaki şubeyi yazabilirsiniz.")
                .arg(Banka::SubeOku(sabit(), 8)->bankaAdi.trimmed()));
  EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Information);
}

TEST_F(BankaTanimEkranlariTest, BranchesAreWalkedAndDeleted) {
  frmBankaSubeleri f(kYazabilir);
  FormDriver d(&f);
  // The form opens on the free number 8, so one step back reaches 7, the highest stored branch. A
  // step forward from there has nowhere to go.
  d.click(QStringLiteral("Cmd_Previous"));
  EXPECT_EQ(f.kutu(0).text(), u"7");
  EXPECT_EQ(f.kutu(2).text(), u"KIZILAY");
  d.click(QStringLiteral("Cmd_Next"));
  EXPECT_EQ(f.kutu(0).text(), u"7") << "the highest number stays";

  // The branch list picks a branch by its number.
  d.click(QStringLiteral("Cmd_load_banka"));
  ASSERT_TRUE(f.panel().acik());
  EXPECT_EQ(f.panel().title(), u"Banka Şubeleri");
  EXPECT_EQ(f.panel().grid().sheet().text(1, 2), u"HALK BANKASI ULUS");
  auto& s = f.panel().grid().sheet();
  // Two branches are stored; the other five rows are empty and can still be clicked.
  ASSERT_EQ(s.maxRows(), 7);
  // An empty row closes the list and changes nothing.
  emit f.panel().grid().cellDoubleClicked(1, 7);
  EXPECT_FALSE(f.panel().acik());
  EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("Frame1"))->isEnabled());
  EXPECT_EQ(f.kutu(0).text(), u"7");
  d.click(QStringLiteral("Cmd_load_banka"));
  // The signal takes the column first and then the row, the other way round from setActiveCell.
  // This is row 1, branch 3.
  emit f.panel().grid().cellDoubleClicked(2, 1);
  EXPECT_EQ(f.kutu(0).text(), u"3");
  EXPECT_EQ(f.kutu(2).text(), u"ULUS");

  // Deleting the lowest branch leaves its number with the boxes empty.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  // Two answers are queued, one for the question and one for the notice that follows it.
  d.key(Qt::Key_F3);
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.text, u"3 Nolu Bankayı Silmek İstediğinizden Emin misiniz?");
  EXPECT_EQ(answers().messages()[1].request.text, u"Banka Kaydı İptal Edilmiştir.");
  EXPECT_FALSE(Banka::SubeOku(sabit(), 3).has_value());
  EXPECT_EQ(f.kutu(0).text(), u"3");
  EXPECT_EQ(f.kutu(2).text(), QString());

  // A number without a branch is said so.
  answers().clear();
  // Whether the branch exists is looked up only after the question, so this case needs two answers
  // as well.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  d.key(Qt::Key_F3);
  EXPECT_EQ(answers().messages()[1].request.text, u"Bu numarada banka şubesi yok.");
}

TEST_F(BankaTanimEkranlariTest, EscClosesTheListFirst) {
  frmBankaSubeleri f(kYazabilir);
  FormDriver d(&f);
  d.click(QStringLiteral("Cmd_load_banka"));
  ASSERT_TRUE(f.panel().acik());
  // The key goes to the list's grid, which has to use it up; if it also reached the form, one
  // press would close both.
  sendKey(&f.panel().grid(), Qt::Key_Escape);
  EXPECT_FALSE(f.panel().acik());
  EXPECT_TRUE(f.isVisible());
  d.key(Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
}

// ---- the institution's banks -----------------------------------------------------------------------

TEST_F(BankaTanimEkranlariTest, OnlyOneAndTwoAreInstitutionBankNumbers) {
  // Stored as bank 2, leaving number 1 without a row, so the test can move between a filled and an
  // empty number.
  bordro().execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaKodu, BankaSubeSiraNo, BankaAdi, "
                                  "BankaSubesi, BankaSubeKodu, BankaKurumHesapNo) VALUES (2, 64, 7, 'İŞ BANKASI', "
                                  "'KIZILAY', '0789', '12345')"));
  frmKurumBankalari f(kYazabilir);
  FormDriver d(&f);
  EXPECT_EQ(f.kutu(5).text(), u"1");
  // The text itself must be 1 or 2. Both 01 and a 1 with a blank before it are refused, although
  // they would be read as the number 1.
  for (const char* metin : {"01", "3", " 1"}) {
    answers().answer(Answer::Ok);
    d.typeInto(QStringLiteral("text_5"), QString::fromLatin1(metin));
    // Moving the focus away is what triggers the check. On a refusal the old number returns and
    // the focus goes back to the box.
    d.focus(QStringLiteral("text_3"));
    ASSERT_EQ(answers().messages().size(), 1u) << metin;
    EXPECT_EQ(answers().messages()[0].request.text,
              u"Kurumun çalıştığı banka sayısı en fazla 2 tane girilebilir. 1 ve 2 rakamlarını deneyiniz.");
    EXPECT_EQ(answers().messages()[0].request.title, u"Banka Sıra No");
    EXPECT_EQ(f.kutu(5).text(), u"1") << metin;
    EXPECT_EQ(d.focusedName(), u"text_5");
    // Needed because each round expects exactly one message.
    answers().clear();
  }
  d.typeInto(QStringLiteral("text_5"), QStringLiteral("2"));
  d.focus(QStringLiteral("text_3"));
  EXPECT_EQ(f.kutu(0).text(), u"İŞ BANKASI");
  EXPECT_EQ(f.kutu(3).text(), u"12345");
  // The number of the branch has no box of its own but is loaded with the bank, as the save has to
  // store it too.
  EXPECT_EQ(f.subeSiraNo(), 7);
  d.typeInto(QStringLiteral("text_5"), QStringLiteral("1"));
  d.focus(QStringLiteral("text_3"));
  EXPECT_EQ(f.kutu(0).text(), QString()) << "a number without a row clears the boxes";

  // Nothing picked: the save is refused.
  answers().answer(Answer::Ok);
  // The number box shows 1, whose boxes were just cleared, so the save has no bank to store.
  d.click(QStringLiteral("CmdSave"));
  EXPECT_EQ(answers().messages()[0].request.text, u"Lütfen banka adını seçiniz.");
  EXPECT_FALSE(Banka::KurumBankasiOku(bordro(), 1).has_value());
}

TEST_F(BankaTanimEkranlariTest, AnInstitutionBankIsPickedFromTheBranchesAndSaved) {
  frmKurumBankalari f(kYazabilir);
  FormDriver d(&f);
  // The institution has no bank: its list shows the branches instead.
  d.click(QStringLiteral("Cmd_load_banka"));
  ASSERT_TRUE(f.subePaneli().acik());
  EXPECT_FALSE(f.kurumPaneli().acik());
  auto& s = f.subePaneli().grid().sheet();
  // Two branches and eleven empty rows; a double click on the last one closes the list without
  // picking.
  EXPECT_EQ(s.maxRows(), 13);
  emit f.subePaneli().grid().cellDoubleClicked(1, 13);  // an empty row
  EXPECT_EQ(f.kutu(0).text(), QString());
  d.click(QStringLiteral("cmdGenelBankalar"));
  // Column 1, row 2: the branches are listed with 3 first and 7 second.
  emit f.subePaneli().grid().cellDoubleClicked(1, 2);  // branch 7
  EXPECT_EQ(f.kutu(0).text(), u"İŞ BANKASI");
  EXPECT_EQ(f.kutu(1).text(), u"KIZILAY");
  EXPECT_EQ(f.kutu(2).text(), u"0789");
  EXPECT_EQ(d.focusedName(), u"text_3");
  // The apostrophe would end a quoted text early if the account were written into the SQL
  // statement itself. It must come back unchanged from the table.
  d.type(QStringLiteral("12'345"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CmdSave"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, u"Kurumun 1 numaralı bankası kaydedildi: İŞ BANKASI - KIZILAY.");
  answers().clear();
  const auto b = Banka::KurumBankasiOku(bordro(), 1);
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->bankaKodu, 64);
  EXPECT_EQ(b->subeSiraNo, 7);
  EXPECT_EQ(b->kurumHesapNo, u"12'345");

  d.click(QStringLiteral("Cmd_load_banka"));
  // The same button now opens the institution's own banks, since it has one after the save.
  ASSERT_TRUE(f.kurumPaneli().acik());
  EXPECT_EQ(f.kurumPaneli().grid().sheet().maxRows(), 1);
  EXPECT_EQ(f.kurumPaneli().grid().sheet().text(1, 2), u"İŞ BANKASI KIZILAY");
  sendKey(&f.kurumPaneli().grid(), Qt::Key_Escape);
  EXPECT_FALSE(f.kurumPaneli().acik());

  // Deleting: bank 1 goes; a second delete says there is none.
  answers().answer(Answer::Yes).answer(Answer::Ok).answer(Answer::Yes).answer(Answer::Ok);
  d.click(QStringLiteral("CmdDelete"));
  d.click(QStringLiteral("CmdDelete"));
  ASSERT_EQ(answers().messages().size(), 4u);
  EXPECT_EQ(answers().messages()[0].request.text, u"Kuruma Ait 1 Nolu Bankayı Silmek İstediğinizden Emin misiniz?");
  EXPECT_EQ(answers().messages()[1].request.text, u"Kuruma Ait Banka Kaydı İptal Edilmiştir.");
  EXPECT_EQ(answers().messages()[3].request.text, u"Bu numarada kurum bankası yok.");
  EXPECT_FALSE(Banka::KurumBankasiOku(bordro(), 1).has_value());
  EXPECT_EQ(f.kutu(0).text(), QString());
}

}  // namespace bankatanimekranlari_testleri
