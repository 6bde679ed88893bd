// A fresh program folder with the real templates: the administrator's first login, the first
// payroll database, a new user who sees only what was granted, and the data check of a payroll
// database recorded with an older schema version.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "schema/Sablonlar.h"
#include "schema/SemaSurumu.h"
#include "shell/Haklar.h"
#include "schema/VeriKontrolu.h"
#include "shell/Kullanicilar.h"
#include "support/ProgramFixture.h"
#include "support/TestDonemi.h"

namespace {

using Kullanicilar::GirisSonucu;

// Takes the program from an empty folder to a working payroll database through its own open,
// login, user and rights calls. The templates are built once for the suite into a temporary
// folder. SetUp then removes SABIT.MDB and the folder 1 and points the program at those templates,
// so opening a database has to create it first. It also installs the opening check as a hook, on
// which the opening of the payroll database relies.
class IlkCalismaTest : public mvx::test::ProgramFixture {
 protected:
  static void SetUpTestSuite() {
    sablonlar_ = new QTemporaryDir;
    // No assertion is made here; the errors are kept and reported by SetUp.
    hatalar_ = Sema::SablonlariOlustur(sablonlar_->path());
  }
  static void TearDownTestSuite() {
    delete sablonlar_;
    sablonlar_ = nullptr;
  }
  void SetUp() override {
    ProgramFixture::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test works with incomplete
    // templates.
    ASSERT_TRUE(hatalar_.isEmpty()) << hatalar_.join(u'\n').toStdString();
    // The databases are closed before their files go, since a connection left open could block the
    // removal or keep using the removed file.
    INFRA::CloseAllDatabases();
    QFile::remove(yol(QStringLiteral("SABIT.MDB")));
    QDir(yol(QStringLiteral("1"))).removeRecursively();
    genelmodule::SablonKlasorleriniAyarla(QStringList{sablonlar_->path()});
    genelmodule::Kancalar().acilisKontrolu = [](const Donem& d) {
      return Sema::BordroDbAcilisKontrolu(d.BordroDb, d.yil(), d.KurumNo, d.ProgramYolu, d.SabitDb).sorunlar;
    };
    // Without this variable the administrator's row gets the default password, which the first
    // login below needs.
    qunsetenv("MAVROLIX_YONETICI_SIFRESI");
  }

  static QTemporaryDir* sablonlar_;
  static QStringList hatalar_;
};

QTemporaryDir* IlkCalismaTest::sablonlar_ = nullptr;
QStringList IlkCalismaTest::hatalar_;

TEST_F(IlkCalismaTest, AdministratorStartsAndANewUserSeesOnlyWhatWasGranted) {
  ASSERT_TRUE(genelmodule::OpenSabitDb());
  const mvx::db::Database sabit = durum().SabitDb;
  EXPECT_TRUE(Kullanicilar::YoneticiyiHazirla(sabit));
  // The login also sets the working period to May 2026, so it comes before the payroll database is
  // opened in the year's folder.
  ASSERT_EQ(Kullanicilar::GirisYap(sabit, QStringLiteral("nuvex"), QStringLiteral("zomef"), 5, 2026).sonuc,
            GirisSonucu::Basarili);
  // The number starts at 0, yet the new database is expected under folder 1.
  mvx::test::testDonemi().KurumNo = 0;
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("1/2026/BORDRO.MDB"))));
  EXPECT_EQ(durum().AktifAy, 5);
  EXPECT_EQ(Sema::KayitliSurum(durum().BordroDb), Sema::kSemaSurumu);

  answers().answer(mvx::ui::Answer::Ok);
  ASSERT_EQ(Kullanicilar::KullaniciEkle(sabit, QStringLiteral("nuvex"), false, QStringLiteral("memur"),
                                        QStringLiteral("parola1"), QStringLiteral("parola1")),
            Kullanicilar::Islem::Yapildi);
  ASSERT_EQ(answers().messages().size(), 1u) << "the first login and the first payroll database show nothing";
  EXPECT_EQ(answers().messages()[0].request.text,
            QStringLiteral("Yeni Kullanıcı Açıldı.\nŞimdi bu kullanıcının haklarını verebilirsiniz."));
  ASSERT_TRUE(Haklar::HaklariKaydet(sabit, QStringLiteral("nuvex"), QStringLiteral("memur"),
                                    {{QStringLiteral("Hesaplama İşlemleri"), true, false},
                                     {QStringLiteral("Normal Maaş"), true, true}}));
  ASSERT_EQ(Kullanicilar::GirisYap(sabit, QStringLiteral("memur"), QStringLiteral("parola1"), 5, 2026).sonuc,
            GirisSonucu::Basarili);
  const auto agaclar = Haklar::AgacHaklari(sabit, durum().AktifKullanici);
  // The title granted above, Hesaplama İşlemleri, belongs to tree 2, so that tree alone may open.
  for (int agac = 0; agac < Haklar::kAgacSayisi; ++agac) EXPECT_EQ(agaclar[agac], agac == 2) << agac;
  EXPECT_TRUE(Haklar::KomutHaklari(sabit, durum().AktifKullanici, 2, QStringLiteral("Normal Maaş")).yazma);
  // Kıstel Maaş is in the granted tree but has no row: the right on a title doesn't reach the
  // items below it.
  EXPECT_FALSE(Haklar::KomutHaklari(sabit, durum().AktifKullanici, 2, QStringLiteral("Kıstel Maaş")).giris);
  EXPECT_FALSE(Haklar::KomutHaklari(sabit, durum().AktifKullanici, 0, QStringLiteral("Kullanıcı Hakları")).giris);
}

TEST_F(IlkCalismaTest, PayrollDatabaseOfAnOlderVersionIsCheckedWhenOpened) {
  ASSERT_TRUE(genelmodule::OpenSabitDb());
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  // Writing version 0 into a current database makes it look old. The next opening must bring the
  // record up to date without a message, although the same database was opened just before.
  Sema::SurumKaydet(durum().BordroDb, 0);
  ASSERT_EQ(Sema::KayitliSurum(durum().BordroDb), 0);
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_EQ(Sema::KayitliSurum(durum().BordroDb), Sema::kSemaSurumu);
  EXPECT_TRUE(answers().messages().empty());
}

}  // namespace
