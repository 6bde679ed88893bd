#pragma once
// The shared base of the grids on the constants editor's tabs: a QWidget holding one GridView,
// the rights of the screen, and the rules every cell of these grids follows when the user edits it:
//
//   * without the write right the edit is refused with the standard message and the cell goes
//     back to its stored value (the value last read or accepted);
//   * a number column reads what is typed in the regional form ("," decimal mark, "." only as a
//     thousands mark): "12.5" is refused with a message and the cell goes back, never read as 125;
//     an accepted number is rewritten in the column's display form;
//   * an accepted edit calls hucreKabulEdildi(); by default that marks the grid changed and emits
//     changed(), which the form connects to its changed flag. Grids that store each edit at once
//     (indicators, titles by allowance) override it and never report a change.
//
// Filling the grid from code (yukle, goster) sends no changed(): the grid's change events fire
// for user actions only.

#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <QWidget>
#include <vector>

#include "common/Metinler.h"
#include "platform/grid/view/GridView.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"
#include "shell/Haklar.h"

namespace SabitIzgara {

// The title of the write-right refusal of these grids.
inline const QString kYetkiBasligi = Module_Ortak::ProgramAdi();

// How a number column reads and shows its cells.
struct SayiBicimi {
  int ondalik = 2;                    // places after "," always shown
  double enAz = 0;                    // accepted range
  double enCok = 999999999999.99;
  bool binlik = true;                 // shown with "." thousands marks
  bool sifirBos = false;              // 0 is shown as an empty cell
  // The places a typed value keeps; -1: `ondalik`. A rate column takes the four places its
  // stored column holds and shows those beyond `ondalik` only when they are not 0 ("95", "47,5").
  int enFazlaOndalik = -1;
  int kaydedilenOndalik() const { return enFazlaOndalik < 0 ? ondalik : std::max(ondalik, enFazlaOndalik); }
};

// A rate or point column: whole numbers shown as such, up to the four places the stored column
// holds (Double and Currency columns are read as four-decimal amounts).
inline constexpr int kOranOndaligi = 4;

// Adds a column to the Sabit_Bilgiler columns a save writes, once (names compared without case).
inline void sutunEkle(QStringList& sutunlar, const QString& ad) {
  if (!sutunlar.contains(ad, Qt::CaseInsensitive)) sutunlar << ad;
}

// The display text of a value in a column of this form ("1.234,50"; "" for 0 with sifirBos).
QString SayiMetni(const Para& deger, const SayiBicimi& bicim);

class SabitIzgarasi : public QWidget {
  Q_OBJECT

 public:
  // `ad` is the grid's object name (the name the form and tests find it by).
  SabitIzgarasi(const EkranHaklari& haklar, const QString& ad, int satir, int sutun, QWidget* parent = nullptr);

  mvx::grid::GridView& izgara() const { return *izgara_; }
  mvx::grid::Sheet& tablo() const { return izgara_->sheet(); }
  const EkranHaklari& haklar() const { return haklar_; }

  // True once a cell was edited since the last load or degisiklikSifirla().
  bool degisti() const { return degisti_; }
  // After the form's save: the shown values are the stored ones.
  void degisiklikSifirla();

  // Empties the data cells (Spreads_Clean); headings, formats and the row count stay.
  virtual void temizle();

  // The value of a cell of a number column as an exact amount; 0 for an empty cell.
  Para hucreTutari(int satir, int sutun) const;

 signals:
  // An accepted user edit (see above).
  void changed();

 protected:
  // The panel's vertical layout (the grid in it); subclasses add their labels and buttons.
  QVBoxLayout* yerlesim() const { return yerlesim_; }
  // Makes `sutun` a number column (cells are edit cells checked by this class).
  void sayiSutunu(int sutun, const SayiBicimi& bicim);
  // Program fill of one cell: the text becomes the cell's stored value. A number column takes
  // the amount in its display form.
  void hucreYaz(int satir, int sutun, const QString& metin);
  void hucreYaz(int satir, int sutun, const Para& deger);
  // Every cell's shown value becomes its stored value (the end of every fill).
  void saklananlariYenile();
  // Called for an accepted user edit of a data cell. Returning false puts the stored value back.
  virtual bool hucreKabulEdildi(int sutun, int satir);
  void degisiklikVar();

 private:
  void hucreDegisti(int sutun, int satir);
  QString saklanan(int satir, int sutun) const;
  const SayiBicimi* bicim(int sutun) const;

  EkranHaklari haklar_;
  QVBoxLayout* yerlesim_;
  mvx::grid::GridView* izgara_;
  std::vector<std::pair<int, SayiBicimi>> sayiSutunlari_;
  std::vector<QString> saklananlar_;  // [row * (cols + 1) + col], the stored value of each cell
  int saklananSutun_ = 0;
  bool degisti_ = false;
  bool geriAliniyor_ = false;
};

}  // namespace SabitIzgara
