#pragma once
// Backup archives and their names: the five kinds, the nine rotation slots, the archive name made
// of both, the list text read back from a name, the names of the pieces a removable medium holds,
// and the folders of the program folder the backup and the restore work in.
//
// An archive's name says what it holds and which slot it fills: "78", the kind code, the slot code
// and ".ZIP" (783GPTSI.ZIP is the Monday record backup of an institution whose number ends in 3).
// A later backup of the same kind and slot takes the same name.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Yedek {

// ---- folders under the program folder ------------------------------------------------------

inline const QString kYedekKlasoru = QStringLiteral("YEDEK");      // the archives
inline const QString kGeciciKlasor = QStringLiteral("TEMPYED");    // pieces, staged databases
inline const QString kAcmaKlasoru = QStringLiteral("TEMPYED/YDK");  // members of a restore
inline const QString kKurumlarKlasoru = QStringLiteral("TempKur");  // all-institutions staging

// The piece size of a removable medium (a 1.44 MB diskette).
inline constexpr qint64 kParcaBoyutu = 1457664;
// The most pieces a name can number (one character each: 1..9, A..Z).
inline constexpr int kEnFazlaParca = 35;

// ---- kinds ---------------------------------------------------------------------------------------

enum class Tur {
  Kayit,     // every file of the institution-year folder
  Sabit,     // the shared database SABIT.MDB
  Form,      // the report-design database RAPOR.MDB
  Tumu,      // the databases of the institution-year folder with SABIT.MDB and RAPOR.MDB
  Kurumlar,  // SABIT.MDB, RAPOR.MDB and every institution's payroll database of the year
};

// The caption of the kind on the backup form and on the restore form.
QString YedekAlmaBasligi(Tur tur);
QString YedekAcmaBasligi(Tur tur);

// The kind code: the last digit of the institution number for records, "S", "F", "T" and the
// last digit for whole data, "K" for all institutions.
QString TurKodu(Tur tur, int kurumNo);

// ---- slots -----------------------------------------------------------------------------------

// The captions of the nine slot buttons, index 0..8 (with the blanks that line them up).
const QStringList& SlotBasliklari();
// The slot code of button `indeks` (0..8): the weekday codes, "A" and the month code of the month
// worked `ay` (1..12), "Y" and the year worked `yil` (the month-end and year-end backups are the
// period's, whatever the clock says: a year closed in January keeps its own archive beside the
// next one's). Empty for another index, for the month-end with a month outside 1..12 and for the
// year-end with a year outside 1..9999.
QString SlotKodu(int indeks, int ay, int yil);
// The month codes of months 1..12 ("OCAK", "SBAT", ..., "EKİM" with a dotted capital I).
const QStringList& AyKodlari();

// ---- names ---------------------------------------------------------------------------------

// "78", the kind code and the slot code, without ".ZIP" (empty when there is no slot code); `ay`
// and `yil` are the month and year worked.
QString BuildBackupName(Tur tur, int kurumNo, int slot, int ay, int yil);

// The list text of an archive's file name: the slot letter (the 4th character, the 5th for a
// whole-data name) and the four characters after it, upper-cased the Turkish way, read as a
// weekday, a month or a year; "Bozuk Gün Yedeği" / "Bozuk Ay Yedeği" for an unreadable weekday or
// month; empty for any other letter. `acma`: the restore's list, which adds ", " and the digit
// when the name's third character is a digit (a record archive).
QString ListeMetni(const QString& dosyaAdi, bool tumVeri, bool acma = false);

// The archive name (without ".ZIP") the restore rebuilds from a row's list text: the kind code by
// the chosen kind (for records with other institutions shown, the text's last character), the
// slot code from the text (before its ", "); a text naming no slot gives "ANONE".
QString SelectedBackupName(const QString& satirMetni, Tur tur, int kurumNo, bool digerKurumlar);

// ---- pieces ----------------------------------------------------------------------------------

// The character that numbers a piece: "1".."9", then "A" (10), "B" (11), ... "Z" (35).
QChar ParcaKarakteri(int sayi);
// The number a piece character stands for ("0".."9", a letter: its code minus 55); -1 for others.
int ParcaDegeri(QChar c);
// The name of piece `no` of `sayi` of the archive `yedekAdi`: its name up to and including the
// first dot (the whole name without one) and the two characters. A piece number of 0 counts as 1,
// a count of 0 as the piece number.
QString DiskettePartName(const QString& yedekAdi, int no, int sayi);
// Whether a file name is a backup piece: it begins with "78" and its extension is two piece
// characters (letter case ignored).
bool YedekParcasiMi(const QString& dosyaAdi);
// The pieces a file of `boyut` bytes gives on the medium.
int ParcaSayisi(qint64 boyut);

// ---- listing -------------------------------------------------------------------------------

struct YedekSatiri {
  QString dosyaAdi;
  QString metin;  // "DOSYA ADI": the list text
  qint64 boyut = 0;
  QDateTime tarih;
};

// The archives of the kind in `klasor` (the backup folder or the medium folder): the files whose
// names begin with "78" and the kind code (letter case ignored; for records with `digerKurumlar`
// every "78" name of at least three characters), sorted by name. A missing folder gives none.
std::vector<YedekSatiri> FindPrevBackups(const QString& klasor, Tur tur, int kurumNo,
                                         bool digerKurumlar = false, bool acma = false);

// ---- the archive's comment -------------------------------------------------------------------

// What an archive's comment records: its kind code, the institution and year it was made for, and
// when; for an institution's archive also the institution's identity (Okullar.OkulKimligi) and its
// name then. Written as "Tür: 3; Kurum: 13; Yıl: 2025; Tarih: 15.12.2026 07:30:00; Kimlik: 3F..;
// Ad: BEŞİNCİ OKUL". The identity, not the number, says whose the archive is: the number is the
// institution's place in the list on the day of the backup, which a cancellation moves. Comments of
// archives made before identities were kept have neither (kimlik empty).
struct Aciklama {
  QString turKodu;
  int kurum = 0;
  int yil = 0;
  QDateTime tarih;
  QString kimlik;
  QString kurumAdi;

  QString yaz() const;
  static std::optional<Aciklama> oku(const QString& metin);
};

}  // namespace Yedek
