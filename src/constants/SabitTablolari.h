#pragma once
// The per-month tables beside a month's Sabit_Bilgiler row (BORDRO.MDB): income-tax brackets,
// housing-allowance bands, retirement-allowance rate bands, special deductions, the names of the
// ten other deductions, the indicator table and the allowance names; and the contract-pay bands
// of SABIT.MDB, which serve every institution and month.
//
// Readers give the rows in their order, Null-safe. Writers replace the month's rows whole
// (delete and rewrite) in one unit of work, so a failure leaves the month as it was; each writer
// applies the rule of which rows are stored.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Sabitler {

// The eight per-month tables of BORDRO.MDB that belong to a month's constants beside its
// Sabit_Bilgiler row (each keyed by Sb_Ay), in copy order. Every copy of a month's constants
// (to another month, to another institution) copies exactly these.
const QStringList& AylikTablolar();

// ---- Sabit_Gelir_Vergisi_Dilimleri ----------------------------------------------------------

struct GelirVergisiDilimi {
  Para Sb_Baslangic;  // lower end of the cumulative annual tax base
  Para Sb_Bitis;      // upper end; 0 marks the open top bracket
  Para Sb_Yuzde;      // rate, %
  bool operator==(const GelirVergisiDilimi&) const = default;
};

// Whether grid row `satir` (1-based) is stored:
//   * a row with neither start, end nor rate is empty and never stored (the first one neither);
//   * the first row is the lowest bracket: stored whenever it has a value, its start may be 0;
//   * a later row is stored only when its start is above 0 (a later row starting at 0 would
//     overlap the lowest bracket: it is an unfinished row);
//   * an end of 0 marks the open top bracket: the row is stored as it is.
bool DilimSaklanir(const GelirVergisiDilimi& dilim, int satir);
// The month's brackets by start, the open top bracket (end 0) last among equal starts.
std::vector<GelirVergisiDilimi> GelirVergisiDilimleriOku(const mvx::db::Database& db, int ay);
// Replaces the month's brackets by the grid rows that DilimSaklanir keeps; Sb_Key is the
// bracket's position in start order (1, 2, ...). Returns the number of rows stored.
int GelirVergisiDilimleriYaz(const mvx::db::Database& db, int ay, const std::vector<GelirVergisiDilimi>& gridSatirlari);

// ---- Sabit_Lojman_Tazminatlari ----------------------------------------------------------------

struct LojmanTazminati {
  int Sb_Key = 0;  // band number: the row of the grid, 1, 2, ...
  Para Sb_Baslangic_EkGosterge, Sb_Bitis_EkGosterge, Sb_Tutar;
  bool operator==(const LojmanTazminati&) const = default;
};
// In Sb_Key order.
std::vector<LojmanTazminati> LojmanTazminatlariOku(const mvx::db::Database& db, int ay);
// Replaces the month's bands by these (the caller passes the grid rows whose start cell is not
// empty; a band whose start was emptied is therefore removed). Keys must be above 0 and unique,
// else std::invalid_argument and nothing is written.
void LojmanTazminatlariYaz(const mvx::db::Database& db, int ay, const std::vector<LojmanTazminati>& bantlar);

// ---- Sabit_Emekli_Tazminat_Oranlari -------------------------------------------------------------

inline constexpr int kEmekliBantSayisi = 7;
struct EmekliTazminatOrani {
  int Sb_Key = 0;  // 1..7
  Para Sb_Baslangic_EkGosterge, Sb_Bitis_EkGosterge, Sb_Emekli_Taz_Oran;
  bool operator==(const EmekliTazminatOrani&) const = default;
};
// In Sb_Key order.
std::vector<EmekliTazminatOrani> EmekliTazminatOranlariOku(const mvx::db::Database& db, int ay);
// Replaces the month's bands by these; a band whose three values are all 0 is empty and is not
// stored (it would otherwise read as a band 0..0 with rate 0). Keys must be 1..7 and unique,
// else std::invalid_argument and nothing is written.
void EmekliTazminatOranlariYaz(const mvx::db::Database& db, int ay, const std::vector<EmekliTazminatOrani>& bantlar);
// The seven bands a month without bands receives, Sb_Key 1 (8400 and above, 240 %) down to 7
// (0 to 2199, 40 %).
std::vector<EmekliTazminatOrani> VarsayilanEmekliTazminatOranlari();
// Writes the default bands into month `ay` when the month has no band at all (one unit of work);
// a month with at least one band is left alone. True when the bands were written. A database
// error throws IsHatasi of routine "General:EmekliTazOranKontrol".
bool EmekliTazOranKontrol(const mvx::db::Database& db, int ay);

// ---- Sabit_Ozel_Kesintiler (and the personnel rows that name them) -----------------------------

struct OzelKesinti {
  int Sb_Ozel_Kes_No = 0;   // the grid row, 1, 2, ... (gaps allowed)
  QString Sb_Kesinti_Turu;  // name, stored as typed
  Para Sb_Tutar;            // default amount; a negative amount is stored as 0
  bool operator==(const OzelKesinti&) const = default;
};
// In Sb_Ozel_Kes_No order.
std::vector<OzelKesinti> OzelKesintilerOku(const mvx::db::Database& db, int ay);
// Replaces the month's special deductions by the grid rows whose name is not blank, and keeps the
// personnel deductions of the month (Personel_OzelKesinti) in line: a kind's number passes its
// name to the personnel rows of that number, and personnel rows whose name is no longer a kind of
// the month are deleted (an empty list deletes them all). Numbers must be above 0 and unique
// among the stored rows, else std::invalid_argument and nothing is written.
void OzelKesintilerYaz(const mvx::db::Database& db, int ay, const std::vector<OzelKesinti>& gridSatirlari);

// A kind whose personnel deductions OzelKesintilerYaz would delete, with the number of persons
// that have one in the month.
struct SilinecekOzelKesinti {
  QString tur;  // the kind's stored name, trimmed
  int kisiSayisi = 0;
  bool operator==(const SilinecekOzelKesinti&) const = default;
};
// What OzelKesintilerYaz(db, ay, gridSatirlari) would delete, by kind in name order; nothing is
// written. Empty when nothing would be deleted (or the table is missing).
std::vector<SilinecekOzelKesinti> OzelKesintiSilinecekleri(const mvx::db::Database& db, int ay,
                                                          const std::vector<OzelKesinti>& gridSatirlari);

// ---- Sabit_Diger_Kesinti_Isimleri -------------------------------------------------------------

inline constexpr int kDigerKesintiSayisi = 10;
struct DigerKesintiAdi {
  int Sb_Key = 0;  // 1..10
  QString Sb_Kes_Kodu, Sb_Diger_Kesinti_Adi;
  bool operator==(const DigerKesintiAdi&) const = default;
};
// In Sb_Key order.
std::vector<DigerKesintiAdi> DigerKesintiAdlariOku(const mvx::db::Database& db, int ay);
// Replaces the month's names by the rows whose code and name are both not blank, trimmed. Keys
// must be 1..10 and unique among them, else std::invalid_argument and nothing is written.
void DigerKesintiAdlariYaz(const mvx::db::Database& db, int ay, const std::vector<DigerKesintiAdi>& satirlar);

// ---- Sabit_Gosterge_EkGosterge (type 'NORMAL1') -------------------------------------------------

inline constexpr int kDereceSayisi = 20;
inline constexpr int kKademeSayisi = 9;
inline constexpr const char* kGostergeTipi = "NORMAL1";
// [grade - 1][step - 1] = indicator.
using GostergeTablosu = std::array<std::array<int, kKademeSayisi>, kDereceSayisi>;
// The month's NORMAL1 indicators; cells without a row are 0.
GostergeTablosu GostergeleriOku(const mvx::db::Database& db, int ay);
// Stores every cell in Sb_Gosterge of the month's NORMAL1 row of that grade and step, adding the
// rows that are missing; the additional indicators (Sb_EkGosterge) of existing rows stay.
void GostergeleriYaz(const mvx::db::Database& db, int ay, const GostergeTablosu& tablo);

// ---- Sabit_Tazminat_Isimleri ------------------------------------------------------------------

// Replaces the allowance names of month `hedefAy` by those of month `kaynakAy`, column by column
// of the same name (only Sb_Ay changes). Nothing happens when the two months are the same.
void TazminatIsimleriniKopyala(const mvx::db::Database& db, int kaynakAy, int hedefAy);

// ---- SozlesmeYilOranlari (SABIT.MDB) ------------------------------------------------------------

struct SozlesmeYilOrani {
  int Sira = 0;
  double Baslangic = 0, Bitis = 0, Oran = 0;
  bool operator==(const SozlesmeYilOrani&) const = default;
};
// In Sira order.
std::vector<SozlesmeYilOrani> SozlesmeYilOranlariOku(const mvx::db::Database& sabitDb);
// Replaces every band by the grid rows whose end and rate are above 0, numbered 1, 2, ... in
// grid order (the grid's own Sira is not used). Returns the number stored.
int SozlesmeYilOranlariYaz(const mvx::db::Database& sabitDb, const std::vector<SozlesmeYilOrani>& gridSatirlari);

}  // namespace Sabitler
