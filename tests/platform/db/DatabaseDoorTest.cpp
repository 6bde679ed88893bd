// A database of a shared folder and the names SQLite keeps beside it (its journal, WAL and shared
// memory file) are input from the other users of the folder. Whatever lies there instead of a
// plain file (a link to a database or a file of the officer's outside the folder, a link to
// nothing, a FIFO, a device, a folder) is refused and named by every opening (the layer's, a
// new database's, an attached one's, a raw handle's) and by every later opening SQLite makes
// itself (a journal planted while the connection is open); the file a link points to keeps its
// content, nothing waits for ever and nothing is read without bound.
#include "platform/db/Database.h"
#include "platform/db/SqliteFile.h"

#include "support/FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

namespace mvx::db::door_testing {
namespace {

using mvx::test::readBytes;
using mvx::test::writeBytes;

enum class Plant { LinkOutside, DanglingLink, Fifo, OwnDevice, Folder };

const char* plantName(Plant p) {
  switch (p) {
    case Plant::LinkOutside: return "a link to the officer's file outside";
    case Plant::DanglingLink: return "a link to nothing";
    case Plant::Fifo: return "a FIFO";
    case Plant::OwnDevice: return "a zero device of the test's own";
    case Plant::Folder: return "a folder";
  }
  return "";
}

constexpr Plant kPlants[] = {Plant::LinkOutside, Plant::DanglingLink, Plant::Fifo, Plant::OwnDevice, Plant::Folder};

// The names of one database: the file itself, then the names beside it.
constexpr const char* kSuffixes[] = {"", "-journal", "-wal", "-shm"};

class DatabaseDoor : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(outsideFolder_.isValid());
    // The officer's own database outside the folder, and a file of his.
    {
      Database own = Database::open(QStringLiteral("door_outside"), outsideDb(), OpenMode::Create);
      own.execute(QStringLiteral("CREATE TABLE Okullar (OkulNo INTEGER, OkulAdi TEXT)"));
      own.execute(QStringLiteral("INSERT INTO Okullar VALUES (1, 'MEMURUN OKULU')"));
    }
    Database::close(QStringLiteral("door_outside"));
    writeBytes(outsideFile(), "memurun kendi dosyası\n");
    outsideDbBytes_ = readBytes(outsideDb());
  }
  void TearDown() override { Database::closeAll(); }

  QString db() const { return folder_.filePath(QStringLiteral("SABIT.MDB")); }
  QString outsideDb() const { return outsideFolder_.filePath(QStringLiteral("memurun.mdb")); }
  QString outsideFile() const { return outsideFolder_.filePath(QStringLiteral("memurun_dosyasi.txt")); }

  // A database of the folder with one table, closed.
  void makeDatabase() {
    {
      Database made = Database::open(QStringLiteral("door_made"), db(), OpenMode::Create);
      made.execute(QStringLiteral("CREATE TABLE Okullar (OkulNo INTEGER, OkulAdi TEXT)"));
    }
    Database::close(QStringLiteral("door_made"));
  }

  // Puts `p` at `at`: a link to the outside database in the database's own place, to the outside
  // file beside it.
  void plant(Plant p, const QString& at, bool databasePlace) {
    switch (p) {
      case Plant::LinkOutside: ASSERT_TRUE(QFile::link(databasePlace ? outsideDb() : outsideFile(), at)); break;
      case Plant::DanglingLink:
        ASSERT_TRUE(QFile::link(outsideFolder_.filePath(QStringLiteral("yok.mdb")), at));
        break;
      case Plant::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0); break;
      case Plant::OwnDevice: ASSERT_TRUE(mvx::test::makeOwnDevice(at)) << "mknod in the test's own folder"; break;
      case Plant::Folder: ASSERT_TRUE(QDir().mkdir(at)); break;
    }
  }
  static bool stillThere(Plant p, const QString& at) {
    struct stat st {};
    if (::lstat(QFile::encodeName(at).constData(), &st) != 0) return false;
    switch (p) {
      case Plant::Fifo: return S_ISFIFO(st.st_mode);
      case Plant::OwnDevice: return S_ISCHR(st.st_mode);
      case Plant::Folder: return S_ISDIR(st.st_mode);
      default: return S_ISLNK(st.st_mode);
    }
  }
  static void removePlant(const QString& at) {
    if (!QFile::remove(at)) QDir().rmdir(at);
  }
  void expectOutsideUntouched() {
    EXPECT_EQ(readBytes(outsideDb()), outsideDbBytes_);
    EXPECT_EQ(readBytes(outsideFile()), "memurun kendi dosyası\n");
    EXPECT_FALSE(QFileInfo::exists(outsideFolder_.filePath(QStringLiteral("yok.mdb"))));
    EXPECT_FALSE(QFileInfo::exists(outsideDb() + QStringLiteral("-journal")));
  }

  QTemporaryDir folder_, outsideFolder_;
  QByteArray outsideDbBytes_;
};

// What an opening said: whether it opened, the kind of its error and its message.
struct Outcome {
  bool opened = false;
  DbError::Kind kind = DbError::Kind::Sql;
  QString message;
};

Outcome attempt(const std::function<void()>& opening) {
  try {
    opening();
    return {true, {}, {}};
  } catch (const DbError& e) {
    return {false, e.kind(), e.userMessage()};
  }
}

TEST_F(DatabaseDoor, EveryOpeningRefusesAndNamesWhatLiesAtTheDatabasesNameOrBesideIt) {
  struct Opening {
    const char* name;
    std::function<Outcome(DatabaseDoor&)> run;
  };
  const std::vector<Opening> openings = {
      {"Database::open for reading and writing, then a write",
       [](DatabaseDoor& t) {
         return attempt([&] {
           Database d = Database::open(QStringLiteral("door"), t.db(), OpenMode::ReadWrite);
           d.execute(QStringLiteral("INSERT INTO Okullar VALUES (2, 'YENI OKUL')"));
         });
       }},
      {"Database::open making a new database",
       [](DatabaseDoor& t) {
         return attempt([&] {
           Database d = Database::open(QStringLiteral("door"), t.db(), OpenMode::Create);
           d.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS Okullar (OkulNo INTEGER, OkulAdi TEXT)"));
           d.execute(QStringLiteral("INSERT INTO Okullar VALUES (2, 'YENI OKUL')"));
         });
       }},
      {"Database::open read-only",
       [](DatabaseDoor& t) {
         return attempt([&] {
           Database d = Database::open(QStringLiteral("door"), t.db(), OpenMode::ReadOnly);
           d.lookup(QStringLiteral("SELECT COUNT(*) FROM Okullar"));
         });
       }},
      {"attach, then a write",
       [](DatabaseDoor& t) {
         const QString main = t.outsideFolder_.filePath(QStringLiteral("calisma.db"));
         return attempt([&] {
           Database d = Database::open(QStringLiteral("door_main"), main, OpenMode::Create);
           AttachedDatabase a(d, QStringLiteral("ortak"), t.db());
           d.execute(QStringLiteral("INSERT INTO ortak.Okullar VALUES (2, 'YENI OKUL')"));
         });
       }},
      {"a raw handle for the backup API",
       [](DatabaseDoor& t) {
         SqliteHandle h;
         if (!h.open(t.db(), SQLITE_OPEN_READWRITE)) return Outcome{false, DbError::Kind::NotAPlainFile, h.error()};
         const int rc = sqlite3_exec(h.get(), "INSERT INTO Okullar VALUES (2, 'YENI OKUL')", nullptr, nullptr, nullptr);
         return Outcome{rc == SQLITE_OK, DbError::Kind::NotAPlainFile, h.error(rc)};
       }},
  };
  const long before = mvx::test::peakMemoryKb();
  for (const Opening& o : openings) {
    for (const char* suffix : kSuffixes) {
      for (Plant p : kPlants) {
        const QString at = db() + QString::fromLatin1(suffix);
        const std::string what = std::string(o.name) + " with " + plantName(p) + " at SABIT.MDB" + suffix;
        SCOPED_TRACE(what);
        Database::closeAll();
        QFile::remove(db());
        if (*suffix) makeDatabase();
        plant(p, at, !*suffix);
        Outcome r;
        {
          const mvx::test::HangAlarm alarm(what);
          r = o.run(*this);
        }
        Database::closeAll();
        EXPECT_FALSE(r.opened);
        EXPECT_EQ(r.kind, DbError::Kind::NotAPlainFile) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QDir::toNativeSeparators(at))) << r.message.toStdString();
        EXPECT_TRUE(stillThere(p, at)) << "what was put there stays, as the officer's trace";
        expectOutsideUntouched();
        removePlant(at);
      }
    }
  }
  EXPECT_LT(mvx::test::peakMemoryKb() - before, 64 * 1024) << "kilobytes more at the peak";
}

// SQLite opens the journal by its name at every write, and looks for one a crashed writer left at
// every read: what another user puts there while the connection is open is refused and named
// then, never written through nor waited on; once it is gone, the work goes on.
TEST_F(DatabaseDoor, AJournalPlantedWhileTheDatabaseIsOpenIsRefusedAndNamed) {
  makeDatabase();
  Database d = Database::open(QStringLiteral("door"), db(), OpenMode::ReadWrite);
  const QString journal = db() + QStringLiteral("-journal");
  for (Plant p : kPlants) {
    for (const bool write : {true, false}) {
      const std::string what = std::string(write ? "a write" : "a read") + " with " + plantName(p) + " at the journal";
      SCOPED_TRACE(what);
      plant(p, journal, false);
      Outcome r;
      {
        const mvx::test::HangAlarm alarm(what);
        r = attempt([&] {
          if (write)
            d.execute(QStringLiteral("INSERT INTO Okullar VALUES (3, 'UCUNCU OKUL')"));
          else
            d.lookup(QStringLiteral("SELECT COUNT(*) FROM Okullar"));
        });
      }
      EXPECT_FALSE(r.opened);
      EXPECT_EQ(r.kind, DbError::Kind::NotAPlainFile) << r.message.toStdString();
      EXPECT_TRUE(r.message.contains(QDir::toNativeSeparators(journal))) << r.message.toStdString();
      EXPECT_TRUE(stillThere(p, journal));
      expectOutsideUntouched();
      removePlant(journal);
    }
  }
  d.execute(QStringLiteral("INSERT INTO Okullar VALUES (3, 'UCUNCU OKUL')"));
  EXPECT_EQ(d.lookup(QStringLiteral("SELECT COUNT(*) FROM Okullar")).toInt(), 1);
}

// A file far larger than any journal at the journal's name is a plain file: SQLite takes it as a
// journal that holds nothing (its header is empty) and the work goes on, without reading it
// whole. At the database's own name it is no database, and left as it was.
TEST_F(DatabaseDoor, AHugeSparseFileIsNeitherWaitedOnNorReadWhole) {
  const long before = mvx::test::peakMemoryKb();
  ASSERT_TRUE(mvx::test::makeSparseFile(db()));
  {
    const mvx::test::HangAlarm alarm("a sparse file of 5 GB at the database's name");
    const Outcome r = attempt([&] { Database::open(QStringLiteral("door"), db(), OpenMode::ReadWrite); });
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(r.kind, DbError::Kind::NotADatabase);
    EXPECT_TRUE(r.message.contains(db())) << r.message.toStdString();
  }
  EXPECT_EQ(QFileInfo(db()).size(), qint64(5) << 30);
  QFile::remove(db());
  makeDatabase();
  ASSERT_TRUE(mvx::test::makeSparseFile(db() + QStringLiteral("-journal")));
  {
    const mvx::test::HangAlarm alarm("a sparse file of 5 GB at the journal's name");
    Database d = Database::open(QStringLiteral("door"), db(), OpenMode::ReadWrite);
    d.execute(QStringLiteral("INSERT INTO Okullar VALUES (4, 'DORDUNCU OKUL')"));
    EXPECT_EQ(d.lookup(QStringLiteral("SELECT COUNT(*) FROM Okullar")).toInt(), 1);
  }
  EXPECT_LT(mvx::test::peakMemoryKb() - before, 64 * 1024) << "kilobytes more at the peak";
}

// A database reached through a link on the folder's way (the installation's choice of program
// folder) opens as before: only a link at the database's own name is refused.
TEST_F(DatabaseDoor, AFolderReachedThroughALinkIsTheInstallationsChoice) {
  makeDatabase();
  const QString linkedFolder = outsideFolder_.filePath(QStringLiteral("program"));
  ASSERT_TRUE(QFile::link(folder_.path(), linkedFolder));
  Database d = Database::open(QStringLiteral("door"), linkedFolder + QStringLiteral("/SABIT.MDB"), OpenMode::ReadWrite);
  d.execute(QStringLiteral("INSERT INTO Okullar VALUES (5, 'BESINCI OKUL')"));
  EXPECT_EQ(d.lookup(QStringLiteral("SELECT COUNT(*) FROM Okullar")).toInt(), 1);
}

}  // namespace
}  // namespace mvx::db::door_testing
