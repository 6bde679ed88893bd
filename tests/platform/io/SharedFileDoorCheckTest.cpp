// Every file the program reads, writes, makes, renames or locks in its program folder and the
// institution folders goes through the door of platform/io/SharedFile.h (readSharedFile,
// readSharedFileHead, writeFileAtomically, removeSharedFile, moveToFreeName, renameOver, the lock
// files of SharedLock.h, and IniFile, LineFile and the grid files on top of them); every database
// file goes to SQLite through the one opening of platform/db/SqliteFile.h. The source tree is
// searched for every way Qt, SQLite, libzip and the C library give to open, make, rename, link or
// lock a file; each one found must be in the list below, with why it is not a file of those
// folders or how it is judged there. A new one fails here until it goes through the door or is
// listed with its reason, and a listed one that is no longer found fails until it goes from the
// list.
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "support/SourceScan.h"

namespace {

using source_scan::Way;

QRegularExpression rx(const char* pattern, bool caseless = false) {
  return QRegularExpression(QString::fromLatin1(pattern), caseless ? QRegularExpression::CaseInsensitiveOption
                                                                   : QRegularExpression::NoPatternOption);
}

// The ways to a file that do not pass the door.
const std::vector<Way>& ways() {
  static const std::vector<Way> w = {
      // Qt's.
      {"QSaveFile", rx(R"(\bQSaveFile\b)")},
      {"QTemporaryFile", rx(R"(\bQTemporary(File|Dir)\b)")},
      {"QLockFile", rx(R"(\bQLockFile\b)"), false, true},
      {"QSettings file", rx(R"(QSettings::(IniFormat|NativeFormat)|\bsetPath\()")},
      {"QIODevice write", rx(R"((QIODevice|QIODeviceBase|QFile|QFileDevice)::(WriteOnly|ReadWrite|Append|Truncate|NewOnly))")},
      {"QIODevice read", rx(R"((QIODevice|QIODeviceBase|QFile|QFileDevice)::ReadOnly)")},
      {"QFile copy or link", rx(R"(QFile::(copy|link)\s*\()")},
      {"image by name",
       rx(R"(\b(QImageReader|QImageWriter|QMovie|QPdfWriter|QPicture)\b|\b(QPixmap|QImage|QIcon)\s+\w+\s*\(\s*\*?[A-Za-z_][\w.>-]*\s*\)|\b(QPixmap|QImage|QIcon)\s*\(\s*\*?[A-Za-z_][\w.>-]*\s*\)|\.load\s*\(\s*[^)\s]|setOutputFileName)")},
      {"Qt SQL database", rx(R"(\bQSqlDatabase\b|\bQSQLITE\b)"), false, true},
      // Renames and links, of Qt, the C and C++ libraries and the system.
      {"rename",
       rx(R"(QFile::rename|\.rename\s*\(|(?<![\w.>:])(::|std::)?rename(at2?)?\s*\(|std::filesystem::(rename|copy|copy_file|create_symlink|create_hard_link|create_directory_symlink|resize_file)\b)")},
      {"system link", rx(R"((?<![\w.>:])(::)?(link|linkat|symlink|symlinkat)\s*\()")},
      // SQLite's.
      {"SQLite open", rx(R"(\bsqlite3_open(_v2|16)?\s*\(|\bsqlite3_vfs_register\b)")},
      {"SQL that opens a file", rx(R"(\bATTACH\s+(DATABASE\b|['"?:])|\bVACUUM\b[^;]*\bINTO\b)", true)},
      {"SQLite backup", rx(R"(\bsqlite3_backup_init\s*\()")},
      // libzip's.
      {"libzip by name", rx(R"(\bzip_open\s*\(|\bzip_source_file(_create)?\s*\(|\bzip_source_win32)")},
      // The C library's and the system's.
      {"system open",
       rx(R"((?<![\w.>:])(::|std::)?(fopen|freopen|creat|mkfifo|mkfifoat|mknod|mknodat|openat|openat2|dlopen)\s*\(|(?<![\w.>:])::(open|truncate)\s*\(|(?<![\w.>:])open\s*\([^)]*\bO_(RDONLY|WRONLY|RDWR|CREAT|PATH|DIRECTORY)|std::[io]?fstream\b|std::filebuf\b)")},
  };
  return w;
}

struct Allowed {
  const char* file;  // below src/
  const char* way;
  const char* reason;
};

// Where another way is right, and why.
const Allowed kAllowed[] = {
    // The door itself.
    {"platform/io/SharedFile.cpp", "system open", "the door's reader and lock files: O_NOFOLLOW | O_NONBLOCK, a plain file only, a bounded read"},
    {"platform/io/SharedFile.cpp", "rename", "moveToFreeName (renameat2 without replacing, or a link) and renameOver: a rename never writes through a link"},
    {"platform/io/SharedFile.cpp", "system link", "moveToFreeName: link() never replaces nor follows what lies at the name"},
    {"platform/io/SharedFile.cpp", "QIODevice read", "the door's reader of systems without O_NOFOLLOW, after its look at the name"},
    {"platform/io/SharedFile.cpp", "QIODevice write", "the lock file of systems without O_NOFOLLOW, made new (NewOnly)"},
    {"platform/io/FileSystem.cpp", "system open", "the door's writer (an unnamed or O_EXCL file beside the name), working folders opened step by step with O_NOFOLLOW, a copy's source opened without waiting and taken as a plain file only, a folder synced"},
    {"platform/io/FileSystem.cpp", "rename", "the door's writer: its own new file renamed over the name, which replaces a link, never writes through it"},
    {"platform/io/FileSystem.cpp", "system link", "the door's writer: its unnamed file given a free name, never replacing one"},
    {"platform/io/FileSystem.cpp", "QSaveFile", "the writer of systems without unnamed files"},
    {"platform/io/FileSystem.cpp", "QIODevice write", "the writers of systems without unnamed files; a work copy made new (NewOnly)"},
    {"platform/io/FileSystem.cpp", "QIODevice read", "the source of a copy of systems without O_NONBLOCK, and a template copied into a new work file"},
    {"platform/io/WorkFolder.cpp", "QTemporaryFile", "the process's private work folder (0700) and new files in it"},
    {"platform/io/WorkFolder.cpp", "QIODevice read", "a file of the process's private work folder"},
    // The database layer's one opening, and what works on handles it opened.
    {"platform/db/SqliteFile.cpp", "SQLite open", "the one opening: the file and the names beside it judged by the door, SQLITE_OPEN_NOFOLLOW, the door's file layer for every later opening"},
    {"platform/db/Database.cpp", "SQL that opens a file", "ATTACH of a file judged by the door first, in its resolved folder, under the connection's SQLITE_OPEN_NOFOLLOW and the door's file layer"},
    {"schema/Yedekleme.cpp", "SQLite backup", "into a handle opened through openSqliteFile"},
    {"closing/YedekDosyalari.cpp", "SQLite backup", "between handles opened through openSqliteFile"},
    // Files the user names in a dialog, outside the shared folders.
    {"platform/report/ExportPdf.cpp", "QIODevice write", "the PDF laid out in a buffer in memory, then written by the door's writer"},
    {"platform/report/ExportPdf.cpp", "image by name", "a PDF writer on a buffer in memory"},
    {"platform/report/PageModel.cpp", "QIODevice read", "a saved report document its caller names; no reader of the shared folders calls it"},
    {"platform/report/PageModel.cpp", "QIODevice write", "the document serialised into memory"},
    {"platform/ui/RichTextBox.cpp", "QIODevice read", "a text file the user opens"},
    {"platform/xlsx/WorkbookReader.cpp", "QIODevice read", "a workbook the user picked"},
    {"platform/xlsx/WorkbookReader.cpp", "libzip by name", "a workbook the user picked"},
    {"platform/xlsx/xlsreader/XlsReaderMain.cpp", "QIODevice read", "the workbook reader helper's input, a workbook the user picked"},
    {"platform/xlsx/xlsreader/XlsReaderMain.cpp", "QTemporaryFile", "the helper process's own new temporary file"},
    {"personnel/PersonelResmi.cpp", "image by name", "a picture the user picked, looked at before it is copied in through the door"},
    // Files of the installation or the system.
    {"schema/VeriYukle.cpp", "QIODevice read", "the installation's default data"},
    {"constants/UnvanDosyasi.cpp", "QIODevice read", "the installation's default title file (SablonBul: never the program folder)"},
    {"exchange/EpostaGonderici.cpp", "QIODevice read", "the system's resolver configuration"},
    {"platform/report/Golden.cpp", "QIODevice read", "the tests' expected texts"},
    // New files and folders made exclusively (O_EXCL, mkdtemp): never an entry that lay there.
    {"common/ProgramKlasoru.cpp", "QTemporaryFile", "the write probe of the program folder, made new and removed"},
    {"closing/YedekAcma.cpp", "QTemporaryFile", "new folders of the restore, made by mkdtemp inside a checked working folder"},
    {"platform/archive/TemporaryFile.h", "system open", "a new file made with O_EXCL | O_NOFOLLOW, and its folder synced"},
    {"platform/archive/TemporaryFile.h", "rename", "its own new file renamed over its target, which replaces a link, never writes through it"},
    {"platform/archive/ArchiveWriter.cpp", "libzip by name",
     "the new archive only (ZIP_CREATE | ZIP_EXCL: no entry may lie at its name), which libzip writes under a temporary name of its own and renames over it; the members are read from files opened through the door (zip_source_function), never by name"},
    // Neither files nor folders: memory and the standard output.
    {"platform/helper/HelperProgram.cpp", "QIODevice write", "the helper's standard output"},
    {"designer/ekran/frmSahaEkle.cpp", "QIODevice write", "a field list serialised into memory for a drag"},
    {"designer/ekran/EkranParcalari.cpp", "image by name", "a page picture of a given size, drawn in memory"},
    {"bank/ekran/frmBankaListesi.cpp", "image by name", "an icon of a pixmap drawn in memory"},
};

QString sourceRoot() { return QDir::cleanPath(QStringLiteral(MVX_TEST_DATA_DIR "/../../../src")); }

TEST(SharedFileDoorCheck, NoFileIsOpenedOutsideTheDoorButWhereListed) {
  const QString root = sourceRoot();
  ASSERT_TRUE(QDir(root).exists(QStringLiteral("platform/io/SharedFile.h"))) << root.toStdString();
  QSet<QString> allowed;
  for (const Allowed& a : kAllowed) allowed.insert(QString::fromLatin1(a.file) + u'|' + QString::fromLatin1(a.way));

  const source_scan::Result r = source_scan::scan(root, ways(), allowed);
  EXPECT_TRUE(r.unreadable.isEmpty()) << r.unreadable.join(u'\n').toStdString();
  EXPECT_GT(r.files, 100);
  EXPECT_TRUE(r.found.isEmpty()) << "files opened outside the door of platform/io/SharedFile.h:\n"
                                 << r.found.join(u'\n').toStdString();
  // The list stays true: an entry whose file no longer opens files that way goes.
  for (const QString& key : r.unusedAllowed) ADD_FAILURE() << "listed but no longer found: " << key.toStdString();
}

// Each way finds the code it names, and not the program's own functions of the same name: a way
// that stopped matching would let everything through unseen.
TEST(SharedFileDoorCheck, EachWayFindsTheCodeItNames) {
  struct Line {
    const char* way;
    const char* code;
    bool found;
  };
  const Line lines[] = {
      {"QLockFile", "QLockFile lock(path);", true},
      {"QLockFile", "#include <QLockFile>", true},
      {"QSaveFile", "QSaveFile out(to);", true},
      {"QTemporaryFile", "QTemporaryFile f(folder + \"/x\");", true},
      {"QTemporaryFile", "QTemporaryDir d;", true},
      {"QSettings file", "QSettings s(path, QSettings::IniFormat);", true},
      {"QIODevice read", "if (!f.open(QIODevice::ReadOnly)) return;", true},
      {"QIODevice write", "f.open(QFile::WriteOnly | QFile::Truncate);", true},
      {"QFile copy or link", "QFile::copy(a, b);", true},
      {"image by name", "QPixmap resim(*yol);", true},
      {"image by name", "QImageReader okuyucu(kaynak);", true},
      {"image by name", "QPixmap p(88, 28);", false},
      {"image by name", "return iptal_.load();", false},
      {"Qt SQL database", "QSqlDatabase::addDatabase(QStringLiteral(\"QSQLITE\"), name);", true},
      {"rename", "QFile::rename(gecici, dosya);", true},
      {"rename", "QDir().rename(a, b);", true},
      {"rename", "std::rename(a, b);", true},
      {"rename", "::rename(a, b);", true},
      {"rename", "renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_NOREPLACE);", true},
      {"rename", "std::filesystem::rename(a, b, code);", true},
      {"rename", "bool renameOver(const QString& from);", false},
      {"system link", "::link(a, b);", true},
      {"system link", "symlink(a, b);", true},
      {"SQLite open", "sqlite3_open_v2(name, &db, SQLITE_OPEN_READWRITE, nullptr);", true},
      {"SQLite open", "sqlite3_open(name, &db);", true},
      {"SQL that opens a file", "db.execute(\"ATTACH DATABASE ? AS aux\", {path});", true},
      {"SQL that opens a file", "db.execute(\"attach ? as aux\", {path});", true},
      {"SQL that opens a file", "db.execute(\"VACUUM INTO ?\", {path});", true},
      {"SQL that opens a file", "db.execute(\"VACUUM\");", false},
      {"SQL that opens a file", "db.attach(schema, path);", false},
      {"SQLite backup", "sqlite3_backup_init(to, \"main\", from, \"main\");", true},
      {"libzip by name", "zip_open(name, ZIP_RDONLY, &code);", true},
      {"libzip by name", "zip_source_file(z, name, 0, -1);", true},
      {"libzip by name", "zip_fdopen(fd, ZIP_RDONLY, &code);", false},
      {"system open", "const int fd = ::open(name, O_RDONLY);", true},
      {"system open", "int fd = open(name, O_RDWR | O_CREAT, 0600);", true},
      {"system open", "::openat(dir, name, O_RDONLY);", true},
      {"system open", "FILE* f = fopen(name, \"rb\");", true},
      {"system open", "freopen(name, \"w\", stdout);", true},
      {"system open", "mkfifo(name, 0600);", true},
      {"system open", "mknod(name, S_IFCHR | 0600, dev);", true},
      {"system open", "creat(name, 0600);", true},
      {"system open", "std::ifstream in(name);", true},
      {"system open", "Database db = Database::open(name, path);", false},
      {"system open", "bool open(const QString& path, Error* error = nullptr);", false},
      {"system open", "if (!f.open(QIODevice::ReadOnly)) return;", false},
  };
  for (const Line& l : lines) {
    const Way* way = nullptr;
    for (const Way& w : ways())
      if (QLatin1String(w.name) == QLatin1String(l.way)) way = &w;
    ASSERT_NE(way, nullptr) << l.way;
    const QString code = QString::fromLatin1(l.code);
    const bool include = code.startsWith(u"#include");
    const bool found = (!include || way->inIncludes) && way->pattern.match(code).hasMatch();
    EXPECT_EQ(found, l.found) << l.way << ": " << l.code;
  }
}

}  // namespace
