#pragma once
// Copying designs between design files: a design is the rows of one lngDizaynNo in the nine
// per-design tables. The receiving file gives it its largest design number plus one (1 for the
// first) and stamps txtSilinmeTarihi with the day of the copy. Formulas and screen inputs are not
// copied: the elements keep their numbers (the exchange carries them, DizaynAktarimi.h).
//
// Deleting moves a design of Rapor.mdb into Rapor.mds and restoring moves it back; each move is
// one transaction over both files, so a design is never in both or in neither.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Database.h"

namespace Dizayn {

// The nine per-design tables in the order a copy writes them.
const QStringList& DizaynTablolari();

// Within the caller's unit of work on `db`: copies design `d` of schema `kaynak` into schema
// `hedef` (both attached to `db`, or "main") and returns its new number there. Columns the source
// lacks are left empty, but `bytEksiGosterme`, which reads 0.
qint32 DizaynKopyala(const mvx::db::Database& db, const QString& kaynak, const QString& hedef, qint32 d,
                     const QDate& bugun);
// The same for several designs, numbered one after another in the order given (the source's
// columns read once); their new numbers.
QList<qint32> DizaynlariKopyala(const mvx::db::Database& db, const QString& kaynak, const QString& hedef,
                                const QList<qint32>& dizaynlar, const QDate& bugun);
// Within the caller's unit of work: deletes design d's element rows (TBLSAHA, TBLMETIN, TBLCIZGI,
// TBLKUTU, TBLTOPLAM, TBLYANSITMA) of `sema`; `butun` also its header, filter and defaults.
void DizaynSatirlariniSil(const mvx::db::Database& db, const QString& sema, qint32 d, bool butun = false);

// Copies design d of Rapor.mdb (`rapor`) into the design file `hedefYol`; the new number there.
// A missing file throws DizaynHatasi ("<path> dosyası bulunamadı. Lütfen kontrol edip tekrar
// deneyiniz.", title "Dosya bulunamadı"); a file that is no design database is refused likewise.
qint32 DizaynDisariKopyala(const mvx::db::Database& rapor, qint32 d, const QString& hedefYol,
                           const QDate& bugun = QDate::currentDate());
// Copies design d of the design file `kaynakYol` into Rapor.mdb; its new number in Rapor.mdb. The
// source file is only read.
qint32 DizaynIceriKopyala(const mvx::db::Database& rapor, qint32 d, const QString& kaynakYol,
                          const QDate& bugun = QDate::currentDate());

// Moves design d of Rapor.mdb into the deleted-designs store (its number there returned).
qint32 DizaynSil(const mvx::db::Database& rapor, qint32 d, const QString& silinenlerYolu,
                 const QDate& bugun = QDate::currentDate());
// Moves design d of the deleted-designs store back into Rapor.mdb (its number there returned).
qint32 DizaynGeriYukle(const mvx::db::Database& rapor, qint32 d, const QString& silinenlerYolu,
                       const QDate& bugun = QDate::currentDate());

// Checks that `yol` names a design database holding nothing the program's schema does not make
// (a trigger of its own would run when the design is written into it, a view would answer the
// reads): DizaynHatasi otherwise (see above; the object named, title "Geçersiz Dosya").
void DizaynDosyasiDenetle(const QString& yol);
// Attaches the design file `yol` to `db` as `sema` (into `ek`, detached when it ends). A file
// SQLite will not attach is named: one that is no design database as above, any other (a damaged
// header, a text encoding other than the connection's) as damaged, the file's name followed by
// `bozukMetni` (DizaynHatasi, title "Bozuk Dosya"). A database whose header names a write-ahead
// log or another text encoding is refused as damaged before it is attached.
void DizaynDosyasiBagla(std::optional<mvx::db::AttachedDatabase>& ek, const mvx::db::Database& db, const QString& sema,
                        const QString& yol, mvx::db::AttachMode kip,
                        const QString& bozukMetni = QStringLiteral(" dosyası bozuk; açılamadı. Rapor dizaynlarınız değiştirilmedi."));
// The same for the file `yol` attached to `db` as `sema`, read through the attachment.
void DizaynSemasiDenetle(const mvx::db::Database& db, const QString& sema, const QString& yol);
// Checks that the file `yol` exists: DizaynHatasi "... bulunamadı ..." otherwise.
void DizaynDosyasiVarMi(const QString& yol);

}  // namespace Dizayn
