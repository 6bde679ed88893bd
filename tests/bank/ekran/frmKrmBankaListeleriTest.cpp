// The bank lists over chosen institutions, offscreen: what they open with, the tick buttons and
// the range, the copies checked before anything runs and stored only with the write right, the
// run's skipped institutions named and its pages shown, the branch frame and its tick button.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "support/TestDonemi.h"
#include "BankaVerisi.h"
#include "bank/ekran/frmKrmBankaListeleri.h"
#include "common/ListeBilgileri.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"

namespace frmkrmbankalisteleri_testleri {

using namespace bankatest;
using namespace Banka;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class frmKrmBankaListeleriTest : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    kurumEkle(1, QStringLiteral("ÇAĞLAYAN İLKOKULU"));
    kurumEkle(2, QStringLiteral("AKŞEHİR LİSESİ"), false);
    for (int no = 3; no <= 7; ++no) kurumEkle(no, QStringLiteral("OKUL %1").arg(no), false);
    kisiEkle({.no = 1, .ad = QStringLiteral("CEM"), .soyad = QStringLiteral("YILMAZ"), .hesap1 = QStringLiteral("Z1")});
    sonucEkle(1, 1, tl(1000));
  }
  template <class F>
  std::unique_ptr<F> ac(bool yazma = true) {
    auto f = std::make_unique<F>(EkranHaklari{true, yazma, F::staticMetaObject.className()});
    f->setOnizleyici([this](std::unique_ptr<rpt::Report> r, QWidget*) { gosterilen.push_back(std::move(r)); });
    return f;
  }
  std::vector<std::unique_ptr<rpt::Report>> gosterilen;
};

TEST_F(frmKrmBankaListeleriTest, ThePaymentListOpensWithEveryInstitutionTickedAndTheRangeOverAll) {
  auto f = ac<frmKrmBankaOdemeListesi>();
  FormDriver d(f.get());
  EXPECT_EQ(f->windowTitle(), "BANKA ÖDEME LİSTESİ - OCAK/2026");
  EXPECT_EQ(f->motor().panel().kurumlar().maxRows(), 7);
  EXPECT_EQ(f->motor().panel().secim().isaretliSayisi(), 7);
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtKurumBaslangic")).text(), "1");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtKurumBitis")).text(), "7");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtNushaSayisi")).text(), "3") << "no stored copies yet";
  EXPECT_FALSE(d.get<QPushButton>(QStringLiteral("cmdOnay")).isEnabled());

  d.click(QStringLiteral("Cmd_Isaretsiz"));
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtKurumBaslangic")).text(), "0");
  EXPECT_EQ(f->motor().panel().secim().isaretliSayisi(), 0);
  d.get<QLineEdit>(QStringLiteral("txtKurumBaslangic")).setText(QStringLiteral("5"));
  EXPECT_EQ(f->motor().panel().secim().isaretliSayisi(), 3) << "rows 5 to 7";
  d.click(QStringLiteral("Cmd_Isaretli"));
  EXPECT_EQ(f->motor().panel().secim().isaretliSayisi(), 7) << "every row, the range set over all";
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtKurumBaslangic")).text(), "1");
}

// The minimum living allowance is offered only in the years that paid it: from 2022 the
// minimum-wage exemption took its place and neither list shows its box.
TEST_F(frmKrmBankaListeleriTest, TheAllowanceIsOfferedOnlyInTheYearsThatPaidIt) {
  for (const auto& [yil, gorunur] : {std::pair{"2026", false}, std::pair{"2022", false}, std::pair{"2021", true}}) {
    mvx::test::testDonemi().CalismaYili = QString::fromLatin1(yil);
    auto odeme = ac<frmKrmBankaOdemeListesi>();
    EXPECT_EQ(!FormDriver(odeme.get()).get<QCheckBox>(QStringLiteral("chk_Ogi")).isHidden(), gorunur) << yil;
    auto sube = ac<frmKrmBankaListesi>();
    EXPECT_EQ(!FormDriver(sube.get()).get<QCheckBox>(QStringLiteral("chk_Ogi")).isHidden(), gorunur) << yil;
  }
}

TEST_F(frmKrmBankaListeleriTest, CopiesAreCheckedFirstAndStoredOnlyWithTheWriteRight) {
  for (const bool yazma : {false, true}) {
    SCOPED_TRACE(yazma);
    auto f = ac<frmKrmBankaOdemeListesi>(yazma);
    FormDriver d(f.get());
    auto& nusha = d.get<QLineEdit>(QStringLiteral("txtNushaSayisi"));
    for (const char* kotu : {"0", "x", ""}) {
      nusha.setText(QString::fromLatin1(kotu));
      answers().answer(Answer::Ok);
      d.key(Qt::Key_F7);
      EXPECT_EQ(answers().messages().back().request.text, kNushaHatasi);
    }
    EXPECT_TRUE(gosterilen.empty()) << "nothing runs";

    nusha.setText(QStringLiteral("2"));
    answers().answer(Answer::Ok);  // the institutions without a database
    f->Yazdir_Click();
    ASSERT_EQ(gosterilen.size(), 1u);
    EXPECT_EQ(gosterilen[0]->document().count(), 2);
    EXPECT_TRUE(answers().messages().back().request.text.startsWith(
        QStringLiteral("Aşağıdaki kurumların listesi alınamadı:\n2 - AKŞEHİR LİSESİ: bordro dosyası bulunamadı")));
    EXPECT_EQ(KrmNushaSayisiOku(sabit(), KrmBankaOdemeListesi::kListeAdi), yazma ? 2 : 3);
    EXPECT_EQ(durum().AktifKurumNo, 1);
    gosterilen.clear();
    answers().clear();
  }
}

TEST_F(frmKrmBankaListeleriTest, TheBranchListsShowTheBranchesOverTheInstitutionsAndUntickThemAtTheFirstClick) {
  sube(5, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"));
  kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
               QStringLiteral("TR1"), {}, 5);
  auto f = ac<frmKrmBankaListesi>();
  FormDriver d(f.get());
  EXPECT_EQ(f->windowTitle(), "BANKA ŞUBELERİNE GÖRE BANKA LİSTESİ HAZIRLAMA - OCAK/2026");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtKurumBaslangic")).text(), "1");
  auto& sayfalar = *f->findChild<QStackedWidget*>();
  EXPECT_EQ(sayfalar.currentWidget()->objectName(), "fraKurumSecimi");
  d.click(QStringLiteral("Command1"));
  EXPECT_EQ(sayfalar.currentWidget()->objectName(), "fraBanka");
  EXPECT_EQ(f->motor().subeler().maxRows(), 17);
  EXPECT_EQ(f->motor().subeSecimi().isaretliSayisi(), 1);

  d.get<QLineEdit>(QStringLiteral("txtNushaSayisi")).setText(QStringLiteral("1"));
  answers().answer(Answer::Ok);
  f->Yazdir_Click();
  ASSERT_EQ(gosterilen.size(), 1u);
  EXPECT_EQ(gosterilen[0]->document().page(0).text(QStringLiteral("txtKurumAdi")), "ÇAĞLAYAN İLKOKULU");

  auto& isaret = d.get<QPushButton>(QStringLiteral("cmdBankaIsaret"));
  EXPECT_EQ(isaret.text(), "Tümü İşaretsiz");
  d.click(QStringLiteral("cmdBankaIsaret"));
  EXPECT_EQ(isaret.text(), "Tümü İşaretli");
  EXPECT_EQ(f->motor().subeSecimi().isaretliSayisi(), 0);
  answers().answer(Answer::Ok);  // the institutions without a database
  answers().answer(Answer::Ok);
  f->Yazdir_Click();
  EXPECT_EQ(answers().messages().back().request.text, "Seçilen kurumlarda listelenecek bilgi bulunamadı.");
  EXPECT_EQ(gosterilen.size(), 1u);
  d.click(QStringLiteral("cmdBankaIsaret"));
  EXPECT_EQ(f->motor().subeSecimi().isaretliSayisi(), 1) << "filler rows stay unticked";
  d.click(QStringLiteral("cmdBankaCikis"));
  EXPECT_EQ(sayfalar.currentWidget()->objectName(), "fraKurumSecimi");
}

}  // namespace frmkrmbankalisteleri_testleri
