// A design save in a process of its own, for the test that kills a save halfway.
//
//   designer_kayit_cocugu <Rapor.mdb> <design> <row to wait at> [<statement>]
//
// Loads the design, deletes its first element and saves it, keeping only a few pages in memory
// so that the save's changes reach the file before its commit. Before the n-th statement that
// begins with <statement> ("INSERT INTO TBLSAHA", an element row, when not given) runs it prints
// "bekliyor" and waits on its input (the test kills it there); at the end it prints "bitti".

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

#include "designer/DizaynDeposu.h"
#include "platform/db/Database.h"

namespace {

int bekle = 0;
int sahaSatiri = 0;
QByteArray deyim = "INSERT INTO TBLSAHA";

int izle(unsigned, void*, void* p, void*) {
  const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
  if (sql && std::strncmp(sql, deyim.constData(), size_t(deyim.size())) == 0 && ++sahaSatiri == bekle) {
    std::puts("bekliyor");
    std::fflush(stdout);
    for (int c = std::getchar(); c != EOF && c != '\n';) c = std::getchar();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() != 4 && a.size() != 5) return 2;
  bekle = a[3].toInt();
  if (a.size() == 5) deyim = a[4].toUtf8();
  mvx::db::Database db = mvx::db::Database::open(QStringLiteral("RaporDb"), a[1]);
  db.execute(QStringLiteral("PRAGMA cache_size = 1"));
  sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, izle, nullptr);
  Dizayn::DizaynDeposu depo(db);
  depo.DizaynYukle(a[2].toInt());
  depo.colSahalar.begin()->second.bytSilindi = 1;
  depo.DizaynKaydet(a[2].toInt());
  std::puts("bitti");
  return 0;
}
