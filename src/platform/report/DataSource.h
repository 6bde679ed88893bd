#pragma once
// Data a bound report walks, one record at a time. The database layer adapts its queries to this
// interface; RowSource is a plain in-memory implementation (tests, benchmarks, prepared tables).

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace rpt {

class DataSource {
 public:
  virtual ~DataSource() = default;
  virtual void open() {}
  virtual void close() {}
  virtual int recordCount() const = 0;
  virtual bool eof() const = 0;
  virtual void moveFirst() = 0;
  virtual void moveNext() = 0;
  virtual void movePrevious() = 0;
  // Whether the source has the column (compared case-insensitively).
  virtual bool hasColumn(const QString& column) const = 0;
  // Value of a column of the current record; an invalid QVariant at eof or for an unknown column.
  virtual QVariant value(const QString& column) const = 0;
};

// Rows held in memory, with named columns.
class RowSource final : public DataSource {
 public:
  RowSource(QStringList columns, std::vector<QVariantList> rows);
  int recordCount() const override { return int(rows_.size()); }
  bool eof() const override { return pos_ < 0 || pos_ >= int(rows_.size()); }
  void moveFirst() override { pos_ = 0; }
  void moveNext() override { if (pos_ < int(rows_.size())) ++pos_; }
  void movePrevious() override { if (pos_ >= 0) --pos_; }
  bool hasColumn(const QString& column) const override;
  QVariant value(const QString& column) const override;

 private:
  QStringList columns_;
  QHash<QString, int> index_;  // case-folded column name -> position
  std::vector<QVariantList> rows_;
  int pos_ = 0;
};

}  // namespace rpt
