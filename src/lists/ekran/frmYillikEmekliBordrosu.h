#pragma once
// "YILLIK EMEKLİ KESENEKLERİ BORDROSU": the persons of the month (grid vspPersonel, tick in column
// 4, every row ticked; range boxes "Başlangıç" / "Bitiş"), the sources of the contributions, the
// difference periods of the year, the accounting office and the place printed in the header, and
// the paper: "A4 Yazıcı" or "Özel Form". "&Liste Al (F7)" previews the layout of the paper chosen
// when a person has a contribution; otherwise nothing is shown. Ticking the independently entered
// contributions unticks the four pay-run sources and ticking one of them unticks it.
//
// The pension-fund screens open it through the registry with the persons and choices
// (deductions/ekran/YillikEmekliBordrosu.h); istekUygula() applies them.

#include <QVariantMap>

#include "common/ekran/ListeFormu.h"
#include "lists/YillikEmekliBordrosu.h"
#include "shell/Haklar.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace frmYillikEmekliBordrosuDetay {
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  YillikEmekli::YillikEmekliListesi liste;
};
}  // namespace frmYillikEmekliBordrosuDetay

class frmYillikEmekliBordrosu : private frmYillikEmekliBordrosuDetay::Motor, public mvx::liste::ListeFormu {
 public:
  frmYillikEmekliBordrosu(const EkranHaklari& haklar, QWidget* parent = nullptr);

  YillikEmekli::YillikEmekliListesi& liste() { return Motor::liste; }

  // The values another screen hands over: "Personeller" (No, Adi, Gorevi), the five boxes,
  // "optA4", "TumFarklar". Returns whether it asks to print at once ("Yazdir").
  bool istekUygula(const QVariantMap& ozellikler);

  QCheckBox* Chk_Maas = nullptr;
  QCheckBox* Chk_Kistel = nullptr;
  QCheckBox* chk_Terfi = nullptr;
  QCheckBox* Chk_Fark = nullptr;
  QCheckBox* chkBagimsizEmekli = nullptr;
  QListWidget* Cmb_Fark = nullptr;
  QRadioButton* optA4 = nullptr;
  QRadioButton* optA3 = nullptr;
  QLineEdit* Txt_Saymanlik = nullptr;
  QLineEdit* Txt_ilce = nullptr;

  void secenekleriAl();

 private:
  bool yukleniyor_ = true;
};
