#pragma once
// The voucher's detail lists: "Sendika Detayı" (one row per union) and "BİREYSEL EMEKLİLİK
// ŞİRKETLER DETAYI" (one row per private-pension company). Each shows its list of the voucher's
// model (13 columns); closing it ("&Çıkış (Esc)") hides it, and the voucher sums its totals anew.
// The union list can grow by a row (Down on the last row, or Enter in the last cell) and is kept
// in the grid file "yazbrdsendika2.ss3" of the program folder when the dialog is left.

#include <QDialog>
#include <QString>

namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid
namespace mvx::ui {
class FormBehavior;
}
class QPushButton;

class frmGenelNakitFisiDetayi : public QDialog {
  Q_OBJECT
 public:
  frmGenelNakitFisiDetayi(const QString& ad, const QString& baslik, mvx::grid::Sheet& liste, QWidget* parent);
  mvx::grid::GridView* vspDetay() const { return vspDetay_; }

 protected:
  virtual void kapatirken() {}
  mvx::grid::Sheet& liste_;
  mvx::grid::GridView* vspDetay_;
  QPushButton* cmdCikis_;
  mvx::ui::FormBehavior* davranis_;
};

class frmGenelNakitFisiSendika : public frmGenelNakitFisiDetayi {
  Q_OBJECT
 public:
  static inline const QString kIzgaraDosyasi = QStringLiteral("yazbrdsendika2.ss3");
  frmGenelNakitFisiSendika(mvx::grid::Sheet& liste, const QString& programYolu, QWidget* parent);

 protected:
  void kapatirken() override;

 private:
  QString programYolu_;
};

class frmGenelNakitFisiBes : public frmGenelNakitFisiDetayi {
  Q_OBJECT
 public:
  frmGenelNakitFisiBes(mvx::grid::Sheet& liste, QWidget* parent);
};
