/*
 * Holds the layout of a staging database as one list of table definitions, creates the tables from
 * it and fills the code tables from CSV files. Small helpers turn column names into typed columns,
 * and the list combines these with the indexes. The table step hands the whole list to
 * EksikTablolariOlustur, either directly or wrapped as a named step of the data check. Loading is
 * a separate call that the check step does not make. The tables it fills are defined in the same
 * list, so creation comes before loading.
 */
#include "schema/WebBordroDb.h"

#include "platform/db/Schema.h"
#include "schema/SabitDbYardimci.h"
#include "schema/VeriKontrolu.h"
#include "schema/VeriYukle.h"

namespace Sema {

using mvx::db::ColumnDef;
using mvx::db::ColumnType;
using mvx::db::IndexDef;
using mvx::db::TableDef;
using sabit::indeks;

namespace {

// Column kinds by their role in the service's files.
ColumnDef kimlikAlani(const char* ad) { return {QString::fromLatin1(ad), ColumnType::Long, 0}; }
// Also carries PERSONELID in most person tables. An 11-digit number such as 99999999999 is beyond
// a 32-bit integer (at most 2147483647), but a double holds whole numbers exactly up to 2^53,
// about 9 * 10^15.
ColumnDef sayiAlani(const char* ad) { return {QString::fromLatin1(ad), ColumnType::Double, 0}; }
// The only helper with a size other than 0. Like the others it reads the name as Latin-1, so
// column names must stay within that set: a letter such as "ş" in a UTF-8 source would come out as
// two wrong characters.
ColumnDef yaziAlani(const char* ad) { return {QString::fromLatin1(ad), ColumnType::Text, 255}; }
ColumnDef tarihAlani(const char* ad) { return {QString::fromLatin1(ad), ColumnType::DateTime, 0}; }
// For money only. Rates and counts go through sayiAlani, as KesintiOrani1 does beside ToplamBorc
// in PersonelIcraNafaka.
ColumnDef tutarAlani(const char* ad) { return {QString::fromLatin1(ad), ColumnType::Currency, 0}; }

const QList<TableDef>& webBordroTablolari() {
  // The lambda runs once, on the first call, and C++ guards that initialisation against concurrent
  // first calls. Later calls get the same constant list, so the returned reference stays valid
  // while the program runs.
  static const QList<TableDef> t = [] {
    QList<TableDef> l;
    // ILCEID is also the indexed column of Ilceler, whose ILID leads on to Iller; the institution
    // row itself holds no ILID.
    l << TableDef{QStringLiteral("Kurumlar"),
                  {kimlikAlani("KURUMID"), kimlikAlani("ILCEID"), kimlikAlani("KURUMTURID"), yaziAlani("KurumAdi"), yaziAlani("MEBKodu"),
                   yaziAlani("Sifre"), yaziAlani("Adres"), yaziAlani("PostaKodu"), yaziAlani("Telefon"), yaziAlani("Faks"), yaziAlani("ePosta"),
                   yaziAlani("MudurAdi"), yaziAlani("SaymanlikKurumNo"), yaziAlani("SaymanlikKodu"), yaziAlani("DaireKodu"),
                   yaziAlani("BirimKodu"), yaziAlani("BirimAdi"), yaziAlani("KurumsalKod"), yaziAlani("FonksiyonelKod"),
                   yaziAlani("VergiDairesi"), yaziAlani("VergiSicilNo"), yaziAlani("SSKSicilNo"), yaziAlani("BankaAdi"),
                   yaziAlani("BankaSubesi"), yaziAlani("BankaSubeKodu"), yaziAlani("BankaKurumHesapNo"), yaziAlani("BankaFirmaKodu"),
                   yaziAlani("BankaSaymanlikSubeKodu")},
                  {indeks("KURUMID", {"KURUMID"}), indeks("MEBKodu", {"MEBKodu"})}};
    // UNVANID, PERSONELBRANSID and SENDIKAID are Long, the same type as in the code tables
    // Unvanlar, PersonelBranslari and Sendikalar. PERSONELDURUMID, HIZMETSINIFID and
    // OGRENIMDURUMID have no table of their own in this list, so their numbers cannot be resolved
    // inside the staging database.
    l << TableDef{QStringLiteral("Personeller"),
                  {sayiAlani("PERSONELID"), kimlikAlani("KURUMID"), kimlikAlani("UNVANID"), kimlikAlani("PERSONELDURUMID"),
                   kimlikAlani("PERSONELBRANSID"), kimlikAlani("HIZMETSINIFID"), kimlikAlani("SENDIKAID"), kimlikAlani("OGRENIMDURUMID"),
                   yaziAlani("Adi"), yaziAlani("Soyadi"), yaziAlani("TCKimlikNo"), sayiAlani("KidemYili"), yaziAlani("ePosta"),
                   yaziAlani("CepTelefonu"), yaziAlani("EvTelefonu"), yaziAlani("EvAdresi"), yaziAlani("IlIlce"), yaziAlani("PostaKodu"),
                   yaziAlani("SaglikKarneSeriNo"), yaziAlani("SaglikKarneNo"), tarihAlani("SaglikKarnesiBitisTarihi"),
                   sayiAlani("EsDurumu"), sayiAlani("MedeniHali"), sayiAlani("SakatlikDerecesi"), sayiAlani("CocukSayisi06"),
                   sayiAlani("CocukSayisi718"), sayiAlani("MaasaEsasDerece"), sayiAlani("MaasaEsasKademe"), sayiAlani("EmekliEsasDerece"),
                   sayiAlani("EmekliEsasKademe"), yaziAlani("VergiNo"), yaziAlani("SaymanlikKisiNo"), yaziAlani("SSKSicilNo"),
                   yaziAlani("SicilNo"), yaziAlani("EmekliSicilNo"), yaziAlani("SendikaNo"), yaziAlani("BankaHesapNo"), yaziAlani("IlksanNo"),
                   sayiAlani("AyrilmaKodu"), tarihAlani("AyrilmaTarihi"), tarihAlani("MemuriyeteGirisTarihi"),
                   tarihAlani("KurumaGirisTarihi"), tutarAlani("OzellestirmeTutari"), tutarAlani("BireyselEmeklillik"),
                   tutarAlani("OzelGiderMatrah"), tutarAlani("OzelGiderHarcama"), tutarAlani("OzelGiderAlinan"),
                   tutarAlani("VergiMatrahi"), sayiAlani("ToplamRapor"), tutarAlani("IlksanIkraz"), tutarAlani("LojmanKesintisi"),
                   sayiAlani("LojmanAlani"), tutarAlani("OzelSigortaToplami"), tutarAlani("OzelSigortaTaksiti"),
                   tutarAlani("OzelSigortaOdenen"), sayiAlani("OzelSigortaPolice"), tutarAlani("AskerlikToplami"),
                   tutarAlani("AskerlikTaksiti"), tutarAlani("AskerlikOdenen"), tutarAlani("IkinciGorevTutari"),
                   sayiAlani("TayinBedeliTuru"), tutarAlani("Kefalet"), sayiAlani("OyakKesintiTuru"), tarihAlani("MaasaEsasTerfiTarihi"),
                   tarihAlani("EmekliEsasTerfiTarihi"), tarihAlani("KidemBaslamaTarihi"), yaziAlani("EskiUnvan"), yaziAlani("EskiBrans"),
                   yaziAlani("EskiSendika")},
                  {indeks("PERSONELID", {"PERSONELID"}), indeks("KURUMID", {"KURUMID"})}};
    // The table is known to the database by exactly this spelling, so a query must repeat it
    // letter for letter.
    l << TableDef{QStringLiteral("PersonelNufusBiligileri"),
                  {sayiAlani("PERSONELID"), kimlikAlani("PERSONELNUFUSBILGIID"), yaziAlani("CuzdanSeriNo"), yaziAlani("BabaAdi"),
                   yaziAlani("AnaAdi"), yaziAlani("DogumYeri"), tarihAlani("DogumTarihi"), yaziAlani("Cinsiyeti"), sayiAlani("Dini"),
                   sayiAlani("KanGrubu"), yaziAlani("OncekiSoyadi"), sayiAlani("Ili"), sayiAlani("Ilcesi"), yaziAlani("MahalleKoy"),
                   yaziAlani("CiltNo"), yaziAlani("AileSiraNo"), yaziAlani("SiraNo"), tarihAlani("CuzdanVerilisTarihi"),
                   yaziAlani("VerilisNedeni"), yaziAlani("VerildigiYer"), yaziAlani("KayitNo")},
                  {indeks("PERSONELID", {"PERSONELID"})}};
    // The index is named after its first column but covers two. It serves a search by person, or
    // by person and relative together; a search by PERSONELYAKINID alone cannot seek in it.
    l << TableDef{QStringLiteral("PersonelYakinlari"),
                  {sayiAlani("PERSONELID"), kimlikAlani("PERSONELYAKINID"), yaziAlani("Adi"), yaziAlani("Soyadi"), yaziAlani("TCKimlikNo"),
                   tarihAlani("DogumTarihi"), yaziAlani("SaglikKarneSeriNo"), yaziAlani("SaglikKarneNo"),
                   tarihAlani("SaglikKarneBitisTarihi"), yaziAlani("Cinsiyeti"), sayiAlani("Yakinligi"), sayiAlani("YararlanmaNedeni")},
                  {indeks("PERSONELID", {"PERSONELID", "PERSONELYAKINID"})}};
    // These rows have no ID column of their own, so the language code takes second place in the
    // index.
    l << TableDef{QStringLiteral("PersonelYabanciDilleri"),
                  {sayiAlani("PERSONELID"), sayiAlani("YabanciDilKodu"), sayiAlani("YabanciDilSeviyesi"), tutarAlani("YabanciDilTutari"),
                   tarihAlani("YabanciDilBaslamaTarihi"), tarihAlani("YabanciDilBitisTarihi")},
                  {indeks("PERSONELID", {"PERSONELID", "YabanciDilKodu"})}};
    l << TableDef{QStringLiteral("PersonelIcraNafaka"),
                  {sayiAlani("PERSONELID"), kimlikAlani("PERSONELICRANAFAKID"), sayiAlani("Turu"), yaziAlani("IcraDairesi"), yaziAlani("DosyaNo"),
                   yaziAlani("IcraDaireKodu"), yaziAlani("KarsiSaymanlikKodu"), tutarAlani("ToplamBorc"), tutarAlani("ToplamOdenen"),
                   tutarAlani("AylikOdemeMiktari"), sayiAlani("KesintiOrani1"), sayiAlani("KesintiOrani2")},
                  {indeks("PERSONELID", {"PERSONELID", "PERSONELICRANAFAKID"})}};
    // Ay stands without a year column: rows for month 3 of two different years could not be told
    // apart here.
    l << TableDef{QStringLiteral("PersonelEmekliKesenekleri"),
                  {sayiAlani("PERSONELID"), sayiAlani("Ay"), tutarAlani("DevletKesentisi"), tutarAlani("KisiKesintisi")},
                  {indeks("PERSONELID", {"PERSONELID", "Ay"})}};
    // The service's code tables.
    l << TableDef{QStringLiteral("Unvanlar"), {kimlikAlani("UNVANID"), yaziAlani("UnvanKodu")}, {indeks("UNVANID", {"UNVANID"})}};
    l << TableDef{QStringLiteral("PersonelBranslari"),
                  {kimlikAlani("PERSONELBRANSID"), yaziAlani("PersonelBransAciklama")},
                  {indeks("PERSONELBRANSID", {"PERSONELBRANSID"})}};
    l << TableDef{QStringLiteral("Sendikalar"),
                  {kimlikAlani("SENDIKAID"), yaziAlani("SendikaAciklama")},
                  {indeks("SENDIKAID", {"SENDIKAID"})}};
    l << TableDef{QStringLiteral("Iller"), {kimlikAlani("ILID"), yaziAlani("IlAdi")}, {indeks("ILID", {"ILID"})}};
    // Only ILCEID is indexed, which suits going from a district to its province; listing the
    // districts of one ILID has no index to use.
    l << TableDef{QStringLiteral("Ilceler"), {kimlikAlani("ILCEID"), kimlikAlani("ILID"), yaziAlani("IlceAdi")},
                  {indeks("ILCEID", {"ILCEID"})}};
    // The extra-lesson export: day rows and period totals per person.
    l << TableDef{QStringLiteral("Puantaj"),
                  {yaziAlani("PERSONELID"), kimlikAlani("PERSONELEKDERSID"), kimlikAlani("KURUMID"), yaziAlani("MEBKodu"),
                   yaziAlani("TCKimlikNo"), yaziAlani("VergiNo"), sayiAlani("Yil"), sayiAlani("Ay"), sayiAlani("EkDersKodu"), sayiAlani("Gun"),
                   sayiAlani("Saat"), {QStringLiteral("Kurum_No"), ColumnType::Short, 0},
                   {QStringLiteral("Per_Sira_No"), ColumnType::Long, 0}},
                  {indeks("Kurum", {"Kurum_No", "Per_Sira_No"})}};
    // PERSONELID is a number here but text in Puantaj, so matching the two tables on it compares
    // different types. Kurum_No and Per_Sira_No have the same types and the same index in both.
    l << TableDef{QStringLiteral("PuantajToplam"),
                  {sayiAlani("PERSONELID"), kimlikAlani("PERSONELEKDERSID"), kimlikAlani("KURUMID"), yaziAlani("MEBKodu"),
                   yaziAlani("TCKimlikNo"), yaziAlani("VergiNo"), sayiAlani("Yil"), sayiAlani("Ay"), sayiAlani("Gunduz"), sayiAlani("Gece"),
                   sayiAlani("HSonu"), sayiAlani("PDisi"), sayiAlani("Diger"), {QStringLiteral("Kurum_No"), ColumnType::Short, 0},
                   {QStringLiteral("Per_Sira_No"), ColumnType::Long, 0}},
                  {indeks("Kurum", {"Kurum_No", "Per_Sira_No"})}};
    // The institutions as the preparation listed them: a staged row's Kurum_No is a number of that
    // list, taken by the transfer only while the institution still holds it (its name as listed).
    l << TableDef{QStringLiteral("HazirlikKurumlari"),
                  {{QStringLiteral("Kurum_No"), ColumnType::Short, 0}, yaziAlani("KurumAdi")},
                  {indeks("Kurum_No", {"Kurum_No"})}};
    return l;
  }();
  return t;
}

}  // namespace

// Works from the full list on each call, and tables already present are not created again.
void WebBordroTemelTablolar(const mvx::db::Database& db) { sabit::EksikTablolariOlustur(db, webBordroTablolari()); }

// An exception from CsvYukle is not caught here: it ends the loop, and the tables after the
// failing one are not loaded.
void WebBordroKodTablolari(const mvx::db::Database& db) {
  for (const char* tablo : {"Unvanlar", "PersonelBranslari", "Sendikalar", "Iller", "Ilceler"}) {
    // One name serves as both table and file name: "Iller" is loaded from webbordro/Iller.csv.
    // Renaming a table therefore means renaming its data file too.
    const QString ad = QString::fromLatin1(tablo);
    CsvYukle(db, ad, QStringLiteral("webbordro/") + ad + QStringLiteral(".csv"), YuklemeKipi::Yenile);
  }
}

void WebBordroKontrol(KontrolBaglami& k) {
  // The lambda captures k by reference and runs as the body of the step. The step's result is not
  // passed on, so the caller learns nothing from this function's return.
  Adim(k, QStringLiteral("Web bordro kontrol tabloları"), [&] { WebBordroTemelTablolar(k.db); });
}

}  // namespace Sema
