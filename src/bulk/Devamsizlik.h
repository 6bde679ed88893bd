#pragma once
// "PERSONEL DEVAMSIZLIK GİRİŞİ" (frmDevamsizlikGirisi) without a window: the day codes of the
// employment-agency temporary staff (Per_Ucretli 11) over the insurance month, kept in the month's
// personnel row as a string of 31 characters (Per_Devamsizlik) with the count of coded days
// (Per_Bu_Ay_Rapor_Gun), and the absence form ArDevamsizlikListesi.
//
//   * The insurance month is the calendar month, or the 15th of the previous month to the 14th
//     (the month's constants). A difference period takes the calendar month it belongs to.
//   * Day column i (1..31) is a date of that month; a column whose date does not exist is locked
//     with a blank header.
//   * A day holds one of the codes " ", "D", "S", "M", "Ü", "İ"; any other text is refused before
//     anything is written.
//   * The grid of the screen is the form's data: columns 1 number, 2 name, 3 identity number,
//     6..36 the days, 37 the count, 38 the page group (fifty grid rows a group).

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Report.h"

namespace Devamsizlik {

inline const QString kFormAdi = QStringLiteral("frmDevamsizlikGirisi");
enum Sutun { sNo = 1, sAdSoyad = 2, sTcKimlikNo = 3, sIlkGun = 6, sSonGun = 36, sSayi = 37, sGrup = 38 };
constexpr int kGrupSatiri = 50;

// The codes a day takes, the blank first.
const QStringList& Kodlar();

struct Takvim {
  bool donem15_14 = false;
  QDate baslangic, bitis;         // the first and last day of the insurance month
  std::array<QDate, 31> gunler;   // day column i-1's date; invalid: no such day (locked)
};
Takvim TakvimYukle(const Donem& donem);
// A day's header: the day, two blanks and the weekday ("15  cm"); a blank for no date.
QString GunBasligi(const QDate& tarih);

struct Kisi {
  qint32 no = 0;
  QString adSoyad, tcKimlikNo;
  QString gunler;  // 31 characters
};
// PersonelListele: the temporary staff of the month ("*" everybody by number, a letter those whose
// first name begins with it by name), without those who left before the insurance month began.
QList<Kisi> PersonelListele(const Donem& donem, const Takvim& takvim, const QString& harf = QStringLiteral("*"));

// Fills the grid's rows from the persons (the headers and locks are the caller's).
void TabloyuDoldur(mvx::grid::Sheet& tablo, const QList<Kisi>& kisiler);
// GunSayisiYaz: the count of coded days of a grid row, written into its count column.
void GunSayisiYaz(mvx::grid::Sheet& tablo, int satir);
// The day string of a grid row. Throws IsHatasi naming the person and the day when a cell holds
// anything but a code.
QString GunDizisi(const mvx::grid::Sheet& tablo, int satir);

// DevamsizlikKaydet: the day strings and counts of every grid row into the month's rows, in one
// unit of work. Every row is checked first. A row is written only into the month row of the person
// it shows (his identity number, or his name where either has none: Cakisma::SatirOnun); a person
// whose row is gone, or whose number is now another person's, is passed over and named.
struct KayitSonucu {
  int yazilan = 0;               // persons written
  QStringList yazilamayanlar;    // those passed over, each with where he is now (Numaralama::GecilenMetni)
};
KayitSonucu DevamsizlikKaydet(const Donem& donem, const mvx::grid::Sheet& tablo);

// The printed form. `devamsizligiOlmayanCikmasin`: rows whose count is 0 are not printed.
struct ListeAyarlari {
  bool devamsizligiOlmayanCikmasin = false;
  QDate baslangic, bitis;
};
std::unique_ptr<rpt::Report> ArDevamsizlikListesi(const Donem& donem, const mvx::grid::Sheet& tablo, const ListeAyarlari& ayar,
                                                  const mvx::liste::OnayMetinleri& onaylar);

}  // namespace Devamsizlik
