#pragma once
// The aggregate queries of the cash voucher: one SELECT of sums over one result table, each sum
// taken in whole ten-thousandths (every stored amount has at most four decimals), so that the
// totals are exact whatever the number of rows.
//
//   NakitFisi::Toplamlar t(db, "Personel_Aylik_Hesap");
//   t.sutun("Per_Tutar");
//   t.ifade("IkiOndalik", NakitFisi::IkiOndalik("Per_GELIRLERTOPLAMI"), {"Per_GELIRLERTOPLAMI"});
//   auto sonuc = t.calistir(kosul);   // sonuc.value("Per_Tutar") is a Para
//
// The persons and months a query covers are bound as one JSON list each
// ("Per_Sira_No IN (SELECT value FROM json_each(?))"): nothing is written for the selection.
//
// A table that lacks a column the query names gives 0 for every sum when it has no row of the
// persons and months asked for; otherwise the query is refused with an IsHatasi naming the
// column, so a voucher is never made of half of its figures.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace NakitFisi {

// "[1,2,3]": a list of numbers for json_each.
QString JsonListe(const QList<int>& sayilar);

// SQL of a stored amount in ten-thousandths ("ROUND(col * 10000)"); NULL stays NULL.
QString OnBinde(const QString& sutun);
// SQL of a stored amount rounded to two decimals (half away from zero), in ten-thousandths.
QString IkiOndalik(const QString& sutun);
// The same, but only when the amount is above 0; other values as they are.
QString IkiOndalikPozitif(const QString& sutun);

// The condition part of a query with its bound values and the columns it names.
struct Kosul {
  QString sql;
  mvx::db::Params params;
  QStringList sutunlar;
};

class Toplamlar {
 public:
  Toplamlar(mvx::db::Database db, QString tablo);

  // The sum of a stored amount column.
  void sutun(const QString& ad) { ifade(ad, OnBinde(ad), {ad}); }
  // The sum of an expression in ten-thousandths, under `anahtar`, naming `sutunlar`.
  void ifade(const QString& anahtar, const QString& sql, const QStringList& sutunlar);

  // Runs the query. `kosul` selects the rows; `temel` selects the same persons and months with
  // columns every result table has (used to tell an empty table from a missing column). Sums
  // without a row are 0.
  QHash<QString, Para> calistir(const Kosul& kosul, const Kosul& temel) const;

 private:
  mvx::db::Database db_;
  QString tablo_;
  QStringList anahtarlar_, ifadeler_;
  QStringList sutunlar_;
};

// True when the table exists and has every column named (letter case ignored).
bool SutunlarVar(const mvx::db::Database& db, const QString& tablo, const QStringList& sutunlar,
                 QString* eksik = nullptr);

}  // namespace NakitFisi
