// Year steps of a payroll database: the later result, personnel and constants columns, the
// base-salary voucher lines and the official constants of the database's year.

#include "schema/BordroTabloAdlari.h"
#include "schema/BordroAdimlari.h"
#include "schema/BordroAdimYardimci.h"
#include "schema/SabitDb.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriYukle.h"
#include "schema/YillikSabitler.h"

#include "common/SemaNesneleri.h"
#include "platform/db/UnitOfWork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Sema {

using namespace adim;
using mvx::db::ColumnType;
using mvx::db::DbError;
using mvx::db::UnitOfWork;

namespace {

using namespace tablo;


// Raised when the yearly data files change, so that every month row gets the corrected data set
// once. 3: the wage tariffs of 2023 and 2024, the union-payment months and the 2024 union
// indicators, the civil servants' old-age premium rate of the state and the disabled-child rate.
// 4: the master's and doctorate increases of extra lessons by year (7 and 20 from 2022), the
// union-payment indicator of members of unions above the threshold (January-February 2024), and
// the SGK exemption points of the family and child allowances (kDuzeltilenVarsayilanlar).
constexpr int kYillikVeriSurumu = 4;
// The years the yearly data files hold constants for.
constexpr int kIlkSabitYili = 2006;
constexpr int kSonSabitYili = 2026;
// The templates of earlier versions carried the 2025 coefficients in every month, whatever the
// year of the database made from them. In a database of another year such a value can only be
// that leftover (no other year has these coefficients): it is emptied before the year's own
// values are written, so that a half without its own coefficients is refused by the run instead
// of being paid with 2025's.
struct EskiKatsayi {
  const char* sutun;
  double ilk, ikinci;
};
constexpr EskiKatsayi kEskiSablonKatsayilari[] = {{"Sb_Maas_Katsayisi", 1.012556, 1.170211},
                                                   {"Sb_Gucluk_Katsayisi", 0.321115, 0.371113},
                                                   {"Sb_Taban_Aylik_Katsayi", 15.848415, 18.316014}};
constexpr int kEskiSablonYili = 2025;
// Standing defaults earlier versions wrote that were not the law's. A month row still holding the
// old value takes the corrected one when the year's data set is written into it; any other value
// (one the officer typed) stays. The SGK exemptions of the family and child allowances are 10 %
// and 2 % (per child) of the gross minimum wage (Law 5510 art. 80(1)(b)); 20 and 4 were shipped.
struct DuzeltilenVarsayilan {
  const char* sutun;
  double eski, yeni;
};
constexpr DuzeltilenVarsayilan kDuzeltilenVarsayilanlar[] = {{"Sb_SGKAileIstisnaPuani", 20, 10},
                                                             {"Sb_SGKCocukIstisnaPuani", 4, 2}};
// The increases of extra lessons the standard sets shipped for every year (5 % master's, 15 %
// doctorate): a kind of a year whose figures differ still holding them takes the year's.
constexpr double kEskiMasterOrani = 5, kEskiDoktoraOrani = 15;
const QString kAsgariIstisnaAnahtari = QStringLiteral("AsgariIstisnaDuzelt");
const QString kBekliyor = QStringLiteral("Bekliyor");
const QString kIsaretTablosu = QStringLiteral("MVX_YILLIK_SABIT");
const QString kKatsayiOnayTablosu = QStringLiteral("MVX_KATSAYI_ONAYI");

// Adds a Currency column; `sifirla`: a new column starts at 0 in every existing row.
bool ParaAlani(const mvx::db::Database& db, const QString& tablo, const QString& alan, bool sifirla = true) {
  if (!AlanEkle(db, tablo, alan, ColumnType::Currency)) return false;
  if (sifirla) Ata(db, tablo, alan, 0);
  return true;
}
bool BaytAlani(const mvx::db::Database& db, const QString& tablo, const QString& alan) {
  if (!AlanEkle(db, tablo, alan, ColumnType::Byte)) return false;
  Ata(db, tablo, alan, 0);
  return true;
}

double Sayi(const QString& metin, const CsvTablo& veri, int satirNo) {
  bool ok = false;
  const double d = metin.trimmed().toDouble(&ok);
  if (!ok)
    throw VeriYukleHatasi(QStringLiteral("%1, satır %2: \"%3\" bir sayı değil.")
                              .arg(veri.dosya).arg(satirNo).arg(metin));
  return d;
}

int CsvSutunu(const CsvTablo& veri, const char* ad) {
  const int i = veri.sutunlar.indexOf(QString::fromLatin1(ad));
  if (i < 0)
    throw VeriYukleHatasi(QStringLiteral("%1: \"%2\" sütunu yok.").arg(veri.dosya, QString::fromLatin1(ad)));
  return i;
}

// The column steps, in their order; one unit of work.
void YeniAlanlar(KontrolBaglami& k) {
  const auto& db = k.db;
  UnitOfWork is(db);
  ParaAlani(db, kTerfi, QStringLiteral("Per_EmekliMatrahi"), false);
  for (const QString& t : {kAylik, kKistel, kTerfi}) ParaAlani(db, t, QStringLiteral("Per_SGK_Tazminat_Tutari"));
  ParaAlani(db, QStringLiteral("Personel_FazlaMesai"), QStringLiteral("DamgaVergisiOrani"));
  // The minimum-wage exemptions the overtime took: the base, the income tax saved, the stamp base.
  for (const char* a : {"AsgariVergiIstisnasi", "AsgariVergiIstisnasi_GV", "AsgariDamgaIstisnasi"})
    ParaAlani(db, QStringLiteral("Personel_FazlaMesai"), QString::fromLatin1(a));
  ParaAlani(db, QStringLiteral("Personel_Egitim_Odenegi"), QStringLiteral("Per_BES_Kesintisi"));
  BoyutuDegilseTipDegistir(db, kGenel, QStringLiteral("Per_Gorev_Yeri_Okul"), 50, ColumnType::Text, 50);
  for (const QString& t : {kAylik, kKistel, kTerfi}) ParaAlani(db, t, QStringLiteral("Per_AsgariDamgaIstisnasi"));
  for (const QString& t : {kAylik, kTerfi, kKistel}) ParaAlani(db, t, QStringLiteral("Per_AsgariVergiIstisnasi_GV"));
  for (const QString& t : {kAylik, kTerfi, kKistel}) ParaAlani(db, t, QStringLiteral("Per_AsgariDamgaIstisnasi_DV"));
  for (const QString& t : {kAylik, kTerfi, kKistel}) {
    // The January 2022 results were calculated before the exemption columns existed: they are
    // recomputed once, when the last of these columns arrives. The pending mark is written with
    // the column, and cleared only by a recomputation that went through.
    if (ParaAlani(db, t, QStringLiteral("Per_AsgariVergiIstisnasi_Yillik")) && t == kKistel && k.yil == 2022)
      SemaDegeriYaz(db, kAsgariIstisnaAnahtari, kBekliyor);
  }
  BaytAlani(db, kGenel, QStringLiteral("Per_BaskaKurumdaCalisiyor"));
  ParaAlani(db, kGenel, QStringLiteral("Per_AsgariVergiIstisnasi_EkMatrah"));
  BaytAlani(db, kGenel, QStringLiteral("Per_ResmiGoreviVar"));
  for (const QString& t : {kGenel, kAylik, kKistel}) ParaAlani(db, t, QStringLiteral("Per_SabitEkOdeme"));
  for (int n = 4; n <= 6; ++n)
    for (const QString& t : {kAylik, kKistel}) ParaAlani(db, t, QStringLiteral("Per_Icra%1").arg(n));
  AlanEkle(db, kSabit, QStringLiteral("Sb_IlaveOdeme_Gostergesi"), ColumnType::Long);
  // The union-payment indicator of members of unions above the threshold, in the months the law
  // paid them another figure than the others (empty: the month's Sb_SendikaYardimi for everyone).
  AlanEkle(db, kSabit, QStringLiteral("Sb_SendikaYardimiBarajUstu"), ColumnType::Currency);
  for (const QString& t : {kAylik, kKistel}) ParaAlani(db, t, QStringLiteral("Per_IlaveOdeme"));
  // The minimum-wage exempt base a promotion difference took (the exemption covers it as any wage
  // paid in the month; the tax it saved is Per_AsgariVergiIstisnasi_GV). Rows stored before took
  // none.
  ParaAlani(db, kTerfi, QStringLiteral("Per_AsgariGecimIndirimi"));
  is.commit();
}

}  // namespace

void TabanAyligiKalemleriEkle(KontrolBaglami& k) {
  const auto& db = k.db;
  const QString tablo = mvx::db::checkedTable(db, kFisDetay);
  if (db.lookup(QStringLiteral("SELECT 1 FROM %1 WHERE lngKod = 1 AND bytKalemNo = 71").arg(tablo)).isValid())
    return;
  static const char* const kKodlar[] = {"txtFonksiyonelKod1", "txtFonksiyonelKod2", "txtFonksiyonelKod3",
                                        "txtFonksiyonelKod4", "txtEkonomikKod1",    "txtEkonomikKod2",
                                        "txtEkonomikKod3",    "txtEkonomikKod4"};
  QStringList kodAlanlari;
  for (const char* a : kKodlar) kodAlanlari << QString::fromLatin1(a);
  // The code columns of line 1 of definition 1, trimmed; empty when there is no such line.
  QVariantList kodlar;
  {
    auto c = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE lngKod = 1 AND bytKalemNo = 1")
                          .arg(kodAlanlari.join(QLatin1Char(',')), tablo));
    const bool var = c.next();
    for (int i = 0; i < kodAlanlari.size(); ++i)
      kodlar << (var && !c.isNull(i) ? c.value(i).toString().trimmed() : QString());
  }
  const QString ekle =
      QStringLiteral("INSERT INTO %1 (lngKod, bytKalemNo, lngSiraNo, txtAciklama, txtHesKodu, %2) "
                     "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
          .arg(tablo, kodAlanlari.join(QLatin1Char(',')));
  UnitOfWork is(db);
  const struct { int kalem; const char* aciklama; const char* hesap; } satirlar[] = {
      {71, "Taban Aylığı", "630"}, {72, "Taban Aylığı (Yansıtma)", "830"}};
  for (const auto& s : satirlar) {
    mvx::db::Params p{s.kalem, s.kalem, QString::fromUtf8(s.aciklama), QString::fromLatin1(s.hesap)};
    for (const QVariant& v : kodlar) p.add(v);
    db.execute(ekle, p);
  }
  is.commit();
}

void KATSAYILARI_YUKLE(KontrolBaglami& k) {
  if (!YillikSabitleriUygula(k.db, k.yil).isEmpty())
    k.bildir(100, QStringLiteral("%1 yılının katsayıları, asgari ücret ve sınır değerleri yazıldı.").arg(k.yil));
  // The year's extra-lesson kinds of the shared database, with the year's increases.
  if (k.sabitDb.isOpen() && !(k.sabitDb == k.db))
    OrtakAdim(k, QStringLiteral("KATSAYILARI_YUKLE / EkDersOranlari"), [sabitDb = k.sabitDb, yil = k.yil] {
      EkDersLisansustuOranlariniDuzelt(sabitDb, yil);
      EkDersArtisTabaniniDuzelt(sabitDb, yil);
    });
}

// ---- the yearly constants, month by month -----------------------------------------------------

namespace {

// One year's data set, read from the data files.
struct YilVerisi {
  struct Deger {
    QString alan;
    std::optional<double> ilk, ikinci;  // first half (months 1..6), second half (7..22)
    QString ilkMetin, ikinciMetin;      // the same as the file writes them (for a text column)
    int ikinciBasi = 7;                 // the first month of the second value (a change within the year)
    const std::optional<double>& deger(int ay) const { return ay < ikinciBasi ? ilk : ikinci; }
    const QString& metin(int ay) const { return ay < ikinciBasi ? ilkMetin : ikinciMetin; }
  };
  struct Dilim {
    double baslangic, bitis, yuzde;
  };
  QList<Deger> degerler;
  QList<Dilim> dilimler;  // in the file's order (ascending)
};

// The yearly values of `yil` in one data file (columns Yil, Alan, IlkYari, IkinciYari), added to
// `v`; a column that `v` already holds stops the load.
void yillikDegerleriOku(const CsvTablo& veri, const QString& yilMetni, YilVerisi& v) {
  const int sYil = CsvSutunu(veri, "Yil"), sAlan = CsvSutunu(veri, "Alan"), sIlk = CsvSutunu(veri, "IlkYari"),
            sIkinci = CsvSutunu(veri, "IkinciYari");
  // Optional: the month from which IkinciYari holds, for a value that changed within the year on
  // another month than July (empty: July).
  const int sIkinciBasi = int(veri.sutunlar.indexOf(QStringLiteral("IkinciYariIlkAyi")));
  const auto yari = [&](const QString& metin, int satirNo) -> std::optional<double> {
    if (metin.trimmed().isEmpty()) return std::nullopt;  // this half keeps the database's own value
    return Sayi(metin, veri, satirNo);
  };
  for (const auto& s : veri.satirlar) {
    if (s.alanlar.value(sYil).trimmed() != yilMetni) continue;
    const QString alan = s.alanlar.value(sAlan).trimmed();
    for (const YilVerisi::Deger& d : std::as_const(v.degerler))
      if (d.alan.compare(alan, Qt::CaseInsensitive) == 0)
        throw VeriYukleHatasi(QStringLiteral("%1, satır %2: %3 yılının %4 değeri iki kez var.")
                                  .arg(veri.dosya).arg(s.satirNo).arg(yilMetni, alan));
    YilVerisi::Deger d{alan, yari(s.alanlar.value(sIlk), s.satirNo), yari(s.alanlar.value(sIkinci), s.satirNo),
                       s.alanlar.value(sIlk).trimmed(), s.alanlar.value(sIkinci).trimmed()};
    const QString bas = sIkinciBasi >= 0 ? s.alanlar.value(sIkinciBasi).trimmed() : QString();
    if (!bas.isEmpty()) {
      bool ok = false;
      d.ikinciBasi = bas.toInt(&ok);
      if (!ok || d.ikinciBasi < 2 || d.ikinciBasi > 12)
        throw VeriYukleHatasi(QStringLiteral("%1, satır %2: \"%3\" bir ay değil (2..12).").arg(veri.dosya).arg(s.satirNo).arg(bas));
    }
    v.degerler.append(d);
  }
}

YilVerisi yilVerisi(int yil) {
  YilVerisi v;
  if (yil < kIlkSabitYili || yil > kSonSabitYili) return v;
  const QString yilMetni = QString::number(yil);
  // The earlier years' official table, and the yearly rows of the templates' month data (the
  // years the templates ship, with their sources; its standing rows have no year).
  yillikDegerleriOku(CsvOku(QStringLiteral("bordro/yillik_sabitler.csv")), yilMetni, v);
  yillikDegerleriOku(CsvOku(QStringLiteral("bordro/Sabit_Bilgiler.csv")), yilMetni, v);
  const CsvTablo dilimler = CsvOku(QStringLiteral("bordro/gelir_vergisi_dilimleri.csv"));
  const int dYil = CsvSutunu(dilimler, "Yil"), dBas = CsvSutunu(dilimler, "Baslangic"),
            dBit = CsvSutunu(dilimler, "Bitis"), dYuzde = CsvSutunu(dilimler, "Yuzde");
  for (const auto& s : dilimler.satirlar)
    if (s.alanlar.value(dYil).trimmed() == yilMetni)
      v.dilimler.append({Sayi(s.alanlar.value(dBas), dilimler, s.satirNo),
                         Sayi(s.alanlar.value(dBit), dilimler, s.satirNo),
                         Sayi(s.alanlar.value(dYuzde), dilimler, s.satirNo)});
  return v;
}

// What a database of a year after the last one the files hold starts from: the last year's
// figures, each column at the value of its last half-year (the coefficients of a half-year the
// files leave empty at the half before), for both halves; and its brackets. Empty for any other
// year.
YilVerisi devredilenYilVerisi(int yil) {
  YilVerisi v;
  if (yil <= kSonSabitYili) return v;
  v = yilVerisi(kSonSabitYili);
  for (YilVerisi::Deger& d : v.degerler) {
    if (d.ikinci) {
      d.ilk = d.ikinci;
      d.ilkMetin = d.ikinciMetin;
    } else {
      d.ikinci = d.ilk;
      d.ikinciMetin = d.ilkMetin;
    }
    d.ikinciBasi = 7;
  }
  return v;
}

QString isaretDegeri(int yil) { return QStringLiteral("%1.%2").arg(yil).arg(kYillikVeriSurumu); }

// The month rows of Sabit_Bilgiler, ascending.
QList<int> aySatirlari(const mvx::db::Database& db) {
  QList<int> aylar;
  for (auto c = db.query(QStringLiteral("SELECT DISTINCT Sb_Ay FROM %1 WHERE Sb_Ay BETWEEN 1 AND 22 ORDER BY 1")
                             .arg(mvx::db::checkedTable(db, kSabit)));
       c.next();)
    aylar << c.value(0).toInt();
  return aylar;
}

QList<int> isaretliAylar(const mvx::db::Database& db, int yil) {
  QList<int> aylar;
  if (!mvx::db::tableExists(db, kIsaretTablosu)) return aylar;
  for (auto c = db.query(QStringLiteral("SELECT Sb_Ay FROM MVX_YILLIK_SABIT WHERE Veri = ? ORDER BY Sb_Ay"),
                         {isaretDegeri(yil)});
       c.next();)
    aylar << c.value(0).toInt();
  return aylar;
}

// The marks' table and the triggers that forget a month's mark with its row. The triggers are
// made again when missing: a rebuild of Sabit_Bilgiler drops them with the old table.
void isaretleriHazirla(const mvx::db::Database& db) {
  if (!mvx::db::tableExists(db, kIsaretTablosu)) {
    const mvx::db::IndexDef anahtar = mvx::db::primaryKey({"Sb_Ay"});
    mvx::db::createTable(db, {kIsaretTablosu,
                              {{QStringLiteral("Sb_Ay"), ColumnType::Short},
                               {QStringLiteral("Veri"), ColumnType::Text, 20}},
                              {anahtar}});
  }
  const QString sabit = mvx::db::checkedTable(db, kSabit);
  db.execute(genelmodule::ProgramTetikleyicisi(genelmodule::kYillikSabitSilTetigi, sabit));
  db.execute(genelmodule::ProgramTetikleyicisi(genelmodule::kYillikSabitAyTetigi, sabit));
}

// The months of a statement's "Sb_Ay IN (...)": their placeholders, and their values added to a
// statement's parameters after the others.
struct AyListesi {
  explicit AyListesi(const QList<int>& a) : aylar(a) {
    QStringList y(aylar.size(), QStringLiteral("?"));
    yerler = y.join(u',');
  }
  void ekle(mvx::db::Params& p) const {
    for (int ay : aylar) p.add(ay);
  }
  QList<int> aylar;
  QString yerler;
};

// Empties, in the months `aylar` of a database of `yil`, the coefficients earlier templates left
// there (kEskiSablonKatsayilari).
void eskiSablonKatsayilariniBosalt(const mvx::db::Database& db, const mvx::db::TableInfo& tablo, int yil,
                                   const QList<int>& aylar) {
  if (yil == kEskiSablonYili) return;
  const QString sabit = mvx::db::quoteIdentifier(tablo.name);
  const AyListesi ay(aylar);
  for (const EskiKatsayi& k : kEskiSablonKatsayilari) {
    const mvx::db::ColumnInfo* sutun = tablo.column(QString::fromLatin1(k.sutun));
    if (!sutun) continue;
    const QString c = mvx::db::quoteIdentifier(sutun->name);
    mvx::db::Params p{k.ilk, k.ikinci};
    ay.ekle(p);
    db.execute(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE (ABS(%2 - ?) < 0.0000005 OR ABS(%2 - ?) < 0.0000005) "
                              "AND Sb_Ay IN (%3)")
                   .arg(sabit, c, ay.yerler),
               p);
  }
}

// Replaces, in the months `aylar`, the old defaults of kDuzeltilenVarsayilanlar by the corrected
// values.
void eskiVarsayilanlariDuzelt(const mvx::db::Database& db, const mvx::db::TableInfo& tablo, const QList<int>& aylar) {
  const QString sabit = mvx::db::quoteIdentifier(tablo.name);
  const AyListesi ay(aylar);
  for (const DuzeltilenVarsayilan& d : kDuzeltilenVarsayilanlar) {
    const mvx::db::ColumnInfo* sutun = tablo.column(QString::fromLatin1(d.sutun));
    if (!sutun) continue;
    const QString c = mvx::db::quoteIdentifier(sutun->name);
    mvx::db::Params p{d.yeni, d.eski};
    ay.ekle(p);
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ABS(%2 - ?) < 0.00005 AND Sb_Ay IN (%3)").arg(sabit, c, ay.yerler),
               p);
  }
}

// Writes the data set of `yil` into the months `aylar` (rows that exist), in the caller's unit of
// work. `yalnizBoslar`: a carried data set (a year the files do not hold) fills only the columns a
// month holds empty (Null or 0) and the brackets of a month without any, so that nothing the
// year-end carried or the officer typed is replaced.
void aylaraYaz(const mvx::db::Database& db, int yil, const YilVerisi& veri, const QList<int>& aylar,
               bool yalnizBoslar = false) {
  // The table's definition is read once: every column named below is checked against it (the
  // name that goes into SQL is the table's own), not by a reading of the table per column.
  const auto tablo = mvx::db::readTable(db, kSabit);
  if (!tablo) throw mvx::db::DbError(mvx::db::DbError::Kind::NoSuchObject, db.filePath(), {},
                                     QStringLiteral("no such table: %1").arg(kSabit));
  eskiSablonKatsayilariniBosalt(db, *tablo, yil, aylar);
  eskiVarsayilanlariDuzelt(db, *tablo, aylar);
  // Every column named by the file is checked against the table before it goes into SQL; one the
  // database lacks (an older layout) cannot hold a value and is passed over (the salary run names
  // a column it needs that is missing).
  // A text column (the union-payment months) takes the value as the file writes it.
  struct Sutun {
    QString ad;
    const YilVerisi::Deger* deger;
    bool metin;
  };
  QList<Sutun> sutunlar;
  for (const YilVerisi::Deger& d : veri.degerler) {
    const mvx::db::ColumnInfo* c = tablo->column(d.alan);
    if (!c) continue;
    sutunlar.append({mvx::db::quoteIdentifier(c->name), &d, c->type == ColumnType::Text || c->type == ColumnType::Memo});
  }
  const QString sabit = mvx::db::quoteIdentifier(tablo->name);
  // The months whose values are the same (the months of one half of the year) take them in one
  // statement: each month's values are worked out, and the months grouped by them in their order.
  struct AyDegerleri {
    QList<const Sutun*> sutunlar;
    QVariantList degerler;
    QList<int> aylar;
  };
  std::vector<AyDegerleri> gruplar;
  for (int ay : aylar) {
    AyDegerleri d;
    for (const Sutun& s : sutunlar) {
      const std::optional<double>& deger = s.deger->deger(ay);
      if (!deger) continue;
      d.sutunlar << &s;
      d.degerler << (s.metin ? QVariant(s.deger->metin(ay)) : QVariant(*deger));
    }
    if (d.sutunlar.isEmpty()) continue;
    const auto ayni = std::find_if(gruplar.begin(), gruplar.end(), [&](const AyDegerleri& g) {
      return g.sutunlar == d.sutunlar && g.degerler == d.degerler;
    });
    if (ayni != gruplar.end()) {
      ayni->aylar << ay;
    } else {
      d.aylar << ay;
      gruplar.push_back(std::move(d));
    }
  }
  for (const AyDegerleri& g : gruplar) {
    QStringList atamalar;
    mvx::db::Params p;
    for (qsizetype i = 0; i < g.sutunlar.size(); ++i) {
      const Sutun& s = *g.sutunlar.at(i);
      if (!yalnizBoslar)
        atamalar << s.ad + QStringLiteral(" = ?");
      else if (s.metin)
        atamalar << QStringLiteral("%1 = CASE WHEN COALESCE(TRIM(%1), '') = '' THEN ? ELSE %1 END").arg(s.ad);
      else
        atamalar << QStringLiteral("%1 = CASE WHEN COALESCE(%1, 0) = 0 THEN ? ELSE %1 END").arg(s.ad);
      p.add(g.degerler.at(i));
    }
    const AyListesi ay(g.aylar);
    ay.ekle(p);
    db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE Sb_Ay IN (%3)").arg(sabit, atamalar.join(QStringLiteral(", ")), ay.yerler),
               p);
  }
  if (veri.dilimler.isEmpty()) return;
  // Months 1..12 only: the difference periods keep their brackets.
  const QString t = mvx::db::checkedTable(db, kDilimler);
  const bool sira = mvx::db::columnExists(db, kDilimler, QStringLiteral("Sb_Key"));
  const QString ekle = sira ? QStringLiteral("INSERT INTO %1 (Sb_Ay, Sb_Key, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) "
                                             "VALUES (?, ?, ?, ?, ?)").arg(t)
                            : QStringLiteral("INSERT INTO %1 (Sb_Ay, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) "
                                             "VALUES (?, ?, ?, ?)").arg(t);
  QList<int> dilimAylari;
  for (int ay : aylar)
    if (ay >= 1 && ay <= 12) dilimAylari << ay;
  if (yalnizBoslar && !dilimAylari.isEmpty()) {
    const AyListesi ay(dilimAylari);
    mvx::db::Params p;
    ay.ekle(p);
    for (auto c = db.query(QStringLiteral("SELECT DISTINCT Sb_Ay FROM %1 WHERE Sb_Ay IN (%2)").arg(t, ay.yerler), p); c.next();)
      dilimAylari.removeAll(c.value(0).toInt());
  }
  if (dilimAylari.isEmpty()) return;
  {
    const AyListesi ay(dilimAylari);
    mvx::db::Params p;
    ay.ekle(p);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE Sb_Ay IN (%2)").arg(t, ay.yerler), p);
  }
  // Each month's brackets in one statement, in the file's order.
  QStringList satirlar(veri.dilimler.size(), sira ? QStringLiteral("(?, ?, ?, ?, ?)") : QStringLiteral("(?, ?, ?, ?)"));
  const QString ekleHepsi = ekle.left(ekle.indexOf(QLatin1String("VALUES"))) + QStringLiteral("VALUES ") +
                            satirlar.join(QStringLiteral(", "));
  for (int ay : dilimAylari) {
    mvx::db::Params p;
    int n = 0;
    for (const YilVerisi::Dilim& d : veri.dilimler) {
      p.add(ay);
      if (sira) p.add(++n);
      p.add(d.baslangic);
      p.add(d.bitis);
      p.add(d.yuzde);
    }
    db.execute(ekleHepsi, p);
  }
}

void isaretle(const mvx::db::Database& db, int yil, const QList<int>& aylar) {
  isaretleriHazirla(db);
  if (aylar.isEmpty()) return;
  QStringList satirlar;
  mvx::db::Params p;
  const QString veri = isaretDegeri(yil);
  for (int ay : aylar) {
    satirlar << QStringLiteral("(?, ?)");
    p.add(ay);
    p.add(veri);
  }
  db.execute(QStringLiteral("INSERT INTO MVX_YILLIK_SABIT (Sb_Ay, Veri) VALUES %1 "
                            "ON CONFLICT (Sb_Ay) DO UPDATE SET Veri = excluded.Veri")
                 .arg(satirlar.join(QStringLiteral(", "))),
             p);
}

// The months of `db` that still wait for this year's data set.
QList<int> bekleyenAylar(const mvx::db::Database& db, int yil) {
  QList<int> aylar = aySatirlari(db);
  for (int ay : isaretliAylar(db, yil)) aylar.removeAll(ay);
  return aylar;
}

}  // namespace

bool YillikSabitlerYerinde(const mvx::db::Database& db, int yil) {
  // The tests of YillikSabitleriUygula below, in its order, without its writes.
  if (yil < kIlkSabitYili) return true;
  if (!mvx::db::tableExists(db, kSabit)) return true;
  if (!mvx::db::tableExists(db, kIsaretTablosu)) {
    if (BirKezYapildi(db, QStringLiteral("YillikSabitler%1.%2").arg(yil).arg(kYillikVeriSurumu))) return false;
  } else if (db.lookup(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND "
                                      "name IN ('MVX_YILLIK_SABIT_SIL', 'MVX_YILLIK_SABIT_AY')"))
                 .toInt() != 2) {
    return false;
  }
  return bekleyenAylar(db, yil).isEmpty();
}

QList<int> YillikSabitleriUygula(const mvx::db::Database& db, int yil) {
  if (yil < kIlkSabitYili) return {};
  if (!mvx::db::tableExists(db, kSabit)) return {};  // no month rows to write into
  // A database the earlier whole-database mark of this data set recorded as done: its rows of
  // that time had the values; they are marked, so that what the user typed since stays.
  const QString eskiAnahtar = QStringLiteral("YillikSabitler%1.%2").arg(yil).arg(kYillikVeriSurumu);
  if (!mvx::db::tableExists(db, kIsaretTablosu) && BirKezYapildi(db, eskiAnahtar)) {
    UnitOfWork is(db);
    isaretle(db, yil, aySatirlari(db));
    is.commit();
  }
  // Marks without their triggers (a rebuild of Sabit_Bilgiler dropped them): made again first,
  // so that a row deleted from now on takes its mark with it.
  if (mvx::db::tableExists(db, kIsaretTablosu) &&
      db.lookup(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND "
                               "name IN ('MVX_YILLIK_SABIT_SIL', 'MVX_YILLIK_SABIT_AY')"))
              .toInt() != 2) {
    UnitOfWork is(db);
    isaretleriHazirla(db);
    is.commit();
  }
  // Read without a write lock first: a database whose rows all have the values (the usual case
  // at every opening) is left at once.
  if (bekleyenAylar(db, yil).isEmpty()) return {};
  const bool devir = yil > kSonSabitYili;
  const YilVerisi veri = devir ? devredilenYilVerisi(yil) : yilVerisi(yil);
  if (veri.degerler.isEmpty() && veri.dilimler.isEmpty()) return {};
  UnitOfWork is(db);
  const QList<int> aylar = bekleyenAylar(db, yil);  // again, inside the unit of work
  if (aylar.isEmpty()) return {};
  aylaraYaz(db, yil, veri, aylar, devir);
  isaretle(db, yil, aylar);
  is.commit();
  return aylar;
}

bool YillikSabitleriAyaYaz(const mvx::db::Database& db, int yil, int ay, const QStringList& haric) {
  if (yil < kIlkSabitYili) return false;
  if (!aySatirlari(db).contains(ay)) return false;
  const bool devir = yil > kSonSabitYili;
  YilVerisi veri = devir ? devredilenYilVerisi(yil) : yilVerisi(yil);
  veri.degerler.removeIf([&](const YilVerisi::Deger& d) { return haric.contains(d.alan, Qt::CaseInsensitive); });
  if (veri.degerler.isEmpty() && veri.dilimler.isEmpty()) return false;
  UnitOfWork is(db);
  aylaraYaz(db, yil, veri, {ay}, devir);
  isaretle(db, yil, {ay});
  is.commit();
  return true;
}

void YillikSabitleriIsaretsizYaz(const mvx::db::Database& db, int yil, const QList<int>& aylar) {
  const YilVerisi veri = yilVerisi(yil);
  UnitOfWork is(db);
  aylaraYaz(db, yil, veri, aylar);
  // The coefficients were written for these months on purpose: they are confirmed for them.
  for (int ay : aylar) {
    if (ay < 1 || ay > 12) continue;
    QList<std::pair<QString, double>> katsayilar;
    for (const YilVerisi::Deger& d : veri.degerler)
      if (d.deger(ay) && KatsayiSutunlari().contains(d.alan, Qt::CaseInsensitive)) katsayilar.append({d.alan, *d.deger(ay)});
    KatsayiOnayiYaz(db, ay, katsayilar);
  }
  is.commit();
}

const QStringList& KatsayiSutunlari() {
  static const QStringList l{QStringLiteral("Sb_Maas_Katsayisi"), QStringLiteral("Sb_Gucluk_Katsayisi"),
                             QStringLiteral("Sb_Taban_Aylik_Katsayi")};
  return l;
}

void KatsayiOnayiYaz(const mvx::db::Database& db, int ay, const QList<std::pair<QString, double>>& katsayilar) {
  if (katsayilar.isEmpty()) return;
  UnitOfWork is(db);
  if (!mvx::db::tableExists(db, kKatsayiOnayTablosu)) {
    const mvx::db::IndexDef anahtar = mvx::db::primaryKey({"Sb_Ay"});
    QList<mvx::db::ColumnDef> sutunlar{{QStringLiteral("Sb_Ay"), ColumnType::Short}};
    for (const QString& k : KatsayiSutunlari()) sutunlar.append({k, ColumnType::Double});
    mvx::db::createTable(db, {kKatsayiOnayTablosu, sutunlar, {anahtar}});
  }
  db.execute(QStringLiteral("INSERT INTO MVX_KATSAYI_ONAYI (Sb_Ay) VALUES (?) ON CONFLICT (Sb_Ay) DO NOTHING"), {ay});
  for (const auto& [sutun, deger] : katsayilar) {
    // The column's name as the table spells it: never a name from outside into SQL.
    const auto it = std::find_if(KatsayiSutunlari().cbegin(), KatsayiSutunlari().cend(),
                                 [&](const QString& k) { return k.compare(sutun, Qt::CaseInsensitive) == 0; });
    if (it == KatsayiSutunlari().cend()) throw std::invalid_argument("not a coefficient column");
    db.execute(QStringLiteral("UPDATE MVX_KATSAYI_ONAYI SET %1 = ? WHERE Sb_Ay = ?").arg(*it), {deger, ay});
  }
  is.commit();
}

QList<std::pair<QString, double>> YariYilinKatsayiOnaylari(const mvx::db::Database& db, int ay) {
  QList<std::pair<QString, double>> l;
  if (ay < 1 || ay > 12 || !db.isOpen() || !mvx::db::tableExists(db, kKatsayiOnayTablosu)) return l;
  const int ilk = ay <= 6 ? 1 : 7;
  mvx::db::Cursor c = db.query(QStringLiteral("SELECT %1 FROM MVX_KATSAYI_ONAYI WHERE Sb_Ay BETWEEN ? AND ?")
                                   .arg(KatsayiSutunlari().join(QStringLiteral(", "))),
                               {ilk, ilk + 5});
  while (c.next())
    for (int i = 0; i < KatsayiSutunlari().size(); ++i)
      if (!c.isNull(i)) l.append({KatsayiSutunlari()[i], c.value(i).toDouble()});
  return l;
}

int SonSabitYili() { return kSonSabitYili; }

QList<std::pair<QString, double>> BaslangicDegerleri(int yil, int ay) {
  if (yil <= kSonSabitYili) return YillikSabitDegerleri(yil, ay);
  QList<std::pair<QString, double>> l;
  for (const YilVerisi::Deger& d : devredilenYilVerisi(yil).degerler)
    if (d.deger(ay)) l.append({d.alan, *d.deger(ay)});
  return l;
}

QList<std::array<double, 3>> BaslangicDilimleri(int yil) {
  QList<std::array<double, 3>> l;
  if (yil < kIlkSabitYili) return l;
  for (const YilVerisi::Dilim& d : yilVerisi(std::min(yil, kSonSabitYili)).dilimler)
    l.append({d.baslangic, d.bitis, d.yuzde});
  return l;
}

bool DilimleriVar(int yil) {
  return yil >= kIlkSabitYili && yil <= kSonSabitYili && !yilVerisi(yil).dilimler.isEmpty();
}

QList<int> YillikSabitAlanAylar(const mvx::db::Database& db, int yil) { return isaretliAylar(db, yil); }

QList<std::pair<QString, double>> YillikSabitDegerleri(int yil, int ay) {
  QList<std::pair<QString, double>> l;
  if (yil < kIlkSabitYili || yil > kSonSabitYili) return l;
  for (const YilVerisi::Deger& d : yilVerisi(yil).degerler) {
    const std::optional<double>& deger = d.deger(ay);
    if (deger) l.append({d.alan, *deger});
  }
  return l;
}

std::optional<std::pair<double, double>> EkDersLisansustuOranlari(int yil) {
  std::optional<double> master, doktora;
  for (const auto& [alan, deger] : YillikSabitDegerleri(yil, 1)) {
    if (alan.compare(QLatin1String("Sb_MasterOrani1"), Qt::CaseInsensitive) == 0) master = deger;
    if (alan.compare(QLatin1String("Sb_DoktoraOrani1"), Qt::CaseInsensitive) == 0) doktora = deger;
  }
  if (!master || !doktora) return std::nullopt;
  return std::pair{*master, *doktora};
}

bool EkDersLisansustuOranlariniDuzelt(const mvx::db::Database& sabitDb, int yil) {
  if (yil < kIlkSabitYili || yil > kSonSabitYili ||
      !mvx::db::columnExists(sabitDb, QStringLiteral("Ekders_Tanimlari"), QStringLiteral("Doktora_Orani")))
    return false;
  const QString anahtar = QStringLiteral("EkDersLisansustu%1.%2").arg(yil).arg(kYillikVeriSurumu);
  if (BirKezYapildi(sabitDb, anahtar)) return false;
  const auto oranlar = EkDersLisansustuOranlari(yil);
  if (!oranlar) return false;
  UnitOfWork is(sabitDb);
  const auto duzelt = [&](const char* sutun, double eski, double yeni) {
    if (std::abs(eski - yeni) < 0.00005) return;
    sabitDb.execute(QStringLiteral("UPDATE Ekders_Tanimlari SET %1 = ? WHERE Yil = ? AND ABS(%1 - ?) < 0.00005")
                        .arg(QLatin1String(sutun)),
                    {yeni, yil, eski});
  };
  duzelt("Master_Orani", kEskiMasterOrani, oranlar->first);
  duzelt("Doktora_Orani", kEskiDoktoraOrani, oranlar->second);
  BirKezKaydet(sabitDb, anahtar);
  is.commit();
  return true;
}

bool EkDersArtisTabaniniDuzelt(const mvx::db::Database& sabitDb, int yil) {
  const QString tablo = QStringLiteral("Ekders_Tanimlari");
  for (const char* sutun : {"Doktora_Orani", "Master_Orani", "Degeri", "Tipi", "Kbs_Kodu"})
    if (!mvx::db::columnExists(sabitDb, tablo, QString::fromLatin1(sutun))) return false;
  const auto oranlar = EkDersLisansustuOranlari(yil);
  if (!oranlar) return false;
  const QString anahtar = QStringLiteral("EkDersArtisTabani%1.1").arg(yil);
  if (BirKezYapildi(sabitDb, anahtar)) return false;
  UnitOfWork is(sabitDb);
  // The standard "%25 Fazla" kinds (125 % of the plain lesson) and courses (200 %), holding the
  // year's increases as a plain lesson's: the increase is the plain lesson's, so their rates on
  // their own value are the year's divided by 1,25 and 2.
  const struct {
    const char* kodlar;
    double deger1, deger2, kat;
  } turler[] = {{"('103', '104')", 175, 187.5, 1.25}, {"('116', '117')", 280, 300, 2}};
  for (const auto& t : turler)
    sabitDb.execute(QStringLiteral("UPDATE Ekders_Tanimlari SET Master_Orani = ?, Doktora_Orani = ? WHERE Yil = ? AND "
                                   "Tipi = 'P' AND TRIM(Kbs_Kodu) IN %1 AND (ABS(Degeri - ?) < 0.00005 OR "
                                   "ABS(Degeri - ?) < 0.00005) AND ABS(Master_Orani - ?) < 0.00005 AND "
                                   "ABS(Doktora_Orani - ?) < 0.00005")
                        .arg(QLatin1String(t.kodlar)),
                    {std::round(oranlar->first / t.kat * 10000) / 10000, std::round(oranlar->second / t.kat * 10000) / 10000,
                     yil, t.deger1, t.deger2, oranlar->first, oranlar->second});
  BirKezKaydet(sabitDb, anahtar);
  is.commit();
  return true;
}

void YENI_ALANLARI_BORDRO(KontrolBaglami& k) {
  const QString yer = QStringLiteral("YENI_ALANLARI_BORDRO");
  // Columns, the renumbered work-branch code and the voucher lines; a failure ends the year
  // steps of this database (reported), as the constants rely on the columns.
  const bool tamam = Adim(k, yer, [&] {
    YeniAlanlar(k);
    if (SemaDegeri(k.db, kAsgariIstisnaAnahtari) == kBekliyor)
      Adim(k, yer + QStringLiteral(" / AsgariIstisnaDuzelt"), [&] { AsgariIstisnaDuzelt(k); });
    Ata(k.db, kSabit, QStringLiteral("SB_CSGB_IsKolu"), 10, QStringLiteral("SB_CSGB_IsKolu=17"));
    TabanAyligiKalemleriEkle(k);
  });
  if (!tamam) return;
  Adim(k, yer + QStringLiteral(" / KATSAYILARI_YUKLE"), [&] { KATSAYILARI_YUKLE(k); });
  if (*k.icraDaireleriYeni && k.sabitDb.isOpen() && !(k.sabitDb == k.db))
    OrtakAdim(k, yer + QStringLiteral(" / IcraDaireleriniAktar"),
              [bordroDb = k.db, sabitDb = k.sabitDb] { IcraDaireleriniAktar(bordroDb, sabitDb); });
}

}  // namespace Sema
