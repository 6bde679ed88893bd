#pragma once
// "FARK MAAŞ HESABI": sets a difference period of the institution up from the active month (its
// base month) and calculates it for the ticked persons: the period's description, days and
// coefficients, the items to include; the cancellation of the period's results of the ticked
// persons, one person's result and the salary lists.

#include "runs/ekran/HesapFormu.h"

namespace HesapEkrani {
class FarkSecimi;
class KatsayiPaneli;
}  // namespace HesapEkrani

class frmFarkMaas : public HesapEkrani::HesapFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmFarkMaas");
  static inline const QString kBaslik = QStringLiteral("FARK MAAŞ HESABI");

  explicit frmFarkMaas(const EkranIstegi& istek, QWidget* parent = nullptr);

  HesapEkrani::FarkSecimi* farkSecimi() const { return fark_; }
  HesapEkrani::KatsayiPaneli* katsayiPaneli() const { return katsayilar_; }

 public slots:
  // "Fark Hesapla".
  void Cmd_Hesap_Click();
  // "Fark Hesabı İptal Et".
  void cmdHesapSil_Click();

 private:
  HesapEkrani::FarkSecimi* fark_;
  HesapEkrani::KatsayiPaneli* katsayilar_;
};
