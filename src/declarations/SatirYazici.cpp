#include "declarations/SatirYazici.h"

#include <QDir>

#include <array>

#include "common/Hata.h"
#include "platform/io/FileSystem.h"
#include "platform/money/Para.h"
#include "platform/text/CodePage.h"
#include "platform/text/NumberFormat.h"

namespace Bildirge {

namespace {

const QString kYaziciRutini = QStringLiteral("SatirYazici");

QString karakterAdi(QChar ch) {
  return ch.unicode() < 0x20 || ch.unicode() == 0x7f ? QStringLiteral("denetim karakteri (kod %1)").arg(ch.unicode())
                                                     : QStringLiteral("\"%1\" karakteri").arg(ch);
}

}  // namespace

namespace {

// The cp1254 byte of every character of the basic plane, 0 where cp1254 has none; made once, so
// that the check of a character costs a look-up, not an encoding. Only a decoded byte can encode
// back to a single byte: the 128 upper bytes are decoded and kept where their character encodes
// back to them.
const std::array<quint8, 0x10000>& cp1254Baytlari() {
  static const std::array<quint8, 0x10000> tablo = [] {
    std::array<quint8, 0x10000> t{};
    for (int u = 1; u < 0x80; ++u) t[size_t(u)] = quint8(u);
    for (int b = 0x80; b < 0x100; ++b) {
      const QString ch = mvx::text::decodeCp1254(QByteArray(1, char(b)));
      if (ch.size() != 1 || ch[0].isSurrogate()) continue;
      if (const std::optional<QByteArray> geri = mvx::text::encodeCp1254Exact(ch);
          geri && geri->size() == 1 && quint8(geri->at(0)) == b)
        t[ch[0].unicode()] = quint8(b);
    }
    return t;
  }();
  return tablo;
}

}  // namespace

bool SatirYazici::yazilabilir(QChar ch) const {
  const char16_t u = ch.unicode();
  if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0)) return false;
  if (u < 0x80) return true;
  if (ch.isSurrogate()) return kodlama_ == Kodlama::Utf8;
  if (kodlama_ == Kodlama::Utf8) return true;
  const quint8 bayt = cp1254Baytlari()[u];
  if (bayt == 0) return false;
  return kodlama_ == Kodlama::Cp1254 || bayt < 0x80 || bayt >= 0xa0;
}

qsizetype SatirYazici::yazilamayan(const QString& deger) const {
  for (qsizetype i = 0; i < deger.size(); ++i) {
    const QChar ch = deger[i];
    if (ch.isHighSurrogate() && i + 1 < deger.size() && deger[i + 1].isLowSurrogate() && kodlama_ == Kodlama::Utf8) {
      ++i;
      continue;
    }
    if (!yazilabilir(ch) || ch.isSurrogate()) return i;
  }
  return -1;
}

void SatirYazici::alanHatasi(const QString& deger, qsizetype i, const QString& kim, const QString& alanAdi) const {
  throw IsHatasi(QStringLiteral("%1, %2: %3 bu dosyaya yazılamaz. Lütfen düzeltip yeniden deneyiniz.")
                     .arg(kim, alanAdi, karakterAdi(deger[i])),
                 kYaziciRutini);
}

QString SatirYazici::alan(const QString& deger, const QString& kim, const QString& alanAdi) const {
  if (const qsizetype i = yazilamayan(deger); i >= 0) alanHatasi(deger, i, kim, alanAdi);
  return deger;
}

// The bytes go straight into the file's buffer: no line, no encoded copy of it is built first.
void SatirYazici::satirBaslat(int girinti) {
  satirBasi_ = bytes_.size();
  if (girinti > 0) bytes_.append(girinti, '\t');
}

void SatirYazici::satirBitir() { ekleAscii("\r\n", 2); }

void SatirYazici::yaz(QStringView metin) { kodla(metin, Kacis::Yok); }

void SatirYazici::yazNitelik(QStringView metin) { kodla(metin, Kacis::Nitelik); }

void SatirYazici::satir(QStringView metin, int girinti) {
  satirBaslat(girinti);
  ekle(metin);
  satirBitir();
}

void SatirYazici::eleman(QStringView ad, QStringView deger, int girinti) {
  satirBaslat(girinti);
  ekleAscii("<", 1);
  ekle(ad);
  ekleAscii(">", 1);
  kodla(deger, Kacis::Metin);
  ekleAscii("</", 2);
  ekle(ad);
  ekleAscii(">", 1);
  satirBitir();
}

void SatirYazici::ekleAscii(const char* metin, qsizetype n) { bytes_.append(metin, n); }

void SatirYazici::kodla(QStringView metin, Kacis kacis) {
  if (kacis == Kacis::Yok) {
    ekle(metin);
    return;
  }
  qsizetype bas = 0;
  for (qsizetype i = 0; i < metin.size(); ++i) {
    const char16_t u = metin[i].unicode();
    const char* varlik = u == u'&'                              ? "&amp;"
                         : u == u'<'                            ? "&lt;"
                         : u == u'"' && kacis == Kacis::Nitelik ? "&quot;"
                                                                : nullptr;
    if (!varlik) continue;
    ekle(metin.sliced(bas, i - bas));
    ekleAscii(varlik, qsizetype(qstrlen(varlik)));
    bas = i + 1;
  }
  ekle(metin.sliced(bas));
}

void SatirYazici::ekle(QStringView metin) {
  const qsizetype n = metin.size();
  if (n == 0) return;
  const qsizetype bas = bytes_.size();
  if (kodlama_ == Kodlama::Utf8) {
    // A text of ASCII characters is its own UTF-8; any other goes through the UTF-8 encoder.
    for (QChar ch : metin)
      if (ch.unicode() >= 0x80) {
        bytes_ += metin.toUtf8();
        return;
      }
    bytes_.resize(bas + n);
    char* o = bytes_.data() + bas;
    for (QChar ch : metin) *o++ = char(ch.unicode());
    return;
  }
  const std::array<quint8, 0x10000>& tablo = cp1254Baytlari();
  bytes_.resize(bas + n);
  char* o = bytes_.data() + bas;
  for (QChar ch : metin) {
    const char16_t u = ch.unicode();
    if (u != u'\t' && !yazilabilir(ch)) {
      bytes_.truncate(satirBasi_);
      throw IsHatasi(QStringLiteral("%1 bu dosyaya yazılamaz.").arg(karakterAdi(ch)), kYaziciRutini);
    }
    *o++ = char(tablo[u]);
  }
}

void SatirYazici::kaydet(const QString& yol) const {
  QString hata;
  if (!mvx::io::writeFileAtomically(yol, bytes_, &hata))
    throw IsHatasi(hata.isEmpty() ? QStringLiteral("%1 dosyası yazılamadı.").arg(QDir::toNativeSeparators(yol)) : hata,
                   kYaziciRutini);
}

QString xmlNitelik(const QString& metin) {
  QString s;
  s.reserve(metin.size());
  for (QChar ch : metin) {
    if (ch == u'&') s += QStringLiteral("&amp;");
    else if (ch == u'<') s += QStringLiteral("&lt;");
    else if (ch == u'"') s += QStringLiteral("&quot;");
    else s += ch;
  }
  return s;
}

QString xmlMetin(const QString& metin) {
  QString s;
  s.reserve(metin.size());
  for (QChar ch : metin) {
    if (ch == u'&') s += QStringLiteral("&amp;");
    else if (ch == u'<') s += QStringLiteral("&lt;");
    else s += ch;
  }
  return s;
}

QString noktaliTutar(const Para& tutar) {
  QString s = mvx::text::formatNumber(tutar, u"0.00");
  s.replace(u',', u'.');
  return s;
}

}  // namespace Bildirge
