// Report-end totals: head counts and sums of a whole run in four one-row tables, built after the
// design's filter has removed persons and amount rows.

#include "designer/run/CalismaYardimci.h"
#include "designer/run/RaporCalismasi.h"

namespace Dizayn::Calisma {

namespace {

using T = SutunTuru;

// The sum names no table, so it runs over whatever FROM clause the row is inserted with: persons
// for the two head-count tables, amount rows for TBLRAPSONMAAS1. Columns of another table need a
// subquery of their own.
QString toplam(int sutun) { return QStringLiteral("SUM(fld%1)").arg(sutun); }
// `deger` goes into the SQL as it stands, so a text has to arrive already quoted, as in 'Evli'. A
// Null in the column equals nothing and is left out of the count, even where the value asked for
// is ''.
QString sayiyaGore(const QString& sutun, const QString& deger) {
  return QStringLiteral("(SELECT COUNT(a.lngPerNo) FROM TBLTOPLANAMAZ1 AS a WHERE a.%1 = %2)").arg(sutun, deger);
}
// Persons with at least one amount row meeting the condition (names of the person's own row may
// appear in it), and the condition `ek` on the person's row.
// With no amount condition, the persons with any amount row: the list is built once, not per person.
QString alanlar(const QString& kosul, const QString& ek = {}) {
  // The amount condition stays alone inside the inner WHERE, so it may hold an OR without
  // brackets, while `ek` must begin with " AND " because it is appended after the IN test. A
  // person with three matching amount rows counts once, since the outer query goes over persons.
  return QStringLiteral("(SELECT COUNT(a.lngPerNo) FROM TBLTOPLANAMAZ1 AS a WHERE a.lngPerNo IN "
                        "(SELECT DISTINCT b.lngPerNo FROM TBLTOPLANABILIR1 AS b%1)%2)")
      .arg(kosul.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kosul, ek);
}
// The level is looked for in the six columns fld1138 to fld1143, ignoring case and outer blanks,
// so ' a1' counts as A1. The tests are joined by OR: a person with A1 in two of the columns counts
// once for A1, and one with A1 and B counts under both levels.
QString dil(const QString& duzey) {
  QStringList k;
  for (int i = 0; i < 6; ++i) k << QStringLiteral("UPPER(TRIM(IFNULL(a.fld%1, ''))) = '%2'").arg(1138 + i).arg(duzey);
  return QStringLiteral("(SELECT COUNT(a.lngPerNo) FROM TBLTOPLANAMAZ1 AS a WHERE %1)").arg(k.join(QStringLiteral(" OR ")));
}

// The order fixes the column numbers: the position is added to 3175 for the head counts and to
// 4073 for the amounts, so A1 is 3175 and 4073, DC is 3181 and 4079. Reordering the list would
// move figures into the wrong columns.
const QStringList kDuzeyler{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B"), QStringLiteral("C"),
                            QStringLiteral("DA"), QStringLiteral("DB"), QStringLiteral("DC")};

}  // namespace

// The list is built at the first call and shared afterwards; it serves both to create
// TBLRAPSONPER1 and to fill it. The expressions are evaluated at the insert, so TBLTMPLOJMANCOUNT
// must be filled by then. COUNT and the plain sums make the SELECT an aggregate, which gives one
// row instead of one per person.
const QList<Sutun>& RapSonPer1Sutunlari() {
  static const QList<Sutun> s = [] {
    QList<Sutun> l;
    auto e = [&](int no, const QString& x) { l << Sutun{no, T::Sayi, 0, x}; };
    e(3001, QStringLiteral("COUNT(fld1001)"));
    // Values 1 to 15 of fld1014 go to 3002..3016, and those of fld1018 to 3017..3031 below. A
    // value outside 1..15 enters none of these columns.
    for (int i = 1; i <= 15; ++i) e(3001 + i, sayiyaGore(QStringLiteral("fld1014"), QString::number(i)));
    for (int i = 1; i <= 15; ++i) e(3016 + i, sayiyaGore(QStringLiteral("fld1018"), QString::number(i)));
    e(3032, toplam(1016));
    e(3033, toplam(1017));
    e(3034, toplam(1020));
    e(3035, toplam(1021));
    int no = 3036;
    // The row is inserted from TBLTOPLANAMAZ1, so these sums fetch their own table. The counter
    // runs through both loops: 3036..3039 come from TBLTOPLANAMAZ2 and 3040..3043 from
    // TBLTOPLANABILIR1.
    for (int c : {1259, 1260, 1267, 1268}) e(no++, QStringLiteral("(SELECT SUM(fld%1) FROM TBLTOPLANAMAZ2)").arg(c));
    for (int c : {2109, 2110, 2111, 2112}) e(no++, QStringLiteral("(SELECT SUM(fld%1) FROM TBLTOPLANABILIR1)").arg(c));
    // Seniority points of the persons with i years: the month's points per year (bound) times i
    // times their number.
    for (int i = 1; i <= 35; ++i)
      e(3043 + i, QStringLiteral("((SELECT SUM(?) FROM TBLTOPLANAMAZ1 AS a WHERE a.fld1028 = %1) * %1)").arg(i));
    e(3079, sayiyaGore(QStringLiteral("fld1022"), QStringLiteral("'Evli'")));
    // An empty marital status counts together with 'Bekar'; a Null one meets neither test and is
    // not counted.
    e(3080, QStringLiteral("(SELECT COUNT(a.lngPerNo) FROM TBLTOPLANAMAZ1 AS a WHERE a.fld1022 = 'Bekar' OR a.fld1022 = '')"));
    e(3081, sayiyaGore(QStringLiteral("fld1022"), QStringLiteral("'Dul'")));
    for (int i = 0; i <= 3; ++i) e(3082 + i, sayiyaGore(QStringLiteral("fld1023"), QString::number(i)));
    e(3086, alanlar(QStringLiteral("fld2005 > 0")));
    // fld2006 lies on the amount rows and fld1026 on the person's row, so the pair 3087 and 3088
    // splits the same persons by fld1026 = 1 or 2. A person with another value there is in
    // neither.
    e(3087, alanlar(QStringLiteral("fld2006 > 0"), QStringLiteral(" AND a.fld1026 = 1")));
    e(3088, alanlar(QStringLiteral("fld2006 > 0"), QStringLiteral(" AND a.fld1026 = 2")));
    // Years start at 0 here and fill 3089..3124, whereas the seniority points above start at 1, as
    // zero years would multiply to nothing.
    for (int i = 0; i <= 35; ++i) e(3089 + i, sayiyaGore(QStringLiteral("fld1028"), QString::number(i)));
    no = 3125;
    // The ten texts fill 3125..3134 in this order and must equal the stored text letter for
    // letter. They hold letters outside Latin-1, hence fromUtf8; the plain texts further down can
    // do with QLatin1String.
    for (const char* o : {"", "İlköğrenim", "Lise", "Yüksek Okul (2 yıllık)", "Yüksek Okul (3 yıllık)",
                          "Yüksek Okul (4 yıllık)", "Yüksek Okul (5 yıllık)", "Yüksek Okul (6 yıllık)",
                          "Lisans Üstü - Master", "Lisans Üstü - Doktora"})
      e(no++, sayiyaGore(QStringLiteral("fld1031"), QLatin1Char('\'') + QString::fromUtf8(o) + QLatin1Char('\'')));
    for (int i = 0; i <= 9; ++i) e(3135 + i, sayiyaGore(QStringLiteral("fld1032"), QString::number(i)));
    for (int i = 0; i <= 11; ++i) e(3145 + i, sayiyaGore(QStringLiteral("fld1165"), QString::number(i)));
    // A band without matching amount rows has no row in the helper table, so its subquery gives
    // Null and not 0. The figure counts amount rows: a person with two such rows adds 2, unlike in
    // the neighbouring columns.
    for (int k = 1; k <= 7; ++k) e(3156 + k, QStringLiteral("(SELECT Toplam FROM TBLTMPLOJMANCOUNT WHERE intDilim = %1)").arg(k));
    e(3164, alanlar(QStringLiteral("fld2008 > 0")));
    // The offset maps 2010 to 3165 and 2019 to 3174, directly after 3164 for fld2008.
    for (int c = 2010; c <= 2019; ++c) e(3155 + c - 2000, alanlar(QStringLiteral("fld%1 > 0").arg(c)));
    for (int i = 0; i < 7; ++i) e(3175 + i, dil(kDuzeyler[i]));
    no = 3182;
    for (const char* d : {"", "1. Derece", "2. Derece", "3. Derece"})
      e(no++, sayiyaGore(QStringLiteral("fld1050"), QLatin1Char('\'') + QLatin1String(d) + QLatin1Char('\'')));
    for (int i = 0; i <= 3; ++i) e(3186 + i, sayiyaGore(QStringLiteral("fld1052"), QString::number(i)));
    e(3190, alanlar(QStringLiteral("fld2057 > 0")));
    // Both tests must hold: fld1061 = 5 with fld1062 = -5 is left out because the sum is 0. A Null
    // in fld1062 makes the sum Null and leaves the person out too.
    e(3191, QStringLiteral("(SELECT COUNT(a.lngPerNo) FROM TBLTOPLANAMAZ1 AS a WHERE (a.fld1061 > 0) AND ((a.fld1061 + a.fld1062) > 0))"));
    // The person's row holds the union's name, not its code, so the code is looked up by name. MIN
    // settles on one code when a name is listed more than once, so a person counts under one code.
    // Codes 1 to 10 fill 3192..3201.
    for (int k = 1; k <= 10; ++k)
      e(3191 + k, QStringLiteral("(SELECT COUNT(a.lngPerNo) FROM TBLTOPLANAMAZ1 AS a WHERE (SELECT MIN(s.Sendika_Kodu) "
                                 "FROM Sendika_Bilgileri AS s WHERE s.Sendika_Adi = a.fld1064) = %1)")
                      .arg(k));
    no = 3202;
    // The list is in the order of the target columns, not ascending: 2063 goes to 3202, 2062 to
    // 3203, and 2058, the last, to 3210. Sorting it would swap the counts.
    for (int c : {2063, 2062, 2065, 2064, 2066, 2067, 2069, 2074, 2058}) e(no++, alanlar(QStringLiteral("fld%1 > 0").arg(c)));
    for (int c = 1078; c <= 1097; ++c)
      e(3211 + c - 1078, QStringLiteral("(SELECT COUNT(a.lngPerNo) FROM TBLTOPLANAMAZ1 AS a WHERE a.fld%1 > 0)").arg(c));
    for (int c = 2075; c <= 2084; ++c) e(3231 + c - 2075, alanlar(QStringLiteral("fld%1 > 0").arg(c)));
    // A person with both amounts counts once, so this can be less than the sum of two separate
    // counts.
    e(3241, alanlar(QStringLiteral("fld2086 > 0 OR fld2087 > 0")));
    // The children's condition is on the person's own row.
    e(3310, alanlar(QString(), QStringLiteral(" AND a.fld1334 > 0 AND a.fld1334 = 1")));
    // With no amount condition a person still needs at least one amount row to count. The numbers
    // jump from 3241 to 3310 because 3251 to 3309 belong to TBLRAPSONPER2.
    e(3311, alanlar(QString(), QStringLiteral(" AND a.fld1334 > 0 AND a.fld1334 = 2")));
    e(3312, alanlar(QString(), QStringLiteral(" AND a.fld1335 > 0 AND a.fld1335 = 1")));
    e(3313, alanlar(QString(), QStringLiteral(" AND a.fld1335 > 0 AND a.fld1335 = 2")));
    return l;
  }();
  return s;
}

// These columns are filled from TBLTOPLANAMAZ1 as well, and the plain sums again reduce the result
// to one row. The pension bands read TBLTMPEMEKLICOUNT, which must be filled before the insert.
const QList<Sutun>& RapSonPer2Sutunlari() {
  static const QList<Sutun> s = [] {
    QList<Sutun> l;
    auto e = [&](int no, const QString& x) { l << Sutun{no, T::Sayi, 0, x}; };
    for (int k = 1; k <= 7; ++k)
      e(3250 + k, QStringLiteral("(SELECT Toplam FROM TBLTMPEMEKLICOUNT WHERE txtKey = 'fld2089' AND intDilim = %1)").arg(k));
    // The sums of the same twenty columns whose persons above 0 are counted in 3211..3230: fld1078
    // has its count in 3211 and its sum in 3272.
    for (int c = 1078; c <= 1097; ++c) e(3272 + c - 1078, toplam(c));
    e(3292, toplam(1077));
    e(3293, toplam(1061));
    e(3294, toplam(1062));
    e(3295, toplam(1063));
    int no = 3296;
    // Counts the rows of TBLTOPLANAMAZ2 by fld1251, in 3296..3300. The first value is the empty
    // text, which a Null does not match.
    for (const char* k : {"", "T", "H", "K", "E"})
      e(no++, QStringLiteral("(SELECT COUNT(b.lngPerNo) FROM TBLTOPLANAMAZ2 AS b WHERE b.fld1251 = '%1')").arg(QLatin1String(k)));
    for (int n = 3301; n <= 3304; ++n) e(n, QStringLiteral("0"));
    for (int c = 1317; c <= 1320; ++c) e(3305 + c - 1317, QStringLiteral("(SELECT SUM(fld%1) FROM TBLTOPLANAMAZ2)").arg(c));
    e(3309, QStringLiteral("(SELECT SUM(fld1322) FROM TBLTOPLANAMAZ2)"));
    return l;
  }();
  return s;
}

// This row is inserted from TBLTOPLANABILIR1, so a plain sum goes over the amount rows. The
// expressions also read TBLTMPKIDEM, TBLTMPLOJMAN, TBLTMPEMEKLIDILIM and the views qrySendika and
// qrySakatlik; they must be ready before the insert.
const QList<Sutun>& RapSonMaas1Sutunlari() {
  static const QList<Sutun> s = [] {
    QList<Sutun> l;
    auto e = [&](int no, const QString& x) { l << Sutun{no, T::Sayi, 0, x}; };
    // Sums an amount over the persons whose own row has the given value. Choosing them with IN
    // rather than a join keeps an amount row from being added more than once.
    auto kisilerinToplami = [](int tutar, int alan, int deger) {
      return QStringLiteral("(SELECT SUM(c.fld%1) FROM TBLTOPLANABILIR1 AS c WHERE c.lngPerNo IN "
                            "(SELECT a.lngPerNo FROM TBLTOPLANAMAZ1 AS a WHERE a.fld%2 = %3))")
          .arg(tutar)
          .arg(alan)
          .arg(deger);
    };
    // One helper table holds the bands of three amount columns, so both the key and the band are
    // needed to find a sum. A band nothing fell into has no row and gives Null.
    auto emekli = [](const char* sutun, int k) {
      return QStringLiteral("(SELECT Toplam FROM TBLTMPEMEKLIDILIM WHERE txtKey = '%1' AND intDilim = %2)")
          .arg(QLatin1String(sutun))
          .arg(k);
    };
    // The head count needs its own subquery: counting in the outer FROM would count amount rows,
    // and a person may have several.
    e(4001, QStringLiteral("(SELECT COUNT(fld1001) FROM TBLTOPLANAMAZ1)"));
    for (int c = 2099; c <= 2103; ++c) e(4002 + c - 2099, toplam(c));
    for (int c = 2001; c <= 2003; ++c) e(4007 + c - 2001, toplam(c));
    // Years nobody has are missing from TBLTMPKIDEM; IFNULL turns them into 0. One year goes to
    // 4010, 35 years to 4044.
    for (int i = 1; i <= 35; ++i)
      e(4009 + i, QStringLiteral("IFNULL((SELECT SUM(TOPLAM) FROM TBLTMPKIDEM WHERE fld1028 = %1), 0)").arg(i));
    e(4045, toplam(2004));
    e(4046, toplam(2005));
    e(4047, kisilerinToplami(2006, 1026, 1));
    e(4048, kisilerinToplami(2006, 1026, 2));
    e(4049, toplam(2007));
    for (int i = 1; i <= 3; ++i) e(4049 + i, kisilerinToplami(2007, 1052, i));
    e(4053, toplam(2008));
    e(4054, toplam(2009));
    for (int k = 1; k <= 7; ++k) e(4054 + k, QStringLiteral("(SELECT TOPLAM FROM TBLTMPLOJMAN WHERE intDilim = %1)").arg(k));
    for (int c = 2010; c <= 2020; ++c) e(4062 + c - 2010, toplam(c));
    for (int i = 0; i < 7; ++i) {
      QStringList p;
      // Language j has its level in fld1138+j of the person and its amount in fld2021+j of the
      // amount row. With A1 in fld1139 the A1 column receives fld2022, and a second language at A1
      // adds its own amount. The level test is written as in dil(), so counts and sums match the
      // same texts.
      for (int j = 0; j < 6; ++j)
        p << QStringLiteral("CASE WHEN UPPER(TRIM(IFNULL(a.fld%1, ''))) = '%2' THEN c.fld%3 ELSE 0 END")
                 .arg(1138 + j)
                 .arg(kDuzeyler[i])
                 .arg(2021 + j);
      e(4073 + i, QStringLiteral("(SELECT SUM(%1) FROM TBLTOPLANAMAZ1 AS a INNER JOIN TBLTOPLANABILIR1 AS c ON a.lngPerNo = c.lngPerNo)")
                      .arg(p.join(QStringLiteral(" + "))));
    }
    for (int c = 2021; c <= 2032; ++c) e(4080 + c - 2021, toplam(c));
    for (int c = 2036; c <= 2038; ++c) e(4109 + c - 2036, toplam(c));
    for (int c = 2041; c <= 2044; ++c) e(4112 + c - 2041, toplam(c));
    // Only placeholders at the insert: the stage overwrites 4116..4119 with the persons per tax
    // bracket once the row exists.
    for (int n = 4116; n <= 4119; ++n) e(n, QStringLiteral("0"));
    for (int c = 2045; c <= 2056; ++c) e(4120 + c - 2045, toplam(c));
    // qrySendika has one row per code, so MAX merely passes that sum on. A code without a matching
    // amount gives Null.
    for (int k = 1; k <= 10; ++k) e(4131 + k, QStringLiteral("(SELECT MAX(Toplam) FROM qrySendika WHERE Sendika_Kodu = %1)").arg(k));
    for (int c = 2057; c <= 2073; ++c) e(4142 + c - 2057, toplam(c));
    int no = 4159;
    for (const char* d : {"1. Derece", "2. Derece", "3. Derece"})
      e(no++, QStringLiteral("(SELECT MAX(Toplam) FROM qrySakatlik WHERE qrySakatlik.fld1050 = '%1')").arg(QLatin1String(d)));
    e(4162, toplam(2074));
    {
      QStringList p;
      for (int c = 2075; c <= 2084; ++c) p << QStringLiteral("fld%1").arg(c);
      // One figure for the ten columns fld2075 to fld2084 together; their separate sums follow in
      // 4164..4173.
      e(4163, QStringLiteral("SUM(%1)").arg(p.join(u'+')));
    }
    for (int c = 2075; c <= 2088; ++c) e(4164 + c - 2075, toplam(c));
    // Bands 1 to 7 of fld2088 fill 4178..4184, right after its total in 4177. The totals of
    // fld2089 and fld2090 are followed by their bands in the same way.
    for (int k = 1; k <= 7; ++k) e(4177 + k, emekli("fld2088", k));
    e(4185, toplam(2089));
    for (int k = 1; k <= 7; ++k) e(4185 + k, emekli("fld2089", k));
    e(4193, toplam(2090));
    for (int k = 1; k <= 7; ++k) e(4193 + k, emekli("fld2090", k));
    for (int c = 2091; c <= 2093; ++c) e(4201 + c - 2091, toplam(c));
    e(4221, toplam(2097));
    e(4222, toplam(2098));
    for (int c = 2147; c <= 2150; ++c) e(4223 + c - 2147, toplam(c));
    e(4227, kisilerinToplami(2160, 1334, 1));
    e(4228, kisilerinToplami(2160, 1334, 2));
    e(4229, kisilerinToplami(2161, 1335, 1));
    e(4230, kisilerinToplami(2161, 1335, 2));
    for (int c = 2163; c <= 2165; ++c) e(4231 + c - 2163, toplam(c));
    for (int c = 2167; c <= 2169; ++c) e(4234 + c - 2167, toplam(c));
    return l;
  }();
  return s;
}

// Both values are constants that name no column, so the row can be added without a source table.
const QList<Sutun>& RapSonMaas2Sutunlari() {
  static const QList<Sutun> s{{4251, T::Sayi, 0, QStringLiteral("0")}, {4500, T::Sayi, 0, QStringLiteral("0")}};
  return s;
}

namespace {

// A view with the name may be there from an earlier step, and CREATE VIEW would then fail; the
// retirement bands redefine the same two views three times. A view is evaluated when it is read,
// so it shows the tables as they are at that moment.
void gorunum(const mvx::db::Database& db, const QString& ad, const QString& sql) {
  db.execute(QStringLiteral("DROP VIEW IF EXISTS ") + ad);
  db.execute(QStringLiteral("CREATE VIEW %1 AS %2").arg(ad, sql));
}

// Gives one row per amount row, with the person's columns repeated beside it. COUNT over it
// therefore counts amount rows, and persons without an amount row drop out.
const QString kKisiTutar = QStringLiteral(
    "FROM TBLTOPLANAMAZ1 INNER JOIN TBLTOPLANABILIR1 ON TBLTOPLANAMAZ1.lngPerNo = TBLTOPLANABILIR1.lngPerNo");

// Rows per indicator value, crossed with the month's bands: `hedef` gets one row per band of
// `bantTablosu` whose bounds hold the indicator (both included).
void dilimleriHesapla(const mvx::db::Database& db, const QString& hedef, const QString& anahtar, const QString& sorgu1,
                      const QString& sorgu2, const QString& ilk, const QString& bantTablosu) {
  gorunum(db, sorgu1, ilk);
  // A cross join without a condition: 3 indicator values and 7 bands make 21 rows, which the
  // insert below narrows down to the matching pairs.
  gorunum(db, sorgu2, QStringLiteral("SELECT %1.EkGosterge, %1.Toplam, %2.Sb_Baslangic_EkGosterge, %2.Sb_Bitis_EkGosterge, %2.Sb_Key "
                                     "FROM %1, %2")
                          .arg(sorgu1, bantTablosu));
  // If indicator 100 has a total of 2 and 150 a total of 3, a band from 100 to 150 gets 5. An
  // indicator equal to a bound shared by two bands is added to both; a Null one or one outside the
  // bands is lost. An empty key leaves txtKey out, as the housing tables do not have that column.
  db.execute(QStringLiteral("INSERT INTO %1 (%2intDilim, Toplam) SELECT %3%4.Sb_Key, SUM(%4.Toplam) FROM %4 "
                            "WHERE %4.EkGosterge >= %4.Sb_Baslangic_EkGosterge AND %4.EkGosterge <= %4.Sb_Bitis_EkGosterge "
                            "GROUP BY %4.Sb_Key")
                 .arg(hedef, anahtar.isEmpty() ? QString() : QStringLiteral("txtKey, "),
                      anahtar.isEmpty() ? QString() : QStringLiteral("'%1', ").arg(anahtar), sorgu2));
}

}  // namespace

// Creates the four result tables empty, then prepares helper tables and views ahead of the insert
// that reads them. Moving an insert before its helpers would make it fail on a missing table or
// view. The persons and amount rows must be final at this point, because the totals are not
// updated later.
void RaporCalismasi::RaporSonuTablolariOlustur() {
  const QString per1 = QStringLiteral("TBLRAPSONPER1"), per2 = QStringLiteral("TBLRAPSONPER2"),
                maas1 = QStringLiteral("TBLRAPSONMAAS1"), maas2 = QStringLiteral("TBLRAPSONMAAS2");
  for (const QString& t : {per1, per2, maas1, maas2}) TabloSil(db_, t);
  TabloOlustur(db_, per1, {}, RapSonPer1Sutunlari());
  TabloOlustur(db_, per2, {}, RapSonPer2Sutunlari());
  TabloOlustur(db_, maas1, {}, RapSonMaas1Sutunlari());
  TabloOlustur(db_, maas2, {}, RapSonMaas2Sutunlari());

  // Housing bands: amount rows with fld2009 above 0 and the sums of fld2009 by extra indicator.
  TabloSil(db_, QStringLiteral("TBLTMPLOJMANCOUNT"));
  db_.execute(QStringLiteral("CREATE TABLE TBLTMPLOJMANCOUNT (intDilim LONG, Toplam DOUBLE)"));
  dilimleriHesapla(db_, QStringLiteral("TBLTMPLOJMANCOUNT"), {}, QStringLiteral("qryLojmanCount1"), QStringLiteral("qryLojmanCount2"),
                   QStringLiteral("SELECT TBLTOPLANAMAZ1.fld1017 AS EkGosterge, COUNT(TBLTOPLANAMAZ1.fld1017) AS Toplam %1 "
                                  "WHERE TBLTOPLANABILIR1.fld2009 > 0 GROUP BY TBLTOPLANAMAZ1.fld1017")
                       .arg(kKisiTutar),
                   QStringLiteral("Sabit_Lojman_Tazminatlari"));
  // The seniority points per year of the month.
  const double kidemPuani = SahaDegeriGetir(22).toDouble();
  QHash<qint32, QVariant> baglar;
  // Binds the same points value to the one "?" in each of the columns 3044..3078. With 20 points
  // and three persons of 5 years, column 3048 becomes (20 + 20 + 20) * 5 = 300.
  for (int i = 1; i <= 35; ++i) baglar.insert(3043 + i, kidemPuani);
  SatirlariEkle(db_, per1, {}, {}, RapSonPer1Sutunlari(), QStringLiteral("FROM TBLTOPLANAMAZ1"), baglar);

  TabloSil(db_, QStringLiteral("TBLTMPEMEKLICOUNT"));
  db_.execute(QStringLiteral("CREATE TABLE TBLTMPEMEKLICOUNT (txtKey TEXT(10), intDilim LONG, Toplam DOUBLE)"));
  // The key stored here has to be the one RapSonPer2Sutunlari asks for, 'fld2089'. The filter on
  // amounts above 0 matters because rows are counted: a zero amount would otherwise raise the
  // count.
  dilimleriHesapla(db_, QStringLiteral("TBLTMPEMEKLICOUNT"), QStringLiteral("fld2089"), QStringLiteral("qryEmekliCount1"),
                   QStringLiteral("qryEmekliCount2"),
                   QStringLiteral("SELECT TBLTOPLANAMAZ1.fld1021 AS EkGosterge, COUNT(TBLTOPLANAMAZ1.fld1021) AS Toplam %1 "
                                  "WHERE TBLTOPLANABILIR1.fld2089 > 0 GROUP BY TBLTOPLANAMAZ1.fld1021")
                       .arg(kKisiTutar),
                   QStringLiteral("Sabit_Emekli_Tazminat_Oranlari"));
  SatirlariEkle(db_, per2, {}, {}, RapSonPer2Sutunlari(), QStringLiteral("FROM TBLTOPLANAMAZ1"));

  TabloSil(db_, QStringLiteral("TBLTMPEMEKLIDILIM"));
  db_.execute(QStringLiteral("CREATE TABLE TBLTMPEMEKLIDILIM (txtKey TEXT(10), intDilim LONG, Toplam DOUBLE)"));
  // The three passes add to one table under different keys and reuse the two views, which works
  // because a pass has finished its insert before the next redefines them. No filter is needed, as
  // a zero adds nothing to a sum.
  for (const char* c : {"fld2088", "fld2089", "fld2090"})
    dilimleriHesapla(db_, QStringLiteral("TBLTMPEMEKLIDILIM"), QLatin1String(c), QStringLiteral("qryEmekliDilimSorgusu1"),
                     QStringLiteral("qryEmekliDilimSorgusu2"),
                     QStringLiteral("SELECT TBLTOPLANAMAZ1.fld1021 AS EkGosterge, SUM(TBLTOPLANABILIR1.%1) AS Toplam %2 "
                                    "GROUP BY TBLTOPLANAMAZ1.fld1021")
                         .arg(QLatin1String(c), kKisiTutar),
                     QStringLiteral("Sabit_Emekli_Tazminat_Oranlari"));
  // Amount rows carry no union, so the person's union name leads to the code and the person number
  // to fld2056. Persons whose name is not in Sendika_Bilgileri drop out of the view.
  gorunum(db_, QStringLiteral("qrySendika"),
          QStringLiteral("SELECT Sendika_Bilgileri.Sendika_Kodu AS Sendika_Kodu, SUM(TBLTOPLANABILIR1.fld2056) AS Toplam "
                         "FROM (TBLTOPLANAMAZ1 INNER JOIN Sendika_Bilgileri ON TBLTOPLANAMAZ1.fld1064 = Sendika_Bilgileri.Sendika_Adi) "
                         "INNER JOIN TBLTOPLANABILIR1 ON TBLTOPLANAMAZ1.lngPerNo = TBLTOPLANABILIR1.lngPerNo "
                         "GROUP BY Sendika_Bilgileri.Sendika_Kodu"));
  gorunum(db_, QStringLiteral("qrySakatlik"),
          QStringLiteral("SELECT TBLTOPLANAMAZ1.fld1050 AS fld1050, SUM(TBLTOPLANABILIR1.fld2073) AS Toplam %1 "
                         "GROUP BY TBLTOPLANAMAZ1.fld1050")
              .arg(kKisiTutar));
  TabloSil(db_, QStringLiteral("TBLTMPKIDEM"));
  db_.execute(QStringLiteral("CREATE TABLE TBLTMPKIDEM (fld1028 DOUBLE, TOPLAM DOUBLE)"));
  db_.execute(QStringLiteral("INSERT INTO TBLTMPKIDEM (fld1028, TOPLAM) SELECT TBLTOPLANAMAZ1.fld1028, SUM(TBLTOPLANABILIR1.fld2003) %1 "
                             "GROUP BY TBLTOPLANAMAZ1.fld1028")
                  .arg(kKisiTutar));
  TabloSil(db_, QStringLiteral("TBLTMPLOJMAN"));
  db_.execute(QStringLiteral("CREATE TABLE TBLTMPLOJMAN (intDilim LONG, Toplam DOUBLE)"));
  dilimleriHesapla(db_, QStringLiteral("TBLTMPLOJMAN"), {}, QStringLiteral("qryLojman1"), QStringLiteral("qryLojman2"),
                   QStringLiteral("SELECT TBLTOPLANAMAZ1.fld1017 AS EkGosterge, SUM(TBLTOPLANABILIR1.fld2009) AS Toplam %1 "
                                  "GROUP BY TBLTOPLANAMAZ1.fld1017")
                       .arg(kKisiTutar),
                   QStringLiteral("Sabit_Lojman_Tazminatlari"));
  // Comes after the helpers above and before the bracket update below, which needs the row to
  // exist.
  SatirlariEkle(db_, maas1, {}, {}, RapSonMaas1Sutunlari(), QStringLiteral("FROM TBLTOPLANABILIR1"));

  // Persons per income-tax bracket: a person whose pay kinds fall into two brackets counts in both.
  TabloSil(db_, QStringLiteral("TBLTMPVERGIDILIMCOUNT"));
  db_.execute(QStringLiteral("CREATE TABLE TBLTMPVERGIDILIMCOUNT (lngPerNo LONG, intDilim DOUBLE)"));
  // DISTINCT on the pair reduces several amount rows of a person in one bracket to a single row:
  // brackets 1, 1 and 2 leave two rows, one for 1 and one for 2.
  db_.execute(QStringLiteral("INSERT INTO TBLTMPVERGIDILIMCOUNT (lngPerNo, intDilim) "
                             "SELECT DISTINCT lngPerNo, fld2039 FROM TBLTOPLANABILIR1"));
  // Brackets 1 to 4 go to fld4116..fld4119. The UPDATE needs no WHERE because the table has one
  // row; a bracket nobody is in gives 0.
  for (int i = 1; i <= 4; ++i)
    db_.execute(QStringLiteral("UPDATE TBLRAPSONMAAS1 SET fld%1 = (SELECT COUNT(intDilim) FROM TBLTMPVERGIDILIMCOUNT WHERE intDilim = %2)")
                    .arg(4115 + i)
                    .arg(i));
  SatirlariEkle(db_, maas2, {}, {}, RapSonMaas2Sutunlari(), {});
}

}  // namespace Dizayn::Calisma
