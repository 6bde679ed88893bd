#pragma once
// "SSK PRİM LİSTESİ": the month's insured staff of the chosen kinds with their days, base and
// premium shares over the ticked pay runs, ticked rows printed as the SGK premium list
// (declarations/SskPrimListesi.h) with the list's approval blocks.

#include <QDialog>

#include "declarations/SskPrimListesi.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class frmSskPrimListesi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kFormAdi = QStringLiteral("frmSskPrimListesi");
  frmSskPrimListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);

  void PersonelListele();
  // "&Liste Al": nothing for an empty grid.
  void Cmd_Print_Click();

  mvx::grid::GridView* vaSpread1() const { return vaSpread1_; }
  QCheckBox* CHK_ONCEKI_DONEM() const { return CHK_ONCEKI_DONEM_; }

 private:
  EkranHaklari haklar_;
  // The choices the grid was last listed with: where its premiums were read.
  SskPrim::Secim listelenen_;
  QComboBox* cmb_PersonelTuru_;
  QGroupBox* fraMaas_;
  QCheckBox *Chk_Maas_, *Chk_Kistel_, *chk_EkDers_, *Chk_FazlaMesai_, *chk_Fark_, *CHK_ONCEKI_DONEM_;
  QListWidget* Cmb_Fark_;
  mvx::grid::GridView* vaSpread1_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
