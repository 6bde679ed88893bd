#pragma once
// The SGK code tables of the shared database (work branches, document kinds, duty codes,
// insurance branches, occupation codes) as the screen "SGK Tanımları" keeps them, and the
// personnel kinds' SGK attributes (PersonelTurleri), read and written through one repository by
// every screen that shows or sets them.
//
// A group is saved whole in one unit of work: its rows replace the table's, so a failure leaves
// the table as it was. Numeric codes are whole numbers 0 to 255 ("05" is 5; an empty code is 0);
// an occupation code is a text of at most 10 characters ("2321.56" as typed). A row without a
// description is left out (that is how a code is removed); of two rows with the same code the
// later one is kept.

#include <QList>
#include <QString>
#include <optional>

#include "platform/db/Database.h"

namespace SgkTanimlari {

struct Grup {
  QString tablo;        // CSGB_IsKollari, SGK_BelgeTurleri, ...
  QString ad;           // "CSGB İs Kolları", ... (the screen's row)
  bool metinKodu;       // ISKUR_MeslekKodlari: the code is a text
  int tanimUzunlugu;    // longest description the screen takes (100, 250 for document kinds)
  int kodUzunlugu;      // longest code text (3 for numeric codes, 10 for occupation codes)
};
// The five groups in screen order (rows 1 to 5).
const QList<Grup>& Gruplar();
// The group of a table; std::nullopt for another table.
std::optional<Grup> GrupBul(const QString& tablo);

struct Satir {
  QString kodu;
  QString tanimi;
  bool operator==(const Satir&) const = default;
};
// The table's rows in code order, codes as text. Database errors throw.
QList<Satir> Oku(const mvx::db::Database& sabitDb, const Grup& grup);

// Why a group cannot be saved: the grid row (1-based) and the message.
struct Red {
  int satir = 0;
  QString mesaj;
};
std::optional<Red> Denetle(const Grup& grup, const QList<Satir>& satirlar);
// Saves the group (after Denetle, which it runs again: a refusal throws IsHatasi). Returns the
// number of rows stored.
int Kaydet(const mvx::db::Database& sabitDb, const Grup& grup, const QList<Satir>& satirlar);
// Replaces the table's rows by those of the same table of the template `sablonYolu`, in one unit
// of work. Errors throw.
void VarsayilanlariYukle(const mvx::db::Database& sabitDb, const QString& sablonYolu, const Grup& grup);

}  // namespace SgkTanimlari

namespace PersonelTurleri {

// A personnel kind's SGK attributes (PersonelTurleri, one row per Per_Ucretli 0..12).
struct Kayit {
  int kodu = 0;
  QString tanimi;
  QString kanunNo;
  int belgeTuru = 0;    // a Kodu of SGK_BelgeTurleri, 0 for none
  int gorevKodu = 0;    // a Kodu of SGK_GorevKodlari
  int sigortaKolu = 0;  // a Kodu of SGK_SigortaKollari
  bool operator==(const Kayit&) const = default;
};
// The row of kind `kodu`; std::nullopt when there is none. Database errors throw.
std::optional<Kayit> Oku(const mvx::db::Database& sabitDb, int kodu);
// The law number a kind of document kind `belgeTuru` is declared under when its own is empty: the
// one law number the kinds of that document kind carry in the kind list (the list shipped gives
// "00000", no law number, to the hourly and retired staff of document kinds 13 and 2); empty when
// none carries one or they differ. Database errors throw.
QString VarsayilanKanunNo(const mvx::db::Database& sabitDb, int belgeTuru);
// The kinds the declaration screens edit: code, name, law number and document kind.
struct TurSatiri {
  int kodu = 0;
  QString tanimi;
  QString kanunNo;    // trimmed when stored
  int belgeTuru = 0;
  bool operator==(const TurSatiri&) const = default;
};
// Writes the rows whose stored code, name, law number or document kind differ (a missing kind is
// added) in one unit of work; the duty code and branch of a kind stay. Returns the number of rows
// written (0: nothing differed and nothing was written). Database errors throw.
int TurleriKaydet(const mvx::db::Database& sabitDb, const QList<TurSatiri>& satirlar);
// The duty code and insurance branch of kind `kodu` (the job notices write them); a missing kind
// is added under the name `tanimi`. Database errors throw.
void SgkNitelikleriniKaydet(const mvx::db::Database& sabitDb, int kodu, const QString& tanimi, int gorevKodu,
                            int sigortaKolu);

}  // namespace PersonelTurleri
