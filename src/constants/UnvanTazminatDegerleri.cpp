/*
 * Reads and writes one title's allowance values of a month as a grid of grades by allowance
 * columns, with one database row behind each cell. A caller first loads the month's columns with
 * TazminatSutunlariOku; their letters then decide, through HarfinDegerSutunu, which of the three
 * value columns a cell is read from or written to. Reading and writing must therefore be given the
 * same column array, or a value lands in a column the reader does not look at. Both writers send
 * their cells through hucreYaz inside one unit of work and differ in whether the other two value
 * columns are cleared.
 */
#include "constants/UnvanTazminatDegerleri.h"

#include "common/Okuyucular.h"
#include "platform/db/UnitOfWork.h"

namespace SabitIzgara {

namespace db = mvx::db;

DegerSutunu HarfinDegerSutunu(const QString& harf) {
  // Trimming and upper-casing come first, so " o" selects the same column as "O".
  const QString h = harf.trimmed().toUpper();
  if (h == u"P" || h == u"E" || h == u"G" || h == u"C") return DegerSutunu::Puan;
  if (h == u"O" || h == u"A" || h == u"B") return DegerSutunu::Oran;
  return DegerSutunu::Tutar;
}

QString DegerSutunuAdi(DegerSutunu sutun) {
  switch (sutun) {
    case DegerSutunu::Puan: return QStringLiteral("Sb_Puan");
    case DegerSutunu::Oran: return QStringLiteral("Sb_Oran");
    case DegerSutunu::Tutar: break;
  }
  // Tutar leaves the switch by its break and ends here, so each path returns a column name.
  return QStringLiteral("Sb_Tutar");
}

QString TazminatSutunu::baslik() const { return ad + QStringLiteral(" (") + harf + u')'; }

TazminatSutunlari TazminatSutunlariOku(const db::Database& bordroDb, int ay) {
  TazminatSutunlari sutunlar;
  db::Cursor c = bordroDb.query(QStringLiteral("SELECT Sb_Taz_Sira, Sb_Tazminat_Adi, Sb_Taz_Tip FROM "
                                               "Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? ORDER BY Sb_Taz_Sira"),
                                {ay});
  while (c.next()) {
    const qint64 sira = MGenel::NullToCurrency(c.value(0)).wholePart();
    // The range test comes before the array access: number 1 goes to index 0, 10 to index 9, and
    // 11 is passed over. If two rows carry the same number, the one read later replaces the
    // earlier. A number without a row leaves its entry std::nullopt.
    if (sira < 1 || sira > kTazminatSutunSayisi) continue;
    sutunlar[size_t(sira - 1)] =
        TazminatSutunu{MGenel::NullToTrimmedString(c.value(1)), MGenel::NullToTrimmedString(c.value(2))};
  }
  return sutunlar;
}

QStringList GorevKodlariOku(const db::Database& sabitDb, const QString& gorevGrubu) {
  QStringList kodlar;
  db::Cursor c = sabitDb.query(
      QStringLiteral("SELECT GorevKodu FROM GorevTanimlari WHERE GorevGrubu = ? ORDER BY GorevSiraNo"),
      {gorevGrubu.trimmed()});
  while (c.next()) {
    const QString kod = MGenel::NullToTrimmedString(c.value(0));
    if (!kod.isEmpty()) kodlar << kod;
  }
  return kodlar;
}

UnvanDegerleri UnvanDegerleriOku(const db::Database& bordroDb, int ay, const QString& unvan,
                                 const TazminatSutunlari& sutunlar) {
  UnvanDegerleri degerler{};
  for (int i = 1; i <= kTazminatSutunSayisi; ++i) {
    const auto& sutun = sutunlar[size_t(i - 1)];
    // A column without heading is not queried; its 20 cells stay std::nullopt.
    if (!sutun) continue;
    const DegerSutunu hangisi = HarfinDegerSutunu(sutun->harf);
    db::Cursor c = bordroDb.query(
        QStringLiteral("SELECT Sb_Derece, Sb_Puan, Sb_Oran, Sb_Tutar FROM Sabit_UnvanTazminat_Bilgileri "
                       "WHERE Sb_Ay = ? AND Sb_Unvan = ? AND Sb_Taz_Sira = ? ORDER BY Sb_Derece"),
        {ay, unvan.trimmed(), i});
    while (c.next()) {
      const qint64 derece = MGenel::NullToCurrency(c.value(0)).wholePart();
      if (derece < 1 || derece > kUnvanDereceSayisi) continue;
      const Para puan = MGenel::NullToCurrency(c.value(1));
      const Para oran = MGenel::NullToCurrency(c.value(2));
      const Para tutar = MGenel::NullToCurrency(c.value(3));
      // A row is taken as empty when all three values are 0, not just the one its letter selects.
      // With Sb_Puan 5, Sb_Oran 0 and the letter "O" the cell becomes 0, not std::nullopt.
      if (puan.isZero() && oran.isZero() && tutar.isZero()) continue;
      degerler[size_t(derece - 1)][size_t(i - 1)] =
          hangisi == DegerSutunu::Puan ? puan : hangisi == DegerSutunu::Oran ? oran : tutar;
    }
  }
  return degerler;
}

namespace {

// The value bound into its column: points and rates are Double columns, amounts Currency.
QVariant baglanacak(DegerSutunu sutun, const std::optional<Para>& deger) {
  // An empty cell is stored as 0, so after a save an empty cell and a typed 0 can no longer be
  // told apart.
  const Para p = deger.value_or(Para());
  return sutun == DegerSutunu::Tutar ? QVariant::fromValue(p) : QVariant(p.toDouble());
}

// Writes one cell of the title: an existing row gets `sifirla` ? all three values 0 and then its
// letter's column : only its letter's column; a missing row is added with zeros besides.
void hucreYaz(const db::Database& bordroDb, int ay, const QString& unvan, int sira, int derece, DegerSutunu sutun,
              const std::optional<Para>& deger, bool sifirla) {
  const QString ad = DegerSutunuAdi(sutun);  // one of three fixed names
  // A placeholder can stand for a value but not for a column name, so the name is put into the
  // statement's text.
  const QString kume = sifirla ? QStringLiteral("Sb_Puan = 0, Sb_Oran = 0, Sb_Tutar = 0, %1 = ?").arg(ad)
                               : QStringLiteral("%1 = ?").arg(ad);
  const QVariant v = baglanacak(sutun, deger);
  // The count of changed rows chooses between the statements: 0 means that this month, allowance,
  // title and grade have no row yet, and the insert below adds it.
  const qint64 degisen = bordroDb.execute(
      QStringLiteral("UPDATE Sabit_UnvanTazminat_Bilgileri SET %1 "
                     "WHERE Sb_Ay = ? AND Sb_Taz_Sira = ? AND Sb_Unvan = ? AND Sb_Derece = ?")
          .arg(kume),
      {v, ay, sira, unvan, derece});
  if (degisen > 0) return;
  // The zeros have the same types as baglanacak gives its values: double for points and rates,
  // Para for the amount. The assignment below then replaces the one that belongs to the letter.
  QVariant puan = 0.0, oran = 0.0, tutar = QVariant::fromValue(Para());
  (sutun == DegerSutunu::Puan ? puan : sutun == DegerSutunu::Oran ? oran : tutar) = v;
  bordroDb.execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri "
                                  "(Sb_Ay, Sb_Unvan, Sb_Taz_Sira, Sb_Derece, Sb_Puan, Sb_Oran, Sb_Tutar) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {ay, unvan, sira, derece, puan, oran, tutar});
}

}  // namespace

void UnvanDegerleriYaz(const db::Database& bordroDb, int ay, const QString& unvan, const TazminatSutunlari& sutunlar,
                       const UnvanDegerleri& degerler) {
  const QString u = unvan.trimmed();
  db::UnitOfWork is(bordroDb);
  for (int i = 1; i <= kTazminatSutunSayisi; ++i) {
    const auto& sutun = sutunlar[size_t(i - 1)];
    // The stored rows of a column without heading are left as they are.
    if (!sutun) continue;
    const DegerSutunu hangisi = HarfinDegerSutunu(sutun->harf);
    // Empty cells are written as well, so values the title held before under a headed column are
    // overwritten with 0.
    for (int g = 1; g <= kUnvanDereceSayisi; ++g)
      hucreYaz(bordroDb, ay, u, i, g, hangisi, degerler[size_t(g - 1)][size_t(i - 1)], true);
  }
  is.commit();
}

void UnvanHucreleriniYaz(const db::Database& bordroDb, int ay, const QString& unvan, const TazminatSutunlari& sutunlar,
                         const UnvanDegerleri& degerler) {
  const QString u = unvan.trimmed();
  db::UnitOfWork is(bordroDb);
  for (int i = 1; i <= kTazminatSutunSayisi; ++i) {
    const auto& sutun = sutunlar[size_t(i - 1)];
    // Unlike UnvanDegerleriYaz, this one does not skip a column without heading, so each call
    // writes all 10 x 20 = 200 cells. Since nothing is cleared first, a value stored under a
    // column's former letter stays in its own value column.
    const DegerSutunu hangisi = sutun ? HarfinDegerSutunu(sutun->harf) : DegerSutunu::Tutar;
    for (int g = 1; g <= kUnvanDereceSayisi; ++g)
      hucreYaz(bordroDb, ay, u, i, g, hangisi, degerler[size_t(g - 1)][size_t(i - 1)], false);
  }
  is.commit();
}

}  // namespace SabitIzgara
