#include "payments/SgkBildirge.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

#include "common/Dosyalar.h"
#include "common/Hata.h"
#include "common/KurumDosyalari.h"
#include "common/Okuyucular.h"
#include "platform/io/IniFile.h"

namespace Odeme {

namespace {

const QString kRutin = QStringLiteral("SgkXmlHazirla");

// The ISO-8859-9 byte of a character, or -1: Latin-1 but for the six places of the Turkish
// letters; no control characters.
int iso88599(QChar c) {
  switch (c.unicode()) {
    case 0x011E: return 0xD0;  // Ğ
    case 0x0130: return 0xDD;  // İ
    case 0x015E: return 0xDE;  // Ş
    case 0x011F: return 0xF0;  // ğ
    case 0x0131: return 0xFD;  // ı
    case 0x015F: return 0xFE;  // ş
    default: break;
  }
  const ushort u = c.unicode();
  if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF) return -1;
  if (u == 0xD0 || u == 0xDD || u == 0xDE || u == 0xF0 || u == 0xFD || u == 0xFE) return -1;
  return u;
}

// What a character of a value becomes: its byte (0..255), or above 255 an escape or refused;
// every character from U+0160 on is refused. The table runs to U+01FF so that one test of four
// characters together says whether all four are in it.
enum : quint16 { kRed = 0x100, kAmp, kLt, kQuot };
constexpr char16_t kTabloSonu = 0x200;
const std::array<quint16, kTabloSonu>& karakterTablosu() {
  static const std::array<quint16, kTabloSonu> t = [] {
    std::array<quint16, kTabloSonu> a{};
    for (char16_t u = 0; u < kTabloSonu; ++u) {
      const int b = iso88599(QChar(u));
      a[u] = b < 0 ? quint16(kRed) : quint16(b);
    }
    a[u'&'] = kAmp;
    a[u'<'] = kLt;
    a[u'"'] = kQuot;
    return a;
  }();
  return t;
}

// `s` without the blanks around it. Most values have none: a first and last character that can
// be no blank say so without the general search (Unicode's blanks are the characters up to U+0020,
// U+0085, U+00A0 and some from U+1680 on).
bool bosOlamaz(char16_t c) { return (c > 0x20 && c < 0x7F) || (c > 0xA0 && c < 0x1680); }
Q_NEVER_INLINE QStringView kirpGenel(QStringView s) { return s.trimmed(); }
inline QStringView kirp(QStringView s) {
  if (s.isEmpty() || (bosOlamaz(s.front().unicode()) && bosOlamaz(s.back().unicode()))) [[likely]]
    return s;
  return kirpGenel(s);
}

// "00" "01" ... "99": two digits at a time.
constexpr char kIkili[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// A fixed piece of markup at `p`: its length is known here, so it is copied without a call.
template <std::size_t N>
char* sabit(char* p, const char (&isaret)[N]) {
  std::memcpy(p, isaret, N - 1);
  return p + N - 1;
}

[[noreturn]] Q_NEVER_INLINE void reddet(QChar c, const SgkSigortali* kimin) {
  const QString kim = kimin ? QStringLiteral("%1 %2 %3").arg(kimin->perNo).arg(kimin->ad, kimin->soyad)
                            : QStringLiteral("İşyeri bilgileri");
  throw IsHatasi(QStringLiteral("%1: \"%2\" karakteri bildirge dosyasına yazılamaz (ISO-8859-9 dışında).")
                     .arg(kim, QString(c)),
                 kRutin);
}

// The rest of a value from `c`, character by character: escapes written, a character outside
// the code page refused. Reached from the first character that is not a plain byte.
Q_NEVER_INLINE char* degerGenel(char* p, const char16_t* c, const char16_t* son, const quint16* tablo,
                                const SgkSigortali* kimin) {
  for (; c != son; ++c) {
    const quint16 k = *c < kTabloSonu ? tablo[*c] : quint16(kRed);
    if (k <= 0xFF) {
      *p++ = char(k);
    } else if (k == kRed) {
      reddet(QChar(*c), kimin);
    } else if (k == kAmp) {
      p = sabit(p, "&amp;");
    } else if (k == kLt) {
      p = sabit(p, "&lt;");
    } else {
      p = sabit(p, "&quot;");
    }
  }
  return p;
}

// A value's bytes at `p` (room for six bytes a character, an escape's most), escaped and
// encoded; returns their end.
Q_ALWAYS_INLINE char* deger(char* p, QStringView metin, const quint16* tablo, const SgkSigortali* kimin) {
  const char16_t* c = metin.utf16();
  const char16_t* const son = c + metin.size();
  // Four characters at a time while all four are plain bytes (one look at the four says whether
  // all are in the table, one more whether all are plain), then one at a time; from the first
  // character that is not plain, the general loop writes the rest.
  for (; son - c >= 4; c += 4, p += 4) {
    quint64 dort;
    std::memcpy(&dort, c, sizeof dort);
    if (dort & 0xFE00FE00FE00FE00ULL) break;  // a character from U+0200 on
    const quint16 k0 = tablo[c[0]], k1 = tablo[c[1]], k2 = tablo[c[2]], k3 = tablo[c[3]];
    if ((k0 | k1 | k2 | k3) > 0xFF) break;
    qToLittleEndian(quint32(k0) | quint32(k1) << 8 | quint32(k2) << 16 | quint32(k3) << 24, p);
  }
  for (; c != son; ++c) {
    const quint16 k = *c < kTabloSonu ? tablo[*c] : quint16(kRed);
    if (k > 0xFF) [[unlikely]] return degerGenel(p, c, son, tablo, kimin);
    *p++ = char(k);
  }
  return p;
}

// The file's bytes built in one reserved buffer: markup as it is, values escaped and encoded as
// they are appended. `kimin` names the owner of the value being written (the workplace when
// null), told when a character cannot be written.
class Yazici {
 public:
  explicit Yazici(qsizetype tahmin)
      : veri_(tahmin, Qt::Uninitialized), p_(veri_.data()), son_(p_ + veri_.size()),
        tablo_(karakterTablosu().data()) {}

  Yazici& satir(int sekme, QLatin1StringView isaret) {
    yer(sekme + isaret.size());
    p_ = std::fill_n(p_, sekme, '\t');
    return ham(isaret);
  }
  Yazici& ham(QLatin1StringView isaret) {
    yer(isaret.size());
    p_ = std::copy(isaret.begin(), isaret.end(), p_);
    return *this;
  }
  // ` ad="değer"`, the value escaped.
  template <std::size_t N>
  Yazici& nitelik(const char (&ad)[N], QStringView d, const SgkSigortali* kimin) {
    yer(qsizetype(N) + 3 + d.size() * 6);
    char* p = deger(adYaz(ad), d, tablo_, kimin);
    *p++ = '"';
    p_ = p;
    return *this;
  }
  // The next insured person's line (numbered 1, 2, ... in the order of the calls), written in one
  // go with one check of the room:
  // `\t\t\t<SIGORTALI SIRA=".." TCKNO=".." AD=".." SOYAD=".." [ILKSOYAD=".."] PEK=".." GUN="0" />`.
  void sigortali(const SgkSigortali& s) {
    const QStringView tc = kirp(s.tcKimlikNo).left(11), ad = kirp(s.ad).left(18), soyad = kirp(s.soyad).left(18),
                      ilk = kirp(s.ilkSoyad).left(18);
    constexpr qsizetype kIsaretler = 128;  // the markup of the line, with room to spare
    yer(kIsaretler + 20 + Para::kCTextMax + 6 * (tc.size() + ad.size() + soyad.size() + ilk.size()));
    char* p = sabit(p_, "\t\t\t<SIGORTALI SIRA=\"");
    // The row number's digits from the right, two at a time; their count is kept as the number
    // grows, not worked out on every row.
    if (++sira_ == sonrakiBasamak_) {
      ++basamak_;
      sonrakiBasamak_ *= 10;
    }
    p += basamak_;
    char* r = p;
    quint64 n = sira_;
    for (; n >= 100; n /= 100) {
      r -= 2;
      std::memcpy(r, kIkili + 2 * (n % 100), 2);
    }
    if (n >= 10)
      std::memcpy(r - 2, kIkili + 2 * n, 2);
    else
      r[-1] = char('0' + n);
    p = deger(sabit(p, "\" TCKNO=\""), tc, tablo_, &s);
    p = deger(sabit(p, "\" AD=\""), ad, tablo_, &s);
    p = deger(sabit(p, "\" SOYAD=\""), soyad, tablo_, &s);
    if (!ilk.isEmpty()) p = deger(sabit(p, "\" ILKSOYAD=\""), ilk, tablo_, &s);
    p = s.pek.writeCText(sabit(p, "\" PEK=\""), 2);
    p_ = sabit(p, "\" GUN=\"0\" />\r\n");
  }
  void son() { ham(QLatin1StringView("\r\n")); }
  QByteArray veri() {
    veri_.truncate(p_ - veri_.constData());
    return std::move(veri_);
  }

 private:
  // ` ad="` at the write position (room made by the caller); returns where the value goes.
  template <std::size_t N>
  char* adYaz(const char (&ad)[N]) {
    char* p = p_;
    *p++ = ' ';
    std::memcpy(p, ad, N - 1);
    p += N - 1;
    *p++ = '=';
    *p++ = '"';
    return p;
  }
  // Room for `n` more bytes after the write position.
  void yer(qsizetype n) {
    if (son_ - p_ < n) [[unlikely]] buyut(n);
  }
  Q_NEVER_INLINE void buyut(qsizetype n) {
    const qsizetype yazilan = p_ - veri_.constData();
    veri_.resize(std::max(veri_.size() * 2, yazilan + n));
    p_ = veri_.data() + yazilan;
    son_ = veri_.data() + veri_.size();
  }

  QByteArray veri_;
  char* p_;
  char* son_;  // the end of the buffer
  const quint16* tablo_;
  quint64 sira_ = 0;  // the last row's number, its count of digits and the first number of one more
  int basamak_ = 1;
  quint64 sonrakiBasamak_ = 10;
};

}  // namespace

QList<SgkSigortali> SgkSigortalilari(const mvx::grid::Sheet& g, const SgkSutunlari& s) {
  QList<SgkSigortali> l;
  for (int r = 1; r <= g.maxRows(); ++r) {
    const Para pek = MGenel::NullToCurrency(g.text(r, s.pek));
    if (!(pek > Para())) continue;
    l << SgkSigortali{g.text(r, 1).trimmed().toInt(), g.text(r, s.tcKimlikNo).trimmed(), g.text(r, s.ad).trimmed(),
                      g.text(r, s.soyad).trimmed(), g.text(r, s.ilkSoyad).trimmed(), pek};
  }
  return l;
}

SgkIsyeri SgkIsyeriOku(const Donem& donem) {
  SgkIsyeri i;
  i.sicilNo = MGenel::NullToTrimmedString(
      donem.BordroDb.lookup(QStringLiteral("SELECT Sb_SSK_Isyeri_Sicil_No FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay}));
  // The file under its own name when it is there (one look), else under any letter case.
  i.ayarDosyasi = KurumDosyalari::Yol(donem.ProgramYolu, KurumDosyalari::kSgkLst, donem.KurumNo);
  if (!QFileInfo(i.ayarDosyasi).isFile()) {
    const QString ad = KurumDosyalari::Ad(KurumDosyalari::kSgkLst, donem.KurumNo);
    for (const QString& f : QDir(donem.ProgramYolu).entryList(QDir::Files))
      if (f.compare(ad, Qt::CaseInsensitive) == 0) i.ayarDosyasi = QDir(donem.ProgramYolu).filePath(f);
  }
  // The four values from one reading of the file, each as INFRA::ReadIni gives it (without
  // trailing blanks).
  const mvx::io::IniFile ini(i.ayarDosyasi);
  const auto oku = [&](QStringView anahtar) {
    QString deger = ini.value(u"*", anahtar);
    while (deger.endsWith(u' ')) deger.chop(1);
    return deger;
  };
  i.unvan = oku(u"7");
  i.adres1 = oku(u"8");
  i.adres2 = oku(u"9");
  i.vergiNo = oku(u"17");
  if (i.unvan.trimmed().isEmpty()) i.bosBilgiler << QStringLiteral("İşyeri Unvanı");
  if ((i.adres1 + i.adres2).trimmed().isEmpty()) i.bosBilgiler << QStringLiteral("İşyeri Adresi");
  if (i.vergiNo.trimmed().isEmpty()) i.bosBilgiler << QStringLiteral("İşyeri Vergi No");
  return i;
}

QByteArray SgkXmlIcerigi(const Donem& donem, const SgkIsyeri& is, const SgkBildirgeBilgisi& b,
                         const QList<SgkSigortali>& sigortalilar) {
  if (donem.Ay >= 13)
    throw IsHatasi(QStringLiteral("Fark dönemlerinde SGK bildirge dosyası hazırlanamaz."), kRutin);
  if (is.sicilNo.size() != 23)
    throw IsHatasi(QStringLiteral("Bu ayın işyeri sicil numarası 23 karakter olmalıdır; kayıtlı olan %1 karakter.")
                       .arg(is.sicilNo.size()),
                   kRutin);
  using L = QLatin1StringView;
  Yazici y(1024 + sigortalilar.size() * 200);
  y.satir(0, L("<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>")).son();
  y.satir(0, L("<AYLIKBILDIRGELER>")).son();
  const QString adres = (is.adres1 + u' ' + is.adres2).trimmed().left(50).trimmed();
  y.satir(1, L("<ISYERI"))
      .nitelik("ISYERISICIL", QStringView(is.sicilNo).left(21), nullptr)
      .nitelik("KONTROLNO", QStringView(is.sicilNo).right(2), nullptr)
      .nitelik("ISYERIARACINO", u"000", nullptr)
      .nitelik("ISYERIUNVAN", is.unvan.left(50).trimmed(), nullptr)
      .nitelik("ISYERIADRES", adres, nullptr)
      .nitelik("ISYERIVERGINO", is.vergiNo, nullptr)
      .ham(L("/>"))
      .son();
  y.satir(1, L("<BORDRO"))
      .nitelik("DONEMAY", QStringLiteral("%1").arg(donem.Ay, 2, 10, QLatin1Char('0')), nullptr)
      .nitelik("DONEMYIL", donem.CalismaYili.trimmed(), nullptr)
      .nitelik("BELGEMAHIYET", u"E", nullptr)
      .ham(L(" />"))
      .son();
  y.satir(1, L("<BILDIRGELER"))
      .nitelik("BELGETURU", b.belgeTuru.trimmed().right(2), nullptr)
      .nitelik("KANUN", b.kanunNo.trimmed().right(5), nullptr)
      .ham(L(">"))
      .son();
  y.satir(2, L("<SIGORTALILAR>")).son();
  for (const SgkSigortali& s : sigortalilar) y.sigortali(s);
  y.satir(2, L("</SIGORTALILAR>")).son();
  y.satir(1, L("</BILDIRGELER>")).son();
  y.satir(0, L("</AYLIKBILDIRGELER>")).son();
  return y.veri();
}

QString SgkXmlYolu(const QString& dizin, const QString& ad) {
  return QDir(dizin.trimmed()).filePath(ad.trimmed() + QStringLiteral(".XML"));
}

}  // namespace Odeme
