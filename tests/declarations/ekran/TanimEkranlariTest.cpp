// The SGK code tables' screen and the e-declaration settings' screen as a user drives them.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "common/durum/Durum.h"
#include "declarations/BeyannameAyarlari.h"
#include "declarations/SgkTanimlari.h"
#include "declarations/ekran/Frm_BeyannameBilgileri.h"
#include "declarations/ekran/frmSGKTanimlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace tanimekranlari_testleri {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// The two right sets differ in the second flag alone. With it false, the screen answers a save
// with kWriteRefusalText and leaves the tables as they were.
const EkranHaklari kYazma{true, true, QStringLiteral("frmSGKTanimlari")};
const EkranHaklari kOkuma{true, false, QStringLiteral("frmSGKTanimlari")};

class TanimEkranlariTest : public mvx::test::BildirgeVerisi {};

// Enter in the description of the last of 29 document kinds adds row 30 with code 30; the typed
// row is saved with the group.
TEST_F(TanimEkranlariTest, SonSatirdaEnterYeniKodAcar) {
  // Codes are seeded equal to row numbers, 1 to 29, so the code offered for row 30 can be
  // foretold. The rows must be in the database before TanimlariYukle reads them into the grid.
  QList<SgkTanimlari::Satir> satirlar;
  for (int i = 1; i <= 29; ++i) satirlar.append({QString::number(i), QStringLiteral("Belge %1").arg(i)});
  SgkTanimlari::Kaydet(sabit(), *SgkTanimlari::GrupBul(QStringLiteral("SGK_BelgeTurleri")), satirlar);
  frmSGKTanimlari f(kYazma);
  FormDriver d(&f);
  f.TanimlariYukle(2);
  mvx::grid::GridView& g = *f.tanimlar();
  ASSERT_EQ(g.sheet().maxRows(), 29);
  g.setFocus();
  // Column 1 holds the code and column 2 the description. Enter is pressed in the last cell of the
  // last row, the place from which a new row is opened.
  ASSERT_TRUE(g.setActiveCell(29, 2));
  d.key(Qt::Key_Return);
  ASSERT_EQ(g.sheet().maxRows(), 30);
  EXPECT_EQ(g.sheet().text(30, 1), u"30");
  mvx::test::hucreyeYaz(g, 30, 2, QStringLiteral("Yeni Belge"));
  EXPECT_TRUE(f.TanimlariKaydet());
  // Read back from the table, not from the grid, so the test fails if the added row lives only on
  // the screen.
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT Tanimi FROM SGK_BelgeTurleri WHERE Kodu = 30")).toString(), u"Yeni Belge");
}

TEST_F(TanimEkranlariTest, HaksizKayitVeVarsayilanReddedilirCikisSormaz) {
  frmSGKTanimlari f(kOkuma);
  FormDriver d(&f);
  f.TanimlariYukle(4);
  mvx::test::hucreyeYaz(*f.tanimlar(), 1, 2, QStringLiteral("Değişti"));
  // One answer is queued for each refusal: the save and the default button both stop with a
  // message, which makes the two counted below.
  answers().answer(Answer::Ok).answer(Answer::Ok);
  EXPECT_FALSE(f.TanimlariKaydet());
  f.CmdDefault_Click();
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.text, mvx::ui::kWriteRefusalText);
  d.click(QStringLiteral("Command2"));  // no question without the right
  // The row with code 0 keeps its stored text, so neither the typed description nor the default
  // button got through to the table.
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT Tanimi FROM SGK_SigortaKollari WHERE Kodu = 0")).toString(),
            u"Tüm Sigorta Kolları (Zorunlu)");
}

TEST_F(TanimEkranlariTest, GecersizKodAdlandirilirTabloDegismez) {
  frmSGKTanimlari f(kYazma);
  FormDriver d(&f);
  f.TanimlariYukle(4);
  // 300 lies above the upper bound of 255, so the whole save is refused and the message names row
  // 1. The four stored rows must survive, hence the count below.
  mvx::test::hucreyeYaz(*f.tanimlar(), 1, 1, QStringLiteral("300"));
  answers().answer(Answer::Ok);
  EXPECT_FALSE(f.TanimlariKaydet());
  EXPECT_EQ(answers().messages().back().request.text, u"1. satırın kodu 0 ile 255 arasında bir tam sayı olmalıdır.");
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT COUNT(*) FROM SGK_SigortaKollari")).toInt(), 4);
  // The refused edit still counts as a change, so leaving raises the question. The answer has to
  // be queued before the click that asks it.
  answers().answer(Answer::No);
  d.click(QStringLiteral("Command2"));  // changed, with the right: asks
}

// ---- the e-declaration settings ----

TEST_F(TanimEkranlariTest, BeyannameBilgileriBosVergiDairesiniReddederCikistaSorar) {
  Frm_BeyannameBilgileri f(EkranHaklari{true, true, QStringLiteral("Frm_BeyannameBilgileri")});
  FormDriver d(&f);
  // BEYANNAME_SABIT has no row yet, as the count after the refused save shows, so the code and the
  // ticked box seen here are the screen's defaults and not stored values.
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_BEYANNAME_KODU")).text(), u"MUHSGK");
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("CHK_SONRAKI_AY_BEYAN_VAR")).isChecked());
  // Three spaces count as an empty tax office code. The check comes before any write, which is why
  // the table still has no row afterwards.
  d.typeInto(QStringLiteral("TXT_VERGI_DAIRESI_KODU"), QStringLiteral("   "));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYDET"));
  EXPECT_EQ(answers().messages().back().request.text, BeyannameAyarlari::kVergiDairesiMesaji);
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT COUNT(*) FROM BEYANNAME_SABIT")).toInt(), 0);
  d.typeInto(QStringLiteral("TXT_VERGI_DAIRESI_KODU"), QStringLiteral("006252"));
  answers().answer(Answer::Yes);
  d.click(QStringLiteral("CMD_CIKIS"));  // changed: asks, Yes saves
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT VERGI_DAIRESI_KODU FROM BEYANNAME_SABIT")).toString(), u"006252");
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT COUNT(*) FROM BEYANNAME_MUKELLEF")).toInt(), 3);
}

TEST_F(TanimEkranlariTest, BeyannameBilgileriHaksizKaydetmez) {
  Frm_BeyannameBilgileri f(EkranHaklari{true, false, QStringLiteral("Frm_BeyannameBilgileri")});
  FormDriver d(&f);
  // The code is a valid one, the same that the test above saves, so the refusal can come from the
  // missing write right and not from the empty-code check.
  d.typeInto(QStringLiteral("TXT_VERGI_DAIRESI_KODU"), QStringLiteral("006252"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYDET"));
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT COUNT(*) FROM BEYANNAME_SABIT")).toInt(), 0);
}

}  // namespace tanimekranlari_testleri
