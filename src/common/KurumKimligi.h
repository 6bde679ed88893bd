#pragma once
// Whose an institution's file is.
//
// An institution's number is its place in the list (Okullar.OkulNo): cancelling an institution
// moves every later one down, rows, folders and files alike. Its identity does not move: a stamp
// (Okullar.OkulKimligi, a random text) given when the institution is made and kept for ever, and
// the same stamp written into each of its payroll databases (table MVX_KURUM_KIMLIGI), which
// moves with its folder and goes into every backup of it.
//
// Every opening of an institution's file by number goes through this door with the institution it
// expects (a KurumKaydi: number, name and, where the list was read with them, identity):
//   * the institution must still be at its number (its identity there, or, where the caller
//     listed it by name only, its name as listed): else KurumBaskasinin naming where it is now;
//   * the file must carry its identity: a file stamped for another institution is refused by name;
//     a file without a stamp (made before stamps, or new) takes the identity of the institution
//     that holds its folder's number now, inside a unit of work.
// The refusals are foreseen (IsHatasi::ongorulenRet): the officer is warned how to go on.
//
// The column and the identities of a list made before identities are given by the shared
// database's check at login (a schema step: the list as it stands then says whose each folder is);
// a new institution gets its identity from the list's writer as it is made. Readers never write:
// an institution without an identity (a list not yet checked) is known by its name as listed.

#include <QString>
#include <optional>

#include "common/Donem.h"
#include "common/Hata.h"
#include "common/NumaraKusagi.h"
#include "platform/db/Database.h"

namespace Numaralama {

// The column of the list and the payroll databases' stamp table.
inline const QString kKimlikSutunu = QStringLiteral("OkulKimligi");
inline const QString kDamgaTablosu = QStringLiteral("MVX_KURUM_KIMLIGI");

// A new identity (32 hexadecimal characters).
QString YeniKurumKimligi();
// Gives every institution of the list that has none an identity, inside the caller's unit of work
// (the schema step, the list's writer); nothing where the list has no identity column yet.
void KurumKimlikleriniYaz(const mvx::db::Database& sabitDb);
// The identity of the institution at `no` now; empty: no such row, or a list without identities.
QString KurumKimligiOku(const mvx::db::Database& sabitDb, int no);
// The institution bearing identity `kimlik` now (number, name, identity), if any.
std::optional<KurumKaydi> KimliginKurumu(const mvx::db::Database& sabitDb, const QString& kimlik);
// "BEŞİNCİ OKUL (şimdi 2 numarada)" / "listede artık olmayan bir kurum".
QString KimlikMetni(const mvx::db::Database& sabitDb, const QString& kimlik, const QString& bilinenAd = {});

// The refusal of an opening whose institution moved, or whose file is another institution's:
// nothing was done for it.
class KurumBaskasinin : public IsHatasi {
 public:
  explicit KurumBaskasinin(const QString& mesaj, const QString& rutin = {});
};

// The institution `kurum` as listed, checked against the list now: still at its number (by its
// identity when it has one, else by its name as listed, which must then be the only one of that
// name). Returns it with its identity. Throws KurumBaskasinin naming where it is now.
KurumKaydi KurumYerinde(const mvx::db::Database& sabitDb, const KurumKaydi& kurum, const QString& rutin = {});

// The stamp of a payroll database (empty: none).
QString DosyaKimligi(const mvx::db::Database& db);
// Writes the stamp `kimlik` into `db` (its table made when missing), replacing any: the maker of a
// database and a restore that puts another institution's data here on the officer's word.
void DosyayiDamgala(const mvx::db::Database& db, const QString& kimlik);
// The door's check of an opened payroll database of `kurum` (KurumYerinde first): its stamp must be
// the institution's; a database without one is stamped for it. Throws KurumBaskasinin.
KurumKaydi KurumDosyasiDenetle(const mvx::db::Database& bordroDb, const mvx::db::Database& sabitDb,
                               const KurumKaydi& kurum, const QString& rutin = {});
// The payroll database of `kurum` and year `yil`, after KurumYerinde (nothing when there is none).
std::optional<QString> KurumBordrosuBul(const QString& programYolu, const mvx::db::Database& sabitDb,
                                        const KurumKaydi& kurum, int yil, const QString& rutin = {});

// The institution of a period as the program knows it (number, name, identity).
KurumKaydi DonemKurumu(const Donem& donem);
// The identity of a period's institution: its own, else (a period made without it) that of the
// institution at its number now; empty when neither is known.
QString DonemKimligi(const Donem& donem);
// The period of institution `kurum` (checked with KurumYerinde) in `secili`'s folder, year and
// month, with `secili`'s shared database: its number, name, identity and duty group. Its payroll
// database is not opened: genelmodule::BordroDbAc opens it and checks it against the identity.
Donem KurumDonemi(const Donem& secili, const KurumKaydi& kurum, const QString& rutin = {});
// The period of institution `kurum` (KurumDonemi) with its payroll database of `secili`'s year
// opened under connection `baglanti`: the file checked to be the institution's own before anything
// of it is read (genelmodule::BordroDbAc with its identity; read-only, KurumDosyasiDenetle, which
// refuses an unstamped file it cannot stamp). Nothing when the institution has no database that
// year. The one way a screen or loop over institutions opens a listed institution's file. Throws
// KurumBaskasinin, genelmodule::VeritabaniAcmaHatasi, mvx::db::DbError.
enum class Erisim { Yazilir, SaltOkunur };
std::optional<Donem> KurumBordrosunuAc(const Donem& secili, const KurumKaydi& kurum, const QString& baglanti,
                                       Erisim erisim = Erisim::Yazilir, const QString& rutin = {});

}  // namespace Numaralama
