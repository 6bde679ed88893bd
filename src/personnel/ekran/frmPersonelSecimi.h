#pragma once
// The personnel picker "Personel Seçimi": the persons of the period's month, all of them ("*") or
// those whose first name begins with a letter, with the leavers and the kinds the normal month does
// not pay marked in colour. "Personel &Seç", a double click or Enter on a row picks the row's person;
// "Çı&kış (Esc)" closes without a choice. The choice is the picker's result (secilen()); nothing
// is handed over through the program state.

#include <QDialog>
#include <optional>

#include "common/Donem.h"

class QPushButton;

namespace mvx::grid {
class GridView;
}

class frmPersonelSecimi : public QDialog {
  Q_OBJECT
 public:
  frmPersonelSecimi(const Donem& donem, const QString& SearchStr, QWidget* parent = nullptr);

  // The person picked; std::nullopt when the picker was closed without a choice.
  std::optional<long> secilen() const { return secilen_; }
  int satirSayisi() const;

  // Registers this picker as the program's personnel picker (Secimler::PersonelSeciciKaydet).
  static void Kaydet();

 private:
  void ListeyiDoldur();
  void Sec();

  Donem donem_;
  QString arama_;
  mvx::grid::GridView* vspPersonel_;
  QPushButton* cmdSec_;
  std::optional<long> secilen_;
};
