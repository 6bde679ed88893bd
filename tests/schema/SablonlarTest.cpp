// The templates built from the schema code: they open, carry the schema version, and a program
// folder made from them passes the data check without a change.
#include <gtest/gtest.h>

#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/db/Schema.h"
#include "schema/Sablonlar.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriKontrolu.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using mvx::db::Database;

QString s(const char* t) { return QString::fromUtf8(t); }

// The layout of a database as text: tables, their columns with declared types, their indexes.
QString yerlesim(const Database& db) {
  QStringList satirlar;
  for (const QString& t : mvx::db::tableNames(db)) {
    const auto info = mvx::db::readTable(db, t);
    QStringList parca{t};
    for (const auto& c : info->columns) parca << c.name + u':' + c.declaredType;
    for (const auto& i : info->indexes) parca << u'#' + i.name;
    satirlar << parca.join(u' ');
  }
  return satirlar.join(u'\n');
}

QString yerlesim(const QString& dosya) {
  const Database db = Database::open(s("yerlesim"), dosya, mvx::db::OpenMode::ReadOnly);
  QString y = yerlesim(db);
  Database::close(s("yerlesim"));
  return y;
}

class Sablonlar : public mvx::test::ProgramFixture {
 protected:
  // Built once for the suite: the real schema code on empty files.
  static void SetUpTestSuite() {
    klasor_ = new QTemporaryDir;
    sorunlar_ = Sema::SablonlariOlustur(klasor_->path());
  }
  static void TearDownTestSuite() {
    delete klasor_;
    klasor_ = nullptr;
  }
  static QString sablon(const char* ad) { return klasor_->path() + u'/' + s(ad); }

  static QTemporaryDir* klasor_;
  static QStringList sorunlar_;
};
QTemporaryDir* Sablonlar::klasor_ = nullptr;
QStringList Sablonlar::sorunlar_;

TEST_F(Sablonlar, AreBuiltAndCarryTheSchemaVersion) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  for (const char* ad : {Sema::kSabitSablonu, Sema::kBordroSablonu, Sema::kRaporSablonu}) {
    const Database db = Database::open(s("sablon"), sablon(ad), mvx::db::OpenMode::ReadOnly);
    EXPECT_EQ(Sema::KayitliSurum(db), Sema::kSemaSurumu) << ad;
    EXPECT_GT(mvx::db::tableNames(db).size(), 1) << ad;
    Database::close(s("sablon"));
    EXPECT_FALSE(QFile::exists(sablon(ad) + s(".tmp"))) << ad;
  }
}

TEST_F(Sablonlar, AProgramFolderMadeFromThemPassesTheDataCheckWithoutAChange) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  // The fixture's empty databases are replaced by copies of the templates.
  Database::closeAll();
  const QString sabitYolu = yol(s("SABIT.MDB"));
  const QString bordroYolu = yol(s("1/2026/BORDRO.MDB"));
  const QString raporYolu = yol(s("Rapor.mdb"));
  for (const auto& [kaynak, hedef] : {std::pair{Sema::kSabitSablonu, sabitYolu},
                                      {Sema::kBordroSablonu, bordroYolu},
                                      {Sema::kRaporSablonu, raporYolu}}) {
    QFile::remove(hedef);
    ASSERT_TRUE(QFile::copy(sablon(kaynak), hedef)) << kaynak;
    // The program folder holds the templates too, as a first start leaves them there.
    ASSERT_TRUE(QFile::copy(sablon(kaynak), yol(s(kaynak)))) << kaynak;
  }
  const Database sabit = Database::open(s("SabitDb"), sabitYolu);
  durum().SabitDb = sabit;
  if (!sabit.lookup(s("SELECT 1 FROM Okullar WHERE OkulNo = 1")).isValid())
    sabit.execute(s("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'OKUL')"));
  const QStringList yerlesimler = {yerlesim(sabit), yerlesim(bordroYolu), yerlesim(raporYolu)};

  Sema::VeriKontroluAyarlari a;
  a.programYolu = klasor();
  a.sabitDb = sabit;
  a.calismaYili = kYil;
  const auto sonuc = Sema::VeriKontroluYap(a);
  EXPECT_TRUE(sonuc.basarili()) << sonuc.sorunlar().join(u'\n').toStdString();
  ASSERT_EQ(sonuc.veritabanlari.size(), 3);
  for (const auto& r : sonuc.veritabanlari) {
    EXPECT_EQ(r.eskiSurum, Sema::kSemaSurumu) << r.dosya.toStdString();
    EXPECT_EQ(r.yeniSurum, Sema::kSemaSurumu) << r.dosya.toStdString();
  }
  EXPECT_EQ(yerlesim(sabit), yerlesimler[0]);
  EXPECT_EQ(yerlesim(bordroYolu), yerlesimler[1]);
  EXPECT_EQ(yerlesim(raporYolu), yerlesimler[2]);

  // A second check finds everything done: not a byte changes.
  auto icerik = [](const QString& dosya) {
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QList<QByteArray> once = {icerik(sabitYolu), icerik(bordroYolu), icerik(raporYolu)};
  EXPECT_TRUE(Sema::VeriKontroluYap(a).basarili());
  EXPECT_TRUE(icerik(sabitYolu) == once[0]);
  EXPECT_TRUE(icerik(bordroYolu) == once[1]);
  EXPECT_TRUE(icerik(raporYolu) == once[2]);
}

TEST_F(Sablonlar, APayrollDatabaseOfAnOlderVersionIsCheckedWhenOpened) {
  ASSERT_TRUE(sorunlar_.isEmpty()) << sorunlar_.join(u'\n').toStdString();
  Database::closeAll();
  const QString bordroYolu = yol(s("1/2026/BORDRO.MDB"));
  QFile::remove(bordroYolu);
  ASSERT_TRUE(QFile::copy(sablon(Sema::kBordroSablonu), bordroYolu));
  {
    const Database eski = Database::open(s("eski"), bordroYolu);
    Sema::SurumKaydet(eski, Sema::kSemaSurumu - 1);
    Database::close(s("eski"));
  }
  QFile::remove(yol(s("SABIT.MDB")));
  ASSERT_TRUE(QFile::copy(sablon(Sema::kSabitSablonu), yol(s("SABIT.MDB"))));
  ASSERT_TRUE(QFile::copy(sablon(Sema::kSabitSablonu), yol(s("SABIT.MDX"))));
  ASSERT_TRUE(genelmodule::OpenSabitDb());

  genelmodule::Kancalar().acilisKontrolu = [](const Donem& d) {
    return Sema::BordroDbAcilisKontrolu(d.BordroDb, d.yil(), d.KurumNo, d.ProgramYolu, d.SabitDb).sorunlar;
  };
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_EQ(Sema::KayitliSurum(durum().BordroDb), Sema::kSemaSurumu);
  EXPECT_TRUE(answers().messages().empty());
}

}  // namespace
