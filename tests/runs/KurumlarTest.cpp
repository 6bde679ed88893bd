// The runs over all institutions: each ticked institution on a period of its own (its database,
// its general parameters), one without a database passed over and named, the chosen institution
// untouched, the messages collected, and the difference period set up and run in each.

#include "support/Fikstur.h"
#include "support/YazmaDenetimi.h"
#include <gtest/gtest.h>

#include "HesapVerisi.h"
#include "common/Hata.h"
#include "runs/FarkKurulumu.h"
#include "runs/HesapSonuclari.h"

using namespace runstest;

namespace {

class KurumlarTesti : public HesapTesti {
 protected:
  void SetUp() override {
    HesapTesti::SetUp();
    satir(sabit(), QStringLiteral("Okullar"), {{"OkulNo", 1}, {"OkulAdi", "C OKULU"}, {"GorevGrubu", 1}});
    memur(1);
    memur(2, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", "2026-01-20"}});
    a_ = kurumBordrosu(2, QStringLiteral("A OKULU"));
    kisi(a_, 1, 0, {{"Per_Derece", 1}, {"Per_Kademe", 4}});
    kisi(a_, 2, 0, {{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Kadro_Durumu", "02-İşten Ayrılma"},
                    {"Per_Islem_Tarihi", "2026-01-20"}});
    kisi(a_, 3, 0, {{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Maas_Orani_Esas", "1/0"}});
    // A OKULU hides its leavers; C OKULU does not.
    a_.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Isten_Ayrilanlar_Gozukmesin = ? WHERE Sb_Ay = ?"), {true, kAy});
    satir(sabit(), QStringLiteral("Okullar"), {{"OkulNo", 3}, {"OkulAdi", "B OKULU"}, {"GorevGrubu", 1}});  // no database
  }
  void TearDown() override {
    mvx::db::Database::close(a_.connectionName());
    HesapTesti::TearDown();
  }
  QList<MaasHesabi::Kurum> kurumlar() const {
    return {{2, QStringLiteral("A OKULU")}, {3, QStringLiteral("B OKULU")}, {1, QStringLiteral("C OKULU")}};
  }
  mvx::db::Database a_;
};

TEST_F(KurumlarTesti, EachInstitutionRunsOnItsOwnPeriodAndTheMissingOneIsNamed) {
  kisi(a_, 5, 1);  // hourly: the month no longer pays him, his earlier row goes
  eskiSonuc(a_, 5, kAy, "555");
  const mvx::db::Database secilen = durum().BordroDb;
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::TopluRapor r = MaasHesabi::KurumlarIcin(
      durum().donem, kurumlar(), &MaasHesabi::KurumVeritabaniHazirla,
      [](const Donem& d, mvx::liste::ListeIlerleme& i) { return MaasHesabi::KurumNormalHesabi(d, i, nullptr); },
      ilerleme);

  ASSERT_EQ(r.kurumlar.size(), 3);
  EXPECT_FALSE(r.durduruldu);
  // A OKULU: its own parameters hide its leaver; its failing person is listed.
  EXPECT_TRUE(r.kurumlar[0].calisti);
  EXPECT_EQ(r.kurumlar[0].rapor.isaretli, 3);
  EXPECT_EQ(r.kurumlar[0].rapor.yazilan, 1);
  EXPECT_EQ(r.kurumlar[0].rapor.hataSayisi, 1);
  EXPECT_TRUE(net(a_, 1, kAy));
  EXPECT_FALSE(net(a_, 2, kAy));
  EXPECT_FALSE(net(a_, 5, kAy));
  EXPECT_TRUE(r.kurumlar[1].veritabaniYok);
  // C OKULU lists its leaver and pays it (the calendar-month window of a civil servant).
  EXPECT_EQ(r.kurumlar[2].rapor.isaretli, 2);
  EXPECT_TRUE(net(1, kAy));

  EXPECT_EQ(ilerleme.kurumMetinleri, (QStringList{"3/0 (2-A OKULU)", "3/1 (1-C OKULU)"}));
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_TRUE(durum().BordroDb == secilen);

  const QString metin = MaasHesabi::TopluRaporMetni(r);
  EXPECT_TRUE(metin.startsWith(QStringLiteral("2 - A OKULU:\n"))) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral("  3 - AD3 SOYAD3: "))) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral("Aşağıdaki personel bu hesapta hesaplanmadı; daha önce yapılmış hesapları "
                                            "silindi:\n  5 - AD5 SOYAD5: Personel türüne bu hesapta ödeme yapılmaz.")))
      << metin.toStdString();
  EXPECT_FALSE(metin.contains(QStringLiteral("İşlemi tamamlanan kurumlar:"))) << "nothing failed, nothing was stopped";
  EXPECT_TRUE(metin.endsWith(QStringLiteral("Bordro dosyası bulunamayan kurumlar:\n3 - B OKULU"))) << metin.toStdString();
}

TEST_F(KurumlarTesti, AnInstitutionWhoseWorkFailsIsReportedAndTheNextOneRuns) {
  mvx::test::Fikstur(a_).execute(QStringLiteral("DROP TABLE Personel_Genel"));
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::TopluRapor r = MaasHesabi::KurumlarIcin(
      durum().donem, kurumlar(), &MaasHesabi::KurumVeritabaniHazirla,
      [](const Donem& d, mvx::liste::ListeIlerleme& i) { return MaasHesabi::KurumNormalHesabi(d, i, nullptr); },
      ilerleme);
  EXPECT_FALSE(r.kurumlar[0].hata.isEmpty());
  EXPECT_TRUE(r.kurumlar[2].calisti);
  const QString metin = MaasHesabi::TopluRaporMetni(r);
  EXPECT_TRUE(metin.contains(QStringLiteral("İşlem yapılamayan kurumlar:\n2 - A OKULU: "))) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral("İşlemi tamamlanan kurumlar:\n1 - C OKULU\n"))) << metin.toStdString();
}

TEST_F(KurumlarTesti, AStopEndsTheLoopBeforeTheNextInstitution) {
  DurduranIlerleme ilerleme(1);
  const MaasHesabi::TopluRapor r = MaasHesabi::KurumlarIcin(
      durum().donem, kurumlar(), &MaasHesabi::KurumVeritabaniHazirla,
      [](const Donem& d, mvx::liste::ListeIlerleme& i) { return MaasHesabi::KurumNormalHesabi(d, i, nullptr); },
      ilerleme);
  EXPECT_TRUE(r.durduruldu);
  EXPECT_EQ(r.kurumlar.size(), 1);
  EXPECT_FALSE(net(1, kAy)) << "C OKULU was not reached";
  EXPECT_TRUE(net(a_, 1, kAy)) << "the person done before the stop is kept";
  EXPECT_TRUE(MaasHesabi::TopluRaporMetni(r).endsWith(QStringLiteral("İşlemi tamamlanan kurumlar:\n(yok)\nİşlem durduruldu.")))
      << MaasHesabi::TopluRaporMetni(r).toStdString();
}

TEST_F(KurumlarTesti, TheDifferencePeriodIsSetUpAndCalculatedInEachInstitution) {
  FarkMaas::KurulumIstegi kurulum;
  kurulum.farkNo = 1;
  kurulum.esasAy = kAy;
  kurulum.gun = 14;
  kurulum.katsayilar.maasKatsayisi = 1;
  kurulum.katsayilar.isGuclukKatsayisi = 1;
  kurulum.katsayilar.tabanAylikKatsayi = 1;
  kurulum.katsayilar.emekliKesenekPersonel = Para(16);
  kurulum.katsayilar.emekliKesenekDevlet = Para(20);
  MaasHesabi::HesapIstegi hesap;
  hesap.odenecekGun = 14;
  hesap.ayinGunu = 30;
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::TopluRapor r = MaasHesabi::KurumlarIcin(
      durum().donem, kurumlar(), &MaasHesabi::KurumVeritabaniHazirla,
      [&](const Donem& d, mvx::liste::ListeIlerleme& i) { return FarkMaas::KurumFarkHesabi(d, kurulum, hesap, i); },
      ilerleme, MaasHesabi::KurumSayaci::BununlaBirlikte);
  EXPECT_EQ(ilerleme.kurumMetinleri, (QStringList{"3/1 (2-A OKULU)", "3/2 (1-C OKULU)"}));
  for (const mvx::db::Database& db : {a_, bordro()}) {
    EXPECT_EQ(sayi(db, QStringLiteral("SELECT count(*) FROM Sabit_Fark_Bilgileri WHERE Sb_Fark_Ay = 1 AND Sb_Ay = ?"), {kAy}), 1);
    EXPECT_TRUE(net(db, 1, 13));
    EXPECT_FALSE(net(db, 2, 13)) << "left before the 15th of the base month";
  }
  EXPECT_EQ(r.kurumlar[0].rapor.hataSayisi, 1) << "A OKULU's failing person";
}

// A database the run finds ready is opened once, by the run; only one that is not goes through
// the preparation (the opening check) first.
TEST_F(KurumlarTesti, OnlyADatabaseThatIsNotReadyIsPreparedBeforeTheRun) {
  QStringList hazirlanan, sorulan;
  const MaasHesabi::KurumHazirlayici hazirla = [&](const Donem& secili, const MaasHesabi::Kurum& kurum) {
    hazirlanan << kurum.ad;
    return MaasHesabi::KurumVeritabaniHazirla(secili, kurum);
  };
  const MaasHesabi::HazirMi hazirMi = [&](const mvx::db::Database& db, int yil) {
    EXPECT_EQ(yil, kYil);
    sorulan << db.filePath();
    return db.filePath() != a_.filePath();
  };
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::TopluRapor r = MaasHesabi::KurumlarIcin(
      durum().donem, kurumlar(), hazirla,
      [](const Donem& d, mvx::liste::ListeIlerleme& i) { return MaasHesabi::KurumNormalHesabi(d, i, nullptr); },
      ilerleme, MaasHesabi::KurumSayaci::Oncekiler, hazirMi);
  EXPECT_EQ(hazirlanan, QStringList{"A OKULU"});
  EXPECT_EQ(sorulan, (QStringList{a_.filePath(), bordro().filePath()}));
  ASSERT_EQ(r.kurumlar.size(), 3);
  EXPECT_TRUE(r.kurumlar[0].calisti);
  EXPECT_TRUE(r.kurumlar[1].veritabaniYok);
  EXPECT_TRUE(r.kurumlar[2].calisti);
  EXPECT_TRUE(net(a_, 1, kAy));
  EXPECT_TRUE(net(1, kAy));
}

// Corrections typed on the results screen: counted before the run, over the persons the run
// would pay, and the rows the run replaced named in its report.
TEST_F(KurumlarTesti, CorrectedRowsAreCountedBeforeTheRunAndNamedAfterIt) {
  kisi(a_, 4, 1);  // hourly: no run pays the kind
  HesapSonuclari::Duzeltme duzeltme;
  duzeltme.kutular.kazanc[0] = tl("123");  // the net the boxes make
  Donem a = durum().donem;
  a.KurumNo = 2;
  a.BordroDb = a_;
  for (int no : {1, 2, 4}) HesapSonuclari::DuzeltmeleriKaydet(a, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(a.BordroDb), no, kAy, duzeltme);
  // A partial-month correction is not the normal run's.
  HesapSonuclari::DuzeltmeleriKaydet(durum().donem, QStringLiteral("Personel_Kistel"), Numaralama::Yukle(durum().donem.BordroDb), 1, kAy, duzeltme);

  const QList<MaasHesabi::KurumDuzeltmeleri> bulunan =
      MaasHesabi::DuzeltilmisSonuclar(durum().donem, kurumlar(), Hesaplama::HesapTuru::Normal, kAy);
  // Person 2 is a leaver A OKULU hides from its run; person 4 is not paid; C OKULU's mark is of the
  // partial month.
  ASSERT_EQ(bulunan, (QList<MaasHesabi::KurumDuzeltmeleri>{{{2, "A OKULU"}, {{1, "AD1 SOYAD1"}}}}));
  EXPECT_EQ(MaasHesabi::DuzeltmeSorusu(bulunan),
            "İşaretli kurumlardan 1 kurumda 1 kişinin hesap sonucunda elle yapılmış düzeltmeler var:\n"
            "  2 - A OKULU: 1 kişi\n"
            "Yeniden hesaplanınca bu düzeltmeler kaybolacak. Hesaba devam etmek istiyor musunuz?");
  EXPECT_EQ(MaasHesabi::DuzeltmeSorusu({}), "");

  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::TopluRapor r = MaasHesabi::KurumlarIcin(
      durum().donem, kurumlar(), &MaasHesabi::KurumVeritabaniHazirla,
      [](const Donem& d, mvx::liste::ListeIlerleme& i) { return MaasHesabi::KurumNormalHesabi(d, i, nullptr); },
      ilerleme);
  const QString duzeltmeBasligi =
      QStringLiteral("Aşağıdaki personelin elle düzeltilmiş hesapları yeniden hesaplandı; düzeltmeler kaldırıldı:");
  EXPECT_TRUE(r.kurumlar[0].rapor.metin.contains(duzeltmeBasligi + QStringLiteral("\n  1 - AD1 SOYAD1\n")))
      << r.kurumlar[0].rapor.metin.toStdString();
  EXPECT_EQ(net(a_, 4, kAy), tl("123")) << "not paid, but corrected: the row stays";
  EXPECT_NE(net(a_, 1, kAy), tl("123"));
  EXPECT_EQ(net(a_, 2, kAy), tl("123")) << "not in the run: the corrected row stays";
  EXPECT_TRUE(HesapSonuclari::DuzeltilmisMi(a, QStringLiteral("Personel_Aylik_Hesap"), 2, kAy));
  EXPECT_FALSE(r.kurumlar[2].rapor.metin.contains(duzeltmeBasligi)) << r.kurumlar[2].rapor.metin.toStdString();
  const QString metin = MaasHesabi::TopluRaporMetni(r);
  EXPECT_TRUE(metin.contains(QStringLiteral("Aşağıdaki personelin elle düzeltilmiş hesapları yeniden hesaplandı; "
                                            "düzeltmeler kaldırıldı:\n  1 - AD1 SOYAD1")))
      << metin.toStdString();

  // Only the institutions the shared database notes are looked into; a note whose corrections
  // are gone is forgotten.
  const QString notlar = QStringLiteral("SELECT count(*) FROM MVX_DUZELTME_KURUMLARI WHERE KurumNo = 2");
  EXPECT_EQ(sayi(sabit(), notlar), 1);
  EXPECT_TRUE(MaasHesabi::DuzeltilmisSonuclar(durum().donem, kurumlar(), Hesaplama::HesapTuru::Normal, kAy).isEmpty());
  EXPECT_EQ(sayi(sabit(), notlar), 1) << "person 2's correction is still there";
  mvx::test::Fikstur(a_).execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap WHERE Per_Ay = ?"), {kAy});
  EXPECT_TRUE(MaasHesabi::DuzeltilmisSonuclar(durum().donem, kurumlar(), Hesaplama::HesapTuru::Normal, kAy).isEmpty());
  EXPECT_EQ(sayi(sabit(), notlar), 0);
}

// The notes of corrected results are kept by an institution's number: only a checked institution
// unit writes them, and the run over institutions forgets a note only while its institution is
// still the one whose folder it read.
TEST_F(KurumlarTesti, TheNotesOfCorrectionsAreWrittenOnlyForTheInstitutionAsItStands) {
  HesapSonuclari::Duzeltme duzeltme;
  duzeltme.kutular.kazanc[0] = tl("123");
  Donem a = durum().donem;
  a.KurumNo = 2;
  a.BordroDb = a_;
  HesapSonuclari::DuzeltmeleriKaydet(a, QStringLiteral("Personel_Aylik_Hesap"), Numaralama::Yukle(a.BordroDb), 1, kAy,
                                     duzeltme);
  const QString notlar = QStringLiteral("SELECT count(*) FROM MVX_DUZELTME_KURUMLARI WHERE KurumNo = 2");
  ASSERT_EQ(sayi(sabit(), notlar), 1);
  {
    mvx::test::BeklenenRet ret;
    EXPECT_THROW(sabit().execute(QStringLiteral("DELETE FROM MVX_DUZELTME_KURUMLARI")), mvx::db::UnguardedWrite);
  }
  // Read as "B OKULU" under 2 before the numbers moved (the generation raised): its note stays.
  const Numaralama::KurumYuklemesi eski{Numaralama::Kusak(sabit()), {{2, QStringLiteral("B OKULU")}}};
  {
    Numaralama::KurumBirimi is(sabit());
    Numaralama::Yukselt(sabit());
    is.commit();
  }
  HesapSonuclari::DuzeltmeNotunuSil(sabit(), eski, 2, a.yil(), QStringLiteral("Personel_Aylik_Hesap"), kAy);
  EXPECT_EQ(sayi(sabit(), notlar), 1);
  // As it stands ("A OKULU" under 2): forgotten.
  HesapSonuclari::DuzeltmeNotunuSil(sabit(), Numaralama::KurumlariYukle(sabit()), 2, a.yil(),
                                    QStringLiteral("Personel_Aylik_Hesap"), kAy);
  EXPECT_EQ(sayi(sabit(), notlar), 0);
}

}  // namespace
