/*
 * Works out the hourly rates of the lesson kinds and turns a person's weekly programme into stored
 * day hours. Programme rows are read into the weekly hours of each kind, spread over the days of
 * the period, judged, and written only when the judgement gives no refusal text. All these steps
 * work on the same EkDersDonemBilgisi, so the programme must have been read into it before the
 * filling, judging and storing functions run; they do not read it themselves. The remaining
 * functions look up stored hours, match a person to last year's database and convert date texts.
 */
#include "extralessons/EkDersKisi.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/KumulatifMatrah.h"
#include "extralessons/EkDersOrtak.h"
#include "extralessons/EkDersSonuclari.h"
#include "platform/db/UnitOfWork.h"

#include <algorithm>
#include <limits>
#include "common/NumaraKusagi.h"

namespace Module_EkDers {

namespace {

using mvx::db::Cursor;
using mvx::db::Database;

// The increase percent of kind `t` for education `ogrenim`; 0 without one.
Para artisYuzdesi(const EkDersTuru& t, const QString& ogrenim) {
  // A percent of 0 or below falls through to the final return, so the kind is then paid without an
  // increase.
  if (ogrenim == QLatin1String("M") && t.Master_Orani > Para()) return t.Master_Orani;
  if (ogrenim == QLatin1String("D") && t.Doktora_Orani > Para()) return t.Doktora_Orani;
  return Para();
}

}  // namespace

QString OgrenimKodu(const QString& ogrenimDurumu) {
  const QString u = ogrenimDurumu.toUpper();
  if (u.contains(QLatin1String("MASTER"))) return QStringLiteral("M");
  if (u.contains(QLatin1String("DOKTORA"))) return QStringLiteral("D");
  return {};
}

TamTutar SaatUcreti(const EkDersTuru& t, double katsayi, const QString& ogrenim) {
  // The increase factor in millionths: (100 + percent) / 100, a course's points (200 + percent) / 100.
  const std::int64_t yuzde = artisYuzdesi(t, ogrenim).tenThousandths();  // percent x 10^4
  const bool puan = t.Tipi != QLatin1String("T");
  // A percent times 10^4 is already the increase in millionths, so it is added without conversion:
  // 25 percent is 250000, giving 1250000 (1.25), or 2250000 (2.25) for a points kind with DYK 1.
  const std::int64_t carpan = (puan && t.DYK == 1 ? 2 : 1) * TamTutar::kMilyon + yuzde;
  // A "T" kind gets the factor one in place of the salary coefficient, so its amount does not move
  // with the coefficient.
  return TamTutar::carpim(t.Degeri, puan ? KatsayiMilyonda(katsayi) : TamTutar::kMilyon, carpan);
}

// The rates are stored in the kinds, so this has to run again whenever the education or the salary
// coefficient changes.
void SaatUcretleriniHesapla(EkDersDonemBilgisi& k, const QString& ogrenim) {
  for (EkDersTuru& t : k.Turler) t.SaatUcreti = SaatUcreti(t, k.MaasKatsayisi, ogrenim);
}

int HaftalikProgramiOku(const Database& db, int aktifAy, qint32 no, EkDersDonemBilgisi& k, int tur) {
  static const char* const adlar[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
  qint64 toplam = 0;
  for (std::size_t i = 0; i < k.Turler.size(); ++i) {
    // With a single kind asked for, the other kinds keep the weekly hours they already hold.
    if (tur >= 0 && int(i) != tur) continue;
    k.Turler[i].HaftalikSaatler.fill(0);
    k.Turler[i].HaftalikBilinmeyenGunler.clear();
    k.Turler[i].HaftalikOkunamayanlar.clear();
  }
  for (Cursor c = db.query(QStringLiteral("SELECT Kodu, Gun_Sira, SaatToplami FROM Ekders_Haftalik "
                                          "WHERE Per_Sira_No = ? AND Per_Ay = ? ORDER BY Kodu, Gun_Sira"),
                           {no, aktifAy});
       c.next();) {
    // TamSayi makes an unreadable code 0, which no kind has, so such a row is skipped here like
    // one of a kind the month lacks.
    const int i = k.turSirasi(TamSayi(c.value(0)));
    if (i < 0 || (tur >= 0 && i != tur)) continue;
    EkDersTuru& t = k.Turler[std::size_t(i)];
    // Both numbers are bounded before anything is built from them: a weekday or hours beyond what
    // the grid writes are named, never narrowed or rounded into another value.
    const mvx::text::WholeNumber gun = SaatDegeri(c.value(1));
    const mvx::text::WholeNumber saat = SaatDegeri(c.value(2));
    const QString gunAdi = gun.ok() && *gun.value >= 1 && *gun.value <= 7
                               ? QString::fromUtf8(adlar[*gun.value - 1])
                               : QStringLiteral("haftanın %1. günü").arg(gun.ok() ? QString::number(*gun.value)
                                                                                  : c.value(1).toString());
    // An unreadable weekday or hours value is kept as text and adds nothing to the total;
    // HaftalikProgramiYargila later passes the text on as a reason to refuse the programme.
    if (!gun.ok()) {
      t.HaftalikOkunamayanlar << QStringLiteral("%1 gün numarası: %2").arg(t.Tanimi.trimmed(), gun.reason);
      continue;
    }
    if (!saat.ok()) {
      t.HaftalikOkunamayanlar << QStringLiteral("%1 %2: %3").arg(gunAdi, t.Tanimi.trimmed(), saat.reason);
      continue;
    }
    // Only 1 to 7 may index the weekly hours. A readable number outside that, such as 9, is kept
    // with its hours so that the judgement can name it.
    if (*gun.value >= 1 && *gun.value <= 7)
      t.HaftalikSaatler[std::size_t(*gun.value - 1)] = int(*saat.value);
    else
      t.HaftalikBilinmeyenGunler.push_back({int(*gun.value), int(*saat.value)});
    toplam += *saat.value;
  }
  // The sum runs in 64 bits and is clamped, so a huge total ends at the limit of int instead of
  // wrapping.
  return int(std::clamp<qint64>(toplam, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QDate GunMetniTarih(const QString& m) {
  const QString t = m.trimmed();
  // An empty entry or leaving date ends here as an invalid date, which
  // HaftalikProgramdanGunleriDoldur takes as no bound.
  if (t.size() != 8) return {};
  return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
}

QString GunMetniGoster(const QString& yyyymmdd) {
  const QDate t = GunMetniTarih(yyyymmdd);
  return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString GosterilenGunMetni(const QString& ddMMyyyy) {
  const QDate t = QDate::fromString(ddMMyyyy.trimmed(), QStringLiteral("dd.MM.yyyy"));
  return t.isValid() ? t.toString(QStringLiteral("yyyyMMdd")) : QString();
}

void HaftalikProgramdanGunleriDoldur(EkDersDonemBilgisi& k, const EkDersKisisi& kisi) {
  const QDate giris = GunMetniTarih(kisi.GirisTarihi), cikis = GunMetniTarih(kisi.CikisTarihi);
  for (EkDersTuru& t : k.Turler) {
    // Starting from zeros makes a repeated call safe to total again and leaves the days outside
    // the person's dates at 0.
    t.GunSaatleri.assign(k.Gunler.size(), 0);
    t.SaatToplami = 0;
    for (std::size_t g = 0; g < k.Gunler.size(); ++g) {
      const QDate gun = k.Gunler[g];
      // Both bounds are inclusive: with an entry date of 20260210, 9 February stays 0 and 10
      // February gets its hours.
      if (giris.isValid() && gun < giris) continue;
      if (cikis.isValid() && gun > cikis) continue;
      // The period's own weekday list goes before the calendar. Either way the number must lie in
      // 1 (Monday) to 7 (Sunday), because hg - 1 indexes the weekly hours.
      const int hg = g < k.HaftaGunleri.size() ? k.HaftaGunleri[g] : gun.dayOfWeek();
      const int saat = t.HaftalikSaatler[std::size_t(hg - 1)];
      t.GunSaatleri[g] = saat;
      t.SaatToplami += saat;
    }
  }
}

QString KisiAdi(const EkDersKisisi& kisi) {
  // A name made only of blanks counts as empty and gives way to the number.
  const QString ad = kisi.AdSoyad.simplified();
  return ad.isEmpty() ? QStringLiteral("%1 numaralı personel").arg(kisi.PersonelNo) : ad;
}

SaatYargisi HaftalikProgramiYargila(EkDersDonemBilgisi& k, const EkDersKisisi& kisi) {
  // This overwrites the day hours and totals held in k, so day hours entered by another way are
  // lost from it even when the programme is refused.
  HaftalikProgramdanGunleriDoldur(k, kisi);
  SaatYargisi y = GunSaatleriniYargila(k);
  // The programme itself is named: a negative weekday by its name (not by each of its days), and
  // a row of a weekday that is none, which no day of the period takes.
  static const char* const adlar[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
  QStringList eksiler;
  for (const EkDersTuru& t : k.Turler) {
    for (std::size_t g = 0; g < t.HaftalikSaatler.size(); ++g)
      if (t.HaftalikSaatler[g] < 0)
        eksiler << QStringLiteral("%1 %2 %3 saat")
                       .arg(QString::fromUtf8(adlar[g]), t.Tanimi.trimmed())
                       .arg(t.HaftalikSaatler[g]);
    for (const auto& [gun, saat] : t.HaftalikBilinmeyenGunler)
      y.bilinmeyenGunler << QStringLiteral("%1 haftanın %2. günü %3 saat").arg(t.Tanimi.trimmed()).arg(gun).arg(saat);
    for (const QString& o : t.HaftalikOkunamayanlar) y.okunamayanlar << QStringLiteral("haftalık programda ") + o;
  }
  // The day judgement has one line for each date a negative weekday falls on. With -5 on Monday
  // and four Mondays in the period, those four lines are replaced by a single Monday line.
  if (!eksiler.isEmpty()) y.eksiler = eksiler;
  return y;
}

void HaftalikProgramdanSaatleriOlustur(const Database& db, EkDersDonemBilgisi& k, const EkDersKisisi& kisi,
                                       qint64 onaylanan) {
  // The judgement also fills the day hours that are written below, so it must come first; a
  // refusal throws before the unit of work is opened.
  if (const QString red = SaatRetMetni(KisiAdi(kisi), k, HaftalikProgramiYargila(k, kisi), onaylanan); !red.isEmpty())
    throw IsHatasi(red, QStringLiteral("HaftalikProgramdanSaatleriOlustur"));
  mvx::db::UnitOfWork is(db);
  // Clearing the person's rows first keeps days or kinds dropped from the programme from surviving
  // beside the new ones. The commit follows the last write, so the replacement counts as a whole.
  EkdersHesabiSil(db, k.Ay, kisi.PersonelNo);
  EkdersSaatleriYaz(db, k, kisi.PersonelNo);
  EkdersDetaylariYaz(db, k, kisi.PersonelNo);
  is.commit();
}

bool GunlukSaatVarMi(const Database& db, int sonucAyi, qint32 no) {
  // Selecting a constant makes the answer depend on a row being there and not on the content of a
  // column.
  return db.lookup(QStringLiteral("SELECT 1 FROM Ekders_Saatleri WHERE Per_Ay = ? AND Per_Sira_No = ? LIMIT 1"),
                   {sonucAyi, no})
      .isValid();
}

int HesaplananSaatToplami(const Database& db, int sonucAyi, qint32 no) {
  return KayitliSaat(db.lookup(QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No = ?"),
                        {sonucAyi, no}));
}

qint64 EkdersSaatToplamiBul(const Database& db, int sonucAyi, qint32 no, int kodu) {
  // Each condition and its parameter are added together, because the placeholders are bound by
  // position.
  QString sql = QStringLiteral("SELECT SUM(SaatToplami) FROM Ekders_Detaylari WHERE Per_Ay = ?");
  mvx::db::Params p{sonucAyi};
  if (no > 0) {
    sql += QStringLiteral(" AND Per_Sira_No = ?");
    p.add(no);
  }
  if (kodu > 0) {
    sql += QStringLiteral(" AND Kodu = ?");
    p.add(kodu);
  }
  // SUM over no rows is Null in SQL, so the value passes through NullToCurrency before it becomes
  // a whole number.
  return MGenel::NullToCurrency(db.lookup(sql, p)).toLongBankers();
}

int EkdersTuruIndexBul(const EkDersDonemBilgisi& k, const QString& webAdi) {
  for (std::size_t i = 0; i < k.Turler.size(); ++i)
    if (k.Turler[i].WebTuruAdi == webAdi) return int(i);
  return -1;
}

qint32 GecenYilPersonelNoBul(const Database& bordroDb, int aktifAy, qint32 no, const Database* gecenYilDb) {
  // The pointer is dereferenced below, so a null one has to end here.
  if (!gecenYilDb || !gecenYilDb->isOpen()) return 0;
  return Hesaplama::KisileriEsle(bordroDb, aktifAy, *gecenYilDb, 12, no).value(no, 0);
}

}  // namespace Module_EkDers
