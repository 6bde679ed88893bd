// The old-format SGK declaration of the side payments: its bytes against a reviewed file, parsed
// back as XML, the persons declared, the escaping, the code page and the refusals.

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "OdemeVeritabani.h"
#include "Tutar.h"
#include "common/Hata.h"
#include "payments/EgitimOdenegi.h"
#include "payments/SgkBildirge.h"
#include "support/TestDonemi.h"

using namespace Odeme;

namespace {

class SgkBildirgesi : public mvx::test::OdemeVeritabani {
 protected:
  void SetUp() override {
    OdemeVeritabani::SetUp();
    // Month 3 gets a workplace number of the required 23 characters. The file splits it: the first
    // 21 go to ISYERISICIL and the last two, 67, to KONTROLNO.
    ay(3, {{"Sb_SSK_Isyeri_Sicil_No", QStringLiteral("28511010112345601234567")}});
  }
  // Writes the bytes unchanged, so the caller decides on encoding and line ends. The file is
  // closed when f goes out of scope, before the test reads it. A failed assertion here leaves just
  // this helper, not the calling test.
  void ayarDosyasi(const QByteArray& icerik) const {
    QFile f(QDir(durum().donem.ProgramYolu).filePath(QStringLiteral("SGKLST%1.INI").arg(durum().donem.KurumNo)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
  }
  // Between them the two persons carry the characters XML treats specially: the apostrophe, &, <
  // and > in one surname and double quotes in a first name. The first has an earlier surname and
  // the second has none, so that optional attribute is seen both written and left out.
  static QList<SgkSigortali> kisiler() {
    return {{1, QStringLiteral("11111111110"), QStringLiteral("Ayşe"), QStringLiteral("O'Brien & <Şahin>"),
             QStringLiteral("Yıldız"), P("1234.56")},
            {2, QStringLiteral("22222222220"), QStringLiteral("Can \"Cem\""), QStringLiteral("Öztürk"), QString(),
             P("900")}};
  }
  // Collects attribute values under "ELEMENT.ATTRIBUTE" in document order. An element without the
  // attribute adds nothing, so a list can be shorter than the number of elements, as ILKSOYAD is.
  static std::map<QString, QStringList> nitelikler(const QByteArray& veri) {
    std::map<QString, QStringList> m;
    QXmlStreamReader x(veri);
    while (!x.atEnd()) {
      if (x.readNext() != QXmlStreamReader::StartElement) continue;
      for (const QXmlStreamAttribute& a : x.attributes())
        m[x.name().toString() + u'.' + a.name().toString()] << a.value().toString();
    }
    // A parse error also makes atEnd() true and ends the loop, so without this check a broken
    // document would pass for a short one.
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return m;
  }
};

TEST_F(SgkBildirgesi, TheFileAsReviewedAndReadBackAsXml) {
  ayarDosyasi(QByteArray("[*]\r\n7=ÇAĞDAŞ İLKÖĞRETİM OKULU\r\n8=Atatürk Cad. No: 5\r\n9=Çankaya / ANKARA\r\n17=1234567890\r\n"));
  const SgkIsyeri isyeri = SgkIsyeriOku(donem());
  EXPECT_TRUE(isyeri.bosBilgiler.isEmpty());
  // The leading blank in " 01" is deliberate: BELGETURU must come out as 01.
  const QByteArray veri = SgkXmlIcerigi(donem(), isyeri, {QStringLiteral(" 01"), QStringLiteral("05510")}, kisiler());

  const QString altin = QStringLiteral(MVX_TEST_DATA_DIR "/golden/SgkBildirge.xml");
  // With the variable set to 1 the expected file is rewritten first, and the comparison below then
  // holds by construction. The inner f must go out of scope before the file is opened again, since
  // that is what flushes the bytes.
  if (qEnvironmentVariable("MVX_UPDATE_GOLDEN") == QLatin1String("1")) {
    QFile f(altin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(veri);
  }
  QFile f(altin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Compares raw bytes, so a change in encoding, blanks or line ends shows up that the XML reading
  // below would not notice.
  EXPECT_EQ(veri, f.readAll());

  // ISO-8859-9: ş is 0xFE, İ 0xDD, ğ 0xF0; lines end with CR LF.
  EXPECT_TRUE(veri.contains("Ay\xFE" "e"));
  EXPECT_TRUE(veri.contains("\xDDLK\xD6\xD0RET\xDDM"));
  EXPECT_TRUE(veri.endsWith("</AYLIKBILDIRGELER>\r\n"));

  auto n = nitelikler(veri);
  EXPECT_EQ(n["ISYERI.ISYERISICIL"], QStringList{QStringLiteral("285110101123456012345")});
  EXPECT_EQ(n["ISYERI.KONTROLNO"], QStringList{QStringLiteral("67")});
  // The address is made of the settings under 8 and 9, joined by one blank.
  EXPECT_EQ(n["ISYERI.ISYERIADRES"], QStringList{QStringLiteral("Atatürk Cad. No: 5 Çankaya / ANKARA")});
  EXPECT_EQ(n["BORDRO.DONEMAY"], QStringList{QStringLiteral("03")});
  EXPECT_EQ(n["BILDIRGELER.BELGETURU"], QStringList{QStringLiteral("01")});
  EXPECT_EQ(n["SIGORTALI.SOYAD"], QStringList({QStringLiteral("O'Brien & <Şahin>"), QStringLiteral("Öztürk")}));
  EXPECT_EQ(n["SIGORTALI.AD"][1], QStringLiteral("Can \"Cem\""));
  EXPECT_EQ(n["SIGORTALI.ILKSOYAD"], QStringList{QStringLiteral("Yıldız")});  // only the one who has it
  // A decimal point and no grouping, unlike the grid's "1.234,56"; a whole amount still gets its
  // two decimals.
  EXPECT_EQ(n["SIGORTALI.PEK"], QStringList({QStringLiteral("1234.56"), QStringLiteral("900.00")}));
  EXPECT_EQ(n["SIGORTALI.SIRA"], QStringList({QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(n["SIGORTALI.GUN"], QStringList({QStringLiteral("0"), QStringLiteral("0")}));
}

// Unlike the payroll, the declaration ignores the tick: row 1 is unticked but has a base and is
// declared, while row 2 has no base and is dropped.
TEST_F(SgkBildirgesi, EveryRowWithABaseIsDeclaredTickedOrNot) {
  QList<EgitimOdenegiSatiri> satirlar(3);
  satirlar[0].perNo = 1;
  satirlar[0].t.brut = P("1234.56");
  satirlar[0].secili = false;
  satirlar[1].perNo = 2;  // no base
  satirlar[2].perNo = 3;
  satirlar[2].t.brut = P("10");
  mvx::grid::Sheet g;
  IzgarayiDoldur(satirlar, g);
  const auto l = SgkSigortalilari(g, kEgitimSgkSutunlari);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].pek, P("1234.56"));  // "1.234,56" in the grid
  EXPECT_EQ(l[1].perNo, 3);
  // An empty list of persons is accepted, and the enclosing element is still written with nothing
  // in it. The blank workplace values do not stop the content from being made either.
  const QByteArray bos = SgkXmlIcerigi(donem(), SgkIsyeriOku(donem()), {}, {});
  EXPECT_TRUE(bos.contains("\t\t<SIGORTALILAR>\r\n\t\t</SIGORTALILAR>\r\n"));
}

TEST_F(SgkBildirgesi, MissingWorkplaceValuesAreNamed) {
  // No settings file is written in this test. The workplace number is not among the names because
  // SetUp stores it with the month.
  const SgkIsyeri isyeri = SgkIsyeriOku(donem());
  EXPECT_EQ(isyeri.bosBilgiler,
            QStringList({QStringLiteral("İşyeri Unvanı"), QStringLiteral("İşyeri Adresi"), QStringLiteral("İşyeri Vergi No")}));
  // The path is filled in even though nothing was read from it, under the upper-case name.
  EXPECT_TRUE(isyeri.ayarDosyasi.endsWith(QStringLiteral("SGKLST%1.INI").arg(donem().KurumNo)));
}

// The settings file is found under any letter case; the values come back without their trailing
// blanks (also inside quotes).
TEST_F(SgkBildirgesi, TheSettingsFileIsFoundUnderAnyLetterCase) {
  const QString yol = QDir(durum().donem.ProgramYolu).filePath(QStringLiteral("sgkLst%1.ini").arg(durum().donem.KurumNo));
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Setting 8 is left out on purpose. The second address line alone is enough for the address not
  // to be reported as missing.
  f.write("[*]\r\n7=\"OKUL  \"\r\n9=Adres\r\n17=123\r\n");
  // Closed explicitly, because f lives on to the end of the test and unflushed bytes would not be
  // seen by the read below.
  f.close();
  const SgkIsyeri isyeri = SgkIsyeriOku(donem());
  EXPECT_EQ(isyeri.ayarDosyasi, yol);
  EXPECT_EQ(isyeri.unvan, QStringLiteral("OKUL"));
  EXPECT_EQ(isyeri.adres1, QString());
  EXPECT_EQ(isyeri.adres2, QStringLiteral("Adres"));
  EXPECT_EQ(isyeri.vergiNo, QStringLiteral("123"));
  EXPECT_TRUE(isyeri.bosBilgiler.isEmpty());
}

// The bytes between `ad="` and the next '"' in the first insured person's line.
QByteArray ilkSigortaliNiteligi(const QByteArray& veri, const char* ad) {
  // The blank after the name keeps the search from stopping at <SIGORTALILAR>, the enclosing
  // element.
  const qsizetype satir = veri.indexOf("<SIGORTALI ");
  // The blank in front matters: without it AD=" would also be found inside SOYAD=", and SOYAD="
  // inside ILKSOYAD=".
  const QByteArray baslangic = QByteArray(" ") + ad + "=\"";
  const qsizetype b = veri.indexOf(baslangic, satir);
  // Returns a text that no expected value equals, so a missing attribute is told apart from one
  // that is there but empty.
  if (satir < 0 || b < 0) return "(yok)";
  const qsizetype d = b + baslangic.size();
  // The next double quote is sure to be the closing one only because quotes inside a value are
  // written as &quot;.
  return veri.mid(d, veri.indexOf('"', d) - d);
}

// A person valid in all but the value under test. The surname is fixed, which lets the tests check
// that what follows the name is intact and that a refusal names the person in full.
SgkSigortali tekKisi(const QString& ad, const char* pek = "1") {
  return {1, QStringLiteral("11111111110"), ad, QStringLiteral("Soyad"), QString(), P(pek)};
}

// A name's bytes in the file: every Turkish letter in ISO-8859-9, the other Latin-1 letters as
// they are, the three escapes, at every place of a group of four characters and after it, and
// the first 18 characters of a longer name (cut before escaping).
TEST_F(SgkBildirgesi, NamesAreWrittenByteForByte) {
  struct Satir {
    const char16_t* ad;
    const char* bayt;
  };
  // Some byte strings are split in two because a hex escape takes in all the hex digits that
  // follow: "\xFEe" would be read as one number, so the e stands in a literal of its own. The cut
  // counts characters before escaping: twenty & become eighteen &amp;, 90 bytes, and none is cut
  // in half.
  const Satir satirlar[] = {
      {u"", ""},
      {u"A", "A"},
      {u"Ab", "Ab"},
      {u"Abc", "Abc"},
      {u"Abcd", "Abcd"},
      {u"Abcde", "Abcde"},
      {u"ÇçĞğİıÖöŞşÜü", "\xC7\xE7\xD0\xF0\xDD\xFD\xD6\xF6\xDE\xFE\xDC\xFC"},
      {u"Ç ç Ğ ğ İ ı Ö ö Ş", "\xC7 \xE7 \xD0 \xF0 \xDD \xFD \xD6 \xF6 \xDE"},
      {u"ŞÜKRÜ12", "\xDE\xDC" "KR\xDC" "12"},
      {u"a\u00A0b©®ÀÿÂâÎîÛû", "a\xA0" "b\xA9\xAE\xC0\xFF\xC2\xE2\xCE\xEE\xDB\xFB"},
      {u"&bcd", "&amp;bcd"},
      {u"a<cd", "a&lt;cd"},
      {u"ab\"d", "ab&quot;d"},
      {u"abc&", "abc&amp;"},
      {u"abcd&", "abcd&amp;"},
      {u"abcdefg<", "abcdefg&lt;"},
      {u"abcdx&", "abcdx&amp;"},
      {u"abcd&x", "abcd&amp;x"},
      {u"abcde\"f", "abcde&quot;f"},
      {u"abcdeğ", "abcde\xF0"},
      {u"ab&ş<\"ı", "ab&amp;\xFE&lt;&quot;\xFD"},
      {u"O'Brien-Şahin.", "O'Brien-\xDE" "ahin."},
      {u"ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOPQR"},
      {u"&&&&&&&&&&&&&&&&&&&&", "&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;"},
      {u"  Ayşe  ", "Ay\xFE" "e"},
  };
  for (const Satir& s : satirlar) {
    const QString ad = QString::fromUtf16(s.ad);
    SCOPED_TRACE(ad.toStdString());
    const QByteArray veri = SgkXmlIcerigi(donem(), SgkIsyeriOku(donem()), {}, {tekKisi(ad)});
    EXPECT_EQ(ilkSigortaliNiteligi(veri, "AD"), QByteArray(s.bayt));
    EXPECT_EQ(ilkSigortaliNiteligi(veri, "SOYAD"), QByteArray("Soyad"));  // what follows is whole
  }
}

// A character the code page lacks is refused wherever it stands in the name, naming the person:
// control characters, the C1 block, the six Latin-1 places the Turkish letters take, letters
// beyond them, signs outside Latin-1 and half of a surrogate pair.
TEST_F(SgkBildirgesi, CharactersOutsideTheCodePageAreRefusedWherever) {
  // The six Latin-1 places are refused because their bytes mean something else in ISO-8859-9:
  // U+00D0 written as 0xD0 would be read back as Ğ.
  const char16_t reddedilenler[] = {0x0001, 0x0009, 0x001F, 0x007F, 0x0080, 0x009F, 0x00D0, 0x00DD, 0x00DE,
                                    0x00F0, 0x00FD, 0x00FE, 0x0100, 0x015E + 2, 0x0160, 0x01FF, 0x0200,
                                    0x20AC, 0xFFFD, 0xD83D};
  // Prefixes of 0 to 6 characters move the refused one through all places of a group of four and
  // into the next. The longest name has 6 + 1 + 3 = 10 characters, below the cut at 18, so the
  // character is never cut off before it is judged.
  const QString onceler[] = {QString(),           QStringLiteral("A"),     QStringLiteral("Ab"),
                             QStringLiteral("Abc"), QStringLiteral("Abcd"),  QStringLiteral("Abcde"),
                             QStringLiteral("Abcdef")};
  for (const char16_t c : reddedilenler) {
    for (const QString& once : onceler) {
      if (once.isEmpty() && QChar(c).isSpace()) continue;  // a blank before the name is cut off
      const QString ad = once + QChar(c) + QStringLiteral("xyz");
      SCOPED_TRACE(::testing::Message() << std::hex << unsigned(c) << " after " << once.size());
      try {
        SgkXmlIcerigi(donem(), SgkIsyeriOku(donem()), {}, {tekKisi(ad)});
        // Records the failure and goes on, so one run reports all the combinations that were let
        // through; FAIL() would end the test at the first.
        ADD_FAILURE() << "not refused";
      } catch (const IsHatasi& e) {
        EXPECT_TRUE(HataMetni(e).startsWith(QStringLiteral("1 ") + ad + QStringLiteral(" Soyad: \"")));
        EXPECT_TRUE(HataMetni(e).endsWith(QStringLiteral("\" karakteri bildirge dosyasına yazılamaz (ISO-8859-9 dışında).")));
      }
    }
  }
}

// The premium base with two decimals, half away from zero: zero, negative, the half kuruş both
// ways, and large amounts.
TEST_F(SgkBildirgesi, TheBaseIsWrittenWithTwoDecimals) {
  struct Satir {
    const char* pek;
    const char* bayt;
  };
  // 1234.5649 must become 1234.56: rounding to three decimals first would give 1234.565 and then
  // 1234.57. A negative amount that rounds to zero loses its sign, and 9.995 and 99.995 carry into
  // a new digit.
  const Satir satirlar[] = {
      {"0", "0.00"},          {"0.004", "0.00"},        {"0.005", "0.01"},           {"-0.004", "0.00"},
      {"-0.005", "-0.01"},    {"1234.565", "1234.57"},  {"1234.5649", "1234.56"},    {"-1234.565", "-1234.57"},
      {"9.995", "10.00"},     {"99.995", "100.00"},     {"7", "7.00"},               {"12345678901.2", "12345678901.20"},
  };
  for (const Satir& s : satirlar) {
    SCOPED_TRACE(s.pek);
    const QByteArray veri = SgkXmlIcerigi(donem(), SgkIsyeriOku(donem()), {}, {tekKisi(QStringLiteral("Ali"), s.pek)});
    EXPECT_EQ(ilkSigortaliNiteligi(veri, "PEK"), QByteArray(s.bayt));
  }
}

// The row numbers run 1, 2, ... across every change in their count of digits.
TEST_F(SgkBildirgesi, RowNumbersRunOnAcrossTheirDigits) {
  QList<SgkSigortali> l;
  // 1001 rows pass from 9 to 10, 99 to 100 and 999 to 1000. All have person number 1, so SIRA is
  // shown to count rows and not to repeat the person's number.
  for (int i = 0; i < 1001; ++i) l << tekKisi(QStringLiteral("Ali"));
  const auto n = nitelikler(SgkXmlIcerigi(donem(), SgkIsyeriOku(donem()), {}, l));
  const QStringList siralar = n.at(QStringLiteral("SIGORTALI.SIRA"));
  ASSERT_EQ(siralar.size(), 1001);
  // Stops at the first wrong number, as one slip would otherwise be reported for all the rows
  // after it.
  for (int i = 0; i < siralar.size(); ++i) ASSERT_EQ(siralar[i], QString::number(i + 1));
}

// One refusal: the month, the workplace number and the second person's surname to try, with the
// exact message expected. ad becomes part of the test's name, so it is kept to plain letters.
struct RetDurumu {
  const char* ad;
  int ay;
  const char* sicil;
  const char* soyad;
  const char* mesaj;
};

// The database fixture is already a test class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second test base.
class SgkBildirgeRetleri : public SgkBildirgesi, public testing::WithParamInterface<RetDurumu> {};

TEST_P(SgkBildirgeRetleri, AreRefusedWithAMessage) {
  const RetDurumu& d = GetParam();
  mvx::test::testDonemi().Ay = d.ay;
  // Built by hand with the workplace number alone, so the refusals are shown not to depend on the
  // settings file.
  SgkIsyeri isyeri;
  isyeri.sicilNo = QString::fromUtf8(d.sicil);
  QList<SgkSigortali> l = kisiler();
  l[1].soyad = QString::fromUtf8(d.soyad);
  try {
    SgkXmlIcerigi(donem(), isyeri, {}, l);
    FAIL() << "not refused";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(HataMetni(e), QString::fromUtf8(d.mesaj));
  }
}

// One value is wrong in each case and the rest are valid, so the message can come from that value
// alone: month 13, a number one character short at 22, and a € in the second surname, which the
// message reports under person 2.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, SgkBildirgeRetleri,
    testing::Values(RetDurumu{"FarkDonemi", 13, "28511010112345601234567", "Öztürk",
                              "Fark dönemlerinde SGK bildirge dosyası hazırlanamaz."},
                    RetDurumu{"KisaSicil", 3, "2851101011234560123456", "Öztürk",
                              "Bu ayın işyeri sicil numarası 23 karakter olmalıdır; kayıtlı olan 22 karakter."},
                    RetDurumu{"KodSayfasiDisi", 3, "28511010112345601234567", "Öztürk€",
                              "2 Can \"Cem\" Öztürk€: \"€\" karakteri bildirge dosyasına yazılamaz (ISO-8859-9 dışında)."}),
    [](const testing::TestParamInfo<RetDurumu>& i) { return std::string(i.param.ad); });

}  // namespace
