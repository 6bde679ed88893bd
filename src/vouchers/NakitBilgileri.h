#pragma once
// The voucher header constants of a month: the accounting identifiers that head the cash
// vouchers and the other accounting documents (unit, institutional and functional codes, tax
// office and number, the accounting office and its officers), fourteen columns of the month's
// Sabit_Bilgiler row.
//
// A month without a constants row has none: reading gives std::nullopt and saving refuses with a
// message that points to the constants screen, so no half row is ever made.

#include <QString>
#include <array>
#include <optional>

#include "common/Donem.h"

namespace NakitBilgileri {

inline constexpr int kAlanSayisi = 14;

struct Alan {
  const char* kutu;    // the box of the screen
  const char* etiket;  // its label
  const char* sutun;   // the Sabit_Bilgiler column
  int uzunluk;         // the box's length limit
  bool kirpilir;       // stored trimmed (else as typed)
};
// The fields in the screen's entry order; the first eight head the frame "Nakit Fişi Bilgileri",
// the last six "Saymanlık Bilgileri". Note the crossing names: "Sayman Adı" is Sb_Saymanlik_Adi,
// "Saymanlık Adı" is Sb_Kurum_Saymanlik_Adi.
const std::array<Alan, kAlanSayisi>& Alanlar();

using Degerler = std::array<QString, kAlanSayisi>;  // in the order of Alanlar()

// The month's values, each trimmed (Null as empty); std::nullopt when the month has no row.
std::optional<Degerler> Oku(const mvx::db::Database& bordroDb, int ay);

// The refusal of a save into a month without constants.
QString SabitYokMesaji(int ay);

// Writes the fourteen columns into the month's row (the last three and the functional code
// trimmed, the others as typed), leaving every other column as it is. A month without a row
// throws IsHatasi with SabitYokMesaji; a text longer than its box throws IsHatasi naming the
// field. Database errors throw.
void Kaydet(const mvx::db::Database& bordroDb, int ay, const Degerler& degerler);

}  // namespace NakitBilgileri
