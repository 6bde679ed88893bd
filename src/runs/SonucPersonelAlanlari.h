#pragma once
// The person's monthly personnel fields on the results screen: which control shows which column of
// Personel_Genel, how a stored value is shown and how a control's text is saved, and the marks
// against the month before.
//
// Saving writes exactly the columns of the fields given and leaves every other column of the row
// as it was (the disciplinary deduction Per_Disiplin_Cezasi among them). A list whose stored text
// is not one of its items shows that text as an item of its own, so a save writes it back
// unchanged instead of an empty item. The spouse status and the family allowance are two fields:
// neither changes the other when the row is shown or saved.

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

#include <functional>

#include "common/CakismaDenetimi.h"
#include "common/Donem.h"
#include "personnel/PersonelGenel.h"
#include "runs/Kayit.h"

namespace HesapSonuclari {

enum class AlanTuru {
  Liste,        // a drop-down of texts: shown and saved as the item's text
  IslemKodu,    // the process code list (the older captions found by MGenel::KadroDurumuIndexBul)
  EsDurumu,     // list position = Per_Es_Durumu
  OyakKodu,     // list position = Per_Oyak_Kodu; Per_Oyak_Varmi follows (position 1 or more)
  DilSeviyesi,  // list position = the level of the stored code; saved as the item's first two characters
  Tarih,        // "dd.MM.yyyy" or the empty mask; saved as the date or Null
  Ondalik,      // a number; saved as the numeric start of the text (a real number)
  Tamsayi,      // a number; saved as the numeric start of the text rounded to a whole number
  Tutar,        // a number; saved as an amount
  Bayrak,       // a tick box
  Metin,        // a text, saved trimmed
};

enum class AlanCercevesi { Gelir, Dil, Kesinti };

struct PersonelAlani {
  QString kontrol;  // the control's name ("W_Per_Derece")
  QString sutun;    // the column of Personel_Genel
  AlanTuru tur;
  AlanCercevesi cerceve;
};
// Every field in the order the screen fills them (earnings frame, language frame, deductions
// frame). The four computed indicators (W_Per_Gosterge, W_Per_Ek_G, W_Per_Muk_Gostergesi,
// W_Per_Muk_EkGos) are among them: shown as computed, saved as typed numbers.
const QList<PersonelAlani>& PersonelAlanlari();
const PersonelAlani* AlanBul(const QString& kontrol);

// The items of the fixed lists.
const QStringList& MedeniHalListesi();      // "", "Evli", "Bekar", "Dul", "İndirimsiz", "Bekar(Boş)"
const QStringList& EsDurumuListesi();       // "", "1-Eşi çalışmıyor", ..., "4-Eşi emekli, Serbest Meslek Vb."
const QStringList& SakatlikListesi();       // "", "1. Derece", "2. Derece", "3. Derece"
const QStringList& OyakListesi();           // "0- Oyak kesintisi yapılmıyor", "1- ...", "2- ..."
// The duty titles of the duty group (GorevTanimlari, by code): an empty item, then each code; no
// item at all when the group has none. Database errors throw.
QStringList GorevListesi(const mvx::db::Database& sabitDb, const QString& gorevGrubu);
// The unions (Sendika_Bilgileri, by code): an empty item, then each name. Database errors throw.
QStringList SendikaListesi(const mvx::db::Database& sabitDb);

// How a column of a row is shown in a text or date box: a number as its general text ("12",
// "1250,5"), a date as "dd.MM.yyyy" or "__.__.____", a text trimmed.
QString AlanMetni(const Kayit& satir, const PersonelAlani& alan);
// The list position a stored value takes in `liste`; -1 when the stored text is in none of the
// items (then the list shows the text as an item of its own).
int ListeYeri(const QStringList& liste, const Kayit& satir, const PersonelAlani& alan);
// The value saved from a text or date box's text.
QVariant KutuKayitDegeri(AlanTuru tur, const QString& metin);
// The numeric start of a text ("12abc" 12, "1,5" 1.5, "x" 0).
double Val(const QString& metin);

// What a save of the fields did.
enum class AlanKaydi {
  Kaydedildi,  // the changed fields were written (or none had changed)
  Vazgecildi,  // another user's change was kept: nothing was written
  SatirYok,    // the person has no row in the month (or his number is now another's): nothing was written
};

// Writes, of the values (column, value), those that differ from `yuklenen` (the person's row as the
// screen loaded it) into the person's row of month `ay`, in one unit of work; every other column
// keeps what is stored now, so another user's change of a field this screen did not change stays.
// The child total Per_CocukSayisi follows the child counts when they are written. When another
// user changed one of the columns written since the row was loaded, `soru` decides (Yes writes the
// screen's values, No writes nothing). A missing row is not made. A column the row does not have
// throws std::invalid_argument. The caller tests the write right.
//
// The row is written only while it is still the loaded person's (his identity number, or his name
// when he was loaded without one): a row gone or now another person's gives SatirYok with nothing
// written. `ayniIsteYaz`, when given, writes what goes with the fields (the screen's corrections of
// the results) in the same unit of work, after that check; it runs even when no field changed.
AlanKaydi PersonelAlanlariniKaydet(const Donem& donem, qint32 perNo, int ay,
                                   const QList<std::pair<QString, QVariant>>& degerler,
                                   const Personel::PersonelGenel& yuklenen, const Cakisma::Soru& soru,
                                   const std::function<void()>& ayniIsteYaz = {});

// Whether a field differs from the month before: texts trimmed, numbers as numbers, flags and
// dates as stored. `gosterilen` is what the control shows (for the computed indicators, compared
// with the previous month's stored Per_Gosterge, Per_EkGosterge, Per_Muktesep_Gos,
// Per_Muktesep_EkGos).
bool AlanFarkli(const PersonelAlani& alan, const Kayit& onceki, const Kayit& simdiki, const QString& gosterilen);

}  // namespace HesapSonuclari
