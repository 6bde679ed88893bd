#pragma once
// INI settings files with the behaviour of the Windows profile-string functions.
//
// Reading: sections and keys are found without regard to letter case, Turkish letters included
// (for names, the four letters i, ı, I and İ count as one, so both "Dizin" = "DIZIN" and
// "şube" = "ŞUBE" hold). The first matching section and, in it, the first matching key win.
// Values come back without surrounding blanks; a value enclosed in a pair of double or single
// quotes comes back without them. A missing file, section or key gives the caller's default.
// Lines starting with ';' are comments. Lines that are neither a section, a key=value pair nor a
// comment (no "=", stray text, a key before the first section) are ignored on read and kept.
//
// Writing one key changes that key's line only: every other line keeps its bytes, its order and
// its line end. A missing key goes after the last key of its section; a missing section goes at
// the end of the file. A file is written back in the encoding it was read in (UTF-8, with its
// byte-order mark when it had one, or Windows-1254 when it was not valid UTF-8) and with the line
// end it used; a new file is UTF-8 without a byte-order mark with CR LF line ends.
// Saving replaces the file atomically: a failed save leaves the old file as it was.

#include "platform/io/TextFormat.h"

#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

namespace mvx::io {

class IniFile {
 public:
  // Reads the file. A missing file is an empty INI file (not an error); a file that exists but
  // cannot be read makes the object refuse to save (see errorString()), so it is never replaced
  // by a file holding only the keys written since. Read through the door of SharedFile.h: a
  // link, FIFO or device at the name, or a file over kSettingsLimit, counts as unreadable.
  explicit IniFile(QString path);

  const QString& path() const { return path_; }
  bool existed() const { return existed_; }
  // False when the file exists but could not be read.
  bool isReadable() const { return readable_; }

  QString value(QStringView section, QStringView key, const QString& defaultValue = {}) const;
  bool contains(QStringView section, QStringView key) const;

  // Sets the value (written as given; callers trim when they need to). Section and key names
  // are written as given when they are new; an existing key keeps its name as it stands.
  // A value is one line: one holding a line break or another control character is refused, and
  // save() then writes nothing and names the section and key. Setting the value a key already has
  // changes nothing.
  void setValue(QStringView section, QStringView key, const QString& value);

  // Writes the file when something changed (or when it does not exist yet). False on failure,
  // with errorString() holding a Turkish message that names the file.
  bool save();
  const QString& errorString() const { return error_; }

  TextEncoding encoding() const { return encoding_; }
  LineEnd lineEnd() const { return lineEnd_; }

 private:
  enum class Kind { Other, Section, Key };
  enum class Eol : unsigned char { None, Lf, CrLf };
  struct Line {
    QString text;       // the line as it stands, without its line end
    QString name;       // folded section or key name (Section, Key)
    Kind kind = Kind::Other;
    Eol eol = Eol::None;
  };

  void parse(const QString& content);
  static Line makeLine(QString text, Eol eol);
  // Index of the first line of the section's body range [first, end) and end; -1 when missing.
  std::pair<int, int> findSection(const QString& foldedSection) const;
  int findKey(const QString& foldedSection, const QString& foldedKey) const;
  Eol newLineEnd() const;

  QString path_;
  QString error_;
  QString refused_;  // why save() must not write (a value that was refused)
  QString readError_;  // why the file could not be read
  std::vector<Line> lines_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  LineEnd lineEnd_ = LineEnd::CrLf;
  bool bom_ = false;
  bool existed_ = false;
  bool readable_ = true;
  bool dirty_ = false;
};

// One-shot helpers for the places that read or write a single key.
QString readIniValue(const QString& path, QStringView section, QStringView key,
                     const QString& defaultValue = {});
// False on failure; errorText (when given) receives the Turkish message naming the file.
bool writeIniValue(const QString& path, QStringView section, QStringView key, const QString& value,
                   QString* errorText = nullptr);

}  // namespace mvx::io
