// The cash voucher's screens driven as a user does: the openers' presets, calculating into the
// lines view, printing with the ticked person as payee, the messages of an empty voucher, the
// examiner frame and Esc, what closing saves, deleting, the run over institutions, and the
// vouchers opened anew on a month change.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "FisVerisi.h"
#include "common/durum/Durum.h"
#include "platform/grid/view/GridView.h"
#include "support/IzgaraSurucusu.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "support/AyDegisimiSurucusu.h"
#include "vouchers/NakitFisiTanimi.h"
#include "vouchers/NakitFisiYazdirma.h"
#include "vouchers/actGenelNakitFisi.h"
#include "vouchers/ekran/NakitFisiEkranlari.h"
#include "vouchers/ekran/frmGenelNakitFisi.h"
#include "vouchers/ekran/frmKrmGenelNakitFisi.h"
#include "support/TestDonemi.h"

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using namespace NakitFisi;

namespace {

// Each test opens a voucher form by its registered name, works it with keys, clicks and typed
// text, and checks the widgets, the recorded messages and what is stored. The fixture registers
// the screens and pays two persons for the month kAy, and most expected amounts follow from those
// rows. Replies are queued with answers() before the key that raises the message, and messages()
// keeps the messages in the order they came. Printing ends in a handler set by the test, so the
// pages are read from the report itself.
class NakitFisiEkrani : public fistest::FisTesti {
 protected:
  void SetUp() override {
    FisTesti::SetUp();
    // Forms are asked for by name alone, so the screens must be registered before a test calls
    // Ekranlar::Uret or Kabuk::EkranAc.
    NakitFisiEkranlari::Kaydet();
    kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK"));
    kisiEkle(2, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
    // The amounts grow with the person's number: person 1 earns 1.000, pays 100 and nets 900;
    // person 2 earns 2.000, pays 200 and nets 1.800. A total therefore tells who was counted:
    // 1.000,00 is the first person alone, 3.000,00 is both.
    for (int no : {1, 2})
      sonucEkle(no, kAy, {{"Per_Tutar", 1000.00 * no}, {"Per_GELIRLERTOPLAMI", 1000.00 * no},
                          {"Per_GelirVergisi", 100.00 * no}, {"Per_KESINTILERTOPLAMI", 100.00 * no},
                          {"Per_Net", 900.00 * no}});
  }
  // Opens the form with both rights, under the name of the opener that decides the presets
  // together with bytSSK. It has no parent, so the returned pointer is its owner; a widget of
  // another class comes back as null.
  std::unique_ptr<frmGenelNakitFisi> ac(int bytSSK, const QString& acan) {
    QWidget* w = Ekranlar::Uret({QStringLiteral("frmGenelNakitFisi"),
                                 {{QStringLiteral("bytSSK"), bytSSK}},
                                 {true, true, acan},
                                 nullptr});
    return std::unique_ptr<frmGenelNakitFisi>(qobject_cast<frmGenelNakitFisi*>(w));
  }
};

TEST_F(NakitFisiEkrani, TheContractCivilServantsItemOpensDefinition6WithoutThePersonnelKind) {
  auto form = ac(2, QStringLiteral("SozlesmeliMemur"));
  ASSERT_TRUE(form);
  FormDriver f(form.get());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("NUVEX GENEL NAKİT FİŞİ SÖZLEŞMELİ MEMUR - HAZİRAN/2026"));
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("txtNakitKodu")).text(), QStringLiteral("6"));
  EXPECT_FALSE(f.get<QComboBox>(QStringLiteral("cmb_PersonelTuru")).isVisible());
  EXPECT_EQ(form->fis().hesaplar().text(GenelNakitFisi::kMaas, 1), QStringLiteral("1"));
  // The presets leave nothing to fill in first, so the focus waits on the calculate button.
  EXPECT_EQ(f.focusedName(), QStringLiteral("cmdHesapla"));
}

TEST_F(NakitFisiEkrani, F4CalculatesIntoTheLinesViewAndF7PrintsWithTheTickedPersonAsPayee) {
  auto form = ac(0, QStringLiteral("Form_Maas_Hesabi"));
  QString payee;
  int sayfa = 0;
  // This handler stands in for the preview. The report has to be run before its pages are counted
  // or page 0 is read.
  form->setOnizleyici([&](rpt::Report& r, QWidget*) {
    r.run();
    sayfa = r.document().count();
    payee = r.document().page(0).text(QStringLiteral("lblAdiSoyadi"));
  });
  FormDriver f(form.get());
  // The tick is the text of column pSec, with "0" for unticked. With row 2 out, only the first
  // person's 1.000,00 may reach the debit line, and only her name is left as payee.
  form->fis().personel().setText(2, GenelNakitFisi::pSec, QStringLiteral("0"));  // Ali unticked
  f.key(Qt::Key_F4);
  // The button names the view that F5 would switch to, so "Genel Bilgiler" here proves that F4 has
  // brought up the lines; after F5 the caption must turn round again.
  EXPECT_EQ(f.get<QPushButton>(QStringLiteral("cmdDetay")).text(), QStringLiteral("&Genel Bilgiler (F5)"));
  EXPECT_EQ(form->fis().detay().text(1, GenelNakitFisi::dBorc), QStringLiteral("1.000,00"));
  EXPECT_TRUE(f.get<QLineEdit>(QStringLiteral("txtBorcToplami")).styleSheet().contains(QStringLiteral("0, 0, 255")));
  f.key(Qt::Key_F7);
  EXPECT_EQ(sayfa, 1);
  EXPECT_EQ(payee, QStringLiteral("AYŞE ÖZTÜRK"));
  f.key(Qt::Key_F5);
  EXPECT_EQ(f.get<QPushButton>(QStringLiteral("cmdDetay")).text(), QStringLiteral("&Kalem Bilgileri (F5)"));
}

// A voucher whose debit and credit differ (an amount typed onto a line) says so with both totals
// and the difference before it is printed; "Hayır" prints nothing.
TEST_F(NakitFisiEkrani, AnUnbalancedVoucherSaysSoBeforeItIsPrinted) {
  auto form = ac(0, QStringLiteral("Form_Maas_Hesabi"));
  int basilan = 0;
  form->setOnizleyici([&](rpt::Report&, QWidget*) { ++basilan; });
  FormDriver f(form.get());
  f.key(Qt::Key_F4);
  // The voucher must balance before the edit, otherwise the difference in the message could not be
  // put down to the typed amount.
  ASSERT_TRUE(form->fis().toplamlar.dengeli());
  auto* izgara = form->findChild<mvx::grid::GridView*>(QStringLiteral("vspDetay"));
  ASSERT_NE(izgara, nullptr);
  // The amount is written through the grid view on the form, not straight into fis().detay(), so
  // the totals must follow an edit. Only the debit side grows: 6.300,00 + 12,50 = 6.312,50 against
  // a credit of 6.300,00.
  mvx::test::hucreyeYaz(*izgara, 20, GenelNakitFisi::dBorc, QStringLiteral("12,50"));  // "ADİ EMANETLER"
  answers().answer(Answer::No);
  f.key(Qt::Key_F7);
  EXPECT_EQ(basilan, 0);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.title, QStringLiteral("Nakit fişi dengeli değil"));
  EXPECT_EQ(answers().messages()[0].request.text,
            QStringLiteral("Nakit fişinin borç toplamı (6.312,50 TL) alacak toplamına (6.300,00 TL) eşit değil; fark "
                           "12,50 TL.\n\nYine de yazdırılsın mı?"));
  // The refusal leaves the voucher as it was, so the next F7 meets the same difference; this time
  // the answer lets exactly one print through.
  answers().answer(Answer::Yes);
  f.key(Qt::Key_F7);
  EXPECT_EQ(basilan, 1);
}

TEST_F(NakitFisiEkrani, EmptySelectionsAndANothingToPrintVoucherAreToldInTheirWords) {
  auto form = ac(0, QStringLiteral("frmGenelNakitFisi"));
  FormDriver f(form.get());
  // Grid rows count from 1 and column 1 holds the tick. Clearing every row undoes whatever the
  // opener preset, so F4 finds no account to calculate.
  for (int r = 1; r <= form->fis().hesaplar().maxRows(); ++r) form->fis().hesaplar().setText(r, 1, QStringLiteral("0"));
  answers().answer(Answer::Ok);
  f.key(Qt::Key_F4);
  answers().answer(Answer::Ok);
  // The refused F4 has produced no lines, which is what makes F7 answer with the second message
  // instead of printing.
  f.key(Qt::Key_F7);
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.text, kHesapSecilmemis);
  EXPECT_EQ(answers().messages()[0].request.title, kHesapSecilmemisBaslik);
  EXPECT_EQ(answers().messages()[1].request.text,
            QStringLiteral("Yazdırılacak kalem yok. Lütfen Hesapla düğmesini tıklayınız."));
  EXPECT_EQ(answers().messages()[1].request.title, QStringLiteral("Yazdırılacak kalem yok"));
}

TEST_F(NakitFisiEkrani, EscHidesTheExaminerFrameFirstAndClosingSavesTheChangedDefinitionAndSignatories) {
  auto form = ac(0, QStringLiteral("frmGenelNakitFisi"));
  FormDriver f(form.get());
  f.click(QStringLiteral("cmdTetkikEden"));
  QWidget* tetkik = form->findChild<QWidget*>(QStringLiteral("fraTetkikEden"));
  ASSERT_TRUE(tetkik->isVisible());
  // While the examiner frame is open, Esc belongs to it: the frame goes and the form stays, so the
  // edits below are still made on the same screen.
  f.key(Qt::Key_Escape);
  EXPECT_FALSE(tetkik->isVisible());
  EXPECT_TRUE(form->isVisible());
  f.typeInto(QStringLiteral("txtNakitAciklama"), QStringLiteral("Haziran maaşları"));
  f.click(QStringLiteral("cmdOnay"));
  f.typeInto(QStringLiteral("wonay3_2"), QStringLiteral("MÜDÜR BEY"));
  form->close();  // the close box: both are kept all the same
  EXPECT_EQ(TanimOku(bordro(), 1).baslik->txtAd, QStringLiteral("Haziran maaşları"));
  // The two edits are kept in different places: the definition in the payroll database, the
  // signatories in a file of the folder, here read for code 1.
  const auto onaylar = OnayDosyasiOku(klasor(), 1);
  ASSERT_TRUE(onaylar);
  // The box name counts from 1 and the array from 0, so wonay3_2 is found at bloklar[2][1].
  EXPECT_EQ(onaylar->bloklar[2][1], QStringLiteral("MÜDÜR BEY"));
}

// A definition stored with the advance option, typed into the code box: the calculate button
// offers the debit pass and F4 computes it.
TEST_F(NakitFisiEkrani, LoadingADefinitionWithTheAdvanceOptionOffersTheDebitPass) {
  const OkunanTanim bir = TanimOku(bordro(), 1);
  Tanim t;
  // Copying definition 1 gives a complete header and lines; only the code and the advance flag
  // differ, so a changed caption can come only from that flag.
  t.baslik = *bir.baslik;
  t.satirlar = bir.satirlar;
  t.baslik.lngKod = 31;
  t.baslik.bytButceDisiAvansVar = true;
  TanimKaydet(bordro(), t, BaslikSutunlari(), true);
  auto form = ac(0, QStringLiteral("Form_Maas_Hesabi"));
  FormDriver f(form.get());
  // The plain caption is checked first, to show that the later one comes from loading definition
  // 31 and not from the opener.
  EXPECT_EQ(f.get<QPushButton>(QStringLiteral("cmdHesapla")).text(), GenelNakitFisi::kHesapla);
  f.typeInto(QStringLiteral("txtNakitKodu"), QStringLiteral("31"));
  f.focus(QStringLiteral("txtNakitAciklama"));  // leaving the number loads definition 31
  EXPECT_TRUE(f.get<QCheckBox>(QStringLiteral("chkButceDisiAvans")).isChecked());
  EXPECT_EQ(f.get<QPushButton>(QStringLiteral("cmdHesapla")).text(), GenelNakitFisi::kAvansliBorc);
  // Ticked after the load, because loading a definition sets the account ticks itself and could
  // overwrite an earlier one.
  form->fis().hesaplar().setText(GenelNakitFisi::kMaas, 1, QStringLiteral("1"));
  f.key(Qt::Key_F4);
  EXPECT_EQ(form->fis().detay().text(1, GenelNakitFisi::dBorc), QStringLiteral("1.500,00"));  // halves of 3.000,00
  // The caption follows the state of the calculation: once the debit pass is done, the same button
  // offers the credit pass.
  EXPECT_EQ(f.get<QPushButton>(QStringLiteral("cmdHesapla")).text(), GenelNakitFisi::kAvansliAlacak);
}

TEST_F(NakitFisiEkrani, WithoutTheWriteRightNothingIsSavedOrDeleted) {
  // The second flag is the right to write. It is false here, while ac() passes true.
  QWidget* w = Ekranlar::Uret({QStringLiteral("frmGenelNakitFisi"), {}, {true, false, QStringLiteral("frmGenelNakitFisi")},
                               nullptr});
  std::unique_ptr<frmGenelNakitFisi> form(qobject_cast<frmGenelNakitFisi*>(w));
  FormDriver f(form.get());
  f.typeInto(QStringLiteral("txtNakitAciklama"), QStringLiteral("değişti"));
  answers().answer(Answer::Yes).answer(Answer::Ok);  // the question, then the refusal
  f.key(Qt::Key_F3);
  EXPECT_TRUE(TanimVar(bordro(), 1));
  // Closing would normally store the changed name, as the Esc test shows; without the right, the
  // stored name must survive.
  form->close();
  EXPECT_EQ(TanimOku(bordro(), 1).baslik->txtAd, QStringLiteral("Genel (Maaş, Kıstel, Terfi, Fark)"));
  // Message 0 is the delete question, which is asked even without the right; the refusal follows
  // only after the Yes.
  EXPECT_EQ(answers().messages()[1].request.text, mvx::ui::kWriteRefusalText);
}

// "AGİ GELİR VERGİSİNE İLAVE EDİLSİN" is offered only for a month under the earlier rules.
TEST_F(NakitFisiEkrani, TheAllowancesTickOnlyForMonthsUnderTheEarlierRules) {
  {
    auto form = ac(0, QStringLiteral("frmGenelNakitFisi"));
    FormDriver f(form.get());
    // isVisibleTo(form) asks whether the box would show along with the form, so the result depends
    // on the box and its containers, not on the form being on screen.
    EXPECT_FALSE(f.get<QCheckBox>(QStringLiteral("chkBaslikTekSatir")).isVisibleTo(form.get())) << "June 2026";
  }
  // The working period is shared state, so the year is set before the second form is opened; the
  // first one is already gone with its block.
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2021");
  auto form = ac(0, QStringLiteral("frmGenelNakitFisi"));
  FormDriver f(form.get());
  EXPECT_TRUE(f.get<QCheckBox>(QStringLiteral("chkBaslikTekSatir")).isVisibleTo(form.get())) << "June 2021";
  EXPECT_TRUE(f.get<QCheckBox>(QStringLiteral("chkBaslikTekSatir")).isChecked());
}

TEST_F(NakitFisiEkrani, DeletingAsksAndClearsTheScreen) {
  auto form = ac(0, QStringLiteral("frmGenelNakitFisi"));
  FormDriver f(form.get());
  answers().answer(Answer::No);
  f.key(Qt::Key_F3);
  EXPECT_TRUE(TanimVar(bordro(), 1));
  answers().answer(Answer::Yes);
  f.key(Qt::Key_F3);
  // Messages pile up over both presses, so index 0 is the question that was answered with No.
  EXPECT_EQ(answers().messages()[0].request.text,
            QStringLiteral("1 kodlu nakit fişi bilgileri silinecektir, onaylıyor musunuz?"));
  EXPECT_EQ(answers().messages()[0].request.title, QStringLiteral("Kayıt silinecektir"));
  EXPECT_FALSE(TanimVar(bordro(), 1));
  // With the definition gone the code box is emptied, while the tick below returns to its default
  // of checked, even though June 2026 does not show it.
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("txtNakitKodu")).text(), QString());
  EXPECT_TRUE(f.get<QCheckBox>(QStringLiteral("chkBaslikTekSatir")).isChecked());
}

TEST_F(NakitFisiEkrani, TheRunOverInstitutionsAsksOnceAndReportsEveryInstitution) {
  fistest::satirEkle(sabit(), QStringLiteral("Okullar"), {{"OkulNo", 1}, {"OkulAdi", QStringLiteral("ATATÜRK ANADOLU LİSESİ")}});
  QWidget* w = Ekranlar::Uret({QStringLiteral("frmKrmGenelNakitFisi"), {}, {true, true, {}}, nullptr});
  std::unique_ptr<frmKrmGenelNakitFisi> form(qobject_cast<frmKrmGenelNakitFisi*>(w));
  // Starting at -1 keeps a handler that never ran apart from a report without pages, which would
  // give 0.
  int sayfa = -1;
  // This form hands over the report itself, not a reference, so it is destroyed when the handler
  // ends and the page count must be taken inside.
  form->setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) {
    r->run();
    sayfa = r->document().count();
  });
  FormDriver f(form.get());
  f.typeInto(QStringLiteral("txtNakitKodu"), QStringLiteral("1"));
  f.focus(QStringLiteral("txtNakitAciklama"));  // leaving the number loads definition 1
  EXPECT_EQ(form->motor().hesaplar().text(GenelNakitFisi::kMaas, 1), QStringLiteral("1"));
  f.get<QLineEdit>(QStringLiteral("txtNushaSayisi")).setText(QStringLiteral("2"));
  answers().answer(Answer::No).answer(Answer::Ok);  // not stored; the report
  f.key(Qt::Key_F7);
  // One institution with a one-page voucher in two copies makes two pages.
  EXPECT_EQ(sayfa, 2);
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[1].request.text, QStringLiteral("1 - ATATÜRK ANADOLU LİSESİ: nakit fişi yazdırıldı"));
}

// The voucher and the voucher over institutions opened from the menu on June, then the main
// window's month menu to May, where a third person is paid: both are opened anew on May, the
// voucher with May's persons, so that May's voucher is never made from June's persons.
TEST_F(NakitFisiEkrani, AMonthChangeOpensTheVouchersAnewOnTheNewMonth) {
  // May gets three persons against June's two, so the number of rows in the person grid shows
  // which month a form was filled from.
  for (int no : {1, 2, 3}) {
    kisiEkle(no, QStringLiteral("KİŞİ%1").arg(no), QStringLiteral("SOYAD"), {}, 5);
    sonucEkle(no, 5, {{"Per_Tutar", 1000.00}, {"Per_GELIRLERTOPLAMI", 1000.00}, {"Per_Net", 1000.00}});
  }
  QWidget anaPencere;
  // Opened through the shell with the main window as parent, so that the month change can find the
  // forms and findChild can fetch them.
  for (const char* ad : {"frmGenelNakitFisi", "frmKrmGenelNakitFisi"})
    ASSERT_EQ(Kabuk::EkranAc(QString::fromUtf8(ad), {{QStringLiteral("bytSSK"), 0}}, {true, true, QString::fromUtf8(ad)},
                             false, &anaPencere),
              Kabuk::AcilisSonucu::Acildi);
  // QPointer turns null when its object is destroyed, so the check after the month change never
  // touches a deleted form.
  QPointer<frmGenelNakitFisi> haziran = anaPencere.findChild<frmGenelNakitFisi*>();
  QPointer<frmKrmGenelNakitFisi> krmHaziran = anaPencere.findChild<frmKrmGenelNakitFisi*>();
  ASSERT_TRUE(haziran && krmHaziran);
  ASSERT_EQ(haziran->fis().personel().maxRows(), 2);

  ASSERT_TRUE(mvx::test::anaPencereAyi(5));
  // Work left to the event loop has to run before the old forms are checked for being gone.
  mvx::ui::test::processEvents();
  EXPECT_TRUE(haziran.isNull() && krmHaziran.isNull()) << "June's screens are gone";
  // The forms are looked up again because the new ones are other objects of the same classes.
  auto* mayis = anaPencere.findChild<frmGenelNakitFisi*>();
  auto* krmMayis = anaPencere.findChild<frmKrmGenelNakitFisi*>();
  ASSERT_TRUE(mayis && krmMayis);
  EXPECT_TRUE(mayis->windowTitle().endsWith(QStringLiteral("MAYIS/2026"))) << mayis->windowTitle().toStdString();
  EXPECT_TRUE(krmMayis->windowTitle().endsWith(QStringLiteral("MAYIS/2026"))) << krmMayis->windowTitle().toStdString();
  EXPECT_EQ(mayis->fis().personel().maxRows(), 3);
}

}  // namespace
