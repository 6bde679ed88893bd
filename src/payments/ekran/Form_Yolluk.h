#pragma once
// "GEÇİCİ GÖREV YOLLUĞU" / "SÜREKLİ GÖREV YOLLUĞU": the domestic travel allowance of one person of
// the month, in the mode the menu chose ("GECICI_GOREV_YOLLUGU"). The user types the daily
// allowance and fills the grid; each row and the total row follow every change, and a new daily
// allowance recomputes every row. The grand total goes to the spending order. Nothing is stored
// but the permanent-duty rates (SurekliOranlar.INI).

#include <QDialog>
#include <QList>

#include "payments/Yolluk.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class AmountEdit;
class FormBehavior;
class MaskedDateEdit;
}  // namespace mvx::ui

class Form_Yolluk : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Yolluk");
  static inline constexpr int kSatirSayisi = 10;  // entry rows; row 11 is the total

  explicit Form_Yolluk(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Form_Yolluk() override;

  bool geciciGorev() const { return gecici_; }
  void Cmb_Ad_Soyad_Doldur();
  void CMD_HARCAMA_TALIMATI_Click();
  void cmdOranlar_Click();
  // "&Liste Al (F7)": the declaration of the chosen person (the narrow list in temporary duty).
  void Yazdir_Click();
  // The daily allowance box left: every row and the total again.
  void yevmiyeDegisti();

  mvx::grid::Sheet& geciciIzgara() { return spGecici_; }
  mvx::grid::Sheet& surekliIzgara() { return spSurekli_; }
  QWidget* oranlarPaneli() const { return fraOranlar_; }
  Para genelToplam() const;

 private:
  void olustur();
  void geciciDegisti(int c, int r);
  void surekliDegisti(int c, int r);
  void geciciYaz(int r);
  void surekliYaz(int r);
  void toplamlariYaz();

  EkranHaklari haklar_;
  bool gecici_ = true;
  Para gunluk_;
  QList<Odeme::GeciciSatir> gecSatirlar_;
  QList<Odeme::SurekliSatir> surSatirlar_;
  mvx::grid::Sheet spGecici_, spSurekli_;
  bool yukleniyor_ = false;

  QLineEdit *Txt_Kurulus_Adi_ = nullptr, *Txt_Butce_Yili_ = nullptr, *Txt_Ad_Soyad_ = nullptr, *Txt_Unvan_ = nullptr,
            *TxtAciklama_ = nullptr, *TXT_NEREDEN_ = nullptr, *Txt_Nereye_ = nullptr, *Txt_Kim_ = nullptr,
            *txtOncekiAvans_ = nullptr;
  QLineEdit *txtSabitKendisi_ = nullptr, *txtSabitAile_ = nullptr, *txtUcretKendisi_ = nullptr, *txtUcretAile_ = nullptr;
  QComboBox* Cmb_Ad_Soyad_ = nullptr;
  mvx::ui::AmountEdit* Txt_Bir_Gunluk_Yevmiye_ = nullptr;
  mvx::ui::MaskedDateEdit* txtAtamaTarihi_ = nullptr;
  QWidget* fraOranlar_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
