#pragma once
// Row copies of the closings: rows of a table copied into the same table (another month, another
// year's key) column by column by name, so that the copy does not depend on column order. The
// columns given new values take them (bound); a counter numbers the new rows itself; every other
// column keeps the source's value.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

namespace Kapanis {

// Copies the rows of `tablo` that `kosul` (an SQL condition with positional parameters
// `parametreler`) chooses into `tablo`, with the columns of `yeniDegerler` (by name, any case)
// set to their values; names the table lacks are ignored. Returns the rows copied. Throws
// mvx::db::DbError.
qint64 SatirlariKopyala(const mvx::db::Database& db, const QString& tablo, const QString& kosul,
                        const QVariantList& parametreler, const QVariantMap& yeniDegerler);

// Adds one row to `tablo` from the values of `satir` (by column name, any case): the columns the
// table lacks are skipped, the table's columns the row lacks keep their defaults, a counter is
// left to number the row. Throws mvx::db::DbError.
void SatirEkle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& satir);

// The columns of the rows read from one cursor: their names in the cursor's order, shared by
// every row read.
struct SatirDuzeni {
  QStringList adlar;
  QHash<QString, int> yerler;  // a name as given -> its place
  // The place of `ad` (letter case ignored when the name is not found as given); -1 when absent.
  int yer(const QString& ad) const;
};

// One row as column name -> value, for rows that pass through rules on their way from one table
// into another: the row's values sit in the order of its columns (shared between the rows of one
// cursor), so that reading, copying and writing a wide row builds no tree of names. A row read
// from a cursor keeps its values as SQLite stored them: a column is made a QVariant only when the
// rules read or set it, and a column they leave alone is written as it was read. Names are found
// as given, else with letter case ignored, as SQLite finds them. A column set that the row lacks
// is added after the others; a column removed is left out when the row is written.
class Satir {
 public:
  Satir() = default;
  Satir(std::shared_ptr<const SatirDuzeni> duzen, QList<QVariant> degerler);
  // The row of a cursor's columns as stored (the layout's places are the stored row's columns).
  Satir(std::shared_ptr<const SatirDuzeni> duzen, mvx::db::StoredRow kayit);
  // A row of the map's columns, in its order.
  explicit Satir(const QVariantMap& m);

  // The value of column `ad`; an invalid QVariant when the row lacks it.
  QVariant value(const QString& ad) const;
  bool contains(const QString& ad) const;
  // Column `ad`, added (as an invalid QVariant) when the row lacks it.
  QVariant& operator[](const QString& ad);
  void remove(const QString& ad);
  QVariantMap toMap() const;

  const std::shared_ptr<const SatirDuzeni>& duzen() const { return duzen_; }
  // What the row holds at a place of the layout.
  enum class Hal : unsigned char { Kayitli, Verilen, Yok };  // as stored; a QVariant; removed
  Hal hal(int yer) const { return hal_.empty() ? Hal::Verilen : hal_[size_t(yer)]; }
  // The QVariant at the place of the layout (for Hal::Verilen).
  const QVariant& verilen(int yer) const { return degerler_.at(yer); }
  // The stored values (for Hal::Kayitli, at the same places).
  const mvx::db::StoredRow& kayit() const { return kayit_; }
  // The columns beyond the layout, in the order they were set.
  const QList<std::pair<QString, QVariant>>& ekler() const { return ekler_; }

 private:
  int ekYeri(const QString& ad) const;
  QVariant yerDegeri(int yer) const;
  void halYap(int yer, Hal h);

  std::shared_ptr<const SatirDuzeni> duzen_;
  mvx::db::StoredRow kayit_;
  QList<QVariant> degerler_;  // one per column of the layout (those given); empty while none is
  std::vector<Hal> hal_;      // per column of the layout (empty: all given)
  QList<std::pair<QString, QVariant>> ekler_;
};

// SatirEkle for many rows of one table: the table's columns are read once, when it is made.
class SatirYazici {
 public:
  SatirYazici(const mvx::db::Database& db, const QString& tablo);
  ~SatirYazici();
  void ekle(const QVariantMap& satir);
  // The same for a row of the rules: its columns matched to the table's once per layout, and the
  // statement of a set of columns prepared once.
  void ekle(const Satir& satir);

 private:
  // The statement of the columns `verilen` ('1' per column given); prepared on first use.
  mvx::db::Statement& cumle(const QByteArray& verilen);

  std::shared_ptr<const SatirDuzeni> sonDuzen_;  // the layout of the last row
  QList<int> duzenYerleri_;                       // per column of it: its place in sutunlar_ (-1: none)
  QByteArray sonVerilen_;
  mvx::db::Statement* sonCumle_ = nullptr;
  std::vector<std::pair<QByteArray, std::unique_ptr<mvx::db::Statement>>> hazirlar_;
  // Per column of the table: the value given, or the place of the stored value, or neither.
  struct Deger {
    const QVariant* verilen = nullptr;
    int kayitli = -1;
    bool var() const { return verilen || kayitli >= 0; }
  };
  std::vector<Deger> degerler_;
  mvx::db::Database db_;
  QString ad_;                      // the table's name, quoted
  QStringList sutunlar_;            // its columns but a counter, quoted, in table order
  QHash<QString, int> kucukAdlar_;  // a column's name in lower case -> its place in sutunlar_
  QHash<QString, int> yerler_;      // a row's key -> its place (-1: the table lacks it), learnt
  // The keys of the last row in map order with their places. Rows read from one cursor share
  // their key strings, so a key is mostly found by its address without hashing it; the strings
  // are held here, so that an address seen cannot be taken by another text meanwhile.
  std::vector<std::pair<QString, int>> sonAnahtarlar_;
  QHash<QByteArray, QString> cumleler_;  // the statement for each set of columns given
};

// The current row of `c` as column name -> value.
QVariantMap SatirOku(const mvx::db::Cursor& c);

// SatirOku for every row of one cursor: the columns are put in the map's order once, so that each
// row's map is built from its end without searching.
class SatirOkuyucu {
 public:
  explicit SatirOkuyucu(const mvx::db::Cursor& c) : c_(c) {}
  QVariantMap oku();
  // The current row as a Satir; the rows of the cursor share one layout.
  Satir satir();

 private:
  const mvx::db::Cursor& c_;
  QList<std::pair<QString, int>> sirali_;  // name and place of each column, by name
  bool hazir_ = false;
  std::shared_ptr<const SatirDuzeni> duzen_;
};

// A database on a connection of the calling thread's own ("<ad>-<thread>"), closed when it goes
// (or at kapat()).
class KendiBaglantisi {
 public:
  KendiBaglantisi(const QString& yol, const QString& ad, mvx::db::OpenMode kip);
  ~KendiBaglantisi() { kapat(); }
  KendiBaglantisi(const KendiBaglantisi&) = delete;
  KendiBaglantisi& operator=(const KendiBaglantisi&) = delete;
  void kapat();
  const mvx::db::Database& db() const { return db_; }

 private:
  QString ad_;
  mvx::db::Database db_;
};

}  // namespace Kapanis

namespace Kapanis {

// Copies the rows of `tablo` of `kaynak` that `kosul` chooses into the same table of `hedef` (a
// database of its own), column by column by name over the columns both have, with the columns of
// `yeniDegerler` set to their values. A counter keeps the source's value only with
// `sayaclarKorunur` (a target emptied first), else the target numbers the rows. With
// `cakisaniAtla` a row whose key the target already holds is left out (the target's row stays).
// Returns the rows copied. Throws mvx::db::DbError.
qint64 VeritabanlariArasiKopyala(const mvx::db::Database& kaynak, const mvx::db::Database& hedef, const QString& tablo,
                                 const QString& kosul, const QVariantList& parametreler,
                                 const QVariantMap& yeniDegerler = {}, bool sayaclarKorunur = false,
                                 bool cakisaniAtla = false);

// VeritabanlariArasiKopyala for many calls on one table with the same condition and the same
// columns given new values (`yeniSutunlar`): the statements are made once, when it is made; each
// call gives the condition's parameters and the new values.
class TabloKopyalayici {
 public:
  TabloKopyalayici(const mvx::db::Database& kaynak, const mvx::db::Database& hedef, const QString& tablo,
                   const QString& kosul, const QStringList& yeniSutunlar, bool sayaclarKorunur = false,
                   bool cakisaniAtla = false);
  qint64 kopyala(const QVariantList& parametreler, const QVariantMap& yeniDegerler) const;

  // For the rows of many persons: the rows that `kosul` (with `parametreler`) chooses are read at
  // once, by the source's column `kisiSutunu`; kisininKopyala then copies one person's rows in row
  // order, as kopyala copies the rows of a condition on that person.
  void kisilereGoreOku(const QString& kosul, const QVariantList& parametreler, const QString& kisiSutunu);
  qint64 kisininKopyala(qint64 kisi, const QVariantMap& yeniDegerler) const;

 private:
  qint64 satirlariYaz(qsizetype ilk, qsizetype son, const QVariantMap& yeniDegerler) const;

  // The insert's statement, prepared on first use and kept.
  mvx::db::Statement& ekleCumlesi() const;
  // Binds the new values (the place of each new value in `sabitler`) and runs the insert; a row
  // refused for its key is skipped with `cakisaniAtla_`. True when the row was written.
  bool ekle(mvx::db::Statement& s, const QVariantList& sabitler) const;

  mvx::db::Database kaynak_, hedef_;
  QString ekle_, oku_;
  mutable std::unique_ptr<mvx::db::Statement> ekleCumlesi_;
  mvx::db::TableInfo kaynakTanimi_;
  QStringList okunanlar_;  // the columns read from the source, quoted
  // kisilereGoreOku's rows as stored, and each person's runs of rows (first and past-the-last
  // row; one run unless the person's number is stored in more than one way).
  QList<mvx::db::StoredRow> satirlar_;
  QHash<qint64, QList<std::pair<qsizetype, qsizetype>>> kisiler_;
  QList<int> kaynaktan_;  // per target column: its place in the select list, or -1 for a new value
  QStringList yeniAdlar_;  // per target column: the name of its new value (for -1)
  bool cakisaniAtla_ = false;
};

}  // namespace Kapanis
