#pragma once
// The import of extra-lesson hours from the workbook of the public spending system, without a
// window: the column settings and the mapping of the workbook's lesson groups (day, night,
// weekend) to the month's kinds, the name split and the person match, reading the rows of a
// worksheet and storing one row (the person's hours of the month replace what he had, and his
// result goes until the month is calculated again).
//
// The workbook's day block holds, for every day of the period, one column per group present
// ("Var" 1), in the mapping rows' order; a present group without a kind of the month is read over
// and not stored. A cell holds hours when it is empty (0), a whole number, or a text holding one;
// a row holding any other cell (a fraction, a text, an error value, a formula without a value, a
// date, a boolean), or hours a person's days cannot hold (EkDersSaatKurali.h), is refused with its
// reason, named by its row and value. Read day by day, a row whose days do not add up to a group's total
// is refused when it is stored, naming the group: the totals are what is stored, the days beside
// them.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "common/CakismaDenetimi.h"
#include "common/Donem.h"
#include "extralessons/EkDersKaydi.h"
#include "platform/db/Database.h"

namespace Module_EkDers {

inline const QString kExcelKolonlariDosyasi = QStringLiteral("EkdersExcelKolonlari.SS3");
inline const QString kExcelKarsiliklariDosyasi = QStringLiteral("EkdersExcelKarsiliklari.SS3");

// The column settings (the five values of "EXCEL DOSYASI KOLON NUMARALARI").
struct ExcelKolonAyarlari {
  QString Sayfa = QStringLiteral("Worksheet1");
  int BaslangicSatiri = 4;
  int AdKolonu = 1;
  int SoyadKolonu = 1;
  int PuantajBaslangic = 7;
  int TcKolonu = 0;  // the column of the identity number, 0 none: it tells namesakes apart
  // The whole name stands in the name cell.
  bool TekHucreAd() const { return SoyadKolonu == 0 || SoyadKolonu == AdKolonu; }
};
// The defaults as the settings grid shows them, row by row (the sixth, the identity-number
// column, 0: the workbook has none).
QStringList VarsayilanKolonDegerleri();
// The six texts of the settings grid into `a` (a settings file of five rows reads the sixth 0): an empty sheet name reads "1", an empty or 0 start
// row 1, other empty numbers 0. A number box holding anything but digits gives the message naming
// it (and `a` is left as it was).
std::optional<QString> KolonAyarlariniOku(const QStringList& degerler, ExcelKolonAyarlari& a);

// The last row and column a workbook has (an .xlsx; an .xls has fewer): a settings box beyond
// them is refused.
inline constexpr int kExcelEnCokSatir = 1048576;
inline constexpr int kExcelEnCokSutun = 16384;

// A mapping row: the group's code in the day captions, present in the workbook, the workbook
// column of its total hours (0 none), the kind it feeds (0 none).
struct ExcelGrubu {
  QString Adi;
  QString Kodu;
  bool Var = true;
  int ToplamKolonu = 0;
  int TurKodu = 0;
};
// " Gündüz" GN 1 4, " Gece" GC 1 5, " Hafta Sonu" HS 1 6, no kinds.
std::vector<ExcelGrubu> VarsayilanGruplar();
// The kind cell of a mapping row: the kind's code as two digits, "-" and its name.
QString TurSecenegi(const EkDersTuru& t);
// The "Top Kol" cell of a mapping row: empty 0, a column number 0 .. kExcelEnCokSutun; otherwise
// the refusal naming the group ("Gündüz satırının \"Top Kol\" değeri ... olmalıdır (...)."), and
// TopKolonu gives 0 for it.
std::optional<QString> TopKolonuHatasi(const QString& grup, const QString& metin);
int TopKolonu(const QString& metin);
// The kind code at the head of a kind cell ("02-Gece" -> 2); 0 when there is none.
int TurSecenegiKodu(const QString& hucre);

// A group present in the workbook, in mapping-row order.
struct ExcelGirisi {
  int Grup = 0;          // 0-based mapping row
  int Tur = -1;          // 0-based kind of the set-up; -1: the month has no such kind
  QString GrupKodu;
  int ToplamKolonu = 0;
  int DetayKolonu = 5;   // the detail column of its total: 5, 6, 7 by mapping row
};
std::vector<ExcelGirisi> ExcelGirisleri(const EkDersDonemBilgisi& k, const std::vector<ExcelGrubu>& gruplar);
// The names of the groups present without a kind of the month (read over, not stored).
QStringList EslesmeyenGruplar(const std::vector<ExcelGrubu>& gruplar, const std::vector<ExcelGirisi>& girisler);

// A-Z, a-z, the Turkish letters Ç ç Ğ ğ İ ı Ö ö Ş ş Ü ü.
bool HarfMi(QChar c);
// AdSoyadAyir: the text up to its last letter, split at the last separator (`son`) or at the one
// before it; {first name, surname}, both empty when there is nothing to split.
std::pair<QString, QString> AdSoyadAyir(const QString& metin, QChar ayirici, bool son);

// The persons of a month by name. Names equal in capitals (upper-cased the Turkish way, the
// platform's folding, or plainly, for a name typed without the Turkish letters) are one name: its
// persons are namesakes whatever their letter case. A name that more persons of the month have
// matches none of them (`adaslar` names their numbers) unless an identity number given picks one
// of them, among all of them.
class PersonelEslestirici {
 public:
  PersonelEslestirici(const mvx::db::Database& db, int ay);
  struct Sonuc {
    qint32 No = 0;               // 0: nobody, or more than one
    QList<qint32> Adaslar;       // the persons of that name when more than one has it
    bool TcTutmuyor = false;     // an identity number given, held by none of the name
    Cakisma::Kisi Kisi;          // the person matched as read (number, month, identity number, names)
  };
  Sonuc bul(const QString& ad, const QString& soyad, const QString& tcKimlikNo = {}) const;

 private:
  struct Kisi {
    qint32 No;
    QString Ad, Soyad, Tc;
  };
  std::vector<Kisi> kisiler_;
  int ay_;
};

// A row read from the workbook.
struct ExcelSatiri {
  int ExcelSatirNo = 0;
  bool Secili = true;
  QString Adi, Soyadi;
  qint32 No = 0;                     // 0: nobody of the month matches
  std::array<double, 3> Toplamlar{};  // by mapping row
  double Toplam = 0;
  std::vector<double> Gunler;        // day by day, the present groups in order within a day
  bool GunBazinda = false;           // read day by day: stored day by day
  QString Hata;                      // why the row cannot be stored ("" when it can)
  QList<int> EkSatirlar;             // the person's further workbook rows added into this one
  // The person matched, as read with the rows: the save writes his hours only while he still holds
  // No (a Numaralama::KisiBirimi of him), never on whoever holds it after another copy's
  // cancellation, transfer or restore.
  Cakisma::Kisi Kisi;
};
// "Excel satır 4 (AYŞE DOĞ)", "Excel satır 4 ve 7 (AYŞE DOĞ)" for a person's rows together.
QString ExcelSatirAdi(const ExcelSatiri& s);

struct ExcelOkumaSonucu {
  enum class Durum { Tamam, DosyaYok, Okunamadi, CokBuyuk, Bozuk, SayfaYok, GunBloguYok, Sifreli, EskiBicim };
  Durum durum = Durum::Tamam;
  std::vector<ExcelSatiri> satirlar;
  QString eskiBicim;  // EskiBicim: what the workbook is ("Excel 5/95", "Excel 4.0")
};
// The message of a failed reading, naming the file (and the sheet; an old workbook by `eskiBicim`).
QString OkumaHatasi(ExcelOkumaSonucu::Durum d, const QString& yol, const QString& sayfa,
                    const QString& eskiBicim = {});

// ExcelDosyasiniOku: the rows from the start row on until the third empty name cell in a row;
// `puantaj` also reads the day block (refused, GunBloguYok, when the settings give it no column).
// `ilerleme` hears of each workbook row.
ExcelOkumaSonucu ExcelDosyasiniOku(const mvx::db::Database& db, int ay, const EkDersDonemBilgisi& k,
                                   const ExcelKolonAyarlari& a, const std::vector<ExcelGirisi>& girisler,
                                   bool puantaj, const QString& yol,
                                   const std::function<void(int excelSatiri)>& ilerleme = {});

// The notes of the rows a save passes over unticked: each row the reader unticked with its reason,
// then the rows the user left unticked in one line by their workbook rows.
QStringList IsaretsizSatirNotlari(const std::vector<const ExcelSatiri*>& satirlar);

// The ticked rows of one save as one row per person: a person the workbook lists more than once
// (a teacher once per course) gets all his rows' hours added together (the totals, and the days of
// rows read day by day), held to the rule of a person's hours as one; a row of his that cannot be
// stored refuses them all, naming them. Rows without a person come back as they are, in order.
std::vector<ExcelSatiri> KisiyeGoreBirlestir(const std::vector<const ExcelSatiri*>& satirlar);

// The rows of one save (every row of the sheet, each with whether it is ticked) sorted: a person's
// rows are judged together, so a row the reader refused (unticked with its reason) of a person who
// has ticked rows goes with them, and refuses them all, naming every row of his. `kisiler`: what
// to store (KisiyeGoreBirlestir; rows without a person as they are), `isaretsizler`: the other
// unticked rows (IsaretsizSatirNotlari).
struct KayitSecimi {
  std::vector<ExcelSatiri> kisiler;
  std::vector<const ExcelSatiri*> isaretsizler;
};
KayitSecimi KayitSecimiYap(const std::vector<std::pair<const ExcelSatiri*, bool>>& satirlar);

// The hours a row stores over the kinds of the month (read day by day, its days'): what the weekly
// bound (EkDersSaatKurali.h, HaftalikSiniriAsiyor) is asked about before the save.
qint64 ExcelSatirSaati(const std::vector<ExcelGirisi>& girisler, const ExcelSatiri& s);

// SatiriKaydet: the person's rows of working month `ay` (and of the earlier part of a split
// January or July) go, and the present groups' totals are written as each kind's hours; a row read
// day by day also gets its day rows (the days before the 1st, with their hours, under the earlier
// part). The row is stored in the way it was read, whatever the screen's choice is now. One unit
// of work. A row that cannot be stored (no person, a reason, days that do not add up to the
// totals, a difference period) throws IsHatasi with its message and leaves the person's hours as
// they were. Inside a save of many (ExcelSatirlariniKaydet) the unit is a savepoint of the save's. The row's person (ExcelSatiri::Kisi) is checked inside that unit of work: his number
// is no longer his, Numaralama::NumaraKaydi naming him, nothing written.
void ExcelSatiriniKaydet(const mvx::db::Database& db, const Donem& donem, const EkDersDonemBilgisi& k,
                         const std::vector<ExcelGirisi>& girisler, const ExcelSatiri& satir);

// KAYIT: the persons of one save (KayitSecimiYap's `kisiler`) stored as one unit of work, each
// person a savepoint of it (ExcelSatiriniKaydet): a person refused (IsHatasi: his row's reason,
// the rule of his hours, his number no longer his) is rolled back alone and named in
// `reddedilenler`, the others go on. A failure of the database (at a person or at the commit)
// drops the whole save: nothing of it is kept, `kaydedilen` is 0 and `hata` says why, naming the
// person it failed at. `ilerleme` hears of each person (1-based) before his save.
struct ExcelKayitSonucu {
  int kaydedilen = 0;
  QStringList reddedilenler;
  QString hata;  // the save was dropped whole: why ("" when it was kept)
};
ExcelKayitSonucu ExcelSatirlariniKaydet(const mvx::db::Database& db, const Donem& donem, const EkDersDonemBilgisi& k,
                                       const std::vector<ExcelGirisi>& girisler,
                                       const std::vector<ExcelSatiri>& kisiler,
                                       const std::function<void(int sira, int toplam)>& ilerleme = {});

}  // namespace Module_EkDers
