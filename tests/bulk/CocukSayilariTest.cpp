// Child counts from the relatives over the ticked institutions.

#include "TopluOrtami.h"
#include "bulk/CocukSayilari.h"
#include "support/HataMesaji.h"
#include "support/TestDonemi.h"

namespace mvx::test {
namespace {

class CocukSayilariTest : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    for (int no = 1; no <= 3; ++no)
      tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", no}, {"Per_Ay", 3}, {"Per_Ad", QString("AD%1").arg(no)},
                                                     {"Per_CocukSayisi_0_6", 9}, {"Per_CocukSayisi_18_Ustu", 9}});
    cocuk(1, QDate(2020, 3, 14));  // 72 months on the 14th: 7-18
    cocuk(1, QDate(2020, 3, 15));  // not yet: 0-6
    cocuk(2, QDate(2008, 3, 14));  // exactly 216 months: 7-18 and the allowance
    cocuk(2, QDate(2008, 3, 13));  // over eighteen without a school: not counted
    cocuk(2, QDate(2008, 3, 13), "ANADOLU LİSESİ");
    cocuk(2, {});                  // no birth date: 7-18 and the allowance
    tabloyaSatirEkle(bordro(), "Akrabalar", {{"Per_Sira", 3}, {"Per_Yak_Sira", 1}, {"Per_Yakinligi", "2-Eşi"}});
  }
  void cocuk(int no, const QDate& dogum, const QString& okul = {}, int yararlanma = 0) {
    tabloyaSatirEkle(bordro(), "Akrabalar", {{"Per_Sira", no}, {"Per_Yak_Sira", ++sira_}, {"Per_Yakinligi", "1-Çocuğu"},
                                              {"Per_Dogum_Tar", dogum.isValid() ? QVariant(dogum) : QVariant()},
                                              {"OkulAdi", okul}, {"Yararlanma_Nedeni", yararlanma}});
  }
  // 0-6 / 7-18 / disabled 0-6 / disabled 7-18 / all / minimum living allowance.
  QString engelliIle(int no) {
    auto c = bordro().query("SELECT Per_CocukSayisi_0_6, Per_CocukSayisi_7_18, Per_CocukSayisi_0_6_Engelli, "
                            "Per_CocukSayisi_7_18_Engelli, Per_CocukSayisi, Per_CocukSayisi_18_Ustu "
                            "FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = 3", {no});
    c.next();
    QStringList l;
    for (int i = 0; i < 6; ++i) l << QString::number(c.value(i).toInt());
    return l.join('/');
  }
  QString sayilar(const db::Database& db, int no) {
    auto c = db.query("SELECT Per_CocukSayisi_0_6, Per_CocukSayisi_7_18, Per_CocukSayisi, Per_CocukSayisi_18_Ustu "
                      "FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = 3", {no});
    c.next();
    return QString("%1/%2/%3/%4").arg(c.value(0).toInt()).arg(c.value(1).toInt()).arg(c.value(2).toInt()).arg(c.value(3).toInt());
  }
  int sira_ = 0;
};

TEST_F(CocukSayilariTest, ChildrenAreCountedOnTheFourteenthOfTheMonth) {
  mvx::liste::KayitliIlerleme ilerleme;
  const Toplu::KurumRaporu r = Toplu::CocukSayilariniAktar(durum().donem, {{1, "BİRİNCİ OKUL"}}, ilerleme);
  EXPECT_TRUE(r.hepsiTamam());
  EXPECT_EQ(sayilar(bordro(), 1), "1/1/2/2");
  EXPECT_EQ(sayilar(bordro(), 2), "0/3/3/3");
  EXPECT_EQ(sayilar(bordro(), 3), "0/0/0/0");
  EXPECT_EQ(r.metin("personel güncellendi"), "1-BİRİNCİ OKUL: 3 personel güncellendi");
}

// A disabled child (26 "Malul Çocuk", 29 "Özürlü çocuk") is in the disabled count of his age group,
// any age over six in the older one, and in no ordinary count.
TEST_F(CocukSayilariTest, ADisabledChildIsCountedInTheDisabledCountOfHisAgeGroupOnly) {
  cocuk(3, QDate(1990, 5, 1), {}, 26);  // thirty-five, out of school
  cocuk(3, QDate(2022, 1, 1), {}, 29);  // four
  cocuk(3, QDate(2012, 1, 1), {}, 29);  // fourteen
  cocuk(3, QDate(2012, 1, 1));          // fourteen, not disabled
  mvx::liste::KayitliIlerleme ilerleme;
  ASSERT_TRUE(Toplu::CocukSayilariniAktar(durum().donem, {{1, "BİRİNCİ OKUL"}}, ilerleme).hepsiTamam());
  EXPECT_EQ(engelliIle(3), "0/1/1/2/4/3");
  EXPECT_EQ(engelliIle(1), "1/1/0/0/2/2") << "no disabled child: the disabled counts are 0";
}

TEST_F(CocukSayilariTest, EachInstitutionIsWholeAndTheReportNamesMissingAndFailedOnes) {
  db::Database ikinci = db::Database::open("Ikinci", kurumKlasoru(2) + "/BORDRO.MDB");
  tabloyaSatirEkle(ikinci, "Personel_Genel", {{"Per_Sira_No", 1}, {"Per_Ay", 3}});
  tabloyaSatirEkle(ikinci, "Personel_Genel", {{"Per_Sira_No", 2}, {"Per_Ay", 3}, {"Per_CocukSayisi", 7}});
  ikinci.execute("CREATE TRIGGER Bozuk BEFORE UPDATE ON Personel_Genel WHEN OLD.Per_Sira_No = 2 "
                 "BEGIN SELECT RAISE(ABORT, 'kilitli'); END");
  ikinci.close();
  mvx::liste::KayitliIlerleme ilerleme;
  const Toplu::KurumRaporu r = Toplu::CocukSayilariniAktar(
      durum().donem, {{1, "BİRİNCİ OKUL"}, {3, "ÜÇÜNCÜ OKUL"}, {2, "İKİNCİ OKUL"}}, ilerleme);
  EXPECT_FALSE(r.hepsiTamam());
  EXPECT_EQ(r.kurumlar[0].durum, Toplu::KurumSonucu::Durum::Tamam);
  EXPECT_EQ(r.kurumlar[1].durum, Toplu::KurumSonucu::Durum::VeritabaniYok);
  EXPECT_EQ(r.kurumlar[2].durum, Toplu::KurumSonucu::Durum::Hata);
  EXPECT_TRUE(r.metin("personel").contains("3-ÜÇÜNCÜ OKUL: bu yılın bordro veritabanı yok"));
  EXPECT_TRUE(r.metin("personel").contains("kilitli"));
  // The failed institution is left whole: its first person too.
  ikinci = db::Database::open("Ikinci", kurumKlasoru(2) + "/BORDRO.MDB");
  EXPECT_TRUE(ikinci.lookup("SELECT Per_CocukSayisi_18_Ustu FROM Personel_Genel WHERE Per_Sira_No = 1").isNull());
  EXPECT_EQ(ikinci.lookup("SELECT Per_CocukSayisi FROM Personel_Genel WHERE Per_Sira_No = 2").toInt(), 7);
  ikinci.close();
  // The institution bar counts only those with a database: "3/1 (1-...)" then "3/2 (2-...)".
  EXPECT_EQ(ilerleme.kurumMetinleri.first(), "3/1 (1-BİRİNCİ OKUL)");
  EXPECT_TRUE(ilerleme.kurumMetinleri.contains("3/2 (2-İKİNCİ OKUL)"));
}

TEST_F(CocukSayilariTest, ADifferencePeriodIsRefused) {
  mvx::test::testDonemi().Ay = 13;
  mvx::liste::KayitliIlerleme ilerleme;
  EXPECT_EQ(hatasi([&] { Toplu::CocukSayilariniAktar(durum().donem, {{1, "BİRİNCİ OKUL"}}, ilerleme); }),
            Toplu::kFarkDonemiCocukSayisi);
}

TEST_F(CocukSayilariTest, AStopBetweenInstitutionsLeavesTheRestUndone) {
  mvx::liste::KayitliIlerleme ilerleme;
  ilerleme.iptalEt();
  const Toplu::KurumRaporu r = Toplu::CocukSayilariniAktar(durum().donem, {{1, "BİRİNCİ OKUL"}}, ilerleme);
  EXPECT_TRUE(r.durduruldu);
  EXPECT_EQ(sayilar(bordro(), 1), "9/0/0/9");
}

}  // namespace
}  // namespace mvx::test
