#pragma once
// "Terfi Yapacak Personel Listesi": the persons whose seniority promotion the salary run will make
// this month, shown by the personnel entry form when it opens (request value "Satirlar": one list
// per person: number, name, seniority and actual-grade promotion dates, the kind's caption and the
// new seniority years). "&Liste Al" (F7) prints them; "Bu iletiyi tekrar gösterme." turns the
// notice off for the month: the month's Sb_Terfi_Per_Goster is written when the form closes, only
// when that changes it, with the write right, and never into a month without constants.

#include <QDialog>

#include "shell/EkranKaydi.h"

class QCheckBox;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Form_Otomatik_Kidem_Yili_Liste : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Otomatik_Kidem_Yili_Liste");

  explicit Form_Otomatik_Kidem_Yili_Liste(const EkranIstegi& istek, QWidget* parent = nullptr);

  mvx::grid::GridView* izgara() const { return vaSpread1_; }
  QCheckBox* tekrarGosterme() const { return Check1_; }
  // "&Liste Al": the layout of the grid in the preview.
  void Command1_Click();

 protected:
  void closeEvent(QCloseEvent* olay) override;

 private:
  EkranHaklari haklar_;
  mvx::grid::GridView* vaSpread1_;
  QCheckBox* Check1_;
  mvx::ui::FormBehavior* davranis_;
};
