#include "engine/SendikaBes.h"

#include "common/Metinler.h"
#include "engine/KesintiOrtak.h"
#include "engine/KazancSabitleri.h"
#include "engine/KesintiSabitleri.h"
#include "platform/db/Schema.h"

namespace Hesaplama {

Para SendikaAidatiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  h.SendikaKodu = 0;
  const QString ad = h.Personel.Per_Sendika_Adi.trimmed();
  if (ad.isEmpty()) return Para();
  const SendikaTanimi* s = b.ay.Sendika(ad);
  if (!s) return Para();
  h.SendikaKodu = s->Sendika_Kodu;
  const HesapSonucu& r = h.Sonuc;
  const Hesaplama::Rakamlar& sb = b.ay.Sabit;
  Para aidat;
  if (s->Kesinti_Tipi == u'O') {
    Para matrah = r.Per_Tutar + r.Per_TabanAylik + r.Per_Sozlesme_Tutari + r.Per_KidemAylik + r.Per_DilTazminati +
                  r.Per_2Gorev + r.Per_LojmanTazminati + r.Per_MakamTazminati + r.Per_TayinBedeli + r.Per_SabitEkOdeme;
    if (sb.Sb_SendikaYardimindanSendikaKes()) matrah += r.Per_SendikaYardimi;
    if (sb.Sb_EkOdemeSendika() && VergiDonemi(b.donem) != kSabitEkOdemeDonemi) matrah += r.Per_EkOdemeTutari + r.Per_IlaveOdeme;
    if (sb.Sb_AileVeCocuktanSendikaKes()) matrah += r.Per_AileYardimi + r.Per_CocukYardimi;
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
                   : b.ay.AktifAy.Sb_BireyselEmeklilikOrani();
  h.Sonuc.Per_BireyselEmeklilikKesintisi = BireyselEmeklilikKesintisiHesapla(h.EmekliKesenekMatrahi, h.BesOrani);
}

namespace {

// One row per source with the same ten columns: garnishment per file, disability allowance,
// stamp exemption, the exempt base (before 2022 the tax refund) and the income tax it saved. The
// sources: the normal result, the extra lessons, the partial month, the overtime, the promotion
// differences and the difference periods of the month. The parameters: ?1 person,
// ?2 the month of the normal result, ?3 the month, ?4 and ?5 the calculation's own
// Personel_Aylik_Hesap and Personel_Kistel rows, ?6 the extra lessons' separate part (1 or 7, 0:
// none), ?7 and ?8 the calculation's own Personel_FazlaMesai and Ekders_Hesaplari rows. For every person at once (`herkes`)
// each row starts with the person. A row counts only when it is the person's, whom the personnel
// row of month ?2 tells (KimlikKosulu): an earlier holder's result under the number takes nothing
// from the person's month.
QString digerSorgu(bool herkes, bool agiOncesi, bool fazlaMesai) {
  const QString aylik = agiOncesi ? QStringLiteral("s.Per_VergiIadesi") : QStringLiteral("s.Per_AsgariGecimIndirimi");
  const QString ekders = agiOncesi ? QStringLiteral("s.AsgariGecimIndirimi, NULL")
                                   : QStringLiteral("s.AsgariVergiIstisnasi, s.AsgariVergiIstisnasi_GV");
  const QString aylikVergi = agiOncesi ? QStringLiteral("NULL") : QStringLiteral("s.Per_AsgariVergiIstisnasi_GV");
  const QString sonuc = QStringLiteral("s.Per_Icra1, s.Per_Icra2, s.Per_Icra3, s.Per_Icra4, s.Per_Icra5, s.Per_Icra6, "
                                       "s.Per_Sakatlik, s.Per_AsgariDamgaIstisnasi, ") +
                        aylik + QStringLiteral(", ") + aylikVergi;
  const QString icra = QStringLiteral("s.IcraKesintisi1, s.IcraKesintisi2, s.IcraKesintisi3, s.IcraKesintisi4, "
                                      "s.IcraKesintisi5, s.IcraKesintisi6, s.SakatlikIndirimi, ");
  const auto kaynak = [herkes](const char* kisi, const char* tablo, const QString& secim, const QString& kosul,
                               bool toplam, const QString& ay = QStringLiteral("s.Per_Ay")) {
    return KaynakSorgusu(herkes, kisi, secim, tablo, kosul, toplam, {ay, QStringLiteral("?2")});
  };
  return QStringList{
      kaynak("Per_Sira_No", "Personel_Aylik_Hesap", sonuc, QStringLiteral("s.Per_Ay = ?2 AND s.Per_Ay <> ?4"), false,
             QStringLiteral("?2")),
      kaynak("Per_Sira_No", "Ekders_Hesaplari", icra + QStringLiteral("s.AsgariDamgaIstisnasi, ") + ekders,
             QStringLiteral("s.Per_Ay = ?2 AND s.Per_Ay <> ?8"), false, QStringLiteral("?2")),
      // The extra lessons' own January part (row 99) adds garnishment and disability only, its
      // July part (row 98) everything; each only in its own month (?6 is then ?2).
      kaynak("Per_Sira_No", "Ekders_Hesaplari", icra + QStringLiteral("NULL, NULL, NULL"),
             QStringLiteral("?6 = 1 AND s.Per_Ay = 99 AND s.Per_Ay <> ?8"), false, QStringLiteral("?2")),
      kaynak("Per_Sira_No", "Ekders_Hesaplari", icra + QStringLiteral("s.AsgariDamgaIstisnasi, ") + ekders,
             QStringLiteral("?6 = 7 AND s.Per_Ay = 98 AND s.Per_Ay <> ?8"), false, QStringLiteral("?2")),
      kaynak("Per_Sira_No", "Personel_Kistel", sonuc, QStringLiteral("s.Per_Ay = ?3 AND s.Per_Ay <> ?5"), false,
             QStringLiteral("?3")),
      // The overtime of 4/C staff takes minimum-wage exemptions only (from 2022; a database
      // whose overtime has no exemption columns yet has none).
      kaynak("Per_No", "Personel_FazlaMesai",
             QStringLiteral("NULL, NULL, NULL, NULL, NULL, NULL, NULL, ") +
                 (agiOncesi || !fazlaMesai
                      ? QStringLiteral("NULL, NULL, NULL")
                      : QStringLiteral("s.AsgariDamgaIstisnasi, s.AsgariVergiIstisnasi, s.AsgariVergiIstisnasi_GV")),
             QStringLiteral("s.Per_Ay = ?3 AND s.Per_Ay <> ?7"), false, QStringLiteral("?3")),
      // The promotion differences paid in the month (filed under the month or one of its
      // difference periods) take the minimum-wage income-tax exemption of the month they are
      // paid in (from 2022); the run of a person's promotions replaces his rows of the month.
      kaynak("Per_Sira_No", "Personel_Terfii",
             QStringLiteral("NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, ") +
                 (agiOncesi ? QStringLiteral("NULL, NULL")
                            : QStringLiteral("s.Per_AsgariGecimIndirimi, s.Per_AsgariVergiIstisnasi_GV")),
             QStringLiteral("s.Per_Ay IN (SELECT ?2 UNION SELECT Sb_Fark_Ay + 12 FROM Sabit_Fark_Bilgileri "
                            "WHERE Sb_Ay = ?2)"),
             false),
      kaynak("Per_Sira_No", "Personel_Aylik_Hesap",
             QStringLiteral("SUM(s.Per_Icra1), SUM(s.Per_Icra2), SUM(s.Per_Icra3), SUM(s.Per_Icra4), SUM(s.Per_Icra5), "
                            "SUM(s.Per_Icra6), SUM(s.Per_Sakatlik), SUM(s.Per_AsgariDamgaIstisnasi), SUM(") +
                 aylik + QStringLiteral("), SUM(") + aylikVergi + u')',
             QStringLiteral("s.Per_Ay <> ?4 AND s.Per_Ay IN (SELECT Sb_Fark_Ay + 12 FROM Sabit_Fark_Bilgileri "
                            "WHERE Sb_Ay = ?3)"),
             true)}
      .join(QStringLiteral(" UNION ALL "));
}

const QString& digerSorgusu(bool fazlaMesai, bool herkes, int yil) {
  static const std::array<QString, 8> sorgular = [] {
    std::array<QString, 8> a;
    for (size_t i = 0; i < a.size(); ++i) a[i] = digerSorgu((i & 4) != 0, (i & 2) != 0, (i & 1) != 0);
    return a;
  }();
  return sorgular[size_t((herkes ? 4 : 0) + (yil < kAgiKalkisYili ? 2 : 0) + (fazlaMesai ? 1 : 0))];
}

mvx::db::Params digerParametreleri(qint32 kisiNo, int ay, int esasAy, bool sgk15_14, const KendiSonucu& haric) {
  const int mPrime = ay > 12 ? esasAy : ay;
  const int ozelSatir = sgk15_14 && (mPrime == 1 || mPrime == 7) ? mPrime : 0;
  return {kisiNo, mPrime, ay, haric.AylikAy, haric.KistelAy, ozelSatir, haric.FazlaMesaiAy, haric.EkdersAy};
}

void ekle(DigerKesintiler& d, const mvx::db::Cursor& c, int ilk) {
  for (int k = 0; k < 6; ++k) d.Icra[size_t(k)] += MGenel::NullToCurrency(c.value(ilk + k));
  d.Sakatlik += MGenel::NullToCurrency(c.value(ilk + 6));
  d.DamgaIstisna += MGenel::NullToCurrency(c.value(ilk + 7));
  d.AsgariIstisna += MGenel::NullToCurrency(c.value(ilk + 8));
  d.AsgariIstisnaVergisi += MGenel::NullToCurrency(c.value(ilk + 9));
}

}  // namespace

bool FazlaMesaiIstisnalariVar(const mvx::db::Database& db) {
  return mvx::db::columnExists(db, QStringLiteral("Personel_FazlaMesai"), QStringLiteral("AsgariVergiIstisnasi"));
}

DigerKesintiler DigerHesapKesintileriniBul(const mvx::db::Database& db, qint32 kisiNo, int ay, int esasAy, int yil,
                                           bool sgk15_14, const KendiSonucu& haric, bool fazlaMesaiIstisnalari) {
  DigerKesintiler d;
  for (mvx::db::Cursor c = db.query(digerSorgusu(fazlaMesaiIstisnalari, false, yil),
                                    digerParametreleri(kisiNo, ay, esasAy, sgk15_14, haric));
       c.next();)
    ekle(d, c, 0);
  return d;
}

DigerKesintiler DigerHesapKesintileriniBul(const mvx::db::Database& db, qint32 kisiNo, int ay, int esasAy, int yil,
                                           bool sgk15_14, const KendiSonucu& haric) {
  return DigerHesapKesintileriniBul(db, kisiNo, ay, esasAy, yil, sgk15_14, haric, FazlaMesaiIstisnalariVar(db));
}

QHash<qint32, DigerKesintiler> KisilerinDigerKesintileri(const mvx::db::Database& db, int ay, int esasAy, int yil,
                                                         bool sgk15_14, const KendiSonucu& haric) {
  return KisilerinDigerKesintileri(db, ay, esasAy, yil, sgk15_14, haric, FazlaMesaiIstisnalariVar(db));
}

QHash<qint32, DigerKesintiler> KisilerinDigerKesintileri(const mvx::db::Database& db, int ay, int esasAy, int yil,
                                                         bool sgk15_14, const KendiSonucu& haric,
                                                         bool fazlaMesaiIstisnalari) {
  QHash<qint32, DigerKesintiler> h;
  for (mvx::db::Cursor c = db.query(digerSorgusu(fazlaMesaiIstisnalari, true, yil),
                                    digerParametreleri(0, ay, esasAy, sgk15_14, haric));
       c.next();)
    if (!c.isNull(0)) ekle(h[KisiNumarasi(c)], c, 1);
  return h;
}

void DigerHesapKesintileriniHesapla(KisiHesabi& h, const HesapBaglami& b) {
  // The window from the 15th belongs to the month (Sb_SSKAylikHesapla off), whoever is calculated.
  // Whether the overtime rows carry exemptions is read once with the month, not for every person.
  const mvx::db::Database& db = b.donem.BordroDb;
  const bool fazlaMesai = b.ay.FazlaMesaiIstisnalariVar ? *b.ay.FazlaMesaiIstisnalariVar : FazlaMesaiIstisnalariVar(db);
  const DigerKesintiler d = DigerHesapKesintileriniBul(db, h.HesapPersonelNo, h.HesapAyi, h.EsasAy, b.donem.yil(),
                                                       !b.ay.Sabit.Sb_SSKAylikHesapla(), KendiSonucuBul(h), fazlaMesai);
  h.IcraKullanilan = d.Icra;
  h.SakatlikKullanilan = d.Sakatlik;
  h.AsgariIstisnaKullanilan = d.AsgariIstisna;
  h.AsgariIstisnaVergisiKullanilan = d.AsgariIstisnaVergisi;
  h.DamgaIstisnaKullanilan = d.DamgaIstisna;
}

}  // namespace Hesaplama
