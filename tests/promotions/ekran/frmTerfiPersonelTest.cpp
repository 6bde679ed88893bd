// The person's promotion plan screen offscreen: the old and new values, the main promotion written
// when a field is left, the seniority fallback, the calculation and the delete for the one person,
// the next person of the opener's list.

#include "support/Fikstur.h"
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "TerfiEkranVerisi.h"
#include "bulk/SiraNumaralari.h"
#include "common/ListeIlerleme.h"
#include "common/NumaraKusagi.h"
#include "personnel/KisiGezgini.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/TestDriver.h"
#include "promotions/TerfiHesabi.h"
#include "promotions/TerfiPlani.h"
#include "promotions/TerfiSonuclari.h"
#include "promotions/ekran/TerfiSonucIzgaralari.h"
#include "promotions/ekran/frmTerfiPersonel.h"
#include "support/BaskaKullanici.h"
#include "support/DbDump.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// The opener's list of persons 1 and 2.
class IkiKisi : public Personel::KisiGezgini {
 public:
  bool sonraki() override { return gec(1); }
  bool onceki() override { return gec(0); }
  int siraNo() const override { return i_ + 1; }
  QString ad() const override { return i_ == 0 ? QStringLiteral("Ayşe") : QStringLiteral("Can"); }
  QString soyad() const override { return i_ == 0 ? QStringLiteral("Kaya") : QStringLiteral("Bey"); }

 private:
  bool gec(int i) {
    if (i == i_) return false;
    i_ = i;
    return true;
  }
  int i_ = 0;
};

class FrmTerfiPersonelTest : public mvx::test::TerfiEkranVerisi {
 protected:
  std::unique_ptr<frmTerfiPersonel> ac(bool yazma = true) {
    return std::make_unique<frmTerfiPersonel>(
        istek(frmTerfiPersonel::kAd, yazma,
              {{"PerNo", 1}, {"PerAdiSoyadi", "Ayşe Kaya"}, {"KisiGezgini", QVariant::fromValue<QObject*>(&gezgin)}}));
  }
  static void birak(FormDriver& d) {
    d.focus(QStringLiteral("W_Per_Terfi_Durumu"));
    mvx::ui::test::processEvents();
  }
  IkiKisi gezgin;
};

TEST_F(FrmTerfiPersonelTest, TheMainPromotionIsWrittenWhenAFieldIsLeftAndTheSetsStayAlone) {
  plan(1, {{"Per_FarkliTerfiVar", 1}, {"Per_Terfi_Kodu2", "T"}, {"Per_YDerece2", 3}});
  auto f = ac();
  FormDriver d(f.get());
  EXPECT_EQ(d.get<QLineEdit>("txtEskiFiiliDereceKademe").text(), QStringLiteral("5/3"));
  EXPECT_EQ(d.get<QLineEdit>("txtYeniFiiliDerece").text(), QStringLiteral("5"));
  auto& tur = d.get<QComboBox>("W_Per_Terfi_Durumu");
  tur.setCurrentIndex(1);
  emit tur.activated(1);
  d.typeInto("txtYeniFiiliDerece", "4");
  birak(d);
  const Terfi::TerfiPlani p = *Terfi::PlanOku(bordro(), 1);
  EXPECT_EQ(p.Set[0].Kod, QStringLiteral("T"));
  EXPECT_EQ(p.Set[0].YDerece, 4);
  EXPECT_EQ(p.Set[0].YGosterge, 1100);
  EXPECT_EQ(p.Per_YUnvan, QStringLiteral("Öğretmen"));
  EXPECT_TRUE(p.Per_FarkliTerfiVar);
  EXPECT_EQ(p.Set[2].YDerece, 3);
  EXPECT_EQ(d.get<QLineEdit>("txtYeniFiiliGostergeEkGosterge").text(), QStringLiteral("1100/"));
}

TEST_F(FrmTerfiPersonelTest, SeniorityYearsAbove25StoreTheOldYearsAndAStartDateGivesItsAnniversary) {
  auto f = ac();
  FormDriver d(f.get());
  d.typeInto("txtYeniKidemYili", "30");
  birak(d);
  EXPECT_EQ(Terfi::PlanOku(bordro(), 1)->Set[0].YKidemYili, 10);
  d.typeInto("W_Per_KidemTerfi_Tarihi", "07031999");
  birak(d);
  EXPECT_EQ(d.get<mvx::ui::MaskedDateEdit>("w_terfi_tar_kidem").maskedText(), QStringLiteral("07.03.2024"));
  const Terfi::TerfiPlani p = *Terfi::PlanOku(bordro(), 1);
  EXPECT_EQ(p.KidemBasTar, QDate(1999, 3, 7));
  EXPECT_EQ(p.Set[0].TarKidem, QStringLiteral("07.03.2024"));
}

TEST_F(FrmTerfiPersonelTest, TheCalculationAndTheDeleteOfThisPerson) {
  plan(1, {{"Per_Terfi_Kodu", "T"}, {"Per_YDerece", 4}, {"Per_YEmekli_Derece", 4},
           {"Per_Terfi_Tar_Fiili", "10.01.2024"}, {"Per_Terfi_Tar_Emekli", "10.01.2024"}});
  auto f = ac();
  FormDriver d(f.get());
  d.click("CmdHesaplat");
  EXPECT_EQ(Terfi::SonuclariOku(bordro(), 1, QStringLiteral("2024"), 3).size(), 3);
  const mvx::grid::Sheet& g = f->sonuclar()->gelirler()->sheet();
  EXPECT_EQ(g.maxRows(), 6);
  EXPECT_EQ(g.text(3, TerfiSonucIzgaralari::gTutar), QStringLiteral("50,00"));
  EXPECT_EQ(f->sonuclar()->gelirler()->operationMode(), mvx::grid::GridView::OperationMode::ReadOnly);
  answers().answer(Answer::Yes);
  d.click("cmdTerfiSil");
  EXPECT_TRUE(Terfi::SonuclariOku(bordro(), 1, QStringLiteral("2024"), 3).isEmpty());
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT Per_TerfiOldu FROM Personel_Genel WHERE Per_Sira_No = 1")).toInt(), 0);
}

// Can Bey (2) is on the screen when another user cancels Ayşe Kaya (1): Can Bey moves to 1, Deniz
// Ak to 2. Neither the delete, the calculation nor a plan field touches anything of Deniz Ak (nor of
// anyone); the message names Can Bey. The screen then shows Can Bey at 1 and the next plan save is
// his.
class FrmTerfiPersonelNumaraKaymasi : public FrmTerfiPersonelTest,
                                      public ::testing::WithParamInterface<const char*> {
 protected:
  // Can Bey (12 years) and Deniz Ak (20 years) with their results; Can Bey on the screen.
  std::unique_ptr<frmTerfiPersonel> kur() {
    ogretmen(2, "Can", "Bey", {{"Per_KidemYili", 12}});
    ogretmen(3, "Deniz", "Ak", {{"Per_KidemYili", 20}});
    Terfi::HesapIstegi istek;
    for (int no : {2, 3}) {
      plan(no, {{"Per_Terfi_Kodu", "T"}, {"Per_YDerece", 4}, {"Per_YEmekli_Derece", 4},
                {"Per_Terfi_Tar_Fiili", "10.01.2024"}, {"Per_Terfi_Tar_Emekli", "10.01.2024"}});
      istek.kisiler << Terfi::HesapKisisi{no, {}};
    }
    mvx::liste::KayitliIlerleme ilerleme;
    Terfi::CmdHesaplat(durum().donem, istek, ilerleme);
    auto f = ac();
    FormDriver d(f.get());
    d.click("Command6");
    EXPECT_EQ(f->perNo(), 2);
    return f;
  }
  void baskasiIptalEder(qint32 no) const {
    mvx::liste::KayitliIlerleme ilerleme;
    mvx::test::BaskaKullanici baska(bordro());
    Donem donem = durum().donem;
    donem.BordroDb = baska.db();
    Toplu::PersonelleriIptalEt(donem, {{no}, {1, 2, 3}, {}, {}, Numaralama::AyYukle(baska.db(), 3)}, ilerleme);
  }
  // The action of the parameter, with its questions answered (and `sonra` messages after them).
  void eylem(FormDriver& d, int sonra = 0) {
    const QString dugme = QString::fromLatin1(GetParam());
    if (dugme == QLatin1String("cmdTerfiSil")) answers().answer(Answer::Yes);
    answers().answer(Answer::Ok);
    for (int i = 0; i < sonra; ++i) answers().answer(Answer::Ok);
    if (dugme == QLatin1String("plan")) {
      d.typeInto("txtYeniFiiliDerece", "3");
      birak(d);
    } else {
      d.click(dugme);
    }
  }
};

TEST_P(FrmTerfiPersonelNumaraKaymasi, AWriteForAPersonWhoseNumberMovedTouchesNobodyAndNamesHim) {
  auto f = kur();
  FormDriver d(f.get());
  baskasiIptalEder(1);
  ASSERT_EQ(deger(bordro(), QStringLiteral("SELECT Per_Ad FROM Personel_Genel WHERE Per_Sira_No = 2")).toString(),
            QStringLiteral("Deniz"));
  // Deniz Ak's results as corrected by hand: a calculation of his number would replace them.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Terfii SET Per_Tutar = 1 WHERE Per_Sira_No = 2"));
  const QString sonra = mvx::test::veritabaniDokumu(bordro());
  eylem(d);
  // Deniz Ak, number 2 now, keeps his results and marks; so does everyone else.
  EXPECT_EQ(Terfi::SonuclariOku(bordro(), 2, QStringLiteral("2024"), 3).size(), 3);
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), sonra);
  ASSERT_FALSE(answers().messages().empty());
  const QString mesaj = answers().messages().back().request.text;
  EXPECT_TRUE(mesaj.contains(QStringLiteral("2 - Can Bey: şimdi 1 numarada"))) << mesaj.toStdString();
  // The calculation and the delete say how to go on: the screen shows him anew where he is now.
  if (QString::fromLatin1(GetParam()) != QLatin1String("plan")) {
    EXPECT_TRUE(mesaj.contains(QStringLiteral("Ekran personeli şimdiki numarasıyla yeniden gösteriyor; tekrar "
                                              "deneyiniz:\n  2 - Can Bey: şimdi 1 numarada")))
        << mesaj.toStdString();
    EXPECT_EQ(f->perNo(), 1);
  }
}

TEST_P(FrmTerfiPersonelNumaraKaymasi, AfterTheActionTheScreenShowsHimAtHisNumberAndTheNextSaveIsHis) {
  auto f = kur();
  FormDriver d(f.get());
  baskasiIptalEder(1);
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Terfii SET Per_Tutar = 1 WHERE Per_Sira_No = 2"));
  const Terfi::TerfiPlani deniz = *Terfi::PlanOku(bordro(), 2);
  eylem(d);
  EXPECT_EQ(f->perNo(), 1);
  EXPECT_EQ(d.get<QLineEdit>("txtEskiKidemYili").text(), QStringLiteral("12"));  // his, not Deniz Ak's 20
  // His results, not Deniz Ak's corrected ones.
  EXPECT_EQ(f->sonuclar()->gelirler()->sheet().text(3, TerfiSonucIzgaralari::gTutar), QStringLiteral("50,00"));
  d.typeInto("txtYeniFiiliDerece", "3");
  birak(d);
  const Terfi::TerfiPlani p = *Terfi::PlanOku(bordro(), 1);
  EXPECT_EQ(p.Set[0].YDerece, 3);
  EXPECT_EQ(p.Per_Ad_Soyad, QStringLiteral("Can Bey"));
  EXPECT_EQ(*Terfi::PlanOku(bordro(), 2), deniz);
}

// Another user cancels Can Bey himself: Deniz Ak is number 2 now. After the action the screen shows
// nobody and says so, naming Can Bey; nothing of Deniz Ak's is shown or written afterwards.
TEST_P(FrmTerfiPersonelNumaraKaymasi, AfterTheActionAPersonWhoIsGoneIsShownAsNobodyAndNamed) {
  auto f = kur();
  FormDriver d(f.get());
  baskasiIptalEder(2);
  const QString sonra = mvx::test::veritabaniDokumu(bordro());
  eylem(d, 1);  // and the message that he is gone
  EXPECT_EQ(f->perNo(), 0);
  ASSERT_FALSE(answers().messages().empty());
  const QString mesaj = answers().messages().back().request.text;
  EXPECT_TRUE(mesaj.contains(QStringLiteral("2 - Can Bey: bu ayda artık kayıtlı değil; 2 numara şimdi Deniz Ak "
                                            "personelinin")))
      << mesaj.toStdString();
  EXPECT_TRUE(mesaj.contains(QStringLiteral("Ekranda hiçbir personel gösterilmiyor"))) << mesaj.toStdString();
  EXPECT_TRUE(d.get<QLineEdit>("txtEskiKidemYili").text().isEmpty());
  d.typeInto("txtYeniFiiliDerece", "3");
  birak(d);
  d.click("CmdHesaplat");
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), sonra);
}

INSTANTIATE_TEST_SUITE_P(UcEylem, FrmTerfiPersonelNumaraKaymasi, ::testing::Values("cmdTerfiSil", "CmdHesaplat", "plan"),
                         [](const auto& i) { return std::string(i.param); });

TEST_F(FrmTerfiPersonelTest, TheNextPersonOfTheOpenersListAndNoWritesWithoutTheRight) {
  ogretmen(2, "Can", "Bey", {{"Per_Derece", 7}, {"Per_Kademe", 2}});
  auto f = ac(false);
  FormDriver d(f.get());
  EXPECT_FALSE(d.get<QComboBox>("W_Per_Terfi_Durumu").isEnabled());
  d.click("Command6");
  EXPECT_EQ(f->perNo(), 2);
  EXPECT_EQ(d.get<QLineEdit>("txtEskiFiiliDereceKademe").text(), QStringLiteral("7/2"));
  EXPECT_FALSE(Terfi::PlanOku(bordro(), 2));
}

}  // namespace
