#pragma once
// What the earnings step looks up besides the month's constants row, read once per run: the
// compensation items of the month calculated, the retirement compensation bands and the housing
// bands of the working month, the duty titles of the institution's duty group, the contract-pay
// bands by years and the unions' own collective-agreement points. Nothing of a person is kept
// here. (The values of the items by title and grade are AyVerileri::HesapUnvanlari.)

#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "common/Donem.h"
#include "constants/SabitTablolari.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// The definition of a compensation item of a month (Sabit_Tazminat_Isimleri).
struct TazminatTanimi {
  int Sb_Taz_Sira = 0;
  QString Sb_Tazminat_Adi;  // trimmed
  QString Sb_Taz_Tip;       // formula letter, trimmed
  int Sb_Taz_Izin_Sinir = 0;        // the item's own sick-leave day limit (0 with the rate 0: the month's)
  float Sb_Taz_Izin_Kes_Oran = 0;   // its cut rate, used as stored
  bool Sb_HeyetRap_Dahil = false;   // committee-report days are cut too
  bool Sb_Gv_Dahil = false, Sb_Dv_Dahil = false;  // counts to the income-tax, the stamp-tax base
  bool Sb_EmekKes_Dahil = false;    // counts to the retirement base of staff insured before 15.10.2008
  bool Sb_EmKes_Yok = false;        // does not count to that of staff insured after it
  bool Sb_RaporKes_Dahil = false;   // the sick-leave cut applies
};

// A duty title of the institution's duty group (GorevTanimlari of the shared database).
struct GorevTanimi {
  double UcretGostergesi666 = 0, TazminatGostergesi666 = 0;  // decree-law pay indicators
  float EkOdemeGostergesi = 0;        // extra-payment indicator, percent
  float SozlesmeliPersonelPuani = 0;  // contract points (kind 4)
  Para SozlesmeliPersonelTutari;      // contract amount (kinds 8 and 10)
};

struct KazancVerileri {
  // Compensation items 1..10 of the month calculated (position k - 1), and their values.
  std::array<std::optional<TazminatTanimi>, 10> TazminatTanimlari{};
  // Bands of the working month (the month the indicators are looked up in), in Sb_Key order.
  std::vector<Sabitler::EmekliTazminatOrani> EmekliTazminatBantlari;
  std::vector<Sabitler::LojmanTazminati> LojmanBantlari;
  // Duty titles of the duty group, by title in upper case (the first row of a title).
  QHash<QString, GorevTanimi> Gorevler;
  // Contract-pay bands by years of service, in Sira order.
  std::vector<Sabitler::SozlesmeYilOrani> SozlesmeYilOranlari;
  // SendikaYardimi of the unions by name in upper case (the first row of a name).
  QHash<QString, Para> SendikaYardimlari;
  // The unions marked as above the threshold (BarajUstu), by name in upper case.
  QSet<QString> BarajUstuSendikalar;

  const TazminatTanimi* Tazminat(int sira) const;
  // The duty title `unvan` (trimmed; letter case ignored); nullptr when the group has none.
  const GorevTanimi* Gorev(const QString& unvan) const;
};

// Reads the tables for the calculation of month `hesapAyi` of the period (the bands from the
// period's own month, as the indicators are). Database errors throw.
KazancVerileri KazancVerileriniYukle(const Donem& donem, int hesapAyi);

}  // namespace Hesaplama
