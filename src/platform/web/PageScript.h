#pragma once
// The script a browser runs in a page to find its elements and read or set them, and its C++
// wrappers. The script is one library, injected with every call; a call passes its values as JSON
// arguments (never pasted into the script's text), so a value holding quotes, "</script>" or a
// line break reaches the page as typed.
//
// Elements are matched by id or name exactly, with case. Element kinds of setField():
//   1, 2  INPUT, matched by id: its value is set;
//   3, 8  INPUT, matched by id: it is clicked (the value is not used);
//   4     INPUT, by id or name: checked when the value is "1", else unchecked;
//   5     every SELECT of that id or name: the first option whose text or value equals the value,
//         blanks ignored on both sides, is chosen (with `partial` also one whose text or value
//         contains the value);
//   6     TEXTAREA, by id or name: its value is set;
//   7     FORM, by id or name: it is submitted.
// Any other kind, or no such element, does nothing.

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace mvx::web {

class Browser;

namespace page {

// The library's text (defines the page object once per page).
QString library();
// A script calling `function` of the library with `args`; its value is the function's result.
QString call(const QString& function, const QJsonArray& args);
// The function and arguments of a script made by call() (what a test double executes); false for
// any other script.
bool decodeCall(const QString& script, QString* function, QJsonArray* args);

// The separator of optionTexts(): character 6.
inline constexpr QChar kOptionSeparator = QChar(6);

// The wrappers wait for the page's answer at most `timeoutMs`; nullopt when it gave none.
std::optional<bool> setField(Browser& browser, const QString& name, const QString& value, int kind, bool partial,
                             int timeoutMs);
// The option texts of every SELECT of that id or name, in order, joined by character 6; empty when
// there is none.
std::optional<QString> optionTexts(Browser& browser, const QString& name, int timeoutMs);
// The text of the page's body as shown (lines as the page breaks them).
std::optional<QString> bodyText(Browser& browser, int timeoutMs);
// The page's markup as it stands now.
std::optional<QString> html(Browser& browser, int timeoutMs);

}  // namespace page
}  // namespace mvx::web
