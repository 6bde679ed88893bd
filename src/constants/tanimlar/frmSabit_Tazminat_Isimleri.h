#pragma once
// The screen "TAZMİNAT İSİMLERİ TANIMLAMA": the allowance items of the active month in the grid
// vaTazminat, row n = item n. Items 1 and 2 are fixed (their cells are locked, tinted yellow).
// Moving a row's whole content (the hidden column 11 included) to another row and saving renumbers
// the item and its per-title values. The screen follows the working month: a month change asks
// about its edits first and then shows the new month's items.

#include <QDialog>

#include "constants/TazminatIsimleri.h"
#include "shell/Haklar.h"

class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class frmSabit_Tazminat_Isimleri : public QDialog {
  Q_OBJECT
 public:
  explicit frmSabit_Tazminat_Isimleri(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmSabit_Tazminat_Isimleri() override;

  // Fills the grid with the active month's items (a month without items gets the five standard ones).
  void Tazminat_Bilgi_Oku();
  // Stores the grid's ten rows as the active month's items; true when stored.
  bool Tazminat_Bilgi_Yaz();
  // "Ka&yıt": the write right, then Tazminat_Bilgi_Yaz.
  bool Kaydet();
  // "Varsayılan Yükle".
  void VarsayilanYukle();
  // The working month changed (the edits were asked about first): the new month's items.
  Q_INVOKABLE void AyDegisti();

  mvx::grid::GridView& grid() const { return *grid_; }

 protected:
  void showEvent(QShowEvent* olay) override;

 private:
  void olustur();
  SabitTanimlar::TazminatKalemleri gridiOku() const;
  void gridiYaz(const SabitTanimlar::TazminatKalemleri& kalemler);
  void degisti();

  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  mvx::grid::GridView* grid_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  bool yukleniyor_ = false;
};
