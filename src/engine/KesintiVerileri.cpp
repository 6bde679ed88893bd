/*
 * Fills the union definitions, the OYAK rates of one duty group and a few month values from the
 * period's databases, and answers lookups in the two maps. Loader and lookups pass names through
 * the same TanimAnahtari, so both sides must keep using it or stored entries are no longer found.
 * Each map is cleared before it is filled, so a second load keeps nothing of the first.
 */
#include "engine/KesintiVerileri.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "engine/SendikaBes.h"
#include "platform/db/Schema.h"

namespace Hesaplama {

const SendikaTanimi* AyVerileri::Sendika(const QString& ad) const {
  const auto it = Sendikalar.constFind(TanimAnahtari(ad));
  // The pointer leads into the map itself, so it must not be kept across a new load, which clears
  // the map.
  return it == Sendikalar.constEnd() ? nullptr : &*it;
}

// An unknown duty gives a zero Para, which OyakKesintisiHesapla takes as the sign to use the
// month's general rate.
Para AyVerileri::OyakOrani(const QString& gorev) const { return OyakOranlari.value(TanimAnahtari(gorev)); }

void KesintiVerileriniYukle(const Donem& donem, int ay, AyVerileri& v) {
  // The union table's columns belong to the deductions part: a shared database that lacks some
  // reads them as empty.
  v.Sendikalar.clear();
  const QString sendika = QStringLiteral("Sendika_Bilgileri");
  // Without the name column there is no key to store under, so the map stays empty and Sendika()
  // returns nullptr for every name.
  if (mvx::db::columnExists(donem.SabitDb, sendika, QStringLiteral("Sendika_Adi"))) {
    QStringList sutunlar;
    for (const char* s : {"Sendika_Adi", "Sendika_Kodu", "Kesinti_Tipi", "Sendika_Orani", "Sendika_Tutari"}) {
      const QString ad = QString::fromLatin1(s);
      // NULL holds the place of a missing column, so the positions 0 to 4 read below stay the same
      // whatever the table has.
      sutunlar << (mvx::db::columnExists(donem.SabitDb, sendika, ad) ? ad : QStringLiteral("NULL"));
    }
    for (mvx::db::Cursor c = donem.SabitDb.query(
             QStringLiteral("SELECT %1 FROM Sendika_Bilgileri ORDER BY rowid").arg(sutunlar.join(u',')));
         c.next();) {
      const QString ad = TanimAnahtari(MGenel::NullToTrimmedString(c.value(0)));
      if (ad.isEmpty() || v.Sendikalar.contains(ad)) continue;  // the first definition of a name counts
      SendikaTanimi t;
      t.Sendika_Kodu = qint32(MGenel::NullToCurrency(c.value(1)).toLongBankers());
      const QString tip = MGenel::NullToTrimmedString(c.value(2));
      const QChar ilk = tip.isEmpty() ? QChar(u'T') : tip.at(0);
      // Only a leading capital O or N is kept; an empty type or any other letter becomes T.
      t.Kesinti_Tipi = ilk == u'O' || ilk == u'N' ? ilk : QChar(u'T');
      t.Sendika_Orani = MGenel::NullToSingle(c.value(3));
      t.Sendika_Tutari = MGenel::NullToCurrency(c.value(4));
      v.Sendikalar.insert(ad, t);
    }
  }

  v.OyakOranlari.clear();
  for (mvx::db::Cursor c = donem.SabitDb.query(QStringLiteral("SELECT GorevKodu, OyakKesintiOrani FROM GorevTanimlari "
                                                              "WHERE GorevGrubu = ? ORDER BY rowid"),
                                               {qlonglong(MGenel::NullToCurrency(donem.GorevGrubu).toLongBankers())});
       c.next();) {
    const QString kod = TanimAnahtari(MGenel::NullToTrimmedString(c.value(0)));
    // The first row by rowid counts here too; a plain insert would let a later duplicate replace
    // it.
    if (!v.OyakOranlari.contains(kod)) v.OyakOranlari.insert(kod, MGenel::NullToCurrency(c.value(1)));
  }

  const std::vector<Sabitler::GelirVergisiDilimi> dilimler = Sabitler::GelirVergisiDilimleriOku(donem.BordroDb, donem.Ay);
  // Taken from the first bracket of the period's own month, and 0 when that month has none.
  v.AktifAyIlkDilimOrani = dilimler.empty() ? 0 : int(dilimler.front().Sb_Yuzde.toLongBankers());

  v.TerfiKoduVar = mvx::db::columnExists(donem.BordroDb, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_TerfiiKodu"));
  v.FazlaMesaiIstisnalariVar = FazlaMesaiIstisnalariVar(donem.BordroDb);
}

}  // namespace Hesaplama
