// The service-record database Qoz.mdb of an institution (one for all its years) and its template
// Qoz.mdx: the teacher cards and the service lines. Nothing upgrades this database: a missing file
// is copied from the template, an existing one is used as it is.

#include "platform/db/Schema.h"
#include "schema/SabitDbYardimci.h"
#include "schema/VeriKontrolu.h"

namespace Sema {

using mvx::db::ColumnDef;
using mvx::db::ColumnType;
using mvx::db::IndexDef;
using mvx::db::TableDef;
using sabit::indeks;

namespace {

ColumnDef metinAlani(const char* ad, int uzunluk) { return {QString::fromLatin1(ad), ColumnType::Text, uzunluk}; }

const QList<TableDef>& qozTablolari() {
  static const QList<TableDef> t = [] {
    QList<TableDef> l;
    // The teacher card: one row per teacher and name. Dates are texts yyyyMMdd.
    l << TableDef{QStringLiteral("Qoz_Ogretmen"),
                  {metinAlani("Qoz_Ogrt_Mebsis_No", 20), metinAlani("Qoz_ogrt_adi", 30), metinAlani("Qoz_ogrt_soyadi", 30),
                   metinAlani("Qoz_Ogrt_Hc_Ogrenim_Durumu_Ilk", 30), metinAlani("Qoz_Ogrt_Hc_Ogrenim_Deg", 50),
                   metinAlani("Qoz_Ogrt_Hc_Ogrenim_Deg_Tarihi", 8), metinAlani("Qoz_Ogrt_Hc_Son_Aylik_Tar", 8),
                   metinAlani("Qoz_Ogrt_Hc_Borc_Kanun_No", 20), metinAlani("Qoz_Ogrt_Hc_Borc_Kanun_Sure", 30),
                   metinAlani("Qoz_Ogrt_Hc_Kes_Iade_Tarih", 8), metinAlani("Qoz_Ogrt_Hc_Onceden_Aylik_Tar", 8),
                   metinAlani("Qoz_Ogrt_Hc_Hizmet_Ihya_Tarih", 8)},
                  {indeks("Qoz_Ogrt_Index1", {"Qoz_Ogrt_Mebsis_No", "Qoz_ogrt_soyadi", "Qoz_ogrt_adi"})}};
    // The service lines: one row per post of a teacher.
    l << TableDef{QStringLiteral("Qoz_Hizmet_Cetveli"),
                  {metinAlani("Qoz_Hc_Mebsis_No", 20), ColumnDef{QStringLiteral("Qoz_Hc_sira"), ColumnType::Long},
                   metinAlani("Qoz_Hc_Gorec_il", 30), metinAlani("Qoz_Hc_ilce", 30), metinAlani("Qoz_Hc_Gorev_Yeri", 50),
                   metinAlani("Qoz_Hc_Gorev", 10), metinAlani("Qoz_Hc_Derece", 10), metinAlani("Qoz_Hc_Kademe", 10),
                   metinAlani("Qoz_Hc_Gosterge", 10), metinAlani("Qoz_Hc_Yevmiye", 15), metinAlani("Qoz_Hc_EmDerece", 10),
                   metinAlani("Qoz_Hc_EmKademe", 10), ColumnDef{QStringLiteral("Qoz_Hc_Tutar"), ColumnType::Currency},
                   metinAlani("Qoz_Hc_Bas_Tarih", 8), metinAlani("Qoz_Hc_Bit_Tarih", 8), metinAlani("Qoz_Hc_Ayrilis", 30),
                   metinAlani("Qoz_Hc_Atama_Cins", 30), metinAlani("Qoz_Hc_Atama_Tarih", 8), metinAlani("Qoz_Hc_Atama_Sayi", 30),
                   metinAlani("Qoz_Hc_Dosya_No", 20), metinAlani("Qoz_Hc_Ad", 30), metinAlani("Qoz_Hc_Soyad", 30)},
                  {indeks("Qoz_Hc_Index1", {"Qoz_Hc_Mebsis_No", "Qoz_Hc_sira"})}};
    return l;
  }();
  return t;
}

}  // namespace

void QozTemelTablolar(const mvx::db::Database& db) { sabit::EksikTablolariOlustur(db, qozTablolari()); }

void QozKontrol(KontrolBaglami& k) {
  Adim(k, QStringLiteral("Hizmet cetveli tabloları"), [&] { QozTemelTablolar(k.db); });
}

}  // namespace Sema
