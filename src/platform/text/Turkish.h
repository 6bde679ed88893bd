#pragma once
// Turkish letter case and alphabetical order, independent of the machine's locale.
//
// The Turkish alphabet has dotted and dotless i as two letters: i/İ and ı/I. Upper-casing maps
// i -> İ and ı -> I; lower-casing maps İ -> i and I -> ı. Everything else follows Unicode's simple
// (one character to one character) case mapping, so the length of a text never changes.
//
// Compare orders texts as a Turkish reader expects, with letter case ignored: "ismail" equals
// "İSMAİL", "ı" does not equal "i". Character by character, after the case is folded:
//   1. every character that is no letter (blanks, digits, punctuation, symbols) comes first,
//      in code point order;
//   2. then the letters A B C Ç D E F G Ğ H I İ J K L M N O Ö P Q R S Ş T U Ü V W X Y Z; a Latin
//      letter with an accent the alphabet lacks (â, î, û, é, ñ, ...) comes right after its base
//      letter (a < â < b), accented forms of one letter in code point order;
//   3. then every other letter (ß, æ, Greek, Cyrillic, ...) in code point order.
// A text that is the beginning of another comes first. Texts that differ only in letter case are
// equal: no tie-break, so a UNIQUE index on a column with this collation holds "ali" and "ALİ" once.
// The order is total and consistent with equalsTr, as an SQLite collation must be.

#include <QString>
#include <QStringView>
#include <string_view>

namespace mvx::text {

QString upperTr(QStringView s);
QString lowerTr(QStringView s);

// <0, 0, >0 like strcmp. Allocates nothing.
int compareTr(QStringView a, QStringView b);
// The same order on UTF-8 text, for an SQLite collation registered for UTF-8 (SQLite's own storage
// form, so no conversion per comparison). A byte that is not part of valid UTF-8 compares as a
// character of its own that is no letter.
int compareTrUtf8(std::string_view a, std::string_view b);

inline bool equalsTr(QStringView a, QStringView b) { return compareTr(a, b) == 0; }

}  // namespace mvx::text
