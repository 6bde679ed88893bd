#pragma once
// The quick entry grids without a window: one field of the month's personnel rows typed for the
// whole staff.
//
//   Sicil         "TOPLU SİCİL NUMARALARI İŞLEME": one of ten registry and account numbers, a text
//                 of at most the field's length;
//   EkOdeme       "TOPLU EK ÖDEME GİRİŞİ": Per_EkOdemeTutari, an amount;
//   SabitEkOdeme  "TOPLU SABİT EK ÖDEME GİRİŞİ": Per_SabitEkOdeme, an amount.
//
// The two amount grids list only the persons whose duty title has no extra-payment indicator in the
// institution's duty group (a title the group does not define has none). A save writes only the
// values that changed, checked first and written in one unit of work: a bad value is told and
// nothing is written. Other months are never touched.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>

#include <QStringList>

#include "common/Donem.h"

namespace HizliGiris {

enum class Tur { Sicil, EkOdeme, SabitEkOdeme };

struct Alan {
  QString baslik;  // the option's caption, the column's header
  QString alan;    // the field of Personel_Genel
  int uzunluk = 0; // the longest text the field takes (0: an amount)
};
// The ten fields of the registry-number grid, by option index.
const std::array<Alan, 10>& SicilAlanlari();
// The amount field of an extra-payment grid.
Alan TutarAlani(Tur tur);
// True for the two account fields: an IBAN, taken as typed (in its printed groups, in small
// letters) and kept in its one form.
bool IbanAlani(const Alan& alan);
// The longest text the grid's cell takes for the field: an account's IBAN as it is printed
// (Iban::kGirisUzunlugu, as every IBAN box), any other text the field's length.
int GirisUzunlugu(const Alan& alan);

struct Satir {
  qint32 no = 0;
  QString adSoyad, gorev;
  QString deger;          // the field's text; an amount as "1.234,50", empty when 0
  bool ayrilmis = false;  // left before the month's cut-off (the leavers rule)
};
// The persons the grid lists, in number order.
QList<Satir> Listele(const Donem& donem, Tur tur, const Alan& alan);

struct Degisiklik {
  qint32 no = 0;
  QVariant deger;   // the text, or the amount (read by the screen in the regional form)
  QString adSoyad;  // the person as the grid listed him
};
struct KayitSonucu {
  int yazilan = 0;             // rows written
  QStringList yazilamayanlar;  // those passed over, each with where he is now (Numaralama::GecilenMetni)
};
// Writes the changed values into the month's rows of the persons, in one unit of work. A person
// whose row of the month is gone, or whose number is now another person's (Cakisma::SatirOnun
// with the name listed), is passed over and named. Throws IsHatasi naming the person and the value
// when a text is longer than the field; nothing is written then.
KayitSonucu Kaydet(const Donem& donem, const Alan& alan, const QList<Degisiklik>& degisiklikler);

}  // namespace HizliGiris
