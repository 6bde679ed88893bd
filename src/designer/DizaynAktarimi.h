#pragma once
// Designs carried between installations through the exchange file Aktar.mdb, and the standard
// designs of the template loaded into Rapor.mdb. Formulas and screen inputs are numbered per file,
// so the exchange carries those the designs use (and those their formulas name, through nested
// formula and screen-input tokens), and an import merges them under numbers of Rapor.mdb's own,
// every element and token that names them following one old -> new map.
//
// An export builds the exchange file under a temporary name in the chosen folder and puts it in
// place of the old one only when it is complete; an import asks every name clash first and then
// writes everything in one transaction. A failure leaves every file as it was.

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

#include "platform/db/Database.h"

namespace Dizayn {

// A design chosen in the exchange dialog's list.
struct SecilenDizayn {
  qint32 no = 0;  // its number in the source file
  QString ad;
};

// A design written into the target: its name and its number there.
struct AktarilanDizayn {
  QString ad;
  qint32 yeniNo = 0;
};

// Writes the designs of Rapor.mdb (`rapor`), their formulas and screen inputs into a new
// Aktar.mdb of `klasor`, replacing the file there. Numbers 1, 2, ... in the order given.
QList<AktarilanDizayn> DizaynlariAktar(const mvx::db::Database& rapor, const QList<SecilenDizayn>& dizaynlar,
                                       const QString& klasor, const QDate& bugun = QDate::currentDate());

// Asked for a user formula (`formul`) or screen input of the source whose name Rapor.mdb already
// has: the name to store it under. The same name overwrites the existing one. `IsimKontrol` says
// whether a name may be used.
using AdSorusu = std::function<QString(bool formul, const QString& ad)>;

// Loads the designs of the design file `kaynakYol` (an exchange file, or the template Rapor.mdx
// for the standard designs) into Rapor.mdb with the formulas and screen inputs they use. Every
// clash is asked first; then everything is written in one transaction. A source that is no
// design database is refused (DizaynHatasi).
QList<AktarilanDizayn> DizaynlariYukle(const mvx::db::Database& rapor, const QList<SecilenDizayn>& dizaynlar,
                                       const QString& kaynakYol, const AdSorusu& sor,
                                       const QDate& bugun = QDate::currentDate());

// The rename dialog's check of a typed name: an empty text when `yeni` may be used, else the
// message. `mevcut` is the clashing name (keeping it overwrites), `secilenler` the names already
// chosen in this import for other formulas (inputs).
QString IsimKontrol(const mvx::db::Database& rapor, bool formul, const QString& yeni, const QString& mevcut,
                    const QSet<QString>& secilenler = {});

// The designs of a design file, in the stored order: number, name, description.
struct ListelenenDizayn {
  qint32 no = 0;
  QString ad;
  QString aciklama;
};
QList<ListelenenDizayn> DizaynlariListele(const mvx::db::Database& db);

}  // namespace Dizayn
