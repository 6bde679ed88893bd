#pragma once
// The lines of the users-and-rights screen's grid: every caption of the eleven menu trees and of
// the main windows' tools, in menu order, with one user's rights. The rules behind them without a
// window are shell/kayit/KullaniciHaklari.h.

#include <QList>
#include <QString>

#include "shell/kayit/KullaniciHaklari.h"

namespace KullaniciHaklari {

// The captions of the eleven trees in menu order: each title, then its entries up to the first
// missing one or "***"; then the group of the main windows' tools with their captions. Rights all
// false.
QList<IzgaraSatiri> MenuSatirlari();

// MenuSatirlari() with the rights of `kullanici`, read with one query.
QList<IzgaraSatiri> HakIzgarasi(const mvx::db::Database& sabitDb, const QString& kullanici);


}  // namespace KullaniciHaklari
