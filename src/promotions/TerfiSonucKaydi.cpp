/*
 * Refreshes the totals of an edited promotion row, saves a person's rows for the month and deletes
 * the results of chosen persons. The save works in two passes: the first checks the rows and fills
 * a separate list, replaying the promotion lines on a copy of the loaded state so that old and new
 * values follow from line to line. The second opens the unit of work, deletes the month's rows and
 * inserts the list. An error in the first pass therefore leaves the database as it was. Deletion
 * takes its persons from the unit of work, not straight from the caller's list.
 */
#include "promotions/TerfiSonucKaydi.h"

#include "common/Hata.h"
#include "common/Metinler.h"
#include "promotions/TerfiAylari.h"

namespace Terfi {

namespace {
const QString kKayitRutini = QStringLiteral("frmTerfi:CmdKaydet_Click");
const QString kSilmeRutini = QStringLiteral("frmTerfi:cmdTerfiSil_Click");
}

// Per_Emeklilik_20 and the two state premiums are counted here and again in the deduction total,
// so they cancel out in the net: pay of 100 with a Per_Emeklilik_20 of 20 gives income 120,
// deductions 20, net 100. The deduction total is used as it stands, so a change to a deduction
// needs KesintiToplaminiYenile as well.
void GelirToplaminiYenile(TerfiSonucu& s) {
  s.Per_Toplam = s.Per_Tutar + s.Per_EkTutar + s.Per_KidemTutar + s.Per_Emeklilik_20 + s.Per_YaslilikPrimiDevlet +
                 s.Per_SaglikPrimiDevlet + s.Per_Artis_100_1 + s.tazminatToplami() + s.Per_Terfii_Lojman +
                 s.per_terfii_makam_taz + s.Per_Sozlesme_Tutari;
  s.Per_Net = s.Per_Toplam - s.Per_KesintiToplami;
}

// The counterpart of GelirToplaminiYenile: Per_Toplam is used as it stands. When an edit touches
// an amount found in both sums, both functions must run; their order doesn't matter, since the
// second call computes the net from two fresh totals.
void KesintiToplaminiYenile(TerfiSonucu& s) {
  s.Per_KesintiToplami = s.Per_Emeklilik_20 + s.Per_Emeklilik_15 + s.Per_Artis_100_2 + s.Per_GelirVergisi +
                         s.Per_DamgaVergisi + s.Per_YaslilikPrimiDevlet + s.Per_SaglikPrimiDevlet +
                         s.Per_YaslilikPrimiKisi + s.Per_SaglikPrimiKisi + s.Per_Tasarruf_2 +
                         s.Per_BireyselEmeklilikKesintisi;
  s.Per_Net = s.Per_Toplam - s.Per_KesintiToplami;
}

int SonuclariKaydet(const TerfiAyi& ay, const Donem& donem, const TerfiDurumu& yuklenen,
                    const QList<TerfiSonucu>& satirlar) {
  // Taken from the loaded state before the loop starts changing its copy, so a line's own input is
  // not affected by lines applied earlier. Index 0 is the main promotion, 1 to kSonSatir the
  // numbered ones.
  std::array<TerfiSatiri, kSonSatir + 1> hatlar;
  for (int n = 0; n <= kSonSatir; ++n) hatlar[size_t(n)] = SatirDegerleri(yuklenen, n);
  TerfiDurumu d = yuklenen;
  QList<TerfiSonucu> yazilacak;
  int oncekiHat = 0;
  for (int i = 0; i < satirlar.size(); ++i) {
    TerfiSonucu s = satirlar[i];
    if (s.Per_Toplam.isZero() && s.Per_KesintiToplami.isZero()) continue;
    // Counted over the rows as passed in, skipped ones included, so a message names the position
    // the user sees.
    const int no = i + 1;
    if (!s.Per_Terfii_Tarihi.isValid())
      throw IsHatasi(QStringLiteral("%1. satırın tarihi geçerli değil. Lütfen Tarihi Doğru Giriniz..").arg(no),
                     kKayitRutini);
    const int hat = s.Per_KacinciTerfi;
    // Must come before hat is used as an index into hatlar.
    if (hat < 0 || hat > kSonSatir)
      throw IsHatasi(QStringLiteral("%1. satırın terfi sırası (%2) geçersiz.").arg(no).arg(hat), kKayitRutini);
    if (hat != oncekiHat && oncekiHat != 0) YeniDegerleriEskiyeAktar(d);
    oncekiHat = hat;
    std::optional<TerfiSatiri> sonraki;
    // The main promotion and the last line have no following line and pass an empty value.
    if (hat >= 1 && hat < kSonSatir) sonraki = hatlar[size_t(hat + 1)];
    if (!TerfiSatiriOku(ay, d, hatlar[size_t(hat)]) ||
        !TerfiAylariniBelirle(ay, d, hatlar[size_t(hat)], sonraki, d.BitisVar))
      throw IsHatasi(QStringLiteral("%1. satırın ait olduğu terfi (%2) planda geçerli bir terfi değil; bilgiler "
                                    "kaydedilmedi.")
                         .arg(no)
                         .arg(hat == 0 ? QStringLiteral("ana terfi") : QStringLiteral("%1.Terfi").arg(hat)),
                     kKayitRutini);
    const Degerler& e = d.Eski;
    const Degerler& y = d.Yeni;
    const QString& tur = d.Tur;
    const bool kidem = tur == QLatin1String("K") || tur == QLatin1String("H");
    s.Per_Sira_No = d.PerNo;
    s.Per_Ay = ay.Ay;
    s.Per_Yil = donem.CalismaYili.trimmed();
    s.Per_TerfiiKodu = tur;
    s.per_eski_unvan = e.Unvan;
    s.per_yeni_unvan = y.Unvan;
    // Cleared first, so a type without these values stores 0 and not what the row held before.
    s.Per_Eski_Derecesi = s.Per_Eski_Kademesi = s.Per_Yeni_Derecesi = s.Per_Yeni_Kademesi = 0;
    s.Per_Eski_Gostergesi = s.Per_Eski_EkGostergesi = s.Per_Yeni_Gostergesi = s.Per_Yeni_EkGostergesi = 0;
    s.Per_Fiili_Gost_Farki = s.Per_Fiili_EkGost_Farki = 0;
    // Types K and E keep zeros in these fields, while the next block leaves out K alone: an E row
    // has retirement values but no grade values here.
    if (tur != QLatin1String("K") && tur != QLatin1String("E")) {
      s.Per_Eski_Derecesi = e.Derece;
      s.Per_Eski_Kademesi = e.Kademe;
      s.Per_Yeni_Derecesi = y.Derece;
      s.Per_Yeni_Kademesi = y.Kademe;
      s.Per_Eski_Gostergesi = e.Gosterge;
      s.Per_Eski_EkGostergesi = e.EkGosterge;
      s.Per_Yeni_Gostergesi = y.Gosterge;
      s.Per_Yeni_EkGostergesi = y.EkGosterge;
      s.Per_Fiili_Gost_Farki = y.Gosterge - e.Gosterge;
      s.Per_Fiili_EkGost_Farki = y.EkGosterge - e.EkGosterge;
    }
    s.Per_Eski_Emekli_Derecesi = s.Per_Eski_Emekli_Kademesi = s.Per_Yeni_Emekli_Derecesi = s.Per_Yeni_Emekli_Kademesi = 0;
    s.Per_EskiEmekliGosterge = s.Per_EskiEmekliEkGosterge = s.Per_YeniEmekliGosterge = s.Per_YeniEmekliEkGosterge = 0;
    s.Per_Emekli_Gost_Farki = s.Per_Emekli_EkGost_Farki = 0;
    if (tur != QLatin1String("K")) {
      s.Per_Eski_Emekli_Derecesi = e.EmekliDerece;
      s.Per_Eski_Emekli_Kademesi = e.EmekliKademe;
      s.Per_Yeni_Emekli_Derecesi = y.EmekliDerece;
      s.Per_Yeni_Emekli_Kademesi = y.EmekliKademe;
      s.Per_EskiEmekliGosterge = e.EmekliGosterge;
      s.Per_EskiEmekliEkGosterge = e.EmekliEkGosterge;
      s.Per_YeniEmekliGosterge = y.EmekliGosterge;
      s.Per_YeniEmekliEkGosterge = y.EmekliEkGosterge;
      s.Per_Emekli_Gost_Farki = y.EmekliGosterge - e.EmekliGosterge;
      s.Per_Emekli_EkGost_Farki = y.EmekliEkGosterge - e.EmekliEkGosterge;
    }
    s.Per_Eski_Kidem_Yili = kidem ? e.KidemYili : 0;
    s.Per_Yeni_Kidem_Yili = kidem ? y.KidemYili : 0;
    s.Per_Kidem_Yili_Farki = kidem ? y.KidemYili - e.KidemYili : 0;
    s.per_eski_makam_gosterge = e.Makam;
    s.per_yeni_makam_gosterge = y.Makam;
    if (s.Per_Hesaplanan_Ay == 0) {
      // A row added by hand: the month it pays is the month of its date.
      const QDate t = s.Per_Terfii_Tarihi;
      s.Per_Hesaplanan_Ay = t.month();
      s.Per_Hesaplanan_AyAdi = Module_Ortak::AyAdiGetir(t.month());
      s.Per_Hesaplanan_Yil = t.year();
      // The payroll date is the 15th whatever the day: a row dated 28 February gets 15 February.
      s.Per_Bordro_Tarihi = QDate(t.year(), t.month(), 15);
    }
    Para vergi;
    for (const Para& v : s.dilimVergileri()) vergi += v;
    s.Per_GelirVergisi = vergi;
    s.Per_Tasarruf_3 = 0;
    yazilacak << s;
  }
  const mvx::db::Database& db = donem.BordroDb;
  // Only while the person loaded still holds his number: the month's rows of the number are his.
  Numaralama::KisiBirimi is(db, yuklenen.Yukleme, kKayitRutini);
  // Runs even when no row is left to write, so saving rows without amounts empties the month and
  // returns 0.
  db.execute(QStringLiteral("DELETE FROM Personel_Terfii WHERE Per_Sira_No = ? AND Per_Yil = ? AND Per_Ay = ?"),
             {yuklenen.PerNo, donem.CalismaYili.trimmed(), ay.Ay});
  SonucYazici yazici(db);
  int sira = 0;
  for (TerfiSonucu& s : yazilacak) {
    // Numbered without gaps: if the second of three rows was skipped, the other two get 1 and 2.
    s.Per_TerfiSira = ++sira;
    yazici.ekle(s);
  }
  is.commit();
  return sira;
}

// Persons deleted successfully are not reported alone: with nobody passed over the text is empty,
// whatever silinenKisi holds.
QString SilmeSonucu::metin(const QString& devam) const {
  if (gecilenler.isEmpty()) return {};
  QStringList satirlar;
  satirlar << QStringLiteral("%1 personelin bu ayki terfi farkları silindi ve terfi işaretleri kaldırıldı.")
                  .arg(silinenKisi);
  satirlar << QStringLiteral("Aşağıdaki işaretli personelin numarası liste ekrana getirildikten sonra değişti; "
                             "terfi kayıtları silinmedi, hiçbir kayda dokunulmadı. %1:")
                  .arg(devam);
  for (const QString& m : gecilenler) satirlar << QStringLiteral("  ") + m;
  return satirlar.join(u'\n');
}

SilmeSonucu TerfileriSil(const Donem& donem, const Numaralama::Yukleme& yuklenen, const QList<qint32>& kisiler) {
  // The numbers are sorted inside the unit of work: no other copy moves one between the check and
  // the delete.
  Numaralama::KisiBirimi is(donem.BordroDb, yuklenen, kisiler, kSilmeRutini);
  SilmeSonucu s;
  for (qint32 no : is.secilenler().numaralar) {
    // Clears the marks too. A person without result rows adds 0 to silinenSatir but still counts
    // in silinenKisi.
    s.silinenSatir += TerfiSonuclariniSil(donem.BordroDb, no, donem.CalismaYili.trimmed(), donem.Ay);
    ++s.silinenKisi;
  }
  s.gecilenler = is.secilenler().gecilenMetinleri();
  is.commit();
  return s;
}

}  // namespace Terfi
