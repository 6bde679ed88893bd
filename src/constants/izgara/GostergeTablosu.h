#pragma once
// The indicator table of the constants editor (tab "Göstergeler Tablosu"): the indicator of every
// grade 1..20 (rows) and step 1..9 (columns) of the month, type "NORMAL1" of
// Sabit_Gosterge_EkGosterge in the payroll database.
//
//   auto* gosterge = new SabitIzgara::GostergeTablosuPaneli(istek.haklar, sekme);
//   gosterge->yukle(ay);                        // part of the month read
//   ... a cell edit is stored at once into the loaded month (it does not change the screen) ...
//   degerler.gostergeler = gosterge->gostergeler();   // the copy to other months writes the whole grid
//   gosterge->varsayilanlariYukle();            // "Varsayılan Değerleri Yükle", also the bottom button
//
// The rules are plain functions of the constants library (constants/GostergeIzgarasi.h).

#include <QString>
#include <array>
#include <optional>

#include "constants/GostergeIzgarasi.h"
#include "constants/SabitTablolari.h"
#include "constants/izgara/SabitIzgarasi.h"

class QPushButton;

namespace SabitIzgara {

// The rules (reading, storing a cell, the default load): constants/GostergeIzgarasi.h.

// ---- the panel ------------------------------------------------------------------------------

inline const QString kGostergeBasligi = QStringLiteral("GÖSTERGELER TABLOSU");
inline const QString kVarsayilanSorusu = QStringLiteral("Varsayılanları yüklemek istediğinizden emin misiniz?");

// Heading label, grid `spgosterge` and the button `CmdDefault` "Varsayılan Değerleri Yükle".
class GostergeTablosuPaneli : public SabitIzgarasi {
  Q_OBJECT

 public:
  explicit GostergeTablosuPaneli(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // Shows month `ay` (the month the cell edits are stored into).
  void yukle(int ay);
  int ay() const { return ay_; }
  // The grid as a whole (empty cells 0), for the copy to other months.
  Sabitler::GostergeTablosu gostergeler() const;
  // The default load: write right, template present, the question (OK/Cancel), then the load.
  // Cells without a template row keep what they showed.
  void varsayilanlariYukle();

  QPushButton* varsayilanDugmesi() const { return varsayilan_; }

 protected:
  bool hucreKabulEdildi(int sutun, int satir) override;

 private:
  void goster(const GostergeIzgarasi& tablo);
  QPushButton* varsayilan_;
  int ay_ = 0;
};

}  // namespace SabitIzgara
