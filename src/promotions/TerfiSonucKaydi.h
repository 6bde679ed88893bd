#pragma once
// The promotion screen's result rows: the totals of a row after a hand edit, the save of the rows
// of the person's month, and the delete of ticked persons' results.
//
// The save checks every row before anything is written: a row with any amount needs a valid date,
// and the promotion line it belongs to must still be a promotion of the plan. Then the month's rows
// of the person are replaced in one unit of work, numbered 1, 2, ... over the rows with an amount;
// each row's grade data are those its line gives (the lines applied one on top of the other, as a
// run applies them) and its differences the row's own new values less its old ones. A row added
// by hand takes its paid month, its name and its payroll date from its date. The personnel row is
// not touched.

#include <QList>
#include <QStringList>

#include "common/Donem.h"
#include "common/NumaraKusagi.h"
#include "promotions/TerfiAyi.h"
#include "promotions/TerfiDurumu.h"
#include "promotions/TerfiSonuclari.h"

namespace Terfi {

// The totals of a row after a hand edit, made as the calculation makes them: the income total
// (the income grid's amounts and the row's contract pay and state premiums, which the grids do
// not show) and net; the deduction total (the deduction grid's amounts and the row's premiums and
// private-pension deduction) and net. An edit of one cell so never drops the amounts not shown.
void GelirToplaminiYenile(TerfiSonucu& s);
void KesintiToplaminiYenile(TerfiSonucu& s);

// frmTerfi::CmdKaydet_Click. `d` is the person as just loaded. Returns the rows written; a row that
// fails its checks throws IsHatasi naming it, and nothing is changed. A person who no longer holds
// his number (another copy cancelled or moved a person since the load) is refused with
// Numaralama::NumaraKaydi naming him, and nothing is changed.
int SonuclariKaydet(const TerfiAyi& ay, const Donem& donem, const TerfiDurumu& d, const QList<TerfiSonucu>& satirlar);

// "Terfi &Sil": the results of the month and year and every promotion mark of the persons, in one
// unit of work. `kisiler` are numbers of the screen that loaded them as `yuklenen` (the list's
// Numaralama::AyYukle, or the one person's Yukleme): inside the unit of work a number whose person
// no longer holds it is passed over, nothing of whoever holds it now is touched, and he is named.
// A Yukleme never loaded is refused (Numaralama::NumaraKaydi) with nothing deleted.
// How to go on with ticked persons passed over (their numbers moved) when the screen does not show
// them anew itself.
inline const QString kGecilenlerIcinEkraniAcin =
    QStringLiteral("Ekranı kapatıp yeniden açınız; bu personeli yeni numarasıyla işaretleyip tekrar deneyiniz");

struct SilmeSonucu {
  qint64 silinenSatir = 0;  // result rows deleted
  int silinenKisi = 0;      // persons whose rows and marks went
  QStringList gecilenler;   // passed over: "4 - ALİ KAYA: şimdi 3 numarada"
  // The screen's message when someone was passed over; empty otherwise. `devam`: how to go on with
  // them (HesapRaporu::metin).
  QString metin(const QString& devam = kGecilenlerIcinEkraniAcin) const;
};
SilmeSonucu TerfileriSil(const Donem& donem, const Numaralama::Yukleme& yuklenen, const QList<qint32>& kisiler);

}  // namespace Terfi
