#include "engine/SendikaBes.h"

#include "common/Metinler.h"
#include "engine/KesintiOrtak.h"
#include "engine/KazancSabitleri.h"
#include "engine/KesintiSabitleri.h"

namespace Hesaplama {

Para SendikaAidatiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  h.SendikaKodu = 0;
  const QString ad = h.Personel.Per_Sendika_Adi.trimmed();
  if (ad.isEmpty()) return Para();
  const SendikaTanimi* s = b.ay.Sendika(ad);
  if (!s) return Para();
  h.SendikaKodu = s->Sendika_Kodu;
  const HesapSonucu& r = h.Sonuc;
  const Sabitler::SabitBilgileri& sb = b.ay.Sabit;
  Para aidat;
  if (s->Kesinti_Tipi == u'O') {
    Para matrah = r.Per_Tutar + r.Per_TabanAylik + r.Per_Sozlesme_Tutari + r.Per_KidemAylik + r.Per_DilTazminati +
                  r.Per_2Gorev + r.Per_LojmanTazminati + r.Per_MakamTazminati + r.Per_TayinBedeli + r.Per_SabitEkOdeme;
    if (sb.Sb_SendikaYardimindanSendikaKes) matrah += r.Per_SendikaYardimi;
    if (sb.Sb_EkOdemeSendika && VergiDonemi(b.donem) != kSabitEkOdemeDonemi) matrah += r.Per_EkOdemeTutari + r.Per_IlaveOdeme;
    if (sb.Sb_AileVeCocuktanSendikaKes) matrah += r.Per_AileYardimi + r.Per_CocukYardimi;
    matrah += h.SendikaMatrahEki;
    aidat = binde(s->Sendika_Orani, matrah);
  } else if (s->Kesinti_Tipi == u'N') {
    aidat = binde(s->Sendika_Orani, r.Per_Net);
  } else {
    aidat = s->Sendika_Tutari.mulRate(h.GunOrani);
  }
  return yuvarla(h, aidat);
}

Para BireyselEmeklilikKesintisiHesapla(const Para& matrah, const Para& oran) {
  const double tutar = (matrah * oran).toDouble() / 100.0;
  return Para::fromDoubleBankers(double(qint64(tutar)));
}

void BireyselEmeklilikHesapla(KisiHesabi& h, const HesapBaglami& b) {
  if (h.Personel.Per_BES_Sirketi == 0) return;
  h.BesOrani = h.Personel.Per_BireyselEmeklilikOrani > 0
                   ? Para::fromDoubleBankers(double(h.Personel.Per_BireyselEmeklilikOrani))
                   : b.ay.AktifAyBireyselEmeklilikOrani;
  h.Sonuc.Per_BireyselEmeklilikKesintisi = BireyselEmeklilikKesintisiHesapla(h.EmekliKesenekMatrahi, h.BesOrani);
}

DigerKesintiler DigerHesapKesintileriniBul(const mvx::db::Database& db, qint32 kisiNo, int ay, int esasAy, int yil,
                                           bool sgk15_14, const KendiSonucu& haric) {
  // One row per source with the same nine columns: garnishment per file, disability allowance,
  // stamp exemption and the exempt base (before 2022 the tax refund).
  static const QString sorgu = QStringLiteral(
      "SELECT Per_Icra1, Per_Icra2, Per_Icra3, Per_Icra4, Per_Icra5, Per_Icra6, Per_Sakatlik, "
      "Per_AsgariDamgaIstisnasi, %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ?1 AND Per_Ay = ?2 AND Per_Ay <> ?4 "
      "UNION ALL SELECT IcraKesintisi1, IcraKesintisi2, IcraKesintisi3, IcraKesintisi4, IcraKesintisi5, "
      "IcraKesintisi6, SakatlikIndirimi, AsgariDamgaIstisnasi, %2 FROM Ekders_Hesaplari "
      "WHERE Per_Ay = ?2 AND Per_Sira_No = ?1 "
      // The extra lessons' own January part (row 99) adds garnishment and disability only, its
      // July part (row 98) everything.
      "UNION ALL SELECT IcraKesintisi1, IcraKesintisi2, IcraKesintisi3, IcraKesintisi4, IcraKesintisi5, "
      "IcraKesintisi6, SakatlikIndirimi, NULL, NULL FROM Ekders_Hesaplari WHERE ?6 = 1 AND Per_Ay = 99 AND "
      "Per_Sira_No = ?1 "
      "UNION ALL SELECT IcraKesintisi1, IcraKesintisi2, IcraKesintisi3, IcraKesintisi4, IcraKesintisi5, "
      "IcraKesintisi6, SakatlikIndirimi, AsgariDamgaIstisnasi, %2 FROM Ekders_Hesaplari WHERE ?6 = 7 AND "
      "Per_Ay = 98 AND Per_Sira_No = ?1 "
      "UNION ALL SELECT Per_Icra1, Per_Icra2, Per_Icra3, Per_Icra4, Per_Icra5, Per_Icra6, Per_Sakatlik, "
      "Per_AsgariDamgaIstisnasi, %1 FROM Personel_Kistel WHERE Per_Sira_No = ?1 AND Per_Ay = ?3 AND Per_Ay <> ?5 "
      "UNION ALL SELECT SUM(Per_Icra1), SUM(Per_Icra2), SUM(Per_Icra3), SUM(Per_Icra4), SUM(Per_Icra5), "
      "SUM(Per_Icra6), SUM(Per_Sakatlik), SUM(Per_AsgariDamgaIstisnasi), SUM(%1) FROM Personel_Aylik_Hesap "
      "WHERE Per_Sira_No = ?1 AND Per_Ay <> ?4 AND Per_Ay IN "
      "(SELECT Sb_Fark_Ay + 12 FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ?3)");
  static const QString once = sorgu.arg(QStringLiteral("Per_VergiIadesi"), QStringLiteral("AsgariGecimIndirimi"));
  static const QString sonra = sorgu.arg(QStringLiteral("Per_AsgariGecimIndirimi"), QStringLiteral("AsgariVergiIstisnasi"));
  const int mPrime = ay > 12 ? esasAy : ay;
  const int ozelSatir = sgk15_14 && (mPrime == 1 || mPrime == 7) ? mPrime : 0;
  DigerKesintiler d;
  for (mvx::db::Cursor c = db.query(yil < kAgiKalkisYili ? once : sonra,
                                    {kisiNo, mPrime, ay, haric.AylikAy, haric.KistelAy, ozelSatir});
       c.next();) {
    for (int k = 0; k < 6; ++k) d.Icra[size_t(k)] += MGenel::NullToCurrency(c.value(k));
    d.Sakatlik += MGenel::NullToCurrency(c.value(6));
    d.DamgaIstisna += MGenel::NullToCurrency(c.value(7));
    d.AsgariIstisna += MGenel::NullToCurrency(c.value(8));
  }
  return d;
}

void DigerHesapKesintileriniHesapla(KisiHesabi& h, const HesapBaglami& b) {
  // The window from the 15th belongs to the month (Sb_SSKAylikHesapla off), whoever is calculated.
  const DigerKesintiler d = DigerHesapKesintileriniBul(b.donem.BordroDb, h.HesapPersonelNo, h.HesapAyi, h.EsasAy,
                                                       b.donem.yil(), !b.ay.Sabit.Sb_SSKAylikHesapla,
                                                       KendiSonucuBul(h));
  h.IcraKullanilan = d.Icra;
  h.SakatlikKullanilan = d.Sakatlik;
  h.AsgariIstisnaKullanilan = d.AsgariIstisna;
  h.DamgaIstisnaKullanilan = d.DamgaIstisna;
}

}  // namespace Hesaplama
