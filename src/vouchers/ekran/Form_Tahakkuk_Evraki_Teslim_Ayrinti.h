#pragma once
// "TAHAKKUK EVRAKI TESLİM LİSTESİ": the accrual documents of the ticked persons per personnel kind
// and pay source, handed over to the accounting office, and the free accrual document typed by
// hand ("SERBEST TAHAKKUK EVRAKI"). A failure to load is reported and this form does not open.

#include <QDialog>

#include "common/Donem.h"
#include "shell/Haklar.h"
#include "vouchers/TahakkukEvraki.h"
#include "vouchers/ekran/EkranOrtak.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
}  // namespace mvx::ui

class Form_Tahakkuk_Evraki_Teslim_Ayrinti : public QDialog {
  Q_OBJECT
 public:
  // nullptr when the load failed (after the error has been shown).
  static Form_Tahakkuk_Evraki_Teslim_Ayrinti* Ac(const EkranHaklari& haklar, QWidget* parent = nullptr);

  void setOnizleyici(EkranOrtak::Onizleyici o) { onizleyici_ = std::move(o); }
  void setOnaySecimi(std::function<void(QWidget*)> o) { onaySecimi_ = std::move(o); }
  TahakkukEvraki::Secenekler secenekler() const;
  QWidget* serbestPanel() const { return fraSerbestTahakkuk_; }

  void TahakkukEvraki();   // "Tahakkuk Evrakı (F7)"
  void SerbestYazdir();    // "&Liste Al" of the free document

 private:
  explicit Form_Tahakkuk_Evraki_Teslim_Ayrinti(const EkranHaklari& haklar, QWidget* parent);
  void olustur();
  void yukle();
  void yazdir(const QList<TahakkukEvraki::Satir>& satirlar);

  EkranHaklari haklar_;
  Donem donem_;
  QStringList giderler_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  EkranOrtak::Onizleyici onizleyici_;
  std::function<void(QWidget*)> onaySecimi_;

  mvx::grid::GridView* Sp_Personel = nullptr;
  QCheckBox *Chk_Maas = nullptr, *chk_Ogi = nullptr, *chk_EkDers = nullptr, *chk_Terfi = nullptr, *Chk_Kistel = nullptr,
            *chk_Diger = nullptr, *chk_Fark = nullptr;
  QListWidget* Cmb_Fark = nullptr;
  QLineEdit *TxtNumberList = nullptr, *TxtEkiBelgeAdedi = nullptr, *TxtGiderinTertibi = nullptr;
  mvx::ui::MaskedDateEdit* TxtDateList = nullptr;
  QWidget* anaCerceveler_ = nullptr;
  QWidget* fraSerbestTahakkuk_ = nullptr;
  mvx::grid::GridView* vaSpread1 = nullptr;
};
