#pragma once
// One description of a table's row as a C++ record: which member holds which column, and how a
// stored value becomes a member and a member a value to bind. Reading, writing, copying and
// comparing a record all go through the one description, so a writer can write exactly the
// columns its caller names and leave every other column of the row as it was.
//
//   struct Kayit { int Ay = 0; QString Ad; Para Tutar; };
//   const mvx::db::RecordBinding<Kayit> kBaglanti(u"Tablo", {{u"Ay", &Kayit::Ay}, {u"Ad", &Kayit::Ad},
//                                                            {u"Tutar", &Kayit::Tutar}}, okuyucular);
//   std::optional<Kayit> k = kBaglanti.read(db, {{u"Ay", 3}});
//   kBaglanti.write(db, *k, {"Tutar"}, {{u"Ay", 3}});
//
// Members carry their stored types: Yes/No as bool, whole numbers as int or qint64, amounts as
// Para (four decimals), coefficients as double, rates stored as Single as float (bound as the
// double of their shortest decimal form, so 11.2f is stored as 11.2), texts as QString, dates as
// QDate. How a stored value becomes a member (Null gives 0, "" or false; text in the regional form
// reads as a number) is the program's: the description is given its readers.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/money/DecimalDigits.h"
#include "platform/money/Para.h"

namespace mvx::db {

enum class FieldKind { Bool, Int, Int64, Amount, Double, Single, Text, Date };

// How stored values (Null-safe) become members.
struct ValueReaders {
  bool (*toBool)(const QVariant&);
  int (*toInt)(const QVariant&);
  qint64 (*toInt64)(const QVariant&);
  Para (*toAmount)(const QVariant&);
  double (*toDouble)(const QVariant&);
  QString (*toText)(const QVariant&);
  QDate (*toDate)(const QVariant&);  // an invalid date for Null and for anything that is no date
};

// What a writer does with a named column that the table lacks (an older database).
enum class MissingColumn { Error, Skip };

// A key column and its value: the row a read or a write is about.
struct KeyValue {
  QStringView column;
  QVariant value;
};

template <class R>
class RecordBinding {
 public:
  using Member = std::variant<bool R::*, int R::*, qint64 R::*, Para R::*, double R::*, float R::*, QString R::*,
                              QDate R::*>;
  struct Field {
    QStringView column;  // as the schema spells it
    Member member;
    FieldKind kind() const {
      return std::visit(
          [](auto p) {
            using T = std::remove_cvref_t<decltype(std::declval<R&>().*p)>;
            if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
            else if constexpr (std::is_same_v<T, int>) return FieldKind::Int;
            else if constexpr (std::is_same_v<T, qint64>) return FieldKind::Int64;
            else if constexpr (std::is_same_v<T, Para>) return FieldKind::Amount;
            else if constexpr (std::is_same_v<T, double>) return FieldKind::Double;
            else if constexpr (std::is_same_v<T, float>) return FieldKind::Single;
            else if constexpr (std::is_same_v<T, QString>) return FieldKind::Text;
            else return FieldKind::Date;
          },
          member);
    }
  };

  RecordBinding(QString table, std::vector<Field> fields, const ValueReaders& readers)
      : table_(std::move(table)), fields_(std::move(fields)), readers_(readers) {}

  const QString& table() const { return table_; }
  std::span<const Field> fields() const { return fields_; }
  // The field of a column, letter case ignored; nullptr when none.
  const Field* find(QStringView column) const {
    for (const Field& f : fields_)
      if (f.column.compare(column, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
  }
  // Every column, in the description's order.
  QStringList columns() const {
    QStringList c;
    for (const Field& f : fields_) c << f.column.toString();
    return c;
  }

  // The member's value as it is bound to SQL.
  QVariant value(const R& record, const Field& field) const {
    return std::visit(
        [&](auto p) -> QVariant {
          const auto& v = record.*p;
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, float>) return mvx::money::shortestDouble(v);
          else if constexpr (std::is_same_v<T, Para>) return QVariant::fromValue(v);
          else if constexpr (std::is_same_v<T, QDate>) return v.isValid() ? QVariant(v) : QVariant();
          else return QVariant(v);
        },
        field.member);
  }
  // Sets the member from a stored value.
  void assign(R& record, const Field& field, const QVariant& stored) const {
    std::visit(
        [&](auto p) {
          auto& v = record.*p;
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) v = readers_.toBool(stored);
          else if constexpr (std::is_same_v<T, int>) v = readers_.toInt(stored);
          else if constexpr (std::is_same_v<T, qint64>) v = readers_.toInt64(stored);
          else if constexpr (std::is_same_v<T, Para>) v = readers_.toAmount(stored);
          else if constexpr (std::is_same_v<T, double>) v = readers_.toDouble(stored);
          else if constexpr (std::is_same_v<T, float>) v = float(readers_.toDouble(stored));
          else if constexpr (std::is_same_v<T, QString>) v = readers_.toText(stored);
          else v = readers_.toDate(stored);
        },
        field.member);
  }

  // The members of every column the cursor's row has (columns it lacks keep their values).
  void readRow(const Cursor& c, R& record) const {
    for (const Field& f : fields_) {
      const int i = c.columnIndex(f.column);
      if (i >= 0) assign(record, f, c.value(i));
    }
  }
  // The row selected by the key; std::nullopt when there is none.
  std::optional<R> read(const Database& db, const std::vector<KeyValue>& key) const {
    Params p;
    Cursor c = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(quoteIdentifier(table_), where(key, p)), p);
    if (!c.next()) return std::nullopt;
    R record{};
    readRow(c, record);
    return record;
  }

  // Writes the named columns of `record` into the row selected by `key`: updates the row when
  // there is one, else adds a row holding the key and these columns (every other column then has
  // the table's default). Key columns need not be named. Columns not named keep their stored
  // values. A name that is no column of the description throws std::invalid_argument; a column
  // the table lacks throws DbError (NoSuchObject) or is passed over, as `missing` says. Runs as
  // one unit of work (inside the caller's, when there is one). True when the row was added.
  bool write(const Database& db, const R& record, const QStringList& columns, const std::vector<KeyValue>& key,
             MissingColumn missing = MissingColumn::Error) const {
    const auto info = readTable(db, table_);
    if (!info)
      throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {}, QStringLiteral("Tablo yok: %1").arg(table_));
    QStringList names;
    QVariantList values;
    for (const QString& name : columns) {
      const Field* field = find(name);
      if (!field) throw std::invalid_argument((table_ + QStringLiteral(" has no column ") + name).toStdString());
      if (isKey(key, field->column)) continue;
      const ColumnInfo* column = info->column(field->column);
      if (!column) {
        if (missing == MissingColumn::Skip) continue;
        throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {},
                      QStringLiteral("Sütun yok: %1.%2").arg(table_, field->column.toString()));
      }
      const QString quoted = quoteIdentifier(column->name);
      if (names.contains(quoted)) continue;
      names << quoted;
      values << value(record, *field);
    }

    UnitOfWork work(db);
    Params whereParams;
    const QString condition = where(key, whereParams);
    const bool added =
        !db.lookup(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(quoteIdentifier(table_), condition),
                   whereParams)
             .isValid();
    if (added) {
      QStringList all;
      Params p;
      for (const KeyValue& k : key) {
        all << quoteIdentifier(k.column.toString());
        p.add(k.value);
      }
      all += names;
      for (const QVariant& v : values) p.add(v);
      db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(quoteIdentifier(table_), all.join(QStringLiteral(", ")),
                          QStringList(all.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                 p);
    } else if (!names.isEmpty()) {
      QStringList sets;
      Params p;
      for (int i = 0; i < names.size(); ++i) {
        sets << names.at(i) + QStringLiteral(" = ?");
        p.add(values.at(i));
      }
      Params wp;
      const QString cond = where(key, wp);
      for (const QVariant& v : wp.positional()) p.add(v);
      db.execute(
          QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(quoteIdentifier(table_), sets.join(QStringLiteral(", ")), cond),
          p);
    }
    work.commit();
    return added;
  }

  // The named columns whose values differ between two records (all columns when `columns` is
  // empty), letter case of the names as the description spells them.
  QStringList differences(const R& a, const R& b, const QStringList& columns = {}) const {
    QStringList out;
    for (const Field& f : fields_) {
      if (!columns.isEmpty() && !columns.contains(f.column.toString(), Qt::CaseInsensitive)) continue;
      if (value(a, f) != value(b, f)) out << f.column.toString();
    }
    return out;
  }

 private:
  static bool isKey(const std::vector<KeyValue>& key, QStringView column) {
    for (const KeyValue& k : key)
      if (k.column.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
  }
  QString where(const std::vector<KeyValue>& key, Params& p) const {
    if (key.empty()) throw std::invalid_argument((table_ + QStringLiteral(": a row needs a key")).toStdString());
    QStringList parts;
    for (const KeyValue& k : key) {
      if (!find(k.column)) throw std::invalid_argument((table_ + QStringLiteral(" has no key column ") + k.column.toString()).toStdString());
      parts << quoteIdentifier(k.column.toString()) + QStringLiteral(" = ?");
      p.add(k.value);
    }
    return parts.join(QStringLiteral(" AND "));
  }

  QString table_;
  std::vector<Field> fields_;
  ValueReaders readers_;
};

}  // namespace mvx::db
