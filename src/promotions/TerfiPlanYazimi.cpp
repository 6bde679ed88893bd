#include "promotions/TerfiPlanYazimi.h"

#include "common/Hata.h"

namespace Terfi {

namespace {

const QString kPlanRutini = QStringLiteral("frmTerfi:TerfiPlaniKaydet");

std::optional<QDate> tarihDegeri(const QString& metin) { return TarihOku(metin); }

int kutuSayisi(const QString& metin, const QString& ad) {
  const std::optional<int> s = KutuSayisi(metin);
  if (!s)
    throw IsHatasi(QStringLiteral("%1 kutusuna yalnız rakam yazılabilir: \"%2\".").arg(ad, metin.trimmed()), kPlanRutini);
  return *s;
}

// A grade and step typed together must have an indicator.
void gostergeDenetle(const TerfiAyi& ay, int derece, int kademe, const QString& yer) {
  if (derece != 0 && kademe != 0 && ay.Gosterge(derece, kademe) == 0)
    throw IsHatasi(QStringLiteral("%1: %2/%3 derece ve kademesinin gösterge tablosunda karşılığı yok.")
                       .arg(yer)
                       .arg(derece)
                       .arg(kademe),
                   kPlanRutini);
}

// The retirement additional indicator a line stores: from the retirement grade for a pooled post
// or without the month's switch, else from the actual grade; the old one when it is greater, the
// person has an extra and the value is above 0.
qint32 emekliEkGostergesi(const TerfiAyi& ay, const TerfiDurumu& d, int derece, int emekliDerece,
                          const QString& unvan) {
  const int g = d.Kisi.TorbaKadro || !ay.EmEkGostFiili() ? emekliDerece : derece;
  qint32 v = ay.EkGosterge(g, unvan);
  if (v > 0 && d.IlaveEkGosterge > 0 && d.Eski.EmekliEkGosterge > v) v = qint32(d.Eski.EmekliEkGosterge);
  return v;
}

TerfiSeti setYap(const TerfiAyi& ay, const TerfiDurumu& d, const QString& unvan, const PanelSatiri& s,
                 const QString& yer) {
  TerfiSeti t;
  t.Kod = TurHarfi(s.tur);
  t.TarFiili = TarihMetni(s.tarFiili);
  t.TarEmekli = TarihMetni(s.tarEmekli);
  t.TarKidem = TarihMetni(s.tarKidem);
  t.YDerece = kutuSayisi(s.derece, yer + QStringLiteral(" Fiili Derece"));
  t.YKademe = kutuSayisi(s.kademe, yer + QStringLiteral(" Fiili Kademe"));
  t.YEmekliDerece = kutuSayisi(s.emekliDerece, yer + QStringLiteral(" Emekli Derece"));
  t.YEmekliKademe = kutuSayisi(s.emekliKademe, yer + QStringLiteral(" Emekli Kademe"));
  t.YKidemYili = kutuSayisi(s.kidemYili, yer + QStringLiteral(" Kıdem Yılı"));
  gostergeDenetle(ay, t.YDerece, t.YKademe, yer);
  gostergeDenetle(ay, t.YEmekliDerece, t.YEmekliKademe, yer);
  t.YGosterge = ay.Gosterge(t.YDerece, t.YKademe);
  t.YEkgosterge = ay.EkGosterge(t.YDerece, unvan);
  t.YEmekliGosterge = ay.Gosterge(t.YEmekliDerece, t.YEmekliKademe);
  t.YEmekliEkgosterge = emekliEkGostergesi(ay, d, t.YDerece, t.YEmekliDerece, unvan);
  return t;
}

}  // namespace

QString YildonumuMetni(const QDate& tarih, int yil) {
  if (!tarih.isValid()) return {};
  QDate d(yil, tarih.month(), tarih.day());
  if (!d.isValid()) d = QDate(yil, tarih.month(), tarih.day() - 1);
  return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString MaskeMetni(const QString& metin) {
  const QString m = TarihMetni(metin);
  return m.isEmpty() ? kBosMaske : m;
}

std::optional<BaslangicBirakma> BaslangicTarihiBirakildi(const QString& baslangic, const QString& terfiTarihi,
                                                          int yil) {
  const QString b = baslangic.trimmed();
  const std::optional<QDate> tarih = tarihDegeri(b);
  if (!tarih && !b.isEmpty() && b != kBosMaske) return std::nullopt;
  BaslangicBirakma s;
  s.baslangic = MaskeMetni(b);
  s.terfiTarihi = MaskeMetni(terfiTarihi);
  if (tarih && !tarihDegeri(terfiTarihi)) s.terfiTarihi = YildonumuMetni(*tarih, yil);
  return s;
}

QString TerfiTarihiBirakildi(const QString& metin, const QString& baslangic, int yil) {
  const QString m = metin.trimmed();
  if (tarihDegeri(m)) return MaskeMetni(m);
  const std::optional<QDate> b = tarihDegeri(baslangic);
  if (!m.isEmpty() && m != kBosMaske && b) return YildonumuMetni(*b, yil);
  return kBosMaske;
}

std::optional<int> KutuSayisi(const QString& metin) {
  const QString m = metin.trimmed();
  if (m.isEmpty()) return 0;
  for (const QChar c : m)
    if (!c.isDigit()) return std::nullopt;
  bool tamam = false;
  const int s = m.toInt(&tamam);
  return tamam ? std::optional<int>(s) : std::nullopt;
}

TerfiPlani PanelPlani(const TerfiAyi& ay, const TerfiDurumu& d, const QString& adSoyad, const PanelDegerleri& p) {
  TerfiPlani t;
  t.Per_Sira_No = d.PerNo;
  t.Per_Ad_Soyad = adSoyad;
  t.Per_YUnvan = p.unvan.trimmed();
  t.Per_YMakam_Puan = kutuSayisi(p.makam, QStringLiteral("Makam Taz.P."));
  t.Per_MaastaHesapla = p.maasta;
  t.Per_FarkliTerfiVar = p.farkli;
  t.Per_TerfiBitisVar = p.bitis;
  t.FiiliBasTar = tarihDegeri(p.fiiliBas);
  t.EmekliBasTar = tarihDegeri(p.emekliBas);
  t.KidemBasTar = tarihDegeri(p.kidemBas);
  for (int n = 0; n <= kSonSatir; ++n) {
    const QString yer = n == 0 ? QStringLiteral("Terfi") : QStringLiteral("%1.Terfi").arg(n);
    t.Set[size_t(n)] = setYap(ay, d, t.Per_YUnvan, p.satirlar[size_t(n)], yer);
  }
  return t;
}

TerfiPlani PlanEkraniPlani(const TerfiAyi& ay, const TerfiDurumu& d, const QString& adSoyad, const PlanEkrani& e) {
  const Degerler& eski = d.Eski;
  TerfiPlani t;
  t.Per_Sira_No = d.PerNo;
  t.Per_Ad_Soyad = adSoyad;
  t.Per_YUnvan = e.unvan.trimmed().isEmpty() ? eski.Unvan : e.unvan.trimmed();
  t.Per_MaastaHesapla = e.maasta;
  const auto yaDaEski = [](int deger, double eskiDeger) { return deger != 0 ? double(deger) : eskiDeger; };
  double kidem = yaDaEski(kutuSayisi(e.kidemYili, QStringLiteral("Kıdem Yılı")), eski.KidemYili);
  if (kidem == 0 || kidem > 25) kidem = eski.KidemYili;
  t.Per_YMakam_Puan = yaDaEski(kutuSayisi(e.makam, QStringLiteral("Makam Taz.P.")), eski.Makam);
  TerfiSeti& s = t.Set[0];
  s.Kod = TurHarfi(e.tur);
  s.YKidemYili = int(kidem);
  s.YDerece = int(yaDaEski(kutuSayisi(e.derece, QStringLiteral("Fiili Derece")), eski.Derece));
  s.YKademe = int(yaDaEski(kutuSayisi(e.kademe, QStringLiteral("Fiili Kademe")), eski.Kademe));
  s.YEmekliDerece = int(yaDaEski(kutuSayisi(e.emekliDerece, QStringLiteral("Emekli Derece")), eski.EmekliDerece));
  s.YEmekliKademe = int(yaDaEski(kutuSayisi(e.emekliKademe, QStringLiteral("Emekli Kademe")), eski.EmekliKademe));
  gostergeDenetle(ay, s.YDerece, s.YKademe, QStringLiteral("Terfi"));
  gostergeDenetle(ay, s.YEmekliDerece, s.YEmekliKademe, QStringLiteral("Terfi"));
  s.YGosterge = ay.Gosterge(s.YDerece, s.YKademe);
  s.YEkgosterge = ay.EkGosterge(s.YDerece, t.Per_YUnvan);
  s.YEmekliGosterge = ay.Gosterge(s.YEmekliDerece, s.YEmekliKademe);
  s.YEmekliEkgosterge = emekliEkGostergesi(ay, d, s.YDerece, s.YEmekliDerece, t.Per_YUnvan);
  s.TarFiili = TarihMetni(e.tarFiili);
  s.TarEmekli = TarihMetni(e.tarEmekli);
  s.TarKidem = TarihMetni(e.tarKidem);
  t.FiiliBasTar = tarihDegeri(e.fiiliBas);
  t.EmekliBasTar = tarihDegeri(e.emekliBas);
  t.KidemBasTar = tarihDegeri(e.kidemBas);
  return t;
}

}  // namespace Terfi
