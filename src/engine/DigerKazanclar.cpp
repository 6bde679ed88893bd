#include "engine/DigerKazanclar.h"

#include "common/Hata.h"
#include "common/Metinler.h"
#include "constants/YillikDegerler.h"
#include "engine/KazancSabitleri.h"
#include "engine/KazancYardimcilari.h"
#include "engine/SozlesmeliUcret.h"
#include "engine/TazminatKalemleri.h"

namespace Hesaplama {

namespace {

// The figures of month `ay`, to which a figure read for it belongs: the run's own month when it is
// that month, else that calendar month of the year as the gate handed it out (judged by that
// month's rule where a figure is read); nullptr when the month has no constants.
const Rakamlar* ayinRakamlari(const KisiHesabi& h, const HesapBaglami& b, int ay) {
  return ay == h.HesapAyi ? &b.ay.Sabit : b.ay.YilinAylari.ay(ay);
}

}  // namespace

Para EkOdemeHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  const GorevTanimi* gorev = b.ay.Kazanc.Gorev(h.Personel.Per_Gorev);
  const float g = gorev ? gorev->EkOdemeGostergesi : 0;
  if (g == 0) return Para();
  const auto& s = b.ay.Sabit;
  const double k = s.Sb_Maas_Katsayisi();
  const int donem = CalismaYili(b) * 100 + AktifAy(b);
  Para v;
  if (h.PersonelTuru == 7 || donem < kSabitEkOdemeDonemi)
    v = Tutar(k * g);
  else if (donem == kSabitEkOdemeDonemi)
    v = kTemmuz2008EkOdeme;
  else
    v = Tutar(Yuvarla(h, s.Sb_En_Yuksek_Devlet_Memuru_Gostergesi().toDouble() * k).toDouble() * g / 100);
  v = MaasOraniUygula(h, v);
  if (h.PersonelTuru == 7 || (h.PersonelTuru == 10 && s.Sb_EkOdemeRaporKes4B())) v = RaporKesintisiUygula(h, b, v);
  v = Yuvarla(h, h.GunOrani * v.toDouble());
  return h.Personel.Per_EkOdemeAlmiyor ? Para() : v;
}

bool EkOdemeOraniEksik(const KisiHesabi& h, const HesapBaglami& b) {
  if (h.PersonelTuru != 0 || h.Personel.Per_EkOdemeAlmiyor || !b.ayarlar.dahil(KazancSatiri::EkOdeme) ||
      h.Personel.Per_Gorev.trimmed().isEmpty())
    return false;
  const GorevTanimi* gorev = b.ay.Kazanc.Gorev(h.Personel.Per_Gorev);
  return !gorev || gorev->EkOdemeGostergesi == 0;
}

bool SendikaYardimiOdenirMi(const HesapBaglami& b, qint32 kisiNo) {
  mvx::db::Cursor c = b.donem.BordroDb.query(
      QStringLiteral("SELECT Sendika_Dr FROM Personel_Sendika_Aidat WHERE Per_Sira_No = ?"), {kisiNo});
  return !(c.next() && MGenel::NullToTrimmedString(c.value(0)) == QLatin1String("0"));
}

namespace {

// The month's union-payment indicator of a member of union `anahtar` in pay month `ay`: the
// month's Sb_SendikaYardimi, which for a member of a union above the threshold is the month's
// figure for those members where the law paid them another one (January and February 2024).
Para aylikSendikaGostergesi(const KisiHesabi& h, const HesapBaglami& b, int ay, const QString& anahtar) {
  const Rakamlar* r = ayinRakamlari(h, b, ay);
  if (!r) return Para();
  Para puan = r->Sb_SendikaYardimi();
  if (b.ay.Kazanc.BarajUstuSendikalar.contains(anahtar))
    if (const Para barajUstu = r->Sb_SendikaYardimiBarajUstu(); barajUstu > Para()) puan = barajUstu;
  return puan;
}

// Whether pay month `ay` pays the union payment (from the year the payment is an indicator).
bool odemeAyi(const HesapBaglami& b, int ay) {
  const QString aylar = b.ay.Sabit.Sb_SendikaYardimiAylari().trimmed();
  return ay >= 1 && ay <= aylar.size() && aylar.at(ay - 1) == u'1';
}

}  // namespace

std::optional<SendikaGostergeFarki> KendiSendikaGostergesi(const KisiHesabi& h, const HesapBaglami& b) {
  const QString sendika = h.Personel.Per_Sendika_Adi.trimmed();
  if (sendika.isEmpty() || CalismaYili(b) < kSendikaYardimiPuanIlkYil || !b.ayarlar.dahil(KazancSatiri::SendikaYardimi))
    return std::nullopt;
  const int ay = h.EsasAy;
  if (!odemeAyi(b, ay) || h.Sonuc.Per_SendikaYardimi.isZero()) return std::nullopt;
  const QString anahtar = INFRA::UpperTr(sendika);
  const Para kendi = b.ay.Kazanc.SendikaYardimlari.value(anahtar);
  if (kendi.isZero()) return std::nullopt;
  const Para ayin = aylikSendikaGostergesi(h, b, ay, anahtar);
  if (kendi == ayin) return std::nullopt;
  return SendikaGostergeFarki{sendika, kendi, ayin};
}

Para SendikaYardimiHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  const QString sendika = h.Personel.Per_Sendika_Adi.trimmed();
  if (sendika.isEmpty()) return Para();
  const auto& s = b.ay.Sabit;
  const int ay = h.EsasAy;  // the pay month (the base month of a difference period)
  double v = 0;
  if (CalismaYili(b) < kSendikaYardimiPuanIlkYil) {
    v = s.Sb_SendikaYardimi().toDouble();
  } else {
    if (!odemeAyi(b, ay)) return Para();
    // The union's own indicator, typed on its definition, holds in every payment month (the run
    // names a member it paid so when it differs from the month's: KendiSendikaGostergesi); else
    // the month's.
    const QString anahtar = INFRA::UpperTr(sendika);
    const KazancVerileri& k = b.ay.Kazanc;
    Para puan = k.SendikaYardimlari.value(anahtar);
    if (puan.isZero()) puan = aylikSendikaGostergesi(h, b, ay, anahtar);
    // A payment month without an indicator would pay the member nothing without a word.
    if (puan <= Para() && b.ayarlar.dahil(KazancSatiri::SendikaYardimi))
      throw IsHatasi(Sabitler::SendikaYardimiEksikMesaji(h.HesapPersonelNo, ay),
                     QStringLiteral("Hesaplama:SendikaYardimi"));
    v = s.Sb_Maas_Katsayisi() * puan.toDouble();
  }
  return Yuvarla(h, h.GunOrani * v);
}

Para TayinBedeliHesapla(KisiHesabi& h, const HesapBaglami& b) {
  // The points of the active month's row.
  const int cesit = h.Personel.Per_Tayin_Cesidi;
  double v = 0;
  if (cesit >= 1 && cesit <= 4) {
    // The working month's figures as the gate handed them out (none when it has no constants).
    const Rakamlar& r = AktifAy(b) == h.HesapAyi ? b.ay.Sabit : b.ay.AktifAy;
    const double puan = cesit == 1   ? r.Sb_Tayin().toDouble()
                        : cesit == 2 ? r.Sb_TayinKuvvetli().toDouble()
                        : cesit == 3 ? r.Sb_TayinHemsire().toDouble()
                                     : double(r.Sb_TayinZayif());
    v = b.ay.Sabit.Sb_Maas_Katsayisi() * puan;
  }
  Para t = Yuvarla(h, h.GunOrani * Yuvarla(h, v).toDouble());
  if (KazancParametreleriOku(b).TayinRaporKes == 1) t = TazminatRaporKesintisi(h, b, t, 0, 0, false);
  return Yuvarla(h, t);
}

Para LojmanTazminatiHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  if (!h.Personel.Per_Lojman_Tazminati_Var) return Para();
  const double ekGosterge = h.Sonuc.Per_FiiliEkGosterge;
  Para bant;
  for (const Sabitler::LojmanTazminati& l : b.ay.Kazanc.LojmanBantlari)
    if (ekGosterge >= l.Sb_Baslangic_EkGosterge.toDouble() && ekGosterge <= l.Sb_Bitis_EkGosterge.toDouble()) {
      bant = l.Sb_Tutar;
      break;
    }
  return Yuvarla(h, h.GunOrani * Yuvarla(h, bant).toDouble());
}

Para MakamTazminatiHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  const Para v = Yuvarla(h, b.ay.Sabit.Sb_Maas_Katsayisi() * h.Personel.Per_Makam_Gosterge);
  Para t = Yuvarla(h, h.GunOrani * v.toDouble());
  if (Aciga(h)) t = KesirUygula(h, t);
  return t;
}

Para IkinciGorevHesapla(const KisiHesabi& h, const HesapBaglami& b) {
  double v = 0;
  if (KazancParametreleriOku(b).IkinciGorevOtomatik) {
    if (h.Personel.Per_IkinciGorevOtomatik) v = 2 * (h.Sonuc.Per_Tutar + h.Sonuc.Per_EkTutar).toDouble() / 3;
  } else {
    v = h.Personel.Per_Gorev_2.toDouble();
  }
  return Yuvarla(h, h.GunOrani * Yuvarla(h, v).toDouble());
}

}  // namespace Hesaplama
