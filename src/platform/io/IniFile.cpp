/*
 * Holds a settings file in memory as its raw lines, each tagged with a kind and a folded name, so
 * that saving can join the untouched lines back as they were. The constructor reads and parses the
 * file once; lookups fold the requested names the same way and scan from the top, and setValue
 * edits or inserts lines in memory only. The disk changes in save() alone, which first checks what
 * the earlier steps left behind: an unreadable file, a refused value, or nothing to write.
 */
#include "platform/io/IniFile.h"

#include "platform/io/FileSystem.h"
#include "platform/io/NameFold.h"
#include "platform/io/SharedFile.h"
#include "platform/text/CodePage.h"


namespace mvx::io {

namespace {

// Blanks as the profile functions see them.
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The result is a view into the caller's text, so that text must outlive it. Text of blanks only
// gives an empty view.
QStringView trimBlanks(QStringView s) {
  qsizetype begin = 0, end = s.size();
  while (begin < end && isBlank(s[begin])) ++begin;
  while (end > begin && isBlank(s[end - 1])) --end;
  return s.mid(begin, end - begin);
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
  QByteArray bytes;
  switch (readSharedFile(path_, kSettingsLimit, &bytes, &error_)) {
    case SharedRead::Missing:
      return;
    case SharedRead::Refused:
      existed_ = true;
      readable_ = false;
      // Kept apart because save() overwrites error_ with its own message and then appends this
      // cause.
      readError_ = error_;
      return;
    case SharedRead::Read:
      existed_ = true;
      break;
  }
  // Plain ASCII passes this test too, so a Turkish letter set later in such a file is written as
  // UTF-8.
  if (mvx::text::isValidUtf8(bytes)) {
    encoding_ = TextEncoding::Utf8;
    bom_ = bytes.startsWith("\xEF\xBB\xBF");
  } else {
    encoding_ = TextEncoding::Cp1254;
  }
  parse(mvx::text::decodeTextFile(bytes));
}

void IniFile::parse(const QString& content) {
  // The first line end found decides what inserted lines get; in a file with mixed ends each line
  // still keeps its own.
  bool lineEndKnown = false;
  qsizetype start = 0;
  while (start < content.size()) {
    const qsizetype nl = content.indexOf(u'\n', start);
    if (nl < 0) {
      lines_.push_back(makeLine(content.mid(start), Eol::None));
      break;
    }
    // The nl > start test keeps the look-back inside this line. For "a\r\nb", nl is 2 and cr is
    // true, so the text is "a"; the "b" left over has no line end and becomes the last line.
    const bool cr = nl > start && content[nl - 1] == u'\r';
    lines_.push_back(makeLine(content.mid(start, nl - start - (cr ? 1 : 0)), cr ? Eol::CrLf : Eol::Lf));
    if (!lineEndKnown) {
      lineEnd_ = cr ? LineEnd::CrLf : LineEnd::Lf;
      lineEndKnown = true;
    }
    start = nl + 1;
  }
}

// Classifies on a trimmed view while text keeps its blanks for saving. The first '=' splits a
// pair, so "Yol = a=b" is the key "Yol". A line starting with '[' but lacking ']' stays Other even
// when it holds '='.
IniFile::Line IniFile::makeLine(QString text, Eol eol) {
  Line line{std::move(text), {}, Kind::Other, eol};
  const QStringView t = trimBlanks(line.text);
  if (t.startsWith(u'[')) {
    const qsizetype close = t.indexOf(u']');
    if (close > 0) {
      line.kind = Kind::Section;
      line.name = detail::foldName(trimBlanks(t.mid(1, close - 1)));
    }
  } else if (!t.startsWith(u';')) {
    const qsizetype eq = t.indexOf(u'=');
    if (eq >= 0) {
      line.kind = Kind::Key;
      line.name = detail::foldName(trimBlanks(t.left(eq)));
    }
  }
  return line;
}

// The pair is the header's own index and the index just past the section, so the body starts at
// header + 1. With [A] at 0, two keys and [B] at 3, A gives {0, 3}.
std::pair<int, int> IniFile::findSection(const QString& foldedSection) const {
  const int n = int(lines_.size());
  for (int i = 0; i < n; ++i) {
    if (lines_[i].kind != Kind::Section || lines_[i].name != foldedSection) continue;
    int end = i + 1;
    while (end < n && lines_[end].kind != Kind::Section) ++end;
    return {i, end};
  }
  return {-1, -1};
}

int IniFile::findKey(const QString& foldedSection, const QString& foldedKey) const {
  const auto [header, end] = findSection(foldedSection);
  for (int i = header + 1; header >= 0 && i < end; ++i)
    if (lines_[i].kind == Kind::Key && lines_[i].name == foldedKey) return i;
  return -1;
}

QString IniFile::value(QStringView section, QStringView key, const QString& defaultValue) const {
  const int i = findKey(detail::foldName(trimBlanks(section)), detail::foldName(trimBlanks(key)));
  if (i < 0) return defaultValue;
  const QString& text = lines_[i].text;
  // Blanks are trimmed before the quotes come off, so blanks inside the quotes survive. The size
  // test leaves a lone quote character as it is.
  QStringView v = trimBlanks(QStringView(text).mid(text.indexOf(u'=') + 1));
  if (v.size() >= 2 && v.front() == v.back() && (v.front() == u'"' || v.front() == u'\''))
    v = v.mid(1, v.size() - 2);
  return v.toString();
}

// True for a key with nothing after "=" as well, where value() returns an empty string and not the
// default.
bool IniFile::contains(QStringView section, QStringView key) const {
  return findKey(detail::foldName(trimBlanks(section)), detail::foldName(trimBlanks(key))) >= 0;
}

IniFile::Eol IniFile::newLineEnd() const { return lineEnd_ == LineEnd::CrLf ? Eol::CrLf : Eol::Lf; }

void IniFile::setValue(QStringView section, QStringView key, const QString& value) {
  const QStringView sectionName = trimBlanks(section), keyName = trimBlanks(key);
  // The first refusal is kept for the life of the object: later valid values still change the
  // lines, but save() goes on failing.
  if (mvx::text::firstControlCharacter(value) >= 0) {
    if (refused_.isEmpty())
      refused_ = QStringLiteral("\"%1\" ayar dosyası yazılmadı: [%2] bölümünün %3 değerinde satır sonu ya da başka bir "
                                "denetim karakteri var.")
                     .arg(path_, sectionName.toString(), keyName.toString());
    return;
  }
  const QString& oneLine = value;
  const QString foldedSection = detail::foldName(sectionName), foldedKey = detail::foldName(keyName);

  if (const int i = findKey(foldedSection, foldedKey); i >= 0) {
    // Keep the key as it stands, and the blanks after "=", so that only the value changes.
    Line& line = lines_[i];
    const qsizetype valueStart = line.text.indexOf(u'=') + 1;
    // The comparison sees the quotes that value() strips: setting x where the file has "x" in
    // quotes counts as a change and drops them.
    if (trimBlanks(QStringView(line.text).mid(valueStart)) == oneLine) return;
    // For "Ad = eski", valueStart is 4 and keep ends at 5, so setting yeni gives "Ad = yeni".
    qsizetype keep = valueStart;
    while (keep < line.text.size() && isBlank(line.text[keep])) ++keep;
    line.text = line.text.left(keep) + oneLine;
    dirty_ = true;
    return;
  }

  // Inserts a line at `at`. When it goes after a last line that has no line end, that line gets
  // one and the new line becomes the last line without one, as the file was.
  auto insert = [this](int at, QString text) {
    Line line = makeLine(std::move(text), newLineEnd());
    if (at == int(lines_.size()) && at > 0 && lines_.back().eol == Eol::None) {
      lines_.back().eol = newLineEnd();
      line.eol = Eol::None;
    }
    lines_.insert(lines_.begin() + at, std::move(line));
  };

  const QString keyLine = keyName.toString() + u'=' + oneLine;
  if (const auto [header, end] = findSection(foldedSection); header >= 0) {
    // Starts right below the header for a section without keys. With keys, comments and blank
    // lines after the last one stay below the new line.
    int at = header + 1;
    for (int i = header + 1; i < end; ++i)
      if (lines_[i].kind == Kind::Key) at = i + 1;
    insert(at, keyLine);
  } else {
    insert(int(lines_.size()), u'[' + sectionName.toString() + u']');
    // The size is taken again because the header has just been added.
    insert(int(lines_.size()), keyLine);
  }
  dirty_ = true;
}

bool IniFile::save() {
  if (!readable_) {
    error_ = QStringLiteral("\"%1\" ayar dosyası okunamadığı için değiştirilmedi.").arg(path_);
    if (!readError_.isEmpty()) error_ += u'\n' + readError_;
    return false;
  }
  if (!refused_.isEmpty()) {
    error_ = refused_;
    return false;
  }
  // A missing file is written even when no value was set.
  if (existed_ && !dirty_) return true;

  QString content;
  for (const Line& line : lines_) {
    content += line.text;
    if (line.eol == Eol::CrLf) content += u"\r\n";
    else if (line.eol == Eol::Lf) content += u'\n';
  }
  QByteArray bytes;
  if (encoding_ == TextEncoding::Cp1254) {
    bytes = mvx::text::encodeCp1254(content);
  } else {
    if (bom_) bytes = "\xEF\xBB\xBF";
    bytes += content.toUtf8();
  }
  if (!writeFileAtomically(path_, bytes, &error_)) return false;
  // The flags change only after a successful write, so a failed save can be tried again.
  error_.clear();
  existed_ = true;
  dirty_ = false;
  return true;
}

QString readIniValue(const QString& path, QStringView section, QStringView key,
                     const QString& defaultValue) {
  return IniFile(path).value(section, key, defaultValue);
}

// setValue reports nothing itself; a refused value shows up as the failure of save().
bool writeIniValue(const QString& path, QStringView section, QStringView key, const QString& value,
                   QString* errorText) {
  IniFile ini(path);
  ini.setValue(section, key, value);
  const bool ok = ini.save();
  if (!ok && errorText) *errorText = ini.errorString();
  return ok;
}

}  // namespace mvx::io
