#pragma once
// The choices the SGK declaration screen keeps for each institution between uses: the file
// SGK_XML_BILGILERI_<institution>.INI of the program folder, one value a line (CR LF), in this
// order: 1 folder of the declaration files, 2 file name, 3 and 4 persons on the first and on the
// following pages of the printed document, 5 the previous-month tick (1/0), 6 to 19 the employer
// boxes 3 to 16 (workplace, accrual and payment, name, title, two address lines, district of the
// town, district, city, postal code, telephone, e-mail, identity number, tax number), 20 the
// accrual reason, 21 the no-premium tick (1/0), 22 the position of the missing-day reason in its
// list (0 the empty entry, 1 "01-İstirahat" ...), 23 the personnel kinds ticked in the kinds'
// grid, their codes separated by commas ("2,7,10"). Line 23 is written only when a kind is
// ticked, so a file without ticked kinds keeps its 22 lines; a file without it ticks none.
//
// Written atomically in Windows-1254 (in UTF-8 when a text holds a character that code page
// lacks, so nothing is lost; the reader takes either). A line break typed into a box is written
// as a blank, so the lines never shift.

#include <QList>
#include <QString>
#include <array>

#include "common/Donem.h"

namespace SgkAyarDosyasi {

inline constexpr int kVarsayilanIlkSayfa = 7;
inline constexpr int kVarsayilanSonrakiSayfa = 25;
inline constexpr int kVarsayilanEksikGunNedeni = 6;  // "07-Puantaj kayıtları"

struct Ayarlar {
  QString dosyaDizini;                        // line 1
  QString dosyaAdi = QStringLiteral("E_BILDIRGE");
  int ilkSayfaKisi = kVarsayilanIlkSayfa;
  int sonrakiSayfaKisi = kVarsayilanSonrakiSayfa;
  bool oncekiAy = false;
  std::array<QString, 14> isveren;            // boxes 3..16 (index 0 is box 3)
  QString tahakkukNedeni = QStringLiteral("A");
  bool primiOlmayanlar = false;
  int eksikGunNedeni = kVarsayilanEksikGunNedeni;
  QList<int> turler;                          // line 23: the ticked personnel kinds' codes
  bool operator==(const Ayarlar&) const = default;

  // Employer box 3..16.
  const QString& kutu(int n) const { return isveren[size_t(n - 3)]; }
  QString& kutu(int n) { return isveren[size_t(n - 3)]; }
};

// <program folder>/SGK_XML_BILGILERI_<institution>.INI (the number without leading zeros).
QString DosyaYolu(const QString& programYolu, int kurumNo);
// The values of a first opening: the program folder, "E_BILDIRGE", 7 and 25 persons, accrual
// reason "A", missing-day reason 6.
Ayarlar Varsayilanlar(const QString& programYolu);
// Reads the file over `mevcut` (the screen's values): a missing file gives the defaults; a file of
// fewer lines keeps `mevcut`'s values for the lines it lacks. The accrual reason always comes back
// as "A" (the screen opens on time-declared), whatever line 20 holds.
Ayarlar Oku(const QString& yol, const QString& programYolu, const Ayarlar& mevcut);
// Writes the 22 lines (23 with ticked kinds) atomically; a failure throws IsHatasi naming the file.
void Yaz(const QString& yol, const Ayarlar& ayarlar);
// Fills the employer boxes that are empty with what the program knows of the institution of
// `donem`: its name as the title (6), the address lines (7, 8, both only when both are empty), the
// district (10), city (11), postal code (12), telephone (13) and tax number (16) of the month's
// constants row; each cut to its box. A box the officer filled keeps its text. Returns the boxes
// filled. Database errors throw.
QList<int> IsverenBilgileriniDoldur(const Donem& donem, Ayarlar& ayarlar);

// Line 22 alone (the job notices read it): the position of the missing-day reason, 6 when the
// file or the line is missing or is no number.
int EksikGunNedeniSirasi(const QString& programYolu, int kurumNo);

}  // namespace SgkAyarDosyasi
