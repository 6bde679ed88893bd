/*
 * Keeps the officer's ticks and copy counts for a fixed list of wizard rows. A stored row is
 * matched to its designed row by place alone (ListeAltSira 1 is index 0), so the order of the list
 * is part of the stored format. Reading lays stored values over a copy of the list; writing stores
 * them back under the same places.
 */
#include "bulk/SihirbazAyarlari.h"

#include "common/Okuyucular.h"
#include "platform/db/UnitOfWork.h"

namespace TopluIslemlerSihirbazi {

const QList<Satir>& Satirlar() {
  // Inserting or moving a row here would hand the stored ticks and copies to a different
  // operation; kSatirSayisi must match the row count too.
  static const QList<Satir> satirlar{
      {QStringLiteral("EK DERS HESAPLA"), true, 0},
      {QStringLiteral("SGK EBİLDİRGE XML"), true, 0},
      {QStringLiteral("SGK PRİM LİSTESİ"), false, 2},
      {QStringLiteral("EK DERS BORDROSU"), true, 2},
      {QStringLiteral("EK DERS ÇİZELGESİ"), true, 2},
      {QStringLiteral("ÖDEME EMRİ BELGESİ"), true, 2},
      {QStringLiteral("İCRA VE NAFAKA LİSTESİ"), true, 2},
      {QStringLiteral("ASGARİ GEÇİM İNDİRİMİ LİSTESİ"), true, 2},
      {QStringLiteral("ASGARİ GEÇİM İNDİRİMİ EŞ ÇOCUK"), true, 2},
      {QStringLiteral("PERSONEL TAHAKKUK BİLDİRİMİ"), false, 2},
      {QStringLiteral("BANKA LİSTESİ"), true, 2},
      {QStringLiteral("BES LİSTESİ"), true, 2},
      {QStringLiteral("HARCAMA TALİMATI"), true, 2}};
  return satirlar;
}

QList<Satir> AyarlariOku(const mvx::db::Database& sabitDb) {
  QList<Satir> l = Satirlar();
  try {
    for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT ListeAltSira, ListeIsaretli, ListeNushaSayisi FROM "
                                                          "ListeBilgileri WHERE ListeAdi = ?"),
                                           {kAd});
         c.next();) {
      const int sira = int(MGenel::NullToCurrency(c.value(0)).wholePart());
      // Keeps the index below within the list: a stored place of 0 or 14 is passed over.
      if (sira < 1 || sira > kSatirSayisi) continue;
      Satir& s = l[sira - 1];
      s.isaretli = MGenel::NullToTrimmedString(c.value(1)) == QLatin1String("1");
      const int nusha = int(MGenel::NullToCurrency(c.value(2)).wholePart());
      s.nusha = nusha == 0 ? 1 : nusha;
    }
  } catch (const std::exception&) {
    // Rows already overlaid before the error are dropped as well, so the result is not a mixture.
    return Satirlar();  // no settings table: the rows as designed
  }
  return l;
}

void AyarlariYaz(const mvx::db::Database& sabitDb, const QList<Satir>& satirlar) {
  try {
    mvx::db::UnitOfWork is(sabitDb);
    for (int i = 0; i < satirlar.size() && i < kSatirSayisi; ++i) {
      const Satir& s = satirlar.at(i);
      const int nusha = s.nusha <= 0 ? 2 : s.nusha;
      const QString isaret = s.isaretli ? QStringLiteral("1") : QStringLiteral("0");
      // An update that touches no row means the place was not stored yet, so it is inserted.
      if (sabitDb.execute(QStringLiteral("UPDATE ListeBilgileri SET ListeIsaretli = ?, ListeNushaSayisi = ? "
                                         "WHERE ListeAdi = ? AND ListeAltSira = ?"),
                          {isaret, nusha, kAd, i + 1}) == 0)
        sabitDb.execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeIsaretli, "
                                       "ListeNushaSayisi) VALUES (?, ?, ?, ?)"),
                        {kAd, i + 1, isaret, nusha});
    }
    is.commit();
  } catch (const std::exception&) {
    // The settings are a convenience: a database that cannot keep them keeps the designed rows.
  }
}

}  // namespace TopluIslemlerSihirbazi
