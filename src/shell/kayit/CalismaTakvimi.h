#pragma once
// The working calendar of a school year (September of the first year to August of the second),
// as the form Frm_Takvim shows it and the table CalismaTakvimi of SABIT.MDB stores it. Plain
// classes, no widgets.
//
// Layout: twelve month rows (1..4 September to December of the first year, 5..12 January to
// August of the second) of 31 day positions each. Every day carries a mark:
//   'C' Saturday, 'P' Sunday, 'T' holiday, 'Y' half-day holiday, 'I' administrative holiday,
//   'S' semester or summer holiday, 'X' a day the month does not have; no mark (QChar()) for a
//   plain working day.
// The stored texts (Takvim_Gun, Takvim_Tatil) have 372 characters, day d of month row m at
// position (m - 1) * 31 + d counted from 1.

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "platform/db/Database.h"

namespace Tanimlar {

inline constexpr int kTakvimAySayisi = 12;
inline constexpr int kTakvimGunSayisi = 31;
inline constexpr int kTakvimUzunlugu = kTakvimAySayisi * kTakvimGunSayisi;  // 372

inline constexpr QChar kCumartesi{u'C'};
inline constexpr QChar kPazar{u'P'};
inline constexpr QChar kTatil{u'T'};
inline constexpr QChar kYarimGunTatil{u'Y'};
inline constexpr QChar kIdariTatil{u'I'};
inline constexpr QChar kSomestirTatili{u'S'};
inline constexpr QChar kGunYok{u'X'};

// The colour group of a mark: the keys toggle a mark off only on a cell of its own colour.
enum class IsaretRengi { Beyaz, Kirmizi, Mavi, Yesil, Eflatun, Kilitli };
IsaretRengi RenkGrubu(QChar isaret);

// The school year of the working period: "2023-2024" for year 2024 and a month below 9,
// "2024-2025" for September on (the difference periods 13..22 included).
QString DersYili(const QString& calismaYili, int aktifAy);

// What the keys of the calendar grid do to a day.
enum class TakvimTusu {
  Sil,        // Space: a holiday mark goes, a weekend keeps (or gets back) its mark
  Bosalt,     // B: the day becomes a plain working day, whatever it held
  Cumartesi,  // C
  Pazar,      // P
  Tatil,      // Enter, T: toggles 'T'
  YarimGun,   // F7, Y: toggles 'Y'
  Idari,      // F8, I: toggles 'I'
  Somestir,   // F9, S: toggles 'S'
};
// The action of a key of the grid: by key code for Space, Enter, B, C, P, F7, F8, F9, else by the
// typed character (T, Y, I/ı/İ/i, S in either case). Empty for any other key.
std::optional<TakvimTusu> TakvimTusuBul(int qtKey, const QString& metin);

// A feast of the Turkish official calendar: the eve (a half day, 'Y', or a whole administrative
// day, 'I', where the government declared one) and the feast days themselves ('T').
struct DiniBayram {
  QDate arife;
  QChar arifeIsareti;
  QDate ilkGun;
  int gunSayisi;
};
// Ramazan Bayramı and Kurban Bayramı as observed in Türkiye, in date order, from the Kurban
// Bayramı of October 2012 to that of May 2026 (school years 2012-2013 to 2025-2026).
const QList<DiniBayram>& DiniBayramlar();
// True when the feasts of the school year beginning in `ilkYil` are known.
bool DiniBayramlarBiliniyor(int ilkYil);

class CalismaTakvimi {
 public:
  // An empty calendar: every existing day plain, the others 'X'.
  explicit CalismaTakvimi(int ilkYil);
  // "2023-2024" -> its first year; 0 when the text does not begin with a year.
  static int IlkYil(const QString& dersYili);

  int ilkYil() const { return ilkYil_; }
  QString dersYili() const;

  // Calendar month (9..12, 1..8) and year of a month row 1..12.
  static int AyNumarasi(int satir);
  int yil(int satir) const;
  // "2023-Eylül" .. "2024-Ağustos".
  QString ayBasligi(int satir) const;
  // The date of day `gun` (1..31) of the month row; invalid when the month has no such day.
  QDate tarih(int satir, int gun) const;

  // The day's mark; QChar() for a plain working day or a position outside the calendar.
  QChar isaret(int satir, int gun) const;
  // Writes a mark as it stands; days that do not exist stay 'X'.
  void isaretle(int satir, int gun, QChar isaret);

  // Takvim_Olustur: every day plain, then Saturdays 'C' and Sundays 'P'; with `tatillerle` the
  // national and religious holidays too (tatilleriIsle).
  void olustur(bool tatillerle);
  // tatilOlustur: the national holidays of every year, then the feasts of the school year. A 'T'
  // is written over anything (weekend marks included); a 'Y' or 'I' only onto a plain day.
  void tatilleriIsle();
  // Kontrol: a Saturday gets 'C', a Sunday 'P'; other days are left as they are.
  void haftaSonunuDenetle(int satir, int gun);
  // The effect of a key on a day. Days that do not exist never change.
  void tusUygula(int satir, int gun, TakvimTusu tus);

  // Toplam_Tatil: the marked days of a month row ('C', 'P', 'T', 'Y', 'I', 'S').
  int toplam(int satir) const;

  // The stored texts: Takvim_Gun ('X' or the weekday digit, '1' Monday to '7' Sunday) and
  // Takvim_Tatil (the mark, '0' for a plain day), 372 characters each.
  QString gunMetni() const;
  QString tatilMetni() const;
  // The marks of a stored Takvim_Tatil (trimmed); positions it lacks, and characters that are no
  // mark, read as plain days. Days that do not exist are 'X' whatever the text says.
  static CalismaTakvimi TatilMetnindenOku(int ilkYil, const QString& tatilMetni);

 private:
  static int konum(int satir, int gun) { return (satir - 1) * kTakvimGunSayisi + (gun - 1); }
  static bool gecerli(int satir, int gun) {
    return satir >= 1 && satir <= kTakvimAySayisi && gun >= 1 && gun <= kTakvimGunSayisi;
  }
  // The month row and day of a date inside the school year; false outside it.
  bool hucre(const QDate& tarih, int& satir, int& gun) const;
  void tatilYaz(const QDate& tarih, QChar isaret);
  void degistir(int satir, int gun, QChar isaret);

  int ilkYil_;
  std::array<QChar, kTakvimUzunlugu> isaret_{};
};

// The day after (satir, gun): the next day of the row, after day 31 day 1 of the next month row,
// after August back to September.
void SonrakiGun(int& satir, int& gun);

// The stored calendar of the school year; empty when there is none.
std::optional<CalismaTakvimi> TakvimOku(const mvx::db::Database& sabitDb, const QString& dersYili);
// Stores the calendar under its school year (adds the row or rewrites it) in one unit of work.
void TakvimKaydet(const mvx::db::Database& sabitDb, const CalismaTakvimi& takvim);

}  // namespace Tanimlar
