/*
 * Brings one person's pending promotion into a normal month's salary and records that it was paid.
 * NormalMaasHesaplaVeKaydet drives the steps: OtomatikKidemTerfisi may mark a seniority promotion
 * as pending and has the calculator compute the differences, its TerfiUygulamasi goes into the
 * salary calculation, and the pending mark is taken off after the result row is stored.
 * Anniversaries and pay windows are compared as yyyymmdd integers, so plain number order is date
 * order.
 */
#include "engine/KidemTerfisi.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/Hesaplama.h"
#include "engine/KazancSabitleri.h"
#include "engine/MotorOkuyuculari.h"
#include "engine/MotorPersonelKaydi.h"
#include "engine/SonucYazici.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/money/DecimalDigits.h"

namespace Hesaplama {

namespace {

const QString kRutin = QStringLiteral("Hesaplama:OtomatikKidemTerfisi");

int tamSayi(const QVariant& v) { return int(MGenel::NullToCurrency(v).toLongBankers()); }

// The active month's switch of the automatic seniority promotion.
bool otomatikKidemTerfisi(const HesapBaglami& b) {
  // When the run works on the period's own month the switch is already loaded; otherwise it is
  // read for that month from the database.
  if (b.donem.Ay == b.ay.HesapAyi) return b.ay.Sabit.Sb_Otomatik_Kidem_Terfisi();
  return MGenel::NullToBoolean(b.donem.BordroDb.lookup(
      QStringLiteral("SELECT Sb_Otomatik_Kidem_Terfisi FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {b.donem.Ay}));
}

// Deletes the person's promotion differences of the month and has the calculator compute them.
TerfiHesaplayici::Sonuc terfiHesabiYap(const HesapBaglami& b, const MotorPersonelKaydi& kisi, const QString& ad,
                                       int ay, TerfiHesaplayici* hesaplayici) {
  const qint32 kisiNo = kisi.Per_Sira_No;
  // Refused before the DELETE below, so a run without a calculator does not touch the stored
  // differences.
  if (!hesaplayici)
    throw IsHatasi(QStringLiteral("%1 numaralı personelin bekleyen terfisi maaşa uygulanamadı: terfi farkını "
                                  "hesaplayacak bölüm yüklenmemiş.")
                       .arg(kisiNo),
                   kRutin);
  const mvx::db::Database& db = b.donem.BordroDb;
  // A table without a year column can only be cleared by person and month.
  if (mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Yil")))
    db.execute(QStringLiteral("DELETE FROM Personel_Terfii WHERE Per_Sira_No = ? AND Per_Yil = ? AND Per_Ay = ?"),
               {kisiNo, b.donem.yil(), ay});
  else
    db.execute(QStringLiteral("DELETE FROM Personel_Terfii WHERE Per_Sira_No = ? AND Per_Ay = ?"), {kisiNo, ay});
  TerfiHesaplayici::Istek istek;
  istek.KisiNo = kisiNo;
  istek.AdSoyad = ad;
  istek.Ay = ay;
  istek.BesSirketi = kisi.Per_BES_Sirketi;
  istek.BesOrani = Para::fromDoubleBankers(mvx::money::shortestDouble(kisi.Per_BireyselEmeklilikOrani));
  istek.IlkAyArtisVar = true;  // a promotion paid in the salary takes the first-month increase
  return hesaplayici->TerfiFarkiHesapla(b.donem, istek);
}

}  // namespace

std::optional<TerfiBilgisi> TerfiBilgisiOku(const mvx::db::Database& bordroDb, qint32 kisiNo) {
  // Should a person have several records, the one with the lowest rowid counts.
  mvx::db::Cursor c =
      bordroDb.query(QStringLiteral("SELECT * FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = ? ORDER BY rowid"), {kisiNo});
  if (!c.next()) return std::nullopt;
  const auto v = [&c](QStringView ad) {
    // Columns are found by name, and one the table lacks reads as a null value, so the field ends
    // up empty, false or 0, which for the Per_Y... fields means no change.
    const int i = c.columnIndex(ad);
    return i < 0 ? QVariant() : c.value(i);
  };
  TerfiBilgisi t;
  t.Per_Sira_No = kisiNo;
  t.Per_Terfi_Kodu = MGenel::NullToTrimmedString(v(u"Per_Terfi_Kodu"));
  t.Per_MaastaHesapla = MGenel::NullToBoolean(v(u"Per_MaastaHesapla"));
  t.Per_Terfi_Tar_Kidem = MGenel::NullToTrimmedString(v(u"Per_Terfi_Tar_Kidem"));
  // An unreadable date becomes an invalid QDate, for which KidemYildonumu returns 0.
  t.Per_Kidem_Bas_Tar = mvx::common::degerTarih(v(u"Per_Kidem_Bas_Tar")).value_or(QDate());
  t.Per_YUnvan = MGenel::NullToTrimmedString(v(u"Per_YUnvan"));
  t.Per_YMakam_Puan = MGenel::NullToDouble(v(u"Per_YMakam_Puan"));
  t.Per_YDerece = tamSayi(v(u"Per_YDerece"));
  t.Per_YKademe = tamSayi(v(u"Per_YKademe"));
  t.Per_YGosterge = tamSayi(v(u"Per_YGosterge"));
  t.Per_YEkgosterge = tamSayi(v(u"Per_YEkgosterge"));
  t.Per_YEmekli_Derece = tamSayi(v(u"Per_YEmekli_Derece"));
  t.Per_YEmekli_Kademe = tamSayi(v(u"Per_YEmekli_Kademe"));
  t.Per_YEmekli_Gosterge = tamSayi(v(u"Per_YEmekli_Gosterge"));
  t.Per_YEmekli_Ekgosterge = tamSayi(v(u"Per_YEmekli_Ekgosterge"));
  t.Per_YKidemYili = tamSayi(v(u"Per_YKidemYili"));
  return t;
}

qint64 KidemYildonumu(const QDate& son, int yil) {
  if (!son.isValid() || son.year() == 0) return 0;
  // Late December belongs to the January window, so its anniversary is put in the year before:
  // 20.12.2022 with yil 2024 gives 20231220, while 10.12.2022 gives 20241210.
  const int y = son.month() == 12 && son.day() > 14 && son.year() < yil ? yil - 1 : yil;
  return qint64(y) * 10000 + son.month() * 100 + son.day();
}

bool KidemTerfisiPenceresinde(qint64 yildonumu, int ay, int yil) {
  // Both bounds are exclusive. March 2024 gives 20240214 and 20240315, so 15 February to 14 March
  // lies inside; January 2024 starts from 20231214, so 20231220 lies inside.
  const qint64 bas = ay == 1 ? qint64(yil - 1) * 10000 + 1214 : qint64(yil) * 10000 + (ay - 1) * 100 + 14;
  const qint64 son = qint64(yil) * 10000 + ay * 100 + 15;
  return yildonumu > bas && yildonumu < son;
}

TerfiUygulamasi OtomatikKidemTerfisi(const HesapBaglami& b, qint32 kisiNo, int ay, TerfiHesaplayici* hesaplayici) {
  TerfiUygulamasi t;
  t.KisiNo = kisiNo;
  t.Ay = ay;
  const mvx::db::Database& db = b.donem.BordroDb;
  std::optional<TerfiBilgisi> kayit = TerfiBilgisiOku(db, kisiNo);
  // The early returns hand back a result with every flag off, which TerfiyiUygula and
  // TerfiBilgileriniPersoneleYaz both ignore.
  if (!kayit) return t;
  const std::optional<MotorPersonelKaydi> kisi = MotorPersonelOku(db, kisiNo, ay);
  if (!kisi) return t;
  // In the month of first entry nothing of a promotion applies.
  if (kisi->Per_Kadro_Durumu.trimmed().left(2) == QLatin1String("01")) return t;
  const QString ad = (kisi->Per_Ad.trimmed() + u' ' + kisi->Per_Soyad.trimmed()).trimmed();

  const QString kod = kayit->Per_Terfi_Kodu.toUpper();
  // Judged on the record as first read. A seniority promotion made pending further down cannot set
  // this flag, because that branch needs Per_MaastaHesapla to be off. A new grade of 0 means
  // unchanged, hence the first test.
  if (kod != QLatin1String("K") && !kod.isEmpty() && kayit->Per_MaastaHesapla)
    t.EmekliDereceDegisiyor =
        kayit->Per_YEmekli_Derece != 0 && kayit->Per_YEmekli_Derece != kisi->Per_Muktesep_Derece;

  const int yil = b.donem.yil();
  // A promotion already waiting to be paid in the salary blocks this branch, so its kind and
  // values are not overwritten by the seniority promotion.
  if (otomatikKidemTerfisi(b) && !kayit->Per_MaastaHesapla && kisi->Per_KidemYili < kKidemYiliSiniri) {
    const std::optional<QDate> tarih = mvx::common::degerTarih(kayit->Per_Terfi_Tar_Kidem);
    // Without a usable date of the last seniority promotion, the start of seniority gives the
    // anniversary.
    const QDate son = tarih && tarih->isValid() ? *tarih : kayit->Per_Kidem_Bas_Tar;
    const qint64 yildonumu = KidemYildonumu(son, yil);
    if (yildonumu != 0 && KidemTerfisiPenceresinde(yildonumu, b.donem.Ay, yil)) {
      t.KidemTerfisiBuAy = true;
      // Keeps the day and month and takes the year of the anniversary: 05.03.2021 with 20240305
      // becomes 05.03.2024. KidemYildonumu finds the same anniversary from the new text, so
      // calculating the month again still falls in the window.
      const QString tarihMetni = QStringLiteral("%1.%2.%3")
                                     .arg(son.day(), 2, 10, QLatin1Char('0'))
                                     .arg(son.month(), 2, 10, QLatin1Char('0'))
                                     .arg(yildonumu / 10000);
      db.execute(QStringLiteral("UPDATE Personel_Terfi_Bilgileri SET Per_Terfi_Tar_Kidem = ?, Per_Terfi_Kodu = ?, "
                                "Per_MaastaHesapla = ?, Per_YKidemYili = ? WHERE Per_Sira_No = ?"),
                 {tarihMetni, QStringLiteral("K"), true, kisi->Per_KidemYili + 1, kisiNo});
      // Read again so that the values applied below are the stored ones, with kind K and the
      // raised seniority years.
      kayit = TerfiBilgisiOku(db, kisiNo);
    }
  }

  if (kayit->Per_Terfi_Kodu.isEmpty() || !kayit->Per_MaastaHesapla) return t;
  t.TerfiMaastaUygulandi = true;
  t.Kod = kayit->Per_Terfi_Kodu.toUpper();
  t.Terfi = *kayit;
  // Reached only with a pending promotion, so a run may pass a null calculator as long as nobody
  // has one.
  t.Fark = terfiHesabiYap(b, *kisi, ad, ay, hesaplayici);
  return t;
}

void TerfiyiUygula(const TerfiUygulamasi& terfi, MotorPersonelKaydi& k) {
  // A promotion found for another person or month, or none at all, leaves the row as it is.
  if (!terfi.TerfiMaastaUygulandi || terfi.KisiNo != k.Per_Sira_No || terfi.Ay != k.Per_Ay) return;
  const TerfiBilgisi& y = terfi.Terfi;
  if (!y.Per_YUnvan.isEmpty()) k.Per_Gorev = y.Per_YUnvan;
  if (y.Per_YMakam_Puan != 0) k.Per_Makam_Gosterge = y.Per_YMakam_Puan;
  // Kod was upper-cased when the promotion was found, so exact comparison is enough; any other
  // kind changes only the title and office points. For "H" with new grade 3 and new step 0, the
  // grade becomes 3 and the step stays.
  const bool t = terfi.Kod == QLatin1String("T"), hr = terfi.Kod == QLatin1String("H");
  const bool e = terfi.Kod == QLatin1String("E"), kd = terfi.Kod == QLatin1String("K");
  const auto ata = [](int deger, int& hedef) {
    if (deger != 0) hedef = deger;
  };
  if (t || hr) {
    ata(y.Per_YDerece, k.Per_Derece);
    ata(y.Per_YKademe, k.Per_Kademe);
  }
  if (t || hr || e) {
    ata(y.Per_YEmekli_Derece, k.Per_Muktesep_Derece);
    ata(y.Per_YEmekli_Kademe, k.Per_Muktesep_Kademe);
  }
  if (hr || kd) ata(y.Per_YKidemYili, k.Per_KidemYili);
}

void TerfiBilgileriniPersoneleYaz(const HesapBaglami& b, const TerfiUygulamasi& terfi) {
  // Only a seniority promotion made pending by this run is closed here; one that was already
  // pending keeps its mark.
  if (!terfi.KidemTerfisiBuAy) return;
  const std::optional<TerfiBilgisi> kayit = TerfiBilgisiOku(b.donem.BordroDb, terfi.KisiNo);
  if (!kayit || kayit->Per_Terfi_Kodu.isEmpty() || !kayit->Per_MaastaHesapla) return;
  // With the mark off, the next calculation of the same month passes the !Per_MaastaHesapla test
  // in OtomatikKidemTerfisi and can find the promotion due again.
  b.donem.BordroDb.execute(QStringLiteral("UPDATE Personel_Terfi_Bilgileri SET Per_MaastaHesapla = ? WHERE Per_Sira_No = ?"),
                           {false, terfi.KisiNo});
}

KisiHesabi NormalMaasHesaplaVeKaydet(const HesapBaglami& b, int ay, qint32 kisiNo, TerfiHesaplayici* hesaplayici) {
  // Opened before the promotion step because that step already writes: the pending mark and the
  // deleted differences must be undone together with the result row if a later call throws.
  mvx::db::UnitOfWork is(b.donem.BordroDb);
  const TerfiUygulamasi terfi = OtomatikKidemTerfisi(b, kisiNo, ay, hesaplayici);
  KisiHesabi h = NormalMaasHesapla(b, ay, kisiNo, terfi);
  HesapSonucunuKaydet(b, h);
  TerfiBilgileriniPersoneleYaz(b, terfi);
  // Must stay after the last write, since an exception in any call above skips it and nothing is
  // kept.
  is.commit();
  return h;
}

}  // namespace Hesaplama
