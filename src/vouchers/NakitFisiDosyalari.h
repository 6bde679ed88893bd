#pragma once
// The small files the vouchers share, and the reading rule of all of them.
//
// The voucher files are written record by record in the "Write #" form: every value a text
// between double quotes on a line of its own, lines ended by CR LF (LineFileWriter). They are
// read back in the "Input #" form: a value ends at a comma or at the line end, a value between
// double quotes keeps its commas, blanks around a value are dropped. A value cannot hold a double
// quote (nothing escapes it), so every text kept in such a file refuses one when it is typed.
//
// The signatories' file NKFS<n>.INI of the cash vouchers is read here for every layout that
// prints the four approval blocks (the cash voucher writes it).

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace NakitFisi {

// The values of the lines in the "Input #" form, in order over every line (an empty line is one
// empty value).
QStringList SiraliDegerler(const QStringList& satirlar);
// The values of a file (UTF-8 or Windows-1254); std::nullopt when it cannot be read.
std::optional<QStringList> SiraliDosyaOku(const QString& yol);

// The refusal of a double quote in a text kept in these files.
inline const QString kTirnakYasak = QStringLiteral("Bu alana çift tırnak (\") yazılamaz.");
// True when the text can be kept in such a file (it holds no double quote).
inline bool DosyayaYazilabilir(const QString& metin) { return !metin.contains(u'"'); }

// One value of such a file with the name of its field, for the message that refuses it.
struct DosyaDegeri {
  QString alan;
  QString deger;
};
// Refuses, before anything is written, a value the file cannot keep: a double quote, or a control
// character (a line break would split its record and shift every later one). Throws IsHatasi
// naming the file and the field.
void DegerleriDenetle(const QString& yol, const QList<DosyaDegeri>& degerler, const QString& rutin);

// ---- the signatories' file ---------------------------------------------------------------------

// Four approval blocks of three lines (heading, name, title) and the approval explanation.
struct OnayBilgileri {
  std::array<std::array<QString, 3>, 4> bloklar;  // [block 0..3][line 0..2]
  QString aciklama;
  bool operator==(const OnayBilgileri&) const = default;
};

// "NKFS<n>.INI" in the program folder.
QString OnayDosyasiAdi(int kurumNo);
// Reads the file: thirteen records, record k being line (k-1) div 4 of block (k-1) mod 4, record
// 13 the explanation (the login's file of twelve records gives an empty one); a short file fills
// what it holds. std::nullopt when there is no file.
std::optional<OnayBilgileri> OnayDosyasiOku(const QString& programYolu, int kurumNo);
// The signatories of the side-payment vouchers: the institution's NKFS<n>.INI, else NKFS.INI of
// the program folder; std::nullopt when neither exists (the layouts keep their designed texts).
std::optional<OnayBilgileri> YanOdemeOnaylariOku(const QString& programYolu, int kurumNo);

}  // namespace NakitFisi
