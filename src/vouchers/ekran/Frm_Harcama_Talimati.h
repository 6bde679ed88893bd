#pragma once
// "HARCAMA TALİMATI": the spending order of one pay run of the month for one personnel group. The
// screen shows a Harcama::HarcamaTalimati (the whole state and every rule) and only connects its
// controls to it. Callers that preset an order give a Harcama::OnAyar: the screen opens preset
// and calculated.

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

#include "shell/Haklar.h"
#include "vouchers/HarcamaTalimati.h"
#include "vouchers/ekran/EkranOrtak.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTabWidget;
namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class ListeSecimi;
}
namespace mvx::ui {
class DatePicker;
class FormBehavior;
}  // namespace mvx::ui

class Frm_Harcama_Talimati : public QDialog {
  Q_OBJECT
 public:
  // The form over an order loaded for the period in force; nullptr when the load failed (the
  // error box has told the user).
  static Frm_Harcama_Talimati* Ac(const EkranHaklari& haklar, std::optional<Harcama::OnAyar> onAyar = std::nullopt,
                                  QWidget* parent = nullptr);
  Frm_Harcama_Talimati(const EkranHaklari& haklar, std::unique_ptr<Harcama::HarcamaTalimati> talimat,
                       std::optional<Harcama::OnAyar> onAyar = std::nullopt, QWidget* parent = nullptr);
  ~Frm_Harcama_Talimati() override;

  Harcama::HarcamaTalimati& talimat() const { return *t_; }
  void setOnizleyici(EkranOrtak::Onizleyici o) { onizleyici_ = std::move(o); }

  void CMD_HESAPLA_Click();
  void CMD_YAZDIR_Click();
  void StandartYukle();            // "Standart Yükle", with its question
  void BelgeBilgileriniKaydet();   // "KAYDET" of the document frame

  QWidget* personelPaneli() const { return fraPersonel_; }
  QWidget* belgePaneli() const { return belgePaneli_; }
  QWidget* sendikaPaneli() const { return sendikaPaneli_; }
  QWidget* besPaneli() const { return besPaneli_; }

 private:
  void olustur();
  QWidget* sekmeSayfasi(int sekme);
  void turleriGoster();
  void sekmeyiGoster();
  void toplamlariGoster(int sekme);
  void belgeKutulariniAl();
  int aktifSatir() const;

  EkranHaklari haklar_;
  std::unique_ptr<Harcama::HarcamaTalimati> t_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  EkranOrtak::Onizleyici onizleyici_;
  bool yukleniyor_ = true;

  QTabWidget* SSTAB_BASLIK = nullptr;
  QListWidget* SSTAB_DETAY = nullptr;
  QStackedWidget* sayfalar_ = nullptr;
  mvx::grid::GridView* SPR_PERSONEL_TURU = nullptr;
  std::array<QCheckBox*, Harcama::kTurSayisi> turKutulari_{};
  QListWidget* Cmb_Fark = nullptr;
  QComboBox* Cmb_Ay1 = nullptr;
  QCheckBox* Chk_OncekiAyAdiCiksin = nullptr;
  mvx::ui::DatePicker* TXT_DUZENLEME_TARIHI = nullptr;
  std::array<mvx::grid::GridView*, Harcama::kSekmeSayisi + 1> SPR_DETAY{};
  std::array<std::array<QLineEdit*, 8>, Harcama::kSekmeSayisi + 1> toplamKutulari_{};
  QWidget* fraPersonel_ = nullptr;
  mvx::grid::GridView* Sp_Personel = nullptr;
  std::unique_ptr<mvx::liste::ListeSecimi> secim_;
  QWidget* belgePaneli_ = nullptr;
  QLineEdit *TXT_ADI_SOYADI = nullptr, *TXT_VKN = nullptr, *TXT_IBAN_NO = nullptr;
  QWidget* sendikaPaneli_ = nullptr;
  QWidget* besPaneli_ = nullptr;
  QLineEdit *TXT_SENDIKA_TUTARI = nullptr, *TXT_BES_TUTARI = nullptr;
};
