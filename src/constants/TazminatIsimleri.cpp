/*
 * Loads and saves a month's allowance items and refills a month from the template or the standard
 * items. Item n sits at index n - 1 in memory. A load notes in each item the number it was stored
 * under, and the next save compares that with the item's row to find the moved items, whose
 * per-title values it renumbers. Saving returns the lists for the calculation engine but does not
 * run the hook; the caller passes them to TazminatListeleriniBildir.
 */
#include "constants/TazminatIsimleri.h"

#include <QSet>
#include <utility>

#include "common/Okuyucular.h"
#include "constants/SablonOkuma.h"
#include "common/Program.h"
#include "constants/VarsayilanTazminatlar.h"
#include "platform/db/UnitOfWork.h"

using mvx::db::Database;
using mvx::db::Params;

namespace SabitTanimlar {

namespace {

const QString kTablo = QStringLiteral("Sabit_Tazminat_Isimleri");

struct TazminatListesiKancaYeri {
  TazminatListesiKancasi kanca;
};
// Returned by reference, so that registering a hook replaces the held one in place.
TazminatListesiKancasi& kanca() { return program().nesne<TazminatListesiKancaYeri>().kanca; }

QString sabitAd(int sira) {
  if (sira == 1) return QStringLiteral("Ek Gösterge");
  if (sira == 2) return QStringLiteral("İş Güçlüğü Puanı");
  return {};
}

// A negative column index reads as false, and the cursor is not asked for a value.
bool evetMi(const mvx::db::Cursor& c, int sutun) { return sutun >= 0 && MGenel::NullToBoolean(c.value(sutun)); }

// The columns a table has, by their names as declared.
QStringList sutunlar(const Database& db, const QString& tablo) {
  QStringList adlar;
  for (auto c = db.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tablo}); c.next();)
    adlar << c.value(0).toString();
  return adlar;
}

// Quotes a name as an SQL identifier, with inner quotes doubled: a"b becomes "a""b". The copy is
// needed because replace changes the string it is called on.
QString tirnakla(const QString& ad) { return u'"' + QString(ad).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

}  // namespace

// Only the first letter counts, so " oran" gives "O". Empty text yields an empty letter, which is
// not in the list, and so falls to "P".
QString TazminatTipi(const QString& metin) {
  const QString harf = metin.trimmed().left(1).toUpper();
  return kTazminatTipleri.contains(harf) ? harf : QStringLiteral("P");
}

// Here the whole trimmed text has to be the letter, unlike in TazminatTipi: "PX" ends in Sb_Tutar,
// as do "T" and "B".
QString DegerSutunu(const QString& tip) {
  const QString harf = tip.trimmed().toUpper();
  if (harf == u"P" || harf == u"E" || harf == u"G" || harf == u"C") return QStringLiteral("Sb_Puan");
  if (harf == u"O" || harf == u"A") return QStringLiteral("Sb_Oran");
  return QStringLiteral("Sb_Tutar");
}

TazminatKalemleri VarsayilanTazminatKalemleri() {
  // Positions that the standard list does not fill keep an empty name, which means no item, and
  // eskiSira 0.
  TazminatKalemleri kalemler{};
  for (const MGenel::VarsayilanTazminat& v : MGenel::kVarsayilanTazminatlar) {
    TazminatKalemi& k = kalemler[size_t(v.sira - 1)];
    k.ad = QString::fromUtf8(v.adi);
    k.tip = QString::fromLatin1(v.tip);
    k.gelirVergisi = v.gv;
    k.damgaVergisi = v.dv;
    k.emekliKesintisi = v.emekKes;
    k.raporKesintisi = v.raporKes;
    k.izinSiniri = k.izinKesintiOrani = QStringLiteral("0");
  }
  return kalemler;
}

// A plain insert that clears nothing, so the month must have no items yet. TazminatKalemleriniOku
// calls it after finding none, SablonTazminatlariniYukle after deleting them.
void VarsayilanTazminatlariYaz(const Database& bordroDb, int ay) {
  const TazminatKalemleri kalemler = VarsayilanTazminatKalemleri();
  mvx::db::UnitOfWork is(bordroDb);
  for (int sira = 1; sira <= 5; ++sira) {
    const TazminatKalemi& k = kalemler[sira - 1];
    bordroDb.execute(QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Tazminat_Adi, "
                                    "Sb_Taz_Tip, Sb_Gv_Dahil, Sb_Dv_Dahil, Sb_EmekKes_Dahil, Sb_RaporKes_Dahil, "
                                    "Sb_Taz_Izin_Sinir, Sb_Taz_Izin_Kes_Oran) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                     {ay, sira, k.ad, k.tip, k.gelirVergisi, k.damgaVergisi, k.emekliKesintisi, k.raporKesintisi});
  }
  is.commit();
}

TazminatKalemleri TazminatKalemleriniOku(const Database& bordroDb, int ay, bool yazabilir) {
  const QString sql = QStringLiteral("SELECT * FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? ORDER BY Sb_Taz_Sira");
  if (!bordroDb.lookup(QStringLiteral("SELECT 1 FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? LIMIT 1"), {ay}).isValid()) {
    if (!yazabilir) return VarsayilanTazminatKalemleri();
    // The items are written and then read back below, so that they carry their stored numbers in
    // eskiSira, which the returned defaults above do not.
    VarsayilanTazminatlariYaz(bordroDb, ay);
  }

  TazminatKalemleri kalemler{};
  auto c = bordroDb.query(sql, {ay});
  // The query selects every column, so positions are looked up by name once, before the loop.
  const int sira = c.columnIndex(u"Sb_Taz_Sira"), kod = c.columnIndex(u"Sb_Taz_Kodu"),
            ad = c.columnIndex(u"Sb_Tazminat_Adi"), tip = c.columnIndex(u"Sb_Taz_Tip"),
            gv = c.columnIndex(u"Sb_Gv_Dahil"), dv = c.columnIndex(u"Sb_Dv_Dahil"),
            emekli = c.columnIndex(u"Sb_EmekKes_Dahil"), rapor = c.columnIndex(u"Sb_RaporKes_Dahil"),
            heyet = c.columnIndex(u"Sb_HeyetRap_Dahil"), sinir = c.columnIndex(u"Sb_Taz_Izin_Sinir"),
            oran = c.columnIndex(u"Sb_Taz_Izin_Kes_Oran"), emKesYok = c.columnIndex(u"Sb_EmKes_Yok");
  while (c.next()) {
    const int satir = int(MGenel::NullToCurrency(c.value(sira)).wholePart());
    // A number outside 1..10 has no place in the array and would index past its ends.
    if (satir < 1 || satir > kTazminatKalemSayisi) continue;
    TazminatKalemi& k = kalemler[satir - 1];
    k.kod = MGenel::NullToTrimmedString(c.value(kod));
    k.ad = MGenel::NullToTrimmedString(c.value(ad));
    k.tip = MGenel::NullToTrimmedString(c.value(tip));
    k.gelirVergisi = evetMi(c, gv);
    k.damgaVergisi = evetMi(c, dv);
    k.emekliKesintisi = evetMi(c, emekli);
    k.raporKesintisi = evetMi(c, rapor);
    k.heyetRaporu = evetMi(c, heyet);
    k.izinSiniri = MGenel::NullToTrimmedString(c.value(sinir));
    k.izinKesintiOrani = mvx::common::degerMetni(c.value(oran));
    // The later save compares this number with the row the item then stands on.
    k.eskiSira = satir;
    k.emekliKesintisiYok = evetMi(c, emKesYok);
  }
  return kalemler;
}

TazminatListeleri TazminatKalemleriniYaz(const Database& db, int ay, TazminatKalemleri& kalemler) {
  TazminatListeleri listeler;
  struct Tasima {
    int eski, yeni;
  };
  QList<Tasima> tasimalar;

  mvx::db::UnitOfWork is(db);
  for (int r = 1; r <= kTazminatKalemSayisi; ++r) {
    TazminatKalemi& k = kalemler[r - 1];
    // The fixed name and type go into the database and the returned lists; the caller's rows keep
    // their own text.
    const QString ad = r <= 2 ? sabitAd(r) : k.ad.trimmed();
    const QString tip = r <= 2 ? QStringLiteral("P") : TazminatTipi(k.tip);
    listeler.adlar << ad;
    listeler.tipler << tip;

    if (ad.isEmpty()) {
      // Reached only for rows 3 to 10, as items 1 and 2 have a name in any case. Just the item
      // goes here; per-title values under its number stay until an item moves onto that number.
      db.execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? AND Sb_Taz_Sira = ?"), {ay, r});
    } else {
      // One list serves both statements below. The month and number stand last because the UPDATE
      // has them in its WHERE, and the INSERT names its columns in this same order.
      const Params degerler{k.kod.trimmed(),
                            ad,
                            tip,
                            k.gelirVergisi,
                            k.damgaVergisi,
                            k.emekliKesintisi,
                            k.raporKesintisi,
                            k.heyetRaporu,
                            int(MGenel::NullToCurrency(k.izinSiniri).wholePart()),
                            QVariant::fromValue(MGenel::NullToCurrency(k.izinKesintiOrani)),
                            k.emekliKesintisiYok,
                            ay,
                            r};
      const qint64 degisen = db.execute(
          QStringLiteral("UPDATE Sabit_Tazminat_Isimleri SET Sb_Taz_Kodu = ?, Sb_Tazminat_Adi = ?, Sb_Taz_Tip = ?, "
                         "Sb_Gv_Dahil = ?, Sb_Dv_Dahil = ?, Sb_EmekKes_Dahil = ?, Sb_RaporKes_Dahil = ?, "
                         "Sb_HeyetRap_Dahil = ?, Sb_Taz_Izin_Sinir = ?, Sb_Taz_Izin_Kes_Oran = ?, Sb_EmKes_Yok = ? "
                         "WHERE Sb_Ay = ? AND Sb_Taz_Sira = ?"),
          degerler);
      // No row changed means the number is not stored yet for this month. Updating first keeps the
      // content of columns that the statement does not name.
      if (degisen == 0)
        db.execute(QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Taz_Kodu, Sb_Tazminat_Adi, Sb_Taz_Tip, "
                                  "Sb_Gv_Dahil, Sb_Dv_Dahil, Sb_EmekKes_Dahil, Sb_RaporKes_Dahil, Sb_HeyetRap_Dahil, "
                                  "Sb_Taz_Izin_Sinir, Sb_Taz_Izin_Kes_Oran, Sb_EmKes_Yok, Sb_Ay, Sb_Taz_Sira) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   degerler);
    }
    // The move is judged on the name typed in the row, as the per-title values belong to it.
    if (!k.ad.trimmed().isEmpty() && k.eskiSira > 0 && k.eskiSira != r) tasimalar.append({k.eskiSira, r});
    // With the new number noted, saving the same array again finds no moves. A nameless row gets
    // 0, so a name typed there later counts as a new item.
    k.eskiSira = ad.isEmpty() ? 0 : r;
  }

  // Per-title values of moved items. Phase 1 parks every moved item's values under a temporary
  // number (the negative of its new number), so that items trading places never meet; values
  // still found under a new number then belong to no item any more (an item deleted earlier) and
  // go, so that they never merge with the values moving in; phase 2 gives the parked values their
  // new numbers.
  const QString tasi =
      QStringLiteral("UPDATE Sabit_UnvanTazminat_Bilgileri SET Sb_Taz_Sira = ? WHERE Sb_Ay = ? AND Sb_Taz_Sira = ?");
  // When items 3 and 4 trade places, the moves are 4 to 3 and 3 to 4: values under 4 go to -3 and
  // those under 3 to -4, and the last step turns -3 into 3 and -4 into 4. All moves must finish
  // one step before the next step starts.
  for (const Tasima& t : tasimalar) db.execute(tasi, {-t.yeni, ay, t.eski});
  for (const Tasima& t : tasimalar)
    db.execute(QStringLiteral("DELETE FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = ? AND Sb_Taz_Sira = ?"),
               {ay, t.yeni});
  for (const Tasima& t : tasimalar) db.execute(tasi, {t.yeni, ay, -t.yeni});
  is.commit();
  return listeler;
}

TazminatListesiKancasi TazminatListesiKancasiKaydet(TazminatListesiKancasi yeni) {
  // The former hook is handed back, so a caller can put it back later.
  return std::exchange(kanca(), std::move(yeni));
}

void TazminatListeleriniBildir(const TazminatListeleri& listeler) {
  // Calling an empty std::function throws, hence the test.
  if (kanca()) kanca()(listeler);
}

void SablonTazminatlariniYukle(const Database& bordroDb, int ay) {
  // Read everything from the template first: a missing or unreadable template changes nothing.
  QStringList sablonSutunlari;
  QList<QVariantList> satirlar;
  {
    // The inner block ends the template's reader and cursor before the payroll database is
    // changed; only the copied names and rows live on.
    SablonOkuyucu sablon(QStringLiteral("BORDRO.MDX"));
    auto c = sablon.db().query(QStringLiteral("SELECT * FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = 1 ORDER BY Sb_Taz_Sira"));
    for (int i = 0; i < c.columnCount(); ++i) sablonSutunlari << c.columnName(i);
    while (c.next()) {
      QVariantList satir;
      for (int i = 0; i < c.columnCount(); ++i) satir << c.value(i);
      satirlar << satir;
    }
  }

  // Columns are matched by name (never by position), and only those the payroll table has.
  const QStringList hedef = sutunlar(bordroDb, kTablo);
  // Compared in lower case, since SQLite column names do not depend on case.
  QSet<QString> hedefKucuk;
  for (const QString& s : hedef) hedefKucuk.insert(s.toLower());
  QList<int> kopyalanan;
  QStringList adlar;
  for (int i = 0; i < sablonSutunlari.size(); ++i) {
    const QString ad = sablonSutunlari[i];
    // The template's month is left out because the target month is bound in its place; copying it
    // too would name the column twice.
    if (ad.compare(u"Sb_Ay", Qt::CaseInsensitive) == 0 || !hedefKucuk.contains(ad.toLower())) continue;
    kopyalanan << i;
    adlar << tirnakla(ad);
  }

  mvx::db::UnitOfWork is(bordroDb);
  bordroDb.execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ?"), {ay});
  if (satirlar.isEmpty()) {
    // The delete above has emptied the month, as this insert needs.
    VarsayilanTazminatlariYaz(bordroDb, ay);
  } else {
    // Two copied columns give three placeholders, "?, ?, ?": the first for the month, the others
    // in the order of the names.
    const QString sql = QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, %1) VALUES (?%2)")
                            .arg(adlar.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(adlar.size()));
    for (const QVariantList& satir : satirlar) {
      Params p;
      p.add(ay);
      // These are positions in the template row, gathered together with the names, so value and
      // column stay paired.
      for (int i : kopyalanan) p.add(satir[i]);
      bordroDb.execute(sql, p);
    }
  }
  is.commit();
}

}  // namespace SabitTanimlar
