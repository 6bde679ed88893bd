// The matching of the service's extra-lesson types: the list read from its file, the grid's rows
// from the saved matching, and the matching file written and read back.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "exchange/WebEkDersTurleri.h"
#include "platform/io/IniFile.h"
#include "support/FileTestSupport.h"
#include "support/QtPrinters.h"

using namespace WebBordro;

namespace {

// Checks how extra-lesson types travel from the service's XML list into grid rows, then into an
// INI file and back onto the program's own types. Rows are built by comparing the web name held in
// each program type with the names in the list, so loading the saved matching has to come before
// filling the grid. Tests that touch files work in their own temporary folder and share no state.
// The helper here sets only the code, description and web name, and leaves the web id to be filled
// by loading.
Module_EkDers::EkDersTuru tur(int kodu, const char* tanimi, const char* webAdi = "") {
  Module_EkDers::EkDersTuru t;
  t.Kodu = quint8(kodu);
  t.Tanimi = QString::fromUtf8(tanimi);
  t.WebTuruAdi = QString::fromUtf8(webAdi);
  return t;
}

TEST(EkDersTurEslestirme, ListeDosyaSirasindaOkunur) {
  QTemporaryDir d;
  // The second record has its id before its name, so fields must be found by tag and not by
  // position. The ids 99, 1, 7 are in no sorted order, which would expose a reader that sorts.
  mvx::test::writeBytes(d.filePath(QStringLiteral("EkDersTurleri.Xml")),
                        "<NewDataSet><EKDERSTURLERI><EKDERSTANIMIKISA>Gündüz</EKDERSTANIMIKISA><EKDERSID>99</EKDERSID>"
                        "</EKDERSTURLERI><EKDERSTURLERI><EKDERSID>1</EKDERSID><EKDERSTANIMIKISA>Gece</EKDERSTANIMIKISA>"
                        "</EKDERSTURLERI><EKDERSTURLERI><EKDERSTANIMIKISA>DYK</EKDERSTANIMIKISA><EKDERSID>7</EKDERSID>"
                        "</EKDERSTURLERI></NewDataSet>");
  const TurListesi l = ReadEkDersTurleriFromXML(d.path());
  EXPECT_EQ(l.hata, u"");
  EXPECT_EQ(l.turler, (QList<WebEkDersTuru>{{"Gündüz", "99"}, {"Gece", "1"}, {"DYK", "7"}}));
}

TEST(EkDersTurEslestirme, DosyaYokYaDaBozuksaKutuVeBosListe) {
  QTemporaryDir d;
  const QString beklenen = QDir::toNativeSeparators(d.path()) + QDir::separator() +
                           QStringLiteral("EkDersTurleri.Xml Dosyası okunamadı.");
  EXPECT_EQ(ReadEkDersTurleriFromXML(d.path()).hata, beklenen);
  // The text breaks off after one complete name, so a reader that kept what it had parsed so far
  // would return "A". The test demands an empty list and the same message as for a missing file.
  mvx::test::writeBytes(d.filePath(QStringLiteral("EkDersTurleri.Xml")),
                        "<NewDataSet><EKDERSTURLERI><EKDERSTANIMIKISA>A</EKDERSTANIMIKISA>");
  const TurListesi l = ReadEkDersTurleriFromXML(d.path());
  EXPECT_EQ(l.hata, beklenen);
  EXPECT_TRUE(l.turler.isEmpty());
}

TEST(EkDersTurEslestirme, SatirlarKaydedilenEslestirmeden) {
  // Codes 3 and 5 both hold the web name "Gündüz", which sets up the duplicate. Code 4 holds none,
  // so its description "Gece Ek Ders" must not be enough to match "Gece".
  const std::vector<Module_EkDers::EkDersTuru> program = {tur(3, "Gündüz Ek Ders", "Gündüz"), tur(4, "Gece Ek Ders"),
                                                          tur(5, "Gündüz (eski)", "Gündüz")};
  const auto satirlar = KodEslestirmeDoldur({{"Gündüz", "99"}, {"Gece", "1"}}, program);
  // The first program type in definition order wins; an unmatched web type leaves 2 and 3 empty.
  EXPECT_EQ(satirlar, (QList<EslestirmeSatiri>{{"Gündüz", "Gündüz Ek Ders", 3, "99"}, {"Gece", "", 0, "1"}}));
}

TEST(EkDersTurEslestirme, KaydetVeGeriOku) {
  QTemporaryDir d;
  // The program type's description is the key in both INI sections, one holding the web name and
  // the other the web id. The two rows for "Gece Ek Ders" therefore meet on one key, and Gece3
  // with id 3 replaces Gece2 with id 2.
  ASSERT_TRUE(EslestirmeKaydet(d.path(), {{"Gündüz", "Gündüz Ek Ders", 3, "99"},
                                          {"Gece", "", 0, "1"},   // no program type: nothing written
                                          {"Gece2", "Gece Ek Ders", 4, "2"},
                                          {"Gece3", "Gece Ek Ders", 4, "3"}}));   // the lower row wins
  const mvx::io::IniFile ini(d.filePath(QStringLiteral("EkDersTurleri.INI")));
  EXPECT_EQ(ini.value(u"EkDersTurleriTanim", u"Gündüz Ek Ders"), u"Gündüz");
  EXPECT_EQ(ini.value(u"EkDersTurleriID", u"Gündüz Ek Ders"), u"99");
  EXPECT_EQ(ini.value(u"EkDersTurleriTanim", u"Gece Ek Ders"), u"Gece3");
  EXPECT_EQ(ini.value(u"EkDersTurleriID", u"Gece Ek Ders"), u"3");
  EXPECT_FALSE(ini.contains(u"EkDersTurleriTanim", u"Gece"));

  // These types start without web names, so whatever they hold after loading came from the file.
  // "Diğer" was never saved and must stay empty.
  std::vector<Module_EkDers::EkDersTuru> program = {tur(3, "Gündüz Ek Ders"), tur(4, "Gece Ek Ders"), tur(6, "Diğer")};
  WebTurleriniYukle(d.path(), program);
  EXPECT_EQ(program[0].WebTuruAdi, u"Gündüz");
  EXPECT_EQ(program[0].WebTuruId, u"99");
  EXPECT_EQ(program[1].WebTuruId, u"3");
  EXPECT_EQ(program[2].WebTuruAdi, u"");
  // Saved and read again, the grid shows the matching.
  EXPECT_EQ(KodEslestirmeDoldur({{"Gece3", "3"}}, program),
            (QList<EslestirmeSatiri>{{"Gece3", "Gece Ek Ders", 4, "3"}}));
}

}  // namespace
