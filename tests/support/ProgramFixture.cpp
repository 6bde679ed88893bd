#include "support/ProgramFixture.h"

#include <QDir>

#include "common/Metinler.h"
#include "platform/db/Database.h"
#include "support/TestDonemi.h"

namespace mvx::test {

void ProgramFixture::SetUp() {
  mvx::db::Database::closeAll();
  resetDurum();
  dir_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(dir_->isValid());
  answers_ = std::make_unique<mvx::ui::ScriptedAnswerer>();

  Durum& d = durum();
  Donem& donem = mvx::test::testDonemi();
  donem.ProgramYolu = QDir::cleanPath(dir_->path());
  donem.KurumNo = kKurumNo;
  donem.CalismaYili = QString::number(kYil);
  donem.Ay = 1;
  donem.CalismaTarihi = QDate(kYil, 1, 31);
  d.AktifKullanici = QStringLiteral("nuvex");
  d.ParaBirimiAdi = QStringLiteral("TL");
  d.KurusBirimiAdi = QStringLiteral("Krş");
  Module_Ortak::PersonelTurleriDoldur();

  const QString bordroKlasoru = QStringLiteral("%1/%2/%3").arg(d.ProgramYolu).arg(kKurumNo).arg(kYil);
  ASSERT_TRUE(QDir().mkpath(bordroKlasoru));
  donem.SabitDb = mvx::db::Database::open(QStringLiteral("SabitDb"), d.ProgramYolu + QStringLiteral("/SABIT.MDB"),
                                      mvx::db::OpenMode::Create);
  donem.BordroDb = mvx::db::Database::open(QStringLiteral("BordroDb"), bordroKlasoru + QStringLiteral("/BORDRO.MDB"),
                                       mvx::db::OpenMode::Create);
}

void ProgramFixture::TearDown() {
  mvx::db::Database::closeAll();
  resetDurum();
  answers_.reset();
  dir_.reset();
}

QString ProgramFixture::yol(const QString& goreli) const { return klasor() + u'/' + goreli; }

}  // namespace mvx::test
