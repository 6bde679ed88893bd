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
// has, or that another formula (input) of this import already takes: the name to store it under.
// `secilenler` are the names this import has already given to other formulas (inputs). The same
// name overwrites the existing one of Rapor.mdb. `IsimKontrol` says whether a name may be used;
// a name it refuses ends the import before anything is written (DizaynHatasi).
using AdSorusu = std::function<QString(bool formul, const QString& ad, const QSet<QString>& secilenler)>;

// Loads the designs of the design file `kaynakYol` (an exchange file, or the template Rapor.mdx
// for the standard designs) into Rapor.mdb with the formulas and screen inputs they use. Every
// clash is asked first; then everything is written in one transaction. A source that is no
// design database is refused (DizaynHatasi).
QList<AktarilanDizayn> DizaynlariYukle(const mvx::db::Database& rapor, const QList<SecilenDizayn>& dizaynlar,
                                       const QString& kaynakYol, const AdSorusu& sor,
                                       const QDate& bugun = QDate::currentDate());

// The rename dialog's check of a typed name: an empty text when `yeni` may be used, else the
// message. `mevcut` is the clashing name (keeping it overwrites the stored one), `secilenler` the
// names already chosen in this import for other formulas (inputs): none of them may be taken
// again, the clashing name included.
QString IsimKontrol(const mvx::db::Database& rapor, bool formul, const QString& yeni, const QString& mevcut,
                    const QSet<QString>& secilenler = {});

// The designs of a design file, in the stored order: number, name, description.
struct ListelenenDizayn {
  qint32 no = 0;
  QString ad;
  QString aciklama;
};
QList<ListelenenDizayn> DizaynlariListele(const mvx::db::Database& db);

// The designs of the file by number (the selection list of the design window).
QList<ListelenenDizayn> DizaynlariNumarayla(const mvx::db::Database& db);
// The designs of the deleted designs' file at `yol` (opened read-only for the reading), by number,
// each with its deletion date as dd/MM/yyyy (empty when none is stored). Database errors throw.
struct SilinenDizayn {
  ListelenenDizayn dizayn;
  QString silinmeTarihi;
};
QList<SilinenDizayn> SilinenDizaynlariListele(const QString& yol);
// The designs of the design file at `yol` (opened read-only for the reading), as
// DizaynlariListele; none when the file is no design database or cannot be read.
QList<ListelenenDizayn> DosyadakiDizaynlar(const QString& yol);

}  // namespace Dizayn
