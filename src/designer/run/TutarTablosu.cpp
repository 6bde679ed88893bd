// The amounts of a run: TBLTOPLANABILIR1, one row per chosen person and chosen pay kind (for
// promotions one per promotion row), from the run's copies of the result tables.

#include "designer/run/CalismaYardimci.h"
#include "designer/run/RaporCalismasi.h"
#include "platform/db/Attach.h"
#include "platform/db/Schema.h"

namespace Dizayn::Calisma {

namespace {

using T = SutunTuru;

// Picks which of the three texts of a Harita row applies. Difference periods use Maas too, with
// the flag fark set. EkDers serves the Personel_EkDers rows alone; rows from Ekders_Hesaplari get
// their expressions from ekDersSonucSutunlari instead.
enum class Kaynak { Maas, Terfi, EkDers };

// One column of the map: its value for the salary, partial-month and difference rows, for the
// promotion rows and for the extra-lesson rows. "0" is 0 and "''" an empty text; "A" the number of
// column A of the source row (0 when Null or when the person has no row), "A+B" a sum of two;
// "{e}" stands for the extra-lesson kind's digit; "L:" marks the values that only the rows of the
// lowest chosen extra-lesson kind carry; "@" a value worked out in tutarIfadesi.
struct Harita {
  // The number behind the database column's name: 2040 is the column fld2040 that
  // Toplanabilir1Doldur updates.
  int no;
  const char* maas;
  const char* terfi;
  const char* ekDers;
};

// The map also decides which columns the table has, because Toplanabilir1Sutunlari builds its list
// from it: a new entry becomes a new column, and a number without an entry (2033 to 2035, for
// example) has none. Each number stands here once. The entry 2147 must stay, since the day columns
// 2116 to 2146 are added when the loop meets it. Column 2040 is 0 for every source because
// Toplanabilir1Doldur fills it at the end from 2039.
constexpr Harita kHarita[] = {
    {2001, "Per_Tutar", "Per_Tutar", "0"},
    {2002, "Per_TabanAylik", "0", "0"},
    {2003, "Per_KidemAylik", "Per_KidemTutar", "0"},
    {2004, "Per_2Gorev", "0", "0"},
    {2005, "Per_AileYardimi", "0", "0"},
    {2006, "Per_CocukYardimi", "0", "0"},
    {2007, "Per_TayinBedeli", "0", "0"},
    {2008, "Per_MakamTazminati", "per_terfii_makam_taz", "0"},
    {2009, "Per_KisaVadeliDevlet", "0", "L:Per_KisaVadeliDevlet"},
    {2010, "Per_EkTutar", "Per_EkTutar", "0"},
    {2011, "Per_IsGuclugu", "Per_Terfii_IsGuclugu", "0"},
    {2012, "Per_Tazminat3", "Per_Terfii_Egitim", "0"},
    {2013, "Per_Tazminat4", "Per_Terfii_OzelHizmet", "0"},
    {2014, "Per_Tazminat5", "Per_Terfii_Tazminat5", "0"},
    {2015, "Per_Tazminat6", "Per_Terfii_Tazminat6", "0"},
    {2016, "Per_Tazminat7", "Per_Terfii_Tazminat7", "0"},
    {2017, "Per_Tazminat8", "Per_Terfii_Tazminat8", "0"},
    {2018, "Per_Tazminat9", "Per_Terfii_Tazminat9", "0"},
    {2019, "Per_Tazminat10", "Per_Terfii_Tazminat10", "0"},
    {2020, "Per_DilTazminati", "0", "0"},
    {2021, "Per_DilTazminati1", "0", "0"},
    {2022, "Per_DilTazminati2", "0", "0"},
    {2023, "Per_DilTazminati3", "0", "0"},
    {2024, "Per_DilTazminati4", "0", "0"},
    {2025, "Per_DilTazminati5", "0", "0"},
    {2026, "Per_DilTazminati6", "0", "0"},
    {2027, "Per_DilTazminati7", "0", "0"},
    {2028, "Per_EmekliKesenekDevlet+Per_YaslilikPrimiDevlet", "Per_Emeklilik_20+Per_YaslilikPrimiDevlet", "L:Per_SSK_Kes_Devlet"},
    {2029, "Per_TazminatDevlet", "Per_Taz_Yirmi", "0"},
    {2030, "Per_GirisArtisi", "0", "0"},
    {2031, "0", "Per_Artis_100_1", "0"},
    {2032, "Per_GirisArtisi", "Per_Artis_100_1", "0"},
    {2036, "0", "0", "L:Per_Issizlik_Devlet"},
    {2037, "Per_DamgaVergisi", "Per_DamgaVergisi", "Per_EkdersDamgaVergisi{e}"},
    {2038, "Per_GelirVergisi", "Per_GelirVergisi", "Per_EkdersGelirVergisi{e}"},
    {2039, "@dilim", "@dilim", "@dilim"},
    {2040, "0", "0", "0"},
    {2041, "Per_GelirVergisi1", "Per_GelirVergisi1", "Per_GelirVergisi{e}1"},
    {2042, "Per_GelirVergisi2", "Per_GelirVergisi2", "Per_GelirVergisi{e}2"},
    {2043, "Per_GelirVergisi3", "Per_GelirVergisi3", "Per_GelirVergisi{e}3"},
    {2044, "Per_GelirVergisi4", "Per_GelirVergisi4", "Per_GelirVergisi{e}4"},
    {2045, "Per_YillikGVmatrahi", "0", "L:Per_Yillik_GV_Matrahi"},
    {2046, "0", "0", "L:Per_Gelir_Vergisi_Dilim_1"},
    {2047, "0", "0", "L:Per_Gelir_Vergisi_Dilim_2"},
    {2048, "0", "0", "L:Per_Gelir_Vergisi_Dilim_3"},
    {2049, "0", "0", "L:Per_Gelir_Vergisi_Dilim_4"},
    {2050, "Per_AylikGVmatrahi", "Per_GV_Matrahi", "Per_AylikGVmatrahi{e}"},
    {2051, "Per_Gelir_Vergisi_Dilim_1", "Per_Gelir_Vergisi_Dilim_1", "Per_Gelir_Vergisi_Dilim_{e}1"},
    {2052, "Per_Gelir_Vergisi_Dilim_2", "Per_Gelir_Vergisi_Dilim_2", "Per_Gelir_Vergisi_Dilim_{e}2"},
    {2053, "Per_Gelir_Vergisi_Dilim_3", "Per_Gelir_Vergisi_Dilim_3", "Per_Gelir_Vergisi_Dilim_{e}3"},
    {2054, "Per_Gelir_Vergisi_Dilim_4", "Per_Gelir_Vergisi_Dilim_4", "Per_Gelir_Vergisi_Dilim_{e}4"},
    {2055, "Per_Eczane_Kes", "0", "0"},
    {2056, "Per_SendikaAidati", "0", "0"},
    {2057, "Per_LojmanKesintisi", "0", "0"},
    {2058, "Per_Icra", "0", "@icra"},
    {2059, "Per_Icra1", "0", "Per_Icra{e}1"},
    {2060, "Per_Icra2", "0", "Per_Icra{e}2"},
    {2061, "Per_Icra3", "0", "Per_Icra{e}3"},
    {2062, "Per_Kefalet", "0", "0"},
    {2063, "Per_Nafaka", "0", "0"},
    {2064, "Per_Ikraz", "0", "0"},
    {2065, "Per_OYAKkesintisi", "0", "0"},
    {2066, "Per_Ilksan", "0", "0"},
    {2067, "Per_IlksanIkraz", "0", "0"},
    {2068, "Per_AskerlikBorcu", "0", "0"},
    {2069, "Per_Askerlik_Ind", "0", "0"},
    {2070, "Per_DisiplinCezasi", "0", "0"},
    {2071, "Per_silahkesintisi", "0", "0"},
    {2072, "Per_AsgariGecimIndirimi", "0", "Per_AsgariGecimIndirimi{e}"},
    {2073, "Per_Sakatlik", "0", "Per_Sakatlik{e}"},
    {2074, "Per_OzelSigorta", "0", "0"},
    {2075, "Per_Diger_Kes1", "0", "0"},
    {2076, "Per_Diger_Kes2", "0", "0"},
    {2077, "Per_Diger_Kes3", "0", "0"},
    {2078, "Per_Diger_Kes4", "0", "0"},
    {2079, "Per_Diger_Kes5", "0", "0"},
    {2080, "Per_Diger_Kes6", "0", "0"},
    {2081, "Per_Diger_Kes7", "0", "0"},
    {2082, "Per_Diger_Kes8", "0", "0"},
    {2083, "Per_Diger_Kes9", "0", "0"},
    {2084, "Per_Diger_Kes10", "0", "0"},
    {2085, "Per_Emekli_Matrah", "0", "L:Per_SSK_Kes_Matrahi"},
    {2086, "Per_EmekliKesenekDevlet+Per_YaslilikPrimiDevlet", "Per_Emeklilik_20+Per_YaslilikPrimiDevlet", "L:Per_SSK_Kes_Devlet"},
    {2087, "Per_EmekliKesenekPersonel+Per_YaslilikPrimiKisi", "Per_Emeklilik_15+Per_YaslilikPrimiKisi", "L:Per_SSK_Kes_Personel"},
    {2088, "Per_TazminatMatrahi_Devlet", "Per_TazminatMatrahi", "0"},
    {2089, "Per_TazminatDevlet", "Per_Taz_Yirmi", "0"},
    {2090, "Per_TazminatPersonel", "Per_Taz_OnBes", "0"},
    {2091, "Per_GirisArtisKesintisi", "0", "0"},
    {2092, "0", "Per_Artis_100_2", "0"},
    {2093, "Per_GirisArtisKesintisi", "Per_Artis_100_2", "0"},
    {2097, "0", "0", "L:Per_Issizlik_Devlet"},
    {2098, "0", "0", "L:Per_Issizlik_Personel"},
    {2099, "Per_GELIRLERTOPLAMI", "Per_Toplam", "Per_EkdersTahakkuk{e}"},
    {2100, "Per_KESINTILERTOPLAMI", "Per_KesintiToplami", "Per_EkdersToplamKesinti{e}"},
    {2101, "Per_Net", "Per_Net", "Per_EkdersEleGecen{e}"},
    {2102, "Per_VergiIadesi", "0", "L:Per_VergiIadesi"},
    {2103, "Per_VergiIadesi_DamgaVergisi", "0", "L:Per_VergiIadesi_DamgaVergisi"},
    {2104, "@farkNo", "0", "0"},
    {2105, "@farkAciklama", "''", "''"},
    {2106, "'00000000'", "@terfiTarihi", "'00000000'"},
    {2107, "0", "Per_Hesaplanan_Ay", "0"},
    {2108, "0", "Per_Hesaplanan_Yil", "0"},
    {2109, "0", "Per_Fiili_Gost_Farki", "0"},
    {2110, "0", "Per_Fiili_EkGost_Farki", "0"},
    {2111, "0", "Per_Emekli_Gost_Farki", "0"},
    {2112, "0", "Per_Emekli_EkGost_Farki", "0"},
    {2113, "0", "Per_Kidem_Yili_Farki", "0"},
    {2114, "0", "0", "Per_EkdersSaati{e}"},
    {2115, "0", "0", "Per_EkdersUcreti{e}"},
    // 2116..2146: the hours of days 1..31, below.
    {2147, "@ozellestirmeMaas", "0", "0"},
    {2148, "@ozellestirmeFark", "0", "0"},
    {2149, "Per_Sozlesme_Tutari", "Per_Sozlesme_Tutari", "0"},
    {2150, "Per_Bireysel_Emeklilik", "0", "0"},
    {2151, "Per_FiiliDerece", "Per_Yeni_Derecesi", "0"},
    {2152, "Per_FiiliKademe", "Per_Yeni_Kademesi", "0"},
    {2153, "Per_FiiliGosterge", "Per_Fiili_Gost_Farki", "0"},
    {2154, "Per_FiiliEkGosterge", "Per_Fiili_EkGost_Farki", "0"},
    {2155, "Per_EmekliDerece", "Per_Yeni_Emekli_Derecesi", "0"},
    {2156, "Per_EmekliKademe", "Per_Yeni_Emekli_Kademesi", "0"},
    {2157, "Per_EmekliGosterge", "Per_Emekli_Gost_Farki", "0"},
    {2158, "Per_EmekliEkGosterge", "Per_Emekli_EkGost_Farki", "0"},
    {2159, "Per_KidemYili", "Per_Yeni_Kidem_Yili", "0"},
    {2160, "Per_CocukYardimi_0_6", "0", "0"},
    {2161, "Per_CocukYardimi_7_18", "0", "0"},
    {2162, "''", "@ayAdi", "''"},
    {2163, "Per_EkOdemeTutari", "0", "0"},
    {2164, "Per_SendikaYardimi", "0", "0"},
    {2165, "Per_BireyselEmeklilikKesintisi", "Per_BireyselEmeklilikKesintisi", "0"},
    {2166, "Per_SskGun", "0", "@sskGunu"},
    {2167, "Per_SaglikPrimiDevlet", "Per_SaglikPrimiDevlet", "0"},
    {2168, "Per_SaglikPrimiDevlet", "Per_SaglikPrimiDevlet", "0"},
    {2169, "Per_SaglikPrimiKisi", "Per_SaglikPrimiKisi", "0"},
    {2250, "0", "0", "0"},
};

// T1 is the alias that tutarEkle gives the source table. It is left-joined, so all its columns are
// Null for a person without a row there, and the IFNULL turns that into 0.
QString sayiSutunu(const QString& ad) { return QStringLiteral("IFNULL(SAYI(T1.%1), 0)").arg(ad); }

// The value of column `no` for a source: `ekDers` the extra-lesson kind's digit (0 otherwise),
// `enDusuk` whether this is the lowest chosen extra-lesson kind, `fark` a difference period.
QString tutarIfadesi(const QString& tanim, Kaynak kaynak, int ekDers, bool enDusuk, bool fark) {
  // The tests below run from the special texts to the general one. Whatever none of them takes is
  // read as a column name or a sum of names, so a new special text needs its branch before the
  // split at the end.
  QString t = tanim;
  // Done first, so that the tests below see finished column names. For digit 2,
  // "Per_GelirVergisi{e}1" becomes Per_GelirVergisi21.
  t.replace(QLatin1String("{e}"), QString::number(ekDers));
  // Without this line the constant would reach the split at the end and be taken for a column
  // called 0.
  if (t == QLatin1String("0")) return QStringLiteral("0");
  if (t == QLatin1String("''") || t == QLatin1String("'00000000'")) return t;
  // The first two characters are the mark and are cut off. The rows of the other chosen kinds get
  // 0, so that a sum over a person's kinds counts the value once.
  if (t.startsWith(QLatin1String("L:"))) return enDusuk ? sayiSutunu(t.mid(2)) : QStringLiteral("0");
  // The highest bracket with tax in it, found by testing from the fourth down. Tax in brackets 1
  // and 2 gives 2, and no tax at all gives 0. For the extra-lesson digit 2 the tested columns are
  // Per_GelirVergisi24 down to Per_GelirVergisi21.
  if (t == QLatin1String("@dilim")) {
    const QString on = kaynak == Kaynak::EkDers ? QStringLiteral("Per_GelirVergisi%1").arg(ekDers) : QStringLiteral("Per_GelirVergisi");
    return QStringLiteral("CASE WHEN %1 > 0 THEN 4 WHEN %2 > 0 THEN 3 WHEN %3 > 0 THEN 2 WHEN %4 > 0 THEN 1 ELSE 0 END")
        .arg(sayiSutunu(on + QLatin1Char('4')), sayiSutunu(on + QLatin1Char('3')), sayiSutunu(on + QLatin1Char('2')),
             sayiSutunu(on + QLatin1Char('1')));
  }
  // Adds the same three columns that 2059 to 2061 show one by one: for digit 1 these are
  // Per_Icra11, Per_Icra12 and Per_Icra13.
  if (t == QLatin1String("@icra"))
    return QStringLiteral("%1 + %2 + %3")
        .arg(sayiSutunu(QStringLiteral("Per_Icra") + QString::number(ekDers) + u'1'),
             sayiSutunu(QStringLiteral("Per_Icra") + QString::number(ekDers) + u'2'),
             sayiSutunu(QStringLiteral("Per_Icra") + QString::number(ekDers) + u'3'));
  // The question mark is a bound parameter. A caller that builds columns with fark set must
  // therefore hand tutarEkle a value for 2104 and one for 2105.
  if (t == QLatin1String("@farkNo")) return fark ? QStringLiteral("?") : QStringLiteral("0");
  if (t == QLatin1String("@farkAciklama")) return fark ? QStringLiteral("?") : QStringLiteral("''");
  if (t == QLatin1String("@terfiTarihi")) return tarihOku(QStringLiteral("T1.Per_Terfii_Tarihi"));
  // One source column feeds two target columns: salary and partial-month rows put it into 2147,
  // difference rows into 2148, and the other of the two stays 0. A total over both columns thus
  // holds it once per row.
  if (t == QLatin1String("@ozellestirmeMaas")) return fark ? QStringLiteral("0") : sayiSutunu(QStringLiteral("Per_OzellestirmeFarki"));
  if (t == QLatin1String("@ozellestirmeFark")) return fark ? sayiSutunu(QStringLiteral("Per_OzellestirmeFarki")) : QStringLiteral("0");
  if (t == QLatin1String("@ayAdi")) return metinOku(QStringLiteral("T1.Per_Hesaplanan_AyAdi"));
  // Tied to the digit 1 and not to the lowest chosen kind, unlike the values marked "L:".
  if (t == QLatin1String("@sskGunu")) return ekDers == 1 ? sayiSutunu(QStringLiteral("Per_SSK_Gunu")) : QStringLiteral("0");
  // A single name splits into a list of one, so plain columns and sums share this path. Each part
  // gets its own IFNULL, because one Null operand would make the whole SQL sum Null.
  const QStringList parcalar = t.split(u'+');
  QStringList toplam;
  for (const QString& p : parcalar) toplam << sayiSutunu(p);
  return toplam.join(QStringLiteral(" + "));
}

}  // namespace

// The one list of columns for creating the table and for filling it, so the two cannot drift
// apart. It is built on the first call and shared afterwards. The entries carry no expression; the
// functions that need expressions set them on a copy.
const QList<Sutun>& Toplanabilir1Sutunlari() {
  static const QList<Sutun> s = [] {
    QList<Sutun> l;
    for (const Harita& h : kHarita) {
      // Adds the 31 day columns once, when the entry after them is reached: day 1 becomes 2116 and
      // day 31 becomes 2146.
      if (h.no == 2147) {
        for (int d = 1; d <= 31; ++d) l << Sutun{2115 + d, T::Sayi, 0, {}};
      }
      // The three text columns; all the others are numbers. The length 8 of column 2106 fits its
      // empty value "00000000".
      if (h.no == 2105) l << Sutun{h.no, T::Metin, 50, {}};
      else if (h.no == 2106) l << Sutun{h.no, T::Metin, 8, {}};
      else if (h.no == 2162) l << Sutun{h.no, T::Metin, 10, {}};
      else l << Sutun{h.no, T::Sayi, 0, {}};
    }
    // Keeps the columns in ascending order wherever an entry is put in the map.
    std::sort(l.begin(), l.end(), [](const Sutun& a, const Sutun& b) { return a.no < b.no; });
    return l;
  }();
  return s;
}

namespace {

// The columns of one source with their expressions.
QList<Sutun> kaynakSutunlari(Kaynak kaynak, int ekDers, bool enDusuk, bool fark) {
  // A copy, so that the expressions of one source do not leak into the shared list and from there
  // into the next source.
  QList<Sutun> l = Toplanabilir1Sutunlari();
  for (Sutun& s : l) {
    // The day is the column number less 2115, so 2120 holds the hours of day 5. The kind is
    // compared as text, which lets a stored integer 2 and a stored "2" both match. SUM over no
    // rows is Null, so a day without lessons yields Null here and not 0.
    if (s.no >= 2116 && s.no <= 2146) {
      s.ifade = kaynak == Kaynak::EkDers
                    ? QStringLiteral("(SELECT SUM(SAYI(a.Per_EkDers_Saati)) FROM Personel_EkDers_AylikProgram AS a "
                                     "WHERE a.Per_Sira_No = P.lngPerNo AND a.Per_AyinGunu = %1 "
                                     "AND CAST(a.Per_EkDers_Turu AS TEXT) = '%2')")
                          .arg(s.no - 2115)
                          .arg(ekDers)
                    : QStringLiteral("0");
      continue;
    }
    // Apart from the day columns handled above, each column of the list came from this map, so the
    // search finds its entry.
    for (const Harita& h : kHarita) {
      if (h.no != s.no) continue;
      const char* tanim = kaynak == Kaynak::Maas ? h.maas : kaynak == Kaynak::Terfi ? h.terfi : h.ekDers;
      s.ifade = tutarIfadesi(QLatin1String(tanim), kaynak, ekDers, enDusuk, fark);
      break;
    }
  }
  return l;
}

// The extra-lesson calculation's results of one kind (`kodu`, 0 for a pay kind without a kind):
// T1 is the person's row of Ekders_Hesaplari. The kind's own figures are its hours, its pay (hours
// times the hourly rate, rounded as the calculation rounds a kind) and its hours per day of the
// month; every figure of the person (earnings, deductions, net, taxes and their brackets, SGK)
// goes into the rows of the lowest chosen kind, so that a sum over the kinds holds it once. The
// map's other columns are 0, empty or "00000000" as for the older tables.
QList<Sutun> ekDersSonucSutunlari(const mvx::db::Database& db, int kodu, bool enDusuk) {
  // A column of the result row; one an older database lacks counts 0.
  auto sonuc = [&](const QString& ad) {
    // The lowest-kind test comes first, so the schema is not asked for rows that get 0 anyway. The
    // existence test is needed because naming a missing column would make the whole statement
    // fail, not just this value.
    return enDusuk && mvx::db::columnExists(db, QStringLiteral("Ekders_Hesaplari"), ad) ? sayiSutunu(ad) : QStringLiteral("0");
  };
  // IFNULL covers a person without a result row: the text is then empty and matches no bracket
  // digit below.
  const QString dilimler = QStringLiteral("TRIM(IFNULL(T1.GelirVergisiDilimleri, ''))");
  // The part of the tax (base) in bracket n: the first bracket used holds slot 1, the last one
  // slot 2 (both named in GelirVergisiDilimleri, "2" or "23").
  auto dilim = [&](int n, const QString& birinci, const QString& ikinci) {
    if (!enDusuk) return QStringLiteral("0");
    // With "23", bracket 2 takes slot 1, bracket 3 takes slot 2, and brackets 1 and 4 are 0. With
    // "2", the second character is empty, so slot 2 is added to no bracket.
    return QStringLiteral("(CASE WHEN SUBSTR(%1, 1, 1) = '%2' THEN %3 ELSE 0 END + CASE WHEN SUBSTR(%1, 2, 1) = '%2' THEN %4 ELSE 0 END)")
        .arg(dilimler)
        .arg(n)
        .arg(sonuc(birinci), sonuc(ikinci));
  };
  // The tail shared by the two subselects for the kind's hours and pay. They read the detail rows
  // directly and do not depend on enDusuk, so each chosen kind has its own figures in 2114 and
  // 2115.
  const QString tur = QStringLiteral("FROM Ekders_Detaylari AS d WHERE d.Per_Sira_No = P.lngPerNo AND d.Kodu = %1").arg(kodu);
  // SGK_YaslilikPrimiDevlet stands in both 2028 and 2086 and SGK_IssizlikDevlet in both 2036 and
  // 2097, the pairs that also share a source in the map. Column 2039 is the last character of the
  // bracket text: "23" gives 3 and an empty text gives 0. In 2115, a detail row with no stored
  // pay, 4 hours and a rate of 12.5 counts as 50.
  QHash<int, QString> ifadeler{
      {2009, sonuc(QStringLiteral("SGK_KisaVadeliDevlet"))},
      {2028, sonuc(QStringLiteral("SGK_YaslilikPrimiDevlet"))},
      {2036, sonuc(QStringLiteral("SGK_IssizlikDevlet"))},
      {2037, sonuc(QStringLiteral("DamgaVergisi"))},
      {2038, sonuc(QStringLiteral("GelirVergisi"))},
      {2039, enDusuk ? QStringLiteral("IFNULL(CAST(SUBSTR(%1, -1, 1) AS INTEGER), 0)").arg(dilimler) : QStringLiteral("0")},
      {2045, sonuc(QStringLiteral("YillikGelirVergisiMatrahi"))},
      {2050, sonuc(QStringLiteral("GelirVergisiMatrahi"))},
      {2058, sonuc(QStringLiteral("IcraKesintisi"))},
      {2059, sonuc(QStringLiteral("IcraKesintisi1"))},
      {2060, sonuc(QStringLiteral("IcraKesintisi2"))},
      {2061, sonuc(QStringLiteral("IcraKesintisi3"))},
      {2072, sonuc(QStringLiteral("AsgariGecimIndirimi"))},
      {2073, sonuc(QStringLiteral("SakatlikIndirimi"))},
      {2085, sonuc(QStringLiteral("SGK_Matrahi"))},
      {2086, sonuc(QStringLiteral("SGK_YaslilikPrimiDevlet"))},
      {2087, sonuc(QStringLiteral("SGK_YaslilikPrimiKisi"))},
      {2097, sonuc(QStringLiteral("SGK_IssizlikDevlet"))},
      {2098, sonuc(QStringLiteral("SGK_IssizlikKisi"))},
      {2099, sonuc(QStringLiteral("TahakkukToplami"))},
      {2100, sonuc(QStringLiteral("KesintiToplami"))},
      {2101, sonuc(QStringLiteral("NetTutar"))},
      {2114, QStringLiteral("IFNULL((SELECT SUM(SAYI(d.SaatToplami)) %1), 0)").arg(tur)},
      // The kind's pay as the calculation stored it (from the unrounded rate; the stored rate has
      // four decimals); a row stored before the pay was kept (0) is hours x rate.
      {2115, QStringLiteral("IFNULL((SELECT SUM(CASE WHEN IFNULL(SAYI(d.UcretToplami), 0) <> 0 THEN SAYI(d.UcretToplami) "
                            "ELSE ROUND(SAYI(d.SaatToplami) * SAYI(d.SaatUcreti), 2) END) %1), 0)")
                 .arg(tur)},
      {2166, sonuc(QStringLiteral("SGK_Gunu"))},
  };
  // Fills three blocks of four columns. With the bracket text "23" and n = 3, column 2043 gets the
  // tax of slot 2, and 2048 and 2053 both get the tax base of slot 2.
  for (int n = 1; n <= 4; ++n) {
    ifadeler.insert(2040 + n, dilim(n, QStringLiteral("GelirVergisiDilim1"), QStringLiteral("GelirVergisiDilim2")));
    // One expression for two columns: the older tables have separate sources for 2046 to 2049 and
    // 2051 to 2054, while here the person has a single base per bracket.
    const QString matrah = dilim(n, QStringLiteral("GelirVergisiMatrahiDilim1"), QStringLiteral("GelirVergisiMatrahiDilim2"));
    ifadeler.insert(2045 + n, matrah);
    ifadeler.insert(2050 + n, matrah);
  }
  QList<Sutun> l = Toplanabilir1Sutunlari();
  for (Sutun& c : l) {
    // STRFTIME gives the day with two digits, and the cast turns "05" into 5, which matches column
    // 2120. The "%d" survives the arg calls because QString replaces a percent sign only when a
    // digit follows it. A column with no expression in the hash, such as 2040 or 2104, falls back
    // to 0 at the end of this chain.
    if (c.no >= 2116 && c.no <= 2146)
      c.ifade = QStringLiteral("(SELECT SUM(SAYI(s.SaatToplami)) FROM Ekders_Saatleri AS s WHERE s.Per_Sira_No = P.lngPerNo "
                               "AND s.Kodu = %1 AND CAST(STRFTIME('%d', s.Tarih) AS INTEGER) = %2)")
                    .arg(kodu)
                    .arg(c.no - 2115);
    else if (c.tur == T::Metin)
      c.ifade = c.no == 2106 ? QStringLiteral("'00000000'") : QStringLiteral("''");
    else
      c.ifade = ifadeler.value(c.no, QStringLiteral("0"));
  }
  return l;
}

// Writes the rows of one pay kind. The left join gives every chosen person at least one row,
// filled with zeros when the source has none, and one row per match when it has several, as with
// promotions. Rows follow the order of the chosen persons. The text in sira is appended to the
// ORDER BY and so must begin with a comma; baglar holds the values for question marks, keyed by
// column number.
void tutarEkle(const mvx::db::Database& db, int bytMaasTip, const QString& kaynakTablo, const QList<Sutun>& sutunlar,
               const QHash<qint32, QVariant>& baglar = {}, const QString& sira = {}) {
  SatirlariEkle(db, QStringLiteral("TBLTOPLANABILIR1"), {QStringLiteral("lngPerNo"), QStringLiteral("bytMaasTip")},
                {QStringLiteral("P.lngPerNo"), QString::number(bytMaasTip)}, sutunlar,
                QStringLiteral("FROM TBLTMPSECILENPERSONELLER AS P LEFT JOIN %1 AS T1 ON T1.Per_Sira_No = P.lngPerNo ORDER BY P.rowid%2")
                    .arg(kaynakTablo, sira),
                baglar);
}

}  // namespace

// The table must exist before Toplanabilir1Doldur inserts into it. Both take their columns from
// the same list, so a column added to the map needs no change here.
void RaporCalismasi::Toplanabilir1Olustur() {
  TabloOlustur(db_, QStringLiteral("TBLTOPLANABILIR1"),
               {{QStringLiteral("lngPK"), mvx::db::ColumnType::Counter},
                {QStringLiteral("lngPerNo"), mvx::db::ColumnType::Long},
                {QStringLiteral("bytMaasTip"), mvx::db::ColumnType::Byte}},
               Toplanabilir1Sutunlari());
}

// Appends the chosen pay kinds one after the other in the order of their numbers, then sets
// fld2040. That update has to come last because it reads fld2039 of the rows already inserted. The
// tables of chosen persons and chosen pay kinds must be filled beforehand.
void RaporCalismasi::Toplanabilir1Doldur() {
  const int ay = istek_.donem.ay;
  // Salary and partial month.
  if (HesapSecili(1)) tutarEkle(db_, 1, QStringLiteral("Personel_Aylik_Hesap"), kaynakSutunlari(Kaynak::Maas, 0, false, false));
  // The partial month uses the salary texts of the map, so Personel_Kistel must have the same
  // column names as Personel_Aylik_Hesap.
  if (HesapSecili(2)) tutarEkle(db_, 2, QStringLiteral("Personel_Kistel"), kaynakSutunlari(Kaynak::Maas, 0, false, false));
  // Promotions, in the order of the promotion rows.
  if (HesapSecili(3))
    tutarEkle(db_, 3, QStringLiteral("Personel_Terfii"), kaynakSutunlari(Kaynak::Terfi, 0, false, false), {},
              QStringLiteral(", T1.Per_TerfiSira"));
  // Extra lessons: the lowest chosen kind carries the values the kinds share.
  if (HesapSecili(4, 8)) {
    // With pay kinds 5 and 7 chosen this is 5, and the rows of kind 7 then carry 0 for every
    // shared value.
    const int enDusuk = db_.lookup(QStringLiteral("SELECT MIN(bytMaasTip) FROM TBLTMPSECILENHESAPLAR WHERE bytMaasTip BETWEEN 4 AND 8")).toInt();
    for (int k = 4; k <= 8; ++k) {
      if (!HesapSecili(k)) continue;
      // The older table is used when the run asks for it or when the database has no
      // Ekders_Hesaplari. There the kind is a digit in the column names, so pay kinds 4 to 8
      // become digits 1 to 5. The newer table knows kinds by their code, looked up in a list that
      // counts from 0, hence k - 4.
      if (eskiEkDers_ || !mvx::db::tableExists(db_, QStringLiteral("Ekders_Hesaplari")))
        tutarEkle(db_, k, QStringLiteral("Personel_EkDers"), kaynakSutunlari(Kaynak::EkDers, k - 3, k == enDusuk, false));
      else
        tutarEkle(db_, k, QStringLiteral("Ekders_Hesaplari"),
                  ekDersSonucSutunlari(db_, ekDersTurleri_.value(k - 4).kodu, k == enDusuk));
    }
  }
  // Difference periods: numbered as the criteria form numbers them.
  if (HesapSecili(9, 255)) {
    // Every period is read, chosen or not, and the unchosen ones are skipped here, so that
    // skipping one does not renumber the others.
    for (const FarkDonemi& f : FarkDonemleriOku(db_, ay)) {
      if (!HesapSecili(f.bytMaasTip)) continue;
      // The join in tutarEkle matches the person alone. TBLFARK can hold several periods for one
      // person, so this period's rows are first set apart in TBLTMPFARK; joining TBLFARK itself
      // would mix the periods.
      mvx::db::copyTable(db_, QStringLiteral("main"), QStringLiteral("TBLFARK"), QStringLiteral("main"), QStringLiteral("TBLTMPFARK"),
                         {QStringLiteral("Per_Ay = ?"), {f.ayIndeksi()}});
      // The two bound values answer the question marks that tutarIfadesi wrote for "@farkNo" and
      // "@farkAciklama".
      tutarEkle(db_, f.bytMaasTip, QStringLiteral("TBLTMPFARK"), kaynakSutunlari(Kaynak::Maas, 0, false, true),
                {{2104, f.farkAy}, {2105, f.aciklama}});
    }
  }
  // The rate of the highest bracket that took tax.
  db_.execute(QStringLiteral("UPDATE TBLTOPLANABILIR1 SET fld2040 = IFNULL((SELECT SAYI(d.Sb_Yuzde) FROM Sabit_Gelir_Vergisi_Dilimleri AS d "
                             "WHERE d.Sb_Key = TBLTOPLANABILIR1.fld2039 ORDER BY d.rowid LIMIT 1), 0)"));
}

}  // namespace Dizayn::Calisma
