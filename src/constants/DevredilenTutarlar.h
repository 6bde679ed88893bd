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
// The values that no coefficient moves (amounts typed in lira first, the 657-4/B contract amount
// first of all, then the indicators and rates the year's figures fix), which a new half-year carries.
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

// The last month of the half-year before month `ay` (1..12) of year `yil`: June of `bordroDb` for
// July to December, or December of the year before for January to June, read from that year's
// payroll database of institution `kurumNo` under `programYolu` (opened read-only for the read, on
// the calling thread). std::nullopt for a difference period, when there is no such database or
// row, or when it cannot be read.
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

// ---- coefficients of their half-year ---------------------------------------------------------------
// The coefficients rise every half-year. A month's coefficients belong to the half-year they were
// shipped, typed or confirmed for; whichever way a month was made (the month-end, the year-end, a
// database made in the middle of the year, a copy of another month, a database of a year the
// program holds no figures of), a month holding the coefficients of another half-year would pay
// everyone at them. In every month 1..12 such coefficients are named on the constants screen, and
// the salary run refuses the month naming them, until the officer types the half-year's ones or
// confirms these there. A confirmation (Sema::KatsayiOnayiYaz) holds for the half-year of its
// month while the coefficients are the confirmed ones.

struct DevredilenKatsayi {
  QString sutun;   // Sabit_Bilgiler column
  QString ad;      // its name, as the constants screen captions it
  double deger = 0;
  QString donemi;  // the half-year whose figure it is ("Ocak–Haziran 2026"); empty: the half-year before's value
  bool operator==(const DevredilenKatsayi&) const = default;
};

// "Ocak–Haziran 2026" for months 1..6 of 2026, "Temmuz–Aralık 2026" for 7..12.
QString YariYilAdi(int yil, int ay);

// The coefficients of `kayit`, month `ay` (1..12) of year `yil`, that are not of the month's
// half-year: not 0, not the figures the program ships for the half-year, not confirmed for a month
// of the half-year in `bordroDb`, and carried: a figure the program ships for another half-year,
// or the value of `onceki` (the last month of the half-year before). A value that is none of these
// was typed for the month and is not named. In the order salary, hardship, base salary; empty for
// a difference period.
QList<DevredilenKatsayi> DegismedenDevredilenKatsayilar(const mvx::db::Database& bordroDb, const SabitBilgileri& kayit,
                                                        const std::optional<SabitBilgileri>& onceki, int yil, int ay);

// The same against the last month of the half-year before read from `kaynak`
// (OncekiYariYilinSonAyi; without it only the shipped figures tell a carried value). Throws nothing.
QList<DevredilenKatsayi> OnaylanacakKatsayilar(const DevirKaynagi& kaynak, const SabitBilgileri& kayit, int ay);
// The same against `onceki`, the last month of the half-year before as the caller read it once for
// several months of a half-year (OncekiYariYilinSonAyi). Throws nothing.
QList<DevredilenKatsayi> OnaylanacakKatsayilar(const DevirKaynagi& kaynak, const SabitBilgileri& kayit, int ay,
                                               const std::optional<SabitBilgileri>& onceki);
// The carried coefficients of `kayit` the officer confirmed for the month's half-year: the month is
// paid at another half-year's figures, and the difference is owed once the half-year's are
// published. Named wherever the month's pay is shown (OnayliKatsayiNotu). Throws nothing.
QList<DevredilenKatsayi> OnaylanmisDevredilenKatsayilar(const DevirKaynagi& kaynak, const SabitBilgileri& kayit,
                                                        int ay);

// Records that the officer confirmed the coefficients of `kayit` for month `ay`, and so for its
// half-year (replacing an earlier confirmation of the month). Throws mvx::db::DbError.
void KatsayilariOnayla(const mvx::db::Database& bordroDb, const SabitBilgileri& kayit, int ay);

// The coefficients with their values and half-years, "Maaş Katsayısı (1,387871; Ocak–Haziran 2026
// katsayısı), ..." (with `onaylandi`, "Maaş Katsayısı (1,387871; Ocak–Haziran 2026 katsayısı;
// onaylandı)").
QString DevredilenKatsayiListesi(const QList<DevredilenKatsayi>& katsayilar, bool onaylandi = false);
// The constants screen's sentence; empty for none.
QString DevredilenKatsayiMesaji(int yil, int ay, const QList<DevredilenKatsayi>& katsayilar);
// The refusal of a payment (`is`, "maaş hesabı", "ek ders hesabı", ...).
QString DevredilenKatsayiRedMesaji(int yil, int ay, const QList<DevredilenKatsayi>& katsayilar,
                                   const QString& is = QStringLiteral("maaş hesabı"));
// The note that stays on the constants screen, the runs' coefficient screen and the run reports of
// a month paid at confirmed carried coefficients (OnaylanmisDevredilenKatsayilar); empty for none.
QString OnayliKatsayiNotu(int yil, int ay, const QList<DevredilenKatsayi>& katsayilar);
// What entering month `ay` of `kaynak` says of its coefficients: the carried ones to confirm
// (DevredilenKatsayiMesaji), then those confirmed (OnayliKatsayiNotu); empty for none, for a month
// without constants and for a difference period. Throws nothing.
QString AyinKatsayiNotu(const DevirKaynagi& kaynak, int ay);

}  // namespace Sabitler
