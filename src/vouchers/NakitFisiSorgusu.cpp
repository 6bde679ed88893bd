/*
 * Builds and runs a single SELECT of SUMs over one table and returns each sum as a Para under its
 * key. Callers first register expressions with ifade, which also collects the columns they name;
 * calistir then checks these columns together with those of the condition before it sends the
 * query. Amounts travel as whole ten-thousandths from the SQL to Para, so no binary fractions are
 * added up. Column names and expressions enter the SQL text as given; the condition's values are
 * bound.
 */
#include "vouchers/NakitFisiSorgusu.h"

#include <cmath>

#include "common/Hata.h"
#include "platform/db/Schema.h"

namespace NakitFisi {

// An empty list gives "[]", from which json_each returns no row, so an IN over it matches nobody.
QString JsonListe(const QList<int>& sayilar) {
  QString s;
  s.reserve(sayilar.size() * 6 + 2);
  s += u'[';
  for (qsizetype i = 0; i < sayilar.size(); ++i) {
    if (i) s += u',';
    s += QString::number(sayilar.at(i));
  }
  s += u']';
  return s;
}

QString OnBinde(const QString& sutun) { return QStringLiteral("ROUND(%1 * 10000)").arg(sutun); }

// 12.345 becomes 123450, then 1234.5, is rounded to 1235 and comes out as 123500, which is 12.35.
QString IkiOndalik(const QString& sutun) {
  // ROUND of SQLite takes a half away from zero; the ten-thousandths are whole numbers, so the
  // hundredths of a half are exact.
  return QStringLiteral("(ROUND(ROUND(%1 * 10000) / 100.0) * 100)").arg(sutun);
}

QString IkiOndalikPozitif(const QString& sutun) {
  return QStringLiteral("(CASE WHEN %1 > 0 THEN %2 ELSE %3 END)").arg(sutun, IkiOndalik(sutun), OnBinde(sutun));
}

// When the table itself is missing, eksik is emptied; otherwise it receives the first column not
// found.
bool SutunlarVar(const mvx::db::Database& db, const QString& tablo, const QStringList& sutunlar, QString* eksik) {
  const auto bilgi = mvx::db::readTable(db, tablo);
  if (!bilgi) {
    if (eksik) eksik->clear();
    return false;
  }
  for (const QString& s : sutunlar)
    if (!bilgi->column(s)) {
      if (eksik) *eksik = s;
      return false;
    }
  return true;
}

Toplamlar::Toplamlar(mvx::db::Database db, QString tablo) : db_(std::move(db)), tablo_(std::move(tablo)) {}

void Toplamlar::ifade(const QString& anahtar, const QString& sql, const QStringList& sutunlar) {
  anahtarlar_ << anahtar;
  ifadeler_ << sql;
  for (const QString& s : sutunlar)
    if (!sutunlar_.contains(s, Qt::CaseInsensitive)) sutunlar_ << s;
}

QHash<QString, Para> Toplamlar::calistir(const Kosul& kosul, const Kosul& temel) const {
  QHash<QString, Para> sonuc;
  for (const QString& a : anahtarlar_) sonuc.insert(a, Para());
  if (anahtarlar_.isEmpty()) return sonuc;

  QStringList gerekli = sutunlar_;
  for (const QString& s : kosul.sutunlar)
    if (!gerekli.contains(s, Qt::CaseInsensitive)) gerekli << s;
  QString eksik;
  if (!SutunlarVar(db_, tablo_, gerekli, &eksik)) {
    // A table of an older layout: nothing to add when it holds no row of these persons.
    const bool tabloVar = mvx::db::tableExists(db_, tablo_);
    // The rows can be counted only if the columns of temel exist; if one of those is missing too,
    // the query is refused as well.
    if (tabloVar && SutunlarVar(db_, tablo_, temel.sutunlar)) {
      const qint64 satir =
          db_.lookup(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(mvx::db::quoteIdentifier(tablo_), temel.sql),
                     temel.params)
              .toLongLong();
      if (satir == 0) return sonuc;
    } else if (!tabloVar) {
      return sonuc;
    }
    throw IsHatasi(QStringLiteral("%1 tablosunda %2 sütunu bulunamadı; bu tablonun tutarları nakit fişine alınamaz.")
                       .arg(tablo_, eksik),
                   QStringLiteral("frmGenelNakitFisi:cmdHesapla_Click"));
  }

  QStringList secim;
  for (const QString& i : ifadeler_) secim << QStringLiteral("SUM(%1)").arg(i);
  const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                          .arg(secim.join(QStringLiteral(", ")), mvx::db::quoteIdentifier(tablo_), kosul.sql);
  mvx::db::Cursor c = db_.query(sql, kosul.params);
  if (!c.next()) return sonuc;
  for (int i = 0; i < anahtarlar_.size(); ++i) {
    // SUM gives NULL when no row matches or every value is NULL; the 0 put in at the start then
    // stands.
    if (c.isNull(i)) continue;
    const double onBinde = c.value(i).toDouble();
    sonuc.insert(anahtarlar_.at(i), Para::fromTenThousandths(std::llround(onBinde)));
  }
  return sonuc;
}

}  // namespace NakitFisi
