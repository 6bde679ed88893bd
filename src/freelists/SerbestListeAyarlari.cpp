#include "freelists/SerbestListeAyarlari.h"

#include "platform/text/Regional.h"

namespace mvx::serbest {

QStringList kagitTurleri() {
  return {QStringLiteral("A4"), QStringLiteral("Geniş Form"), QStringLiteral("Dar Form")};
}

QString kagitAdi(const QString& kod) {
  if (kod == QStringLiteral("A4")) return QStringLiteral("A4");
  if (kod == QStringLiteral("GF")) return QStringLiteral("Geniş Form");
  if (kod == QStringLiteral("DF")) return QStringLiteral("Dar Form");
  return {};
}

QString kagitKodu(const QString& ad) {
  if (ad == QStringLiteral("A4")) return QStringLiteral("A4");
  if (ad == QStringLiteral("Geniş Form")) return QStringLiteral("GF");
  if (ad == QStringLiteral("Dar Form")) return QStringLiteral("DF");
  return {};
}

std::optional<double> kenarBoslugu(const QString& metin) {
  const QString t = metin.trimmed();
  if (t.isEmpty() || t == QStringLiteral(",")) return std::nullopt;
  for (const QChar c : t)
    if (!c.isDigit() && c != u',') return std::nullopt;
  if (t.count(u',') > 1) return std::nullopt;
  return text::parseRegionalDouble(t);
}

bool kenarKarakteriKabul(const QString& mevcut, QChar c) {
  if (c >= u'0' && c <= u'9') return true;
  return c == u',' && !mevcut.contains(u',');
}

bool hazirlanabilir(const DokumOzellikleri& o) {
  return kenarBoslugu(o.solBosluk) && kenarBoslugu(o.sagBosluk) && kenarBoslugu(o.ustBosluk) &&
         kenarBoslugu(o.altBosluk);
}

SayfaAyari sayfaAyari(const DokumOzellikleri& o, const QString& tarih, bool cerceve, bool yatayCizgiler,
                      bool dikeyCizgiler) {
  SayfaAyari a;
  a.ustBaslik = o.ustBaslik.trimmed();
  a.altBaslik = o.altBaslik.trimmed();
  a.ustBaslikHerSayfaya = o.ustBaslikHerSayfaya;
  a.altBaslikHerSayfaya = o.altBaslikHerSayfaya;
  a.solBosluk = kenarBoslugu(o.solBosluk).value_or(0);
  a.sagBosluk = kenarBoslugu(o.sagBosluk).value_or(0);
  a.ustBosluk = kenarBoslugu(o.ustBosluk).value_or(0);
  a.altBosluk = kenarBoslugu(o.altBosluk).value_or(0);
  a.sayfaCinsi = o.kagitTuru.isEmpty() ? QStringLiteral("DF") : o.kagitTuru;
  a.sigdirmaOrani = 1;
  a.tarih = tarih.trimmed();
  a.tarihHerSayfaya = o.tarihHerSayfaya;
  a.sayfaNoVar = o.sayfaNoVar;
  a.sayfaNoUst = o.ustSayfaNoVar;
  a.sayfaNoAlt = o.altSayfaNoVar;
  a.basliklariKullan = o.listeBasliklariKullanilsin;
  a.basliklarHerSayfaya = o.listeBasliklariHerSayfaya;
  a.siraNumarasiVer = o.siraNoVerilsin;
  a.cizelgeOrtalansin = o.cizelgeOrtalansin;
  a.cerceve = cerceve;
  a.yatayCizgiler = yatayCizgiler;
  a.dikeyCizgiler = dikeyCizgiler;
  return a;
}

std::optional<double> sigdirmaGerekir(const Listeleme& liste, const SayfaAyari& ayar) {
  const SerbestSayfaMotoru m(liste, ayar);
  const double w = m.cizelgeGenisligi();
  const double yer = m.kagit().genislik - ayar.solBosluk - ayar.sagBosluk;
  if (yer > w || w <= 0) return std::nullopt;
  return yer / w;
}

}  // namespace mvx::serbest
