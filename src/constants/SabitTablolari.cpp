// Readers and writers of the per-month tables of the constants and of the contract-pay bands.

#include "constants/SabitTablolari.h"

#include <QSet>
#include <algorithm>
#include <stdexcept>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Sabitler {

namespace {

namespace db = mvx::db;
using MGenel::NullToCurrency;

// Throws instead of returning a flag, so a writer that calls it first stops on a bad month before
// it has deleted or inserted a row.
void ayDenetle(int ay) {
  if (!GecerliAy(ay)) throw std::invalid_argument("month index outside 1..22");
}

// A value that degerSayi can't turn into a number reads as 0.0, so callers can't tell a missing
// number from a stored zero.
double sayi(const QVariant& v) { return mvx::common::degerSayi(v).value_or(0.0); }
// Goes through sayi, so a missing key comes back as 0, which lies below the lowest key the writers
// accept.
int tamsayi(const QVariant& v) { return int(roundToLongBankers(sayi(v))); }
// Returns the text as stored, without trimming; a caller that compares or shows trimmed names has
// to trim them itself.
QString metin(const QVariant& v) { return mvx::common::bosMu(v) ? QString() : v.toString(); }

// Keys must lie in [enAz, enCok] and be unique.
template <typename T, typename Anahtar>
void anahtarlariDenetle(const std::vector<T>& satirlar, Anahtar anahtar, int enAz, int enCok, const char* tablo) {
  // Holds the keys met so far. The first offending row throws: with a range of 1 to 7, keys 1, 2,
  // 2 fail at the third row, and a key of 0 fails at once.
  QSet<int> goruldu;
  for (const T& s : satirlar) {
    const int k = anahtar(s);
    if (k < enAz || k > enCok || goruldu.contains(k))
      throw std::invalid_argument(std::string(tablo) + ": key missing, out of range or repeated");
    goruldu.insert(k);
  }
}

// Clears one month and leaves the others alone. The table name is quoted into the text because an
// identifier can't be bound as a parameter. Call it inside a unit of work, so that the month isn't
// left empty when a later insert fails.
void ayiSil(const db::Database& db, const QString& tablo, int ay) {
  db.execute(QStringLiteral("DELETE FROM %1 WHERE Sb_Ay = ?").arg(db::quoteIdentifier(tablo)), {ay});
}

}  // namespace

// Built once on the first call and kept for the life of the program, so the returned reference
// stays valid.
const QStringList& AylikTablolar() {
  static const QStringList tablolar{
      QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"),  QStringLiteral("Sabit_Ozel_Kesintiler"),
      QStringLiteral("Sabit_Diger_Kesinti_Isimleri"),   QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
      QStringLiteral("Sabit_Tazminat_Isimleri"),        QStringLiteral("Sabit_Lojman_Tazminatlari"),
      QStringLiteral("Sabit_Emekli_Tazminat_Oranlari"), QStringLiteral("Sabit_Gosterge_EkGosterge"),
  };
  return tablolar;
}

// ---- tax brackets ----------------------------------------------------------------------------------

bool DilimSaklanir(const GelirVergisiDilimi& d, int satir) {
  // A row whose three amounts are all zero counts as an empty grid line and is dropped wherever it
  // stands.
  const bool bos = d.Sb_Baslangic.isZero() && d.Sb_Bitis.isZero() && d.Sb_Yuzde.isZero();
  if (bos) return false;
  // `satir` counts from 1. Only the first grid row may start at zero: (0, 100, 15) is kept as row
  // 1 but dropped as row 2, while (100, 0, 20) is kept in either place.
  return satir == 1 || d.Sb_Baslangic > Para();
}

// Orders by the amounts and not by Sb_Key, since the table may lack that column (the writer allows
// for this too). Among equal starts a Null or zero end sorts last, and rowid settles full ties.
std::vector<GelirVergisiDilimi> GelirVergisiDilimleriOku(const db::Database& db, int ay) {
  std::vector<GelirVergisiDilimi> s;
  for (db::Cursor c = db.query(
           QStringLiteral("SELECT Sb_Baslangic, Sb_Bitis, Sb_Yuzde FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = ? "
                          "ORDER BY IFNULL(Sb_Baslangic, 0), CASE WHEN IFNULL(Sb_Bitis, 0) = 0 THEN 1 ELSE 0 END, "
                          "Sb_Bitis, rowid"),
           {ay});
       c.next();)
    s.push_back({NullToCurrency(c.value(0)), NullToCurrency(c.value(1)), NullToCurrency(c.value(2))});
  return s;
}

// Replaces the month's brackets and returns how many were stored. If no grid row qualifies, the
// month ends up with none and the result is 0.
int GelirVergisiDilimleriYaz(const db::Database& db, int ay, const std::vector<GelirVergisiDilimi>& gridSatirlari) {
  ayDenetle(ay);
  std::vector<GelirVergisiDilimi> saklanan;
  // The row number passed on is the position in the grid before sorting, so the exception for the
  // first row follows what the user sees, not the start order.
  for (size_t i = 0; i < gridSatirlari.size(); ++i)
    if (DilimSaklanir(gridSatirlari[i], int(i) + 1)) saklanan.push_back(gridSatirlari[i]);
  // Sb_Key is the position in start order; the open top bracket comes last among equal starts.
  std::stable_sort(saklanan.begin(), saklanan.end(), [](const GelirVergisiDilimi& a, const GelirVergisiDilimi& b) {
    // Example: (500, 0), (0, 500), (500, 900) becomes (0, 500), (500, 900), (500, 0), with keys 1,
    // 2, 3.
    if (a.Sb_Baslangic != b.Sb_Baslangic) return a.Sb_Baslangic < b.Sb_Baslangic;
    // True only when `a` is closed and `b` is open. Two open or two closed ends compare as equal,
    // which keeps the ordering valid for the sort and leaves such rows in grid order.
    return !a.Sb_Bitis.isZero() && b.Sb_Bitis.isZero();
  });
  const QString tablo = QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri");
  // Looked up once, before the rows are written; it picks between the two INSERT forms below.
  const bool anahtarli = db::columnExists(db, tablo, QStringLiteral("Sb_Key"));
  db::UnitOfWork is(db);
  ayiSil(db, tablo, ay);
  int sira = 0;
  for (const GelirVergisiDilimi& d : saklanan) {
    ++sira;
    if (anahtarli)
      db.execute(QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Key, Sb_Baslangic, Sb_Bitis, "
                                "Sb_Yuzde) VALUES (?, ?, ?, ?, ?)"),
                 {ay, sira, QVariant::fromValue(d.Sb_Baslangic), QVariant::fromValue(d.Sb_Bitis),
                  QVariant::fromValue(d.Sb_Yuzde)});
    else
      db.execute(
          QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) "
                         "VALUES (?, ?, ?, ?)"),
          {ay, QVariant::fromValue(d.Sb_Baslangic), QVariant::fromValue(d.Sb_Bitis), QVariant::fromValue(d.Sb_Yuzde)});
  }
  is.commit();
  return sira;
}

// ---- housing-allowance bands ---------------------------------------------------------------------

std::vector<LojmanTazminati> LojmanTazminatlariOku(const db::Database& db, int ay) {
  std::vector<LojmanTazminati> s;
  for (db::Cursor c = db.query(QStringLiteral("SELECT Sb_Key, Sb_Baslangic_EkGosterge, Sb_Bitis_EkGosterge, Sb_Tutar "
                                              "FROM Sabit_Lojman_Tazminatlari WHERE Sb_Ay = ? ORDER BY Sb_Key"),
                               {ay});
       c.next();)
    s.push_back(
        {tamsayi(c.value(0)), NullToCurrency(c.value(1)), NullToCurrency(c.value(2)), NullToCurrency(c.value(3))});
  return s;
}

// Stores the bands under the keys the caller gives, without renumbering or dropping zero rows.
// Month and keys are checked before the unit of work opens, and an empty list clears the month.
void LojmanTazminatlariYaz(const db::Database& db, int ay, const std::vector<LojmanTazminati>& bantlar) {
  ayDenetle(ay);
  anahtarlariDenetle(
      bantlar, [](const LojmanTazminati& b) { return b.Sb_Key; }, 1, 32767, "Sabit_Lojman_Tazminatlari");
  db::UnitOfWork is(db);
  ayiSil(db, QStringLiteral("Sabit_Lojman_Tazminatlari"), ay);
  for (const LojmanTazminati& b : bantlar)
    db.execute(QStringLiteral("INSERT INTO Sabit_Lojman_Tazminatlari (Sb_Ay, Sb_Key, Sb_Baslangic_EkGosterge, "
                              "Sb_Bitis_EkGosterge, Sb_Tutar) VALUES (?, ?, ?, ?, ?)"),
               {ay, b.Sb_Key, QVariant::fromValue(b.Sb_Baslangic_EkGosterge),
                QVariant::fromValue(b.Sb_Bitis_EkGosterge), QVariant::fromValue(b.Sb_Tutar)});
  is.commit();
}

// ---- retirement-allowance rate bands ------------------------------------------------------------

std::vector<EmekliTazminatOrani> EmekliTazminatOranlariOku(const db::Database& db, int ay) {
  std::vector<EmekliTazminatOrani> s;
  for (db::Cursor c = db.query(QStringLiteral("SELECT Sb_Key, Sb_Baslangic_EkGosterge, Sb_Bitis_EkGosterge, "
                                              "Sb_Emekli_Taz_Oran FROM Sabit_Emekli_Tazminat_Oranlari "
                                              "WHERE Sb_Ay = ? ORDER BY Sb_Key"),
                               {ay});
       c.next();)
    s.push_back(
        {tamsayi(c.value(0)), NullToCurrency(c.value(1)), NullToCurrency(c.value(2)), NullToCurrency(c.value(3))});
  return s;
}

// Same pattern as the housing bands, but keys are limited to 1..kEmekliBantSayisi and bands of
// zeros aren't stored.
void EmekliTazminatOranlariYaz(const db::Database& db, int ay, const std::vector<EmekliTazminatOrani>& bantlar) {
  ayDenetle(ay);
  anahtarlariDenetle(
      bantlar, [](const EmekliTazminatOrani& b) { return b.Sb_Key; }, 1, kEmekliBantSayisi,
      "Sabit_Emekli_Tazminat_Oranlari");
  db::UnitOfWork is(db);
  ayiSil(db, QStringLiteral("Sabit_Emekli_Tazminat_Oranlari"), ay);
  for (const EmekliTazminatOrani& b : bantlar) {
    // Skipped only after the key check, so an all-zero band must still carry a valid, unique key.
    // The others keep their keys: if band 2 of 3 is zero, keys 1 and 3 are stored.
    if (b.Sb_Baslangic_EkGosterge.isZero() && b.Sb_Bitis_EkGosterge.isZero() && b.Sb_Emekli_Taz_Oran.isZero()) continue;
    db.execute(QStringLiteral("INSERT INTO Sabit_Emekli_Tazminat_Oranlari (Sb_Ay, Sb_Key, Sb_Baslangic_EkGosterge, "
                              "Sb_Bitis_EkGosterge, Sb_Emekli_Taz_Oran) VALUES (?, ?, ?, ?, ?)"),
               {ay, b.Sb_Key, QVariant::fromValue(b.Sb_Baslangic_EkGosterge),
                QVariant::fromValue(b.Sb_Bitis_EkGosterge), QVariant::fromValue(b.Sb_Emekli_Taz_Oran)});
  }
  is.commit();
}

// Default bands from the highest indicator down. Both limits are inclusive and neighbours meet
// without a gap: 8399 falls in the 200 band and 8400 in the 240 band.
std::vector<EmekliTazminatOrani> VarsayilanEmekliTazminatOranlari() {
  static constexpr int kBantlar[kEmekliBantSayisi][3] = {{8400, 999999, 240}, {7600, 8399, 200}, {6400, 7599, 180},
                                                         {4800, 6399, 150},   {3600, 4799, 130}, {2200, 3599, 70},
                                                         {0, 2199, 40}};
  std::vector<EmekliTazminatOrani> s;
  // Keys follow the table order, so 8400 to 999999 gets key 1 and 0 to 2199 gets key 7.
  for (int i = 0; i < kEmekliBantSayisi; ++i)
    s.push_back({i + 1, Para(kBantlar[i][0]), Para(kBantlar[i][1]), Para(kBantlar[i][2])});
  return s;
}

// Fills the month with the default bands if it has none. Returns true when they were written,
// false when the month already had rows.
bool EmekliTazOranKontrol(const db::Database& db, int ay) {
  try {
    // Covers both the test and the write. EmekliTazminatOranlariYaz opens its own unit on the same
    // database inside this one, so units of work have to be nestable.
    db::UnitOfWork is(db);
    // A single row is enough to leave the month alone; a partial set isn't completed. Returning
    // here without a commit loses nothing, as nothing has been written yet.
    if (db.lookup(QStringLiteral("SELECT 1 FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay = ? LIMIT 1"), {ay}).isValid())
      return false;
    EmekliTazminatOranlariYaz(db, ay, VarsayilanEmekliTazminatOranlari());
    is.commit();
    return true;
  } catch (const std::exception& e) {
    // Errors from the month and key checks in the writer also pass through here, so callers meet
    // one converted error that carries this routine's name.
    throw IsHatasinaCevir(e, QStringLiteral("General:EmekliTazOranKontrol"));
  }
}

// ---- special deductions -------------------------------------------------------------------------

std::vector<OzelKesinti> OzelKesintilerOku(const db::Database& db, int ay) {
  std::vector<OzelKesinti> s;
  for (db::Cursor c = db.query(QStringLiteral("SELECT Sb_Ozel_Kes_No, Sb_Kesinti_Turu, Sb_Tutar FROM "
                                              "Sabit_Ozel_Kesintiler WHERE Sb_Ay = ? ORDER BY Sb_Ozel_Kes_No"),
                               {ay});
       c.next();)
    s.push_back({tamsayi(c.value(0)), metin(c.value(1)), NullToCurrency(c.value(2))});
  return s;
}

namespace {

// The month's kinds replaced by the grid's and their names passed to the personnel rows of their
// numbers: everything of the save but the deletion of the personnel rows left without a kind.
// Inside the caller's unit of work.
void ozelKesintileriYerlestir(const db::Database& db, int ay, const std::vector<OzelKesinti>& gridSatirlari,
                              bool personel) {
  ayDenetle(ay);
  std::vector<OzelKesinti> saklanan;
  // Nameless rows go before the key check, so a blank grid line with number 0 doesn't make the
  // save fail. Trimming serves only this test; the name is stored as typed.
  for (const OzelKesinti& k : gridSatirlari)
    if (!k.Sb_Kesinti_Turu.trimmed().isEmpty()) saklanan.push_back(k);
  anahtarlariDenetle(
      saklanan, [](const OzelKesinti& k) { return k.Sb_Ozel_Kes_No; }, 1, 32767, "Sabit_Ozel_Kesintiler");
  ayiSil(db, QStringLiteral("Sabit_Ozel_Kesintiler"), ay);
  for (const OzelKesinti& k : saklanan) {
    // A negative amount is stored as zero: -50 becomes 0.
    const Para tutar = k.Sb_Tutar > Para() ? k.Sb_Tutar : Para();
    db.execute(QStringLiteral("INSERT INTO Sabit_Ozel_Kesintiler (Sb_Ay, Sb_Ozel_Kes_No, Sb_Kesinti_Turu, Sb_Tutar) "
                              "VALUES (?, ?, ?, ?)"),
               {ay, k.Sb_Ozel_Kes_No, k.Sb_Kesinti_Turu, QVariant::fromValue(tutar)});
    // The comma makes both calls one statement under this `if`; a semicolon in its place would run
    // the UPDATE even when the personnel table is absent. It also keeps any temporary made by
    // YazmaTuru alive until the UPDATE has run.
    if (personel)
      Numaralama::YazmaTuru(db, Numaralama::Birim::Tanim),
      db.execute(QStringLiteral("UPDATE Personel_OzelKesinti SET Per_OzelKesinti_Turu = ? "
                                "WHERE Per_Ay = ? AND Per_Ozel_Kes_No = ?"),
                 {k.Sb_Kesinti_Turu, ay, k.Sb_Ozel_Kes_No});
  }
}

// The personnel rows of the month whose kind is no longer a kind of the month.
const QString kKindsizKosul = QStringLiteral(
    "FROM Personel_OzelKesinti WHERE Per_Ay = ? AND Per_OzelKesinti_Turu NOT IN "
    "(SELECT Sb_Kesinti_Turu FROM Sabit_Ozel_Kesintiler WHERE Sb_Ay = ? AND Sb_Kesinti_Turu IS NOT NULL)");

}  // namespace

// Saves the month's kinds and brings the personnel rows into line, all in one unit of work.
// Without a personnel table only the kinds are saved.
void OzelKesintilerYaz(const db::Database& db, int ay, const std::vector<OzelKesinti>& gridSatirlari) {
  const bool personel = db::tableExists(db, QStringLiteral("Personel_OzelKesinti"));
  // The persons' rows are chosen by their deduction kind, never by a number: a definition's work.
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Tanim);
  ozelKesintileriYerlestir(db, ay, gridSatirlari, personel);
  // Must come after the placing step, which has already passed new names on by number. If kind 3
  // is renamed from A to B, its personnel rows now say B and survive; deleting first would lose
  // them. When the month keeps no kinds at all, its personnel rows all go.
  if (personel) db.execute(QStringLiteral("DELETE ") + kKindsizKosul, {ay, ay});
  is.commit();
}

// Tells which personnel deductions a save of this grid would delete, as kind name and number of
// persons. It runs the same checks as the save, so a bad month or key throws here too.
std::vector<SilinecekOzelKesinti> OzelKesintiSilinecekleri(const db::Database& db, int ay,
                                                          const std::vector<OzelKesinti>& gridSatirlari) {
  std::vector<SilinecekOzelKesinti> sonuc;
  if (!db::tableExists(db, QStringLiteral("Personel_OzelKesinti"))) return sonuc;
  // The save is tried and rolled back, so that the count follows its own rules exactly.
  db::UnitOfWork deneme(db);
  ozelKesintileriYerlestir(db, ay, gridSatirlari, true);
  // Counts distinct persons, so someone with two rows of one kind counts once. Names that differ
  // only in surrounding spaces are merged into one line.
  for (db::Cursor c = db.query(QStringLiteral("SELECT TRIM(Per_OzelKesinti_Turu), COUNT(DISTINCT Per_Sira_No) ") +
                                   kKindsizKosul + QStringLiteral(" GROUP BY 1 ORDER BY 1"),
                               {ay, ay});
       c.next();)
    sonuc.push_back({metin(c.value(0)).trimmed(), int(c.value(1).toLongLong())});
  // Leaves without a commit on purpose: that is what undoes the trial. A commit here would turn
  // the preview into a partial save.
  return sonuc;
}

// ---- other-deduction names ----------------------------------------------------------------------

std::vector<DigerKesintiAdi> DigerKesintiAdlariOku(const db::Database& db, int ay) {
  std::vector<DigerKesintiAdi> s;
  for (db::Cursor c = db.query(QStringLiteral("SELECT Sb_Key, Sb_Kes_Kodu, Sb_Diger_Kesinti_Adi FROM "
                                              "Sabit_Diger_Kesinti_Isimleri WHERE Sb_Ay = ? ORDER BY Sb_Key"),
                               {ay});
       c.next();)
    s.push_back({tamsayi(c.value(0)), metin(c.value(1)), metin(c.value(2))});
  return s;
}

// Stores only rows that have both a code and a name. Unlike the special deductions, the trimmed
// texts are what gets stored.
void DigerKesintiAdlariYaz(const db::Database& db, int ay, const std::vector<DigerKesintiAdi>& satirlar) {
  ayDenetle(ay);
  std::vector<DigerKesintiAdi> saklanan;
  for (const DigerKesintiAdi& k : satirlar) {
    DigerKesintiAdi t{k.Sb_Key, k.Sb_Kes_Kodu.trimmed(), k.Sb_Diger_Kesinti_Adi.trimmed()};
    if (!t.Sb_Kes_Kodu.isEmpty() && !t.Sb_Diger_Kesinti_Adi.isEmpty()) saklanan.push_back(t);
  }
  // Only the kept rows are checked, so an incomplete line may have any key. Keys aren't
  // renumbered, and gaps between them remain.
  anahtarlariDenetle(
      saklanan, [](const DigerKesintiAdi& k) { return k.Sb_Key; }, 1, kDigerKesintiSayisi,
      "Sabit_Diger_Kesinti_Isimleri");
  db::UnitOfWork is(db);
  ayiSil(db, QStringLiteral("Sabit_Diger_Kesinti_Isimleri"), ay);
  for (const DigerKesintiAdi& k : saklanan)
    db.execute(QStringLiteral("INSERT INTO Sabit_Diger_Kesinti_Isimleri (Sb_Ay, Sb_Key, Sb_Kes_Kodu, "
                              "Sb_Diger_Kesinti_Adi) VALUES (?, ?, ?, ?)"),
               {ay, k.Sb_Key, k.Sb_Kes_Kodu, k.Sb_Diger_Kesinti_Adi});
  is.commit();
}

// ---- indicators ---------------------------------------------------------------------------------

GostergeTablosu GostergeleriOku(const db::Database& db, int ay) {
  // Starts with all cells at zero, so a grade and step without a row reads as 0.
  GostergeTablosu t{};
  for (db::Cursor c = db.query(QStringLiteral("SELECT Sb_Derece, Sb_Kademe, Sb_Gosterge FROM Sabit_Gosterge_EkGosterge "
                                              "WHERE Sb_Ay = ? AND Sb_Tipi = ?"),
                               {ay, QString::fromLatin1(kGostergeTipi)});
       c.next();) {
    const int derece = tamsayi(c.value(0));
    const int kademe = tamsayi(c.value(1));
    // Guards the array index: a row with a Null grade or step reads as 0 and is ignored, as is one
    // beyond the table's size.
    if (derece >= 1 && derece <= kDereceSayisi && kademe >= 1 && kademe <= kKademeSayisi)
      t[derece - 1][kademe - 1] = tamsayi(c.value(2));
  }
  return t;
}

// Writes the whole grid, zeros included. The month isn't cleared first, because the table is also
// keyed by Sb_Tipi and rows of another type must stay.
void GostergeleriYaz(const db::Database& db, int ay, const GostergeTablosu& tablo) {
  ayDenetle(ay);
  const QString tip = QString::fromLatin1(kGostergeTipi);
  db::UnitOfWork is(db);
  for (int d = 1; d <= kDereceSayisi; ++d) {
    for (int k = 1; k <= kKademeSayisi; ++k) {
      const int deger = tablo[d - 1][k - 1];
      // Update first, insert only when no row matched. SQLite counts matched rows even if the
      // value stays the same, so saving an unchanged grid adds no duplicates.
      if (db.execute(QStringLiteral("UPDATE Sabit_Gosterge_EkGosterge SET Sb_Gosterge = ? WHERE Sb_Ay = ? "
                                    "AND Sb_Tipi = ? AND Sb_Derece = ? AND Sb_Kademe = ?"),
                     {deger, ay, tip, d, k}) == 0)
        db.execute(QStringLiteral("INSERT INTO Sabit_Gosterge_EkGosterge (Sb_Ay, Sb_Tipi, Sb_Derece, Sb_Kademe, "
                                  "Sb_Gosterge) VALUES (?, ?, ?, ?, ?)"),
                   {ay, tip, d, k, deger});
    }
  }
  is.commit();
}

// ---- allowance names ------------------------------------------------------------------------------

void TazminatIsimleriniKopyala(const db::Database& db, int kaynakAy, int hedefAy) {
  ayDenetle(kaynakAy);
  ayDenetle(hedefAy);
  // Needed for more than speed: with equal months the delete below would remove the very rows to
  // be copied.
  if (kaynakAy == hedefAy) return;
  const QString tablo = QStringLiteral("Sabit_Tazminat_Isimleri");
  // The column list comes from the table itself, so columns this code doesn't name are copied as
  // well. A missing table throws before anything is deleted.
  const auto info = db::readTable(db, tablo);
  if (!info)
    throw db::DbError(db::DbError::Kind::NoSuchObject, db.filePath(), {}, QStringLiteral("Tablo yok: %1").arg(tablo));
  QStringList hedef, kaynak;
  for (const db::ColumnInfo& c : info->columns) {
    // Counter columns are left out so that the new rows get numbers of their own instead of
    // repeating the source's.
    if (c.type == db::ColumnType::Counter) continue;
    const QString q = db::quoteIdentifier(c.name);
    hedef << q;
    // The month column is replaced by a parameter. For columns Sb_Ay and X the statement reads
    // INSERT (Sb_Ay, X) SELECT ?, X, so the target month must be bound first and the source month,
    // for the WHERE, second.
    kaynak << (c.name.compare(QStringLiteral("Sb_Ay"), Qt::CaseInsensitive) == 0 ? QStringLiteral("?") : q);
  }
  db::UnitOfWork is(db);
  ayiSil(db, tablo, hedefAy);
  db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE Sb_Ay = ? ORDER BY rowid")
                 .arg(db::quoteIdentifier(tablo), hedef.join(QStringLiteral(", ")), kaynak.join(QStringLiteral(", "))),
             {hedefAy, kaynakAy});
  is.commit();
}

// ---- contract-pay bands -------------------------------------------------------------------------

std::vector<SozlesmeYilOrani> SozlesmeYilOranlariOku(const db::Database& sabitDb) {
  std::vector<SozlesmeYilOrani> s;
  for (db::Cursor c = sabitDb.query(
           QStringLiteral("SELECT Sira, Baslangic, Bitis, Oran FROM SozlesmeYilOranlari ORDER BY Sira, rowid"));
       c.next();)
    s.push_back({tamsayi(c.value(0)), sayi(c.value(1)), sayi(c.value(2)), sayi(c.value(3))});
  return s;
}

// Replaces the whole table, which has no month column, and returns the number of bands stored.
int SozlesmeYilOranlariYaz(const db::Database& sabitDb, const std::vector<SozlesmeYilOrani>& gridSatirlari) {
  db::UnitOfWork is(sabitDb);
  sabitDb.execute(QStringLiteral("DELETE FROM SozlesmeYilOranlari"));
  int sira = 0;
  for (const SozlesmeYilOrani& b : gridSatirlari) {
    // A band needs a positive end and a positive rate; a start of 0 is fine. Written as a negated
    // test, it also drops a NaN.
    if (!(b.Bitis > 0 && b.Oran > 0)) continue;
    // Numbers the kept bands afresh and ignores the Sira in the grid row: if the second of three
    // rows is dropped, the others are stored as 1 and 2.
    ++sira;
    sabitDb.execute(
        QStringLiteral("INSERT INTO SozlesmeYilOranlari (Sira, Baslangic, Bitis, Oran) VALUES (?, ?, ?, ?)"),
        {sira, b.Baslangic, b.Bitis, b.Oran});
  }
  is.commit();
  return sira;
}

}  // namespace Sabitler
