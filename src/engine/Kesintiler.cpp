/*
 * Computes the deductions of one person's month into the result row h.Sonuc and keeps intermediate
 * sums in h. The order of the steps carries data: the base additions come before the stamp tax and
 * the union dues, and the entry deduction may zero contributions before the premium share and the
 * tax-base reductions are summed from them. Items that the run's settings leave out are mostly
 * stored as 0 through anahtarli, so later sums can add them without asking again.
 */
#include "engine/Kesintiler.h"

#include "common/Hata.h"
#include "engine/AsgariGecim.h"
#include "engine/DamgaVergisi.h"
#include "engine/GelirVergisi.h"
#include "engine/Icra.h"
#include "engine/KesintiOrtak.h"
#include "engine/KesintiSabitleri.h"
#include "engine/SendikaBes.h"
#include "engine/TazminatKalemleri.h"

namespace Hesaplama {

namespace {

bool sozlesmeliSgk(int tur) { return tur == 7 || tur == 10 || tur == 11; }
// Kinds paid a contract amount, whose stamp-tax and union-dues bases take no compensation items.
bool sozlesmeTutariAlan(int tur) { return tur == 4 || tur == 7 || tur == 8 || tur == 10 || tur == 11; }

// A gated amount: 0 when the run leaves the item out.
template <class Satir>
Para anahtarli(const HesapBaglami& b, Satir satir, const Para& tutar) {
  // The caller has already computed `tutar` when the switch is tested, so a calculation passed in
  // runs, with its side effects, even for an item left out.
  return b.ayarlar.dahil(satir) ? tutar : Para();
}

// Steps 1 and 2: the additions to the stamp-tax and union-dues bases.
void matrahEkleri(KisiHesabi& h, const HesapBaglami& b) {
  const HesapSonucu& s = h.Sonuc;
  // Both additions start from zero, so calculating the same h again does not add to the earlier
  // amounts.
  h.DamgaMatrahEki = h.SendikaMatrahEki = Para();
  const bool kalemliTur = !sozlesmeTutariAlan(h.PersonelTuru);
  if (kalemliTur) {
    h.DamgaMatrahEki = h.SendikaMatrahEki = s.Per_EkTutar + s.Per_isGuclugu;
    for (int kalem = 3; kalem <= 10; ++kalem) {
      const Para v = TazminatlariHesapla(h, b, kalem, true, TazminatKipi::DamgaVergisi);
      h.DamgaMatrahEki += v;
      // With Sb_SendikaGvDahil on, the dues base takes h.TazminatTutarlari[4] for item 5; the
      // stamp-tax base takes v either way.
      h.SendikaMatrahEki += kalem == 5 && b.ay.Sabit.Sb_SendikaGvDahil() ? h.TazminatTutarlari[4] : v;
    }
  }
  // Clothing items count to the stamp-tax base once: the kinds above have them already.
  if (h.GiyimTazminatiVar && !kalemliTur)
    for (int kalem = 3; kalem <= 10; ++kalem)
      if (const TazminatTanimi* d = b.ay.Kazanc.Tazminat(kalem); d && GiyimKalemi(d->Sb_Tazminat_Adi))
        h.DamgaMatrahEki += TazminatlariHesapla(h, b, kalem, true, TazminatKipi::DamgaVergisi);
}

// Steps 11 and 12: the deduction of the month of first entry (twice the state's retirement
// contribution, which with the others then is not paid), else the promotion's increase deduction.
void girisArtisKesintisi(KisiHesabi& h) {
  HesapSonucu& s = h.Sonuc;
  s.Per_GirisArtisKesintisi = Para();
  if (h.IslemKodu == QLatin1String("01")) {
    // These persons leave with a deduction of 0 and their contributions untouched.
    if (h.Personel.Per_15102008Sonrasi) return;
    // IslemKodu is "01" at this point, so kinds 7 and 11, compared with "99", also leave with 0
    // and keep their contributions.
    const QLatin1String kod = h.PersonelTuru == 7 || h.PersonelTuru == 11 ? QLatin1String("99") : QLatin1String("01");
    if (h.IslemKodu != kod) return;
    // Rounded before it is doubled: with two decimals, 100.456 gives 100.46 and then 200.92, where
    // rounding last would give 200.91. It must also be read before the state's contribution is
    // cleared below.
    const Para d = yuvarla(h, s.Per_EmekliKesenekDevlet);
    s.Per_GirisArtisKesintisi = d * 2;
    s.Per_EmekliKesenekDevlet = s.Per_EmekliKesenekPersonel = s.Per_TazminatPersonel = s.Per_TazminatDevlet = Para();
  } else if (h.TerfiMaastaUygulandi) {
    s.Per_GirisArtisKesintisi = h.TerfiArtisKesintisi;
  }
}

}  // namespace

bool GiyimKalemi(const QString& ad) {
  // The comparison is case-sensitive and looks at the start only: "Giyim Yardımı" matches, "giyim"
  // or "Kışlık Giyim" does not.
  return ad.startsWith(QLatin1String("Giyim")) || ad.startsWith(QLatin1String("Elbise"));
}

Para OyakKesintisiHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  const Para gorevOrani = b.ay.OyakOrani(h.Personel.Per_Gorev);
  // A duty rate of 0 counts as not defined and falls back to the month's rate. Both are
  // percentages: a base of 10,000 at rate 5 gives 50,000, and the division by 100 makes it 500.
  const Para carpim =
      gorevOrani.isZero() ? h.EmekliKesenekMatrahi.mulRate(b.ay.AktifAy.Sb_Oyak()) : h.EmekliKesenekMatrahi * gorevOrani;
  return yuvarla(h, carpim.toDouble() / 100.0);
}

void KesintiKalemleriniHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& s = h.Sonuc;
  const MotorPersonelKaydi& p = h.Personel;
  const Hesaplama::Rakamlar& sb = b.ay.Sabit;
  matrahEkleri(h, b);

  s.Per_Ikraz = anahtarli(b, KazancSatiri::Ikraz, yuvarla(h, p.Per_Ikraz));
  Para ilksan;
  if (p.Per_Ilksan_Varmi) {
    ilksan = yuvarla(h, h.IlksanMatrahi.mulRate(sb.Sb_Ilksan()).toDouble() / 100.0);
    // Doubled after rounding when the acquired-right grade changes, so the result is exactly twice
    // the normal month's deduction.
    if (h.EmekliDereceDegisiyor) ilksan = ilksan * 2;
  }
  s.Per_Ilksan = anahtarli(b, KesintiSatiri::Ilksan, ilksan);
  s.Per_IlksanIkraz = anahtarli(b, KesintiSatiri::IlksanIkraz, yuvarla(h, p.Per_Ilksan_Ikraz));
  // The exemption columns are filled even when the stamp tax is left out.
  const Para damga = DamgaVergisiHesapla(h, b);
  s.Per_DamgaVergisi = anahtarli(b, KesintiSatiri::DamgaVergisi, damga);
  // The switch is tested before the call, unlike with anahtarli, so the alimony calculation does
  // not run at all when the item is left out.
  s.Per_Nafaka = b.ayarlar.dahil(KesintiSatiri::Nafaka)
                     ? NafakaKesintisiHesapla(b.donem.BordroDb, h.HesapPersonelNo, h.HesapAyi)
                     : Para();
  s.Per_AskerlikBorcu = anahtarli(b, KesintiSatiri::AskerlikBorcu, yuvarla(h, p.Per_Askerlik_Borcu));
  s.Per_LojmanKesintisi = anahtarli(b, KesintiSatiri::LojmanKesintisi, yuvarla(h, p.Per_Lojman_Kes));
  // The promotion's increase deduction reaches the row as Per_GirisArtisKesintisi; this column
  // stays 0.
  s.Per_artiskesintisi = Para();
  s.Per_Kefalet = p.Per_Kefalet_Varmi
                      ? anahtarli(b, KesintiSatiri::Kefalet, yuvarla(h, double(sb.Sb_Kefalet()) * sb.Sb_Maas_Katsayisi()))
                      : Para();
  // This item has no switch: it is stored whatever the run leaves out.
  s.Per_silahkesintisi = yuvarla(h, p.Per_Silah_Kes);
  s.Per_OyakKesintisi = p.Per_Oyak_Varmi ? anahtarli(b, KesintiSatiri::Oyak, OyakKesintisiHesapla(h, b)) : Para();

  BireyselEmeklilikHesapla(h, b);

  s.Per_Bireysel_Emeklilik = Para();
  h.DigerKesintilerToplami = Para();
  for (int k = 1; k <= 10; ++k) {
    // An item left out is written as 0 rather than skipped, so its slot holds no older amount and
    // the total stays the sum of the ten slots. Item k lies at index k - 1.
    const Para v = b.ayarlar.digerKesintiDahil(k) ? yuvarla(h, p.DigerKesinti(k)) : Para();
    h.DigerKesintiler[size_t(k - 1)] = v;
    h.DigerKesintilerToplami += v;
  }

  s.Per_sendikaaidati = b.ayarlar.dahil(KesintiSatiri::SendikaAidati) ? SendikaAidatiHesapla(h, b) : Para();

  // The steps above have already filled part of h when this throws, so h must not be stored after
  // the exception.
  if (b.ay.Vergi.VergiDilimleriYok)
    throw IsHatasi(QStringLiteral("Sabit Bilgilerden Bu Ayın Gelir Vergisi Dilimlerini Giriniz!"),
                   QStringLiteral("Hesaplama:KesintileriHesapla"));
  s.Per_GelirVergisi = GelirVergisiHesapla(h, b);

  const bool onceki = b.donem.yil() < kAgiKalkisYili;
  // From kAgiKalkisYili on nothing is set off against the tax, so this stays 0 and Per_VergiIadesi
  // below is 0 as well.
  h.AgiTutari = Para();
  if (onceki) AsgariGecimIndirimiMahsupEt(h, b);
  if (onceki && h.IskurVergiYuvarlamasi) {
    s.Per_GelirVergisi1 = yuvarla(h, s.Per_GelirVergisi1);
    s.Per_GelirVergisi = yuvarla(h, s.Per_GelirVergisi);
    h.AgiTutari = yuvarla(h, h.AgiTutari);
    // The flag is cleared once used, so the same h is not rounded a second time.
    h.IskurVergiYuvarlamasi = false;
  }

  girisArtisKesintisi(h);

  // Has to follow girisArtisKesintisi: in a month of first entry that step may have set the
  // retirement contribution to 0, and the share must then not contain it.
  h.PersonelPrimPayi = s.Per_EmekliKesenekPersonel + s.Per_YaslilikPrimiKisi + s.Per_SaglikPrimiKisi;
  if (sozlesmeliSgk(h.PersonelTuru)) h.PersonelPrimPayi += s.Per_TazminatPersonel;

  if (s.Per_AsgariGecimIndirimi.isNegative()) s.Per_AsgariGecimIndirimi = Para();
  s.Per_aylikindirimtoplami = s.Per_Sakatlik + anahtarli(b, KesintiSatiri::OzelSigortaBes, s.Per_OzelSigorta) +
                              anahtarli(b, KesintiSatiri::OzelSigortaBes, s.Per_Bireysel_Emeklilik) + h.PersonelPrimPayi;
  // OYAK and ILKSAN lower the tax base only when the month's constants say so. Both fields were
  // gated above, so an item left out adds 0.
  if (sb.Sb_OyakGVDahil()) s.Per_aylikindirimtoplami += s.Per_OyakKesintisi;
  if (sb.IlksanGVDahil()) s.Per_aylikindirimtoplami += s.Per_Ilksan;

  s.Per_VergiIadesi_DamgaVergisi = Para();
  s.Per_VergiIadesi = h.AgiTutari;
}

}  // namespace Hesaplama
