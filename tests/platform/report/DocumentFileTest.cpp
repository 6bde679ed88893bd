// A document file from disk is data from outside: every size, position, weight, font size and
// page index in it is checked before use, and a damaged file is refused whole with a message.

#include "ReadBack.h"

#include "platform/report/Painter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <gtest/gtest.h>

using namespace rpt;
using rpt::test::readFile;

namespace {

// Two pages holding one item of every kind; each value is distinct so a test can find it in the
// saved bytes and put another value in its place.
void fillSample(Document& doc) {
  for (int n = 0; n < 2; ++n) {
    Page p;
    p.size = {12001, 16002};
    p.paperSize = A4;
    TextItem t;
    t.rect = QRect(1001, 1002, 1003, 1004);
    t.text = QStringLiteral("BORDRO %1").arg(n + 1);
    t.font.size = 10.25;
    t.border = {true, true, true, true, 1005};
    t.fit = Fit::Smaller;
    p.items.push_back({QStringLiteral("Detail"), QStringLiteral("Field1"), t});
    p.items.push_back({QStringLiteral("Detail"), QStringLiteral("Line1"), LineItem{{1006, 1007}, {1008, 1009}, 1010}});
    BoxItem b;
    b.rect = QRect(1011, 1012, 1013, 1014);
    b.weight = 1015;
    p.items.push_back({QStringLiteral("Detail"), QStringLiteral("Shape1"), b});
    doc.append(std::move(p));
  }
  doc.addTocEntry(QStringLiteral("İkinci sayfa"), 1);
}

QByteArray int32Bytes(qint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

QByteArray doubleBytes(double v) {
  quint64 bits;
  std::memcpy(&bits, &v, sizeof bits);
  QByteArray b(8, '\0');
  qToLittleEndian(bits, b.data());
  return b;
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Everything a loaded document is used for: its text form and painting each page.
void useDocument(const Document& doc) {
  (void)doc.dump();
  QImage image(64, 64, QImage::Format_ARGB32);
  for (int i = 0; i < doc.count(); ++i) {
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, doc.page(i), 0.004);
  }
}

class DocumentFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Document doc;
    fillSample(doc);
    ASSERT_TRUE(doc.save(path(QStringLiteral("iyi.rdf"))));
    good_ = readFile(path(QStringLiteral("iyi.rdf")));
    ASSERT_FALSE(good_.isEmpty());
  }
  QString path(const QString& name) const { return dir_.filePath(name); }

  // The good bytes with every occurrence of `from` (one value of the sample) replaced.
  QByteArray replaced(const QByteArray& from, const QByteArray& to) const {
    EXPECT_EQ(good_.count(from), 2) << "the sample holds the value once on each page";
    QByteArray out = good_;
    return out.replace(from, to);
  }

  QTemporaryDir dir_;
  QByteArray good_;
};

}  // namespace

TEST_F(DocumentFile, AValueOutsideWhatAPageCanHoldRefusesTheWholeFile) {
  constexpr qint32 kMax = std::numeric_limits<qint32>::max();
  constexpr qint32 kMin = std::numeric_limits<qint32>::min();
  struct Case {
    const char* what;
    QByteArray from, to;
  } const cases[] = {
      {"page width beyond the bound", int32Bytes(12001), int32Bytes(1'000'001)},
      {"text left at the int limit", int32Bytes(1001), int32Bytes(kMax)},
      {"text width at the int limit", int32Bytes(1003), int32Bytes(kMax)},
      {"text height at the int minimum", int32Bytes(1004), int32Bytes(kMin)},
      {"border weight beyond the bound", int32Bytes(1005), int32Bytes(-1'000'001)},
      {"line end at the int limit", int32Bytes(1008), int32Bytes(kMax)},
      {"line weight at the int minimum", int32Bytes(1010), int32Bytes(kMin)},
      {"box top at the int minimum", int32Bytes(1012), int32Bytes(kMin)},
      {"box width at the int limit", int32Bytes(1013), int32Bytes(kMax)},
      {"box weight at the int limit", int32Bytes(1015), int32Bytes(kMax)},
      {"font size not a number", doubleBytes(10.25), doubleBytes(std::nan(""))},
      {"font size endless", doubleBytes(10.25), doubleBytes(std::numeric_limits<double>::infinity())},
      {"font size negative", doubleBytes(10.25), doubleBytes(-4)},
      {"font size huge", doubleBytes(10.25), doubleBytes(1e300)},
  };
  Document doc;
  fillSample(doc);
  const QString before = doc.dump();
  for (const Case& c : cases) {
    const QString file = path(QStringLiteral("bozuk.rdf"));
    writeAll(file, replaced(c.from, c.to));
    QString error;
    EXPECT_FALSE(doc.load(file, &error)) << c.what;
    EXPECT_EQ(error, QStringLiteral("%1 bir rapor belgesi değil ya da bozuk.").arg(file)) << c.what;
    EXPECT_EQ(doc.dump(), before) << c.what << ": a refused file changes nothing";
  }
}

TEST_F(DocumentFile, ATableOfContentsEntryOffTheDocumentRefusesTheFile) {
  for (const qint32 page : {2, -1, std::numeric_limits<qint32>::max()}) {
    QByteArray bytes = good_;
    bytes.replace(bytes.size() - 4, 4, int32Bytes(page));
    const QString file = path(QStringLiteral("icindekiler.rdf"));
    writeAll(file, bytes);
    Document doc;
    EXPECT_FALSE(doc.load(file)) << page;
  }
}

TEST_F(DocumentFile, ACountBeyondTheBytesLeftIsRefusedAtOnce) {
  // Magic (9 bytes) and version (4) come first, then the page count; the table of contents
  // closes the file: its count, one entry of 12 characters and its page index.
  const qsizetype pageCountAt = 13;
  const qsizetype tocCountAt = good_.size() - 4 - (4 + 2 * 12) - 4;
  ASSERT_EQ(good_.mid(pageCountAt, 4), int32Bytes(2));
  ASSERT_EQ(good_.mid(tocCountAt, 4), int32Bytes(1));
  for (const auto& [at, count] : {std::pair{pageCountAt, 40'000'000}, std::pair{tocCountAt, 40'000'000},
                                  std::pair{tocCountAt, 3}}) {
    QByteArray bytes = good_;
    bytes.replace(at, 4, int32Bytes(count));
    const QString file = path(QStringLiteral("sayi.rdf"));
    writeAll(file, bytes);
    Document doc;
    EXPECT_FALSE(doc.load(file)) << at << " " << count;
  }
}

TEST_F(DocumentFile, ValuesAtTheBoundsStillLoad) {
  QByteArray bytes = replaced(int32Bytes(1001), int32Bytes(-1'000'000));
  bytes.replace(int32Bytes(1003), int32Bytes(1'000'000));
  bytes.replace(doubleBytes(10.25), doubleBytes(0));
  const QString file = path(QStringLiteral("sinir.rdf"));
  writeAll(file, bytes);
  Document doc;
  QString error;
  ASSERT_TRUE(doc.load(file, &error)) << error.toStdString();
  const TextItem* t = doc.page(0).texts(QStringLiteral("Field1")).at(0);
  EXPECT_EQ(t->rect.x(), -1'000'000);
  EXPECT_EQ(t->rect.width(), 1'000'000);
  ASSERT_EQ(doc.toc().size(), 1u);
  EXPECT_EQ(doc.toc()[0].page, 1);
}

// A fixed sequence of damaged copies of a good file (bytes overwritten with random or edge values,
// cut short, a stretch repeated): each is refused or, when it still reads as a document, can be
// dumped and painted. Under the sanitizers any overflow or bad access on the way fails the run.
TEST_F(DocumentFile, DamagedCopiesAreRefusedOrUsableNeverHarmful) {
  static const qint32 kEdges[] = {0, -1, 1, std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min(),
                                  0x40000000, 0x7ffffff0, -0x7ffffff0, 1'000'000, -1'000'000};
  const QString file = path(QStringLiteral("karisik.rdf"));
  int loaded = 0, refused = 0;
  for (unsigned seed = 1; seed <= 1500; ++seed) {
    std::mt19937 rnd(seed);
    QByteArray bytes = good_;
    const int changes = 1 + int(rnd() % 4);
    for (int k = 0; k < changes && !bytes.isEmpty(); ++k) {
      const qsizetype at = qsizetype(rnd() % quint32(bytes.size()));
      switch (rnd() % 5) {
        case 0:
          bytes[at] = char(rnd() & 0xff);
          break;
        case 1:
          bytes.replace(at, 4, int32Bytes(kEdges[rnd() % std::size(kEdges)]));
          break;
        case 2:
          bytes.truncate(at);
          break;
        case 3:
          bytes.insert(at, bytes.mid(qsizetype(rnd() % quint32(bytes.size())), 1 + qsizetype(rnd() % 32)));
          break;
        default:
          bytes.replace(at, 4, QByteArray(4, char(0xff)));
          break;
      }
    }
    writeAll(file, bytes);
    Document doc;
    QString error;
    if (doc.load(file, &error)) {
      ++loaded;
      useDocument(doc);
    } else {
      ++refused;
      EXPECT_TRUE(error.contains(QStringLiteral("bozuk")) || error.contains(QStringLiteral("açılamadı")))
          << "seed " << seed << ": " << error.toStdString();
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(loaded, 0) << "some changes (a letter of a text) leave a usable document";
}
