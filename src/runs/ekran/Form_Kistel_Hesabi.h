#pragma once
// "KISTEL MAAŞ HESAPLAMA": the partial month of the ticked persons of the active month, a number
// of days out of the month's days, into Personel_Kistel; the cancellation of their partial-month
// results, one person's results, the items to include and the salary lists. The check box "AGI ve
// GV kontrolu yapma" and the two day boxes reach the engine with this run only.

#include "runs/ekran/HesapFormu.h"

class QCheckBox;
class QLineEdit;

class Form_Kistel_Hesabi : public HesapEkrani::HesapFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Kistel_Hesabi");
  static inline const QString kBaslik = QStringLiteral("KISTEL MAAŞ HESAPLAMA");

  explicit Form_Kistel_Hesabi(const EkranIstegi& istek, QWidget* parent = nullptr);

 public slots:
  // "Hesapla" (F4).
  void Cmd_Hesap_Click();
  // "Kıstel Hesabı İptal Et" (F3).
  void cmdHesapSil_Click();

 private:
  QLineEdit *Txt_FarkGun_, *Txt_AyGun_;
  QCheckBox* agiGvdenBuyukseKontroluYapma_;
};
