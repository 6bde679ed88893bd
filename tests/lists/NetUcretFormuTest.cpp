// The net wage form as a user meets it: persons loaded unticked, the letter tabs, the year's
// difference periods, the footnote read on opening and written back at each list and on leaving
// (only with the write right); a folder that cannot be written is said once, the list still
// prints the typed footnote and the old file stays whole.
#include "ListelerVerisi.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "lists/ekran/Frm_NetUcretListesi.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/report/Report.h"
#include "platform/ui/LetterTabBar.h"
#include "platform/ui/TestDriver.h"
#include "support/FileTestSupport.h"
#include "support/IzgaraSurucusu.h"
#include "support/TestDonemi.h"

namespace netucretformu_testleri {

using namespace listelertest;
using mvx::ui::test::FormDriver;

class NetUcretFormTesti : public ListelerTesti {
 protected:
  void SetUp() override {
    ListelerTesti::SetUp();
    klasor = yol(QStringLiteral("program"));
    QDir().mkpath(klasor);
    mvx::test::testDonemi().ProgramYolu = klasor;
    farkTanimi(2, 1, QStringLiteral("Şubat farkı"));
    farkTanimi(kAy, 2, QStringLiteral("Mart farkı"));
    kisiEkle(1, QStringLiteral("ŞULE"), QStringLiteral("ARI"));
    kisiEkle(2, QStringLiteral("ALİ"), QStringLiteral("VELİ"));
    sonucEkle(1, 2, {{"Per_Net", para("1000.00")}});
    sonucEkle(1, 13, {{"Per_Net", para("25.50")}});
  }
  // Runs the list button and keeps the document the preview would show.
  static void onizlemeyiTut(mvx::liste::ListeFormu& f, rpt::Document& belge) {
    f.setOnizleyici([&](rpt::Report& r, QWidget*) {
      r.run();
      belge.clear();
      belge.appendDocument(r.document());
    });
  }
  QString dosya() const { return klasor + u'/' + NetUcret::kDipNotDosyasi; }
  QString klasor;
};

TEST_F(NetUcretFormTesti, FirstUseShowsTheDefaultFootnoteAndTheListKeepsTheTypedOne) {
  Frm_NetUcretListesi f({true, true, NetUcret::kFormAdi});
  FormDriver d(&f);
  rpt::Document belge;
  onizlemeyiTut(f, belge);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("NET ÜCRET LİSTESİ - MART/2026"));
  EXPECT_FALSE(f.isMaximized());
  EXPECT_EQ(f.TXT_ACIKLAMA->text(), NetUcret::kVarsayilanDipNot);
  EXPECT_EQ(d.get<QPushButton>(QStringLiteral("cmdYazdir")).text(), QStringLiteral("Liste  &Al"));
  EXPECT_EQ(f.TabStrip1->count(), 30);
  // Every difference period of the year, all selected.
  ASSERT_EQ(f.Cmb_Fark->count(), 2);
  EXPECT_EQ(f.Cmb_Fark->item(0)->text(), QStringLiteral("Fark1  (ŞUBAT-Şubat farkı) "));
  EXPECT_EQ(f.Cmb_Fark->selectedItems().size(), 2);
  // The persons by number, unticked.
  const mvx::grid::Sheet& g = f.liste().personel();
  ASSERT_EQ(g.maxRows(), 2);
  EXPECT_EQ(g.text(1, 3), QStringLiteral("ŞULE ARI"));
  EXPECT_EQ(g.text(1, 1), QStringLiteral("0"));

  // Tab "Ş" lists only Şule; tick her with the space bar.
  f.TabStrip1->selectLetter(QStringLiteral("Ş"));
  ASSERT_EQ(g.maxRows(), 1);
  EXPECT_EQ(g.text(1, 2), QStringLiteral("1"));
  mvx::test::isaretiDegistir(*f.personelTablosu(), 1, 1);
  EXPECT_EQ(g.text(1, 1), QStringLiteral("1"));

  d.click(QStringLiteral("Chk_Maas"));
  d.click(QStringLiteral("chk_Fark"));
  d.typeInto(QStringLiteral("TXT_ACIKLAMA"), QStringLiteral("Banka'ya verilecektir."));
  EXPECT_TRUE(f.liste().secenekler().maas);
  EXPECT_TRUE(f.liste().secenekler().fark);
  EXPECT_EQ(f.liste().secenekler().farkNolari, (QList<int>{1, 2}));
  d.click(QStringLiteral("cmdYazdir"));
  ASSERT_EQ(belge.count(), 1);
  // February: 1.000 and period 1 of February 25,50.
  EXPECT_EQ(satirdaki(belge.page(0), QStringLiteral("FLD_AYI_YILI"), 1, QStringLiteral("FLD_NET")), QStringLiteral("1.025,50"));
  EXPECT_EQ(belge.page(0).text(QStringLiteral("FLD_ACIKLAMA")), QStringLiteral("Banka'ya verilecektir."));
  EXPECT_EQ(mvx::test::readBytes(dosya()), QStringLiteral("Banka'ya verilecektir.\r\n").toUtf8());

  // Leaving writes the box again; the next opening reads it back.
  d.typeInto(QStringLiteral("TXT_ACIKLAMA"), QStringLiteral("Çıkışta yazıldı."));
  d.click(QStringLiteral("Cmd_Cikis"));
  EXPECT_FALSE(f.isVisible());
  Frm_NetUcretListesi yeni({true, true, NetUcret::kFormAdi});
  EXPECT_EQ(yeni.TXT_ACIKLAMA->text(), QStringLiteral("Çıkışta yazıldı."));
}

TEST_F(NetUcretFormTesti, WithoutTheWriteRightTheFileStaysAsItWas) {
  ASSERT_TRUE(NetUcret::DipNotYaz(klasor, QStringLiteral("Kayıtlı dip not")));
  Frm_NetUcretListesi f({true, false, NetUcret::kFormAdi});
  FormDriver d(&f);
  rpt::Document belge;
  onizlemeyiTut(f, belge);
  EXPECT_EQ(f.TXT_ACIKLAMA->text(), QStringLiteral("Kayıtlı dip not"));
  d.typeInto(QStringLiteral("TXT_ACIKLAMA"), QStringLiteral("Bu sefere özel"));
  d.click(QStringLiteral("Cmd_Isaretli"));
  d.click(QStringLiteral("cmdYazdir"));
  ASSERT_EQ(belge.count(), 2);
  EXPECT_EQ(belge.page(1).text(QStringLiteral("FLD_ACIKLAMA")), QStringLiteral("Bu sefere özel"));
  d.click(QStringLiteral("Cmd_Cikis"));
  EXPECT_EQ(NetUcret::DipNotOku(klasor), QStringLiteral("Kayıtlı dip not"));
}

TEST_F(NetUcretFormTesti, AFailedWriteIsSaidOnceAndTheListStillPrints) {
  ASSERT_TRUE(NetUcret::DipNotYaz(klasor, QStringLiteral("Eski dip not")));
  mvx::test::LockedFolder kilit(klasor);
  if (!kilit.active()) GTEST_SKIP() << "no way to make a folder read-only here";
  mvx::ui::ScriptedAnswerer cevaplar;
  cevaplar.answer(mvx::ui::Answer::Ok);
  {
    Frm_NetUcretListesi f({true, true, NetUcret::kFormAdi});
    FormDriver d(&f);
    rpt::Document belge;
    onizlemeyiTut(f, belge);
    d.typeInto(QStringLiteral("TXT_ACIKLAMA"), QStringLiteral("Yeni dip not"));
    d.click(QStringLiteral("Cmd_Isaretli"));
    d.click(QStringLiteral("cmdYazdir"));
    ASSERT_EQ(belge.count(), 2);
    EXPECT_EQ(belge.page(0).text(QStringLiteral("FLD_ACIKLAMA")), QStringLiteral("Yeni dip not"));
    d.click(QStringLiteral("cmdYazdir"));
    d.click(QStringLiteral("Cmd_Cikis"));
  }
  ASSERT_EQ(cevaplar.messages().size(), 1u);
  EXPECT_TRUE(cevaplar.messages()[0].request.text.contains(NetUcret::kDipNotDosyasi));
  EXPECT_EQ(NetUcret::DipNotOku(klasor), QStringLiteral("Eski dip not"));
}

}  // namespace netucretformu_testleri
