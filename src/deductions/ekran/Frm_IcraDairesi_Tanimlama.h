#pragma once
// "İCRA DAİRESİ TANIMİAMA": the enforcement offices of the shared database. The grid SPR_DETAY
// lists them; a click shows one in the boxes, where its code, IBAN, tax number and tax office are
// changed and saved ("&Kaydet"); "&Yeni Kayıt" empties the boxes for a new office (its name is
// typed only then), "Kayıt &Sil" deletes the office shown after a question. A name is changed
// through the panel " İCRA DAİRESİ ADI DEĞİŞTİRME " ("İcra Dairesi Adı Değiştirme"), which renames
// the office in the list and in the current payroll database's garnishment files. Every change
// needs the write right; leaving the office shown with unsaved edits asks "Bilgileriniz kayıt
// edilsin mi?".

#include <QDialog>
#include <QList>

#include "deductions/IcraDaireleri.h"
#include "shell/Haklar.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Frm_IcraDairesi_Tanimlama : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kBaslik = QStringLiteral("İCRA DAİRESİ TANIMİAMA");
  static inline const QString kKayitSorusu = QStringLiteral("Bilgileriniz kayıt edilsin mi?");

  explicit Frm_IcraDairesi_Tanimlama(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // Reloads the grid and shows the office of that name (the first row when none).
  void Yukle(const QString& goster = {});
  // Shows grid row `satir` in the boxes.
  void Goster(int satir);
  // "&Yeni Kayıt", "&Kaydet", "Kayıt &Sil".
  void YeniKayit();
  bool Kaydet();
  void Sil();
  // "İcra Dairesi Adı Değiştirme" and the panel's "&Tamam".
  void AdDegistirmePaneli();
  bool AdDegistir();
  // The save question when the boxes hold unsaved edits; false: stay (Cancel, or a failed save).
  bool kayitSor();

  QGroupBox* Frame14() const { return Frame14_; }

 private:
  EkranHaklari haklar_;
  QList<IcraDaireleri::Daire> daireler_;
  QString gosterilen_;   // the name of the office shown; empty for a new one
  bool yeni_ = false;    // "Y": a new office is being typed
  mvx::grid::GridView* SPR_DETAY_;
  QLineEdit *TXT_KODU_, *Text1_, *Text4_, *Text2_, *Text3_;
  QGroupBox* Frame14_;
  QLineEdit *Eski_kodu_, *Yeni_Kodu_;
  mvx::ui::FormBehavior* davranis_;
};
