// Every file the program reads or writes in its program folder and the institution folders goes
// through the door of platform/io/SharedFile.h (readSharedFile, readSharedFileHead,
// writeFileAtomically, removeSharedFile, and IniFile, LineFile and the grid files on top of them).
// The source tree is searched for the other ways Qt and the system give to open a file; each one
// found must be in the list below, with why it is not a file of those folders. A new one fails
// here until it goes through the door or is listed with its reason.
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "support/SourceScan.h"

namespace {

using source_scan::Way;

// The ways to a file that do not pass the door.
const std::vector<Way>& ways() {
  static const std::vector<Way> w = {
      {"QSaveFile", QRegularExpression(QStringLiteral("\\bQSaveFile\\b(?!>)"))},
      {"QSettings file", QRegularExpression(QStringLiteral("QSettings::(IniFormat|NativeFormat)|\\bsetPath\\("))},
      {"QIODevice write", QRegularExpression(QStringLiteral("(QIODevice|QIODeviceBase|QFile|QFileDevice)::(WriteOnly|ReadWrite|Append|Truncate|NewOnly)"))},
      {"QIODevice read", QRegularExpression(QStringLiteral("(QIODevice|QIODeviceBase|QFile|QFileDevice)::ReadOnly"))},
      {"QFile copy or link", QRegularExpression(QStringLiteral("QFile::(copy|link)\\("))},
      {"system open", QRegularExpression(QStringLiteral("(?<![A-Za-z_])(::open|fopen|std::[io]?fstream)\\("))},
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
    {"platform/io/FileSystem.cpp", "QSaveFile", "the writer of systems without unnamed files"},
    {"platform/io/FileSystem.cpp", "QIODevice write", "the writers of systems without unnamed files"},
    {"platform/io/FileSystem.cpp", "QIODevice read", "the source of a copy, named by its caller"},
    {"platform/io/FileSystem.cpp", "system open", "the door's writer and the working folders"},
    {"platform/io/SharedFile.cpp", "QIODevice read", "the door's reader"},
    {"platform/io/SharedFile.cpp", "system open", "the door's reader"},
    // Files the user names in a dialog, outside the shared folders.
    {"platform/report/PageModel.cpp", "QIODevice read", "a report document the user opens"},
    {"platform/report/PageModel.cpp", "QIODevice write", "the document serialised into memory"},
    {"platform/ui/RichTextBox.cpp", "QIODevice read", "a text the user opens"},
    {"platform/xlsx/WorkbookReader.cpp", "QIODevice read", "a workbook the user picked"},
    {"platform/xlsx/xlsreader/XlsReaderMain.cpp", "QIODevice read", "the workbook reader's helper process"},
    // Files of the installation or the system.
    {"schema/VeriYukle.cpp", "QIODevice read", "the installation's default data"},
    {"constants/tanimlar/UnvanDosyasi.cpp", "QIODevice read", "the installation's default title file"},
    {"exchange/EpostaGonderici.cpp", "QIODevice read", "the system's resolver configuration"},
    {"platform/report/Golden.cpp", "QIODevice read", "the tests' expected texts"},
    // Databases: SQLite opens them itself; only their header is looked at here.
    {"platform/db/Database.cpp", "QIODevice read", "a database's header, after the check that it is a plain file"},
    // Files of the process's own private work folder and archives it writes.
    {"platform/io/WorkFolder.cpp", "QIODevice read", "a file of the process's private work folder"},
    {"platform/archive/TemporaryFile.h", "system open", "a new file made with O_EXCL | O_NOFOLLOW"},
    // Neither files nor folders: memory and the standard output.
    {"platform/helper/HelperProgram.cpp", "QIODevice write", "the helper's standard output"},
    {"designer/ekran/frmSahaEkle.cpp", "QIODevice write", "a field list serialised into memory for a drag"},
    {"platform/report/ExportPdf.cpp", "QIODevice write", "the PDF laid out in memory, then written by the door's writer"},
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

}  // namespace
