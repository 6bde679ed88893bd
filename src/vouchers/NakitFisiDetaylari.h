#pragma once
// The detail lists of a cash voucher: one row per union on the "Sendika" line and one row per
// private-pension company on the "Bireysel Emeklilik Kesintisi" line, each with its own codes and
// amount. Printed instead of their voucher line, and the pension line (and with "Sendikaları ayrı
// ayrı yazdır" the union line) carries the sum of its list.
//
// A union or company is the one of the person's personnel row of the month of each result row
// (a difference period's union counts under its own name), so a list adds up to what the runs
// summed for its line. A company code that BES_Sirketleri does not know keeps its amount on a row
// "Tanımsız BES şirketi (<kod>)", with a warning.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/db/Database.h"
#include "platform/money/Para.h"
#include "vouchers/NakitFisiKaynaklari.h"
#include "vouchers/NakitFisiTanimi.h"

namespace NakitFisi {

// A row of a detail list: the 13 columns of the detail grids ("Hes. Kodu", "Fonk Kod1".."4",
// "Fin. Kodu", "Eko. Kod1".."4", "Borç", "Alacak", "Gider-Gelir-Kesinti Veya Ayrıntının Çeşidi").
struct DetaySatiri {
  QString hesapKodu;
  std::array<QString, 4> fonksiyonel;
  QString finansKodu;
  std::array<QString, 4> ekonomik;
  std::optional<Para> borc, alacak;
  QString ad;
  bool operator==(const DetaySatiri&) const = default;
};
using DetayListesi = QList<DetaySatiri>;

// The runs a detail list sums (those the voucher's totals sum for its kind).
struct DetayCalismalari {
  QList<int> aylar;    // month indexes of the monthly run (the active month, difference periods)
  bool kistel = false;
  bool terfi = false;
  bool ekDers = false;
};

// The unions of the ticked persons with their dues over the runs, by name (Turkish order).
// Unions whose dues are not above 0 get no row. Columns 7..10 are characters 1-2, 3-4, 5-6, 7-8
// of the union's Sendika_No in Sendika_Bilgileri of `sabitDb` (empty when it has none).
DetayListesi SendikaDetayiOlustur(const KaynakBaglami& k, const mvx::db::Database& sabitDb,
                                  const DetayCalismalari& c);
// The private-pension companies with their deductions over the runs, by code.
DetayListesi BesDetayiOlustur(const KaynakBaglami& k, const mvx::db::Database& sabitDb, const DetayCalismalari& c,
                              QStringList* uyarilar = nullptr);

// Copies the codes of the voucher's first line carrying the union item (`bes` false) or the
// pension item (`bes` true) into every row: account code (union rows only), functional code
// parts 1..4, finance code. Nothing when the definition has no such line.
void DetayKodlariniKopyala(DetayListesi& liste, const std::array<TanimSatiri, kSatirSayisi>& satirlar, bool bes);
// The sum of the credit column.
Para DetayAlacakToplami(const DetayListesi& liste);

// The union list of one institution merged into the accumulated list of the all-institution
// voucher: a row of the same name (trimmed) adds its debit and credit and takes the other
// columns; a new name is appended.
void DetayBirlestir(DetayListesi& toplam, const DetayListesi& liste);

}  // namespace NakitFisi
