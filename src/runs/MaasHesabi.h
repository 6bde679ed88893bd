#pragma once
// The salary run: the ticked persons of one institution's month through the engine, the same for
// the normal month, the partial month and a difference period, for one institution or for every
// ticked institution. The run screens fill a request from their controls and call it on a thread
// of their own (ArkaPlanIsi.h); nothing here reads a window or the program state.
//
// A run loads its month once (refusing with one message a month without constants or without
// income-tax brackets, before anyone is touched), then takes the persons in the order given:
//   * in a normal run a due seniority promotion is applied first, for every ticked person with a
//     row (those the month does not pay included), and marked done with the person's result;
//   * a person the run does not pay (HesapKisileri.h) is not calculated; the driver calculates the
//     others, and a person it did not calculate (out of the pay window, no grade) gets no row;
//   * the earlier row of a person not calculated: a normal run removes it, unless it holds
//     corrections typed on the results screen; a partial-month or difference run keeps it; the
//     report names each person whose row was removed or kept;
//   * a calculated person's old row is replaced by the new one;
//   * a person whose calculation or write fails gets nothing (the promotion, the old row stay as
//     they were), the run goes on and the failure is listed in the report;
//   * a row replaced that held corrections typed on the results screen is named in the report.
// The run is one unit of work, committed once at the end (or at a stop, with the persons done);
// each person is a savepoint inside it, so a failing person leaves nothing of his. Until the
// commit no one else sees anything of the run: a run killed, or a commit refused (another program
// still reading the database after the busy timeout), leaves the whole old month, and a refused
// commit is reported as an error. Meanwhile the database is the run's: other users' saves wait
// and are refused after the busy timeout. The progress is told after each person; a stop asked
// for takes effect between persons.
//
// Over all institutions (KurumlarIcin) the same work runs for each ticked institution on a period
// of its own: its payroll database opened on the calling thread, its own general parameters and
// names, its run committed on its own, the messages of every institution collected into one report
// (which names the institutions done when another failed or the run was stopped); the program's
// chosen institution is never touched.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "common/NumaraKusagi.h"
#include "engine/HesapAyarlari.h"

namespace Hesaplama {
class TerfiHesaplayici;
}

namespace MaasHesabi {

struct HesapKisisi {
  qint32 no = 0;
  QString ad;  // as the person grid shows it
  bool operator==(const HesapKisisi&) const = default;
};

struct HesapIstegi {
  Hesaplama::HesapTuru tur = Hesaplama::HesapTuru::Normal;
  int ay = 0;              // the month index calculated: the month (normal, partial) or 12 + k
  int esasAy = 0;          // a difference period's base month
  int odenecekGun = 0;     // partial month and difference period: days to pay ...
  int ayinGunu = 0;        // ... of the days of the month (HesapKisileri.h: GunHatasi)
  bool agiGvKontroluYapma = false;  // the partial-month check box "AGI ve GV kontrolu yapma"
  Hesaplama::HesabaGirecekKalemler kalemler;
  QList<HesapKisisi> kisiler;       // the ticked persons, in the order of the grid
  // The grid's persons as loaded (Numaralama::AyYukle): inside its unit of work the run acts only
  // on the ticked persons who still hold their numbers and names the others as passed over. None:
  // the caller made the list just now, from the month as stored (the run reads it itself).
  std::optional<Numaralama::Yukleme> yukleme;
  // The promotion calculator of a normal run (the promotions part); none refuses a person whose
  // pending promotion is paid in the salary.
  std::shared_ptr<Hesaplama::TerfiHesaplayici> terfiHesaplayici;
  // Runs on the run's period once the month is loaded, before the first person (a difference run
  // records its period there, so that a refused run records nothing). An error ends the run.
  std::function<void(const Donem& donem)> ayYuklendi;
};

// The person's earlier result row of the month, when the run did not write a new one.
enum class EskiHesap {
  Yok,                // he had none
  Korundu,            // it stays
  DuzeltmesiKorundu,  // it held corrections typed on the results screen and stays
  Silindi,            // the normal run removed it: the month no longer pays him
};

struct KisiNotu {
  qint32 no = 0;
  QString ad;
  QString metin;
  EskiHesap eskiHesap = EskiHesap::Yok;
  bool operator==(const KisiNotu&) const = default;
};

}  // namespace MaasHesabi

// A note is moved, not copied, when the report's lists grow.
Q_DECLARE_TYPEINFO(MaasHesabi::KisiNotu, Q_RELOCATABLE_TYPE);

namespace MaasHesabi {

struct HesapRaporu {
  QString red;         // the run did not start (month without constants or brackets): why
  int isaretli = 0;    // persons asked for
  int islenen = 0;     // persons gone through before the end or the stop
  int yazilan = 0;     // result rows written
  QList<KisiNotu> hatalar;           // failed: nothing of the person changed
  // Ticked persons whose numbers moved since the grid was loaded (another copy cancelled or moved
  // a person): not calculated, nothing of theirs or of the number's holder touched.
  QStringList gecilenler;
  QList<KisiNotu> hesaplanmayanlar;  // not paid or not calculated by this run
  QList<KisiNotu> duzeltmesiDegisenler;  // their corrected rows were replaced by this run
  // Civil servants calculated with an extra payment of 0,00 because their duty has no "Ek Ödeme
  // Oranı" (metin: the duty).
  QList<KisiNotu> ekOdemeOranisizlar;
  // Civil servants calculated with hardship pay of 0,00 because their title has no hardship
  // points for their grade in the month's title-by-allowance values (metin: the title and grade).
  QList<KisiNotu> isGucluguPuansizlar;
  // The first month of a half-year: the amounts carried unchanged from the half-year before, to
  // be confirmed (Sabitler::DevredilenTutarMesaji); empty otherwise.
  QString devredilenTutarlar;
  // A month of a half-year paid at another half-year's coefficients the officer confirmed: the
  // note that names them and the difference owed (Sabitler::OnayliKatsayiNotu); empty otherwise.
  QString onayliKatsayilar;
  // A normal run: the persons paid in advance for the whole month whose leaving date falls inside
  // the month's payment period (metin: the date), and that period ("15.06.2026 - 14.07.2026").
  QList<KisiNotu> odemeDonemindeAyrilanlar;
  QString odemeDonemi;
  // A normal run of a month after January in a year without any earlier month's result (a
  // program set up in the middle of the year): the persons taxed without any base of the earlier
  // months, and the month's name.
  QList<KisiNotu> oncekiMatrahiOlmayanlar;
  QString oncekiAylariOlmayanAy;
  // Members paid the union payment at their union's own indicator where it differs from the
  // month's (metin: the union and both indicators).
  QList<KisiNotu> kendiSendikaGostergesiOlanlar;
  bool durduruldu = false;
  bool kidemTerfisiAcik = false;     // the month's automatic seniority promotion is on
  int kidemTerfisiSayisi = 0;        // seniority promotions done in this run
};

// Runs the request on donem.BordroDb (and donem.SabitDb for the union codes). donem.Ay must be
// istek.ay. Days of a partial or difference run out of their ranges, a difference run without its
// base month, throw IsHatasi before anything is touched; database failures outside a person's
// work throw as well, and so does a refused commit ("Hesap sonuçları kaydedilemedi: ..."), all
// with nothing of the run written.
HesapRaporu Hesapla(const Donem& donem, const HesapIstegi& istek, mvx::liste::ListeIlerleme& ilerleme);

// The progress text of a person: the number ticked, " / ", the number done, " (", the name, ")".
QString KisiIlerlemeMetni(int toplam, int sira, const QString& ad);

// What the closing box says, after every run of ticked persons: the stop, how many persons were
// calculated, left out and failed, the ticked persons passed over because their numbers moved ("Hesap tamamlandı: 5 personelin hesabı yapıldı, 1 personel
// hesaplanmadı, 0 personelin hesabında hata oluştu."), the failures with the person and the reason,
// every person not calculated with the reason, grouped by what became of his earlier result (he
// had none, it was removed, it stays, it stays with its corrections), the civil servants whose duty
// has no extra-payment rate (with the duty and the screen where the rate is typed), the persons paid
// in advance who left inside the payment period (with the date, for the recovery), the persons
// taxed without an earlier base in the first month of a year set up in its middle (with where the
// base is typed), in January and July the amounts carried unchanged from the half-year before, and "<n> Adet
// Personelin Kıdem Terfisi Gerçekleştirilmiştir." when the month promotes automatically. Empty only
// when nobody was ticked.
QString RaporMetni(const HesapRaporu& rapor);

// ---- the promotion calculator ----------------------------------------------------------------

// The promotions part registers how to make its calculator; while none is registered a normal run
// has none.
using TerfiHesaplayiciUretici = std::function<std::shared_ptr<Hesaplama::TerfiHesaplayici>()>;
void TerfiHesaplayiciKaydet(TerfiHesaplayiciUretici uretici);
std::shared_ptr<Hesaplama::TerfiHesaplayici> TerfiHesaplayiciYap();

// ---- over all institutions ---------------------------------------------------------------------

// An institution as the run's grid listed it (number, name and, where the list was read with it,
// identity): the run opens its database only while it is still at its number and the file is its
// own (common/KurumKimligi.h); otherwise the institution is left with the refusal as its error.
struct Kurum {
  int no = 0;
  QString ad;
  QString kimlik;
  bool operator==(const Kurum&) const = default;
};

// Makes the payroll database of an institution ready for the run: std::nullopt when the
// institution has none of the working year, else its file (opened once, checked and brought to
// the current layout, closed again). Throws when it cannot be opened.
using KurumHazirlayici = std::function<std::optional<QString>(const Donem& secili, const Kurum& kurum)>;
std::optional<QString> KurumVeritabaniHazirla(const Donem& secili, const Kurum& kurum);

// What a run over institutions keeps of one institution's run until the whole run ends: the
// figures the callers read and the run's report as its text (RaporMetni), one block made once the
// institution's database is closed and its run's memory given back. A province's run keeps a
// thousand of them; the run's own report (its persons, its texts) made while the run worked would
// stay scattered among that run's allocations and slow every allocation after it.
struct KurumRaporu {
  KurumRaporu() = default;
  explicit KurumRaporu(const HesapRaporu& r);
  int isaretli = 0;             // persons asked for
  int yazilan = 0;              // result rows written
  int hataSayisi = 0;           // persons whose calculation failed
  bool reddedildi = false;      // the run did not start (HesapRaporu::red)
  bool durduruldu = false;
  QString metin;                // RaporMetni of the run's report
};

struct KurumSonucu {
  Kurum kurum;
  bool veritabaniYok = false;  // no payroll database of the working year: passed over
  QString hata;                // the institution could not be opened or its work failed
  KurumRaporu rapor;
  bool calisti = false;        // its work ran to its end
};
struct TopluRapor {
  QList<KurumSonucu> kurumlar;
  bool durduruldu = false;
};

// The work of one institution, on its own period (donem.BordroDb the institution's database).
using KurumAdimi = std::function<HesapRaporu(const Donem& donem, mvx::liste::ListeIlerleme& ilerleme)>;

// How the institution bar reads: the institutions begun before this one (normal runs), or the
// running count with this one (difference runs).
enum class KurumSayaci { Oncekiler, BununlaBirlikte };

// Whether an institution's database, as the run opened it, can be worked on as it stands: nothing
// of the opening check to do (genelmodule::VeritabaniKancalari::guncel). Called on the run's
// thread with the run's own connection.
using HazirMi = std::function<bool(const mvx::db::Database& bordroDb, int yil)>;

// Runs `adim` for each institution in the order given, each on its own period made from `secili`
// (its folder, year, month, working date and shared database): the database found and made ready
// by `hazirla`, opened on the calling thread, its duty group and month-bound objects of its own.
// With `hazirMi` the run finds and opens the database itself and calls `hazirla` only for one
// that is not ready (opening it again afterwards), so a database of the current layout is opened
// once.
// An institution without a database is passed over and not counted in the institution bar; an
// error of one institution is kept in its result and the next one follows. A stop asked for ends
// the loop before the next institution (and the run of the institution in hand between persons).
TopluRapor KurumlarIcin(const Donem& secili, const QList<Kurum>& kurumlar, const KurumHazirlayici& hazirla,
                        const KurumAdimi& adim, mvx::liste::ListeIlerleme& ilerleme,
                        KurumSayaci sayac = KurumSayaci::Oncekiler, const HazirMi& hazirMi = {});

// The normal month of every institution (KurumNormalHesabi) as KurumlarIcin runs it, with as
// many threads at once as there are promotion calculators in `terfiler` (one each, made on the
// calling thread; a null one refuses promotions as KurumNormalHesabi does). The institutions are
// separate databases: each thread takes the next institution of the list and works on it on
// connections of its own (its own to the shared database too). What is written and the collected
// report are those of the one-thread loop:
//   * the results come back in the list's order; the institution bar and the person bar show the
//     first institution not yet collected, as the one-thread loop shows the institution in hand
//     (`ilerleme` is called on the calling thread only);
//   * the promotion calculator keeps the month's coefficients in the shared database and reads
//     them back: an institution's first promotion waits until every institution before it has had
//     its first promotion or ended, so that the shared table is written and read in the order of
//     the one-thread loop;
//   * `hazirla` is called from the threads one institution at a time;
//   * a stop is passed to every institution in hand (each stops between persons and keeps the
//     persons done, as the one-thread loop's institution in hand does) and no other is begun;
//     every institution begun is in the report.
// One calculator (or an institution listed twice) runs KurumlarIcin itself.
TopluRapor KurumlarNormalHesabi(const Donem& secili, const QList<Kurum>& kurumlar, const KurumHazirlayici& hazirla,
                                const QList<std::shared_ptr<Hesaplama::TerfiHesaplayici>>& terfiler,
                                mvx::liste::ListeIlerleme& ilerleme, const HazirMi& hazirMi = {});

// How many threads a run over `kurumSayisi` institutions uses: the processor's cores, at most
// eight, at most one an institution, at least one.
int KurumIsParcacigiSayisi(int kurumSayisi);

// The corrected result rows a run over institutions would replace, counted before it starts: in
// each institution the marked rows (HesapSonuclari.h) of month `ay` of the run's table whose
// persons the run takes and pays (a normal run: the persons of the month; a difference run: those
// of base month `esasAy` that are not fixed). Only the institutions the shared database notes as
// having had corrections of that month are opened (read-only, for a read or two); a note whose
// corrections are gone is forgotten. An institution that cannot be read is passed over (the run
// itself names it). Runs where the shared database is open (the window's thread).
struct KurumDuzeltmeleri {
  Kurum kurum;
  QList<HesapKisisi> kisiler;
  bool operator==(const KurumDuzeltmeleri&) const = default;
};
QList<KurumDuzeltmeleri> DuzeltilmisSonuclar(const Donem& secili, const QList<Kurum>& kurumlar,
                                             Hesaplama::HesapTuru tur, int ay, int esasAy = 0);
// The question before such a run: how many corrected rows in how many institutions, the
// institutions listed with their counts. Empty when there are none.
QString DuzeltmeSorusu(const QList<KurumDuzeltmeleri>& duzeltmeler);

// The collected messages: per institution its refusal, failures and notes ("<no> - <name>:" and
// its lines), the institutions that failed, after a failure or a stop the institutions whose work
// was done ("İşlemi tamamlanan kurumlar:"), and those without a database. Empty when there is
// nothing to say.
QString TopluRaporMetni(const TopluRapor& rapor);

// The normal month of one institution as the all-institution run does it: the persons of the
// month as the normal-run screen lists them, all ticked, and the items of the institution's own
// Maas.SS3; an institution without persons is passed over (an empty report).
HesapRaporu KurumNormalHesabi(const Donem& donem, mvx::liste::ListeIlerleme& ilerleme,
                              std::shared_ptr<Hesaplama::TerfiHesaplayici> terfiHesaplayici);

}  // namespace MaasHesabi
