#pragma once
// The report groups of TBLGRUP as the two group dialogs keep them: the definition stores the whole
// tree, the assignment sets the group of every design. Each store is one unit of work.

#include <QList>
#include <QString>

#include "designer/OrtakRutinler.h"
#include "platform/db/Database.h"

namespace Dizayn {

// Group names are held to the width of txtAd.
inline constexpr int kGrupAdiUzunlugu = 50;

// The number the last group given so far holds: the highest lngNo of TBLGRUP and every lngGrupNo
// still carried by a design, so a new group (this + 1) never takes in the designs of a removed one.
qint32 SonGrupNo(const mvx::db::Database& db);

// txtKey of a group: its number in ten digits with leading zeros, under its parent's key with "-".
QString GrupAnahtari(const QString& ustTxtKey, qint32 no);

// Replaces every row of TBLGRUP by the nodes (anahtar "r" + txtKey, ad, no), names trimmed and
// cut to kGrupAdiUzunlugu, in one unit of work.
void GruplariKaydet(const mvx::db::Database& db, const QList<GrupDugumu>& dugumler);

// A group of the assignment list: every group of any level, ordered by name.
struct GrupSecenegi {
  QString ad;
  qint32 no = 0;
};
QList<GrupSecenegi> GrupListesi(const mvx::db::Database& db);

// The group of one design as the assignment grid holds it; 0 for none.
struct GrupAtamasi {
  qint32 dizaynNo = 0;
  qint32 grupNo = 0;
};
// Writes lngGrupNo of every design given, in one unit of work.
void GrupAtamalariniKaydet(const mvx::db::Database& db, const QList<GrupAtamasi>& atamalar);

// A design of the file with the group it is assigned to (0 for none), by design number.
struct DizaynGrubu {
  qint32 dizaynNo = 0;
  QString ad, aciklama;  // empty for Null
  qint32 grupNo = 0;
};
QList<DizaynGrubu> DizaynGruplari(const mvx::db::Database& db);

}  // namespace Dizayn
