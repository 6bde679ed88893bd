#pragma once
// "NUVEX GENEL MAAŞ BORDROSU": the monthly payroll of the institution in force. The user ticks
// persons, chooses the kinds (normal month, partial month, chosen difference periods, promotions),
// how they merge into lines, the order, the approval blocks and the paper, and presses
// "&Liste Al"; the print grid is built and the A3 or A4 payroll previewed.
//
// The screen that opens it presets the kinds ("frmFarkMaas": differences, "Form_Kistel_Hesabi":
// the partial month, "Terfi": promotions only; anything else the normal month). Its print
// settings, approvals and copies are kept under "frmGenelMaasBordrosu", whoever opens it.

#include "common/ekran/ListeFormu.h"
#include "payrolls/GenelMaasBordrosu.h"

class QCheckBox;
class QListWidget;
class QRadioButton;

namespace MaasBordrosu {
// The payroll list the form shows; it lives as long as the form.
struct BordroListesiSahibi {
  explicit BordroListesiSahibi(const Donem& donem) : liste_(donem) {}
  GenelMaasBordrosu liste_;
};
}  // namespace MaasBordrosu

class frmGenelMaasBordrosu : private MaasBordrosu::BordroListesiSahibi, public mvx::liste::ListeFormu {
 public:
  static inline const QString kBaslik = QStringLiteral("NUVEX GENEL MAAŞ BORDROSU");

  explicit frmGenelMaasBordrosu(const QString& acan, QWidget* parent = nullptr);

  GenelMaasBordrosu& liste() { return liste_; }
  // The options as the boxes stand (the list reads them at "&Liste Al").
  MaasBordrosu::BordroSecenekleri secenekler() const;

 private:
  void secenekleriOku();

  QCheckBox *Chk_Maas_, *Chk_Kistel_, *chk_Fark_, *chk_FarkTopla_, *Chk_Terfi_, *chk_TerfiTopla_,
      *chk_HepsiniTopla_, *Check1_;
  QListWidget* Cmb_Fark_;
  QRadioButton *optA4_, *optA3_;
};
