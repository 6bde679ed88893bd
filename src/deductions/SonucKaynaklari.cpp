/*
 * Chooses which pay results count for a month and sums the asked columns per person over them.
 * AyinOdemeleri can build the choice; the SonucToplayici constructor then runs the queries and
 * adds every row into one map keyed by person number. After construction the map no longer
 * changes, and lookups are answered from memory without touching the database.
 */
#include "deductions/SonucKaynaklari.h"

#include "common/Okuyucular.h"
#include "platform/db/Schema.h"

namespace Kesintiler {

KaynakSecimi AyinOdemeleri(const mvx::db::Database& bordroDb, int ay) {
  KaynakSecimi s;
  s.maas = true;
  if (ay > 12) return s;  // a difference period: its own result row
  s.kistel = true;
  s.ekders = true;
  s.ekdersAylari = {ay};
  // The table is optional; querying it unasked would throw where it does not exist.
  if (mvx::db::tableExists(bordroDb, QStringLiteral("Sabit_Fark_Bilgileri"))) {
    for (mvx::db::Cursor c = bordroDb.query(
             QStringLiteral("SELECT DISTINCT Sb_Fark_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ? ORDER BY Sb_Fark_Ay"), {ay});
         c.next();) {
      const int d = c.value(0).toInt();
      // Difference period d is stored under month index 12 + d, so 1 to 10 map to 13 to 22; other
      // numbers are dropped.
      if (d >= 1 && d <= 10) s.farkNolari << d;
    }
  }
  s.fark = !s.farkNolari.isEmpty();
  return s;
}

SonucToplayici::SonucToplayici(const mvx::db::Database& db, int ay, const KaynakSecimi& secim,
                               const QStringList& sutunlar, const QStringList& ekdersSutunlari, SatirKosulu kosul,
                               std::optional<qint32> kisiNo)
    : sutunSayisi_(int(sutunlar.size())), sifir_(size_t(sutunlar.size())) {
  const bool gelir = kosul == SatirKosulu::GelirVeyaKesinti;
  const QString aylik = QStringLiteral("Personel_Aylik_Hesap");
  if (secim.maas) oku(db, aylik, QStringLiteral("Per_Ay = ?"), {ay}, sutunlar, gelir, kisiNo);
  if (secim.kistel) oku(db, QStringLiteral("Personel_Kistel"), QStringLiteral("Per_Ay = ?"), {ay}, sutunlar, gelir, kisiNo);
  if (secim.fark) {
    // Each chosen period adds its row once, in list order (a period chosen twice adds twice, as
    // the list repeats it).
    for (int d : secim.farkNolari)
      if (d >= 1) oku(db, aylik, QStringLiteral("Per_Ay = ?"), {12 + d}, sutunlar, gelir, kisiNo);
  }
  if (secim.ekders) {
    QStringList ekSutunlar;
    // Padded with empty names to the length of sutunlar, so position i means the same sum in both
    // lists: three columns against one extra-lesson name give that name and two blanks. Surplus
    // names are ignored.
    for (int i = 0; i < sutunSayisi_; ++i) ekSutunlar << (i < ekdersSutunlari.size() ? ekdersSutunlari.at(i) : QString());
    const QList<int> aylar = secim.ekdersAylari.isEmpty() ? QList<int>{ay} : secim.ekdersAylari;
    for (int a : aylar)
      oku(db, QStringLiteral("Ekders_Hesaplari"), QStringLiteral("Per_Ay = ?"), {a}, ekSutunlar, false, kisiNo);
  }
}

// Adds one source to the running sums; repeated calls accumulate.
void SonucToplayici::oku(const mvx::db::Database& db, const QString& tablo, const QString& kosulSql,
                         const mvx::db::Params& p, const QStringList& sutunlar, bool gelirKosulu,
                         std::optional<qint32> kisiNo) {
  const std::optional<mvx::db::TableInfo> tanim = mvx::db::readTable(db, tablo);
  if (!tanim) return;
  // Only the columns the table has: a missing one (an older database) reads as nothing.
  QStringList secilen{QStringLiteral("Per_Sira_No")};
  QList<int> yerler;  // result column of each asked column, -1: none
  for (const QString& s : sutunlar) {
    // Position 0 of the SELECT is the person number, so asking for A, a missing column and B gives
    // positions 1, -1 and 2.
    if (!s.isEmpty() && tanim->column(s)) {
      yerler << int(secilen.size());
      secilen << mvx::db::quoteIdentifier(tanim->column(s)->name);
    } else {
      yerler << -1;
    }
  }
  // No asked column exists here, so the source is skipped and its persons are not recorded either.
  if (secilen.size() == 1) return;
  QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(secilen.join(u','), mvx::db::quoteIdentifier(tablo), kosulSql);
  mvx::db::Params params = p;
  if (gelirKosulu) {
    // A result row counts only when it holds earnings or deductions; without the totals
    // (an older layout) every row counts.
    QStringList toplamlar;
    for (const char* t : {"Per_GELIRLERTOPLAMI", "Per_KESINTILERTOPLAMI"})
      if (tanim->column(QString::fromLatin1(t)))
        toplamlar << QStringLiteral("IFNULL(%1, 0) <> 0").arg(QString::fromLatin1(t));
    if (!toplamlar.isEmpty()) sql += QStringLiteral(" AND (") + toplamlar.join(QStringLiteral(" OR ")) + u')';
  }
  // Appended after the month condition, so its value must also be added after the month's.
  if (kisiNo) {
    sql += QStringLiteral(" AND Per_Sira_No = ?");
    params.add(*kisiNo);
  }
  for (mvx::db::Cursor c = db.query(sql, params); c.next();) {
    const qint32 no = qint32(MGenel::NullToCurrency(c.value(0)).wholePart());
    // Creates the entry on first sight, so a person with a matching row is known to var() even
    // when all the sums are 0.
    std::vector<Para>& t = toplamlar_[no];
    if (t.empty()) t.assign(size_t(sutunSayisi_), Para());
    for (int i = 0; i < sutunSayisi_; ++i)
      if (yerler.at(i) >= 0) t[size_t(i)] += MGenel::NullToCurrency(c.value(yerler.at(i)));
  }
}

const std::vector<Para>& SonucToplayici::kisi(qint32 no) const {
  // Looks up without inserting. The returned reference belongs to this object and must not outlive
  // it.
  const auto it = toplamlar_.constFind(no);
  return it == toplamlar_.constEnd() ? sifir_ : *it;
}

}  // namespace Kesintiler
