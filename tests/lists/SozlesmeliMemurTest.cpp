// The contracted civil servants' payroll: kinds 4 and 8, groups of 26 ticked rows in which persons
// with nothing keep their place, difference-only persons without a row number and not counted, the
// clothing allowance column, the doubled entry increase and the surety in "Diğer", the title and the
// closing sentence.
#include "ListelerVerisi.h"

#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "lists/SozlesmeliMemurBordrosu.h"
#include "platform/report/Report.h"
#include "support/BelgeDenetimi.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace sozlesmelimemur_testleri {

using namespace listelertest;
using SozlesmeliMemur::SozlesmeliMemurListesi;

class SozlesmeliMemurTesti : public ListelerTesti {
 protected:
  void maas(int no, int ay, const char* brut, const char* net, QVariantMap ek = {}) {
    ek.insert(QStringLiteral("Per_GELIRLERTOPLAMI"), para(brut));
    ek.insert(QStringLiteral("Per_KESINTILERTOPLAMI"), QVariant::fromValue(tl(brut) - tl(net)));
    ek.insert(QStringLiteral("Per_Net"), para(net));
    sonucEkle(no, ay, ek);
  }
};

TEST_F(SozlesmeliMemurTesti, AmountsTitleAllowanceAndTheClosingSentence) {
  farkTanimi(kAy, 1, QStringLiteral("Mart farkı"));
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Sabit_Tazminat_Isimleri"),
                              {{"Sb_Ay", kAy}, {"Sb_Taz_Sira", 7}, {"Sb_Tazminat_Adi", QStringLiteral("Giyim Yardımı")}});
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 4);
  kisiEkle(2, QStringLiteral("CAN"), QStringLiteral("ER"), 8);
  kisiEkle(3, QStringLiteral("EDA"), QStringLiteral("AK"), 0);
  maas(1, kAy, "1000.00", "800.00",
       {{"Per_GirisArtisi", para("12.50")}, {"Per_Kefalet", para("3.00")}, {"Per_OYAKkesintisi", para("4.00")},
        {"Per_Tazminat7", para("55.00")}, {"Per_Tazminat3", para("99.00")}});
  // Person 2 is paid only by difference period 1.
  maas(2, 13, "234.56", "200.00");
  maas(3, kAy, "500.00", "400.00");
  SozlesmeliMemurListesi l(durum().donem);
  l.personelYukle();
  ASSERT_EQ(l.personel().maxRows(), 2);
  l.secenekler().kaynak.fark = true;
  l.secenekler().kaynak.farkNolari = {1};
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Page& s = rapor->document().page(0);
  EXPECT_EQ(s.text(QStringLiteral("LblBaslik")), QStringLiteral("SÖZLEŞMELİ MEMUR MAAŞ BORDROSU ( Maaş + Fark )"));
  EXPECT_EQ(s.text(QStringLiteral("lblTazminat")), QStringLiteral("Giyim Yardımı"));
  // Empty cells print nothing: the second person has no allowance and no row number.
  EXPECT_EQ(metinler(s, QStringLiteral("fldAdiSoyadi")), (QStringList{"AYŞE DEMİR", "CAN ER"}));
  EXPECT_EQ(metinler(s, QStringLiteral("fldTazminat")), QStringList{"55,00"});
  EXPECT_EQ(metinler(s, QStringLiteral("fldSira")), QStringList{"1"});
  EXPECT_EQ(s.text(QStringLiteral("fldGirisArtisi")), QStringLiteral("12,50"));
  EXPECT_EQ(s.text(QStringLiteral("fldKesGirisArtisi")), QStringLiteral("25,00"));
  EXPECT_EQ(s.text(QStringLiteral("fldKefalet")), QStringLiteral("3,00"));
  EXPECT_EQ(s.text(QStringLiteral("fldDiger")), QStringLiteral("7,00"));
  // The net total 800 + 200 = 1.000,00, one person counted.
  EXPECT_EQ(s.text(QStringLiteral("fldNetToplami")), QStringLiteral("1.000,00"));
  EXPECT_TRUE(metinler(s, QStringLiteral("fldYillikMatrahToplami")).join(QString()).isEmpty());
  EXPECT_EQ(s.text(QStringLiteral("Field103")),
            QStringLiteral("Kurumumuzda sözleşmeli memur olarak çalışan     1     personelin     2026     MART    "
                           " ayına ait ücretlerinin toplamı yukarda gösterildiği üzere   #BİN#TL   tahakkuk ettirilmiştir."));
  EXPECT_TRUE(altinDosya(rapor->document(), QStringLiteral("ArSozlesmeliMemurMaasBordrosu")).ok)
      << altinDosya(rapor->document(), QStringLiteral("ArSozlesmeliMemurMaasBordrosu")).message.toStdString();
}

// The longest figures a month gives a person (six-digit amounts in every column and their totals,
// eleven-digit numbers, the longest real name and institution's name, a long duty) print whole, nothing over another, at 6 points at
// the least.
TEST_F(SozlesmeliMemurTesti, TheLongestFiguresPrintWholeAtSixPoints) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  const char* const tutarlar[] = {
      "Per_Sozlesme_Tutari", "Per_EkTutar", "Per_AileYardimi", "Per_CocukYardimi", "Per_YaslilikPrimiDevlet",
      "Per_SaglikPrimiDevlet", "Per_KisaVadeliDevlet", "Per_GirisArtisi", "Per_EkOdemeTutari", "Per_SendikaYardimi",
      "Per_YillikGVmatrahi", "Per_AsgariVergiIstisnasi_Yillik", "Per_AylikGVmatrahi", "Per_AsgariGecimIndirimi",
      "Per_GelirVergisi", "Per_DamgaVergisi", "Per_AsgariVergiIstisnasi_GV", "Per_AsgariDamgaIstisnasi_DV",
      "Per_YaslilikPrimiKisi", "Per_SaglikPrimiKisi", "Per_LojmanKesintisi", "Per_SendikaAidati", "Per_Kefalet",
      "Per_Icra", "Per_BireyselEmeklilikKesintisi", "Per_Tazminat7"};
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Sabit_Tazminat_Isimleri"),
                              {{"Sb_Ay", kAy}, {"Sb_Taz_Sira", 7}, {"Sb_Tazminat_Adi", QStringLiteral("Giyim Yardımı")}});
  // Three persons: totals of seven digits.
  for (int no = 1; no <= 3; ++no) {
    kisiEkle(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), 4,
             {{"Per_TcKimlikNo", QStringLiteral("9876543210%1").arg(no)},
              {"Per_Vergi_No", QStringLiteral("987654321%1").arg(no)},
              {"Per_Gorev", QStringLiteral("Bilişim Teknolojileri Öğretmeni")},
              {"Per_MedeniHal", QStringLiteral("Evli")},
              {"Per_KidemYili", QStringLiteral("30")}});
    QVariantMap ek;
    for (const char* t : tutarlar) ek.insert(QLatin1String(t), para("456789.12"));
    // Family and child allowance print added, the entry increase twice: of the size a month gives.
    for (const char* t : {"Per_AileYardimi", "Per_CocukYardimi", "Per_GirisArtisi"}) ek.insert(QLatin1String(t), para("4567.89"));
    maas(no, kAy, "456789.12", "456789.12", ek);
  }
  SozlesmeliMemurListesi l(durum().donem);
  l.personelYukle();
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Page& s = rapor->document().page(0);
  EXPECT_EQ(s.text(QStringLiteral("fldSozlesmeToplami")), QStringLiteral("1.370.367,36"));
  EXPECT_EQ(metinler(s, QStringLiteral("fldAdiSoyadi")).value(0), mvx::test::EnUzunAdSoyad());
  toplamlarTutar(rapor->document(), {{QStringLiteral("fldSozlesme"), QStringLiteral("fldSozlesmeToplami")}, {QStringLiteral("fldEkTutar"), QStringLiteral("fldEkTutarToplami")}, {QStringLiteral("fldEkOdeme"), QStringLiteral("fldEkOdemeToplami")}, {QStringLiteral("fldBrut"), QStringLiteral("fldBrutToplami")}, {QStringLiteral("fldAylikMatrah"), QStringLiteral("fldAylikMatrahToplami")}, {QStringLiteral("fldGelirVergisi"), QStringLiteral("fldGelirVergisiToplami")}, {QStringLiteral("fldDamgaVergisi"), QStringLiteral("fldDamgaVergisiToplami")}, {QStringLiteral("fldLojman"), QStringLiteral("fldLojmanToplami")}, {QStringLiteral("fldIcra"), QStringLiteral("fldIcraToplami")}, {QStringLiteral("fldBes"), QStringLiteral("fldBesToplami")}, {QStringLiteral("fldKesintiToplami"), QStringLiteral("fldKesintiToplamiToplami")}, {QStringLiteral("fldNet"), QStringLiteral("fldNetToplami")}}, 7);
  mvx::test::BelgeyiDenetle(*rapor, rpt::A4, 6);
}

TEST_F(SozlesmeliMemurTesti, PersonsWithNothingKeepTheirPlaceInTheGroupsOfTwentySix) {
  for (int n = 1; n <= 30; ++n) {
    kisiEkle(n, QStringLiteral("KİŞİ%1").arg(n), QStringLiteral("SOYAD"), 4);
    if (n != 5) maas(n, kAy, "100.00", "90.00");
  }
  SozlesmeliMemurListesi l(durum().donem);
  l.personelYukle();
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Document& d = rapor->document();
  // The first group holds ticked rows 1..26, of which person 5 has nothing: 25 persons.
  int ilkGrup = 0;
  for (int p = 0; p < d.count(); ++p) {
    const QStringList siralar = metinler(d.page(p), QStringLiteral("fldSira"));
    if (siralar.contains(QStringLiteral("26"))) break;
    ilkGrup += siralar.size();
  }
  EXPECT_EQ(ilkGrup, 25);
  EXPECT_EQ(l.personel().text(26, SozlesmeliMemurListesi::sGrup), QStringLiteral("1"));
  EXPECT_EQ(l.personel().text(27, SozlesmeliMemurListesi::sGrup), QStringLiteral("2"));
}

}  // namespace sozlesmelimemur_testleri
