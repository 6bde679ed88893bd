// The transfer of staged extra-lesson hours: the day rows written and summed, the days skipped,
// the person calculated, and the refusals and the failure that leave the month as it was.

#include "support/DbDump.h"
#include "support/Fikstur.h"
#include <QFile>
#include <gtest/gtest.h>

#include "exchange/WebEkDersAktarim.h"
#include "extralessons/EkDersGirisi.h"
#include "extralessons/EkDersOrtami.h"
#include "extralessons/EkDersSonuclari.h"
#include "schema/WebBordroDb.h"

using namespace WebBordro;

namespace {

// The import's institution, 1 "KURUM", as the list holds it.
void kurumListede() {
  mvx::test::Fikstur(durum().SabitDb)
      .execute(QStringLiteral("INSERT OR REPLACE INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (1, 'KURUM', 1)"));
}

class EkDersAktarim : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    kurumListede();
    yilAy(2025, 3);
    sabitYaz(3);
    tanimYaz(2025, 3, 1, QStringLiteral("Gündüz"));
    koduKullan(3, 1);
    kisiYaz(5, kisiTuru, {{"Per_TckimlikNo", "12345678901"}});
    // What the month held before: another person's hours and result.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) "
                                     "VALUES (3, 8, 1, '2025-03-05', 6)"));
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, SaatToplami) VALUES (3, 8, 6)"));
    // The staging: one person of institution 1 in March.
    ASSERT_TRUE(KlasorleriHazirla(klasor()));
    ASSERT_TRUE(kopyala(sablonYolu(QString::fromLatin1(Sema::kWebBordroSablonu)), StagingYolu(klasor())));
    {
      const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
      // The institution list as the preparation read it.
      st.execute(QStringLiteral("INSERT INTO HazirlikKurumlari (Kurum_No, KurumAdi) VALUES (1, 'KURUM')"));
      st.execute(QStringLiteral("INSERT INTO PuantajToplam (PERSONELID, TCKimlikNo, Yil, Ay, Kurum_No, Per_Sira_No) "
                                "VALUES (12345678901, '12345678901', 2025, ?, 1, 5)"),
                 {stagedAy});
      const struct {
        int gun, ay, kod, saat;
        const char* tc;
      } gunler[] = {{2, 3, 99, 3, "12345678901"}, {2, 3, 99, 2, "12345678901"},   // one day twice: summed
                    {3, 3, 99, 4, "12345678901"},
                    {31, 2, 99, 1, "12345678901"},                                  // a day February lacks
                    {4, 3, 50, 7, "12345678901"},                                   // a code not matched
                    {5, 3, 99, 0, "12345678901"},                                   // no hours
                    {6, 3, 99, 2, "1234567890"}};                                   // a short identity number
      for (const auto& g : gunler)
        st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                  "Per_Sira_No) VALUES (?, ?, 2025, ?, ?, ?, ?, 1, 5)"),
                   {QString::fromLatin1(g.tc), QString::fromLatin1(g.tc), g.ay, g.gun, g.kod, g.saat});
    }
    mvx::db::Database::close(QStringLiteral("test_st"));
  }
  EkDersAktarimRaporu aktar(const QList<EslestirmeSatiri>& eslestirme) {
    return EkDersAktar(durum().donem, {{1, QStringLiteral("KURUM"), bordroYolu()}}, eslestirme, il);
  }
  qint64 oncekiSatirlar() {
    return sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 8")) +
           sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari WHERE Per_Sira_No = 8"));
  }
  int stagedAy = 3;
  int kisiTuru = 1;
  mvx::liste::KayitliIlerleme il;
  const QList<EslestirmeSatiri> eslestirme{{"Gündüz", "Gündüz", 1, "99"}, {"Gece", "", 0, "50"}};
};

// The import's list was made while KURUM held number 1; another institution holds it now (a
// cancellation moved the list): nothing is written into the file at number 1, and the refusal
// says who is there now.
TEST_F(EkDersAktarim, ListelenenKurumNumarasindaDegilseHicbirSeyYazilmaz) {
  const QString once = mvx::test::veritabaniDokumu(bordro());
  mvx::test::Fikstur(durum().SabitDb).execute(QStringLiteral("UPDATE Okullar SET OkulAdi = 'BAŞKA OKUL' WHERE OkulNo = 1"));
  const EkDersAktarimRaporu r = aktar(eslestirme);
  EXPECT_TRUE(r.red.contains(QStringLiteral("1 numarada şimdi BAŞKA OKUL var"))) << r.red.toStdString();
  EXPECT_TRUE(r.kurumlar.isEmpty());
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), once);
}

TEST_F(EkDersAktarim, GunSaatleriYazilirToplanirVeHesaplanir) {
  const EkDersAktarimRaporu r = aktar(eslestirme);
  EXPECT_EQ(r.red, u"");
  ASSERT_EQ(r.kurumlar.size(), 1);
  EXPECT_EQ(r.kurumlar[0].hata, u"");
  EXPECT_EQ(r.kurumlar[0].kisi, 1);
  EXPECT_EQ(r.kurumlar[0].hesaplanan, 1);
  EXPECT_EQ(r.kurumlar[0].atlananGun, 1);
  EXPECT_TRUE(r.mesaj().startsWith(QStringLiteral("Aktarım tamamlanmıştır !")));
  EXPECT_TRUE(r.mesaj().contains(QStringLiteral("1 günlük kayıt aktarılmadı")));
  // 3 + 2 hours on the 2nd, 4 on the 3rd; the month's other rows are replaced.
  auto c = bordro().query(QStringLiteral("SELECT Per_Sira_No, Kodu, Tarih, SaatToplami FROM Ekders_Saatleri WHERE Per_Ay = 3 "
                                         "ORDER BY Tarih"));
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toInt(), 5);
  EXPECT_EQ(c.value(1).toInt(), 1);
  EXPECT_EQ(c.value(2).toDate(), QDate(2025, 3, 2));
  EXPECT_EQ(c.value(3).toInt(), 5);
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(2).toDate(), QDate(2025, 3, 3));
  EXPECT_EQ(c.value(3).toInt(), 4);
  EXPECT_FALSE(c.next());
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 3 AND Per_Sira_No = 5")), 9);
  EXPECT_EQ(oncekiSatirlar(), 0);
  // The person caption stays at the institution's last person until the next institution.
  EXPECT_EQ(il.kisiMetni, u"1/1 (Personel Puantaj Toplamlari Aktariliyor.)");
  EXPECT_EQ(il.kurumMetinleri.first(), u"1/1 (1-KURUM)");
}

// A person given more than 40 hours a week over March's 31 days (177) stops the run before
// anything is written, named for the officer's question; with his word the hours are written.
TEST_F(EkDersAktarim, HoursBeyondTheWeeklyBoundWaitForTheOfficersWord) {
  {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    for (int gun = 7; gun <= 14; ++gun)
      st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                "Per_Sira_No) VALUES ('12345678901', '12345678901', 2025, 3, ?, 99, 24, 1, 5)"),
                 {gun});
  }
  mvx::db::Database::close(QStringLiteral("test_st"));
  // 5 + 4 + 8 x 24 = 201 hours.
  const EkDersAktarimRaporu r = aktar(eslestirme);
  EXPECT_EQ(r.red, u"");
  EXPECT_EQ(r.haftalikSiniriAsanlar, QStringList{QStringLiteral("1-KURUM, T.C. Kimlik No 12345678901: 201 saat")});
  EXPECT_EQ(r.haftalikSinirSorusu(),
            QStringLiteral("Haftada en çok 40 saat ek ders olabilir; bu dönemde (31 gün) en çok 177 saat. Şu kişilerin "
                           "saatleri bunu aşıyor:\n1-KURUM, T.C. Kimlik No 12345678901: 201 saat\n\nSaatler doğru mu? "
                           "Yine de kaydedilsin mi?"));
  EXPECT_TRUE(r.mesaj().contains(QStringLiteral("Hiçbir kuruma aktarım yapılmadı")));
  EXPECT_TRUE(r.kurumlar.isEmpty());
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 5")), 0);
  EXPECT_EQ(oncekiSatirlar(), 2) << "nothing touched";

  // A yes stands for the hours of the person it was asked about, never for another person or
  // other hours.
  EXPECT_EQ(r.haftalikSinirOnayi, (QHash<QString, qint64>{{HaftalikOnayAnahtari(1, QStringLiteral("12345678901")), 201}}));
  for (const QHash<QString, qint64>& baska :
       {QHash<QString, qint64>{{HaftalikOnayAnahtari(1, QStringLiteral("22222222222")), 201}},
        QHash<QString, qint64>{{HaftalikOnayAnahtari(1, QStringLiteral("12345678901")), 200}}}) {
    const EkDersAktarimRaporu yine =
        EkDersAktar(durum().donem, {{1, QStringLiteral("KURUM"), bordroYolu()}}, eslestirme, il, baska);
    EXPECT_EQ(yine.haftalikSiniriAsanlar, r.haftalikSiniriAsanlar);
    EXPECT_EQ(oncekiSatirlar(), 2) << "nothing touched";
  }

  const EkDersAktarimRaporu onayli =
      EkDersAktar(durum().donem, {{1, QStringLiteral("KURUM"), bordroYolu()}}, eslestirme, il, r.haftalikSinirOnayi);
  EXPECT_EQ(onayli.red, u"");
  EXPECT_TRUE(onayli.haftalikSiniriAsanlar.isEmpty());
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 3 AND Per_Sira_No = 5")),
            201);
}

// The officer's yes is for each person he was asked about: a second person whose hours go beyond
// the bound after the question stops the run again, naming both, and nothing is written.
TEST_F(EkDersAktarim, AYesStandsOnlyForThePersonItWasAskedFor) {
  const auto ekle = [&](const char* tc, int perNo, int gunler) {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    st.execute(QStringLiteral("INSERT INTO PuantajToplam (PERSONELID, TCKimlikNo, Yil, Ay, Kurum_No, Per_Sira_No) "
                              "VALUES (?, ?, 2025, 3, 1, ?)"),
               {QString::fromLatin1(tc), QString::fromLatin1(tc), perNo});
    for (int gun = 7; gun < 7 + gunler; ++gun)
      st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                "Per_Sira_No) VALUES (?, ?, 2025, 3, ?, 99, 24, 1, ?)"),
                 {QString::fromLatin1(tc), QString::fromLatin1(tc), gun, perNo});
  };
  ekle("12345678901", 5, 8);  // 5 + 4 + 8 x 24 = 201 hours
  mvx::db::Database::close(QStringLiteral("test_st"));
  const EkDersAktarimRaporu ilk = aktar(eslestirme);
  ASSERT_EQ(ilk.haftalikSiniriAsanlar.size(), 1);
  // Another person's 192 hours come in before the run is started again with the yes.
  ekle("22222222222", 6, 8);
  mvx::db::Database::close(QStringLiteral("test_st"));
  const EkDersAktarimRaporu ikinci =
      EkDersAktar(durum().donem, {{1, QStringLiteral("KURUM"), bordroYolu()}}, eslestirme, il, ilk.haftalikSinirOnayi);
  EXPECT_EQ(ikinci.haftalikSiniriAsanlar, (QStringList{QStringLiteral("1-KURUM, T.C. Kimlik No 12345678901: 201 saat"),
                                                       QStringLiteral("1-KURUM, T.C. Kimlik No 22222222222: 192 saat")}));
  EXPECT_TRUE(ikinci.kurumlar.isEmpty());
  EXPECT_EQ(oncekiSatirlar(), 2) << "nothing touched";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 5")), 0);
  // With the yes to both, both are written.
  const EkDersAktarimRaporu ucuncu =
      EkDersAktar(durum().donem, {{1, QStringLiteral("KURUM"), bordroYolu()}}, eslestirme, il, ikinci.haftalikSinirOnayi);
  EXPECT_TRUE(ucuncu.haftalikSiniriAsanlar.isEmpty());
  EXPECT_EQ(ucuncu.red, u"");
}

// Every person caption the transfer shows, in order.
class KisiMetinleri : public mvx::liste::KayitliIlerleme {
 public:
  void kisi(const QString& metin, double oran) override {
    KayitliIlerleme::kisi(metin, oran);
    if (!metin.isEmpty()) metinler << metin;
  }
  QStringList metinler;
};

TEST_F(EkDersAktarim, KisiBasligiSayiVeSira) {
  // A second staged person of the institution, not in the payroll: counted, nothing written.
  {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    st.execute(QStringLiteral("INSERT INTO PuantajToplam (PERSONELID, TCKimlikNo, Yil, Ay, Kurum_No, Per_Sira_No) "
                              "VALUES (22222222222, '22222222222', 2025, 3, 1, 6)"));
  }
  mvx::db::Database::close(QStringLiteral("test_st"));
  KisiMetinleri m;
  const EkDersAktarimRaporu r = EkDersAktar(durum().donem, {{1, QStringLiteral("KURUM"), bordroYolu()}}, eslestirme, m);
  ASSERT_EQ(r.red, u"");
  EXPECT_EQ(m.metinler, (QStringList{QStringLiteral("2/1 (Personel Puantaj Toplamlari Aktariliyor.)"),
                                     QStringLiteral("2/2 (Personel Puantaj Toplamlari Aktariliyor.)")}));
  EXPECT_EQ(r.kurumlar[0].hesaplanan, 1);
}

TEST_F(EkDersAktarim, BosEslestirmeHicbirSeyeDokunmadanReddedilir) {
  EXPECT_TRUE(aktar({{"Gündüz", "", 0, "99"}}).red.startsWith(QStringLiteral("Ek ders kodları eşleştirilmemiş.")));
  EXPECT_EQ(aktar({{"Gece", "Gündüz", 1, "77"}}).red, u"Kontrol dosyasındaki ek ders kodlarından hiçbiri eşleştirilmemiş.");
  EXPECT_EQ(oncekiSatirlar(), 2);
}

// The staged rows' Kurum_No is a number of the institution list as the preparation read it: after
// another copy cancelled an institution, number 1 is BAŞKA KURUM, and its month is never replaced
// by hours prepared for KURUM. Nothing is transferred and the officer is told to prepare again.
TEST_F(EkDersAktarim, HoursPreparedForTheInstitutionThatHeldTheNumberAreNotTransferred) {
  const EkDersAktarimRaporu r =
      EkDersAktar(durum().donem, {{1, QStringLiteral("BAŞKA KURUM"), bordroYolu()}}, eslestirme, il);
  EXPECT_TRUE(r.red.startsWith(QStringLiteral("Kurum listesi ek ders bilgileri hazırlandıktan sonra değişti")))
      << r.red.toStdString();
  EXPECT_TRUE(r.red.contains(QStringLiteral("1 - BAŞKA KURUM: kontrol dosyası hazırlanırken 1 numara KURUM kurumunundu")))
      << r.red.toStdString();
  EXPECT_EQ(oncekiSatirlar(), 2) << "the month as it was";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 5")), 0);
}

class EkDersBaskaAy : public EkDersAktarim {
 protected:
  void SetUp() override {
    stagedAy = 2;
    EkDersAktarim::SetUp();
  }
};

TEST_F(EkDersBaskaAy, PencereDisiAyReddedilir) {
  EXPECT_EQ(aktar(eslestirme).red, u"İndirdiğiniz Ekdersler ŞUBAT ayına ait. Sizin çalıştığınız ay ise MART");
  EXPECT_EQ(oncekiSatirlar(), 2);
}

TEST_F(EkDersAktarim, KurumOrtasindaHataAyiBozmaz) {
  // The day rows' table is gone: the deletes before it and everything after are undone.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DROP TABLE Ekders_Detaylari"));
  const EkDersAktarimRaporu r = aktar(eslestirme);
  ASSERT_EQ(r.kurumlar.size(), 1);
  EXPECT_NE(r.kurumlar[0].hata, u"");
  EXPECT_EQ(oncekiSatirlar(), 2);
  EXPECT_TRUE(r.mesaj().contains(QStringLiteral("1-KURUM: HATA, ")));
}

// An hourly teacher (kind 2) with 30 hours of March 2025 (140 points): the pay the transfer has
// calculated and stored, every figure worked by hand from the official 2025 first-half figures.
class EkDersUcretliTutar : public EkDersAktarim {
 protected:
  void SetUp() override {
    kisiTuru = 2;
    EkDersAktarim::SetUp();
    // 9 hours of the common staging and 3 x 7 more: 30 hours.
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    for (int gun : {10, 11, 12})
      st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                "Per_Sira_No) VALUES ('12345678901', '12345678901', 2025, 3, ?, 99, 7, 1, 5)"),
                 {gun});
    mvx::db::Database::close(QStringLiteral("test_st"));
  }
};

TEST_F(EkDersUcretliTutar, HesaplananUcretElleBulunanTutarlar) {
  using mvx::test::tl;
  const EkDersAktarimRaporu r = aktar(eslestirme);
  ASSERT_EQ(r.red, u"");
  ASSERT_EQ(r.kurumlar[0].hata, u"");
  const auto k = Module_EkDers::EkdersHesabiOku(bordro(), 3, 5);
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(k->SaatToplami, 30);
  // Hourly fee 140 x 1.012556 = 141.75784; 30 hours = 4,252.7352 -> 4,252.74.
  EXPECT_EQ(k->UcretToplami, tl("4252.74"));
  // 30 / 7.5 = 4 insured days of March's 31, which SGK counts as 30: 26 missing.
  EXPECT_EQ(k->SGK_Gunu, 4);
  EXPECT_EQ(k->SGK_EksikGun, 26);
  EXPECT_EQ(k->SGK_Matrahi, tl("4252.74"));
  // The state: 20.75 % = 882.44 (health 7.5 % 318.96, short-term 2.25 % 95.69, old-age the rest
  // 467.79); the person: 14 % = 595.38 (health 5 % 212.64, old-age 382.74).
  EXPECT_EQ(k->SGK_YaslilikPrimiDevlet, tl("467.79"));
  EXPECT_EQ(k->SGK_SaglikPrimiDevlet, tl("318.96"));
  EXPECT_EQ(k->SGK_KisaVadeliDevlet, tl("95.69"));
  EXPECT_EQ(k->SGK_YaslilikPrimiKisi, tl("382.74"));
  EXPECT_EQ(k->SGK_SaglikPrimiKisi, tl("212.64"));
  // Stamp 4,252.74 x 7.59 / 1000 = 32.28, waived under the gross minimum wage.
  EXPECT_EQ(k->DamgaVergisi, Para());
  EXPECT_EQ(k->AsgariDamgaIstisnasi_DV, tl("32.28"));
  // Income tax base 4,252.74 - 382.74 - 212.64 = 3,657.36; 15 % = 548.60, waived.
  EXPECT_EQ(k->GelirVergisiMatrahi[0], tl("3657.36"));
  EXPECT_EQ(k->AsgariVergiIstisnasi_GV, tl("548.60"));
  EXPECT_EQ(k->GelirVergisi[0], Para());
  // Accrued 4,252.74 + 882.44; deducted 595.38 + 882.44; net 4,252.74 - 595.38.
  EXPECT_EQ(k->TahakkukToplami, tl("5135.18"));
  EXPECT_EQ(k->KesintiToplami, tl("1477.82"));
  EXPECT_EQ(k->NetTutar, tl("3657.36"));
}

// The same teacher as the month's run of the extra-lesson screens takes him: working at another
// institution (no minimum-wage exemptions here), leaving on 10 March, with the missing-day reason
// last chosen on the entry screen ("15-Devamsızlık").
TEST_F(EkDersUcretliTutar, KisiVeEksikGunNedeniAyHesabindakiGibi) {
  using mvx::test::tl;
  Module_EkDers::EksikGunNedeniYaz(klasor(), 13);
  ASSERT_EQ(Module_EkDers::EksikGunNedenleri().value(13), QStringLiteral("15-Devamsızlık"));
  const struct {
    const char* durum;
    QVariantMap alanlar;
    int eksikGun;
    const char* cikisNedeni;
    const char* gelirVergisi;
    const char* damgaVergisi;
    const char* net;
  } durumlar[] = {
      // 30 hours = 4 insured days of March's 31, counted as SGK's 30: 26 missing. Net as worked
      // out above: 3,657.36.
      {"insured", {}, 26, "", "0", "0", "3657.36"},
      // No exemption: income tax 15 % of 3,657.36 = 548.60; stamp 4,252.74 x 7.59 / 1000 = 32.28;
      // net 4,252.74 - 595.38 - 548.60 - 32.28 = 3,076.48.
      {"another institution", {{"Per_BaskaKurumdaCalisiyor", 1}}, 26, "", "548.60", "32.28", "3076.48"},
      // In service 1 to 10 March: 10 days, 4 insured, 6 missing; leaving reason 05.
      {"leaver", {{"Per_Kadro_Durumu", QStringLiteral("05")}, {"Per_Islem_Tarihi", QStringLiteral("2025-03-10")}}, 6, "05",
       "0", "0", "3657.36"},
  };
  for (const auto& d : durumlar) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_BaskaKurumdaCalisiyor = 0, Per_Kadro_Durumu = NULL, "
                                     "Per_Islem_Tarihi = NULL WHERE Per_Sira_No = 5"));
    for (auto it = d.alanlar.begin(); it != d.alanlar.end(); ++it)
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET %1 = ? WHERE Per_Sira_No = 5").arg(it.key()), {it.value()});
    const EkDersAktarimRaporu r = aktar(eslestirme);
    ASSERT_EQ(r.red, u"") << d.durum;
    ASSERT_EQ(r.kurumlar[0].hata, u"") << d.durum;
    EXPECT_EQ(r.kurumlar[0].hesaplanan, 1) << d.durum;
    const auto k = Module_EkDers::EkdersHesabiOku(bordro(), 3, 5);
    ASSERT_TRUE(k.has_value()) << d.durum;
    EXPECT_EQ(k->UcretToplami, tl("4252.74")) << d.durum;
    EXPECT_EQ(k->SGK_Gunu, 4) << d.durum;
    EXPECT_EQ(k->SGK_EksikGun, d.eksikGun) << d.durum;
    EXPECT_EQ(k->SGK_EksikGunNedeni, u"15") << d.durum;
    EXPECT_EQ(k->SGK_IstenCikisNedeni, QString::fromLatin1(d.cikisNedeni)) << d.durum;
    EXPECT_EQ(k->GelirVergisi[0], tl(d.gelirVergisi)) << d.durum;
    EXPECT_EQ(k->DamgaVergisi, tl(d.damgaVergisi)) << d.durum;
    EXPECT_EQ(k->NetTutar, tl(d.net)) << d.durum;
  }
}

// Staged hours a day cannot hold refuse the whole run before anything is written, naming the
// person, the day and the value.
TEST_F(EkDersAktarim, GunSaatiSiniriDisindakiSatirReddedilir) {
  const QString bas =
      QStringLiteral("Kontrol dosyasındaki ek ders saatleri bir gün için 0 ile 24 arasında tam sayı olmalıdır. "
                     "Hiçbir kuruma aktarım yapılmadı.\n\n");
  const struct {
    const char* durum;
    std::vector<double> saatler;  // rows of 7 March
    const char* satirlar;         // the rows named; "" the run goes on
    QVariant no = 5;              // the staged person number
  } durumlar[] = {
      {"negative", {-5}, "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: -5 saat"},
      {"not whole", {2.5}, "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: 2,5 saat"},
      {"above a day", {1000}, "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: 1000 saat"},
      {"beyond an int", {2147483647, 2147483647},
       "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: 2147483647 saat\n"
       "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: 2147483647 saat"},
      {"above 24", {25}, "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: 25 saat"},
      {"a day's rows together", {20, 10}, "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: günün toplamı 30 saat"},
      // A staged person number no person has is named with his row, never dropped or narrowed
      // into another number.
      {"person number 2,5", {5}, "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: personel numarası 2,5 tam sayı değil",
       2.5},
      {"person number 1e300", {5},
       "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: personel numarası 1e+300 en çok 2147483647 olabilir", 1e300},
      {"person number 4 294 967 301", {5},
       "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: personel numarası 4294967301 en çok 2147483647 olabilir",
       qint64(4294967301LL)},
      {"person number 0", {5}, "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: personel numarası 0 en az 1 olabilir",
       0},
      {"person number as a text", {5},
       "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: personel numarası \"5x\" sayı değil", QStringLiteral("5x")},
      {"a full day", {24}, ""},
  };
  for (const auto& d : durumlar) {
    {
      const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
      st.execute(QStringLiteral("DELETE FROM Puantaj WHERE Gun = 7"));
      for (double saat : d.saatler)
        st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                  "Per_Sira_No) VALUES ('12345678901', '12345678901', 2025, 3, 7, 99, ?, 1, ?)"),
                   {saat, d.no});
    }
    mvx::db::Database::close(QStringLiteral("test_st"));
    const EkDersAktarimRaporu r = aktar(eslestirme);
    if (*d.satirlar) {
      EXPECT_EQ(r.red, bas + QString::fromUtf8(d.satirlar)) << d.durum;
      EXPECT_EQ(r.mesaj(), r.red) << d.durum;
      EXPECT_TRUE(r.kurumlar.isEmpty()) << d.durum;
      EXPECT_EQ(oncekiSatirlar(), 2) << d.durum << ": the month stays as it was";
    } else {
      EXPECT_EQ(r.red, u"") << d.durum;
      EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Saatleri WHERE Per_Ay = 3 AND "
                                               "Tarih = '2025-03-07'")),
                24)
          << d.durum;
      // 5 + 4 + 24 hours.
      EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 3 AND Per_Sira_No = 5")),
                33)
          << d.durum;
    }
  }
}

// Several rows out of bounds: the single rows in the order of person and day, then the day sums
// over a day's hours in the order of the identity number named and the day. A person's rows are
// summed as they are written, whatever identity number a row carries (rows of person 5 under
// 11111111111 count with his own); a staged number without a total is named by its rows' number.
TEST_F(EkDersAktarim, SinirDisindakiSatirlarSirayla) {
  {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    st.execute(QStringLiteral("DELETE FROM Puantaj"));
    const struct {
      int kisi, gun;
      const char* tc;
      double saat;
    } satirlar[] = {{7, 9, "22222222222", 20},  {5, 8, "12345678901", 20}, {6, 10, "33333333333", -1},
                    {5, 7, "12345678901", 20},  {7, 9, "22222222222", 20}, {5, 8, "12345678901", 10},
                    {5, 7, "12345678901", 15},  {5, 7, "11111111111", 23}, {5, 4, "12345678901", 2.5},
                    {5, 7, "11111111111", 1}};
    for (const auto& r : satirlar)
      st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                "Per_Sira_No) VALUES (?, ?, 2025, 3, ?, 99, ?, 1, ?)"),
                 {QString::fromLatin1(r.tc), QString::fromLatin1(r.tc), r.gun, r.saat, r.kisi});
  }
  mvx::db::Database::close(QStringLiteral("test_st"));
  const EkDersAktarimRaporu r = aktar(eslestirme);
  EXPECT_EQ(r.red, QStringLiteral("Kontrol dosyasındaki ek ders saatleri bir gün için 0 ile 24 arasında tam sayı olmalıdır. "
                                  "Hiçbir kuruma aktarım yapılmadı.\n\n"
                                  "1-KURUM, T.C. Kimlik No 12345678901, 04.03.2025: 2,5 saat\n"
                                  "1-KURUM, T.C. Kimlik No 33333333333, 10.03.2025: -1 saat\n"
                                  "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: günün toplamı 59 saat\n"
                                  "1-KURUM, T.C. Kimlik No 12345678901, 08.03.2025: günün toplamı 30 saat\n"
                                  "1-KURUM, T.C. Kimlik No 22222222222, 09.03.2025: günün toplamı 40 saat"));
  EXPECT_EQ(oncekiSatirlar(), 2) << "the month stays as it was";
}

// Two rows of one person, one day and one kind under two identity numbers are written as one row
// of their sum: the check takes what is written, by person.
TEST_F(EkDersAktarim, IkiKimlikNoluSatirlarKisiyeGoreDenetlenir) {
  {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    for (const char* tc : {"12345678901", "11111111111"})
      st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                "Per_Sira_No) VALUES (?, ?, 2025, 3, 7, 99, 15, 1, 5)"),
                 {QString::fromLatin1(tc), QString::fromLatin1(tc)});
  }
  mvx::db::Database::close(QStringLiteral("test_st"));
  const EkDersAktarimRaporu r = aktar(eslestirme);
  EXPECT_EQ(r.red, QStringLiteral("Kontrol dosyasındaki ek ders saatleri bir gün için 0 ile 24 arasında tam sayı olmalıdır. "
                                  "Hiçbir kuruma aktarım yapılmadı.\n\n"
                                  "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: günün toplamı 30 saat"));
  EXPECT_EQ(oncekiSatirlar(), 2) << "the month stays as it was";
}

// A day holds 24 hours over all of a person's kinds.
TEST_F(EkDersAktarim, GununSaatleriTumTurlerdeToplanir) {
  {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    for (const auto& [kod, saat] : {std::pair{99, 15}, std::pair{50, 10}})
      st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                "Per_Sira_No) VALUES ('12345678901', '12345678901', 2025, 3, 7, ?, ?, 1, 5)"),
                 {kod, saat});
  }
  mvx::db::Database::close(QStringLiteral("test_st"));
  // Code 50 not matched: its hours are not written and the day holds 15.
  EXPECT_EQ(aktar(eslestirme).red, u"");
  const EkDersAktarimRaporu r = aktar({{"Gündüz", "Gündüz", 1, "99"}, {"Gece", "Gece", 2, "50"}});
  EXPECT_EQ(r.red, QStringLiteral("Kontrol dosyasındaki ek ders saatleri bir gün için 0 ile 24 arasında tam sayı olmalıdır. "
                                  "Hiçbir kuruma aktarım yapılmadı.\n\n"
                                  "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: günün toplamı 25 saat"));
}

// Staged hours that are no number (a Null, a text, a blob) are named, never taken as 0.
TEST_F(EkDersAktarim, SayiOlmayanSaatAdiylaReddedilir) {
  const struct {
    QVariant saat;
    const char* satir;
  } durumlar[] = {
      {QVariant(), "saat boş"},
      {QStringLiteral("abc"), "\"abc\" sayı değil"},
      {QStringLiteral("5 saat"), "\"5 saat\" sayı değil"},
      {QByteArray("\x01\x02", 2), "saat sayı değil (ikili veri)"},
  };
  for (const auto& d : durumlar) {
    {
      const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
      st.execute(QStringLiteral("DELETE FROM Puantaj WHERE Gun = 7"));
      st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                "Per_Sira_No) VALUES ('12345678901', '12345678901', 2025, 3, 7, 99, ?, 1, 5)"),
                 {d.saat});
    }
    mvx::db::Database::close(QStringLiteral("test_st"));
    const EkDersAktarimRaporu r = aktar(eslestirme);
    EXPECT_EQ(r.red, QStringLiteral("Kontrol dosyasındaki ek ders saatleri bir gün için 0 ile 24 arasında tam sayı olmalıdır. "
                                    "Hiçbir kuruma aktarım yapılmadı.\n\n1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: ") +
                         QString::fromUtf8(d.satir))
        << d.satir;
    EXPECT_EQ(oncekiSatirlar(), 2) << d.satir;
  }
}

// A staged hours text is read as every hours text of the program is: "1e1" is no 10 hours, an
// empty text no 0 (a hand-edited control file whose hours column keeps texts as they are).
TEST_F(EkDersAktarim, SaatMetniHerSaatMetniGibiOkunur) {
  {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    st.execute(QStringLiteral("ALTER TABLE Puantaj RENAME COLUMN Saat TO SaatEski"));
    st.execute(QStringLiteral("ALTER TABLE Puantaj ADD COLUMN Saat TEXT(10) COLLATE TR"));
    st.execute(QStringLiteral("UPDATE Puantaj SET Saat = CAST(SaatEski AS INTEGER)"));
  }
  mvx::db::Database::close(QStringLiteral("test_st"));
  const struct {
    const char* saat;
    const char* satir;
  } durumlar[] = {{"1e1", "\"1e1\" sayı değil"}, {"", "\"\" boş"}, {" 2e0", "\" 2e0\" sayı değil"}};
  for (const auto& d : durumlar) {
    {
      const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
      st.execute(QStringLiteral("DELETE FROM Puantaj WHERE Gun = 7"));
      st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                "Per_Sira_No) VALUES ('12345678901', '12345678901', 2025, 3, 7, 99, ?, 1, 5)"),
                 {QString::fromUtf8(d.saat)});
      ASSERT_EQ(st.lookup(QStringLiteral("SELECT typeof(Saat) FROM Puantaj WHERE Gun = 7")).toString(), u"text");
    }
    mvx::db::Database::close(QStringLiteral("test_st"));
    const EkDersAktarimRaporu r = aktar(eslestirme);
    EXPECT_EQ(r.red, QStringLiteral("Kontrol dosyasındaki ek ders saatleri bir gün için 0 ile 24 arasında tam sayı olmalıdır. "
                                    "Hiçbir kuruma aktarım yapılmadı.\n\n1-KURUM, T.C. Kimlik No 12345678901, 07.03.2025: ") +
                         QString::fromUtf8(d.satir))
        << d.saat;
    EXPECT_EQ(oncekiSatirlar(), 2) << d.saat;
  }
}

// Days outside the working month's extra-lesson period (here the calendar month of March 2025)
// refuse the run before anything is written, naming the institution, the person and the day.
TEST_F(EkDersAktarim, DonemDisindakiGunReddedilir) {
  const QString bas = QStringLiteral("Kontrol dosyasında çalışılan ayın ek ders dönemi dışında kalan günler var. "
                                     "Hiçbir kuruma aktarım yapılmadı.\n\n");
  const struct {
    int yil, ay, gun, kod;
    const char* satir;  // "" the run goes on
  } durumlar[] = {
      {2025, 4, 7, 99, "1-KURUM, T.C. Kimlik No 12345678901, 07.04.2025: ek ders dönemi 01.03.2025 - 31.03.2025 dışında, 20 saat"},
      {2024, 3, 7, 99, "1-KURUM, T.C. Kimlik No 12345678901, 07.03.2024: ek ders dönemi 01.03.2025 - 31.03.2025 dışında, 20 saat"},
      {2025, 2, 28, 99, "1-KURUM, T.C. Kimlik No 12345678901, 28.02.2025: ek ders dönemi 01.03.2025 - 31.03.2025 dışında, 20 saat"},
      {2025, 4, 7, 50, ""},   // a kind not matched is not written
      {2025, 3, 31, 99, ""},
  };
  for (const auto& d : durumlar) {
    {
      const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
      st.execute(QStringLiteral("DELETE FROM Puantaj WHERE Gun IN (7, 28, 31)"));
      st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                "Per_Sira_No) VALUES ('12345678901', '12345678901', ?, ?, ?, ?, 20, 1, 5)"),
                 {d.yil, d.ay, d.gun, d.kod});
    }
    mvx::db::Database::close(QStringLiteral("test_st"));
    const EkDersAktarimRaporu r = aktar(eslestirme);
    if (*d.satir) {
      EXPECT_EQ(r.red, bas + QString::fromUtf8(d.satir)) << d.satir;
      EXPECT_EQ(oncekiSatirlar(), 2) << d.satir << ": the month stays as it was";
    } else {
      EXPECT_EQ(r.red, u"") << d.gun;
    }
  }
  // A period row of the month narrows the period.
  bordro().execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, DonemBaslangicTarihi, DonemBitisTarihi) "
                                   "VALUES (3, '2025-03-01', '2025-03-28')"));
  EXPECT_EQ(aktar(eslestirme).red,
            bas + QStringLiteral("1-KURUM, T.C. Kimlik No 12345678901, 31.03.2025: ek ders dönemi 01.03.2025 - 28.03.2025 "
                                 "dışında, 20 saat"));
}

// Two staged persons of one identity number are one payroll person: his rows are written once,
// the rows of one day and kind summed, and he is calculated once with all of them.
TEST_F(EkDersAktarim, AyniKimlikNoluIkiKisiBirKezYazilir) {
  {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    st.execute(QStringLiteral("INSERT INTO PuantajToplam (PERSONELID, TCKimlikNo, Yil, Ay, Kurum_No, Per_Sira_No) "
                              "VALUES (12345678901, '12345678901', 2025, 3, 1, 9)"));
    for (const auto& [gun, saat] : {std::pair{2, 3}, std::pair{10, 4}})
      st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                "Per_Sira_No) VALUES ('12345678901', '12345678901', 2025, 3, ?, 99, ?, 1, 9)"),
                 {gun, saat});
  }
  mvx::db::Database::close(QStringLiteral("test_st"));
  const EkDersAktarimRaporu r = aktar(eslestirme);
  ASSERT_EQ(r.red, u"");
  ASSERT_EQ(r.kurumlar.size(), 1);
  EXPECT_EQ(r.kurumlar[0].kisi, 1);
  EXPECT_EQ(r.kurumlar[0].hesaplanan, 1);
  // The 2nd: 3 + 2 + 3; the 3rd: 4; the 10th: 4; one row a day.
  QStringList gunler;
  for (auto c = bordro().query(QStringLiteral("SELECT Tarih, SaatToplami FROM Ekders_Saatleri WHERE Per_Ay = 3 AND "
                                              "Per_Sira_No = 5 ORDER BY Tarih"));
       c.next();)
    gunler << c.value(0).toDate().toString(QStringLiteral("dd.MM")) + u'=' + c.value(1).toString();
  EXPECT_EQ(gunler, (QStringList{"02.03=8", "03.03=4", "10.03=4"}));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 3 AND Per_Sira_No = 5")), 16);
}

// Two staged persons whose day rows were staged in turn: each gets his own rows only.
TEST_F(EkDersAktarim, HerKisiKendiGunSatirlariniAlir) {
  kisiYaz(6, kisiTuru, {{"Per_TckimlikNo", "22222222222"}});
  {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    st.execute(QStringLiteral("INSERT INTO PuantajToplam (PERSONELID, TCKimlikNo, Yil, Ay, Kurum_No, Per_Sira_No) "
                              "VALUES (22222222222, '22222222222', 2025, 3, 1, 6)"));
    for (int gun : {10, 11, 12})
      for (int kisi : {6, 5})
        st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                                  "Per_Sira_No) VALUES (?, ?, 2025, 3, ?, 99, ?, 1, ?)"),
                   {kisi == 5 ? "12345678901" : "22222222222", kisi == 5 ? "12345678901" : "22222222222", gun,
                    kisi == 5 ? 1 : 6, kisi});
  }
  mvx::db::Database::close(QStringLiteral("test_st"));
  const EkDersAktarimRaporu r = aktar(eslestirme);
  EXPECT_EQ(r.red, u"");
  ASSERT_EQ(r.kurumlar.size(), 1);
  EXPECT_EQ(r.kurumlar[0].kisi, 2);
  EXPECT_EQ(r.kurumlar[0].hesaplanan, 2);
  // Person 5: 5 + 4 hours as before and 1 on each of three days; person 6: 6 on each.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 3 AND Per_Sira_No = 5")), 12);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 3 AND Per_Sira_No = 6")), 18);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Ay = 3 AND Per_Sira_No = 6")), 3);
}

TEST(SigortaPenceresi, Metinler) {
  const struct {
    int ay;
    bool onbes;
    const char* bas;
    const char* bit;
  } durumlar[] = {{1, true, "20251215", "20260114"}, {3, true, "20260215", "20260314"},
                  {2, false, "20260201", "20260228"}, {12, false, "20261201", "20261231"}};
  for (const auto& d : durumlar) {
    const auto p = SigortaPenceresiBul(2026, d.ay, d.onbes);
    EXPECT_EQ(p.baslangic, QString::fromLatin1(d.bas)) << d.ay;
    EXPECT_EQ(p.bitis, QString::fromLatin1(d.bit)) << d.ay;
  }
  // January in the 15th-to-14th window: December and January both pass.
  const auto ocak = SigortaPenceresiBul(2026, 1, true);
  EXPECT_TRUE(ocak.ayUygun(12));
  EXPECT_TRUE(ocak.ayUygun(1));
  EXPECT_FALSE(ocak.ayUygun(2));
  // A difference period takes its base month's window.
  EXPECT_EQ(SigortaPenceresiBul(2026, 13, true, 4).bitis, u"20260414");
}

// A January of the 15th-to-14th window calculated in two parts, and a July without the window.
class EkDersParcali : public mvx::test::EkDersOrtami {
 protected:
  void kur(int ay, bool takvim, int ayri) {
    kurumListede();
    yilAy(2026, ay);
    sabitYaz(ay, takvim);
    bordro().execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, HesaplamaAyriAyri) VALUES (?, ?)"), {ay, ayri});
    tanimYaz(2026, ay, 1, QStringLiteral("Gündüz"));
    tanimYaz(2026, ay, 2, QStringLiteral("Gece"));
    koduKullan(ay, 1);
    koduKullan(ay, 2);
    kisiYaz(5, 1, {{"Per_TckimlikNo", "12345678901"}});
    ASSERT_TRUE(KlasorleriHazirla(klasor()));
    ASSERT_TRUE(kopyala(sablonYolu(QString::fromLatin1(Sema::kWebBordroSablonu)), StagingYolu(klasor())));
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    st.execute(QStringLiteral("INSERT INTO HazirlikKurumlari (Kurum_No, KurumAdi) VALUES (1, 'KURUM')"));
    mvx::db::Database::close(QStringLiteral("test_st"));
  }
  void gunEkle(int yil, int ay, int gun, int saat, int stagedAy) {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), StagingYolu(klasor()));
    if (st.lookup(QStringLiteral("SELECT COUNT(*) FROM PuantajToplam")).toInt() == 0)
      st.execute(QStringLiteral("INSERT INTO PuantajToplam (PERSONELID, TCKimlikNo, Yil, Ay, Kurum_No, Per_Sira_No) "
                                "VALUES (12345678901, '12345678901', 2026, ?, 1, 5)"),
                 {stagedAy});
    st.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, TCKimlikNo, Yil, Ay, Gun, EkDersKodu, Saat, Kurum_No, "
                              "Per_Sira_No) VALUES ('12345678901', '12345678901', ?, ?, ?, 99, ?, 1, 5)"),
               {yil, ay, gun, saat});
    mvx::db::Database::close(QStringLiteral("test_st"));
  }
  EkDersAktarimRaporu aktar() {
    mvx::liste::KayitliIlerleme il;
    return EkDersAktar(durum().donem, {{1, QStringLiteral("KURUM"), bordroYolu()}}, {{"Gündüz", "Gündüz", 1, "99"}}, il);
  }
  QString satirlar(const char* tablo, int ay) {
    QStringList l;
    for (auto c = bordro().query(QStringLiteral("SELECT Kodu, SaatToplami FROM %1 WHERE Per_Ay = ? AND Per_Sira_No = 5 "
                                                "ORDER BY Kodu").arg(QString::fromLatin1(tablo)),
                                 {ay});
         c.next();)
      l << c.value(0).toString() + u':' + c.value(1).toString();
    return l.join(u' ');
  }
};

TEST_F(EkDersParcali, OcakAralikParcasi99VeOcak1SifirSaatliDetaylarla) {
  kur(1, false, 1);
  gunEkle(2025, 12, 20, 3, 12);   // the December part: from the 15th
  gunEkle(2026, 1, 10, 4, 12);
  const EkDersAktarimRaporu r = aktar();
  ASSERT_EQ(r.red, u"");
  ASSERT_EQ(r.kurumlar[0].hata, u"");
  EXPECT_EQ(satirlar("Ekders_Saatleri", 99), u"1:3");
  EXPECT_EQ(satirlar("Ekders_Saatleri", 1), u"1:4");
  // One detail row per kind in the December part, the kind without hours included.
  EXPECT_EQ(satirlar("Ekders_Detaylari", 99), u"1:3 2:0");
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 1 AND Per_Sira_No = 5")), 4);
}

// The 15th-to-14th period of March 2026 (15 February to 14 March) and the split January's (15
// December to 14 January): a day outside refuses the run; the December days of the split January
// go to its December part.
TEST_F(EkDersParcali, OnbesOndortDonemininDisindakiGunReddedilir) {
  kur(3, false, 0);
  gunEkle(2026, 2, 20, 3, 3);
  gunEkle(2026, 3, 14, 2, 3);
  ASSERT_EQ(aktar().red, u"");
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 3 AND Per_Sira_No = 5")), 5);
  gunEkle(2026, 3, 15, 4, 3);
  gunEkle(2026, 2, 14, 1, 3);
  EXPECT_EQ(aktar().red, QStringLiteral("Kontrol dosyasında çalışılan ayın ek ders dönemi dışında kalan günler var. "
                                        "Hiçbir kuruma aktarım yapılmadı.\n\n"
                                        "1-KURUM, T.C. Kimlik No 12345678901, 14.02.2026: ek ders dönemi 15.02.2026 - "
                                        "14.03.2026 dışında, 1 saat\n"
                                        "1-KURUM, T.C. Kimlik No 12345678901, 15.03.2026: ek ders dönemi 15.02.2026 - "
                                        "14.03.2026 dışında, 4 saat"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 3 AND Per_Sira_No = 5")), 5);
}

TEST_F(EkDersParcali, BolunmusOcaginDonemiDisindakiGunReddedilir) {
  kur(1, false, 1);
  gunEkle(2025, 12, 15, 3, 12);
  gunEkle(2026, 1, 14, 4, 12);
  ASSERT_EQ(aktar().red, u"");
  EXPECT_EQ(satirlar("Ekders_Saatleri", 99), u"1:3");
  EXPECT_EQ(satirlar("Ekders_Saatleri", 1), u"1:4");
  gunEkle(2025, 12, 14, 5, 12);
  gunEkle(2026, 1, 20, 6, 12);
  EXPECT_EQ(aktar().red, QStringLiteral("Kontrol dosyasında çalışılan ayın ek ders dönemi dışında kalan günler var. "
                                        "Hiçbir kuruma aktarım yapılmadı.\n\n"
                                        "1-KURUM, T.C. Kimlik No 12345678901, 14.12.2025: ek ders dönemi 15.12.2025 - "
                                        "14.01.2026 dışında, 5 saat\n"
                                        "1-KURUM, T.C. Kimlik No 12345678901, 20.01.2026: ek ders dönemi 15.12.2025 - "
                                        "14.01.2026 dışında, 6 saat"));
  EXPECT_EQ(satirlar("Ekders_Saatleri", 99), u"1:3");
}

TEST_F(EkDersParcali, TemmuzPencereYokken98SilinirHepsi7) {
  kur(7, true, 1);
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) "
                                   "VALUES (98, 5, 1, '2026-06-20', 9)"));
  gunEkle(2026, 7, 20, 3, 7);
  gunEkle(2026, 7, 10, 2, 7);
  const EkDersAktarimRaporu r = aktar();
  ASSERT_EQ(r.red, u"");
  EXPECT_EQ(satirlar("Ekders_Saatleri", 98), u"");
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SUM(SaatToplami) FROM Ekders_Saatleri WHERE Per_Ay = 7")), 5);
}

}  // namespace
