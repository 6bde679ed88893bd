#pragma once
// The dialog "DİSKET HAZIRLAMA ÖN BİLGİLER": the institution, general and result fields of the
// bank's layout with their proposed values (DisketOnBilgileri.h), for the user to check before the
// bank file is written. Its values belong to one run: "&Tamam" gives them, closing the dialog any
// other way cancels the file.
//
// Grid Sp_On_Bilgi, twelve columns in four groups ("Kod" columns empty and hidden): "Kuruma Ait
// Bilgiler", "Genel Bilgiler", "Sonuç Bilgileri", "Kuruma Ait Bilgiler2", each caption with its
// "Değer". Captions are locked (light yellow), values editable, but those the writer computes or
// fixes (S2, S3, S9, S11).

#include <QDialog>
#include <optional>

#include "bank/DisketOnBilgileri.h"

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Form_Disket_Hazirlama_On_Bilgileri : public QDialog {
  Q_OBJECT
 public:
  explicit Form_Disket_Hazirlama_On_Bilgileri(const Banka::OnBilgiler& bilgiler, QWidget* parent = nullptr);
  ~Form_Disket_Hazirlama_On_Bilgileri() override;

  // "&Tamam": takes the values of the grid and closes the dialog as accepted.
  void Cmd_Tamam_Click();
  // The values taken by "&Tamam" (valid after it).
  const Banka::DisketDegerleri& degerler() const { return degerler_; }
  mvx::grid::GridView& grid() const { return *grid_; }

  // Shows the dialog modally over `sahip`: the values when "&Tamam" closed it, else std::nullopt.
  static std::optional<Banka::DisketDegerleri> Sor(const Banka::OnBilgiler& bilgiler, QWidget* sahip);

 private:
  Banka::OnBilgiler bilgiler_;
  Banka::DisketDegerleri degerler_;
  mvx::grid::GridView* grid_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
