#pragma once
// Amounts carried into a new half-year. The month-end and the year-end copy a month's constants
// into the next month as they stand, and the year's official figures then replace the
// coefficients, indicators and amounts they hold. An amount that no coefficient moves and that the
// figures do not give (a contract amount, a ceiling, a ration allowance, ...) goes on unchanged
// into the first month of the new half-year, January or July, where every other figure rose. Such
// amounts are named there as values to confirm, on the constants screen and in the salary run's
// report; nothing is refused for them.

#include <QList>
#include <QString>
#include <optional>
#include <span>

#include "constants/SabitBilgileri.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Sabitler {

struct KatsayisizTutar {
  const char* sutun;  // Sabit_Bilgiler column
  const char* ad;     // its name in a message
};
// The amounts typed in lira that no coefficient moves, the 657-4/B contract amount first.
std::span<const KatsayisizTutar> KatsayisizTutarlar();

inline bool YariYilinIlkAyi(int ay) { return ay == 1 || ay == 7; }

struct DevredilenTutar {
  QString ad;
  std::optional<Para> tutar;  // none for the duties' contract amounts (one per duty)
  bool operator==(const DevredilenTutar&) const = default;
};

// The name of the duties' contract amounts when the 657-4/B amount is taken from the duty.
inline const QString kGorevSozlesmeTutarlariAdi =
    QStringLiteral("Görev Tanımlarındaki Sözleşme Tutarı (Diğer) değerleri");

// The amounts of `kayit`, the constants of month `ay` of year `yil`, that are not 0 and stand as
// in `onceki`, the last month of the half-year before, in the order of KatsayisizTutarlar. An
// amount that equals the value the year's figures give that half-year is the official one, not
// a carried one. When the month takes the 657-4/B amount from the duties (Sb_GorevTutar657) its
// own 657-4/B amount is not used and not named. Empty unless `ay` is 1 or 7.
QList<DevredilenTutar> DegismedenDevredilenler(const SabitBilgileri& kayit, const SabitBilgileri& onceki, int yil,
                                               int ay);

// The last month of the half-year before month `ay` (1 or 7) of year `yil`: June of `bordroDb`,
// or December of the year before, read from that year's payroll database of institution
// `kurumNo` under `programYolu` (opened read-only for the read, on the calling thread).
// std::nullopt for another month, when there is no such database or row, or when it cannot be
// read.
std::optional<SabitBilgileri> OncekiYariYilinSonAyi(const mvx::db::Database& bordroDb, const QString& programYolu,
                                                    int kurumNo, int yil, int ay);

// Where the amounts of a month are read.
struct DevirKaynagi {
  mvx::db::Database bordroDb;
  mvx::db::Database sabitDb;  // the duties' contract amounts
  int gorevGrubu = 1;
  QString programYolu;
  int kurumNo = 0;
  int yil = 0;
};

// What the first month of a half-year asks to confirm: the carried amounts of `kayit` (month
// `ay`) against the last month of the half-year before (DegismedenDevredilenler; nothing when
// that month cannot be found), and, when the month takes the 657-4/B amount from the duties and a
// duty of the group has one, the duties' contract amounts first: they carry no period of their
// own, so every half-year begins with them unconfirmed. Empty unless `ay` is 1 or 7. Throws
// nothing: what cannot be read is not compared.
QList<DevredilenTutar> OnaylanacakTutarlar(const DevirKaynagi& kaynak, const SabitBilgileri& kayit, int ay);

// One sentence naming them with their amounts; empty for none.
QString DevredilenTutarMesaji(int ay, const QList<DevredilenTutar>& tutarlar);

// ---- coefficients carried into a new half-year ----------------------------------------------------
// The coefficients rise every half-year. When the month-end or the year-end copies the last month
// of a half-year into the first month of the next and the program holds no figures of the new
// half-year, the first month keeps the old coefficients: a run would pay everyone at them. Such
// coefficients (not 0, equal to those of the last month of the half-year before, and not the
// figures the program ships for this half-year) are named on the constants screen, and the salary
// run refuses the month until the officer types the new ones or confirms these there. A
// confirmation holds the coefficients confirmed for that month (table MVX_KATSAYI_ONAYI of the
// payroll database, one row a month); it holds while the month's coefficients are those.

struct DevredilenKatsayi {
  QString sutun;  // Sabit_Bilgiler column
  QString ad;     // its name, as the constants screen captions it
  double deger = 0;
  bool operator==(const DevredilenKatsayi&) const = default;
};

// The coefficients of `kayit`, month `ay` of year `yil`, that stand as in `onceki` (the last month
// of the half-year before), are not 0, are not the figures the program ships for the month's
// half-year and are not confirmed for the month in `bordroDb`; in the order salary, hardship, base
// salary. Empty unless `ay` is 1 or 7.
QList<DevredilenKatsayi> DegismedenDevredilenKatsayilar(const mvx::db::Database& bordroDb, const SabitBilgileri& kayit,
                                                        const SabitBilgileri& onceki, int yil, int ay);

// The same against the last month of the half-year before read from `kaynak`
// (OncekiYariYilinSonAyi); nothing when that month cannot be found. Throws nothing.
QList<DevredilenKatsayi> OnaylanacakKatsayilar(const DevirKaynagi& kaynak, const SabitBilgileri& kayit, int ay);

// Records that the officer confirmed the coefficients of `kayit` for month `ay` (replacing an
// earlier confirmation of the month). Throws mvx::db::DbError.
void KatsayilariOnayla(const mvx::db::Database& bordroDb, const SabitBilgileri& kayit, int ay);

// The coefficients with their values, "Maaş Katsayısı (1,387871), ...".
QString DevredilenKatsayiListesi(const QList<DevredilenKatsayi>& katsayilar);
// The constants screen's sentence; empty for none.
QString DevredilenKatsayiMesaji(int ay, const QList<DevredilenKatsayi>& katsayilar);
// The salary run's refusal.
QString DevredilenKatsayiRedMesaji(int ay, const QList<DevredilenKatsayi>& katsayilar);

}  // namespace Sabitler
