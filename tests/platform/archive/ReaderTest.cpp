// Reading archives from outside: what is refused when the archive opens, what extraction writes
// (and leaves behind when it fails), and the limits held against the inflated bytes.
#include "platform/archive/ArchiveReader.h"

#include "ZipFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mvx::archive;
using mvx::test::declareSize;
using mvx::test::fileBytes;
using mvx::test::makeZip;
using mvx::test::writeFileBytes;
using mvx::test::ZipMember;

namespace {

// Every test works in a temporary folder of its own, which QTemporaryDir removes with the fixture.
// path() places archives and targets there, so folderContent() can show both what an extraction
// wrote and what it left behind.
class ReaderTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Hidden and system entries are listed too, so a leftover work file with a dot name would show
  // up. The list is sorted by name, and expected lists have to be written in that order.
  QStringList folderContent() const {
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }
  QTemporaryDir dir_;
};

TEST_F(ReaderTest, ListsEntriesAndCommentAndExtractsOneByName) {
  // One repeated letter packs very tightly, but 300000 bytes stay below the mebibyte beyond which
  // the default ratio limit counts.
  const QByteArray big(300000, 'q');
  ASSERT_TRUE(makeZip(path("a.zip"),
                      {{"SABIT.MDB", big}, {"Öğrenci İŞ.txt", "çğış"}, {"boş", ""}},
                      "Kayıtlar 3 2025"));
  Reader r;
  Error e;
  ASSERT_TRUE(r.open(path("a.zip"), &e)) << e.text().toStdString();
  // Names come back in the order they were added, not sorted: "boş" stays last although "Ö" has
  // the higher code.
  EXPECT_EQ(r.names(), (QStringList{"SABIT.MDB", "Öğrenci İŞ.txt", "boş"}));
  EXPECT_EQ(r.comment(), "Kayıtlar 3 2025");
  ASSERT_NE(r.find("SABIT.MDB"), nullptr);
  EXPECT_EQ(r.find("SABIT.MDB")->size, big.size());

  ASSERT_TRUE(r.extract("SABIT.MDB", path("out.mdb"), &e)) << e.text().toStdString();
  EXPECT_EQ(fileBytes(path("out.mdb")), big);
  // The mask keeps just the read bits of group and others; zero means neither may read the
  // extracted file.
  EXPECT_EQ(QFileInfo(path("out.mdb")).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  ASSERT_TRUE(r.extract("boş", path("empty"), &e));
  EXPECT_EQ(fileBytes(path("empty")), QByteArray());
  QByteArray text;
  ASSERT_TRUE(r.read("Öğrenci İŞ.txt", &text, &e));
  EXPECT_EQ(text, "çğış");

  // An unknown name must fail without creating its target: "x" is missing from the folder list
  // below, as is any file for the entry that was read into memory.
  EXPECT_FALSE(r.extract("yok.txt", path("x"), &e));
  EXPECT_EQ(e.kind, ErrorKind::NoSuchEntry);
  EXPECT_EQ(folderContent(), (QStringList{"a.zip", "empty", "out.mdb"}));
}

TEST_F(ReaderTest, ReplacesAnExistingTargetOnlyWhenTheEntryIsWhole) {
  ASSERT_TRUE(makeZip(path("a.zip"), {{"A", "new"}}));
  writeFileBytes(path("t"), "old");
  Reader r;
  ASSERT_TRUE(r.open(path("a.zip")));
  Error e;
  // A progress callback that returns false cancels the extraction. The entry has three bytes, so
  // the callback has to be asked even for the smallest content, or the old target would be
  // replaced.
  EXPECT_FALSE(r.extract("A", path("t"), &e, [](std::int64_t, std::int64_t) { return false; }));
  EXPECT_EQ(e.kind, ErrorKind::Cancelled);
  EXPECT_EQ(fileBytes(path("t")), "old");
  EXPECT_EQ(folderContent(), (QStringList{"a.zip", "t"}));
  ASSERT_TRUE(r.extract("A", path("t"), &e));
  EXPECT_EQ(fileBytes(path("t")), "new");
}

TEST_F(ReaderTest, NeverWritesThroughALinkAtTheTarget) {
  ASSERT_TRUE(makeZip(path("a.zip"), {{"A", "new"}}));
  writeFileBytes(path("elsewhere"), "keep");
  // Opening the target for writing would follow the link and overwrite "elsewhere". Extraction has
  // to put a new file in place of the link itself, which the three checks below tell apart.
  ASSERT_TRUE(QFile::link(path("elsewhere"), path("t")));
  Reader r;
  ASSERT_TRUE(r.open(path("a.zip")));
  ASSERT_TRUE(r.extract("A", path("t")));
  EXPECT_EQ(fileBytes(path("elsewhere")), "keep");
  EXPECT_FALSE(QFileInfo(path("t")).isSymLink());
  EXPECT_EQ(fileBytes(path("t")), "new");
}

// One archive that must not open. The label becomes part of the test's name, and the members are
// written as given: name, content, then optionally the file mode and whether the entry is
// encrypted.
struct HostileCase {
  const char* label;
  std::vector<ZipMember> members;
  ErrorKind expected;
};

// ReaderTest already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HostileArchiveTest : public ReaderTest, public ::testing::WithParamInterface<HostileCase> {};

// Refusal covers the whole archive: in the "folder" case the harmless entry "ok" does not save it.
// The "bomb" case holds three mebibytes of zeros, beyond the one mebibyte from which the ratio
// limit of 200 applies.
TEST_P(HostileArchiveTest, IsRefusedWhenItOpens) {
  const HostileCase& c = GetParam();
  if (!makeZip(path("h.zip"), c.members)) GTEST_SKIP() << "libzip cannot write this case here";
  Reader r;
  Error e;
  EXPECT_FALSE(r.open(path("h.zip"), &e));
  EXPECT_EQ(e.kind, c.expected) << e.text().toStdString();
  EXPECT_FALSE(e.text().isEmpty());
  EXPECT_FALSE(r.isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileArchiveTest,
    ::testing::Values(
        HostileCase{"folder", {{"ok", "x"}, {"YDK/SABIT.MDB", "x"}}, ErrorKind::PathInName},
        HostileCase{"up", {{"../SABIT.MDB", "x"}}, ErrorKind::PathInName},
        HostileCase{"absolute", {{"/etc/passwd", "x"}}, ErrorKind::PathInName},
        HostileCase{"backslash", {{"..\\SABIT.MDB", "x"}}, ErrorKind::PathInName},
        HostileCase{"drive", {{"C:SABIT.MDB", "x"}}, ErrorKind::PathInName},
        HostileCase{"dots", {{"..", "x"}}, ErrorKind::PathInName},
        HostileCase{"control", {{"a\nb", "x"}}, ErrorKind::PathInName},
        HostileCase{"folder entry", {{"YDK/", ""}}, ErrorKind::PathInName},
        HostileCase{"link", {{"SABIT.MDB", "/etc/passwd", S_IFLNK | 0777}}, ErrorKind::Link},
        HostileCase{"fifo", {{"SABIT.MDB", "", S_IFIFO | 0644}}, ErrorKind::Special},
        HostileCase{"device", {{"SABIT.MDB", "", S_IFCHR | 0644}}, ErrorKind::Special},
        HostileCase{"directory mode", {{"SABIT.MDB", "", S_IFDIR | 0755}}, ErrorKind::PathInName},
        HostileCase{"case twin", {{"SABIT.MDB", "1"}, {"sabit.mdb", "2"}}, ErrorKind::Twin},
        HostileCase{"turkish twin", {{"ÇİZELGE", "1"}, {"çizelge", "2"}}, ErrorKind::Twin},
        HostileCase{"encrypted", {{"SABIT.MDB", "x", 0, true}}, ErrorKind::Encrypted},
        HostileCase{"bomb", {{"SABIT.MDB", QByteArray(3 * 1024 * 1024, '\0')}}, ErrorKind::TooLarge}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a parameter's name, so "folder
      // entry" becomes "folder_entry". Labels must still differ after this replacement. The cast
      // matters because isalnum is undefined for negative char values.
      std::string s = info.param.label;
      for (char& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

TEST_F(ReaderTest, RefusesAnExactRepeatedName) {
  // The two names have the same length, so replacing one with the other leaves every offset and
  // length in the archive valid, and the repeated name is the one thing wrong with it.
  ASSERT_TRUE(makeZip(path("r.zip"), {{"A.MDB", "1"}, {"B.MDB", "2"}}));
  // Both headers of the second entry renamed to the first's name.
  writeFileBytes(path("r.zip"), fileBytes(path("r.zip")).replace("B.MDB", "A.MDB"));
  Reader r;
  Error e;
  EXPECT_FALSE(r.open(path("r.zip"), &e));
  EXPECT_EQ(e.kind, ErrorKind::Twin) << e.text().toStdString();
}

TEST_F(ReaderTest, RefusesFilesThatAreNoArchiveOrDamaged) {
  Error e;
  Reader r;
  writeFileBytes(path("text.zip"), "Bu bir arşiv değil.\n");
  EXPECT_FALSE(r.open(path("text.zip"), &e));
  EXPECT_EQ(e.kind, ErrorKind::NotArchive);
  EXPECT_FALSE(r.open(path("missing.zip"), &e));
  EXPECT_EQ(e.kind, ErrorKind::Open);

  QByteArray data(200000, 0);
  // The largest product, 199999 * 7919 = 1583792081, still fits an int. The bytes run 0, 138, 25
  // and so on, repeating after 251.
  for (int i = 0; i < data.size(); ++i) data[i] = char((i * 7919) % 251);
  ASSERT_TRUE(makeZip(path("good.zip"), {{"SABIT.MDB", data}}));
  QByteArray cut = fileBytes(path("good.zip"));
  // A ZIP file keeps its central directory at the end, so the first half has lost it. Either error
  // kind is accepted for that.
  writeFileBytes(path("cut.zip"), cut.left(cut.size() / 2));
  EXPECT_FALSE(r.open(path("cut.zip"), &e));
  EXPECT_TRUE(e.kind == ErrorKind::NotArchive || e.kind == ErrorKind::Damaged) << e.text().toStdString();

  // A byte of the packed data flipped: the archive opens, its entry fails its CRC, and the
  // target keeps its old content.
  QByteArray flipped = fileBytes(path("good.zip"));
  // XOR with a nonzero value changes the byte whatever it held, so the damage never depends on the
  // packed data.
  flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);
  writeFileBytes(path("flip.zip"), flipped);
  writeFileBytes(path("target"), "old");
  ASSERT_TRUE(r.open(path("flip.zip"), &e)) << e.text().toStdString();
  EXPECT_FALSE(r.extract("SABIT.MDB", path("target"), &e));
  EXPECT_EQ(e.kind, ErrorKind::Damaged) << e.text().toStdString();
  EXPECT_EQ(fileBytes(path("target")), "old");
  // Neither the failed opens nor the failed extraction adds a file: "missing.zip" was not created
  // and no partial output remains.
  EXPECT_EQ(folderContent(), (QStringList{"cut.zip", "flip.zip", "good.zip", "target", "text.zip"}));
}

TEST_F(ReaderTest, CountsInflatedBytesNotDeclaredOnes) {
  // Two megabytes of zeros declared as one hundred bytes: the header check passes, the
  // inflated bytes do not.
  ASSERT_TRUE(makeZip(path("lie.zip"), {{"A", QByteArray(2 * 1024 * 1024, '\0')}}));
  declareSize(path("lie.zip"), 100);
  Reader r;
  Error e;
  ASSERT_TRUE(r.open(path("lie.zip"), &e)) << e.text().toStdString();
  // find() reports the declared size, so it cannot be relied on for how much an extraction will
  // inflate.
  EXPECT_EQ(r.find("A")->size, 100);
  EXPECT_FALSE(r.extract("A", path("out"), &e));
  EXPECT_TRUE(e.kind == ErrorKind::Damaged || e.kind == ErrorKind::TooLarge) << e.text().toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("out")));
  EXPECT_EQ(folderContent(), QStringList{"lie.zip"});
}

TEST_F(ReaderTest, HoldsEntriesAndTheWholeToTheLimits) {
  QByteArray noise(64 * 1024, 0);
  // The unsigned factor makes the product wrap instead of overflowing a signed int; the cast keeps
  // the low eight bits after the shift. For i = 1 that is 324027, giving the byte 187.
  for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 2654435761u) >> 13);
  ASSERT_TRUE(makeZip(path("two.zip"), {{"A", noise}, {"B", noise}}));
  Error e;
  {
    Limits l;
    // One byte under the entry's size, 65535 against 65536, so the first entry already breaks the
    // limit and is the one the error names.
    l.maxEntryBytes = noise.size() - 1;
    Reader r(l);
    EXPECT_FALSE(r.open(path("two.zip"), &e));
    EXPECT_EQ(e.kind, ErrorKind::TooLarge);
    EXPECT_EQ(e.entry, "A");
  }
  {
    Limits l;
    // Each entry is 65536 bytes and the limit 131071, so it is their sum that exceeds it, by a
    // single byte.
    l.maxTotalBytes = 2 * noise.size() - 1;
    Reader r(l);
    EXPECT_FALSE(r.open(path("two.zip"), &e));
    EXPECT_EQ(e.kind, ErrorKind::TooLarge);
  }
  {
    Limits l;
    l.maxEntries = 1;
    Reader r(l);
    EXPECT_FALSE(r.open(path("two.zip"), &e));
    EXPECT_EQ(e.kind, ErrorKind::TooManyEntries);
  }
  {
    // The defaults: a ratio above 200 counts only beyond one mebibyte.
    ASSERT_TRUE(makeZip(path("zeros.zip"), {{"A", QByteArray(1024 * 1024, '\0')}}));
    // Exactly one mebibyte is not yet beyond the threshold, so these zeros both open and extract
    // despite their ratio.
    Reader r;
    ASSERT_TRUE(r.open(path("zeros.zip"), &e)) << e.text().toStdString();
    EXPECT_TRUE(r.extract("A", path("zeros"), &e));
  }
}

TEST_F(ReaderTest, ErrorTextsNameTheFileAndTheEntry) {
  // The archive is given with its full path, but only its file name has to appear in the text; the
  // wording around both names is left free.
  const Error e{ErrorKind::PathInName, "/tmp/x/78SAEKIM.ZIP", "../SABIT.MDB", {}};
  EXPECT_TRUE(e.text().contains("78SAEKIM.ZIP"));
  EXPECT_TRUE(e.text().contains("../SABIT.MDB"));
}

}  // namespace
