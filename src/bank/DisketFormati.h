#pragma once
// The layout of a bank's transfer file, as the shared database keeps it (DisketKayitDesenleri, one
// row per bank code), and the pieces every producer of bank files shares: the items of a record,
// the field catalogue, the general-field definitions, amounts in the bank's form and the Ziraat
// account rule.
//
// A record is a run of fixed-width items without separators. An item of 9 characters:
//
//   1-3  code: kind letter (P person, K institution, G general, S result) and field number,
//        left-aligned, blank-filled ("P1 ", "K10")
//   4-5  ordinal within the record (the designer's numbering; not read by the writer)
//   6-7  width, two digits
//   8    fill character
//   9    direction: "1" right-aligned, anything else left-aligned
//
// The person items of bank 1 (the Ziraat bank) are 10 characters long, the width taking three
// digits (positions 6-8). A text has round(trimmed length / item length) items; item k begins at
// character (k - 1) x item length of the stored text. A last item cut short reads what it holds
// (a missing width reads as 0, so it writes nothing).

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "bank/BankaTanimlari.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Banka {

inline constexpr int kOgeBoyu = 9;
inline constexpr int kZiraatPersonelOgeBoyu = 10;
// The item length of a bank's person record: 10 for bank 1, else 9.
int PersonelOgeBoyu(int bankaKodu);
// The largest width an item may hold: 99, for bank 1's person items 999.
int EnBuyukGenislik(int ogeBoyu);

// How amounts are written (Dsc_KurusIsareti): the list index of the designer's captions.
enum KurusIsareti : int {
  KurusNokta = 0,      // "1234.56"
  KurusVirgul = 1,     // "1234,56"
  KurusIsaretsiz = 2,  // "123456": whole kuruş, the fraction of a kuruş dropped
};
// "Kuruş İçin Nokta", "Kuruş İçin Virgül", "İşaretsiz Çıksın".
const QStringList& KurusIsaretiAdlari();

// One bank's stored layout. A format text Null in the table reads as empty (no items).
struct DisketDeseni {
  int bankaNo = 0;                // Dsc_BankaNo: the bank's code
  bool kurumKaydi = false;        // Dsc_Kurum_Kaydi: the file begins with the institution record(s)
  QString kurumFormati;           // Dsc_KurumFormati
  QString kurumFormati2;          // Dsc_KurumFormati2: blank when the bank has no second one
  QString personelFormati;        // Dsc_PersonelFormati
  QString genelFormatBilgileri;   // Dsc_GenelFormatBilgileri
  QString sonucFormati;           // Dsc_SonucFormati
  bool sonucKaydi = false;        // Dsc_Sonuc_Kaydi: the file ends with the result record
  int kurusIsareti = KurusNokta;  // Dsc_KurusIsareti, 0..2 (an other value reads as 0)
  bool operator==(const DisketDeseni&) const = default;
};

// The layout of bank `bankaNo`; std::nullopt when the bank has none. Database errors throw.
std::optional<DisketDeseni> DisketDeseniOku(const mvx::db::Database& sabitDb, int bankaNo);

// ---- items ---------------------------------------------------------------------------------------

struct Oge {
  QChar tur;           // kind letter as stored (P, K, G, S, or anything else: no field)
  QString numara;      // the code's characters 2 and 3 as stored ("1 ", "10", "01")
  QString sira;        // the ordinal as stored
  int genislik = 0;    // the width read as a number (0 when it is none)
  QChar dolgu = u' ';  // fill character
  bool sagaYasli = false;
  // The code as the catalogue writes it: kind letter and number without blanks ("P1", "K10").
  QString kod() const { return tur + numara.trimmed(); }
  // The field number of a K, G or S code, read as a number ("01" and "1" are 1); 0 when none.
  int alanNo() const;
  // The field number of a P code, compared as text without blanks: "1" to "15" give 1 to 15,
  // "01" gives 0 (matches no person field).
  int kisiAlanNo() const;
};

// The items of a format text of `ogeBoyu`-character items (see above).
QList<Oge> OgeleriAyir(const QString& format, int ogeBoyu);
// One item as the designer writes it: code left-aligned in 3, ordinal and width right-aligned
// and "0"-filled in 2 (the width in 3 for a 10-character item), fill (a blank when empty),
// direction "1" or "0". A value longer than its place keeps its first (code) or last (numbers)
// characters, as a fixed-width field does; callers check the width first (EnBuyukGenislik).
QString OgeYaz(const QString& kod, const QString& sira, int genislik, const QString& dolgu, bool sagaYasli,
               int ogeBoyu);

// ---- field catalogue -----------------------------------------------------------------------------

struct KatalogAlani {
  QString baslik;    // empty: the field cannot be picked
  int genislik = 0;  // width the designer proposes
};
// Caption and proposed width of field `no` (1..15) of kind P, K or S; general fields (G) take
// their captions from the layout (GenelTanimlariOku). Anything else: an empty caption.
KatalogAlani KatalogAlaniBul(QChar tur, int no);

// ---- general-field definitions (Dsc_GenelFormatBilgileri) -----------------------------------------
//
// One 19-character record per general field: its code right-aligned in 2 ("G1".."G9", "10".."15"),
// its caption right-aligned and blank-filled in 15 (a longer caption keeps its last 15), its width
// right-aligned and blank-filled in 2. Records are written for G1 up to the last field with a
// caption, a field without one as a record with a blank caption, and read by their code, so a
// gap never moves a later field.

struct GenelAlan {
  QString baslik;
  int genislik = 0;
  bool operator==(const GenelAlan&) const = default;
};
// Field number (1..15) -> definition, for the records whose code reads as a field number and
// whose caption is not blank.
QMap<int, GenelAlan> GenelTanimlariOku(const QString& metin);
// The text of the definitions of fields 1..15 (an empty caption counts as none).
QString GenelTanimlariYaz(const QMap<int, GenelAlan>& tanimlar);

// ---- values --------------------------------------------------------------------------------------

// An amount in a layout's form, without thousands marks, a negative amount keeping its minus:
// form 0 "1234.56" and form 1 "1234,56" rounded half away from zero to the kuruş, form 2 whole
// kuruş with the fraction of a kuruş dropped ("123456"; 12.3456 gives "1234").
QString TutarYaz(const Para& tutar, int kurusIsareti);
// The same text as bytes written from `out` (room for Para::kCTextMax); returns their end.
char* TutarYaz(const Para& tutar, int kurusIsareti, char* out);
// The amount as the file holds it (rounded or cut to the kuruş as TutarYaz writes it).
Para YazilanTutar(const Para& tutar, int kurusIsareti);

// The Ziraat account (19 characters) of an account text: shorter than 16 characters, the branch
// code, the account "0"-filled on the left to 11 and "0000"; else of its last 16 characters the
// first four, "000", the middle eight and the last four (an IBAN gives its branch and account).
// An empty account stays empty: 19 blanks, never an account of zeros at the branch.
QString ZiraatHesapNo(const QString& hesapNo, const QString& subeKodu);

// A value fitted to an item: cut (right-aligned keeps its last characters, left-aligned its first)
// or filled with the fill character on the left (right-aligned) or right. Width 0: empty.
QString Sigdir(const QString& deger, const Oge& oge);
// The same, appended to `kayit`.
void SigdirEkle(QString& kayit, QStringView deger, const Oge& oge);
void SigdirEkle(QString& kayit, QLatin1StringView deger, const Oge& oge);

}  // namespace Banka
