#pragma once
// The users' rights per menu item (table ProgramHaklari of SABIT.MDB): the lookup the dispatchers
// run for every item, the rights of the eleven tree titles, and the saving of a user's rights.
//
// Rules:
//   * the administrator `nuvex` (exact name) has every right without rows;
//   * every item is looked up, the "Toplu İşlemler" tree included; a node of the report tree
//     (tree 8, filled from the report database) takes the rights of its tree's title;
//   * a missing row, or a lookup that fails, gives no right;
//   * a shortcut opens its item with the rights of that item, whatever the shortcut file says;
//   * one row per (user, caption); rows of older files that repeat a pair give a right only when
//     every one of them gives it;
//   * only the administrator saves rights (its own included).
// Each opened screen receives its own EkranHaklari and keeps it: a later menu command does not
// change the rights of a screen that is still open.

#include <QList>
#include <QString>
#include <array>

#include "platform/db/Database.h"

// The rights a screen was opened with.
struct EkranHaklari {
  bool giris = false;     // entry right: the screen may be opened
  bool yazma = false;     // write right: the screen may change data
  QString acilanFormAdi;  // the key under which its printed lists keep their page settings
};

namespace Haklar {

inline constexpr int kAgacSayisi = 11;
inline constexpr int kRaporAgaci = 8;     // "Serbest Listeler": nodes come from the report database
inline constexpr int kTopluIslemAgaci = 9;  // "Toplu İşlemler"
inline constexpr int kBaslikUzunlugu = 50;  // characters of a caption that are stored and compared

// Title of tree `agac` (0..10) from the program's string table.
QString AgacBasligi(int agac);

// The rights of `kullanici` for the menu text (trimmed, first 50 characters). No right when
// there is no row or the lookup fails.
EkranHaklari MenuHaklari(const mvx::db::Database& sabitDb, const QString& kullanici, const QString& menuMetni);

// The rights of a command of the menu-tree window: the item's own rights, or for a node of the
// report tree the rights of that tree's title.
EkranHaklari KomutHaklari(const mvx::db::Database& sabitDb, const QString& kullanici, int agac,
                          const QString& menuMetni);

// Where a shortcut's caption belongs: the tree of the string table holding it as a group or item
// caption, or the report tree when no fixed tree does. The tree number stored with a shortcut is
// never trusted.
int KisayolAgaci(const QString& menuMetni);
// The rights a shortcut opens its item with.
EkranHaklari KisayolHaklari(const mvx::db::Database& sabitDb, const QString& kullanici, const QString& menuMetni);

// Entry right of each tree title (HakBul): all for the administrator.
std::array<bool, kAgacSayisi> AgacHaklari(const mvx::db::Database& sabitDb, const QString& kullanici);

// One line of the rights grid.
struct HakSatiri {
  QString baslik;  // the caption as shown (a level prefix "*  " / "** " is dropped)
  bool giris = false;
  bool yazma = false;
};

// Replaces every rights row of `secilenKullanici` by one row per caption of `satirlar` (a caption
// standing on several lines gives one row, with a right only when every such line gives it), in
// one unit of work. Only the administrator saves: anyone else gets the refusal message and
// nothing changes. True when saved.
bool HaklariKaydet(const mvx::db::Database& sabitDb, const QString& aktifKullanici,
                   const QString& secilenKullanici, const QList<HakSatiri>& satirlar);

}  // namespace Haklar
