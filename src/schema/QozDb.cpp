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

namespace {

ColumnDef metin(const char* ad, int uzunluk) { return {QString::fromLatin1(ad), ColumnType::Text, uzunluk}; }

IndexDef indeks(const char* ad, std::initializer_list<const char*> alanlar) {
  IndexDef i;
  i.name = QString::fromLatin1(ad);
  for (const char* a : alanlar) i.fields.append({QString::fromLatin1(a), false});
  return i;
}

const QList<TableDef>& qozTablolari() {
  static const QList<TableDef> t = [] {
    QList<TableDef> l;
    // The teacher card: one row per teacher and name. Dates are texts yyyyMMdd.
    l << TableDef{QStringLiteral("Qoz_Ogretmen"),
                  {metin("Qoz_Ogrt_Mebsis_No", 20), metin("Qoz_ogrt_adi", 30), metin("Qoz_ogrt_soyadi", 30),
                   metin("Qoz_Ogrt_Hc_Ogrenim_Durumu_Ilk", 30), metin("Qoz_Ogrt_Hc_Ogrenim_Deg", 50),
                   metin("Qoz_Ogrt_Hc_Ogrenim_Deg_Tarihi", 8), metin("Qoz_Ogrt_Hc_Son_Aylik_Tar", 8),
                   metin("Qoz_Ogrt_Hc_Borc_Kanun_No", 20), metin("Qoz_Ogrt_Hc_Borc_Kanun_Sure", 30),
                   metin("Qoz_Ogrt_Hc_Kes_Iade_Tarih", 8), metin("Qoz_Ogrt_Hc_Onceden_Aylik_Tar", 8),
                   metin("Qoz_Ogrt_Hc_Hizmet_Ihya_Tarih", 8)},
                  {indeks("Qoz_Ogrt_Index1", {"Qoz_Ogrt_Mebsis_No", "Qoz_ogrt_soyadi", "Qoz_ogrt_adi"})}};
    // The service lines: one row per post of a teacher.
    l << TableDef{QStringLiteral("Qoz_Hizmet_Cetveli"),
                  {metin("Qoz_Hc_Mebsis_No", 20), ColumnDef{QStringLiteral("Qoz_Hc_sira"), ColumnType::Long},
                   metin("Qoz_Hc_Gorec_il", 30), metin("Qoz_Hc_ilce", 30), metin("Qoz_Hc_Gorev_Yeri", 50),
                   metin("Qoz_Hc_Gorev", 10), metin("Qoz_Hc_Derece", 10), metin("Qoz_Hc_Kademe", 10),
                   metin("Qoz_Hc_Gosterge", 10), metin("Qoz_Hc_Yevmiye", 15), metin("Qoz_Hc_EmDerece", 10),
                   metin("Qoz_Hc_EmKademe", 10), ColumnDef{QStringLiteral("Qoz_Hc_Tutar"), ColumnType::Currency},
                   metin("Qoz_Hc_Bas_Tarih", 8), metin("Qoz_Hc_Bit_Tarih", 8), metin("Qoz_Hc_Ayrilis", 30),
                   metin("Qoz_Hc_Atama_Cins", 30), metin("Qoz_Hc_Atama_Tarih", 8), metin("Qoz_Hc_Atama_Sayi", 30),
                   metin("Qoz_Hc_Dosya_No", 20), metin("Qoz_Hc_Ad", 30), metin("Qoz_Hc_Soyad", 30)},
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
