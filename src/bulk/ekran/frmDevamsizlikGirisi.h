#pragma once
// "PERSONEL DEVAMSIZLIK GİRİŞİ" (bulk/Devamsizlik.h): the temporary staff of the month with a day
// code per day of the insurance month. "Ka&yıt (F2)" saves (with the write right); leaving the grid
// with unsaved changes asks to save; "&Liste Al" prints the absence form of the grid.

#include <QDialog>

#include "bulk/Devamsizlik.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class MaskedDateEdit;
}

class frmDevamsizlikGirisi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = Devamsizlik::kFormAdi;

  explicit frmDevamsizlikGirisi(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~frmDevamsizlikGirisi() override;

  mvx::grid::GridView* izgara() const { return Sp_Personnel_; }
  mvx::grid::Sheet& personel() { return tablo_; }
  bool degisti() const { return degisti_; }

  // The dates, the caption and the day headers of the insurance month.
  void Takvim_Yukle();
  // The grid for a tab ("*" or a letter).
  void PersonelListele(const QString& harf = QStringLiteral("*"));
  // "Ka&yıt (F2)"; false when nothing was saved.
  bool DevamsizlikKaydet();
  // "&Liste Al"; the preview goes to `onizleyici` when set (tests).
  void Yazdir_Click();
  std::function<void(std::unique_ptr<rpt::Report>)> onizleyici;
  // Leaving the grid with unsaved changes: the question, Yes saves.
  void IzgaradanCikis();

 protected:
  // Coming to the front puts the focus on the grid (not when the screen's own question closes).
  void changeEvent(QEvent* olay) override;

 private:
  EkranHaklari haklar_;
  mvx::grid::Sheet tablo_;
  mvx::grid::GridView* Sp_Personnel_;
  mvx::ui::MaskedDateEdit *TXT_BASLAMA_TARIHI_, *TXT_BITIS_TARIHI_, *TXT_LISTE_TARIHI_;
  QCheckBox* CHK_DEVAMSIZLIGI_OLMAYAN_CIKMASIN_;
  Devamsizlik::Takvim takvim_;
  QString harf_ = QStringLiteral("*");
  bool degisti_ = false;
  bool yaziyor_ = false;
  bool soruyor_ = false;
  bool soruKapaniyor_ = false;  // deactivated by the question: its closing is no coming to the front
};
