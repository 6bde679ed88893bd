#pragma once
// The fixed lists of the SGK and withholding declaration screens: the missing-day and leaving
// reasons of their code-list cells, the rest-period answers, the personnel kinds the screens
// declare with their captions, and the small helpers that read a code out of a list entry.
//
// The entries begin with their two-digit code ("01-İstirahat"); a screen shows the entry, the
// files and the result tables hold the code.

#include <QList>
#include <QString>
#include <QStringList>

namespace Bildirge {

// The 20 missing-day reasons (no 02, no 14), without the empty first entry of a list.
const QStringList& EksikGunNedenleri();
// The 37 leaving reasons, without the empty first entry.
const QStringList& IstenCikisNedenleri();
// "E-Evet", "H-Hayır".
const QStringList& IstirahatCevaplari();

// A personnel kind the declaration screens list (their kind grids): code and name.
struct BildirgeTuru {
  int kodu;
  QString tanimi;
};
// The eight kinds in grid order: 2, 3, 5, 6, 7, 11, 9, 10.
const QList<BildirgeTuru>& BildirgeTurleri();
// The caption of column 16 of the SGK person grid for personnel kind `tur`; empty for a kind the
// grid does not declare.
QString PersonelTuruBasligi(int tur);

// The two-character code of an entry: its first two characters, trimmed ("06-Kısmi" gives "06").
QString Kodu(const QString& oge);
// The entry of `liste` whose first two characters equal `kod` (a code of one character matches
// nothing); an empty text when none does or the code is empty.
QString KodluOge(const QStringList& liste, const QString& kod);
// The number formed by the leading digits of a text ("01-İstirahat" gives 1, "15" gives 15); 0
// without leading digits.
int BastakiSayi(const QString& metin);

}  // namespace Bildirge
