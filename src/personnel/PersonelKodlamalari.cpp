#include "personnel/PersonelKodlamalari.h"

namespace Personel {

namespace {

QString satir(const QString& s) { return s.left(kAdresSatirUzunlugu); }

}  // namespace

QString AdresBirlestir(const AdresSatirlari& satirlar) {
  return satir(satirlar[0]).leftJustified(kAdresSatirUzunlugu, u' ') +
         satir(satirlar[1]).leftJustified(kAdresSatirUzunlugu, u' ') + satir(satirlar[2]);
}

AdresSatirlari AdresCoz(const QString& saklanan) {
  AdresSatirlari s;
  for (int i = 0; i < 3; ++i) s[i] = saklanan.mid(i * kAdresSatirUzunlugu, kAdresSatirUzunlugu).trimmed();
  return s;
}

const QStringList& DilSeviyeleri() {
  static const QStringList s{QStringLiteral("A1 düzeyi (96-100 puan)"), QStringLiteral("A2 düzeyi (90-95 puan)"),
                             QStringLiteral("B  düzeyi"),               QStringLiteral("C  düzeyi"),
                             QStringLiteral("DA düzeyi"),               QStringLiteral("DB düzeyi"),
                             QStringLiteral("DC düzeyi")};
  return s;
}

QString DilSeviyesiKodu(const QString& baslik) { return baslik.left(2); }

int DilSeviyesiSirasi(const QString& kod) {
  const QString k = kod.trimmed();
  if (k.isEmpty()) return 0;
  const QStringList& s = DilSeviyeleri();
  for (int i = 0; i < s.size(); ++i)
    if (s.at(i).left(2).trimmed().compare(k, Qt::CaseInsensitive) == 0) return i + 1;
  return 0;
}

QString AyarEkdersAgiYaz(const QString& saklanan, bool isaretli) {
  const QString t = saklanan.trimmed();
  const QChar c = isaretli ? u'1' : u'0';
  if (t.size() < 2) return QString(c);
  QString s = t;
  s[0] = c;
  return s;
}

bool AyarEkdersAgi(const QString& saklanan) {
  const QString t = saklanan.trimmed();
  return !t.isEmpty() && t.at(0) == u'1';
}

int IslemKodu(const QString& kadroDurumu) {
  bool ok = false;
  const int kod = kadroDurumu.trimmed().left(2).toInt(&ok);
  return ok ? kod : 0;
}

bool AyrilmaKoduMu(int kod) { return kod >= 2 && kod <= 5; }

bool NakilKoduMu(const QString& kadroDurumu) { return kadroDurumu.trimmed().startsWith(QLatin1String("03")); }

Cinsiyet CinsiyetCoz(const QString& saklanan) {
  const QString t = saklanan.trimmed();
  if (t == kErkek) return Cinsiyet::Erkek;
  if (t == kKadin || t == QStringLiteral("Kız")) return Cinsiyet::Kadin;
  return Cinsiyet::Belirsiz;
}

QString CinsiyetMetni(Cinsiyet c) {
  switch (c) {
    case Cinsiyet::Erkek:
      return kErkek;
    case Cinsiyet::Kadin:
      return kKadin;
    case Cinsiyet::Belirsiz:
      break;
  }
  return {};
}

bool TasraMi(const QString& hizmetYeri) {
  bool ok = false;
  return hizmetYeri.trimmed().toDouble(&ok) == 2 && ok;
}

QString HizmetYeriKodu(bool tasra) { return tasra ? QStringLiteral("2") : QStringLiteral("1"); }

const QStringList& EsDurumlari() {
  static const QStringList s{QStringLiteral("1-Eşi çalışmıyor"), QStringLiteral("2-Eşi çocuk yardımı alıyor"),
                             QStringLiteral("3-Eşi çocuk yardımı almıyor"),
                             QStringLiteral("4-Eşi emekli, Serbest Meslek Vb.")};
  return s;
}

int CocukSayisi(const PersonelGenel& k) {
  return k.Per_CocukSayisi_0_6 + k.Per_CocukSayisi_7_18 + k.Per_CocukSayisi_0_6_Engelli +
         k.Per_CocukSayisi_7_18_Engelli;
}

void TuretilmisAlanlariHesapla(PersonelGenel& k) {
  k.Per_CocukSayisi = CocukSayisi(k);
  k.Per_AileYardim = k.Per_Es_Durumu == 1;
  k.Per_Oyak_Varmi = k.Per_Oyak_Kodu > 0;
}

}  // namespace Personel
