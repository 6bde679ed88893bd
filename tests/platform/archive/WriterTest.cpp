// Writing, checking, splitting and joining: the round trip through libzip, the checks that find a
// damaged archive, and the failures that leave nothing behind.
#include "platform/archive/ArchiveWriter.h"

#include "ZipFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

#include <csignal>
#include <sys/resource.h>

using namespace mvx::archive;
using mvx::test::fileBytes;
using mvx::test::makeZip;
using mvx::test::writeFileBytes;

namespace {

// Each test works in a temporary folder of its own: it writes small source files there, passes
// their paths to the archive, split, join or copy functions, and then looks at the returned value,
// the error kind and the bytes on disk. Successful archives are read back by several routes, among
// them the verifier, libzip itself and the raw header bytes, so that a writer and reader that
// share a mistake do not agree unnoticed. Failing calls are followed by a listing of the folder,
// which shows whether a partial or temporary file stayed behind.
class WriterTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  QString file(const QString& name, const QByteArray& bytes) {
    writeFileBytes(path(name), bytes);
    return path(name);
  }
  // Hidden and system entries are listed too, so a leftover temporary file with a dotted name
  // would show up. Sorting by name lets the tests compare with a literal list.
  QStringList folderContent() const {
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }
  // Gives repeatable bytes without a random generator: the product wraps at 32 bits and the cast
  // keeps bits 11 to 18. The seed shifts the sequence, so byte i for seed 5 equals byte i + 1 for
  // seed 4.
  static QByteArray noise(int size, unsigned seed) {
    QByteArray b(size, 0);
    for (int i = 0; i < size; ++i) b[i] = char(((i + seed) * 2654435761u) >> 11);
    return b;
  }
  // Removed with its content when the fixture is destroyed, so no test sees files of another.
  QTemporaryDir dir_;
};

TEST_F(WriterTest, RoundTripKeepsNamesBytesCommentAndDeflates) {
  const QByteArray db = QByteArray("SQLite format 3").append(QByteArray(200000, 'a'));
  // The files on disk are called s, t and e, so the names found later in the archive can come from
  // the member list alone. The third member covers an empty file.
  const std::vector<Member> members{{"SABIT.MDB", file("s", db)},
                                    {"Öğretmen ŞUBAT.txt", file("t", "çalışma")},
                                    {"EMPTY", file("e", "")}};
  std::vector<double> seen;
  Error e;
  ASSERT_TRUE(writeArchive(path("a.zip"), members, "Kayıtlar;3;2025;15.12.2026", &e,
                           [&](double d) { seen.push_back(d); }))
      << e.text().toStdString();
  ASSERT_FALSE(seen.empty());
  EXPECT_DOUBLE_EQ(seen.back(), 1.0);
  // The expected list has to name every entry: VerifyFindsEveryDamage shows that leaving one out
  // is reported as damage.
  EXPECT_TRUE(verifyArchive(path("a.zip"), {"SABIT.MDB", "Öğretmen ŞUBAT.txt", "EMPTY"}, &e))
      << e.text().toStdString();

  // Read back straight through libzip: deflated, UTF-8 names flagged.
  int code = 0;
  // ZIP_CHECKCONS makes libzip compare the local headers with the central directory and refuse the
  // archive when they disagree.
  zip_t* z = zip_open(QFile::encodeName(path("a.zip")).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  ASSERT_NE(z, nullptr);
  zip_stat_t st;
  ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
  EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
  // The member has 15 + 200000 = 200015 bytes, so fewer than 20001 compressed bytes are accepted.
  EXPECT_LT(st.comp_size, st.size / 10);
  // The raw flag returns the name as it is stored, without libzip converting it, so the comparison
  // below is one of the UTF-8 bytes themselves.
  ASSERT_EQ(zip_stat_index(z, 1, ZIP_FL_ENC_RAW, &st), 0);
  EXPECT_STREQ(st.name, "Öğretmen ŞUBAT.txt");
  // Closes the handle without writing anything back. It also ends the life of st.name, which is
  // why the name is compared before.
  zip_discard(z);

  Reader r;
  ASSERT_TRUE(r.open(path("a.zip"), &e));
  EXPECT_EQ(r.comment(), "Kayıtlar;3;2025;15.12.2026");
  QByteArray back;
  ASSERT_TRUE(r.read("SABIT.MDB", &back));
  EXPECT_EQ(back, db);
}

TEST_F(WriterTest, PassesUnzipsOwnTest) {
  if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip is not installed";
  ASSERT_TRUE(writeArchive(path("a.zip"), {{"A.MDB", file("a", noise(50000, 1))}}, "c"));
  // unzip -t unpacks each member in memory and checks its CRC; an exit status of 0 means that it
  // found no error.
  EXPECT_EQ(system(("unzip -tq " + path("a.zip").toStdString() + " >/dev/null").c_str()), 0);
}

TEST_F(WriterTest, LeavesNoArchiveWhenCancelledOrFailing) {
  const std::vector<Member> members{{"A", file("a", noise(400000, 2))}, {"B", file("b", noise(400000, 3))}};
  Error e;
  // The last callback is the question whether to cancel; it says yes the first time it is asked.
  EXPECT_FALSE(writeArchive(path("c.zip"), members, {}, &e, {}, [] { return true; }));
  EXPECT_EQ(e.kind, ErrorKind::Cancelled);
  EXPECT_FALSE(writeArchive(path("m.zip"), {{"A", path("missing")}}, {}, &e));
  EXPECT_EQ(e.kind, ErrorKind::Open);
  // The source file "a" exists, so the name that climbs out of the folder is the one reason left
  // for the refusal.
  EXPECT_FALSE(writeArchive(path("p.zip"), {{"../A", path("a")}}, {}, &e));
  EXPECT_EQ(e.kind, ErrorKind::PathInName);
  file("x.zip", "old");
  // These members are valid, so it is the existing target that makes the call fail: an archive is
  // not written over a file already there.
  EXPECT_FALSE(writeArchive(path("x.zip"), members, {}, &e));
  EXPECT_EQ(fileBytes(path("x.zip")), "old");
  // None of c.zip, m.zip and p.zip may appear, not even as a partial file.
  EXPECT_EQ(folderContent(), (QStringList{"a", "b", "x.zip"}));
}

// Members are deflated at the normal level (zlib's default), not the maximum: the option bits of
// the general purpose flag (bits 1 and 2) of every local header say 0, "normal" (1 would be
// "maximum", 2 and 3 "fast"), and the member still shrinks.
TEST_F(WriterTest, MembersAreDeflatedAtTheNormalLevel) {
  QByteArray db = QByteArray("SQLite format 3").append(QByteArray(100000, 0));
  // Adds 2000 different twelve-digit numbers, such as 000000007919 for i = 1 and 000000005831 for
  // i = 2 (15838 - 10007), so that the data is not just one long run of zeros.
  for (int i = 0; i < 2000; ++i) db.append(QByteArray::number(i * 7919 % 10007).rightJustified(12, '0'));
  ASSERT_TRUE(writeArchive(path("n.zip"), {{"A.MDB", file("a", db)}, {"B.MDB", file("b", db + db)}}, {}));
  const QByteArray zip = fileBytes(path("n.zip"));
  int headers = 0;
  // Finds the local headers by their signature in the raw bytes, because the flag bits are to be
  // read as they lie in the file. Each search resumes behind the four signature bytes just found.
  for (qsizetype at = zip.indexOf("PK\3\4"); at >= 0; at = zip.indexOf("PK\3\4", at + 4)) {
    // The fixed part of a local header is 30 bytes long; this guards the reads at offsets 6 to 9
    // below.
    ASSERT_LE(at + 30, zip.size());
    // Both fields are 16-bit little-endian. The quint8 casts keep bytes from 0x80 up from being
    // sign-extended, which would set all the higher bits.
    const int flags = quint8(zip[at + 6]) | quint8(zip[at + 7]) << 8;
    const int method = quint8(zip[at + 8]) | quint8(zip[at + 9]) << 8;
    EXPECT_EQ(method, ZIP_CM_DEFLATE) << "at " << at;
    EXPECT_EQ((flags >> 1) & 3, 0) << "at " << at;
    ++headers;
  }
  EXPECT_EQ(headers, 2);
  // db has 15 + 100000 + 24000 = 124015 bytes and the members hold three times that, yet the whole
  // archive must stay below 62007 bytes.
  EXPECT_LT(zip.size(), db.size() / 2);
  EXPECT_TRUE(verifyArchive(path("n.zip"), {"A.MDB", "B.MDB"}));
}

TEST_F(WriterTest, VerifyFindsEveryDamage) {
  const QByteArray data = noise(300000, 4);
  ASSERT_TRUE(writeArchive(path("good.zip"), {{"A.MDB", file("a", data)}, {"B.MDB", file("b", "b")}}, {}));
  Error e;
  // An empty list of names means that no names are compared: the archive with two entries passes.
  EXPECT_TRUE(verifyArchive(path("good.zip"), {}, &e));
  EXPECT_FALSE(verifyArchive(path("good.zip"), {"A.MDB"}, &e));
  EXPECT_EQ(e.kind, ErrorKind::Damaged);

  QByteArray flipped = fileBytes(path("good.zip"));
  // Changes one bit and leaves the file's length and its directory at the end alone, so the damage
  // cannot be noticed from the size.
  flipped[1000] = char(flipped[1000] ^ 0x20);
  file("flip.zip", flipped);
  EXPECT_FALSE(verifyArchive(path("flip.zip"), {}, &e));
  EXPECT_EQ(e.kind, ErrorKind::Damaged) << e.text().toStdString();

  const QByteArray whole = fileBytes(path("good.zip"));
  // Without a comment the end record of a ZIP takes 22 bytes, so cutting 30 removes it whole
  // together with the last 8 bytes of the central directory.
  file("cut.zip", whole.left(whole.size() - 30));
  EXPECT_FALSE(verifyArchive(path("cut.zip"), {}, &e));
}

TEST_F(WriterTest, SplitsAndJoinsByteForByte) {
  struct Case {
    int size;
    int pieceSize;
    int pieces;
  };
  // The cases sit on the borders: an empty file still gives one piece, an exact multiple gives no
  // empty piece at the end (100 / 10 = 10), and one byte more opens another piece (11 / 10 gives
  // 2).
  for (const Case c : {Case{0, 10, 1}, Case{10, 10, 1}, Case{11, 10, 2}, Case{100, 10, 10},
                       Case{1457664, 1457664, 1}, Case{1457665, 1457664, 2}}) {
    SCOPED_TRACE(c.size);
    const QByteArray data = noise(c.size, unsigned(c.size));
    file("whole", data);
    EXPECT_EQ(pieceCount(c.size, c.pieceSize), c.pieces);
    Error e;
    const QStringList pieces = splitFile(path("whole"), c.pieceSize,
                                         [&](int k) { return path(QStringLiteral("piece.%1").arg(k)); }, &e);
    ASSERT_EQ(pieces.size(), c.pieces) << e.text().toStdString();
    // The last piece is left out because it may be shorter; for 11 bytes in pieces of 10 it holds
    // a single byte.
    for (int k = 0; k + 1 < pieces.size(); ++k) EXPECT_EQ(QFileInfo(pieces[k]).size(), c.pieceSize);
    ASSERT_TRUE(joinFiles(pieces, path("joined"), &e)) << e.text().toStdString();
    EXPECT_EQ(fileBytes(path("joined")), data);
    // The cases share their file names, so the pieces are removed before the next case makes its
    // own.
    for (const QString& p : pieces) QFile::remove(p);
  }
}

TEST_F(WriterTest, ACancelledSplitOrJoinLeavesNothing) {
  file("whole", noise(3 * 300000, 5));
  file("joined", "old");
  Error e;
  int asked = 0;
  // The first two questions are answered with no and the third with yes, so the split is stopped
  // after it has begun, not at its start.
  EXPECT_TRUE(splitFile(path("whole"), 300000, [&](int k) { return path(QStringLiteral("p%1").arg(k)); }, &e,
                        [&] { return ++asked > 2; })
                  .isEmpty());
  EXPECT_EQ(e.kind, ErrorKind::Cancelled);
  EXPECT_EQ(folderContent(), (QStringList{"joined", "whole"}));
  // The first input can be read and the second is missing; the old "joined" must survive this too.
  EXPECT_FALSE(joinFiles({path("whole"), path("missing")}, path("joined"), &e));
  EXPECT_EQ(e.kind, ErrorKind::Open);
  EXPECT_EQ(fileBytes(path("joined")), "old");
  EXPECT_EQ(folderContent(), (QStringList{"joined", "whole"}));
}

TEST_F(WriterTest, AWriteErrorInASplitOrJoinLeavesNothing) {
  // The medium's file-size limit is hit in the second piece, and in the joined file.
  file("whole", noise(3 * 300000, 6));
  // These pieces are made before the limit is lowered; they are the input of the join that has to
  // fail.
  const QStringList pieces = splitFile(path("whole"), 300000, [&](int k) { return path(QStringLiteral("p%1").arg(k)); });
  ASSERT_EQ(pieces.size(), 3);
  file("joined", "old");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error that the code can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Lowers the soft limit alone, so it can be raised again afterwards. 400000 bytes are fewer than
  // a 500000-byte piece and than the 900000 bytes of the joined file, so both calls run into it.
  small.rlim_cur = 400000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The results are only collected here and checked once the limit and the signal handler are
  // back, so a failed check cannot leave the process with the small limit.
  Error splitError, joinError;
  const QStringList made =
      splitFile(path("whole"), 500000, [&](int k) { return path(QStringLiteral("q%1").arg(k)); }, &splitError);
  const bool joined = joinFiles(pieces, path("joined"), &joinError);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(made.isEmpty());
  EXPECT_EQ(splitError.kind, ErrorKind::Write);
  EXPECT_FALSE(joined);
  EXPECT_EQ(joinError.kind, ErrorKind::Write);
  EXPECT_EQ(fileBytes(path("joined")), "old");
  // p1 to p3 come from the split made without the limit; no q file may remain from the failed one.
  EXPECT_EQ(folderContent(), (QStringList{"joined", "p1", "p2", "p3", "whole"}));
}

}  // namespace

namespace {

// A joined or copied file takes the place of what lies at its path as a rename would, forced to
// the disk or not: an existing file (a read-only one too) gives way to the whole new content, a
// missing one is made, a link is replaced as a link (the file it points to keeps its bytes); no
// temporary file is left beside it.
TEST_F(WriterTest, AJoinedOrCopiedFileTakesThePlaceOfWhatLiesThere) {
  enum class There { Nothing, File, ReadOnlyFile, Link };
  struct Case {
    const char* name;
    There there;
    Durability durability;
  };
  const Case cases[] = {
      {"nothing, synced", There::Nothing, Durability::Synced},
      {"nothing, work file", There::Nothing, Durability::Unsynced},
      {"a file, synced", There::File, Durability::Synced},
      {"a file, work file", There::File, Durability::Unsynced},
      {"a read-only file, synced", There::ReadOnlyFile, Durability::Synced},
      {"a read-only file, work file", There::ReadOnlyFile, Durability::Unsynced},
      {"a link, synced", There::Link, Durability::Synced},
      {"a link, work file", There::Link, Durability::Unsynced},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const QByteArray first = noise(300000, 1), second = noise(123457, 2), copied = noise(400001, 3);
    writeFileBytes(at("p1"), first);
    writeFileBytes(at("p2"), second);
    writeFileBytes(at("source"), copied);
    // Names the whole content of the folder at the end; the link cases add the files their links
    // point to.
    QStringList expected{"copied", "joined", "p1", "p2", "source"};
    for (const char* target : {"joined", "copied"}) {
      switch (c.there) {
        case There::Nothing: break;
        case There::File: writeFileBytes(at(target), "old content"); break;
        case There::ReadOnlyFile:
          writeFileBytes(at(target), "old content");
          // Takes the write permission from the file, so opening it for writing in place would
          // normally fail.
          ASSERT_TRUE(QFile::setPermissions(at(target), QFile::ReadOwner));
          break;
        case There::Link: {
          const QString aim = at(target) + QStringLiteral("-aim");
          writeFileBytes(aim, "aimed at");
          ASSERT_TRUE(QFile::link(aim, at(target)));
          expected << QFileInfo(aim).fileName();
          break;
        }
      }
    }
    // The names added for the links stand at the end, while the listing they are compared with is
    // sorted by name.
    expected.sort();
    Error e;
    ASSERT_TRUE(joinFiles({at("p1"), at("p2")}, at("joined"), &e, {}, c.durability)) << e.text().toStdString();
    ASSERT_TRUE(copyInBlocks(at("source"), at("copied"), &e, {}, {}, nullptr, c.durability)) << e.text().toStdString();
    for (const char* target : {"joined", "copied"}) {
      SCOPED_TRACE(target);
      EXPECT_TRUE(QFileInfo(at(target)).isFile());
      // isFile follows links and would be true for a link to a file as well, so the link itself
      // has to be ruled out separately.
      EXPECT_FALSE(QFileInfo(at(target)).isSymLink());
      if (c.there == There::Link) { EXPECT_EQ(fileBytes(at(target) + QStringLiteral("-aim")), "aimed at"); }
    }
    EXPECT_EQ(fileBytes(at("joined")), first + second);
    EXPECT_EQ(fileBytes(at("copied")), copied);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
  }
}

TEST_F(WriterTest, TakesRelativeFolderPathsButNeverStepsOut) {
  Error e;
  // A name ending in a slash with an empty source path makes a folder entry, which takes index 0;
  // the file inside it is index 1.
  ASSERT_TRUE(writeArchive(path("f.zip"), {{"Ek/", {}}, {"Ek/a b.txt", file("a", "x")}}, {}, &e, {}, {},
                           Method::Store))
      << e.text().toStdString();
  int code = 0;
  zip_t* z = zip_open(QFile::encodeName(path("f.zip")).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(zip_get_num_entries(z, 0), 2);
  zip_stat_t st;
  ASSERT_EQ(zip_stat_index(z, 1, 0, &st), 0);
  EXPECT_STREQ(st.name, "Ek/a b.txt");
  EXPECT_EQ(st.comp_method, ZIP_CM_STORE);
  zip_discard(z);
  // Covers a step up inside the path, an absolute path, an empty part, a dot part and a bare step
  // up. "Ek/" was accepted above with an empty source path, but is refused here, where a file
  // stands behind it.
  for (const char* bad : {"Ek/../x", "/x", "Ek//x", "./x", "..", "Ek/"}) {
    EXPECT_FALSE(writeArchive(path("g.zip"), {{bad, path("a")}}, {}, &e)) << bad;
    EXPECT_EQ(e.kind, ErrorKind::PathInName);
  }
  EXPECT_FALSE(QFileInfo::exists(path("g.zip")));
}

}  // namespace
