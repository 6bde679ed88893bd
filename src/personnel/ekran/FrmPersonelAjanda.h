#pragma once
// The person picker of the service record "Personel Seçimi (Çift Tıklayın Veya Enter)": the persons
// of the period's month with their Mebsis numbers. A double click on a row or Enter picks it; Esc
// closes without a choice. The pick is the picker's result; an empty list picks nothing.

#include <QDialog>
#include <optional>

#include "common/Donem.h"

namespace mvx::grid {
class GridView;
}

struct AjandaSecimi {
  long no = 0;
  QString ad, soyad, mebsisNo;
};

class FrmPersonelAjanda : public QDialog {
  Q_OBJECT
 public:
  explicit FrmPersonelAjanda(const Donem& donem, QWidget* parent = nullptr);

  const std::optional<AjandaSecimi>& secim() const { return secim_; }
  // Puts the focus on the grid.
  void FocusTest();

 private:
  void Sec(int satir);

  mvx::grid::GridView* SpPersonnel_;
  std::optional<AjandaSecimi> secim_;
};
