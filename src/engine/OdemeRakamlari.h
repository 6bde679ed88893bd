#pragma once
// The one way a payment gets the figures of its month. Whatever pays (the salary, partial,
// difference and promotion runs, one person's recalculation, the extra lessons, the 4/C overtime,
// severance and compensation, the sick-report deduction, the other payments) takes the month's
// constants row and income-tax brackets as OdemeRakamlari, which only AyinRakamlari hands out, and
// AyinRakamlari hands them out only for a month that can be paid:
//   - the month has a constants row and income-tax brackets;
//   - none of the values every run reads is empty (Sabitler::HesabiEngelleyenBoslar: the
//     coefficients first);
//   - no coefficient is another half-year's, neither typed nor confirmed for the month's own
//     (Sabitler::OnaylanacakKatsayilar);
//   - no standing rate the law fixes is empty or 0 (Sabitler::BosYasalOranlar).
// A payment that reads less than a salary run (Okunanlar) is checked on what it reads: the
// coefficients it pays by, the brackets when it taxes, the statutory rates it pays by.
// Each is refused by name, with the half-year, as IsHatasi of routine kRakamRutini. A payment
// added later takes its figures here and needs nothing else; a reader that pays nothing (a list,
// a screen showing the row) reads the row itself.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/Donem.h"
#include "constants/DevredilenTutarlar.h"
#include "constants/SabitBilgileri.h"
#include "engine/AySabitleri.h"
#include "platform/db/Database.h"

namespace Hesaplama {

// The routine of every refusal of the gate.
inline const QString kRakamRutini = QStringLiteral("Hesaplama:AySabitleriniYukle");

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

// What a payment reads of the month, which the gate checks: the coefficients it pays by, whether
// it reads the yearly values every salary run needs, and the income-tax brackets. The statutory
// standing rates it pays by are checked, all of them for a salary run.
struct Okunanlar {
  QStringList katsayilar{QStringLiteral("Sb_Maas_Katsayisi"), QStringLiteral("Sb_Gucluk_Katsayisi"),
                         QStringLiteral("Sb_Taban_Aylik_Katsayi")};
  bool yillikDegerler = true;  // Sabitler::HesabiEngelleyenBoslar (the salary runs)
  bool dilimler = true;
  // The statutory rates it pays by (Sabit_Bilgiler columns); std::nullopt: all of them.
  std::optional<QStringList> oranlar;
};

class OdemeRakamlari {
 public:
  int ay() const { return ay_; }
  int yil() const { return yil_; }
  const Sabitler::SabitBilgileri& sabit() const { return sabit_; }
  const VergiDilimleri& dilimler() const { return dilimler_; }
  // The carried coefficients the officer confirmed for the half-year, and the note every run's
  // report gives of them (Sabitler::OnayliKatsayiNotu; empty for none).
  const QList<Sabitler::DevredilenKatsayi>& onayliKatsayilar() const { return onayli_; }
  QString onayNotu() const { return Sabitler::OnayliKatsayiNotu(yil_, ay_, onayli_); }

 private:
  OdemeRakamlari() = default;
  friend OdemeRakamlari AyinRakamlari(const RakamKaynagi& kaynak, int ay, const QString& is, const Okunanlar& okunan);

  int ay_ = 0;
  int yil_ = 0;
  Sabitler::SabitBilgileri sabit_;
  VergiDilimleri dilimler_;
  QList<Sabitler::DevredilenKatsayi> onayli_;
};

// The gate: the figures of month `ay` (1..22) of `kaynak` for the payment `is` ("maaş hesabı",
// "ek ders hesabı", ...), which names it in a refusal. Database errors are refused as IsHatasi
// of the same routine.
// `okunan` says what the payment reads (by default all a salary run reads).
OdemeRakamlari AyinRakamlari(const RakamKaynagi& kaynak, int ay, const QString& is = QStringLiteral("maaş hesabı"),
                             const Okunanlar& okunan = {});
inline OdemeRakamlari AyinRakamlari(const Donem& donem, int ay, const QString& is = QStringLiteral("maaş hesabı"),
                                    const Okunanlar& okunan = {}) {
  return AyinRakamlari(RakamKaynagi::donemin(donem), ay, is, okunan);
}

}  // namespace Hesaplama
