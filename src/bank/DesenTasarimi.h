#pragma once
// The rules of the bank-file layout designer: the pick list of fields, the four record grids as
// rows (code, ordinal, caption, width, fill character, direction), a stored layout shown as rows
// and rows checked and turned back into a stored layout, the change of an ordinal, and a bank's
// standard layout taken from the shared database's template.
//
// Refusals throw IsHatasi with the Turkish message the screen shows; nothing is then written.
// Database errors throw mvx::db::DbError.

#include <QList>
#include <QMap>
#include <QString>
#include <array>

#include "bank/BankaTanimlari.h"
#include "bank/DisketFormati.h"
#include "platform/db/Database.h"

namespace Banka {

// The four records of a layout, in the order of the designer's tabs.
enum DesenKaydi : int { KurumKaydi1 = 0, KurumKaydi2 = 1, PersonelKaydi = 2, SonucKaydi = 3 };
inline constexpr int kKayitSayisi = 4;
// "Kurum Kaydı 1", "Kurum Kaydı 2", "Personel Kaydı", "Sonuç Kaydı".
QString KayitAdi(int kayit);
// The item length of a record of bank `bankaNo` (10 for bank 1's person record, else 9).
int KayitOgeBoyu(int kayit, int bankaNo);

// The kinds of the pick list, in the order of its column groups: P, K, G, S.
inline constexpr char kAlanTurleri[] = {'P', 'K', 'G', 'S'};
inline constexpr int kAlanSayisi = 15;

// One row of a record grid as shown and typed.
struct DesenSatiri {
  QString kod;       // "P1", "K10", "G3"
  QString sira;      // the ordinal
  QString baslik;    // the pick list's caption
  QString genislik;  // the width as typed ("" counts as 0)
  QString dolgu;     // the fill character as typed ("" is a blank)
  bool sagaYasli = false;
  bool operator==(const DesenSatiri&) const = default;
};

// A layout as the designer holds it.
struct DesenTaslagi {
  int bankaNo = 0;  // the bank being edited; 0: none chosen yet
  bool kurumKaydi = false;
  bool sonucKaydi = false;
  int kurusIsareti = KurusNokta;
  std::array<QList<DesenSatiri>, kKayitSayisi> kayitlar;
  QMap<int, GenelAlan> genel;  // the general fields' captions (and proposed widths) by number
};

// Caption and proposed width of field `no` of kind `tur` in the pick list: the catalogue's, for
// a general field its definition's (empty when it has none).
KatalogAlani SecimAlani(QChar tur, int no, const QMap<int, GenelAlan>& genel);
// A row for field `no` of kind `tur` as a pick adds it: the code, ordinal `sira`, the caption and
// proposed width, fill and direction not set. std::nullopt when the field has no caption.
std::optional<DesenSatiri> AlanSatiri(QChar tur, int no, const QMap<int, GenelAlan>& genel, int sira);

// The rows of a stored format text: every item whose kind is P, K, G or S and whose number names
// a field with a caption, numbered by position; width, fill and direction from the item.
QList<DesenSatiri> KayitSatirlari(const QString& format, int ogeBoyu, const QMap<int, GenelAlan>& genel);
// A stored layout as the designer shows it.
DesenTaslagi TaslakOku(const DisketDeseni& desen);

// The stored layout of the rows. Refused: no bank chosen, a width that is no whole number from 0
// to 99 (to 999 in bank 1's person record), a fill of more than one character, a general field
// without a caption (it would not be shown again).
DisketDeseni DeseniOlustur(const DesenTaslagi& taslak);
// Writes the layout of bank `desen.bankaNo` (added or replaced) in one unit of work.
void DeseniKaydet(const mvx::db::Database& sabitDb, const DisketDeseni& desen);

// Changes the ordinal of row `satir` (0-based), which held `eski`, to the number typed `yeni`:
// when that number is a whole number from 1 to the row count, every other row holding it takes
// `eski` and the rows are sorted by ordinal (true); otherwise the row gets `eski` back (false).
bool SiraDegistir(QList<DesenSatiri>& satirlar, int satir, const QString& eski, const QString& yeni);

// Bank `sablonBanka`'s standard layout in the template (SABIT.MDX); std::nullopt when it has none.
// Throws IsHatasi when there is no template.
std::optional<DisketDeseni> SablonDeseni(int sablonBanka);
// Stores the template's layout of `sablonBanka` as the layout of `hedefBanka`, replacing it in one
// unit of work, its person items in the target's item length. Refused, with nothing changed, when
// the template has no layout for that bank ("Şablonda bu bankanın standart formatı yok.") or a
// person width does not fit the target's items.
DisketDeseni StandartDeseniYukle(const mvx::db::Database& sabitDb, int sablonBanka, int hedefBanka);

// The banks of the template (SABIT.MDX) whose standard layout the template holds (a person record
// with items), in code order: the ones "&Standartları Yükle" can offer. Empty when the template
// holds none. Throws IsHatasi when there is no template.
QList<BankaKaydi> StandartDesenliBankalar();
// Said once when the template holds no standard layout, with where a layout is made instead.
inline const QString kStandartDesenYok = QStringLiteral(
    "Programla birlikte hiçbir bankanın standart dosya formatı gelmemektedir.\nBankanın dosya formatını bu ekranda "
    "tanımlayınız: Banka Seç, kayıtlara bilgileri ekleyip Kayıt.");

inline const QString kSablondaDesenYok = QStringLiteral("Şablonda bu bankanın standart formatı yok.");
inline const QString kBankaSeciniz = QStringLiteral("Lütfen önce dosya formatı hazırlanacak bankayı seçiniz.");

}  // namespace Banka
