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
// that the check of a character costs a look-up, not an encoding.
const std::array<quint8, 0x10000>& cp1254Baytlari() {
  static const std::array<quint8, 0x10000> tablo = [] {
    std::array<quint8, 0x10000> t{};
    for (char32_t u = 1; u < 0x10000; ++u) {
      const QChar ch{char16_t(u)};
      if (ch.isSurrogate()) continue;
      if (const std::optional<QByteArray> b = mvx::text::encodeCp1254Exact(QStringView(&ch, 1)); b && b->size() == 1)
        t[u] = quint8(b->at(0));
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

QString SatirYazici::alan(const QString& deger, const QString& kim, const QString& alanAdi) const {
  for (qsizetype i = 0; i < deger.size(); ++i) {
    const QChar ch = deger[i];
    if (ch.isHighSurrogate() && i + 1 < deger.size() && deger[i + 1].isLowSurrogate() && kodlama_ == Kodlama::Utf8) {
      ++i;
      continue;
    }
    if (!yazilabilir(ch) || ch.isSurrogate())
      throw IsHatasi(QStringLiteral("%1, %2: %3 bu dosyaya yazılamaz. Lütfen düzeltip yeniden deneyiniz.")
                         .arg(kim, alanAdi, karakterAdi(ch)),
                     kYaziciRutini);
  }
  return deger;
}

void SatirYazici::satir(QStringView metin, int girinti) {
  QString s(girinti, u'\t');
  s += metin;
  if (kodlama_ == Kodlama::Utf8) {
    bytes_ += s.toUtf8();
  } else {
    for (QChar ch : metin)
      if (ch != u'\t' && !yazilabilir(ch))
        throw IsHatasi(QStringLiteral("%1 bu dosyaya yazılamaz.").arg(karakterAdi(ch)), kYaziciRutini);
    qsizetype hatali = -1;
    if (!mvx::text::appendCp1254Exact(s, bytes_, &hatali))
      throw IsHatasi(QStringLiteral("%1 bu dosyaya yazılamaz.").arg(karakterAdi(s[hatali])), kYaziciRutini);
  }
  bytes_ += "\r\n";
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
