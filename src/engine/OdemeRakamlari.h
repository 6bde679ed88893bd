#pragma once
// The one way a payment gets the figures of its month. Whatever pays (the salary, partial,
// difference and promotion runs, one person's recalculation, the extra lessons, the 4/C overtime,
// severance and compensation, the sick-report deduction, the education allowance, the other
// payments) takes the month's figures as OdemeRakamlari, which only AyinRakamlari hands out, and
// reads each figure through the accessor of its column (Rakamlar), which knows the figure's rule:
//   - a yearly value a run cannot do without that is empty (Sabitler::EksikRakamlar: the
//     coefficients, the values the year's figures give, the 4/C indicators);
//   - a statutory rate that is empty or 0 (the stamp tax, every SGK, unemployment and support
//     premium share, the 5434 fund rates, the private-pension rate);
//   - a coefficient of another half-year, neither typed nor confirmed for the month's own
//     (Sabitler::OnaylanacakKatsayilar);
//   - the income-tax brackets of a month that has none (OdemeRakamlari::dilimler);
// is refused where it is read, by name, with the payment and the month (and the half-year), as
// RakamReddi (an IsHatasi of routine kRakamRutini). A difference period is judged as the calendar
// month it re-pays. So a payment judges exactly what it reads: a payer added later, or a figure a
// payer starts to read, is judged without a list to extend. A payer reads its figures before it
// writes, or writes inside one unit of work that a refusal undoes (the salary run).
//
// The raw row (Sabitler::SabitBilgileri, SabitBilgileriOku) is for what pays nothing: the screens
// that show it, the lists and the constants library; the engine's tests check that payment code
// never reads it (RakamGecidiCheckTest).

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

#include "common/Donem.h"
#include "constants/DevredilenTutarlar.h"
#include "engine/AySabitleri.h"
#include "engine/Rakamlar.h"
#include "platform/db/Database.h"

namespace Hesaplama {

// Where a month's figures are read: the payroll database of year `yil` (the period's own, or last
// year's for the December part of the extra lessons), the shared database and the program folder
// of the institution, by which the half-year before and the confirmations are found.
struct RakamKaynagi {
  mvx::db::Database bordroDb;
  mvx::db::Database sabitDb;
  QString programYolu;
  int kurumNo = 0;
  int yil = 0;
  static RakamKaynagi donemin(const Donem& donem);
};

class OdemeRakamlari {
 public:
  int ay() const { return rakamlar_.ay(); }
  int yil() const { return rakamlar_.yil(); }
  // The month's figures, each judged as it is read.
  const Rakamlar& sabit() const { return rakamlar_; }
  const Rakamlar* operator->() const { return &rakamlar_; }
  // The month's income-tax brackets; a month without them is refused (RakamReddi).
  const VergiDilimleri& dilimler() const;
  // For a run that pays every kind of staff by every figure of the month (the salary runs): the
  // empty yearly values a run cannot do without and the missing brackets in one refusal, then the
  // statutory rates empty or 0 (yasalOranlariDenetle), then another half-year's coefficients, all
  // before anyone is paid; the 4/C indicators are refused where they are read.
  void maasHesabiIcinDenetle() const;
  // The statutory rates of the kinds `turler` (all of them when empty) that the month holds empty
  // or 0, in one refusal (RakamReddi): for a run that pays those insurances to whole groups of
  // staff (the salary runs all of them, the extra lessons the stamp tax and the SGK shares), so
  // that the month is refused before anyone rather than at the first person who reads the rate.
  void yasalOranlariDenetle(std::initializer_list<Sabitler::YasalOranTuru> turler = {}) const;
  // The carried coefficients the officer confirmed for the half-year, and the note every run's
  // report gives of them (Sabitler::OnayliKatsayiNotu; empty for none).
  const QList<Sabitler::DevredilenKatsayi>& onayliKatsayilar() const { return onayli_; }
  QString onayNotu() const { return Sabitler::OnayliKatsayiNotu(yil(), takvimAyi_, onayli_); }

 private:
  OdemeRakamlari() = default;
  friend OdemeRakamlari AyinRakamlari(const RakamKaynagi& kaynak, int ay, const QString& is);
  friend std::optional<OdemeRakamlari> AyinRakamlariVarsa(const RakamKaynagi& kaynak, int ay, const QString& is);

  Rakamlar rakamlar_;
  int takvimAyi_ = 0;
  QStringList yillikBoslar_;                     // Sabitler::HesabiEngelleyenBoslar, without the brackets
  QList<Sabitler::EksikRakam> yasalBoslar_;      // the statutory rates empty or 0
  QList<Sabitler::DevredilenKatsayi> devredilen_;  // not confirmed
  VergiDilimleri dilimler_;
  QList<Sabitler::DevredilenKatsayi> onayli_;
};

// The gate: the figures of month `ay` (1..22) of `kaynak` for the payment `is` ("maaş hesabı",
// "ek ders hesabı", ...), which names it in a refusal. Refuses here only a month without its
// constants row, and database errors (IsHatasi of the same routine); every figure is judged as it
// is read.
OdemeRakamlari AyinRakamlari(const RakamKaynagi& kaynak, int ay, const QString& is = QStringLiteral("maaş hesabı"));
// The same for a payment that goes over months that may not have been made yet (the promotion
// coefficients refreshed from every month of the year so far): std::nullopt for a month without
// its constants row, where AyinRakamlari refuses it.
std::optional<OdemeRakamlari> AyinRakamlariVarsa(const RakamKaynagi& kaynak, int ay, const QString& is);
// The figures of every calendar month of the year of `kaynak` (YilinRakamlari), for a payment `is`
// that reads figures of other months of the year than its own: one query for the year's rows, each
// month judged by its own rule as it would be by AyinRakamlari, each figure where it is read. A run
// reads it once, never per person.
YilinRakamlari YilinRakamlariniOku(const RakamKaynagi& kaynak, const QString& is);
inline OdemeRakamlari AyinRakamlari(const Donem& donem, int ay, const QString& is = QStringLiteral("maaş hesabı")) {
  return AyinRakamlari(RakamKaynagi::donemin(donem), ay, is);
}

// The calendar month a difference period (13..22) of `bordroDb` re-pays (its base month); 0 when
// it has none. A calendar month is its own.
int TakvimAyi(const mvx::db::Database& bordroDb, int ay);

// The month's stamp rate (per mille) as a payment screen starts the stamp rate typed for its
// payment; std::nullopt when the month cannot give it (no constants, the rate refused).
std::optional<Para> AyinDamgaOrani(const Donem& donem);
// The stamp rate `deger` typed on the screen of payment `is` of the period's month, judged as the
// month's own would be: empty or 0 is refused (RakamReddi) by name. What computes and stores or
// prints a side payment takes its stamp rate only as this judged YazilanOran.
YazilanOran YazilanDamgaOrani(const Donem& donem, const Para& deger, const QString& is);

}  // namespace Hesaplama
