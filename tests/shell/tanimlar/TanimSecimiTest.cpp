// The code picker through Tanimlar::KodSec, driven offscreen.

#include <gtest/gtest.h>

#include "TanimlarFixture.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/tanimlar/FrmTanimSecimi.h"
#include "shell/tanimlar/Tanimlar.h"

namespace {

using mvx::grid::GridView;
using mvx::ui::test::FormDriver;
using mvx::ui::test::ScopedModalHandler;

class TanimSecimiTest : public mvx::test::TanimlarFixture {
 protected:
  void SetUp() override {
    TanimlarFixture::SetUp();
    sabit().execute(QStringLiteral("DELETE FROM SGK_BelgeTurleri"));
    sabit().execute(QStringLiteral("INSERT INTO SGK_BelgeTurleri (Kodu, Tanimi) VALUES "
                                   "(14, 'Çırak'), (2, ' Emekli '), (1, 'Tüm Sigorta Kolları'), (21, 'İşsizlik')"));
  }
  static QStringList kodlar(GridView& g) {
    QStringList l;
    for (int r = 1; r <= g.sheet().maxRows(); ++r) l << g.sheet().text(r, 1);
    return l;
  }
};

TEST_F(TanimSecimiTest, SearchAndChooseFillsTheRecord) {
  QString baslik;
  QStringList sira;
  ScopedModalHandler h([&](QDialog& d) {
    FormDriver f(&d);
    baslik = d.windowTitle();
    auto& grid = f.get<GridView>(QStringLiteral("grdTanim"));
    sira = kodlar(grid);
    f.typeInto(QStringLiteral("txtTanim"), QStringLiteral("em"));
    EXPECT_EQ(grid.activeRow(), 2);
    f.typeInto(QStringLiteral("txtTanim"), QStringLiteral("iş"));  // Turkish case: İşsizlik
    EXPECT_EQ(grid.activeRow(), 4);
    f.typeInto(QStringLiteral("txtTanim"), QStringLiteral("zz"));  // no match: nothing moves
    EXPECT_EQ(grid.activeRow(), 4);
    f.typeInto(QStringLiteral("txtKod"), QStringLiteral("2"));
    EXPECT_EQ(grid.activeRow(), 2);
    f.click(QStringLiteral("cmdSec"));
    return d.result();
  });
  TanimSecimiKaydi secim;
  EXPECT_TRUE(Tanimlar::KodSec(nullptr, QStringLiteral("SGK_BelgeTurleri"), secim));
  EXPECT_EQ(h.shown(), QStringList{QStringLiteral("frm_Tanim_Secimi")});
  EXPECT_EQ(baslik, QStringLiteral("SGK BELGE TÜRÜ SEÇİMİ"));
  EXPECT_EQ(sira, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("14"), QStringLiteral("21")}));
  EXPECT_EQ(secim.SecilenKod, QStringLiteral("2"));
  EXPECT_EQ(secim.SecilenTanim, QStringLiteral("Emekli"));
  EXPECT_EQ(secim.TabloAdi, QStringLiteral("SGK_BelgeTurleri"));
}

TEST_F(TanimSecimiTest, HeaderClickSortsAndTheSearchFollowsTheNewOrder) {
  ScopedModalHandler h([&](QDialog& d) {
    FormDriver f(&d);
    auto& grid = f.get<GridView>(QStringLiteral("grdTanim"));
    emit grid.cellClicked(2, 0);
    EXPECT_EQ(kodlar(grid), (QStringList{QStringLiteral("14"), QStringLiteral("2"), QStringLiteral("21"), QStringLiteral("1")}));
    f.typeInto(QStringLiteral("txtKod"), QStringLiteral("1"));
    EXPECT_EQ(grid.activeRow(), 1);  // 14 comes first now
    emit grid.cellDoubleClicked(1, 3);
    return d.result();
  });
  TanimSecimiKaydi secim;
  // The double click chose the active row.
  EXPECT_TRUE(Tanimlar::KodSec(nullptr, QStringLiteral("SGK_BelgeTurleri"), secim));
  EXPECT_EQ(secim.SecilenKod, QStringLiteral("14"));
}

TEST_F(TanimSecimiTest, ExitChoosesNothing) {
  ScopedModalHandler h([&](QDialog& d) {
    FormDriver f(&d);
    f.click(QStringLiteral("cmdCikis"));
    return d.result();
  });
  TanimSecimiKaydi secim;
  EXPECT_FALSE(Tanimlar::KodSec(nullptr, QStringLiteral("BES_Sirketleri"), secim));
  EXPECT_TRUE(secim.SecilenKod.isEmpty());
  EXPECT_TRUE(secim.SecilenTanim.isEmpty());
}

TEST_F(TanimSecimiTest, AnUnlistedTableOpensNothing) {
  ScopedModalHandler h([](QDialog& d) { return d.result(); });
  TanimSecimiKaydi secim;
  EXPECT_FALSE(Tanimlar::KodSec(nullptr, QStringLiteral("Kullanici"), secim));
  EXPECT_FALSE(Tanimlar::KodSec(nullptr, QStringLiteral("SGK_BelgeTurleri WHERE 1=1 --"), secim));
  EXPECT_TRUE(h.shown().isEmpty());
  EXPECT_TRUE(secim.SecilenKod.isEmpty());

  // A picker made directly for such a table lists nothing and keeps the general caption.
  frm_Tanim_Secimi secici(QStringLiteral("Kullanici"));
  EXPECT_EQ(secici.windowTitle(), QStringLiteral("TANIM SEÇİMİ"));
  EXPECT_EQ(secici.aktifSatir(), 0);
}

}  // namespace
