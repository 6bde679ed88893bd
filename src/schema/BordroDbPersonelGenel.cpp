// The one-time rebuild of the personnel table Personel_Genel of an older payroll database.
//
// Older databases carry a personnel table with 34 fields the program no longer uses; the field
// Per_TedaviKesintisiDevreden marks that layout. The rebuild makes the table again without them
// and with the SGK fields, in one unit of work: the new table is created, every row copied into
// it by column name, the old table dropped and the new one renamed. A failure anywhere leaves the
// old table, its rows and its marker as they were, so the rebuild runs again at the next check.

#include "schema/BordroDbAsamalari.h"

#include "platform/db/UnitOfWork.h"

namespace Sema::BordroDb {

namespace db = mvx::db;

namespace {

const QString kGecici = QStringLiteral("GECICI");
const QString kIsaret = QStringLiteral("Per_TedaviKesintisiDevreden");
const QString kDevamsizlik = QStringLiteral("Per_Devamsizlik");

const char* const kKaldirilan[] = {
    "Per_TedaviKesintisiDevreden", "Per_Kalan_Eczane_Kes", "Per_TasarrufTesvik_Kesintisi",
    "Per_Tazminat_Emekli_Kesintisi", "Per_Taz_Per_Oran", "Per_Taz_Dev_Oran", "Per_Taz_Per_Mik", "Per_Taz_Dev_Mik",
    "Per_Asgari_Ucret_Farki", "Per_Fazla_Calisma", "Per_Avans", "Per_B_H_D_E_B", "Per_Saymanlik_Ara",
    "Per_CesitliGelir", "Per_Sube_Kodu", "Per_Nakil_Ogi", "Per_1_Yillik_Vergi_Matrahi", "Per_1_Yillik_GV_Toplami",
    "Per_1_Yillik_Harcama_Toplami", "Per_Ozel_Ind_Esas_Tut", "Per_Ozel_Ind_Esas_Matrah", "Per_Ozel_Gid_Ind_Tut",
    "Per_Kalan_Matrah", "Per_Kalan_Mat_Gel_Ver", "Per_Gel_Ver_Farki", "Per_1_6Aylik_Vergi_Matrahi",
    "Per_1_6Aylik_GV_Toplami", "Per_2_6Aylik_Vergi_Matrahi", "Per_2_6Aylik_GV_Toplami", "Per_Ilk_Kes_Yap_Ay",
    "Per_Ilk_Kes_Yap_Yil", "Per_Kes_Yap_Sure_Ay", "Per_Nema_Oran", "Per_Egitim_Tazminati_Orani"};

db::IndexDef anahtarIndeksi() {
  return indeks(QStringLiteral("Per_No_Ay"), QStringLiteral("Per_Sira_No Per_Ay"), true, true, true);
}

bool kaldirilacak(const QString& alan) {
  for (const char* ad : kKaldirilan)
    if (alan.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

void PERSONEL_GENEL_OLUSTUR(KontrolBaglami& k, Yapi& y) {
  if (!y.tabloVar(kPersonelGenel)) {
    // An earlier version stopped its rebuild after dropping the table: the rows are complete in
    // the scratch table (it was filled before the drop). Give it its name back.
    if (y.alanVar(kGecici, QStringLiteral("Per_Sira_No")) && y.alanVar(kGecici, QStringLiteral("Per_Ay"))) {
      db::UnitOfWork is(k.db);
      y.tabloAdiDegistir(kGecici, kPersonelGenel);
      y.indexOlustur(kPersonelGenel, anahtarIndeksi());
      is.commit();
      k.notlar << QStringLiteral("Personel_Genel: yarıda kalmış bir yeniden oluşturma GECICI tablosundan "
                                "tamamlandı.");
    }
    return;
  }
  if (!y.alanVar(kPersonelGenel, kIsaret)) return;

  const db::TableInfo eski = *y.tablo(kPersonelGenel);
  db::UnitOfWork is(k.db);
  y.tabloSil(kGecici);  // a scratch table left by an interrupted run of an earlier version

  // The fields that stay, in their order, with name, type and size only; then the new ones.
  db::TableDef yeni{kGecici, {}, {}};
  for (const db::ColumnInfo& c : eski.columns)
    if (!kaldirilacak(c.name)) yeni.columns << db::ColumnDef{c.name, c.type, c.size};
  const bool devamsizlikVardi = eski.column(kDevamsizlik) != nullptr;
  for (const db::ColumnDef& c : {metin(kDevamsizlik, 31), bayt("Per_OzurluHukumlu"),
                                 metin("Per_ISKUR_MeslekKodu", 10), tarih("Per_SGK_GirisTarihi"),
                                 tarih("Per_SGK_CikisTarihi")})
    if (!eski.column(c.name)) yeni.columns << c;
  db::createTable(k.db, yeni);
  y.hepsiniUnut();

  // Every row copied by column name. The disabled/convict code starts at 0 and the occupation
  // code empty; an empty absence mark becomes 31 blanks.
  QStringList hedef, kaynak;
  for (const db::ColumnDef& c : yeni.columns) {
    const bool eskidenVar = eski.column(c.name) != nullptr;
    QString ifade;
    if (c.name.compare(QLatin1String("Per_OzurluHukumlu"), Qt::CaseInsensitive) == 0)
      ifade = QStringLiteral("0");
    else if (c.name.compare(QLatin1String("Per_ISKUR_MeslekKodu"), Qt::CaseInsensitive) == 0)
      ifade = QStringLiteral("''");
    else if (c.name.compare(kDevamsizlik, Qt::CaseInsensitive) == 0)
      ifade = devamsizlikVardi ? QStringLiteral("CASE WHEN TRIM(IFNULL(Per_Devamsizlik, '')) = '' "
                                                "THEN :bosluk ELSE Per_Devamsizlik END")
                               : QStringLiteral(":bosluk");
    else if (eskidenVar)
      ifade = db::quoteIdentifier(c.name);
    else
      continue;  // the SGK dates start empty
    hedef << db::quoteIdentifier(c.name);
    kaynak << ifade;
  }
  const qint64 kopyalanan =
      y.calistir(QStringLiteral("INSERT INTO GECICI (%1) SELECT %2 FROM Personel_Genel")
                     .arg(hedef.join(QStringLiteral(", ")), kaynak.join(QStringLiteral(", "))),
                 {{QStringLiteral(":bosluk"), QString(31, u' ')}});
  const qint64 satir = y.db().lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_Genel")).toLongLong();
  if (kopyalanan != satir)
    throw db::DbError(db::DbError::Kind::Sql, k.db.filePath(), {},
                      QStringLiteral("Personel_Genel: %1 satırdan %2 satır kopyalanabildi.").arg(satir).arg(kopyalanan));

  y.tabloSil(kPersonelGenel);
  y.tabloAdiDegistir(kGecici, kPersonelGenel);
  y.indexOlustur(kPersonelGenel, anahtarIndeksi());
  is.commit();
}

}  // namespace Sema::BordroDb
