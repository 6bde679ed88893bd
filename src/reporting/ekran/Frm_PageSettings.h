#pragma once
// The form "Kağıt Ayarları": a printed list's own left, right and top margin and paper, opened
// modally from the preview tool "Kağıt Ayarı" with Aktif_Liste set to the layout on show.
//
// Each margin is a scroll bar of whole steps from -30 to 100; a step is 100 twips, and the label
// under it shows the steps and the length they give ("10 (1,76 cm)"). "K&aydet ve Göster" stores
// the settings under the layout's name and runs the layout again, so the preview behind the form
// shows them; the form stays open. "Standart değerleri yükle" takes the layout's values from the
// template Sabit.mdx (found as the database opener finds its templates: the installed templates
// only), without saving them. "Çı&kış" asks to save
// unsaved changes.

#include "platform/report/Report.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

class Frm_PageSettings : public QDialog {
  Q_OBJECT
 public:
  explicit Frm_PageSettings(QWidget* parent = nullptr);
  ~Frm_PageSettings() override;

  // The layout whose settings are edited; set by the opener before the form is shown.
  QPointer<rpt::Report> Aktif_Liste;

  // Fills the program-wide page settings of the layout (see SayfaAyarlari::SayfaAyarlarOku).
  static void SayfaAyarlarOku(const rpt::Report& rapor);

  // Fills the controls from Aktif_Liste's settings (done on every show). A value a scroll bar
  // cannot take leaves it as it was; a paper code not in the list leaves the list as it was.
  void ayarlariGoster();
  // "K&aydet ve Göster": stores the settings and runs the layout again. A failure is reported
  // and leaves the save button enabled. True when saved.
  bool kaydetVeGoster();
  // "Standart değerleri yükle".
  void standartDegerleriYukle();
  // "Çı&kış" (also Esc and the window's close button).
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void etiketleriYaz();
  void degisti();

  std::array<QScrollBar*, 3> bosluk_{};
  std::array<QLabel*, 3> etiket_{};
  QComboBox* kagitTipi_ = nullptr;
  QPushButton* kaydet_ = nullptr;
  QPushButton* standart_ = nullptr;
  QPushButton* cikis_ = nullptr;
  bool yukleniyor_ = false;
};
