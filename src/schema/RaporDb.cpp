// The design database (Rapor.mdb, the deleted-designs store Rapor.mds, the template Rapor.mdx and
// the designer's exchange files): its fourteen tables, and the catalogue rows of the payroll
// fields that the data check adds.

#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "schema/SabitDb.h"
#include "schema/SabitDbYardimci.h"
#include "schema/Sablonlar.h"
#include "schema/VeriYukle.h"

namespace Sema {

using mvx::db::ColumnDef;
using mvx::db::ColumnType;
using mvx::db::TableDef;

namespace {

// Column lists written compactly: "lngDizaynNo:L", "txtAd:T50", "txtSQL:M" ...
QList<ColumnDef> sutunlar(std::initializer_list<const char*> tanimlar) {
  // Each entry splits at its colon: "txtAd:T50" gives the name "txtAd" and the type part "T50".
  // The columns keep the order of the list.
  QList<ColumnDef> liste;
  for (const char* t : tanimlar) {
    const QString s = QString::fromLatin1(t);
    const qsizetype ayrac = s.indexOf(u':');
    const QString ad = s.left(ayrac);
    // A view into s, not a copy, so it may be used only while s lives, that is, within this pass
    // of the loop.
    const QStringView tur = QStringView(s).mid(ayrac + 1);
    // The first character after the colon picks the type, so an entry needs at least one there. A
    // letter outside these six adds no column and reports nothing; a new column type needs its own
    // case here.
    switch (tur.front().unicode()) {
      case 'L': liste.append({ad, ColumnType::Long}); break;
      case 'S': liste.append({ad, ColumnType::Short}); break;
      case 'B': liste.append({ad, ColumnType::Byte}); break;
      case 'D': liste.append({ad, ColumnType::Double}); break;
      case 'M': liste.append({ad, ColumnType::Memo}); break;
      // Only text carries a length: for "T50", mid(1) is "50" and the column gets 50. Without
      // digits toInt() yields 0.
      case 'T': liste.append({ad, ColumnType::Text, tur.mid(1).toInt()}); break;
    }
  }
  return liste;
}

// Builds one table from the compact column list. Its single index, PrimaryKey, covers the columns
// named in `anahtar`, in that order; they are matched by name only, so each must be spelled as in
// `tanimlar`.
TableDef tablo(const char* ad, std::initializer_list<const char*> tanimlar,
               std::initializer_list<const char*> anahtar) {
  mvx::db::IndexDef pk;
  pk.name = QStringLiteral("PrimaryKey");
  for (const char* a : anahtar) pk.fields.append({QString::fromLatin1(a), false});
  pk.unique = pk.primary = pk.required = true;
  return {QString::fromLatin1(ad), sutunlar(tanimlar), {pk}};
}

// In the order the design databases have always created them.
const QList<TableDef>& raporTablolari() {
  // Built at the first call and kept for the life of the program, so the references handed out
  // stay valid and later calls cost nothing.
  static const QList<TableDef> t = [] {
    QList<TableDef> l;
    // The pair of design number and field number is the key here and in TBLKUTU, TBLMETIN, TBLSAHA
    // and TBLTOPLAM, so each of them holds at most one row for a given field of a design.
    l << tablo("TBLCIZGI",
               {"lngDizaynNo:L", "lngDizaynSahaNo:L", "lngX1:L", "lngX2:L", "lngY1:L", "lngY2:L", "bytLineStyle:B"},
               {"lngDizaynNo", "lngDizaynSahaNo"});
    // One row per design. The other tables that carry lngDizaynNo refer to it by value only; no
    // relation is declared here.
    l << tablo("TBLDIZAYN",
               {"lngDizaynNo:L", "txtDizaynAd:T50", "bytDizaynTip:B", "txtAciklama:T50", "bytSayfaTuru:B",
                "bytDikeyYatay:B", "intSayfaGenisligi:S", "intSayfaYuksekligi:S", "intMarginUst:S",
                "intMarginAlt:S", "intMarginSol:S", "intMarginSag:S", "intYukseklikSayfaBaslik:S",
                "intYukseklikNakliYekun:S", "intYukseklikDetay:S", "intYukseklikSayfaSonu:S",
                "intYukseklikRaporSonu:S", "bytGorunsunSayfaBaslik:B", "bytGorunsunNakliYekun:B",
                "bytGorunsunDetay:B", "bytGorunsunSayfaSonu:B", "bytGorunsunRaporSonu:B",
                "bytYansitmaNakliYekun:B", "bytYansitmaSayfaSonu:B", "lngGrupNo:L", "txtSilinmeTarihi:T8"},
               {"lngDizaynNo"});
    l << tablo("TBLEKRANGIRIS", {"lngSiraNo:L", "txtAd:T50", "bytTip:B", "txtDeger:T100"}, {"lngSiraNo"});
    l << tablo("TBLFORMULBASLIK", {"lngFormulNo:L", "txtAd:T50", "bytSifirla:B"}, {"lngFormulNo"});
    // The sequence number is part of the key, so a formula can have many detail rows, but no two
    // at the same position.
    l << tablo("TBLFORMULDETAY", {"lngFormulNo:L", "lngSiraNo:L", "bytTip:B", "dblSahaNo:D"},
               {"lngFormulNo", "lngSiraNo"});
    l << tablo("TBLGRUP", {"lngNo:L", "txtKey:T109", "txtAd:T50"}, {"lngNo"});
    l << tablo("TBLKUTU",
               {"lngDizaynNo:L", "lngDizaynSahaNo:L", "lngHeight:L", "lngLeft:L", "lngTop:L", "lngWidth:L",
                "bytLineStyle:B"},
               {"lngDizaynNo", "lngDizaynSahaNo"});
    l << tablo("TBLMETIN", {"lngDizaynNo:L", "lngDizaynSahaNo:L", "txtMetin:T100"},
               {"lngDizaynNo", "lngDizaynSahaNo"});
    l << tablo("TBLSAHA",
               {"lngDizaynNo:L", "lngDizaynSahaNo:L", "bytSection:B", "bytTip:B", "lngSahaNo:L",
                "bytAlignment:B", "bytFontBold:B", "bytFontItalic:B", "txtFontName:T50", "bytFontSize:B",
                "bytFontUnderline:B", "lngHeight:L", "lngLeft:L", "lngTop:L", "bytVerticalAlignment:B",
                "bytVisible:B", "lngWidth:L", "bytBorderLeft:B", "bytBorderRight:B", "bytBorderTop:B",
                "bytBorderBottom:B", "txtOutputFormat:T50", "bytDataTip:B", "bytTarihFormat:B", "bytYaziIle:B",
                "bytSifirla:B", "bytSifirGosterme:B", "bytEksiGosterme:B"},
               {"lngDizaynNo", "lngDizaynSahaNo"});
    // Keyed by the design alone: one set of defaults for a whole design.
    l << tablo("TBLSAHADEFAULT",
               {"lngDizaynNo:L", "txtFontName:T50", "bytFontSize:B", "bytBorderLeft:B", "bytBorderRight:B",
                "bytBorderTop:B", "bytBorderBottom:B", "bytBinlikAyraci:B"},
               {"lngDizaynNo"});
    {
      // The catalogue is keyed by a text, not by lngSahaNo. It is held in a local variable because
      // it needs a second index before it joins the list.
      TableDef katalog = tablo(
          "TBLSAHATANIM",
          {"txtKey:T50", "txtAciklama:T50", "lngSahaNo:L", "bytTip:B", "bytToplanabilir:B", "bytSifirla:B",
           "txtGercekTabloAdMaas:T50", "txtGercekSahaAdMaas:T50", "txtGercekTabloAdFark:T50",
           "txtGercekSahaAdFark:T50", "txtGercekTabloAdKistel:T50", "txtGercekSahaAdKistel:T50",
           "txtGercekTabloAdTerfii:T50", "txtGercekSahaAdTerfii:T50", "txtGercekTabloAdEkDers:T50",
           "txtGercekSahaAdEkDers:T50", "txtSQL:M"},
          {"txtKey"});
      // A second unique index on the key column, named after it, beside the PrimaryKey that
      // tablo() made.
      mvx::db::IndexDef txtKey;
      txtKey.name = QStringLiteral("txtKey");
      txtKey.fields = {{QStringLiteral("txtKey"), false}};
      txtKey.unique = true;
      katalog.indexes.append(txtKey);
      // The list takes a copy, so an index appended to `katalog` after this line would be lost.
      l << katalog;
    }
    // The key holds the sequence number and not lngSahaNo, so the same field may occur more than
    // once in a design.
    l << tablo("TBLSUZGEC", {"lngDizaynNo:L", "lngSiraNo:L", "lngSahaNo:L"}, {"lngDizaynNo", "lngSiraNo"});
    l << tablo("TBLTOPLAM", {"lngDizaynNo:L", "lngDizaynSahaNo:L", "bytTip:B", "lngToplanacakSaha:L"},
               {"lngDizaynNo", "lngDizaynSahaNo"});
    l << tablo("TBLYANSITMA", {"lngDizaynNo:L", "intDetay:S", "intNakliYekun:S", "intSayfaSonu:S"},
               {"lngDizaynNo", "intDetay"});
    return l;
  }();
  return t;
}

// One catalogue row as plain constants, which lets the table below be constexpr. The members
// follow the column order of the INSERT in SahaTanimlariEkle.
struct KatalogSatiri {
  // Read as Latin-1 and stored in txtKey, a text of 50. It alone decides whether a row counts as
  // present.
  const char* key;
  const char* aciklama;  // UTF-8
  int sahaNo;
  // This and the next two members go into Byte columns, so they must stay within 0 to 255.
  int tip;
  int toplanabilir;
  int sifirla;
};

// Catalogue entries of the payroll result fields, inserted in this order when their key is missing.
constexpr KatalogSatiri kKatalogSatirlari[] = {
    {"002-001-002-048", "0-6 Yaş Çocuk Sayısı", 1334, 0, 1, 0},
    {"002-001-002-049", "7-18 Yaş Çocuk Sayısı", 1335, 0, 1, 0},
    {"002-002-001-039", "0-6 Yaş Çocuk Yardımı", 2160, 0, 1, 1},
    {"002-002-001-040", "7-18 Yaş Çocuk Yardımı", 2161, 0, 1, 1},
    {"003-001-008-004", "0-6 Yaş 1 Çocuk Sayısı", 3310, 0, 1, 0},
    {"003-001-008-005", "0-6 Yaş 2 Çocuk Sayısı", 3311, 0, 1, 0},
    {"003-001-008-006", "7_18 Yaş 1 Çocuk Sayısı", 3312, 0, 1, 0},
    {"003-001-008-007", "7_18 Yaş 2 Çocuk Sayısı", 3313, 0, 1, 0},
    {"003-002-002-106", "0-6 Yaş 1 Çocuk Yardımı", 4227, 0, 1, 1},
    {"003-002-002-107", "0-6 Yaş 2 Çocuk Yardımı", 4228, 0, 1, 1},
    {"003-002-002-108", "7-18 Yaş 1 Çocuk Yardımı", 4229, 0, 1, 1},
    {"003-002-002-109", "7-18 Yaş 2 Çocuk Yardımı", 4230, 0, 1, 1},
    {"002-002-004-011", "Terfi Ay Adı", 2162, 1, 0, 0},
    {"002-002-001-041", "Ek Ödeme", 2163, 0, 1, 1},
    {"002-002-001-042", "Sendika Yardımı", 2164, 0, 1, 1},
    {"003-002-002-110", "Ek Ödeme", 4231, 0, 1, 1},
    {"003-002-002-111", "Sendika Yardımı", 4232, 0, 1, 1},
    {"002-002-002-065", "Tedavi Katılım Payı", 2165, 0, 1, 1},
    {"003-002-003-140", "Tedavi Katılım Payı", 4233, 0, 1, 1},
    {"002-002-001-043", "SSK Günü", 2166, 0, 0, 0},
    {"002-002-001-044", "Sağlık Primi Devlet (Gelir)", 2167, 0, 1, 1},
    {"002-002-002-066", "Sağlık Primi Devlet (Kesinti)", 2168, 0, 1, 1},
    {"002-002-002-067", "Sağlık Primi Kişi", 2169, 0, 1, 1},
    {"003-002-002-112", "Sağlık Primi Devlet (Gelir)", 4234, 0, 1, 1},
    {"003-002-003-141", "Sağlık Primi Devlet (Kesinti)", 4235, 0, 1, 1},
    {"003-002-003-142", "Sağlık Primi Kişi", 4236, 0, 1, 1},
};

// Renames the entries captioned `eski` (compared as the database compares text: letter case
// ignored) to `yeni`, when the first such entry is captioned exactly `eski`.
void basligiDegistir(const mvx::db::Database& db, const QString& eski, const QString& yeni) {
  // Takes the earliest matching row. The match ignores case, so it may return "LOJMAN TAZ." for
  // "Lojman Taz."; the exact comparison below then fails and no row is renamed, even if a later
  // one is spelled exactly.
  const QVariant bulunan = db.lookup(
      QStringLiteral("SELECT txtAciklama FROM TBLSAHATANIM WHERE txtAciklama = ? ORDER BY rowid"), {eski});
  if (bulunan.isValid() && bulunan.toString() == eski)
    db.execute(QStringLiteral("UPDATE TBLSAHATANIM SET txtAciklama = ? WHERE txtAciklama = ?"), {yeni, eski});
}

}  // namespace

// Must run before SahaTanimlariEkle, which reads and writes TBLSAHATANIM.
void RaporTemelTablolar(const mvx::db::Database& db) { sabit::EksikTablolariOlustur(db, raporTablolari()); }

const QList<TableDef>& RaporTabloTanimlari() { return raporTablolari(); }

// Can be run again on the same database: rows are added by missing key, and a renamed caption no
// longer matches its old text.
void SahaTanimlariEkle(const mvx::db::Database& db) {
  // Additions and renames form one unit, so a failure before the commit does not leave the
  // catalogue half updated.
  mvx::db::UnitOfWork is(db);
  for (const KatalogSatiri& s : kKatalogSatirlari) {
    const QString key = QString::fromLatin1(s.key);
    // The selected constant only shows that a row exists. An entry already there is left as it is,
    // including a caption or flag that differs from the table above.
    if (db.lookup(QStringLiteral("SELECT 1 FROM TBLSAHATANIM WHERE txtKey = ?"), {key}).isValid()) continue;
    // Only six of the seventeen columns are filled; the table and field names per payroll kind and
    // txtSQL are left out.
    db.execute(QStringLiteral("INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo, bytTip, "
                              "bytToplanabilir, bytSifirla) VALUES (?, ?, ?, ?, ?, ?)"),
               {key, QString::fromUtf8(s.aciklama), s.sahaNo, s.tip, s.toplanabilir, s.sifirla});
  }
  // The renames come after the loop because they also concern rows it has just added.
  basligiDegistir(db, QStringLiteral("Lojman Taz."), QStringLiteral("Kısa Vadeli Sigorta"));
  // The loop inserts 002-002-002-065 and 003-002-003-140 under the old caption, and this line
  // gives them the new one in the same unit. Their keys stay, so the next run does not insert them
  // again.
  basligiDegistir(db, QStringLiteral("Tedavi Katılım Payı"), QStringLiteral("Bireysel Emeklilik Kesintisi"));
  is.commit();
}

// Fills a template with the catalogue and the standard designs. TBLEKRANGIRIS, TBLFORMULBASLIK,
// TBLFORMULDETAY and TBLGRUP get no rows here. Each name in the loop serves as both table and file
// name: TBLKUTU is read from rapor/TBLKUTU.csv.
void RaporSablonVerileri(const mvx::db::Database& hedef) {
  CsvYukle(hedef, QStringLiteral("TBLSAHATANIM"), QStringLiteral("rapor/TBLSAHATANIM.csv"));
  // The standard designs: the rows of the nine tables of a design, made with the designer.
  for (const char* tablo : {"TBLDIZAYN", "TBLSAHADEFAULT", "TBLCIZGI", "TBLKUTU", "TBLMETIN", "TBLSAHA", "TBLTOPLAM",
                            "TBLYANSITMA", "TBLSUZGEC"})
    CsvYukle(hedef, QLatin1String(tablo), QStringLiteral("rapor/%1.csv").arg(QLatin1String(tablo)));
}

// Runs the two steps of the data check in their needed order, tables before catalogue rows, and
// reports progress at 0, 50 and 100 percent.
void RaporKatalogKontrol(KontrolBaglami& k) {
  k.bildir(0, QStringLiteral("rapor tabloları"));
  Adim(k, QStringLiteral("Rapor tabloları"), [&] { RaporTemelTablolar(k.db); });
  k.bildir(50, QStringLiteral("saha tanımları"));
  Adim(k, QStringLiteral("Saha tanımları"), [&] { SahaTanimlariEkle(k.db); });
  k.bildir(100, QString());
}

}  // namespace Sema
