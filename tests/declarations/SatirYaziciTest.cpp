// Which characters each declaration file can hold: the check that stops a file before a byte is
// written, character by character, for the three encodings.

#include <gtest/gtest.h>

#include <optional>

#include "common/Hata.h"
#include "declarations/SatirYazici.h"
#include "platform/text/CodePage.h"

namespace satiryazici_testleri {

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

// A line written in pieces (eleman, or satirBaslat .. satirBitir) is byte for byte the line that
// satir() writes of the same text joined and escaped: the files of many persons are written so.
struct ParcaDurumu {
  Kodlama kodlama;
  const char16_t* ad;
  const char16_t* deger;
};

const ParcaDurumu kParcalar[] = {
    {Kodlama::Iso8859_9, u"ad", u"ALİ ŞİŞMAN"},
    {Kodlama::Iso8859_9, u"ad", u""},
    {Kodlama::Iso8859_9, u"unvan", u"A&B <Ltd> \"Ş\" 'x'"},
    {Kodlama::Cp1254, u"tutar", u"1.234,56 \u20AC"},
    {Kodlama::Cp1254, u"sira", u"&&<<\"\""},
    {Kodlama::Utf8, u"ad", u"GÜL & \u0436 \U0001F600 <x>"},
    {Kodlama::Utf8, u"bos", u""},
};

TEST(SatirYaziciTest, ParcaliSatirBirlesikSatirlaAyni) {
  for (const ParcaDurumu& d : kParcalar) {
    const QString ad = QString::fromUtf16(d.ad), deger = QString::fromUtf16(d.deger);
    SCOPED_TRACE(deger.toStdString());

    SatirYazici tek(d.kodlama), parcali(d.kodlama);
    tek.satir(QStringLiteral("<") + ad + QStringLiteral(">") + Bildirge::xmlMetin(deger) + QStringLiteral("</") + ad +
                  QStringLiteral(">"),
              2);
    parcali.eleman(ad, deger, 2);
    EXPECT_EQ(parcali.bytes(), tek.bytes());

    SatirYazici nitelikTek(d.kodlama), nitelikParcali(d.kodlama);
    nitelikTek.satir(QStringLiteral("<K ") + ad + QStringLiteral("=\"") + Bildirge::xmlNitelik(deger) + QStringLiteral("\" />"), 3);
    nitelikParcali.satirBaslat(3);
    nitelikParcali.yaz(u"<K ");
    nitelikParcali.yaz(ad);
    nitelikParcali.yaz(u"=\"");
    nitelikParcali.yazNitelik(deger);
    nitelikParcali.yaz(u"\" />");
    nitelikParcali.satirBitir();
    EXPECT_EQ(nitelikParcali.bytes(), nitelikTek.bytes());
  }
}

// A character the file cannot hold stops a line written in pieces with satir()'s message, and the
// unfinished line is taken back out: the lines before it stay as they were.
TEST(SatirYaziciTest, YazilamayanKarakterParcaliSatiriGeriAlir) {
  const QString bozuk = QStringLiteral("AB\u0436C");
  SatirYazici tek(Kodlama::Iso8859_9);
  QString beklenen;
  try {
    tek.satir(QStringLiteral("<ad>") + bozuk + QStringLiteral("</ad>"), 1);
  } catch (const IsHatasi& e) {
    beklenen = e.mesaj();
  }
  ASSERT_FALSE(beklenen.isEmpty());

  SatirYazici y(Kodlama::Iso8859_9);
  y.satir(u"<liste>");
  const QByteArray once = y.bytes();
  try {
    y.eleman(u"ad", bozuk, 1);
    ADD_FAILURE() << "yazıldı";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), beklenen);
  }
  EXPECT_EQ(y.bytes(), once);
  try {
    y.satirBaslat(2);
    y.yaz(u"<K a=\"");
    y.yazNitelik(bozuk);
    ADD_FAILURE() << "yazıldı";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), beklenen);
  }
  EXPECT_EQ(y.bytes(), once);
}

// Every character of the basic plane: the writer holds it exactly when the code page encodes it to
// one byte (ISO-8859-9 only where that byte is the same in both), and writes that byte.
TEST(SatirYaziciTest, HerKarakterKodSayfasininBaytiyla) {
  for (const Kodlama k : {Kodlama::Cp1254, Kodlama::Iso8859_9}) {
    const SatirYazici denetci(k);
    for (char32_t u = 0x20; u < 0x10000; ++u) {
      const QChar ch{char16_t(u)};
      if (ch.isSurrogate()) continue;
      const std::optional<QByteArray> bayt = mvx::text::encodeCp1254Exact(QStringView(&ch, 1));
      const quint8 b = bayt && bayt->size() == 1 ? quint8(bayt->at(0)) : 0;
      const bool beklenen = b != 0 && u != 0x7f && !(u >= 0x80 && u < 0xa0) &&
                            (k == Kodlama::Cp1254 || b < 0x80 || b >= 0xa0);
      ASSERT_EQ(denetci.yazilabilir(ch), beklenen) << "U+" << std::hex << int(u);
      if (!beklenen) continue;
      SatirYazici y(k);
      y.satir(QStringView(&ch, 1));
      ASSERT_EQ(y.bytes(), *bayt + "\r\n") << "U+" << std::hex << int(u);
    }
  }
}

}  // namespace satiryazici_testleri
