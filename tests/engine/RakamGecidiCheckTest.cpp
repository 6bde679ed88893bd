// Whatever pays takes the figures of its month from the gate (Hesaplama::AyinRakamlari, which
// hands out OdemeRakamlari, or HesabaHazirla, which takes them there). The raw month loader
// (engine/AySabitleriYukleme.h, AySabitleriniYukle) checks nothing and is for the tests and the
// benchmarks only: the program's source is searched for it, and the one file that may use it is
// the gate's own implementation. A payment that reaches for it fails here until it takes its
// month through the gate.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>
#include <type_traits>

#include "engine/OdemeRakamlari.h"

namespace rakam_gecidi_check {

// Only the gate makes the figures a payment is handed.
static_assert(!std::is_default_constructible_v<Hesaplama::OdemeRakamlari>);

struct Way {
  const char* name;
  QRegularExpression pattern;
  bool inComments;  // an include is matched on its own line; a call only in code
};

const std::vector<Way>& ways() {
  static const std::vector<Way> w = {
      {"raw loader header",
       QRegularExpression(QStringLiteral("^\\s*#\\s*include\\s*[<\"](\\.\\./)*(engine/)?AySabitleriYukleme\\.h[>\"]")),
       true},
      {"raw loader", QRegularExpression(QStringLiteral("\\bAySabitleriniYukle\\s*\\(")), false},
  };
  return w;
}

// The gate's own implementation: the loader's declaration and the file that defines it and
// HesabaHazirla beside it.
const char* const kAllowed[] = {
    "engine/AySabitleri.cpp|raw loader header",
    "engine/AySabitleri.cpp|raw loader",
    "engine/AySabitleriYukleme.h|raw loader",
};

QString sourceRoot() { return QDir::cleanPath(QStringLiteral(MVX_TEST_DATA_DIR "/../../src")); }

TEST(RakamGecidiCheck, NothingInTheProgramLoadsAMonthPastTheGate) {
  const QString root = sourceRoot();
  ASSERT_TRUE(QDir(root).exists(QStringLiteral("engine/OdemeRakamlari.h"))) << root.toStdString();
  QSet<QString> allowed, used;
  for (const char* a : kAllowed) allowed.insert(QString::fromLatin1(a));

  QStringList found;
  QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  int files = 0;
  while (it.hasNext()) {
    const QString path = it.next();
    const QString relative = QDir(root).relativeFilePath(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    ++files;
    int lineNo = 0;
    for (const QByteArray& raw : f.readAll().split('\n')) {
      ++lineNo;
      const QString line = QString::fromUtf8(raw);
      const QString code = line.trimmed();
      const bool comment = code.startsWith(u"//");
      for (const Way& w : ways()) {
        if ((comment && !w.inComments) || !w.pattern.match(line).hasMatch()) continue;
        const QString key = relative + u'|' + QString::fromLatin1(w.name);
        if (allowed.contains(key)) used.insert(key);
        else found << QStringLiteral("%1:%2 (%3): %4").arg(relative).arg(lineNo).arg(QString::fromLatin1(w.name), code);
      }
    }
  }
  EXPECT_GT(files, 100);
  EXPECT_TRUE(found.isEmpty()) << "a month loaded past the gate (take it from Hesaplama::AyinRakamlari or "
                                  "HesabaHazirla):\n"
                               << found.join(u'\n').toStdString();
  // The list stays true: an entry that no longer uses the loader goes.
  for (const QString& key : allowed)
    EXPECT_TRUE(used.contains(key)) << "listed but no longer found: " << key.toStdString();
}

}  // namespace rakam_gecidi_check
