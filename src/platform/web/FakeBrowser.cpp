/*
 * Stands in for a web engine by serving element lists by address and running the page library's
 * calls on them in C++. runScript() unpacks a script with page::decodeCall() and execute() carries
 * it out on current_, the copy of the page that the last navigate() took. A click inside
 * setField() may itself call navigate(), so one script can start a load. Loads finish from a zero
 * timer, and loadSerial_ tells the newest load from those it overtook.
 */
#include "platform/web/FakeBrowser.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>

#include "platform/web/PageScript.h"

namespace mvx::web {

namespace {

QString noBlanks(QString s) {
  s.remove(QRegularExpression(QStringLiteral("\\s+")));
  return s;
}

QString escaped(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

FakeElement FakeElement::input(const QString& id, const QString& name) {
  FakeElement e;
  e.tag = QStringLiteral("input");
  e.id = id;
  e.name = name;
  return e;
}

// A button is an "input" element too, because setField() looks for its click targets among the
// inputs.
FakeElement FakeElement::button(const QString& id, const QUrl& loads, const QString& sends) {
  FakeElement e = input(id);
  e.loadsOnClick = loads;
  e.sendsField = sends;
  return e;
}

// Each text serves as both the text and the value of its option, and none starts selected.
FakeElement FakeElement::select(const QString& id, const QStringList& optionTexts, const QString& name) {
  FakeElement e;
  e.tag = QStringLiteral("select");
  e.id = id;
  e.name = name;
  for (const QString& t : optionTexts) e.options.append({t, t, false});
  return e;
}

QString FakeElement::selectedText() const {
  for (const FakeOption& o : options)
    if (o.selected) return o.text;
  return {};
}

// Only tags, ids, names and the body text are written; values, options and check marks do not
// show. An input gets no closing tag, as HTML has none for it.
QString FakePage::html() const {
  QString h = QStringLiteral("<html><body>");
  for (const FakeElement& e : elements) {
    h += u'<' + e.tag;
    if (!e.id.isEmpty()) h += QStringLiteral(" id=\"%1\"").arg(escaped(e.id));
    if (!e.name.isEmpty()) h += QStringLiteral(" name=\"%1\"").arg(escaped(e.name));
    h += u'>';
    if (e.tag != u"input") h += QStringLiteral("</%1>").arg(e.tag);
  }
  return h + escaped(bodyText) + QStringLiteral("</body></html>");
}

// The first match in list order wins. The pointer leads into `elements`, so a pointer got from a
// browser's current page must not be kept across a navigate(), which replaces that page.
FakeElement* FakePage::find(const QString& tag, const QString& idOrName) {
  for (FakeElement& e : elements)
    if (e.tag == tag && (e.id == idOrName || e.name == idOrName)) return &e;
  return nullptr;
}

const FakeElement* FakePage::find(const QString& tag, const QString& idOrName) const {
  return const_cast<FakePage*>(this)->find(tag, idOrName);
}

// Removing first keeps an address at most once in the list, so one call with false undoes any
// number with true.
void FakeBrowser::setHanging(const QUrl& url, bool hanging) {
  hanging_.removeAll(url);
  if (hanging) hanging_.append(url);
}

void FakeBrowser::navigate(const QUrl& url) {
  requests_.append(url);
  url_ = url;
  const bool known = pages_.contains(url);
  // The page is copied, so values set and clicks counted on current_ are gone at the next load. An
  // unknown address gives an empty page and ends with loadFinished(false).
  current_ = known ? pages_.value(url) : FakePage{};
  busy_ = true;
  const int serial = ++loadSerial_;
  // Address, page and busy flag are set by now, so a slot of this signal already sees the new
  // load.
  emit loadStarted();
  // busy_ stays true here until a later navigate() to an address that does not hang has ended.
  if (hanging_.contains(url)) return;
  QTimer::singleShot(0, this, [this, serial, known] {
    if (serial != loadSerial_) return;  // a later load took its place
    busy_ = false;
    emit loadProgress(100);
    emit loadFinished(known);
  });
}

// `done` runs before this returns. When the script clicked a loading button, navigate() has
// already run by then and isBusy() is true.
void FakeBrowser::runScript(const QString& script, std::function<void(const QVariant&)> done) {
  scripts_.append(script);
  QString function;
  QJsonArray args;
  const QVariant result = page::decodeCall(script, &function, &args) ? execute(function, args) : QVariant();
  if (done) done(result);
}

// Arguments are read by position, in the order the wrappers of PageScript.cpp pass them; a missing
// one reads as empty, 0 or false. An unknown function gives an invalid QVariant.
QVariant FakeBrowser::execute(const QString& function, const QJsonArray& args) {
  if (function == u"setField")
    return setField(args.at(0).toString(), args.at(1).toString(), args.at(2).toInt(), args.at(3).toBool());
  if (function == u"optionTexts") {
    QStringList texts;
    for (const FakeElement& e : current_.elements)
      if (e.tag == u"select" && (e.id == args.at(0).toString() || e.name == args.at(0).toString()))
        for (const FakeOption& o : e.options) texts.append(o.text);
    return texts.join(page::kOptionSeparator);
  }
  if (function == u"bodyText") return current_.bodyText;
  if (function == u"html") return current_.html();
  return {};
}

// Has to follow the script's setField() in PageScript.cpp branch by branch, or tests would pass on
// behaviour a real page does not show.
bool FakeBrowser::setField(const QString& name, const QString& value, int kind, bool partial) {
  const auto matches = [&](const FakeElement& e, const QString& tag, bool byName) {
    return e.tag == tag && (e.id == name || (byName && e.name == name));
  };
  if (kind == 1 || kind == 2 || kind == 3 || kind == 8 || kind == 4) {
    for (FakeElement& e : current_.elements) {
      if (!matches(e, QStringLiteral("input"), kind == 4)) continue;
      if (kind == 1 || kind == 2) {
        e.value = value;
      } else if (kind == 4) {
        e.checked = value == u"1";
      } else {
        ++e.clicks;
        if (e.loadsOnClick.isEmpty()) return true;
        QUrl target = e.loadsOnClick;
        if (!e.sendsField.isEmpty()) {
          const FakeElement* sent = current_.find(QStringLiteral("input"), e.sendsField);
          // With sendsField "no" and the box holding 12, the address asked for ends in "?no=12";
          // the page must be registered under that full address. The query replaces one already in
          // loadsOnClick, and a missing box sends an empty value.
          QUrlQuery query;
          query.addQueryItem(e.sendsField, sent ? sent->value : QString());
          target.setQuery(query);
        }
        // This replaces current_ and with it the list being walked, so `e` must not be touched
        // afterwards; the return below leaves the loop at once.
        navigate(target);
      }
      return true;
    }
    return false;
  }
  if (kind == 6 || kind == 7) {
    for (FakeElement& e : current_.elements) {
      if (!matches(e, kind == 6 ? QStringLiteral("textarea") : QStringLiteral("form"), true)) continue;
      if (kind == 6) e.value = value; else e.submitted = true;
      return true;
    }
    return false;
  }
  // Every matching list is handled, so there is no return inside the loop. The value "A 1" finds
  // the option "A1"; the partial test compares with blanks kept, and an empty value then matches
  // the first option.
  if (kind == 5) {
    bool found = false;
    const QString wanted = noBlanks(value);
    for (FakeElement& e : current_.elements) {
      if (!matches(e, QStringLiteral("select"), true)) continue;
      for (FakeOption& o : e.options) {
        if (noBlanks(o.text) == wanted || noBlanks(o.value) == wanted ||
            (partial && (o.text.contains(value) || o.value.contains(value)))) {
          // Clearing the others keeps one choice per list, which a page's single-choice SELECT
          // does by itself.
          for (FakeOption& other : e.options) other.selected = false;
          o.selected = true;
          found = true;
          break;
        }
      }
    }
    return found;
  }
  return false;
}

Browser* FakeBrowser::requestPopup(const QUrl& url, bool userInitiated) {
  Browser* b = askPopup(userInitiated);
  if (b) b->navigate(url);
  return b;
}

}  // namespace mvx::web
