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

Para AileYardimiHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  if (h.PersonelTuru == 11 || !h.Personel.Per_AileYardim) return Para();
  const auto& s = b.ay.Sabit;
  return Yuvarla(h, h.GunOrani * Yuvarla(h, s.Sb_Maas_Katsayisi * s.Sb_Aile_Yardimi.toDouble()).toDouble());
}

Para CocukYardimiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& r = h.Sonuc;
  r.Per_CocukYardimi_0_6 = r.Per_CocukYardimi_7_18 = Para();
  // Row 7 is tested as it stands, also outside a run.
  if (!b.ayarlar.Kalemler.dahil(KazancSatiri::CocukYardimi) || h.PersonelTuru == 11 || h.Personel.Per_Es_Durumu == 2)
    return Para();
  const auto& s = b.ay.Sabit;
  const MotorPersonelKaydi& p = h.Personel;
  int alti = p.Per_CocukSayisi_0_6, yedi = p.Per_CocukSayisi_7_18;
  int engelliAlti = p.Per_CocukSayisi_0_6_Engelli, engelliYedi = p.Per_CocukSayisi_7_18_Engelli;
  if (s.Sb_CocukSayisiOtomatik) {
    const genelmodule::CocukSayilari n = genelmodule::CocukSayilariniBul(b.donem, h.HesapPersonelNo, h.EsasAy, true);
    alti = n.alti, yedi = n.yediOnSekiz;
    engelliAlti = n.altiEngelli, engelliYedi = n.yediOnSekizEngelli;
  }

  const double k = s.Sb_Maas_Katsayisi;
  const double puan = s.Sb_Cocuk_Yardimi.toDouble();
  const double engelli = 1 + s.Sb_Engelli_Cocuk_Yardim_orani.toDouble() / 100;
  // The most children paid for: a number above 0 caps them; 0 (or empty) caps nothing, as the
  // law no longer limits the children paid for.
  const int sinir = int(s.Sb_Max_Cocuk_Yardimi_Sayisi.toLongBankers());
  const int enCok = sinir > 0 ? sinir : std::numeric_limits<int>::max();
  Para engelliAltiTutar, engelliYediTutar, altiTutar, yediTutar;
  if (h.Tur == HesapTuru::Fark && h.EsasAy == 1 && CalismaYili(b) == kFark2005Yili) {
    const int n = std::min(alti + yedi, enCok);
    yediTutar = Tutar(k * kFark2005CocukPuani * n);
  } else {
    // The places go to the disabled children first, then to the younger ones.
    int kalan = enCok;
    const auto yer = [&kalan](int sayi) {
      const int n = std::clamp(sayi, 0, kalan);
      kalan -= n;
      return n;
    };
    const int n1 = yer(engelliAlti), n2 = yer(engelliYedi), n3 = yer(alti), n4 = yer(yedi);
    // A disabled child paid without the month's rate would count as any other child.
    if (n1 + n2 > 0 && s.Sb_Engelli_Cocuk_Yardim_orani <= Para())
      throw IsHatasi(Sabitler::EngelliCocukOraniEksikMesaji(h.HesapPersonelNo), QStringLiteral("Hesaplama:CocukYardimi"));
    engelliAltiTutar = Tutar(engelli * 2 * k * puan * n1);
    engelliYediTutar = Tutar(engelli * k * puan * n2);
    altiTutar = Tutar(2 * k * puan * n3);
    yediTutar = Tutar(k * puan * n4);
  }
  const double gun = h.GunOrani;
  const Para sonuc = Yuvarla(h, gun * (altiTutar + yediTutar + engelliAltiTutar + engelliYediTutar).toDouble());
  r.Per_CocukYardimi_0_6 = Yuvarla(h, gun * (altiTutar + engelliAltiTutar).toDouble());
  r.Per_CocukYardimi_7_18 = Yuvarla(h, gun * (yediTutar + engelliYediTutar).toDouble());
  return sonuc;
}

}  // namespace Hesaplama
