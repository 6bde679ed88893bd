// Which characters each declaration file can hold: the check that stops a file before a byte is
// written, character by character, for the three encodings.

#include <gtest/gtest.h>

#include "declarations/SatirYazici.h"

namespace {

using Bildirge::Kodlama;
using Bildirge::SatirYazici;

struct Durum {
  char16_t karakter;
  bool iso, cp1254, utf8;
};

// ISO-8859-9 files take only what Windows-1254 writes with the same byte; Windows-1254 files take
// its whole table; UTF-8 files take everything but control characters.
const Durum kDurumlar[] = {
    {u'A', true, true, true},
    {u'?', true, true, true},
    {u'\u011E', true, true, true},   // Ğ (0xD0 in both)
    {u'\u0131', true, true, true},   // ı (0xFD in both)
    {u'\u00E7', true, true, true},   // ç
    {u'\u00A0', true, true, true},   // no-break space (0xA0 in both)
    {u'\u20AC', false, true, true},  // € (0x80 in Windows-1254 only)
    {u'\u201C', false, true, true},  // " (0x93 in Windows-1254 only)
    {u'\u0436', false, false, true}, // ж
    {u'\u0009', false, false, false},  // TAB inside a field
    {u'\u000A', false, false, false},
    {u'\u007F', false, false, false},
    {u'\u0085', false, false, false},  // a C1 control character
};

TEST(SatirYaziciTest, KodlamalarinTuttuguKarakterler) {
  const SatirYazici iso(Kodlama::Iso8859_9), cp(Kodlama::Cp1254), utf(Kodlama::Utf8);
  for (const Durum& d : kDurumlar) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(d.karakter));
    EXPECT_EQ(iso.yazilabilir(QChar(d.karakter)), d.iso);
    EXPECT_EQ(cp.yazilabilir(QChar(d.karakter)), d.cp1254);
    EXPECT_EQ(utf.yazilabilir(QChar(d.karakter)), d.utf8);
  }
}

TEST(SatirYaziciTest, SatirBaytlariKodSayfasinda) {
  SatirYazici iso(Kodlama::Iso8859_9);
  iso.satir(u"<AD>\u011E\u0130\u015E</AD>", 1);
  EXPECT_EQ(iso.bytes(), QByteArray("\t<AD>\xD0\xDD\xDE</AD>\r\n"));
  SatirYazici utf(Kodlama::Utf8);
  utf.satir(u"\u011E");
  EXPECT_EQ(utf.bytes(), QByteArray("\xC4\x9E\r\n"));
}

}  // namespace
