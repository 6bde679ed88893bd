#pragma once
// "PERSONEL TAHAKKUK BİLDİRİMİ": the monthly personnel accrual notice of a personnel group. "Tahakkuk
// Hesapla" (and a change of group or of the difference periods) computes it into the summary
// boxes and the sick-leave grid; "&Liste Al" prints what the boxes and the grid hold.

#include <QDialog>
#include <array>

#include "common/Donem.h"
#include "shell/Haklar.h"
#include "vouchers/TahakkukBildirimi.h"
#include "vouchers/ekran/EkranOrtak.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QRadioButton;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
class IntegerEdit;
class NumberEdit;
}  // namespace mvx::ui

class Form_Per_Tahakkuk_Bildirimi : public QDialog {
  Q_OBJECT
 public:
  // `sadeMenu`: opened from the simplified tabbed main window.
  Form_Per_Tahakkuk_Bildirimi(const EkranHaklari& haklar, bool sadeMenu, QWidget* parent = nullptr);

  void setOnizleyici(EkranOrtak::Onizleyici o) { onizleyici_ = std::move(o); }
  void setOnaySecimi(std::function<void(QWidget*)> o) { onaySecimi_ = std::move(o); }
  TahakkukBildirimi::Secenekler secenekler() const;

  void TahakkukHesapla();
  void Cmd_Liste_Al();

 private:
  void olustur();
  TahakkukBildirimi::Baski baski() const;

  EkranHaklari haklar_;
  Donem donem_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  EkranOrtak::Onizleyici onizleyici_;
  std::function<void(QWidget*)> onaySecimi_;
  bool yukleniyor_ = true;
  int ekDersAyi_ = 0;

  QCheckBox *CHK_ONCEKI_DONEM = nullptr, *Chkyeniliste = nullptr, *chkYonetmelik = nullptr;
  QComboBox* cmb_PersonelTuru = nullptr;
  QCheckBox *Chk_Maas = nullptr, *Chk_Kistel = nullptr, *chk_Terfi = nullptr, *chk_EkDers = nullptr,
            *Chk_FazlaMesai = nullptr, *chk_Fark = nullptr;
  QListWidget* Cmb_Fark = nullptr;
  QGroupBox* FRA_AY_SECIMI = nullptr;
  std::array<QRadioButton*, 2> OPT_ISLEM_AYI{};
  mvx::grid::GridView* sprRapor = nullptr;
  std::array<mvx::ui::IntegerEdit*, 5> sayilar_{};
  std::array<mvx::ui::NumberEdit*, 5> tahakkuklar_{}, netler_{};
};
