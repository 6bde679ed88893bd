// Copying the stored constants into other institutions' payroll databases: what is carried and
// what each target keeps, missing databases made from the template, every target in one unit of
// work, and the targets that must never be written.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/SabitFiksturu.h"
#include "support/Fikstur.h"
#include "SabitFixture.h"
#include "common/NumaraKusagi.h"
#include "constants/SabitKurumAktar.h"
#include "constants/SabitTablolari.h"
#include "support/DbDump.h"
#include "support/FileTestSupport.h"

namespace {

using namespace Sabitler;
using sabit_test::SabitFixture;
using sabit_test::p;
using sabit_test::s;
namespace db = mvx::db;


class SabitKurumAktarTest : public SabitFixture {
 protected:
  void SetUp() override {
    SabitFixture::SetUp();
    SabitBilgileri k = doluKayit(1, 7);
    k.Sb_Maas_Katsayisi = 0.4336841234;
    k.Sb_Ilksan = 1.123456f;
    k.Sb_Kurum_Il = s("  ");
    k.Sb_Kurum_Ilce = s(" ÇANKAYA ");
    k.Sb_EmTazMatr_Yuk_Tam = true;
    kaynak_ = k;
    mvx::test::SabitSatiriYaz(bordro(), k, TumSutunlar());
    GelirVergisiDilimleriYaz(bordro(), 1, {{p(0), p(110000), p(15)}, {p(110000.01), p(0), p(20)}});
    OzelKesintilerYaz(bordro(), 1, {{2, s("LOJMAN"), p(10)}});
  }
  void TearDown() override {
    db::Database::close(s("hedef"));
    SabitFixture::TearDown();
  }

  KurumAktarimIstegi istek(QList<int> hedefler, int ay = 1, bool tumAylar = false) const {
    KurumAktarimIstegi i;
    i.kaynak = bordro();
    i.sabitDb = sabit();
    i.programYolu = klasor();
    i.yil = s("2026");
    i.aktifKurumNo = 1;
    i.ay = ay;
    i.tumAylar = tumAylar;
    // The targets as the panel lists them: the list as it stands when the officer ticks them.
    const Numaralama::KurumYuklemesi liste = Numaralama::KurumlariYukle(sabit());
    for (int no : hedefler) {
      Numaralama::KurumKaydi k{no, {}, {}};
      for (const Numaralama::KurumKaydi& l : liste.kurumlar)
        if (l.no == no) k = l;
      i.hedefKurumlar << k;
    }
    return i;
  }

  QString hedefYolu(int kurum) const { return yol(QStringLiteral("%1/2026/BORDRO.MDB").arg(kurum)); }
  // Makes institution `kurum`'s payroll database from the template and opens it as "hedef".
  db::Database hedefOlustur(int kurum) const {
    EXPECT_TRUE(QDir().mkpath(yol(QStringLiteral("%1/2026").arg(kurum))));
    EXPECT_TRUE(QFile::copy(sablonKlasoru() + s("/BORDRO.MDX"), hedefYolu(kurum)));
    QFile::setPermissions(hedefYolu(kurum), QFile::ReadOwner | QFile::WriteOwner);
    return hedefAc(kurum);
  }
  db::Database hedefAc(int kurum) const { return db::Database::open(s("hedef"), hedefYolu(kurum)); }

  SabitBilgileri kaynak_;
};

TEST(KurumKopyaListeleri, NameColumnsOfTheRecordAndTheTablesInCopyOrder) {
  EXPECT_EQ(KurumKopyaSutunlari(true).size(), 132);
  EXPECT_EQ(KurumKopyaSutunlari(false).size(), 131);
  QStringList adlar;
  for (const KopyaSutunu& k : KurumKopyaSutunlari(true)) {
    EXPECT_NE(SabitAlaniBul(k.sutun), nullptr) << k.sutun.toStdString();
    adlar << k.sutun;
  }
  adlar.removeDuplicates();
  EXPECT_EQ(adlar.size(), 132);
  EXPECT_FALSE(adlar.contains(s("Sb_SGKAsgariUcret")));
  EXPECT_FALSE(adlar.contains(s("SB_BASLIK")));
  QStringList tablolar;
  for (const KopyaTablosu& t : KurumKopyaTablolari()) tablolar << t.tablo;
  EXPECT_EQ(tablolar, (QStringList{s("Sabit_Gosterge_EkGosterge"), s("Sabit_Gelir_Vergisi_Dilimleri"),
                                   s("Sabit_Tazminat_Isimleri"), s("Sabit_UnvanTazminat_Bilgileri"),
                                   s("Sabit_Lojman_Tazminatlari"), s("Sabit_Emekli_Tazminat_Oranlari"),
                                   s("Sabit_Ozel_Kesintiler"), s("Sabit_Diger_Kesinti_Isimleri")}));
}

TEST_F(SabitKurumAktarTest, TheActiveMonthGoesIntoAnExistingAndAMissingInstitution) {
  {
    const db::Database h = hedefOlustur(2);
    SabitBilgileri k;
    k.Sb_Ay = 1;
    k.Sb_Adres = s("ADRES 2");
    k.SB_BASLIK = s("BAŞLIK 2");
    k.Sb_SGKAsgariUcret = p(1);
    k.Sb_IlaveOdeme_Gostergesi = 99;
    mvx::test::SabitSatiriYaz(h, k, TumSutunlar());
    GelirVergisiDilimleriYaz(h, 1, {{p(0), p(1), p(1)}});
    GelirVergisiDilimleriYaz(h, 2, {{p(0), p(2), p(2)}});
    LojmanTazminatlariYaz(h, 1, {{1, p(0), p(5), p(5)}});
    db::Database::close(s("hedef"));
  }
  const QString kaynakOnce = mvx::test::veritabaniDokumu(bordro());
  QStringList ilerleme;
  KurumAktarimIstegi i = istek({3, 1, 2});
  i.ilaveOdemeDahil = false;
  i.ilerleme = [&](int no, const QString& ad) { ilerleme << QStringLiteral("%1 %2").arg(no).arg(ad); };
  const AktarimRaporu r = KurumlaraAktar(i);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].hedef, 1);
  EXPECT_EQ(r[0].durum, HedefDurumu::Atlandi);
  EXPECT_EQ(r[1].durum, HedefDurumu::Yapildi) << r[1].aciklama.toStdString();
  EXPECT_EQ(r[2].durum, HedefDurumu::Yapildi) << r[2].aciklama.toStdString();
  EXPECT_EQ(ilerleme, (QStringList{s("2 KURUM 2"), s("3 KURUM 3")}));
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), kaynakOnce);

  const db::Database h = hedefAc(2);
  const auto k = SabitBilgileriOku(h, 1);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->Sb_Maas_Katsayisi, 0.4336841234);  // coefficients keep every decimal
  EXPECT_EQ(k->Sb_Ilksan, 1.1235f);               // other numbers four
  EXPECT_EQ(k->Sb_Mutemet_Adi, kaynak_.Sb_Mutemet_Adi);
  EXPECT_EQ(k->Sb_Kidem_Aylik_Puani, kaynak_.Sb_Kidem_Aylik_Puani);
  EXPECT_EQ(k->Sb_Ay_Onay, kaynak_.Sb_Ay_Onay);
  EXPECT_EQ(k->Sb_Kurum_Il, s("."));
  EXPECT_EQ(k->Sb_Kurum_Ilce, s("ÇANKAYA"));
  EXPECT_FALSE(k->Sb_EmTazMatr_Yuk_Tam);
  EXPECT_EQ(k->Sb_Adres, s("ADRES 2"));  // kept by the target
  EXPECT_EQ(k->SB_BASLIK, s("BAŞLIK 2"));
  EXPECT_EQ(k->Sb_SGKAsgariUcret, p(1));
  EXPECT_EQ(k->Sb_IlaveOdeme_Gostergesi, 99);  // the tabbed window's copy
  EXPECT_EQ(GelirVergisiDilimleriOku(h, 1), GelirVergisiDilimleriOku(bordro(), 1));
  EXPECT_EQ(GelirVergisiDilimleriOku(h, 2).size(), 1u);  // another month
  EXPECT_EQ(LojmanTazminatlariOku(h, 1).size(), 1u);     // no source rows: kept
  EXPECT_EQ(OzelKesintilerOku(h, 1), OzelKesintilerOku(bordro(), 1));
  db::Database::close(s("hedef"));

  ASSERT_TRUE(QFile::exists(hedefYolu(3)));
  const db::Database yeni = hedefAc(3);
  // A column the copy leaves keeps what the new database took from the template: a yearly one is
  // empty there (its year's figures come at the database's first opening).
  EXPECT_EQ(SabitBilgileriOku(yeni, 1)->Sb_IlaveOdeme_Gostergesi, 0);
  EXPECT_TRUE(yeni.lookup(s("SELECT Sb_Adres FROM Sabit_Bilgiler WHERE Sb_Ay = 1")).isNull());
  EXPECT_EQ(yeni.lookup(s("SELECT COUNT(*) FROM Sabit_Bilgiler")).toInt(), 12);  // the template's months
}

TEST_F(SabitKurumAktarTest, AllMonthsReplaceOnlyTheMonthsTheSourceHas) {
  SabitBilgileri fark = doluKayit(13, 40);
  mvx::test::SabitSatiriYaz(bordro(), fark, TumSutunlar());
  GelirVergisiDilimleriYaz(bordro(), 13, {{p(0), p(7), p(7)}});
  {
    const db::Database h = hedefOlustur(2);
    SabitBilgileri k;
    k.Sb_Ay = 5;
    k.Sb_Maas_Katsayisi = 0.9;
    mvx::test::SabitSatiriYaz(h, k, TumSutunlar());
    GelirVergisiDilimleriYaz(h, 5, {{p(0), p(5), p(5)}});
    GelirVergisiDilimleriYaz(h, 13, {{p(0), p(1), p(1)}, {p(2), p(3), p(4)}});
    db::Database::close(s("hedef"));
  }
  const AktarimRaporu r = KurumlaraAktar(istek({2}, 1, true));
  ASSERT_EQ(r.size(), 1u);
  ASSERT_EQ(r[0].durum, HedefDurumu::Yapildi) << r[0].aciklama.toStdString();
  const db::Database h = hedefAc(2);
  EXPECT_EQ(SabitBilgileriOku(h, 13)->Sb_Maas_Katsayisi, fark.Sb_Maas_Katsayisi);
  EXPECT_EQ(SabitBilgileriOku(h, 1)->Sb_Maas_Katsayisi, 0.4336841234);
  EXPECT_EQ(SabitBilgileriOku(h, 5)->Sb_Maas_Katsayisi, 0.9);
  EXPECT_EQ(GelirVergisiDilimleriOku(h, 13), GelirVergisiDilimleriOku(bordro(), 13));
  EXPECT_EQ(GelirVergisiDilimleriOku(h, 1).size(), 2u);
  EXPECT_EQ(GelirVergisiDilimleriOku(h, 5).size(), 1u);  // a month the source lacks keeps its rows
}

TEST_F(SabitKurumAktarTest, AFailingInstitutionIsLeftExactlyAsItWasAndTheOthersAreDone) {
  {
    const db::Database h = hedefOlustur(2);
    SabitBilgileri k;
    k.Sb_Ay = 1;
    k.Sb_Maas_Katsayisi = 0.9;
    mvx::test::SabitSatiriYaz(h, k, TumSutunlar());
    GelirVergisiDilimleriYaz(h, 1, {{p(0), p(1), p(1)}});
    // The special deductions come late in the copy: everything before them must be undone.
    yazmayiEngelle(h, s("Sabit_Ozel_Kesintiler"));
    db::Database::close(s("hedef"));
  }
  QString once;
  {
    once = mvx::test::veritabaniDokumu(hedefAc(2));
    db::Database::close(s("hedef"));
  }
  const AktarimRaporu r = KurumlaraAktar(istek({2, 3}));
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].durum, HedefDurumu::Hata);
  EXPECT_FALSE(r[0].aciklama.isEmpty());
  EXPECT_EQ(r[1].durum, HedefDurumu::Yapildi);
  EXPECT_EQ(mvx::test::veritabaniDokumu(hedefAc(2)), once);
}

TEST_F(SabitKurumAktarTest, AColumnAnOlderTargetLacksIsPassedOverAndNamed) {
  {
    const db::Database h = hedefOlustur(2);
    mvx::test::Fikstur(h).execute(s("ALTER TABLE Sabit_Bilgiler DROP COLUMN Sb_IlaveOdeme_Gostergesi"));
    db::Database::close(s("hedef"));
  }
  const AktarimRaporu r = KurumlaraAktar(istek({2}));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].durum, HedefDurumu::Yapildi);
  EXPECT_TRUE(r[0].aciklama.contains(s("Sabit_Bilgiler.Sb_IlaveOdeme_Gostergesi"))) << r[0].aciklama.toStdString();
  EXPECT_EQ(SabitBilgileriOku(hedefAc(2), 1)->Sb_Mutemet_Adi, kaynak_.Sb_Mutemet_Adi);
}

TEST_F(SabitKurumAktarTest, ADatabaseMadeForAFailingCopyIsRemovedAgain) {
  // A payroll template in the program folder whose constants table refuses every row.
  const QString sablon = yol(s("BORDRO.MDX"));
  ASSERT_TRUE(QFile::copy(sablonKlasoru() + s("/BORDRO.MDX"), sablon));
  QFile::setPermissions(sablon, QFile::ReadOwner | QFile::WriteOwner);
  kurulumSablonuYap();  // the test folder's templates stand for installed ones
  {
    const db::Database t = db::Database::open(s("hedef"), sablon);
    yazmayiEngelle(t, s("Sabit_Bilgiler"));
    db::Database::close(s("hedef"));
  }
  const AktarimRaporu r = KurumlaraAktar(istek({3}));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].durum, HedefDurumu::Hata);
  EXPECT_FALSE(QFile::exists(hedefYolu(3)));
  EXPECT_FALSE(QFile::exists(hedefYolu(3) + s(".yeni")));
  EXPECT_FALSE(QDir(yol(s("3"))).exists());
}

TEST_F(SabitKurumAktarTest, ANewTargetIsMadeUnderATemporaryNameAndALeftoverIsReplaced) {
  // A crash during an earlier copy left a half-made database under the temporary name.
  ASSERT_TRUE(QDir().mkpath(yol(s("3/2026"))));
  mvx::test::writeBytes(hedefYolu(3) + s(".yeni"), "yarım");
  const AktarimRaporu r = KurumlaraAktar(istek({3}));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].durum, HedefDurumu::Yapildi) << r[0].aciklama.toStdString();
  EXPECT_TRUE(QFile::exists(hedefYolu(3)));
  EXPECT_FALSE(QFile::exists(hedefYolu(3) + s(".yeni")));
  EXPECT_EQ(SabitBilgileriOku(hedefAc(3), 1)->Sb_Mutemet_Adi, kaynak_.Sb_Mutemet_Adi);
  db::Database::close(s("hedef"));
}

TEST_F(SabitKurumAktarTest, TargetsThatMustNotBeWrittenAreReportedAndLeftAlone) {
  // No constants for month 4 in the source: nothing is made or written anywhere.
  AktarimRaporu r = KurumlaraAktar(istek({2, 3}, 4));
  ASSERT_EQ(r.size(), 2u);
  for (const HedefSonucu& h : r) {
    EXPECT_EQ(h.durum, HedefDurumu::Hata);
    EXPECT_EQ(h.aciklama, s("NİSAN ayına ait sabit bilgi bulunamadı."));
  }
  EXPECT_FALSE(QDir(yol(s("2"))).exists());

  // An institution that is not in the list.
  r = KurumlaraAktar(istek({7}));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].durum, HedefDurumu::Hata);
  EXPECT_FALSE(QDir(yol(s("7"))).exists());

  // Another institution's number whose database is the open source file itself.
  ASSERT_TRUE(QDir().mkpath(yol(s("2/2026"))));
  ASSERT_TRUE(QFile::link(yol(s("1/2026/BORDRO.MDB")), hedefYolu(2)));
  const QString once = mvx::test::veritabaniDokumu(bordro());
  r = KurumlaraAktar(istek({2}));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].durum, HedefDurumu::Atlandi);
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), once);
}

}  // namespace
