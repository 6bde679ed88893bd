#pragma once
// The cash voucher of a side payment: a grid of 17 columns and 25 rows (account number; four
// institutional, four functional, one financing and four economic code parts; debit; credit;
// account name). Rows 1 to 21 are the user's lines, kept in a grid file of the program folder;
// their debit and credit are filled from the ticked persons; row 22 is "Toplam", 23 the budget
// accrual, 24 the deductions and 25 the net.
//
// The amounts are summed exactly (Para). When the month asks for the SGK amounts from the base,
// the SGK lines are computed again from the summed gross at the rates the rows were paid by, and
// the lines derived from them (the accrual lines 13 to 17 and the rows 22 to 25) follow, so the
// voucher still balances.

#include <QList>
#include <QString>
#include <optional>

#include "common/Donem.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Odeme {

enum class FisTuru { EgitimOdenegi, FazlaMesai };

inline constexpr int kFisSutunSayisi = 17;
inline constexpr int kFisSatirSayisi = 25;
enum FisSutunu { fNo = 1, fBorc = 15, fAlacak = 16, fHesapAdi = 17 };
enum FisSatiri { fToplam = 22, fTahakkuk = 23, fKesinti = 24, fNet = 25 };

// The sums over the ticked persons. `B` is the private pension (education) or the income tax
// (overtime).
struct FisToplamlari {
  Para G, K, N, S, EP, EH, ES, WP, WH, B;
};

// The grid file of the voucher's lines in the program folder.
QString FisDosyasi(const QString& programYolu, FisTuru tur);
// The default lines (rows 1 to 21) and the headers; amounts empty.
void VarsayilanFis(FisTuru tur, mvx::grid::Sheet& fis);
// The voucher grid: the saved lines when the file is ours, else the defaults.
void FisiYukle(const QString& programYolu, FisTuru tur, mvx::grid::Sheet& fis);
// Saves the cell contents; false when the file could not be written.
bool FisiKaydet(const QString& programYolu, FisTuru tur, const mvx::grid::Sheet& fis);

// The SGK rates for lines computed from the base: those the persons' stored overtime rows
// (Personel_FazlaMesai of the month, `kisiler` their numbers) were paid by, never the month's rates
// as they stand now. Absent when the month does not ask for the lines from the base
// (`Sb_SGKMatrahtanHesapla`), and when the rows do not share one set of rates paid by (rows paid
// before the rates were kept, or by different rates): the lines are then the premiums paid, and
// `aciklama` (when given) gets what the voucher tells the user about it.
struct MatrahOranlari {
  int yil = 0;
  double normalSskDevlet = 0, normalSskKisi = 0;
  double yaslilikDevlet = 0, saglikDevlet = 0, kisaVadeliDevlet = 0, yaslilikKisi = 0, saglikKisi = 0;
};
std::optional<MatrahOranlari> MatrahOranlariniOku(const Donem& donem, const QList<int>& kisiler,
                                                   QString* aciklama = nullptr);

// Fills debit and credit of every row from the sums; `birlestir` is "SGK Kısa Vadeli(Borç)
// Yaşlılıkta Çıksın". `matrah` (overtime only) recomputes the SGK lines from the gross.
void NakitFisiDoldur(FisTuru tur, mvx::grid::Sheet& fis, FisToplamlari t, bool birlestir,
                     const std::optional<MatrahOranlari>& matrah = std::nullopt);

// True when the total debit equals the total credit.
bool FisDengeli(const mvx::grid::Sheet& fis);

}  // namespace Odeme
