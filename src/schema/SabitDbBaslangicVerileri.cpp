// Reference data of the shared database: the pension companies, the code-table probes and
// reloads from the template, the enforcement offices, and the last shared-database step.

#include "schema/SabitDb.h"

#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "schema/SabitDbYardimci.h"
#include "schema/Sablonlar.h"
#include "schema/VeriYukle.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace Sema {

using namespace sabit;
using mvx::db::UnitOfWork;

namespace {

constexpr BesSirketi kBesSirketleri[] = {
    {14, "Groupama Emeklilik A.Ş.", "1440057715", "TR840006701000000050251570"},
    {5, "Bereket Emeklilik ve Hayat A.Ş.", "910513746", "TR830021000000001761200002"},
    {4, "Anadolu Hayat Emeklilik A.Ş.", "680064936", "TR980006400000111110163536"},
    {8, "Avivasa Emeklilik ve Hayat A.Ş.", "3060050656", "TR930004601231888000085423"},
    {9, "Axa Hayat ve Emeklilik A.Ş.", "920000019", "TR190001200945400011000011"},
    {12, "Fiba Emeklilik ve Hayat A.Ş.", "3960599523", "TR270010300000000010068247"},
    {16, "MetLife Emeklilik ve Hayat A.Ş.", "85400069029", "TR650006400000112230648184"},
    {11, "Cigna Finans Emeklilik ve Hayat A.Ş.", "3880583115", "TR370011100000000068654114"},
    {10, "BNP Paribas Cardif Emeklilik A.Ş.", "3060067283", "TR870003200000000051084472"},
    {13, "Garanti Emeklilik ve Hayat A.Ş.", "80067509", "TR120006200038100006257040"},
    {1, "Halk Hayat Emeklilik A.Ş.", "1780118867", "TR430001200130500011000069"},
    {15, "Katılım Emeklilik ve Hayat A.Ş.", "5280641047", "TR360020500000879305700023"},
    {6, "NN Hayat ve Emeklilik A.Ş.", "6490334450", "TR880009900341963600100034"},
    {2, "Vakıf Emeklilik A.Ş.", "4340051452", "TR840001500158007305331785"},
    {3, "Ziraat Hayat ve Emeklilik A.Ş.", "9980712073", "TR750001000606000066667374"},
    {7, "Allianz Yaşam ve Emeklilik A.Ş.", "4560007243", "TR670006701000000065385622"},
};

// A probe: seeks the code through the table's index INX.
bool kodVar(const mvx::db::Database& db, const QString& tablo, const QVariant& kod) {
  return mvx::db::Table(db, tablo).seek(QStringLiteral("INX"), {kod}).has_value();
}

// The rows of the template SABIT.MDX (found as the database opener finds it; opened read-only for
// the copy), limited to the columns the target table has too.
struct SablonSatirlari {
  QStringList sutunlar;
  QList<QVariantList> satirlar;
};

std::optional<SablonSatirlari> sablonuOku(const QString& programYolu, const QString& tablo,
                                          const mvx::db::TableInfo& hedef) {
  const QString ad = QString::fromLatin1(kSabitSablonu);
  const std::optional<QString> bulunan = SablonBul(programYolu, ad);
  if (!bulunan)
    throw VeriYukleHatasi(
        QStringLiteral("Şablon dosyası bulunamadı: %1").arg(QDir::toNativeSeparators(QDir(programYolu).filePath(ad))));
  const QString yol = *bulunan;
  const QString baglanti = QStringLiteral("mvx_sablon_") + QUuid::createUuid().toString(QUuid::Id128);
  struct Kapat {
    QString ad;
    ~Kapat() { mvx::db::Database::close(ad); }
  } kapat{baglanti};
  const auto sablon = mvx::db::Database::open(baglanti, yol, mvx::db::OpenMode::ReadOnly);
  const auto kaynak = mvx::db::readTable(sablon, tablo);
  if (!kaynak) return std::nullopt;
  SablonSatirlari s;
  QStringList secilen;
  for (const mvx::db::ColumnInfo& c : kaynak->columns) {
    if (!hedef.column(c.name)) continue;
    s.sutunlar << hedef.column(c.name)->name;
    secilen << mvx::db::quoteIdentifier(c.name);
  }
  if (s.sutunlar.isEmpty()) return std::nullopt;
  for (auto c = sablon.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                 .arg(secilen.join(u','), mvx::db::quoteIdentifier(kaynak->name)));
       c.next();) {
    QVariantList satir;
    for (int i = 0; i < s.sutunlar.size(); ++i) satir << c.value(i);
    s.satirlar << satir;
  }
  return s;
}

}  // namespace

std::span<const BesSirketi> StandartBesSirketleri() { return kBesSirketleri; }

void BesSirketleriVarsayilan(const mvx::db::Database& db) {
  UnitOfWork is(db);
  db.execute(QStringLiteral("DELETE FROM BES_Sirketleri"));
  for (const BesSirketi& s : kBesSirketleri) {
    db.execute(QStringLiteral("INSERT INTO BES_Sirketleri (Adi, VergiKimlikNo, BankaIbanNo, HesapKodu, "
                              "EkonomikKodu1, EkonomikKodu2, EkonomikKodu3, EkonomikKodu4, Kodu) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {QString::fromUtf8(s.adi), QString::fromLatin1(s.vergiKimlikNo),
                QString::fromLatin1(s.bankaIbanNo), QStringLiteral("361"), 98, 2, s.kodu, 0, s.kodu});
  }
  is.commit();
}

bool CsgbIsKoluVarMi(const mvx::db::Database& db) {
  return kodVar(db, QStringLiteral("CSGB_IsKollari"), 28);
}

bool SablondanYenidenYukle(const KontrolBaglami& k, const QString& tablo,
                           bool (*sablonKosulu)(const mvx::db::Database&)) {
  const mvx::db::Database& db = k.db;
  const auto hedef = mvx::db::readTable(db, tablo);
  if (!hedef) throw VeriYukleHatasi(QStringLiteral("%1 tablosu yok.").arg(tablo));
  if (k.ilkKurulum) {
    const QString dosya = QDir(VarsayilanVeriKlasoru()).filePath(QStringLiteral("sabit/%1.csv").arg(tablo));
    if (!QFileInfo::exists(dosya)) return false;
    const CsvTablo veri = CsvOku(dosya);
    if (veri.satirlar.isEmpty()) return false;
    UnitOfWork is(db);
    CsvYukle(db, tablo, veri, YuklemeKipi::Yenile);
    if (sablonKosulu && !sablonKosulu(db)) return false;  // the unit rolls back
    is.commit();
    return true;
  }

  const auto sablon = sablonuOku(k.programYolu, tablo, *hedef);
  if (!sablon || sablon->satirlar.isEmpty()) return false;
  QStringList adlar, yerler;
  for (const QString& s : sablon->sutunlar) {
    adlar << mvx::db::quoteIdentifier(s);
    yerler << QStringLiteral("?");
  }
  const QString tabloAdi = mvx::db::quoteIdentifier(hedef->name);
  const QString ekle =
      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabloAdi, adlar.join(u','), yerler.join(u','));
  UnitOfWork is(db);
  db.execute(QStringLiteral("DELETE FROM %1").arg(tabloAdi));
  for (const QVariantList& satir : sablon->satirlar) db.execute(ekle, mvx::db::Params::fromList(satir));
  if (sablonKosulu && !sablonKosulu(db)) return false;  // the unit rolls back
  is.commit();
  return true;
}

void OrtakTablolariGuncelle(KontrolBaglami& k) {
  const mvx::db::Database& db = k.db;
  const auto adim = [&k](const QString& ad, const std::function<void()>& is) {
    Adim(k, QStringLiteral("SABIT.MDB, %1").arg(ad), [&] {
      UnitOfWork birim(k.db);
      is();
      birim.commit();
    });
  };

  // 1. NACE activity code of the declaration constants.
  adim(QStringLiteral("NACE faaliyet kodu"), [&] {
    if (AlanEkle(db, QStringLiteral("BEYANNAME_SABIT"), metin(QStringLiteral("NACE_FAALIYET_KODU"), 6)))
      db.execute(QStringLiteral("UPDATE BEYANNAME_SABIT SET NACE_FAALIYET_KODU = ?"), {QStringLiteral("841211")});
  });

  // 2. Union aid.
  adim(QStringLiteral("sendika yardımı"), [&] {
    AlanEkle(db, QStringLiteral("Sendika_Bilgileri"), alan(QStringLiteral("SendikaYardimi"), ColumnType::Currency));
  });

  // 3., 4. Enforcement offices; the index marks the table as new for this program run, so that
  //        the payroll databases checked next seed it.
  *k.icraDaireleriYeni = false;
  adim(QStringLiteral("icra daireleri"), [&] {
    const QString tablo = QStringLiteral("Icra_Daireleri");
    ColumnDef adi = metin(QStringLiteral("Daire_Adi"), 35);
    adi.notNull = true;  // no office without a name
    AlanEkle(db, tablo, adi);
    AlanEkle(db, tablo, metin(QStringLiteral("Daire_Kodu"), 8));
    AlanEkle(db, tablo, metin(QStringLiteral("Iban_No"), 26));
    AlanEkle(db, tablo, metin(QStringLiteral("Vergi_No"), 10));
    AlanEkle(db, tablo, metin(QStringLiteral("Vergi_Dairesi"), 35));
    if (IndexEkle(db, tablo, QStringLiteral("INX"), {QStringLiteral("Daire_Adi")}))
      *k.icraDaireleriYeni = true;
  });
  if (!mvx::db::indexExists(db, QStringLiteral("Icra_Daireleri"), QStringLiteral("INX")))
    *k.icraDaireleriYeni = false;  // the unit above rolled back

  // 5. The SGK code tables and the personnel kinds' attributes: an empty table receives the
  //    template's rows (so the shipped lists reach older installations); a table with rows is the
  //    officer's and is never touched, whatever codes it holds.
  for (const char* tablo : {"SGK_BelgeTurleri", "SGK_SigortaKollari", "SGK_GorevKodlari", "ISKUR_MeslekKodlari",
                            "PersonelTurleri"}) {
    const QString ad = QString::fromLatin1(tablo);
    adim(ad, [&] {
      if (mvx::db::tableExists(db, ad) && !SatirVar(db, ad)) SablondanYenidenYukle(k, ad);
    });
  }
}

int IcraDaireleriniAktar(const mvx::db::Database& bordroDb, const mvx::db::Database& sabitDb) {
  if (!mvx::db::tableExists(bordroDb, QStringLiteral("Personel_Icra")) ||
      !mvx::db::columnExists(bordroDb, QStringLiteral("Personel_Icra"), QStringLiteral("Per_Icra_Dairesi")) ||
      !mvx::db::columnExists(bordroDb, QStringLiteral("Personel_Icra"), QStringLiteral("Per_Icra_DaiKod")))
    return 0;

  // The first code met for each name, in the order the records were stored.
  QList<std::pair<QString, QString>> daireler;
  for (auto c = bordroDb.query(QStringLiteral("SELECT Per_Icra_Dairesi, Per_Icra_DaiKod FROM Personel_Icra "
                                              "ORDER BY rowid"));
       c.next();)
    daireler.append({c.value(0).toString().trimmed(), c.value(1).toString().trimmed()});

  int eklenen = 0;
  UnitOfWork is(sabitDb);
  for (const auto& [ad, kod] : daireler) {
    // The column sizes the table declares: a row that does not fit is not stored.
    if (ad.isEmpty() || ad.size() > 35 || kod.size() > 8) continue;
    if (sabitDb.lookup(QStringLiteral("SELECT 1 FROM Icra_Daireleri WHERE Daire_Adi = ?"), {ad}).isValid())
      continue;
    sabitDb.execute(QStringLiteral("INSERT INTO Icra_Daireleri (Daire_Adi, Daire_Kodu) VALUES (?, ?)"),
                    {ad, kod.isEmpty() ? QStringLiteral("") : kod});
    ++eklenen;
  }
  is.commit();
  return eklenen;
}

}  // namespace Sema
