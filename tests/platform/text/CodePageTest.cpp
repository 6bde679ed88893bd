// Windows-1254 for peer files, and telling UTF-8 files from old ones.
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

using namespace mvx::text;

namespace {

TEST(Cp1254, TurkishLettersRoundTrip) {
  const QString letters = u"ĞÜŞİÖÇğüşıöç"_qs;
  const QByteArray bytes = encodeCp1254(letters);
  EXPECT_EQ(bytes, QByteArray("\xD0\xDC\xDE\xDD\xD6\xC7\xF0\xFC\xFE\xFD\xF6\xE7"));
  EXPECT_EQ(decodeCp1254(bytes), letters);
  EXPECT_EQ(encodeCp1254(u"€ “Tırnak” – ‰"), QByteArray("\x80 \x93T\xFDrnak\x94 \x96 \x89"));
}

TEST(Cp1254, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // Ð Ý Þ ð ý þ are Latin-1 but their places hold Ğ İ Ş ğ ı ş here.
  EXPECT_EQ(encodeCp1254(u"ÐÝÞðýþ"), QByteArray("??????"));
  EXPECT_EQ(encodeCp1254(u"Āā Ж"), QByteArray("?? ?"));
  EXPECT_EQ(encodeCp1254(u"a\U0001F600b"), QByteArray("a?b"));  // one character, one '?'
}

TEST(Cp1254, TheExactEncoderRefusesWhatTheCodePageCannotHold) {
  EXPECT_EQ(encodeCp1254Exact(u"Şükrü? 12,50 €"), QByteArray("\xDE\xFCkr\xFC? 12,50 \x80"));
  struct Durum {
    const char16_t* metin;
    qsizetype yer;
  };
  for (const Durum& d : {Durum{u"ABÐ", 2}, Durum{u"Ж", 0}, Durum{u"a\U0001F600b", 1}, Durum{u"Ā?", 0}}) {
    qsizetype yer = -1;
    EXPECT_FALSE(encodeCp1254Exact(d.metin, &yer).has_value()) << QString::fromUtf16(d.metin).toStdString();
    EXPECT_EQ(yer, d.yer) << QString::fromUtf16(d.metin).toStdString();
  }
}

TEST(Cp1254, EveryByteDecodesAndEncodesBack) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all += char(b);
  EXPECT_EQ(encodeCp1254(decodeCp1254(all)), all);
}

TEST(TextFiles, Utf8IsValidatedStrictly) {
  struct Row { QByteArray bytes; bool valid; };
  const Row rows[] = {
      {"", true},
      {"plain ascii", true},
      {"\xEF\xBB\xBF\xC5\x9Eu", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xC5", false},             // cut short
      {"\xC0\xAF", false},         // overlong
      {"\xE0\x80\xAF", false},     // overlong
      {"\xED\xA0\x80", false},     // surrogate
      {"\xF4\x90\x80\x80", false}, // past U+10FFFF
      {"\xDE\xFD\xFE", false},     // Windows-1254 "Şış"
      {"\x80", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bytes.toHex().toStdString());
    EXPECT_EQ(isValidUtf8(r.bytes), r.valid);
  }
}

TEST(TextFiles, DecodeTellsUtf8FromWindows1254) {
  const QString text = u"[Ayarlar]\r\nKurum=Şişli İlçe Müdürlüğü\r\n"_qs;
  EXPECT_EQ(decodeTextFile(text.toUtf8()), text);
  EXPECT_EQ(decodeTextFile("\xEF\xBB\xBF" + text.toUtf8()), text);  // the BOM is dropped
  EXPECT_EQ(decodeTextFile(encodeCp1254(text)), text);
  EXPECT_EQ(decodeTextFile("ascii only"), u"ascii only");
}

}  // namespace
