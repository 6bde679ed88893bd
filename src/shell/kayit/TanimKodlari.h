#pragma once
// The reference codes of the shared database (table Tanimlamalar: numbered texts in named groups)
// and the code tables the code picker offers. Plain functions, no widgets: the forms
// Bilgi_Tanimlama and frm_Tanim_Secimi only read their grids and call these.
//
// Every value reaches SQL as a bound parameter; the picker's table name comes from a fixed list
// (KodTablosuAdi), never from the caller's text.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Database.h"

// The code picker's result: the table it listed and the code and text chosen (empty when none).
struct TanimSecimiKaydi {
  QString TabloAdi;
  QString SecilenKod;
  QString SecilenTanim;
};

namespace Tanimlar {

// The four groups of the editor.
inline const QString kGrupSiniflar = QStringLiteral("Sınıflar");
inline const QString kGrupAyrilma = QStringLiteral("Ayrılma");
inline const QString kGrupSaglikKur = QStringLiteral("Sağlık Kur");
inline const QString kGrupBrans = QStringLiteral("Branş");

// Longest text a user may type for a code of the group: 30 in "Ayrılma", 20 in the others.
int AciklamaUzunlugu(const QString& grup);

// One row of the code grid as the user left it: both texts as typed (the code may be empty or
// have a leading zero, the text may be empty).
struct TanimSatiri {
  QString kod;
  QString aciklama;
  friend bool operator==(const TanimSatiri&, const TanimSatiri&) = default;
};

// The groups in index order (group, then code), each once, trimmed.
QStringList TanimGruplari(const mvx::db::Database& sabitDb);
// The codes of one group in code order, trimmed (the code as its number's text).
QList<TanimSatiri> GrupKodlari(const mvx::db::Database& sabitDb, const QString& grup);

// True when the row is written by a save: its trimmed code and its trimmed text are both given.
bool KayitliSatir(const TanimSatiri& satir);
// The code's number: the leading number of the trimmed text ("07" -> 7), 0 when there is none.
qint64 KodDegeri(const QString& kod);

// Two rows (numbered from 1, ilk < ikinci) whose codes read as the same number.
struct MukerrerKod {
  int ilk = 0;
  int ikinci = 0;
};
// The first pair of rows written by a save (KayitliSatir) with the same code; empty and half-filled
// rows are not compared, as they are not written.
std::optional<MukerrerKod> MukerrerKodBul(const QList<TanimSatiri>& satirlar);
// "<i>.satırdaki Tanım kodu ile <j>.satırdaki Tanım kodu aynı."
QString MukerrerKodMesaji(const MukerrerKod& m);
inline const QString kMukerrerKodBasligi = QStringLiteral("Uyarı  (Mükerrer kod girişi)");

// Replaces the codes of the group (trimmed) by the rows written by a save, in one unit of work:
// on any failure the group keeps the rows it had. Throws std::invalid_argument for a duplicate
// code (callers test MukerrerKodBul first and tell the user) and mvx::db::DbError when the
// database refuses.
void GrupKodlariniKaydet(const mvx::db::Database& sabitDb, const QString& grup,
                         const QList<TanimSatiri>& satirlar);

// The default codes, in one unit of work: "Sınıflar" (codes 1..11) and "Ayrılma" (22 reasons) are
// replaced by the standard lists; "Sağlık Kur" and "Branş" get their one default row only when
// they have none, so codes a user added there stay.
void VarsayilanTanimlariYukle(const mvx::db::Database& sabitDb);

// The standard texts: service class 1..11, and the appointment and leaving reasons 1..22 with the
// code each is stored under (1..17, 20, 81..84). Empty text / code 0 outside the range.
QString HizmetSinifiAdi(int sinif);
QString AtamaNedeniAdi(int neden, int* kod = nullptr);

// ---- code picker ------------------------------------------------------------------------------

// The tables the picker reads: "ISKUR_MeslekKodlari", "SGK_BelgeTurleri", "BES_Sirketleri".
const QStringList& KodTablolari();
// The listed name of the table (letter case ignored); empty when the table is not listed.
QString KodTablosuAdi(const QString& tablo);
// The picker's caption for the table; "TANIM SEÇİMİ" for any other.
QString SecimBasligi(const QString& tablo);

// The rows of a listed table, ordered by Kodu: the trimmed Kodu and the trimmed Tanimi (Adi for
// BES_Sirketleri). Throws std::invalid_argument naming the table when it is not listed (nothing
// is read), mvx::db::DbError when the database refuses.
QList<TanimSatiri> KodTablosuOku(const mvx::db::Database& sabitDb, const QString& tablo);

// The first position (from 0) whose text begins with `aranan`, both in Turkish upper case; 0 for
// an empty search text, -1 when no text begins with it.
int AramaKonumu(const QStringList& metinler, const QString& aranan);

}  // namespace Tanimlar
