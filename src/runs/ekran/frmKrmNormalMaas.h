#pragma once
// "NORMAL MAAŞ HESABI (TÜM KURUMLAR)": the normal run of the active month in every ticked
// institution (its persons of the month, its own items file and general parameters), and the
// deletion of the month's normal results of the ticked institutions; the messages of all
// institutions in one report at the end.

#include "runs/ekran/KurumHesapFormu.h"

class frmKrmNormalMaas : public HesapEkrani::KurumHesapFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmKrmNormalMaas");
  static inline const QString kBaslik = QStringLiteral("NORMAL MAAŞ HESABI (TÜM KURUMLAR)");

  explicit frmKrmNormalMaas(const EkranIstegi& istek, QWidget* parent = nullptr);

 public slots:
  // "Maaş Hesapla (F4)".
  void Cmd_Hesap_Click();
  // "Maaş Hesabı İptal Et".
  void cmdHesapSil_Click();
};
