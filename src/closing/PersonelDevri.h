#pragma once
// Carrying personnel records into the next period: the row of a person in the closing month
// becomes the person's row of the new month (month-end, same payroll database) or of January of
// the new year (year-end, the new year's database), adjusted by one set of rules:
//
//   1 seniority month: below 12 one more; otherwise a person of kind 4 starts a new year (month 1,
//     one more year), every other kind keeps it until a seniority promotion;
//   2 status: "01", "07" and "08" are cleared with their process date, every other status stays;
//   3 military-service debt and 4 private insurance: this month's instalment is added to what was
//     paid; a debt paid in full is cleared, otherwise the instalment is capped at what remains
//     (a private insurance without a total gets no instalment and nothing paid);
//   5 garnishments: the sums over the person's files of the new month (written by the caller);
//   6 foreign languages: a slot whose end date is missing or before the reference date (the 15th
//     of the new month) moves to the next level, its new period starting at the old end date and
//     running five years; a slot without a next level is cleared with its dates;
//   7 a promotion of the closing month is applied by its kind (H, T, E, K);
//   8 the indicators are looked up again from the grade, step and duty;
//   and the month's counters, reports, attendance and promotion marks start afresh.

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <stdexcept>

#include "closing/Kopyalama.h"
#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "platform/money/Para.h"

#include <array>

namespace Kapanis {

// Thrown when the user asked the run to stop: the unit in hand is rolled back.
class IslemDurduruldu : public std::runtime_error {
 public:
  IslemDurduruldu() : std::runtime_error("stopped") {}
};

enum class DevirTuru { AySonu, YilSonu };

// What the rules need besides the closing month's row.
struct DevirBaglami {
  DevirTuru tur = DevirTuru::AySonu;
  int hedefAy = 0;  // Per_Ay of the new row
  QDate referans;   // the 15th of the new month in the working year; 15 January of the new year
  // The closing month's indicator of a grade and step, and the additional indicator of a grade
  // and duty (rule 8).
  std::function<qint32(int derece, int kademe)> gosterge;
  std::function<qint32(int derece, const QString& gorev)> ekGosterge;
  // The retirement additional indicator follows the actual grade (general parameter).
  bool emekliEkGostergeFiiliDereceden = false;
  // Month-end: the promotion-plan step on the new row (the person's plan applied and marked).
  std::function<void(Satir& yeni)> terfiPlani;
};

// The new period's row of a person from the closing month's row `kaynak` (column name -> value,
// names as the table declares them): rules 1-4 and 6-8 and the resets. Rule 5's sums are the
// caller's. The year-end leaves Per_EkOdemeTutari out (the new row keeps its default) and
// Per_Sira_No to the caller.
Satir PersonelSatiriniDevret(const Satir& kaynak, const DevirBaglami& b);
QVariantMap PersonelSatiriniDevret(const QVariantMap& kaynak, const DevirBaglami& b);

// Whether a person of the closing December is carried into the new year: a leaver ("02") or a
// person moved to another institution ("03") with a process date before the threshold is not.
// The threshold is `memurEsigi` (14 November) for kinds 0, 1 and 4, else `sgkBaslangici` (the
// start of the institution's December insurance month).
bool YeniYilaTasinir(const Satir& kaynak, const QDate& memurEsigi, const QDate& sgkBaslangici);
bool YeniYilaTasinir(const QVariantMap& kaynak, const QDate& memurEsigi, const QDate& sgkBaslangici);

// The month-end carry of one institution: the special deductions, weekly programmes (with the
// hours rebuilt from them when `haftaliktanSaat`) and personnel rows of month `kaynak.Ay` of
// kaynak.BordroDb become those of month `hedefAy` of the same database, the garnishment files
// rolled forward and promotion plans applied. A closing month without personnel copies only the
// special deductions. Runs in the caller's unit of work; throws on any failure and
// IslemDurduruldu when `ilerleme` asks to stop. The hours rebuilt from a weekly programme pass the
// rule of a person's hours as every way in does (Module_EkDers::HaftalikProgramdanSaatleriOlustur);
// nobody is there to say yes to hours above the weekly bound, so a person whose programme breaks
// the rule or goes beyond that bound keeps his programme without hours of the new month, and is
// named in the lines returned (empty when every programme was turned into hours).
QStringList PersonelBilgileriAktar(const Donem& kaynak, int hedefAy, bool haftaliktanSaat,
                                   mvx::liste::ListeIlerleme& ilerleme);

// The year-end carry of one institution: the persons of December of kaynak.BordroDb (but those
// rule 9 leaves out) become persons 1, 2, 3 ... of January of `yeniYilDb`, each with the rows of
// its per-person tables (weekly programme, special deductions, promotion plan, garnishment files
// with December's deductions added, relatives, union dues) under the new number. Runs in the
// caller's unit of `yeniYilDb`; kaynak.BordroDb is only read. Throws on any failure and
// IslemDurduruldu when `ilerleme` asks to stop.
void PersonelBilgileriAktar(const Donem& kaynak, const mvx::db::Database& yeniYilDb, int yeniYil,
                            mvx::liste::ListeIlerleme& ilerleme);

// The garnishment sums of a person's new files (garnishments only, after the roll).
struct IcraToplamlari {
  Para toplamTutar, taahhutToplami, kesilenToplami;
};
// The person's rows of the per-person tables of month `ay` of `eski` under number `yeniNo` in
// January of `yeni`; the garnishment files rolled forward with `kesilen` (December's deduction per
// slot, slots as the salary engine gives them). Returns the sums of the new garnishment files.
IcraToplamlari PersonelDigerBilgileriAktar(const mvx::db::Database& eski, const mvx::db::Database& yeni, int ay,
                                           qint32 eskiNo, qint32 yeniNo, const std::array<Para, 6>& kesilen);

}  // namespace Kapanis
