// The hand-over between the payroll program and the report designer: its lines as written for each
// operation and as read back by the designer, and the one way it is taken.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/rapor/DizaynDosyasi.h"
#include "support/CocukSurec.h"
#include "support/FileTestSupport.h"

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

#ifdef Q_OS_LINUX
// The designer's side of the hand-over, run as a child of this test program: it takes what it was
// handed as Dizayn's start does (DevirAl) and reports the request's lines, or why it refused.
TEST(DizaynDevri, ChildTakesWhatItWasHanded) {
  if (!mvx::test::cocukMu()) GTEST_SKIP() << "the child part of OnlyMavrolixsPipeHandsOverAUserAndARight";
  if (const QString g = mvx::test::cocukDegeri("GUVENILEN"); !g.isEmpty()) DizaynDosyasi::GuvenilenProgramAyarla(g);
  QStringList argumanlar{"Dizayn", "--klasor", "/k", "--devir"};
  if (const QString deger = mvx::test::cocukDegeri("DEGER"); !deger.isEmpty()) argumanlar << deger;
  const DizaynDosyasi::Devir d = DizaynDosyasi::DevirAl(argumanlar);
  const QString sonuc = d.istek ? QString(QStringLiteral("ALINDI ") + DizaynDosyasi::Metin(*d.istek).replace("\r\n", "|"))
                                : QString(QStringLiteral("RED ") + d.hata);
  mvx::test::cocukSonucu(sonuc);
}

// The user and his right come only from Mavrolix: the designer takes a request from a pipe whose
// other end is its parent running the trusted program. A request the user wrote into a file (given
// as the standard input or named after the option), or piped in by another program, is not
// believed, even when it names an existing user with the write right.
TEST(DizaynDevri, OnlyMavrolixsPipeHandsOverAUserAndARight) {
  if (mvx::test::cocukMu()) GTEST_SKIP();
  QTemporaryDir klasor;
  const QString bu = QCoreApplication::applicationFilePath();  // the trusted "Mavrolix" of the cases
  const QByteArray istek = DizaynDosyasi::Metin({1, 2026, 3, 3, 0, "yonetici", true}).toUtf8();
  const QString dosya = klasor.filePath("kendi_devrim.txt");
  mvx::test::writeBytes(dosya, istek);
  QFile::setPermissions(dosya, QFile::ReadOwner | QFile::WriteOwner);
  const QString cocuk = QStringLiteral("--gtest_filter=DizaynDevri.ChildTakesWhatItWasHanded");

  enum class Girdi { EbeveyninBorusu, Dosya, BaskaProgramBorusu };
  struct Vaka {
    const char* ne;
    Girdi girdi;
    QString guvenilen;  // empty: Mavrolix beside the program, which this test program is not
    QString deger;      // after --devir
    bool alinir;
  };
  const Vaka vakalar[] = {
      {"the parent's pipe, the parent trusted", Girdi::EbeveyninBorusu, bu, {}, true},
      {"the parent's pipe, the parent not Mavrolix", Girdi::EbeveyninBorusu, {}, {}, false},
      {"a file of the user's as the standard input", Girdi::Dosya, bu, {}, false},
      {"a file named after the option", Girdi::EbeveyninBorusu, bu, dosya, false},
      {"a pipe another program writes", Girdi::BaskaProgramBorusu, bu, {}, false},
  };
  for (const Vaka& v : vakalar) {
    SCOPED_TRACE(v.ne);
    QTemporaryDir gecici;
    QProcess p;
    p.setProcessEnvironment(mvx::test::cocukOrtami(gecici, {{"GUVENILEN", v.guvenilen}, {"DEGER", v.deger}}));
    p.setProcessChannelMode(QProcess::MergedChannels);
    switch (v.girdi) {
      case Girdi::EbeveyninBorusu: p.start(bu, {cocuk}); break;
      case Girdi::Dosya:
        p.setStandardInputFile(dosya);
        p.start(bu, {cocuk});
        break;
      case Girdi::BaskaProgramBorusu:
        // The shell starts the designer with a pipe of its own, filled from the user's file.
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat \"$1\" | \"$2\" \"$3\""),
                                            QStringLiteral("sh"), dosya, bu, cocuk});
        break;
    }
    ASSERT_TRUE(p.waitForStarted(60'000));
    if (v.girdi == Girdi::EbeveyninBorusu) p.write(istek);
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(120'000)) << "the designer waited for ever";
    const QString cikti = QString::fromLocal8Bit(p.readAll());
    const qsizetype at = cikti.indexOf(QLatin1String(mvx::test::kSonucSatiri));
    ASSERT_GE(at, 0) << cikti.toStdString();
    const QString sonuc = cikti.mid(at + qsizetype(sizeof mvx::test::kSonucSatiri) - 1).section(u'\n', 0, 0);
    if (v.alinir) {
      EXPECT_EQ(sonuc, QStringLiteral("ALINDI 1|2026|3|3|0|yonetici|1|"));
    } else {
      EXPECT_TRUE(sonuc.startsWith(QStringLiteral("RED Dizayn'a verilen işlem kabul edilmedi: "))) << sonuc.toStdString();
    }
  }
  EXPECT_EQ(mvx::test::readBytes(dosya), istek);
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
