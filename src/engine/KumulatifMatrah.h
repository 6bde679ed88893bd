#pragma once
// The cumulative income-tax base of a person in the working year, as the result tables hold it:
// what the income tax of a month is computed on (the engine), and what the personnel documents and
// the other parts of the program that tax a payment read. One implementation for all of them.

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "common/Donem.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// The result a calculation is writing: its own old row, which the calculation replaces, is not
// one of the month's other results (the row is replaced only when the calculation is stored).
// -1: none.
struct KendiSonucu {
  int AylikAy = -1;   // Personel_Aylik_Hesap (a calendar month or a difference period)
  int KistelAy = -1;  // Personel_Kistel (a partial month)
  int FazlaMesaiAy = -1;  // Personel_FazlaMesai (the overtime of temporary staff)
  int EkdersAy = -1;      // Ekders_Hesaplari (a result month of the extra lessons: 1..12, 98, 99)
};

struct KumulatifMatrah {
  Para Matrah;                       // the cumulative base, rounded to two decimals
  Para AsgariVergiIstisnasi_Yillik;  // the minimum-wage exempt bases of the same sources
};

struct MatrahSecenekleri {
  QString Tur;            // "EKDERS": the extra lessons of the last month counted are left out
  bool Sgk15_14 = false;  // the window runs from the 15th: the extra lessons' July part counts from July
  KendiSonucu Haric;      // the result being calculated, whose old row is not counted
  // Whether Personel_Terfii has Per_TerfiiKodu (looked up when not given). Promotions count when
  // of the kinds "H", "E", "K" or "T"; without the column every promotion row counts (there are no
  // other kinds).
  std::optional<bool> TerfiKoduVar;
  // The caller knows that Personel_Aylik_Hesap and Personel_Kistel hold no row of the calendar
  // months counted (a year set up in its middle): those two sources are not read.
  bool AylarBos = false;
};

// Module_Ortak::KumulatifMatrahBul: the person's income-tax base of the year up to month `ay`
// (its last month counted is `ay` with `ayDahil`, else the month before; at most December) from
// eight sources: extra lessons, their July part, promotions (a negative sum counts 0), partial
// months, difference periods of the months counted, the manual base corrections of the personnel
// rows up to month `ay` itself, overtime of temporary staff and normal months. Null values count
// 0. Database errors throw.
KumulatifMatrah KumulatifMatrahBul(const mvx::db::Database& db, qint32 kisiNo, int ay, bool ayDahil,
                                   const MatrahSecenekleri& s = {});
// The same base of every person with a row in one of the sources, read with one query for a run
// over many persons (a person missing from the table has none).
QHash<qint32, KumulatifMatrah> KisilerinKumulatifMatrahlari(const mvx::db::Database& db, int ay, bool ayDahil,
                                                            const MatrahSecenekleri& s = {});

// Who a source row belongs to: `ay` the SQL expression of the month of the row's personnel row
// (the row aliased s), `buAy` that of the month whose personnel row tells who the person is.
// Empty: every row of the number counts.
struct KaynakKimligi {
  QString ay, buAy;
};

// One source of a sum over every person at once (KumeToplamSorgusu): rows of `tablo` (aliased s,
// keyed by Per_Sira_No and Per_Ay) meeting `kosul`, each adding `deger` (an SQL expression of the
// row, never NULL when the row is to count as a row with a sum).
struct KumeKaynagi {
  QString tablo;
  QString deger;
  QString kosul;
};

// The sums of every person over `kaynaklar`, as one statement giving rows of (person, sum), a
// person once per source (NULL sum: none of his rows counted). A row counts for its number only
// when the number's personnel row of the row's month is the same person as its row of month
// `buAy` (KimlikKosulu's rule; a number without a row of that month counts every row). The
// identity is made once for the statement: `kimlikler(no, aylar)`, one row per number with a
// personnel row, `aylar` the bit set of the months (0..62) whose personnel row is his (NULL
// without a row of month `buAy`), from the month's rows copied out and one pass over
// Personel_Genel, which also sums the sources of Personel_Genel itself. Every other source is read
// as the plain grouped sum per number with the first and last month of the number's rows: a
// number whose person holds every month between the two takes it whole; only a number with a
// month there that is not his has his rows read again, month by month through the (number,
// month) keys of the months that are his.
QString KumeToplamSorgusu(const QString& buAy, const QList<KumeKaynagi>& kaynaklar);

// One source of a sum over the result tables, the table aliased s (its columns written s.column),
// in the form for one person (`kisiSutunu` = ?1) or for every person (`herkes`: the person column
// first; with `toplam` the sum is one row per person). With `kimlik` a row counts only when it is
// the person's, as KimlikKosulu tells, by two joins on Personel_Genel's primary key (c: the row of
// `kimlik.buAy`, g: the row of `kimlik.ay`). A sum over every person of many rows per person reads
// the identity as a set instead (KumeToplamSorgusu).
QString KaynakSorgusu(bool herkes, const char* kisiSutunu, const QString& secim, const char* tablo, const QString& kosul,
                      bool toplam, const KaynakKimligi& kimlik = {});
// The person of such a row of every person (its first column).
qint32 KisiNumarasi(const mvx::db::Cursor& c);

// What a person carries from earlier months is the person's, never that of an earlier holder of
// the number: the condition on a source row (its person number `no` and the month of its
// personnel row `ay`, SQL expressions of the row) that the number's Personel_Genel row of that
// month is the same person as its row of month `buAy` (an SQL expression): the same identity
// number when both rows have one, else the same name (a person without an identity number, or
// a month row typed before it was). A month row missing (the earlier holder deleted) counts as
// another person; without a row of month `buAy` there is nothing to tell and the row counts.
QString KimlikKosulu(const QString& no, const QString& ay, const QString& buAy);

// The persons of month `ay` of `db` in month `digerAy` of `digerDb` (another month, or the
// December of the year before in that year's database): the same identity join (c: the person's
// row of `ay`, g: a row of `digerAy`; the identity number where both rows have one, else the
// name), never the number. Each person of `ay` (only `yalniz` when given) with the number whose row
// of `digerAy` is his; a person found there not once (nobody, or namesakes without identity
// numbers), or whose row there another person of `ay` is also found at, has none.
QHash<qint32, qint32> KisileriEsle(const mvx::db::Database& db, int ay, const mvx::db::Database& digerDb, int digerAy,
                                   std::optional<qint32> yalniz = std::nullopt);

// Hesaplama::AyIciMatrahlariBul: the tax bases of the person's other results of month index
// `ay` (1..22), unrounded, for the earlier rules: the normal result of the month (of `esasAy`, the
// base month, for a difference period), the month's first difference period, its promotions,
// extra lessons (with their July part from the 15th), partial month and overtime; each row only
// when it is the person's of month `esasAy` (KimlikKosulu).
Para AyIciMatrahlariBul(const mvx::db::Database& db, qint32 kisiNo, int ay, int esasAy, const MatrahSecenekleri& s = {});

// MGenel::Fark_Ayi_Bul: the first difference period defined for calendar month `ay` (by
// Sb_Kacinci), 0 when there is none.
int Fark_Ayi_Bul(const mvx::db::Database& db, int ay);

}  // namespace Hesaplama

namespace Module_Ortak {

// The cumulative base above for a caller outside a calculation: the period's payroll database,
// the extra lessons' July part when the period's month has the window from the 15th.
Para KumulatifMatrahBul(const Donem& donem, int siraNo, int ay, bool dahil);

}  // namespace Module_Ortak
