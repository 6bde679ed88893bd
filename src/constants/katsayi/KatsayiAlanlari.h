#pragma once
// The binding between the boxes of a coefficient screen and the Sabit_Bilgiler columns they
// show. Each screen keeps ONE list of bindings, used both to fill the boxes from a month's row
// and to read them back for the save, so a screen writes exactly the columns it shows
// (Baglantilar::sutunlar()).
//
//   Baglantilar b;
//   b.ekle(txtMaasKatsayisi, "Sb_Maas_Katsayisi", Gosterim::Katsayi, Yazim::Sayi);
//   b.doldur(kayit);                                   // boxes from the row
//   if (auto hata = b.oku(kayit)) { /* refused: *hata names the box */ }

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "constants/SabitBilgileri.h"

namespace Katsayi {

// How a column is shown in its box.
enum class Gosterim {
  Tutar,      // the amount in plain form: "12,5", "0" for Null/0
  Tutar2,     // the amount as "#,##0.00": "1.234,50"
  Saat,       // "##0.0##": at least one decimal, at most three
  Katsayi,    // a salary coefficient: "0.000000" (Sabitler::kKatsayiOndaligi places)
  Metin,      // trimmed text
  Isaret,     // check box: ticked when the value is true / non-zero
};

// How the box's text becomes the column's value.
enum class Yazim {
  Sayi,           // a number; empty or unreadable gives 0
  KatiSayi,       // a number; empty or unreadable leaves the column as it was
  SifirOndeKati,  // "0" put in front of the text, then KatiSayi (an empty box gives 0)
  Metin,          // the trimmed text
  Isaret,         // check box: 1 / true when ticked
};

// Reads a typed number in the regional form ("," decimals, "." thousands marks only where they
// stand as such). `ondalik` is the most decimals the box takes. A "." that is no thousands mark
// is refused (Reading::Misread), never read as a larger number.
struct SayiOkuma {
  enum Durum { Bos, Gecerli, Yanlis, Okunamaz } durum = Bos;
  double deger = 0;
};
SayiOkuma SayiOku(const QString& metin, int ondalik = 4);

// The plain regional text of an amount: 12.5 -> "12,5", 1234 -> "1234", 0 -> "0".
QString DuzTutar(const Para& tutar);
// "#,##0.00" of a number: 1234.5 -> "1.234,50".
QString Tutar2(double deger);

struct AlanBaglantisi {
  QPointer<QWidget> kutu;  // QLineEdit or QCheckBox
  const Sabitler::SabitAlani* alan = nullptr;
  Gosterim gosterim = Gosterim::Tutar;
  Yazim yazim = Yazim::Sayi;
};

class Baglantilar {
 public:
  // Binds a box to a column (any letter case). An unknown column throws std::invalid_argument.
  // A number box is right-aligned, selects its text when a click enters it, and shows a number
  // typed into it in its display form when it is left ("1234,5" becomes "1.234,50" in a Tutar2
  // box); that rewrite is no edit (no textChanged).
  void ekle(QWidget* kutu, QStringView sutun, Gosterim gosterim, Yazim yazim);
  // Columns the screen writes besides the boxes (packed columns it fills itself).
  void ekSutun(QStringView sutun);

  // Fills every box from the record.
  void doldur(const Sabitler::SabitBilgileri& kayit) const;
  // Empties every box (check boxes unticked).
  void temizle() const;
  // Reads every box into the record (which holds the stored values, for KatiSayi). Returns the
  // first box whose text is refused (a "." that is no thousands mark), leaving the record
  // partly written; std::nullopt when all were read.
  std::optional<QWidget*> oku(Sabitler::SabitBilgileri& kayit) const;

  // The columns written: the boxes' and the extra ones, each once, as the schema spells them.
  QStringList sutunlar() const;
  const std::vector<AlanBaglantisi>& liste() const { return liste_; }

 private:
  std::vector<AlanBaglantisi> liste_;
  QStringList ekSutunlar_;
};

// Makes the month-bound objects of the active month again (the general parameters first) after
// a screen changed its constants; a failure is shown to the user over `sahip`.
void DonemNesneleriniYenile(QWidget* sahip);

}  // namespace Katsayi
