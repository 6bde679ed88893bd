// A screen of the working period open in the menu-tree window while the officer changes the
// institution ("Kurum Değiştir") or logs in again ("Kullanıcı Değiştir") and picks another
// institution: the screen is asked about what was typed, and afterwards shows the institution in
// force; what was typed for one institution is never saved into another. Driven through the
// program's own registrations, menu, institution selection and login.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/kurulum/ProgramKurulumu.h"
#include "common/durum/Durum.h"
#include "personnel/ekran/FrmFiiliItibari.h"
#include "runs/ekran/frmKrmMaasKarsilastirma.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "schema/VeriKontrolu.h"
#include "shell/AnaPencereBaglantilari.h"
#include "shell/Kullanicilar.h"
#include "shell/anaform/Anaform.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "shell/giris/GirisAkisi.h"
#include "support/IzgaraSurucusu.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class DonemBaglantisiTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    ProgramKurulumu::KancalariKur();
    ProgramKurulumu::EkranlariKaydet();
    // The version file of this program: the login runs no data check.
    ASSERT_TRUE(Sema::VersiyonIniYaz(klasor()));
    // Two schools; person 1 of January is AYŞE ÖZTÜRK in the first, MEHMET ÇELİK in the second.
    for (auto [no, ad] : {std::pair{1, "BİRİNCİ OKUL"}, {2, "İKİNCİ OKUL"}})
      mvx::test::tabloyaSatirEkle(sabit(), QStringLiteral("Okullar"),
                                  {{"OkulNo", no}, {"OkulAdi", QString::fromUtf8(ad)}, {"GorevGrubu", 1}});
    mvx::test::testDonemi().KurumAdi = QStringLiteral("BİRİNCİ OKUL");
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
    kisiEkle(bordro(), "AYŞE", "ÖZTÜRK");
    ASSERT_TRUE(QDir().mkpath(yol(QStringLiteral("2/%1").arg(kYil))));
    ASSERT_TRUE(bordroKopyala(ikinciKurum()));
    {
      const mvx::db::Database db = mvx::db::Database::open(QStringLiteral("ikinci"), ikinciKurum());
      kisiEkle(db, "MEHMET", "ÇELİK");
    }
    mvx::db::Database::close(QStringLiteral("ikinci"));
  }
  void TearDown() override {
    pencere_.reset();
    SablonluProgram::TearDown();
  }

  QString ikinciKurum() const { return yol(QStringLiteral("2/%1/BORDRO.MDB").arg(kYil)); }
  static void kisiEkle(const mvx::db::Database& db, const char* ad, const char* soyad, int ay = 1) {
    mvx::test::tabloyaSatirEkle(db, QStringLiteral("Personel_Genel"),
                                {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_Ad", QString::fromUtf8(ad)},
                                 {"Per_Soyad", QString::fromUtf8(soyad)}});
  }
  // The actual service months stored for person 1 in institution `kurum`'s own file.
  int fiiliAy(int kurum) const {
    const mvx::db::Database db = mvx::db::Database::open(
        QStringLiteral("kontrol"), yol(QStringLiteral("%1/%2/BORDRO.MDB").arg(kurum).arg(kYil)));
    const int ay =
        db.lookup(QStringLiteral("SELECT Per_Fiil_Hiz_Sur_Ay FROM Personel_Fiili_Itibari WHERE Per_Sira_No = 1")).toInt();
    mvx::db::Database::close(QStringLiteral("kontrol"));
    return ay;
  }

  anaform& pencereAc(AnaPencereBaglantilari b) {
    pencere_ = std::make_unique<anaform>(std::move(b));
    mvx::ui::test::showActive(pencere_.get());
    return *pencere_;
  }
  FrmFiiliItibari* ekran() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<FrmFiiliItibari*>(w); e && e->isVisible()) return e;
    return nullptr;
  }
  // "Fiili / İtibari Hizmet Zammı" from its tree, with 5 months typed for person 1.
  void ekraniAcVeYaz() {
    pencere_->KomutCalistir(1, QStringLiteral("Fiili / İtibari Hizmet Zammı"));
    ASSERT_TRUE(ekran());
    auto* izgara = ekran()->findChild<mvx::grid::GridView*>(QStringLiteral("Sp_Fiili_Itibari"));
    ASSERT_TRUE(izgara);
    ASSERT_EQ(izgara->sheet().maxRows(), 1);
    ASSERT_EQ(izgara->sheet().text(1, 2), QStringLiteral("AYŞE ÖZTÜRK"));
    mvx::test::hucreyeYaz(*izgara, 1, 3, QStringLiteral("5"));
  }
  // The institution selection with the second school chosen.
  static int ikinciOkuluSec(QDialog& d) {
    if (auto* secim = qobject_cast<Form_Kurum_Secim*>(&d)) {
      secim->spOkul().setActiveCell(2, 1);
      secim->CmdTamam_Click();
    } else {
      d.reject();
    }
    return d.result();
  }
  void kurumDegistir() {
    QLabel* etiket = pencere_->findChild<QLabel*>(QStringLiteral("Lbl_KurumDegistir"));
    ASSERT_TRUE(etiket);
    mvx::ui::test::mouseClick(etiket);
    mvx::ui::test::processEvents();
  }

  std::unique_ptr<anaform> pencere_;
};

TEST_F(DonemBaglantisiTest, AnInstitutionChangeAsksTheServiceIncreaseScreenAndShowsTheNewInstitution) {
  AnaPencereBaglantilari b;
  b.kurumSecimi = Kabuk::KurumSecimiGoster;
  pencereAc(std::move(b));
  ASSERT_NO_FATAL_FAILURE(ekraniAcVeYaz());
  QPointer<FrmFiiliItibari> eski = ekran();
  const QString baslik = eski->windowTitle().trimmed();
  ASSERT_FALSE(baslik.isEmpty());

  // No: nothing saved anywhere, and the screen shows the second school's person.
  answers().answer(Answer::No);
  {
    mvx::ui::test::ScopedModalHandler modal(&DonemBaglantisiTest::ikinciOkuluSec);
    kurumDegistir();
    EXPECT_EQ(modal.shown(), QStringList{"Form_Kurum_Secim"});
  }
  ASSERT_EQ(answers().messages().size(), 1u) << "the screen was asked about what was typed";
  // The question names the screen that asks it and the change.
  const QString soru = answers().messages()[0].request.text;
  EXPECT_TRUE(soru.startsWith(u'"' + baslik +
                              QStringLiteral("\" ekranında kaydedilmemiş değişiklikler var. Kurum değiştirilecek.")))
      << soru.toStdString();
  EXPECT_TRUE(soru.endsWith(QStringLiteral("Değişiklikler kayıt edilsin mi?"))) << soru.toStdString();
  EXPECT_EQ(durum().AktifKurumNo, 2);
  EXPECT_TRUE(eski.isNull()) << "the first school's screen is gone";
  ASSERT_TRUE(ekran()) << "opened anew on the second school";
  auto* izgara = ekran()->findChild<mvx::grid::GridView*>(QStringLiteral("Sp_Fiili_Itibari"));
  ASSERT_EQ(izgara->sheet().maxRows(), 1);
  EXPECT_EQ(izgara->sheet().text(1, 2), QStringLiteral("MEHMET ÇELİK"));
  EXPECT_EQ(izgara->sheet().text(1, 3), QString());

  // "Kayıt" now saves the second school's person, in the second school.
  mvx::test::hucreyeYaz(*izgara, 1, 3, QStringLiteral("3"));
  answers().answer(Answer::Ok);
  FormDriver(ekran()).click(QStringLiteral("Cmd_Save"));
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Değişiklikler kaydedildi."));
  EXPECT_EQ(fiiliAy(2), 3);
  EXPECT_EQ(fiiliAy(1), 0);
  ekran()->close();
}

TEST_F(DonemBaglantisiTest, AYesSavesIntoTheInstitutionTheScreenShowedBeforeTheChange) {
  AnaPencereBaglantilari b;
  b.kurumSecimi = Kabuk::KurumSecimiGoster;
  pencereAc(std::move(b));
  ASSERT_NO_FATAL_FAILURE(ekraniAcVeYaz());
  answers().answer(Answer::Yes).answer(Answer::Ok);  // the question, then "Değişiklikler kaydedildi."
  {
    mvx::ui::test::ScopedModalHandler modal(&DonemBaglantisiTest::ikinciOkuluSec);
    kurumDegistir();
  }
  EXPECT_EQ(durum().AktifKurumNo, 2);
  EXPECT_EQ(fiiliAy(1), 5) << "saved into the school it showed";
  EXPECT_EQ(fiiliAy(2), 0) << "never into the other school";
  ASSERT_TRUE(ekran());
  EXPECT_EQ(ekran()->findChild<mvx::grid::GridView*>(QStringLiteral("Sp_Fiili_Itibari"))->sheet().text(1, 2),
            QStringLiteral("MEHMET ÇELİK"));
  ekran()->close();
}

// The salary comparison open beside the screen browses the second school: the program stays on the
// first, and "Kayıt" of the screen saves into the school it shows.
TEST_F(DonemBaglantisiTest, AComparisonOpenBesideTheScreenLeavesItsSaveInItsOwnSchool) {
  // February; the second school's person 1 is paid more than in January.
  kisiEkle(bordro(), "AYŞE", "ÖZTÜRK", 2);
  {
    const mvx::db::Database db = mvx::db::Database::open(QStringLiteral("ikinci"), ikinciKurum());
    kisiEkle(db, "MEHMET", "ÇELİK", 2);
    for (auto [ay, net] : {std::pair{1, 1000.0}, {2, 1200.0}})
      mvx::test::tabloyaSatirEkle(db, QStringLiteral("Personel_Aylik_Hesap"),
                                  {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_Net", net}, {"Per_GelirlerToplami", net + 100},
                                   {"Per_KesintilerToplami", 100.0}});
  }
  mvx::db::Database::close(QStringLiteral("ikinci"));
  mvx::test::testDonemi().Ay = 2;
  mvx::test::testDonemi().CalismaTarihi = QDate(kYil, 2, 28);

  pencereAc({});
  ASSERT_NO_FATAL_FAILURE(ekraniAcVeYaz());
  auto* karsilastirma = new frmKrmMaasKarsilastirma({true, true, {}}, {{2, QStringLiteral("İKİNCİ OKUL")}}, pencere_.get());
  karsilastirma->setWindowFlag(Qt::Window);
  karsilastirma->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<frmKrmMaasKarsilastirma> acik(karsilastirma);
  karsilastirma->show();
  mvx::ui::test::processEvents();
  ASSERT_EQ(karsilastirma->vspKurumlar()->sheet().maxRows(), 1);
  ASSERT_EQ(karsilastirma->vspPersonel()->sheet().maxRows(), 1) << "the second school is browsed";
  EXPECT_EQ(karsilastirma->vspPersonel()->sheet().text(1, 2), QStringLiteral("MEHMET ÇELİK"));
  EXPECT_EQ(durum().AktifKurumNo, 1) << "the program stays on the first school";
  EXPECT_TRUE(durum().BordroDb.filePath().endsWith(QStringLiteral("1/%1/BORDRO.MDB").arg(kYil)));

  answers().answer(Answer::Ok);
  FormDriver(ekran()).click(QStringLiteral("Cmd_Save"));
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Değişiklikler kaydedildi."));
  EXPECT_EQ(fiiliAy(1), 5) << "saved into the school the screen shows";
  EXPECT_EQ(fiiliAy(2), 0) << "never into the school the comparison browses";
  karsilastirma->close();
  mvx::ui::test::processEvents();
  EXPECT_TRUE(acik.isNull());
  EXPECT_EQ(durum().AktifKurumNo, 1);
  ekran()->close();
}

// "Kullanıcı Değiştir": the same user logs in again and picks the second school; the screen, asked
// and answered No, does not keep the typed months for the second school.
TEST_F(DonemBaglantisiTest, TheSameUserLoggingInToAnotherInstitutionGetsTheScreenOfThatInstitution) {
  AnaPencereBaglantilari b;
  b.giris = Kabuk::GirisGoster;
  pencereAc(std::move(b));
  ASSERT_NO_FATAL_FAILURE(ekraniAcVeYaz());
  QPointer<FrmFiiliItibari> eski = ekran();
  answers().answer(Answer::No);
  {
    mvx::ui::test::ScopedModalHandler modal([](QDialog& d) {
      if (d.objectName() == QLatin1String("frmLogin")) {
        FormDriver f(&d);
        f.typeInto(QStringLiteral("txtUserName"), QString::fromLatin1(Kullanicilar::kYonetici));
        f.typeInto(QStringLiteral("txtPassword"), QStringLiteral("zomef"));
        f.click(QStringLiteral("cmdOK"));
        return d.result();
      }
      return ikinciOkuluSec(d);
    });
    QAction* degistir = pencere_->findChild<QAction*>(QStringLiteral("mnuKullaniciDegistir"));
    ASSERT_TRUE(degistir);
    degistir->trigger();
    mvx::ui::test::processEvents();
    ASSERT_TRUE(modal.shown().contains(QStringLiteral("frmLogin")));
  }
  ASSERT_GE(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.endsWith(QStringLiteral("Değişiklikler kayıt edilsin mi?")));
  EXPECT_EQ(durum().AktifKullanici, QString::fromLatin1(Kullanicilar::kYonetici));
  EXPECT_EQ(durum().AktifKurumNo, 2);
  EXPECT_TRUE(eski.isNull());
  ASSERT_TRUE(ekran());
  auto* izgara = ekran()->findChild<mvx::grid::GridView*>(QStringLiteral("Sp_Fiili_Itibari"));
  ASSERT_EQ(izgara->sheet().maxRows(), 1);
  EXPECT_EQ(izgara->sheet().text(1, 2), QStringLiteral("MEHMET ÇELİK"));
  EXPECT_EQ(izgara->sheet().text(1, 3), QString()) << "the months typed for the first school are not kept";
  answers().answer(Answer::Ok);
  FormDriver(ekran()).click(QStringLiteral("Cmd_Save"));
  EXPECT_EQ(fiiliAy(1), 0);
  EXPECT_EQ(fiiliAy(2), 0);
  ekran()->close();
}

}  // namespace
