#pragma once
// The finishing of a value before it is printed, one rule for the sections and the detail:
//   numbers (fields, formulas and screen inputs of the number type): in words ("#…#YTL#…#YKR",
//   sections only), else a zero printed empty and a minus sign left out when the element says so
//   (tested on the number), then the number picture (sections; the layout applies it in the
//   detail);
//   dates ("yyyymmdd", "00000000" for none): format 1 "05.04.2003", 2 "05-Nisan-2003",
//   3 "Nisan-2003", 0 as stored.

#include <QString>
#include <QVariant>

namespace Dizayn::Calisma {

struct SahaBicimi {
  int tip = 0;          // element kind
  int dataTip = 0;      // 0 number, 1 text, 2 date
  int tarihFormat = 0;
  bool yaziIle = false;
  bool sifirGosterme = false;
  bool eksiGosterme = false;
  QString cikisBicimi;  // number picture
};

enum class BicimYeri { Bolum, Detay };

QVariant DegerBicimle(const QVariant& deger, const SahaBicimi& b, BicimYeri yer);

// A date "yyyymmdd" in format 1, 2 or 3; "00000000" gives an empty text; format 0 and any other
// text are returned as they are.
QString TarihBicimle(const QString& tarih, int format);

}  // namespace Dizayn::Calisma
