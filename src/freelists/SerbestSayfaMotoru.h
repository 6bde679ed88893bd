#pragma once
// The pages of a free listing, drawn line by line and text by text in millimetres on the
// project's page model (1 mm = 56.7 twips), so that the preview, the PDF and the printer paint the
// same page. Papers: "A4" 211 × 297 mm, "GF" 357 × 282 mm, "DF" 210 × 282 mm. Each page is
// computed afresh from the settings: rows of 5 mm, as many rows per page as the usable height
// holds less one, the headings on the first page or on every page, the sequence numbers of the
// listing as the first column.

#include "freelists/SerbestListeSorgusu.h"
#include "platform/report/PageModel.h"

#include <QString>
#include <functional>
#include <optional>

namespace mvx::serbest {

struct SayfaAyari {
  QString sayfaCinsi = QStringLiteral("DF");
  double solBosluk = 10, sagBosluk = 10, ustBosluk = 20, altBosluk = 20;
  double sigdirmaOrani = 1;
  QString ustBaslik, altBaslik;
  bool ustBaslikHerSayfaya = false, altBaslikHerSayfaya = false;
  QString tarih;
  bool tarihHerSayfaya = false;
  bool sayfaNoVar = true, sayfaNoUst = true, sayfaNoAlt = false;
  bool basliklariKullan = true, basliklarHerSayfaya = false;
  bool siraNumarasiVer = true;
  bool cizelgeOrtalansin = false;
  bool cerceve = true, yatayCizgiler = true, dikeyCizgiler = true;
};

struct KagitBoyu {
  double genislik = 0, yukseklik = 0;  // mm
};
KagitBoyu kagitBoyu(const QString& sayfaCinsi);

// Rounding to the nearest whole number, halves to the even one.
int yuvarla(double x);
// A quotient rounded up: 1 more than its whole part when anything stands after the point.
int tamamla(double x);

// Width in mm of a text in "Arial Tur" (Liberation Sans) of the given points.
double metinGenisligi(const QString& metin, double punto, bool kalin = false);
double metinYuksekligi(double punto, bool kalin = false);

// A text cut to fit `genislik` mm: characters from the start while "..." and the part taken stay
// within the width less 2 mm, then "...". An empty (blank) text gives an empty one.
QString bilgiKisalt(const QString& metin, double genislik, double punto);

class SerbestSayfaMotoru {
 public:
  SerbestSayfaMotoru(const Listeleme& liste, const SayfaAyari& ayar);

  // Why no page can be made (margins leaving no row, a fit ratio too small); nullopt when pages can.
  std::optional<QString> hazirlikHatasi() const;

  int satirSayisi() const { return satirSayisi_; }  // rows per page, R
  int sayfaSayisi() const { return sayfaSayisi_; }
  double cizelgeGenisligi() const { return genislik_; }  // W, mm at full size
  KagitBoyu kagit() const { return kagit_; }
  // The grid rows (1-based, inclusive) a page shows; last < first for none.
  int ilkSatir(int sayfa) const;
  int sonSatir(int sayfa) const;

  // Page `no` (1-based) at display ratio 1. A page beyond the count is an empty table frame.
  rpt::Page sayfa(int no) const;

 private:
  bool basliklarBuSayfada(int sayfa) const;

  const Listeleme& liste_;
  SayfaAyari ayar_;
  KagitBoyu kagit_;
  int ilkSutun_ = 0;  // 0 with sequence numbers, else 1
  QList<double> sutunlar_;  // width of column 0 (sequence numbers) and of each listing column, mm
  double genislik_ = 0;
  double x0_ = 0;
  int satirSayisi_ = 0;
  int sayfaSayisi_ = 0;
};

// The width of the sequence-number column of the listing, in the grid's character units.
inline constexpr double kSiraNoSutunu = 4.2;

}  // namespace mvx::serbest
