#pragma once
// The promotion run (frmTerfi::CmdHesaplat_Click) and its parts: one person's promotion lines
// computed and stored (TerfiHesapla, TerfiHesabiKaydet), the run over the ticked persons, and the
// promotion calculator the salary engine is given (TerfiHesaplayicisi).
//
// A run loads the working month once and refuses, before anyone is touched, a month without
// constants, without income-tax brackets or with more than five (the result rows hold five). It
// first refreshes the working year's promotion coefficients from the constants. Each person is
// one unit of work inside the run's: the person's rows of the month and year are deleted and the
// marks cleared, the plan's lines are computed one on top of the other and their rows and the
// marks written; a person that fails is put back as stored and named in the report. A person
// without a personnel row of the month is not calculated and is named.
// A run from a screen first keeps, inside its unit of work, only the ticked persons who still hold
// the numbers the screen loaded them with; the others are named as passed over, nothing touched.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "common/NumaraKusagi.h"
#include "engine/KidemTerfisi.h"
#include "promotions/TerfiAyi.h"
#include "promotions/TerfiAylari.h"
#include "promotions/TerfiDurumu.h"
#include "promotions/TerfiFarki.h"
#include "promotions/TerfiSonucKaydi.h"
#include "promotions/TerfiSonuclari.h"

namespace Terfi {

// The working month of a run, its constants and brackets from the gate of every payment
// (Hesaplama::AyinRakamlari): throws IsHatasi (routine "frmTerfi:CmdHesaplat_Click") with the
// gate's refusal, or for a month with more than five brackets.
TerfiAyi HesabaHazirla(const Donem& donem);

// What one person's calculation gives.
struct KisiSonucu {
  bool personelVar = false;  // the person has a personnel row of the month
  int yazilanSatir = 0;
  int uygulananSatir = 0;    // promotion lines applied (written or paid in the salary)
  double artis1 = 0;         // TerfiArtis100_1
  Para artis2;               // TerfiArtis100_2
  SonTerfi son;
  QSet<int> katsayisizAylar;  // yyyymm of months computed without coefficients
};

// The calendar month the run pays in: the working month, or the base month of a working difference
// period (December when it has none).
int OdemeTakvimAyi(const TerfiAyi& ay, const mvx::db::Database& db);
// What the person's month holds before his promotion rows are computed (KisiAyDurumu): the
// exemption of the month of payment the month's other results left (periods after January 2022),
// and for a person insured under Law 5510 the floor and base of every month of the working year
// its salary topped up.
KisiAyDurumu KisininAyDurumu(const TerfiAyi& ay, const Donem& donem, const TerfiDurumu& d);

// One person as the run computes it, inside the caller's unit of work: the person's rows of the
// month and year deleted and the marks cleared, then each line (the main line, or lines 1..8 with
// different promotions) read, checked, computed and written, the new values becoming the old ones
// after each applied line; the cumulative income-tax base carries over the lines. Nothing is
// touched when the person has no personnel row of the month.
KisiSonucu KisiTerfisiniHesapla(const TerfiAyi& ay, const Donem& donem, const Hesaplama::TerfiHesaplayici::Istek& istek,
                                SonucYazici& yazici);

// frmTerfi::TerfiHesabiKaydet for one line: rows for the months of `sonuclar` numbered from
// `sira` + 1, the marks of the personnel row. When the plan pays the promotion in the salary, the
// salary pays its own month (MaasinOdedigiAy) at the main promotion's values: that month is left
// out of the line whose values the salary applies (MaasinUyguladigiSatir: the main line, or line 1
// of different promotions), and only of it; a line that ends earlier, or a later line, stores every
// month. Returns the rows written. The salary's first-month increase and deduction (`kisi.artis1`,
// `artis2`) are taken only from the month left to it, so a first month is charged once: in its
// stored row, or in the salary when it is the salary's own month of the line it applies.
YilAy MaasinOdedigiAy(const TerfiAyi& ay, const Donem& donem);  // December of the year in a difference period
bool MaasinUyguladigiSatir(const TerfiDurumu& d, int satir);
int TerfiHesabiKaydet(const TerfiAyi& ay, const Donem& donem, const TerfiDurumu& d, int satir,
                      const QList<TerfiSonucu>& sonuclar, const QList<YilAy>& aylar, int& sira, SonucYazici& yazici,
                      KisiSonucu& kisi);

// ---- the run ----
struct HesapKisisi {
  qint32 no = 0;
  QString ad;
  int besSirketi = 0;
  Para besOrani;  // the person's own rate (0: the month's)
};
// The person at number `no` of the period's month as the run takes him: his own private-pension
// company and rate as stored (0 and 0 when nobody holds the number), under the name `ad` the
// screen shows. Database errors throw.
HesapKisisi HesapKisisiOku(const Donem& donem, qint32 no, const QString& ad);
struct HesapIstegi {
  QList<HesapKisisi> kisiler;  // the ticked persons in grid order
  bool ilkAyArtisVar = true;
  // The persons as the screen loaded them (the list's Numaralama::AyYukle, or the one person's
  // Yukleme): inside its unit of work the run calculates only the ticked persons who still hold
  // their numbers, under their names as stored, and names the others as passed over. None: the
  // caller's numbers are the month's as stored now (nothing to check).
  std::optional<Numaralama::Yukleme> yukleme;
};
struct HesapRaporu {
  int hesaplanan = 0;      // persons calculated
  int terfiEden = 0;       // of whom at least one line applied
  QStringList hatalar;     // "<number> - <name>: <why>", persons left as stored
  QStringList gecilenler;  // ticked persons passed over: their numbers moved since the list was loaded
  QStringList uyarilar;    // months without coefficients
  bool durduruldu = false;
  // The run's closing message; empty when there is nothing to say. `devam` tells the officer how
  // to go on with the persons passed over: what the screen did for it (kGecilenlerIcinEkraniAcin
  // when it did nothing).
  QString metin(const QString& devam = kGecilenlerIcinEkraniAcin) const;
};

// frmTerfi::CmdHesaplat_Click as a service: the refresh of the coefficients, the month checked,
// the ticked persons sorted against what the screen loaded (HesapIstegi::yukleme), then the persons
// one after another (progress, a stop between persons). The run is one unit of work committed at
// its end (or at a stop, with the persons done); each person is a savepoint of it.
HesapRaporu CmdHesaplat(const Donem& donem, const HesapIstegi& istek, mvx::liste::ListeIlerleme& ilerleme);

// The calculator the salary engine is given: one person of one month, the month loaded once for
// every run that uses the object (again when the period's database or month changes).
class TerfiHesaplayicisi : public Hesaplama::TerfiHesaplayici {
 public:
  TerfiHesaplayicisi();
  ~TerfiHesaplayicisi() override;
  Sonuc TerfiFarkiHesapla(const Donem& donem, const Istek& istek) override;

 private:
  struct Ayi;
  std::unique_ptr<Ayi> ayi_;
};

}  // namespace Terfi
