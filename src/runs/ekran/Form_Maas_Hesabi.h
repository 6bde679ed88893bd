#pragma once
// "NORMAL MAAŞ HESAPLAMA": the normal month of the ticked persons of the active month, the
// cancellation of their results, one person's results, the comparison with the previous month,
// the items to include, the calculation switches, the coefficients, the salary lists and the note
// on the income tax of the family and child allowance.

#include "runs/ekran/HesapFormu.h"

class QLabel;

class Form_Maas_Hesabi : public HesapEkrani::HesapFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Maas_Hesabi");
  static inline const QString kBaslik = QStringLiteral("NORMAL MAAŞ HESAPLAMA");
  // The file of the tax note in the program folder.
  static inline const QString kTebligDosyasi = QStringLiteral("145_Nolu_Gelir_Vergisi_Tebligi.RTF");

  explicit Form_Maas_Hesabi(const EkranIstegi& istek, QWidget* parent = nullptr);

  QFrame* vergiPaneli() const { return fraVergi_; }

 public slots:
  // "Maaş Hesapla (F4)".
  void Cmd_Hesap_Click();
  // "Maaş Hesabı İptal Et" (F3).
  void cmdHesapSil_Click();

 private:
  void vergiPaneliYap();

  QFrame* fraVergi_ = nullptr;
};
