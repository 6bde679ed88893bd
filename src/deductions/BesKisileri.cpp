/*
 * Loads a month's persons with their pension company and age, and writes company assignments back
 * to the same rows. Kisiler filters partly in SQL (company present or not) and partly while
 * reading, because leavers and age are decided by functions outside the query. Kaydet takes
 * separate Atama records and checks each person against the database again before updating, so a
 * list loaded earlier may be out of date.
 */
#include "deductions/BesKisileri.h"

#include <QHash>

#include "common/CakismaDenetimi.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "deductions/BesSirketleri.h"
#include "personnel/PersonelListesi.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace BesKisileri {

// January steps back over the year: (2024, 1) gives (2023, 12), while (2024, 5) gives (2024, 4).
std::pair<int, int> YasReferansi(int yil, int takvimAyi) {
  if (takvimAyi <= 1) return {yil - 1, 12};
  return {yil, takvimAyi - 1};
}

// Only year and month are compared, the day plays no part. Born in May 1980, reference April 2024:
// 2024 - 1980 - 1 = 43; with reference May 2024 it is 44.
int Yas(const QDate& dogum, int referansYil, int referansAy) {
  if (!dogum.isValid()) return 0;
  return referansYil - dogum.year() - 1 + (referansAy >= dogum.month() ? 1 : 0);
}

QList<Kisi> Kisiler(const Donem& donem, const Filtre& filtre, const QString& rutin) {
  try {
    const QDate sinir = filtre.ayrilanlarGizli ? Personel::AyrilanlarSinirTarihi(donem) : QDate();
    const auto [refYil, refAy] = YasReferansi(donem.yil(), ::TakvimAyi(donem));
    QHash<int, QString> sirketler;
    for (const BesSirketleri::Sirket& s : BesSirketleri::Listele(donem.SabitDb)) sirketler.insert(s.kodu, s.adi);

    QString sql = QStringLiteral(
        "SELECT Per_Sira_No, Per_TcKimlikNo, Per_Ad, Per_Soyad, Per_Dogum_Tarihi, Per_BES_Sirketi, "
        "Per_Kadro_Durumu, Per_Islem_Tarihi, Per_Ucretli FROM Personel_Genel WHERE Per_Ay = ?");
    // COALESCE makes a NULL company count as 0, so each row falls into exactly one of the two
    // groups.
    if (filtre.bes == BesDurumu::Olanlar) sql += QStringLiteral(" AND COALESCE(Per_BES_Sirketi, 0) > 0");
    if (filtre.bes == BesDurumu::Olmayanlar) sql += QStringLiteral(" AND COALESCE(Per_BES_Sirketi, 0) <= 0");
    sql += QStringLiteral(" ORDER BY Per_Sira_No");

    const mvx::db::ValueReaders& oku = mvx::common::KayitOkuyuculari();
    QList<Kisi> liste;
    for (mvx::db::Cursor c = donem.BordroDb.query(sql, {donem.Ay}); c.next();) {
      if (filtre.ayrilanlarGizli &&
          Personel::AyrilmisMi(MGenel::NullToTrimmedString(c.value(6)), oku.toDate(c.value(7)), sinir))
        continue;
      Kisi k;
      k.siraNo = qint32(MGenel::NullToCurrency(c.value(0)).wholePart());
      k.tcKimlikNo = MGenel::NullToTrimmedString(c.value(1));
      k.ad = MGenel::NullToTrimmedString(c.value(2));
      k.soyad = MGenel::NullToTrimmedString(c.value(3));
      k.dogumTarihi = oku.toDate(c.value(4));
      k.yas = Yas(k.dogumTarihi, refYil, refAy);
      // Exactly 45 is left out. A person without a birth date has age 0 and therefore stays in the
      // list.
      if (filtre.sadece45Alti && k.yas >= 45) continue;
      k.sirketKodu = int(MGenel::NullToCurrency(c.value(5)).wholePart());
      k.ucretli = int(MGenel::NullToCurrency(c.value(8)).wholePart());
      // A code with no entry in the hash yields an empty name; the person is still listed.
      k.sirketAdi = sirketler.value(k.sirketKodu);
      liste << k;
    }
    return liste;
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
}

KayitSonucu Kaydet(const Donem& donem, const QList<Atama>& atamalar) {
  try {
    // Each row is written only while it is the listed person's.
    Numaralama::YazmaBirimi is(donem.BordroDb, Numaralama::Birim::SatirDenetimli);
    KayitSonucu sonuc;
    for (const Atama& a : atamalar) {
      const Cakisma::Kisi kisi = Cakisma::KisiYap(a.siraNo, donem.Ay, a.tcKimlikNo, a.adSoyad, {});
      if (!Cakisma::SatirOnun(donem.BordroDb, kisi)) {
        sonuc.yazilamayanlar << Numaralama::GecilenMetni(donem.BordroDb, kisi);
        continue;
      }
      // A negative code is stored as 0, which the loader's filter reads as having no company.
      sonuc.yazilan += int(donem.BordroDb.execute(
          QStringLiteral("UPDATE Personel_Genel SET Per_BES_Sirketi = ? WHERE Per_Sira_No = ? AND Per_Ay = ?"),
          {a.sirketKodu > 0 ? a.sirketKodu : 0, a.siraNo, donem.Ay}));
    }
    // Reached also when some persons were passed over; an exception in the loop skips it.
    is.commit();
    return sonuc;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("FRM_TopluBesGirisi:CmdSave_Click"));
  }
}

}  // namespace BesKisileri
