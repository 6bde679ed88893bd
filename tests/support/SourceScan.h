#pragma once
// Checks over the program's own sources: a way of doing something that only listed files may use
// (opening a file past the shared folder's door, loading a month past the gate of its figures).
// Each check lists its ways and its allowed "file|way" pairs; the scan names every other use and
// every listed pair no longer used, so that the list stays true.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace source_scan {

struct Way {
  const char* name;
  QRegularExpression pattern;
  // Lines that are comments, or #include lines, are passed over unless the way says otherwise.
  bool inComments = false;
  bool inIncludes = false;
};

struct Result {
  int files = 0;
  QStringList unreadable;
  QStringList found;       // "file:line (way): code" of every use not allowed
  QStringList unusedAllowed;  // allowed pairs no file uses any longer
};

// Every .cpp and .h below `root`; a file is named relative to it.
inline Result scan(const QString& root, const std::vector<Way>& ways, const QSet<QString>& allowed) {
  Result r;
  QSet<QString> used;
  QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString relative = QDir(root).relativeFilePath(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      r.unreadable << path;
      continue;
    }
    ++r.files;
    int lineNo = 0;
    for (const QByteArray& raw : f.readAll().split('\n')) {
      ++lineNo;
      const QString line = QString::fromUtf8(raw);
      const QString code = line.trimmed();
      const bool comment = code.startsWith(u"//");
      const bool include = code.startsWith(u"#include");
      for (const Way& w : ways) {
        if ((comment && !w.inComments) || (include && !w.inIncludes) || !w.pattern.match(line).hasMatch()) continue;
        const QString key = relative + u'|' + QString::fromLatin1(w.name);
        if (allowed.contains(key))
          used.insert(key);
        else
          r.found << QStringLiteral("%1:%2 (%3): %4").arg(relative).arg(lineNo).arg(QString::fromLatin1(w.name), code);
      }
    }
  }
  for (const QString& key : allowed)
    if (!used.contains(key)) r.unusedAllowed << key;
  return r;
}

}  // namespace source_scan
