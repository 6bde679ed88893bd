/*
 * Reads, shows and stores a month's absence codes, kept as one text of 31 characters per person,
 * one for each day slot. TakvimYukle sets the dates of the slots, PersonelListele reads the
 * persons, and TabloyuDoldur spreads each text over the day columns. When saving,
 * DevamsizlikKaydet has GunDizisi rebuild the texts from the sheet and writes them back. Only the
 * position ties a code to its day, so the slot order must be the same in all of them.
 */
#include "bulk/Devamsizlik.h"

#include "common/CakismaDenetimi.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/AyarOkuyuculari.h"
#include "platform/db/UnitOfWork.h"
#include "platform/text/Turkish.h"
#include "common/NumaraKusagi.h"

using mvx::grid::Sheet;

namespace Devamsizlik {

const QStringList& Kodlar() {
  static const QStringList k{QStringLiteral(" "), QStringLiteral("D"), QStringLiteral("S"),
                             QStringLiteral("M"), QStringLiteral("Ü"), QStringLiteral("İ")};
  return k;
}

// Fills 31 slots in either kind of period, the calendar month or the one from the 15th to the
// 14th. Slots without a real day hold an invalid date.
Takvim TakvimYukle(const Donem& donem) {
  Takvim t;
  t.donem15_14 = genelmodule::SSK15_14Donemi(donem);
  const int yil = donem.yil();
  const int ay = TakvimAyi(donem);
  if (!t.donem15_14) {
    t.baslangic = QDate(yil, ay, 1);
    t.bitis = QDate(yil, ay, t.baslangic.daysInMonth());
    for (int i = 0; i < 31; ++i) t.gunler[size_t(i)] = QDate(yil, ay, i + 1);  // invalid past the month's end
    return t;
  }
  // Going back by addMonths also carries January into December of the year before.
  const QDate onceki = QDate(yil, ay, 1).addMonths(-1);
  t.baslangic = QDate(onceki.year(), onceki.month(), 15);
  t.bitis = QDate(yil, ay, 14);
  // Slots 0 to 16 are always days 15 to 31 of the previous month. For May, slot 16 would be 31
  // April and stays invalid, so that slot 17 is still 1 May and slot 30 is 14 May.
  for (int i = 0; i < 17; ++i) t.gunler[size_t(i)] = QDate(onceki.year(), onceki.month(), 15 + i);
  for (int i = 17; i < 31; ++i) t.gunler[size_t(i)] = QDate(yil, ay, i - 16);
  return t;
}

QString GunBasligi(const QDate& tarih) {
  if (!tarih.isValid()) return QStringLiteral(" ");
  static const char16_t* gunler[7] = {u"pt", u"sl", u"çr", u"pe", u"cu", u"cm", u"pz"};
  // Qt counts the weekdays from Monday = 1, hence the minus one; a Wednesday the 3rd gives "3
  // çr".
  return QString::number(tarih.day()) + QStringLiteral("  ") + QString::fromUtf16(gunler[tarih.dayOfWeek() - 1]);
}

QList<Kisi> PersonelListele(const Donem& donem, const Takvim& takvim, const QString& harf) {
  // An empty letter or "*" lists everyone by number; a letter narrows the list and sorts it by
  // name.
  const bool hepsi = harf.isEmpty() || harf == QLatin1String("*");
  QList<Kisi> l;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_TcKimlikNo, Per_Kadro_Durumu, Per_Islem_Tarihi, "
                          "Per_Devamsizlik FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli = 11 ORDER BY %1")
               .arg(hepsi ? QStringLiteral("Per_Sira_No") : QStringLiteral("Per_Ad, Per_Soyad")),
           {donem.Ay});
       c.next();) {
    const QString ad = MGenel::NullToTrimmedString(c.value(1));
    // Compared after Turkish upper-casing, so a typed "i" finds names with "İ" and not those with
    // "I".
    if (!hepsi && mvx::text::upperTr(ad.left(1)) != mvx::text::upperTr(harf)) continue;
    // A person who left before the insurance month began is not listed.
    const int kod = int(MGenel::NullToCurrency(MGenel::NullToTrimmedString(c.value(4)).left(2)).wholePart());
    const auto tarih = mvx::common::degerTarih(c.value(5));
    // Applies to status codes 2 to 5 with a valid date. For a period starting on 1 May, 30 April
    // is left out and 1 May is kept; a missing date keeps the person listed.
    if (kod >= 2 && kod <= 5 && tarih && tarih->isValid() && *tarih < takvim.baslangic) continue;
    Kisi k;
    k.no = qint32(MGenel::NullToCurrency(c.value(0)).wholePart());
    k.adSoyad = ad + u' ' + MGenel::NullToTrimmedString(c.value(2));
    k.tcKimlikNo = MGenel::NullToTrimmedString(c.value(3));
    // Padded or cut to exactly 31 characters, so each slot can be read by its index even if the
    // stored text is null or short.
    k.gunler = (c.isNull(6) ? QString() : c.value(6).toString()).leftJustified(31, u' ', true);
    l << k;
  }
  return l;
}

void TabloyuDoldur(Sheet& tablo, const QList<Kisi>& kisiler) {
  Sheet::UpdateBatch toplu(tablo);
  if (tablo.maxCols() < sGrup) tablo.setMaxCols(sGrup);
  tablo.setMaxRows(0);
  for (const Kisi& k : kisiler) {
    const int r = tablo.appendRow();
    tablo.setTexts(r, sNo, {QString::number(k.no), k.adSoyad, k.tcKimlikNo});
    for (int i = 0; i < 31; ++i) {
      const QString gun = k.gunler.mid(i, 1);
      tablo.setText(r, sIlkGun + i, gun.trimmed().isEmpty() ? QString() : gun);
    }
    GunSayisiYaz(tablo, r);
    // Rows count from 1, so the first kGrupSatiri rows form group 1 and the next row opens group
    // 2.
    tablo.setText(r, sGrup, QString::number((r - 1) / kGrupSatiri + 1));
  }
}

void GunSayisiYaz(Sheet& tablo, int satir) {
  int n = 0;
  for (int c = sIlkGun; c <= sSonGun; ++c)
    if (!tablo.text(satir, c).trimmed().isEmpty()) ++n;
  tablo.setText(satir, sSayi, n > 0 ? QString::number(n) : QString());
}

// The reverse of TabloyuDoldur: an empty cell becomes a space, so the codes after it keep their
// places.
QString GunDizisi(const Sheet& tablo, int satir) {
  QString s;
  for (int c = sIlkGun; c <= sSonGun; ++c) {
    const QString kod = tablo.text(satir, c).trimmed();
    if (kod.isEmpty()) {
      s += u' ';
      continue;
    }
    // The comparison is exact, so a lower-case letter is refused as well.
    if (kod.size() != 1 || !Kodlar().contains(kod))
      throw IsHatasi(QStringLiteral("%1 numaralı personelin %2. gününde \"%3\" yazılı. Gün kodu olarak yalnız D, S, M, Ü ve İ "
                                    "girilebilir.")
                         .arg(tablo.text(satir, sNo))
                         .arg(c - sIlkGun + 1)
                         .arg(kod),
                     QStringLiteral("DevamsizlikKaydet"));
    s += kod;
  }
  return s;
}

KayitSonucu DevamsizlikKaydet(const Donem& donem, const Sheet& tablo) {
  QList<QString> diziler;
  // All rows are checked before the write begins, so a wrong code stops the save with nothing
  // written.
  for (int r = 1; r <= tablo.maxRows(); ++r) diziler << GunDizisi(tablo, r);
  try {
    KayitSonucu sonuc;
    Numaralama::YazmaBirimi is(donem.BordroDb, Numaralama::Birim::SatirDenetimli);
    for (int r = 1; r <= tablo.maxRows(); ++r) {
      const QString& d = diziler[r - 1];
      // The number of filled days, whichever code they hold: 28 spaces give 3.
      const int sayi = int(31 - d.count(u' '));
      const qint32 no = qint32(MGenel::NullToCurrency(tablo.text(r, sNo)).wholePart());
      const Cakisma::Kisi kisi =
          Cakisma::KisiYap(no, donem.Ay, tablo.text(r, sTcKimlikNo), tablo.text(r, sAdSoyad), {});
      // A row that no longer belongs to the person shown in the sheet is skipped and reported by
      // name, and the remaining rows are still saved.
      if (!Cakisma::SatirOnun(donem.BordroDb, kisi)) {
        sonuc.yazilamayanlar << Numaralama::GecilenMetni(donem.BordroDb, kisi);
        continue;
      }
      donem.BordroDb.execute(
          QStringLiteral("UPDATE Personel_Genel SET Per_Devamsizlik = ?, Per_Bu_Ay_Rapor_Gun = ? WHERE Per_Ay = ? AND Per_Sira_No = ?"),
          {d, sayi, donem.Ay, no});
      ++sonuc.yazilan;
    }
    is.commit();
    return sonuc;
  } catch (const IsHatasi&) {
    // Passed on unchanged, so its own message reaches the caller; other exceptions are converted
    // below.
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("DevamsizlikKaydet"));
  }
}

}  // namespace Devamsizlik
