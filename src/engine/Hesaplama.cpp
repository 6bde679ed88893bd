/*
 * Calculates one person's pay for a normal month, a partial month or a difference period. Both
 * drivers open a KisiHesabi with kisiyiAc, decide whether the person is paid, fill the indicators
 * and day ratios, settle the insured days, and hand over to adimlariCalistir. The steps share that
 * one object, and its Sonuc is the row being built. The order matters: the window must be set
 * before days are counted inside it, and the days before the steps that read them. An early return
 * hands back a row that was opened but not calculated, with Hesaplandi unset.
 */
#include "engine/Hesaplama.h"

#include <algorithm>
#include <stdexcept>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/EksikGunNedeni.h"
#include "engine/MotorOkuyuculari.h"
#include "engine/SigortaKapsami.h"

namespace MGenel {

int AyinGunSayisi(int ay, int yil) {
  switch (ay) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 2: return yil % 4 == 0 ? 29 : 28;
    default: return 30;
  }
}

}  // namespace MGenel

namespace genelmodule {

// Both numbers are cast before the division; dividing the integers would turn 15 of 30 days into 0
// instead of 0.5.
double GunOrani(int gun, int ayinGunu) { return double(gun) / double(ayinGunu == 0 ? 31 : ayinGunu); }

}  // namespace genelmodule

namespace Hesaplama {

MaasOrani MaasOraniAyir(const QString& metin) {
  const QString t = metin.trimmed();
  // A text without a slash is kept but not parsed, so it carries no ratio.
  return {t, t.contains(u'/') ? mvx::common::oranCoz(t) : std::nullopt};
}

void MaasOraniDenetle(qint32 personelNo, const MaasOrani& oran, const QString& rutin) {
  if (oran.gecersiz())
    throw IsHatasi(QStringLiteral("%1 numaralı personelin maaş oranı esası (%2) geçersiz: %3.")
                       .arg(personelNo)
                       .arg(oran.Metin, mvx::common::kOranKurali),
                   rutin);
}

// `ay` must be 1..12, because QDate has no month 13; the difference driver therefore passes the
// base month.
SgkDonemi SgkDonemiBul(int ay, int yil, bool aylikHesapla) {
  SgkDonemi p;
  if (aylikHesapla) {
    p.Baslangic = QDate(yil, ay, 1);
    // One day less than the month's length, because the last day belongs to the window: 1 April
    // plus 29 days is 30 April.
    p.Bitis = QDate(yil, ay, 1).addDays(MGenel::AyinGunSayisi(ay, yil) - 1);
  } else {
    p.Sgk15_14Donemi = true;
    // The length of this window follows the previous month: March 2023 runs from 15 February to 14
    // March, 28 days, while April runs from 15 March to 14 April, 31 days.
    p.Baslangic = ay == 1 ? QDate(yil - 1, 12, 15) : QDate(yil, ay - 1, 15);
    p.Bitis = QDate(yil, ay, 14);
  }
  return p;
}

namespace {

constexpr int kTamAy = 30;

// The comparison is on text, so the leading zero is part of the code.
bool ayrilanKodu(const QString& kod) {
  return kod == QLatin1String("02") || kod == QLatin1String("03") || kod == QLatin1String("04") ||
         kod == QLatin1String("05");
}

}  // namespace

double EmekliEkGosterge(bool fiiliDereceAlinsin, bool torbaKadro, double fiiliEkGosterge, double emekliDereceEkGosterge,
                        double ilaveEkGosterge) {
  // The parentheses make the extra indicator count in both cases. With 3600 for the actual grade,
  // 3000 for the retirement grade and 100 extra, the result is 3700 when the actual grade is taken
  // and 3100 for a pooled cadre.
  return (fiiliDereceAlinsin && !torbaKadro ? fiiliEkGosterge : emekliDereceEkGosterge) + ilaveEkGosterge;
}

namespace {

// The grade and indicator values of the person (written with the row).
void gostergeleriHazirla(KisiHesabi& h, const HesapBaglami& b) {
  const MotorPersonelKaydi& p = h.Personel;
  const QString gorev = p.Per_Gorev.trimmed();
  HesapSonucu& s = h.Sonuc;
  s.Per_FiiliDerece = p.Per_Derece;
  s.Per_FiiliKademe = p.Per_Kademe;
  s.Per_FiiliGosterge = b.ay.Gosterge(p.Per_Derece, p.Per_Kademe);
  s.Per_FiiliEkGosterge = b.ay.EkGosterge(p.Per_Derece, gorev);
  s.Per_EmekliDerece = p.Per_Muktesep_Derece;
  s.Per_EmekliKademe = p.Per_Muktesep_Kademe;
  s.Per_EmekliGosterge = b.ay.Gosterge(p.Per_Muktesep_Derece, p.Per_Muktesep_Kademe);
  h.MuktesepIlaveEkGosterge = p.Per_Muktesep_IlaveEkGos;
  // Reads Per_FiiliEkGosterge from the row, so the actual grade's values must be set first.
  s.Per_EmekliEkGosterge = EmekliEkGosterge(b.ay.Sabit.Sb_EmEkGos_FiilDer_Al(), p.Per_TorbaKadro, s.Per_FiiliEkGosterge,
                                            double(b.ay.EkGosterge(p.Per_Muktesep_Derece, gorev)),
                                            p.Per_Muktesep_IlaveEkGos);
  s.Per_KidemYili = p.Per_KidemYili;
}

// A new calculation of the person: the row read, the identity set, every amount 0.
KisiHesabi kisiyiAc(const HesapBaglami& b, int ay, qint32 kisiNo, HesapTuru tur) {
  // For a difference period both sides are the period's own index (13..22), not its base month. A
  // mismatch is a mistake of the caller, hence not the IsHatasi used for a missing personnel row.
  if (b.ay.HesapAyi != ay)
    throw std::invalid_argument("the run's month data belong to another month than the one calculated");
  KisiHesabi h;
  h.Tur = tur;
  h.HesapAyi = ay;
  h.HesapPersonelNo = kisiNo;
  h.KistelHesabi = tur == HesapTuru::Kistel;
  h.YuvarlamaKatsayisi = 1;
  h.Sonuc.Per_Sira_No = kisiNo;
  h.Sonuc.Per_Ay = ay;
  std::optional<MotorPersonelKaydi> p = MotorPersonelOku(b.donem.BordroDb, kisiNo, ay);
  if (!p)
    throw IsHatasi(QStringLiteral("%1 numaralı personelin %2 ayı personel kaydı bulunamadı.")
                       .arg(kisiNo)
                       .arg(Module_Ortak::AyAdiGetir(ay)),
                   QStringLiteral("Hesaplama:PersonelOku"));
  h.Personel = std::move(*p);
  h.PersonelTuru = h.Personel.Per_Ucretli;
  // The code is the first two characters of the trimmed status; the tests below compare it with
  // texts such as "01".
  h.IslemKodu = h.Personel.Per_Kadro_Durumu.trimmed().left(2);
  return h;
}

// Kind 8 is in none of these three lists: it passes through the window tests like the contract
// kinds, but gets neither their day count nor the minimum-net top-up.
bool odenmeyenTur(int tur) { return tur == 1 || tur == 2 || tur == 3 || tur == 5 || tur == 6 || tur == 9 || tur == 12; }
bool sozlesmeliSgkTuru(int tur) { return tur == 7 || tur == 10 || tur == 11; }
bool memurTuru(int tur) { return tur == 0 || tur == 4; }

// Kinds other than 0 and 4: the window of calendar month `esasAy` and the tests of the leaving and
// entry dates. False when the person is outside the window.
bool penceredeMi(KisiHesabi& h, const HesapBaglami& b, int esasAy) {
  h.Pencere = SgkDonemiBul(esasAy, b.donem.yil(), b.ay.Sabit.Sb_SSKAylikHesapla());
  const MotorPersonelKaydi& p = h.Personel;
  if (ayrilanKodu(h.IslemKodu) && p.Per_Islem_Tarihi.isValid()) {
    // With a window of 1 to 30 April, a leaver of 31 March is out, one of 1 April is in and marked
    // as having left, and one of 5 May is in without the mark.
    if (p.Per_Islem_Tarihi < h.Pencere.Baslangic) return false;
    if (h.Pencere.icinde(p.Per_Islem_Tarihi)) h.DonemdeAyrildi = true;
  }
  if (p.Per_Kurulusa_Ilk_Giris_Tarihi.isValid() && p.Per_Kurulusa_Ilk_Giris_Tarihi > h.Pencere.Bitis) return false;
  if (h.IslemKodu == QLatin1String("01") && p.Per_Islem_Tarihi.isValid() && p.Per_Islem_Tarihi > h.Pencere.Bitis)
    return false;
  return true;
}

// Before the 15th of calendar month `esasAy`.
bool onbesindenOnce(const KisiHesabi& h, const HesapBaglami& b, int esasAy) {
  // An invalid QDate sorts before valid ones, so without the isValid test a person with no date
  // would count as having left early. The 15th itself is not early.
  return h.Personel.Per_Islem_Tarihi.isValid() && h.Personel.Per_Islem_Tarihi < QDate(b.donem.yil(), esasAy, 15);
}

// The steps in their order; in a normal month a contract person of a full month gets the
// minimum-net top-up between the deductions and the totals.
void adimlariCalistir(KisiHesabi& h, const HesapBaglami& b, bool normalAy) {
  // A civil servant whose record says two laws is not paid by either until it is put right.
  SigortaKapsaminiDenetle(h.HesapPersonelNo, h.PersonelTuru, h.Personel.Per_15102008Sonrasi,
                          IlkGirisTarihi(h.Personel.Per_Ise_Ilk_Giris_Tarihi, h.Personel.Per_Ilk_Giris_Tarih),
                          QStringLiteral("Hesaplama:KisiHesabi"));
  h.YuvarlamaKatsayisi = 1;
  h.MaasOraniEsas = MaasOraniAyir(h.Personel.Per_Maas_Orani_Esas);
  DigerHesapKesintileriniBul(h, b);
  KazanclariHesapla(h, b);
  KesintileriHesapla(h, b);
  // Per_SskGun never exceeds 30 for these kinds in a normal month, so equality means a full month;
  // 29 insured days get no top-up.
  if (normalAy && h.Sonuc.Per_SskGun == kTamAy && sozlesmeliSgkTuru(h.PersonelTuru)) AsgariNetTamamla(h, b);
  ToplamlariHesapla(h, b);
  h.Hesaplandi = true;
}

}  // namespace

// Needs Pencere and Per_EksikGun to be set already. Entry on 11 April in a calendar window gives
// 20 days; with 3 missing days 17 are insured.
void SgkGunHesapla(KisiHesabi& h) {
  const SgkDonemi& w = h.Pencere;
  const MotorPersonelKaydi& p = h.Personel;
  QDate giris, cikis;
  // An institution entry date inside the window wins over the date of code 01.
  if (w.icinde(p.Per_Kurulusa_Ilk_Giris_Tarihi))
    giris = p.Per_Kurulusa_Ilk_Giris_Tarihi;
  else if (h.IslemKodu == QLatin1String("01") && w.icinde(p.Per_Islem_Tarihi))
    giris = p.Per_Islem_Tarihi;
  const int kod = int(MGenel::NullToCurrency(h.IslemKodu).toLongBankers());
  if (kod >= 2 && kod <= 5 && w.icinde(p.Per_Islem_Tarihi)) cikis = p.Per_Islem_Tarihi;

  const int pencereGunu = w.GunSayisi();
  h.AyinGunu = pencereGunu;
  const QDate bas = giris.isValid() ? giris : w.Baslangic;
  const QDate son = cikis.isValid() ? cikis : w.Bitis;
  // Both end days count, hence the added 1. A leaving date before the entry date makes this zero
  // or negative, and the clamp below turns it into 0.
  const int gun = int(bas.daysTo(son)) + 1;
  HesapSonucu& s = h.Sonuc;
  int ssk = gun - s.Per_EksikGun;
  // Brings whole windows of 28, 29 or 31 days to the same 30; without it a full February would be
  // insured for only 28.
  if (gun == pencereGunu && s.Per_EksikGun == 0) ssk = kTamAy;
  s.Per_SskGun = std::clamp(ssk, 0, kTamAy);
  // In a 31-day window one missing day still leaves 30, so the count is cleared and the row does
  // not show a full month together with missing days.
  if (s.Per_SskGun == kTamAy) s.Per_EksikGun = 0;
}

void RaporEksikGunHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& s = h.Sonuc;
  s.Per_EksikGun = 0;
  // The missing days counted here are the days of a sick report: SGK's "01 İstirahat".
  h.EksikGunNedeni = kIstirahatEksikGunNedeni;
  if (!h.KistelHesapYapiliyor) s.Per_SskGun = kTamAy;
  // Kind 11 keeps the limit 0, so with the switch on all its report days of the month are missing
  // days.
  int sinir = 0;
  if (!b.ay.SabitVar)
    sinir = h.PersonelTuru == 7 ? 2 : 0;
  else if (h.PersonelTuru == 7)
    sinir = b.ay.Sabit.Sb_RaporSiniriSozlesmeliGecici();
  else if (h.PersonelTuru == 10)
    sinir = b.ay.Sabit.Sb_RaporSiniriSozlesmeli4B();
  if (b.ayarlar.dahil(KesintiSatiri::RaporKesintisi)) {
    const double onceki = h.Personel.Per_Toplam_Rapor_Gun;
    const double buAy = h.Personel.Per_Bu_Ay_Rapor_Gun + h.Personel.Per_Heyet_Rapor_Gun;
    if (buAy > 0) {
      // With a limit of 2: no earlier days and 2 now give 0; 1 earlier and 4 now give 5 - 2 = 3; 5
      // earlier and 4 now give 4, because the limit was used up before this month.
      const double toplam = onceki + buAy;
      double eksik = 0;
      if (toplam <= sinir)
        eksik = 0;
      else if (onceki <= sinir)
        eksik = toplam - sinir;
      else
        eksik = buAy;
      s.Per_EksikGun = int(roundToLongBankers(eksik));
    }
  }
  // Must come last, since it subtracts the missing days found above and may clear them.
  SgkGunHesapla(h);
}

KisiHesabi NormalMaasHesapla(const HesapBaglami& b, int ay, qint32 kisiNo) {
  return NormalMaasHesapla(b, ay, kisiNo, TerfiUygulamasi{});
}

KisiHesabi NormalMaasHesapla(const HesapBaglami& b, int ay, qint32 kisiNo, const TerfiUygulamasi& terfi) {
  KisiHesabi h = kisiyiAc(b, ay, kisiNo, HesapTuru::Normal);
  h.EsasAy = ay;
  // The pending promotion of this person and month (earnings step).
  if (terfi.TerfiMaastaUygulandi && terfi.KisiNo == kisiNo && terfi.Ay == ay) {
    // Must precede gostergeleriHazirla, which looks up the indicators from the grade and step in
    // this copy of the row.
    TerfiyiUygula(terfi, h.Personel);
    h.TerfiMaastaUygulandi = true;
    h.TerfiArtisTutari = terfi.Fark.TerfiArtisTutari;
    h.TerfiArtisKesintisi = terfi.Fark.TerfiArtisKesintisi;
    h.TerfiEmekliEkGosterge = terfi.Terfi.Per_YEmekli_Ekgosterge;
  }
  // These flags are passed on even when the promotion was not applied to the pay.
  if (terfi.KisiNo == kisiNo && terfi.Ay == ay) {
    h.KidemTerfisiBuAy = terfi.KidemTerfisiBuAy;
    h.EmekliDereceDegisiyor = terfi.EmekliDereceDegisiyor;
  }
  const int tur = h.PersonelTuru;
  if (odenmeyenTur(tur)) return h;

  if (!memurTuru(tur)) {
    if (!penceredeMi(h, b, ay)) return h;
  } else if (onbesindenOnce(h, b, ay)) {
    if (h.IslemKodu == QLatin1String("02") || h.IslemKodu == QLatin1String("03")) return h;
    if (h.IslemKodu == QLatin1String("04") || h.IslemKodu == QLatin1String("05")) {
      // A civil servant with code 04 or 05 dated 14 March 2010 goes on with SadeceGssPrimi set;
      // the same date in 2009 ends here, and 15 March 2010 is calculated without the flag.
      if (b.donem.yil() <= 2009) return h;
      h.SadeceGssPrimi = true;
    }
  }
  h.OzellestirmeToplami = h.Personel.Per_OzellestirmeToplami;
  h.OzelSigortaPolice = h.Personel.Per_OzelSigortaPolice;
  if ((tur == 0 || tur == 4 || tur == 8) && (h.Personel.Per_Derece == 0 || h.Personel.Per_Kademe == 0)) {
    // Taken back so that a person who is not calculated does not return with the flag set.
    h.SadeceGssPrimi = false;
    return h;
  }
  gostergeleriHazirla(h, b);
  // The ratio is 1 whatever the length of the month; missing days of contract kinds are carried by
  // Per_SskGun instead.
  h.GunOrani = genelmodule::GunOrani(31, 31);
  h.GunOrani30 = h.GunOrani;
  if (sozlesmeliSgkTuru(tur)) RaporEksikGunHesapla(h, b);
  adimlariCalistir(h, b, true);
  return h;
}

KisiHesabi KistelFarkMaasHesapla(const HesapBaglami& b, int ay, qint32 kisiNo, int odenecekGun, int ayinGunu,
                                 HesapTuru tur, int esasAy) {
  if (tur == HesapTuru::Normal) throw std::invalid_argument("a normal month has its own driver");
  if (ayinGunu < 28 || ayinGunu > 31)
    throw IsHatasi(QStringLiteral("Ayın gün sayısı 28 ile 31 arasında olmalıdır (%1 girildi).").arg(ayinGunu),
                   QStringLiteral("Hesaplama:KistelFarkMaasHesapla"));
  if (odenecekGun < 0 || odenecekGun > ayinGunu)
    throw IsHatasi(QStringLiteral("Ödenecek gün sayısı 0 ile %1 arasında olmalıdır (%2 girildi).")
                       .arg(ayinGunu)
                       .arg(odenecekGun),
                   QStringLiteral("Hesaplama:KistelFarkMaasHesapla"));
  const QString rutin = QStringLiteral("Hesaplama:KistelFarkMaasHesapla");
  if (tur == HesapTuru::Kistel && (ay < 1 || ay > 12))
    throw IsHatasi(QStringLiteral("Kıstel maaş OCAK ile ARALIK arasındaki aylar için hesaplanır."), rutin);
  if (tur == HesapTuru::Fark && (ay < 13 || ay > 22 || esasAy < 1 || esasAy > 12))
    throw IsHatasi(QStringLiteral("Fark döneminin ait olduğu ay bulunamadı."), rutin);
  KisiHesabi h = kisiyiAc(b, ay, kisiNo, tur);
  // Must be set before RaporEksikGunHesapla, which reads it.
  h.KistelHesapYapiliyor = true;
  h.EsasAy = tur == HesapTuru::Fark ? esasAy : ay;
  if (tur == HesapTuru::Fark && !h.Personel.Per_OzellestirmeToplami.isZero()) return h;
  const int pt = h.PersonelTuru;
  if (odenmeyenTur(pt)) return h;

  if (!memurTuru(pt)) {
    if (!penceredeMi(h, b, h.EsasAy)) return h;
  } else if ((h.IslemKodu == QLatin1String("02") || h.IslemKodu == QLatin1String("03")) &&
             onbesindenOnce(h, b, h.EsasAy)) {
    return h;
  }
  h.OzellestirmeToplami = h.Personel.Per_OzellestirmeToplami;
  gostergeleriHazirla(h, b);
  h.GunOrani = genelmodule::GunOrani(odenecekGun, ayinGunu);
  // The two ratios differ: 15 days of a 31-day month are about 0.484 above but 0.5 here, and a
  // whole 31-day month gives slightly more than 1 here.
  h.GunOrani30 = genelmodule::GunOrani(odenecekGun, 30);
  if (sozlesmeliSgkTuru(pt)) {
    if (tur == HesapTuru::Fark) RaporEksikGunHesapla(h, b);
    // Replaces the insured days and, below, the AyinGunu that RaporEksikGunHesapla derived from
    // the window, so it must follow that call. 31 of 31 and 28 of 28 days both become 30, while 15
    // of 31 stays 15.
    h.Sonuc.Per_SskGun = odenecekGun == ayinGunu ? kTamAy : odenecekGun;
    h.OdenecekGun = odenecekGun;
    h.AyinGunu = ayinGunu;
  }
  // Civil servants keep the plain day count: 31 of 31 stays 31.
  if (memurTuru(pt) && tur == HesapTuru::Kistel) h.Sonuc.Per_SskGun = odenecekGun;
  if (!b.ay.SabitVar) return h;
  // The base month's floor and what its results hold, for the state's shares of the difference.
  if (tur == HesapTuru::Fark && memurTuru(pt) && h.Personel.Per_15102008Sonrasi)
    h.FarkAyTabani = AyTabaniBul(b.donem.BordroDb, kisiNo, b.donem.yil(), h.EsasAy, ay, ay);
  // Passing false leaves out the minimum-net top-up, even when Per_SskGun is 30.
  adimlariCalistir(h, b, false);
  return h;
}

}  // namespace Hesaplama
