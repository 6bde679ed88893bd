#pragma once
// The bank list (ArBankaListesi: one line per paid person of vspBilgi, handed to the bank or,
// titled "MALİYE LİSTESİ", to the finance office) and the institution summary
// (ArBankaKurumIcmali: one line per row of vspKurumBilgi with the institution's account).
//
// Lines come in page groups of 42 (the summary: 36); every group ends with a "TOPLAM" line of
// running totals that are never reset, so the last one holds the grand totals. The report footer
// counts the lines and carries the approval blocks of the print.

#include "bank/BankaRaporu.h"

namespace Banka {

// What the bank list and the institution summary share: six amounts a line, the group footer's
// "TOPLAM" of running totals, the hidden page footer's and the closing section with the count of
// lines and the net total.
class ToplamliBankaRaporu : public BankaRaporu {
 protected:
  using BankaRaporu::BankaRaporu;
  // The sections after the detail, for the columns `kolonlar`; `sayiBasligi` before the count
  // ("PERSONEL SAYISI :"), the page footer `sayfaAltligiYuksekligi` high.
  void toplamBolumleriniKur(const std::vector<Kolon>& kolonlar, const QString& sayiBasligi, int sayfaAltligiYuksekligi);

  std::array<Para, 6> satirTutari_{}, toplam_{};
};

class ArBankaListesi : public ToplamliBankaRaporu {
  Q_OBJECT
 public:
  static inline constexpr int kGrupSatiri = 42;
  ArBankaListesi(const mvx::grid::Sheet& vspBilgi, const BankaListesiBaskisi& baski);

  // After a run: the totals of the printed lines (first amount as shown, second, third,
  // allowance, special deductions as shown, net).
  const std::array<Para, 6>& toplamlar() const { return toplam_; }

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;

 private:
  const mvx::grid::Sheet& bilgi_;
  BankaListesiBaskisi baski_;
};

class ArBankaKurumIcmali : public ToplamliBankaRaporu {
  Q_OBJECT
 public:
  static inline constexpr int kGrupSatiri = 36;
  ArBankaKurumIcmali(const mvx::grid::Sheet& vspKurumBilgi, const BankaListesiBaskisi& baski);

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;

 private:
  const mvx::grid::Sheet& kurumBilgi_;
  BankaListesiBaskisi baski_;
};

// The period a bank list prints: the month's name, "/" and the year; with `oncekiAy` the month
// before (December of the year before in January).
QString donemMetni(int ay, int yil, bool oncekiAy);

}  // namespace Banka
