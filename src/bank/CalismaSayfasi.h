#pragma once
// The one sheet of a bank workbook, built cell by cell and saved as a real .xlsx file: texts and
// numbers by row and column (from 1), column widths, number formats, alignment, bold, columns
// fitted to their values, a character removed from every text, frozen top rows; no cell wraps.
// The sheet is plain data until kaydet(), so the bank sheets are checked without a file.
//
// kaydet() writes through libxlsxwriter into a temporary file of the target's folder and renames
// it over the target only when it is complete: a failed save leaves an older file as it was.

#include <QMap>
#include <QString>
#include <QVariant>
#include <utility>

namespace Banka {

enum class Hiza { Genel, Sol, Orta, Sag };

class CalismaSayfasi {
 public:
  struct Hucre {
    QVariant deger;     // QString or double
    bool kalin = false;
    QString bicim;      // number format of the cell ("" = its column's)
    Hiza hiza = Hiza::Genel;
  };
  struct Sutun {
    double genislik = 0;  // characters; 0 = the default
    QString bicim;        // "#,##0.00", "@" (text)
    Hiza hiza = Hiza::Genel;
  };

  void metin(int satir, int sutun, const QString& deger);
  void sayi(int satir, int sutun, double deger);
  void kalin(int satir1, int sutun1, int satir2, int sutun2);
  void hucreHizasi(int satir, int sutun, Hiza hiza);
  void hucreBicimi(int satir, int sutun, const QString& bicim);
  void sutunGenisligi(int sutun, double genislik);
  void sutunBicimi(int sutun, const QString& bicim);
  // Each column as wide as its widest value (at least the default width).
  void otomatikGenislik(int sutun1, int sutun2);
  // Replaces every `aranan` in the texts of all cells.
  void hepsindeDegistir(const QString& aranan, const QString& yeni);
  void satirDondur(int satirlar) { donukSatir_ = satirlar; }

  // Reading back (tests, callers).
  QVariant deger(int satir, int sutun) const { return hucreler_.value({satir, sutun}).deger; }
  QString metinDegeri(int satir, int sutun) const;
  const Hucre hucre(int satir, int sutun) const { return hucreler_.value({satir, sutun}); }
  const Sutun sutun(int s) const { return sutunlar_.value(s); }
  int sonSatir() const;
  int donukSatir() const { return donukSatir_; }

  // False with a Turkish message in `hata` when the file cannot be written.
  bool kaydet(const QString& yol, QString* hata = nullptr) const;

 private:
  Hucre& h(int satir, int sutun) { return hucreler_[{satir, sutun}]; }
  QMap<std::pair<int, int>, Hucre> hucreler_;
  QMap<int, Sutun> sutunlar_;
  int donukSatir_ = 0;
};

}  // namespace Banka
