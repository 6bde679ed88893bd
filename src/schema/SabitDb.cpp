// The shared database SABIT.MDB: base layouts of its tables and the steps that bring an older
// shared database to the current layout.

#include "schema/SabitDb.h"

#include "common/durum/Durum.h"
#include "common/KurumKimligi.h"
#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "schema/BordroAdimlari.h"
#include "schema/SabitDbYardimci.h"
#include "schema/VeriYukle.h"

#include <QDir>
#include <QFileInfo>

namespace Sema {

using namespace sabit;
using mvx::db::IndexDef;
using mvx::db::TableDef;
using mvx::db::UnitOfWork;

namespace {

IndexDef birincilIndex(const QString& ad, const QStringList& alanlar) {
  IndexDef i;
  i.name = ad;
  for (const QString& a : alanlar) i.fields.append({a, false});
  i.unique = i.primary = i.required = true;
  return i;
}

IndexDef duzIndex(const QString& ad, const QStringList& alanlar) {
  IndexDef i = birincilIndex(ad, alanlar);
  i.unique = i.primary = i.required = false;
  return i;
}

// The tables the shared database starts from. Tables that the upgrade steps create (the
// calendar, the code tables, the pension companies, the declaration tables, the enforcement
// offices) and the columns they add are not here: the steps below create them, so an empty
// database and an older one take the same path.
const QList<TableDef>& sabitTemelTablolari() {
  static const QList<TableDef> tablolar = [] {
    QList<TableDef> t;
    // Users. A password is kept only as a salted PBKDF2-SHA256 digest (SifreOzeti) with its salt
    // (SifreTuzu); kullanicisifre stays for passwords brought over from older files, which the
    // login replaces by a digest (and empties) at the user's first login.
    t.append({QStringLiteral("Kullanici"),
              {metin(QStringLiteral("kullanici_adi"), 20), metin(QStringLiteral("kullanicisifre"), 20),
               metin(QStringLiteral("SifreOzeti"), 128), metin(QStringLiteral("SifreTuzu"), 64)},
              {birincilIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("kullanici_adi")})}});
    // Rights per user and menu caption; a caption may stand at several places of the menu, so
    // the pair is no key.
    t.append({QStringLiteral("ProgramHaklari"),
              {metin(QStringLiteral("KullaniciAdi"), 20), metin(QStringLiteral("ProgramAdi"), 50),
               alan(QStringLiteral("GirisHakki"), ColumnType::YesNo),
               alan(QStringLiteral("YazmaHakki"), ColumnType::YesNo)},
              {duzIndex(QStringLiteral("KullaniciProgram"),
                        {QStringLiteral("KullaniciAdi"), QStringLiteral("ProgramAdi")})}});
    // Institutions.
    t.append({QStringLiteral("Okullar"),
              {alan(QStringLiteral("OkulNo"), ColumnType::Long), metin(QStringLiteral("OkulAdi"), 50),
               alan(QStringLiteral("GorevGrubu"), ColumnType::Short),
               metin(QStringLiteral("OkulMebsisNo"), 15), metin(QStringLiteral("OkulEmailAdresi"), 100)},
              {birincilIndex(QStringLiteral("indOkullar"), {QStringLiteral("OkulNo")})}});
    // Salary and difficulty coefficients and pension rates per year and month, kept for the
    // promotion differences of past months (also of years whose payroll database is closed).
    t.append({QStringLiteral("TerfiKatsayilari"),
              {alan(QStringLiteral("Yil"), ColumnType::Long), alan(QStringLiteral("Ay"), ColumnType::Short),
               alan(QStringLiteral("MaasKatsayisi"), ColumnType::Double),
               alan(QStringLiteral("IsGucluguKatsayisi"), ColumnType::Double),
               alan(QStringLiteral("EmekliDevletOrani"), ColumnType::Currency),
               alan(QStringLiteral("EmekliKisiOrani"), ColumnType::Currency)},
              {birincilIndex(QStringLiteral("YilAy"), {QStringLiteral("Yil"), QStringLiteral("Ay")})}});
    // Rate bands of contract health staff by years of service, shared by every institution,
    // year and month.
    t.append({QStringLiteral("SozlesmeYilOranlari"),
              {alan(QStringLiteral("Sira"), ColumnType::Byte), alan(QStringLiteral("Baslangic"), ColumnType::Double),
               alan(QStringLiteral("Bitis"), ColumnType::Double), alan(QStringLiteral("Oran"), ColumnType::Double)},
              {}});
    // Print settings per list form or report layout (the page columns come with the upgrade).
    {
      TableDef liste{QStringLiteral("ListeBilgileri"),
                     {metin(QStringLiteral("ListeAdi"), 50),
                      alan(QStringLiteral("ListeAltSira"), ColumnType::Short),
                      alan(QStringLiteral("ListeNushaSayisi"), ColumnType::Short),
                      alan(QStringLiteral("ListeIsaretli"), ColumnType::Byte),
                      alan(QStringLiteral("ListeOnaySayisi"), ColumnType::Short),
                      alan(QStringLiteral("ListeOnayOrtala"), ColumnType::Byte)},
                     {duzIndex(QStringLiteral("ListeAdiInx"),
                               {QStringLiteral("ListeAdi"), QStringLiteral("ListeAltSira")})}};
      for (int i = 1; i <= 5; ++i)
        liste.columns.append(alan(QStringLiteral("ListeOnay%1").arg(i), ColumnType::YesNo));
      t.append(liste);
    }
    // Reference codes in named groups.
    t.append({QStringLiteral("Tanimlamalar"),
              {metin(QStringLiteral("T_Tanim_Grup"), 10), alan(QStringLiteral("T_Tanim_Kod"), ColumnType::Long),
               metin(QStringLiteral("T_Tanim_Aciklama"), 30)},
              {duzIndex(QStringLiteral("Tanim_Index"),
                        {QStringLiteral("T_Tanim_Grup"), QStringLiteral("T_Tanim_Kod")})}});
    // Duty titles per duty group (the 666 indicators, the contract amount and the
    // extra-payment indicator come with the upgrade).
    t.append({QStringLiteral("GorevTanimlari"),
              {alan(QStringLiteral("GorevGrubu"), ColumnType::Short),
               alan(QStringLiteral("GorevSiraNo"), ColumnType::Long),
               metin(QStringLiteral("GorevKodu"), 30), metin(QStringLiteral("GorevTanimi"), 30),
               metin(QStringLiteral("MaliyeKodu"), 10),
               alan(QStringLiteral("OyakKesintiOrani"), ColumnType::Currency),
               alan(QStringLiteral("IsGucluguZammiPuani"), ColumnType::Currency),
               alan(QStringLiteral("TemindeGuclukZammiPuani"), ColumnType::Currency),
               alan(QStringLiteral("IsRiskiZammiPuani"), ColumnType::Currency),
               alan(QStringLiteral("MaliSorumlulukZammiPuani"), ColumnType::Currency),
               alan(QStringLiteral("SozlesmeliPersonelPuani"), ColumnType::Single)},
              {duzIndex(QStringLiteral("GorevKey"), {QStringLiteral("GorevGrubu"), QStringLiteral("GorevKodu")})}});
    // Banks shared by every institution: the code (index BankaSira), the name and the name of the
    // file the bank takes.
    t.append({QStringLiteral("Bankalar"),
              {alan(QStringLiteral("BankaKodu"), ColumnType::Short), metin(QStringLiteral("BankaAdi"), 30),
               metin(QStringLiteral("BankaDisketDosyaAdi"), 30)},
              {birincilIndex(QStringLiteral("BankaSira"), {QStringLiteral("BankaKodu")})}});
    // Bank branches shared by every institution, numbered by BankaSiraNo (index BankaSira); the
    // bank's name is a copy taken when the bank was picked. The treasury branch code comes with the
    // upgrade.
    t.append({QStringLiteral("BankaSubeleri"),
              {alan(QStringLiteral("BankaSiraNo"), ColumnType::Long), alan(QStringLiteral("BankaKodu"), ColumnType::Short),
               metin(QStringLiteral("BankaAdi"), 30), metin(QStringLiteral("BankaSubesi"), 30),
               metin(QStringLiteral("BankaSubeKodu"), 30), metin(QStringLiteral("BankaEmailAdresi"), 100)},
              {birincilIndex(QStringLiteral("BankaSira"), {QStringLiteral("BankaSiraNo")})}});
    // Bank-file layouts, one per bank code (Dsc_BankaNo). A format text is a run of fixed-width
    // items and may be long. The amount form and the second institution format come with the
    // upgrade.
    t.append({QStringLiteral("DisketKayitDesenleri"),
              {alan(QStringLiteral("Dsc_BankaNo"), ColumnType::Short),
               alan(QStringLiteral("Dsc_Kurum_Kaydi"), ColumnType::YesNo),
               alan(QStringLiteral("Dsc_KurumFormati"), ColumnType::Memo),
               alan(QStringLiteral("Dsc_PersonelFormati"), ColumnType::Memo),
               alan(QStringLiteral("Dsc_GenelFormatBilgileri"), ColumnType::Memo),
               alan(QStringLiteral("Dsc_SonucFormati"), ColumnType::Memo),
               alan(QStringLiteral("Dsc_Sonuc_Kaydi"), ColumnType::YesNo)},
              {birincilIndex(QStringLiteral("BankaNo"), {QStringLiteral("Dsc_BankaNo")})}});
    // Provinces and districts.
    t.append({QStringLiteral("Qoz_Il_Tablo"),
              {alan(QStringLiteral("Qoz_Il_Kodu"), ColumnType::Short), metin(QStringLiteral("Qoz_Il_Adi"), 20)},
              {birincilIndex(QStringLiteral("Qoz_Il_Index1"), {QStringLiteral("Qoz_Il_Kodu")})}});
    t.append({QStringLiteral("Qoz_Ilce_Tablo"),
              {alan(QStringLiteral("Qoz_Ilcet_Il_Kodu"), ColumnType::Short),
               alan(QStringLiteral("Qoz_Ilcet_Ilce_Kodu"), ColumnType::Short),
               metin(QStringLiteral("Qoz_Ilcet_Ilce_Adi"), 20), metin(QStringLiteral("Qoz_Ilcet_Puan"), 10),
               metin(QStringLiteral("Qoz_Ilcet_Sinif"), 5)},
              {birincilIndex(QStringLiteral("Qoz_Ilcet_Index1"),
                             {QStringLiteral("Qoz_Ilcet_Il_Kodu"), QStringLiteral("Qoz_Ilcet_Ilce_Kodu")})}});
    return t;
  }();
  return tablolar;
}

// Tables whose template rows come from the default rows of data/sabit/ (besides the code tables
// that the upgrade reloads from the template).
const QStringList& varsayilanSatirliTablolar() {
  static const QStringList t{QStringLiteral("Tanimlamalar"), QStringLiteral("Qoz_Il_Tablo"),
                             QStringLiteral("Qoz_Ilce_Tablo"), QStringLiteral("Bankalar")};
  return t;
}

// Old-layout tables dropped before the business-code tables are created, with the field that
// shows the old layout.
constexpr std::pair<const char*, const char*> kEskiTablolar[] = {
    {"EczaneTanimlari", "EczaneKodu"},        {"SaglikKurumlari", "SaglikKurumKodu"},
    {"OgiVergiDilimleri", "Sb_Baslangic"},    {"PersonelTurleri", "PersonelTuruSigortaliTuru"},
    {"SGK_BelgeTurleri", "PersonelTuru"},
};

// A code table of the business-code stage: Kodu and Tanimi, and its index INX. When the index
// is created, the rows are reloaded from the template.
void kodTablosu(const KontrolBaglami& k, const QString& tablo, const ColumnDef& kodu, int tanimBoyu,
                const QList<ColumnDef>& ekAlanlar = {}) {
  AlanEkle(k.db, tablo, kodu);
  AlanEkle(k.db, tablo, metin(QStringLiteral("Tanimi"), tanimBoyu));
  for (const ColumnDef& a : ekAlanlar) AlanEkle(k.db, tablo, a);
  if (IndexEkle(k.db, tablo, QStringLiteral("INX"), {QStringLiteral("Kodu")}))
    SablondanYenidenYukle(k, tablo);
}

// Step 2: the Yes/No "Dsc_Kurus_Isareti" of older layouts becomes the Byte Dsc_KurusIsareti:
// 0 where the old field reads True, else 1. Runs only when the new field was just added, so a
// value chosen later is never overwritten.
void DisketKurusIsaretiAktar(const mvx::db::Database& db) {
  if (!mvx::db::columnExists(db, QStringLiteral("DisketKayitDesenleri"), QStringLiteral("Dsc_Kurus_Isareti")))
    return;
  QList<std::pair<qint64, int>> degerler;
  for (auto c = db.query(QStringLiteral("SELECT rowid, Dsc_Kurus_Isareti FROM DisketKayitDesenleri"));
       c.next();)
    degerler.append({c.value(0).toLongLong(), MGenel::NullToBoolean(c.value(1)) ? 0 : 1});
  for (const auto& [satir, deger] : degerler)
    db.execute(QStringLiteral("UPDATE DisketKayitDesenleri SET Dsc_KurusIsareti = ? WHERE rowid = ?"),
               {deger, satir});
}

// The bank tables of an older shared database: every column of the base layout that a table
// lacks is added, and its key is made when no two rows share a value (else a note says so and the
// table stays without its key).
void BankaTablolariniTamamla(KontrolBaglami& k) {
  const mvx::db::Database& db = k.db;
  for (const TableDef& t : sabitTemelTablolari()) {
    if (t.name != u"Bankalar" && t.name != u"BankaSubeleri" && t.name != u"DisketKayitDesenleri") continue;
    for (const ColumnDef& c : t.columns) AlanEkle(db, t.name, c);
    for (const IndexDef& i : t.indexes) {
      if (mvx::db::indexExists(db, t.name, i.name)) continue;
      const QString alanAdi = mvx::db::quoteIdentifier(i.fields.first().column);
      const qint64 tekrar =
          db.lookup(QStringLiteral("SELECT COUNT(*) FROM (SELECT %1 FROM %2 WHERE %1 IS NOT NULL GROUP BY %1 "
                                       "HAVING COUNT(*) > 1)")
                        .arg(alanAdi, mvx::db::quoteIdentifier(t.name)))
              .toLongLong();
      if (tekrar > 0) {
        k.notlar << QStringLiteral("%1 tablosunda %2 değeri aynı olan satırlar var; tablo anahtarsız kaldı.")
                        .arg(t.name, i.fields.first().column);
        continue;
      }
      mvx::db::createIndex(db, t.name, i);
    }
  }
}

}  // namespace

void SabitDbTemelTablolar(const mvx::db::Database& db) { EksikTablolariOlustur(db, sabitTemelTablolari()); }

void SendikaTanimAlanlari(const mvx::db::Database& db) {
  const QString tablo = QStringLiteral("Sendika_Bilgileri");
  // Code 1..255; the name is the personnel's link (Per_Sendika_Adi), compared as Turkish text.
  for (const ColumnDef& a :
       {alan(QStringLiteral("Sendika_Kodu"), ColumnType::Byte), metin(QStringLiteral("Sendika_Adi"), 50),
        metin(QStringLiteral("Sendika_No"), 20), metin(QStringLiteral("Adres1"), 50), metin(QStringLiteral("Adres2"), 50),
        metin(QStringLiteral("Banka_Hesap_No"), 35), metin(QStringLiteral("Banka_Subesi"), 50),
        metin(QStringLiteral("Sendika_DaireKodu"), 20), metin(QStringLiteral("SendikaEmailAdresi"), 100),
        metin(QStringLiteral("Kesinti_Tipi"), 1), alan(QStringLiteral("Sendika_Orani"), ColumnType::Double),
        alan(QStringLiteral("Sendika_Tutari"), ColumnType::Currency),
        alan(QStringLiteral("SendikaYardimi"), ColumnType::Currency),
        // Above the threshold of the collective agreement (members paid the figure of such unions
        // where the law paid them another one than the others).
        alan(QStringLiteral("BarajUstu"), ColumnType::YesNo)})
    AlanEkle(db, tablo, a);

  // A rate kept as the formatted text of its box ("1,50", empty for 0) becomes that number.
  const auto tanim = mvx::db::readTable(db, tablo);
  const mvx::db::ColumnInfo* oran = tanim ? tanim->column(QStringLiteral("Sendika_Orani")) : nullptr;
  if (!oran || oran->type == ColumnType::Double) return;
  QList<std::pair<qint64, double>> degerler;
  for (auto c = db.query(QStringLiteral("SELECT rowid, Sendika_Orani FROM Sendika_Bilgileri")); c.next();)
    degerler.append({c.value(0).toLongLong(), MGenel::NullToCurrency(c.value(1)).toDouble()});
  db.execute(QStringLiteral("UPDATE Sendika_Bilgileri SET Sendika_Orani = NULL"));
  mvx::db::retypeColumn(db, tablo, QStringLiteral("Sendika_Orani"), alan(QStringLiteral("Sendika_Orani"), ColumnType::Double));
  for (const auto& [satir, deger] : degerler)
    db.execute(QStringLiteral("UPDATE Sendika_Bilgileri SET Sendika_Orani = ? WHERE rowid = ?"), {deger, satir});
}

void SabitDbKontrol(KontrolBaglami& k) {
  const mvx::db::Database& db = k.db;
  const auto adim = [&k](int yuzde, const QString& ad, const std::function<void()>& is) {
    k.bildir(yuzde, ad);
    Adim(k, QStringLiteral("SABIT.MDB, %1").arg(ad), [&] {
      UnitOfWork birim(k.db);
      is();
      birim.commit();
    });
  };
  const auto ekle = [&db](const QString& tablo, const ColumnDef& sutun) { return AlanEkle(db, tablo, sutun); };
  const QString gorev = QStringLiteral("GorevTanimlari");

  adim(0, QStringLiteral("temel tablolar"), [&] { SabitDbTemelTablolar(db); });

  // 1. Indicators of the law 666 and the contract amount of the duty titles; the treasury
  //    branch code of the bank branches.
  adim(5, QStringLiteral("görev tanımları ve banka şubeleri"), [&] {
    ekle(gorev, metin(QStringLiteral("UcretGostergesi666"), 12));
    ekle(gorev, metin(QStringLiteral("TazminatGostergesi666"), 12));
    ekle(QStringLiteral("BankaSubeleri"), metin(QStringLiteral("BankaSaymanlikSubeKodu"), 12));
    ekle(gorev, alan(QStringLiteral("SozlesmeliPersonelTutari"), ColumnType::Currency));
  });

  // 2. The kuruş mark of the bank-file layouts.
  adim(10, QStringLiteral("disket kayıt desenleri"), [&] {
    if (ekle(QStringLiteral("DisketKayitDesenleri"), alan(QStringLiteral("Dsc_KurusIsareti"), ColumnType::Byte)))
      DisketKurusIsaretiAktar(db);
  });

  // 3. The union definitions with every column their screen keeps (a rate stored as text by
  //    older versions becomes the number it shows), page settings of the lists, the
  //    institutions' web-service password.
  adim(15, QStringLiteral("sendika, liste ve kurum alanları"), [&] {
    SendikaTanimAlanlari(db);
    // Margins run from -30 to 100: a Byte would refuse the negative ones, so they are Short.
    for (const char* sutun : {"Sol_Bosluk", "Sag_Bosluk", "Ust_Bosluk"})
      ekle(QStringLiteral("ListeBilgileri"), alan(QString::fromLatin1(sutun), ColumnType::Short));
    ekle(QStringLiteral("ListeBilgileri"), alan(QStringLiteral("Kagit_Tipi"), ColumnType::Short));
    ekle(QStringLiteral("Okullar"), metin(QStringLiteral("TolvekNetSifre"), 20));
    // The web service's password is never kept in the shared database (anyone who can read the
    // program folder reads it): what an older version or another copy wrote there is emptied.
    db.execute(QStringLiteral("UPDATE Okullar SET TolvekNetSifre = '' WHERE TolvekNetSifre <> ''"));
  });

  // 3a. The institutions' identities (common/KurumKimligi.h): the column, and one for every
  //     institution that has none, so that a list made before identities says whose each folder is
  //     from the first login on. A template gets the column only: its rows are no institutions.
  adim(17, QStringLiteral("kurum kimlikleri"), [&] {
    ekle(QStringLiteral("Okullar"), metin(Numaralama::kKimlikSutunu, 38));
    if (!k.ilkKurulum) Numaralama::KurumKimlikleriniYaz(db);
  });

  // 4. Extra-payment indicator of the duty titles (with the values of 2006 in a 2006 login).
  adim(20, QStringLiteral("ek ödeme göstergesi"), [&] {
    if (ekle(gorev, alan(QStringLiteral("EkOdemeGostergesi"), ColumnType::Single)) &&
        durum().CalismaYili.trimmed() == u"2006") {
      const double deger = durum().AktifAy == 3 || durum().AktifAy == 4 ? 4229.38 : 950.0;
      db.execute(QStringLiteral("UPDATE GorevTanimlari SET EkOdemeGostergesi = ?"), {deger});
    }
  });

  // 5. Second institution format of the bank-file layouts.
  adim(25, QStringLiteral("disket kurum formatı"), [&] {
    ekle(QStringLiteral("DisketKayitDesenleri"), alan(QStringLiteral("Dsc_KurumFormati2"), ColumnType::Memo));
  });

  // 5a. The bank tables of older shared databases (made by the steps above with a column or two)
  //     receive the columns and keys of their base layout; bank 1's person items are widened.
  adim(27, QStringLiteral("banka tabloları"), [&] { BankaTablolariniTamamla(k); });
  adim(28, QStringLiteral("banka 1 personel formatı"), [&] { BirinciBankaPersonelFormatiniGenislet(db); });

  // 6. Working calendar.
  adim(30, QStringLiteral("çalışma takvimi"), [&] {
    const QString tablo = QStringLiteral("CalismaTakvimi");
    ekle(tablo, metin(QStringLiteral("Takvim_DersYili"), 9));
    ekle(tablo, alan(QStringLiteral("Takvim_Gun"), ColumnType::Memo));
    ekle(tablo, alan(QStringLiteral("Takvim_Tatil"), ColumnType::Memo));
    IndexEkle(db, tablo, QStringLiteral("CalismaTakvimiInx"), {QStringLiteral("Takvim_DersYili")});
  });

  // 7. Business-code tables of the social-security declarations, once, after a backup. The
  //    whole stage is one unit of work: when a part fails (a template that cannot be read), the
  //    old tables are still there and the stage runs again at the next check.
  if (!mvx::db::columnExists(db, QStringLiteral("CSGB_IsKollari"), QStringLiteral("Kodu"))) {
    k.bildir(35, QStringLiteral("iş kolu ve SGK kod tabloları"));
    if (IlkVersiyonYedegiAl(k)) {
      adim(35, QStringLiteral("iş kolu ve SGK kod tabloları"), [&] {
        for (const auto& [tablo, eskiAlan] : kEskiTablolar)
          EskiTabloyuSil(db, QString::fromLatin1(tablo), QString::fromLatin1(eskiAlan));
        const ColumnDef byteKodu = alan(QStringLiteral("Kodu"), ColumnType::Byte);
        kodTablosu(k, QStringLiteral("CSGB_IsKollari"), byteKodu, 100);
        kodTablosu(k, QStringLiteral("SGK_GorevKodlari"), byteKodu, 100);
        kodTablosu(k, QStringLiteral("SGK_SigortaKollari"), byteKodu, 100);
        kodTablosu(k, QStringLiteral("ISKUR_MeslekKodlari"), metin(QStringLiteral("Kodu"), 10), 150);
        kodTablosu(k, QStringLiteral("SGK_BelgeTurleri"), byteKodu, 250);
        kodTablosu(k, QStringLiteral("PersonelTurleri"), byteKodu, 100,
                   {metin(QStringLiteral("KanunNo"), 10), alan(QStringLiteral("BelgeTuru"), ColumnType::Byte),
                    alan(QStringLiteral("GorevKodu"), ColumnType::Byte),
                    alan(QStringLiteral("SigortaKolu"), ColumnType::Byte)});
      });
    }
  }

  // 8. Private-pension companies; the standard list when the table is new.
  adim(45, QStringLiteral("BES şirketleri"), [&] {
    const QString tablo = QStringLiteral("BES_Sirketleri");
    ekle(tablo, alan(QStringLiteral("Kodu"), ColumnType::Short));
    ekle(tablo, metin(QStringLiteral("Adi"), 100));
    ekle(tablo, metin(QStringLiteral("VergiKimlikNo"), 30));
    ekle(tablo, metin(QStringLiteral("BankaIbanNo"), 26));
    ekle(tablo, metin(QStringLiteral("HesapKodu"), 3));
    for (int i = 1; i <= 4; ++i) ekle(tablo, alan(QStringLiteral("EkonomikKodu%1").arg(i), ColumnType::Byte));
    if (IndexEkle(db, tablo, QStringLiteral("INX"), {QStringLiteral("Kodu")})) BesSirketleriVarsayilan(db);
  });

  // 9. Shared extra-lesson definitions (takes its own backup and units of work).
  k.bildir(55, QStringLiteral("ek ders tanımları"));
  Adim(k, QStringLiteral("SABIT.MDB, ek ders tanımları"), [&] { EkdersTanimTablosuOlustur(k); });

  // 10.-12. Withholding-tax declaration constants and taxpayer data.
  adim(65, QStringLiteral("beyanname tabloları"), [&] {
    const QString sabit = QStringLiteral("BEYANNAME_SABIT");
    if (!mvx::db::columnExists(db, sabit, QStringLiteral("VERGI_DAIRESI_KODU"))) {
      for (const ColumnDef& a : {metin(QStringLiteral("VERGI_DAIRESI_KODU"), 6),
                                 alan(QStringLiteral("DONEM_TIPI"), ColumnType::Byte),
                                 metin(QStringLiteral("BEYANNAME_KODU"), 10), metin(QStringLiteral("SUBE_NO"), 5),
                                 metin(QStringLiteral("SGK_SICIL_NO"), 26),
                                 alan(QStringLiteral("SONRAKI_AY_BEYAN_VAR"), ColumnType::Byte),
                                 alan(QStringLiteral("VERGI_SORUMLUSU_KIM"), ColumnType::Byte),
                                 metin(QStringLiteral("TAHAKKUK_NEDENI"), 1), metin(QStringLiteral("DATA_YOLU"), 150)})
        ekle(sabit, a);
      IndexEkle(db, sabit, QStringLiteral("INX"), {QStringLiteral("VERGI_DAIRESI_KODU")});
    }
    const QString mukellef = QStringLiteral("BEYANNAME_MUKELLEF");
    if (!mvx::db::columnExists(db, mukellef, QStringLiteral("TURU"))) {
      for (const ColumnDef& a : {alan(QStringLiteral("TURU"), ColumnType::Byte), metin(QStringLiteral("TC_KIMLIK_NO"), 11),
                                 metin(QStringLiteral("VERGI_SICIL_NO"), 10),
                                 metin(QStringLiteral("TICARET_SICIL_NO"), 20), metin(QStringLiteral("ADI"), 30),
                                 metin(QStringLiteral("SOYADI"), 30), metin(QStringLiteral("EPOSTA_ADRESI"), 60),
                                 metin(QStringLiteral("TELEFON_ALAN_KODU"), 3), metin(QStringLiteral("TELEFON_NO"), 7)})
        ekle(mukellef, a);
      IndexEkle(db, mukellef, QStringLiteral("INX"), {QStringLiteral("TURU")});
    }
    if (ekle(sabit, metin(QStringLiteral("EBYN_VERSIYON_NO"), 5)))
      db.execute(QStringLiteral("UPDATE BEYANNAME_SABIT SET EBYN_VERSIYON_NO = ?"), {QStringLiteral("8")});
  });

  // 13. The business lines of the old regulation (code 28 still there) give way to the
  //     template's list, provided the template holds the new one.
  adim(75, QStringLiteral("ÇSGB iş kolları"), [&] {
    if (CsgbIsKoluVarMi(db))
      SablondanYenidenYukle(k, QStringLiteral("CSGB_IsKollari"),
                            [](const mvx::db::Database& d) { return !CsgbIsKoluVarMi(d); });
  });

  // 14. Further shared tables and columns.
  k.bildir(85, QStringLiteral("ortak tablolar"));
  OrtakTablolariGuncelle(k);

  // 15. The accounts of the unions, the private-pension companies and the enforcement offices in
  //     their one form, and the triggers that keep them so.
  adim(90, QStringLiteral("IBAN biçimi"), [&] { IbanBicimineGetir(db, true); });

  // The template's reference rows (only while a template is built from an empty file).
  if (k.ilkKurulum) {
    for (const QString& tablo : varsayilanSatirliTablolar()) {
      adim(95, QStringLiteral("%1 varsayılan satırları").arg(tablo), [&] {
        const QString dosya = QDir(VarsayilanVeriKlasoru()).filePath(QStringLiteral("sabit/%1.csv").arg(tablo));
        if (!SatirVar(db, tablo) && QFileInfo::exists(dosya)) CsvYukle(db, tablo, dosya);
      });
    }
  }
  k.bildir(100, QString());
}

}  // namespace Sema
