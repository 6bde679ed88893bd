#pragma once
// "EK DERS HESAPLAMA PARAMETRELERİ": the extra-lesson options of EKDRSOGI.INI (EkDersSecenekleri.h).
// F2 saves (with the write right), Esc closes; leaving with unsaved ticks asks.

#include <QDialog>

#include "engine/AyarOkuyuculari.h"
#include "shell/EkranKaydi.h"

class QCheckBox;

namespace mvx::ui {
class FormBehavior;
}

class frmEkDersParametreleri : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmEkDersParametreleri");
  explicit frmEkDersParametreleri(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // The ticks as options, and the options into the ticks.
  Module_Ortak::EkdersSecenekleri secenekler() const;
  void goster(const Module_Ortak::EkdersSecenekleri& s);

 public slots:
  bool AyarlariKaydet();

 private:
  QCheckBox *Chk_OGI, *Chk_OGINormal, *Chk_OGIEmekli, *Chk_Icra, *Chk_IcraSsk, *chk_VergiIndirimi, *chkIssizlik,
      *chk_nafaka, *CHK_BES_MaasAlanlarEkdersKes, *CHK_BES_EkdersAlanlarEkdersKes, *CHK_VERGI_ISTISNASI_YAPMA;
  mvx::ui::FormBehavior* davranis_;
};
