#pragma once
// The database side of saving a month's constants and of copying them into other months of the
// same payroll database: plain functions taking the values a constants screen holds.
//
// A save writes the month's Sabit_Bilgiler row (only the columns the screen names), its tax
// brackets, housing and retirement-allowance bands, special deductions (with the personnel rows
// that name them), other-deduction names, the institution's ministry code in Okullar and, when the
// screen loaded them, the shared contract-pay bands. A copy writes the same values into each
// target month, one unit of work per month, and reports per month what was done.

#include <QList>
#include <QString>
#include <functional>
#include <QStringList>
#include <optional>
#include <vector>

#include "constants/SabitBilgileri.h"
#include "constants/SabitTablolari.h"
#include "common/NumaraKusagi.h"
#include "platform/db/Database.h"

namespace Sabitler {

// What a constants screen holds for one month.
struct AySabitleri {
  SabitBilgileri kayit;                            // kayit.Sb_Ay is replaced by the month written
  QStringList sutunlar;                            // the Sabit_Bilgiler columns the screen writes
  // The month's tables (grid rows); std::nullopt leaves the table as it is stored (a screen whose
  // grid the user did not change, so that another user's change of it stays).
  std::optional<std::vector<GelirVergisiDilimi>> vergiDilimleri;  // DilimSaklanir decides
  std::optional<std::vector<LojmanTazminati>> lojmanTazminatlari;
  std::optional<std::vector<EmekliTazminatOrani>> emekliTazminatOranlari;
  std::optional<std::vector<OzelKesinti>> ozelKesintiler;
  std::optional<std::vector<DigerKesintiAdi>> digerKesintiAdlari;
  // The indicator grid; std::nullopt when the screen does not hold it.
  std::optional<GostergeTablosu> gostergeler;
  // The shared contract-pay bands; std::nullopt when the screen never loaded them: they are then
  // left as they are.
  std::optional<std::vector<SozlesmeYilOrani>> sozlesmeYilOranlari;
  // The institution's ministry school code (Okullar.OkulMebsisNo); std::nullopt leaves it.
  std::optional<QString> mebsisNo;
  // With it, the institution as the screen loaded it (AyGorunumu::kurum): the code is written only
  // while the institution still holds its number (another user's cancellation moves numbers).
  Numaralama::KurumYuklemesi kurum;
  // The month's paymaster as the screen holds him (MutemetYuklemesi): the row's paymaster number is
  // written only while he still holds it (Sb_MutemetPersonelNo among `sutunlar`).
  Numaralama::Yukleme mutemet;
};

struct KayitSonucu {
  bool yeniSatir = false;  // the month had no Sabit_Bilgiler row: one was added, flags False
};

// Saves `degerler` as the constants of month `ay` of `bordroDb` (institution `kurumNo` for the
// ministry code in `sabitDb`). A new row gets the four approval flags False; an existing row keeps
// them. The payroll database's part and the shared database's part (ministry code, contract-pay
// bands) are one unit of work over both files (inside the caller's unit over the same files, as the
// constants editor's, a part of it). Throws DbError / std::invalid_argument; nothing is then kept
// in either file.
KayitSonucu AySabitleriniKaydet(const mvx::db::Database& bordroDb, const mvx::db::Database& sabitDb, int kurumNo,
                                int ay, const AySabitleri& degerler);

// Deletes the month's row of constants (Sabit_Bilgiler; its tables stay, as the editor's "İptal"
// always left them), in one unit of work. Throws DbError; the row then stays.
void AySabitleriniSil(const mvx::db::Database& bordroDb, int ay);

// ---- what another user saved meanwhile --------------------------------------------------------

// Everything a save of a month's constants can write, as stored: the month's row, its tables, the
// institution's ministry code and the shared contract-pay bands (none without their table). The
// constants editor keeps it as it loaded the month; its save compares the parts it writes with
// what is stored then (common/CakismaDenetimi.h).
struct AyGorunumu {
  std::optional<SabitBilgileri> satir;
  std::vector<GelirVergisiDilimi> vergiDilimleri;
  std::vector<LojmanTazminati> lojmanTazminatlari;
  std::vector<EmekliTazminatOrani> emekliTazminatOranlari;
  std::vector<OzelKesinti> ozelKesintiler;
  std::vector<DigerKesintiAdi> digerKesintiAdlari;
  QString kurumAdi, mebsisNo;  // Okullar.OkulAdi and OkulMebsisNo of the institution
  Numaralama::KurumYuklemesi kurum;  // the institution (number, name) with the generation read before it
  Numaralama::Yukleme mutemet;       // the person at the row's paymaster number, with the generation read before the row
  std::optional<std::vector<SozlesmeYilOrani>> sozlesmeYilOranlari;
};
AyGorunumu AyGorunumuOku(const mvx::db::Database& bordroDb, const mvx::db::Database& sabitDb, int kurumNo, int ay);

// The month's paymaster as a constants screen holds him, for the save's check: `yuklenen` (the
// person at the number the month was loaded with) while `no`, the number in the screen's box, is
// still that number; a number chosen or typed since is the person who holds it now. 0: nobody.
Numaralama::Yukleme MutemetYuklemesi(const mvx::db::Database& bordroDb, qint32 no, int ay,
                                     const Numaralama::Yukleme& yuklenen);

// The parts that saving `yazilan` writes (its columns of the row, each table and shared part it
// holds) whose stored values differ between views `simdi` and `once`: column names for the row
// (every column written when the row was deleted, those holding a value other than the type's
// default when it was added), table names for the rest. Empty: the save overwrites nothing
// another user changed.
QStringList YazilanFarklari(const AyGorunumu& simdi, const AyGorunumu& once, const AySabitleri& yazilan);

// ---- reports of copies ----------------------------------------------------------------------------

enum class HedefDurumu { Yapildi, Atlandi, Hata };

struct HedefSonucu {
  int hedef = 0;  // the month index or the institution number
  HedefDurumu durum = HedefDurumu::Hata;
  QString aciklama;  // Turkish: why it was skipped or failed; notes of a done target
};
using AktarimRaporu = std::vector<HedefSonucu>;

// Runs the work of one copy target (which keeps its own unit of work) and reports it: done, or
// failed with the reason the error gives.
HedefSonucu HedefiIsle(int hedef, const std::function<void()>& is);

// Copies the screen's values into each target month, in ascending order, each month in one unit
// of work: its Sabit_Bilgiler row (the columns named), tax brackets, housing and retirement
// bands, indicators (when held) and the allowance names of `kaynakAy` (copied by column name).
// Special deductions, other-deduction names and the shared contract-pay bands belong to the
// source month and the save, and are not copied. The source month itself is skipped; a month
// outside 1..22 fails. A failing month is left as it was and the others are still copied.
AktarimRaporu AylaraAktar(const mvx::db::Database& bordroDb, int kaynakAy, const QList<int>& hedefAylar,
                          const AySabitleri& degerler);

}  // namespace Sabitler
