// The trees and titles of the menu-tree window: built from the string table, greyed by rights and
// by the screens registered, driven from the keyboard.

#include <QApplication>
#include <QKeyEvent>

#include "AnaformFixture.h"
#include "platform/ui/MenuTree.h"
#include "platform/ui/TestDriver.h"

namespace mvx::test {
namespace {

using mvx::ui::MenuTree;

class AgaclarTest : public AnaformFixture {};

TEST_F(AgaclarTest, TitlesAndTreesComeFromTheStringTable) {
  anaform& p = pencereAc();
  EXPECT_EQ(p.baslikEtiketi(0)->text(), "Sabit Bilgiler");
  EXPECT_EQ(p.baslikEtiketi(6)->text(), "Özel Servis");
  EXPECT_EQ(p.baslikEtiketi(10)->text(), "Ek Ders İşlemleri");

  // Tree 0: "Sabit Bilgi Girişi", three groups, then three top-level items.
  MenuTree* t0 = p.agac(0);
  ASSERT_EQ(t0->topLevelItemCount(), 7);
  EXPECT_EQ(t0->topLevelItem(0)->text(0), "Sabit Bilgi Girişi");
  EXPECT_EQ(MenuTree::keyOf(t0->topLevelItem(0)), "");
  EXPECT_EQ(t0->topLevelItem(1)->text(0), "Genel Tanımlamalar");
  EXPECT_EQ(MenuTree::keyOf(t0->topLevelItem(1)), "LL1");
  EXPECT_EQ(t0->topLevelItem(1)->childCount(), 7);
  EXPECT_EQ(t0->topLevelItem(1)->child(6)->text(0), "İcra Dairesi Tanımlama");
  EXPECT_TRUE(t0->topLevelItem(1)->isExpanded());
  EXPECT_EQ(t0->topLevelItem(1)->child(0)->text(0), "İl ve İlçeler");
  EXPECT_EQ(MenuTree::keyOf(t0->topLevelItem(3)), "LL3");
  EXPECT_EQ(t0->topLevelItem(6)->text(0), "Kullanıcı Hakları");

  // Group keys run on over the trees.
  EXPECT_EQ(MenuTree::keyOf(p.agac(1)->topLevelItem(0)), "LL4");
  EXPECT_EQ(p.agac(1)->topLevelItem(0)->text(0), "Personel İşlemleri");

  // Tree 7 has no closing entry: its list ends at the first missing number.
  MenuTree* t7 = p.agac(7);
  ASSERT_EQ(t7->topLevelItemCount(), 1);
  EXPECT_EQ(t7->topLevelItem(0)->childCount(), 8);
  EXPECT_EQ(t7->topLevelItem(0)->child(7)->text(0), "Raporları Gruplandır");
  for (int k = 0; k < Haklar::kAgacSayisi; ++k)
    for (QTreeWidgetItemIterator it(p.agac(k)); *it; ++it) EXPECT_FALSE((*it)->text(0).contains(u'*')) << k;

  EXPECT_EQ(p.agac(8)->topLevelItemCount(), 0);  // filled from the report database only
  // The trailing blank of "Gelir Vergisi Matrahı Listesi " is gone.
  bool bulundu = false;
  for (QTreeWidgetItemIterator it(p.agac(3)); *it; ++it) bulundu |= (*it)->text(0) == "Gelir Vergisi Matrahı Listesi";
  EXPECT_TRUE(bulundu);
}

TEST_F(AgaclarTest, EveryEntryOfTheFixedTreesHasACommand) {
  anaform& p = pencereAc();
  for (int k = 0; k < Haklar::kAgacSayisi; ++k) {
    if (k == Haklar::kRaporAgaci) continue;
    for (QTreeWidgetItem* g : girisler(p.agac(k)))
      EXPECT_NE(Kabuk::MenuKomutuBul(k, g->text(0)), nullptr) << k << " " << g->text(0).toStdString();
  }
}

TEST_F(AgaclarTest, TreesWithoutTheTitleRightAreGreyedAdministratorSeesAll) {
  hakYaz(kAli, QStringLiteral("Personel Bilgileri"), true, false);
  hakYaz(kAli, QStringLiteral("Terfiler"), false, false);
  durum().AktifKullanici = kAli;
  anaform& p = pencereAc();
  p.Aktiflestir();
  for (int k = 0; k < Haklar::kAgacSayisi; ++k) {
    EXPECT_EQ(p.agacHaklari()[size_t(k)], k == 1) << k;
    EXPECT_EQ(p.agac(k)->isEnabled(), k == 1) << k;
  }

  durum().AktifKullanici = QStringLiteral("nuvex");
  p.Aktiflestir();
  for (int k = 0; k < Haklar::kAgacSayisi; ++k) EXPECT_TRUE(p.agac(k)->isEnabled()) << k;

  // Only the exact name is the administrator.
  durum().AktifKullanici = QStringLiteral("NUVEX");
  p.Aktiflestir();
  for (int k = 0; k < Haklar::kAgacSayisi; ++k) EXPECT_FALSE(p.agac(k)->isEnabled()) << k;
}

TEST_F(AgaclarTest, EntriesWithoutARegisteredScreenAreGreyedAndOpenNothing) {
  ekranKaydet(QStringLiteral("frmGenelMaasBordrosu"));
  anaform& p = pencereAc();
  auto giris = [&](int k, const QString& metin) -> QTreeWidgetItem* {
    for (QTreeWidgetItem* g : girisler(p.agac(k)))
      if (g->text(0) == metin) return g;
    return nullptr;
  };
  ASSERT_NE(giris(3, "Maaş Bordrosu"), nullptr);
  EXPECT_FALSE(giris(3, "Maaş Bordrosu")->isDisabled());
  EXPECT_TRUE(giris(3, "Kefalet Listesi")->isDisabled());
  EXPECT_TRUE(giris(7, "Raporu Sil")->isDisabled());  // no designer connected
  // Groups stay usable, so that their entries can be.
  EXPECT_FALSE(p.agac(3)->topLevelItem(0)->isDisabled());

  p.KomutCalistir(3, QStringLiteral("Kefalet Listesi"));
  EXPECT_TRUE(acilanlar_.empty());
  EXPECT_TRUE(answers().messages().empty());

  // A screen registered later is offered at the next activation.
  ekranKaydet(QStringLiteral("frmKefaletListesi"));
  p.Aktiflestir();
  EXPECT_FALSE(giris(3, "Kefalet Listesi")->isDisabled());

  AnaPencereBaglantilari b;
  b.dizaynIslemi = [](const QString&, QWidget*) {};
  anaform& q = pencereAc(b);
  for (QTreeWidgetItem* g : girisler(q.agac(7))) EXPECT_FALSE(g->isDisabled()) << g->text(0).toStdString();
}

TEST_F(AgaclarTest, TitleKeysWrapAroundAndEnterOpensTheTree) {
  anaform& p = pencereAc();
  p.Aktiflestir();
  ui::test::showActive(&p);
  p.baslikEtiketi(0)->setFocus();
  ui::test::sendKey(p.baslikEtiketi(0), Qt::Key_Up);
  EXPECT_EQ(p.eskiIndeks(), 10);
  ui::test::sendKey(p.baslikEtiketi(10), Qt::Key_Down);
  EXPECT_EQ(p.eskiIndeks(), 0);
  ui::test::sendKey(p.baslikEtiketi(0), Qt::Key_Down);
  EXPECT_EQ(p.eskiIndeks(), 1);
  EXPECT_TRUE(p.agac(1)->isVisible());
  EXPECT_FALSE(p.agac(0)->isVisible());

  ui::test::sendKey(p.baslikEtiketi(1), Qt::Key_Return);
  EXPECT_TRUE(p.agacAcik());
  EXPECT_EQ(QApplication::focusWidget(), p.agac(1));
  // While a title is open the arrows stay in its tree; Left goes back and closes it.
  ui::test::sendKey(p.agac(1), Qt::Key_Left);
  EXPECT_FALSE(p.agacAcik());
  EXPECT_EQ(QApplication::focusWidget(), p.baslikEtiketi(1));
}

TEST_F(AgaclarTest, ClickingTheHighlightedTitleOpensAndClosesItsTree) {
  anaform& p = pencereAc();
  p.Aktiflestir();
  ui::test::showActive(&p);
  QWidget* isaret = p.findChild<QWidget*>(QStringLiteral("Image7"));
  ASSERT_NE(isaret, nullptr);

  ui::test::mouseClick(p.baslikEtiketi(2));
  EXPECT_EQ(p.eskiIndeks(), 2);
  EXPECT_FALSE(p.agacAcik());
  EXPECT_TRUE(p.agac(2)->isVisible());

  ui::test::mouseClick(p.baslikEtiketi(2));
  EXPECT_TRUE(p.agacAcik());
  EXPECT_TRUE(isaret->isVisible());

  // Another title closes the open one and takes the highlight.
  ui::test::mouseClick(p.baslikEtiketi(4));
  EXPECT_FALSE(p.agacAcik());
  EXPECT_EQ(p.eskiIndeks(), 4);
  EXPECT_FALSE(isaret->isVisible());
  EXPECT_TRUE(p.agac(4)->isVisible());
}

TEST_F(AgaclarTest, EnterOnAGroupRunsItsCommandADoubleClickDoesNot) {
  ekranKaydet(QStringLiteral("Form_TopluGirisler"));
  anaform& p = pencereAc();
  p.Aktiflestir();
  ui::test::showActive(&p);
  p.renkbelirle(0);
  MenuTree* t0 = p.agac(0);
  QTreeWidgetItem* grup = t0->findKey(QStringLiteral("LL3"));
  ASSERT_NE(grup, nullptr);
  ASSERT_EQ(grup->text(0), "Toplu Bilgi İşleme");

  const QPoint yer = t0->visualItemRect(grup).center();
  ui::test::mouseDoubleClick(t0->viewport(), Qt::LeftButton, yer);
  EXPECT_TRUE(acilanlar_.empty());

  t0->setCurrentItem(grup);
  ui::test::sendKey(t0, Qt::Key_Return);
  ASSERT_EQ(acilanlar_.size(), 1u);
  EXPECT_EQ(acilanlar_[0].istek.formAdi, "Form_TopluGirisler");

  // A double-click on an entry runs it.
  QTreeWidgetItem* giris = nullptr;
  for (QTreeWidgetItem* g : girisler(t0))
    if (g->text(0) == "Toplu Bilgi İşleme") giris = g;
  ASSERT_EQ(giris, nullptr);  // tree 0 has it only as a group
  p.renkbelirle(1);
  for (QTreeWidgetItem* g : girisler(p.agac(1)))
    if (g->text(0) == "Toplu Bilgi İşleme") giris = g;
  ASSERT_NE(giris, nullptr);
  ui::test::mouseDoubleClick(p.agac(1)->viewport(), Qt::LeftButton, p.agac(1)->visualItemRect(giris).center());
  EXPECT_EQ(acilanlar_.size(), 2u);
}

}  // namespace
}  // namespace mvx::test
