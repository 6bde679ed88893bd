/*
 * Reads the lookup tables of the earnings step from the payroll and the shared database into one
 * value, and answers lookups in it by item number and duty title. The loader hands each table to a
 * reader; in the readers defined here a missing table leaves the result empty, and of rows with
 * the same key the first by rowid is kept. Title and union keys go through TanimAnahtari when
 * stored, so a lookup must convert its text the same way.
 */
#include "engine/KazancVerileri.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/db/Schema.h"

namespace Hesaplama {

namespace {

// The value of a column of the row by name; Null when the result has no such column (an older
// database), which every reader takes as its zero.
struct Satir {
  // Held by reference, so a Satir reads whatever row the cursor stands on and must not outlive the
  // cursor.
  const mvx::db::Cursor& c;
  QVariant operator()(QStringView ad) const {
    const int i = c.columnIndex(ad);
    return i < 0 ? QVariant() : c.value(i);
  }
};

std::array<std::optional<TazminatTanimi>, 10> tazminatTanimlari(const mvx::db::Database& db, int ay) {
  std::array<std::optional<TazminatTanimi>, 10> t{};
  if (!mvx::db::tableExists(db, QStringLiteral("Sabit_Tazminat_Isimleri"))) return t;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT * FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? ORDER BY rowid"),
                                    {ay});
       c.next();) {
    const Satir s{c};
    const int sira = int(MGenel::NullToCurrency(s(u"Sb_Taz_Sira")).toLongBankers());
    // The range test has to come first, since it guards the index sira - 1. Number 3 fills t[2]
    // and a second row numbered 3 is skipped; a missing number reads as 0 and is skipped too.
    if (sira < 1 || sira > 10 || t[size_t(sira - 1)]) continue;
    TazminatTanimi d;
    d.Sb_Taz_Sira = sira;
    d.Sb_Tazminat_Adi = MGenel::NullToTrimmedString(s(u"Sb_Tazminat_Adi"));
    d.Sb_Taz_Tip = MGenel::NullToTrimmedString(s(u"Sb_Taz_Tip"));
    d.Sb_Taz_Izin_Sinir = int(MGenel::NullToCurrency(s(u"Sb_Taz_Izin_Sinir")).toLongBankers());
    d.Sb_Taz_Izin_Kes_Oran = MGenel::NullToSingle(s(u"Sb_Taz_Izin_Kes_Oran"));
    d.Sb_HeyetRap_Dahil = MGenel::NullToBoolean(s(u"Sb_HeyetRap_Dahil"));
    d.Sb_Gv_Dahil = MGenel::NullToBoolean(s(u"Sb_Gv_Dahil"));
    d.Sb_Dv_Dahil = MGenel::NullToBoolean(s(u"Sb_Dv_Dahil"));
    d.Sb_EmekKes_Dahil = MGenel::NullToBoolean(s(u"Sb_EmekKes_Dahil"));
    d.Sb_EmKes_Yok = MGenel::NullToBoolean(s(u"Sb_EmKes_Yok"));
    d.Sb_RaporKes_Dahil = MGenel::NullToBoolean(s(u"Sb_RaporKes_Dahil"));
    t[size_t(sira - 1)] = d;
  }
  return t;
}

QHash<QString, GorevTanimi> gorevler(const mvx::db::Database& sabitDb, const QString& gorevGrubu) {
  QHash<QString, GorevTanimi> g;
  if (!mvx::db::tableExists(sabitDb, QStringLiteral("GorevTanimlari"))) return g;
  const int grup = int(MGenel::NullToCurrency(gorevGrubu.trimmed()).toLongBankers());
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT * FROM GorevTanimlari WHERE GorevGrubu = ? ORDER BY rowid"),
                                         {grup});
       c.next();) {
    const Satir s{c};
    const QString kod = TanimAnahtari(MGenel::NullToTrimmedString(s(u"GorevKodu")));
    // QHash::insert would replace the stored value, so without this test the last row of a title
    // would win.
    if (g.contains(kod)) continue;
    GorevTanimi t;
    t.UcretGostergesi666 = MGenel::NullToCurrency(s(u"UcretGostergesi666")).toDouble();
    t.TazminatGostergesi666 = MGenel::NullToCurrency(s(u"TazminatGostergesi666")).toDouble();
    t.EkOdemeGostergesi = MGenel::NullToSingle(s(u"EkOdemeGostergesi"));
    t.SozlesmeliPersonelPuani = MGenel::NullToSingle(s(u"SozlesmeliPersonelPuani"));
    t.SozlesmeliPersonelTutari = MGenel::NullToCurrency(s(u"SozlesmeliPersonelTutari"));
    g.insert(kod, t);
  }
  return g;
}

void sendikaYardimlari(const mvx::db::Database& sabitDb, KazancVerileri& v) {
  // Tests for the name column, without which no row could be keyed; both union members then stay
  // empty.
  if (!mvx::db::columnExists(sabitDb, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_Adi"))) return;
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT * FROM Sendika_Bilgileri ORDER BY rowid")); c.next();) {
    const Satir s{c};
    const QString ad = TanimAnahtari(MGenel::NullToTrimmedString(s(u"Sendika_Adi")));
    if (v.SendikaYardimlari.contains(ad)) continue;
    v.SendikaYardimlari.insert(ad, MGenel::NullToCurrency(s(u"SendikaYardimi")));
    // Reached only for the first row of a name, so the amount and the threshold mark come from the
    // same row.
    if (MGenel::NullToBoolean(s(u"BarajUstu"))) v.BarajUstuSendikalar.insert(ad);
  }
}

}  // namespace

const TazminatTanimi* KazancVerileri::Tazminat(int sira) const {
  if (sira < 1 || sira > 10) return nullptr;
  const auto& t = TazminatTanimlari[size_t(sira - 1)];
  // Points into this object's own array: valid only while the object lives and the entry is not
  // replaced.
  return t ? &*t : nullptr;
}

const GorevTanimi* KazancVerileri::Gorev(const QString& unvan) const {
  const auto it = Gorevler.constFind(TanimAnahtari(unvan));
  // The pointer leads into the hash, so changing Gorevler may invalidate it.
  return it == Gorevler.constEnd() ? nullptr : &*it;
}

KazancVerileri KazancVerileriniYukle(const Donem& donem, int hesapAyi) {
  KazancVerileri v;
  v.TazminatTanimlari = tazminatTanimlari(donem.BordroDb, hesapAyi);
  v.EmekliTazminatBantlari = Sabitler::EmekliTazminatOranlariOku(donem.BordroDb, donem.Ay);
  v.LojmanBantlari = Sabitler::LojmanTazminatlariOku(donem.BordroDb, donem.Ay);
  // With the shared database closed these members stay empty: Gorev then finds nothing, and
  // KararnameUcretiHesapla leaves the salary parts at zero.
  if (donem.SabitDb.isOpen()) {
    v.Gorevler = gorevler(donem.SabitDb, donem.GorevGrubu);
    if (mvx::db::tableExists(donem.SabitDb, QStringLiteral("SozlesmeYilOranlari")))
      v.SozlesmeYilOranlari = Sabitler::SozlesmeYilOranlariOku(donem.SabitDb);
    sendikaYardimlari(donem.SabitDb, v);
  }
  return v;
}

}  // namespace Hesaplama
