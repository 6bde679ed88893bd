#pragma once
// The detailed bank list: for every person of the bank-list grid what he earned from the chosen
// sources, the allowance, each chosen special deduction in a column of its own (up to ten), the
// deductions total and the net paid, with page totals, the grand total and three signature
// blocks.
//
// The amounts are the builder's (BankaListesi::bilgiHazirla): the salary column holds the
// salary-type and difference amounts, the net column the amount to pay of the bank list and the
// transfer file (with the paymaster's pool), so the detailed list never disagrees with them. The
// entitlements total is the salary, extra-lesson and allowance columns beside it; as the salary
// take-home already holds the allowance, the allowance is deducted back in a column of its own
// ("MAAŞA DAHİL A.G.İ.") before the net, so that entitlements less deductions less that column is
// the net of every line but the paymaster's (whose net also carries the pool).

#include <vector>

#include "bank/BankaListesi.h"
#include "bank/BankaRaporu.h"

namespace Banka {

class ArBankListDetay : public BankaRaporu {
  Q_OBJECT
 public:
  static inline constexpr int kEnFazlaTur = 10;
  // The amounts of a line and of the totals, in order: salary, extra lessons, allowance,
  // entitlements, kinds 1..10, deductions, the allowance deducted back, net.
  static inline constexpr int kTutarSayisi = 17;
  static inline constexpr size_t kNet = 16;
  using Tutarlar = std::array<Para, kTutarSayisi>;

  // The message refusing a list of more kinds than it has columns; empty when the options fit.
  static QString denetle(const BankaListesiSecenekleri& secenekler);

  // `tutarlar`: the amounts of each vspBilgi row (BankaListesi::satirTutarlari). Throws IsHatasi
  // with denetle()'s message when more than ten kinds are deducted.
  ArBankListDetay(const mvx::grid::Sheet& vspBilgi, const std::vector<KisiTutarlari>& tutarlar,
                  const BankaListesiBaskisi& baski);

  // After a run: the report totals in their order (above).
  const Tutarlar& genelToplam() const { return genel_; }

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;

 private:
  const mvx::grid::Sheet& bilgi_;
  const std::vector<KisiTutarlari>& tutarlar_;
  BankaListesiBaskisi baski_;
  Tutarlar satir_{}, sayfa_{}, genel_{};
};

}  // namespace Banka
