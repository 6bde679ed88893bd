#pragma once
// "FARK MAAŞ HESABI (TÜM KURUMLAR)": one difference period set up from the active month and
// calculated in every ticked institution with the same description, days, coefficients and items
// to include; the deletion of the period's results in the ticked institutions.

#include "runs/ekran/KurumHesapFormu.h"

namespace HesapEkrani {
class FarkSecimi;
class KatsayiPaneli;
}  // namespace HesapEkrani

class frmKrmFarkMaas : public HesapEkrani::KurumHesapFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmKrmFarkMaas");
  static inline const QString kBaslik = QStringLiteral("FARK MAAŞ HESABI (TÜM KURUMLAR)");

  explicit frmKrmFarkMaas(const EkranIstegi& istek, QWidget* parent = nullptr);

  HesapEkrani::FarkSecimi* farkSecimi() const { return fark_; }
  HesapEkrani::KatsayiPaneli* katsayiPaneli() const { return katsayilar_; }

 public slots:
  // "Fark Hesapla (F4)".
  void Cmd_Hesap_Click();
  // "Fark Hesabı İptal Et".
  void cmdHesapSil_Click();

 private:
  HesapEkrani::FarkSecimi* fark_;
  HesapEkrani::KatsayiPaneli* katsayilar_;
};
