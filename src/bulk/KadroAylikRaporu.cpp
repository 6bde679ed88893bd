/*
 * Builds the yearly cadre report: one page of texts per person, keyed by field name plus month
 * number or "Toplami", and one page for the institution. The list engine class fills the selection
 * sheet, then passes the ticked persons to the page builder, which reads each pay table once,
 * groups the amounts by person and month index, and adds them into the month columns up to the
 * active month. A single mapping table ties the report's amount rows to database columns; its
 * order is shared by the reading, the summing and the row titles, so these must change together.
 */
#include "bulk/KadroAylikRaporu.h"

#include <QHash>
#include <QSet>
#include <vector>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/KodListeleri.h"
#include "payrolls/BordroOrtak.h"
#include "platform/db/Schema.h"
#include "platform/text/Regional.h"

namespace KadroAylikRaporu {

namespace {

// Where an amount row takes its value: the columns summed from a salary row (normal, partial
// month, difference period), from a promotion row and from an extra-lesson row.
struct Eslesme {
  // Stem of the page key. The month number or "Toplami" is appended to it, so "fldMaasTutari"
  // gives "fldMaasTutari3" for March and "fldMaasTutariToplami" for the row's total.
  const char* alan;
  // An empty list means that this kind of row adds nothing to the amount. Several names are summed
  // into one cell, as the garnishment and alimony columns are for fldIcraNafakaKesintisi.
  QStringList maas, terfi, ekders;
};

// Turns plain column names into a QStringList so the table below stays readable. It reads Latin-1,
// which is enough for the ASCII names used here; Turkish letters in UTF-8 would come out garbled.
QStringList L(std::initializer_list<const char*> l) {
  QStringList s;
  for (const char* a : l) s << QString::fromLatin1(a);
  return s;
}

// The position of an entry matters as much as its content. Entries 0 to 16 are earnings, 17 is
// their total and 18 to 31 are deductions with their total and the net; Satirlar() pairs its
// titles with these positions by number. An entry inserted in the middle shifts every title after
// it unless the offsets and loop limits there are changed too. The totals are columns stored by
// the payrolls, not sums of the entries above them.
const QList<Eslesme>& eslesmeler() {
  static const QList<Eslesme> e = {
      {"fldMaasTutari", L({"Per_Tutar", "Per_Sozlesme_Tutari"}), L({"Per_Tutar", "Per_Sozlesme_Tutari"}), L({"UcretToplami"})},
      {"fldEkGostergeTutari", L({"Per_EkTutar"}), L({"Per_EkTutar"}), {}},
      {"fldTabanAylik", L({"Per_TabanAylik"}), {}, {}},
      {"fldKidemAylik", L({"Per_KidemAylik"}), L({"Per_KidemTutar"}), {}},
      {"fldYanOdeme", L({"Per_IsGuclugu"}), L({"Per_Terfii_IsGuclugu"}), {}},
      {"fldAileYardimi", L({"Per_AileYardimi"}), {}, {}},
      {"fldCocukYardimi", L({"Per_CocukYardimi"}), {}, {}},
      {"fldYabanciDiltazminati", L({"Per_DilTazminati"}), {}, {}},
      {"fldLojmanTazminati", L({"Per_LojmanTazminati"}), L({"Per_Terfii_Lojman"}), {}},
      {"fldMakamTazminati", L({"Per_MakamTazminati"}), L({"per_terfii_makam_taz"}), {}},
      {"fldTayinBedeli", L({"Per_TayinBedeli"}), {}, {}},
      {"fldIkinciGorev", L({"Per_2Gorev"}), {}, {}},
      {"fldHizmetTazminati", L({"Per_EgitimTazminati"}), L({"Per_Terfii_Egitim"}), {}},
      {"fldOzelHizmetTazminati", L({"Per_OzelHizmetTazminati"}), L({"Per_Terfii_OzelHizmet"}), {}},
      {"fldTazminat5", L({"Per_Tazminat5"}), L({"Per_Terfii_Tazminat5"}), {}},
      {"fldTazminat6", L({"Per_Tazminat6"}), L({"Per_Terfii_Tazminat6"}), {}},
      {"fldDigerTazminatlar", L({"Per_Tazminat7", "Per_Tazminat8", "Per_Tazminat9", "Per_Tazminat10"}),
       L({"Per_Terfii_Tazminat7", "Per_Terfii_Tazminat8", "Per_Terfii_Tazminat9", "Per_Terfii_Tazminat10"}), {}},
      {"fldTahakkukToplami", L({"Per_GELIRLERTOPLAMI"}), L({"Per_Toplam"}), L({"TahakkukToplami"})},
      {"fldGelirVergisi", L({"Per_GelirVergisi"}), L({"Per_GelirVergisi"}), L({"GelirVergisi"})},
      {"fldDamgaVergisi", L({"Per_DamgaVergisi"}), L({"Per_DamgaVergisi"}), L({"DamgaVergisi"})},
      {"fldEmekliKesenegiDevlet", L({"Per_EmekliKesenekDevlet", "Per_YaslilikPrimiDevlet", "Per_SaglikPrimiDevlet", "Per_KisaVadeliDevlet"}),
       L({"Per_Emeklilik_20", "Per_YaslilikPrimiDevlet", "Per_SaglikPrimiDevlet"}),
       L({"SGK_YaslilikPrimiDevlet", "SGK_SaglikPrimiDevlet", "SGK_KisaVadeliDevlet", "SGK_IssizlikDevlet"})},
      {"fldEmekliKesenegiKisi", L({"Per_EmekliKesenekPersonel", "Per_YaslilikPrimiKisi", "Per_SaglikPrimiKisi"}),
       L({"Per_Emeklilik_15", "Per_YaslilikPrimiKisi", "Per_SaglikPrimiKisi"}), {}},
      {"fldHizmetBorclanmasi", L({"Per_AskerlikBorcu"}), {}, {}},
      {"fldLojmanKesintisi", L({"Per_LojmanKesintisi"}), {}, {}},
      {"fldIcraNafakaKesintisi", L({"Per_Icra", "Per_Nafaka"}), {}, L({"IcraKesintisi"})},
      {"fldKefaletKesintisi", L({"Per_Kefalet"}), {}, {}},
      {"fldIlksanOyakKesintisi", L({"Per_Ilksan", "Per_IlksanIkraz", "Per_OYAKkesintisi"}), {}, {}},
      {"fldSendikaKesintisi", L({"Per_SendikaAidati"}), {}, {}},
      {"fldIlacKesintisi", L({"Per_Eczane_Kes"}), {}, {}},
      {"fldDigerKesintiler",
       L({"Per_DisiplinCezasi", "Per_SilahKesintisi", "Per_Diger_Kes1", "Per_Diger_Kes2", "Per_Diger_Kes3", "Per_Diger_Kes4",
          "Per_Diger_Kes5", "Per_Diger_Kes6", "Per_Diger_Kes7", "Per_Diger_Kes8", "Per_Diger_Kes9", "Per_Diger_Kes10"}),
       {}, {}},
      {"fldKesintiToplami", L({"Per_KESINTILERTOPLAMI"}), L({"Per_KesintiToplami"}), L({"KesintiToplami"})},
      {"fldNetOdenenTutar", L({"Per_Net"}), L({"Per_Net"}), L({"NetTutar"})},
  };
  return e;
}

using Tutarlar = std::vector<Para>;  // one per Eslesme
// Chooses which column list of Eslesme applies, not which table is read: the partial month table
// is read with Maas as well, because it is mapped through the same column names.
enum class Kaynak { Maas, Terfi, Ekders };

// The rows of `tablo` for the persons and month indexes, each turned into its amounts, by
// (person, month index); several rows of one key are kept apart.
QHash<qint64, QList<Tutarlar>> oku(const mvx::db::Database& db, const QString& tablo, const char* kisiSutunu, Kaynak k,
                                   const QSet<qint32>& kisiler, const QSet<int>& aylar) {
  // The key is person * 100 + month index, so person 7 has 703 for March and 714 for difference
  // period 2 (index 12 + 2). Month indexes must stay below 100, or the keys of two persons would
  // meet.
  QHash<qint64, QList<Tutarlar>> m;
  // A database without the table, or a table without the person or month column, gives an empty
  // result; the report then shows zeros for that source instead of failing.
  if (!mvx::db::tableExists(db, tablo)) return m;
  // All columns are selected and then looked up by name, so a column that this database lacks does
  // not make the query fail. The filter on persons and months is applied to each row below.
  mvx::db::Cursor c = db.query(QStringLiteral("SELECT * FROM %1").arg(tablo));
  const int kisiSutun = c.columnIndex(QString::fromLatin1(kisiSutunu)), aySutun = c.columnIndex(QStringLiteral("Per_Ay"));
  if (kisiSutun < 0 || aySutun < 0) return m;
  // Column positions are resolved once before the rows are walked, one inner list per Eslesme in
  // the same order. A name not found is kept as a negative index and skipped when summing.
  std::vector<std::vector<int>> sutunlar;
  for (const Eslesme& e : eslesmeler()) {
    std::vector<int> s;
    for (const QString& ad : k == Kaynak::Maas ? e.maas : k == Kaynak::Terfi ? e.terfi : e.ekders) s.push_back(c.columnIndex(ad));
    sutunlar.push_back(s);
  }
  while (c.next()) {
    const qint32 kisi = qint32(MGenel::NullToCurrency(c.value(kisiSutun)).wholePart());
    const int ay = int(MGenel::NullToCurrency(c.value(aySutun)).wholePart());
    if (!kisiler.contains(kisi) || !aylar.contains(ay)) continue;
    // One amount per Eslesme, starting at zero, so that index i means the same entry here and in
    // the page builder's totals.
    Tutarlar t(sutunlar.size());
    for (size_t i = 0; i < sutunlar.size(); ++i)
      for (int s : sutunlar[i])
        if (s >= 0) t[i] += MGenel::NullToCurrency(c.value(s));
    // Widened to 64 bits before multiplying, since a large person number times 100 could overflow
    // 32 bits. Appending keeps a second row of the same person and month, which is then added as
    // well.
    m[qint64(kisi) * 100 + ay] << t;
  }
  return m;
}

// An amount kept as the printed cell reads it: two decimals.
Para ikiHane(const Para& p) { return MGenel::NullToCurrency(MGenel::FormatAmount(p.toDouble())); }
// A missing or invalid date prints as an empty date mask, not as an empty text.
QString tarihMetni(const QVariant& v) {
  const auto t = mvx::common::degerTarih(v);
  return t && t->isValid() ? t->toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("__.__.____");
}

}  // namespace

// Rows in printing order, built on first use and then shared. Each holds the key stem, the title,
// a group heading set only on the first row of its group, and a flag that is true for exactly the
// rows that also get a "Toplami" value. The grade, family, disability and service class rows are
// texts and have no total.
const QList<Satir>& Satirlar() {
  static const QList<Satir> s = [] {
    QList<Satir> l = {
        {QStringLiteral("fldTabanAylikGostergesi"), QStringLiteral("Taban Aylık Göstergesi"), QStringLiteral("Fiilen Aldığı Aylığın"), true},
        {QStringLiteral("fldKadroDerecesi"), QStringLiteral("Kadro Derecesi"), {}, false},
        {QStringLiteral("fldDereceKademeGosterge"), QStringLiteral("Derece/Kademe-Göstergesi"), {}, false},
        {QStringLiteral("fldEkGosterge"), QStringLiteral("Ek Gösterge"), {}, false},
        {QStringLiteral("fldEmekliDereceKademeGosterge"), QStringLiteral("Derece/Kademe-Göstergesi"), QStringLiteral("Emekli.Esas Aylığın"), false},
        {QStringLiteral("fldEmekliEkGosterge"), QStringLiteral("Ek Gösterge"), {}, false},
        {QStringLiteral("fldMedeniDurumuCocukSayisi"), QStringLiteral("Medeni Durumu/Çocuk Sayısı"), {}, false},
        {QStringLiteral("fldSakatlikIndirimi"), QStringLiteral("Sakatlık Derecesi ve Tutarı"), {}, false},
        {QStringLiteral("fldHizmetSinifi"), QStringLiteral("Hizmet Sınıfı"), {}, false},
    };
    // Titles for mapping entries 0 to 16, in the same order; the loop below joins them by
    // position.
    const char16_t* basliklar[] = {u"Maaş Tutarı", u"Ek Gösterge Tutarı", u"Taban Aylık", u"Kıdem Aylık", u"Yan Ödeme", u"Aile Yardımı",
                                   u"Çocuk Yardımı", u"Yabancı Dil Tazminatı", u"Lojman Tazminatı", u"Makam Tazminatı", u"Tayın Bedeli",
                                   u"İkinci Görev", u"Hizmet Tazminatı", u"Özel Hizmet Tazminatı", u"Tazminat5", u"Tazminat6",
                                   u"Diğer Tazminatlar"};
    for (int i = 0; i < 17; ++i)
      l << Satir{QString::fromLatin1(eslesmeler()[i].alan), QString::fromUtf16(basliklar[i]), i == 0 ? QStringLiteral("TAHAKKUK") : QString(), true};
    // This row has no mapping entry of its own. SayfalariHazirla fills it by copying the
    // fldEmekliKesenegiDevlet values, which are also printed among the deductions.
    l << Satir{QStringLiteral("fldEmekliKatkisiDevlet"), QStringLiteral("Emekli Keseneği Devlet"), {}, true};
    // Mapping entry 17, added by hand because the employer's share row has to come before it. That
    // is why the deductions below start at 18.
    l << Satir{QStringLiteral("fldTahakkukToplami"), QStringLiteral("TAHAKKUK TOPLAMI"), {}, true};
    // Titles for mapping entries 18 to 31, again joined by position.
    const char16_t* kesintiler[] = {u"Gelir Vergisi", u"Damga Vergisi", u"EmekliKeseneği Devlet", u"EmekliKeseneği Kişi",
                                    u"Hizmet Borçlanması", u"Lojman Kira Kesintisi", u"İcra Kesintisi/Nafaka Kesintisi",
                                    u"Kefalet Kesintisi", u"İlksan Kesintisi/Oyak Kesintisi", u"Sendika Kesintisi", u"İlaç Kesintisi",
                                    u"Diğer Kesintiler", u"KESİNTİ TOPLAMI", u"NET ÖDEME TUTARI"};
    // For example i = 2 takes entry 20, fldEmekliKesenegiDevlet, and i = 13 takes entry 31,
    // fldNetOdenenTutar, the last one. Only i = 0 carries the group heading.
    for (int i = 0; i < 14; ++i)
      l << Satir{QString::fromLatin1(eslesmeler()[18 + i].alan), QString::fromUtf16(kesintiler[i]), i == 0 ? QStringLiteral("KESİNTİ") : QString(),
                 true};
    return l;
  }();
  return s;
}

// Values common to all persons: the accounting office, the institution's name, the base monthly
// pay of the months and the titles of four compensation rows. Without general parameters the
// accounting office boxes are empty texts.
Sayfa KurumBilgileri(const Donem& donem) {
  Sayfa k;
  const auto& p = donem.GenelParametreler;
  k[QStringLiteral("fldSaymanlikKodu")] = p ? p->txtSaymanlikKurumNo.trimmed() : QString();
  k[QStringLiteral("fldSaymanlikAdi")] = p ? p->txtSaymanlikAdi.trimmed() : QString();
  k[QStringLiteral("fldKurumAdi")] = donem.KurumAdi;
  Para toplam;
  // All twelve months are filled here, whatever the active month is, whereas the persons' pages
  // stop at the active month.
  for (int m = 1; m <= 12; ++m) {
    mvx::db::Cursor c = donem.BordroDb.query(
        QStringLiteral("SELECT Sb_Taban_Aylik_Katsayi, Sb_Taban_Aylik_Gosterge FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {m});
    // Stays zero when the month has no row in Sabit_Bilgiler, so its cell still prints a formatted
    // zero.
    Para deger;
    // As the salary engine pays it: the indicator times the whole coefficient (never one cut to four
    // decimals first), to the kuruş.
    if (c.next())
      deger = ikiHane(Para::fromDoubleBankers(MGenel::NullToCurrency(c.value(1)).toDouble() * c.value(0).toDouble()));
    k[QStringLiteral("fldTabanAylikGostergesi%1").arg(m)] = MGenel::FormatAmount(deger.toDouble());
    // The total adds the amounts already rounded to two decimals, so it agrees with the sum of the
    // printed cells.
    toplam += deger;
  }
  k[QStringLiteral("fldTabanAylikGostergesiToplami")] = MGenel::FormatAmount(toplam.toDouble());
  // The names of compensation items 3..6 of the active month.
  const char* etiketler[4] = {"Hizmet Tazminatı", "Özel Hizmet Tazminatı", "Tazminat5", "Tazminat6"};
  // Item i falls back to etiketler[i - 3], so an unnamed item 5 prints "Tazminat5". These defaults
  // hold Turkish letters and are therefore read as UTF-8.
  for (int i = 3; i <= 6; ++i) {
    const QString ad = MGenel::NullToTrimmedString(donem.BordroDb.lookup(
        QStringLiteral("SELECT Sb_Tazminat_Adi FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? AND Sb_Taz_Sira = ?"), {donem.Ay, i}));
    k[QStringLiteral("lblTazminat%1").arg(i)] = ad.isEmpty() ? QString::fromUtf8(etiketler[i - 3]) : ad;
  }
  return k;
}

// Works in three stages: the pay tables are read into hashes, the personnel data is read month by
// month, and then each person's page is put together from memory. Pages follow the order of
// kisiler; a person without any data still gets a page.
QList<Sayfa> SayfalariHazirla(const Donem& donem, const QList<qint32>& kisiler, const Secenekler& s) {
  // Difference periods have month indexes above 12. The report needs a calendar month as its last
  // column, and the arrays below have room for months 1 to 12 only.
  if (donem.Ay > 12) throw IsHatasi(kFarkDonemi, QStringLiteral("frmKadroAylikRaporu:Yazdir_Click"));
  const mvx::db::Database& db = donem.BordroDb;
  const QSet<qint32> kisiKumesi(kisiler.begin(), kisiler.end());
  QSet<int> aylar;
  for (int m = 1; m <= donem.Ay; ++m) aylar << m;
  // The calendar month of each chosen difference period.
  QList<std::pair<int, int>> farklar;  // (month index, calendar month)
  if (s.fark)
    for (int n : s.farkNolari) {
      // A difference period is shown in the calendar month it belongs to. An unknown number gives
      // month 0, which matches no column, and a period whose month lies after the active month is
      // likewise not added.
      const int ay = int(MGenel::NullToCurrency(
                             db.lookup(QStringLiteral("SELECT Sb_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Fark_Ay = ? LIMIT 1"), {n}))
                             .wholePart());
      farklar << std::pair{12 + n, ay};
    }
  // Difference periods live in the salary table under index 12 + n, so their indexes join the
  // months in this one read. The other tables are read for calendar months only.
  QSet<int> maasAylari = aylar;
  for (const auto& [endeks, ay] : farklar) maasAylari << endeks;
  // Read when either salaries or differences are wanted. With differences alone the ordinary
  // months are loaded too, but the s.maas test further down keeps them out of the sums.
  const auto maas = s.maas || s.fark ? oku(db, QStringLiteral("Personel_Aylik_Hesap"), "Per_Sira_No", Kaynak::Maas, kisiKumesi, maasAylari)
                                     : QHash<qint64, QList<Tutarlar>>();
  const auto kistel = s.kistel ? oku(db, QStringLiteral("Personel_Kistel"), "Per_Sira_No", Kaynak::Maas, kisiKumesi, aylar)
                               : QHash<qint64, QList<Tutarlar>>();
  const auto terfi = s.terfi ? oku(db, QStringLiteral("Personel_Terfii"), "Per_Sira_No", Kaynak::Terfi, kisiKumesi, aylar)
                             : QHash<qint64, QList<Tutarlar>>();
  const auto ekders = s.ekders ? oku(db, QStringLiteral("Ekders_Hesaplari"), "Per_Sira_No", Kaynak::Ekders, kisiKumesi, aylar)
                               : QHash<qint64, QList<Tutarlar>>();
  // The disability reductions of the months.
  QHash<int, QVariantMap> sabit;
  // Column names are put in lower case because QVariantMap keys are case-sensitive and the lookups
  // below use lower case.
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT * FROM Sabit_Bilgiler")); c.next();) {
    QVariantMap m;
    for (int i = 0; i < c.columnCount(); ++i) m.insert(c.columnName(i).toLower(), c.value(i));
    const int ay = int(MGenel::NullToCurrency(m.value(QStringLiteral("sb_ay"))).wholePart());
    // The first row of a month wins if there are several.
    if (!sabit.contains(ay)) sabit.insert(ay, m);
  }

  // Each month once for all pages: the persons' personnel rows (the cadre data printed, and the
  // record's grades where no result has them), the results whose grades were paid (the first of
  // the chosen kinds that has them, as the payrolls print them) and the children the month's
  // allowance paid for, of the persons printed alone.
  struct Ay {
    QHash<qint32, SonucSatiri> kayitlar, gostergeler;
    QHash<qint32, Bordrolar::OdenenCocukSayilari> cocuklar;
  };
  // Indexed directly by month number; slot 0 stays unused, hence the extra element.
  std::vector<Ay> aylarinVerisi(size_t(donem.Ay) + 1);
  for (int m = 1; m <= donem.Ay; ++m) {
    Ay& a = aylarinVerisi[size_t(m)];
    a.kayitlar = Bordrolar::KayitSatirlari(db, m, kisiKumesi);
    // The difference periods that fall in this month, passed as month indexes (14 for period 2),
    // since their results may supply the grades printed.
    QList<int> ayinFarklari;
    for (const auto& [endeks, ay] : farklar)
      if (ay == m) ayinFarklari << endeks;
    // Promotions and extra lessons are not passed on, so they never decide which grades are
    // printed, even when they are the only kinds chosen.
    a.gostergeler = Bordrolar::GostergeSatirlari(db, m, s.maas, s.kistel, ayinFarklari);
    // Needs the personnel rows, so it must come after a.kayitlar has been filled.
    a.cocuklar = Bordrolar::OdenenCocuklar(donem, m, a.kayitlar);
  }
  QHash<qint32, QString> siniflar;  // the service class names, looked up once each
  QList<Sayfa> sayfalar;
  for (qint32 kisi : kisiler) {
    Sayfa p;
    // One row per mapping entry and one column per month, all starting at zero. Column 0 is unused
    // so that the month number can serve as the index.
    std::vector<std::array<Para, 13>> tutar(eslesmeler().size());
    for (int m = 1; m <= donem.Ay; ++m) {
      // Must be formed exactly as in oku(), or the lookups find nothing.
      const qint64 anahtar = qint64(kisi) * 100 + m;
      const Ay& ayinVerisi = aylarinVerisi[size_t(m)];
      // Without a personnel row the month's descriptive cells are left out, but its amounts are
      // still added below.
      if (const auto kayit = ayinVerisi.kayitlar.constFind(kisi); kayit != ayinVerisi.kayitlar.cend()) {
        const SonucSatiri& g = kayit.value();
        auto v = [&](const char* ad) { return g.deger(QString::fromLatin1(ad)); };
        auto t = [&](const char* ad) { return g.metin(QString::fromLatin1(ad)); };
        // The page heading describes the person as of the active month. Someone without a
        // personnel row in that month gets a page with no name or registry numbers.
        if (m == donem.Ay) {
          p[QStringLiteral("fldAdiSoyadi")] = t("Per_Ad") + u' ' + t("Per_Soyad");
          p[QStringLiteral("fldUnvani")] = t("Per_Gorev");
          p[QStringLiteral("fldOgrenimDurumu")] = t("Per_OgrenimDurumu");
          p[QStringLiteral("fldKurumSicilNo")] = t("Per_Mebsis_No").isEmpty() ? t("Per_Kurulus_Sicil_No") : t("Per_Mebsis_No");
          p[QStringLiteral("fldEmekliSicilNo")] = t("Per_Emekli_Sicil_No");
          p[QStringLiteral("fldTCKimlikNo")] = t("Per_TcKimlikNo");
          p[QStringLiteral("fldMemuriyeteBaslamaTarihi")] = tarihMetni(v("Per_Ilk_Giris_Tarih"));
          p[QStringLiteral("fldIseBaslamaTarihi")] = tarihMetni(v("Per_Kurulusa_Ilk_Giris_Tarihi"));
          // Only the first two characters of the cadre status are its code. Codes 02 and 03 print
          // the transaction date as the leaving date; any other code leaves the box empty.
          const QString kod = t("Per_Kadro_Durumu").left(2);
          p[QStringLiteral("fldAyrilisTarihi")] =
              kod == QLatin1String("02") || kod == QLatin1String("03") ? tarihMetni(v("Per_Islem_Tarihi")) : QString();
        }
        const QString n = QString::number(m);
        p[QStringLiteral("fldKadroDerecesi") + n] = t("Per_Kadro");
        // The grades and indicators the month was paid with (the first result of the chosen
        // kinds, as the payrolls print them); the record's only without one. A person without a
        // grade (657-4/B and the like) prints none.
        const auto hesap = ayinVerisi.gostergeler.constFind(kisi);
        const Bordrolar::BasilanGostergeler bg = Bordrolar::Gostergeler(
            g, hesap == ayinVerisi.gostergeler.cend() ? std::nullopt : std::optional<SonucSatiri>(hesap.value()));
        // An empty indicator prints as "0", but only where there is a grade; without one the whole
        // cell stays empty.
        const auto sifirsiz = [](const QString& x) { return x.isEmpty() ? QStringLiteral("0") : x; };
        p[QStringLiteral("fldDereceKademeGosterge") + n] =
            bg.dereceli() ? bg.dereceKademe() + QStringLiteral(" - ") + sifirsiz(bg.gosterge) : QString();
        p[QStringLiteral("fldEkGosterge") + n] = bg.dereceli() ? sifirsiz(bg.ekGosterge) : QString();
        p[QStringLiteral("fldEmekliDereceKademeGosterge") + n] =
            bg.emekliDereceli() ? bg.emekliDereceKademe() + QStringLiteral(" - ") + sifirsiz(bg.emekliGosterge) : QString();
        p[QStringLiteral("fldEmekliEkGosterge") + n] = bg.emekliDereceli() ? sifirsiz(bg.emekliEkGosterge) : QString();
        // The children the month's allowance paid for.
        p[QStringLiteral("fldMedeniDurumuCocukSayisi") + n] =
            t("Per_MedeniHal") + u'-' + QString::number(ayinVerisi.cocuklar.value(kisi).toplam());
        const int sakatlik = int(MGenel::NullToCurrency(v("Per_Sakatlik_Derece")).wholePart());
        // Only degrees 1 to 3 have a reduction column. Degree 2 prints "2-" followed by that
        // month's sb_sakatlik_indirimi2; any other value leaves the cell unset.
        if (sakatlik >= 1 && sakatlik <= 3)
          p[QStringLiteral("fldSakatlikIndirimi") + n] =
              QString::number(sakatlik) + u'-' +
              MGenel::FormatAmount(sabit.value(m).value(QStringLiteral("sb_sakatlik_indirimi%1").arg(sakatlik)));
        const qint32 sinif = qint32(MGenel::NullToCurrency(v("Per_Sinifi")).wholePart());
        auto bulunan = siniflar.constFind(sinif);
        if (bulunan == siniflar.cend()) bulunan = siniflar.insert(sinif, MGenel::Personel_Sinifi_Bul(donem.SabitDb, sinif));
        p[QStringLiteral("fldHizmetSinifi") + n] = bulunan.value();
      }
      // Rounds after each row added, so the running amount is always one that can be printed. Two
      // rows of 10.004 give 10.00 and then 20.00, where rounding once at the end would give 20.01.
      auto ekle = [&](const QList<Tutarlar>& satirlar) {
        for (const Tutarlar& t : satirlar)
          for (size_t i = 0; i < t.size(); ++i) tutar[i][size_t(m)] = ikiHane(tutar[i][size_t(m)] + t[i]);
      };
      // Each chosen kind is added to the same month column, so a cell can combine salary, partial
      // month, differences, promotion and extra lessons. A key without rows gives an empty list
      // and adds nothing.
      if (s.maas) ekle(maas.value(anahtar));
      if (s.kistel) ekle(kistel.value(anahtar));
      // If period 2 belongs to March, person 7's rows under key 714 are added to column 3, next to
      // the salary rows of key 703.
      for (const auto& [endeks, ay] : farklar)
        if (ay == m) ekle(maas.value(qint64(kisi) * 100 + endeks));
      if (s.terfi) ekle(terfi.value(anahtar));
      if (s.ekders) ekle(ekders.value(anahtar));
    }
    // Formats the sums once all months are complete. Months up to the active one get a text even
    // when the amount is zero; later months get no key at all.
    for (qsizetype i = 0; i < eslesmeler().size(); ++i) {
      Para toplam;
      for (int m = 1; m <= donem.Ay; ++m) {
        p[QString::fromLatin1(eslesmeler()[i].alan) + QString::number(m)] = MGenel::FormatAmount(tutar[i][size_t(m)].toDouble());
        // Adds the rounded month amounts, so the row's total equals the sum of its printed cells.
        toplam += tutar[i][size_t(m)];
      }
      p[QString::fromLatin1(eslesmeler()[i].alan) + QStringLiteral("Toplami")] = MGenel::FormatAmount(toplam.toDouble());
    }
    // The employer's share shows again among the earnings.
    for (int m = 1; m <= donem.Ay; ++m)
      p[QStringLiteral("fldEmekliKatkisiDevlet%1").arg(m)] = p.value(QStringLiteral("fldEmekliKesenegiDevlet%1").arg(m));
    // Copies finished texts, so it has to follow the formatting loop. The earnings total is not
    // changed by this, as it comes from its own stored column.
    p[QStringLiteral("fldEmekliKatkisiDevletToplami")] = p.value(QStringLiteral("fldEmekliKesenegiDevletToplami"));
    sayfalar << p;
  }
  return sayfalar;
}

// Hands the engine the list's name and its tick column; the period is kept for the queries made
// later.
KadroListesi::KadroListesi(const Donem& donem) : ListeMotoru(kListeAdi, sSec), donem_(donem) {}

// Fills the selection sheet with the active month's personnel in order of person number. The first
// columns are for the user; the hidden ones repeat the number and hold the tax number, the name
// with surname first and the duty place.
void KadroListesi::personelleriOku() {
  mvx::grid::Sheet& s = personel();
  // Held until the method ends, so it spans the column set-up and the filling of all rows.
  mvx::grid::Sheet::UpdateBatch toplu(s);
  Bordrolar::SecimTablosuHazirla(s,
                                 {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Seç"), QStringLiteral("no"),
                                  QStringLiteral("Vergi No"), QStringLiteral("Soyadı Adı"), QStringLiteral("Görev Yeri")},
                                 sSec, {sNo});
  // Hides the whole run of columns from sNoSayi to sGorevYeri, so these must stay next to each
  // other.
  for (int c = sNoSayi; c <= sGorevYeri; ++c) s.setColHidden(c, true);
  for (mvx::db::Cursor c = donem_.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Vergi_No, Per_Gorev_Yeri_Okul FROM Personel_Genel WHERE Per_Ay = ? "
                          "ORDER BY Per_Sira_No"),
           {donem_.Ay});
       c.next();) {
    auto m = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
    const int r = secim().satirEkle(true);
    const QString no = QString::number(MGenel::NullToCurrency(c.value(0)).wholePart());
    s.setText(r, sNo, no);
    s.setText(r, sAdSoyad, m(1) + u' ' + m(2));
    // Writes four neighbouring columns starting at sNoSayi, so the order of the values must match
    // the headings given above: number, tax number, surname and name, duty place.
    s.setTexts(r, sNoSayi, {no, m(3), m(2) + u' ' + m(1), m(4)});
  }
}

// Reads the person numbers back from the sheet's number column, so the pages follow the order of
// the ticked rows. The progress argument is not used.
std::unique_ptr<rpt::Report> KadroListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  QList<qint32> kisiler;
  for (int r : secim().isaretliSatirlar()) kisiler << qint32(MGenel::NullToCurrency(personel().text(r, sNo)).wholePart());
  // With nobody ticked there is no report; the null pointer is returned before any payroll data is
  // read.
  if (kisiler.isEmpty()) return nullptr;
  return ArKadroAylikRaporu(KurumBilgileri(donem_), SayfalariHazirla(donem_, kisiler, secenekler_));
}

}  // namespace KadroAylikRaporu
