/*
 * Carries the personnel rows of a closing month into the next month of the same database, or into
 * month 1 of a new year's database. Both runs read the persons in batches, pass each row through
 * one set of rules steered by a DevirBaglami, and write the result through a SatirYazici. A
 * person's garnishment files are rolled before the row is written, because their totals go into
 * it. The monthly run empties the target month first and keeps the persons' numbers. The year-end
 * run drops early leavers, renumbers the rest from 1 and finally hands the old-to-new numbers to
 * KisiReferanslariniTasi.
 */
#include "closing/PersonelDevri.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "closing/Kopyalama.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/AyDevri.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/Gostergeler.h"
#include "engine/Icra.h"
#include "engine/KodListeleri.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/SendikaBes.h"
#include "extralessons/EkDersKisi.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/money/Para.h"
#include "schema/KisiTablolari.h"

namespace Kapanis {

namespace {

using mvx::db::Cursor;
using mvx::db::Database;

// The readers are templates because the rules read a Satir while the garnishment files are read as
// a QVariantMap; both offer value(). A column that is missing or holds no number counts as 0.
template <class R>
double sayi(const R& m, const QString& ad) {
  return mvx::common::degerSayi(m.value(ad)).value_or(0.0);
}
// Rounds to the nearest whole number, halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
template <class R>
int tamSayi(const R& m, const QString& ad) { return int(std::lround(sayi(m, ad))); }
template <class R>
Para para(const R& m, const QString& ad) { return MGenel::NullToCurrency(m.value(ad)); }
template <class R>
QString metin(const R& m, const QString& ad) { return MGenel::NullToTrimmedString(m.value(ad)); }
QVariant paraDegeri(const Para& p) { return QVariant::fromValue(p); }

// Rule 3 and 4: this month's instalment added to what was paid; a debt paid in full cleared,
// otherwise the instalment capped at what remains.
void taksitDevri(Satir& y, const Satir& k, const QString& taksit, const QString& toplam,
                 const QString& odenen, bool toplamsizSifirla) {
  // All amounts are read from the closing row k and written to y, so the order of the assignments
  // cannot disturb the sums. Example: total 1000, paid 800, instalment 150 gives paid 950; 50
  // remains, so the next instalment becomes 50.
  const Para top = para(k, toplam);
  // Without a total there is nothing to count down. The caller chooses whether paid and instalment
  // are then zeroed or left as they were carried over.
  if (top.isZero()) {
    if (toplamsizSifirla) {
      y[odenen] = paraDegeri(Para());
      y[taksit] = paraDegeri(Para());
    }
    return;
  }
  const Para odenmis = para(k, odenen) + para(k, taksit);
  y[odenen] = paraDegeri(odenmis);
  // Reaching the total exactly also settles the debt: 850 paid plus an instalment of 150 against
  // 1000 clears all three columns, so next month takes the zero-total path above.
  if (odenmis >= top) {
    y[taksit] = paraDegeri(Para());
    y[toplam] = paraDegeri(Para());
    y[odenen] = paraDegeri(Para());
    return;
  }
  const Para kalan = top - odenmis;
  const Para bu = para(k, taksit);
  y[taksit] = paraDegeri(bu > kalan ? kalan : bu);
}

// Rule 6: an end date that is missing, no date or before the reference has ended.
bool bitti(const QVariant& bitis, const QDate& referans) {
  // The reference day itself has not ended: with a reference of the 15th, an end date on the 15th
  // still runs and one on the 14th is over.
  const std::optional<QDate> t = mvx::common::degerTarih(bitis);
  return !t || !t->isValid() || *t < referans;
}

// Works on y alone, in two parts: the unnumbered language period is simply closed when it has
// ended, while each of the six numbered slots moves on to its next level.
void dilDevri(Satir& y, const QDate& r) {
  if (bitti(y.value(QStringLiteral("Per_YDilBitisTarihi")), r)) {
    y[QStringLiteral("Per_YDilBaslamaTarihi")] = QVariant();
    y[QStringLiteral("Per_YDilBitisTarihi")] = QVariant();
    y[QStringLiteral("Per_Yab_Dil_Miktari")] = paraDegeri(Para());
  }
  // The six slots' column names, made once.
  struct Yuva {
    QString seviye, bas, bit;
  };
  // Only the level column of the first slot goes without a number; the date columns of that slot
  // do end in 1. The array is filled on the first call and shared by every later row.
  static const std::array<Yuva, 6> yuvalar = [] {
    std::array<Yuva, 6> y;
    for (int i = 1; i <= 6; ++i)
      y[size_t(i - 1)] = {i == 1 ? QStringLiteral("Per_YabanciDil_Gosterge") : QStringLiteral("Per_YabanciDil_Gosterge%1").arg(i),
                          QStringLiteral("Per_YDilBaslamaTarihi%1").arg(i), QStringLiteral("Per_YDilBitisTarihi%1").arg(i)};
    return y;
  }();
  for (const auto& [seviye, bas, bit] : yuvalar) {
    // Kept as a copy because y[bit] is overwritten below while the old end date is still needed as
    // the start of the next period.
    const QVariant eskiBitis = y.value(bit);
    if (!bitti(eskiBitis, r)) continue;
    // The level moves on even when the slot has no end date; only the dates depend on having one.
    const QString yeni = genelmodule::SonrakiDilSeviyesi(metin(y, seviye));
    y[seviye] = yeni;
    const std::optional<QDate> son = mvx::common::degerTarih(eskiBitis);
    if (yeni.isEmpty() || !son || !son->isValid()) {
      // No next level, or no end date to start the next period from: the dates stay empty.
      y[bas] = QVariant();
      y[bit] = QVariant();
    } else {
      // The new period starts on the day the old one ended, not on the reference date: an end of
      // 10.01.2024 gives 10.01.2024 to 10.01.2029.
      y[bas] = *son;
      y[bit] = son->addYears(5);
    }
  }
}

// Rule 7: the promotion recorded in the closing month, by its kind.
void terfiDevri(Satir& y, const Satir& k, const QDate& r) {
  // The promotion marks are read from k and the results written to y. A mark other than 1 means no
  // promotion in the closing month, and the row keeps what the earlier rules gave it.
  if (tamSayi(k, QStringLiteral("Per_TerfiOldu")) != 1) return;
  const QString tur = metin(k, QStringLiteral("Per_SonTerfiTuru"));
  // The kinds overlap: H sets all three groups, T the Fiili and Emekli columns, E only the Emekli
  // columns and K only the seniority. Any other kind changes nothing.
  const bool fiili = tur == QLatin1String("H") || tur == QLatin1String("T");
  const bool emekli = fiili || tur == QLatin1String("E");
  const bool kidem = tur == QLatin1String("H") || tur == QLatin1String("K");
  auto al = [&](const QString& hedef, const QString& kaynak) {
    // A zero is taken as not recorded, so the degree or step carried over stays instead of being
    // wiped.
    if (tamSayi(k, kaynak) != 0) y[hedef] = tamSayi(k, kaynak);
  };
  if (fiili) {
    al(QStringLiteral("Per_Derece"), QStringLiteral("Per_SonFiiliDerece"));
    al(QStringLiteral("Per_Kademe"), QStringLiteral("Per_SonFiiliKademe"));
  }
  if (emekli) {
    al(QStringLiteral("Per_Muktesep_Derece"), QStringLiteral("Per_SonEmekliDerece"));
    al(QStringLiteral("Per_Muktesep_Kademe"), QStringLiteral("Per_SonEmekliKademe"));
  }
  // This comes after rule 1 and replaces its result: the recorded year overrides a year that rule
  // 1 may have raised, and the months are counted again from the first entry date to the reference
  // when that date is present.
  if (kidem && tamSayi(k, QStringLiteral("Per_SonKidemYili")) != 0) {
    y[QStringLiteral("Per_KidemYili")] = tamSayi(k, QStringLiteral("Per_SonKidemYili"));
    const QVariant giris = y.value(QStringLiteral("Per_Ise_Ilk_Giris_Tarihi"));
    if (!mvx::common::bosMu(giris)) {
      // A local copy is passed, so the call cannot change the Per_KidemYili just set, whatever it
      // does with its argument.
      int yil = tamSayi(y, QStringLiteral("Per_KidemYili"));
      y[QStringLiteral("Per_KidemAy")] = MGenel::KidemSuresiBul(giris, r, yil);
    }
  }
}

}  // namespace

// The map form runs the same rules through a Satir, so the two forms cannot drift apart.
QVariantMap PersonelSatiriniDevret(const QVariantMap& k, const DevirBaglami& b) {
  return PersonelSatiriniDevret(Satir(k), b).toMap();
}

// k stays untouched as the closing month's state while y collects the new one. A rule that needs
// the old figures reads k; one that builds on earlier rules reads y. The order of the steps
// therefore matters wherever y is read.
Satir PersonelSatiriniDevret(const Satir& k, const DevirBaglami& b) {
  const bool aySonu = b.tur == DevirTuru::AySonu;
  Satir y = k;
  y[QStringLiteral("Per_Ay")] = b.hedefAy;
  // Removed rather than zeroed: a column the row lacks is not written, so the new year's table
  // gives it its own default.
  if (!aySonu) y.remove(QStringLiteral("Per_EkOdemeTutari"));

  // Rule 1.
  const double kidemAy = sayi(k, QStringLiteral("Per_KidemAy"));
  // 11 months become 12. From 12 on, only kind 4 turns over, to month 1 with one more year; for
  // the other kinds both columns stay as they are.
  if (kidemAy < 12) {
    y[QStringLiteral("Per_KidemAy")] = kidemAy + 1;
  } else if (tamSayi(k, QStringLiteral("Per_Ucretli")) == 4) {
    y[QStringLiteral("Per_KidemAy")] = 1;
    y[QStringLiteral("Per_KidemYili")] = tamSayi(k, QStringLiteral("Per_KidemYili")) + 1;
  }

  // Rule 2.
  const QString durum = metin(k, QStringLiteral("Per_Kadro_Durumu")).left(2);
  // Only the first two characters of the status are compared, so any text after the code is
  // ignored. For these three codes the status and its date are cleared together, since the date
  // belongs to the status.
  if (durum == QLatin1String("01") || durum == QLatin1String("07") || durum == QLatin1String("08")) {
    y[QStringLiteral("Per_Kadro_Durumu")] = QString();
    y[QStringLiteral("Per_Islem_Tarihi")] = QVariant();
  }

  // The month's counters.
  if (aySonu) {
    y[QStringLiteral("Per_Disiplin_Cezasi1")] = paraDegeri(Para());
    y[QStringLiteral("Per_Disiplin_Cezasi2")] = paraDegeri(Para());
    // The closing month's days join the running total: 10 so far, 3 this month and 2 in
    // Per_Heyet_Rapor_Gun give 15. The two monthly columns are zeroed further down, so no day is
    // added twice in the next run. At year-end the total starts from 0 instead.
    y[QStringLiteral("Per_Toplam_Rapor_Gun")] = tamSayi(k, QStringLiteral("Per_Toplam_Rapor_Gun")) +
                                                tamSayi(k, QStringLiteral("Per_Bu_Ay_Rapor_Gun")) +
                                                tamSayi(k, QStringLiteral("Per_Heyet_Rapor_Gun"));
  } else {
    y[QStringLiteral("Per_Toplam_Rapor_Gun")] = 0;
    y[QStringLiteral("Per_YillikMatrah")] = paraDegeri(Para());
  }
  y[QStringLiteral("Per_EkMatrah_Plus")] = paraDegeri(Para());
  y[QStringLiteral("Per_EkMatrah_Minus")] = paraDegeri(Para());
  y[QStringLiteral("Per_Bu_Ay_Rapor_Gun")] = 0;
  y[QStringLiteral("Per_Heyet_Rapor_Gun")] = 0;

  // Rules 3 and 4.
  taksitDevri(y, k, QStringLiteral("Per_Askerlik_Borcu"), QStringLiteral("Per_Askerlik_Borcu_Top"),
              QStringLiteral("Per_Askerlik_Odenen"), false);
  // Here the flag is true: a row without a total has its paid amount and instalment zeroed, where
  // the debt above leaves them standing.
  taksitDevri(y, k, QStringLiteral("Per_Ozel_Sigorta"), QStringLiteral("Per_Ozel_Sigorta_Top"),
              QStringLiteral("Per_Ozel_Sigorta_Odenen"), true);

  // Rules 6 and 7, the promotion plan.
  dilDevri(y, b.referans);
  terfiDevri(y, k, b.referans);
  // The plan runs only in the monthly carry. It follows rules 1 and 7 so that it sees the final
  // seniority month, and precedes rule 8 so that a degree it sets is used for the indicators.
  if (aySonu && b.terfiPlani) b.terfiPlani(y);

  // Rule 8.
  if (b.gosterge && b.ekGosterge) {
    // Everything here is read from y, because the indicators must match the degree and step after
    // the promotion and the plan. Without both look-ups the carried indicators are kept.
    const QString gorev = metin(y, QStringLiteral("Per_Gorev"));
    const int derece = tamSayi(y, QStringLiteral("Per_Derece"));
    const int mDerece = tamSayi(y, QStringLiteral("Per_Muktesep_Derece"));
    y[QStringLiteral("Per_Gosterge")] = double(b.gosterge(derece, tamSayi(y, QStringLiteral("Per_Kademe"))));
    y[QStringLiteral("Per_EkGosterge")] = double(b.ekGosterge(derece, gorev));
    y[QStringLiteral("Per_Muktesep_Gos")] = b.gosterge(mDerece, tamSayi(y, QStringLiteral("Per_Muktesep_Kademe")));
    const bool torba = MGenel::NullToBoolean(y.value(QStringLiteral("Per_TorbaKadro")));
    // The Fiili degree is used only when the setting asks for it and the row is not marked
    // Per_TorbaKadro. With degree 3 and Muktesep degree 5, the look-up uses 3 in that case and 5
    // in all others.
    const int g = !torba && b.emekliEkGostergeFiiliDereceden ? derece : mDerece;
    y[QStringLiteral("Per_Muktesep_EkGos")] =
        b.ekGosterge(g, gorev) + tamSayi(y, QStringLiteral("Per_Muktesep_IlaveEkGos"));
  }

  // Attendance and promotion marks start afresh.
  y[QStringLiteral("Per_Devamsizlik")] = QString(31, u' ');
  // The marks are cleared only now, after the promotion and the plan have run. Left in place, they
  // would make the next carry apply the same promotion again.
  y[QStringLiteral("Per_SonTerfiTuru")] = QString();
  static const QString sifirlar[] = {QStringLiteral("Per_TerfiOldu"),       QStringLiteral("Per_TerfiMaastaYapildi"),
                                     QStringLiteral("Per_SonFiiliDerece"),  QStringLiteral("Per_SonFiiliKademe"),
                                     QStringLiteral("Per_SonEmekliDerece"), QStringLiteral("Per_SonEmekliKademe"),
                                     QStringLiteral("Per_SonKidemYili")};
  for (const QString& ad : sifirlar) y[ad] = 0;
  if (!aySonu) y[QStringLiteral("Per_Terfi_Durumu")] = QString();
  return y;
}

bool YeniYilaTasinir(const QVariantMap& k, const QDate& memurEsigi, const QDate& sgkBaslangici) {
  return YeniYilaTasinir(Satir(k), memurEsigi, sgkBaslangici);
}

// A person is carried unless every ground for leaving out holds: status 02 or 03, a valid date,
// and that date before the limit of his kind. Missing or unreadable data keeps the person.
bool YeniYilaTasinir(const Satir& k, const QDate& memurEsigi, const QDate& sgkBaslangici) {
  const QString durum = metin(k, QStringLiteral("Per_Kadro_Durumu")).left(2);
  if (durum != QLatin1String("02") && durum != QLatin1String("03")) return true;
  const std::optional<QDate> tarih = mvx::common::degerTarih(k.value(QStringLiteral("Per_Islem_Tarihi")));
  if (!tarih || !tarih->isValid()) return true;
  const int tur = tamSayi(k, QStringLiteral("Per_Ucretli"));
  const QDate esik = tur == 0 || tur == 1 || tur == 4 ? memurEsigi : sgkBaslangici;
  // The limit day itself is carried: with a limit of 14.11, leaving on the 14th goes over and
  // leaving on the 13th does not. An invalid limit excludes nobody.
  return !esik.isValid() || *tarih >= esik;
}

namespace {

// The closing month's indicator look-ups, each asked once per run.
struct GostergeOnbellegi {
  // Held by reference, so the database must outlive the cache. The month is fixed for the whole
  // cache and therefore is not part of the keys.
  const Database& db;
  int ay;
  QHash<QPair<int, int>, qint32> gosterge;
  QHash<QPair<int, QString>, qint32> ekGosterge;

  qint32 gostergeBul(int derece, int kademe) {
    const QPair<int, int> a{derece, kademe};
    auto it = gosterge.constFind(a);
    // The answer is kept whatever it is, a zero too, so a pair without an indicator is not asked
    // for again with every person.
    if (it == gosterge.constEnd()) it = gosterge.insert(a, MGenel::Gosterge_Bul(db, ay, derece, kademe));
    return *it;
  }
  qint32 ekGostergeBul(int derece, const QString& gorev) {
    const QPair<int, QString> a{derece, gorev};
    auto it = ekGosterge.constFind(a);
    if (it == ekGosterge.constEnd()) it = ekGosterge.insert(a, MGenel::EkGosterge_Bul(db, ay, derece, gorev));
    return *it;
  }
};

// Stops by exception so that a request made in the middle of a batch leaves the callback, the
// batch loop and the whole carry at once.
void durduMu(const mvx::liste::ListeIlerleme& ilerleme) {
  if (ilerleme.iptalIstendi()) throw IslemDurduruldu();
}

qint64 kisiSayisi(const Database& db, int ay) {
  return db.lookup(QStringLiteral("SELECT count(*) FROM Personel_Genel WHERE Per_Ay = ?"), {ay}).toLongLong();
}

// Hands each person of month `ay` to `is`, in number order, with their place (1, 2, ...). The
// persons are read a batch at a time, each batch read whole before `is` sees its rows: few rows
// are held at once however large the institution, and `is` may write into the same table.
void kisileriDolas(const Database& db, int ay, const std::function<void(const Satir& kisi, qint64 sira)>& is) {
  constexpr int kParti = 500;
  // Each batch continues after the last number seen instead of using an offset. 1200 persons come
  // as 500, 500 and 200, and a fourth, empty batch ends the loop. The starting value lies below
  // any ordinary number.
  qint64 sonNo = std::numeric_limits<qint64>::min();
  qint64 sira = 0;
  for (QList<Satir> parti;; parti.clear()) {
    {
      // The inner block ends the cursor's life before the callbacks run, so no read is open on the
      // table while they write to it.
      Cursor c = db.query(QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No > ? "
                                         "ORDER BY Per_Sira_No LIMIT ?"),
                          {ay, sonNo, kParti});
      for (SatirOkuyucu okuyucu(c); c.next();) parti << okuyucu.satir();
    }
    if (parti.isEmpty()) return;
    sonNo = parti.last().value(QStringLiteral("Per_Sira_No")).toLongLong();
    for (const Satir& k : std::as_const(parti)) is(k, ++sira);
  }
}

}  // namespace

// The monthly carry. Returns the messages of persons whose hours could not be rebuilt from the
// weekly programme; their other data is carried all the same. Any other error, or a stop, leaves
// by exception.
QStringList PersonelBilgileriAktar(const Donem& d, int t, bool haftaliktanSaat, mvx::liste::ListeIlerleme& ilerleme) {
  QStringList reddedilenler;
  const Database& db = d.BordroDb;
  const int ay = d.Ay;
  const QString adim = QStringLiteral("Personel Bilgileri Aktarılıyor");
  ilerleme.kisi(adim, 0);

  // Special deductions.
  db.execute(QStringLiteral("DELETE FROM Personel_OzelKesinti WHERE Per_Ay = ?"), {t});
  SatirlariKopyala(db, QStringLiteral("Personel_OzelKesinti"), QStringLiteral("Per_Ay = ?"), {ay},
                   {{QStringLiteral("Per_Ay"), t}});

  const qint64 kisiler = kisiSayisi(db, ay);
  // Leaves before the deletions below, so a closing month without persons does not empty the
  // target month's personnel, garnishment and lesson tables.
  if (kisiler == 0) return reddedilenler;

  // The new month is made anew; garnishment files of a person the closing month no longer has
  // would be left there without their person.
  for (const char* tablo : {"Personel_Genel", "Personel_Icra", "Ekders_Hesaplari", "Ekders_Haftalik", "Ekders_Detaylari",
                            "Ekders_Saatleri"})
    db.execute(QStringLiteral("DELETE FROM %1 WHERE Per_Ay = ?").arg(QString::fromLatin1(tablo)), {t});

  // Weekly programmes, and the new month's hours rebuilt from them once per person.
  SatirlariKopyala(db, QStringLiteral("Ekders_Haftalik"), QStringLiteral("Per_Ay = ?"), {ay},
                   {{QStringLiteral("Per_Ay"), t}});
  if (haftaliktanSaat) {
    // The numbers are collected first and the cursor is gone before the hours are written.
    // DISTINCT gives one rebuild per person, however many programme rows he has.
    QList<qint32> haftalikKisiler;
    for (Cursor c = db.query(QStringLiteral("SELECT DISTINCT Per_Sira_No FROM Ekders_Haftalik WHERE Per_Ay = ? "
                                            "ORDER BY Per_Sira_No"),
                             {t});
         c.next();)
      haftalikKisiler << qint32(c.value(0).toLongLong());
    if (!haftalikKisiler.isEmpty()) {
      // A copy of the period set to the target month, so the definitions are loaded for t while d
      // keeps naming the closing month. They are loaded once and serve every person.
      Donem hedef = d;
      hedef.Ay = t;
      Module_EkDers::EkDersDonemBilgisi kayit;
      kayit.Ay = t;
      Module_EkDers::EKDERS_TANIMLARI_DOLDUR(hedef, db, t, kayit);
      for (int i = 0; i < haftalikKisiler.size(); ++i) {
        durduMu(ilerleme);
        ilerleme.kisi(adim, double(i + 1) / haftalikKisiler.size());
        Module_EkDers::EkDersKisisi kisi;
        kisi.PersonelNo = haftalikKisiler.at(i);
        // The name is looked up in the closing month: the target month's personnel rows were
        // deleted above and are written only later.
        const QVariant ad = db.lookup(QStringLiteral("SELECT TRIM(COALESCE(Per_Ad, '') || ' ' || COALESCE(Per_Soyad, '')) "
                                                     "FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No = ?"),
                                      {ay, kisi.PersonelNo});
        kisi.AdSoyad = QStringLiteral("%1 - %2").arg(kisi.PersonelNo).arg(ad.toString());
        Module_EkDers::HaftalikProgramiOku(db, t, kisi.PersonelNo, kayit);
        // Only a business error is turned into a message, and the loop goes on with the next
        // person. The stop check stands outside the try, so a stop is never taken for a refusal.
        try {
          Module_EkDers::HaftalikProgramdanSaatleriOlustur(db, kayit, kisi);
        } catch (const IsHatasi& e) {
          // Refused before anything of his was written.
          reddedilenler << e.mesaj();
        }
      }
    }
  }

  // Garnishments deducted in the closing month, read once for all persons.
  const bool sgk15_14 = genelmodule::SSK15_14Donemi(d);
  const QHash<qint32, Hesaplama::DigerKesintiler> kesilenler =
      Hesaplama::KisilerinDigerKesintileri(db, ay, ay, d.yil(), sgk15_14);

  GostergeOnbellegi onbellek{db, ay, {}, {}};
  DevirBaglami b;
  b.tur = DevirTuru::AySonu;
  b.hedefAy = t;
  // The 15th of the target month decides which language periods have ended and up to when
  // seniority is counted.
  b.referans = QDate(d.yil(), t, 15);
  b.gosterge = [&](int derece, int kademe) { return onbellek.gostergeBul(derece, kademe); };
  b.ekGosterge = [&](int derece, const QString& gorev) { return onbellek.ekGostergeBul(derece, gorev); };
  b.emekliEkGostergeFiiliDereceden =
      d.GenelParametreler ? d.GenelParametreler->txtEmEkGost_Fiili_Der_Alinsin
                          : ClsGenelParametreler(db, ay).txtEmEkGost_Fiili_Der_Alinsin;
  SatirYazici genel(db, QStringLiteral("Personel_Genel"));
  Module_Ortak::IcraDevri icraDevri(db, ay, t, db);
  kisileriDolas(db, ay, [&](const Satir& k, qint64 sira) {
    durduMu(ilerleme);
    ilerleme.kisi(adim, double(sira) / double(kisiler));
    const qint32 no = qint32(k.value(QStringLiteral("Per_Sira_No")).toLongLong());
    // Set anew for each person because it captures his number; the rest of the context is shared
    // by the whole run.
    b.terfiPlani = [&d, no](Satir& yeni) {
      // The plan reads only the seniority month and sets columns: it is given that one, and the
      // columns it sets are taken back.
      const QString kidemAy = QStringLiteral("Per_KidemAy");
      QVariantMap plan;
      if (yeni.contains(kidemAy)) plan.insert(kidemAy, yeni.value(kidemAy));
      genelmodule::TerfiBilgileriniAktar(d, no, plan);
      // Whatever the plan holds afterwards overwrites the row, the seniority month included when
      // the plan changed it. A column the row did not have is added.
      for (auto it = plan.cbegin(); it != plan.cend(); ++it) yeni[it.key()] = it.value();
    };
    Satir y = PersonelSatiriniDevret(k, b);
    // A person without an entry in kesilenler gets default-made deductions. The totals returned
    // replace the three garnishment columns that the rules merely copied from the closing month.
    const Module_Ortak::IcraToplamlari icra = icraDevri.aktar(no, kesilenler.value(no).Icra);
    y[QStringLiteral("Per_Icra_Odenen")] = paraDegeri(icra.kesilen);
    y[QStringLiteral("Per_Icra_Top")] = paraDegeri(icra.toplam);
    y[QStringLiteral("Per_Icra")] = paraDegeri(icra.taahhut);
    genel.ekle(y);
  });
  return reddedilenler;
}

}  // namespace Kapanis

namespace Kapanis {

namespace {

// The listed columns of a promotion plan carried into the new year.
const char* const kTerfiMetinleri[] = {"Per_YUnvan",        "Per_YDerece",        "Per_YKademe",        "Per_YGosterge",
                                       "Per_YEkgosterge",   "Per_YEmekli_Derece", "Per_YEmekli_Kademe", "Per_YEmekli_Gosterge",
                                       "Per_YEmekli_Ekgosterge", "Per_YMakam_Puan", "Per_YKidemYili",   "Per_Ad_Soyad"};
// Kept apart from the text columns because dates are written only when they are valid, whereas
// texts are trimmed and always written.
const char* const kTerfiTarihleri[] = {"Per_Terfi_Tar_Fiili", "Per_Terfi_Tar_Emekli", "Per_Terfi_Tar_Kidem",
                                       "Per_Fiili_Bas_Tar",   "Per_Emekli_Bas_Tar",   "Per_Kidem_Bas_Tar"};

// The per-person tables of one institution's year-end: the statements made once, and the rows of
// every person (or of one person, `kisi`) of month `ay` read at once, by person.
struct DigerBilgiler {
  // The copiers are told here which columns get new values, and each later kisininKopyala must
  // supply those same columns. With `kisi` the reads are narrowed to one person, which spares a
  // single transfer from loading the whole institution.
  DigerBilgiler(const Database& eski, const Database& yeni, int ay, std::optional<qint32> kisi = std::nullopt)
      : haftalik(eski, yeni, QStringLiteral("Ekders_Haftalik"), kAyVeKisi, kAyVeNo),
        ozelKesinti(eski, yeni, QStringLiteral("Personel_OzelKesinti"), kAyVeKisi, kAyVeNo),
        akrabalar(eski, yeni, QStringLiteral("Akrabalar"), QStringLiteral("Per_Sira = ?"), {QStringLiteral("Per_Sira")}),
        sendika(eski, yeni, QStringLiteral("Personel_Sendika_Aidat"), QStringLiteral("Per_Sira_No = ?"),
                {QStringLiteral("Per_Sira_No")}),
        terfi(yeni, QStringLiteral("Personel_Terfi_Bilgileri")),
        icra(yeni, QStringLiteral("Personel_Icra")) {
    const QString kisiSart = kisi ? QStringLiteral(" AND Per_Sira_No = ?") : QString();
    QVariantList ayVeKisi{ay};
    if (kisi) ayVeKisi << *kisi;
    const QString aylik = QStringLiteral("Per_Ay = ?") + kisiSart;
    haftalik.kisilereGoreOku(aylik, ayVeKisi, QStringLiteral("Per_Sira_No"));
    ozelKesinti.kisilereGoreOku(aylik, ayVeKisi, QStringLiteral("Per_Sira_No"));
    const QVariantList yalnizKisi = kisi ? QVariantList{*kisi} : QVariantList{};
    // These two tables are read without a month condition. For all persons the condition must
    // still be valid SQL, so one that is true for every row stands in and takes no parameters.
    akrabalar.kisilereGoreOku(kisi ? QStringLiteral("Per_Sira = ?") : QStringLiteral("1 = 1"), yalnizKisi,
                              QStringLiteral("Per_Sira"));
    sendika.kisilereGoreOku(kisi ? QStringLiteral("Per_Sira_No = ?") : QStringLiteral("1 = 1"), yalnizKisi,
                            QStringLiteral("Per_Sira_No"));
    mvx::db::Params p;
    if (kisi) p.add(*kisi);
    planlar = kisilereGore(eski,
                           QStringLiteral("SELECT * FROM Personel_Terfi_Bilgileri%1 ORDER BY Per_Sira_No, rowid")
                               .arg(kisi ? QStringLiteral(" WHERE Per_Sira_No = ?") : QString()),
                           p);
    // The order by file number is essential: digerBilgileriAktar counts the garnishment slots in
    // the order of this list, and another order would credit deductions to the wrong files.
    dosyalar = kisilereGore(
        eski, QStringLiteral("SELECT * FROM Personel_Icra WHERE Per_Ay = ?%1 ORDER BY Per_Sira_No, Per_Icra_No").arg(kisiSart),
        mvx::db::Params::fromList(ayVeKisi));
  }
  static inline const QString kAyVeKisi = QStringLiteral("Per_Ay = ? AND Per_Sira_No = ?");
  static inline const QStringList kAyVeNo{QStringLiteral("Per_Ay"), QStringLiteral("Per_Sira_No")};

  // The rows of a query by their Per_Sira_No, each person's in the query's order.
  static QHash<qint32, QList<QVariantMap>> kisilereGore(const Database& db, const QString& sql, const mvx::db::Params& p) {
    QHash<qint32, QList<QVariantMap>> h;
    Cursor c = db.query(sql, p);
    // The column's place is found once for the whole cursor. Rows without a person number are
    // passed over, and a result lacking the column gives an empty hash.
    const int kisiYeri = c.columnIndex(u"Per_Sira_No");
    for (SatirOkuyucu okuyucu(c); c.next();)
      if (kisiYeri >= 0 && !c.isNull(kisiYeri)) h[qint32(c.value(kisiYeri).toLongLong())] << okuyucu.oku();
    return h;
  }

  TabloKopyalayici haftalik, ozelKesinti, akrabalar, sendika;
  SatirYazici terfi, icra;
  QHash<qint32, QList<QVariantMap>> planlar;   // promotion plans
  QHash<qint32, QList<QVariantMap>> dosyalar;  // garnishment and alimony files of the month
};

// Writes everything of one person except his main row, under the new number, and returns the
// garnishment totals the caller needs for that row. A person without rows in a table simply adds
// none there, and the totals stay at zero.
IcraToplamlari digerBilgileriAktar(DigerBilgiler& yaz, qint32 eskiNo, qint32 yeniNo,
                                   const std::array<Para, 6>& kesilen) {
  IcraToplamlari toplam;
  const QVariantMap ocak{{QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_Sira_No"), yeniNo}};
  for (TabloKopyalayici* t : {&yaz.haftalik, &yaz.ozelKesinti}) t->kisininKopyala(eskiNo, ocak);

  for (const QVariantMap& k : yaz.planlar.value(eskiNo)) {
    // Built from nothing rather than copied, so only the columns named here and in the two lists
    // reach the new year; the table's other columns take their defaults.
    QVariantMap y{{QStringLiteral("Per_Sira_No"), yeniNo},
                  {QStringLiteral("Per_Terfi_Kodu"), QString()},
                  {QStringLiteral("Per_MaastaHesapla"), false},
                  {QStringLiteral("Per_FarkliTerfiVar"), MGenel::NullToBoolean(k.value(QStringLiteral("Per_FarkliTerfiVar")))}};
    for (const char* ad : kTerfiMetinleri)
      y.insert(QString::fromLatin1(ad), MGenel::NullToTrimmedString(k.value(QString::fromLatin1(ad))));
    for (const char* ad : kTerfiTarihleri) {
      const std::optional<QDate> t = mvx::common::degerTarih(k.value(QString::fromLatin1(ad)));
      // A missing or invalid date is left out of the map, so the column keeps its default instead
      // of receiving a broken value.
      if (t && t->isValid()) y.insert(QString::fromLatin1(ad), *t);
    }
    yaz.terfi.ekle(y);
  }

  // Garnishment and alimony files: every column carried, then the roll of the active
  // garnishments. A file takes the slot the salary engine gave it: the active garnishments still
  // owed, in file-number order, the first six.
  int slot = 0;
  // The loop variable is a copy on purpose: the file is changed in place and then written, while
  // the rows held in `dosyalar` stay as read.
  for (QVariantMap d : yaz.dosyalar.value(eskiNo)) {
    d[QStringLiteral("Per_Sira_No")] = yeniNo;
    d[QStringLiteral("Per_Ay")] = 1;
    d[QStringLiteral("Per_Bu_Ay_Kesilen")] = paraDegeri(Para());
    // Files of any other type are written with only the new number, month and a zeroed monthly
    // deduction; they take no slot and do not enter the totals.
    const bool icra = metin(d, QStringLiteral("Per_icraTipi")) == QStringLiteral("İcra");
    if (icra) {
      const bool secili = metin(d, QStringLiteral("Per_secili")) == QLatin1String("1");
      const Para tutar = para(d, QStringLiteral("Per_Toplam_Tutar"));
      Para odenen = para(d, QStringLiteral("Per_Toplam_Kesilen"));
      // Asked with the amount paid before this month's deduction is added, so that a file settled
      // by this very deduction still takes its slot.
      if (Hesaplama::IcraSlotuAlir(true, secili, tutar, odenen)) {
        // The slot counts on past six, but only the first six have an amount: the seventh file
        // would read index 6 of an array that ends at 5, so it is rolled with nothing added.
        if (++slot <= 6) odenen += kesilen[size_t(slot - 1)];
        // Example: total 1000, paid 700. A deduction of 300 settles the file and zeroes its
        // amounts. A deduction of 200 gives paid 900 and leaves 100, so a commitment of 250 is cut
        // to 100.
        if (odenen >= tutar) {
          for (const char* ad : {"Per_Taahhut_Tutari", "Per_Toplam_Tutar", "Per_Toplam_Kesilen", "Per_Taksit_Sayisi",
                                 "Per_KesilecekOran1", "Per_KesilecekOran2"})
            d[QString::fromLatin1(ad)] = paraDegeri(Para());
        } else {
          d[QStringLiteral("Per_Toplam_Kesilen")] = paraDegeri(odenen);
          const Para kalan = tutar - odenen;
          if (para(d, QStringLiteral("Per_Taahhut_Tutari")) > kalan)
            d[QStringLiteral("Per_Taahhut_Tutari")] = paraDegeri(kalan);
        }
      }
      // Summed after the roll, so a settled file adds nothing. Garnishments that took no slot are
      // counted too, with their carried amounts.
      toplam.toplamTutar += para(d, QStringLiteral("Per_Toplam_Tutar"));
      toplam.taahhutToplami += para(d, QStringLiteral("Per_Taahhut_Tutari"));
      toplam.kesilenToplami += para(d, QStringLiteral("Per_Toplam_Kesilen"));
    }
    yaz.icra.ekle(d);
  }

  // This table names the person in Per_Sira, not Per_Sira_No, and neither it nor the next one gets
  // a new month.
  yaz.akrabalar.kisininKopyala(eskiNo, {{QStringLiteral("Per_Sira"), yeniNo}});
  yaz.sendika.kisininKopyala(eskiNo, {{QStringLiteral("Per_Sira_No"), yeniNo}});
  return toplam;
}

}  // namespace

// Transfers one person with the same steps as the year-end run. The tables are read for `eskiNo`
// alone, so calling this for many persons repeats the reads and statements each time.
IcraToplamlari PersonelDigerBilgileriAktar(const Database& eski, const Database& yeni, int ay, qint32 eskiNo,
                                           qint32 yeniNo, const std::array<Para, 6>& kesilen) {
  DigerBilgiler yaz(eski, yeni, ay, eskiNo);
  return digerBilgileriAktar(yaz, eskiNo, yeniNo, kesilen);
}

// The year-end carry: reads from the closing database and writes to `yeni`, which has its own
// person numbers. Unlike the monthly form it deletes nothing in the target and returns no
// refusals.
void PersonelBilgileriAktar(const Donem& d, const Database& yeni, int yeniYil, mvx::liste::ListeIlerleme& ilerleme) {
  const Database& db = d.BordroDb;
  const int ay = d.Ay;
  const QString adim = QStringLiteral("Personel Bilgileri Aktarılıyor");
  ilerleme.kisi(adim, 0);
  const qint64 kisiler = kisiSayisi(db, ay);
  // The new year's numbers of the persons carried: the numbers kept as values (the paymaster)
  // follow them; one left out is nobody's there.
  QHash<qint32, qint32> harita;
  if (kisiler == 0) {
    // Called with an empty map as well, so that person references already in the new database are
    // handled when nobody is carried.
    Sema::KisiReferanslariniTasi(yeni, harita);
    return;
  }

  // Who is left out: leavers before the 14th of the month before (kinds 0, 1, 4) or before the
  // start of the institution's own insurance month (every other kind).
  const bool sgk15_14 = genelmodule::SSK15_14Donemi(d);
  // Example for closing month 12 of 2024: the first limit is 14.11.2024. The second is 15.11.2024
  // when the insurance month runs from the 15th to the 14th, else 01.12.2024.
  const QDate memurEsigi = QDate(d.yil(), ay, 1).addMonths(-1).addDays(13);
  const QDate sgkBaslangici = sgk15_14 ? QDate(d.yil(), ay, 1).addMonths(-1).addDays(14) : QDate(d.yil(), ay, 1);
  const QHash<qint32, Hesaplama::DigerKesintiler> kesilenler =
      Hesaplama::KisilerinDigerKesintileri(db, ay, ay, d.yil(), sgk15_14);

  GostergeOnbellegi onbellek{db, ay, {}, {}};
  DevirBaglami b;
  b.tur = DevirTuru::YilSonu;
  b.hedefAy = 1;
  // The rules judge dates by 15 January of the new year, while the indicator look-ups below still
  // ask the closing month in the old database.
  b.referans = QDate(yeniYil, 1, 15);
  b.gosterge = [&](int derece, int kademe) { return onbellek.gostergeBul(derece, kademe); };
  b.ekGosterge = [&](int derece, const QString& gorev) { return onbellek.ekGostergeBul(derece, gorev); };
  b.emekliEkGostergeFiiliDereceden =
      d.GenelParametreler ? d.GenelParametreler->txtEmEkGost_Fiili_Der_Alinsin
                          : ClsGenelParametreler(db, ay).txtEmEkGost_Fiili_Der_Alinsin;
  DigerBilgiler yaz(db, yeni, ay);
  SatirYazici genel(yeni, QStringLiteral("Personel_Genel"));
  qint32 yeniNo = 0;
  kisileriDolas(db, ay, [&](const Satir& k, qint64 sira) {
    durduMu(ilerleme);
    ilerleme.kisi(adim, double(sira) / double(kisiler));
    // Leaves before a number is given out, so the new numbers have no gaps: if persons 1, 2 and 3
    // close the year and 2 is left out, 1 stays 1 and 3 becomes 2.
    if (!YeniYilaTasinir(k, memurEsigi, sgkBaslangici)) return;
    const qint32 eskiNo = qint32(k.value(QStringLiteral("Per_Sira_No")).toLongLong());
    Satir y = PersonelSatiriniDevret(k, b);
    y[QStringLiteral("Per_Sira_No")] = ++yeniNo;
    harita.insert(eskiNo, yeniNo);
    // Files and deductions are found by the old number and written under the new one; swapping the
    // two would attach another person's data.
    const IcraToplamlari icra = digerBilgileriAktar(yaz, eskiNo, yeniNo, kesilenler.value(eskiNo).Icra);
    y[QStringLiteral("Per_Icra_Top")] = paraDegeri(icra.toplamTutar);
    y[QStringLiteral("Per_Icra_Odenen")] = paraDegeri(icra.kesilenToplami);
    y[QStringLiteral("Per_Icra")] = paraDegeri(icra.taahhutToplami);
    genel.ekle(y);
  });
  // Run after the last person, because only then does the map hold every carried number; an
  // earlier call would treat those still to come as left out.
  Sema::KisiReferanslariniTasi(yeni, harita);
}

}  // namespace Kapanis
