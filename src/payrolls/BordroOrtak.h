#pragma once
// What the monthly payroll printouts share: the difference periods of the year as the ledger and
// the allowance list offer them, the calendar month a period belongs to, and the person's
// cumulative income-tax base of the year.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "common/Donem.h"
#include "platform/db/Database.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"
#include "payrolls/SonucSatiri.h"

namespace Bordrolar {

// Every difference period of the payroll database, whatever month it belongs to, in period
// order: "Fark", the number, "  (", the name of its month (AyAdiGetir of Sb_Ay), "-", the trimmed
// description and ") " ("Fark3  (MART-Mart farkı) "). Database errors throw.
QStringList YillikFarkListesi(const mvx::db::Database& bordroDb);
// The period number of an item of the difference lists: characters 5 and 6 read as a number
// ("Fark10  (…)" 10, "Fark3  (…)" 3); 0 when they are none.
int FarkNo(const QString& oge);
// The numbers of the items, in list order; items without a number are left out.
QList<int> FarkNolari(const QStringList& ogeler);

// The month each difference period belongs to (Sb_Fark_Ay -> Sb_Ay, the first row of a number).
// Database errors throw.
QHash<int, int> FarkTabanAylari(const mvx::db::Database& bordroDb);


// The person's cumulative income-tax base of the year before the period's month m (::TakvimAyi):
//   Per_EkMatrah_Plus − Per_EkMatrah_Minus of the person's Personel_Genel rows of months 1..m,
//   + Per_AylikGVmatrahi of the Personel_Aylik_Hesap and Personel_Kistel rows of months below m,
//   + Per_AylikGVmatrahi of the person's Personel_Aylik_Hesap row of each difference period that
//     belongs to a month below m (once per period),
//   + Per_GV_Matrahi of the Personel_Terfii rows and GelirVergisiMatrahi of the Ekders_Hesaplari
//     rows of months below m,
//   + with `fazlaMesai`, VergiMatrahi of the Personel_FazlaMesai rows of months below m.
// Every row counts once, also in a difference period. A source that cannot be read is passed
// over (the sum of the others stands); this never throws.
Para KumulatifMatrah(const Donem& donem, qint32 kisiNo, bool fazlaMesai = false);
// The same for every person at once: one query per source.
QHash<qint32, Para> KumulatifMatrahlar(const Donem& donem, bool fazlaMesai = false);

// The pay result whose calculation a document of month `ay` prints the person's grades and
// indicators from: the salary row (with `maas`), else the partial month's (with `kistel`), else
// the row of each of `farkAylari` (month indexes 13..22) in turn. A row the calculation wrote no
// indicators into (Per_FiiliGosterge and Per_FiiliEkGosterge Null) counts as none. Database
// errors throw.
std::optional<SonucSatiri> GostergeSatiri(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay, bool maas,
                                          bool kistel, const QList<int>& farkAylari = {});

// The grades and indicators a document prints, as plain whole numbers (an empty value empty): those of the pay result
// (Per_FiiliDerece, Per_FiiliKademe, Per_FiiliGosterge, Per_FiiliEkGosterge, Per_EmekliDerece,
// Per_EmekliKademe, Per_EmekliGosterge, Per_EmekliEkGosterge) when there is one, else those of
// the person's month row (Per_Derece, Per_Kademe, Per_Gosterge, Per_EkGosterge,
// Per_Muktesep_Derece, Per_Muktesep_Kademe, Per_Muktesep_Gos, Per_Muktesep_EkGos).
// A person without a grade (grade empty or 0: contract and hourly staff) prints no grade, step
// or indicator: `dereceKademe` and `emekliDereceKademe` are then empty.
struct BasilanGostergeler {
  QString derece, kademe, gosterge, ekGosterge, emekliDerece, emekliKademe, emekliGosterge, emekliEkGosterge;
  bool dereceli() const { return !derece.isEmpty() && derece != QLatin1String("0"); }
  bool emekliDereceli() const { return !emekliDerece.isEmpty() && emekliDerece != QLatin1String("0"); }
  // "3/3", empty without a grade.
  QString dereceKademe() const { return dereceli() ? derece + u'/' + kademe : QString(); }
  QString emekliDereceKademe() const { return emekliDereceli() ? emekliDerece + u'/' + emekliKademe : QString(); }
  bool operator==(const BasilanGostergeler&) const = default;
};
BasilanGostergeler Gostergeler(const SonucSatiri& genel, const std::optional<SonucSatiri>& hesap);

// The eight values Gostergeler reads of a result row (or of the person's month row), in the order
// of BasilanGostergeler, as amounts with their Null values marked: a row read once for a whole
// document keeps them without its texts. A column the row lacks is Null.
struct GostergeDegerleri {
  std::array<Para, 8> deger{};
  quint8 bos = 0xFF;  // bit i: value i is Null
  bool operator==(const GostergeDegerleri&) const = default;
  // Whether the calculation wrote its indicators (GostergesiVar): Per_FiiliGosterge or
  // Per_FiiliEkGosterge is not Null.
  bool gostergesiVar() const { return (bos & 0b1100) != 0b1100; }
  // The result's columns (Per_FiiliDerece .. Per_EmekliEkGosterge) and the month row's
  // (Per_Derece .. Per_Muktesep_EkGos), in that order.
  static const std::array<QString, 8>& hesapSutunlari();
  static const std::array<QString, 8>& kayitSutunlari();
  static GostergeDegerleri hesaptan(const SonucSatiri& hesap);
  static GostergeDegerleri kayittan(const SonucSatiri& genel);
};

// A document of several months with one place for the grades (the ledger, the yearly pension
// payroll): the grades of the latest of months 1..`sonAy` that has a result of the kinds
// (`farklar`: the difference periods chosen, as month index and calendar month), `ay` that month
// (0 when none has: the record's grades, `genel`), and `ayAdi` its name when another of those
// months was paid at other grades (empty when all were paid alike).
struct SonAyGostergeleri {
  BasilanGostergeler g;
  int ay = 0;
  QString ayAdi;
};
SonAyGostergeleri SonAyinGostergeleri(const mvx::db::Database& bordroDb, const SonucSatiri& genel, qint32 kisiNo, int sonAy,
                                      bool maas, bool kistel, const QList<std::pair<int, int>>& farklar);
// The same for every person of a document at once: each table's rows of every month wanted read in
// one pass, then a person's grades found without a query. Database errors throw when it is made.
class SonAyGostergeTablosu {
 public:
  SonAyGostergeTablosu(const mvx::db::Database& bordroDb, int sonAy, bool maas, bool kistel,
                       const QList<std::pair<int, int>>& farklar);
  SonAyGostergeleri kisi(const SonucSatiri& genel, qint32 kisiNo) const;

  // The same choice over rows the document read itself (with its amounts, in one pass): nothing is
  // read here. `bul(kistel, ay, hedef)` fills `hedef` with the grades of the person's first row
  // of month index `ay` of the salary table (kistel false) or of the partial month's, and says
  // whether there is such a row.
  enum class Kaynak { Maas, Kistel };
  using SatirBul = std::function<bool(Kaynak, int ay, GostergeDegerleri& hedef)>;
  SonAyGostergeTablosu(int sonAy, bool maas, bool kistel, const QList<std::pair<int, int>>& farklar);
  SonAyGostergeleri kisi(const GostergeDegerleri& kayit, const SatirBul& bul) const;

 private:
  static quint64 anahtar(int ay, qint32 kisiNo) { return (quint64(quint32(ay)) << 32) | quint32(kisiNo); }
  int sonAy_ = 0;
  bool maas_ = false, kistel_ = false;
  std::vector<QList<int>> farklar_;                   // months 1..sonAy: the difference periods paid for it
  QHash<quint64, GostergeDegerleri> maasSatirlari_;   // a person's first row of a month (anahtar)
  QHash<quint64, GostergeDegerleri> kistelSatirlari_;
};
// Whether the calculation wrote its indicators into a result row (GostergeSatiri passes over a
// row without them).
bool GostergesiVar(const SonucSatiri& hesap);
// GostergeSatiri for every person of the month at once (one query per table and month); each row
// holds what Gostergeler reads (the person's number and the grades and indicators), no more.
QHash<qint32, SonucSatiri> GostergeSatirlari(const mvx::db::Database& bordroDb, int ay, bool maas, bool kistel,
                                             const QList<int>& farkAylari = {});
// The month's personnel rows (Personel_Genel of `ay`) by person, as Gostergeler reads them.
QHash<qint32, SonucSatiri> KayitSatirlari(const mvx::db::Database& bordroDb, int ay);
// The same for the persons in `kisiler` alone: the other rows are passed over, not read.
QHash<qint32, SonucSatiri> KayitSatirlari(const mvx::db::Database& bordroDb, int ay, const QSet<qint32>& kisiler);

// The children the child allowance of month `ay` (a month index; a difference period's children
// are those of its calendar month) pays the person for, by age group, as the salary counts them:
// the record's counts, or with the month's automatic switch the relatives', at most the month's
// cap, the disabled first; none for a person the allowance never pays (kind 11, the spouse takes
// it). Every printed document takes its child counts from here. Database errors throw.
struct OdenenCocukSayilari {
  int alti = 0, yedi = 0;                // not disabled: under six, six and over
  int engelliAlti = 0, engelliYedi = 0;  // disabled
  int altiToplam() const { return alti + engelliAlti; }  // every child under six
  int yediToplam() const { return yedi + engelliYedi; }  // every child of six and over
  int toplam() const { return altiToplam() + yediToplam(); }
  bool operator==(const OdenenCocukSayilari&) const = default;
};
OdenenCocukSayilari OdenenCocuklar(const Donem& donem, qint32 kisiNo, int ay);
// The same for every person of the month's personnel rows.
QHash<qint32, OdenenCocukSayilari> OdenenCocuklar(const Donem& donem, int ay);
// The same for the personnel rows of month `ay` given (KayitSatirlari, or some of them), read once
// by the caller.
QHash<qint32, OdenenCocukSayilari> OdenenCocuklar(const Donem& donem, int ay, const QHash<qint32, SonucSatiri>& kayitlar);

// Prepares the person grid of a list: no rows, the columns with their headers, every column
// read-only but the tick column, the columns of figures right-aligned.
void SecimTablosuHazirla(mvx::grid::Sheet& tablo, const QStringList& basliklar, int isaretSutunu,
                         const QList<int>& sayiSutunlari);

}  // namespace Bordrolar
