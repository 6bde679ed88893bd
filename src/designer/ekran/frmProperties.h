#pragma once
// "Özellikler": the font, alignment, borders, place, size and visibility of the selected elements
// in a two-column grid, changed for the whole selection at once; a list of the design's elements
// while one element is selected. Modeless and on top of the other windows.

#include <QWidget>
#include <functional>
#include <memory>

#include "designer/DizaynKayitlari.h"

class QComboBox;

namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid

namespace Dizayn {

class DizaynDeposu;

class frmProperties : public QWidget {
  Q_OBJECT
 public:
  explicit frmProperties(DizaynDeposu& depo, QWidget* parent = nullptr);
  ~frmProperties() override;

  // The design window redraws an element changed here (label, frame, toolbar).
  std::function<void(qint32 no)> sahaDegisti;
  // The user chose another element in the list: the design window makes it the selection.
  std::function<void(qint32 no)> secimDegisti;

  // Refreshes the grid and the list from the store's selection (colSecilenler, last = last frame).
  void UpdateForm();
  // A value chosen or typed in row 1..15 of the value column, applied to every selected element.
  void DegerUygula(int satir, const QString& metin);

  mvx::grid::GridView* vspOzellikler() const { return tablo_; }
  QComboBox* cmbSahalar() const { return cmbSahalar_; }

 private:
  void kaydiGoster(const clsSaha& e);
  bool yansitmadaMi() const;
  DizaynDeposu& depo_;
  QComboBox* cmbSahalar_;
  mvx::grid::GridView* tablo_;
  std::unique_ptr<mvx::grid::Sheet> satirlar_;
  bool yenileniyor_ = false;
};

}  // namespace Dizayn
