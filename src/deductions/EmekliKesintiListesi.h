#pragma once
// "EMEKLİ KESİNTİ LİSTESİ" (frmEmekliKesintiListesi, layout ArEmekliKesintiListesi): the month's
// pension-fund contributions of the ticked persons, every kind of personnel, from the runs chosen.
//
// Per person p of month m (the working year's promotions only):
//   normal month (Personel_Aylik_Hesap, m): state += Per_EmekliKesenekDevlet + Per_GirisArtisi,
//     personal += Per_EmekliKesenekPersonel, and Per_GirisArtisi goes to "% 100 Artış" when the
//     person's promotion is paid in the salary (column 11), else to "İlk Giriş";
//   partial month (Personel_Kistel, m) and each chosen difference period (Personel_Aylik_Hesap,
//     12 + number): state += devlet + giriş, personal += personel, "İlk Giriş" += giriş;
//   promotions (Personel_Terfii, m): state += Per_Emeklilik_20 + Per_Artis_100_1, personal +=
//     Per_Emeklilik_15, "% 100 Artış" += Per_Artis_100_1.
// A person is listed when the four add up to more than 0. 41 lines a page group; the group
// footers carry the running totals.

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "deductions/KesintiKaynaklari.h"
#include "platform/money/Para.h"

#include <QStringList>
#include <array>

namespace EmekliKesintileri {

inline const QString kListeAdi = QStringLiteral("frmEmekliKesintiListesi");

// The four amounts and their total of one person.
struct Kesenek {
  Para devlet, kisi, giris, artis;
  Para toplam() const { return devlet + kisi + giris + artis; }
};
// The person's contributions of the period's month over the chosen runs (maas, kistel, fark with
// farkNolari, terfi of the choices); `terfiMaasta`: the promotion is paid in the salary.
Kesenek KesenekTopla(const Kesintiler::Kaynaklar& kaynaklar, qint32 kisiNo, bool terfiMaasta,
                     const Kesintiler::KaynakSecimi& s);

class EmekliKesintiListesi : public mvx::liste::ListeMotoru {
 public:
  // vaSpread1 (column 8 left empty).
  enum Sutunlar { sNo = 1, sAdSoyad, sGorev, sIsaret, sVergiNo, sSoyadAd, sGorevYeri, sBos, sSaymanlikNo,
                  sEmekliSicilNo, sTerfiMaasta };
  // vspBilgi.
  enum BilgiSutunlari { bNo = 1, bAdSoyad, bVergiNo, bSaymanlikNo, bEmekliNo, bGorev, bDevlet, bKisi, bGiris,
                        bArtis, bToplam, bGrup };
  static constexpr int kGrupSatiri = 41;

  explicit EmekliKesintiListesi(const Donem& donem);
  ~EmekliKesintiListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Kesintiler::KaynakSecimi& secenekler() { return secenekler_; }
  // The print grid from the ticked persons (the bulk listing calls it too).
  void BilgiHazirla(mvx::liste::ListeIlerleme& ilerleme);
  const QStringList& hatalar() const { return hatalar_; }

 protected:
  // Every person of the month, ticked; column 11 "1" when Per_TerfiOldu is 1 and the promotion
  // record says it is paid in the salary.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override { BilgiHazirla(ilerleme); }
  bool raporGerekli() const override { return bilgi().maxRows() > 0; }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Kesintiler::KaynakSecimi secenekler_;
  QStringList hatalar_;
};

}  // namespace EmekliKesintileri
