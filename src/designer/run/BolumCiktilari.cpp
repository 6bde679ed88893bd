// The five output tables of a run, one per section: the detail table filled by the detail stages,
// the single row of each other section computed here; every value finished for printing.

#include "designer/DizaynKayitlari.h"
#include "common/Okuyucular.h"
#include "designer/run/CalismaYardimci.h"
#include "designer/run/DegerBicimi.h"
#include "designer/run/RaporCalismasi.h"
#include "platform/db/Schema.h"

namespace Dizayn::Calisma {

using mvx::db::Cursor;

namespace {

// Indexed by the section number: position 2 is the detail, the same number as "bytSection = 2" in
// the detail queries. The order of the names must follow the section constants, or values would
// land in another section's table.
const char* const kCiktiTablolari[kBolumSayisi] = {"TBLCIKTISAYFABASLIK", "TBLCIKTINAKLIYEKUN", "TBLCIKTIDETAY",
                                                   "TBLCIKTISAYFASONU", "TBLCIKTIRAPORSONU"};

// One element of a section. `no` names its output column fld<no>; what `sahaNo` points to depends
// on `bicim.tip`: a catalogue field, a screen input, a formula or one of the other-information
// codes.
struct BolumSahasi {
  qint32 no = 0;
  qint32 sahaNo = 0;
  SahaBicimi bicim;
};

// Reads a section's elements together with their print settings. The WHERE filter must stay the
// same as in DegerliSahalar: that list makes the columns of the output table, this one names the
// columns BolumleriHazirla inserts into, so an element found here alone would make the INSERT
// fail.
QList<BolumSahasi> bolumSahalari(const mvx::db::Database& db, qint32 d, int bolum) {
  QList<BolumSahasi> l;
  for (Cursor c = db.query(QStringLiteral("SELECT lngDizaynSahaNo, lngSahaNo, bytTip, bytDataTip, bytTarihFormat, bytYaziIle, "
                                          "bytSifirGosterme, bytEksiGosterme, txtOutputFormat FROM TBLSAHA "
                                          "WHERE lngDizaynNo = ? AND bytSection = ? AND bytTip <> 3 AND bytTip <> 4 AND bytTip <> 8 "
                                          "AND NOT (bytTip = 6 AND lngSahaNo = 3) ORDER BY lngDizaynSahaNo"),
                           {d, bolum});
       c.next();) {
    BolumSahasi s;
    s.no = c.value(0).toInt();
    s.sahaNo = c.value(1).toInt();
    s.bicim.tip = c.value(2).toInt();
    s.bicim.dataTip = c.value(3).toInt();
    s.bicim.tarihFormat = c.value(4).toInt();
    s.bicim.yaziIle = MGenel::NullToBoolean(c.value(5));
    s.bicim.sifirGosterme = MGenel::NullToBoolean(c.value(6));
    s.bicim.eksiGosterme = MGenel::NullToBoolean(c.value(7));
    s.bicim.cikisBicimi = c.isNull(8) ? QString() : c.value(8).toString();
    l << s;
  }
  return l;
}

}  // namespace

// `bolum` indexes the array unchecked, so it must lie between 0 and kBolumSayisi − 1.
QString CiktiTablosu(int bolum) { return QLatin1String(kCiktiTablolari[bolum]); }

// The old table is dropped before the section is tested for elements, so a section that has lost
// all its elements keeps no table with rows of an earlier run. The detail steps rely on this when
// they ask whether TBLCIKTIDETAY exists.
void RaporCalismasi::CiktiTablolariniOlustur(qint32 d) {
  for (int b = 0; b < kBolumSayisi; ++b) {
    TabloSil(db_, CiktiTablosu(b));
    const QList<qint32> sahalar = DegerliSahalar(db_, d, b);
    if (sahalar.isEmpty()) continue;  // a section without values has no output table
    // In the detail, fld0 numbers the rows 1, 2, 3 ... as they are inserted; CiktiDetayDoldur
    // copies it into the row-number elements and DetayDegerleriniBicimle finds its rows by it.
    QStringList sutunlar{QStringLiteral("fld0 INTEGER PRIMARY KEY AUTOINCREMENT"), QStringLiteral("bytMaasTip")};
    for (qint32 e : sahalar) sutunlar << QStringLiteral("fld%1").arg(e);  // no type: each value keeps its class
    db_.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(CiktiTablosu(b), sutunlar.join(u", ")));
  }
}

// Writes the one row of each section other than the detail. Each element's raw value is fetched
// according to its kind, finished by DegerBicimle for a section and bound to its column; a section
// without elements is skipped because it has no table.
void RaporCalismasi::BolumleriHazirla(qint32 d) {
  const QDate rt = istek_.secenekler.raporTarihi;
  for (int b : {int(SayfaBaslik), int(NakliYekun), int(SayfaSonu), int(RaporSonu)}) {
    const QList<BolumSahasi> sahalar = bolumSahalari(db_, d, b);
    if (sahalar.isEmpty()) continue;
    QStringList adlar{QStringLiteral("fld0")};
    // The single row gets the fixed key −1 and leaves bytMaasTip Null, as it belongs to no pay
    // kind.
    QStringList yerler{QStringLiteral("-1")};
    mvx::db::Params p;
    for (const BolumSahasi& s : sahalar) {
      QVariant deger;
      switch (s.bicim.tip) {
        case KatalogSahasi: deger = SahaDegeriGetir(s.sahaNo); break;
        case Metin:
          deger = db_.lookup(QStringLiteral("SELECT txtMetin FROM TBLMETIN WHERE lngDizaynNo = ? AND lngDizaynSahaNo = ?"), {d, s.no});
          // A text element without a stored text prints empty instead of staying Null.
          if (!deger.isValid() || deger.isNull()) deger = QString();
          break;
        case EkranGirisi:
          deger = db_.lookup(QStringLiteral("SELECT txtDeger FROM TBLEKRANGIRIS WHERE lngSiraNo = ?"), {s.sahaNo});
          if (!deger.isValid() || deger.isNull()) deger = QString();
          break;
        case Formul: deger = FormulHesapla(s.sahaNo); break;
        case DigerBilgi:
          // Outside the detail "Liste Sıra No" is empty and "Rapor Tarihi" the report date.
          if (s.sahaNo == RaporTarihi)
            deger = s.bicim.dataTip == 2 ? rt.toString(QStringLiteral("yyyyMMdd")) : rt.toString(QStringLiteral("dd.MM.yyyy"));
          else
            deger = QString();
          break;
        default: break;
      }
      // Name, placeholder and value are added together for each element, also when its kind gave
      // no value, so the three lists keep the same length and order.
      adlar << QStringLiteral("fld%1").arg(s.no);
      yerler << QStringLiteral("?");
      p.add(DegerBicimle(deger, s.bicim, BicimYeri::Bolum));
    }
    db_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(CiktiTablosu(b), adlar.join(u", "), yerler.join(u", ")), p);
  }
}

// Finishes the values already copied into TBLCIKTIDETAY, so it has to run after CiktiDetayDoldur.
// Number pictures are not applied here; DegerBicimle leaves them to the layout for the detail.
void RaporCalismasi::DetayDegerleriniBicimle(qint32 d) {
  if (!mvx::db::tableExists(db_, QStringLiteral("TBLCIKTIDETAY"))) return;
  QList<BolumSahasi> bicimlenecek;
  for (const BolumSahasi& s : bolumSahalari(db_, d, Detay)) {
    // Picks only the columns DegerBicimle could change in the detail. A number in words is left
    // out because the detail prints it as it is, and a date only counts with format 1, 2 or 3;
    // with nothing picked the table is not read at all.
    const bool sayi = s.bicim.dataTip == 0 && (s.bicim.sifirGosterme || s.bicim.eksiGosterme) && !s.bicim.yaziIle;
    const bool tarih = s.bicim.dataTip == 2 && s.bicim.tarihFormat >= 1 && s.bicim.tarihFormat <= 3;
    if (sayi || tarih) bicimlenecek << s;
  }
  if (bicimlenecek.isEmpty()) return;
  QStringList adlar;
  for (const BolumSahasi& s : bicimlenecek) adlar << QStringLiteral("fld%1").arg(s.no);
  QStringList atamalar;
  for (const QString& a : adlar) atamalar << a + QStringLiteral(" = ?");
  const QString guncelle = QStringLiteral("UPDATE TBLCIKTIDETAY SET %1 WHERE fld0 = ?").arg(atamalar.join(u", "));
  // All rows are collected first and written afterwards, so the table is not updated while a
  // cursor is still reading it.
  QList<std::pair<qint64, QVariantList>> satirlar;
  for (Cursor c = db_.query(QStringLiteral("SELECT fld0, %1 FROM TBLCIKTIDETAY").arg(adlar.join(u", "))); c.next();) {
    QVariantList degerler;
    // Column 0 of the query is fld0, so element i is found in column i + 1.
    for (int i = 0; i < bicimlenecek.size(); ++i) degerler << DegerBicimle(c.value(i + 1), bicimlenecek[i].bicim, BicimYeri::Detay);
    satirlar << std::pair(c.value(0).toLongLong(), degerler);
  }
  for (const auto& [satir, degerler] : satirlar) {
    QVariantList p = degerler;
    // The row key comes last because its "?" stands in the WHERE clause, after those of the SET
    // list.
    p << satir;
    db_.execute(guncelle, mvx::db::Params::fromList(p));
  }
}

}  // namespace Dizayn::Calisma
