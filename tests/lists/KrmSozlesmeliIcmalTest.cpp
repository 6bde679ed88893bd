// The contract payroll over institutions: the institution lines as exact sums, the person lines by
// number, the pay kinds of a line, a missing database named, a cancel showing nothing with the
// chosen institution in force again, page groups of 25 then 26, the closing sentence of each twin.
#include "ListelerVerisi.h"

#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "lists/ArKrmMaasBordrosuSozlesmelii.h"
#include "lists/KrmSozlesmeliIcmal.h"
#include "platform/report/Report.h"
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"

namespace krmsozlesmeliicmal_testleri {

using namespace listelertest;
using namespace SozlesmeliIcmal;

// Stops the run when the second institution is about to start.
class IkinciKurumdaDur : public mvx::liste::KayitliIlerleme {
 public:
  void kurum(const QString& metin, double oran) override {
    KayitliIlerleme::kurum(metin, oran);
    if (!metin.isEmpty() && ++sayi_ == 2) iptalEt();
  }

 private:
  int sayi_ = 0;
};

class KrmSozlesmeliTesti : public ListelerTesti {
 protected:
  void SetUp() override {
    ListelerTesti::SetUp();
    okulEkle(1, QStringLiteral("ATATÜRK ORTAOKULU"));
    okulEkle(2, QStringLiteral("BARBAROS LİSESİ"));
    okulEkle(3, QStringLiteral("CUMHURİYET İLKOKULU"));
    // Institution 1: two İŞKUR persons and one of another kind.
    kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"), 11);
    kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("ÖZ"), 11, {{"Per_Bu_Ay_Rapor_Gun", 2}});
    kisiEkle(3, QStringLiteral("CAN"), QStringLiteral("ER"), 7);
    sonuc(1, kAy, "1000.00", "100.00", "900.00", 30);
    sonuc(2, kAy, "500.50", "50.05", "450.45", 28);
    sonuc(3, kAy, "700.00", "70.00", "630.00", 30);
    // Institution 2.
    db2_ = kurumBordrosu(2);
    hedefAl(db2_);
    kisiEkle(7, QStringLiteral("DENİZ"), QStringLiteral("GÜL"), 11);
    sonuc(7, kAy, "250.25", "25.00", "225.25", 30);
    hedefBirak();
  }
  void sonuc(int no, int ay, const char* brut, const char* kesinti, const char* net, int gun) {
    sonucEkle(no, ay,
              {{"Per_GELIRLERTOPLAMI", para(brut)}, {"Per_KESINTILERTOPLAMI", para(kesinti)}, {"Per_Net", para(net)},
               {"Per_SskGun", gun}});
  }
  void yukle(KrmSozlesmeliListe& l) {
    l.kurumSecimi().KurumYukle(sabit(), false);
    l.kurumSecimi().secim().sirala(IcraListeleri::KurumSecimi::kAdi);
  }
  mvx::db::Database db2_;
};

TEST(KrmSozlesmeliBaslik, TheTitleOfEachKind) {
  Secenekler s;
  s.tur = 11;
  EXPECT_EQ(BaslikOlustur(s), QStringLiteral("İŞKUR GEÇİCİ PERSONEL ( Maaş )"));
  s.kaynak.fark = true;
  EXPECT_EQ(BaslikOlustur(s), QStringLiteral("İŞKUR GEÇİCİ PERSONEL ( Maaş + Fark )"));
  s.tur = 7;
  s.kaynak.maas = s.kaynak.fark = false;
  EXPECT_EQ(BaslikOlustur(s), QStringLiteral("SÖZLEŞMELİ PERSONEL (GEÇİCİ-SGK)) ()"));
  s.tur = 10;
  s.kaynak.kistel = true;
  EXPECT_EQ(BaslikOlustur(s), QStringLiteral("657-4/B SÖZLEŞMELİ PERSONEL ( Kistel )"));
}

TEST_F(KrmSozlesmeliTesti, InstitutionLinesAreExactSumsAndAMissingDatabaseIsNamed) {
  KrmSozlesmeliListe l;
  yukle(l);
  l.secenekler().kurumIcmal = true;
  const IcraListeleri::KrmSonuc sonuc = l.Yazdir(durum().donem, ilerleme);
  ASSERT_TRUE(sonuc.rapor);
  EXPECT_EQ(sonuc.atlananlar, QStringList{"3 - CUMHURİYET İLKOKULU: bordro dosyası bulunamadı"});
  const mvx::grid::Sheet& b = l.bilgi();
  ASSERT_EQ(b.maxRows(), 2);
  EXPECT_EQ(b.text(1, bKurumAdi), QStringLiteral("ATATÜRK ORTAOKULU"));
  // 1.000,00 + 500,50; two persons; the SGK days summed 30 + 28; the report days 2.
  EXPECT_EQ(tutarOku(b.text(1, bTahakkuk)), tl("1500.50"));
  EXPECT_EQ(tutarOku(b.text(1, bNet)), tl("1350.45"));
  EXPECT_EQ(b.text(1, bPersonelSayisi), QStringLiteral("2"));
  EXPECT_EQ(tutarOku(b.text(1, bSgkGun)), Para(58));
  EXPECT_EQ(tutarOku(b.text(1, bRaporGun)), Para(2));
  EXPECT_EQ(tutarOku(b.text(2, bTahakkuk)), tl("250.25"));

  auto& rapor = *sonuc.rapor;
  rapor.run();
  const rpt::Page& s = rapor.document().page(0);
  EXPECT_EQ(s.text(QStringLiteral("LblBaslik")), QStringLiteral("İŞKUR GEÇİCİ PERSONEL ( Maaş )"));
  EXPECT_EQ(metinler(s, QStringLiteral("Field2")), (QStringList{"ATATÜRK ORTAOKULU", "BARBAROS LİSESİ"}));
  EXPECT_EQ(s.text(QStringLiteral("Field132")), QStringLiteral("1.750,75"));
  EXPECT_EQ(tutarOku(s.text(QStringLiteral("Field132"))), toplami(s, QStringLiteral("Field21")));
  EXPECT_EQ(s.text(QStringLiteral("Field103")),
            QStringLiteral("2     kurumun     2026     MART     ayına ait ücretlerinin toplamı yukarda gösterildiği "
                           "üzere   #BİNYEDİYÜZELLİ#TL#YETMİŞBEŞ#Krş   tahakkuk ettirilmiştir."));
  EXPECT_TRUE(altinDosya(rapor.document(), QStringLiteral("ArKrmMaasBordrosuSozlesmeliiIcmal")).ok)
      << altinDosya(rapor.document(), QStringLiteral("ArKrmMaasBordrosuSozlesmeliiIcmal")).message.toStdString();
  // The chosen institution is in force again.
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().BordroDb.filePath(), bordroYolu());
}

TEST_F(KrmSozlesmeliTesti, PersonLinesByNumberWithTheirPayKinds) {
  farkTanimi(kAy, 3, QStringLiteral("Mart farkı"));
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"), 11, {}, 15);
  sonuc(1, 15, "100.00", "10.00", "90.00", 4);
  // Person 5 is paid only in the difference period: no line of its own.
  kisiEkle(5, QStringLiteral("EMRE"), QStringLiteral("SU"), 11, {}, 15);
  sonuc(5, 15, "80.00", "8.00", "72.00", 3);
  KrmSozlesmeliListe l;
  yukle(l);
  l.secenekler().kaynak.fark = true;
  l.secenekler().kaynak.farkNolari = {3};  // "Fark3  (…)": month index 15
  const IcraListeleri::KrmSonuc sonuc = l.Yazdir(durum().donem, ilerleme);
  ASSERT_TRUE(sonuc.rapor);
  const mvx::grid::Sheet& b = l.bilgi();
  ASSERT_EQ(b.maxRows(), 3);
  EXPECT_EQ(b.text(1, bPerNo), QStringLiteral("1"));
  // The month's 1.000,00 and the period's 100,00; the days of the period's row, which came last.
  EXPECT_EQ(tutarOku(b.text(1, bTahakkuk)), tl("1100.00"));
  EXPECT_EQ(tutarOku(b.text(1, bSgkGun)), Para(4));
  EXPECT_EQ(b.text(2, bPerNo), QStringLiteral("2"));
  EXPECT_EQ(b.text(3, bPerNo), QStringLiteral("7"));
  EXPECT_EQ(b.text(3, bKurumAdi), QStringLiteral("BARBAROS LİSESİ"));
  sonuc.rapor->run();
  const rpt::Page& s = sonuc.rapor->document().page(0);
  EXPECT_EQ(metinler(s, QStringLiteral("Field2")),
            (QStringList{"1-ATATÜRK ORTAOKULU", "1-ATATÜRK ORTAOKULU", "2-BARBAROS LİSESİ"}));
  EXPECT_EQ(metinler(s, QStringLiteral("FldAdiSoyadi")), (QStringList{"ALİ KAYA", "AYŞE ÖZ", "DENİZ GÜL"}));
  EXPECT_TRUE(s.text(QStringLiteral("Field103")).startsWith(QStringLiteral("3     personelin     2026")));
  EXPECT_EQ(sonuc.rapor->name(), QStringLiteral("ArKrmMaasBordrosuSozlesmeliiDetay"));
  EXPECT_TRUE(altinDosya(sonuc.rapor->document(), QStringLiteral("ArKrmMaasBordrosuSozlesmeliiDetay")).ok)
      << altinDosya(sonuc.rapor->document(), QStringLiteral("ArKrmMaasBordrosuSozlesmeliiDetay")).message.toStdString();
}

TEST_F(KrmSozlesmeliTesti, ACancelAfterTheFirstInstitutionShowsNothing) {
  KrmSozlesmeliListe l;
  yukle(l);
  IkinciKurumdaDur dur;
  const IcraListeleri::KrmSonuc sonuc = l.Yazdir(durum().donem, dur);
  EXPECT_TRUE(sonuc.iptalEdildi);
  EXPECT_FALSE(sonuc.rapor);
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().BordroDb.filePath(), bordroYolu());
}

TEST_F(KrmSozlesmeliTesti, GroupsOfTwentyFiveThenTwentySix) {
  for (int n = 10; n < 35; ++n) {
    kisiEkle(n, QStringLiteral("KİŞİ%1").arg(n), QStringLiteral("SOYAD"), 11);
    sonuc(n, kAy, "10.00", "1.00", "9.00", 30);
  }
  KrmSozlesmeliListe l;
  yukle(l);
  const IcraListeleri::KrmSonuc sonuc = l.Yazdir(durum().donem, ilerleme);
  ASSERT_TRUE(sonuc.rapor);
  sonuc.rapor->run();
  const rpt::Document& d = sonuc.rapor->document();
  // 2 + 25 persons of institution 1 and 1 of institution 2: lines 1..25, then 26..28.
  ASSERT_EQ(l.bilgi().maxRows(), 28);
  ASSERT_GE(d.count(), 2);
  int sayfa1 = 0;
  for (int p = 0; p < d.count() - 1; ++p) sayfa1 += metinler(d.page(p), QStringLiteral("FldAdiSoyadi")).size();
  EXPECT_EQ(sayfa1, 25);
  EXPECT_EQ(metinler(d.page(d.count() - 1), QStringLiteral("Field1")), (QStringList{"26", "27", "28"}));
  // The last footer holds the total of all 28 lines: 1.500,50 + 25 x 10 + 250,25.
  EXPECT_EQ(d.page(d.count() - 1).text(QStringLiteral("Field132")), QStringLiteral("2.000,75"));
}


// The longest figures of a month (six-digit amounts in every column, the longest real name and
// institution's name, an eleven-digit number) and totals of eight digits print whole in both twins,
// nothing over another, at 6 points at the least, the lines adding up to the totals.
TEST(KrmSozlesmeliYazi, TheLongestFiguresPrintWholeAtSixPoints) {
  for (const ArKrmMaasBordrosuSozlesmelii::Tur tur :
       {ArKrmMaasBordrosuSozlesmelii::Tur::Detay, ArKrmMaasBordrosuSozlesmelii::Tur::Icmal}) {
    auto g = std::make_shared<mvx::grid::Sheet>();
    g->setMaxCols(bGrup);
    // A page group of 25 lines: totals of eight digits.
    g->setMaxRows(25);
    for (int r = 1; r <= 25; ++r) {
      for (int c = bRaporGun; c <= bNet; ++c) g->setText(r, c, QStringLiteral("456.789,12"));
      // The tax and the allowance against it print added in one cell: a tax of the size a month gives.
      g->setText(r, bGelirVergisi, QStringLiteral("45.678,91"));
      g->setText(r, bOgi, QStringLiteral("4.567,89"));
      g->setText(r, bRaporGun, QStringLiteral("30"));
      g->setText(r, bSgkGun, QStringLiteral("930"));
      g->setText(r, bKurumNo, QStringLiteral("9999"));
      g->setText(r, bKurumAdi, mvx::test::EnUzunKurumAdi());
      g->setText(r, bPersonelSayisi, QStringLiteral("125"));
      g->setText(r, bPerNo, QStringLiteral("9999"));
      g->setText(r, bTcKimlikNo, QStringLiteral("9876543210%1").arg(r));
      g->setText(r, bAdSoyad, mvx::test::EnUzunAdSoyad());
      g->setText(r, bGrup, QStringLiteral("0"));
    }
    Donem donem;
    donem.Ay = 3;
    donem.CalismaYili = QStringLiteral("2026");
    ArKrmMaasBordrosuSozlesmelii rapor(tur, g, QStringLiteral("657-4/B SÖZLEŞMELİ PERSONEL ( Maaş + Kistel + Fark )"),
                                       QStringLiteral("15.03.2026"), {}, donem);
    rapor.run();
    const rpt::Document& d = rapor.document();
    // 25 x 456.789,12
    EXPECT_EQ(d.page(d.count() - 1).text(QStringLiteral("Field84")), QStringLiteral("11.419.728,00"));
    toplamlarTutar(d, {{QStringLiteral("Field16"), QStringLiteral("Field84")}, {QStringLiteral("Field143"), QStringLiteral("Field144")}, {QStringLiteral("Field21"), QStringLiteral("Field132")}, {QStringLiteral("Field22"), QStringLiteral("Field90")}, {QStringLiteral("Field28"), QStringLiteral("Field96")}, {QStringLiteral("Field30"), QStringLiteral("Field98")}, {QStringLiteral("FldIcra"), QStringLiteral("FldIcraToplam")}, {QStringLiteral("Field33"), QStringLiteral("Field133")}, {QStringLiteral("Field34"), QStringLiteral("Field131")}}, 8);
    mvx::test::BelgeyiDenetle(rapor, rpt::A4, 6);
  }
}

}  // namespace krmsozlesmeliicmal_testleri
