#pragma once
// "KİŞİSEL MAAŞ BORDROSU": the persons of the month (grid vspPersonel, all ticked, the range
// boxes "Başlangıç" and "Bitiş"), the kinds of pay, the chosen difference periods and special
// deductions and the footnote; "&Liste Al" (F7) previews the payslips of the ticked persons who
// have a result, in the grid's order. The list itself lives in KisiselBordro::KisiselBordroListesi.

#include "common/ekran/ListeFormu.h"
#include "payrolls/KisiselBordro.h"
#include "shell/Haklar.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace frmKisiselBordroDetay {
// The list is made before the form that shows it.
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  KisiselBordro::KisiselBordroListesi liste;
};
}  // namespace frmKisiselBordroDetay

class frmKisiselBordro : private frmKisiselBordroDetay::Motor, public mvx::liste::ListeFormu {
 public:
  explicit frmKisiselBordro(const EkranHaklari& haklar, QWidget* parent = nullptr);

  KisiselBordro::KisiselBordroListesi& liste() { return Motor::liste; }
  QCheckBox* Chk_Maas = nullptr;
  QCheckBox* Chk_Kistel = nullptr;  // "Chk_Kıstel"
  QCheckBox* chk_Terfi = nullptr;
  QCheckBox* chk_EkDers = nullptr;
  QCheckBox* chk_Fark = nullptr;
  QListWidget* Cmb_Fark = nullptr;
  QCheckBox* chk_OzelKesinti = nullptr;
  QListWidget* cmb_OzelKesinti = nullptr;
  QLineEdit* txtDipNot = nullptr;
  QLineEdit* txtPersonelBaslangic = nullptr;
  QLineEdit* txtPersonelBitis = nullptr;

  // Reads the options into the list (called whenever one changes).
  void secenekleriAl();
};

// The payslip of one person as the results screen of the salary runs prints it ("Yazdır (F9)"):
// the month index it shows and the run screen that opened it ("Form_Kistel_Hesabi",
// "frmFarkMaas", "Form_Fark_Hesabi" or another). Previewed modally over `sahip`; nothing is shown
// when the person has no result there. An error is reported and nothing is shown.
void KisiselBordroYazdir(qint32 kisiNo, int ay, const QString& calistiranForm, QWidget* sahip);
