/*
 * Builds the scripts that read or change a page, and takes them apart again for a test double.
 * Each wrapper packs its arguments with call(), has Browser::evaluate() run the script and
 * converts the answer. call() joins the whole library, a function name and a JSON array with fixed
 * pieces of text. decodeCall() recognises a script by those same pieces, so the two must change
 * together.
 */
#include "platform/web/PageScript.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include "platform/web/Browser.h"

namespace mvx::web::page {

namespace {

// The guard on window.__mvxPage makes repeated injection cheap: the functions are built by the
// first call in a page and reused until another page brings a new window. setField() returns true
// when it found its target, and for kinds other than 5 it stops at the first match. FakeBrowser
// repeats this logic in C++, so a change here is needed there too.
const char kLibrary[] = R"js(if (!window.__mvxPage) window.__mvxPage = (function () {
  function all(tag) { return Array.prototype.slice.call(document.getElementsByTagName(tag)); }
  function noBlanks(s) { return String(s === null || s === undefined ? '' : s).replace(/\s+/g, ''); }
  function named(e, name, byName) { return e.id === name || (byName && e.getAttribute('name') === name); }
  function setField(name, value, kind, partial) {
    var i, e, list;
    if (kind === 1 || kind === 2 || kind === 3 || kind === 8 || kind === 4) {
      list = all('input');
      for (i = 0; i < list.length; i++) {
        e = list[i];
        if (!named(e, name, kind === 4)) continue;
        if (kind === 1 || kind === 2) e.value = value;
        else if (kind === 4) e.checked = (value === '1');
        else e.click();
        return true;
      }
      return false;
    }
    if (kind === 6 || kind === 7) {
      list = all(kind === 6 ? 'textarea' : 'form');
      for (i = 0; i < list.length; i++) {
        e = list[i];
        if (!named(e, name, true)) continue;
        if (kind === 6) e.value = value; else e.submit();
        return true;
      }
      return false;
    }
    if (kind === 5) {
      var found = false, wanted = noBlanks(value);
      all('select').forEach(function (s) {
        if (!named(s, name, true)) return;
        for (var j = 0; j < s.options.length; j++) {
          var o = s.options[j];
          if (noBlanks(o.text) === wanted || noBlanks(o.value) === wanted ||
              (partial && (o.text.indexOf(value) >= 0 || o.value.indexOf(value) >= 0))) {
            o.selected = true;
            found = true;
            break;
          }
        }
      });
      return found;
    }
    return false;
  }
  function optionTexts(name) {
    var texts = [];
    all('select').forEach(function (s) {
      if (!named(s, name, true)) return;
      for (var j = 0; j < s.options.length; j++) texts.push(s.options[j].text);
    });
    return texts.join('\u0006');
  }
  function bodyText() { return document.body ? document.body.innerText : ''; }
  function html() { return document.documentElement ? document.documentElement.outerHTML : ''; }
  return { setField: setField, optionTexts: optionTexts, bodyText: bodyText, html: html };
})();
)js";

// These pieces close the wrapper function that call() opens and run it at once; its return hands
// the result to the browser. For bodyText the line reads "return
// window.__mvxPage.bodyText.apply(null, []);".
const char kCallStart[] = "\nreturn window.__mvxPage.";
const char kCallArgs[] = ".apply(null, ";
const char kCallEnd[] = ");\n})()";

}  // namespace

QString library() { return QString::fromUtf8(kLibrary); }

// Only the arguments are encoded as JSON. The function name goes into the script as it is, and
// must consist of ASCII letters for decodeCall() to accept it.
QString call(const QString& function, const QJsonArray& args) {
  const QString json = QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
  return QStringLiteral("(function () {\n") + library() + QString::fromLatin1(kCallStart) + function +
         QString::fromLatin1(kCallArgs) + json + QString::fromLatin1(kCallEnd);
}

// Compares the full library text, then splits the rest into name and arguments. For setField the
// middle part is 'setField.apply(null, ["ad","5",5,false]', since the closing bracket belongs to
// the tail. The outputs are written only on success, and either may be null.
bool decodeCall(const QString& script, QString* function, QJsonArray* args) {
  const QString head = QStringLiteral("(function () {\n") + library() + QString::fromLatin1(kCallStart);
  const QString tail = QString::fromLatin1(kCallEnd);
  if (!script.startsWith(head) || !script.endsWith(tail)) return false;
  const QString middle = script.mid(head.size(), script.size() - head.size() - tail.size());
  static const QRegularExpression shape(QStringLiteral(R"(^([A-Za-z]+)\.apply\(null, (.*)$)"),
                                        QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = shape.match(middle);
  if (!m.hasMatch()) return false;
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(m.captured(2).toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isArray()) return false;
  if (function) *function = m.captured(1);
  if (args) *args = doc.array();
  return true;
}

// nullopt means no answer came, while false means the page answered that it found no target or
// does not know the kind. The array order must match the parameters of the script's setField().
std::optional<bool> setField(Browser& browser, const QString& name, const QString& value, int kind, bool partial,
                             int timeoutMs) {
  const auto r = browser.evaluate(call(QStringLiteral("setField"), QJsonArray{name, value, kind, partial}), timeoutMs);
  if (!r) return std::nullopt;
  return r->toBool();
}

std::optional<QString> optionTexts(Browser& browser, const QString& name, int timeoutMs) {
  const auto r = browser.evaluate(call(QStringLiteral("optionTexts"), QJsonArray{name}), timeoutMs);
  if (!r) return std::nullopt;
  return r->toString();
}

// A page that has no body yet answers with an empty string, which is not the same as nullopt.
std::optional<QString> bodyText(Browser& browser, int timeoutMs) {
  const auto r = browser.evaluate(call(QStringLiteral("bodyText"), QJsonArray{}), timeoutMs);
  if (!r) return std::nullopt;
  return r->toString();
}

std::optional<QString> html(Browser& browser, int timeoutMs) {
  const auto r = browser.evaluate(call(QStringLiteral("html"), QJsonArray{}), timeoutMs);
  if (!r) return std::nullopt;
  return r->toString();
}

}  // namespace mvx::web::page
