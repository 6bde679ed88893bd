// The bulk listing screens, driven through their controls: the catalogue as shown and stored, the
// greyed rows, the options chosen by the opener, and the pages of a run in the preview.

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "SahteListe.h"
#include "YukTablosuOrtami.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "freelists/ekran/TopluListelemeEkranlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace mvx::test {
namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using TopluListeleme::Katalog;

// Opens the bulk listing forms on the fixture's database, works their buttons, keys and grid cells
// through a FormDriver, and checks the pages handed to the previewer, the rows stored in
// ListeBilgileri and the state of the widgets. Fake lists are registered for rows 7 and 12 in a
// registry that outlives a test, so SetUp and TearDown both empty it. A test that prints installs
// its own previewer before the click and compares the pages as text. TopluKurumModu is shared as
// well: frmTopluListeleme goes by it when reading and storing its catalogue, so it must be set
// before the form is opened.
const EkranHaklari kYazabilir{true, true, QStringLiteral("test")};
const EkranHaklari kOkur{true, false, QStringLiteral("test")};

class TopluListelemeEkranTest : public YukTablosuOrtami {
 protected:
  // The base comes first because it builds the database and the period. With lists for rows 7 and
  // 12 alone, any other row stands for one that has nothing to print.
  void SetUp() override {
    YukTablosuOrtami::SetUp();
    TopluListeleme::ListeleriTemizle();
    sahteListeKaydet(7, "A");
    sahteListeKaydet(12, "B");
    durum().TopluKurumModu = false;
  }
  void TearDown() override {
    TopluListeleme::ListeleriTemizle();
    YukTablosuOrtami::TearDown();
  }
  // Ticks only the rows given, with their copies.
  static void sec(TopluListelemeFormu& f, std::initializer_list<std::pair<int, const char*>> satirlar) {
    // Column 3 is the tick and column 2 the copies; rows count from 1. The ticks are cleared first
    // because a default catalogue opens with rows 1 to 15 ticked. Copies of rows not given stay as
    // they were.
    for (int i = 1; i <= TopluListeleme::kSatirSayisi; ++i) f.listeler().setText(i, 3, "0");
    for (auto [s, n] : satirlar) {
      f.listeler().setText(s, 3, "1");
      f.listeler().setText(s, 2, n);
    }
  }
  // Counts the stored rows of one form's catalogue: 0 means it was not stored, 19 that it was
  // stored whole.
  qint64 kayitli(const QString& form) const {
    return sayi(sabit(), "SELECT COUNT(*) FROM ListeBilgileri WHERE ListeAdi = ?", {form});
  }
};

TEST_F(TopluListelemeEkranTest, TheRunPrintsTheTickedListsWithTheirCopiesAndStoresTheCatalogue) {
  auto* f = new frmTopluListeleme(EkranIstegi{TopluListeleme::kListeAdi, {}, kYazabilir, nullptr});
  FormDriver d(f);
  EXPECT_EQ(f->windowTitle(), "TOPLU LİSTELEME - MART/2026");
  EXPECT_EQ(f->SSTab1->tabText(0), "Toplu Seçim");
  EXPECT_EQ(f->SSTab1->tabText(1), "Tek Tek Seçim");
  EXPECT_EQ(f->SSTab1->currentIndex(), 0);
  EXPECT_FALSE(f->Cmd_Liste[2]->isEnabled());  // no list for the row: greyed
  EXPECT_TRUE(f->Cmd_Liste[7]->isEnabled());
  EXPECT_TRUE(f->Cmd_Liste[17]->isHidden());
  EXPECT_EQ(f->Cmd_Liste[10]->text(), "Genel Maaş İcmali");
  EXPECT_EQ(f->listeler().text(16, 1), "Sigorta İndirimleri Listesi");
  EXPECT_EQ(f->listeler().text(15, 3), "1");
  EXPECT_EQ(f->listeler().text(16, 3), "0");
  QStringList sayfalar;
  f->setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) { sayfalar = sahteSayfalar(*r); });
  // Row 2 is ticked although it has no list, so it must add no page: 3 copies of A and 1 of B make
  // the 4 pages expected.
  sec(*f, {{7, "3"}, {12, "1"}, {2, "1"}});
  d.key(Qt::Key_F7);
  // A page reads as institution number, list name and person numbers. Persons 3 and 8 are missing
  // because they are of another kind; person 4, who left on 10 March, is still handed over.
  EXPECT_EQ(sayfalar, (QStringList{"1 A: 1,2,4,5,6,7", "1 A: 1,2,4,5,6,7", "1 A: 1,2,4,5,6,7", "1 B: 1,2,4,5,6,7"}));
  // Unticked rows are stored too, not just the three that were ticked.
  EXPECT_EQ(kayitli(TopluListeleme::kListeAdi), 19);
  EXPECT_EQ(TopluListeleme::KatalogOku(sabit(), TopluListeleme::kListeAdi)[7].nusha, 3);

  // A list button: one copy of its list, whatever the catalogue says.
  sayfalar.clear();
  f->SSTab1->setCurrentIndex(1);
  d.click(QStringLiteral("Cmd_Liste7"));
  // Row 7 was stored with 3 copies just above, yet its button gives one page.
  EXPECT_EQ(sayfalar, (QStringList{"1 A: 1,2,4,5,6,7"}));
  delete f;

  // Opened again: the stored catalogue.
  f = new frmTopluListeleme(EkranIstegi{TopluListeleme::kListeAdi, {}, kYazabilir, nullptr});
  EXPECT_EQ(f->listeler().text(7, 2), "3");
  // Row 1 is ticked by default, so a 0 here can only come from the stored catalogue.
  EXPECT_EQ(f->listeler().text(1, 3), "0");
  delete f;
}

TEST_F(TopluListelemeEkranTest, CopiesOutsideZeroTo255AreRefusedAndZeroCopiesPrintNothing) {
  auto* f = new frmTopluListeleme(EkranIstegi{TopluListeleme::kListeAdi, {}, kYazabilir, nullptr});
  FormDriver d(f);
  int gosterilen = 0;
  QStringList sayfalar;
  f->setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) {
    ++gosterilen;
    sayfalar = sahteSayfalar(*r);
  });
  // setText writes past the cell's own check on typed values, so 256 gets as far as the check made
  // when printing.
  sec(*f, {{7, "256"}});
  // The answer is queued before the click, since the message is raised while the click is being
  // handled.
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("Yazdir"));
  EXPECT_EQ(gosterilen, 0);
  EXPECT_TRUE(answers().messages().back().request.text.contains("İlksan Listesi"));
  EXPECT_EQ(kayitli(TopluListeleme::kListeAdi), 0);  // nothing stored either
  sec(*f, {{7, "0"}, {12, "1"}});
  d.click(QStringLiteral("Yazdir"));
  EXPECT_EQ(sayfalar, (QStringList{"1 B: 1,2,4,5,6,7"}));
  EXPECT_EQ(TopluListeleme::KatalogOku(sabit(), TopluListeleme::kListeAdi)[7].nusha, 1);  // stored as one copy
  delete f;
}

TEST_F(TopluListelemeEkranTest, TheCopiesCellTakesWholeNumbersUpTo255Only) {
  auto* f = new frmTopluListeleme(EkranIstegi{TopluListeleme::kListeAdi, {}, kYazabilir, nullptr});
  FormDriver d(f);
  mvx::grid::GridView& g = *f->vspListeler();
  // Goes through the grid's editing, where a bad value is turned away at the cell, unlike the
  // setText used by sec.
  hucreyeYaz(g, 7, 2, "255");
  EXPECT_EQ(f->listeler().text(7, 2), "255");
  // 256 is one above the range and -1 one below it. After a refusal the cell keeps the last good
  // value, 255.
  for (const char* kotu : {"256", "-1", "abc"}) {
    hucreyeYaz(g, 7, 2, kotu);
    EXPECT_EQ(f->listeler().text(7, 2), "255") << kotu;
  }
  hucreyeYaz(g, 7, 2, "0");
  EXPECT_EQ(f->listeler().text(7, 2), "0");
  delete f;
}

TEST_F(TopluListelemeEkranTest, WithoutTheWriteRightOrDrivenOverInstitutionsTheCatalogueIsNotStored) {
  auto* f = new frmTopluListeleme(EkranIstegi{TopluListeleme::kListeAdi, {}, kOkur, nullptr});
  FormDriver d(f);
  f->setOnizleyici([](std::unique_ptr<rpt::Report>, QWidget*) {});
  sec(*f, {{7, "2"}});
  d.click(QStringLiteral("Yazdir"));
  EXPECT_EQ(kayitli(TopluListeleme::kListeAdi), 0);
  delete f;

  // 4 copies differ both from the default 1 and from the 2 entered later, so the final check shows
  // that the stored value was neither shown nor overwritten.
  Katalog k = TopluListeleme::VarsayilanKatalog();
  k[7].nusha = 4;
  TopluListeleme::KatalogKaydet(sabit(), TopluListeleme::kListeAdi, k);
  durum().TopluKurumModu = true;
  f = new frmTopluListeleme(EkranIstegi{TopluListeleme::kListeAdi, {}, kYazabilir, nullptr});
  // The first driver was bound to the deleted form, so the new form needs its own.
  FormDriver d2(f);
  EXPECT_EQ(f->listeler().text(7, 2), "1");  // the defaults, not the stored catalogue
  f->setOnizleyici([](std::unique_ptr<rpt::Report>, QWidget*) {});
  sec(*f, {{7, "2"}});
  d2.click(QStringLiteral("Yazdir"));
  EXPECT_EQ(TopluListeleme::KatalogOku(sabit(), TopluListeleme::kListeAdi)[7].nusha, 4);
  delete f;
}

TEST_F(TopluListelemeEkranTest, TheOpenerChoosesTheSalaryKind) {
  struct Durum {
    const char* acan;
    bool maas, fark, kistel;
  };
  for (const Durum& s : {Durum{"frmFarkMaas", false, true, false}, Durum{"Form_Kistel_Hesabi", false, false, true},
                         Durum{"anaform", true, false, false}}) {
    // Set before the form is built, because the boxes are checked right after construction with no
    // further step.
    durum().AcilanFormAdi = QString::fromLatin1(s.acan);
    frmTopluListeleme f(EkranIstegi{TopluListeleme::kListeAdi, {}, kYazabilir, nullptr});
    EXPECT_EQ(f.kaynak->Chk_Maas->isChecked(), s.maas) << s.acan;
    EXPECT_EQ(f.kaynak->chk_Fark->isChecked(), s.fark) << s.acan;
    EXPECT_EQ(f.kaynak->Chk_Kistel->isChecked(), s.kistel) << s.acan;
    EXPECT_EQ(f.kaynak->Chk_Maas->text(), "N.Maaş");
  }
}

TEST_F(TopluListelemeEkranTest, OverInstitutionsEveryTickedInstitutionPrintsInTurn) {
  // The copy is made before the form opens, so institution 2 has a database to print from when the
  // run starts.
  kurumKopyala(2);
  auto* f = new frmKrmDigerListeler(EkranIstegi{TopluListeleme::kKrmListeAdi, {}, kYazabilir, nullptr});
  // The constructor turns the mode on, as SetUp had set it to false; deleting the form turns it
  // off again, which the last line checks.
  EXPECT_TRUE(durum().TopluKurumModu);
  FormDriver d(f);
  EXPECT_EQ(f->windowTitle(), "TOPLU LİSTELEME (TÜM KURUMLAR) - MART/2026");
  QStringList sayfalar;
  f->setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) { sayfalar = sahteSayfalar(*r); });
  sec(*f, {{7, "2"}, {12, "1"}});
  d.click(QStringLiteral("Yazdir"));
  // By name: BİRİNCİ, İKİNCİ, ÜÇÜNCÜ (no database: left out).
  EXPECT_EQ(sayfalar, (QStringList{"1 A: 1,2,4,5,6,7", "1 A: 1,2,4,5,6,7", "1 B: 1,2,4,5,6,7", "2 A: 1,2,4,5,6,7",
                                   "2 A: 1,2,4,5,6,7", "2 B: 1,2,4,5,6,7"}));
  // This form stores its catalogue under its own name even in the mode over institutions, and
  // leaves the other form's rows alone.
  EXPECT_EQ(kayitli(TopluListeleme::kKrmListeAdi), 19);
  EXPECT_EQ(kayitli(TopluListeleme::kListeAdi), 0);
  // A single list, also when its row is not ticked.
  d.click(QStringLiteral("Cmd_Isaretsiz"));
  // With all institutions unticked first, this tick leaves İKİNCİ, second by name, as the one to
  // print.
  f->kurumSecimi().kurumlar().setText(2, IcraListeleri::KurumSecimi::kSec, "1");
  sec(*f, {{7, "2"}});
  d.click(QStringLiteral("Cmd_Liste12"));
  EXPECT_EQ(sayfalar, (QStringList{"2 B: 1,2,4,5,6,7"}));
  // The run worked in institution 2 and must hand back the institution that was active before it.
  EXPECT_EQ(durum().AktifKurumNo, 1);
  delete f;
  EXPECT_FALSE(durum().TopluKurumModu);
}

}  // namespace
}  // namespace mvx::test
