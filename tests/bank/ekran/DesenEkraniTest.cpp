// The layout designer as a user drives it: a bank chosen and its layout shown, fields picked into
// the record of the chosen tab, rows removed and renumbered, the options, the save and its
// refusals, a standard layout taken from the template.

#include "bank/ekran/Form_Disket_Kayit_Deseni_Hazirlama.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "BankaEkranHaklari.h"
#include "bank/ekran/SecimPaneli.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "support/SablonluProgram.h"

namespace desenekrani_testleri {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using namespace Banka;

using bankatest::kOkur;
using bankatest::kYazabilir;

// Drives the layout designer form against a database prepared by SablonluProgram and checks both
// what the grids show and what DisketDeseniOku reads back. SetUp adds bank 5 without a layout and
// a stored layout for bank 64, so a test can begin from an empty or a filled design. bankaSec and
// yildiz emit the grid signals that a user's double click or button press would raise, and
// satirlar turns a record's rows into comparable text. Message boxes take their replies from
// answers(), so a reply is queued before the action that asks.
class DesenEkraniTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sabit().execute(QStringLiteral("INSERT INTO Bankalar (BankaKodu, BankaAdi) VALUES (5, 'ŞEKERBANK')"));
    // Each field of a record takes nine characters: a code padded to three, a two-digit ordinal, a
    // two-digit width, one fill character and the alignment, 1 for right. "K1 0103 1" is thus K1,
    // first, 3 wide, blank filled, right aligned. The general entry bound below uses 19 characters
    // a field instead: code 2, caption 15, width 2. There G1 is blank and G2 is DEKONT NO with
    // width 10.
    sabit().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, "
                                   "Dsc_PersonelFormati, Dsc_GenelFormatBilgileri, Dsc_SonucFormati, Dsc_Sonuc_Kaydi, "
                                   "Dsc_KurusIsareti) VALUES (64, -1, 'K1 0103 1G2 0210 0', 'P4 0125 0P6 0215 1', ?, "
                                   "'S2 0108 1', -1, 2)"),
                    {QStringLiteral("G1") + QString(17, u' ') + QStringLiteral("G2") +
                     QStringLiteral("DEKONT NO").rightJustified(15) + QStringLiteral("10")});
  }
  // Picks bank `kodu` in the bank list, as a double click on its row does.
  static void bankaSec(Form_Disket_Kayit_Deseni_Hazirlama& f, int kodu) {
    f.BankaSecimiGoster();
    const auto& s = f.bankaPaneli().grid().sheet();
    for (int r = 1; r <= s.maxRows(); ++r)
      if (s.text(r, 1) == QString::number(kodu)) {
        // The signal takes column then row, the reverse of sheet().text, which takes row then
        // column.
        emit f.bankaPaneli().grid().cellDoubleClicked(2, r);
        return;
      }
    FAIL() << "no bank " << kodu;
  }
  static QStringList satirlar(const Form_Disket_Kayit_Deseni_Hazirlama& f, int kayit) {
    QStringList l;
    // The brackets tell an empty fill, as in a row just picked, from a blank one read out of a
    // stored layout. The last figure is the alignment, 1 for right and 0 for left.
    for (const DesenSatiri& s : f.satirlar(kayit))
      l << QStringLiteral("%1 %2 %3 %4 [%5] %6").arg(s.kod, s.sira, s.baslik, s.genislik, s.dolgu).arg(s.sagaYasli);
    return l;
  }
  // Column and row together name the field. In these tests column 4 picks P fields, 12 picks G
  // fields and 16 picks S fields, with the field's number as the row, so (16, 11) picks S11.
  static void yildiz(Form_Disket_Kayit_Deseni_Hazirlama& f, int sutun, int satir) {
    emit f.secimListesi().buttonClicked(sutun, satir);
  }
};

TEST_F(DesenEkraniTest, AChosenBanksLayoutIsShownRecordByRecord) {
  Form_Disket_Kayit_Deseni_Hazirlama f(kYazabilir);
  FormDriver d(&f);
  // Before a bank is chosen these two tabs are disabled and the personnel tab is current. The -1
  // flags in bank 64's layout are what enable the institution and result tabs further down.
  EXPECT_FALSE(f.sekmeler().isTabEnabled(KurumKaydi1));
  EXPECT_FALSE(f.sekmeler().isTabEnabled(SonucKaydi));
  EXPECT_EQ(f.sekmeler().currentIndex(), PersonelKaydi);
  bankaSec(f, 64);
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtBankaKodu")).text(), u"64");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtBankaAdi")).text(), u"İŞ BANKASI");
  EXPECT_EQ(d.get<QComboBox>(QStringLiteral("cmbKurus")).currentText(), u"İşaretsiz Çıksın");
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("Chk_Kurum_Ayri_Kayit")).isChecked());
  EXPECT_TRUE(f.sekmeler().isTabEnabled(KurumKaydi2));
  EXPECT_TRUE(f.sekmeler().isTabEnabled(SonucKaydi));
  EXPECT_EQ(satirlar(f, KurumKaydi1), (QStringList{"K1 1 ŞUBE KODU 3 [ ] 1", "G2 2 DEKONT NO 10 [ ] 0"}));
  EXPECT_EQ(satirlar(f, PersonelKaydi), (QStringList{"P4 1 ADI SOYADI 25 [ ] 0", "P6 2 NET ÖDENEN 15 [ ] 1"}));
  EXPECT_EQ(satirlar(f, SonucKaydi), (QStringList{"S2 1 KİŞİ SAYISI 8 [ ] 1"}));
  EXPECT_EQ(f.kayitGridi(PersonelKaydi).sheet().displayText(2, 6), u"Sağa");
  EXPECT_EQ(f.kayitGridi(PersonelKaydi).sheet().displayText(1, 6), u"Sola");
  EXPECT_EQ(f.secimListesi().sheet().text(2, 10), u"DEKONT NO") << "the general captions by their code";
  // G1 was stored with nothing but blanks as its caption, which must show as no text.
  EXPECT_EQ(f.secimListesi().sheet().text(1, 10), QString());
  EXPECT_EQ(d.focusedName(), u"cmdBankaSecimi");

  // A bank without a layout: empty records, points for kuruş, the options as they were.
  bankaSec(f, 5);
  for (int k = 0; k < kKayitSayisi; ++k) EXPECT_EQ(f.kayitGridi(k).sheet().maxRows(), 0) << k;
  EXPECT_EQ(d.get<QComboBox>(QStringLiteral("cmbKurus")).currentIndex(), KurusNokta);
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("Chk_Kurum_Ayri_Kayit")).isChecked());
  EXPECT_EQ(f.secimListesi().sheet().text(2, 10), QString());
}

TEST_F(DesenEkraniTest, APickedFieldGoesIntoTheChosenRecordAndIsSaved) {
  Form_Disket_Kayit_Deseni_Hazirlama f(kYazabilir);
  FormDriver d(&f);
  bankaSec(f, 5);
  yildiz(f, 4, 1);    // P1
  yildiz(f, 4, 13);   // P13 has no caption
  yildiz(f, 12, 3);   // G3 has none yet
  // Three picks give one row, because a field without a caption is passed over. The new row starts
  // with the next ordinal, the width 12 that P1 brings, an empty fill and left alignment.
  EXPECT_EQ(satirlar(f, PersonelKaydi), QStringList{"P1 1 ADI 12 [] 0"});

  d.click(QStringLiteral("Chk_Sonuc_Ayri_Kayit"));
  f.sekmeler().setCurrentIndex(SonucKaydi);
  EXPECT_EQ(f.hedef(), SonucKaydi);
  // G3 can be picked only once column 10 of its row holds a caption. It brings no width, so its
  // row starts at 0 until the width cell, column 4 of the record grid, is set to 30.
  f.secimListesi().sheet().setText(3, 10, QStringLiteral("AÇIKLAMA"));
  yildiz(f, 12, 3);  // G3
  yildiz(f, 16, 11);  // S11
  EXPECT_EQ(satirlar(f, SonucKaydi), (QStringList{"G3 1 AÇIKLAMA 0 [] 0", "S11 2 SATIR SAYISI 8 [] 0"}));
  f.kayitGridi(SonucKaydi).sheet().setText(1, 4, QStringLiteral("30"));

  // Clearing the option keeps the rows; they are saved, the flag false.
  d.click(QStringLiteral("Chk_Sonuc_Ayri_Kayit"));
  EXPECT_EQ(f.sekmeler().currentIndex(), PersonelKaydi);
  EXPECT_EQ(f.kayitGridi(SonucKaydi).sheet().maxRows(), 2);
  answers().answer(mvx::ui::Answer::Ok);
  d.key(Qt::Key_F2);
  // The save says what it stored.
  const QString banka = d.get<QLineEdit>(QStringLiteral("txtBankaAdi")).text().trimmed();
  ASSERT_FALSE(banka.isEmpty());
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Banka dosyası kayıt deseni kaydedildi: %1.").arg(banka));
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Information);
  const std::optional<DisketDeseni> k = DisketDeseniOku(sabit(), 5);
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(k->personelFormati, u"P1 0112 0");
  // G3 is padded to three characters while S11 fills them, so the text splits into G3, 01, 30,
  // blank, 0 and then S11, 02, 08, blank, 0. The empty fill of a picked row is stored as a blank.
  EXPECT_EQ(k->sonucFormati, u"G3 0130 0S110208 0");
  EXPECT_FALSE(k->sonucKaydi);
  EXPECT_EQ(GenelTanimlariOku(k->genelFormatBilgileri).value(3).baslik, u"AÇIKLAMA");
}

TEST_F(DesenEkraniTest, RowsAreRemovedAndRenumbered) {
  Form_Disket_Kayit_Deseni_Hazirlama f(kYazabilir);
  FormDriver d(&f);
  bankaSec(f, 5);
  for (int satir : {1, 2, 4}) yildiz(f, 4, satir);  // P1, P2, P4
  mvx::grid::GridView& g = f.kayitGridi(PersonelKaydi);

  // Ordinal 3 becomes 1: the row that held 1 takes 3, and the rows are sorted.
  emit g.cellDoubleClicked(2, 3);
  ASSERT_TRUE(g.editMode());
  d.type(QStringLiteral("1"));
  d.key(Qt::Key_Return);
  mvx::ui::test::processEvents();
  // P4 goes from 3 to 1, P1, which held 1, takes 3, and P2 keeps 2, so the ordinals stay unique.
  EXPECT_EQ(satirlar(f, PersonelKaydi),
            (QStringList{"P4 1 ADI SOYADI 25 [] 0", "P2 2 SOYADI 13 [] 0", "P1 3 ADI 12 [] 0"}));
  EXPECT_TRUE(g.sheet().isLocked(1, 2)) << "locked again";
  // 7 is beyond the three rows: 3 comes back.
  emit g.cellDoubleClicked(2, 3);
  d.type(QStringLiteral("7"));
  d.key(Qt::Key_Return);
  mvx::ui::test::processEvents();
  EXPECT_EQ(g.sheet().text(3, 2), u"3");

  // Removing the middle row keeps the others' ordinals, and so does the save.
  emit g.buttonClicked(7, 2);
  // A removal may leave a gap: the ordinals stay 1 and 3, and the saved text carries 03 for P1.
  EXPECT_EQ(satirlar(f, PersonelKaydi), (QStringList{"P4 1 ADI SOYADI 25 [] 0", "P1 3 ADI 12 [] 0"}));
  answers().answer(mvx::ui::Answer::Ok);
  ASSERT_TRUE(f.Kaydet());
  EXPECT_EQ(DisketDeseniOku(sabit(), 5)->personelFormati, u"P4 0125 0P1 0312 0");

  d.click(QStringLiteral("Cmd_KurumFormatiTemizle"));
  EXPECT_EQ(g.sheet().maxRows(), 0);
  EXPECT_EQ(DisketDeseniOku(sabit(), 5)->personelFormati, u"P4 0125 0P1 0312 0") << "stored only by a save";
}

TEST_F(DesenEkraniTest, ASaveIsRefusedWithoutABankAWidthThatFitsOrTheRight) {
  {
    Form_Disket_Kayit_Deseni_Hazirlama f(kYazabilir);
    FormDriver d(&f);
    yildiz(f, 4, 1);
    answers().answer(Answer::Ok);
    EXPECT_FALSE(f.Kaydet());
    EXPECT_EQ(answers().messages().back().request.text, kBankaSeciniz);
    EXPECT_EQ(f.kayitGridi(PersonelKaydi).sheet().maxRows(), 1) << "nothing typed is lost";

    // Choosing bank 5, which has no layout, empties the records and drops the P1 row picked
    // before, so P4 lands in row 1.
    bankaSec(f, 5);
    yildiz(f, 4, 4);
    // The stored text has two digits for a width, so 120 cannot be written. The save must refuse
    // it and leave the table without a row for bank 5.
    f.kayitGridi(PersonelKaydi).sheet().setText(1, 4, QStringLiteral("120"));
    answers().answer(Answer::Ok);
    EXPECT_FALSE(f.Kaydet());
    EXPECT_TRUE(answers().messages().back().request.text.contains(u"uzunluk (120) 0 ile 99"));
    EXPECT_FALSE(DisketDeseniOku(sabit(), 5).has_value());
    answers().clear();
  }
  Form_Disket_Kayit_Deseni_Hazirlama f(kOkur);
  FormDriver d(&f);
  bankaSec(f, 64);
  answers().answer(Answer::Ok).answer(Answer::Ok);
  EXPECT_FALSE(f.Kaydet());
  d.click(QStringLiteral("CmdLoadStandarts"));
  ASSERT_EQ(answers().messages().size(), 2u);
  for (const auto& m : answers().messages())
    EXPECT_EQ(m.request.text, u"Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
  EXPECT_FALSE(f.bankaPaneli().acik());
}

TEST_F(DesenEkraniTest, AStandardLayoutIsTakenFromTheTemplate) {
  const QString yol = klasor() + QStringLiteral("/SABIT.MDX");
  ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("SABIT.MDX")), yol));
  kurulumSablonuYap();  // the test folder's templates stand for installed ones
  {
    // The scope closes this connection to the template before the form is created.
    const mvx::db::ScopedDatabase db(QStringLiteral("sablon"), yol, mvx::db::OpenMode::ReadWrite);
    db.db().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_PersonelFormati, "
                                   "Dsc_KurusIsareti) VALUES (15, 'P9 0111 0', 1)"));
  }
  Form_Disket_Kayit_Deseni_Hazirlama f(kYazabilir);
  FormDriver d(&f);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CmdLoadStandarts"));
  EXPECT_EQ(answers().messages().back().request.text, kBankaSeciniz) << "no bank to take it chosen";
  EXPECT_FALSE(f.bankaPaneli().acik());

  bankaSec(f, 64);
  d.click(QStringLiteral("CmdLoadStandarts"));
  ASSERT_TRUE(f.bankaPaneli().acik());
  // Only the banks whose standard layout the template holds are offered.
  const auto& s = f.bankaPaneli().grid().sheet();
  QStringList kodlar;
  for (int r = 1; r <= s.maxRows(); ++r)
    if (!s.text(r, 1).trimmed().isEmpty()) kodlar << s.text(r, 1).trimmed();
  EXPECT_EQ(kodlar, QStringList{"15"});
  // This is a row number in the list, not a bank code: the only bank offered stands in row 1.
  const int vakif = 1;
  EXPECT_EQ(DisketDeseniOku(sabit(), 64)->personelFormati, u"P4 0125 0P6 0215 1");

  // No keeps the layout; Yes takes bank 15's layout under bank 64 and shows it.
  d.click(QStringLiteral("CmdLoadStandarts"));
  answers().answer(Answer::No);
  emit f.bankaPaneli().grid().cellDoubleClicked(1, vakif);
  EXPECT_EQ(DisketDeseniOku(sabit(), 64)->personelFormati, u"P4 0125 0P6 0215 1");
  d.click(QStringLiteral("CmdLoadStandarts"));
  answers().answer(Answer::Yes);
  emit f.bankaPaneli().grid().cellDoubleClicked(1, vakif);
  // Yes writes the layout to the table at once, without a call to Kaydet, unlike edits made in the
  // grids.
  EXPECT_EQ(DisketDeseniOku(sabit(), 64)->personelFormati, u"P9 0111 0");
  EXPECT_EQ(satirlar(f, PersonelKaydi), QStringList{"P9 1 VERGİ KİMLİK NO 11 [ ] 0"});
  EXPECT_EQ(d.get<QComboBox>(QStringLiteral("cmbKurus")).currentIndex(), KurusVirgul);
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtBankaKodu")).text(), u"64");
}

TEST_F(DesenEkraniTest, WithoutAnyStandardLayoutTheScreenSaysSoOnceAndWhereALayoutIsMade) {
  // The template is copied as it is, without the bank 15 row that the test above adds, so there is
  // no standard layout to offer.
  ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("SABIT.MDX")), klasor() + QStringLiteral("/SABIT.MDX")));
  Form_Disket_Kayit_Deseni_Hazirlama f(kYazabilir);
  FormDriver d(&f);
  bankaSec(f, 64);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CmdLoadStandarts"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, kStandartDesenYok);
  EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Information);
  EXPECT_FALSE(f.bankaPaneli().acik()) << "no bank is offered, nothing is asked";
  EXPECT_EQ(DisketDeseniOku(sabit(), 64)->personelFormati, u"P4 0125 0P6 0215 1");
}

TEST_F(DesenEkraniTest, EscClosesTheBankListFirst) {
  Form_Disket_Kayit_Deseni_Hazirlama f(kYazabilir);
  FormDriver d(&f);
  d.click(QStringLiteral("cmdBankaSecimi"));
  ASSERT_TRUE(f.bankaPaneli().acik());
  // The frame is disabled while the bank list is open. Closing the list must enable it again, or
  // the form could not be used afterwards.
  EXPECT_FALSE(d.get<QWidget>(QStringLiteral("fraFormat")).isEnabled());
  d.click(QStringLiteral("Cmd_Exit"));
  EXPECT_FALSE(f.bankaPaneli().acik());
  EXPECT_TRUE(d.get<QWidget>(QStringLiteral("fraFormat")).isEnabled());
  d.click(QStringLiteral("cmdBankaSecimi"));
  // What Esc does depends on the list: the first press closes only the list, and the second, with
  // the list already closed, closes the form.
  d.key(Qt::Key_Escape);
  EXPECT_FALSE(f.bankaPaneli().acik());
  EXPECT_TRUE(f.isVisible());
  d.key(Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
}

}  // namespace desenekrani_testleri
