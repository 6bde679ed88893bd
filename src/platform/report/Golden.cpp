/*
 * Compares a text with a stored file after decoding it from UTF-8, and names the first line that
 * differs. Writing is tried only once the comparison has failed, so a matching file is left alone
 * even in update mode. When the write itself fails, control falls through to the ordinary failure
 * result.
 */
#include "platform/report/Golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/io/FileSystem.h"

namespace rpt {

namespace {

bool writeGolden(const QString& text, const QString& path) {
  // A golden file in a new folder needs the folder first.
  QDir().mkpath(QFileInfo(path).absolutePath());
  return mvx::io::writeFileAtomically(path, text.toUtf8());
}

}  // namespace

GoldenResult compareGolden(const QString& actual, const QString& goldenPath) {
  const bool update = qEnvironmentVariable("MVX_UPDATE_GOLDEN") == QLatin1String("1");
  QFile f(goldenPath);
  if (!f.open(QIODevice::ReadOnly)) {
    if (update && writeGolden(actual, goldenPath))
      return {true, QStringLiteral("golden file written: %1").arg(goldenPath)};
    return {false, QStringLiteral("golden file missing: %1 (run with MVX_UPDATE_GOLDEN=1 to write it)")
                       .arg(goldenPath)};
  }
  const QString expected = QString::fromUtf8(f.readAll());
  if (expected == actual) return {true, {}};
  if (update && writeGolden(actual, goldenPath))
    return {true, QStringLiteral("golden file rewritten: %1").arg(goldenPath)};

  const QStringList want = expected.split(u'\n');
  const QStringList got = actual.split(u'\n');
  int line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  // The two texts go in together in the last arg call, so a "%1" inside them is not filled in.
  return {false, QStringLiteral("%1 differs at line %2\n  expected: %3\n  actual:   %4")
                     .arg(goldenPath)
                     .arg(line + 1)
                     .arg(line < want.size() ? want[line] : QStringLiteral("<end of file>"),
                          line < got.size() ? got[line] : QStringLiteral("<end of file>"))};
}

}  // namespace rpt
