/*
 * Builds the per-union and per-pension-company rows that stand behind two voucher lines. Both
 * builders run one grouped query per requested run through grupla, which adds into a shared map,
 * so a key found in several runs ends up with one total. The map is then turned into rows, with
 * codes looked up in the shared database and totals not above zero left out. The remaining
 * functions work on finished lists: they copy codes from the voucher definition, sum the credits,
 * or merge one list into another.
 */
#include "vouchers/NakitFisiDetaylari.h"

#include <QMap>
#include <algorithm>
#include <cmath>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/text/Turkish.h"
#include "vouchers/NakitFisiSorgusu.h"

namespace NakitFisi {

namespace {

namespace db = mvx::db;

// One grouped sum: the result table `tablo` (amount column `tutar`), the persons' personnel rows
// joined by month (the result row's own month, or `genelAy` when given), the key column of the
// personnel row. Adds into `toplam` by key.
template <typename Anahtar, typename Oku>
void grupla(const KaynakBaglami& k, const QString& tablo, const QString& tutar, const QList<int>& aylar,
            std::optional<int> genelAy, const QString& anahtarSutunu, const QString& ekKosul, const db::Params& ekParams,
            QMap<Anahtar, Para>& toplam, Oku oku) {
  // The year column is required only when the extra condition mentions it, so tables without a
  // year are not turned away for lacking it.
  QStringList gerekli{QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ay"), tutar};
  if (ekKosul.contains(QLatin1String("Per_Yil"))) gerekli << QStringLiteral("Per_Yil");
  Kosul temel;
  temel.sql = QStringLiteral("Per_Sira_No IN (SELECT value FROM json_each(?)) AND Per_Ay IN (SELECT value FROM json_each(?))");
  temel.params = {JsonListe(k.kisiler), JsonListe(aylar)};
  temel.sutunlar = {QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ay")};
  if (!SutunlarVar(k.db, tablo, gerekli)) {
    // The aggregate queries' rule: an older table with rows of these persons is refused.
    Toplamlar t(k.db, tablo);
    // The summed expression is the constant 0, because this pass runs for its check on the table
    // and not for an amount; nothing is added to the map.
    t.ifade(QStringLiteral("x"), QStringLiteral("0"), gerekli);
    t.calistir(temel, temel);
    return;
  }
  // Decides which month's personnel row supplies the key. With the row's own month, dues of month
  // 3 go to the union of month 3 even when the active month is 5; a fixed month is needed where
  // the result rows carry a special index such as 99.
  const QString ay = genelAy ? QStringLiteral("?") : QStringLiteral("h.Per_Ay");
  // The left join keeps result rows that have no matching personnel row; they come back under a
  // Null key, and the caller's reader decides whether that amount is kept.
  const QString sql =
      QStringLiteral("SELECT g.%1, SUM(%2) FROM %3 h LEFT JOIN Personel_Genel g ON g.Per_Sira_No = h.Per_Sira_No "
                     "AND g.Per_Ay = %4 WHERE h.Per_Sira_No IN (SELECT value FROM json_each(?)) "
                     "AND h.Per_Ay IN (SELECT value FROM json_each(?))%5 GROUP BY g.%1")
          .arg(anahtarSutunu, OnBinde(QStringLiteral("h.") + tutar), db::quoteIdentifier(tablo), ay, ekKosul);
  // Positional parameters must follow the order of the question marks: the join's month comes
  // first, then persons, then months, then those of the extra condition, which stands last in the
  // WHERE.
  db::Params p;
  if (genelAy) p.add(*genelAy);
  p.add(JsonListe(k.kisiler));
  p.add(JsonListe(aylar));
  for (const QVariant& v : ekParams.positional()) p.add(v);
  for (db::Cursor c = k.db.query(sql, p); c.next();) {
    if (c.isNull(1)) continue;
    const std::optional<Anahtar> a = oku(c.value(0));
    if (!a) continue;
    // The sum arrives in ten-thousandths, so 125000 becomes 12.50; rounding removes any fraction
    // left by the floating-point value. It is added, not assigned, because two database groups can
    // give one key, such as a name with and without a trailing blank, and earlier runs may have
    // filled it already.
    toplam[*a] += Para::fromTenThousandths(std::llround(c.value(1).toDouble()));
  }
}

// A text lookup in the shared database; empty when the table or column is missing or there is
// no row (the older lookup's rule).
QString sabitMetni(const db::Database& sabitDb, const QString& tablo, const QString& alan, const QString& anahtar,
                   const QVariant& deger) {
  if (!sabitDb.isOpen() || !SutunlarVar(sabitDb, tablo, {alan, anahtar})) return {};
  const QVariant v = sabitDb.lookup(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                        .arg(db::quoteIdentifier(alan), db::quoteIdentifier(tablo),
                                             db::quoteIdentifier(anahtar)),
                                    {deger});
  return MGenel::NullToTrimmedString(v);
}

}  // namespace

// Only the monthly and partial-month runs are summed here; the terfi and ekDers flags have no
// effect on unions. The account, functional and finance codes stay empty until
// DetayKodlariniKopyala fills them.
DetayListesi SendikaDetayiOlustur(const KaynakBaglami& k, const db::Database& sabitDb, const DetayCalismalari& c) {
  // Keyed by the trimmed name as text; the display order is Turkish.
  QMap<QString, Para> toplam;
  // An empty name yields no key, so an amount without a union name gets no row.
  const auto ad = [](const QVariant& v) -> std::optional<QString> {
    const QString s = MGenel::NullToTrimmedString(v);
    if (s.isEmpty()) return std::nullopt;
    return s;
  };
  if (!c.aylar.isEmpty())
    grupla<QString>(k, QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Per_SendikaAidati"), c.aylar,
                    std::nullopt, QStringLiteral("Per_Sendika_Adi"), {}, {}, toplam, ad);
  if (c.kistel)
    grupla<QString>(k, QStringLiteral("Personel_Kistel"), QStringLiteral("Per_SendikaAidati"), {k.aktifAy},
                    std::nullopt, QStringLiteral("Per_Sendika_Adi"), {}, {}, toplam, ad);
  // The map hands out its keys in plain character-code order, which would put names starting with
  // Ç or Ş after Z; hence the second sort.
  QStringList adlar = toplam.keys();
  std::stable_sort(adlar.begin(), adlar.end(),
                   [](const QString& a, const QString& b) { return mvx::text::compareTr(a, b) < 0; });

  DetayListesi liste;
  for (const QString& n : adlar) {
    const Para tutar = toplam.value(n);
    if (tutar <= Para()) continue;
    DetaySatiri s;
    const QString no = sabitMetni(sabitDb, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_No"),
                                  QStringLiteral("Sendika_Adi"), n);
    // A number 12345678 gives 12, 34, 56 and 78; a shorter one, such as 1234, leaves the last two
    // parts empty.
    for (int i = 0; i < 4; ++i) s.ekonomik[size_t(i)] = no.mid(i * 2, 2);
    s.ad = n;
    s.alacak = tutar;
    liste << s;
  }
  return liste;
}

// Unlike the union list, this one can take in all four runs. Rows come out in ascending company
// code because the map is ordered by its integer key.
DetayListesi BesDetayiOlustur(const KaynakBaglami& k, const db::Database& sabitDb, const DetayCalismalari& c,
                              QStringList* uyarilar) {
  QMap<int, Para> toplam;
  // Always gives a key, so no amount is dropped for want of a company; codes without a definition
  // are dealt with when the rows are made.
  const auto kod = [](const QVariant& v) -> std::optional<int> { return int(MGenel::NullToCurrency(v).wholePart()); };
  const QString sutun = QStringLiteral("Per_BES_Sirketi");
  if (!c.aylar.isEmpty())
    grupla<int>(k, QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Per_BireyselEmeklilikKesintisi"), c.aylar,
                std::nullopt, sutun, {}, {}, toplam, kod);
  if (c.kistel)
    grupla<int>(k, QStringLiteral("Personel_Kistel"), QStringLiteral("Per_BireyselEmeklilikKesintisi"), {k.aktifAy},
                std::nullopt, sutun, {}, {}, toplam, kod);
  // The promotion table is narrowed to the working year as well as the active month; naming
  // Per_Yil in the condition also makes grupla require that column.
  if (c.terfi)
    grupla<int>(k, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_BireyselEmeklilikKesintisi"), {k.aktifAy},
                std::nullopt, sutun, QStringLiteral(" AND h.Per_Yil = ?"), {QString::number(k.calismaYili)}, toplam,
                kod);
  if (c.ekDers)
    // The extra lessons of the month in use (99 or 98 for the separately calculated part), each
    // person's company from the active month's personnel row.
    grupla<int>(k, QStringLiteral("Ekders_Hesaplari"), QStringLiteral("BireyselEmeklilikKesintisi"), {k.ekDersAyi},
                k.aktifAy, sutun, {}, {}, toplam, kod);

  DetayListesi liste;
  for (auto it = toplam.begin(); it != toplam.end(); ++it) {
    if (it.value() <= Para()) continue;
    DetaySatiri s;
    s.alacak = it.value();
    const QString adi = sabitMetni(sabitDb, QStringLiteral("BES_Sirketleri"), QStringLiteral("Adi"),
                                   QStringLiteral("Kodu"), it.key());
    // Existence is tested apart from the name, so a company whose name is blank still counts as
    // defined. Codes of 0 or below are undefined without asking the database.
    const bool tanimli = it.key() > 0 && sabitDb.isOpen() &&
                         SutunlarVar(sabitDb, QStringLiteral("BES_Sirketleri"), {QStringLiteral("Kodu")}) &&
                         sabitDb.lookup(QStringLiteral("SELECT 1 FROM BES_Sirketleri WHERE Kodu = ?"), {it.key()}).isValid();
    if (tanimli) {
      // A defined company brings its own account and economic codes, which is why
      // DetayKodlariniKopyala leaves the account code of pension rows alone.
      s.hesapKodu = sabitMetni(sabitDb, QStringLiteral("BES_Sirketleri"), QStringLiteral("HesapKodu"),
                               QStringLiteral("Kodu"), it.key());
      for (int i = 0; i < 4; ++i)
        s.ekonomik[size_t(i)] = sabitMetni(sabitDb, QStringLiteral("BES_Sirketleri"),
                                           QStringLiteral("EkonomikKodu%1").arg(i + 1), QStringLiteral("Kodu"), it.key());
      s.ad = adi;
    } else {
      // Putting the code into the name keeps two unknown companies apart when DetayBirlestir later
      // matches rows by name. Account and economic codes stay empty on such a row.
      s.ad = QStringLiteral("Tanımsız BES şirketi (%1)").arg(it.key());
      if (uyarilar)
        *uyarilar << QStringLiteral("%1 kodlu bireysel emeklilik şirketi tanımlı değil; %2 tutarındaki kesinti "
                                    "\"%3\" satırında gösterildi.")
                         .arg(it.key())
                         .arg(it.value().toRegionalText(2), s.ad);
    }
    liste << s;
  }
  return liste;
}

// The economic codes are left untouched for both kinds, as they belong to the union or company and
// not to the voucher line.
void DetayKodlariniKopyala(DetayListesi& liste, const std::array<TanimSatiri, kSatirSayisi>& satirlar, bool bes) {
  const int aranan = bes ? kBireyselEmeklilik : kSendika;
  const auto it = std::find_if(satirlar.begin(), satirlar.end(), [&](const TanimSatiri& s) { return s.kalem == aranan; });
  if (it == satirlar.end()) return;
  for (DetaySatiri& s : liste) {
    if (!bes) s.hesapKodu = it->hesapKodu;
    s.fonksiyonel = it->fonksiyonel;
    s.finansKodu = it->finansKodu;
  }
}

// A row without a credit counts as zero, and an empty list gives zero.
Para DetayAlacakToplami(const DetayListesi& liste) {
  Para t;
  for (const DetaySatiri& s : liste) t += s.alacak.value_or(Para());
  return t;
}

// Names must match exactly apart from outer blanks, so a difference in letter case makes a
// separate row. Because the search covers rows just appended, equal names within the incoming list
// are merged too.
void DetayBirlestir(DetayListesi& toplam, const DetayListesi& liste) {
  for (const DetaySatiri& s : liste) {
    auto it = std::find_if(toplam.begin(), toplam.end(),
                           [&](const DetaySatiri& t) { return t.ad.trimmed() == s.ad.trimmed(); });
    if (it == toplam.end()) {
      toplam << s;
      continue;
    }
    // Empty on both sides stays empty instead of turning into 0; 100.00 against empty gives
    // 100.00, and 100.00 with 50.00 gives 150.00.
    const auto topla = [](const std::optional<Para>& a, const std::optional<Para>& b) -> std::optional<Para> {
      if (!a && !b) return std::nullopt;
      return a.value_or(Para()) + b.value_or(Para());
    };
    // Both sums have to be taken before the next assignment, which overwrites the accumulated
    // amounts with those of the incoming row.
    const std::optional<Para> borc = topla(it->borc, s.borc), alacak = topla(it->alacak, s.alacak);
    *it = s;
    it->borc = borc;
    it->alacak = alacak;
  }
}

}  // namespace NakitFisi
