#pragma once
// The hand-over file: what the payroll program asks the report designer to do. Private to one
// start of Dizayn: Mavrolix writes it under a name of its own in the user's temporary folder
// (readable and writable by him alone), passes its path on Dizayn's command line (`--devir`) and
// removes it when Dizayn has ended; Dizayn reads it once and removes it. Nothing is taken from a
// file of the shared program folder. Five lines, each a number:
//   1 institution number, 2 working year, 3 month (1..22; for a report run the calendar month),
//   4 operation code 1..9, 5 design number for a report run (operation 5), else "0";
// and two more: 6 the user logged in, 7 his write right for the menu item ("1" or "0"). A file of
// five lines (an older program's) gives no user and no write right: the designer changes nothing.

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace DizaynDosyasi {

inline constexpr const char* kDosyaAdi = "Dizayn.txt";
// The designer's command-line option that names the hand-over file.
inline constexpr const char* kSecenek = "--devir";
// The largest hand-over file read (what Mavrolix writes is far smaller).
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

// The file's content: seven lines ended by CR LF. Line 5 is "0" unless the operation is 5; line 6
// is the user's name without line breaks, line 7 "1" with the write right, else "0".
QString Metin(const Istek& istek);

// Writes the request into a new file of the user's temporary folder, under a name no other start
// has (made exclusively, mode 0600), and returns its path. std::nullopt with a Turkish text (and
// the file error's number) when it could not be written; nothing is left behind then.
std::optional<QString> Yaz(const Istek& istek, QString* hata = nullptr, int* hataKodu = nullptr);

// Reads the hand-over file at the path and removes it. Only a plain file of the user himself that
// no one else may read or write, of at most kEnBuyukBoy bytes, is read: a link, a FIFO, a device,
// another user's file or one open to others is refused by name, unread. Lines 1 to 3 must be
// whole numbers within 16 bits (blanks around them are ignored); line 4 counts by its leading
// digits (none, or more than a byte holds, gives 0); line 5 counts by its leading digits and only
// for operation 5. A missing or refused file, fewer than five lines or a bad number in lines 1 to
// 3 gives std::nullopt and a Turkish text naming the file and the line.
std::optional<Istek> Oku(const QString& yol, QString* hata = nullptr);
// The same from the file's text.
std::optional<Istek> Cozumle(const QString& metin, const QString& dosyaAdi, QString* hata = nullptr);

// What the request asks, as label and value lines for the designer's window: "İşlem"
// ("5 - Rapor Çalıştır"), "Dizayn No" (only for a report run), "Kurum", "Dönem" ("OCAK 2026",
// "2026 - FARK 3").
QList<QPair<QString, QString>> Ozet(const Istek& istek);

}  // namespace DizaynDosyasi
