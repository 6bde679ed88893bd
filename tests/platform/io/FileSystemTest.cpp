// Files and folders: existence, deletion that never leaves the folder and reports what it could
// not do, copying, the case-insensitive lookup and the confinement of paths from input.
#include "platform/io/FileSystem.h"

#include "support/FileTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mvx::io;
using mvx::test::readBytes;
using mvx::test::writeBytes;

namespace {

// GoogleTest builds a new fixture object for each test, so every test works in its own empty
// temporary folder and can reuse names such as "kurum" or "bag.txt" without clashing with another.
class FileSystemTest : public ::testing::Test {
 protected:
  // This only joins names and creates nothing, so it also serves for files that must be missing
  // and for links still to be made.
  QString path(const QString& relative) const { return dir_.filePath(relative); }
  QString makeFile(const QString& relative, const QByteArray& bytes = "x") {
    const QString p = path(relative);
    // Parent folders are made on the way, so a test can ask for a deeply nested file in one call
    // without preparing the folders first.
    QDir().mkpath(QFileInfo(p).absolutePath());
    writeBytes(p, bytes);
    return p;
  }
  QString makeFolder(const QString& relative) {
    QDir().mkpath(path(relative));
    return path(relative);
  }
  // QTemporaryDir deletes its folder when the fixture object is destroyed, including after a
  // failed assertion.
  QTemporaryDir dir_;
};

TEST_F(FileSystemTest, ExistenceTests) {
  makeFile(QStringLiteral("a.txt"));
  makeFolder(QStringLiteral("klasor"));
  QFile::link(path(QStringLiteral("a.txt")), path(QStringLiteral("bag.txt")));
  // A link to a file counts as a file, a folder only satisfies the wider question, and an empty
  // path satisfies neither.
  struct Case {
    QString path;
    bool file, fileOrFolder;
  } cases[] = {
      {path(QStringLiteral("a.txt")), true, true},
      {path(QStringLiteral("bag.txt")), true, true},
      {path(QStringLiteral("klasor")), false, true},
      {path(QStringLiteral("yok.txt")), false, false},
      {QString(), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(fileExists(c.path), c.file);
    EXPECT_EQ(fileOrFolderExists(c.path), c.fileOrFolder);
  }
}

TEST_F(FileSystemTest, PatternMatchesFilesWithoutRegardToCase) {
  const QString folder = makeFolder(QStringLiteral("gecici"));
  EXPECT_FALSE(anyFileMatches(folder, QStringLiteral("*.Tmp")));
  makeFolder(QStringLiteral("gecici/alt.tmp"));  // a folder does not count
  EXPECT_FALSE(anyFileMatches(folder, QStringLiteral("*.Tmp")));
  makeFile(QStringLiteral("gecici/RAPOR1.TMP"));
  EXPECT_TRUE(anyFileMatches(folder, QStringLiteral("*.Tmp")));
  EXPECT_TRUE(anyFileMatches(folder, QStringLiteral("rapor?.tmp")));
  EXPECT_FALSE(anyFileMatches(folder, QStringLiteral("rapor??.tmp")));
}

TEST_F(FileSystemTest, ForceDeleteRemovesReadOnlyFilesAndLinksOnly) {
  const QString readOnly = makeFile(QStringLiteral("salt.txt"));
  // Windows refuses to delete a file marked read-only, so the function has to cope with that mark;
  // on Unix the permissions of the containing folder decide.
  QFile::setPermissions(readOnly, QFile::ReadOwner);
  EXPECT_TRUE(forceDeleteFile(readOnly));
  EXPECT_FALSE(QFileInfo::exists(readOnly));

  const QString target = makeFile(QStringLiteral("hedef.txt"), "hedef");
  const QString link = path(QStringLiteral("bag.txt"));
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_TRUE(forceDeleteFile(link));
  // isSymLink asks about the link itself, whereas exists would follow it. Together with the intact
  // bytes of the target this shows that the link went and not the file behind it.
  EXPECT_FALSE(QFileInfo(link).isSymLink());
  EXPECT_EQ(readBytes(target), "hedef");

  // A file that is already missing counts as success, since the wanted state is reached. A folder
  // is refused and stays, so a wrong path cannot remove one by this route.
  EXPECT_TRUE(forceDeleteFile(path(QStringLiteral("yok.txt"))));
  QString error;
  EXPECT_FALSE(forceDeleteFile(makeFolder(QStringLiteral("klasor")), &error));
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("klasor"))).isDir());
}

TEST_F(FileSystemTest, FolderContentDeletionNeverFollowsLinksOut) {
  const QString outsideFolder = makeFolder(QStringLiteral("disari"));
  const QString outsideFile = makeFile(QStringLiteral("disari/onemli.mdb"), "veri");
  const QString outsideSingle = makeFile(QStringLiteral("tek.txt"), "tek");

  // The tree holds each kind of entry the deletion has to tell apart: hidden and read-only files,
  // nested folders, links to a folder at the top and deeper down, a link to a file, and a link
  // whose target does not exist.
  const QString root = makeFolder(QStringLiteral("kurum"));
  makeFile(QStringLiteral("kurum/BORDRO.MDB"));
  makeFile(QStringLiteral("kurum/.gizli"));
  makeFile(QStringLiteral("kurum/2024/01/a.txt"));
  QFile::setPermissions(makeFile(QStringLiteral("kurum/2024/salt.txt")), QFile::ReadOwner);
  ASSERT_TRUE(QFile::link(outsideFolder, root + QStringLiteral("/bag_klasor")));
  ASSERT_TRUE(QFile::link(outsideFolder, root + QStringLiteral("/2024/derin_bag")));
  ASSERT_TRUE(QFile::link(outsideSingle, root + QStringLiteral("/bag_dosya")));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("yok")), root + QStringLiteral("/kirik_bag")));

  // An empty result means nothing failed. Links are removed as entries of the tree; a walk that
  // entered bag_klasor as if it were a folder would delete onemli.mdb outside the root.
  EXPECT_TRUE(deleteFolderContent(root).empty());

  EXPECT_TRUE(QFileInfo(root).isDir());
  // Without the Hidden flag a remaining .gizli would go unnoticed, and without System so would a
  // broken link, because Qt leaves both out of a listing by default.
  EXPECT_TRUE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty());
  EXPECT_EQ(readBytes(outsideFile), "veri");
  EXPECT_EQ(readBytes(outsideSingle), "tek");
}

TEST_F(FileSystemTest, FolderContentDeletionGoesOnAndReportsWhatItCouldNotDelete) {
  const QString root = makeFolder(QStringLiteral("kurum"));
  // The folders a and c and the file z.txt surround the blocked one, so the test notices a
  // deletion that gives up at the first failure, whichever order the folder is read in.
  makeFile(QStringLiteral("kurum/a/once.txt"));
  const QString stuck = makeFile(QStringLiteral("kurum/b/kilitli/dosya.txt"));
  makeFile(QStringLiteral("kurum/c/sonra.txt"));
  makeFile(QStringLiteral("kurum/z.txt"));
  const QString lockedFolder = path(QStringLiteral("kurum/b/kilitli"));
  std::vector<DeleteFailure> failures;
  {
    // The lock lives only inside this block, so the folder is writable again before the checks and
    // before the temporary folder is removed. The skip covers systems and users for whom the lock
    // has no effect.
    mvx::test::LockedFolder lock(lockedFolder);
    if (!lock.active()) GTEST_SKIP() << "no way to make a folder read-only here";
    failures = deleteFolderContent(root);
  }
  // Only the file that could not be deleted is reported. The folders b and b/kilitli remain
  // because they are not empty, but they are consequences of the same failure and get no entries
  // of their own.
  ASSERT_EQ(failures.size(), 1u);
  // Canonical paths are compared because the temporary folder may itself be reached through a
  // link, and the same file could then be spelled in two ways.
  EXPECT_EQ(QFileInfo(failures[0].path).canonicalFilePath(), QFileInfo(stuck).canonicalFilePath());
  EXPECT_FALSE(failures[0].reason.isEmpty());
  // Everything else went, before and after the failure; the folders on the way to it stayed.
  QStringList left;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) left << QDir(root).relativeFilePath(it.next());
  // QDirIterator promises no order, so the names are sorted before the comparison with a fixed
  // list.
  left.sort();
  EXPECT_EQ(left, (QStringList{"b", "b/kilitli", "b/kilitli/dosya.txt"}));
}

TEST_F(FileSystemTest, FolderContentDeletionLeavesALinkedRootAlone) {
  const QString real = makeFolder(QStringLiteral("gercek"));
  makeFile(QStringLiteral("gercek/veri.txt"));
  const QString link = path(QStringLiteral("bag"));
  ASSERT_TRUE(QFile::link(real, link));
  // When the root itself is a link, clearing it would empty the folder behind it. The call refuses
  // and returns one failure that names the link, whereas a root that does not exist has nothing to
  // clear and returns no failures.
  const auto failures = deleteFolderContent(link);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].path, link);
  EXPECT_TRUE(QFile::exists(real + QStringLiteral("/veri.txt")));
  EXPECT_TRUE(deleteFolderContent(path(QStringLiteral("yok"))).empty());
}

TEST_F(FileSystemTest, CopyOverwritesOnlyWhenAsked) {
  const QString from = makeFile(QStringLiteral("SABIT.MDX"), "sablon");
  const QString to = makeFile(QStringLiteral("SABIT.MDB"), "eski");
  QString error;
  // With Overwrite::No an existing target is refused, the message names that target, and its bytes
  // stay as they were.
  EXPECT_FALSE(copyFile(from, to, Overwrite::No, &error));
  EXPECT_TRUE(error.contains(to));
  EXPECT_EQ(readBytes(to), "eski");

  EXPECT_TRUE(copyFile(from, to, Overwrite::Yes));
  EXPECT_EQ(readBytes(to), "sablon");

  const QString fresh = path(QStringLiteral("yeni.mdb"));
  // The overwrite choice is left out here: a copy to a free name needs no permission to replace.
  EXPECT_TRUE(copyFile(from, fresh));
  EXPECT_EQ(readBytes(fresh), "sablon");

  // Permission to overwrite does not help when the source is missing. The target name must remain
  // unused, since an empty file left there could later be taken for a finished copy.
  EXPECT_FALSE(copyFile(path(QStringLiteral("yok")), path(QStringLiteral("x")), Overwrite::Yes, &error));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("x"))));
}

// A work copy is a new file: it replaces nothing (a file, a link), and a failed one leaves none.
TEST_F(FileSystemTest, AWorkCopyIsANewFileOrNothing) {
  // The size is 3 * 1048576 + 3 = 3145731 bytes. That is no round multiple of a usual buffer size,
  // so a copy made in pieces must also carry the short last piece, "son".
  const QString from = makeFile(QStringLiteral("BORDRO.MDX"), QByteArray(3 << 20, 'x') + "son");
  const QString to = path(QStringLiteral("BORDRO.MDB.yeni"));
  QString error;
  ASSERT_TRUE(copyToWorkFile(from, to, &error)) << error.toStdString();
  EXPECT_EQ(readBytes(to), readBytes(from));

  const QString eski = makeFile(QStringLiteral("eski.mdb"), "eski");
  EXPECT_FALSE(copyToWorkFile(from, eski, &error));
  EXPECT_TRUE(error.contains(eski)) << error.toStdString();
  EXPECT_EQ(readBytes(eski), "eski");
  // Opening the link for writing would overwrite eski.mdb behind it, so a name taken by a link
  // must be refused just like one taken by a file.
  const QString bag = path(QStringLiteral("bag.mdb"));
  ASSERT_TRUE(QFile::link(eski, bag));
  EXPECT_FALSE(copyToWorkFile(from, bag, &error));
  EXPECT_EQ(readBytes(eski), "eski");

  const QString hic = path(QStringLiteral("hic.mdb"));
  // Both bad sources, a missing file and a folder, aim at the same free name. One check at the end
  // then shows that neither attempt left a file there.
  EXPECT_FALSE(copyToWorkFile(path(QStringLiteral("yok")), hic, &error));
  EXPECT_FALSE(copyToWorkFile(makeFolder(QStringLiteral("klasor")), hic, &error));
  EXPECT_FALSE(QFileInfo::exists(hic));
}

// What the atomic writer leaves in the folder besides the files a test made itself.
QStringList folderEntries(const QString& folder) {
  // Hidden and system entries are included, so a temporary file under a dotted name would also
  // show up. Sorting by name makes the result comparable with a fixed list.
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The atomic writer: a new file, a replaced one (its permissions kept), empty and large content,
// a write through a link; nothing left beside the file.
TEST_F(FileSystemTest, AtomicWritesReplaceWholeAndLeaveNothingBeside) {
  const QByteArray large = QByteArray(3 << 20, 'a') + "son";
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file there
    // Used only when there was a file before; a new file is not checked for its permissions.
    QFile::Permissions permissions;
    QByteArray content;
  } cases[] = {
      {"yeni.txt", nullptr, {}, "yeni içerik"},
      {"eski.txt", "eski", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup, "yeni"},
      {"bos.txt", "eski", QFile::ReadOwner | QFile::WriteOwner, ""},
      {"buyuk.bin", "eski", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther, large},
  };
  const QString folder = makeFolder(QStringLiteral("atomik"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString p = folder + u'/' + QString::fromLatin1(c.name);
    // A null pointer means the file must not exist yet. An empty string would be different: a file
    // with no bytes.
    if (c.before) {
      writeBytes(p, c.before);
      ASSERT_TRUE(QFile::setPermissions(p, c.permissions));
    }
    QString error;
    ASSERT_TRUE(writeFileAtomically(p, c.content, &error)) << error.toStdString();
    EXPECT_EQ(readBytes(p), c.content);
    if (c.before) {  // the "user" bits repeat the owner's for the owner
      EXPECT_EQ(QFileInfo(p).permissions() & ~QFile::Permissions(0x0F00), c.permissions);
    }
  }
  // Exactly the four written names may be in the folder, so one forgotten temporary file from any
  // of the cases fails this comparison.
  EXPECT_EQ(folderEntries(folder), QStringList({QStringLiteral("bos.txt"), QStringLiteral("buyuk.bin"),
                                                QStringLiteral("eski.txt"), QStringLiteral("yeni.txt")}));

  // The target has a folder of its own, apart from the link, so its listing can be checked for
  // leftovers after a write through the link.
  const QString target = makeFile(QStringLiteral("hedef/asil.txt"), "eski");
  const QString link = path(QStringLiteral("bag.txt"));
  ASSERT_TRUE(QFile::link(target, link));
  ASSERT_TRUE(writeFileAtomically(link, "bağlantıdan"));
  // Renaming a finished file onto the link's name would replace the link by a plain file and leave
  // the target old. The link must survive and the new bytes must arrive in the target.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(readBytes(target), QByteArray("bağlantıdan"));
  EXPECT_EQ(folderEntries(path(QStringLiteral("hedef"))), QStringList{QStringLiteral("asil.txt")});
}

// The content is whole under its temporary name before the old file goes: at that point the
// target still holds the old bytes.
TEST_F(FileSystemTest, AtomicWriteKeepsTheOldFileUntilTheNewOneIsWhole) {
  const QString p = makeFile(QStringLiteral("ayar.ini"), "eski");
  QByteArray seen;
  int calls = 0;
  // The observer is called during the write, with the final path and not the temporary name.
  // Reading that path at this moment captures what another reader would see: still "eski".
  setWriteObserver([&](WriteStage stage, const QString& at) {
    EXPECT_EQ(stage, WriteStage::Complete);
    EXPECT_EQ(at, p);
    seen = readBytes(p);
    ++calls;
  });
  const bool ok = writeFileAtomically(p, "yeni");
  // The observer refers to local variables of this test and would outlive them. It is removed
  // before the results are checked, so a later write cannot call it after they are gone.
  setWriteObserver({});
  EXPECT_TRUE(ok);
  // One call shows that the observer really ran, once for the one write. Without this check, a
  // writer that skipped the observer would be noticed only through the empty bytes.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, QByteArray("eski"));
  EXPECT_EQ(readBytes(p), QByteArray("yeni"));
}

// Refusals name the file and change nothing: a folder under the name, a missing folder, a file
// that may not be written (not for the superuser, who may write it).
TEST_F(FileSystemTest, AtomicWriteRefusalsChangeNothing) {
  const QString folderName = makeFolder(QStringLiteral("ad.txt"));
  QString error;
  EXPECT_FALSE(writeFileAtomically(folderName, "x", &error));
  EXPECT_TRUE(error.contains(folderName)) << error.toStdString();
  EXPECT_TRUE(QFileInfo(folderName).isDir());

  const QString missing = path(QStringLiteral("yok/dosya.txt"));
  // The message of the first refusal is cleared, so the text checked below can only come from this
  // call.
  error.clear();
  EXPECT_FALSE(writeFileAtomically(missing, "x", &error));
  EXPECT_TRUE(error.contains(QStringLiteral("klasörü yok"))) << error.toStdString();
  // The writer does not create the missing folder; a caller who wants one has to make it first.
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("yok"))));
}

TEST_F(FileSystemTest, AtomicWriteRefusesAFileThatMayNotBeWritten) {
  QString error;
  const QString readOnly = makeFile(QStringLiteral("salt/okunur.txt"), "eski");
  QFile::setPermissions(readOnly, QFile::ReadOwner);
  // Permission bits do not hold back the superuser, so the refusal cannot be brought about for
  // such a user and the test is skipped.
  if (QFileInfo(readOnly).isWritable()) GTEST_SKIP() << "the superuser may write any file";
  error.clear();
  // On Unix, replacing a file by renaming needs write permission on the folder, not on the file,
  // so the rename alone would succeed here. The refusal therefore depends on looking at the file's
  // own permission.
  EXPECT_FALSE(writeFileAtomically(readOnly, "yeni", &error));
  EXPECT_TRUE(error.contains(readOnly)) << error.toStdString();
  EXPECT_EQ(readBytes(readOnly), QByteArray("eski"));
  EXPECT_EQ(folderEntries(path(QStringLiteral("salt"))), QStringList{QStringLiteral("okunur.txt")});
}

TEST_F(FileSystemTest, FixedNamesAreFoundWithoutRegardToCase) {
  const QString folder = makeFolder(QStringLiteral("program"));
  const QString sabit = makeFile(QStringLiteral("program/Sabit.mdb"));
  makeFolder(QStringLiteral("program/Yedek"));
  // The name is returned as it is spelled on disk, not as it was asked for. Dotted and dotless i
  // count as the same letter, so "sabıt.mdb" also finds Sabit.mdb, and folders are found as well
  // as files.
  EXPECT_EQ(findNoCase(folder, QStringLiteral("SABIT.MDB")), sabit);
  EXPECT_EQ(findNoCase(folder, QStringLiteral("sabıt.mdb")), sabit);
  EXPECT_EQ(findNoCase(folder, QStringLiteral("YEDEK")), folder + QStringLiteral("/Yedek"));
  EXPECT_EQ(findNoCase(folder, QStringLiteral("Rapor.mdb")), std::nullopt);
  // Where findNoCase returns nothing, resolveNoCase gives the path with the name as asked, which
  // suits a file that is about to be created.
  EXPECT_EQ(resolveNoCase(folder, QStringLiteral("Rapor.mdb")), folder + QStringLiteral("/Rapor.mdb"));

  // On a case-sensitive file system the folder now holds both Sabit.mdb and SABIT.MDB. The exact
  // spelling has to win over a match that differs only in case.
  const QString exact = makeFile(QStringLiteral("program/SABIT.MDB"));
  EXPECT_EQ(findNoCase(folder, QStringLiteral("SABIT.MDB")), exact);
}

TEST_F(FileSystemTest, PathsFromInputStayInsideTheirRoot) {
  const QString root = makeFolder(QStringLiteral("kok"));
  makeFolder(QStringLiteral("kok/alt"));
  makeFolder(QStringLiteral("dis"));
  QFile::link(path(QStringLiteral("dis")), root + QStringLiteral("/dis_bag"));
  QFile::link(root + QStringLiteral("/alt"), root + QStringLiteral("/ic_bag"));
  QFile::link(path(QStringLiteral("dis/yok.txt")), root + QStringLiteral("/kirik_bag"));
  QFile::link(QStringLiteral("../dis"), root + QStringLiteral("/alt/goreli_bag"));

  // Accepted inputs come back tidied: backslashes become slashes, and "./" and doubled slashes
  // disappear, so "./alt//c.txt" gives "alt/c.txt". The parts need not exist. Any ".." is refused,
  // even in "alt/../a.txt", which would end up inside. Drive letters and leading backslashes are
  // refused on every platform, and "." is refused as it names the root itself.
  struct Case {
    const char* input;
    const char* inside;  // nullptr: refused
  } cases[] = {
      {"a.txt", "a.txt"},
      {"alt/b.txt", "alt/b.txt"},
      {"alt\\b.txt", "alt/b.txt"},
      {"./alt//c.txt", "alt/c.txt"},
      {"yeni/klasor/d.txt", "yeni/klasor/d.txt"},
      {"ic_bag/e.txt", "ic_bag/e.txt"},
      {"", nullptr},
      {"  ", nullptr},
      {".", nullptr},
      {"..", nullptr},
      {"../kok/a.txt", nullptr},
      {"alt/../../x", nullptr},
      {"alt/../a.txt", nullptr},
      {"..\\x", nullptr},
      {"/etc/passwd", nullptr},
      {"\\\\sunucu\\pay", nullptr},
      {"C:\\Windows\\x", nullptr},
      {"c:x", nullptr},
      {"dis_bag/x.txt", nullptr},
      {"dis_bag", nullptr},
      {"kirik_bag", nullptr},
      {"alt/goreli_bag/x", nullptr},
  };
  // Each result is compared with the whole path below root, so a link that stays inside, such as
  // ic_bag, must come back under its own name and not as the folder it points to.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const auto result = pathInside(root, QString::fromUtf8(c.input));
    if (c.inside) EXPECT_EQ(result, root + u'/' + QString::fromUtf8(c.inside));
    else EXPECT_EQ(result, std::nullopt);
  }
}

// Unlike pathInside, a link on the way counts against a path even when it points inside root:
// the path is checked right before it is written, as written.
TEST_F(FileSystemTest, ALinkAnywhereOnTheWayIsRefused) {
  const QString root = makeFolder(QStringLiteral("kok"));
  makeFolder(QStringLiteral("kok/1/2026"));
  makeFile(QStringLiteral("kok/1/2026/BORDRO.MDB"));
  makeFile(QStringLiteral("kok/dosya"));
  makeFolder(QStringLiteral("dis"));
  makeFile(QStringLiteral("dis/x.mdb"));
  QFile::link(path(QStringLiteral("dis")), root + QStringLiteral("/5"));
  QFile::link(root + QStringLiteral("/1"), root + QStringLiteral("/ic"));
  QFile::link(path(QStringLiteral("dis/x.mdb")), root + QStringLiteral("/1/2026/ESKI.MDB"));
  QFile::link(path(QStringLiteral("dis/yok")), root + QStringLiteral("/kirik"));
  // A root that is itself a link is the user's choice of folder.
  QFile::link(root, path(QStringLiteral("kok_bag")));

  // There are three outcomes: a null pointer for an accepted path, a name for the first entry on
  // the way that is a link or a plain file, and an empty string when the path as a whole is
  // refused. In "/5/2026/BORDRO.MDB" the walk stops at "5"; in "/dosya/x" it stops at a file used
  // as a folder. Missing folders, as in "/7/2026", do not count against a path.
  struct Case {
    QString path;
    const char* offending;  // nullptr: link-free inside root
  } cases[] = {
      {root + "/1/2026/BORDRO.MDB", nullptr},
      {root + "/1/2026/YENI.MDB", nullptr},
      {root + "/7/2026/BORDRO.MDB", nullptr},
      {root + "/1/./2026/BORDRO.MDB", nullptr},
      {path("kok_bag") + "/1/2026/BORDRO.MDB", ""},
      {root + "/5/2026/BORDRO.MDB", "5"},
      {root + "/5", "5"},
      {root + "/ic/2026/BORDRO.MDB", "ic"},
      {root + "/1/2026/ESKI.MDB", "1/2026/ESKI.MDB"},
      {root + "/kirik", "kirik"},
      {root + "/kirik/x", "kirik"},
      {root + "/dosya/x", "dosya"},
      {root + "/1/../../dis/x.mdb", ""},
      {path("dis/x.mdb"), ""},
      {root, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QString kotu;
    EXPECT_EQ(isLinkFreeInside(root, c.path, &kotu), c.offending == nullptr);
    if (c.offending == nullptr) continue;
    // An empty string in the table means that the function reports the path as it was passed in;
    // otherwise the expected value is the named entry below root.
    EXPECT_EQ(kotu, *c.offending ? root + u'/' + QString::fromUtf8(c.offending) : c.path);
  }
  // The same path was refused above against the real root, because it is compared as written and
  // not resolved. Given the link as root as well, it is accepted: the root itself is not checked
  // for being a link, only what lies below it.
  EXPECT_TRUE(isLinkFreeInside(path("kok_bag"), path("kok_bag") + "/1/2026/BORDRO.MDB"));
}

// Another copy of the program sharing the folder puts a link (or a file) in place of a working
// folder: the clean-ups and the writes there refuse it by name, and nothing outside is touched.
TEST_F(FileSystemTest, WorkingFoldersAreNeverUsedThroughALink) {
  const QString root = makeFolder(QStringLiteral("program"));
  const QString outside = makeFolder(QStringLiteral("memur"));
  const QString kept = makeFile(QStringLiteral("memur/dilekce.doc"), "onemli");
  // ANLIK exists behind the link, so TEMPYED/ANLIK resolves to a real folder. Only a check of each
  // step, and not just of the last one, can notice that the way there leads outside.
  const QString keptInside = makeFile(QStringLiteral("memur/ANLIK/BORDRO.MDB"), "bordro");
  const QString keptXml = makeFile(QStringLiteral("memur/Xml/a.xml"), "xml");
  ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/TEMPYED")));
  ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/YEDEK")));
  makeFolder(QStringLiteral("program/TolvekNet"));
  ASSERT_TRUE(QFile::link(outside + QStringLiteral("/Xml"), root + QStringLiteral("/TolvekNet/Xml")));
  makeFile(QStringLiteral("program/TempKur"), "dosya");
  // This filter accepts every name, so removeWorkingFiles would delete whatever it could reach.
  // The files outside then survive only because the folder was refused.
  const auto all = [](const QString&) { return true; };

  struct Case {
    QString folder;
    QString offending;
    const char* kind;  // what the message calls it
  } cases[] = {
      {root + "/TEMPYED", root + "/TEMPYED", "bağlantı"},
      {root + "/TEMPYED/ANLIK", root + "/TEMPYED", "bağlantı"},
      {root + "/YEDEK", root + "/YEDEK", "bağlantı"},
      {root + "/TolvekNet/Xml", root + "/TolvekNet/Xml", "bağlantı"},
      {root + "/TempKur", root + "/TempKur", "klasör değil"},
      {root + "/TempKur/alt", root + "/TempKur", "klasör değil"},
  };
  // Three operations share one verdict. prepareWorkingFolder returns false with the text of
  // workingFolderProblem as its error, and clearWorkingFolder and removeWorkingFiles each return a
  // single failure with that same text as the reason. The message names the offending step, which
  // for TEMPYED/ANLIK is its parent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.toStdString());
    const QString problem = workingFolderProblem(root, c.folder);
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(c.offending))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QString::fromUtf8(c.kind))) << problem.toStdString();
    QString error;
    EXPECT_FALSE(prepareWorkingFolder(root, c.folder, &error));
    EXPECT_EQ(error, problem);
    auto failures = clearWorkingFolder(root, c.folder);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason, problem);
    failures = removeWorkingFiles(root, c.folder, all);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason, problem);
  }
  // The files behind the links are read only after all cases have run, so damage done by any one
  // of the operations would show up here.
  EXPECT_EQ(readBytes(kept), "onemli");
  EXPECT_EQ(readBytes(keptInside), "bordro");
  EXPECT_EQ(readBytes(keptXml), "xml");
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("memur/ANLIK/alt"))));
  EXPECT_EQ(readBytes(root + QStringLiteral("/TempKur")), "dosya");
}

TEST_F(FileSystemTest, PlainWorkingFoldersAreMadeAndClearedWithLinksRemovedAsLinks) {
  const QString root = makeFolder(QStringLiteral("program"));
  const QString outside = makeFile(QStringLiteral("memur/dilekce.doc"), "onemli");
  const QString anlik = root + QStringLiteral("/TEMPYED/ANLIK");
  // A folder that does not exist yet is acceptable in both calls, so a first run can clear before
  // it prepares. prepareWorkingFolder then makes the missing levels, here TEMPYED and ANLIK
  // together.
  EXPECT_TRUE(workingFolderProblem(root, anlik).isEmpty());  // missing is no problem
  EXPECT_TRUE(clearWorkingFolder(root, anlik).empty());
  ASSERT_TRUE(prepareWorkingFolder(root, anlik));
  EXPECT_TRUE(QFileInfo(anlik).isDir());
  makeFile(QStringLiteral("program/TEMPYED/ANLIK/a/b.mdb"));
  makeFile(QStringLiteral("program/TEMPYED/ANLIK/.gizli"));
  makeFile(QStringLiteral("program/TEMPYED/parca.001"));
  makeFile(QStringLiteral("program/TEMPYED/kalsin.zip"));
  // One link to a folder goes inside ANLIK and one link to a file beside it, so clearing a folder
  // and removing files by name are both tested on links that lead outside.
  ASSERT_TRUE(QFile::link(QFileInfo(outside).absolutePath(), anlik + QStringLiteral("/bag_klasor")));
  ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/TEMPYED/bag_dosya.001")));

  EXPECT_TRUE(clearWorkingFolder(root, anlik).empty());
  EXPECT_TRUE(QDir(anlik).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty());
  // The filter receives the bare name. The file parca.001 and the link bag_dosya.001 go, while
  // kalsin.zip and the folder ANLIK stay because their names do not match.
  EXPECT_TRUE(removeWorkingFiles(root, root + QStringLiteral("/TEMPYED"),
                                 [](const QString& name) { return name.endsWith(QStringLiteral(".001")); })
                  .empty());
  EXPECT_EQ(QDir(root + QStringLiteral("/TEMPYED")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            (QStringList{"ANLIK", "kalsin.zip"}));
  EXPECT_EQ(readBytes(outside), "onemli");
  // A program folder that is itself a link is the installation's choice.
  ASSERT_TRUE(QFile::link(root, path(QStringLiteral("program_bag"))));
  // As with isLinkFreeInside, a link at the root itself is accepted and only the steps below it
  // count. The folder therefore appears in the real program folder.
  EXPECT_TRUE(prepareWorkingFolder(path(QStringLiteral("program_bag")), path(QStringLiteral("program_bag/YEDEK"))));
  EXPECT_TRUE(QFileInfo(root + QStringLiteral("/YEDEK")).isDir());
  EXPECT_FALSE(workingFolderProblem(root, path(QStringLiteral("memur"))).isEmpty());  // not inside
}

}  // namespace

namespace {

// It inherits the temporary folder and its helpers unchanged and serves to give the move tests a
// suite name of their own.
class MoveFileTest : public FileSystemTest {};

TEST_F(MoveFileTest, MovesAFileAndNeverReplacesOne) {
  const QString a = makeFile(QStringLiteral("Resim/00000005.jpg"), "resim 5");
  makeFolder(QStringLiteral("Resim/.tasima"));
  QString hata;
  // The target folder has to exist beforehand, which is why it is made above. After the move the
  // bytes are found only under the new name.
  ASSERT_TRUE(moveFile(a, path(QStringLiteral("Resim/.tasima/00000001.jpg")), &hata)) << hata.toStdString();
  EXPECT_FALSE(QFile::exists(a));
  EXPECT_EQ(readBytes(path(QStringLiteral("Resim/.tasima/00000001.jpg"))), QByteArray("resim 5"));

  const QString b = makeFile(QStringLiteral("Resim/00000002.jpg"), "resim 2");
  // The target name is already taken by the first move. A plain Unix rename would silently replace
  // that file, so the function has to refuse, and both files must keep their own bytes.
  EXPECT_FALSE(moveFile(b, path(QStringLiteral("Resim/.tasima/00000001.jpg")), &hata));
  EXPECT_TRUE(hata.contains(QStringLiteral("zaten var")));
  EXPECT_EQ(readBytes(b), QByteArray("resim 2"));
  EXPECT_EQ(readBytes(path(QStringLiteral("Resim/.tasima/00000001.jpg"))), QByteArray("resim 5"));

  // A missing source gets its own message, distinct from the one for an occupied target, so a
  // caller can tell the user which of the two went wrong.
  EXPECT_FALSE(moveFile(path(QStringLiteral("yok.jpg")), path(QStringLiteral("var.jpg")), &hata));
  EXPECT_TRUE(hata.contains(QStringLiteral("bulunamadı")));
  EXPECT_TRUE(syncFolder(path(QStringLiteral("Resim"))));
}

}  // namespace
