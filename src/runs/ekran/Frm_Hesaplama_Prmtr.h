#pragma once
// "Maaş Hesabı Parametreleri": the calculation switches of the active month and the largest share
// of net pay garnishments may take. Saved with "Ka&yıt (F2)" (or when leaving with changes, after
// the save question) with the write right the opener had; only what was changed is written. After
// a save the month's general parameters are made anew. The screen follows the working month: a
// month change asks about its edits first and then shows the new month's switches.

#include <QDialog>
#include <QHash>

#include "common/ekran/Komut.h"
#include "runs/HesapParametreleri.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QLineEdit;

namespace mvx::ui {
class FormBehavior;
}

class Frm_Hesaplama_Prmtr : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_Hesaplama_Prmtr");
  static inline const QString kBaslik = QStringLiteral("Maaş Hesabı Parametreleri");

  explicit Frm_Hesaplama_Prmtr(const EkranIstegi& istek, QWidget* parent = nullptr);

  mvx::ui::FormBehavior* davranis() const { return davranis_; }

 public slots:
  // F2: writes the changes; false when nothing could be written (no right, an invalid limit, no
  // row of the month, a database error).
  bool Kaydet();
  // The working month changed (the edits were asked about first): the new month's switches.
  void AyDegisti() { oku(); }

 private:
  void oku();

  EkranHaklari haklar_;
  Komutlar komutlar_;
  QHash<QString, QCheckBox*> kutular_;  // by column
  QLineEdit* txtMaksimumKesintiOrani_;
  HesapParametreleri::Degerler okunan_;
  mvx::ui::FormBehavior* davranis_;
};
