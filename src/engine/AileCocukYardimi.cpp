#include "engine/AileCocukYardimi.h"

#include <algorithm>
#include <limits>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "constants/YillikDegerler.h"
#include "engine/KazancSabitleri.h"
#include "engine/KazancYardimcilari.h"

namespace genelmodule {

QDate CocukReferansTarihi(int yil, int ay) { return QDate(yil, ay, Hesaplama::kCocukReferansGunu); }

bool EngelliCocuk(const QVariant& yararlanmaNedeni) {
  bool sayi = false;
  const int kod = yararlanmaNedeni.toInt(&sayi);
  if (!sayi) return false;
  return kod == Hesaplama::kMalulCocukKodu || kod == Hesaplama::kOzurluCocukKodu;
}

void CocuguSay(CocukSayilari& n, const QVariant& dogum, bool okulda, bool engelli, const QDate& referans) {
  const QDate kucukSinir = referans.addMonths(-Hesaplama::kKucukCocukAySiniri);
  const QDate buyukSinir = referans.addMonths(-Hesaplama::kBuyukCocukAySiniri);
  const QDate okulSiniri = referans.addMonths(-Hesaplama::kOkuyanCocukAySiniri);
  const std::optional<QDate> tarih = mvx::common::degerTarih(dogum);
  // A disabled child counts in the disabled count of his group, never in the ordinary one too.
  int& alti = engelli ? n.altiEngelli : n.alti;
  int& yediOnSekiz = engelli ? n.yediOnSekizEngelli : n.yediOnSekiz;
  if (MGenel::DateToMaskText(dogum) == QLatin1String("__.__.____") || !tarih || !tarih->isValid()) {
    ++yediOnSekiz, ++n.onSekizUstu;
  } else if (*tarih > kucukSinir) {
    ++alti, ++n.onSekizUstu;
  } else if (*tarih < buyukSinir) {
    // Over eighteen: the child allowance counts it only while at school up to 25, or when
    // disabled at any age; the minimum living allowance only while at school.
    if ((okulda && *tarih >= okulSiniri) || engelli) ++yediOnSekiz;
    if (okulda) ++n.onSekizUstu;
  } else {
    ++yediOnSekiz, ++n.onSekizUstu;
  }
}

CocukSayilari CocukSayilariniBul(const Donem& donem, qint32 kisiNo, int ay, bool sinirla) {
  CocukSayilari n;
  const QDate referans = CocukReferansTarihi(donem.yil(), ay);
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT * FROM Akrabalar WHERE Per_Sira = ? AND Per_Yakinligi = ?"),
           {kisiNo, QStringLiteral("1-Çocuğu")});
       c.next();) {
    const int okulSutunu = c.columnIndex(u"OkulAdi");
    const bool okulda = okulSutunu >= 0 && !MGenel::NullToTrimmedString(c.value(okulSutunu)).isEmpty();
    CocuguSay(n, c.value(u"Per_Dogum_Tar"), okulda, EngelliCocuk(c.value(u"Yararlanma_Nedeni")), referans);
  }
  if (sinirla) {
    // The places go to the disabled children first, then to the younger ones.
    int kalan = Hesaplama::kOtomatikCocukSiniri;
    for (int* sayi : {&n.altiEngelli, &n.yediOnSekizEngelli, &n.alti, &n.yediOnSekiz}) {
      *sayi = std::clamp(*sayi, 0, kalan);
      kalan -= *sayi;
    }
  }
  return n;
}

}  // namespace genelmodule

namespace Hesaplama {

genelmodule::CocukSayilari AlinanCocuklar(const Donem& donem, qint32 kisiNo, int takvimAyi, bool otomatik,
                                          const genelmodule::CocukSayilari& kayit) {
  return otomatik ? genelmodule::CocukSayilariniBul(donem, kisiNo, takvimAyi, true) : kayit;
}

OdenenCocuklar CocukYerleri(const genelmodule::CocukSayilari& sayilar, int sinir) {
  // The places go to the disabled children first, then to the younger ones.
  int kalan = sinir > 0 ? sinir : std::numeric_limits<int>::max();
  const auto yer = [&kalan](int sayi) {
    const int n = std::clamp(sayi, 0, kalan);
    kalan -= n;
    return n;
  };
  OdenenCocuklar o;
  o.engelliAlti = yer(sayilar.altiEngelli), o.engelliYedi = yer(sayilar.yediOnSekizEngelli);
  o.alti = yer(sayilar.alti), o.yedi = yer(sayilar.yediOnSekiz);
  return o;
}

bool CocukYardimiAlabilir(int personelTuru, int esDurumu) { return personelTuru != 11 && esDurumu != 2; }

Para AileYardimiHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  if (h.PersonelTuru == 11 || !h.Personel.Per_AileYardim) return Para();
  const auto& s = b.ay.Sabit;
  return Yuvarla(h, h.GunOrani * Yuvarla(h, s.Sb_Maas_Katsayisi() * s.Sb_Aile_Yardimi().toDouble()).toDouble());
}

Para CocukYardimiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& r = h.Sonuc;
  r.Per_CocukYardimi_0_6 = r.Per_CocukYardimi_7_18 = Para();
  h.OdenenCocuk = {};
  // Row 7 is tested as it stands, also outside a run.
  if (!b.ayarlar.Kalemler.dahil(KazancSatiri::CocukYardimi) || !CocukYardimiAlabilir(h.PersonelTuru, h.Personel.Per_Es_Durumu))
    return Para();
  const auto& s = b.ay.Sabit;
  const MotorPersonelKaydi& p = h.Personel;
  const genelmodule::CocukSayilari sayilar = AlinanCocuklar(
      b.donem, h.HesapPersonelNo, h.EsasAy, s.Sb_CocukSayisiOtomatik(),
      {p.Per_CocukSayisi_0_6, p.Per_CocukSayisi_7_18, 0, p.Per_CocukSayisi_0_6_Engelli, p.Per_CocukSayisi_7_18_Engelli});
  const int alti = sayilar.alti, yedi = sayilar.yediOnSekiz;

  const double k = s.Sb_Maas_Katsayisi();
  const double puan = s.Sb_Cocuk_Yardimi().toDouble();
  const double engelli = 1 + s.Sb_Engelli_Cocuk_Yardim_orani().toDouble() / 100;
  // The most children paid for: a number above 0 caps them; 0 (or empty) caps nothing, as the
  // law no longer limits the children paid for.
  const int sinir = int(s.Sb_Max_Cocuk_Yardimi_Sayisi().toLongBankers());
  const int enCok = sinir > 0 ? sinir : std::numeric_limits<int>::max();
  // Each child's monthly amount is rounded on its own (as the circular gives it), then the
  // children of a group are added: 693,94 + 346,97 = 1.040,91, not 750 x K = 1.040,90. A disabled
  // child's is the circular's amount, rounded, increased at the month's rate and rounded again:
  // 693,94 x 1,5 = 1.040,91, not round(1,5 x 500 x K) = 1.040,90.
  const auto cocukBasi = [&h](double tutar, int n) { return n > 0 ? Yuvarla(h, tutar) * n : Para(); };
  const auto engelliCocukBasi = [&h](double tutar, double kat, int n) {
    return n > 0 ? Yuvarla(h, Yuvarla(h, tutar).toDouble() * kat) * n : Para();
  };
  OdenenCocuklar& o = h.OdenenCocuk;
  Para engelliAltiTutar, engelliYediTutar, altiTutar, yediTutar;
  if (h.Tur == HesapTuru::Fark && h.EsasAy == 1 && CalismaYili(b) == kFark2005Yili) {
    o.yedi = std::min(alti + yedi, enCok);
    yediTutar = cocukBasi(k * kFark2005CocukPuani, o.yedi);
  } else {
    o = CocukYerleri(sayilar, sinir);
    // A disabled child paid without the month's rate would count as any other child.
    if (o.engelliAlti + o.engelliYedi > 0 && s.Sb_Engelli_Cocuk_Yardim_orani() <= Para())
      throw IsHatasi(Sabitler::EngelliCocukOraniEksikMesaji(h.HesapPersonelNo), QStringLiteral("Hesaplama:CocukYardimi"));
    engelliAltiTutar = engelliCocukBasi(2 * k * puan, engelli, o.engelliAlti);
    engelliYediTutar = engelliCocukBasi(k * puan, engelli, o.engelliYedi);
    altiTutar = cocukBasi(2 * k * puan, o.alti);
    yediTutar = cocukBasi(k * puan, o.yedi);
  }
  // The line is its two parts, each by the day ratio, so that the parts printed add up to it.
  const double gun = h.GunOrani;
  r.Per_CocukYardimi_0_6 = Yuvarla(h, gun * (altiTutar + engelliAltiTutar).toDouble());
  r.Per_CocukYardimi_7_18 = Yuvarla(h, gun * (yediTutar + engelliYediTutar).toDouble());
  return r.Per_CocukYardimi_0_6 + r.Per_CocukYardimi_7_18;
}

}  // namespace Hesaplama
