#pragma once
// The reference-code editor "Bilgi Tanımlama": the groups of Tanimlamalar on the left, the codes
// of the chosen group on the right; save, add and delete rows, load the default codes.

#include <QDialog>
#include <QList>

#include "shell/Haklar.h"
#include "shell/kayit/TanimKodlari.h"

class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Bilgi_Tanimlama : public QDialog {
  Q_OBJECT
 public:
  explicit Bilgi_Tanimlama(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // Fills the group grid from the table, each group once in index order.
  void kodlari_yukle();
  // Saves the code grid into the chosen group. False when nothing was saved: a duplicate code
  // (the user was told which rows), no group chosen, or the database refused (told too).
  bool Kayit_Islemi();

  // The group whose codes are shown; empty when none.
  QString aktifGrup() const { return grup_; }
  // The code grid's rows as they stand (for the save and for tests).
  QList<Tanimlar::TanimSatiri> kodSatirlari() const;
  mvx::ui::FormBehavior& davranis() const { return *davranis_; }

 private:
  void grupKodlariniYukle(int satir);
  void ilkGrubuYukle();
  void kaydetTiklandi();
  void satirEkle();
  void satirSil();
  void varsayilanlariYukle();
  void cikis();
  void degisti(bool kayitAcilsin);
  bool kodGridiTusu(int key);
  bool eventFilter(QObject* nesne, QEvent* olay) override;

  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_;
  mvx::grid::GridView* spreadKod_;
  mvx::grid::GridView* spreadKodAciklama_;
  QPushButton* cmdVarsayilan_;
  QPushButton* cmdKayit_;
  QString grup_;
  int sonSutun_ = 2;  // the code grid's last column
};
