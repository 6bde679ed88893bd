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

// The byte form, written in place: each Turkish letter to its byte, a character outside the code
// page to one '?' (a surrogate pair to one, a lone surrogate to one), and nothing written past
// the end it returns.
TEST(Cp1254, WrittenInPlaceLetterByLetter) {
  struct Row { const char16_t* text; QByteArray bytes; };
  const Row rows[] = {
      {u"Ç", "\xC7"}, {u"ç", "\xE7"}, {u"Ğ", "\xD0"}, {u"ğ", "\xF0"}, {u"İ", "\xDD"}, {u"ı", "\xFD"},
      {u"Ö", "\xD6"}, {u"ö", "\xF6"}, {u"Ş", "\xDE"}, {u"ş", "\xFE"}, {u"Ü", "\xDC"}, {u"ü", "\xFC"},
      {u"I", "I"},     {u"i", "i"},     {u"", ""},       {u"€‰", "\x80\x89"},
      {u"Ð", "?"},     {u"ý", "?"},     {u"Ā", "?"},     {u"Ж", "?"},     {u"\u20BA", "?"},  // ₺
      {u"a\U0001F600b", "a?b"},                           // a pair: one character, one '?'
      {u"a\xD800" u"b", "a?b"},                               // a lone high surrogate
      {u"\xDC00", "?"},                                   // a lone low surrogate
      {u"ÇAĞLAYAN İLKOKULU 1.234,50", "\xC7" "A\xD0" "LAYAN \xDD" "LKOKULU 1.234,50"},
  };
  for (const Row& r : rows) {
    const QStringView text(r.text);
    SCOPED_TRACE(text.toString().toStdString());
    QByteArray buf(text.size() + 4, 'x');
    const char* end = writeCp1254(text, buf.data());
    EXPECT_EQ(QByteArray(buf.constData(), end - buf.constData()), r.bytes);
    EXPECT_EQ(buf.mid(end - buf.constData()), QByteArray(buf.size() - (end - buf.constData()), 'x'));
    EXPECT_EQ(encodeCp1254(text), r.bytes);
  }
}

// Every character of the first plane but the surrogates: a byte that decodes back to it, or '?'
// when no byte of the code page decodes to it.
TEST(Cp1254, EveryCharacterGetsItsByteOrAQuestionMark) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all += char(b);
  const QString decoded = decodeCp1254(all);
  for (char32_t u = 0; u <= 0xFFFF; ++u) {
    if (QChar::isSurrogate(u)) continue;
    const char16_t c = char16_t(u);
    char b = 0;
    ASSERT_EQ(writeCp1254(QStringView(&c, 1), &b), &b + 1);
    const qsizetype place = decoded.indexOf(QChar(c));
    if (place >= 0)
      ASSERT_EQ((unsigned char)b, place) << std::hex << unsigned(u);
    else
      ASSERT_EQ(b, '?') << std::hex << unsigned(u);
  }
}

// A control character is found where it stands, whichever it is: every character of the first
// plane alone and after two letters, against Unicode's category.
TEST(ControlCharacters, EveryControlCharacterIsFoundAndNothingElse) {
  for (char32_t u = 0; u <= 0xFFFF; ++u) {
    const char16_t metin[] = {u'Ş', u'a', char16_t(u), u'b'};
    const bool denetim = QChar::category(u) == QChar::Other_Control;
    ASSERT_EQ(firstControlCharacter(QStringView(metin, 4)), denetim ? 2 : -1) << std::hex << unsigned(u);
  }
  EXPECT_EQ(firstControlCharacter(u""), -1);
  EXPECT_EQ(firstControlCharacter(u"AHMET\r\nYILMAZ"), 5);
  EXPECT_EQ(firstControlCharacter(u"\tA"), 0);
  EXPECT_EQ(firstControlCharacter(u"ÇAĞLAYAN \x85"), 9);  // NEL, of the C1 range
  EXPECT_EQ(firstControlCharacter(u"A\x7F"), 1);          // DEL
  EXPECT_EQ(controlCharactersAsBlanks(u"A\tB\x7F"), u"A B ");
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
