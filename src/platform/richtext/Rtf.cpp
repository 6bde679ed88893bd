/*
 * Converts between RTF bytes and a QTextDocument in both directions. Reading is a single pass:
 * Reader walks the bytes with a stack of group states, gathers decoded characters and inserts them
 * as runs in the format of the moment, so pending text must be flushed before that format changes.
 * The code page, default font and font table met on the way decide how later bytes decode and must
 * come before the text that uses them. Writing builds the body first, collecting fonts and colours
 * as it goes, and then puts the header and tables in front of it.
 */
#include "platform/richtext/Rtf.h"

#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "platform/text/CodePage.h"

#include <QColor>
#include <cctype>
#include <QFile>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <vector>

namespace mvx::richtext {

namespace {

// ---- reading ---------------------------------------------------------------------------------

struct FontEntry {
  QString name;
  int charset = 1;  // 1: the document's code page
};

struct GroupState {
  int font = -1;
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int colour = 0;
  int uc = 1;
  bool skip = false;
  bool fontTable = false;
  bool colourTable = false;
};

// A byte of a single-byte code page. 1254 is the Turkish page; the Western page (1252) differs
// from it in the six places the Turkish letters take, which hold Latin-1's letters there.
QChar decodeByte(int codePage, unsigned char b) {
  if (b < 0x80) return QChar(b);
  if (codePage == 1252 || codePage == 28591) {
    switch (b) {
      case 0xD0: case 0xDD: case 0xDE: case 0xF0: case 0xFD: case 0xFE: return QChar(b);
      default: break;
    }
  }
  // Every other case goes through the 1254 table, whatever the page number says. The result is
  // always one character, with "?" standing in when the decoder gives nothing.
  const QString s = text::decodeCp1254(QByteArray(1, char(b)));
  return s.isEmpty() ? QChar(u'?') : s.at(0);
}

// Charset 162 and 0 fix the page by themselves; any other value, including the 1 used when a font
// names no charset, follows the \ansicpg of the document.
int codePageOfCharset(int charset, int documentPage) {
  switch (charset) {
    case 162: return 1254;
    case 0: return 1252;
    default: return documentPage;
  }
}

// Destinations whose content is not part of the shown text.
bool isSkippedDestination(const QByteArray& word) {
  static const char* const names[] = {
      "info", "stylesheet", "pict", "header", "footer", "headerl", "headerr", "headerf", "footerl",
      "footerr", "footerf", "footnote", "object", "xmlnstbl", "listtable", "listoverridetable",
      "rsidtbl", "generator", "themedata", "colorschememapping", "latentstyles", "datastore",
      "fldinst", "mmathPr", "revtbl", "filetbl", "userprops", "nonshppict", "shpinst", "shptxt",
      "template", "pgdsctbl", "author", "operator", "title", "subject", "keywords", "comment"};
  for (const char* n : names)
    if (word == n) return true;
  return false;
}

// Holds references to the input and the document, so both must outlive it. It is meant for one
// run, because the stack and the tables are not reset between runs.
class Reader {
 public:
  Reader(const QByteArray& in, QTextDocument& doc) : in_(in), doc_(doc), cursor_(&doc) {}

  void run() {
    doc_.clear();
    cursor_ = QTextCursor(&doc_);
    cursor_.movePosition(QTextCursor::Start);
    stack_.push_back(GroupState{});
    qsizetype i = 0;
    const qsizetype n = in_.size();
    // True only for the token right after an opening brace, which is the one place where a word
    // such as "info" or "title" names a destination to skip.
    bool groupStart = false;
    while (i < n) {
      const char c = in_.at(i);
      if (c == '{') {
        // Text collected so far belongs to the outer group, so it goes out before the state is
        // copied.
        flush();
        stack_.push_back(stack_.back());
        skipPending_ = 0;
        groupStart = true;
        ++i;
        continue;
      }
      if (c == '}') {
        // Must come before the pop: the pending text takes its format from the group that is
        // closing.
        flush();
        // Catches a font entry that ends at the brace without a ";". After a normal ";" the name
        // is already empty, so nothing is committed twice.
        if (stack_.back().fontTable && !fontName_.trimmed().isEmpty()) commitFont();
        // The bottom state is never popped, so surplus closing braces cannot leave st() without an
        // element.
        if (stack_.size() > 1) stack_.pop_back();
        skipPending_ = 0;
        groupStart = false;
        ++i;
        continue;
      }
      if (c == '\\') {
        i = controlWord(i, groupStart);
        groupStart = false;
        continue;
      }
      groupStart = false;
      ++i;
      // Raw line breaks in RTF are only layout of the file; paragraphs come from \par or from a
      // backslash before the line break.
      if (c == '\r' || c == '\n') continue;
      textByte(static_cast<unsigned char>(c));
    }
    flush();
    // The document's default font is the file's (\\deff), so that text without a font of its
    // own writes back under the same one.
    const auto it = fonts_.constFind(defaultFont_);
    if (it != fonts_.cend() && !it->name.isEmpty()) {
      QFont f = doc_.defaultFont();
      f.setFamilies(QStringList{it->name});
      doc_.setDefaultFont(f);
    }
  }

 private:
  GroupState& st() { return stack_.back(); }

  // Takes the index of a backslash and returns the index of the first byte after the whole
  // control, including its parameter, its delimiter and any \bin data. A lone backslash at the end
  // of the input returns the end.
  qsizetype controlWord(qsizetype i, bool groupStart) {
    const qsizetype n = in_.size();
    ++i;  // past the backslash
    if (i >= n) return i;
    const char c = in_.at(i);
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      // A control symbol.
      ++i;
      switch (c) {
        case '\'': {
          // Both digits must be present. Two bytes that are not hex are consumed and give no
          // character.
          if (i + 2 <= n) {
            bool ok = false;
            const int b = in_.mid(i, 2).toInt(&ok, 16);
            i += 2;
            if (ok) hexByte(static_cast<unsigned char>(b));
          }
          break;
        }
        case '*':
          if (groupStart || true) st().skip = true;
          break;
        case '\\': case '{': case '}': textChar(QChar(c)); break;
        case '~': textChar(QChar(0x00A0)); break;
        case '_': textChar(QChar(0x2011)); break;
        case '-': break;
        case '\r': case '\n': paragraph(); break;
        default: break;
      }
      return i;
    }
    const qsizetype start = i;
    while (i < n && std::isalpha(static_cast<unsigned char>(in_.at(i)))) ++i;
    const QByteArray word = in_.mid(start, i - start);
    bool hasParam = false;
    int param = 0;
    if (i < n && (in_.at(i) == '-' || std::isdigit(static_cast<unsigned char>(in_.at(i))))) {
      const qsizetype ps = i;
      ++i;
      while (i < n && std::isdigit(static_cast<unsigned char>(in_.at(i)))) ++i;
      // A number too large for int reads as 0, as does a lone minus sign.
      param = in_.mid(ps, i - ps).toInt();
      hasParam = true;
    }
    // Just one space belongs to the word: in "\b  x" the second space is text.
    if (i < n && in_.at(i) == ' ') ++i;  // the delimiter
    if (word == "bin" && hasParam) {
      // Raw binary data may contain braces and backslashes, so it is jumped over before the main
      // loop can see it. A negative count skips nothing, and a count past the end stops at the
      // end.
      i += qMax(0, param);
      return qMin(i, n);
    }
    apply(word, hasParam, param, groupStart);
    return i;
  }

  void apply(const QByteArray& w, bool hasParam, int p, bool groupStart) {
    GroupState& s = st();
    if (groupStart && isSkippedDestination(w)) {
      s.skip = true;
      return;
    }
    // The flag sits on the group itself, so the table ends when its brace closes and the state is
    // popped.
    if (w == "fonttbl") { s.fontTable = true; return; }
    if (w == "colortbl") { s.colourTable = true; colourPending_ = QColor(0, 0, 0); return; }
    if (s.fontTable) {
      // Inside the table \f starts a new entry instead of choosing a font, so it also resets the
      // name and charset left by the entry before.
      if (w == "f") { pendingFont_ = p; fontName_.clear(); pendingCharset_ = 1; }
      else if (w == "fcharset") pendingCharset_ = p;
      return;
    }
    if (s.colourTable) {
      if (w == "red") colourPending_.setRed(p);
      else if (w == "green") colourPending_.setGreen(p);
      else if (w == "blue") colourPending_.setBlue(p);
      return;
    }
    if (w == "ansicpg") { documentPage_ = p; return; }
    if (w == "deff") { defaultFont_ = p; return; }
    if (w == "u" && hasParam) {
      int code = p < 0 ? p + 65536 : p;
      if (!s.skip) textChar(QChar(char16_t(code)));
      skipPending_ = s.uc;
      return;
    }
    if (w == "uc") { s.uc = qMax(0, p); return; }
    if (s.skip) return;
    // Any word that gets this far ends a fallback that was shorter than announced, so the text
    // after it is not swallowed. A brace does the same.
    skipPending_ = 0;
    // A toggle without a number switches on: \b and \b1 set bold, \b0 clears it.
    const bool on = !hasParam || p != 0;
    // Section and page breaks become plain paragraph breaks.
    if (w == "par" || w == "sect" || w == "page") { paragraph(); return; }
    if (w == "line") { textChar(QChar::LineSeparator); return; }
    if (w == "tab") { textChar(u'\t'); return; }
    if (w == "emdash") { textChar(QChar(0x2014)); return; }
    if (w == "endash") { textChar(QChar(0x2013)); return; }
    if (w == "bullet") { textChar(QChar(0x2022)); return; }
    if (w == "lquote") { textChar(QChar(0x2018)); return; }
    if (w == "rquote") { textChar(QChar(0x2019)); return; }
    if (w == "ldblquote") { textChar(QChar(0x201C)); return; }
    if (w == "rdblquote") { textChar(QChar(0x201D)); return; }
    if (w == "pard") { align(Qt::AlignLeft); return; }
    if (w == "ql") { align(Qt::AlignLeft); return; }
    if (w == "qc") { align(Qt::AlignHCenter); return; }
    if (w == "qr") { align(Qt::AlignRight); return; }
    if (w == "qj") { align(Qt::AlignJustify); return; }
    // Character formatting: the text so far keeps the format it was written in.
    if (w == "plain" || w == "f" || w == "fs" || w == "b" || w == "i" || w == "ul" ||
        w == "ulnone" || w == "cf")
      flush();
    if (w == "plain") {
      s.font = defaultFont_;
      s.halfPoints = 24;
      s.bold = s.italic = s.underline = false;
      s.colour = 0;
    } else if (w == "f") {
      s.font = p;
    } else if (w == "fs") {
      if (p > 0) s.halfPoints = p;
    } else if (w == "b") {
      s.bold = on;
    } else if (w == "i") {
      s.italic = on;
    } else if (w == "ul") {
      s.underline = on;
    } else if (w == "ulnone") {
      s.underline = false;
    } else if (w == "cf") {
      s.colour = p;
    }
  }

  // Stores the entry under the number given by its \f; a repeated number replaces the earlier
  // font. The ";" is cut off here because textByte adds it to the name before calling.
  void commitFont() {
    QString name = fontName_.trimmed();
    if (name.endsWith(u';')) name.chop(1);
    fonts_.insert(pendingFont_, FontEntry{name.trimmed(), pendingCharset_});
    fontName_.clear();
  }

  int currentCodePage() {
    const int f = st().font >= 0 ? st().font : defaultFont_;
    const auto it = fonts_.constFind(f);
    return codePageOfCharset(it == fonts_.cend() ? 1 : it->charset, documentPage_);
  }

  void hexByte(unsigned char b) {
    // A \'hh escape counts as one fallback byte, just like a plain character in textByte.
    if (skipPending_ > 0) {
      --skipPending_;
      return;
    }
    GroupState& s = st();
    if (s.fontTable) {
      fontName_ += decodeByte(codePageOfCharset(pendingCharset_, documentPage_), b);
      return;
    }
    if (s.skip || s.colourTable) return;
    textChar(decodeByte(currentCodePage(), b));
  }

  void textByte(unsigned char b) {
    if (skipPending_ > 0) {
      --skipPending_;
      return;
    }
    GroupState& s = st();
    if (s.fontTable) {
      if (b == ';') {
        // The ";" ends the entry, and commitFont clears the name so the next one starts empty.
        fontName_ += QChar(u';');
        commitFont();
      } else {
        fontName_ += decodeByte(codePageOfCharset(pendingCharset_, documentPage_), b);
      }
      return;
    }
    if (s.colourTable) {
      if (b == ';') {
        colours_.push_back(colourPending_);
        colourPending_ = QColor(0, 0, 0);
      }
      return;
    }
    if (s.skip) return;
    textChar(decodeByte(currentCodePage(), b));
  }

  void textChar(QChar ch) {
    if (st().skip) return;
    pending_ += ch;
  }

  QTextCharFormat format() {
    const GroupState& s = st();
    QTextCharFormat f;
    // A font number with no table entry leaves the family unset, so the text falls back to the
    // document's default font.
    const int fi = s.font >= 0 ? s.font : defaultFont_;
    const auto it = fonts_.constFind(fi);
    if (it != fonts_.cend() && !it->name.isEmpty()) f.setFontFamilies(QStringList{it->name});
    f.setFontPointSize(s.halfPoints / 2.0);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    // Colour 0 of the table is the reader's default ("auto").
    if (s.colour > 0 && s.colour < int(colours_.size())) f.setForeground(colours_[size_t(s.colour)]);
    return f;
  }

  void flush() {
    if (pending_.isEmpty()) return;
    cursor_.insertText(pending_, format());
    pending_.clear();
  }

  void paragraph() {
    if (st().skip) return;
    flush();
    // The new block inherits the alignment, since RTF keeps paragraph settings until \pard. The
    // character format is passed too, so that an empty paragraph keeps its font and size, which
    // writeRtf reads back from the block.
    cursor_.insertBlock(cursor_.blockFormat(), format());
  }

  void align(Qt::Alignment a) {
    if (st().skip) return;
    flush();
    QTextBlockFormat bf;
    // Only the alignment is set, and merging leaves the block's other properties as they are.
    bf.setAlignment(a);
    cursor_.mergeBlockFormat(bf);
  }

  const QByteArray& in_;
  QTextDocument& doc_;
  QTextCursor cursor_;
  std::vector<GroupState> stack_;
  QHash<int, FontEntry> fonts_;
  std::vector<QColor> colours_{QColor(0, 0, 0)};
  QColor colourPending_;
  int pendingFont_ = 0;
  int pendingCharset_ = 1;
  QString fontName_;
  int documentPage_ = 1252;
  int defaultFont_ = 0;
  int skipPending_ = 0;
  QString pending_;
};

// ---- writing ---------------------------------------------------------------------------------

QString familyOf(const QTextCharFormat& f, const QTextDocument& doc) {
  const QStringList families = f.fontFamilies().toStringList();
  if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
  return doc.defaultFont().family();
}

// Falls back to the document's default size, and to 12 pt when that font has no point size, for
// example because it is set in pixels.
double pointsOf(const QTextCharFormat& f, const QTextDocument& doc) {
  if (f.fontPointSize() > 0) return f.fontPointSize();
  const double d = doc.defaultFont().pointSizeF();
  return d > 0 ? d : 12;
}

void appendHex(QByteArray& out, unsigned char b) {
  static const char hex[] = "0123456789abcdef";
  out += "\\'";
  out += hex[b >> 4];
  out += hex[b & 15];
}

// Text as RTF: ASCII as itself (the three special characters escaped), what code page 1254 holds
// as \'hh, anything else as \uN with "?" for readers that do not know \u.
void appendText(QByteArray& out, QStringView text, bool escapeNames = false) {
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += char(c);
    } else if (c == QChar::LineSeparator && !escapeNames) {
      out += "\\line ";
    } else if (c == u'\t' && !escapeNames) {
      out += "\\tab ";
    } else if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else if (c < 0x20) {
      continue;
    } else if (const auto b = text::encodeCp1254Exact(QStringView(&qc, 1)); b && b->size() == 1) {
      appendHex(out, static_cast<unsigned char>(b->at(0)));
    } else {
      out += "\\u" + QByteArray::number(int(int16_t(c))) + '?';
    }
  }
}

}  // namespace

// Only the opening "{\rtf" decides success, and a refusal leaves the document untouched. After
// that the old content is replaced and the result is true even if groups are left unclosed.
bool readRtf(const QByteArray& rtf, QTextDocument& document, QString* error) {
  qsizetype start = 0;
  while (start < rtf.size() && std::isspace(static_cast<unsigned char>(rtf.at(start)))) ++start;
  if (!rtf.mid(start, 5).startsWith("{\\rtf")) {
    if (error) *error = QStringLiteral("Dosya zengin metin (RTF) biçiminde değil.");
    return false;
  }
  Reader reader(rtf, document);
  reader.run();
  return true;
}

QByteArray writeRtf(const QTextDocument& document) {
  QStringList fonts;
  std::vector<QColor> colours;
  auto fontIndex = [&](const QString& family) {
    qsizetype i = fonts.indexOf(family);
    if (i < 0) {
      fonts << family;
      i = fonts.size() - 1;
    }
    return int(i);
  };
  // Numbers start at 1 because the colour table written below opens with an empty entry 0, the
  // automatic colour. The first colour found is therefore \cf1.
  auto colourIndex = [&](const QColor& c) {
    for (size_t i = 0; i < colours.size(); ++i)
      if (colours[i] == c) return int(i) + 1;
    colours.push_back(c);
    return int(colours.size());
  };
  // Registered before any text so that the default family gets index 0, the one \deff0 in the
  // header points to.
  fontIndex(document.defaultFont().family());

  // The tables must stand before the text but are known only once the text has been walked, so the
  // body is built apart and appended last.
  QByteArray body;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    body += "\\pard";
    switch (block.blockFormat().alignment() & Qt::AlignHorizontal_Mask) {
      case Qt::AlignHCenter: body += "\\qc"; break;
      case Qt::AlignRight: body += "\\qr"; break;
      case Qt::AlignJustify: body += "\\qj"; break;
      default: body += "\\ql"; break;
    }
    bool any = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      const QTextCharFormat f = frag.charFormat();
      // Each fragment starts with \plain, so bold, italic, underline or colour from the one before
      // cannot carry over and only what is switched on needs writing.
      body += "\\plain\\f" + QByteArray::number(fontIndex(familyOf(f, document)));
      // \fs counts half points: 10.5 pt is written as \fs21.
      body += "\\fs" + QByteArray::number(qRound(pointsOf(f, document) * 2));
      if (f.fontWeight() >= QFont::DemiBold) body += "\\b";
      if (f.fontItalic()) body += "\\i";
      if (f.fontUnderline()) body += "\\ul";
      if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush &&
          f.foreground().color() != QColor(Qt::black))
        body += "\\cf" + QByteArray::number(colourIndex(f.foreground().color()));
      body += ' ';
      appendText(body, frag.text());
      any = true;
    }
    if (!any) {
      // An empty paragraph has no fragment to carry its font, so the block's own character format
      // is written to keep the height of the line.
      const QTextCharFormat f = block.charFormat();
      body += "\\plain\\f" + QByteArray::number(fontIndex(familyOf(f, document)));
      body += "\\fs" + QByteArray::number(qRound(pointsOf(f, document) * 2)) + ' ';
    }
    // \par separates paragraphs rather than ending them: three blocks give two \par, and the
    // reader, which starts with one block, ends with three again.
    if (block.next().isValid()) body += "\\par";
    body += '\n';
  }

  QByteArray out = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1{\\fonttbl";
  for (qsizetype i = 0; i < fonts.size(); ++i) {
    // Charset 162 makes codePageOfCharset choose 1254 on reading, the same page appendText uses
    // for its \'hh bytes.
    out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset162 ";
    appendText(out, fonts.at(i), true);
    out += ";}";
  }
  out += "}\n";
  if (!colours.empty()) {
    out += "{\\colortbl ;";
    for (const QColor& c : colours)
      out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
             "\\blue" + QByteArray::number(c.blue()) + ';';
    out += "}\n";
  }
  out += body;
  out += "}\n";
  return out;
}

bool loadRtfFile(const QString& path, QTextDocument& document, QString* error) {
  // Letters lie in the shared folder: read through its door, at most what a letter with its
  // pictures takes.
  constexpr qint64 kLimit = 32 * 1024 * 1024;
  QByteArray bytes;
  QString refused;
  // The document is not touched until the bytes have been read, so a missing or refused file
  // leaves its content as it was.
  switch (io::readSharedFile(path, kLimit, &bytes, &refused)) {
    case io::SharedRead::Missing:
      if (error) *error = QStringLiteral("%1 dosyası okunamadı.").arg(path);
      return false;
    case io::SharedRead::Refused:
      if (error) *error = refused;
      return false;
    case io::SharedRead::Read:
      break;
  }
  QString why;
  if (!readRtf(bytes, document, &why)) {
    // readRtf does not know the file name, so the path is put in front of its message here.
    if (error) *error = QStringLiteral("%1: %2").arg(path, why);
    return false;
  }
  return true;
}

bool saveRtfFile(const QString& path, const QTextDocument& document, QString* error) {
  // The complete RTF is built in memory before the file is written; the result and the error text
  // are those of the write.
  return io::writeFileAtomically(path, writeRtf(document), error);
}

}  // namespace mvx::richtext
