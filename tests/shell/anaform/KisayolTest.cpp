// The shortcut labels: kept per user in BORDRO.INI, filled by dragging an entry, deleted from
// their pop-up, and opened with the rights of their item whatever the file says.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QSettings>

#include "AnaformFixture.h"
#include "common/Dosyalar.h"
#include "common/ekran/DosyaIslemleri.h"
#include "platform/ui/MenuTree.h"
#include "platform/ui/TestDriver.h"
#include "shell/anaform/Kisayollar.h"

namespace mvx::test {
namespace {

using mvx::ui::MenuTree;

// Reads and writes the KISAYOL section directly, so a test can check or prepare the stored values
// apart from what the labels show. Keys are built as user, field and label number, for instance
// ali_Caption_2 and ali_KEY_2.
class KisayolTest : public AnaformFixture {
 protected:
  QString ini() const { return Kabuk::KisayolDosyasi(); }
  QString oku(const QString& anahtar) const {
    return INFRA::IniAccess(QStringLiteral("GET"), ini(), QStringLiteral("KISAYOL"), anahtar);
  }
  void yaz(const QString& anahtar, const QString& deger) {
    INFRA::IniAccess(QStringLiteral("WRITE"), ini(), QStringLiteral("KISAYOL"), anahtar, deger);
  }
  // Drops the entry `metin` of tree `agac` on label `no`, as a right-button drag does.
  void birak(anaform& p, int agac, const QString& metin, int no) {
    QTreeWidgetItem* dugum = nullptr;
    // The whole tree is walked, groups included, and the last entry with this text wins. The
    // ASSERTs below leave just this helper, as GoogleTest's fatal checks return from the function
    // they stand in; the calling test goes on to its own checks.
    for (QTreeWidgetItemIterator it(p.agac(agac)); *it; ++it)
      if ((*it)->text(0) == metin) dugum = *it;
    ASSERT_NE(dugum, nullptr);
    // No mouse is moved: the entry is packed into MIME data, unpacked again and handed to the
    // label's signal, so both halves of the drag format are exercised. The test owns the MIME
    // object and frees it here.
    std::unique_ptr<QMimeData> veri(p.agac(agac)->payloadFor(dugum));
    const auto yuk = mvx::ui::MenuTree::payloadOf(veri.get());
    ASSERT_TRUE(yuk);
    emit p.kisayolEtiketi(no)->menuEntryDropped(yuk->text, yuk->treeIndex);
  }
};

TEST_F(KisayolTest, ANewUserSeesTheDefaultShortcutOnly) {
  durum().AktifKullanici = kAli;
  anaform& p = pencereAc();
  p.KisayolOku();
  EXPECT_EQ(p.kisayolEtiketi(0)->text(), "Personel Bilgi Girişi");
  EXPECT_EQ(p.kisayollar()[0].etiket, "1");
  for (int i = 1; i < Kabuk::kKisayolSayisi; ++i) EXPECT_TRUE(p.kisayolEtiketi(i)->text().isEmpty());
}

TEST_F(KisayolTest, ADroppedEntryIsStoredForTheCurrentUserOnly) {
  durum().AktifKullanici = kAli;
  anaform& p = pencereAc();
  p.KisayolOku();
  // Tree 1 and label 2 are different numbers on purpose of the check: the 2 ends up in the key
  // names and the 1 in the value of ali_KEY_2.
  birak(p, 1, QStringLiteral("Hizmet Cetveli"), 2);
  EXPECT_EQ(p.kisayolEtiketi(2)->text(), "Hizmet Cetveli");
  EXPECT_EQ(oku("ali_Caption_2"), "Hizmet Cetveli");
  EXPECT_EQ(oku("ali_KEY_2"), "1");
  EXPECT_EQ(oku("ali_Caption_0"), "Personel Bilgi Girişi");  // the default is written with it

  // The same window is read again for another user. Label 2 still holds ali's entry at this point,
  // so KisayolOku has to empty labels as well as fill them.
  durum().AktifKullanici = QStringLiteral("veli");
  p.KisayolOku();
  EXPECT_EQ(p.kisayolEtiketi(0)->text(), "Personel Bilgi Girişi");
  EXPECT_TRUE(p.kisayolEtiketi(2)->text().isEmpty());
}

TEST_F(KisayolTest, DeletedShortcutsStayDeleted) {
  durum().AktifKullanici = kAli;
  anaform& p = pencereAc();
  ui::test::showActive(&p);
  p.KisayolOku();
  ui::test::mouseClick(p.kisayolEtiketi(0), Qt::RightButton);
  auto* menu = p.findChild<QMenu*>(QStringLiteral("Kisayol"));
  ASSERT_NE(menu, nullptr);
  p.findChild<QAction*>(QStringLiteral("mnuKisaYoluSil"))->trigger();
  menu->close();
  EXPECT_TRUE(p.kisayolEtiketi(0)->text().isEmpty());
  // The dot marks a deleted shortcut. It must differ from a missing key, because a user without
  // keys gets the default back on label 0.
  EXPECT_EQ(oku("ali_KEY_0"), ".");

  pencereAc().KisayolOku();
  EXPECT_TRUE(pencere().kisayolEtiketi(0)->text().isEmpty());
  EXPECT_EQ(pencere().kisayollar()[0].etiket, ".");

  // A click on an empty label explains how to fill it.
  answers().answer(mvx::ui::Answer::Ok);
  ui::test::mouseClick(pencere().kisayolEtiketi(0));
  // The count also covers the deletion above, which must not have raised a message of its own.
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            "Aşağıdaki menüden istediğiniz bir bölümü sağ mouse ile seçip buraya bırakabilirsiniz.");
  EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Information);
}

TEST_F(KisayolTest, AClickOpensTheItemWithItsOwnRights) {
  tumEkranlariKaydet();
  hakYaz(kAli, QStringLiteral("Hizmet Cetveli"), true, true);
  durum().AktifKullanici = kAli;
  // Both values end in a blank. The click must still find "Hizmet Cetveli" in tree 1, so the
  // blanks may not take part in the comparison.
  yaz("ali_Caption_0", "Hizmet Cetveli ");
  yaz("ali_KEY_0", "1 ");
  anaform& p = pencereAc();
  p.KisayolOku();
  ui::test::mouseClick(p.kisayolEtiketi(0));
  ASSERT_EQ(acilanlar_.size(), 1u);
  EXPECT_EQ(acilanlar_[0].istek.formAdi, "Form_Hizmet_Cetveli");
  EXPECT_TRUE(acilanlar_[0].istek.haklar.yazma);
}

// The tree number in the file is the user's to edit: naming the report tree or the
// all-institution tree gives no right to an item of another tree.
TEST_F(KisayolTest, AForgedTreeNumberGivesNoRight) {
  tumEkranlariKaydet();
  hakYaz(kAli, QStringLiteral("Serbest Listeler"), true, true);
  hakYaz(kAli, QStringLiteral("Toplu İşlemler"), true, true);
  durum().AktifKullanici = kAli;
  // Each row pairs an item with a tree number. "Normal Maaş", for example, is run from tree 2
  // elsewhere but claims tree 9 here. The two rights granted above must not carry over to it.
  const struct {
    const char* baslik;
    const char* etiket;
  } sahteler[] = {{"Kullanıcı Hakları", "8"}, {"Kullanıcı Hakları", "9"}, {"Normal Maaş", "9"}, {"Ay Sonu İşlemi", "0"}};
  // The row index doubles as key suffix and label number, and later as message position: row 2 is
  // ali_Caption_2, label 2 and messages()[2].
  for (int i = 0; i < int(std::size(sahteler)); ++i) {
    yaz(QStringLiteral("ali_Caption_%1").arg(i), QString::fromUtf8(sahteler[i].baslik));
    yaz(QStringLiteral("ali_KEY_%1").arg(i), QString::fromUtf8(sahteler[i].etiket));
  }
  anaform& p = pencereAc();
  p.KisayolOku();
  for (int i = 0; i < int(std::size(sahteler)); ++i) {
    answers().answer(mvx::ui::Answer::Ok);
    ui::test::mouseClick(p.kisayolEtiketi(i));
  }
  EXPECT_TRUE(acilanlar_.empty());
  ASSERT_EQ(answers().messages().size(), std::size(sahteler));
  for (size_t i = 0; i < std::size(sahteler); ++i)
    EXPECT_EQ(answers().messages()[i].request.text, Kabuk::GirisHakkiYokMetni(QString::fromUtf8(sahteler[i].baslik)));
}

}  // namespace
}  // namespace mvx::test
