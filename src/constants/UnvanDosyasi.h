#pragma once
// The default duty titles file Unvan.Nvx of the program folder and the load of the default duties
// and allowances (the screen frmGorevDefault).
//
// Unvan.Nvx is text in code page 1254, one title a line; every field is followed by "~" (the last
// one too):
//   1 not used; 2 kind of institution 1..5 ("01" reads as 1); 3 the title (trimmed); 4 not used;
//   5..154 the 150 values: item 1 grades 1..15, item 2 grades 1..15, ... item 10 grade 15, each
//   in the regional form (decimal comma); empty, no number and 0 all mean no value.
// Text after the 154th "~" is ignored.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

#include "platform/db/Database.h"

namespace SabitTanimlar {

inline constexpr int kKurumTuruSayisi = 5;
inline constexpr int kDereceSayisi = 15;
inline constexpr int kUnvanDegerSayisi = 150;  // 10 items x 15 grades
inline constexpr int kUnvanAlanSayisi = 4 + kUnvanDegerSayisi;

// The kinds of institution of the grid Sp_Kurum_Turu, row n = kind n.
struct KurumTuru {
  const char* kod;
  const char* ad;
};
extern const std::array<KurumTuru, kKurumTuruSayisi> kKurumTurleri;

inline constexpr const char* kUnvanDosyaAdi = "Unvan.Nvx";

struct UnvanSatiri {
  int satirNo = 0;  // line of the file, from 1
  int kurumTuru = 0;
  QString unvan;
  // values[(item - 1) * 15 + (grade - 1)]; 0 = no value
  std::array<double, kUnvanDegerSayisi> degerler{};
};

struct UnvanDosyasi {
  QList<UnvanSatiri> satirlar;  // the lines of the chosen kinds, in file order
  QStringList uyarilar;         // one Turkish line per line passed over
};

// Reads the lines of the chosen kinds. A chosen line with fewer than 154 fields or without a
// title is passed over with a warning; lines of other kinds are not looked at further.
UnvanDosyasi UnvanMetniniCoz(const QByteArray& icerik, const QSet<int>& secilenTurler);
// Reads the file; throws std::runtime_error with a Turkish text naming it when it is missing or
// cannot be read.
UnvanDosyasi UnvanDosyasiniOku(const QString& yol, const QSet<int>& secilenTurler);

struct VarsayilanYuklemeSonucu {
  int eklenenGorev = 0;   // duties added to the group
  int yazilanDeger = 0;   // per-title values written
};

// The load, on data already read and checked:
//  1. with `oncekileriSil`, the month's items and per-title values and the group's duties go;
//  2. the month's items are replaced by the template's January items (SablonTazminatlariniYukle);
//  3. each title missing from the group is added, numbered after the group's highest GorevSiraNo;
//  4. each non-zero value is written into the month's per-title row of its item and grade, into
//     Sb_Puan for items 1 and 2, otherwise into the column of the item's type letter.
// Each database changes in one unit of work; both are committed only after all the work has run
// through, so a failure anywhere leaves both as they were.
// Throws (std::runtime_error / mvx::db::DbError) on failure.
VarsayilanYuklemeSonucu UnvanTanimlamalariniYaz(const mvx::db::Database& bordroDb,
                                                const mvx::db::Database& sabitDb, int ay, int grup,
                                                const UnvanDosyasi& dosya, bool oncekileriSil);

}  // namespace SabitTanimlar
