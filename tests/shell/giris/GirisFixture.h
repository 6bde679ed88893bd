#pragma once
// The program fixture for the start, the login and the institution selection: the shared
// database with its tables, the administrator's row, a current versiyon.ini (so that no data check
// runs unless a test wants one) and no payroll database open. New payroll databases are made from
// a small template of this fixture.

#include "support/Fikstur.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../ShellFixture.h"
#include "common/VeritabaniAc.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "schema/VeriKontrolu.h"
#include "common/DonemKancalari.h"
#include "support/FileTestSupport.h"
#include "support/TestDonemi.h"

namespace mvx::test {

class GirisFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    qunsetenv("MAVROLIX_YONETICI_SIFRESI");
    Kullanicilar::YoneticiyiHazirla(sabit());
    ASSERT_TRUE(Sema::VersiyonIniYaz(klasor()));
    genelmodule::CloseBordroDb();
    ASSERT_TRUE(QDir(yol(QStringLiteral("1"))).removeRecursively());
    mvx::test::testDonemi().KurumNo = 0;
    durum().MenuSecimDosyasi = yol(QStringLiteral("SGK_MENU_SECIMI.INI"));

    // A payroll template: any database will do for the selection.
    ASSERT_TRUE(sablonlar_.isValid());
    {
      const auto db = mvx::db::Database::open(QStringLiteral("GirisSablon"),
                                              sablonlar_.filePath(QStringLiteral("BORDRO.MDX")),
                                              mvx::db::OpenMode::Create);
      db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS Ornek (A INTEGER)"));
    }
    mvx::db::Database::close(QStringLiteral("GirisSablon"));
    genelmodule::SablonKlasorleriniAyarla(QStringList{sablonlar_.path()});
  }
  void TearDown() override {
    genelmodule::SablonKlasorleriniAyarla(std::nullopt);
    ShellFixture::TearDown();
  }


 public:
  using ProgramFixture::yol;
  // Institutions 1..n of Okullar.
  void kurumlarYaz(const QStringList& adlar) {
    for (int i = 0; i < adlar.size(); ++i)
      mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"), {i + 1, adlar.at(i)});
  }
  // "no:name" of every Okullar row, in number order.
  QStringList okullar() const {
    QStringList satirlar;
    for (auto c = sabit().query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo")); c.next();)
      satirlar << QStringLiteral("%1:%2").arg(c.value(0).toInt()).arg(c.value(1).toString());
    return satirlar;
  }
  // Every file under the program folder but the shared database, with its content, and every
  // empty folder.
  QStringList dosyalar() const {
    QStringList liste;
    QDirIterator it(klasor(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString dosya = it.next();
      const QString goreli = QDir(klasor()).relativeFilePath(dosya);
      if (goreli.startsWith(QLatin1String("SABIT.MDB"))) continue;
      if (!it.fileInfo().isDir())
        liste << goreli + u'=' + QString::fromUtf8(readBytes(dosya));
      else if (QDir(dosya).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        liste << goreli + u'/';
    }
    liste.sort();
    return liste;
  }
  void dosyaYaz(const QString& goreli, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol(goreli)).path());
    writeBytes(yol(goreli), icerik);
  }

  QTemporaryDir sablonlar_;
};

}  // namespace mvx::test
