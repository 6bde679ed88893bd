#pragma once
// The rules behind the users-and-rights screen that the shell's user and rights functions leave
// to it, without a window: one user's rights on the lines of the rights grid, the lines that share
// a caption, and the user names of the list. The grid's lines themselves (every caption of the
// eleven menu trees and of the main windows' tools, in menu order) are the screen's:
// shell/kullanici/KullaniciHaklari.h.
//
// A grid line's caption is the stored form of its menu text: without the level prefix ("*  ",
// "** ") of the string table, trimmed, at most 50 characters. The rights are read the way the
// dispatchers read them (Haklar::MenuHaklari): the administrator has all of them, a missing row
// gives none, and rows of older files that repeat a caption give a right only when every one of
// them gives it.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"
#include "shell/kayit/Haklar.h"

namespace KullaniciHaklari {

// One line of the rights grid.
struct IzgaraSatiri {
  QString baslik;      // caption as shown and stored
  bool grup = false;   // a tree title (the grey line that starts each tree)
  bool giris = false;  // entry right
  bool yazma = false;  // write right
};

// The lines `satirlar` with the rights of `kullanici`, read with one query (the administrator: all).
QList<IzgaraSatiri> HakIzgarasi(const mvx::db::Database& sabitDb, const QString& kullanici,
                                QList<IzgaraSatiri> satirlar);

// For each line, the other lines (0-based) whose caption is the same without regard to letter
// case; empty for a caption that stands once. Ticking one of them ticks the others, so that the
// one stored row of the caption says what every line shows.
QList<QList<int>> AyniBaslikliSatirlar(const QList<IzgaraSatiri>& satirlar);

// The grid lines as the rights save takes them.
QList<Haklar::HakSatiri> KayitSatirlari(const QList<IzgaraSatiri>& satirlar);

// The user names of Kullanici (trimmed) in the order the rows were written.
QStringList KullaniciAdlari(const mvx::db::Database& sabitDb);

// The name a new user gets from what was typed: trimmed, cut to Kullanicilar::kAdUzunlugu
// characters, trimmed again.
QString YeniKullaniciAdi(const QString& yazilan);

// True when a user of that name (made by YeniKullaniciAdi) exists, letter case ignored the way
// the database compares names ("ali" finds "ALİ").
bool KullaniciAdiKullanimda(const mvx::db::Database& sabitDb, const QString& yazilan);

// True when a row holds exactly this (trimmed) name, letter case included.
bool KullaniciVar(const mvx::db::Database& sabitDb, const QString& ad);

}  // namespace KullaniciHaklari
