#pragma once
// The per-title allowance values of a month (Sabit_UnvanTazminat_Bilgileri of the payroll
// database): for a title, grades 1..20 by the month's ten allowances; a value is held in Sb_Puan,
// Sb_Oran or Sb_Tutar, as the allowance's letter says. What the constants editor's tab
// "Tazminat Bilgileri" reads and writes.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace SabitIzgara {

inline constexpr int kUnvanDereceSayisi = 20;
inline constexpr int kTazminatSutunSayisi = 10;

enum class DegerSutunu { Puan, Oran, Tutar };
// "P", "E", "G", "C" -> Sb_Puan; "O", "A", "B" -> Sb_Oran; any other (also none) -> Sb_Tutar.
DegerSutunu HarfinDegerSutunu(const QString& harf);
QString DegerSutunuAdi(DegerSutunu sutun);  // "Sb_Puan", "Sb_Oran", "Sb_Tutar"
// One allowance column: its name and letter (both trimmed).
struct TazminatSutunu {
  QString ad;
  QString harf;
  QString baslik() const;  // "<ad> (<harf>)"
  bool operator==(const TazminatSutunu&) const = default;
};
using TazminatSutunlari = std::array<std::optional<TazminatSutunu>, kTazminatSutunSayisi>;
// The month's allowances by Sb_Taz_Sira (1..10; other numbers are passed over).
TazminatSutunlari TazminatSutunlariOku(const mvx::db::Database& bordroDb, int ay);

// The non-empty duty codes (trimmed) of a duty group, in GorevSiraNo order (shared database).
QStringList GorevKodlariOku(const mvx::db::Database& sabitDb, const QString& gorevGrubu);

// [grade - 1][column - 1]; std::nullopt for an empty cell.
using UnvanDegerleri = std::array<std::array<std::optional<Para>, kTazminatSutunSayisi>, kUnvanDereceSayisi>;
// The title's values of the month for the headed columns: rows of grade 1..20 whose three values
// are not all 0, each in its column's value column.
UnvanDegerleri UnvanDegerleriOku(const mvx::db::Database& bordroDb, int ay, const QString& unvan,
                                 const TazminatSutunlari& sutunlar);
// The copy (and the cell edit): for every headed column, 20 rows of the title, each row's three
// values set to 0 and then its letter's column to the cell (empty 0). One unit of work.
void UnvanDegerleriYaz(const mvx::db::Database& bordroDb, int ay, const QString& unvan,
                       const TazminatSutunlari& sutunlar, const UnvanDegerleri& degerler);
// The save of the shown month: every cell of all ten columns, a column without heading counting
// as an amount column; an existing row gets only its letter's column, a new row zeros besides.
// One unit of work.
void UnvanHucreleriniYaz(const mvx::db::Database& bordroDb, int ay, const QString& unvan,
                         const TazminatSutunlari& sutunlar, const UnvanDegerleri& degerler);

}  // namespace SabitIzgara
