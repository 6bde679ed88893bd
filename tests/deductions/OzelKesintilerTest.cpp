// Special deductions: the month's kinds, a person's rows saved as one unit of work (kinds the month
// no longer names kept, a name twice refused, no person refused), and the list of one special or
// other deduction (matched by kind number, the sign rules, groups of 35 with the running total, the
// title in Turkish capitals).
#include "support/Fikstur.h"
#include "support/BelgeDenetimi.h"
#include "KesintiVerisi.h"

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "deductions/OzelKesintiler.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"

#include <gtest/gtest.h>

namespace ozelkesintiler_testleri {

using namespace OzelKesinti;
using mvx::test::tlTr;
using mvx::test::tlv;

class OzelKesintiTest : public mvx::test::KesintiVerisi {
 protected:
  void SetUp() override {
    KesintiVerisi::SetUp();
    const std::tuple<int, const char*, const char*> turler[] = {
        {1, "Lojman Kirası", "1.250"}, {2, "", "99"}, {3, "kreş ücreti", "300"}, {5, "Kooperatif", "0"}};
    for (const auto& [no, ad, tutar] : turler)
      satirEkle(bordro(), QStringLiteral("Sabit_Ozel_Kesintiler"),
                {{"Sb_Ay", 1}, {"Sb_Ozel_Kes_No", no}, {"Sb_Kesinti_Turu", QString::fromUtf8(ad)}, {"Sb_Tutar", tlv(tutar)}});
    kisiEkle(7, QStringLiteral("AYŞE"), QStringLiteral("YILMAZ"));
  }
  QString satirlar(int kisi = 7) const {
    return bordro()
        .lookup(QStringLiteral("SELECT group_concat(Per_Ozel_Kes_No || ':' || Per_OzelKesinti_Turu || ':' || "
                               "Per_OzelKesinti_Tutari, ',') FROM (SELECT * FROM Personel_OzelKesinti WHERE "
                               "Per_Sira_No = ? ORDER BY Per_Ozel_Kes_No)"),
                {kisi})
        .toString();
  }
  void ozelSatir(int kisi, int no, const char* ad, const char* tutar) const {
    satirEkle(bordro(), QStringLiteral("Personel_OzelKesinti"),
              {{"Per_Sira_No", kisi}, {"Per_Ay", 1}, {"Per_Ozel_Kes_No", no}, {"Per_OzelKesinti_Turu", QString::fromUtf8(ad)},
               {"Per_OzelKesinti_Tutari", tlv(tutar)}});
  }
};

TEST_F(OzelKesintiTest, TheMonthsNamedKindsInNumberOrder) {
  EXPECT_EQ(KesintiTurleriniYukle(bordro(), 1),
            (QList<Tur>{{1, "Lojman Kirası", tlTr("1.250")}, {3, "kreş ücreti", tlTr("300")}, {5, "Kooperatif", Para()}}));
  EXPECT_TRUE(KesintiTurleriniYukle(bordro(), 2).isEmpty());
}

TEST_F(OzelKesintiTest, ASaveReplacesTheShownKindsAndKeepsTheRowsOfKindsNoLongerNamed) {
  ozelSatir(7, 1, "Lojman Kirası", "1.000");
  ozelSatir(7, 4, "Eski Kesinti", "50");  // kind 4 is not named this month
  ozelSatir(7, 5, "Kooperatif", "10");
  const QList<Tur> turler = KesintiTurleriniYukle(bordro(), 1);
  // Kind 3 renamed since: the save writes the name shown.
  Kaydet(bordro(), Numaralama::Yukle(bordro()), 7, 1, turler, {{3, "kreş ücreti", tlTr("300")}, {5, "Kooperatif", Para()}});
  EXPECT_EQ(satirlar(), "3:kreş ücreti:300,4:Eski Kesinti:50,5:Kooperatif:0");
}

TEST_F(OzelKesintiTest, NoPersonOrANameTwiceIsRefusedAndNothingChanges) {
  ozelSatir(7, 4, "Kooperatif", "50");  // a kept row whose name a ticked kind also has
  const QList<Tur> turler = KesintiTurleriniYukle(bordro(), 1);
  const QString once = satirlar();
  try {
    Kaydet(bordro(), Numaralama::Yukle(bordro()), 7, 1, turler, {{5, "KOOPERATİF", Para()}});
    FAIL();
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), AyniAdMetni(QStringLiteral("KOOPERATİF")));
  }
  try {
    Kaydet(bordro(), Numaralama::Yukle(bordro()), 0, 1, turler, {});
    FAIL();
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), kKisiYok);
  }
  EXPECT_EQ(satirlar(), once);
  // A failing write keeps the rows too.
  bordro().execute(QStringLiteral("CREATE TRIGGER kilit BEFORE INSERT ON Personel_OzelKesinti BEGIN SELECT RAISE(ABORT, 'x'); END"));
  EXPECT_THROW(Kaydet(bordro(), Numaralama::Yukle(bordro()), 7, 1, turler, {{1, "Lojman Kirası", tlTr("1")}}), IsHatasi);
  EXPECT_EQ(satirlar(), once);
}

class OzelKesintiListesiTest : public OzelKesintiTest {
 protected:
  void SetUp() override {
    OzelKesintiTest::SetUp();
    kisiEkle(8, QStringLiteral("CAN"), QStringLiteral("KAYA"), {{"Per_Emekli_Sicil_No", "0"}, {"Per_Vergi_No", "1111"}});
    kisiEkle(9, QStringLiteral("İNCİ"), QStringLiteral("AK"), {{"Per_Emekli_Sicil_No", "S-99"}});
    ozelSatir(7, 3, "eski ad", "300");    // kind 3 under an older name: found by its number
    ozelSatir(8, 3, "kreş ücreti", "-20");  // a negative special deduction prints
    ozelSatir(9, 3, "kreş ücreti", "0");    // 0 does not
    satirEkle(bordro(), QStringLiteral("Sabit_Diger_Kesinti_Isimleri"),
              {{"Sb_Ay", 1}, {"Sb_Key", 10}, {"Sb_Diger_Kesinti_Adi", "İlaç Katkısı"}});
    sonucEkle(7, 1, {{"Per_Diger_Kes10", tlv("45")}});
    sonucEkle(8, 1, {{"Per_Diger_Kes10", tlv("-5")}});  // an other deduction below 0 does not print
  }
};

TEST_F(OzelKesintiListesiTest, ASpecialDeductionIsMatchedByItsNumberAndPrintsWhenNotZero) {
  OzelKesintiListesi liste(durum().donem, kOzel);
  liste.personelYukle();
  liste.TurleriYukle();
  EXPECT_EQ(liste.turler().maxRows(), 20);
  EXPECT_EQ(liste.turler().text(2, OzelKesintiListesi::tAd), "kreş ücreti");
  EXPECT_EQ(liste.turNo(2), 3);
  EXPECT_EQ(liste.turler().text(1, OzelKesintiListesi::tMiktar), "1.250,00");
  EXPECT_EQ(liste.calistir(ilerleme), nullptr) << "no kind chosen: nothing";
  EXPECT_TRUE(liste.TurSec(1));
  EXPECT_TRUE(liste.TurSec(2));
  EXPECT_EQ(liste.turler().text(1, OzelKesintiListesi::tSec), "0") << "the second choice leaves only itself ticked";
  EXPECT_FALSE(liste.TurSec(4)) << "a row without a kind";
  EXPECT_EQ(liste.seciliSatir(), 2);
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  mvx::test::BelgeyiDenetle(*r);
  using L = OzelKesintiListesi;
  ASSERT_EQ(liste.bilgi().maxRows(), 2);
  EXPECT_EQ(liste.bilgi().text(1, L::bTutar), "300");
  EXPECT_EQ(liste.bilgi().text(2, L::bTutar), "-20");
  EXPECT_EQ(liste.bilgi().text(2, L::bEmekliSicilNo), "") << "a pension number \"0\" prints empty";
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("lblListName")), "KREŞ ÜCRETİ LİSTESİ");
  EXPECT_EQ(p.text(QStringLiteral("Field18")), "280,00");
  EXPECT_EQ(p.text(QStringLiteral("TxtDai")), "ATATÜRK ANADOLU LİSESİ");
}

TEST_F(OzelKesintiListesiTest, AnOtherDeductionReadsItsResultColumnAndPrintsWhenAboveZero) {
  OzelKesintiListesi liste(durum().donem, kDiger);
  liste.personelYukle();
  liste.TurleriYukle();
  EXPECT_EQ(liste.turler().maxRows(), 10);
  EXPECT_EQ(liste.turler().text(10, OzelKesintiListesi::tAd), "İlaç Katkısı");
  ASSERT_TRUE(liste.TurSec(10));
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  ASSERT_EQ(liste.bilgi().maxRows(), 1);
  EXPECT_EQ(liste.bilgi().text(1, OzelKesintiListesi::bAdSoyad), "AYŞE YILMAZ");
  EXPECT_EQ(r->document().page(0).text(QStringLiteral("lblListName")), "İLAÇ KATKISI LİSTESİ");
}

TEST_F(OzelKesintiListesiTest, GroupsOf35WithTheRunningTotalInEveryFooter) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_OzelKesinti"));
  {
    mvx::db::UnitOfWork is(bordro());
    for (int no = 100; no < 136; ++no) {
      kisiEkle(no, QStringLiteral("K%1").arg(no), QStringLiteral("S"));
      ozelSatir(no, 1, "Lojman Kirası", "10");
    }
    is.commit();
  }
  OzelKesintiListesi liste(durum().donem, kOzel);
  liste.personelYukle();
  liste.TurleriYukle();
  liste.TurSec(1);
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("Field2")).size(), 35u);
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "350,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field18")), "360,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field1")), "36");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Label4")), "") << "the approvals replace the designed captions, also when empty";
}

TEST_F(OzelKesintiListesiTest, TheListAsReviewed) {
  OzelKesintiListesi liste(durum().donem, kOzel);
  liste.personelYukle();
  liste.TurleriYukle();
  liste.TurSec(2);
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  mvx::test::belgeyiBirak(r->document(), QStringLiteral("ArDigerKesintilerList"));
  EXPECT_EQ(rpt::numbersNotFitting(r->document()), QStringList());
  const rpt::GoldenResult g =
      rpt::compareGolden(r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArDigerKesintilerList.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

}  // namespace ozelkesintiler_testleri
