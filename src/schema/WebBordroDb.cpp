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

namespace {

// Column kinds by their role in the service's files.
ColumnDef kimlik(const char* ad) { return {QString::fromLatin1(ad), ColumnType::Long, 0}; }
ColumnDef sayi(const char* ad) { return {QString::fromLatin1(ad), ColumnType::Double, 0}; }
ColumnDef yazi(const char* ad) { return {QString::fromLatin1(ad), ColumnType::Text, 255}; }
ColumnDef tarih(const char* ad) { return {QString::fromLatin1(ad), ColumnType::DateTime, 0}; }
ColumnDef tutar(const char* ad) { return {QString::fromLatin1(ad), ColumnType::Currency, 0}; }

IndexDef indeks(const char* ad, std::initializer_list<const char*> alanlar) {
  IndexDef i;
  i.name = QString::fromLatin1(ad);
  for (const char* a : alanlar) i.fields.append({QString::fromLatin1(a), false});
  return i;
}

const QList<TableDef>& webBordroTablolari() {
  static const QList<TableDef> t = [] {
    QList<TableDef> l;
    l << TableDef{QStringLiteral("Kurumlar"),
                  {kimlik("KURUMID"), kimlik("ILCEID"), kimlik("KURUMTURID"), yazi("KurumAdi"), yazi("MEBKodu"),
                   yazi("Sifre"), yazi("Adres"), yazi("PostaKodu"), yazi("Telefon"), yazi("Faks"), yazi("ePosta"),
                   yazi("MudurAdi"), yazi("SaymanlikKurumNo"), yazi("SaymanlikKodu"), yazi("DaireKodu"),
                   yazi("BirimKodu"), yazi("BirimAdi"), yazi("KurumsalKod"), yazi("FonksiyonelKod"),
                   yazi("VergiDairesi"), yazi("VergiSicilNo"), yazi("SSKSicilNo"), yazi("BankaAdi"),
                   yazi("BankaSubesi"), yazi("BankaSubeKodu"), yazi("BankaKurumHesapNo"), yazi("BankaFirmaKodu"),
                   yazi("BankaSaymanlikSubeKodu")},
                  {indeks("KURUMID", {"KURUMID"}), indeks("MEBKodu", {"MEBKodu"})}};
    l << TableDef{QStringLiteral("Personeller"),
                  {sayi("PERSONELID"), kimlik("KURUMID"), kimlik("UNVANID"), kimlik("PERSONELDURUMID"),
                   kimlik("PERSONELBRANSID"), kimlik("HIZMETSINIFID"), kimlik("SENDIKAID"), kimlik("OGRENIMDURUMID"),
                   yazi("Adi"), yazi("Soyadi"), yazi("TCKimlikNo"), sayi("KidemYili"), yazi("ePosta"),
                   yazi("CepTelefonu"), yazi("EvTelefonu"), yazi("EvAdresi"), yazi("IlIlce"), yazi("PostaKodu"),
                   yazi("SaglikKarneSeriNo"), yazi("SaglikKarneNo"), tarih("SaglikKarnesiBitisTarihi"),
                   sayi("EsDurumu"), sayi("MedeniHali"), sayi("SakatlikDerecesi"), sayi("CocukSayisi06"),
                   sayi("CocukSayisi718"), sayi("MaasaEsasDerece"), sayi("MaasaEsasKademe"), sayi("EmekliEsasDerece"),
                   sayi("EmekliEsasKademe"), yazi("VergiNo"), yazi("SaymanlikKisiNo"), yazi("SSKSicilNo"),
                   yazi("SicilNo"), yazi("EmekliSicilNo"), yazi("SendikaNo"), yazi("BankaHesapNo"), yazi("IlksanNo"),
                   sayi("AyrilmaKodu"), tarih("AyrilmaTarihi"), tarih("MemuriyeteGirisTarihi"),
                   tarih("KurumaGirisTarihi"), tutar("OzellestirmeTutari"), tutar("BireyselEmeklillik"),
                   tutar("OzelGiderMatrah"), tutar("OzelGiderHarcama"), tutar("OzelGiderAlinan"),
                   tutar("VergiMatrahi"), sayi("ToplamRapor"), tutar("IlksanIkraz"), tutar("LojmanKesintisi"),
                   sayi("LojmanAlani"), tutar("OzelSigortaToplami"), tutar("OzelSigortaTaksiti"),
                   tutar("OzelSigortaOdenen"), sayi("OzelSigortaPolice"), tutar("AskerlikToplami"),
                   tutar("AskerlikTaksiti"), tutar("AskerlikOdenen"), tutar("IkinciGorevTutari"),
                   sayi("TayinBedeliTuru"), tutar("Kefalet"), sayi("OyakKesintiTuru"), tarih("MaasaEsasTerfiTarihi"),
                   tarih("EmekliEsasTerfiTarihi"), tarih("KidemBaslamaTarihi"), yazi("EskiUnvan"), yazi("EskiBrans"),
                   yazi("EskiSendika")},
                  {indeks("PERSONELID", {"PERSONELID"}), indeks("KURUMID", {"KURUMID"})}};
    l << TableDef{QStringLiteral("PersonelNufusBiligileri"),
                  {sayi("PERSONELID"), kimlik("PERSONELNUFUSBILGIID"), yazi("CuzdanSeriNo"), yazi("BabaAdi"),
                   yazi("AnaAdi"), yazi("DogumYeri"), tarih("DogumTarihi"), yazi("Cinsiyeti"), sayi("Dini"),
                   sayi("KanGrubu"), yazi("OncekiSoyadi"), sayi("Ili"), sayi("Ilcesi"), yazi("MahalleKoy"),
                   yazi("CiltNo"), yazi("AileSiraNo"), yazi("SiraNo"), tarih("CuzdanVerilisTarihi"),
                   yazi("VerilisNedeni"), yazi("VerildigiYer"), yazi("KayitNo")},
                  {indeks("PERSONELID", {"PERSONELID"})}};
    l << TableDef{QStringLiteral("PersonelYakinlari"),
                  {sayi("PERSONELID"), kimlik("PERSONELYAKINID"), yazi("Adi"), yazi("Soyadi"), yazi("TCKimlikNo"),
                   tarih("DogumTarihi"), yazi("SaglikKarneSeriNo"), yazi("SaglikKarneNo"),
                   tarih("SaglikKarneBitisTarihi"), yazi("Cinsiyeti"), sayi("Yakinligi"), sayi("YararlanmaNedeni")},
                  {indeks("PERSONELID", {"PERSONELID", "PERSONELYAKINID"})}};
    l << TableDef{QStringLiteral("PersonelYabanciDilleri"),
                  {sayi("PERSONELID"), sayi("YabanciDilKodu"), sayi("YabanciDilSeviyesi"), tutar("YabanciDilTutari"),
                   tarih("YabanciDilBaslamaTarihi"), tarih("YabanciDilBitisTarihi")},
                  {indeks("PERSONELID", {"PERSONELID", "YabanciDilKodu"})}};
    l << TableDef{QStringLiteral("PersonelIcraNafaka"),
                  {sayi("PERSONELID"), kimlik("PERSONELICRANAFAKID"), sayi("Turu"), yazi("IcraDairesi"), yazi("DosyaNo"),
                   yazi("IcraDaireKodu"), yazi("KarsiSaymanlikKodu"), tutar("ToplamBorc"), tutar("ToplamOdenen"),
                   tutar("AylikOdemeMiktari"), sayi("KesintiOrani1"), sayi("KesintiOrani2")},
                  {indeks("PERSONELID", {"PERSONELID", "PERSONELICRANAFAKID"})}};
    l << TableDef{QStringLiteral("PersonelEmekliKesenekleri"),
                  {sayi("PERSONELID"), sayi("Ay"), tutar("DevletKesentisi"), tutar("KisiKesintisi")},
                  {indeks("PERSONELID", {"PERSONELID", "Ay"})}};
    // The service's code tables.
    l << TableDef{QStringLiteral("Unvanlar"), {kimlik("UNVANID"), yazi("UnvanKodu")}, {indeks("UNVANID", {"UNVANID"})}};
    l << TableDef{QStringLiteral("PersonelBranslari"),
                  {kimlik("PERSONELBRANSID"), yazi("PersonelBransAciklama")},
                  {indeks("PERSONELBRANSID", {"PERSONELBRANSID"})}};
    l << TableDef{QStringLiteral("Sendikalar"),
                  {kimlik("SENDIKAID"), yazi("SendikaAciklama")},
                  {indeks("SENDIKAID", {"SENDIKAID"})}};
    l << TableDef{QStringLiteral("Iller"), {kimlik("ILID"), yazi("IlAdi")}, {indeks("ILID", {"ILID"})}};
    l << TableDef{QStringLiteral("Ilceler"), {kimlik("ILCEID"), kimlik("ILID"), yazi("IlceAdi")},
                  {indeks("ILCEID", {"ILCEID"})}};
    // The extra-lesson export: day rows and period totals per person.
    l << TableDef{QStringLiteral("Puantaj"),
                  {yazi("PERSONELID"), kimlik("PERSONELEKDERSID"), kimlik("KURUMID"), yazi("MEBKodu"),
                   yazi("TCKimlikNo"), yazi("VergiNo"), sayi("Yil"), sayi("Ay"), sayi("EkDersKodu"), sayi("Gun"),
                   sayi("Saat"), {QStringLiteral("Kurum_No"), ColumnType::Short, 0},
                   {QStringLiteral("Per_Sira_No"), ColumnType::Long, 0}},
                  {indeks("Kurum", {"Kurum_No", "Per_Sira_No"})}};
    l << TableDef{QStringLiteral("PuantajToplam"),
                  {sayi("PERSONELID"), kimlik("PERSONELEKDERSID"), kimlik("KURUMID"), yazi("MEBKodu"),
                   yazi("TCKimlikNo"), yazi("VergiNo"), sayi("Yil"), sayi("Ay"), sayi("Gunduz"), sayi("Gece"),
                   sayi("HSonu"), sayi("PDisi"), sayi("Diger"), {QStringLiteral("Kurum_No"), ColumnType::Short, 0},
                   {QStringLiteral("Per_Sira_No"), ColumnType::Long, 0}},
                  {indeks("Kurum", {"Kurum_No", "Per_Sira_No"})}};
    return l;
  }();
  return t;
}

}  // namespace

void WebBordroTemelTablolar(const mvx::db::Database& db) { sabit::EksikTablolariOlustur(db, webBordroTablolari()); }

void WebBordroKodTablolari(const mvx::db::Database& db) {
  for (const char* tablo : {"Unvanlar", "PersonelBranslari", "Sendikalar", "Iller", "Ilceler"}) {
    const QString ad = QString::fromLatin1(tablo);
    CsvYukle(db, ad, QStringLiteral("webbordro/") + ad + QStringLiteral(".csv"), YuklemeKipi::Yenile);
  }
}

void WebBordroKontrol(KontrolBaglami& k) {
  Adim(k, QStringLiteral("Web bordro kontrol tabloları"), [&] { WebBordroTemelTablolar(k.db); });
}

}  // namespace Sema
