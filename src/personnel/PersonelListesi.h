#pragma once
// The persons of a month as the personnel screens list them, and the one leavers rule.
//
// Leavers rule: a person whose process code (first two characters of Per_Kadro_Durumu) is 02 to 05
// has left or is away; when the process date lies before the cut-off date the person is a leaver.
// The cut-off date of a month:
//   * with the monthly insurance month (Sb_SSKAylikHesapla): the first day of the month;
//   * otherwise the 15th of the previous month (15 December of the previous year for January).
// A difference period (13..22) takes the rule of the calendar month it belongs to
// (Sabit_Fark_Bilgileri; December when the period has no row there).
// The person list hides leavers when asked; the personnel picker colours them.

#include <QDate>
#include <QList>
#include <QString>

#include "common/Donem.h"

namespace Personel {

struct ListeSatiri {
  int siraNo = 0;
  QString ad;      // trimmed
  QString soyad;   // trimmed
  QString gorev;   // trimmed
  QString kadroDurumu;
  QDate islemTarihi;
  int ucretli = 0;
  QString mebsisNo;  // trimmed
  QString adSoyad() const { return ad + u' ' + soyad; }
};

// The cut-off date of the leavers rule for `ay` of `yil`.
QDate AyrilanlarSinirTarihi(const mvx::db::Database& bordroDb, int yil, int ay, bool aylikHesaplama);
QDate AyrilanlarSinirTarihi(const Donem& donem);
// True when the person has left before the cut-off date.
bool AyrilmisMi(const QString& kadroDurumu, const QDate& islemTarihi, const QDate& sinir);
inline bool AyrilmisMi(const ListeSatiri& s, const QDate& sinir) {
  return AyrilmisMi(s.kadroDurumu, s.islemTarihi, sinir);
}

// The persons of month donem.Ay: with `harf` "*" (or empty) all of them by number, else those
// whose first name begins with that letter (Turkish letters, case ignored) by first name and
// surname. With `ayrilanlarGizli` leavers are left out.
QList<ListeSatiri> PersonelListesi(const Donem& donem, const QString& harf = QStringLiteral("*"),
                                   bool ayrilanlarGizli = false);

// The kinds of personnel the picker shows in red: hourly, contract and part-time kinds
// 1, 2, 3, 5, 6, 7, 9 and 10.
bool KirmiziTur(int ucretli);

}  // namespace Personel
