#pragma once
// The record of the insured hourly staff (kinds 2 "Normal" and 3 "Emekli"): the active month's list
// of them, and the save of the record page of one person, a new person, a rename and a copy of a
// person found in another payroll database.
//
// The page writes its own columns of the person's month row and leaves every other column as it
// was. The leaving date decides the process only when it was changed on the page: a date gives
// "02-İşten Ayrılma", a cleared date empties the process and its date of a person who was "02",
// and any other process stays. Only character 1 of Per_AYAR belongs to the page. A save never
// overwrites silently what another user saved in the row since the page loaded it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "common/CakismaDenetimi.h"
#include "common/Donem.h"
#include "personnel/PersonelArama.h"
#include "personnel/PersonelGenel.h"

namespace SigortaliPersonel {

inline const QString kProcessAyrilma = QStringLiteral("02-İşten Ayrılma");

struct ListeSatiri {
  qint32 no = 0;
  QString ad, soyad, tcKimlikNo;
  int ucretli = 0;  // 2 or 3
};
// The active month's persons of kinds 2 and 3: all by number for "*", else those whose first name
// begins with the letter, by first name and surname. With `ayrilanlarGozukmesin` a person of
// process 02 to 05 who left before the leavers' reference date is left out. Database errors throw.
QList<ListeSatiri> PersonelListele(const Donem& donem, const QString& harf, bool ayrilanlarGozukmesin);

// The columns of the row the page writes, in the page's order (the name, grade and step first;
// Per_AYAR, the process and its date are written by their own rules).
const QStringList& SayfaSutunlari();

// The stored state of everything a save of the person's month row may write; an empty list when
// the person has no row in the month.
QVariantList Gorunum(const mvx::db::Database& bordroDb, int siraNo, int ay);

struct Sayfa {
  // The page's values (the columns of SayfaSutunlari, the name taken from `ad` and `soyad`).
  Personel::PersonelGenel kayit;
  bool ekdersAgiYok = false;         // character 1 of Per_AYAR
  bool cikisTarihiDegisti = false;   // the leaving date box was changed since the load
};

enum class YeniMi { Hayir, Evet };

// What a save did: Kaydedildi with the number written; Vazgecildi when the other user's change was
// kept; Yazilmadi when the person's row of the month is gone (deleted by another user, moved by a
// transfer) or his number is now another person's (a cancellation renumbered): nothing was
// written and no question asked.
struct KayitSonucu {
  Cakisma::Sonuc durum = Cakisma::Sonuc::Yazilmadi;
  int no = 0;
};

// The person of the row as the page loaded it (`yuklenen`: Gorunum()), for the check that the row
// a save writes is still his.
Cakisma::Kisi YuklenenKisi(int siraNo, int ay, const QVariantList& yuklenen);

// Writes the page into the month row of person `siraNo`, or, with YeniMi::Evet, into a new person
// whose number (the largest of every month plus 1) is given inside the unit of work. A save of an
// existing person never makes a month row: when his row is gone nothing is written. `yuklenen` is
// Gorunum() as the page loaded it. Errors throw and leave the row as it was.
KayitSonucu Kaydet(const Donem& donem, int siraNo, YeniMi yeni, const Sayfa& sayfa, const QVariantList& yuklenen,
                   const Cakisma::Soru& soru);

// Persons of the active month (any kind) who carry the identity number, "no - name surname" each.
QStringList AyniKimlikNoluKisiler(const Donem& donem, const QString& tcKimlikNo);

// Copies the person found by the search into the active month as a new person (Personel::
// PersonelKopyala): a kind other than 2 becomes 3. std::nullopt when the source is gone. One unit
// of work; errors throw.
std::optional<Personel::KopyaSonucu> Kopyala(const Donem& donem, const Personel::AramaSatiri& kaynak,
                                              const QString& tcKimlikNo);

}  // namespace SigortaliPersonel
