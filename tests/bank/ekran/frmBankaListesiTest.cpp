// The bank list form, offscreen: what it opens with, the ticks that stand, what the start button
// prints for each choice, the checks made before a file or an e-mail, the bank that decides the
// caption and the work files, and the list opened anew on a month change.
#include "support/Fikstur.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "bank/ekran/BankaDosyasi.h"
#include "BankaVerisi.h"
#include "bank/DisketFormati.h"
#include "bank/ekran/BankaKancalari.h"
#include "bank/ekran/BankaListeEkranlari.h"
#include "bank/ekran/frmBankaListesi.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedFileDialogs.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranAcici.h"
#include "support/AyDegisimiSurucusu.h"
#include "support/FileTestSupport.h"
#include "bank/ArBankaOzelListeleri.h"
#include "bank/ArFazlaMesaiBankaListesi.h"
#include "support/TestDonemi.h"

namespace frmbankalistesi_testleri {

using namespace bankatest;
using namespace Banka;
using mvx::ui::Answer;

// Drives the bank list form offscreen over a seeded database: two institution banks and three
// persons paid in month 1. A test changes rows or period settings first, opens the form with ac(),
// works its widgets by object name and calls the click handlers directly. Message boxes open
// inside those calls, so answers().answer() is queued beforehand; messages() keeps growing through
// a test, which is why later checks use rising indexes. The form's reports go to the preview
// callback and collect in gosterilenler, while mail and desktop opening are replaced through the
// hooks in Kancalar().
class frmBankaListesiTest : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    // Bank 1 has a file name and bank 12 has none; the work-file tests later expect 1MAAS.TXT for
    // the first and an empty text-file path for the second.
    banka(1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("MAAS.TXT"));
    banka(12, QStringLiteral("HALK BANKASI"));
    // Branch 5 has an e-mail address and branch 6 has none, so pointing a bank at branch 6 is
    // enough to bring up the refusal for a missing address. The branch number also ends the work
    // folder's path, as in "/5" and "/6".
    sube(5, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"), {},
         QStringLiteral("kizilay@ziraat.example"));
    sube(6, 12, QStringLiteral("HALK BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0777"));
    // The IBAN carries bank code 00010 after its two check digits, the code the other-bank
    // question later names as the list's own. The last argument ties the institution's bank to
    // branch record 5.
    kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("TR120001000123000000123456"), {}, 5);
    kurumBankasi(2, 12, QStringLiteral("HALK BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0777"),
                 QStringLiteral("77-1234"), QStringLiteral("MUTA9"), 6);
    // The two accounts tell which bank a list was built for: person 1 shows Z1 under the first
    // bank and H1 under the second.
    for (qint32 no : {1, 2, 3}) {
      kisiEkle({.no = no, .ad = QStringLiteral("AD%1").arg(no), .soyad = QStringLiteral("SOYAD%1").arg(no),
                .hesap1 = QStringLiteral("Z%1").arg(no), .hesap2 = QStringLiteral("H%1").arg(no)});
      // Nets of 1000, 2000 and 3000 add up to the 6.000,00 that the file test expects in its
      // closing question.
      sonucEkle(no, 1, tl(1000 * no));
    }
  }

  // The reports the form shows, by name, with their page counts.
  struct Gosterilen {
    QString ad;
    int sayfa = 0;
    QStringList adlar;  // fldAdiSoyadi of every page
  };
  // Fills in preview order and is not emptied between forms, so a test that opens several forms
  // either counts on or clears it itself.
  std::vector<Gosterilen> gosterilenler;
  // Opens the form with both rights granted. What it reads on opening is fixed here, so rows and
  // period settings have to be changed before the call, or the bank selected again afterwards.
  std::unique_ptr<frmBankaListesi> ac() {
    auto f = std::make_unique<frmBankaListesi>(EkranHaklari{true, true, QStringLiteral("frmBankaListesi")});
    // Takes the place of the preview window. The report is run first because its page count and
    // texts come from the produced document; the callback writes into the fixture, so the form
    // must not be used after the test has ended.
    f->setOnizleyici([this](rpt::Report& r, QWidget*) {
      r.run();
      Gosterilen g{r.name(), r.document().count(), {}};
      // Names are gathered over the pages in order, so a page appended to the list adds its own
      // fldAdiSoyadi texts at the end.
      for (int i = 0; i < r.document().count(); ++i)
        for (const rpt::TextItem* t : r.document().page(i).texts(QStringLiteral("fldAdiSoyadi"))) g.adlar << t->text;
      gosterilenler.push_back(g);
    });
    return f;
  }
  // A layout for bank 1: the amount to pay, twelve digits with kuruş.
  void desenEkle() {
    // Only the person format is filled and the institution and result formats stay empty, so the
    // file has one line for each person and nothing before or after. A form that is already open
    // sees the new layout at its next start.
    sabit().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, "
                                   "Dsc_PersonelFormati, Dsc_SonucFormati, Dsc_Sonuc_Kaydi, Dsc_KurusIsareti) "
                                   "VALUES (1, 0, '', ?, '', 0, 2)"),
                    {OgeYaz(QStringLiteral("P6"), QStringLiteral("1"), 12, QStringLiteral("0"), true, 10)});
  }
  // Finds a widget by type and object name together. A wrong name or type throws with the name in
  // the message, which fails that test alone; dereferencing a null pointer would bring down the
  // whole run.
  template <class T>
  static T& kontrol(frmBankaListesi& f, const QString& ad) {
    T* k = f.findChild<T*>(ad);
    if (!k) throw std::runtime_error(ad.toStdString());
    return *k;
  }
};

TEST_F(frmBankaListesiTest, OpensWithTheFirstBankEveryPersonTickedAndItsCaption) {
  auto f = ac();
  EXPECT_EQ(f->windowTitle(), "BANKA LİSTESİ (ZİRAAT BANKASI KIZILAY) - OCAK/2026");
  EXPECT_EQ(f->liste().secimTablosu().maxRows(), 3);
  EXPECT_EQ(f->liste().secim().isaretliSayisi(), 3);
  EXPECT_TRUE(kontrol<QCheckBox>(*f, QStringLiteral("Chk_Maas")).isChecked());
  EXPECT_TRUE(kontrol<QCheckBox>(*f, QStringLiteral("chk_Liste")).isChecked());
  EXPECT_TRUE(kontrol<QRadioButton>(*f, QStringLiteral("optListe")).isChecked());
  EXPECT_TRUE(kontrol<QRadioButton>(*f, QStringLiteral("Opt_Per_No")).isChecked());
  EXPECT_EQ(kontrol<QComboBox>(*f, QStringLiteral("CmbBanka")).count(), 2);
  EXPECT_EQ(kontrol<QComboBox>(*f, QStringLiteral("cmb_PersonelTuru")).count(), kPersonelTuruSayisi);
  // The form is never shown, so isVisible() would be false for every child. isVisibleTo() asks
  // whether the frame would appear if the form were shown, which is what the choice depends on.
  EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("Frame_Islem_Ayi"))->isVisibleTo(f.get()))
      << "the month-part choice is offered only in a split January or July";
  EXPECT_EQ(f->yollar().bankaDosyasi, QFileInfo(f->yollar().isKlasoru).filePath() + QStringLiteral("/1MAAS.TXT"));
  EXPECT_TRUE(f->yollar().isKlasoru.endsWith(QStringLiteral("/5")));
  EXPECT_TRUE(QFileInfo(f->yollar().isKlasoru).isDir());
  // The mask keeps just the group and other read bits, so the folder passes whatever the owner may
  // do, and fails as soon as another account on the machine can read it.
  EXPECT_EQ(QFile::permissions(f->yollar().isKlasoru) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

// The minimum living allowance is offered only in the years that paid it (before the
// minimum-wage exemption of 2022); a tick left from elsewhere does not bring it back.
TEST_F(frmBankaListesiTest, TheAllowanceIsOfferedOnlyInTheYearsThatPaidIt) {
  // 2021 is the last year with the allowance and 2022 the first without it, so the pair pins the
  // boundary; 2026 stands for the later years.
  for (const auto& [yil, gorunur] : {std::pair{"2026", false}, std::pair{"2022", false}, std::pair{"2021", true}}) {
    // The year is set before the form is built, and a new form is made for each year, because the
    // box is shown or hidden on opening.
    mvx::test::testDonemi().CalismaYili = QString::fromLatin1(yil);
    auto f = ac();
    QCheckBox& agi = kontrol<QCheckBox>(*f, QStringLiteral("chk_Ogi"));
    EXPECT_EQ(!agi.isHidden(), gorunur) << yil;
    // setChecked() works on a hidden box too. This leaves a tick the user could not see, and
    // reading the options must drop it for 2022 and 2026 while keeping it for 2021.
    agi.setChecked(true);
    f->secenekleriOku();
    EXPECT_EQ(f->liste().secenekler().agi, gorunur) << yil;
  }
}

TEST_F(frmBankaListesiTest, AnotherBankMovesTheCaptionTheAccountsAndTheWorkFiles) {
  auto f = ac();
  // Flips the tick of row 2. Every row opens ticked, so the first call on a row unticks it.
  f->liste().secim().isaretDegistir(2);
  // Changing the index emits the combo's signal at once, so the caption, the accounts and the
  // paths are already the new bank's on the next line.
  kontrol<QComboBox>(*f, QStringLiteral("CmbBanka")).setCurrentIndex(1);
  EXPECT_EQ(f->windowTitle(), "BANKA LİSTESİ (HALK BANKASI ULUS) - OCAK/2026");
  EXPECT_EQ(f->liste().secimTablosu().text(1, sHesapNo), "H1");
  EXPECT_EQ(f->liste().secimTablosu().text(2, sIsaret), "0") << "the tick stands";
  EXPECT_TRUE(f->yollar().isKlasoru.endsWith(QStringLiteral("/6")));
  EXPECT_EQ(f->yollar().bankaDosyasi, "") << "Halk Bankası gets no text file";
  EXPECT_TRUE(f->yollar().halkExcel.endsWith(QStringLiteral("/6/1MaasListesi.xlsx")));
}

TEST_F(frmBankaListesiTest, AKindChangeRefillsKeepingTicksAndHidesOvertimeWhereItIsNotPaid) {
  auto f = ac();
  f->liste().secim().isaretDegistir(1);
  auto& tur = kontrol<QComboBox>(*f, QStringLiteral("cmb_PersonelTuru"));
  auto& mesai = kontrol<QCheckBox>(*f, QStringLiteral("Chk_FazlaMesai"));
  // Ticked before the kind changes, so the test can tell clearing from hiding: a box that was only
  // hidden would leave a chosen payment the user can no longer see.
  mesai.setChecked(true);
  tur.setCurrentIndex(1);
  EXPECT_FALSE(mesai.isChecked());
  EXPECT_FALSE(mesai.isVisibleTo(f.get()));
  // Going back refills the table a second time. The overtime box returns to view, and the untick
  // of person 1 has to survive both refills, leaving 2 of 3 ticked.
  tur.setCurrentIndex(0);
  EXPECT_TRUE(mesai.isVisibleTo(f.get()));
  EXPECT_EQ(f->liste().secimTablosu().text(1, sIsaret), "0");
  EXPECT_EQ(f->liste().secim().isaretliSayisi(), 2);
}

TEST_F(frmBankaListesiTest, TheStartButtonPrintsTheListAndTheSummaryTogether) {
  auto f = ac();
  f->liste().secim().isaretDegistir(2);
  // With the list and the summary both ticked there is one preview call, not two: the summary's
  // page is joined to the list's document, which keeps the list's report name.
  kontrol<QCheckBox>(*f, QStringLiteral("chk_Icmal")).setChecked(true);
  f->Cmd_Print_Click();
  ASSERT_EQ(gosterilenler.size(), 1u);
  EXPECT_EQ(gosterilenler[0].ad, "ArDigerListelerBos");
  EXPECT_EQ(gosterilenler[0].sayfa, 2) << "the list's page and the summary's";
  // Person 2 was unticked and is absent. The last entry is the institution's name, which the
  // summary's page prints in the same field.
  EXPECT_EQ(gosterilenler[0].adlar, (QStringList{"AD1 SOYAD1", "AD3 SOYAD3", "ÇAĞLAYAN İLKOKULU"}));
}

TEST_F(frmBankaListesiTest, TheSummaryAloneHasItsOwnPreview) {
  auto f = ac();
  // With the list unticked there is no document to join, so the summary comes as a report under
  // its own name.
  kontrol<QCheckBox>(*f, QStringLiteral("chk_Liste")).setChecked(false);
  kontrol<QCheckBox>(*f, QStringLiteral("chk_Icmal")).setChecked(true);
  f->Cmd_Print_Click();
  ASSERT_EQ(gosterilenler.size(), 1u);
  EXPECT_EQ(gosterilenler[0].ad, "ArBankaKurumIcmali");
}

// Nobody ticked: the start makes nothing and says why.
TEST_F(frmBankaListesiTest, NothingToPayEndsTheStartWithAWord) {
  auto f = ac();
  f->liste().secim().tumunuIsaretle(false);
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  EXPECT_TRUE(gosterilenler.empty());
  ASSERT_EQ(answers().messages().size(), 1u);
  // Just the closing sentence is compared, because the reason in front of it depends on what was
  // lacking; the two reasons are checked in full by AStartWithNothingToListSaysSo.
  EXPECT_TRUE(answers().messages()[0].request.text.endsWith("Hiçbir liste ya da dosya hazırlanmadı."));
}

TEST_F(frmBankaListesiTest, ThePaymastersRefusalAndTheNegativeAmountsAreShown) {
  ozelKesintiTuru(1, 1, QStringLiteral("Sendika"));
  // Person 1 is left with 1000 - 1500 = -500 and is dropped with a message, while person 3 keeps
  // 3000 - 100 = 2900 and stays on the list.
  ozelKesintiEkle(1, 1, 1, QStringLiteral("Sendika"), tl(1500));  // more than person 1's net
  ozelKesintiEkle(3, 1, 1, QStringLiteral("Sendika"), tl(100));
  mutemet(1, 2);
  auto f = ac();
  kontrol<QCheckBox>(*f, QStringLiteral("chk_OzelKesinti")).setChecked(true);
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            "Aşağıdaki personel banka listesine alınmadı:\n1 - AD1 SOYAD1 : ödenecek tutarı sıfırın altında (-500,00)");
  // The negative amount is a notice, not a refusal: after Ok the list of the others is still
  // shown.
  ASSERT_EQ(gosterilenler.size(), 1u);

  // The paymaster is person 2, set by mutemet(1, 2). Unticking him while this option is on refuses
  // the start outright, and the single new message shows that the negative amount of person 1 is
  // not reported again first.
  kontrol<QCheckBox>(*f, QStringLiteral("Chk_Mutemet")).setChecked(true);
  f->liste().secim().isaretDegistir(2);  // the paymaster unticked
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[1].request.text, kMutemetIsaretsizMesaji);
  EXPECT_EQ(gosterilenler.size(), 1u) << "nothing printed";
}

TEST_F(frmBankaListesiTest, APersonWithoutAKindIsNamedBeforeTheListIsShown) {
  kisiEkle({.no = 4, .ad = QStringLiteral("AD4"), .soyad = QStringLiteral("SOYAD4"), .hesap1 = QStringLiteral("Z4")});
  // An empty kind keeps person 4 out of the selection table, which still has 3 rows, although he
  // has a result to be paid. The message at the start is therefore where the user learns of him.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = NULL WHERE Per_Sira_No = 4"));
  sonucEkle(4, 1, tl(4000));
  auto f = ac();
  EXPECT_EQ(f->liste().secimTablosu().maxRows(), 3);
  size_t gosterilirkenMesaj = 0;
  // Replaces the preview set by ac() to record how many messages had been asked when the report
  // arrived. A count of 1 proves the order, which the totals after the click could not. The report
  // is not run, hence the page count of 0.
  f->setOnizleyici([&](rpt::Report& r, QWidget*) {
    gosterilirkenMesaj = answers().messages().size();
    gosterilenler.push_back({r.name(), 0, {}});
  });
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            "Aşağıdaki personel banka listesine alınmadı:\n4 - AD4 SOYAD4 : personel türü boş");
  ASSERT_EQ(gosterilenler.size(), 1u) << "the list of the three others";
  EXPECT_EQ(gosterilirkenMesaj, 1u) << "named before the list is produced";
}

// Without the institution's bank the accounts are unknown: the list, the file and the detailed
// list are refused with a message that names what is not chosen and where it is chosen, and
// nothing is shown; once the bank is chosen the list prints the stored accounts.
TEST_F(frmBankaListesiTest, NoListOrFileWithoutTheInstitutionsBank) {
  // Removes both institution banks, so the combo is empty and no bank number exists for the
  // messages to give.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_BankaBilgileri"));
  auto f = ac();
  EXPECT_EQ(kontrol<QComboBox>(*f, QStringLiteral("CmbBanka")).count(), 0);
  EXPECT_EQ(f->windowTitle(), "BANKA LİSTESİ - OCAK/2026") << "no empty brackets where no bank is chosen";
  const auto sorulan = [&](std::size_t n) { return answers().messages().at(n).request.text; };
  // Three ways in that must meet the same refusal. The second puts the list choice back, so that
  // the third starts from the same state as the first.
  const std::function<void()> islemler[] = {
      [&] { f->Cmd_Print_Click(); },
      [&] {
        kontrol<QRadioButton>(*f, QStringLiteral("optDisket")).setChecked(true);
        f->Cmd_Print_Click();
        kontrol<QRadioButton>(*f, QStringLiteral("optListe")).setChecked(true);
      },
      [&] {
        kontrol<QCheckBox>(*f, QStringLiteral("chk_OzelKesinti")).setChecked(true);
        f->Cmd_DetayListe_Click();
      },
  };
  std::size_t n = 0;
  for (const auto& islem : islemler) {
    answers().answer(Answer::Ok);
    islem();
    // Each action may add one message and no more. The check is an ASSERT because the next lines
    // read message n, and a wrong count would shift every later index.
    ASSERT_EQ(answers().messages().size(), n + 1) << n;
    // Number 0 stands for no bank selected, and the text then speaks of the institution's bank
    // without a number; the overtime list passes 1.
    EXPECT_EQ(sorulan(n), bankaSecimiEksigi(0, {})) << n;
    EXPECT_TRUE(sorulan(n).startsWith(QStringLiteral("Kurumun çalıştığı banka seçilmemiş."))) << n;
    EXPECT_TRUE(sorulan(n).contains(QStringLiteral("\"Sabit Bilgi Girişi\" ekranının \"Kurum Sabit Bilgileri\" "
                                                   "sayfasındaki \"Kurumun Çalıştığı Banka\" düğmesiyle")))
        << n;
    ++n;
  }
  EXPECT_TRUE(gosterilenler.empty()) << "nothing is shown without the accounts";
  // The refusal comes before the rows are prepared, so nothing half built is left for a later
  // print.
  EXPECT_EQ(f->liste().bilgi().maxRows(), 0);
}

// A bank row the web import left without its bank names no bank either.
TEST_F(frmBankaListesiTest, ABankRowWithoutItsBankIsNotChosen) {
  // The row stays but its bank code is 0. Unlike a deleted row it can still be selected, so the
  // message is able to say which one lacks its bank: the 1st.
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaKodu = 0, BankaAdi = '', BankaSubesi = '' "
                                  "WHERE BankaSiraNo = 1"));
  auto f = ac();
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(QStringLiteral("Kurumun çalıştığı 1. banka seçilmemiş.")));
  EXPECT_TRUE(gosterilenler.empty());
  // The second bank is chosen: its accounts print.
  kontrol<QComboBox>(*f, QStringLiteral("CmbBanka")).setCurrentIndex(1);
  // No answer is queued, because the second bank is complete and this start has nothing to ask.
  f->Cmd_Print_Click();
  ASSERT_EQ(gosterilenler.size(), 1u);
  EXPECT_EQ(f->liste().bilgi().text(1, bHesapNo), "H1");
}

// An IBAN of another bank, in the rows the form builds and in rows a caller wrote itself (the
// allowance screen's), is named with its reason on the same question and is never printed: No
// shows nothing, Yes the list with his cell empty.
TEST_F(frmBankaListesiTest, AnIbanOfAnotherBankIsNamedAskedAboutAndNeverPrinted) {
  // The five digits after TR and the two check digits are the bank code: TR 09 00012 gives 00012,
  // while the list's bank is 00010, so the account cannot belong to this list.
  const QString halk = QStringLiteral("TR090001200123000000222222");
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Banka_Hesap_No = ? WHERE Per_Sira_No = 2"), {halk});
  for (const bool hazir : {false, true}) {
    SCOPED_TRACE(hazir);
    // Both records are emptied in each round, since the checks below read message 0 and expect
    // exactly one report.
    gosterilenler.clear();
    answers().clear();
    auto f = ac();
    // Called twice in each round, for No and for Yes. With ready rows the sequence is repeated in
    // full: read the options, build the rows, overwrite row 2's account, hand the rows over, then
    // start. The account is written after bilgiHazirla() because building the rows would replace
    // it.
    const auto baslat = [&] {
      if (hazir) {
        // The rows as the allowance screen writes them, then the form's print.
        f->secenekleriOku();
        f->liste().bilgiHazirla(durum().donem);
        // Puts the foreign IBAN straight into the prepared row, as a calling screen could, so the
        // check must look at the rows to be printed and not just at how the form fills them.
        f->liste().bilgi().setText(2, bHesapNo, halk);
        f->hazirSatirlarlaBaslat({QStringLiteral("Normal Maaş"), QString(), QString()});
      }
      f->Cmd_Print_Click();
    };
    answers().answer(Answer::No);
    baslat();
    ASSERT_EQ(answers().messages().size(), 1u);
    const QString soru = answers().messages()[0].request.text;
    EXPECT_TRUE(soru.contains(QStringLiteral("2 - AD2 SOYAD2 : IBAN başka bir bankanın (banka kodu 00012, listenin "
                                             "bankası 00010) (%1)").arg(halk)))
        << soru.toStdString();
    EXPECT_TRUE(gosterilenler.empty()) << "No: nothing is shown";
    answers().answer(Answer::Yes);
    baslat();
    ASSERT_EQ(gosterilenler.size(), 1u);
    // Yes agrees to the list, not to the account: the row stays and its account cell is emptied.
    EXPECT_EQ(f->liste().bilgi().text(2, bHesapNo), "");
  }
}

// A person listed without an account at the bank is named before anything is produced, and the
// list or the file is made only when the officer says so: No shows and writes nothing, Yes the
// list of the three with his cell empty. The file action asks the same before it writes.
TEST_F(frmBankaListesiTest, APersonWithoutAnAccountIsNamedAndAskedAboutBeforeAnythingIsMade) {
  // Two blanks and not an empty string, so the check has to treat an account of spaces as no
  // account.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Banka_Hesap_No = '  ' WHERE Per_Sira_No = 2"));
  auto f = ac();
  answers().answer(Answer::No);
  f->Cmd_Print_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString soru = answers().messages()[0].request.text;
  EXPECT_TRUE(soru.startsWith(QStringLiteral("Aşağıdaki personelin banka hesap numarası (IBAN) boş:\n2 - "))) << soru.toStdString();
  EXPECT_TRUE(soru.contains(QStringLiteral("SOYAD2"))) << soru.toStdString();
  EXPECT_FALSE(soru.contains(QStringLiteral("SOYAD1"))) << "a person with an account is not named";
  EXPECT_EQ(answers().messages()[0].request.buttons, mvx::ui::Buttons::YesNo);
  EXPECT_TRUE(gosterilenler.empty()) << "No: nothing is shown";

  answers().answer(Answer::Yes);
  f->Cmd_Print_Click();
  ASSERT_EQ(gosterilenler.size(), 1u);
  EXPECT_EQ(f->liste().bilgi().maxRows(), 3);
  // Trimmed, because the cell may hold the stored blanks or nothing; either prints as empty.
  EXPECT_EQ(f->liste().bilgi().text(2, bHesapNo).trimmed(), "");

  // The bank file: No writes nothing.
  desenEkle();
  const QString hedef = klasor() + QStringLiteral("/hedef");
  ASSERT_TRUE(QDir().mkpath(hedef));
  kontrol<QRadioButton>(*f, QStringLiteral("optDisket")).setChecked(true);
  kontrol<QLineEdit>(*f, QStringLiteral("txtDosyaDizini")).setText(hedef);
  answers().answer(Answer::No);
  f->Cmd_Print_Click();
  EXPECT_TRUE(answers().messages().back().request.text.startsWith(QStringLiteral("Aşağıdaki personelin banka hesap numarası")));
  EXPECT_FALSE(QFileInfo::exists(hedef + QStringLiteral("/1MAAS.TXT"))) << "no file with an empty account";
}

// The overtime and allowance bank lists pay through the institution's first bank: without it
// they are refused as the other lists are, and a person without an account is asked about.
TEST_F(frmBankaListesiTest, TheOvertimeBankListChecksTheBankAndTheAccounts) {
  // The column numbers come from the list's own definition, so the sheet is filled where the list
  // will read it. The 24 columns are made before a cell is written.
  const auto s = ArFazlaMesaiBankaListesi::sutunlar(true);
  mvx::grid::Sheet g;
  g.setMaxCols(24);
  for (int i = 1; i <= 2; ++i) {
    const int r = g.appendRow();
    g.setText(r, s.adSoyad, QStringLiteral("KİŞİ %1").arg(i));
    g.setText(r, s.isaret, QStringLiteral("1"));
    g.setText(r, s.karar, QStringLiteral("500"));
    g.setText(r, s.net, QStringLiteral("400"));
    // Row 1 has an IBAN with the first bank's code 00010 and raises no question; row 2 has none.
    // The expected message says 2, which is his row, as the sheet is given no person number.
    g.setText(r, s.hesapNo, i == 1 ? QStringLiteral("TR790001000123000000123456") : QString());
  }
  answers().answer(Answer::No);
  BankaListeEkranlari::FazlaMesaiBankaListesiGoster(g, FazlaMesaiBaskisi::kFazlaMesaiEkrani, nullptr);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(
      QStringLiteral("Aşağıdaki personelin banka hesap numarası (IBAN) boş:\n2 - KİŞİ 2")))
      << answers().messages()[0].request.text.toStdString();

  // The sheet still holds the row without an account, yet one message is added and it is about the
  // bank: the bank is checked first and its absence ends the action.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_BankaBilgileri"));
  answers().answer(Answer::Ok);
  BankaListeEkranlari::FazlaMesaiBankaListesiGoster(g, FazlaMesaiBaskisi::kFazlaMesaiEkrani, nullptr);
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[1].request.text, bankaSecimiEksigi(1, {}));
}

TEST_F(frmBankaListesiTest, TheFileActionChecksFirstThenWritesCopiesAndShowsTheControlSheet) {
  // The same form is started four times with one obstacle removed each time: no layout, a blank
  // folder, a folder that does not exist, then success. The message indexes 0 to 3 follow these
  // steps.
  auto f = ac();
  kontrol<QRadioButton>(*f, QStringLiteral("optDisket")).setChecked(true);
  kontrol<QLineEdit>(*f, QStringLiteral("txtOdemeTuru")).setText(QStringLiteral("OCAK MAAŞI"));
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  EXPECT_EQ(answers().messages().at(0).request.text, DisketRetMesaji(kDesenYok));
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(u"\"Banka Dosya Formatı Hazırlama\" ekranında"));

  desenEkle();
  // Spaces count as no folder chosen, which has its own text; a folder that is named but not found
  // is reported with its path.
  kontrol<QLineEdit>(*f, QStringLiteral("txtDosyaDizini")).setText(QStringLiteral("  "));
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  EXPECT_EQ(answers().messages().at(1).request.text, DisketRetMesaji(kKlasorYok));
  const QString yok = klasor() + QStringLiteral("/yok");
  kontrol<QLineEdit>(*f, QStringLiteral("txtDosyaDizini")).setText(yok);
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  EXPECT_EQ(answers().messages().at(2).request.text, "Seçilen klasör bulunamadı: " + yok);

  const QString hedef = klasor() + QStringLiteral("/hedef");
  ASSERT_TRUE(QDir().mkpath(hedef));
  kontrol<QLineEdit>(*f, QStringLiteral("txtDosyaDizini")).setText(hedef);
  // Answers the modal form that asks for the file's details by pressing its OK button, and returns
  // the result that button set. It must stay in scope over the click below, since the dialog opens
  // within that call.
  mvx::ui::test::ScopedModalHandler diyalog([](QDialog& d) {
    mvx::ui::test::FormDriver(&d).click(QStringLiteral("Cmd_Tamam"));
    return d.result();
  });
  answers().answer(Answer::Yes);
  f->Cmd_Print_Click();
  EXPECT_EQ(diyalog.shown(), QStringList{QStringLiteral("Form_Disket_Hazirlama_On_Bilgileri")});
  // The total is the sum of the written lines, 1000 + 2000 + 3000. Answering Yes is what brings up
  // the control sheet.
  EXPECT_EQ(answers().messages().at(3).request.text,
            "Banka disketindeki TOPLAM NET ELE GEÇEN : 6.000,00\nBanka Disketini Ekranda Görmek İster misiniz?");
  const QString kopya = hedef + QStringLiteral("/1MAAS.TXT");
  // The amount is written in kuruş and padded to twelve digits: 1000,00 becomes 100000 and then
  // 000000100000. Lines end in CR LF, the last one too.
  EXPECT_EQ(mvx::test::readBytes(kopya), QByteArray("000000100000\r\n000000200000\r\n000000300000\r\n"));
  // After the copy the form's path names the file in the chosen folder and no longer the one in
  // the work folder.
  EXPECT_EQ(f->yollar().bankaDosyasi, kopya);
  ASSERT_EQ(gosterilenler.size(), 1u) << "the control sheet, and no list";
  EXPECT_EQ(gosterilenler[0].ad, "ArBankaDisketi");
}

TEST_F(frmBankaListesiTest, AnEMailIsCheckedBeforeAnythingIsProducedThenCarriesTheFiles) {
  std::vector<QList<EPostaAlicisi>> gonderilen;
  // Stands in for the mail sender and keeps the list of recipients and attachments, so the test
  // can look at what would be sent.
  Kancalar().epostaGonderici = [&](const QList<EPostaAlicisi>& a, QWidget*) { gonderilen.push_back(a); };
  // Branch 6 has no address, so bank 1 cannot be mailed although everything else about it is in
  // order.
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaSubeSiraNo = 6 WHERE BankaSiraNo = 1"));
  auto f = ac();  // bank 1 at a branch without an address
  kontrol<QRadioButton>(*f, QStringLiteral("optEMail")).setChecked(true);
  kontrol<QCheckBox>(*f, QStringLiteral("chk_Format")).setChecked(true);
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  EXPECT_EQ(answers().messages().at(0).request.text, "Lütfen bankanın E_Mail adresini giriniz...");
  EXPECT_FALSE(QFileInfo::exists(f->yollar().pdf)) << "nothing produced";

  // No layout: the list is not mailed without its file.
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaSubeSiraNo = 5 WHERE BankaSiraNo = 1"));
  // A second form is opened to read the bank again, now at branch 5 with its address. The layout
  // is then the next thing lacking.
  auto g = ac();
  kontrol<QRadioButton>(*g, QStringLiteral("optEMail")).setChecked(true);
  kontrol<QCheckBox>(*g, QStringLiteral("chk_Format")).setChecked(true);
  answers().answer(Answer::Ok);
  g->Cmd_Print_Click();
  EXPECT_EQ(answers().messages().at(1).request.text, DisketRetMesaji(kDesenYok));
  EXPECT_TRUE(gonderilen.empty());

  desenEkle();
  // The file action opens a details form at this point, the e-mail path must not. If one appears
  // the test fails, and Rejected lets the call return without hanging.
  mvx::ui::test::ScopedModalHandler diyalog([](QDialog&) -> int {
    ADD_FAILURE() << "an e-mail's file takes the proposed values";
    return QDialog::Rejected;
  });
  g->Cmd_Print_Click();
  ASSERT_EQ(gonderilen.size(), 1u);
  const QList<EPostaAlicisi>& a = gonderilen[0];
  ASSERT_EQ(a.size(), 2);
  EXPECT_EQ(a[0].aciklama, "Maaş Bilgi Dosyası");
  EXPECT_EQ(a[0].adres, "kizilay@ziraat.example");
  EXPECT_EQ(a[0].ad, "ZİRAAT BANKASI KIZILAY");
  // The name agrees with the institution's IBAN: its last eleven digits, 00000123456, followed by
  // 001. The mailed file does not use the name 1MAAS.TXT.
  EXPECT_EQ(QFileInfo(a[0].dosya).fileName(), "00000123456001.txt");
  EXPECT_EQ(QFileInfo(a[0].dosya).path(), g->yollar().isKlasoru) << "a work file, not copied";
  EXPECT_EQ(mvx::test::readBytes(a[0].dosya).count("\r\n"), 3);
  EXPECT_EQ(a[1].aciklama, "Maaş Listesi");
  EXPECT_TRUE(QFileInfo(a[1].dosya).size() > 0) << "the list as PDF";
  EXPECT_TRUE(gosterilenler.empty()) << "the e-mail path shows no preview of the list";
}

// The institution summary chosen alone is what the mailed PDF holds (not an empty document).
TEST_F(frmBankaListesiTest, AnEMailOfTheSummaryAloneCarriesTheSummary) {
  std::vector<QList<EPostaAlicisi>> gonderilen;
  Kancalar().epostaGonderici = [&](const QList<EPostaAlicisi>& a, QWidget*) { gonderilen.push_back(a); };
  auto f = ac();
  kontrol<QRadioButton>(*f, QStringLiteral("optEMail")).setChecked(true);
  kontrol<QCheckBox>(*f, QStringLiteral("chk_Liste")).setChecked(false);
  kontrol<QCheckBox>(*f, QStringLiteral("chk_Icmal")).setChecked(true);
  // Without the bank file the mail holds one attachment, which the size check below relies on.
  kontrol<QCheckBox>(*f, QStringLiteral("chk_Format")).setChecked(false);
  f->Cmd_Print_Click();
  ASSERT_EQ(gonderilen.size(), 1u);
  ASSERT_EQ(gonderilen[0].size(), 1);
  EXPECT_EQ(gonderilen[0][0].aciklama, "Maaş Listesi");
  QProcess metin;
  // pdftotext writes the text to standard output when the target is "-". The program has to be
  // installed where the tests run: if it cannot start, the output is empty and the check fails.
  metin.start(QStringLiteral("pdftotext"), {gonderilen[0][0].dosya, QStringLiteral("-")});
  metin.waitForFinished(-1);
  EXPECT_TRUE(QString::fromUtf8(metin.readAllStandardOutput()).contains(QStringLiteral("BANKA KURUM İCMALİ")));
}

TEST_F(frmBankaListesiTest, ASplitJulyOffersTheTwoPartsAndTheDetailedListRefusesElevenKinds) {
  mvx::test::testDonemi().Ay = 7;
  // The split takes two settings for month 7: the monthly calculation switched off here, and the
  // separate calculation of extra lessons switched on below. The period row is deleted before it
  // is inserted, so month 7 has one row. These come before ac(), as the frame is decided on
  // opening.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0 WHERE Sb_Ay = 7"));
  bordro().execute(QStringLiteral("DELETE FROM Ekders_Donemleri WHERE Ay = 7"));
  bordro().execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, HesaplamaAyriAyri) VALUES (7, 1)"));
  // One more than the ten the detailed list accepts. The form opens with every kind selected, so
  // the limit is exceeded without touching the selection.
  for (int k = 1; k <= 11; ++k) ozelKesintiTuru(7, k, QStringLiteral("Kesinti %1").arg(k));
  auto f = ac();
  EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("Frame_Islem_Ayi"))->isVisibleTo(f.get()));
  EXPECT_EQ(kontrol<QRadioButton>(*f, QStringLiteral("OPT_ISLEM_AYI_0")).text(), "HAZİRAN");
  EXPECT_EQ(kontrol<QRadioButton>(*f, QStringLiteral("OPT_ISLEM_AYI_1")).text(), "TEMMUZ");
  // The third choice, neither June nor July by itself, is the one a split July opens with.
  EXPECT_TRUE(kontrol<QRadioButton>(*f, QStringLiteral("OPT_ISLEM_AYI_2")).isChecked());
  EXPECT_EQ(kontrol<QListWidget>(*f, QStringLiteral("cmb_OzelKesinti")).selectedItems().size(), 11);
  kontrol<QCheckBox>(*f, QStringLiteral("chk_OzelKesinti")).setChecked(true);
  answers().answer(Answer::Ok);
  f->Cmd_DetayListe_Click();
  EXPECT_TRUE(answers().messages().at(0).request.text.startsWith(QStringLiteral("Detaylı listede en fazla 10")));
  EXPECT_TRUE(gosterilenler.empty());
}

TEST_F(frmBankaListesiTest, EachBankButtonActsOnlyForItsBank) {
  auto f = ac();
  // The button of a bank that is not selected must leave no preview behind, so the same button is
  // pressed again once the second bank is chosen.
  f->findChild<QPushButton*>(QStringLiteral("cmdHalkBank"))->click();
  EXPECT_TRUE(gosterilenler.empty()) << "the institution's bank 1 is Ziraat";
  f->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  ASSERT_EQ(gosterilenler.size(), 1u);
  EXPECT_EQ(gosterilenler[0].ad, "ArBankaListesiZiraatBankasi");
  kontrol<QComboBox>(*f, QStringLiteral("CmbBanka")).setCurrentIndex(1);
  f->findChild<QPushButton*>(QStringLiteral("cmdHalkBank"))->click();
  ASSERT_EQ(gosterilenler.size(), 2u);
  EXPECT_EQ(gosterilenler[1].ad, "ArBankaListesiHalkBankasi");
  // The bank's code tells the bank, not its name: bank 1 named "T.C. ZİRAAT BANKASI" at a branch
  // "HALKALI" is the Ziraat bank.
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaAdi = 'T.C. ZİRAAT BANKASI', "
                                  "BankaSubesi = 'HALKALI' WHERE BankaSiraNo = 1"));
  // The combo stands at 1, so this is a real change and makes the form read the updated row.
  // Setting the index it already has would emit nothing and keep the old name.
  kontrol<QComboBox>(*f, QStringLiteral("CmbBanka")).setCurrentIndex(0);
  EXPECT_EQ(f->liste().banka().bankaVeSube, "T.C. ZİRAAT BANKASI HALKALI");
  f->findChild<QPushButton*>(QStringLiteral("cmdHalkBank"))->click();
  EXPECT_EQ(gosterilenler.size(), 2u);
  f->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  ASSERT_EQ(gosterilenler.size(), 3u);
  EXPECT_EQ(gosterilenler[2].ad, "ArBankaListesiZiraatBankasi");
}

TEST_F(frmBankaListesiTest, AZiraatBranchNamedHalkaliGetsItsTextFileByMail) {
  std::vector<QList<EPostaAlicisi>> gonderilen;
  Kancalar().epostaGonderici = [&](const QList<EPostaAlicisi>& a, QWidget*) { gonderilen.push_back(a); };
  // The branch name is stored in two databases, the branch table and the institution's own bank
  // row. Both are changed so that the result does not depend on which one is read.
  sabit().execute(QStringLiteral("UPDATE BankaSubeleri SET BankaSubesi = 'HALKALI' WHERE BankaSiraNo = 5"));
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaSubesi = 'HALKALI' WHERE BankaSiraNo = 1"));
  desenEkle();
  auto f = ac();
  EXPECT_EQ(f->windowTitle(), "BANKA LİSTESİ (ZİRAAT BANKASI HALKALI) - OCAK/2026");
  // An empty workbook path together with a text-file path shows that the bank was taken as Ziraat
  // before anything is mailed.
  EXPECT_EQ(f->yollar().halkExcel, "");
  EXPECT_TRUE(f->yollar().bankaDosyasi.endsWith(QStringLiteral("/5/1MAAS.TXT")));
  kontrol<QRadioButton>(*f, QStringLiteral("optEMail")).setChecked(true);
  kontrol<QCheckBox>(*f, QStringLiteral("chk_Format")).setChecked(true);
  f->Cmd_Print_Click();
  EXPECT_TRUE(answers().messages().empty());
  ASSERT_EQ(gonderilen.size(), 1u);
  const QList<EPostaAlicisi>& a = gonderilen[0];
  ASSERT_EQ(a.size(), 2);
  EXPECT_EQ(a[0].aciklama, "Maaş Bilgi Dosyası");
  EXPECT_EQ(QFileInfo(a[0].dosya).fileName(), "00000123456001.txt") << "the Ziraat bank's text file";
  EXPECT_EQ(mvx::test::readBytes(a[0].dosya).count("\r\n"), 3);
  EXPECT_EQ(a[1].aciklama, "Maaş Listesi");
}

TEST_F(frmBankaListesiTest, HalkBankasiIsMailedItsListAsASpreadsheet) {
  std::vector<QList<EPostaAlicisi>> gonderilen;
  Kancalar().epostaGonderici = [&](const QList<EPostaAlicisi>& a, QWidget*) { gonderilen.push_back(a); };
  // SetUp leaves branch 6 without an address; without this the mail would be refused before the
  // workbook is made.
  sabit().execute(QStringLiteral("UPDATE BankaSubeleri SET BankaEmailAdresi = 'ulus@halk.example' WHERE BankaSiraNo = 6"));
  auto f = ac();
  kontrol<QComboBox>(*f, QStringLiteral("CmbBanka")).setCurrentIndex(1);
  kontrol<QRadioButton>(*f, QStringLiteral("optEMail")).setChecked(true);
  f->Cmd_Print_Click();
  ASSERT_EQ(gonderilen.size(), 1u);
  ASSERT_EQ(gonderilen[0].size(), 2);
  EXPECT_EQ(gonderilen[0][0].dosya, f->yollar().halkExcel);
  EXPECT_EQ(gonderilen[0][0].aciklama, "Maaş Bilgi Dosyası");
  QFile xlsx(f->yollar().halkExcel);
  ASSERT_TRUE(xlsx.open(QIODevice::ReadOnly));
  // An xlsx file is a zip archive, and those begin with the letters PK; a text or HTML table saved
  // under this extension would not.
  EXPECT_TRUE(xlsx.read(2) == "PK") << "a real workbook";
  EXPECT_EQ(gonderilen[0][1].dosya, f->yollar().pdf);
}

TEST_F(frmBankaListesiTest, TheTebSheetIsSavedWithTheFileActionAndShownOtherwise) {
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaKodu = 32, BankaAdi = 'TÜRK EKONOMİ BANKASI' WHERE BankaSiraNo = 1"));
  QStringList acilan;
  // Records the path in place of opening it on the desktop, and returns true as a successful
  // opening would.
  Kancalar().masaustundeAc = [&](const QString& d) {
    acilan << d;
    return true;
  };
  auto f = ac();
  auto& klasorKutusu = kontrol<QLineEdit>(*f, QStringLiteral("txtDosyaDizini"));
  // The folder is required even when the sheet is only to be shown, as the list choice is still
  // active here.
  klasorKutusu.clear();
  answers().answer(Answer::Ok);
  f->findChild<QPushButton*>(QStringLiteral("TEB_Disket_Hazirla"))->click();
  EXPECT_EQ(answers().messages().at(0).request.text, "Önce dosyanın kaydedileceği yeri belirtiniz.");

  klasorKutusu.setText(klasor());
  f->findChild<QPushButton*>(QStringLiteral("TEB_Disket_Hazirla"))->click();
  ASSERT_EQ(acilan.size(), 1);
  EXPECT_EQ(acilan[0], f->yollar().isKlasoru + QStringLiteral("/TEB.xlsx")) << "shown from the work folder";

  // With the file choice on, the sheet goes to the chosen folder and a message reports it. The
  // count of opened files stays at 1, so it is not opened as well.
  kontrol<QRadioButton>(*f, QStringLiteral("optDisket")).setChecked(true);
  answers().answer(Answer::Ok);
  f->findChild<QPushButton*>(QStringLiteral("TEB_Disket_Hazirla"))->click();
  EXPECT_EQ(answers().messages().at(1).request.text, "İşlem tamamlandı.");
  EXPECT_TRUE(QFileInfo::exists(klasor() + QStringLiteral("/TEB.xlsx")));
  EXPECT_EQ(acilan.size(), 1);

  answers().answer(Answer::Ok);
  // This button serves Akbank, and the bank chosen now has code 32, so it refuses.
  f->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  EXPECT_EQ(answers().messages().at(2).request.text,
            "Kurumun çalıştığı banka Akbank olmadığı için veya banka şube kodu belirtilmediği için \n"
            "bu işleme devam edilemez.");
}

TEST_F(frmBankaListesiTest, TheZiraatListsExcelToolSavesItsWorkbookWhereTheUserChooses) {
  QStringList acilan;
  Kancalar().masaustundeAc = [&](const QString& d) {
    acilan << d;
    return true;
  };
  auto f = ac();  // registers nothing: the program installs the tools with its screens
  // The tools must be installed before the toolbar is used; otherwise the click below would find
  // no Excel action.
  ExcelAraclariniKur();
  f->liste().kurumBilgisiniSifirla();
  // The rows are built before the report is constructed on them, and the report is run before its
  // toolbar is used, in the order a user would meet them.
  f->liste().bilgiHazirla(durum().donem);
  ArBankaListesiZiraatBankasi liste(f->liste().bilgi(), f->BaslikTasi());
  liste.run();
  mvx::ui::ScriptedFileDialogs dosyalar;
  // Scripted dialog answers are given ahead of the click, one for each dialog. A cancelled dialog
  // is recorded too, which is why calls() has 2 entries after the first save.
  dosyalar.cancel();
  rpt::Tool excel;
  // The tool is made by hand with nothing but its caption, so the caption, with its ampersand, is
  // what identifies it.
  excel.caption = QStringLiteral("&Excel");
  liste.toolbarClick(excel);
  EXPECT_TRUE(acilan.isEmpty()) << "a cancelled dialog does nothing";
  const QString yol = klasor() + QStringLiteral("/ZiraatBankaListesi.xlsx");
  dosyalar.choose(yol);
  liste.toolbarClick(excel);
  ASSERT_EQ(dosyalar.calls().size(), 2u);
  EXPECT_EQ(dosyalar.calls()[1].request.title, "Ziraat Bankası Excel Kaydı");
  EXPECT_EQ(acilan, QStringList{yol});
  EXPECT_TRUE(QFileInfo(yol).size() > 0);
  // The dialog starts in the user's own folder, never in the program folder every user shares
  // (the program's current folder); the next one where he saved last.
  EXPECT_FALSE(dosyalar.calls()[0].request.directory.isEmpty());
  EXPECT_NE(QDir(dosyalar.calls()[0].request.directory), QDir(klasor()));
  dosyalar.cancel();
  liste.toolbarClick(excel);
  ASSERT_EQ(dosyalar.calls().size(), 3u);
  EXPECT_EQ(QDir(dosyalar.calls()[2].request.directory), QDir(klasor()));
}

// The list opened from the menu on January, then the main window's month menu to February, where
// a fourth person is paid: the list shows February, its persons and caption, so that the fourth
// person is paid too (the January screen would have left him out unseen).
TEST_F(frmBankaListesiTest, AMonthChangeOpensTheListAnewOnTheNewMonth) {
  // The last argument puts these persons into month 2; January keeps the three from SetUp. A count
  // of 4 can therefore come from February alone.
  for (qint32 no : {1, 2, 3, 4}) {
    kisiEkle({.no = no, .ad = QStringLiteral("AD%1").arg(no), .soyad = QStringLiteral("SOYAD%1").arg(no),
              .hesap1 = QStringLiteral("Z%1").arg(no), .hesap2 = QStringLiteral("H%1").arg(no)},
             2);
    sonucEkle(no, 2, tl(1000 * no));
  }
  // Registers the screens by name; EkranAc() below finds the form through that registration, the
  // way the menu does.
  BankaListeEkranlari::Kaydet();
  QWidget anaPencere;
  ASSERT_EQ(Kabuk::EkranAc(frmBankaListesi::kListeAdi, {}, EkranHaklari{true, true, frmBankaListesi::kListeAdi}, false,
                           &anaPencere),
            Kabuk::AcilisSonucu::Acildi);
  // The main window owns the form here, and the month change destroys it. QPointer turns null when
  // that happens, where a plain pointer would be left dangling.
  QPointer<frmBankaListesi> ocak = anaPencere.findChild<frmBankaListesi*>();
  ASSERT_TRUE(ocak);
  ASSERT_EQ(ocak->liste().secimTablosu().maxRows(), 3);

  ASSERT_TRUE(mvx::test::anaPencereAyi(2));
  // A screen closed from within its own handling may be deleted later by the event loop, so
  // pending events are run before the pointer is examined.
  mvx::ui::test::processEvents();
  EXPECT_TRUE(ocak.isNull()) << "the January screen is gone";
  auto* subat = anaPencere.findChild<frmBankaListesi*>();
  ASSERT_TRUE(subat);
  EXPECT_EQ(subat->windowTitle(), "BANKA LİSTESİ (ZİRAAT BANKASI KIZILAY) - ŞUBAT/2026");
  EXPECT_EQ(subat->liste().secimTablosu().maxRows(), 4);
  // The fourth person is ticked as well: the new form opens with its own full selection and does
  // not take over January's three ticks.
  EXPECT_EQ(subat->liste().secim().isaretliSayisi(), 4);
}

// The window in use decides the ticks the list opens with ("Normal Maaş" unticked and "Ek Ders
// Dahil" ticked under the simplified tabbed window), never the menu-choice file another user may
// have written meanwhile for his next start.
TEST_F(frmBankaListesiTest, TheWindowInUseDecidesTheOpeningTicks) {
  durum().MenuSecimDosyasi = yol(QStringLiteral("SGK_MENU_SECIMI.INI"));
  mvx::test::writeBytes(durum().MenuSecimDosyasi, " 1 \r\n");  // another user's choice
  mvx::test::writeBytes(yol(QStringLiteral("SGK_MENU_SECIMI.INI")), " 1 \r\n");
  // The file keeps the same content in both rounds while the flag changes, so a difference between
  // the rounds can come from the flag alone.
  for (const bool sade : {false, true}) {
    durum().SadeMenuKullan = sade;
    auto f = ac();
    EXPECT_EQ(kontrol<QCheckBox>(*f, QStringLiteral("Chk_Maas")).isChecked(), !sade) << sade;
    EXPECT_EQ(kontrol<QCheckBox>(*f, QStringLiteral("chk_EkDers")).isChecked(), sade) << sade;
  }
  // durum() is shared state, so the flag is put back for whatever runs next.
  durum().SadeMenuKullan = false;
}

// A start with nothing to list says why, and makes nothing.
TEST_F(frmBankaListesiTest, AStartWithNothingToListSaysSo) {
  auto f = ac();
  // "Normal Maaş" is the payment this form opens with, so unticking it leaves no payment chosen at
  // all. That reason is given even though all three persons are still ticked.
  kontrol<QCheckBox>(*f, QStringLiteral("Chk_Maas")).setChecked(false);
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            "Listeye alınacak ödeme seçilmedi: \"Normal Maaş\", \"Ek Ders Dahil\" gibi seçeneklerden en az birini "
            "işaretleyiniz.\nHiçbir liste ya da dosya hazırlanmadı.");
  EXPECT_TRUE(gosterilenler.empty());

  // Payments ticked, but no ticked person with an amount to pay.
  kontrol<QCheckBox>(*f, QStringLiteral("Chk_Maas")).setChecked(true);
  // The payment is ticked again first, so the absence of ticked persons is now the sole cause and
  // its own reason appears.
  f->liste().secim().tumunuIsaretle(false);
  answers().answer(Answer::Ok);
  f->Cmd_Print_Click();
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[1].request.text,
            "İşaretli seçeneklere göre bankaya ödenecek tutarı olan işaretli personel bulunamadı.\nHiçbir liste ya da "
            "dosya hazırlanmadı.");
  EXPECT_TRUE(gosterilenler.empty());
}

}  // namespace frmbankalistesi_testleri
