// The promotion screen offscreen: its person list, the plan panel written when a field is left,
// the date rules, the run of the ticked persons, hand corrections saved, the delete and the
// questions before edits are lost, and the screen opened anew on a month change.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "TerfiEkranVerisi.h"
#include "bulk/SiraNumaralari.h"
#include "common/ListeIlerleme.h"
#include "common/NumaraKusagi.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/TestDriver.h"
#include "promotions/TerfiPlani.h"
#include "promotions/TerfiSecenegi.h"
#include "promotions/TerfiSonuclari.h"
#include "promotions/ekran/TerfiSonucIzgaralari.h"
#include "promotions/ekran/TerfiEkranlari.h"
#include "promotions/ekran/frmTerfi.h"
#include "shell/EkranAcici.h"
#include "support/AyDegisimiSurucusu.h"
#include "support/BaskaKullanici.h"
#include "support/DbDump.h"
#include "support/IzgaraSurucusu.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class FrmTerfiTest : public mvx::test::TerfiEkranVerisi {
 protected:
  void SetUp() override {
    TerfiEkranVerisi::SetUp();
    kisi(2, {{"Per_Ad", "Ali"}, {"Per_Soyad", "Can"}, {"Per_Ucretli", 2}});  // not a civil servant
    ogretmen(3, "Veli", "Ak", {{"Per_Kadro_Durumu", "02-Emeklilik"}, {"Per_Islem_Tarihi", QDate(2024, 3, 14)}});
    ogretmen(4, "Zeynep", "Er", {{"Per_Kadro_Durumu", "02-Emeklilik"}, {"Per_Islem_Tarihi", QDate(2024, 3, 15)}});
  }
  std::unique_ptr<frmTerfi> ac(bool yazma = true) {
    return std::make_unique<frmTerfi>(istek(frmTerfi::kAd, yazma));
  }
  void dereceTerfisi(int no) const {
    plan(no, {{"Per_Terfi_Kodu", "T"}, {"Per_YDerece", 4}, {"Per_YEmekli_Derece", 4},
              {"Per_Terfi_Tar_Fiili", "10.01.2024"}, {"Per_Terfi_Tar_Emekli", "10.01.2024"}});
  }
  QList<Terfi::TerfiSonucu> satirlar(qint32 no = 1) const {
    return Terfi::SonuclariOku(bordro(), no, QStringLiteral("2024"), 3);
  }
  // Leaves the focused box by moving the focus to the person list.
  static void birak(FormDriver& d) {
    d.focus(QStringLiteral("vspPersonel"));
    mvx::ui::test::processEvents();
  }
};

TEST_F(FrmTerfiTest, TheCivilServantsOfTheMonthAndThePlanOfTheFirst) {
  auto f = ac();
  FormDriver d(f.get());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Terfi İşlemleri - MART/2024"));
  const mvx::grid::Sheet& s = f->kisiler()->sheet();
  ASSERT_EQ(s.maxRows(), 2);  // kind 2 and a leaver before the 15th are not listed
  EXPECT_EQ(s.text(1, frmTerfi::kAdi), QStringLiteral("Ayşe Kaya"));
  EXPECT_EQ(s.text(2, frmTerfi::kNo), QStringLiteral("4"));
  EXPECT_EQ(s.text(1, frmTerfi::kSec), QStringLiteral("0"));
  EXPECT_EQ(f->perNo(), 1);
  EXPECT_EQ(d.get<QLineEdit>("txtEskiFiiliDereceKademe_0").text(), QStringLiteral("5/3"));
  EXPECT_EQ(d.get<QLineEdit>("txtEskiFiiliGostergeEkGosterge_0").text(), QStringLiteral("1000/"));
  EXPECT_EQ(d.get<QLineEdit>("txtYeniFiiliDerece_0").text(), QStringLiteral("5"));
  EXPECT_EQ(d.get<mvx::ui::MaskedDateEdit>("w_terfi_tar_fiili_0").maskedText(), QStringLiteral("__.__.____"));
  EXPECT_TRUE(Terfi::IlkAyArtisVar());
  // "Sadece Terfi Türü Dolu Olanlar Çıksın": the persons with a planned kind, whatever their kind.
  plan(2, {{"Per_Terfi_Kodu", "K"}});
  d.click("chkTerfisiOlanlar");
  ASSERT_EQ(s.maxRows(), 1);
  EXPECT_EQ(f->perNo(), 2);
}

TEST_F(FrmTerfiTest, AKindChosenAndAGradeLeftAreWrittenAtOnce) {
  auto f = ac();
  FormDriver d(f.get());
  auto& tur = d.get<QComboBox>("W_Per_Terfi_Durumu_0");
  tur.setCurrentIndex(1);
  emit tur.activated(1);
  std::optional<Terfi::TerfiPlani> p = Terfi::PlanOku(bordro(), 1);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Set[0].Kod, QStringLiteral("T"));
  EXPECT_EQ(p->Per_Ad_Soyad, QStringLiteral("Ayşe Kaya"));
  d.typeInto("txtYeniFiiliDerece_0", "4");
  birak(d);
  p = Terfi::PlanOku(bordro(), 1);
  EXPECT_EQ(p->Set[0].YDerece, 4);
  EXPECT_EQ(p->Set[0].YGosterge, 1100);
  // Reloaded: line 1 shows the main line, the indicators follow.
  EXPECT_EQ(d.get<QLineEdit>("txtYeniFiiliDerece_1").text(), QStringLiteral("4"));
  EXPECT_EQ(d.get<QLineEdit>("txtYeniFiiliGostergeEkGosterge_0").text(), QStringLiteral("1100/"));
  // A grade and step without an indicator is refused and the stored value comes back.
  answers().answer(Answer::Ok);
  d.typeInto("txtYeniFiiliDerece_0", "2");
  birak(d);
  EXPECT_EQ(Terfi::PlanOku(bordro(), 1)->Set[0].YDerece, 4);
  EXPECT_EQ(d.get<QLineEdit>("txtYeniFiiliDerece_0").text(), QStringLiteral("4"));
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(QStringLiteral("gösterge tablosunda")));
}

TEST_F(FrmTerfiTest, AStartDateGivesTheEmptyPromotionDatesOfLines0And1ItsAnniversary) {
  auto f = ac();
  FormDriver d(f.get());
  d.typeInto("W_Per_KidemTerfi_Tarihi", "23041998");
  birak(d);
  EXPECT_EQ(d.get<mvx::ui::MaskedDateEdit>("w_terfi_tar_kidem_0").maskedText(), QStringLiteral("23.04.2024"));
  EXPECT_EQ(d.get<mvx::ui::MaskedDateEdit>("w_terfi_tar_kidem_1").maskedText(), QStringLiteral("23.04.2024"));
  const Terfi::TerfiPlani p = *Terfi::PlanOku(bordro(), 1);
  EXPECT_EQ(p.KidemBasTar, QDate(1998, 4, 23));
  EXPECT_EQ(p.Set[0].TarKidem, QStringLiteral("23.04.2024"));
}

TEST_F(FrmTerfiTest, AStartDateThatIsNoDateIsRefusedAndNothingStored) {
  auto f = ac();
  FormDriver d(f.get());
  answers().answer(Answer::Ok);
  d.typeInto("W_Per_FiiliTerfi_Tarihi", "31022024");
  birak(d);
  EXPECT_EQ(answers().messages().at(0).request.text, QStringLiteral("Lütfen Tarihi Doğru Giriniz.."));
  EXPECT_FALSE(Terfi::PlanOku(bordro(), 1));
}

TEST_F(FrmTerfiTest, TheRunCalculatesTheTickedPersonsAndShowsTheirRows) {
  dereceTerfisi(1);
  ogretmen(5, "Can", "Bey");
  dereceTerfisi(5);
  auto f = ac();
  FormDriver d(f.get());
  f->kisiler()->sheet().setTicked(1, frmTerfi::kSec, true);
  d.click("CmdHesaplat");
  EXPECT_EQ(satirlar(1).size(), 3);
  EXPECT_TRUE(satirlar(5).isEmpty());  // not ticked
  const mvx::grid::Sheet& g = f->sonuclar()->gelirler()->sheet();
  EXPECT_EQ(g.maxRows(), 8);
  EXPECT_EQ(g.text(2, TerfiSonucIzgaralari::gTutar), QStringLiteral("50,00"));
  EXPECT_EQ(g.text(1, TerfiSonucIzgaralari::gTarih), QStringLiteral("15.01.2024"));
  EXPECT_EQ(d.get<QLineEdit>("txtGelirToplam_2").text(), QStringLiteral("150,00"));
  EXPECT_EQ(f->sonRapor().hesaplanan, 1);
}

TEST_F(FrmTerfiTest, AHandCorrectionIsSavedAndLeavingWithoutSavingAsks) {
  dereceTerfisi(1);
  auto f = ac();
  FormDriver d(f.get());
  f->kisiler()->sheet().setTicked(1, frmTerfi::kSec, true);
  d.click("CmdHesaplat");
  mvx::test::hucreyeYaz(*f->sonuclar()->gelirler(), 2, TerfiSonucIzgaralari::gTutar, "40");
  // Moving to another person asks; Cancel stays with the edits.
  answers().answer(Answer::Cancel);
  f->kisiyiSec(2);
  EXPECT_EQ(f->perNo(), 1);
  d.click("cmdKaydet");
  EXPECT_EQ(satirlar()[1].Per_Tutar, Para(40));
  EXPECT_EQ(answers().messages().at(0).request.title, QStringLiteral("Dikkat !"));
}

TEST_F(FrmTerfiTest, TheDeleteAsksWithTheNumberOfTickedPersons) {
  dereceTerfisi(1);
  auto f = ac();
  FormDriver d(f.get());
  d.click("Cmd_Isaretli");
  EXPECT_EQ(d.get<QPushButton>("Cmd_Isaretli").text(), QStringLiteral("Tümü İşaretsiz"));
  d.click("CmdHesaplat");
  ASSERT_EQ(satirlar().size(), 3) << f->sonRapor().metin().toStdString() << f->sonRapor().hesaplanan;
  answers().answer(Answer::No);
  d.click("cmdTerfiSil");
  EXPECT_EQ(satirlar().size(), 3);
  answers().answer(Answer::Yes);
  d.click("cmdTerfiSil");
  EXPECT_TRUE(satirlar().isEmpty());
  EXPECT_TRUE(answers().messages().at(0).request.text.startsWith(QStringLiteral("İşaretli 2 personelin")));
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT Per_TerfiOldu FROM Personel_Genel WHERE Per_Sira_No = 1")).toInt(), 0);
}

// The list is on the screen when another user cancels Ali Can (2): Veli Ak, Zeynep Er and Can Bey
// move up to 2, 3 and 4. Zeynep Er is ticked as number 4, which is now Can Bey's: neither "Terfi
// Sil" nor "Hesapla" touches anything of his (nor of anyone), and the message names Zeynep Er.
class FrmTerfiNumaraKaymasi : public FrmTerfiTest {
 protected:
  void SetUp() override {
    FrmTerfiTest::SetUp();
    ogretmen(5, "Can", "Bey");
    dereceTerfisi(4);
    dereceTerfisi(5);
    Terfi::HesapIstegi istek;
    istek.kisiler << Terfi::HesapKisisi{4, QStringLiteral("Zeynep Er")} << Terfi::HesapKisisi{5, QStringLiteral("Can Bey")};
    mvx::liste::KayitliIlerleme ilerleme;
    Terfi::CmdHesaplat(durum().donem, istek, ilerleme);
    ASSERT_EQ(satirlar(5).size(), 3);
  }
  void baskasiIptalEder(qint32 no = 2) const {
    mvx::test::BaskaKullanici baska(bordro());
    Donem d = durum().donem;
    d.BordroDb = baska.db();
    mvx::liste::KayitliIlerleme ilerleme;
    Toplu::PersonelleriIptalEt(d, {{no}, {1, 2, 3, 4, 5}, {}, {}, Numaralama::AyYukle(baska.db(), 3)}, ilerleme);
  }
  // The person list on the screen: "<number>:<name>".
  static QStringList listedekiler(const frmTerfi& f) {
    QStringList l;
    const mvx::grid::Sheet& s = f.kisiler()->sheet();
    for (int r = 1; r <= s.maxRows(); ++r) l << s.text(r, frmTerfi::kNo) + u':' + s.text(r, frmTerfi::kAdi);
    return l;
  }
  QStringList numaralar() const {
    QStringList l;
    for (auto c = bordro().query(
             QStringLiteral("SELECT Per_Sira_No, Per_Ad FROM Personel_Genel WHERE Per_Ay = 3 ORDER BY Per_Sira_No"));
         c.next();)
      l << QStringLiteral("%1:%2").arg(c.value(0).toInt()).arg(c.value(1).toString());
    return l;
  }
};

TEST_F(FrmTerfiNumaraKaymasi, TheDeleteOfATickedPersonWhoseNumberMovedTouchesNobodyAndNamesHim) {
  auto f = ac();
  FormDriver d(f.get());
  ASSERT_EQ(f->kisiler()->sheet().text(2, frmTerfi::kAdi), QStringLiteral("Zeynep Er"));
  f->kisiler()->sheet().setTicked(2, frmTerfi::kSec, true);  // number 4 on the screen
  baskasiIptalEder();
  ASSERT_EQ(numaralar(), (QStringList{"1:Ayşe", "2:Veli", "3:Zeynep", "4:Can"}));
  const QString sonra = mvx::test::veritabaniDokumu(bordro());
  answers().answer(Answer::Yes);
  answers().answer(Answer::Ok);
  d.click("cmdTerfiSil");
  // Can Bey, number 4 now, keeps his results and marks; so does everyone else.
  EXPECT_EQ(satirlar(4).size(), 3);
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT Per_TerfiOldu FROM Personel_Genel WHERE Per_Sira_No = 4")).toInt(), 1);
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), sonra);
  ASSERT_EQ(answers().messages().size(), 2);
  const QString mesaj = answers().messages().at(1).request.text;
  EXPECT_TRUE(mesaj.contains(QStringLiteral("numarası liste ekrana getirildikten sonra değişti; terfi kayıtları "
                                            "silinmedi, hiçbir kayda dokunulmadı")))
      << mesaj.toStdString();
  EXPECT_TRUE(mesaj.contains(QStringLiteral("4 - Zeynep Er: şimdi 3 numarada"))) << mesaj.toStdString();
  // The list was read anew: she can be ticked where she is now.
  EXPECT_TRUE(mesaj.contains(QStringLiteral("Personel listesi yenilendi; bu personeli listedeki yeni numarasıyla "
                                            "işaretleyip tekrar deneyiniz:\n  4 - Zeynep Er")))
      << mesaj.toStdString();
  EXPECT_TRUE(listedekiler(*f).contains(QStringLiteral("3:Zeynep Er"))) << listedekiler(*f).join(u' ').toStdString();
  EXPECT_TRUE(listedekiler(*f).contains(QStringLiteral("4:Can Bey"))) << listedekiler(*f).join(u' ').toStdString();
}

TEST_F(FrmTerfiNumaraKaymasi, TheRunOfATickedPersonWhoseNumberMovedTouchesNobodyAndNamesHim) {
  auto f = ac();
  FormDriver d(f.get());
  f->kisiler()->sheet().setTicked(2, frmTerfi::kSec, true);
  baskasiIptalEder();
  // Can Bey's results as corrected by hand: a run of his number would replace them.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Terfii SET Per_Tutar = 1 WHERE Per_Sira_No = 4"));
  const QString sonra = mvx::test::veritabaniDokumu(bordro());
  answers().answer(Answer::Ok);
  d.click("CmdHesaplat");
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), sonra);
  EXPECT_EQ(f->sonRapor().hesaplanan, 0);
  EXPECT_EQ(f->sonRapor().gecilenler, QStringList{QStringLiteral("4 - Zeynep Er: şimdi 3 numarada")});
  ASSERT_EQ(answers().messages().size(), 1);
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(
      QStringLiteral("terfi hesapları yapılmadı, hiçbir kayda dokunulmadı. Personel listesi yenilendi; bu personeli "
                     "listedeki yeni numarasıyla işaretleyip tekrar deneyiniz:\n"
                     "  4 - Zeynep Er: şimdi 3 numarada")))
      << answers().messages().at(0).request.text.toStdString();
  EXPECT_TRUE(listedekiler(*f).contains(QStringLiteral("3:Zeynep Er"))) << listedekiler(*f).join(u' ').toStdString();
  EXPECT_TRUE(listedekiler(*f).contains(QStringLiteral("4:Can Bey"))) << listedekiler(*f).join(u' ').toStdString();
}

// Zeynep Er (4) is the current person when another user cancels Ali Can (2): she is number 3
// now, Can Bey number 4. An action that loads her again follows her: the list anew, her row, her
// data; the next plan save is hers, Can Bey's plan is not touched.
class FrmTerfiYenidenYukleme : public FrmTerfiNumaraKaymasi, public ::testing::WithParamInterface<const char*> {
 protected:
  // "plan": a plan field written (refused: her number moved); "CmdHesaplat": a run with nobody ticked.
  void eylem(FormDriver& d) {
    if (QString::fromLatin1(GetParam()) == QLatin1String("plan")) {
      answers().answer(Answer::Ok);
      d.typeInto("txtYeniFiiliDerece_0", "3");
      birak(d);
    } else {
      d.click(QString::fromLatin1(GetParam()));
    }
  }
};

TEST_P(FrmTerfiYenidenYukleme, AfterAnActionTheScreenFollowsItsPersonAndTheNextSaveIsHers) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_KidemYili = 12 WHERE Per_Sira_No = 5"));
  auto f = ac();
  FormDriver d(f.get());
  f->kisiyiSec(2);
  ASSERT_EQ(f->perNo(), 4);
  baskasiIptalEder();
  ASSERT_EQ(numaralar(), (QStringList{"1:Ayşe", "2:Veli", "3:Zeynep", "4:Can"}));
  const Terfi::TerfiPlani canBey = *Terfi::PlanOku(bordro(), 4);
  eylem(d);
  EXPECT_EQ(f->perNo(), 3);
  const mvx::grid::Sheet& s = f->kisiler()->sheet();
  ASSERT_EQ(s.maxRows(), 3);
  const int satir = f->kisiler()->activeRow();
  EXPECT_EQ(s.text(satir, frmTerfi::kNo), QStringLiteral("3"));
  EXPECT_EQ(s.text(satir, frmTerfi::kAdi), QStringLiteral("Zeynep Er"));
  EXPECT_EQ(d.get<QLineEdit>("txtEskiKidemYili_0").text(), QStringLiteral("10"));  // hers, not Can Bey's 12
  // The next save writes onto her.
  d.typeInto("txtYeniFiiliDerece_0", "3");
  birak(d);
  const Terfi::TerfiPlani p = *Terfi::PlanOku(bordro(), 3);
  EXPECT_EQ(p.Set[0].YDerece, 3);
  EXPECT_EQ(p.Per_Ad_Soyad, QStringLiteral("Zeynep Er"));
  EXPECT_EQ(*Terfi::PlanOku(bordro(), 4), canBey);
  EXPECT_EQ(answers().messages().size(), QString::fromLatin1(GetParam()) == QLatin1String("plan") ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Eylemler, FrmTerfiYenidenYukleme, ::testing::Values("plan", "CmdHesaplat"),
                         [](const auto& i) { return std::string(i.param); });

// Zeynep Er (4) is the current person when another user cancels her: Can Bey is number 4 now. An
// action that loads her again shows nobody and says so; nothing of Can Bey's is shown or written.
TEST_F(FrmTerfiNumaraKaymasi, AfterAnActionAPersonWhoIsGoneIsShownAsNobodyAndNamed) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_KidemYili = 12 WHERE Per_Sira_No = 5"));
  auto f = ac();
  FormDriver d(f.get());
  f->kisiyiSec(2);
  ASSERT_EQ(f->perNo(), 4);
  baskasiIptalEder(4);
  ASSERT_EQ(numaralar(), (QStringList{"1:Ayşe", "2:Ali", "3:Veli", "4:Can"}));
  const QString sonra = mvx::test::veritabaniDokumu(bordro());
  answers().answer(Answer::Ok);
  d.click("CmdHesaplat");
  EXPECT_EQ(f->perNo(), 0);
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString mesaj = answers().messages().at(0).request.text;
  EXPECT_TRUE(mesaj.contains(QStringLiteral("4 - Zeynep Er: bu ayda artık kayıtlı değil; 4 numara şimdi Can Bey "
                                            "personelinin")))
      << mesaj.toStdString();
  EXPECT_TRUE(mesaj.contains(QStringLiteral("Ekranda hiçbir personel gösterilmiyor"))) << mesaj.toStdString();
  EXPECT_EQ(f->kisiler()->sheet().maxRows(), 2);  // the list as it is now
  EXPECT_TRUE(d.get<QLineEdit>("txtEskiKidemYili_0").text().isEmpty());
  // Nothing follows onto Can Bey: neither a plan field nor a results save.
  d.typeInto("txtYeniFiiliDerece_0", "3");
  birak(d);
  d.click("cmdKaydet");
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), sonra);
}

// Zeynep Er (4) is shown with her new grade (4, indicator 1100) when another user cancels her; Can
// Bey, ticked, moves from 5 to 4. The run refuses him and reads the list anew: the YENİ row shows
// nothing of Zeynep's grade beside a list whose number 4 is now Can Bey's, and takes no typing
// while nobody is shown.
TEST_F(FrmTerfiNumaraKaymasi, AfterTheRunsRefusalTheNewRowHoldsNothingOfThePersonGone) {
  auto f = ac();
  FormDriver d(f.get());
  f->kisiyiSec(2);
  ASSERT_EQ(f->perNo(), 4);
  ASSERT_EQ(d.get<QLineEdit>("txtYeniFiiliDerece_0").text(), QStringLiteral("4"));
  ASSERT_EQ(d.get<QLineEdit>("txtYeniFiiliGostergeEkGosterge_0").text(), QStringLiteral("1100/"));
  f->kisiler()->sheet().setTicked(3, frmTerfi::kSec, true);  // Can Bey, 5 on the screen
  baskasiIptalEder(4);
  ASSERT_EQ(numaralar(), (QStringList{"1:Ayşe", "2:Ali", "3:Veli", "4:Can"}));
  answers().answer(Answer::Ok);  // the run's report: Can Bey passed over
  answers().answer(Answer::Ok);  // Zeynep Er is gone: nobody is shown
  d.click("CmdHesaplat");
  EXPECT_EQ(f->perNo(), 0);
  for (int r = 1; r <= f->kisiler()->sheet().maxRows(); ++r) EXPECT_FALSE(f->kisiler()->sheet().isTicked(r, frmTerfi::kSec));
  for (const char* kutu : {"txtYeniFiiliDerece_0", "txtYeniFiiliKademe_0", "txtYeniFiiliGostergeEkGosterge_0",
                           "txtYeniEmekliDerece_0", "txtYeniKidemYili_0", "txtEskiFiiliDereceKademe_0"})
    EXPECT_EQ(d.get<QLineEdit>(kutu).text(), QString()) << kutu;
  for (const char* kutu : {"txtYeniFiiliDerece_0", "txtYeniFiiliKademe_0", "W_Per_Terfi_Durumu_0", "txtYeniMakam"})
    EXPECT_FALSE(d.get<QWidget>(kutu).isEnabled()) << kutu;
  // Can Bey chosen from the list anew: his, open for typing.
  for (int r = 1; r <= f->kisiler()->sheet().maxRows(); ++r)
    if (f->kisiler()->sheet().text(r, frmTerfi::kNo) == QLatin1String("4")) f->kisiyiSec(r);
  ASSERT_EQ(f->perNo(), 4);
  EXPECT_EQ(d.get<QLineEdit>("txtYeniFiiliDerece_0").text(), QStringLiteral("4"));  // his own plan
  EXPECT_TRUE(d.get<QLineEdit>("txtYeniFiiliDerece_0").isEnabled());
}

// Zeynep Er (4) is shown and ticked, her new grade typed (3, indicator 1200), when another user
// cancels Ali Can (2: she is 3 now, Can Bey 4) or her (Can Bey is 4). "Hesapla" and "Terfi Sil"
// pass her over and read the list anew: while their message is on the screen, the row under the
// cursor is the person the panels show (her, at 3), or nobody is shown and the YENİ row is empty;
// never her grade beside Can Bey's row.
class FrmTerfiListeYenilenince : public FrmTerfiNumaraKaymasi,
                                 public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(FrmTerfiListeYenilenince, WhileTheMessageIsShownThePanelsAreThoseOfTheCursorsRow) {
  const auto [komut, iptalEdilen] = GetParam();
  auto f = ac();
  FormDriver d(f.get());
  f->kisiler()->setActiveCell(2, frmTerfi::kNo);
  ASSERT_EQ(f->perNo(), 4);
  d.typeInto("txtYeniFiiliDerece_0", "3");
  birak(d);
  ASSERT_EQ(d.get<QLineEdit>("txtYeniFiiliGostergeEkGosterge_0").text(), QStringLiteral("1200/"));
  f->kisiler()->sheet().setTicked(2, frmTerfi::kSec, true);
  baskasiIptalEder(iptalEdilen);
  const bool gitti = iptalEdilen == 4;
  int kutular = 0;
  const auto ekran = [&] {
    ++kutular;
    SCOPED_TRACE(answers().messages().empty() ? std::string() : answers().messages().back().request.text.toStdString());
    const mvx::grid::Sheet& s = f->kisiler()->sheet();
    for (int r = 1; r <= s.maxRows(); ++r) EXPECT_FALSE(s.isTicked(r, frmTerfi::kSec)) << r;  // the list read anew
    const QLineEdit& derece = d.get<QLineEdit>("txtYeniFiiliDerece_0");
    const QLineEdit& gosterge = d.get<QLineEdit>("txtYeniFiiliGostergeEkGosterge_0");
    if (gitti) {
      EXPECT_EQ(f->perNo(), 0);
      EXPECT_EQ(derece.text(), QString());
      EXPECT_EQ(gosterge.text(), QString());
      EXPECT_FALSE(derece.isEnabled());
      return;
    }
    const int satir = f->kisiler()->activeRow();
    EXPECT_EQ(s.text(satir, frmTerfi::kNo), QStringLiteral("3"));
    EXPECT_EQ(s.text(satir, frmTerfi::kAdi), QStringLiteral("Zeynep Er"));
    EXPECT_EQ(f->perNo(), 3);
    EXPECT_EQ(derece.text(), QStringLiteral("3"));
    EXPECT_EQ(gosterge.text(), QStringLiteral("1200/"));
  };
  if (QString::fromLatin1(komut) == QLatin1String("cmdTerfiSil")) answers().answer(Answer::Yes);
  answers().answer(Answer::Ok, ekran);
  if (gitti) answers().answer(Answer::Ok, ekran);  // she is gone: nobody is shown
  d.click(QString::fromLatin1(komut));
  EXPECT_EQ(kutular, gitti ? 2 : 1);
  ekran();
  // Can Bey's row chosen next: his own plan (4, indicator 1100).
  for (int r = 1; r <= f->kisiler()->sheet().maxRows(); ++r)
    if (f->kisiler()->sheet().text(r, frmTerfi::kAdi) == QLatin1String("Can Bey")) f->kisiler()->setActiveCell(r, frmTerfi::kNo);
  EXPECT_EQ(f->perNo(), 4);
  EXPECT_EQ(d.get<QLineEdit>("txtYeniFiiliDerece_0").text(), QStringLiteral("4"));
  EXPECT_EQ(d.get<QLineEdit>("txtYeniFiiliGostergeEkGosterge_0").text(), QStringLiteral("1100/"));
}

INSTANTIATE_TEST_SUITE_P(Komutlar, FrmTerfiListeYenilenince,
                         ::testing::Combine(::testing::Values("CmdHesaplat", "cmdTerfiSil"), ::testing::Values(2, 4)),
                         [](const auto& i) {
                           return std::string(std::get<0>(i.param)) + (std::get<1>(i.param) == 4 ? "_Gone" : "_Moved");
                         });

TEST_F(FrmTerfiTest, DeletingAResultRowAsksAndKeepsEightRows) {
  dereceTerfisi(1);
  auto f = ac();
  FormDriver d(f.get());
  f->kisiler()->sheet().setTicked(1, frmTerfi::kSec, true);
  d.click("CmdHesaplat");
  auto* g = f->sonuclar()->gelirler();
  g->setActiveCell(3, 2);
  answers().answer(Answer::No);
  d.click("cmdSatirSil");
  EXPECT_EQ(g->sheet().text(3, TerfiSonucIzgaralari::gTarih), QStringLiteral("15.03.2024"));
  g->setActiveCell(1, 2);
  answers().answer(Answer::Yes);
  d.click("cmdSatirSil");
  EXPECT_EQ(g->sheet().maxRows(), 8);
  EXPECT_EQ(g->sheet().text(1, TerfiSonucIzgaralari::gTarih), QStringLiteral("15.02.2024"));
  EXPECT_EQ(answers().messages().at(0).request.text,
            QStringLiteral("3.satırdaki bilgileri silmek istediğinizden emin misiniz?"));
  // The screen is left with the deletion unsaved: it asks, No drops it.
  answers().answer(Answer::No);
  f->close();
  EXPECT_EQ(satirlar().size(), 3);
}

TEST_F(FrmTerfiTest, WithoutTheWriteRightThePanelsAreReadOnlyAndTheRunRefused) {
  dereceTerfisi(1);
  auto f = ac(false);
  FormDriver d(f.get());
  EXPECT_FALSE(d.get<QComboBox>("W_Per_Terfi_Durumu_0").isEnabled());
  EXPECT_FALSE(d.get<QLineEdit>("txtYeniFiiliDerece_0").isEnabled());
  answers().answer(Answer::Ok);
  d.click("CmdHesaplat");
  EXPECT_TRUE(satirlar().isEmpty());
}

TEST_F(FrmTerfiTest, LeavingSetsTheFirstMonthOptionOnAgain) {
  Terfi::setIlkAyArtisVar(false);
  auto f = ac();
  EXPECT_TRUE(Terfi::IlkAyArtisVar());
  FormDriver d(f.get());
  Terfi::setIlkAyArtisVar(false);
  d.click("cmdCikis");
  EXPECT_TRUE(Terfi::IlkAyArtisVar());
}

// The screen opened from the menu on March, then the main window's month menu to February, whose
// civil servants differ: the screen shows February's persons and caption, so that a run or a
// correction never takes March's list into February.
TEST_F(FrmTerfiTest, AMonthChangeOpensTheScreenAnewOnTheNewMonth) {
  for (const auto& [no, ad] : {std::pair{1, "Ayşe"}, std::pair{5, "Deniz"}})
    kisi(no, {{"Per_Ad", QString::fromUtf8(ad)}, {"Per_Soyad", "Kaya"}, {"Per_Gorev", "Öğretmen"}, {"Per_Derece", 5},
              {"Per_Kademe", 3}, {"Per_Muktesep_Derece", 5}, {"Per_Muktesep_Kademe", 3}, {"Per_KidemYili", 10}},
         2);
  TerfiEkranlari::Kaydet();
  QWidget anaPencere;
  ASSERT_EQ(Kabuk::EkranAc(frmTerfi::kAd, {}, EkranHaklari{true, true, frmTerfi::kAd}, false, &anaPencere),
            Kabuk::AcilisSonucu::Acildi);
  QPointer<frmTerfi> mart = anaPencere.findChild<frmTerfi*>();
  ASSERT_TRUE(mart);
  ASSERT_EQ(mart->kisiler()->sheet().maxRows(), 2);

  ASSERT_TRUE(mvx::test::anaPencereAyi(2));
  mvx::ui::test::processEvents();
  EXPECT_TRUE(mart.isNull()) << "the March screen is gone";
  auto* subat = anaPencere.findChild<frmTerfi*>();
  ASSERT_TRUE(subat);
  EXPECT_EQ(subat->windowTitle(), QStringLiteral("Terfi İşlemleri - ŞUBAT/2024"));
  const mvx::grid::Sheet& s = subat->kisiler()->sheet();
  ASSERT_EQ(s.maxRows(), 2);
  EXPECT_EQ(s.text(2, frmTerfi::kNo), QStringLiteral("5"));
}

}  // namespace
