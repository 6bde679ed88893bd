/*
 * Fills the institution grid from Okullar and turns the ticks on it into the institutions a run
 * goes through. KurumlariYukle writes the rows and a map from number to identity into the same
 * ListeSecimi that KurumSecimKurali later reads. The rule keeps only a pointer to it and no ticks
 * of its own, so that object must outlive the rule. isaretliKurumlar joins each ticked row with
 * the identity stored under its number.
 */
#include "common/KurumSecimKurali.h"

#include "common/KurumKimligi.h"
#include "common/Okuyucular.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/text/Regional.h"

namespace mvx::liste {

void KurumlariYukle(const mvx::db::Database& sabitDb, ListeSecimi& secim, const KurumYukleme& y) {
  mvx::grid::Sheet& s = secim.tablo();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  s.setMaxRows(0);
  // Cleared before the query runs: if reading throws, the rows added so far stand without
  // identities instead of beside those of the previous fill.
  secim.kurumKimlikleriniAyarla({});
  // Each row's identity is read with its number and name, so the run expects at each number the
  // institution listed there (a list not yet given identities: known by its name).
  const bool kimlikli = mvx::db::columnExists(sabitDb, QStringLiteral("Okullar"), Numaralama::kKimlikSutunu);
  // The identity, or NULL in its place, always takes column 2, so the optional e-mail address
  // stays at column 3.
  const QString sorgu = QStringLiteral("SELECT OkulNo, OkulAdi, %1%2 FROM Okullar ORDER BY %3")
                            .arg(kimlikli ? Numaralama::kKimlikSutunu : QStringLiteral("NULL"),
                                 y.epostaSutunu > 0 ? QStringLiteral(", OkulEmailAdresi") : QString(),
                                 y.noSirali ? QStringLiteral("OkulNo") : QStringLiteral("OkulAdi"));
  QHash<int, QString> kimlikler;
  for (mvx::db::Cursor c = sabitDb.query(sorgu); c.next();) {
    const int r = secim.satirEkle(true);
    const QString no = mvx::text::formatGeneral(MGenel::NullToCurrency(c.value(0)));
    s.setText(r, y.noSutunu, no);
    s.setText(r, y.adSutunu, MGenel::NullToTrimmedString(c.value(1)));
    bool sayi = false;
    const int n = no.toInt(&sayi);
    // Identities are keyed by number, not by row, so sorting the grid afterwards cannot detach
    // them. For a repeated number the last row read wins.
    if (sayi) kimlikler.insert(n, c.value(2).toString().trimmed());
    if (y.epostaSutunu > 0) s.setText(r, y.epostaSutunu, MGenel::NullToTrimmedString(c.value(3)));
  }
  secim.kurumKimlikleriniAyarla(std::move(kimlikler));
  if (!y.noSirali && s.maxRows() > 0) secim.sirala(y.adSutunu);
}

KurumSecimKurali::KurumSecimKurali(ListeSecimi& secim, int noSutunu, int adSutunu)
    : secim_(&secim), noSutunu_(noSutunu), adSutunu_(adSutunu) {}

KurumSecimKurali::Aralik KurumSecimKurali::tumAralik() const {
  // An empty grid gives "1" .. "0".
  return {QStringLiteral("1"), QString::number(secim_->tablo().maxRows())};
}

KurumSecimKurali::Aralik KurumSecimKurali::tumuIsaretli() {
  secim_->tumunuIsaretle(true);
  return tumAralik();
}

KurumSecimKurali::Aralik KurumSecimKurali::tumuIsaretsiz(const Aralik& simdiki) {
  secim_->tumunuIsaretle(false);
  return {QStringLiteral("0"), simdiki.bitis};
}

void KurumSecimKurali::araligiUygula(const Aralik& aralik) {
  secim_->araligiUygula(aralik.baslangic, aralik.bitis, ListeSecimi::KilitliHucre::Atla);
}

QList<KurumDongusu::Kurum> KurumSecimKurali::isaretliKurumlar() const {
  const mvx::grid::Sheet& s = secim_->tablo();
  QList<KurumDongusu::Kurum> sonuc;
  for (int satir : secim_->isaretliSatirlar()) {
    bool sayi = false;
    // The flag tells an empty cell from a real 0, since toInt returns 0 for both.
    const int no = s.text(satir, noSutunu_).trimmed().toInt(&sayi);
    if (!sayi) continue;  // a filler row
    sonuc.append({no, s.text(satir, adSutunu_).trimmed(), secim_->kurumKimligi(no)});
  }
  return sonuc;
}

QList<int> KurumSecimKurali::isaretliNumaralar() const {
  QList<int> numaralar;
  for (const KurumDongusu::Kurum& k : isaretliKurumlar()) numaralar.append(k.no);
  return numaralar;
}

}  // namespace mvx::liste
