#pragma once
// The staging database BordroKnt.Mdb of the web payroll service's exports, in the folder
// TolvekNet of the program folder, and the reading of a personnel export into it.
//
// A reading first checks its data sets and the template WebBordro.mdx, builds the new staging
// beside the old one (BordroKnt.Mdb.yeni), reads each data set in one unit of work, and renames
// the new file over the old one only when everything was read: a stop, a faulty file or a killed
// program leaves the last staging as it was.

#include "common/ListeIlerleme.h"
#include "exchange/WebVeriSetleri.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace WebBordro {

inline constexpr const char* kStagingAdi = "BordroKnt.Mdb";

// The folders and files of the import, under the program folder.
QString TolvekKlasoru(const QString& programYolu);   // <program>/TolvekNet
QString XmlKlasoru(const QString& programYolu);      // <program>/TolvekNet/Xml
QString StagingYolu(const QString& programYolu);     // <program>/TolvekNet/BordroKnt.Mdb
// Opens the staging database at `yol` read-only under connection `baglanti`, refusing (and
// closing again) a file that carries objects of its own (genelmodule::YabanciNesneyiReddet).
mvx::db::Database StagingAc(const QString& yol, const QString& baglanti);
// Creates TolvekNet and TolvekNet/Xml (owner-only) when missing; false when it cannot, or when
// either is a link or not a folder (another copy's doing: nothing is written or read through it),
// with `hata` naming why.
bool KlasorleriHazirla(const QString& programYolu, QString* hata = nullptr);
// Why TolvekNet/Xml cannot be used now (a link or a file on its way), or empty.
QString KlasorSorunu(const QString& programYolu);

// An institution of the shared database.
struct OkulBilgisi {
  int no = 0;
  QString ad;   // trimmed
};

// The institutions of Okullar by their MEB code (trimmed), read once: the lookup of
// MebKodundanKurumBul and KurumBul. A code shared by several institutions finds the lowest
// OkulNo; an empty code finds none.
class MebKodlari {
 public:
  static MebKodlari oku(const mvx::db::Database& sabitDb);
  std::optional<OkulBilgisi> bul(const QString& mebKodu) const;

 private:
  QHash<QString, OkulBilgisi> kodlar_;
};
std::optional<OkulBilgisi> MebKodundanKurumBul(const MebKodlari& kodlar, const QString& mebKodu);

// A row of the import form's institution grid: a staged institution known in Okullar.
struct StagingKurumu {
  int kurumNo = 0;
  QString kurumAdi;
  qint64 kurumId = 0;   // the service's KURUMID
  QString mebKodu;
};
// The staged institutions whose MEB code is known, in MEB-code order; empty when there is no
// staging database. Throws mvx::db::DbError when the staging database cannot be read.
QList<StagingKurumu> StagingKurumlari(const QString& programYolu, const MebKodlari& kodlar);
// The staged institutions whose MEB code is not any institution's MEB school code (kurumNo 0, the
// staged name): matched by that code only, they are neither listed nor compared until it is typed.
QList<StagingKurumu> EslesmeyenKurumlar(const QString& programYolu, const MebKodlari& kodlar);
// The text naming them, with where their codes are typed; empty when every code is known.
QString EslesmeyenKurumlarMetni(const QList<StagingKurumu>& kurumlar);
// Whether TolvekNet/Xml holds the two data sets of a reading (a reading deletes them).
bool PersonelVeriSetleriVar(const QString& programYolu);

// What a reading did.
struct HazirlikRaporu {
  enum class Sonuc {
    Tamam,        // the staging was replaced
    Reddedildi,   // a data set or the template is missing: nothing was read
    Bozuk,        // a data set is faulty: the last staging stays
    Durduruldu,   // stopped by the user: the last staging stays
    Hata,         // the staging could not be built or written: the last staging stays
  };
  Sonuc sonuc = Sonuc::Tamam;
  QString baslik;            // the title of the box to show (empty for the program's own)
  QString mesaj;             // the box to show; empty for a clean reading
  int kurumSayisi = 0;       // institutions stored
  int personelSayisi = 0;    // persons stored
  QStringList atlananlar;    // records not stored, each with its reason
};

// Reads TolvekNet/Xml/Kurumlar.Xml and Personeller.Xml into a new staging database made from the
// template `sablonYolu` and deletes the two files when it is in place. Progress: the institution bar
// counts institutions ("Kurum Bilgileri Aktarılıyor"), the selection bar persons ("Personel
// Bilgileri Aktarılıyor"); a stop request is honoured between records.
HazirlikRaporu PersonelBilgileriniHazirla(const QString& programYolu, const QString& sablonYolu,
                                          mvx::liste::ListeIlerleme* ilerleme = nullptr);

// The template to read with: WebBordro.mdx of the template folders (never the program folder).
std::optional<QString> WebBordroSablonu(const QString& programYolu);

// ---- the extra-lesson export ---------------------------------------------------------------------

// An institution of Okullar whose payroll database of the working year exists, in OkulNo order.
struct KurumListesiGirdisi {
  int no = 0;
  QString ad;          // trimmed
  QString bordroYolu;
  QString kimlik;      // the institution's identity as listed (empty: known by its name)
  bool operator==(const KurumListesiGirdisi&) const = default;
};
QList<KurumListesiGirdisi> KurumListesiOlustur(const QString& programYolu, const mvx::db::Database& sabitDb, int yil);

// Where each identity number stands in month `ay`: the first institution of the list (OkulNo
// order) whose payroll database has a row of that month with that number, and the row's person
// number. Read once per staging run, each database opened read-only once.
class KimlikHaritasi {
 public:
  static KimlikHaritasi oku(const QList<KurumListesiGirdisi>& kurumlar, int ay);
  struct Yer {
    int kurumNo = 0;
    int perSiraNo = 0;
  };
  // {0, 0} for an empty or unknown number.
  Yer PersonelKurumBul(const QString& tcKimlikNo) const;
  // The institutions read, as listed (number, name): the staging keeps them beside the rows.
  const QList<KurumListesiGirdisi>& kurumlar() const { return kurumlar_; }

 private:
  QHash<QString, Yer> yerler_;
  QList<KurumListesiGirdisi> kurumlar_;
};

// Reads TolvekNet/Xml/Kurumlar.Xml, Toplam_1.Xml, Toplam_2.Xml, Puantaj_1.Xml and Puantaj_2.Xml
// into a new staging database (as PersonelBilgileriniHazirla does: checked first, built beside the
// last one, one unit of work per file, renamed when whole), each total and day row with the
// institution and person its identity number finds in `kimlikler`; then deletes every .Xml file
// of the folder. The institutions file and at least one of the four others must be there; a
// missing one of those is named in the closing message. A record without an identity number is
// skipped and named. Numbers are read by the export's rule (XmlSayiOku); an hours value (a day's
// hours, a total's five kinds) that is no number or no whole number refuses the reading (Bozuk),
// naming the file, the institution's MEB code, the identity number, the day and the value as
// written: the last staging stays. Progress, each file counted from 0: institutions on the institution bar, totals
// on the selection bar, day rows on the person bar, each under its caption.
HazirlikRaporu EkDersBilgileriniHazirla(const QString& programYolu, const QString& sablonYolu,
                                        const KimlikHaritasi& kimlikler, mvx::liste::ListeIlerleme* ilerleme = nullptr);

}  // namespace WebBordro
