/*
 * Keeps the lists of where a payroll database stores a person's number, and rewrites the loose
 * references when numbers change. The lists are built on first use and shared by later callers.
 * Each has a function that narrows it to what one schema really has, so a caller can work on an
 * older layout without naming a missing table. KisiReferanslariniTasi builds on the narrowed
 * reference list and is the only code here that writes to the database; the person-keyed tables'
 * own keys are not rewritten here.
 */
#include "schema/KisiTablolari.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include "common/NumaraKusagi.h"
#include "platform/db/Schema.h"

namespace Sema {

const QList<KisiTablosu>& KisiTablolari() {
  static const QList<KisiTablosu> tablolar = [] {
    const QString no = QStringLiteral("Per_Sira_No");
    // The title comes before the key here, while KisiTablosu has the key in the middle. Both end
    // up as QString, so a swap inside the initializer would still compile.
    auto t = [&](const char16_t* tablo, const char16_t* baslik, const QString& anahtar) {
      return KisiTablosu{QString::fromUtf16(tablo), anahtar, QString::fromUtf16(baslik)};
    };
    return QList<KisiTablosu>{
        t(u"Personel_Genel", u"Genel Bilgiler", no),
        t(u"Personel_Aylik_Hesap", u"Hesap Bilgileri", no),
        t(u"Ekders_Hesaplari", u"Ekders Hesapları", no),
        t(u"Ekders_Detaylari", u"Ekders_Detaylari", no),
        t(u"Ekders_Haftalik", u"Ekders Haftalık", no),
        t(u"Personel_OzelKesinti", u"Özel Kesinti Bilgileri", no),
        t(u"Personel_Terfii", u"Terfi Bilgileri", no),
        t(u"Personel_Kistel", u"Kistel Maaş Bilgileri", no),
        t(u"Personel_Terfi_Bilgileri", u"Terfi Bilgileri", no),
        t(u"Personel_Icra", u"İcra Bilgileri", no),
        t(u"Personel_EmekliKesintileri", u"Personel_EmekliKesintileri", no),
        t(u"Personel_Sendika_Aidat", u"Personel_Sendika_Aidat", no),
        t(u"Ekders_Saatleri", u"Ekders_Saatleri", no),
        t(u"Personel_Fiili_Itibari", u"Personel_Fiili_Itibari", no),
        t(u"Personel_Egitim_Odenegi", u"Personel_Egitim_Odenegi", no),
        t(u"Personel_FazlaMesai", u"Personel_FazlaMesai", QStringLiteral("Per_No")),
        t(u"Akrabalar", u"Akrabalar", QStringLiteral("Per_Sira")),
        // The older extra-lesson tables, which the data check makes where missing.
        t(u"Personel_EkDers", u"Personel_EkDers", no),
        t(u"Personel_EkDers_AylikProgram", u"Personel_EkDers_AylikProgram", no),
        // The salary results' correction marks (made on first use by the results screen).
        t(u"MVX_SONUC_DUZELTME", u"MVX_SONUC_DUZELTME", no),
    };
  }();
  return tablolar;
}

// The pointer leads into the static list, so it stays good for the whole run and the caller must
// not delete it.
const KisiTablosu* KisiTablosuBul(const QString& tablo) {
  for (const KisiTablosu& t : KisiTablolari())
    if (t.tablo.compare(tablo, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

QList<KisiTablosu> VarOlanKisiTablolari(const mvx::db::Database& db, const QString& sema) {
  // QSet compares exactly, so names are lowered both when stored here and when looked up below;
  // "PERSONEL_ICRA" in the file still matches Personel_Icra.
  QSet<QString> varolan;
  // The schema name is a plain name the caller chose ("main", "hedef"), never input.
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table'").arg(sema));
       c.next();)
    varolan.insert(c.value(0).toString().toLower());
  QList<KisiTablosu> sonuc;
  // Walking the fixed list, not the query's rows, keeps the list's order whatever order
  // sqlite_master gives.
  for (const KisiTablosu& t : KisiTablolari())
    if (varolan.contains(t.tablo.toLower())) sonuc << t;
  return sonuc;
}

// Compares the whole name, unlike KisiNumarasiAdiMi, which looks at its end. These are the key
// columns KisiTablolari uses, so a table keyed by another name needs that name here too.
bool KisiAnahtariMi(const QString& sutun) {
  return sutun.compare(QLatin1String("Per_Sira_No"), Qt::CaseInsensitive) == 0 ||
         sutun.compare(QLatin1String("Per_No"), Qt::CaseInsensitive) == 0 ||
         sutun.compare(QLatin1String("Per_Sira"), Qt::CaseInsensitive) == 0;
}

const QList<KisiReferansi>& KisiReferanslari() {
  // Declared once, where the write guard reads them too.
  static const QList<KisiReferansi> referanslar = [] {
    QList<KisiReferansi> l;
    for (const Numaralama::KisiReferansSutunu& r : Numaralama::KisiReferansSutunlari())
      l.append({r.tablo, r.sutun, r.adSutunlari});
    return l;
  }();
  return referanslar;
}

QList<KisiReferansi> VarOlanKisiReferanslari(const mvx::db::Database& db, const QString& sema) {
  QList<KisiReferansi> sonuc;
  for (const KisiReferansi& r : KisiReferanslari()) {
    // The schema name is a plain name the caller chose, never input.
    bool var = false;
    for (mvx::db::Cursor c = db.query(
             QStringLiteral("PRAGMA %1.table_info(%2)").arg(sema, mvx::db::quoteIdentifier(r.tablo)));
         c.next();)
      if (c.value(1).toString().compare(r.sutun, Qt::CaseInsensitive) == 0) var = true;
    if (var) sonuc << r;
  }
  return sonuc;
}

// The map must also hold the persons who keep their number (8 -> 8), since a number without an
// entry counts as a person gone; an empty map clears every reference that is not 0. It must run
// once per move: with 5 -> 2 and 2 -> 7, a second run would carry a moved 2 on to 7. It opens no
// unit of work itself, so the caller's unit is what keeps name and number changing together.
void KisiReferanslariniTasi(const mvx::db::Database& db, const QHash<qint32, qint32>& harita, const QString& sema) {
  const QList<KisiReferansi> referanslar = VarOlanKisiReferanslari(db, sema);
  if (referanslar.isEmpty()) return;
  QJsonArray ciftler;
  // The pairs become JSON such as [[5,2],[2,7]], so one bound parameter carries a map of any size
  // into SQL.
  for (auto it = harita.cbegin(); it != harita.cend(); ++it) ciftler.append(QJsonArray{it.key(), it.value()});
  const QString harita_ = QString::fromUtf8(QJsonDocument(ciftler).toJson(QJsonDocument::Compact));
  for (const KisiReferansi& r : referanslar) {
    const QString tablo = sema + u'.' + mvx::db::quoteIdentifier(r.tablo), k = mvx::db::quoteIdentifier(r.sutun);
    // The number as a whole number (the column may hold it as a currency value).
    const QString no = QStringLiteral("CAST(ROUND(%1) AS INTEGER)").arg(k);
    // The name of a person no longer there goes with his number (the columns the table has).
    QStringList adlar;
    // Only name columns the table really has go into the SET list, since an unknown column would
    // make the whole UPDATE fail.
    for (const QString& a : r.adSutunlari)
      for (mvx::db::Cursor c = db.query(QStringLiteral("PRAGMA %1.table_info(%2)").arg(sema, mvx::db::quoteIdentifier(r.tablo)));
           c.next();)
        if (c.value(1).toString().compare(a, Qt::CaseInsensitive) == 0)
          adlar << QStringLiteral("%1 = ''").arg(mvx::db::quoteIdentifier(a));
    // This has to run before the numbers change, because it finds the persons gone by their old
    // number. Afterwards their value would be 0 and be skipped, and a newly given number missing
    // from the map's keys would look like a person gone.
    if (!adlar.isEmpty())
      db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 IS NOT NULL AND %4 <> 0 AND NOT EXISTS (SELECT 1 FROM "
                                "json_each(?1) h WHERE json_extract(h.value, '$[0]') = %4)")
                     .arg(tablo, adlar.join(QStringLiteral(", ")), k, no),
                 {harita_});
    // One statement moves each row once, so chains and swaps are right: with 5 -> 2 and 2 -> 7, a
    // 5 ends as 2 and not as 7. A 9 the map lacks gets NULL from the lookup, which COALESCE turns
    // into 0. IS NOT counts that NULL as different, so the row is still written, while a row
    // already holding its new number is left alone.
    db.execute(QStringLiteral("UPDATE %1 SET %2 = COALESCE((SELECT json_extract(h.value, '$[1]') FROM json_each(?1) h "
                              "WHERE json_extract(h.value, '$[0]') = %3), 0) "
                              "WHERE %2 IS NOT NULL AND %3 <> 0 AND %2 IS NOT (SELECT json_extract(h.value, '$[1]') "
                              "FROM json_each(?1) h WHERE json_extract(h.value, '$[0]') = %3)")
                   .arg(tablo, k, no),
               {harita_});
  }
}

bool KisiNumarasiAdiMi(const QString& sutun) {
  if (KisiAnahtariMi(sutun)) return true;
  // "...PersonelNo", "...Personel_No", "Per_SiraNo", "PerNo", "Per_Sira_No" in any spelling.
  static const QRegularExpression ad(QStringLiteral("(personel_?no|per_?(sira_?)?no|per_sira)$"),
                                     QRegularExpression::CaseInsensitiveOption);
  // The pattern is tied to the end of the name only: "Sb_MutemetPersonelNo" matches through its
  // tail, "PersonelNotu" does not.
  return ad.match(sutun).hasMatch();
}

}  // namespace Sema
