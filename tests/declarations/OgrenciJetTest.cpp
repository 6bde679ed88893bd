// The student pay program's Jet databases are read by the reader program mvx_mdb_reader, in a
// process of its own: what it answers is what the program sees; a reader that crashes (as libmdb
// may on a damaged file), a file libmdb cannot read or a reader that is missing is a file that
// cannot be read, named, and the program goes on.

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "declarations/OgrenciProgrami.h"
#include "declarations/mdbreader/MdbReaderProtocol.h"
#include "platform/helper/HelperProgram.h"

namespace {

using namespace Bildirge;

QString okunamadiMesaji(const QString& yol) {
  try {
    JetDosyasi(yol)->tablo(QStringLiteral("AsgariUcret"));
  } catch (const IsHatasi& e) {
    return e.mesaj();
  }
  return QStringLiteral("okundu");
}

void yaz(const QString& yol, const QByteArray& icerik) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(icerik), icerik.size());
}

// A reader's answer as the protocol writes it.
QByteArray cevap(const std::function<void(QDataStream&)>& govde) {
  QByteArray b;
  QDataStream s(&b, QIODevice::WriteOnly);
  s.setVersion(mvx::io::kHelperStreamVersion);
  s << mdbreader::kMdbReaderMagic;
  govde(s);
  s << mdbreader::kMdbReaderMagic;
  return b;
}

TEST(OgrenciJetDosyasi, IsReadByTheReaderProgramInAProcessOfItsOwn) {
  QTemporaryDir d;
  const QString mdb = d.filePath(QStringLiteral("OG12024.MDB"));
  yaz(mdb, QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(2000, '\x5A'));
  const QString beklenen = QDir::toNativeSeparators(mdb) + QStringLiteral(" dosyası okunamadı.");

  // The reader the build made: a file libmdb cannot read, and a reader that crashes.
  EXPECT_EQ(okunamadiMesaji(mdb), beklenen);
  qputenv("MVX_MDB_READER_TEST_CRASH", "1");
  EXPECT_EQ(okunamadiMesaji(mdb), beklenen);
  qunsetenv("MVX_MDB_READER_TEST_CRASH");

  // A reader that answers: the table is what its stream holds; a table it does not have is none;
  // a stream cut short or of rows of another width is a file that cannot be read.
  const QString yapilan = mvx::io::helperProgram(QString::fromLatin1(mdbreader::kProgramName));
  ASSERT_FALSE(yapilan.isEmpty());
  struct Geri {
    QString yol;
    ~Geri() { mvx::io::setHelperProgram(QString::fromLatin1(mdbreader::kProgramName), yol); }
  } geri{yapilan};
  const QByteArray acildi = cevap([](QDataStream& s) { s << qint32(mdbreader::MdbStatus::Ok); });
  const QByteArray tablo = cevap([](QDataStream& s) {
    s << qint32(mdbreader::MdbStatus::Ok) << QStringList{QStringLiteral("sira"), QStringLiteral("ay")} << qint32(2)
      << QVariantList{1.0, 9.0} << QVariantList{2.0, QVariant()};
  });
  const QByteArray yok = cevap([](QDataStream& s) { s << qint32(mdbreader::MdbStatus::NoTable) << QStringList() << qint32(0); });
  yaz(d.filePath(QStringLiteral("acildi")), acildi);
  const QString okuyucu = d.filePath(QStringLiteral("okuyucu"));
  const auto okuyucuYaz = [&](const QByteArray& tabloCevabi) {
    yaz(d.filePath(QStringLiteral("tablo")), tabloCevabi);
    yaz(okuyucu, "#!/bin/sh\nif [ $# -eq 1 ]; then cat \"" + QFile::encodeName(d.filePath(QStringLiteral("acildi"))) +
                     "\"; else cat \"" + QFile::encodeName(d.filePath(QStringLiteral("tablo"))) + "\"; fi\n");
    QFile::setPermissions(okuyucu, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  mvx::io::setHelperProgram(QString::fromLatin1(mdbreader::kProgramName), okuyucu);
  okuyucuYaz(tablo);
  const std::optional<Tablo> t = JetDosyasi(mdb)->tablo(QStringLiteral("AsgariUcret"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->sutunlar, QStringList({QStringLiteral("sira"), QStringLiteral("ay")}));
  ASSERT_EQ(t->satirlar.size(), 2);
  EXPECT_EQ(t->deger(0, QStringLiteral("AY")).toDouble(), 9);
  EXPECT_FALSE(t->deger(1, QStringLiteral("ay")).isValid());
  okuyucuYaz(yok);
  EXPECT_FALSE(JetDosyasi(mdb)->tablo(QStringLiteral("AsgariUcret")));
  okuyucuYaz(tablo.left(tablo.size() - 4));
  EXPECT_EQ(okunamadiMesaji(mdb), beklenen);
  okuyucuYaz(cevap([](QDataStream& s) {
    s << qint32(mdbreader::MdbStatus::Ok) << QStringList{QStringLiteral("sira"), QStringLiteral("ay")} << qint32(1)
      << QVariantList{1.0};
  }));
  EXPECT_EQ(okunamadiMesaji(mdb), beklenen);
  // An answer whose counts claim more than it holds is a file that cannot be read: nothing is made
  // room for that is not there.
  okuyucuYaz(cevap([](QDataStream& s) { s << qint32(mdbreader::MdbStatus::Ok) << quint32(0xFFFFFFF0u); }));
  EXPECT_EQ(okunamadiMesaji(mdb), beklenen);
  okuyucuYaz(cevap([](QDataStream& s) {
    s << qint32(mdbreader::MdbStatus::Ok) << QStringList{QStringLiteral("sira")} << qint32(0x7FFFFFF0);
  }));
  EXPECT_EQ(okunamadiMesaji(mdb), beklenen);
  okuyucuYaz(cevap([](QDataStream& s) {
    s << qint32(mdbreader::MdbStatus::Ok) << QStringList{QStringLiteral("sira")} << qint32(1) << quint32(0xFFFFFFF0u);
  }));
  EXPECT_EQ(okunamadiMesaji(mdb), beklenen);
  // No reader at all.
  mvx::io::setHelperProgram(QString::fromLatin1(mdbreader::kProgramName), d.filePath(QStringLiteral("yok")));
  EXPECT_EQ(okunamadiMesaji(mdb), beklenen);
}

// A helper's answer is bound by size as well as by time: one that writes more than the bound
// (after a good opening) is stopped and failed, never kept whole in this program's memory.
TEST(YardimciProgram, AnAnswerAboveTheBoundIsFailed) {
  QTemporaryDir d;
  const QString program = d.filePath(QStringLiteral("cok-yazan"));
  const QByteArray acilis = cevap([](QDataStream&) {}).left(4);
  yaz(d.filePath(QStringLiteral("acilis")), acilis);
  yaz(program, "#!/bin/sh\ncat \"" + QFile::encodeName(d.filePath(QStringLiteral("acilis"))) +
                   "\"\nhead -c $1 /dev/zero\n");
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString ad = QStringLiteral("mvx_test_cok_yazan");
  mvx::io::setHelperProgram(ad, program);
  EXPECT_EQ(mvx::io::runHelper(ad, {QStringLiteral("1000")}, mdbreader::kMdbReaderMagic, 30000, 100'000).status,
            mvx::io::HelperStatus::Ok);
  const mvx::io::HelperRun cok =
      mvx::io::runHelper(ad, {QStringLiteral("5000000")}, mdbreader::kMdbReaderMagic, 30000, 100'000);
  EXPECT_EQ(cok.status, mvx::io::HelperStatus::Failed);
  EXPECT_LE(cok.output.size(), 100'000);
  mvx::io::setHelperProgram(ad, {});
}

}  // namespace
