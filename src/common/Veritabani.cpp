/*
 * Reads single values from the program's databases: by a table, a field and up to five key and
 * value pairs written as SQL text, by month and number for a person's name, or by an index for a
 * code's description. In the pair lookups, table and column names pass through the schema checks
 * and values are bound as parameters, so no text of the caller is joined to the statement as it
 * came. DbLookupKesin lets errors through; DbLookup wraps it and answers with an empty string
 * instead. Nothing is kept between calls.
 */
#include "common/Veritabani.h"

#include <QRegularExpression>

#include "common/Okuyucular.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"

namespace {

using mvx::db::Database;
using mvx::db::DbError;

// Being noreturn, it can end a branch of degismez that has no value to return. Bad literals and a
// blank first key carry the same Kind, so only the reason text tells them apart.
[[noreturn]] void gecersiz(const Database& db, const QString& neden) {
  throw DbError(DbError::Kind::NoSuchObject, db.filePath(), QString(), neden);
}

// A literal as it would stand in SQL, turned into the value to bind.
QVariant degismez(const Database& db, const QString& metin) {
  const QString s = metin.trimmed();
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (s.size() >= 2 && s.startsWith(u'\'') && s.endsWith(u'\'')) {
    QString ic = s.mid(1, s.size() - 2);
    return ic.replace(QLatin1String("''"), QLatin1String("'"));
  }
  if (s.size() >= 2 && s.startsWith(u'#') && s.endsWith(u'#')) {
    // A date literal is written month first: #MM/dd/yyyy#.
    const QStringList p = s.mid(1, s.size() - 2).split(u'/');
    if (p.size() == 3) {
      // QDate takes year, month, day: #03/15/2020# becomes QDate(2020, 3, 15), while #15/03/2020#
      // has no month 15 and is refused.
      const QDate d(p[2].toInt(), p[0].toInt(), p[1].toInt());
      if (d.isValid()) return d;
    }
    gecersiz(db, QStringLiteral("Geçersiz tarih: ") + s);
  }
  if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  static const QRegularExpression sayi(QStringLiteral("^[-+]?[0-9]+$"));
  static const QRegularExpression ondalik(QStringLiteral("^[-+]?[0-9]*\\.[0-9]+$"));
  if (sayi.match(s).hasMatch()) return s.toLongLong();
  if (ondalik.match(s).hasMatch()) return s.toDouble();
  // A bare word would be a column or a syntax error: the older engine refused it.
  gecersiz(db, QStringLiteral("Değer tırnak içinde değil: ") + s);
}

// The field to read: a column, or an aggregate of a column or of "*".
QString alanIfadesi(const Database& db, const QString& tablo, const QString& alan) {
  // The argument may hold no parentheses, so nested calls do not match and go to the column check
  // as a whole.
  static const QRegularExpression toplu(
      QStringLiteral("^\\s*(max|min|count|sum|avg)\\s*\\(\\s*(\\*|[^()]+?)\\s*\\)\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  const auto m = toplu.match(alan);
  if (m.hasMatch()) {
    const QString icerik = m.captured(2);
    // "*" is no column and would have nothing to be checked against; any other argument must be a
    // column of the table.
    const QString sutun = icerik == u"*" ? icerik : mvx::db::checkedColumn(db, tablo, icerik);
    return m.captured(1).toUpper() + u'(' + sutun + u')';
  }
  return mvx::db::checkedColumn(db, tablo, alan.trimmed());
}

// The pairs point to the caller's strings, which must outlive the call. For "count(*)" with the
// key Per_Ay and the value 3, the condition becomes the checked column, " = ?", and 3 is bound.
QVariant bul(const Database& db, const QString& tablo, const QString& alan,
             const std::array<std::pair<const QString*, const QString*>, 5>& ciftler) {
  const QString tabloAdi = mvx::db::checkedTable(db, tablo);
  QString sql = QStringLiteral("SELECT ") + alanIfadesi(db, tablo, alan) +
                QStringLiteral(" FROM ") + tabloAdi;
  mvx::db::Params parametreler;
  bool ilk = true;
  for (const auto& [anahtar, deger] : ciftler) {
    if (anahtar->trimmed().isEmpty()) {
      // A blank first key is an error, so the statement always has a WHERE; a blank later key
      // drops its pair, and its value is not even parsed.
      if (ilk) gecersiz(db, QStringLiteral("Anahtar alan boş"));
      continue;
    }
    sql += ilk ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
    ilk = false;
    const QString k = anahtar->trimmed();
    // Parsed before the kind of key is known, so a malformed value throws for a literal key too.
    const QVariant v = degismez(db, *deger);
    if (k.front().isDigit() || k.front() == u'-') {
      // A literal key ("1" = "1"): compared here, not in SQL.
      const QVariant sol = degismez(db, k);
      // "1" with "1" keeps every row and "1" with "2" none. No placeholder is written and nothing
      // is bound, which keeps the parameters in step with the question marks.
      sql += sol == v ? QStringLiteral("1=1") : QStringLiteral("1=0");
      continue;
    }
    sql += mvx::db::checkedColumn(db, tablo, k) + QStringLiteral(" = ?");
    parametreler.add(v);
  }
  // There is no ORDER BY, so when several rows match, the keys do not settle which one is read.
  sql += QStringLiteral(" LIMIT 1");
  return db.lookup(sql, parametreler);
}

}  // namespace

namespace MGenel {

QVariant DbLookupKesin(const Database& db, const QString& tablo, const QString& alan,
                       const QString& a1, const QString& d1, const QString& a2, const QString& d2,
                       const QString& a3, const QString& d3, const QString& a4, const QString& d4,
                       const QString& a5, const QString& d5) {
  const QVariant v = bul(db, tablo, alan, {{{&a1, &d1}, {&a2, &d2}, {&a3, &d3}, {&a4, &d4}, {&a5, &d5}}});
  // A value that bosMu takes as empty comes back as an invalid QVariant, the sign DbLookup tests
  // for.
  if (mvx::common::bosMu(v)) return {};
  return v;
}

QVariant DbLookup(const Database& db, const QString& tablo, const QString& alan,
                  const QString& a1, const QString& d1, const QString& a2, const QString& d2,
                  const QString& a3, const QString& d3, const QString& a4, const QString& d4,
                  const QString& a5, const QString& d5) {
  try {
    const QVariant v = DbLookupKesin(db, tablo, alan, a1, d1, a2, d2, a3, d3, a4, d4, a5, d5);
    if (!v.isValid()) return QString();
    return v;
  } catch (const std::exception&) {
    // A caller sees the same empty string for a failed lookup as for a missing value; where the
    // difference matters, DbLookupKesin is the one to call.
    return QString();
  }
}

}  // namespace MGenel

namespace Genel_Module_1 {

QString PersonelAdiGetir(const mvx::db::Database& bordroDb, int ay, long perSiraNo) {
  auto c = bordroDb.query(
      QStringLiteral("SELECT Per_Ad, Per_Soyad FROM Personel_Genel "
                     "WHERE Per_Ay = ? AND Per_Sira_No = ?"),
      {ay, qint64(perSiraNo)});
  // A null string means no such row; a row that is found gives at least the joining space.
  if (!c.next()) return {};
  return MGenel::NullToTrimmedString(c.value(0)) + u' ' + MGenel::NullToTrimmedString(c.value(1));
}

}  // namespace Genel_Module_1

namespace Module_Ortak {

namespace {
// The code stays a QVariant so that each caller seeks with its own key type, a number or a text.
// The table needs an index named INX that starts with that code.
QString indekslaBul(const mvx::db::Database& sabitDb, const QString& tablo, const QVariant& kod, const QString& alan) {
  const mvx::db::Table t(sabitDb, tablo);
  const auto satir = t.seek(QStringLiteral("INX"), {kod});
  if (!satir) return {};
  return MGenel::NullToTrimmedString(satir->value(alan));
}
}  // namespace

QString BesSirketAdi(const mvx::db::Database& sabitDb, int kod) {
  return indekslaBul(sabitDb, QStringLiteral("BES_Sirketleri"), kod, QStringLiteral("Adi"));
}

// The code is sought as text, so leading zeros in it are kept.
QString IskurMeslekTanimi(const mvx::db::Database& sabitDb, const QString& kod) {
  return indekslaBul(sabitDb, QStringLiteral("ISKUR_MeslekKodlari"), kod, QStringLiteral("Tanimi"));
}

}  // namespace Module_Ortak
