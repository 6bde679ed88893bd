/*
 * Builds and parses the names of per-institution files from one table of kinds, each a prefix and
 * an extension around a number. Ad and Yol go from number to name; Coz goes back, trying the kinds
 * of Turler in turn. Dosyalar and YeniAd both rest on Coz, so a kind absent from that table is
 * neither found nor renamed.
 */
#include "common/KurumDosyalari.h"

#include <QDir>

#include "platform/io/NameFold.h"

namespace KurumDosyalari {

const std::vector<Tur>& Turler() {
  static const std::vector<Tur> turler = {kSevk,           kSskKurum,           kSsklst,
                                          kSgkLst,         kSskbform,           kSgkXmlBilgileri,
                                          kEmekliDosya,    kDigerMasraflar,     kSaymanlikIslemFisi,
                                          kNakitFisiImzalari, kBankaDosyaKlasoru};
  return turler;
}

// The number is not checked here; Coz recognises the name again only for 1 to 999999999.
QString Ad(const Tur& tur, int no) {
  return QLatin1String(tur.onEk) + QString::number(no) + QLatin1String(tur.uzanti);
}

QString Yol(const QString& programYolu, const Tur& tur, int no) { return QDir(programYolu).filePath(Ad(tur, no)); }

QString KlasorAdi(int no) { return QString::number(no); }

QString Klasor(const QString& programYolu, int no) { return programYolu + u'/' + KlasorAdi(no); }

std::optional<Eslesme> Coz(const QString& dosyaAdi) {
  const QString ad = mvx::io::detail::foldName(dosyaAdi);
  if (ad.size() != dosyaAdi.size()) return std::nullopt;  // a letter that folds to two is in no such name
  for (const Tur& tur : Turler()) {
    const QString onEk = mvx::io::detail::foldName(QString::fromLatin1(tur.onEk));
    const QString uzanti = mvx::io::detail::foldName(QString::fromLatin1(tur.uzanti));
    // The strict test leaves at least one character for the number, so front() below never meets
    // an empty view: "DNO.dat" has 7 characters, 3 + 4, and is passed over.
    if (ad.size() <= onEk.size() + uzanti.size() || !ad.startsWith(onEk) || !ad.endsWith(uzanti)) continue;
    const QStringView sayi = QStringView(ad).mid(onEk.size(), ad.size() - onEk.size() - uzanti.size());
    // The number as the writers write it: digits without a leading zero.
    if (sayi.size() > 9 || sayi.front() == u'0') continue;
    // Only ASCII digits pass, and with at most nine of them toInt cannot overflow a 32-bit int.
    bool rakam = true;
    for (QChar c : sayi) rakam = rakam && c >= u'0' && c <= u'9';
    if (!rakam) continue;
    return Eslesme{tur, sayi.toInt()};
  }
  return std::nullopt;
}

QStringList Dosyalar(const QString& programYolu, int no) {
  QStringList bulunan;
  const QStringList girdiler = QDir(programYolu).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& girdi : girdiler)
    if (const auto e = Coz(girdi); e && e->no == no) bulunan << girdi;
  return bulunan;
}

QString YeniAd(const QString& dosyaAdi, int yeniNo) {
  const auto e = Coz(dosyaAdi);
  if (!e) return {};
  // Cutting the original name by the table's lengths is sound because Coz accepts only names whose
  // length folding left unchanged.
  return dosyaAdi.left(qsizetype(qstrlen(e->tur.onEk))) + QString::number(yeniNo) +
         dosyaAdi.right(qsizetype(qstrlen(e->tur.uzanti)));
}

}  // namespace KurumDosyalari
