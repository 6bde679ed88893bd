#pragma once
// The transfer of staged extra-lesson hours into the ticked institutions' payroll databases and
// the calculation of the persons' pay. Everything is checked before anything is touched: a
// matching that maps no code, or a staged month outside an institution's insurance window, refuses
// the run. Each institution is one unit of work (its month's extra-lesson rows deleted, the day
// rows, the parts of a split period and the calculations written): a failure leaves its month as
// it was. Each person is taken once; a day its month lacks is skipped and counted.

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "exchange/WebBordroHazirlik.h"
#include "exchange/WebEkDersTurleri.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>

namespace WebBordro {

// The insurance window of working month `ay` of year `yil` as two yyyymmdd texts: with the
// 15th-to-14th month from the 15th of the previous month to the 14th (January: from 15 December
// of the year before; a difference period: of its base month `esasAy`), else the calendar month.
struct SigortaPenceresi {
  QString baslangic, bitis;
  bool onbesOndort = false;
  // The staged month passes when it is the window's first or last month (the working month
  // without the 15th-to-14th window).
  bool ayUygun(int ay) const;
};
SigortaPenceresi SigortaPenceresiBul(int yil, int ay, bool onbesOndort, int esasAy = 0);

struct EkDersAktarimRaporu {
  QString red;   // the run was refused before anything was touched: why
  // The run stopped before anything was touched because these persons' hours go beyond the
  // weekly bound (EkDersSaatKurali.h), one line each, and the officer has not said to store
  // them: he is asked (haftalikSinirSorusu), and the run started again with his word.
  QStringList haftalikSiniriAsanlar;
  int haftalikSinirGunu = 0;  // the days of their period (0: the institutions' periods differ)
  // What the officer is asked to say yes to: each of them (HaftalikOnayAnahtari) with his hours.
  // Handed back to EkDersAktar when he says yes, it lets these hours of these persons be written.
  QHash<QString, qint64> haftalikSinirOnayi;
  QString haftalikSinirSorusu() const;
  struct Kurum {
    int no = 0;
    QString ad;
    int kisi = 0;         // persons whose hours were written
    int hesaplanan = 0;   // persons calculated
    int atlananGun = 0;   // day rows with a day their month lacks
    QStringList hesaplanamayanlar;  // "<no> - <name>: <why>" per person whose calculation failed
    QString hata;         // the institution failed and was left as it was
    bool stagedYok = false;
  };
  QList<Kurum> kurumlar;
  bool durduruldu = false;
  // "Aktarım tamamlanmıştır !" with what was skipped or failed, or the refusal.
  QString mesaj() const;
};

// Transfers the staged hours of `kurumlar` (the ticked entries of the institution list, in list
// order) with the matching grid's rows. Staged hours that a day cannot hold (a value that is no
// number, or no whole number from 0 to a day's hours; a person's rows of one day over all kinds
// summed as they are written, under the person they are written as) and a day outside the working
// month's extra-lesson period (the calendar month, the 15th-to-14th window or the split month's
// parts, as Module_EkDers::AyinDonemi gives it) refuse the run before anything is written, naming
// the institution, the identity number and the day. Each institution's month is calculated as the extra-lesson screens
// calculate it (Module_EkDers::AyinHesabinaHazirla): a staged person the entry screen does not
// list is passed over; one whose calculation fails keeps his hours and is named. `secili` is the working period (its SabitDb a connection
// of the calling thread); each institution's payroll database and its previous year's (read-only,
// when present; never made) are opened under connections of the calling thread.
// A person's hours are judged by the one rule of a person's hours (EkDersSaatKurali.h). A person
// whose hours of the period go beyond the weekly bound stops the run before anything is written
// (haftalikSiniriAsanlar) unless `haftalikSinirOnaylari` (a report's haftalikSinirOnayi, handed
// back when the officer said yes) holds exactly his hours: a yes stands only for the person and
// the hours it was asked about.
EkDersAktarimRaporu EkDersAktar(const Donem& secili, const QList<KurumListesiGirdisi>& kurumlar,
                                const QList<EslestirmeSatiri>& eslestirme, mvx::liste::ListeIlerleme& ilerleme,
                                const QHash<QString, qint64>& haftalikSinirOnaylari = {});
// The key of a person's yes: the institution's number and what tells the staged person apart.
QString HaftalikOnayAnahtari(int kurumNo, const QString& kisi);

}  // namespace WebBordro
