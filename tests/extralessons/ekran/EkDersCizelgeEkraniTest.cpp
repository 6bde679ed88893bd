// The chart selection as a user drives it: the persons and kinds listed, a kind unticked, the
// persons sorted by a head, and one chart or one per kind printed.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "EkDersOrtami.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/ekran/frmEkdersCizelgesi.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace {

using namespace Module_EkDers;
using mvx::grid::GridView;
using mvx::test::s;
using mvx::ui::test::FormDriver;

// The second flag is the write right, which is off here, so listing, sorting and printing are
// shown to work without it.
EkranIstegi cizelgeIstegi() {
  EkranIstegi i;
  i.formAdi = frmEkdersCizelgesi::kAd;
  i.haklar = {true, false, frmEkdersCizelgesi::kAd};
  return i;
}

class EkDersCizelgeEkraniTest : public mvx::test::EkDersOrtami {
 protected:
  // Number order and name order differ on purpose: person 1 is ZEKİ and person 2 is CEM, so a sort
  // by name visibly turns the list round. Person 1 has hours of both kinds and person 2 of Gece
  // alone, which lets a kind drop out of one person's lines and not the other's.
  void SetUp() override {
    EkDersOrtami::SetUp();
    sabitYaz(1);
    tanimYaz(2025, 1, 1, s("Gündüz"));
    tanimYaz(2025, 1, 2, s("Gece"));
    koduKullan(1, 1);
    koduKullan(1, 2);
    kisiYaz(1, 2, {{"Per_Ad", s("ZEKİ")}, {"Per_Soyad", s("AK")}});
    kisiYaz(2, 12, {{"Per_Ad", s("CEM")}, {"Per_Soyad", s("UZ")}});
    kisiYaz(3, 4, {{"Per_Ad", s("NUR")}, {"Per_Soyad", s("EL")}});  // a kind the chart never lists
    saatYaz(1, {{1, 3}, {2, 2}});
    saatYaz(2, {{2, 4}});
    saatYaz(3, {{1, 1}});
  }
  // Hours per kind code of person `no`, all on 2 January.
  void saatYaz(int no, const std::map<int, int>& turler) {
    int toplam = 0;
    for (const auto& [kodu, saat] : turler) {
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) "
                                      "VALUES (1, ?, ?, '2025-01-02', ?)"),
                       {no, kodu, saat});
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) "
                                      "VALUES (1, ?, ?, ?)"),
                       {no, kodu, saat});
      toplam += saat;
    }
    // The result carries the sum over the kinds, so the "Top. Saat" column can be checked: 3 + 2 =
    // 5 for person 1 and 4 for person 2.
    EkDersSonucu r;
    r.SaatToplami = toplam;
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), 1, no, r);
  }
  static QStringList sutun(const GridView& g, int c) {
    QStringList l;
    // Row 0 is the head and maxRows() is itself the last row, hence the count from 1 up to and
    // including it. A grid without rows gives an empty list.
    for (int r = 1; r <= g.sheet().maxRows(); ++r) l << g.sheet().text(r, c);
    return l;
  }
  // The shown layout, run: its name and the kinds of its lines.
  struct Gosterilen {
    QString ad;
    QStringList turler, siralar;
    int sayfa = 0;
  };
  // Takes the place of the print preview. The handler keeps a reference to `g`, so `g` must live
  // as long as the screen can print.
  static void yakala(frmEkdersCizelgesi& f, Gosterilen& g) {
    f.setOnizleyici([&g](rpt::Report& r, QWidget*) {
      r.run();
      // The whole struct is assigned anew, so a second print does not add its lines to those of
      // the first. The report has to be run before this, since the pages are read from its
      // document.
      g = {r.name(), {}, {}, r.document().count()};
      for (int p = 0; p < r.document().count(); ++p) {
        for (const auto* t : r.document().page(p).texts(QStringLiteral("fldEkDersTuru"))) g.turler << t->text;
        for (const auto* t : r.document().page(p).texts(QStringLiteral("FLD_SIRA"))) g.siralar << t->text;
      }
    });
  }
};

TEST_F(EkDersCizelgeEkraniTest, ListsThePersonsAndKindsAndPrintsTheTickedKinds) {
  frmEkdersCizelgesi f(cizelgeIstegi());
  FormDriver d(&f);
  EXPECT_EQ(f.windowTitle(), s("EK DERS ÇİZELGESİ - OCAK/2025"));
  const GridView& p = *f.personelIzgarasi();
  EXPECT_EQ(p.sheet().maxCols(), 9);
  EXPECT_EQ(p.sheet().text(0, 9), s("Top. Saat"));
  EXPECT_EQ(sutun(p, 2), QStringList({"1", "2"}));
  EXPECT_EQ(sutun(p, 9), QStringList({"5", "4"}));
  GridView& k = *f.dersIzgarasi();
  EXPECT_EQ(sutun(k, 2), QStringList({s("Gündüz"), "Gece"}));
  EXPECT_EQ(sutun(k, 3), QStringList({"1", "1"}));
  EXPECT_TRUE(k.sheet().isColHidden(1));

  Gosterilen g;
  yakala(f, g);
  d.click(QStringLiteral("CMD_YAZDIR"));
  EXPECT_EQ(g.ad, "ArEkdersCizelgesi");
  EXPECT_EQ(g.turler, QStringList({s("Gündüz"), "Gece", "Gece"}));
  // A person's number stands on the first of his lines only: "1" with Gündüz, blank with his Gece
  // line, then "2".
  EXPECT_EQ(g.siralar, QStringList({"1", "", "2"}));

  mvx::test::isaretiDegistir(k, 1, 3);  // Gündüz unticked
  d.click(QStringLiteral("CMD_YAZDIR"));
  EXPECT_EQ(g.turler, QStringList({"Gece", "Gece"}));
  EXPECT_EQ(g.siralar, QStringList({"1", "2"}));

  // Ticks Gündüz again after the step above, as its line in the charts below shows.
  d.click(QStringLiteral("picSelect"));
  d.click(QStringLiteral("CHK_EKDERS_BAZINDA"));
  d.click(QStringLiteral("CMD_YAZDIR"));
  EXPECT_EQ(g.sayfa, 2) << "one chart per kind";
  EXPECT_EQ(g.turler, QStringList({s("Gündüz"), "Gece", "Gece"}));
  // The numbering starts again with each chart: Gündüz lists person 1 alone, Gece lists persons 1
  // and 2.
  EXPECT_EQ(g.siralar, QStringList({"1", "1", "2"}));
}

TEST_F(EkDersCizelgeEkraniTest, AClickOnAHeadSortsThePersons) {
  frmEkdersCizelgesi f(cizelgeIstegi());
  FormDriver d(&f);
  GridView& p = *f.personelIzgarasi();
  QHeaderView* ust = p.horizontalHeader();
  // Header sections count from 0 and grid columns from 1, so section 3 is column 4. The 5 pixels
  // keep the press off the section's edge, where a header takes it for a resize.
  const QPoint n(ust->sectionViewportPosition(3) + 5, ust->height() / 2);  // column 4, "Adı Soyadı"
  QMouseEvent bas(QEvent::MouseButtonPress, n, ust->viewport()->mapToGlobal(n), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  // A header counts a click when the button is released over the pressed section, so both events
  // are needed. On release the left button is no longer among those held, hence NoButton.
  QMouseEvent birak(QEvent::MouseButtonRelease, n, ust->viewport()->mapToGlobal(n), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(ust->viewport(), &bas);
  QApplication::sendEvent(ust->viewport(), &birak);
  EXPECT_EQ(sutun(p, 4), QStringList({s("CEM UZ"), s("ZEKİ AK")}));
}

}  // namespace
