#pragma once
// The screen "BANKA TANIMLARI (TÜM KURUMLAR İÇİN)": the banks every institution shares, edited in
// one grid (Sp_Bankalar: "Kodu", "Banka Adı", "Banka Dosya Adı (E_Mail/Disket)", at least 10 rows)
// and written back as a whole by "K&ayıt" once every row is checked (BankaTanimKayit.h).
// "İptal Et" removes the current row's bank from the grid (stored at the next save) unless a
// branch, a layout or an institution's bank uses it; "Varsayılan Bankaları Yükle" shows the
// template's banks, stored only by a save.

#include <QDialog>

#include "shell/Haklar.h"

class QPushButton;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Form_BankaTanimlamalari : public QDialog {
  Q_OBJECT
 public:
  explicit Form_BankaTanimlamalari(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~Form_BankaTanimlamalari() override;

  // Fills the grid from Bankalar.
  void BankalariDoldur();
  // "K&ayıt": true when stored.
  bool Kaydet();
  // "İptal Et".
  void BankaIptal();
  // "Varsayılan Bankaları Yükle".
  void VarsayilanlariYukle();

  mvx::grid::GridView& grid() const { return *grid_; }
  mvx::ui::FormBehavior& davranis() const { return *davranis_; }

 protected:
  void showEvent(QShowEvent* olay) override;

 private:
  void olustur();
  void doldur(const QList<struct BankaSatirGorunumu>& satirlar);
  bool yazmaHakki();

  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  mvx::grid::GridView* grid_ = nullptr;
  bool yukleniyor_ = false;
};
