/*
 * Reads and stores a list's copy count and loads the approval blocks it prints. Lookups in
 * ListeBilgileri share one statement ordered by ListeAltSira, then rowid, so reading and storing
 * settle on the same row when a list has several. Reads answer a DbError with defaults, while
 * nushaSayisiKaydet lets it through. onaylariYukle combines the ticks from the shared database
 * with the month's texts from the payroll database.
 */
#include "common/ListeBilgileri.h"

#include "common/Okuyucular.h"
#include "platform/db/DbError.h"

#include <limits>

using mvx::db::Database;

namespace mvx::liste {

QString OnayMetinleri::satir(int slot, int satirNo) const {
  if (slot < 1 || slot > 5 || satirNo < 1 || satirNo > 3) return {};
  return slotlar[size_t(slot - 1)][size_t(satirNo - 1)];
}

namespace ListeBilgisi {

namespace {

// The list's own row: the lowest sub-number.
const QString kListeSatiri = QStringLiteral(
    "SELECT %1 FROM ListeBilgileri WHERE ListeAdi = ? ORDER BY ListeAltSira, rowid LIMIT 1");

}  // namespace

int nushaSayisiOku(const Database& sabitDb, const QString& listeAdi) {
  try {
    const QVariant nusha =
        sabitDb.lookup(kListeSatiri.arg(QStringLiteral("ListeNushaSayisi")), {listeAdi.trimmed()});
    // Null and text that is no number both come out of toInt as 0, which the next line turns into
    // 1 along with negative values.
    const int n = nusha.isValid() ? nusha.toInt() : 0;
    return n > 0 ? n : 1;
  } catch (const mvx::db::DbError&) {
    return 1;  // no settings table yet: the designed single copy
  }
}

int nushaSayisiKaydet(const Database& sabitDb, const QString& listeAdi, const QString& kutuMetni) {
  bool sayi = false;
  const qint64 okunan = kutuMetni.trimmed().toLongLong(&sayi);
  // The limit is applied in 64 bits before narrowing: "40000" is stored as 32767, "-2" as 1.
  // Digits too many for qint64 fail to parse and also give 1.
  const int nusha = !sayi || okunan < 1 ? 1 : int(std::min<qint64>(okunan, std::numeric_limits<qint16>::max()));
  const QString ad = listeAdi.trimmed();
  // Fetching the rowid first lets the UPDATE touch one row only, even when the list has several
  // sub-numbers.
  const QVariant satir = sabitDb.lookup(kListeSatiri.arg(QStringLiteral("rowid")), {ad});
  if (satir.isValid())
    sabitDb.execute(QStringLiteral("UPDATE ListeBilgileri SET ListeNushaSayisi = ? WHERE rowid = ?"),
                    {nusha, satir});
  else
    sabitDb.execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeNushaSayisi, "
                                   "ListeIsaretli) VALUES (?, 0, ?, 1)"),
                    {ad, nusha});
  return nusha;
}

std::array<bool, 5> onaySecimleri(const Database& sabitDb, const QString& listeAdi) {
  std::array<bool, 5> secili{};
  try {
    mvx::db::Cursor c = sabitDb.query(
        kListeSatiri.arg(QStringLiteral("ListeOnay1, ListeOnay2, ListeOnay3, ListeOnay4, ListeOnay5")),
        {listeAdi.trimmed()});
    if (c.next())
      for (int k = 0; k < 5; ++k) secili[size_t(k)] = MGenel::NullToBoolean(c.value(k));
  } catch (const mvx::db::DbError&) {
    secili.fill(false);  // what cannot be read stays unticked
  }
  return secili;
}

std::array<QString, 3> onaySatirlari(const QString& metin) {
  // A text of 35 characters gives its first 30, the remaining 5 and an empty third line. Padding
  // does not shorten a longer text; the cuts below simply end at 90.
  const QString t = metin.trimmed().leftJustified(90, u' ');
  return {t.mid(0, 30).trimmed(), t.mid(30, 30).trimmed(), t.mid(60, 30).trimmed()};
}

OnayMetinleri onaylariYukle(const Database& sabitDb, const Database& bordroDb, const QString& listeAdi,
                            int ay) {
  OnayMetinleri onaylar;
  const std::array<bool, 5> secili = onaySecimleri(sabitDb, listeAdi);
  try {
    mvx::db::Cursor c = bordroDb.query(
        QStringLiteral("SELECT SB_ONAY1, SB_ONAY2, SB_ONAY3, SB_ONAY4, SB_ONAY5 FROM Sabit_Bilgiler "
                       "WHERE Sb_Ay = ? LIMIT 1"),
        {ay});
    // Without a row for the month sayi stays 0, even when blocks are ticked.
    if (!c.next()) return onaylar;
    for (int k = 0; k < 5; ++k) {
      if (!secili[size_t(k)]) continue;
      // sayi is both the next free index and the count: with blocks 2 and 4 ticked, SB_ONAY2 goes
      // to index 0, SB_ONAY4 to index 1, and sayi ends at 2. A ticked block with an empty text
      // still takes a slot.
      onaylar.slotlar[size_t(onaylar.sayi++)] = onaySatirlari(MGenel::NullToTrimmedString(c.value(k)));
    }
  } catch (const mvx::db::DbError&) {
    // A payroll database without the month's constants prints empty approval lines.
  }
  return onaylar;
}

}  // namespace ListeBilgisi

}  // namespace mvx::liste
