#pragma once
// The month-end transfer: the working month of the chosen institutions becomes their next month
// as well (constants, extra-lesson codes and period, special deductions, weekly programmes and
// personnel with their balances rolled forward), whatever the next month held before.
//
// The run works on its own connections (the period is a value; no program state changes):
//   1. the shared extra-lesson definitions of the next month, in one unit of SABIT.MDB (also when
//      no institution is chosen);
//   2. per institution with a payroll database of the working year, one unit of that database for
//      all of it: the month's constants, the 2006 corrections, extra-lesson codes and period, the
//      personnel carry (PersonelDevri.h); then the month's promotion coefficients row in SABIT.MDB;
//      an institution that fails is rolled back and named, the run goes on with the next one;
//   3. the duty definitions' 2006 correction, once.
// A stop asked between two persons rolls the institution in hand back and ends the run; the
// report says which institutions are done.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "common/ListeKurumDongusu.h"

namespace Kapanis {

// A chosen institution: its number and name, as the institution grid gives them.
using KurumSecimi = mvx::liste::KurumDongusu::Kurum;

// "<no>-<name>", as the reports name an institution.
QString KurumMetni(const KurumSecimi& k);

struct KurumHatasi {
  KurumSecimi kurum;
  QString neden;
};

// What a closing run did.
struct KapanisRaporu {
  QList<KurumSecimi> aktarilan;      // transferred whole
  QList<KurumSecimi> veritabaniYok;  // without a payroll database of the working year: passed over
  QList<KurumHatasi> basarisiz;      // rolled back
  bool durduruldu = false;           // the user stopped the run (the institution in hand rolled back)
  QString ortakHata;                 // the shared step failed: nothing was transferred
  QStringList notlar;                // what failed after an institution's unit was kept
  // True when everything asked for was done.
  bool tamam() const { return basarisiz.isEmpty() && !durduruldu && ortakHata.isEmpty() && notlar.isEmpty(); }
  // The text the screen shows; empty when everything was done.
  QString metin() const;
};

struct AySonuIstegi {
  int kaynakAy = 0;                // the closing month, 1..11
  QList<KurumSecimi> kurumlar;     // the ticked institutions, in grid order
  bool haftaliktanSaat = false;    // rebuild the next month's hours from the weekly programmes
};

// The shared extra-lesson definitions of month `kaynakAy` of year `yil` copied into `hedefAy` of
// year `hedefYil` (the target's definitions replaced), in one unit of the shared database.
void EkdersTanimlariniAktar(const mvx::db::Database& sabitDb, int yil, int kaynakAy, int hedefYil, int hedefAy);

// The institution's extra-lesson codes of the closing month copied into `hedefAy`, and the
// period of `hedefAy` (15th to 14th or the calendar month, as the closing month's insurance
// month runs) written when the closing month has a period row. `d` is the closing month's
// period of the institution. Runs in the caller's unit.
void EkdersKodVeDonemleriAktar(const Donem& d, int hedefAy);

// The fixed corrections of April and May 2006 in the institution's payroll database (nothing in
// other years or months).
void SabitAktarOzel_04_2006(const mvx::db::Database& bordroDb, int yil, int hedefAy);
// Their counterpart in the shared duty definitions.
void SabitAktarOzel_04_2006_Gorevler(const mvx::db::Database& sabitDb, int yil, int hedefAy);

// The chosen institutions whose target month already holds personnel, with those persons'
// names ("AD SOYAD"), for the question before a run.
struct DoluKurum {
  KurumSecimi kurum;
  QStringList kisiler;
};
QList<DoluKurum> HedefteKisiOlanKurumlar(const Donem& calisma, const QList<KurumSecimi>& kurumlar, int hedefAy);
// The question's text; empty when no institution is listed.
QString HedefDoluSorusu(const QList<DoluKurum>& dolu, int hedefAy);
// The same with the period named by `donem` ("ŞUBAT Ayında", "2027 Yılında").
QString DoluSorusu(const QList<DoluKurum>& dolu, const QString& donem);

// The loop of a closing run over the chosen institutions: a stop request ends it before the next
// institution; an institution without a payroll database of year `yil` is listed and passed over;
// the institution bar shows "<total>/<n> (<no>-<name>)"; then `aktar` runs on the database's path.
// An institution whose `aktar` returns is transferred; a stop inside it ends the loop; any other
// exception lists the institution as failed and the loop goes on.
void KurumlariDolas(const Donem& calisma, const QList<KurumSecimi>& kurumlar, int yil,
                    mvx::liste::ListeIlerleme& ilerleme, KapanisRaporu& rapor,
                    const std::function<void(const KurumSecimi& k, const QString& bordroYolu)>& aktar);

// The run. `calisma` is the working period (program folder, year, shared database on the
// caller's thread's connection). Progress: the institution bar "<total>/<n> (<no>-<name>)", the
// step bar; a stop between persons. A closing month outside 1..11 is refused (IsHatasi).
KapanisRaporu AySonuAktar(const Donem& calisma, const AySonuIstegi& istek, mvx::liste::ListeIlerleme& ilerleme);

}  // namespace Kapanis
