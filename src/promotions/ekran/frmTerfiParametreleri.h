#pragma once
// "Terfi Hesabı Parametreleri": the five promotion switches of the working month and, when opened
// from a promotion screen, the program's "İlk Ay %100 Artış Kesintisi Yapılsın". The switches are
// stored on F2 and when the form closes after a change, with the write right (without it they
// cannot be changed); a month without a constants row gets none. "&Çıkış (ESC)" and Esc also take
// the first-month option; the close box leaves it as it was.
//
// Request values: "IlkAyGizli" (the constants editor) hides the first-month option.

#include <QDialog>

#include "promotions/TerfiParametreleri.h"
#include "shell/EkranKaydi.h"

class QCheckBox;

namespace mvx::ui {
class FormBehavior;
}

class frmTerfiParametreleri : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmTerfiParametreleri");

  explicit frmTerfiParametreleri(const EkranIstegi& istek, QWidget* parent = nullptr);

  // F2: stores the five switches; false when nothing could be stored (the user was told).
  bool ParametreleriKaydet();

 protected:
  void keyPressEvent(QKeyEvent* olay) override;
  void closeEvent(QCloseEvent* olay) override;

 private:
  Terfi::TerfiParametreleri ekrandaki() const;

  EkranHaklari haklar_;
  QCheckBox* chkKidemTerfisiOtomatikYap_;
  QCheckBox* chkEmTazmOranFarkiAl_;
  QCheckBox* chkEmTazmOranFarkiIlkAy_;
  QCheckBox* chkLojmanTazmFarkiVer_;
  QCheckBox* CHK_BES_VAR_;
  QCheckBox* chkIlkAyArtisVar_;
  Terfi::TerfiParametreleri okunan_;
  bool satirVar_ = false;
  mvx::ui::FormBehavior* davranis_;
};
