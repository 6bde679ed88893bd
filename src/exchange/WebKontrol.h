#pragma once
// What the comparison screen lists: the staged institutions that differ from their payroll
// databases, the staged persons of one that differ, and the change list over all of them. Each
// payroll database is opened read-only under a connection of the caller's thread; the period in
// force is never switched.

#include "common/ListeIlerleme.h"
#include "exchange/WebBordroHazirlik.h"
#include "exchange/WebKarsilastirma.h"

#include <QList>
#include <QString>

namespace WebBordro {

// A row of the institution grid.
struct FarkliKurum {
  int no = 0;
  QString ad;
  qint64 kisiSayiFarki = 0;   // staged persons minus payroll rows of the month
  QString mebKodu;
  qint64 kurumId = 0;
  bool operator==(const FarkliKurum&) const = default;
};

// A row of the person grid: a staged person who differs. perSiraNo is 0 for one without a payroll
// row in the month (the detail then shows "Yeni Atama").
struct FarkliKisi {
  int perSiraNo = 0;
  QString adSoyad;
  double personelId = 0;
  bool operator==(const FarkliKisi&) const = default;
};

// A row of the change list.
struct DegisiklikListesiSatiri {
  QString kurumAdi, vergiNo, tcKimlikNo, personelAdi, degisiklik, eskiBilgi, yeniBilgi;
  bool operator==(const DegisiklikListesiSatiri&) const = default;
};

// The comparison's period: the program folder, the working year and the active month, and the
// shared database (a connection of the calling thread).
struct KontrolDonemi {
  QString programYolu;
  int yil = 0;
  int ay = 0;
  mvx::db::Database sabitDb;
};

// The staged institutions known in Okullar whose payroll database of the year exists and differs,
// in KURUMID order. The institution bar counts those compared ("n/i (number-name)").
QList<FarkliKurum> KurumListesiniDoldur(const KontrolDonemi& d, mvx::liste::ListeIlerleme& ilerleme);

// The differing staged persons of a staged institution, by PERSONELID.
QList<FarkliKisi> PersonelListesiniDoldur(const mvx::db::Database& staging, qint64 kurumId,
                                          const mvx::db::Database& bordroDb, int ay, const KodTablolari& kodlar);

// The detail of one staged person: the master record and the related records, each change also
// to `alici`.
QStringList KisiFarklari(const mvx::db::Database& staging, const mvx::db::Database& bordroDb, int ay,
                         const FarkliKisi& kisi, qint64 kurumId, const KodTablolari& kodlar,
                         const DegisiklikAlici& alici = {});

// The change list over the institutions given (those of the institution grid), their persons
// and every changed item. The institution bar counts institutions, the person bar persons; a stop
// request ends it between persons.
QList<DegisiklikListesiSatiri> DegisiklikListesiHazirla(const KontrolDonemi& d, const QList<FarkliKurum>& kurumlar,
                                                        mvx::liste::ListeIlerleme& ilerleme);

}  // namespace WebBordro
