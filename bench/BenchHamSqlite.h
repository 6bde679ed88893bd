#pragma once
// A database opened straight through the SQLite C API, the baseline the benchmarks measure the
// program's own statements against: rollback journal and full sync as the program's connections,
// the registered functions (the collation TR of the text columns) in place.

#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

#include "platform/db/Connection.h"

namespace mvx::bench {

struct HamSqlite {
  sqlite3* db = nullptr;
  explicit HamSqlite(const QString& yol, int bayrak = SQLITE_OPEN_READWRITE) {
    if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, bayrak, nullptr) != SQLITE_OK) std::abort();
    mvx::db::detail::registerFunctions(db);
    calistir("PRAGMA journal_mode=DELETE");
    calistir("PRAGMA synchronous=FULL");
  }
  ~HamSqlite() { sqlite3_close(db); }
  HamSqlite(const HamSqlite&) = delete;
  HamSqlite& operator=(const HamSqlite&) = delete;

  void calistir(const QString& sql) const {
    char* hata = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &hata) != SQLITE_OK) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(sql), hata);
      sqlite3_free(hata);
    }
  }
  sqlite3_stmt* hazirla(const QString& sql) const {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
      std::fprintf(stderr, "%s: %s\n", qPrintable(sql), sqlite3_errmsg(db));
    return s;
  }
  // Steps a prepared statement to its end and resets it.
  static void bitir(sqlite3_stmt* s) {
    while (sqlite3_step(s) == SQLITE_ROW) {
    }
    sqlite3_reset(s);
  }
  // Reads every row of `sql`, touching every column.
  qint64 oku(const QString& sql, int bag = -1) const {
    sqlite3_stmt* s = hazirla(sql);
    if (bag >= 0) sqlite3_bind_int(s, 1, bag);
    qint64 okunan = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
      for (int i = 0; i < sqlite3_column_count(s); ++i)
        okunan += sqlite3_column_type(s, i) == SQLITE_TEXT ? sqlite3_column_bytes(s, i) : qint64(sqlite3_column_double(s, i));
    sqlite3_finalize(s);
    return okunan;
  }
};

}  // namespace mvx::bench
