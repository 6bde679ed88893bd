#pragma once
// The detailed bank list: for every person of the bank-list grid what he earned from the chosen
// sources, the allowance, each chosen special deduction in a column of its own (up to ten), the
// deductions total and the net paid, with page totals, the grand total and three signature
// blocks.
//
// The amounts are the builder's (BankaListesi::bilgiHazirla): the salary column holds the
// salary-type and difference amounts, the net column the amount to pay of the bank list and the
// transfer file (with the paymaster's pool), so the detailed list never disagrees with them. The
// allowance is listed beside the amounts as on the bank list; the entitlements total is the
// salary and extra-lesson amounts the net is made of.

#include <vector>

#include "bank/BankaListesi.h"
#include "bank/BankaRaporu.h"

namespace Banka {

class ArBankListDetay : public BankaRaporu {
  Q_OBJECT
 public:
  static inline constexpr int kEnFazlaTur = 10;

  // The message refusing a list of more kinds than it has columns; empty when the options fit.
  static QString denetle(const BankaListesiSecenekleri& secenekler);

  // `tutarlar`: the amounts of each vspBilgi row (BankaListesi::satirTutarlari). Throws IsHatasi
  // with denetle()'s message when more than ten kinds are deducted.
  ArBankListDetay(const mvx::grid::Sheet& vspBilgi, const std::vector<KisiTutarlari>& tutarlar,
                  const BankaListesiBaskisi& baski);

  // After a run: the report totals in their order (salary, extra lessons, allowance,
  // entitlements, kinds 1..10, deductions, net).
  const std::array<Para, 16>& genelToplam() const { return genel_; }

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;

 private:
  const mvx::grid::Sheet& bilgi_;
  const std::vector<KisiTutarlari>& tutarlar_;
  BankaListesiBaskisi baski_;
  std::array<Para, 16> satir_{}, sayfa_{}, genel_{};
};

}  // namespace Banka
