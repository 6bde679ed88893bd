// The hand-over file between the payroll program and the report designer: its lines as written
// for each operation and as read back by the designer.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/rapor/DizaynDosyasi.h"
#include "support/FileTestSupport.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using DizaynDosyasi::Istek;

TEST(DizaynDosyasi, MenuTextsGiveTheirOperationCodes) {
  const std::pair<const char*, int> durumlar[] = {
      {"Yeni Rapor Oluşturmak", 1}, {"Raporda Değişiklik", 2}, {"Raporu Sil", 3},
      {"Silinen Raporu Geri Yükle", 4}, {"Standart Rapor Yükle", 6}, {"Rapor Aktar", 7},
      {"Rapor Yükle", 8}, {"Raporları Gruplandır", 9}, {"  Rapor Aktar ", 7},
      {"rapor aktar", 0}, {"Dizayn İşlemleri", 0}, {"", 0}};
  for (const auto& [metin, kod] : durumlar)
    EXPECT_EQ(DizaynDosyasi::IslemKodu(QString::fromUtf8(metin)), kod) << metin;
}

TEST(DizaynDosyasi, SevenLinesWithTheDesignNumberOnlyForARunAndTheUsersRight) {
  struct Durum {
    Istek istek;
    const char* metin;
  };
  const Durum durumlar[] = {
      {{1, 2026, 3, 1, 0}, "1\r\n2026\r\n3\r\n1\r\n0\r\n\r\n0\r\n"},
      {{12, 2025, 15, 2, 77, "ALİ", true}, "12\r\n2025\r\n15\r\n2\r\n0\r\nALİ\r\n1\r\n"},  // a stray number is not written
      {{3, 2026, 7, 5, 42, "veli", false}, "3\r\n2026\r\n7\r\n5\r\n42\r\nveli\r\n0\r\n"},
      {{3, 2026, 0, 5, 0, "a\r\nb", true}, "3\r\n2026\r\n0\r\n5\r\n0\r\nab\r\n1\r\n"},  // no line break of its own
  };
  for (const Durum& d : durumlar) EXPECT_EQ(DizaynDosyasi::Metin(d.istek), QString::fromUtf8(d.metin));
}

TEST(DizaynDosyasi, ReadingTakesTheNumbersAsTheDesignerDoes) {
  struct Durum {
    const char* metin;
    Istek beklenen;
  };
  const Durum durumlar[] = {
      {"1\r\n2026\r\n3\r\n1\r\n0\r\n", {1, 2026, 3, 1, 0}},
      {" 4 \n2026\n 15 \n2\n0", {4, 2026, 15, 2, 0}},          // blanks, LF, no last line end
      {"1\r\n2026\r\n7\r\n5\r\n123\r\n", {1, 2026, 7, 5, 123}},
      {"1\r\n2026\r\n7\r\n5abc\r\n12x\r\n", {1, 2026, 7, 5, 12}},  // leading digits count
      {"1\r\n2026\r\n7\r\n5\r\nyok\r\n", {1, 2026, 7, 5, 0}},
      {"1\r\n2026\r\n7\r\n1\r\n123\r\n", {1, 2026, 7, 1, 0}},    // line 5 only for a run
      {"1\r\n2026\r\n7\r\nabc\r\n0\r\n", {1, 2026, 7, 0, 0}},
      {"1\r\n2026\r\n7\r\n300\r\n0\r\n", {1, 2026, 7, 0, 0}},    // more than a byte
      // The user and his write right; only "1" gives the right, five lines give none.
      {"1\r\n2026\r\n7\r\n3\r\n0\r\nveli\r\n1\r\n", {1, 2026, 7, 3, 0, "veli", true}},
      {"1\r\n2026\r\n7\r\n3\r\n0\r\nveli\r\n0\r\n", {1, 2026, 7, 3, 0, "veli", false}},
      {"1\r\n2026\r\n7\r\n3\r\n0\r\nveli\r\nevet\r\n", {1, 2026, 7, 3, 0, "veli", false}},
      {"1\r\n2026\r\n7\r\n3\r\n0\r\nveli\r\n", {1, 2026, 7, 3, 0, "", false}},
  };
  for (const Durum& d : durumlar) {
    QString hata;
    const std::optional<Istek> okunan = DizaynDosyasi::Cozumle(QString::fromLatin1(d.metin), "Dizayn.txt", &hata);
    ASSERT_TRUE(okunan) << d.metin << hata.toStdString();
    EXPECT_EQ(*okunan, d.beklenen) << d.metin;
  }
}

TEST(DizaynDosyasi, BadFilesAreRefusedNamingTheLine) {
  const std::pair<const char*, const char*> durumlar[] = {
      {"1\r\n2026\r\n3\r\n1\r\n", "beş satır"},
      {"", "beş satır"},
      {"bir\r\n2026\r\n3\r\n1\r\n0\r\n", "1. satır"},
      {"1\r\n20x6\r\n3\r\n1\r\n0\r\n", "2. satır"},
      {"1\r\n2026\r\n99999\r\n1\r\n0\r\n", "3. satır"},
  };
  for (const auto& [metin, parca] : durumlar) {
    QString hata;
    EXPECT_FALSE(DizaynDosyasi::Cozumle(QString::fromLatin1(metin), "Dizayn.txt", &hata)) << metin;
    EXPECT_TRUE(hata.contains("Dizayn.txt")) << hata.toStdString();
    EXPECT_TRUE(hata.contains(QString::fromUtf8(parca))) << hata.toStdString();
  }
}

// Each start has a hand-over of its own: two starts at once get two files, each readable by its
// user alone, each read back as written, once.
TEST(DizaynDosyasi, EachStartHasItsOwnPrivateHandOverReadOnce) {
  const Istek birinci{2, 2026, 11, 5, 9, "ayşe", true};
  const Istek ikinci{3, 2026, 4, 3, 0, "veli", false};
  const std::optional<QString> a = DizaynDosyasi::Yaz(birinci);
  const std::optional<QString> b = DizaynDosyasi::Yaz(ikinci);
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  for (const QString& yol : {*a, *b}) {
    EXPECT_EQ(QFileInfo(yol).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    const QFile::Permissions izin = QFile::permissions(yol);
    EXPECT_TRUE(izin.testFlags(QFile::ReadOwner | QFile::WriteOwner)) << yol.toStdString();
    EXPECT_FALSE(izin & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)) << yol.toStdString();
  }
  EXPECT_EQ(DizaynDosyasi::Oku(*b), ikinci);
  EXPECT_EQ(DizaynDosyasi::Oku(*a), birinci);
  QString hata;
  EXPECT_FALSE(DizaynDosyasi::Oku(*a, &hata));
  EXPECT_TRUE(hata.contains("bulunamadı")) << hata.toStdString();
}

#ifdef Q_OS_UNIX
// A hand-over path that names something other than the user's own private plain file is refused
// by name and left unread (and in place): a link to a private file, a file others may read or write,
// a FIFO (nothing hangs), a device, a file larger than any hand-over.
TEST(DizaynDosyasi, OnlyTheUsersOwnPrivatePlainFileIsRead) {
  QTemporaryDir klasor;
  const QByteArray metin = "1\r\n2026\r\n3\r\n3\r\n0\r\nnuvex\r\n1\r\n";
  const std::optional<QString> ozel = DizaynDosyasi::Yaz({1, 2026, 3, 3, 0, "nuvex", true});
  ASSERT_TRUE(ozel);
  const QString baglanti = klasor.filePath("baglanti.txt");
  ASSERT_TRUE(QFile::link(*ozel, baglanti));
  const QString acik = klasor.filePath("acik.txt");
  mvx::test::writeBytes(acik, metin);
  QFile::setPermissions(acik, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
  const QString fifo = klasor.filePath("fifo.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString buyuk = klasor.filePath("buyuk.txt");
  mvx::test::writeBytes(buyuk, metin + QByteArray(DizaynDosyasi::kEnBuyukBoy, ' '));
  QFile::setPermissions(buyuk, QFile::ReadOwner | QFile::WriteOwner);
  const QString aygit = mvx::test::zeroDevice(klasor.path());
  struct Vaka {
    QString yol;
    const char* neden;
  } vakalar[] = {{baglanti, "açılamadı"},
                 {acik, "özel bir dosya değil"},
                 {fifo, "düz bir dosya değil"},
                 {aygit, "düz bir dosya değil"},
                 {buyuk, "beklenenden büyük"}};
  for (const Vaka& v : vakalar) {
    SCOPED_TRACE(v.yol.toStdString());
    QString hata;
    EXPECT_FALSE(DizaynDosyasi::Oku(v.yol, &hata));
    EXPECT_TRUE(hata.contains(QDir::toNativeSeparators(v.yol))) << hata.toStdString();
    EXPECT_TRUE(hata.contains(QString::fromUtf8(v.neden))) << hata.toStdString();
    if (v.yol != QStringLiteral("/dev/zero")) {
      EXPECT_TRUE(QFileInfo(v.yol).isSymLink() || QFileInfo::exists(v.yol));
    }
  }
  EXPECT_TRUE(QFileInfo::exists(*ozel)) << "the link's target is left alone";
  QFile::remove(*ozel);
}
#endif

TEST(DizaynDosyasi, SummaryNamesOperationDesignInstitutionAndPeriod) {
  using Satirlar = QList<QPair<QString, QString>>;
  EXPECT_EQ(DizaynDosyasi::Ozet({3, 2026, 7, 5, 42}),
            (Satirlar{{"İşlem", "5 - Rapor Çalıştır"}, {"Dizayn No", "42"}, {"Kurum", "3"}, {"Dönem", "TEMMUZ 2026"}}));
  EXPECT_EQ(DizaynDosyasi::Ozet({3, 2026, 15, 9, 0}),
            (Satirlar{{"İşlem", "9 - Raporları Gruplandır"}, {"Kurum", "3"}, {"Dönem", "2026 - FARK 3"}}));
  EXPECT_EQ(DizaynDosyasi::Ozet({3, 2026, 1, 0, 0}).first().second, "0");
}

}  // namespace
