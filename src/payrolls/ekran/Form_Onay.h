#pragma once
// "ONAY SEÇİMİ": the five approval texts of the working month and the blocks a printed list
// prints. The list form opens it from its "Onay Seçimi" button, modal over itself, for its own
// list name (never whatever list was opened last):
//
//   form->setOnaySecimi(OnaySecimiAc(QStringLiteral("frmKisiselBordro"), istek.haklar));
//
// A click on a block's frame ticks or unticks it (ticked frames are pale yellow). "Çı&kış" and
// Esc save what changed and close; closing the window otherwise asks before changes are lost.
// Without the write right the texts are read-only and a change is refused with the rights
// message. The texts belong to the month's constants row: in a month without constants they are
// not editable (the dialog says so) and only the ticks are saved.

#include <QDialog>
#include <array>
#include <functional>

#include "payrolls/OnaySecimi.h"
#include "shell/Haklar.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mvx::ui {
class FormBehavior;
}

class Form_Onay : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kSabitYok = QStringLiteral("Bu ay için sabit bilgi girilmemiş.");

  // The dialog of list `listeAdi` in the working month; it loads at once (a failed read is
  // reported and the dialog then shows read-only and saves nothing).
  Form_Onay(const QString& listeAdi, bool yazmaHakki, QWidget* parent = nullptr);

  const QString& listeAdi() const { return listeAdi_; }
  // Block 1..5, line 1..3.
  QLineEdit* satirKutusu(int blok, int satir) const { return satirlar_[size_t(blok - 1)][size_t(satir - 1)]; }
  QGroupBox* blokCercevesi(int blok) const { return cerceveler_[size_t(blok - 1)]; }
  bool secili(int blok) const { return onaylar_.secili[size_t(blok - 1)]; }

  // A click on block 1..5: its tick turns over (with the write right).
  void blokTiklandi(int blok);
  // The save step of "Çı&kış" and Esc; false when a write failed (the dialog then stays).
  bool OnaylariKaydet();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void OnaylariYukle();
  void renkbelirle();
  void saltOkunurYap();

  QString listeAdi_;
  bool yazmaHakki_;
  bool yuklendi_ = false;
  OnaySecimi::Onaylar onaylar_;
  bool secimDegisti_ = false;
  bool metinDegisti_ = false;
  mvx::ui::FormBehavior* davranis_;
  std::array<QGroupBox*, OnaySecimi::kBlokSayisi> cerceveler_{};
  std::array<std::array<QLineEdit*, OnaySecimi::kSatirSayisi>, OnaySecimi::kBlokSayisi> satirlar_{};
  QLabel* sayi_;
  QLabel* uyari_;
  QCheckBox* ortala_;
  QPushButton* cikis_;
};

// What "Onay Seçimi" of a list form does (ListeFormu::setOnaySecimi): Form_Onay of list
// `listeAdi`, modal over the form, with the rights the list form was opened with.
std::function<void(QWidget* sahip)> OnaySecimiAc(const QString& listeAdi, const EkranHaklari& haklar);
