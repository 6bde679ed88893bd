#include "deductions/RaporKesintisi.h"

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/AySabitleri.h"
#include "engine/HesapAdimlari.h"
#include "engine/Hesaplama.h"
#include "engine/KisiHesabi.h"
#include "engine/MotorPersonelKaydi.h"
#include "engine/SozlesmeliUcret.h"
#include "engine/TazminatKalemleri.h"
#include "payrolls/SonucSatiri.h"

namespace RaporKesintisi {

namespace {

constexpr int kSozlesmeli4B = 10;

// An amount as the list prints it and reads it back: two decimals.
Para basilan(const Para& p) { return MGenel::NullToCurrency(MGenel::FormatAmountPlain(QVariant::fromValue(p))); }

}  // namespace

std::optional<int> KesilecekGun(int sinir, int oncekiGun, int buAyGun) {
  if (buAyGun < 1 || sinir >= buAyGun + oncekiGun) return std::nullopt;
  if (oncekiGun < sinir) return std::max(0, buAyGun + oncekiGun - sinir);
  return buAyGun;
}

struct Hesaplayici::Veri {
  Donem donem;
  int sinir = 0;
  std::optional<Hesaplama::HazirAy> ay;
  Hesaplama::HesapAyarlari ayarlar;  // outside a run: every item counts
  QStringList hatalar;
};

Hesaplayici::Hesaplayici(const Donem& donem) : v_(std::make_unique<Veri>()) {
  v_->donem = donem;
  // The month's limit, contract amount and rate and the engine's month, from the gate of every
  // payment: a month it refuses deducts nothing from anyone and says why.
  try {
    Hesaplama::HazirAy ay = Hesaplama::HesabaHazirla(donem, donem.Ay);
    v_->sinir = int(ay->Sabit.Sb_Rapor_Siniri().toLongBankers());
    v_->ay = std::move(ay);
  } catch (const IsHatasi& e) {
    v_->hatalar << e.mesaj();
  } catch (const std::exception& e) {
    v_->hatalar << QStringLiteral("Ayın tazminat bilgileri okunamadı: %1").arg(HataMetni(e));
  }
}

Hesaplayici::~Hesaplayici() = default;

int Hesaplayici::sinir() const { return v_->sinir; }
const QStringList& Hesaplayici::hatalar() const { return v_->hatalar; }

std::optional<Satir> Hesaplayici::hesapla(qint32 kisiNo) const {
  const Donem& d = v_->donem;
  std::optional<Hesaplama::MotorPersonelKaydi> p = Hesaplama::MotorPersonelOku(d.BordroDb, kisiNo, d.Ay);
  if (!p || !v_->ay) return std::nullopt;
  // A calculation of its own: a whole month, every item, no sick-report cut.
  const Hesaplama::HesapBaglami b{d, *v_->ay, v_->ayarlar};
  Hesaplama::KisiHesabi h;
  h.HesapAyi = d.Ay;
  h.EsasAy = d.Ay;
  h.HesapPersonelNo = kisiNo;
  h.Personel = *p;
  h.PersonelTuru = p->Per_Ucretli;
  h.IslemKodu = p->Per_Kadro_Durumu.trimmed().left(2);
  h.GunOrani = 1;
  h.GunOrani30 = 1;
  h.MaasOraniEsas = Hesaplama::MaasOraniAyir(p->Per_Maas_Orani_Esas);
  Hesaplama::MaasOraniDenetle(kisiNo, h.MaasOraniEsas, QStringLiteral("RaporKesintisi:hesapla"));
  if (p->Per_Ucretli == kSozlesmeli4B) {
    // The deduction the salary makes: SGK's allowance for the report, on the whole month's contract.
    const Hesaplama::IsGoremezlikKesintisi k =
        Hesaplama::SozlesmeliRaporKesintisi(h, b, Hesaplama::SozlesmeAylikTutari(h, b));
    if (k.gun == 0) return std::nullopt;
    Satir s;
    s.sozlesmeli = true;
    s.gun = k.gun;
    s.kesinti = basilan(k.tutar);
    return s;
  }
  const std::optional<int> gun = KesilecekGun(v_->sinir, p->Per_Toplam_Rapor_Gun, p->Per_Bu_Ay_Rapor_Gun);
  if (!gun) return std::nullopt;
  Satir s;
  s.gun = *gun;
  h.Sonuc.Per_FiiliGosterge = (*v_->ay)->Gosterge(p->Per_Derece, p->Per_Kademe);
  h.Sonuc.Per_FiiliEkGosterge = (*v_->ay)->EkGosterge(p->Per_Derece, p->Per_Gorev.trimmed());
  s.isGuclugu = basilan(Hesaplama::TazminatlariHesapla(h, b, 2, false));
  s.egitim = basilan(Hesaplama::TazminatlariHesapla(h, b, 3, false));
  s.ozelHizmet = basilan(Hesaplama::TazminatlariHesapla(h, b, 4, false));
  if (const std::optional<SonucSatiri> r = SonucSatiriBul(
          d.BordroDb,
          QStringLiteral("SELECT * FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ? ORDER BY rowid LIMIT 1"),
          {kisiNo, d.Ay})) {
    s.odenenIsGuclugu = basilan(r->tutar(QStringLiteral("Per_IsGuclugu")));
    s.odenenEgitim = basilan(r->tutar(QStringLiteral("Per_Tazminat3")));
    s.odenenOzelHizmet = basilan(r->tutar(QStringLiteral("Per_Tazminat4")));
  }
  s.kesinti = (s.isGuclugu - s.odenenIsGuclugu) + (s.ozelHizmet - s.odenenOzelHizmet);
  return s;
}

}  // namespace RaporKesintisi
