#pragma once
// A fresh database file in a temporary folder, open under the connection name "test".

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mvx::db::testing {

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = Database::open(QStringLiteral("test"), path(QStringLiteral("test.db")), OpenMode::Create);
  }
  void TearDown() override { Database::closeAll(); }

  QString path(const QString& name) const { return dir.filePath(name); }

  // A table of one TR text column.
  void createNames() {
    createTable(db, TableDef{QStringLiteral("Names"),
                             {{QStringLiteral("Name"), ColumnType::Text, 50}},
                             {}});
  }

  QTemporaryDir dir;
  Database db;
};

}  // namespace mvx::db::testing
