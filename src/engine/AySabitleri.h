#pragma once
// The month a salary run calculates: its constants row, its income-tax brackets, the codes of the
// first two unions, and the month's tables the calculation of every person looks things up in
// (the indicator table and the title allowances). A run loads them once through HesabaHazirla,
// which takes the constants row and brackets from the gate of every payment (AyinRakamlari,
// OdemeRakamlari.h) and refuses a month that cannot be paid, and hands the same object to the
// calculation of every person; nothing of one person is kept in it. The raw loader, which checks
// nothing, is for readers that pay nothing (AySabitleriYukleme.h).

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "common/Donem.h"
#include "constants/SabitBilgileri.h"
#include "constants/SabitTablolari.h"
#include "engine/Gostergeler.h"
#include "engine/KazancVerileri.h"
#include "engine/Rakamlar.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// One income-tax bracket: its upper bound of the cumulative yearly base and its rate.
struct VergiDilimi {
  Para Sinir;  // 0: the open top bracket, with no upper bound
  Para Oran;   // %
  bool acikUst() const { return Sinir.isZero(); }
  bool operator==(const VergiDilimi&) const = default;
};

// The month's brackets by upper bound, ascending, the open top bracket (bound 0) last.
struct VergiDilimleri {
  std::vector<VergiDilimi> Dilimler;
  bool VergiDilimleriYok = true;  // the month has no bracket: the run refuses to start
};

// The brackets of month `ay` of `db` (another part of the program that computes income tax
// outside a salary run loads them through this too). A month without rows, also when the table
// holds rows of other months only, has none.
VergiDilimleri GelirVergisiDilimleriniYukle(const mvx::db::Database& db, int ay);

// The Sendika_Kodu of the first and second union definitions of the shared database in code
// order; 0 for a slot with no union (both slots are read afresh at every load; a union table
// without codes defines none).
std::array<qint32, 2> SendikaKodlariniOku(const mvx::db::Database& sabitDb);

// The title allowances of a month (Sabit_UnvanTazminat_Bilgileri), looked up by title, item and
// grade as the month's query would find them (titles compare without regard to letter case).
class UnvanTazminatlari {
 public:
  UnvanTazminatlari() = default;
  static UnvanTazminatlari oku(const mvx::db::Database& db, int ay);
  std::optional<MGenel::UnvanTazminati> bul(const QString& unvan, int sira, int derece) const;
  // Adds a row unless its title, item and grade have one already (the first row is the one found).
  void ekle(const QString& unvan, int sira, int derece, const MGenel::UnvanTazminati& satir);

 private:
  QHash<QString, QHash<int, MGenel::UnvanTazminati>> satirlar_;  // by title in upper case
};

// A union definition of the shared database (Sendika_Bilgileri).
struct SendikaTanimi {
  qint32 Sendika_Kodu = 0;
  QChar Kesinti_Tipi = u'T';  // "O" per mille of pay, "N" per mille of net pay, "T" fixed amount
  float Sendika_Orani = 0;    // per mille
  Para Sendika_Tutari;
};

// The data of the month a run calculates.
struct AyVerileri {
  int HesapAyi = 0;  // the month index calculated (1..22)
  bool SabitVar = false;  // the month has a constants row; nothing else is loaded without one
  Rakamlar Sabit;  // the month's figures (its Sabit_Bilgiler row), each judged as it is read
  VergiDilimleri Vergi;
  // The figures of the calendar months 1..12 of the year, read once for the run and judged as
  // read, for what a month pays by another month's figure: the minimum wage's tax base of the
  // months before it (its exemption's position) and the union-payment indicator of a person's pay
  // month.
  YilinRakamlari YilinAylari;
  std::array<qint32, 2> SendikaKodlari{};
  long YuvarlamaKatsayisi = 1;  // every rounding of the engine is to two decimals

  // The indicator lookups of a person are those of the working period's month (GostergeAyi),
  // which in a run over a difference period of a calendar month is that calendar month.
  int GostergeAyi = 0;
  Sabitler::GostergeTablosu Gostergeler{};  // NORMAL1, [grade - 1][step - 1]
  UnvanTazminatlari GostergeUnvanlari;      // title allowances of GostergeAyi

  // The indicator of a grade and step (MGenel::Gosterge_Bul) and the additional indicator of a
  // grade and title (MGenel::EkGosterge_Bul), in GostergeAyi, from the tables read once.
  qint32 Gosterge(int derece, int kademe) const;
  qint32 EkGosterge(int derece, const QString& unvan) const;

  // ---- Earnings step (KazanclariHesapla) ----
  // The title allowances of the month calculated (HesapAyi), by which the compensation items are
  // valued; the same rows as GostergeUnvanlari when the month is the working month.
  UnvanTazminatlari HesapUnvanlari;
  KazancVerileri Kazanc;

  // ---- Read by the deductions, taxes, totals and union dues ----
  QHash<QString, SendikaTanimi> Sendikalar;  // union definitions by name (trimmed, upper case)
  QHash<QString, Para> OyakOranlari;         // OYAK rates of the institution's duty group by duty code (upper case)
  // The figures of the working period's month, which a few items read instead of the calculated
  // month's: the OYAK and private-pension rates and the stamp-tax rate of the privatisation
  // difference (the calculated month's own when it is the working month; empty when the working
  // month has no constants); and the first bracket's rate of the minimum living allowance.
  Rakamlar AktifAy;
  int AktifAyIlkDilimOrani = 0;  // 0 when the month has no bracket
  // The promotion results carry their kind (Per_TerfiiKodu), by which the tax bases count them.
  bool TerfiKoduVar = false;
  // Whether the 4/C overtime rows carry their minimum-wage exemptions, read once with the month;
  // unset (a month put together by hand) asks the database for every person.
  std::optional<bool> FazlaMesaiIstisnalariVar;
  // The note of the month's confirmed carried coefficients (OdemeRakamlari::onayNotu), which the
  // run's report repeats; empty for none.
  QString OnayliKatsayiNotu;
  // The union dues and OYAK rate of a person (std::nullopt / 0 when none is defined).
  const SendikaTanimi* Sendika(const QString& ad) const;
  Para OyakOrani(const QString& gorev) const;
};

// The month for a run that is about to start, its constants row and brackets taken from the gate
// (AyinRakamlari, which refuses what cannot be paid); besides, a month that cannot be calculated
// is refused with one message for the whole run (IsHatasi, routine kRakamRutini): a table or column
// the calculation reads missing from the databases (all of them named, MotorSemasiEksikleri), or
// a garnishment fraction that reads as none.
// The run holds what it got as HazirAy, which only HesabaHazirla makes: a month in a HazirAy has
// passed the gate.
class HazirAy {
 public:
  const AyVerileri& operator*() const { return v_; }
  const AyVerileri* operator->() const { return &v_; }
  operator const AyVerileri&() const { return v_; }  // NOLINT: the calculation steps take the month itself

 private:
  explicit HazirAy(AyVerileri v) : v_(std::move(v)) {}
  friend HazirAy HesabaHazirla(const Donem& donem, int ay);
  AyVerileri v_;
};
HazirAy HesabaHazirla(const Donem& donem, int ay);

}  // namespace Hesaplama
