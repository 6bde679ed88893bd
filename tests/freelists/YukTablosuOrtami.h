#pragma once
// The fixture of the staff load table: three institutions in Okullar (the first with the fixture's
// payroll database of 2026, working month March; the second a copy of it made by kurumKopyala; the
// third without one) and eight persons of March whose counts are worked by hand below.
//
//   no kind  process / date     grade seniority add.ind. position family  children lang. lump  class duty      rate
//   1  0     -                  1     30        3600     1500     yes     1 (0-6: 1) A1    -     5     ÖĞRETMEN  15
//   2  Null  -                  16    0         1000     -        no      2 (0-6: 1) B     1,66  8     İMAM      25
//   3  1     -                  (not listed: another kind)
//   4  0     02, 10 March       (not listed: left before the 15th)
//   5  0     04, 10 March       5     12        0        -        no      3          -     -     2     KAYMAKAM  290
//   6  0     03, 15 March       5     24        2200     15000    no      -          C     -     1     MEMUR     -
//   7  0     05, 5 April        0     25        8000     -        no      -          -     -     9     HİZMETLİ  -
//   8  10    -                  (not listed: another kind)
//
// March's language indicators: A1 1200, B 600, C 500. 'Hizmet Tazminatı' is allowance 2 of March;
// allowance 1 gives other rates that must not count. İMAM carries an extra-payment indicator.

#include "support/Fikstur.h"
#include "common/durum/Durum.h"
#include "platform/db/Database.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"

#include <QDir>
#include "support/TestDonemi.h"

namespace mvx::test {

class YukTablosuOrtami : public SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
    mvx::test::testDonemi().CalismaTarihi = QDate(kYil, 3, 31);
    mvx::test::testDonemi().KurumAdi = QStringLiteral("BİRİNCİ OKUL");
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
    ucOkulEkle(sabit());

    const db::Database& b = bordro();
    mvx::test::Fikstur(b).execute(QStringLiteral("DELETE FROM Personel_Genel"));
    b.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_YabanciDil_Gostergesi1 = 1200, Sb_YabanciDil_Gostergesi2 = 600, "
                             "Sb_YabanciDil_Gostergesi3 = 500 WHERE Sb_Ay = 3"));
    b.execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = 3"));
    tabloyaSatirEkle(b, "Sabit_Tazminat_Isimleri", {{"Sb_Ay", 3}, {"Sb_Taz_Sira", 1}, {"Sb_Tazminat_Adi", "Makam Tazminatı"}});
    tabloyaSatirEkle(b, "Sabit_Tazminat_Isimleri", {{"Sb_Ay", 3}, {"Sb_Taz_Sira", 2}, {"Sb_Tazminat_Adi", "Hizmet Tazminatı"}});
    b.execute(QStringLiteral("DELETE FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = 3"));
    auto oran = [&](const char* unvan, int sira, int derece, double o) {
      tabloyaSatirEkle(b, "Sabit_UnvanTazminat_Bilgileri",
                       {{"Sb_Ay", 3}, {"Sb_Unvan", unvan}, {"Sb_Taz_Sira", sira}, {"Sb_Derece", derece}, {"Sb_Oran", o}});
    };
    oran("ÖĞRETMEN", 2, 1, 15);
    oran("ÖĞRETMEN", 1, 1, 100);  // another allowance: not counted
    oran("İMAM", 2, 16, 25);
    oran("KAYMAKAM", 2, 5, 290);
    oran("MEMUR", 2, 5, 345);     // class 1: no rate table
    const QString grup = durum().donem.GorevGrubu;
    sabit().execute(QStringLiteral("DELETE FROM GorevTanimlari WHERE GorevGrubu = ?"), {grup});
    for (const char* g : {"ÖĞRETMEN", "İMAM", "KAYMAKAM", "MEMUR", "HİZMETLİ"})
      tabloyaSatirEkle(sabit(), "GorevTanimlari",
                       {{"GorevGrubu", grup}, {"GorevKodu", g}, {"EkOdemeGostergesi", QString::fromUtf8(g) == u"İMAM" ? 1850 : 0}});

    kisi({{"Per_Sira_No", 1}, {"Per_Ucretli", 0}, {"Per_Derece", 1}, {"Per_KidemYili", 30}, {"Per_EkGosterge", 3600},
          {"Per_Makam_Gosterge", 1500}, {"Per_AileYardim", true}, {"Per_CocukSayisi", 1}, {"Per_CocukSayisi_0_6", 1},
          {"Per_YabanciDil_Gosterge", "A1"}, {"Per_Sinifi", 5}, {"Per_Gorev", "ÖĞRETMEN"}});
    kisi({{"Per_Sira_No", 2}, {"Per_Derece", 16}, {"Per_KidemYili", 0}, {"Per_EkGosterge", 1000}, {"Per_CocukSayisi", 2},
          {"Per_CocukSayisi_0_6", 1}, {"Per_CocukSayisi_7_18", 1}, {"Per_YabanciDil_Gosterge", "B "}, {"Per_Yab_Dil_Miktari", 1.66}, {"Per_Sinifi", 8},
          {"Per_Gorev", "İMAM"}});
    kisi({{"Per_Sira_No", 3}, {"Per_Ucretli", 1}, {"Per_Derece", 3}, {"Per_Gorev", "MEMUR"}});
    kisi({{"Per_Sira_No", 4}, {"Per_Ucretli", 0}, {"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(kYil, 3, 10)},
          {"Per_Derece", 3}, {"Per_Gorev", "MEMUR"}});
    kisi({{"Per_Sira_No", 5}, {"Per_Ucretli", 0}, {"Per_Kadro_Durumu", "04-Ücretsiz İzine Ayrılma"},
          {"Per_Islem_Tarihi", QDate(kYil, 3, 10)}, {"Per_Derece", 5}, {"Per_KidemYili", 12}, {"Per_EkGosterge", 0},
          {"Per_CocukSayisi", 3}, {"Per_CocukSayisi_7_18", 3}, {"Per_Sinifi", 2}, {"Per_Gorev", "KAYMAKAM"}});
    kisi({{"Per_Sira_No", 6}, {"Per_Ucretli", 0}, {"Per_Kadro_Durumu", "03-Naklen Başka Bir Kuruma Geçme"},
          {"Per_Islem_Tarihi", QDate(kYil, 3, 15)}, {"Per_Derece", 5}, {"Per_KidemYili", 24}, {"Per_EkGosterge", 2200},
          {"Per_Makam_Gosterge", 15000}, {"Per_YabanciDil_Gosterge", "C"}, {"Per_Sinifi", 1}, {"Per_Gorev", "MEMUR"}});
    kisi({{"Per_Sira_No", 7}, {"Per_Ucretli", 0}, {"Per_Kadro_Durumu", "05-Askere Gitmek İçin Ayrılma"},
          {"Per_Islem_Tarihi", QDate(kYil, 4, 5)}, {"Per_Derece", 0}, {"Per_KidemYili", 25}, {"Per_EkGosterge", 8000},
          {"Per_Sinifi", 9}, {"Per_Gorev", "HİZMETLİ"}});
    kisi({{"Per_Sira_No", 8}, {"Per_Ucretli", 10}, {"Per_Derece", 3}, {"Per_Gorev", "MEMUR"}});
  }

  void kisi(QVariantMap alanlar) {
    const QString no = alanlar.value("Per_Sira_No").toString();
    alanlar.insert("Per_Ay", 3);
    alanlar.insert("Per_Ad", "AD" + no);
    alanlar.insert("Per_Soyad", "SOYAD" + no);
    alanlar.insert("Per_Vergi_No", "100" + no);
    tabloyaSatirEkle(bordro(), "Personel_Genel", alanlar);
  }

  QString kurumKlasoru(int kurum) const { return QStringLiteral("%1/%2/%3").arg(klasor()).arg(kurum).arg(kYil); }
  // A copy of the first institution's payroll database as it is now, for institution `kurum`.
  void kurumKopyala(int kurum) {
    ASSERT_TRUE(QDir().mkpath(kurumKlasoru(kurum)));
    bordro().execute(QStringLiteral("VACUUM INTO '%1/BORDRO.MDB'").arg(kurumKlasoru(kurum)));
  }
};

}  // namespace mvx::test
