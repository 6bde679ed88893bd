#pragma once
// The frame "Maaş Seçenekleri" of the deduction list forms: the payments a list reads
// (Chk_Maas "Normal Maaş Dahil", Chk_Kıstel "Kıstel Maaş Dahil", optionally chk_EkDers "Ek Ders
// Dahil") and the frame "Fark Seçenekleri" with chk_Fark "Fark Dahil" and the month's difference
// periods in the multi-select list Cmb_Fark (every period chosen).

#include <QGroupBox>

#include "common/Donem.h"
#include "deductions/SonucKaynaklari.h"

class QCheckBox;
class QListWidget;

class KaynakCercevesi : public QGroupBox {
  Q_OBJECT
 public:
  KaynakCercevesi(const Donem& donem, bool ekDers, QWidget* parent = nullptr);

  QCheckBox* Chk_Maas;
  QCheckBox* Chk_Kistel;             // "Chk_Kıstel"
  QCheckBox* chk_EkDers = nullptr;   // only with ekDers
  QCheckBox* chk_Fark;
  QListWidget* Cmb_Fark;
  QGroupBox* fraFarkSecenekleri;

  // The payments as ticked (the extra-lesson months are the caller's).
  Kesintiler::KaynakSecimi secim() const;

 signals:
  void degisti();
};
