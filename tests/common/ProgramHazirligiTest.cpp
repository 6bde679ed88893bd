// The start shared by both programs: from it on, the database layer refuses a bare write to a
// person's rows or to the institution list, in the program itself and not only in the tests.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/ekran/ProgramHazirligi.h"
#include "platform/db/Database.h"
#include "platform/db/WriteGuard.h"
#include "support/CocukSurec.h"
#include "support/YazmaDenetimi.h"

namespace {

namespace db = mvx::db;

// A bare write as a writer that skipped the check would make it: "yazdı" when it went through,
// "reddedildi" when the layer refused it.
QString ciplakYazma(const QString& klasor, const QString& dosya, const QString& tablo) {
  const db::Database d = db::Database::open(dosya, klasor + u'/' + dosya, db::OpenMode::Create);
  d.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (No INTEGER, Ad TEXT)").arg(tablo));
  try {
    const mvx::test::BeklenenRet beklenen;
    d.execute(QStringLiteral("INSERT INTO %1 VALUES (1, 'ALİ KAYA')").arg(tablo));
    return QStringLiteral("yazdı");
  } catch (const db::UnguardedWrite&) {
    return QStringLiteral("reddedildi");
  }
}

TEST(ProgramHazirligi, TheStartMakesTheLayerRefuseABareWriteToAPersonOrTheInstitutionList) {
  if (mvx::test::cocukMu()) {
    // A program before its start: no guard (the test programs set one before every test).
    db::setGuardProvider({});
    const QString klasor = mvx::test::cocukDegeri("MVX_KLASOR");
    QStringList sonuc{ciplakYazma(klasor + QStringLiteral("/once"), QStringLiteral("BORDRO.MDX"),
                                  QStringLiteral("Personel_Genel"))};
    if (!mvx::common::programiHazirla(QStringLiteral("Mavrolix"))) mvx::test::cocukDurdu(QStringLiteral("hazırlanamadı"));
    sonuc << ciplakYazma(klasor, QStringLiteral("BORDRO.MDX"), QStringLiteral("Personel_Genel"))
          << ciplakYazma(klasor, QStringLiteral("SABIT.MDX"), QStringLiteral("Okullar"))
          << ciplakYazma(klasor, QStringLiteral("BORDRO.MDX"), QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"));
    mvx::test::cocukDurdu(sonuc.join(u' '));
  }
  // The program's start runs once a process and sets the program folder: in a child of its own.
  QTemporaryDir klasor;
  ASSERT_TRUE(QDir(klasor.path()).mkpath(QStringLiteral("once")));
  const auto c = mvx::test::cocukCalistir(
      QStringLiteral("ProgramHazirligi.TheStartMakesTheLayerRefuseABareWriteToAPersonOrTheInstitutionList"),
      {{"MVX_KLASOR", klasor.path()}, {"MAVROLIX_KLASOR", klasor.path()}});
  ASSERT_TRUE(c.durdu) << c.cikti.toStdString();
  // Before the start the bare write goes through; after it, a person's rows and the institution
  // list are refused, a table keyed by no person is not.
  EXPECT_EQ(c.bilgi, QStringLiteral("yazdı reddedildi reddedildi yazdı"));
}

}  // namespace
