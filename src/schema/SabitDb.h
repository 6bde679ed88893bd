#pragma once
// The shared database SABIT.MDB: its upgrade steps, its reference data and the design database's
// field catalogue. The data check runs SabitDbKontrol and RaporKatalogKontrol (VeriKontrolu.h);
// the functions here are the parts other code calls on their own.

#include "platform/db/Database.h"
#include "schema/VeriKontrolu.h"

#include <QString>
#include <span>

namespace Sema {

// ---- private-pension companies ------------------------------------------------------------------

struct BesSirketi {
  int kodu;
  const char* adi;            // UTF-8
  const char* vergiKimlikNo;
  const char* bankaIbanNo;
};
// The standard list, in the order it is written.
std::span<const BesSirketi> StandartBesSirketleri();

// Replaces every row of BES_Sirketleri by the standard list (HesapKodu "361", economic codes
// 98, 2, the company's code, 0), in one unit of work. Rows the user added are gone.
void BesSirketleriVarsayilan(const mvx::db::Database& sabitDb);

// ---- code-table probes (true when the code is in the table) --------------------------------------

bool CsgbIsKoluVarMi(const mvx::db::Database& sabitDb);      // CSGB_IsKollari, 28 (old list)

// ---- enforcement offices ------------------------------------------------------------------------

// Adds to Icra_Daireleri of the shared database every enforcement office that the garnishment
// records (Personel_Icra) of the payroll database name and the table does not hold yet: the
// trimmed name and code of the first record met for each name. Names are compared as the
// database compares text (letter case ignored). A name that is empty or longer than 35
// characters, or a code longer than 8, adds nothing; a payroll database without Personel_Icra
// adds nothing. Returns the number of offices added.
int IcraDaireleriniAktar(const mvx::db::Database& bordroDb, const mvx::db::Database& sabitDb);

// ---- bank-file layouts ---------------------------------------------------------------------------

// Bank 1 (the Ziraat bank) keeps its person items 10 characters long, so that a width takes three
// digits. A person format of bank 1 still written in 9-character items (told by the items
// themselves: every item read as 9 characters begins with a field code and holds digits where
// the ordinal and the width stand, while read as 10 characters it does not) is rewritten: each
// item keeps its code and ordinal, its width gets a leading "0", fill character and direction
// follow. A format already in 10-character items is left as it is, whatever its length, so the
// step can run at every check. Returns the number of rows rewritten.
int BirinciBankaPersonelFormatiniGenislet(const mvx::db::Database& sabitDb);
// The rewriting of one format text (the text itself when it is no 9-character format).
QString OnKarakterliOgelere(const QString& format);

// ---- steps of the shared-database check (run by SabitDbKontrol, in this order) ---------------

// The further shared tables and columns: the NACE code of the declaration constants, the union
// aid, the enforcement-office table (sets k.icraDaireleriYeni when its index is created)
// and the SGK and employment-agency code tables reloaded from the template when a probe code is
// missing and the template holds it.
void OrtakTablolariGuncelle(KontrolBaglami& k);

// ---- accounts ---------------------------------------------------------------------------------------

// Brings every account column of the database's tables (genelmodule::IbanTablolari: the shared
// database's when `ortak`, else the payroll database's) to its one form (Iban::SaklananBicim; a
// garnishment creditor's IBAN kept without its "TR" gets it) and makes the triggers that refuse
// any other form of an IBAN from then on, in one unit of work. A table or column still missing is
// passed over. Repeatable.
void IbanBicimineGetir(const mvx::db::Database& db, bool ortak);

// ---- templates ------------------------------------------------------------------------------------

// Replaces the rows of `tablo` by those of the same table of the template: the file SABIT.MDX of
// k.programYolu, or, while a template is being built (k.ilkKurulum), the default rows
// "sabit/<tablo>.csv" of the data folder (VeriYukle.h). Rows are copied by column name in one unit
// of work. Returns false, leaving the table as it is, when the template has no rows for the table
// (or lacks it), or when `sablonKosulu` (a probe the reload is meant to satisfy) does not hold
// for the template's rows. Throws (VeriYukleHatasi, mvx::db::DbError) when the template itself
// cannot be found or read; the table is then as it was.
bool SablondanYenidenYukle(const KontrolBaglami& k, const QString& tablo,
                           bool (*sablonKosulu)(const mvx::db::Database&) = nullptr);

// ---- design database (Rapor.mdb, Rapor.mds, Rapor.mdx) --------------------------------------------

// Adds the missing catalogue rows of the payroll result fields to TBLSAHATANIM and renames the
// two captions whose meaning changed ("Lojman Taz.", "Tedavi Katılım Payı"), in one unit of work.
void SahaTanimlariEkle(const mvx::db::Database& raporDb);

// The union definitions (Sendika_Bilgileri): every column the union screen and the lists keep
// (code 1..255 as a Byte, the rate per mille a number, the dues and the aid amounts), each added
// when missing; a rate an older version stored as text ("1,50", empty for 0) becomes that number.
void SendikaTanimAlanlari(const mvx::db::Database& db);

}  // namespace Sema
