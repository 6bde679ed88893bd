#pragma once
// The choice of the persons for whom the personnel notification form (Form 1) is printed
// (Form_MaliyeListeleri): every person of the active month by number, ticked; the layout
// Personel::ArBilgiFormu1yeni prints one form per ticked person, in the grid's order. An empty
// grid still opens the layout, which then prints nothing.

#include <QStringList>

#include "common/Donem.h"
#include "common/ListeMotoru.h"

namespace BildirimFormu {

inline const QString kFormAdi = QStringLiteral("Form_MaliyeListeleri");

class BildirimFormuListesi : public mvx::liste::ListeMotoru {
 public:
  // The selection grid vaSpread1.
  enum Sutunlar { sNo = 1, sAdSoyad, sIsaret };

  explicit BildirimFormuListesi(const Donem& donem);
  ~BildirimFormuListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  // The ticked person numbers, in the grid's order.
  QList<int> isaretliKisiler();
  // What the layout could not print, found before the preview.
  QStringList uyarilar() const override { return uyarilar_; }

 protected:
  // Every Personel_Genel row of the month, by person number, ticked.
  void personelleriOku() override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  QStringList uyarilar_;
};

}  // namespace BildirimFormu
