#pragma once
// The hand-over: what the payroll program asks the report designer to do, with the user logged in
// and his write right. It never passes through a file or an argument, which any user could write
// himself: Mavrolix starts Dizayn with the option `--devir` and writes the request into the
// designer's standard input (a pipe of the two processes), and Dizayn takes it only from a pipe
// whose other end is its parent, the Mavrolix program of its own installation. Seven lines, each
// ended by CR LF:
//   1 institution number, 2 working year, 3 month (1..22; for a report run the calendar month),
//   4 operation code 1..9, 5 design number for a report run (operation 5), else "0",
//   6 the user logged in, 7 his write right for the menu item ("1" or "0").
// Five lines (no user) give no user and no write right: the designer changes nothing.

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace DizaynDosyasi {

// The designer's command-line option that announces a hand-over on its standard input.
inline constexpr const char* kSecenek = "--devir";
// The largest hand-over read (what Mavrolix writes is far smaller).
inline constexpr qint64 kEnBuyukBoy = 4096;

// Operation codes.
inline constexpr int kYeniRapor = 1;
inline constexpr int kRaporDegistir = 2;
inline constexpr int kRaporSil = 3;
inline constexpr int kSilineniGeriYukle = 4;
inline constexpr int kRaporCalistir = 5;
inline constexpr int kStandartRaporYukle = 6;
inline constexpr int kRaporAktar = 7;
inline constexpr int kRaporYukle = 8;
inline constexpr int kRaporlariGrupla = 9;

struct Istek {
  int kurumNo = 0;
  int yil = 0;
  int ay = 0;
  int islem = 0;
  qint32 dizaynNo = 0;  // only for kRaporCalistir; 0 otherwise
  QString kullanici;    // the user logged in
  bool yazma = false;   // his write right for the item ("1" on line 7 only)
  friend bool operator==(const Istek&, const Istek&) = default;
};

// The operation of a design command of the menu ("Yeni Rapor Oluşturmak" -> 1, ...); 0 for any
// other text (exact, trimmed). A report run (5) has no menu text.
int IslemKodu(const QString& menuMetni);
// What the operation does, for the designer's window: the menu text, "Rapor Çalıştır" for 5,
// an empty text for an unknown code.
QString IslemAdi(int islem);

// The hand-over's text: seven lines ended by CR LF. Line 5 is "0" unless the operation is 5; line 6
// is the user's name without line breaks, line 7 "1" with the write right, else "0".
QString Metin(const Istek& istek);

// What the designer was handed at its start.
struct Devir {
  bool verildi = false;         // `--devir` was given: the start claims a hand-over
  std::optional<Istek> istek;   // the request, when it was taken
  QString hata;                 // why it was not, in Turkish
};

// The hand-over of this start, as `argumanlar` (the program's arguments) announce it. Without
// `--devir` none is claimed. With it, the request is read from the standard input, and taken only
// when that is a pipe (not a file, not a terminal) and the parent process runs the Mavrolix program
// beside this one (GuvenilenProgram), which starts the designer over a pipe of its own; a path or
// any other value after `--devir` is refused as well. A refused hand-over gives no request and why.
// The reading waits for the parent's request at most a minute.
Devir DevirAl(const QStringList& argumanlar);

// The program whose requests the designer takes: Mavrolix of the designer's own folder.
QString GuvenilenProgram();
// For tests: another program to trust (std::nullopt: Mavrolix again).
void GuvenilenProgramAyarla(std::optional<QString> program);

// Reads the request from the text of a hand-over. Lines 1 to 3 must be whole numbers within 16
// bits (blanks around them are ignored); line 4 counts by its leading digits (none, or more than a
// byte holds, gives 0); line 5 counts by its leading digits and only for operation 5. Fewer than
// five lines or a bad number in lines 1 to 3 gives std::nullopt and a Turkish text naming `dosyaAdi`
// (what the text came from) and the line.
std::optional<Istek> Cozumle(const QString& metin, const QString& dosyaAdi, QString* hata = nullptr);

// What the request asks, as label and value lines for the designer's window: "İşlem"
// ("5 - Rapor Çalıştır"), "Dizayn No" (only for a report run), "Kurum", "Dönem" ("OCAK 2026",
// "2026 - FARK 3").
QList<QPair<QString, QString>> Ozet(const Istek& istek);

}  // namespace DizaynDosyasi
