// The eight-line settings files of the overtime and education allowance screens.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "payments/OdemeAyarlari.h"

using namespace Odeme;

namespace {

// Writes the bytes unchanged, as no text mode is set, so the tests choose the line ends and
// encoding. The file is closed when f goes out of scope, before the caller reads it. A failed
// ASSERT leaves only this helper, not the calling test.
void yaz(const QString& yol, const QByteArray& icerik) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(icerik);
}

// A file that can't be opened reads as empty, so the comparison in the test fails.
QByteArray oku(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(OdemeAyarlari, MissingFilesGiveTheDefaultsOfEachScreen) {
  QTemporaryDir d;
  const OdemeAyarlari e = AyarlariOku(d.path(), AyarDosyasi::EgitimOdenegi);
  EXPECT_EQ(e.satir1, QStringLiteral("1,54"));
  EXPECT_TRUE(e.besKesintisi);
  EXPECT_TRUE(e.damgaOrani.isEmpty());  // the screens start from the month's rate
  // No value is a state of its own here, distinct from a stored false.
  EXPECT_FALSE(e.kisaVadeliYaslilikta.has_value());
  EXPECT_EQ(e.kanunNo, QStringLiteral("00000"));
  EXPECT_EQ(e.dosyaAdi, QStringLiteral("EgitimOdenegi"));
  EXPECT_EQ(AyarlariOku(d.path(), AyarDosyasi::FazlaMesai).dosyaAdi, QStringLiteral("FazlaMesai"));
}

TEST(OdemeAyarlari, EachScreenKeepsItsOwnFirstLines) {
  QTemporaryDir d;
  OdemeAyarlari f = AyarlariOku(d.path(), AyarDosyasi::FazlaMesai);
  f.satir1 = QStringLiteral("125,50");
  f.satir2 = QStringLiteral("40");
  f.kisaVadeliYaslilikta = true;
  ASSERT_TRUE(AyarlariKaydet(d.path(), AyarDosyasi::FazlaMesai, f));
  OdemeAyarlari e = AyarlariOku(d.path(), AyarDosyasi::EgitimOdenegi);
  e.besKesintisi = false;
  // The blanks around the code must be gone after the round trip, as checked below.
  e.belgeTuru = QStringLiteral(" 01 ");
  e.dosyaAdi = QStringLiteral("Eğitim Ödeneği");
  ASSERT_TRUE(AyarlariKaydet(d.path(), AyarDosyasi::EgitimOdenegi, e));
  // Compared as raw bytes: lines end in CR LF and the unset stamp rate still takes an empty third
  // line, which keeps the later lines in place. In the education file the second line is the flag,
  // false being written as a blank and 0.
  EXPECT_EQ(oku(d.path() + QStringLiteral("/FazlaMesai.ini")).left(14), QByteArray("125,50\r\n40\r\n\r\n"));
  EXPECT_EQ(oku(d.path() + QStringLiteral("/EgitimOdenegi.ini")).left(12), QByteArray("1,54\r\n 0\r\n\r\n"));
  const OdemeAyarlari e2 = AyarlariOku(d.path(), AyarDosyasi::EgitimOdenegi);
  EXPECT_FALSE(e2.besKesintisi);
  EXPECT_EQ(e2.belgeTuru, QStringLiteral("01"));
  EXPECT_EQ(e2.dosyaAdi, QStringLiteral("Eğitim Ödeneği"));
  // Read after both saves, so it also shows that saving the education screen left the overtime
  // file alone.
  const OdemeAyarlari f2 = AyarlariOku(d.path(), AyarDosyasi::FazlaMesai);
  EXPECT_EQ(f2.satir1, QStringLiteral("125,50"));
  EXPECT_EQ(f2.satir2, QStringLiteral("40"));
  EXPECT_EQ(f2.kisaVadeliYaslilikta, std::optional<bool>(true));
}

TEST(OdemeAyarlari, WithoutItsOwnFileTheEducationScreenTakesLinesThreeToEightOfTheOvertimeFile) {
  QTemporaryDir d;
  // Written by the older program in Windows-1254, its first lines the overtime screen's.
  yaz(d.path() + QStringLiteral("/FazlaMesai.ini"),
      QByteArray("125,50\r\n40\r\n6\r\n 1\r\n01\r\n05510\r\nFazlaMesai\r\nD:\\Bildirge\xFE\r\n"));
  const OdemeAyarlari e = AyarlariOku(d.path(), AyarDosyasi::EgitimOdenegi);
  // The 125,50 and 40 of the overtime file must not come through, since the first two lines mean
  // something else on each screen.
  EXPECT_EQ(e.satir1, QStringLiteral("1,54"));
  EXPECT_TRUE(e.besKesintisi);
  EXPECT_EQ(e.damgaOrani, QStringLiteral("6"));
  EXPECT_EQ(e.kisaVadeliYaslilikta, std::optional<bool>(true));
  EXPECT_EQ(e.belgeTuru, QStringLiteral("01"));
  EXPECT_EQ(e.kanunNo, QStringLiteral("05510"));
  // The file name on line seven is not taken over either: the education screen keeps its own,
  // though the folder on line eight is used.
  EXPECT_EQ(e.dosyaAdi, QStringLiteral("EgitimOdenegi"));
  // The byte FE is ş in Windows-1254 and is not valid UTF-8, so this checks that the old encoding
  // is recognised.
  EXPECT_EQ(e.dosyaDizini, QStringLiteral("D:\\Bildirgeş"));
}

TEST(OdemeAyarlari, ALineThatDoesNotFitKeepsItsDefault) {
  QTemporaryDir d;
  // Each line is judged by itself: evet and x are no flags and leave their defaults, while the 8
  // between them is taken. The file also ends after four lines with bare LF, so kanunNo keeps its
  // default.
  yaz(d.path() + QStringLiteral("/EgitimOdenegi.ini"), QByteArray("2,00\nevet\n8\nx\n"));
  const OdemeAyarlari e = AyarlariOku(d.path(), AyarDosyasi::EgitimOdenegi);
  EXPECT_EQ(e.satir1, QStringLiteral("2,00"));
  EXPECT_TRUE(e.besKesintisi);
  EXPECT_EQ(e.damgaOrani, QStringLiteral("8"));
  EXPECT_FALSE(e.kisaVadeliYaslilikta.has_value());
  EXPECT_EQ(e.kanunNo, QStringLiteral("00000"));
}

}  // namespace
