/*
 * Loads and saves a month's five approval texts and one list's choice among them, which lie in two
 * databases: the texts in the period's payroll file, the choice in the shared one. OnaylariYukle
 * gathers both into an Onaylar, and Kaydet later takes such a struct, hands each half to its own
 * writer inside one outer unit of work and reports what was written, which KayitNotu turns into a
 * sentence. Loading and saving the choice find the list's row through the same SELECT, so both
 * work on the same row.
 */
#include "payrolls/OnaySecimi.h"

#include <exception>

#include "common/Hata.h"
#include "common/ListeBilgileri.h"
#include "common/Okuyucular.h"
#include "constants/SabitKodlamalari.h"
#include "platform/db/UnitOfWork.h"

using mvx::db::Database;

namespace OnaySecimi {

namespace {

const QString kYukleRutini = QStringLiteral("Form_Onay:OnaylariYukle");
const QString kKaydetRutini = QStringLiteral("Form_Onay:OnaylariKaydet");

// The list's own row: the lowest sub-number, as printing reads it.
const QString kListeSatiri = QStringLiteral(
    "SELECT %1 FROM ListeBilgileri WHERE ListeAdi = ? ORDER BY ListeAltSira, rowid LIMIT 1");

// Without a row the function returns before touching the out parameters, so the caller's own
// defaults stand. The columns are read by position: 0 to 4 are the ticks, 5 is the centring flag,
// and a change to the column list must keep that order.
Secimler secimleriOku(const Database& sabitDb, const QString& listeAdi, bool* ortala, bool* var) {
  Secimler secili{};
  mvx::db::Cursor c = sabitDb.query(
      kListeSatiri.arg(QStringLiteral("ListeOnay1, ListeOnay2, ListeOnay3, ListeOnay4, ListeOnay5, ListeOnayOrtala")),
      {listeAdi.trimmed()});
  if (!c.next()) return secili;
  for (int k = 0; k < kBlokSayisi; ++k) secili[size_t(k)] = MGenel::NullToBoolean(c.value(k));
  // Only a value of exactly 1 counts as centred, which is what SecimleriKaydet writes; the ticks
  // go through the Boolean reader instead.
  if (ortala) *ortala = MGenel::NullToCurrency(c.value(5)) == Para(1);
  if (var) *var = true;
  return secili;
}

}  // namespace

int SeciliSayisi(const Secimler& secili) {
  int n = 0;
  for (bool s : secili) n += s ? 1 : 0;
  return n;
}

int Onaylar::seciliSayisi() const { return SeciliSayisi(secili); }

Onaylar OnaylariYukle(const Donem& donem, const QString& listeAdi) {
  Onaylar o;
  try {
    mvx::db::Cursor c = donem.BordroDb.query(
        QStringLiteral("SELECT SB_ONAY1, SB_ONAY2, SB_ONAY3, SB_ONAY4, SB_ONAY5 FROM Sabit_Bilgiler "
                       "WHERE Sb_Ay = ? LIMIT 1"),
        {donem.Ay});
    if (c.next()) {
      o.sabitSatiriVar = true;
      for (int k = 0; k < kBlokSayisi; ++k)
        o.metinler[size_t(k)] = mvx::liste::ListeBilgisi::onaySatirlari(MGenel::NullToTrimmedString(c.value(k)));
    }
    // The choice is read even when the month has no constants row, since it belongs to the list
    // and not to the month.
    o.secili = secimleriOku(donem.SabitDb, listeAdi, &o.ortala, nullptr);
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kYukleRutini);
  }
  return o;
}

int SeciliOnaySayisi(const Database& sabitDb, const QString& listeAdi) {
  try {
    return SeciliSayisi(secimleriOku(sabitDb, listeAdi, nullptr, nullptr));
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("Form_Onay:SeciliOnaySayisi"));
  }
}

// Trimming comes before the cut, so leading blanks do not use up the 30 places. "  MÜDÜR " is
// stored as MÜDÜR and 25 blanks; a trimmed line of 34 characters loses its last 4.
QString SatirHazirla(const QString& satir) {
  return satir.trimmed().left(kSatirGenisligi).leftJustified(kSatirGenisligi, u' ');
}

// The fixed width of each line is what lets the block be cut apart again at 1, 31 and 61; one
// shorter line would shift those after it.
QString BlokHazirla(const BlokMetni& satirlar) {
  QStringList l;
  for (const QString& s : satirlar) l << SatirHazirla(s);
  return Sabitler::OnayYaz(l);
}

bool MetinleriKaydet(const Donem& donem, const Metinler& metinler) {
  try {
    mvx::db::UnitOfWork is(donem.BordroDb);
    const QVariant satir =
        donem.BordroDb.lookup(QStringLiteral("SELECT rowid FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {donem.Ay});
    if (!satir.isValid()) return false;  // the texts belong to the month's constants: none, nothing to write
    donem.BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ?, SB_ONAY2 = ?, SB_ONAY3 = ?, "
                                          "SB_ONAY4 = ?, SB_ONAY5 = ? WHERE rowid = ?"),
                           {BlokHazirla(metinler[0]), BlokHazirla(metinler[1]), BlokHazirla(metinler[2]),
                            BlokHazirla(metinler[3]), BlokHazirla(metinler[4]), satir});
    is.commit();
    return true;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kKaydetRutini);
  }
}

void SecimleriKaydet(const Database& sabitDb, const QString& listeAdi, const Secimler& secili, bool ortala) {
  // The name is trimmed as in secimleriOku, otherwise a choice could be saved under a name that
  // loading does not look for.
  const QString ad = listeAdi.trimmed();
  try {
    mvx::db::UnitOfWork is(sabitDb);
    const QVariant satir = sabitDb.lookup(kListeSatiri.arg(QStringLiteral("rowid")), {ad});
    if (!satir.isValid())
      sabitDb.execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeNushaSayisi, "
                                     "ListeIsaretli) VALUES (?, 0, 1, 1)"),
                      {ad});
    // The new row's id must be taken right after the INSERT, before another one replaces it. From
    // here a found row and a new row share the same UPDATE, so the INSERT need not carry the
    // choice.
    const QVariant hedef = satir.isValid() ? satir : QVariant(sabitDb.lastInsertId());
    sabitDb.execute(QStringLiteral("UPDATE ListeBilgileri SET ListeOnaySayisi = ?, ListeOnayOrtala = ?, "
                                   "ListeOnay1 = ?, ListeOnay2 = ?, ListeOnay3 = ?, ListeOnay4 = ?, ListeOnay5 = ? "
                                   "WHERE rowid = ?"),
                    {SeciliSayisi(secili), ortala ? 1 : 0, secili[0], secili[1], secili[2], secili[3], secili[4],
                     hedef});
    is.commit();
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kKaydetRutini);
  }
}

KayitSonucu Kaydet(const Donem& donem, const QString& listeAdi, const Onaylar& onaylar, bool metinler, bool secim) {
  KayitSonucu kayit;
  try {
    // The month's texts and the list's choice: one transaction over both files.
    mvx::db::UnitOfWork is({donem.BordroDb, donem.SabitDb});
    // The texts are skipped when loading found no constants row. Even when they are tried, the
    // result comes from MetinleriKaydet, which looks the row up again and gives false if it is no
    // longer there.
    if (metinler && onaylar.sabitSatiriVar) kayit.metinler = MetinleriKaydet(donem, onaylar.metinler);
    if (secim) {
      SecimleriKaydet(donem.SabitDb, listeAdi, onaylar.secili, onaylar.ortala);
      kayit.secim = true;
    }
    is.commit();
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kKaydetRutini);
  }
  return kayit;
}

QString KayitNotu(const KayitSonucu& kayit, const QString& ayAdi, const Onaylar& onaylar) {
  const QString secim = QStringLiteral("bu listenin onay seçimi (%1 onay%2)")
                            .arg(onaylar.seciliSayisi())
                            .arg(onaylar.ortala ? QStringLiteral(", ortalanarak") : QString());
  // Both values go into one arg call, so a percent sign inside the month's name is not taken for
  // the second placeholder.
  if (kayit.metinler && kayit.secim)
    return QStringLiteral("%1 ayının onay metinleri ve %2 kaydedildi.").arg(ayAdi.trimmed(), secim);
  if (kayit.metinler) return QStringLiteral("%1 ayının onay metinleri kaydedildi.").arg(ayAdi.trimmed());
  if (kayit.secim) {
    QString s = secim;
    // The phrase is written for the middle of a sentence and opens this one, hence the capital:
    // two centred blocks give "Bu listenin onay seçimi (2 onay, ortalanarak) kaydedildi."
    s[0] = s[0].toUpper();
    return s + QStringLiteral(" kaydedildi.");
  }
  return {};
}

}  // namespace OnaySecimi
