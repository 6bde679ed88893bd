#pragma once
// The promotion coefficients (TerfiKatsayilari of the shared database): the salary and hardship
// coefficients and the pension contribution rates of every year and month, which the difference
// of a past month is computed with, also for years whose payroll database is closed.
//
// The rows of the working year up to the working month are refreshed from the month constants
// (KatsayilariYenile) whenever the coefficients screen opens and once before every promotion run.
// The screen's save checks every row first and then replaces the table in one unit of work.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/Donem.h"
#include "platform/money/Para.h"
#include "promotions/TerfiAyi.h"

namespace Terfi {

// One row as stored: year, month (1..12, 13..22 for difference periods) and its coefficients.
struct KatsayiKaydi {
  int Yil = 0;
  int Ay = 0;
  Katsayi Degerler;
  bool operator==(const KatsayiKaydi&) const = default;
};

// frmTerfiKatsayilari::KatsayilariYukle, step 1: for every constants row of the period's payroll
// database with Sb_Ay up to the working month and a salary coefficient other than 0, the row of
// (working year, Sb_Ay) is written (added when missing). One unit of work of the shared database.
// Returns the months written.
QList<int> KatsayilariYenile(const Donem& donem);

// Every row, newest first (year and month descending).
QList<KatsayiKaydi> KatsayilariListele(const mvx::db::Database& sabitDb);

// A grid row of the screen as typed: year, month name and the four numbers in the regional form.
struct KatsayiSatiri {
  QString Yil, Ay, MaasKatsayisi, IsGucluguKatsayisi, EmekliDevletOrani, EmekliKisiOrani;
  bool bos() const;
};

// The rows a save writes: every non-empty grid row checked (a year 1..9999, a month name the
// program knows, numbers), in grid order; a row repeating the year and month of an earlier one
// replaces it and is noted in `notlar`. A row that fails throws IsHatasi naming its row number
// (1-based) and what is wrong; nothing is then written.
QList<KatsayiKaydi> KatsayiSatirlariniDenetle(const QList<KatsayiSatiri>& satirlar, QStringList* notlar = nullptr);

// Replaces the table by the rows in one unit of work.
void KatsayilariKaydet(const mvx::db::Database& sabitDb, const QList<KatsayiKaydi>& kayitlar);

}  // namespace Terfi
