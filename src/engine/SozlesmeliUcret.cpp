/*
 * Works out contract pay in stages. hamTutar picks the raw amount by staff kind,
 * SozlesmeAylikTutari rounds it and applies the deputy's or the salary-rate share, and
 * SozlesmeliUcretHesapla then takes off sick-report days and scales to the days paid. Kind 10
 * leaves the general report deduction untouched and has its own, worked out from the full monthly
 * amount. h.GunOrani is shared state: read for kind 4, written for kinds 7 and 10.
 */
#include "engine/SozlesmeliUcret.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Hata.h"
#include "engine/Hesaplama.h"
#include "engine/KazancSabitleri.h"
#include "engine/KazancYardimcilari.h"

namespace genelmodule {

// The position in the list is the result, and SozlesmeliGeciciGostergesi relies on it, so the
// order must not change. The match is exact apart from outer spaces; an empty or unknown text
// gives 0, the same as the first entry.
int OgrenimDurumuIndex(const QString& ogrenim) {
  static const char16_t* const adlar[] = {
      u"İlköğrenim",
      u"Lise",
      u"Yüksek Okul (2 yıllık)",
      u"Yüksek Okul (3 yıllık)",
      u"Yüksek Okul (4 yıllık)",
      u"Yüksek Okul (5 yıllık)",
      u"Yüksek Okul (6 yıllık)",
      u"Lisans Üstü - Master",
      u"Lisans Üstü - Doktora",
  };
  const QString metin = ogrenim.trimmed();
  for (int i = 0; i < int(std::size(adlar)); ++i)
    if (metin == QStringView(adlar[i])) return i;
  return 0;
}

}  // namespace genelmodule

namespace Hesaplama {

namespace {

const QString kRutin = QStringLiteral("Hesaplama:SozlesmeliUcretHesapla");

// The duty of a person paid by duty; a duty the group does not define would pay nothing.
const GorevTanimi& gorev(const KisiHesabi& h, const HesapBaglami& b) {
  const GorevTanimi* g = b.ay.Kazanc.Gorev(h.Personel.Per_Gorev);
  if (!g)
    throw IsHatasi(QStringLiteral("%1 numaralı personelin görevi (%2) %3 nolu görev grubunun görev tanımlarında "
                                  "bulunamadı; sözleşme ücreti hesaplanamaz.")
                       .arg(h.HesapPersonelNo)
                       .arg(h.Personel.Per_Gorev.trimmed())
                       .arg(b.donem.GorevGrubu.trimmed()),
                   kRutin);
  return *g;
}

}  // namespace

// Index 0 reads the first indicator, 1 the second and 2 to 8 the third, so "Yüksek Okul (4
// yıllık)" (index 4) takes the third. An indicator of 0 or less stops with an error that names the
// field to fill in; with an empty `kimin` the message is the reason alone.
int SozlesmeliGeciciGostergesi(const Rakamlar& sabit, const QString& ogrenim, const QString& kimin) {
  const int i = genelmodule::OgrenimDurumuIndex(ogrenim);
  const int gosterge = i == 0   ? sabit.Sb_SozlesmeliGeciciGosterge1()
                       : i == 1 ? sabit.Sb_SozlesmeliGeciciGosterge2()
                                : sabit.Sb_SozlesmeliGeciciGosterge3();
  if (gosterge > 0) return gosterge;
  const QString neden = QStringLiteral("ayın sabit bilgilerinde Sözleşmeli (Geçici) Gösterge (%1) boş. Sabit Bilgiler "
                                       "ekranının Diğer Katsayılar sayfasından, Sözleşmeli Personel (Geçici) bölümüne "
                                       "giriniz.")
                            .arg(i == 0   ? QStringLiteral("İlköğretim Mezunları")
                                 : i == 1 ? QStringLiteral("Lise ve Dengi Okullar")
                                          : QStringLiteral("Yükseköğrenim"));
  throw IsHatasi(kimin.isEmpty() ? neden : kimin + QStringLiteral(" hesaplanamaz: ") + neden, kRutin);
}

namespace {

double hamTutar(const KisiHesabi& h, const HesapBaglami& b) {
  const auto& s = b.ay.Sabit;
  switch (h.PersonelTuru) {
    case 4: {
      // A positive number in Per_Kadro replaces the seniority years when the band is looked up.
      const double kadro = MGenel::NullToCurrency(h.Personel.Per_Kadro).toDouble();
      const double yil = kadro > 0 ? kadro : h.Personel.Per_KidemYili;
      const float puan = gorev(h, b).SozlesmeliPersonelPuani;
      // Both ends of a band are inclusive, so with bands 0-5 and 5-10, five years take the rate of
      // the second. Years outside every band keep 0, and the pay is then 0.
      double oran = 0;
      // The last band, in Sira order, that holds the years.
      for (const Sabitler::SozlesmeYilOrani& bant : b.ay.Kazanc.SozlesmeYilOranlari)
        if (bant.Baslangic <= yil && yil <= bant.Bitis) oran = bant.Oran;
      double v = puan * s.Sb_Sozlesme_Tavani().toDouble() * oran / 100;
      // Kind 4 is scaled by days here because SozlesmeliUcretHesapla scales only kinds 7, 10 and
      // 11. Outside a normal month h.GunOrani must therefore be set before this runs.
      if (h.Tur != HesapTuru::Normal) v = v * h.GunOrani;
      return v;
    }
    case 7: {
      const int gosterge = SozlesmeliGeciciGostergesi(
          s, h.Personel.Per_OgrenimDurumu,
          QStringLiteral("%1 numaralı 657-4/C sözleşmeli (geçici) personelin ücreti").arg(h.HesapPersonelNo));
      return gosterge * s.Sb_Maas_Katsayisi();
    }
    case 8:
      return gorev(h, b).SozlesmeliPersonelTutari.toDouble();
    case 10:
      if (s.Sb_GorevTutar657()) return gorev(h, b).SozlesmeliPersonelTutari.toDouble();
      // An empty contract amount would pay 0,00 without a word.
      if (s.Sb_SozlesmeTutari4B() <= Para())
        throw IsHatasi(QStringLiteral("%1 numaralı 657-4/B sözleşmeli personelin ücreti hesaplanamaz: ayın "
                                      "sabit bilgilerinde 657-4/B Sözleşme Tutarı boş. Sabit Bilgiler ekranının "
                                      "Diğer Katsayılar sayfasından giriniz.")
                           .arg(h.HesapPersonelNo),
                       kRutin);
      return s.Sb_SozlesmeTutari4B().toDouble();
    case 11: {
      const int yil = CalismaYili(b);
      const std::optional<IstihdamUcreti> u = IstihdamUcretiBul(yil);
      if (!u)
        throw IsHatasi(QStringLiteral("%1 yılı için istihdam edilen geçici personelin aylık ücreti tanımlı değil; "
                                      "%2 numaralı personelin ücreti hesaplanamaz.")
                           .arg(yil)
                           .arg(h.HesapPersonelNo),
                       kRutin);
      // A difference period takes its own amount where the year defines one; otherwise the active
      // month decides, 6 still giving the first-half amount and 7 the second.
      if (h.Tur == HesapTuru::Fark && u->fark) return u->fark->toDouble();
      return (AktifAy(b) >= 1 && AktifAy(b) <= 6 ? u->ilkYari : u->ikinciYari).toDouble();
    }
    default:
      return 0;
  }
}

}  // namespace

// A deputy gets two thirds, 30.000 becoming 20.000, and the salary rate is not applied on top: the
// two branches exclude each other.
Para SozlesmeAylikTutari(const KisiHesabi& h, const HesapBaglami& b) {
  Para v = Yuvarla(h, hamTutar(h, b));
  if (h.Personel.Per_Vekilmi)
    v = Tutar(2 * v.toDouble() / 3);
  else
    v = MaasOraniUygula(h, v);
  return v;
}

Para SozlesmeliUcretHesapla(KisiHesabi& h, const HesapBaglami& b) {
  Para v = SozlesmeAylikTutari(h, b);
  // Kept before the report deduction and the day scaling, because the SGK allowance further down
  // is worked out from a whole month's pay.
  const Para aylik = Yuvarla(h, v);
  v = Yuvarla(h, RaporKesintisiUygula(h, b, v));
  const int sskGun = h.Sonuc.Per_SskGun;
  // A 4/B person's sick-report days are paid leave: his pay follows his days in service, the
  // report's missing days among them (a difference period pays its own days).
  const int odenenGun = h.PersonelTuru == 10 && h.Tur == HesapTuru::Normal
                            ? std::min(sskGun + std::max(h.Sonuc.Per_EksikGun, 0), 30)
                            : sskGun;
  // Thirty or more paid days keep the full amount. A kind 10 person with 20 insured and 10 missing
  // days reaches 30 and is not scaled; a kind 7 person with 20 insured days is.
  if (odenenGun < 30) {
    if (h.PersonelTuru == 7 || h.PersonelTuru == 10) {
      // Written back to h, so whatever reads h.GunOrani after this step sees the ratio of the days
      // paid.
      h.GunOrani = genelmodule::GunOrani(odenenGun, h.AyinGunu);
      v = Yuvarla(h, h.GunOrani * v.toDouble());
    } else if (h.PersonelTuru == 11) {
      // Kind 11 is always paid in thirtieths, whatever the month's length: 15 days pay half.
      // h.GunOrani stays as it was.
      v = Yuvarla(h, sskGun * v.toDouble() / 30);
    }
  }
  // His report's one deduction: the allowance SGK pays for it.
  if (h.PersonelTuru == 10) v = std::max(Para(), v - SozlesmeliRaporKesintisi(h, b, aylik).tutar);
  return v;
}

namespace {

// The allowance rate of a typed 657-4/B rate: 0 (not typed) and 66,67 are two thirds, 50 a half.
std::optional<double> isGoremezlikOrani(float yuzde) {
  // The tolerance lets the typed 66,67 match 66,666..., while 66,7 is refused. The exact fraction
  // is returned, so the typed rounding does not reach the amount.
  if (yuzde == 0 || std::abs(double(yuzde) - 200.0 / 3) < 0.01) return 2.0 / 3;
  if (std::abs(double(yuzde) - 50) < 0.005) return 0.5;
  return std::nullopt;
}

}  // namespace

// Returns zero days and amount when the deduction does not apply, so the caller can subtract the
// result unconditionally.
IsGoremezlikKesintisi SozlesmeliRaporKesintisi(const KisiHesabi& h, const HesapBaglami& b, const Para& sozlesme) {
  IsGoremezlikKesintisi k;
  if (h.PersonelTuru != 10 || h.Tur != HesapTuru::Normal || !b.ayarlar.Kalemler.dahil(KesintiSatiri::RaporKesintisi))
    return k;
  // Negative day counts are taken as 0, and the fractional Heyet days are rounded to whole days
  // before the two are added.
  const int raporGunu =
      std::max(h.Personel.Per_Bu_Ay_Rapor_Gun, 0) + int(roundToLongBankers(std::max(h.Personel.Per_Heyet_Rapor_Gun, 0.0)));
  // SGK pays the allowance of a sickness from the third day of the incapacity.
  k.gun = std::max(raporGunu - kIsGoremezlikOdenmeyenGun, 0);
  // Leaves before the rate is read, so an unusable rate stops only persons who have days to
  // deduct.
  if (k.gun == 0) return k;
  const float yuzde = b.ay.Sabit.Sb_RaporOraniSozlesmeli4B();
  const std::optional<double> oran = isGoremezlikOrani(yuzde);
  if (!oran)
    throw IsHatasi(QStringLiteral("%1 numaralı 657-4/B sözleşmeli personelin rapor kesintisi hesaplanamaz: ayın sabit "
                                  "bilgilerindeki 657-4/B Rapor Oranı (%%2) SGK'nın ödediği geçici iş göremezlik "
                                  "ödeneğinin oranı değil. Ödenek günlük kazancın ayakta tedavide üçte ikisi, yatarak "
                                  "tedavide yarısıdır (5510 sayılı Kanun md. 18): Sabit Bilgiler ekranının Diğer "
                                  "Katsayılar sayfasında Rapor Oranı'na ayakta tedavi için 66,67 (ya da boş), yatarak "
                                  "tedavi için 50 giriniz.")
                       .arg(h.HesapPersonelNo)
                       .arg(QLocale(QLocale::Turkish).toString(double(yuzde), 'g', 6)),
                   kRutin);
  // The daily earning: the contract pay of a whole month over SGK's 30 days, at most the ceiling.
  Para gunluk = Tutar(sozlesme.toDouble() / 30);
  // A ceiling of 0 means none is set; without this test the daily earning would drop to 0.
  if (b.ay.Sabit.Sb_SSK_Tavan_BirGun() > Para()) gunluk = std::min(gunluk, b.ay.Sabit.Sb_SSK_Tavan_BirGun());
  // A contract of 30.000 gives 1.000 a day, so 8 paid days at two thirds make 5.333,33 before
  // rounding. The cap keeps the deduction within the month's pay, and a negative pay gives 0.
  k.tutar = std::min(Yuvarla(h, gunluk.toDouble() * k.gun * *oran), std::max(sozlesme, Para()));
  return k;
}

// Deducts only the report days beyond the kind's limit, counting those of earlier months. Partial
// months, and runs that leave out the report deduction, get the amount back unchanged.
Para RaporKesintisiUygula(const KisiHesabi& h, const HesapBaglami& b, const Para& tutar) {
  if (h.Tur == HesapTuru::Kistel || !b.ayarlar.Kalemler.dahil(KesintiSatiri::RaporKesintisi)) return tutar;
  const auto& s = b.ay.Sabit;
  int sinir = 0;
  float oran = 0;
  switch (h.PersonelTuru) {
    // A 657-4/B person's report is deducted once, as SGK's allowance (SozlesmeliRaporKesintisi).
    case 10: return tutar;
    case 7: sinir = s.Sb_RaporSiniriSozlesmeliGecici(), oran = s.Sb_RaporOraniSozlesmeliGecici() / 100; break;
    // Kind 11 has no limit or rate and is returned unchanged below.
    case 11: break;
    default: sinir = s.Sb_RaporSiniriSozlesmeli(), oran = s.Sb_RaporOraniSozlesmeli() / 100; break;
  }
  const int onceki = h.Personel.Per_Toplam_Rapor_Gun;
  const double buAy = h.Personel.Per_Heyet_Rapor_Gun + h.Personel.Per_Bu_Ay_Rapor_Gun;
  if (buAy == 0 || onceki + buAy <= sinir) return tutar;
  if (h.PersonelTuru == 11) return tutar;
  // With a limit of 7, 5 earlier days and 4 this month, 2 days are over it (4 + 5 - 7). With 10
  // earlier days the limit is already used up, so all 4 count.
  const double gun = sinir < onceki ? buAy : buAy + onceki - sinir;
  // Kinds 4 and 8 of a normal month have no days of their own: the days of the month count.
  const int ayinGunu = h.AyinGunu != 0 ? h.AyinGunu : MGenel::AyinGunSayisi(h.EsasAy, CalismaYili(b));
  // `oran` is the share taken away, not the share paid: 30.000 over a 30-day month with 2 days at
  // 0,5 loses 1.000.
  const Para kesinti = Tutar(tutar.toDouble() / ayinGunu * gun * oran);
  return std::max(Para(), Yuvarla(h, tutar - kesinti));
}

}  // namespace Hesaplama
