/*
 * Reads, edits and resets one month's indicator grid, with every query limited to the single type
 * held in kTip. Reading and the template load both place rows through yerlestir, which takes its
 * indexes from GostergeHucresi and so cannot leave the array. A cell edit changes one row, while
 * the template load replaces the month's rows of that type. No state is kept between calls, so a
 * caller that needs the stored grid reads it again.
 */
#include "constants/GostergeIzgarasi.h"

#include <vector>

#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "constants/TanimTablosu.h"
#include "platform/db/UnitOfWork.h"

namespace SabitIzgara {

namespace db = mvx::db;
using Sabitler::kDereceSayisi;
using Sabitler::kGostergeTipi;
using Sabitler::kKademeSayisi;

namespace {

const QString kTip = QString::fromLatin1(kGostergeTipi);
// A month's rows of one indicator type.
const Sabitler::TanimTablosu kAylikGostergeler{
    "Sabit_Gosterge_EkGosterge", {"Sb_Ay", "Sb_Tipi"}, {"Sb_Derece", "Sb_Kademe", "Sb_Gosterge", "Sb_EkGosterge"}};

qlonglong tamSayi(const QVariant& v) { return qlonglong(MGenel::NullToCurrency(v).wholePart()); }

void yerlestir(GostergeIzgarasi& tablo, const QVariant& derece, const QVariant& kademe, const QVariant& gosterge) {
  // Grade 25 with step 0, for example, becomes row 20 and column 9, that is tablo[19][8].
  const GostergeKonumu k = GostergeHucresi(int(MGenel::NullToCurrency(derece).wholePart()),
                                           int(MGenel::NullToCurrency(kademe).wholePart()));
  tablo[size_t(k.satir - 1)][size_t(k.sutun - 1)] = MGenel::NullToCurrency(gosterge).wholePart();
}

}  // namespace

GostergeKonumu GostergeHucresi(int derece, int kademe) {
  // Values that are too small go to the last row or column just like values that are too large.
  return {derece >= 1 && derece <= kDereceSayisi ? derece : kDereceSayisi,
          kademe >= 1 && kademe <= kKademeSayisi ? kademe : kKademeSayisi};
}

GostergeIzgarasi GostergeIzgarasiOku(const db::Database& bordroDb, int ay) {
  GostergeIzgarasi tablo{};
  // The order decides which row wins a shared cell: a grade 0 is read before grade 20 and gives
  // way to it, while a grade 21 is read later and replaces it.
  db::Cursor c = bordroDb.query(
      QStringLiteral("SELECT Sb_Derece, Sb_Kademe, Sb_Gosterge FROM Sabit_Gosterge_EkGosterge "
                     "WHERE Sb_Ay = ? AND Sb_Tipi = ? ORDER BY Sb_Derece, Sb_Kademe"),
      {ay, kTip});
  while (c.next()) yerlestir(tablo, c.value(0), c.value(1), c.value(2));
  return tablo;
}

void GostergeHucresiKaydet(const db::Database& bordroDb, int ay, int derece, int kademe, qint64 gosterge) {
  db::UnitOfWork is(bordroDb);
  const qint64 degisen = bordroDb.execute(
      QStringLiteral("UPDATE Sabit_Gosterge_EkGosterge SET Sb_Gosterge = ? "
                     "WHERE Sb_Ay = ? AND Sb_Tipi = ? AND Sb_Derece = ? AND Sb_Kademe = ?"),
      {qlonglong(gosterge), ay, kTip, derece, kademe});
  // No row changed means the cell has no row yet. An existing row keeps its Sb_EkGosterge, since
  // the update sets the indicator alone.
  if (degisen == 0)
    bordroDb.execute(QStringLiteral("INSERT INTO Sabit_Gosterge_EkGosterge "
                                    "(Sb_Ay, Sb_Tipi, Sb_Derece, Sb_Kademe, Sb_Gosterge, Sb_EkGosterge) "
                                    "VALUES (?, ?, ?, ?, ?, 0)"),
                     {ay, kTip, derece, kademe, qlonglong(gosterge)});
  is.commit();
}

// 12.5 gives 13 and -12.5 gives -13; after the rounding wholePart has no fraction left to cut.
qint64 GostergeDegeri(const Para& yazilan) { return yazilan.roundHalfAwayFromZero(0).wholePart(); }

GostergeVarsayilanSonucu GostergeVarsayilanlariniYukle(const db::Database& bordroDb, int ay) {
  GostergeVarsayilanSonucu sonuc;
  const std::optional<QString> yol = genelmodule::SablonBul(QStringLiteral("BORDRO.MDX"));
  if (!yol) return sonuc;
  sonuc.sablonVar = true;

  struct Satir {
    QVariant derece, kademe, tipi, gosterge, ekGosterge;
  };
  // The rows are copied out so that the cursor and then the template are closed at the end of the
  // block, before the month is written.
  std::vector<Satir> satirlar;
  {
    const db::ScopedDatabase sablon(QStringLiteral("GostergeVarsayilanSablonu"), *yol);
    db::Cursor c = sablon.db().query(
        QStringLiteral("SELECT Sb_Derece, Sb_Kademe, Sb_Tipi, Sb_Gosterge, Sb_EkGosterge "
                       "FROM Sabit_Gosterge_EkGosterge WHERE Sb_Tipi = ? AND Sb_Ay = 1 AND Sb_Ay IS NOT NULL"),
        {kTip});
    while (c.next()) satirlar.push_back({c.value(0), c.value(1), c.value(2), c.value(3), c.value(4)});
  }
  // sablonVar is already true here while yuklendi is still false, which lets the caller tell an
  // empty template from one that was not found.
  if (satirlar.empty()) return sonuc;

  // Only this table's type is replaced: the month's other indicator types are not the template's
  // to overwrite.
  QList<QVariantList> yeni;
  for (const Satir& s : satirlar) {
    // The values must follow the column order of kAylikGostergeler. Grade and step are stored as
    // the template has them; only the returned grid moves outliers to the last row or column.
    yeni.append({tamSayi(s.derece), tamSayi(s.kademe), tamSayi(s.gosterge), tamSayi(s.ekGosterge)});
    yerlestir(sonuc.tablo, s.derece, s.kademe, s.gosterge);
  }
  Sabitler::TanimSatirlariniYenile(bordroDb, kAylikGostergeler, {ay, kTip}, yeni);
  sonuc.yuklendi = true;
  return sonuc;
}

}  // namespace SabitIzgara
