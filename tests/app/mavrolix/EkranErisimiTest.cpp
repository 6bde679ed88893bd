// What an officer reaches through the program's own registrations: the tabbed window's items for
// absences, travel allowances, 4/C overtime and severance and the contract-staff payrolls; the
// income-tax list of the base list; and, over both main windows' tables, every registered screen
// opened by some menu item or by another screen.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

#include "app/kurulum/ProgramKurulumu.h"
#include "bulk/ekran/TopluListeFormlari.h"
#include "common/Dosyalar.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/AnaPencereBaglantilari.h"
#include "shell/EkranKaydi.h"
#include "shell/anaform/MenuKomutlari.h"
#include "shell/sade/ANA_FORM.h"
#include "shell/sade/SadeMenu.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"

namespace {

// The fixture runs the program's own registrations before each test, so screens are looked up by
// form name just as the running program does it. One test sends item numbers to the tabbed window
// and records the dialog each one opens; another has the registry produce a list form, clicks its
// button and reads the finished preview page. The last opens no window: it compares the registered
// names with the menu tables and a list of exceptions. A preview is a top-level window that the
// tests find by searching the application, so the teardown deletes any that remain.
class EkranErisimiTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    durum().AktifKullanici = QStringLiteral("nuvex");
    ProgramKurulumu::KancalariKur();
    ProgramKurulumu::EkranlariKaydet();
  }
  void TearDown() override {
    // topLevelWidgets returns its list by value, so deleting a viewer does not change the list
    // being walked. A viewer left behind could be mistaken for the preview of a later test.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<rpt::ReportViewer*>(w)) delete w;
    SablonluProgram::TearDown();
  }
};

// ---- the tabbed window's items ------------------------------------------------------------------

struct SadeOge {
  // The number serves twice: as the argument of KomutCalistir and as the end of the label's object
  // name, as in "lblOge_13".
  int indeks;
  const char* formAdi;
  const char* baslikParcasi;  // a part of the opened screen's caption that tells its mode
};

// Several items share a form name: 15 and 16 both open Form_Yolluk, and 25, 27 and 29 the same
// payroll form. For these the name alone would not reveal a swapped mode, so the caption is
// checked as well.
TEST_F(EkranErisimiTest, TheTabbedWindowOpensAbsencesTravelAllowancesOvertimeSeveranceAndContractPayrolls) {
  const SadeOge ogeler[] = {
      {13, "frmDevamsizlikGirisi", ""},
      {15, "Form_Yolluk", "GEÇİCİ GÖREV YOLLUĞU"},
      {16, "Form_Yolluk", "SÜREKLİ GÖREV YOLLUĞU"},
      {17, "Frm_4CTazminatHesaplama", ""},
      {18, "Frm_4CFazlaMesaiHesaplama", ""},
      {25, "frmSozlesmeliMaasBordrosu", "GEÇİCİ"},
      {27, "frmSozlesmeliMaasBordrosu", "4/B"},
      {29, "frmSozlesmeliMaasBordrosu", "İŞKUR"},
  };
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  for (const SadeOge& o : ogeler) {
    SCOPED_TRACE(o.indeks);
    QWidget* etiket = pencere.findChild<QWidget*>(QStringLiteral("lblOge_%1").arg(o.indeks));
    ASSERT_TRUE(etiket);
    EXPECT_TRUE(etiket->isEnabled()) << "its screen is registered";
    QString baslik;
    // The handler answers each dialog with Rejected, so no screen waits for a user. Only the first
    // non-empty caption is kept, because the item's own screen comes first and a dialog opened
    // after it must not replace its caption.
    mvx::ui::test::ScopedModalHandler modal([&](QDialog& d) {
      if (baslik.isEmpty()) baslik = d.windowTitle();
      return int(QDialog::Rejected);
    });
    pencere.KomutCalistir(o.indeks);
    // This has to be an assertion that ends the test, since front() on an empty list is undefined.
    ASSERT_FALSE(modal.shown().isEmpty());
    EXPECT_EQ(modal.shown().front(), QString::fromUtf8(o.formAdi));
    // QString::toUpper does not follow Turkish rules: it turns "i" into "I", not "İ". A caption
    // written "Geçici" would become "GEÇICI" and miss the expected "GEÇİCİ", so the dotted capital
    // must already stand in the caption itself.
    EXPECT_TRUE(baslik.toUpper().contains(QString::fromUtf8(o.baslikParcasi))) << baslik.toStdString();
  }
}

// ---- the income-tax list ------------------------------------------------------------------------

TEST_F(EkranErisimiTest, TheIncomeTaxListPrintsTheTickedPersonsWithTheirBracketsAndTotals) {
  // Both tables are filled for the program's active month, the period the list form works on.
  const int ay = durum().AktifAy;
  const auto kisi = [&](int no, const char* ad, const char* vergiNo) {
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Genel"),
                                {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Ad", QString::fromUtf8(ad)},
                                 {"Per_Soyad", QStringLiteral("KAYA")}, {"Per_Vergi_No", QString::fromUtf8(vergiNo)}});
  };
  kisi(1, "ALİ", "1111111111");
  kisi(2, "VELİ", "2222222222");
  // Person 1: 10.000,00 of the month's base in bracket 1 at 15 %, tax 1.500,00; person 2 likewise
  // 2.000,00 and 300,00, but left unticked.
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
                              {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", 10000.0},
                               {"Per_Gelir_Vergisi_Dilim_1", 10000.0}, {"Per_GelirVergisi1", 1500.0},
                               {"Per_GelirVergisi", 1500.0}});
  // The second person has amounts of his own so that ignoring the tick would show: the totals
  // would then be 12.000,00 and 1.800,00, with a count of 2.
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
                              {{"Per_Sira_No", 2}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", 2000.0},
                               {"Per_Gelir_Vergisi_Dilim_1", 2000.0}, {"Per_GelirVergisi1", 300.0},
                               {"Per_GelirVergisi", 300.0}});

  EkranIstegi istek;
  istek.formAdi = QStringLiteral("Form_GelirVergisiMatrahi_Lst");
  istek.haklar = {true, true, istek.formAdi};
  // The registry hands back a plain widget, owned here by the unique_ptr; the cast that follows
  // only gives access to the form's list and must not be deleted separately.
  std::unique_ptr<QWidget> w(Ekranlar::Uret(istek));
  auto* form = dynamic_cast<Form_GelirVergisiMatrahi_Lst*>(w.get());
  ASSERT_TRUE(form);
  mvx::ui::test::FormDriver d(form);
  ASSERT_TRUE(d.get<QPushButton>(QStringLiteral("CmdIncomeTaxList")).isEnabled());
  ASSERT_EQ(form->liste().personel().maxRows(), 2);
  // Persons start out ticked, so this toggle on row 2 takes the tick off VELİ and leaves ALİ as
  // the only one to print.
  form->liste().secim().isaretDegistir(2);
  d.click(QStringLiteral("CmdIncomeTaxList"));

  rpt::ReportViewer* onizleme = nullptr;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<rpt::ReportViewer*>(t)) onizleme = v;
  // The report is produced while events are processed, so the loop that follows keeps them moving
  // until it stops running. Reading the document earlier could find no page or an incomplete one.
  ASSERT_TRUE(onizleme);
  while (onizleme->report()->isRunning()) QCoreApplication::processEvents();
  ASSERT_GE(onizleme->document().count(), 1);
  const rpt::Page& p = onizleme->document().page(0);
  QStringList adlar;
  // Every occurrence of the field on the page is collected, so comparing the whole list also
  // proves that no second person's line was printed.
  for (const rpt::TextItem* t : p.texts(QStringLiteral("TxtAdiSoyadi"))) adlar << t->text;
  EXPECT_EQ(adlar, QStringList{"ALİ KAYA"});
  EXPECT_EQ(p.text(QStringLiteral("TxtsaymanlikNo")), "1111111111");
  EXPECT_EQ(p.text(QStringLiteral("LblDilim1Matrah")), "0,15 VERGİ MATRAHI");
  EXPECT_EQ(p.text(QStringLiteral("LblDilim5Matrah")), "0,40 VERGİ MATRAHI") << "the year's five brackets";
  EXPECT_EQ(p.text(QStringLiteral("TxtDilim1Matrah")), "10.000,00");
  EXPECT_EQ(p.text(QStringLiteral("TxtDilim1Kes")), "1.500,00");
  // Totals over the ticked person only: base 10.000,00, tax 1.500,00 (the last column, after the
  // five brackets' bases and taxes and the exemption), one person.
  EXPECT_EQ(p.text(QStringLiteral("Field5")), "10.000,00");
  EXPECT_EQ(p.text(QStringLiteral("Field11")), "1.500,00");
  EXPECT_EQ(p.text(QStringLiteral("Field17")), "1.500,00");
  EXPECT_EQ(p.text(QStringLiteral("TxtPerSay")), "1");
}

// ---- every registered screen has a way in -------------------------------------------------------

// The texts the classic window's tree `agac` shows (groups and entries, markers taken off).
QSet<QString> agacMetinleri(int agac) {
  QSet<QString> s;
  // Each tree has its own block of a hundred resource numbers: tree 0 reads 101 to 199, tree 3
  // reads 401 to 499.
  const int ilk = (agac + 1) * 100;
  for (int no = ilk + 1; no < ilk + 100; ++no) {
    const QString metin = genelmodule::KaynakMetniAl(no);
    // The first empty text or "***" ends the tree, so an entry placed after a gap in the numbering
    // is not seen.
    if (metin.isEmpty() || metin == QLatin1String("***")) break;
    // A group marker takes up the first three characters, padded with blanks: "** Listeler" gives
    // "**" here and "Listeler" in the set. A text whose first three characters hold anything
    // besides the marker is kept whole.
    const QString tur = metin.left(3).trimmed();
    s << (tur == QLatin1String("*") || tur == QLatin1String("**") ? metin.mid(3) : metin).trimmed();
  }
  return s;
}

// Two conditions hold the lists together: a registered name must be on a menu or among the
// exceptions, and an exception must be registered but on no menu. A newly registered screen
// therefore needs either a menu item or an entry here saying what opens it.
TEST_F(EkranErisimiTest, EveryRegisteredScreenIsOpenedByAMenuItemOrAnotherScreen) {
  QSet<QString> menuden;
  for (const Kabuk::MenuKomutu& k : Kabuk::MenuKomutlari()) {
    // Commands of this kind do not count as a way in, so a screen named only by one of them is
    // still reported.
    if (k.tur == Kabuk::KomutTuru::DizaynIslemi) continue;
    // agaclar is a bit mask with bit n standing for tree n, so a value of 5 means trees 0 and 2.
    // The bit alone is not enough: the command's text must also appear in that tree, spelled
    // identically, or its screen counts as unreachable.
    for (int agac = 0; agac < 32; ++agac)
      if ((k.agaclar & (1u << agac)) && agacMetinleri(agac).contains(k.metin)) {
        menuden << k.formAdi;
        // One command can name a second form; when it does, both count as opened by the menu.
        if (!k.farkFormAdi.isEmpty()) menuden << k.farkFormAdi;
      }
  }
  for (const SadeMenu::Oge& o : SadeMenu::Ogeler()) menuden << o.formAdi;

  // The deliberate exceptions: screens that no menu item opens, each with what opens it instead.
  const QMap<QString, QString> istisnalar{
      {"Form_Hesaplama_Sonuclari", "the results screen's second name; Form_Per_Maas_Ayrinti is opened"},
      {"Form_Per_Maas_Ayrinti", "a person's results: from the run screens, the personnel entry, the comparison"},
      {"frmKrmMaasKarsilastirma", "the comparison: from the normal run and the \"Maaş Hesabı Kontrol\" picker"},
      {"Frm_Hesaplama_Prmtr", "the run switches: from the constants editor and the run screens"},
      {"frmMaasKatsayilari", "the coefficients: from the run screens"},
      {"Frm_Nakit_Bilgileri", "the voucher headers: from the constants editor and the cash voucher screens"},
      {"frmEkDersParametreleri", "the extra-lesson settings: from the constants editors and the extra-lesson entry"},
      {"frmKurumBankalari", "the institution's banks: from the constants editors"},
      {"frmTerfiParametreleri", "the promotion settings: from the constants editor and the promotion screens"},
      {"frmTerfiKatsayilari", "the promotion coefficients: from the promotion screens"},
      {"frmTerfiPersonel", "a person's promotion: from the personnel entry"},
      {"Form_Otomatik_Kidem_Yili_Liste", "the seniority years: from the personnel entry"},
      {"Form_Ozel_Kesintiler", "a person's special deductions: from the personnel entry"},
      {"frmEmekliKesintileriPersonel", "a person's pension deductions: from the personnel entry"},
      {"FrmIcraGirisi", "a person's garnishments: from the personnel entry, the SGK record, the results"},
      {"Frm_BeyannameBilgileri", "the declaration's details: from the SGK and e-declaration screens"},
      {"Frm_IseGirisCikisTekTek", "one notice: from the job entry and exit screen and the SGK web entry"},
      {"Frm_Excel_Ekders_Aktarimi", "the spreadsheet import: from the extra-lesson entry"},
      {"Frm_EMailProperties", "the mail account: from the mail screens and the bank list"},
      {"Frm_TopluEMail", "the bulk mail: from the mail screens over institutions and the bank lists"},
      {"frmInternetPersonelKontrol", "the check of imported persons: from the web personnel import"},
      {"Frm_YedekAlma", "the backup: from the backup chooser and the main windows' backup icons"},
      {"Frm_YedekAcma", "the restore: from the backup chooser and the main windows' restore icons"},
  };

  // The names are gathered first and checked once, so a failure lists every screen without a way
  // in, not just the first.
  QStringList yolsuz;
  for (const QString& ad : Ekranlar::KayitliAdlar())
    if (!menuden.contains(ad) && !istisnalar.contains(ad)) yolsuz << ad;
  EXPECT_TRUE(yolsuz.isEmpty()) << "registered, opened by no menu item and not listed: "
                                << yolsuz.join(QStringLiteral(", ")).toStdString();
  // The list stays true: each exception is registered and still opened by no menu item.
  for (auto it = istisnalar.cbegin(); it != istisnalar.cend(); ++it) {
    EXPECT_TRUE(Ekranlar::Kayitli(it.key())) << it.key().toStdString();
    // When an excepted screen gains a menu item, this fails until its entry is removed from the
    // exceptions.
    EXPECT_FALSE(menuden.contains(it.key())) << it.key().toStdString() << " is on a menu now";
    EXPECT_FALSE(it.value().isEmpty()) << it.key().toStdString();
  }
}

}  // namespace
