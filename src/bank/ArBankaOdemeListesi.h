#pragma once
// The payment list over chosen institutions (ArBankaOdemeListesi: one line per institution of the
// payment list's grid) and its İş Bankası form (ArIsBankasiOdemeListesi: the institution grid of
// the İş Bankası e-mail, without the tax and accounting-office columns).
//
// Lines come in blocks of 42; each block ends with "Satır Toplamları", running totals never
// reset, so the last one holds the grand totals. The report footer counts the institutions and
// carries the signatures of the institution in force: the paymaster, the accrual officer, the
// authorising officer and the accounting office.

#include "bank/BankaRaporu.h"
#include "common/Donem.h"

namespace Banka {

// What the payment lists print besides their rows.
struct OdemeListesiBaskisi {
  int ay = 1;        // the working month index
  int yil = 0;       // the working year
  QString tarih;     // today's date as the footer shows it
  // Names and titles of the signatures.
  QString mutemetAdi, mutemetUnvani, tahakkukAdi, tahakkukUnvani, itaAmiriAdi, itaAmiriUnvani, malMuduru,
      malMuduruUnvani;
  // From the period: the month's constants row of its institution (all empty without one) and
  // today's date.
  static OdemeListesiBaskisi donemden(const Donem& donem);
};

class ArBankaOdemeListesi : public BankaRaporu {
  Q_OBJECT
 public:
  static inline constexpr int kGrupSatiri = 42;
  // The grid of KrmBankaOdemeListesi (columns OdemeSutunu).
  ArBankaOdemeListesi(const mvx::grid::Sheet& vspBilgi, const OdemeListesiBaskisi& baski);

  // After a run: the totals of the three amount columns.
  const std::array<Para, 3>& toplamlar() const { return toplam_; }

 protected:
  // The columns read: name, branch/account, bank, the three amounts, tax number and accounting
  // office code (0: not in the layout).
  struct Sutunlar {
    int kurumAdi, subeHesap, bankaAdi, eleGecen, ogi, net, vergiNo, saymanlik;
  };
  ArBankaOdemeListesi(const QString& ad, const mvx::grid::Sheet& tablo, const OdemeListesiBaskisi& baski,
                      const Sutunlar& sutunlar, const std::vector<Kolon>& kolonlar);

  void listeBasladi() override;
  bool satirDoldur(int satir) override;

 private:
  const mvx::grid::Sheet& tablo_;
  OdemeListesiBaskisi baski_;
  Sutunlar sutunlar_;
  std::array<Para, 3> satirTutari_{}, toplam_{};
};

class ArIsBankasiOdemeListesi : public ArBankaOdemeListesi {
  Q_OBJECT
 public:
  // The institution grid of the İş Bankası e-mail: name 2, branch/account 13, bank 14, amounts
  // 7, 10 and 12.
  ArIsBankasiOdemeListesi(const mvx::grid::Sheet& vspKurumBilgi, const OdemeListesiBaskisi& baski);
};

}  // namespace Banka
