#pragma once
// The yearly columns of a month's constants: the values that a year's official figures fix
// (coefficients, amounts, indicators), as opposed to the standing ones (rates and settings that
// hold across years). The templates leave the yearly columns of their months empty; a database of
// a year receives them only from that year's own figures (Sema::YillikSabitleriUygula), and the
// default loader never takes them from the template. data/README.md lists both kinds; the data
// file of the templates' months (data/bordro/Sabit_Bilgiler.csv) marks each column the same way.
//
// An empty yearly value (Null or 0) is shown on the constants screen (but those no year's figures
// give); a month whose coefficients, income-tax brackets or other values every run reads are empty
// is refused by the salary run before anyone is calculated (HesabiEngelleyenBoslar).

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

#include "constants/SabitBilgileri.h"
#include "platform/db/Database.h"

namespace Sabitler {

// Whether a month may be calculated with the value empty.
enum class Gerek {
  Hayir,       // yes: a person who needs it is refused by name, or nobody needs it
  Her,         // never (the coefficients)
  YilVerirse,  // not while the year's figures (or those it started from) give the half-year one:
               // the minimum wage, the SGK floor and ceiling, the additional-payment indicator,
               // the state's shares and the disability deductions every run reads
};

struct YillikSutun {
  const char* sutun;  // Sabit_Bilgiler column, as the record spells it
  const char* ad;     // Turkish name, as the constants screen captions it
  Gerek gerek = Gerek::Hayir;
  bool herYilBos = false;  // no year's figures give it (rations, judges' benchmarks, 4/C indicators)
};

// Every yearly column, in the order of the default columns (those the default loader does not
// set last: the additional-payment indicator and the state's old-age rate of civil servants insured
// under Law 5510).
std::span<const YillikSutun> YillikSutunlar();
// The yearly column of that name (letter case ignored); nullptr for a standing column.
const YillikSutun* YillikSutunBul(QStringView sutun);

// The yearly columns of `kayit` that are empty (Null reads as 0), in list order.
QList<const YillikSutun*> BosYillikSutunlar(const SabitBilgileri& kayit);

// The payments a figure of the month that is empty, 0 or another half-year's stops, as the notes
// of the constants screens name them: the salary run, and every other payment that reads such
// figures (`neyi`: "değerleri", "oranları", "katsayıları"); each refuses where it reads one.
QString DurdurulanOdemeler(const QString& neyi);

// The name a message gives the month's income-tax brackets.
inline const QString kGelirVergisiDilimleriAdi = QStringLiteral("Gelir Vergisi Dilimleri");

// What a salary run of month `ay` of year `yil` cannot do without and the month lacks: the names
// of the empty values of a calendar month that a run needs (Gerek::Her, and Gerek::YilVerirse when
// Sema::BaslangicDegerleri gives the month one; a difference period's coefficients are those its
// set-up was given, where 0 may stand for an unchanged one), followed by kGelirVergisiDilimleriAdi
// when the month has no bracket. Empty when the month can be calculated.
QStringList HesabiEngelleyenBoslar(const SabitBilgileri& kayit, int yil, int ay, bool dilimVar);

// The refusal of a payment (`is`) of month `ay` that lacks `eksikler` (HesabiEngelleyenBoslar),
// naming them.
QString EksikYillikDegerMesaji(int ay, const QStringList& eksikler, const QString& is = QStringLiteral("maaş hesabı"));

// The standing rates the law fixes that `kayit`, a month of year `yil`, holds empty or at 0, by
// the names the constants screen gives them: the stamp tax on wages, the SGK shares of employer and
// employee (the single SSK shares before 2015), the unemployment shares and, from 2009, the shares
// of civil servants insured under Law 5510; the state's old-age and short-term shares, yearly
// values too, are named by HesabiEngelleyenBoslar whenever the year's figures give them. None of them is the officer's choice: a month holding
// one at 0 would pay without that tax or premium and say nothing.
QStringList BosYasalOranlar(const SabitBilgileri& kayit, int yil);
// Their Sabit_Bilgiler columns, in the same order.
QStringList BosYasalOranSutunlari(const SabitBilgileri& kayit, int yil);
// The columns of every such rate, whatever the year.
QStringList YasalOranSutunlari();
// The name of the statutory rate held in column `sutun` in year `yil`; empty when the column holds
// none that year.
QString YasalOranAdi(QStringView sutun, int yil);

// What a statutory rate is a share of, by which a run refuses before anyone the rates of the
// insurances it pays (a rate is judged where it is read whatever its kind).
enum class YasalOranTuru {
  Damga,    // the stamp tax on wages
  Sgk,      // the SGK, unemployment and support-premium shares of staff insured under 5510 4/a
  Kesenek,  // the pension deductions of civil servants (the 5434 fund, the 5510 4/c shares)
  Bes,      // the automatic private-pension contribution
};

// A figure of a month that no payment may use as it stands, and the rule it fails.
enum class EksikTuru {
  YillikDeger,  // an empty yearly value (HesabiEngelleyenBoslar)
  YasalOran,    // a statutory rate empty or 0 (BosYasalOranlar)
};
struct EksikRakam {
  QString sutun;  // Sabit_Bilgiler column, as the record spells it
  QString ad;     // its name on the constants screen
  EksikTuru tur;
  YasalOranTuru oranTuru = YasalOranTuru::Damga;  // for a statutory rate
  // A statutory rate, also when the year's figures give it and it is named as the empty yearly
  // value it is (the state's old-age and short-term shares).
  bool yasalOran = false;
};

// Every figure of `kayit`, a month of year `yil` judged as calendar month `takvimAyi` (a
// difference period as the month it re-pays; 0 when it is not known), that its rule does not let
// a payment use: the yearly values a run cannot do without (Gerek::Her, Gerek::YilVerirse when the
// year's figures give them), then the statutory rates empty or 0. A yearly value
// that is a statutory rate as well is named once, as the yearly value.
QList<EksikRakam> EksikRakamlar(const SabitBilgileri& kayit, int yil, int takvimAyi);

// The refusal of a payment (`is`) of month `ay` of year `yil` whose standing rates `eksikler`
// (BosYasalOranlar) are empty or 0, with the half-year for a calendar month.
QString EksikYasalOranMesaji(int yil, int ay, const QStringList& eksikler,
                             const QString& is = QStringLiteral("maaş hesabı"));

// The refusal of a payment (`is`) of month `ay` (1..12) of year `yil` whose statutory rate `ad`
// was typed on its screen (or in a table of its own) empty or 0; `yer` says where it is typed.
QString YazilanYasalOranMesaji(int yil, int ay, const QString& ad, const QString& is, const QString& yer);

// The refusal of person `personelNo`, who has a disabled child, in a month whose disabled-child
// rate is empty: paid without it the child would count as any other.
QString EngelliCocukOraniEksikMesaji(qint32 personelNo);

// The refusal of union member `personelNo` in a union-payment month `ay` (1..12, the pay month)
// whose union-payment indicator is empty and whose union has none of its own: he would be paid
// nothing without a word.
QString SendikaYardimiEksikMesaji(qint32 personelNo, int ay);

}  // namespace Sabitler
