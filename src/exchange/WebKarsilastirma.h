#pragma once
// How a staged person of the web payroll service differs from the same person's month record in
// a payroll database: the listing check (one answer for an institution or a person, stopping at
// the first difference) and the detail (every changed item with its old and new value). Pure
// functions of the two rows and the staging's code tables; nothing is written.

#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace WebBordro {

// A row read by column name, letter case ignored (the payroll table writes "per_Email").
class Satir {
 public:
  Satir() = default;
  static Satir oku(const mvx::db::Cursor& c);
  QVariant operator[](const QString& sutun) const { return d_.value(sutun.toLower()); }
  void koy(const QString& sutun, const QVariant& deger) { d_.insert(sutun.toLower(), deger); }
  bool bos() const { return d_.isEmpty(); }

 private:
  QHash<QString, QVariant> d_;
};

// The service's code tables of the staging database, read once. An id a table does not hold
// leaves its item uncompared.
struct KodTablolari {
  QHash<qint64, QString> unvanlar, branslar, sendikalar, iller, ilceler;
  static KodTablolari oku(const mvx::db::Database& staging);
};

// The province and district names of the staged ids (empty when the code tables lack them).
struct IlIlce {
  QString ilAdi, ilceAdi;
};
IlIlce IlIlceAdiBul(const KodTablolari& kodlar, qint64 ilId, qint64 ilceId);

// One row of the change list: the item's text, the payroll (old) and the staged (new) value.
struct DegisiklikSatiri {
  QString degisiklik, eski, yeni;
  bool operator==(const DegisiklikSatiri&) const = default;
};
using DegisiklikAlici = std::function<void(const DegisiklikSatiri&)>;

// The expected payroll values of a staged personnel status and leaving code.
struct PersonelDurumu {
  int tur = 0;            // Per_Ucretli
  QString islemKodu;      // Per_Kadro_Durumu
  bool vekil = false;     // Per_Vekilmi
  bool torbaKadro = false;// Per_TorbaKadro
};
PersonelDurumu PersonelDurumuBeklenen(int personelDurumId, int ayrilmaKodu);
// The payroll's service class for a staged HIZMETSINIFID (1 gives 5, 2 gives 1, 3 gives 9,
// 4 gives 4, 5 gives 3, any other 0): the same map for the comparison and the apply.
int HizmetSinifi(int hizmetSinifId);
QString OgrenimDurumu(int ogrenimDurumId);
QString MedeniHal(int medeniHali);

// The records that hang on a staged person, as the staging holds them (the personnel import
// leaves these tables empty; whatever rows they hold are compared).
struct StagedIliskiler {
  std::optional<Satir> nufus;      // the first PersonelNufusBiligileri row
  QList<Satir> icraNafaka;         // PersonelIcraNafaka, by PERSONELICRANAFAKID
  QList<Satir> yabanciDiller;      // PersonelYabanciDilleri, by YabanciDilKodu
  QList<Satir> emekliKesenekleri;  // PersonelEmekliKesenekleri, by Ay
  QList<Satir> yakinlar;           // PersonelYakinlari, by PERSONELYAKINID
};
StagedIliskiler StagedIliskileriOku(const mvx::db::Database& staging, double personelId);

// The payroll's records of the person: promotion start dates, retirement deductions, the active
// month's garnishments by rank and the relatives by rank.
struct BordroIliskiler {
  std::optional<Satir> terfi;
  std::optional<Satir> emekliKesinti;
  QHash<int, Satir> icralar;   // Per_Icra_No -> row of the active month
  QHash<int, Satir> akrabalar; // Per_Yak_Sira -> row
};
BordroIliskiler BordroIliskileriOku(const mvx::db::Database& bordroDb, int perSiraNo, int ay);

// The code maps of the related records.
QString DinMetni(int kod);
QString KanGrubuMetni(int kod);
int CinsiyetKodu(const QString& staged);       // "E" gives 0, any other text 1
QString YakinlikMetni(int kod);
int YararlanmaNedeniKodu(int kod);

// The related records' items, after the master record's, in block order.
void IliskiliFarklar(const Satir& staged, const Satir& bordro, const StagedIliskiler& st, const BordroIliskiler& bd,
                     const KodTablolari& kodlar, QStringList& liste, const DegisiklikAlici& alici = {});

// The detail: the changed items of a staged person against the payroll row of the active month
// (std::nullopt when the person has none), in the item order; each also goes to `alici` when
// given. No payroll row, or one whose Per_Ad is empty, gives "Yeni Atama" alone.
QStringList FarklariGoster(const Satir& staged, const std::optional<Satir>& bordro, const KodTablolari& kodlar,
                           const DegisiklikAlici& alici = {});
// The same, going on with the related records.
QStringList FarklariGoster(const Satir& staged, const std::optional<Satir>& bordro, const KodTablolari& kodlar,
                           const StagedIliskiler& st, const BordroIliskiler& bd, const DegisiklikAlici& alici = {});

// The listing check of one person: true at the first listed item that differs (the postal code
// and the home address included).
bool KisiFarkliMi(const Satir& staged, const Satir& bordro, const KodTablolari& kodlar);

// The listing check of a staged institution against a payroll database: different when the
// number of staged persons is not the number of payroll rows of month `ay`, when a staged
// identity number has no row in that month, or when a person differs.
bool KurumFarkliMi(const mvx::db::Database& staging, qint64 kurumId, const mvx::db::Database& bordroDb, int ay,
                   const KodTablolari& kodlar);

// The payroll row of month `ay` of the person with that identity number; std::nullopt for none.
std::optional<Satir> BordroSatiriTcIle(const mvx::db::Database& bordroDb, int ay, const QString& tcKimlikNo);
// The payroll row of month `ay` of person `perSiraNo`; std::nullopt for none.
std::optional<Satir> BordroSatiri(const mvx::db::Database& bordroDb, int ay, int perSiraNo);

}  // namespace WebBordro
