#pragma once
// The screen "Görev Tanımlamaları Sağlık Personeli": every stored title of every duty group with
// its contract amount; the ticked titles are added to the active group (or moved to its end there)
// by "Ka&yıt". Titles already stored anywhere are locked, tinted and unticked at every activation.
// The constants screen shows it modally.

#include <QDialog>

#include "shell/Haklar.h"

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class frmGorevTanimlariSaglikPersoneli : public QDialog {
  Q_OBJECT
 public:
  explicit frmGorevTanimlariSaglikPersoneli(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmGorevTanimlariSaglikPersoneli() override;

  // Fills the list with every stored title and its contract amount.
  void vspGorevleriYaz();
  // Locks, tints and unticks the rows whose title is stored in some group.
  void KayitliGorevleriKilitle();
  // "Ka&yıt"; true when stored.
  bool Kaydet();
  // "Tümü İşaretli" / "Tümü İşaretsiz".
  void TumunuIsaretle(bool isaretli);

  mvx::grid::GridView& grid() const { return *grid_; }

 protected:
  bool event(QEvent* olay) override;

 private:
  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  mvx::grid::GridView* grid_ = nullptr;
};
