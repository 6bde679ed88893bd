#pragma once
// The screen "GÖREV VE TAZMİNAT TANIMLARI YÜKLEME": loads, for the active month and the duty
// group, the template's allowance items and the titles of Unvan.Nvx of the ticked kinds of
// institution with their per-title values. Shown modally when a payroll database has just been
// made and from the constants screen.

#include <QDialog>
#include <QString>
#include <QSet>

#include "common/Donem.h"

class QCheckBox;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class frmGorevDefault : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kTurYokNotu = QStringLiteral(
      "Bu türler okul türleridir. Kurumunuz okul değilse (ilçe/il müdürlüğü ve benzeri) uygun tür yoktur; "
      "görevleri \"Görev Tanımları\" ekranından kendiniz giriniz.");
  // Works on the period in force (durum().donem).
  explicit frmGorevDefault(bool yazmaHakki, QWidget* parent = nullptr);
  // Works on `donem` (the new payroll database being made).
  frmGorevDefault(const Donem& donem, bool yazmaHakki, QWidget* parent = nullptr);
  ~frmGorevDefault() override;

  // The whole load ("TAMAM" runs it, then closes the screen). True when something was loaded.
  bool Unvan_Tanimlamalari_Aktar();

  // The kinds of institution ticked in Sp_Kurum_Turu (1..5).
  QSet<int> secilenTurler() const;
  mvx::grid::GridView& kurumTurleri() const { return *grid_; }
  QCheckBox& chkSil() const { return *chkSil_; }

 private:
  Donem donem_;
  bool yazmaHakki_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  mvx::grid::GridView* grid_ = nullptr;
  QCheckBox* chkSil_ = nullptr;
};
