// The spending order without a window: the tab of a group and kinds, the standard and stored line
// layouts, the personnel of a group, the calculation of each kind over the ticked persons, the
// pension-company and union breakdowns, the print grid and the printed order.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "common/NumaraKusagi.h"
#include "BelgeVerisi.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersTanimlari.h"
#include "common/Okuyucular.h"
#include "engine/Hesaplama.h"
#include "engine/KidemTerfisi.h"
#include "platform/db/UnitOfWork.h"
#include "platform/grid/GridFile.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "vouchers/AR_Harcama_Talimati.h"
#include "vouchers/HarcamaTalimati.h"
#include "support/TestDonemi.h"

namespace harcamatalimati_testleri {

using belgetest::tl;
using namespace Harcama;
using mvx::grid::Sheet;

TEST(HarcamaSekmesiTest, TheTabFollowsTheGroupAndTheKinds) {
  struct Durum {
    int grup;
    QList<Tur> turler;
    int sekme;
  };
  const Durum durumlar[] = {
      {2, {Tur::EkDers}, 2},         {1, {Tur::EkDers}, 1},          {6, {Tur::EkDers}, 1},
      {4, {Tur::EkDers}, 10},        {5, {Tur::EkDers}, 11},         {4, {Tur::FMesai}, 6},
      {1, {Tur::FMesai}, 6},         {4, {Tur::Maas}, 4},            {5, {Tur::Maas, Tur::EkDers}, 5},
      {3, {Tur::EOdenegi}, 7},       {4, {Tur::EOdenegi}, 12},       {5, {Tur::EOdenegi}, 13},
      {2, {Tur::GeciciGorev}, 8},    {4, {Tur::GeciciGorev}, 14},    {5, {Tur::GeciciGorev}, 15},
      {6, {Tur::SurekliGorev}, 9},   {4, {Tur::SurekliGorev}, 16},   {5, {Tur::SurekliGorev}, 17},
      {3, {}, 3},                    {6, {Tur::Kistel}, 1},          {4, {Tur::Kistel}, 4},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(DetaySekmesi(d.grup, d.turler, d.grup), d.sekme) << d.grup;
}

TEST(HarcamaDuzeniTest, StandardLayoutsOfTheTabs) {
  Sheet s(0, Harcama::kSutunSayisi);
  struct Durum {
    int sekme, satir;
    const char *kalem, *odeme, *tertip, *tur, *altTur;
  };
  const Durum durumlar[] = {
      {1, 1, "Ücretler", "Temel Maaşlar - Memur", "13.01.32.62.09.2.1.00.1.01.4.1.06", "", ""},
      {1, 7, "SGK Yaşlılık Kişi Kesintisi", "", "", "SGK", "Malüllük,Yaşlılık ve Emeklilik Primi (iştirakçi-Memur)"},
      {1, 15, "Agi", "", "", "", "Ücretlerde Vergi İndirimi"},
      {1, 24, "Askerlik Kesintisi", "", "", "Askerlik Borcu", "Askerlik Borcu"},
      {2, 2, "Ücretler DYK", "Destekleme ve Yetiştirme Kursları Kapsamında Ödenen Ücretler", "", "", ""},
      {2, 5, "İşsizlik Primi Ödemeleri", "İşkur Primi Ödemeleri", "", "", ""},
      {2, 12, "İşsizlik Primi İşveren Kesintisi", "", "", "İŞKUR", "İşssizlik Primi (işveren-işçi)"},
      {10, 1, "Ücretler", "657-4/C Sözleşmeli Personel Ek Ders Ücretleri", "13.01.33.62.09.2.2.00.1.01.2.5.01", "", ""},
      {10, 3, "SGK Primi Ödemeleri", "Sosyal Güvenlik Primi Ödemeleri", "13.01.33.62.09.2.2.00.1.02.2.6.01", "", ""},
      {5, 18, "Sendika Kesintisi", "", "", "Sendika", "Sendika Kesintisi"},
      {6, 10, "Gelir Vergisi", "", "", "Vergi", "Gelir Vergisi"},
      {13, 1, "Ücretler", "657-4/B Eğitim Ödeneği", "13.01.33.62.09.2.2.00.1.01.2.5.01", "", ""},
      {7, 2, "Damga Vergisi", "", "", "Vergi", "Damga Vergisi"},
      {17, 1, "Ücretler", "657-4/B Sözleşmeli Personel Sürekli Görev Yolluğu", "13.01.32.62.09.2.1.00.1.01.4.1.06", "", ""},
  };
  for (const Durum& d : durumlar) {
    StandartDuzen(d.sekme, s);
    SCOPED_TRACE(d.sekme * 100 + d.satir);
    EXPECT_EQ(s.text(d.satir, 1), QString::fromUtf8(d.kalem));
    EXPECT_EQ(s.text(d.satir, 2), QString::fromUtf8(d.odeme));
    EXPECT_EQ(s.text(d.satir, 3), QString::fromUtf8(d.tertip));
    EXPECT_EQ(s.text(d.satir, 5), QString::fromUtf8(d.tur));
    EXPECT_EQ(s.text(d.satir, 6), QString::fromUtf8(d.altTur));
  }
  const std::pair<int, int> satirSayilari[] = {{1, 24}, {2, 18}, {3, 18}, {4, 18}, {5, 18}, {6, 10}, {7, 2},
                                               {8, 1},  {9, 1},  {10, 18}, {11, 18}, {12, 10}, {13, 10}, {14, 1}};
  for (const auto& [sekme, sayi] : satirSayilari) {
    StandartDuzen(sekme, s);
    EXPECT_EQ(s.maxRows(), sayi) << sekme;
    for (int r = 1; r <= s.maxRows(); ++r) EXPECT_TRUE(Kalemler().contains(s.text(r, 1))) << sekme << "/" << r;
  }
}

TEST(HarcamaDuzeniTest, StoredLayoutsGetTheLinesOfLaterVersions) {
  Sheet s(0, Harcama::kSutunSayisi);
  auto satir = [&](const char* kalem) { s.setText(s.appendRow(), 1, QString::fromUtf8(kalem)); };
  // Tab 3 without "Ücretler DYK": one after each "Ücretler"; empty items dropped.
  satir("Ücretler");
  satir("");
  satir("SGK Kısa Vadeli Kesintisi");
  satir("Ücretler");
  EXPECT_TRUE(DuzenYukselt(3, s));
  QStringList kalemler;
  for (int r = 1; r <= s.maxRows(); ++r) kalemler << s.text(r, 1);
  EXPECT_EQ(kalemler, (QStringList{"Ücretler", "Ücretler DYK", "SGK Kısa Vadeli Kesintisi", "Ücretler", "Ücretler DYK"}));
  EXPECT_FALSE(DuzenYukselt(3, s));
  // Tab 2 too; tab 1 only the short-term line; tab 7 never.
  s.setMaxRows(0);
  satir("Ücretler");
  EXPECT_TRUE(DuzenYukselt(2, s));
  EXPECT_EQ(s.maxRows(), 3);
  EXPECT_EQ(s.text(3, 1), "SGK Kısa Vadeli Kesintisi");
  EXPECT_EQ(s.text(3, 2), "Kısa Vadeli Sigorta Kolları Primi");
  s.setMaxRows(0);
  satir("Ücretler");
  EXPECT_TRUE(DuzenYukselt(1, s));
  EXPECT_EQ(s.text(2, 1), "SGK Kısa Vadeli Kesintisi");
  s.setMaxRows(0);
  satir("Ücretler");
  EXPECT_FALSE(DuzenYukselt(7, s));
  EXPECT_EQ(s.maxRows(), 1);
}

class HarcamaTalimatiTest : public belgetest::BelgeTesti {
 protected:
  void SetUp() override {
    BelgeTesti::SetUp();
    sabitAyarla({{"Sb_VergiSicilNo", " 1234567890 "}, {"Sb_Damga_Vergisi_Orani", 7.59}, {"Sb_KurumsalKod", "13013162"}});
    sabit().execute(QStringLiteral("DELETE FROM BES_Sirketleri WHERE Kodu IN (901, 902)"));
    belgetest::ekle(sabit(), QStringLiteral("BES_Sirketleri"), {{"Kodu", 901}, {"Adi", "ANADOLU HAYAT"}});
    belgetest::ekle(sabit(), QStringLiteral("BES_Sirketleri"), {{"Kodu", 902}, {"Adi", "AVİVA SA"}});
    // Group 2: kinds 2 and 3; group 1: kinds 0 and 1; group 4: kind 7.
    kisi(1, QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK"),
         {{"Per_Ucretli", 2}, {"Per_BES_Sirketi", 901}, {"Per_Sendika_Adi", "EĞİTİM-SEN"}});
    kisi(2, QStringLiteral("MEHMET"), QStringLiteral("ÇELİK"),
         {{"Per_Ucretli", 3}, {"Per_BES_Sirketi", 902}, {"Per_Sendika_Adi", "Eğitim-Bir-Sen"}});
    kisi(3, QStringLiteral("ŞÜKRÜ"), QStringLiteral("GÜNEŞ"), {{"Per_Ucretli", 0}, {"Per_Sendika_Adi", "EĞİTİM-SEN"}});
    kisi(4, QStringLiteral("İLKNUR"), QStringLiteral("DOĞAN"), {{"Per_Ucretli", 7}});
    fark(kAy, 1, QStringLiteral("Ocak farkı"));
    fark(kAy, 2, QStringLiteral("Şubat farkı"));
  }
  std::unique_ptr<HarcamaTalimati> talimat() {
    return std::make_unique<HarcamaTalimati>(durum().donem, QDate(2026, 6, 12));
  }
  // The line of tab `sekme` carrying `kalem`.
  static int satir(HarcamaTalimati& h, int sekme, const QString& kalem) {
    for (int r = 1; r <= h.detay(sekme).maxRows(); ++r)
      if (h.detay(sekme).text(r, 1) == kalem) return r;
    return 0;
  }
  static QString hucre(HarcamaTalimati& h, const QString& kalem, int sutun) {
    const int r = satir(h, h.sekme(), kalem);
    return r ? h.detay(h.sekme()).text(r, sutun) : QStringLiteral("<yok>");
  }
};

TEST_F(HarcamaTalimatiTest, AFirstUseShowsTheStandardContent) {
  auto h = talimat();
  EXPECT_TRUE(h->uyarilar().isEmpty());
  EXPECT_EQ(h->aktifGrup(), 2);
  EXPECT_EQ(h->sekme(), 2);
  EXPECT_EQ(h->isaretliTurler(), QList<Tur>{Tur::EkDers});
  EXPECT_EQ(h->detay(2).maxRows(), 18);
  EXPECT_EQ(h->belgeBilgi().text(1, 2), "HAZİNE ÜZERİNDEN YURTİÇİ HESABA ÖDEME");
  EXPECT_EQ(h->altTuru().text(1, 5), "657 4/C SÖZLEŞMELİ ÜCRETLER ");
  EXPECT_EQ(h->aciklama().text(5, 2), "MEMUR EK DERS");
  EXPECT_EQ(h->onay().text(2, 1), "Harcama Yetkilisi");
  EXPECT_EQ(h->vkn, "1234567890");
  EXPECT_EQ(h->adiSoyadi, durum().AktifKurumAdi);
  EXPECT_EQ(h->DAMGA_ORANI, tl("7.59"));
  EXPECT_EQ(h->duzenlemeTarihi, QDate(2026, 6, 12));
  EXPECT_EQ(h->farkAylari(), (QStringList{"Fark1  (Ocak farkı) ", "Fark2  (Şubat farkı) "}));
  // The month's unions and companies.
  EXPECT_EQ(h->sendika().maxRows(), 2);
  EXPECT_EQ(h->bes().text(2, 2), "AVİVA SA");
  // Group 2's persons, all ticked.
  EXPECT_EQ(h->personel().maxRows(), 2);
  EXPECT_EQ(h->personel().text(2, 2), "MEHMET ÇELİK");
  EXPECT_EQ(h->personel().text(1, 4), "1");
  EXPECT_EQ(h->personel().text(1, 6), "901");
}

TEST_F(HarcamaTalimatiTest, TheKindsFollowTheirClickRules) {
  auto h = talimat();
  h->isaretle(Tur::Maas, true);
  EXPECT_EQ(h->isaretliTurler(), (QList<Tur>{Tur::Maas, Tur::EkDers}));
  h->isaretle(Tur::FMesai, true);
  EXPECT_EQ(h->isaretliTurler(), QList<Tur>{Tur::FMesai});
  EXPECT_EQ(h->sekme(), 6);
  h->isaretle(Tur::FMesai, false);  // unticking an exclusive kind changes nothing else
  EXPECT_EQ(h->sekme(), 6);
  h->isaretle(Tur::Kistel, true);   // "Kıstel" behaves as "Maaş"
  EXPECT_EQ(h->isaretliTurler(), QList<Tur>{Tur::Kistel});
  EXPECT_EQ(h->sekme(), 2);
  h->grupSec(6, false);
  EXPECT_EQ(h->sekme(), 1);
  EXPECT_EQ(h->grup().text(6, 1), "1");
  EXPECT_EQ(h->grup().text(2, 1), "0");
  EXPECT_EQ(h->personel().maxRows(), 2);  // moving the group by keys does not list anew
  h->grupSec(1, true);
  EXPECT_EQ(h->personel().maxRows(), 1);
}

TEST_F(HarcamaTalimatiTest, ExtraLessonsOfInsuredStaffAndTheEmployersUnemploymentShare) {
  // Worked by hand: wages 795.00; the accrued total holds the employer's premiums, the
  // unemployment share too, as the extra-lesson engine writes it: 795 + 110 + 20 + 75 + 20 = 1020;
  // the deductions 20 + 10 + 110 + 90 + 75 + 50 + 20 + 7.59 + 100 = 482.59; the net 537.41.
  ekDers(1, kAy, {{"UcretToplami", 795.0}, {"TahakkukToplami", 1020.0}, {"SGK_YaslilikPrimiDevlet", 110.0},
                  {"SGK_KisaVadeliDevlet", 20.0}, {"SGK_SaglikPrimiDevlet", 75.0}, {"SGK_YaslilikPrimiKisi", 90.0},
                  {"SGK_SaglikPrimiKisi", 50.0}, {"SGK_IssizlikDevlet", 20.0}, {"SGK_IssizlikKisi", 10.0},
                  {"GelirVergisi", 100.0}, {"DamgaVergisi", 7.59}, {"DamgaVergisiMatrahi", 1000.0},
                  {"KesintiToplami", 482.59}, {"NetTutar", 537.41}});
  ekDers(3, kAy, {{"TahakkukToplami", 5000.0}});  // group 1: not summed for group 2
  auto h = talimat();
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(hucre(*h, "Ücretler", 4), "795,00");
  EXPECT_EQ(hucre(*h, "SGK Primi Ödemeleri", 4), "130,00");
  EXPECT_EQ(hucre(*h, "SGK Sağlık Primi Ödemeleri", 4), "75,00");
  // The employer's unemployment share is an expense line, so it is not deducted twice.
  EXPECT_EQ(hucre(*h, "İşsizlik Primi Ödemeleri", 4), "20,00");
  EXPECT_EQ(hucre(*h, "İşsizlik Primi Ödemeleri", 9), "");
  EXPECT_EQ(hucre(*h, "İşsizlik Primi İşveren Kesintisi", 9), "20,00");
  EXPECT_EQ(hucre(*h, "Damga Vergisi", 7), "1.000,00");
  EXPECT_EQ(hucre(*h, "Damga Vergisi", 8), "7,59");
  EXPECT_EQ(hucre(*h, "Damga Vergisi", 9), "7,59");
  // The lines add up to the extra-lesson payroll: gross, deductions and net.
  const SekmeToplamlari& t = h->sekmeToplamlari(2);
  EXPECT_EQ(t.brut, tl("1020"));
  EXPECT_EQ(t.kesinti, tl("482.59"));
  EXPECT_EQ(t.net, tl("537.41"));  // the persons' own net
  EXPECT_EQ(t.bBrut, "1.020,00");
  EXPECT_EQ(t.bNet, "537,41");
  EXPECT_EQ(t.bAgi, "");
}

// A 4/C person's June salary as the engine writes it: the contract wage 30000 x 1,012556 =
// 30.376,68 on the wages line; the employer's premiums (the unemployment share among them, which
// the engine puts into the accrued total) on their own lines; the lines add up to the payroll's
// gross and net.
TEST_F(HarcamaTalimatiTest, AContractPersonsSalaryAddsUpToThePayroll) {
  sabitAyarla({{"Sb_Maas_Katsayisi", 1.012556}, {"Sb_SozlesmeliGeciciGosterge1", 30000},
               {"Sb_SozlesmeliGeciciGosterge2", 30000}, {"Sb_SozlesmeliGeciciGosterge3", 30000}});
  {
    mvx::db::UnitOfWork is(bordro());
    const Hesaplama::AyVerileri ay = Hesaplama::HesabaHazirla(durum().donem, kAy);
    const Hesaplama::HesapAyarlari ayarlar;
    // The engine's writer, called here as the salary run calls it: inside its results' work.
    const Numaralama::YazmaTuru sonucYazimi(bordro(), Numaralama::Birim::HesapSonucu);
    ASSERT_TRUE(Hesaplama::NormalMaasHesaplaVeKaydet({durum().donem, ay, ayarlar}, kAy, 4, nullptr).Hesaplandi);
    is.commit();
  }
  const Para brut = MGenel::NullToCurrency(bordro().lookup(
      QStringLiteral("SELECT Per_GELIRLERTOPLAMI FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 4 AND Per_Ay = ?"), {kAy}));
  auto h = talimat();
  h->grupSec(4, true);
  h->isaretle(Tur::EkDers, false);
  h->isaretle(Tur::Maas, true);
  ASSERT_EQ(h->sekme(), 4);
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(hucre(*h, "Ücretler", 4), "30.376,68");
  const SekmeToplamlari& t = h->sekmeToplamlari(4);
  EXPECT_EQ(t.brut, brut);
  EXPECT_EQ(t.bBrut, MGenel::FormatAmount2(QVariant::fromValue(brut)));
  EXPECT_EQ(MGenel::FormatAmount2(QVariant::fromValue(t.net)), t.bNet);
}

// A civil servant's salary: the compensation of slot 6 is a social right and counts once; the
// state's share on the retirement compensation (kept where the insured keep their unemployment
// share, but not in the gross) is no unemployment premium.
TEST_F(HarcamaTalimatiTest, ACivilServantsSalaryCountsEachEarningOnce) {
  maas(3, {{"Per_GELIRLERTOPLAMI", 1300.0}, {"Per_Tutar", 700.0}, {"Per_TabanAylik", 100.0},
           {"Per_IsGuclugu", 200.0}, {"Per_Tazminat6", 100.0}, {"Per_AileYardimi", 50.0},
           {"Per_EmekliKesenekDevlet", 150.0}, {"Per_TazminatDevlet", 80.0}, {"Per_KESINTILERTOPLAMI", 300.0},
           {"Per_Net", 1000.0}});
  auto h = talimat();
  h->grupSec(1, true);
  h->isaretle(Tur::EkDers, false);
  h->isaretle(Tur::Maas, true);
  h->CMD_HESAPLA_Click();
  ASSERT_EQ(h->sekme(), 1);
  EXPECT_EQ(hucre(*h, "Ücretler", 4), "700,00");
  EXPECT_EQ(hucre(*h, "Tazminatlar", 4), "200,00");
  EXPECT_EQ(hucre(*h, "Sosyal Haklar", 4), "150,00");
  EXPECT_EQ(h->sekmeToplamlari(1).brut, tl("1300"));
  EXPECT_EQ(h->toplamlar().ISSIZLIK_DEVLET, Para());
}

TEST_F(HarcamaTalimatiTest, SalaryAndPartialMonthAddUpWithTheirUnions) {
  maas(1, {{"Per_GELIRLERTOPLAMI", 1000.0}, {"Per_SendikaAidati", 10.0}, {"Per_BireyselEmeklilikKesintisi", 30.0},
           {"Per_Net", 800.0}});
  sonuc(QStringLiteral("Personel_Kistel"), 1, kAy, {{"Per_GELIRLERTOPLAMI", 500.0}, {"Per_SendikaAidati", 5.0}});
  maas(2, {{"Per_GELIRLERTOPLAMI", 2000.0}, {"Per_SendikaAidati", 20.0}, {"Per_BireyselEmeklilikKesintisi", 60.0},
           {"Per_VergiIadesi", 40.0}, {"Per_GelirVergisi", 100.0}});
  auto h = talimat();
  h->isaretle(Tur::EkDers, false);
  h->isaretle(Tur::Maas, true);
  h->isaretle(Tur::Kistel, true);
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->toplamlar().TAHAKKUK_TOPLAMI, tl("3500"));
  EXPECT_EQ(h->toplamlar().SENDIKA_KESINTISI, tl("35"));
  // The minimum living allowance counts in the tax and the deductions.
  EXPECT_EQ(h->toplamlar().GELIR_VERGISI, tl("140"));
  EXPECT_EQ(hucre(*h, "Agi", 9), "40,00");
  // Union names match without regard to letter case; both runs add up.
  EXPECT_EQ(h->sendika().text(1, 1), "Eğitim-Bir-Sen");
  EXPECT_EQ(h->sendika().text(1, 2), "20,00");
  EXPECT_EQ(h->sendika().text(2, 1), "EĞİTİM-SEN");
  EXPECT_EQ(h->sendika().text(2, 2), "15,00");
  EXPECT_EQ(h->sendikaTutari, "35,00");
  EXPECT_EQ(h->bes().text(1, 3), "30,00");
  EXPECT_EQ(h->besTutari, "90,00");
  // A second calculation gives the same amounts.
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->sendika().text(2, 2), "15,00");
  EXPECT_EQ(h->besTutari, "90,00");

  // Nobody ticked: nothing at all.
  for (int r = 1; r <= h->personel().maxRows(); ++r) h->personel().setText(r, 4, QStringLiteral("0"));
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->toplamlar(), Harcama::Toplamlar{});
  EXPECT_EQ(hucre(*h, "Ücretler", 4), "");
  EXPECT_EQ(h->sekmeToplamlari(2).bNet, "");
  EXPECT_EQ(h->sekmeToplamlari(2).net, Para());
}

TEST_F(HarcamaTalimatiTest, DifferencePeriodsAndPromotionsOfTheWorkingYear) {
  maas(1, {{"Per_GELIRLERTOPLAMI", 100.0}}, 13);
  maas(1, {{"Per_GELIRLERTOPLAMI", 200.0}}, 14);
  maas(1, {{"Per_GELIRLERTOPLAMI", 400.0}}, 15);  // no period 3 this month
  terfi(2, {{"Per_Toplam", 50.0}});
  terfi(2, {{"Per_Toplam", 70.0}}, kAy, kYil - 1);  // another year's promotion: not this order's
  auto h = talimat();
  h->isaretle(Tur::EkDers, false);
  h->isaretle(Tur::Fark, true);
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->toplamlar().TAHAKKUK_TOPLAMI, tl("300"));
  h->farkSecili()[0] = false;
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->toplamlar().TAHAKKUK_TOPLAMI, tl("200"));
  h->farkSecili()[1] = false;
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->toplamlar().TAHAKKUK_TOPLAMI, Para());
  h->isaretle(Tur::Fark, false);
  h->isaretle(Tur::Terfi, true);
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->toplamlar().TAHAKKUK_TOPLAMI, tl("50"));
}

TEST_F(HarcamaTalimatiTest, ExtraLessonsOfThePeriodsSeparatePart) {
  // July of a 15th-to-14th year: its June part (98) counts only when the period asks for two parts.
  mvx::test::testDonemi().Ay = 7;
  mvx::test::testDonemi().CalismaTarihi = QDate(kYil, 7, 31);
  kisi(1, QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK"), {{"Per_Ucretli", 2}}, 7);
  sabitAyarla({{"Sb_SSKAylikHesapla", 0}}, 7);
  ekDers(1, 7, {{"TahakkukToplami", 100.0}});
  ekDers(1, 98, {{"TahakkukToplami", 40.0}});
  Module_EkDers::DonemSatiri d = Module_EkDers::VarsayilanDonem(kYil, 7, true);
  Module_EkDers::DonemSatiriYaz(bordro(), 7, d, true);
  {
    auto h = talimat();
    h->CMD_HESAPLA_Click();
    EXPECT_EQ(h->toplamlar().TAHAKKUK_TOPLAMI, tl("100"));
  }
  d.HesaplamaAyriAyri = 1;
  Module_EkDers::DonemSatiriYaz(bordro(), 7, d, true);
  {
    auto h = talimat();
    h->CMD_HESAPLA_Click();
    EXPECT_EQ(h->toplamlar().TAHAKKUK_TOPLAMI, tl("140"));
  }
  // June is never a split month: its 98 row is not read as its own.
  mvx::test::testDonemi().Ay = kAy;
  mvx::test::testDonemi().CalismaTarihi = QDate(kYil, kAy, 30);
  sabitAyarla({{"Sb_SSKAylikHesapla", 0}}, kAy);
  Module_EkDers::DonemSatiriYaz(bordro(), kAy, d, true);
  ekDers(1, kAy, {{"TahakkukToplami", 100.0}});
  auto h = talimat();
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->toplamlar().TAHAKKUK_TOPLAMI, tl("100"));
}

TEST_F(HarcamaTalimatiTest, CallersAmountsForAllowancesAndTravel) {
  auto h = talimat();
  // The allowance form: group 1, education allowance, its gross and stamp duty.
  OnAyar a;
  a.grup = 1;
  a.tur = Tur::EOdenegi;
  a.yollukTutari = tl("1000");
  a.yollukDamga = tl("7.59");
  a.damgaOrani = tl("7.59");
  h->OnAyarla(a);
  EXPECT_EQ(h->isaretliTurler(), QList<Tur>{Tur::EOdenegi});
  EXPECT_EQ(h->sekme(), 7);
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(hucre(*h, "Ücretler", 4), "1.000,00");
  EXPECT_EQ(hucre(*h, "Damga Vergisi", 7), "1.000,00");
  EXPECT_EQ(hucre(*h, "Damga Vergisi", 8), "7,59");
  EXPECT_EQ(hucre(*h, "Damga Vergisi", 9), "7,59");
  EXPECT_EQ(h->sekmeToplamlari(7).net, tl("992.41"));

  // The travel-allowance form: the total is the wage and the net.
  OnAyar y;
  y.grup = 2;
  y.tur = Tur::GeciciGorev;
  y.yollukTutari = tl("750.5");
  y.adiSoyadi = QStringLiteral("AYŞE ÖZTÜRK");
  h->OnAyarla(y);
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->sekme(), 8);
  EXPECT_EQ(hucre(*h, "Ücretler", 4), "750,50");
  EXPECT_EQ(h->sekmeToplamlari(8).net, tl("750.5"));
  EXPECT_EQ(h->sekmeToplamlari(8).bBrut, "");
  EXPECT_EQ(h->sekmeToplamlari(8).bNet, "750,50");
  EXPECT_EQ(h->adiSoyadi, "AYŞE ÖZTÜRK");
}

TEST_F(HarcamaTalimatiTest, APresetGroupListsItsOwnPersonsUnlessTheCallerGivesThem) {
  fazlaMesai(4, kAy, {{"tahToplami", "1.200,50"}, {"eleGecen", "1.000,00"}, {"gelirVergisi", "150,00"},
                      {"damgaVergisi", "9,11"}, {"toplamUcret", "1.200,50"}, {"YaslilikPrimiDevlet", "41,39"}});
  auto h = talimat();
  OnAyar a;
  a.grup = 4;
  a.tur = Tur::FMesai;
  h->OnAyarla(a);
  ASSERT_EQ(h->personel().maxRows(), 1);
  EXPECT_EQ(h->personel().text(1, 1), "4");
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->toplamlar().TAHAKKUK_TOPLAMI, tl("1200.5"));
  EXPECT_EQ(hucre(*h, "Ücretler", 4), "1.159,11");  // less the employer's pension premium
  EXPECT_EQ(hucre(*h, "Gelir Vergisi", 9), "150,00");

  // The insured staff's education allowance replaces the persons.
  egitimOdenegi(1, {{"Per_GelirToplami", 300.0}, {"Per_DamgaVergisiTutari", 2.28}, {"Per_Tutar", 300.0}});
  egitimOdenegi(2, {{"Per_GelirToplami", 900.0}});
  OnAyar e;
  e.grup = 2;
  e.tur = Tur::EOdenegi;
  // The caller gives each person as its own list read him (here without an identity number: by name).
  e.kisiler = QList<KisiSatiri>{{1, QStringLiteral("AYŞE ÖZTÜRK"), QStringLiteral("Öğretmen"), 2, 0, {}, {},
                                 QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK")}};
  h->OnAyarla(e);
  ASSERT_EQ(h->personel().maxRows(), 1);
  h->CMD_HESAPLA_Click();
  EXPECT_EQ(h->toplamlar().TAHAKKUK_TOPLAMI, tl("300"));
  EXPECT_EQ(h->toplamlar().DAMGA_VERGISI, tl("2.28"));
}

TEST_F(HarcamaTalimatiTest, StoredLayoutsLoadWithoutAmountsAndStandardLoadResetsInPlace) {
  {
    auto h = talimat();
    Sheet& s = h->detay(2);
    s.setText(1, 2, QStringLiteral("Kendi metnim"));
    s.setText(1, 4, QStringLiteral("99,00"));
    s.setText(3, 1, QString());  // a line without an item
    h->SekmeyiKaydet();
  }
  // Tab 3 stored by an older version without "Ücretler DYK".
  Sheet eski(2, Harcama::kSutunSayisi);
  eski.setText(1, 1, QStringLiteral("Ücretler"));
  eski.setText(2, 1, QStringLiteral("SGK Kısa Vadeli Kesintisi"));
  ASSERT_TRUE(mvx::grid::saveGridFile(eski, SekmeDosyasi(klasor(), 1, 3)));
  auto h = talimat();
  Sheet& s = h->detay(2);
  EXPECT_EQ(s.maxRows(), 17);
  EXPECT_EQ(s.text(1, 2), "Kendi metnim");
  EXPECT_EQ(s.text(1, 4), "");
  EXPECT_EQ(h->detay(3).text(2, 1), "Ücretler DYK");
  Sheet okunan;
  ASSERT_EQ(mvx::grid::loadGridFile(SekmeDosyasi(klasor(), 1, 3), okunan), mvx::grid::GridFileStatus::Ok);
  EXPECT_EQ(okunan.maxRows(), 3);  // saved back

  h->StandartYukle();
  EXPECT_FALSE(QFile::exists(SekmeDosyasi(klasor(), 1, 2)));
  EXPECT_EQ(s.maxRows(), 18);
  EXPECT_EQ(s.text(1, 2), "Ders Ücretleri Karşılığında Görevlendirilenlerin Ücretleri");
  EXPECT_EQ(h->detay(3).maxRows(), 3);  // other tabs keep their lines

  // A file of another program reads as missing.
  QFile f(SekmeDosyasi(klasor(), 1, 5));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\x01\x02 grid");
  f.close();
  EXPECT_EQ(talimat()->detay(5).maxRows(), 18);
}

TEST_F(HarcamaTalimatiTest, LinesMoveAndGo) {
  auto h = talimat();
  Sheet& s = h->detay(2);
  const QString ilk = s.text(1, 1), ikinci = s.text(2, 1);
  EXPECT_FALSE(h->SatirTasi(1, true));
  EXPECT_FALSE(h->SatirTasi(s.maxRows(), false));
  EXPECT_TRUE(h->SatirTasi(2, true));
  EXPECT_EQ(s.text(1, 1), ikinci);
  EXPECT_EQ(s.text(2, 1), ilk);
  h->SatirEkle();
  EXPECT_EQ(s.maxRows(), 19);
  h->SatirSil(1);
  EXPECT_EQ(s.maxRows(), 18);
  EXPECT_EQ(s.text(1, 1), ilk);
}

TEST_F(HarcamaTalimatiTest, TheDocumentInformationIsKept) {
  auto h = talimat();
  h->vkn = QStringLiteral(" O'1234 ");  // a quote is a value like any other
  h->onay().setText(1, 2, QStringLiteral("Ali KAYA"));
  h->BelgeBilgileriniKaydet();
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Sb_VergiSicilNo FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {kAy}).toString(),
            "O'1234");
  EXPECT_EQ(talimat()->onay().text(1, 2), "Ali KAYA");
}

TEST_F(HarcamaTalimatiTest, ThePrintGridSpreadsPensionsAndUnionsAndKeepsNegativeLines) {
  maas(1, {{"Per_GELIRLERTOPLAMI", 1000.0}, {"Per_BireyselEmeklilikKesintisi", 100.0}, {"Per_SendikaAidati", 10.0},
           {"Per_VergiIadesi", 25.0}, {"Per_DamgaVergisi", -3.0}});
  maas(2, {{"Per_GELIRLERTOPLAMI", 2000.0}, {"Per_BireyselEmeklilikKesintisi", 200.0}});
  auto h = talimat();
  h->isaretle(Tur::EkDers, false);
  h->isaretle(Tur::Maas, true);
  // Tab 2 has no union line: one added by hand.
  h->SatirEkle();
  h->detay(2).setText(h->detay(2).maxRows(), 1, QStringLiteral("Sendika Kesintisi"));
  h->CMD_HESAPLA_Click();
  h->BILGI_HAZIRLA();
  const Sheet& b = h->detay(0);
  QStringList kalemler;
  for (int r = 1; r <= b.maxRows(); ++r) kalemler << b.text(r, 1) + u'|' + b.text(r, 6) + u'|' + b.text(r, 9);
  EXPECT_EQ(kalemler, (QStringList{"Ücretler||", "BES Kesintisi|ANADOLU HAYAT|100,00", "BES Kesintisi|AVİVA SA|200,00",
                                   "Damga Vergisi|Damga Vergisi|-3,00", "Gelir Vergisi|Gelir Vergisi|25,00",
                                   "Agi|Ücretlerde Vergi İndirimi|25,00", "Sendika Kesintisi|EĞİTİM-SEN|10,00"}));
  const Baski p = h->BaskiBilgileri();
  EXPECT_EQ(p.kurumsalKod, "13013162");
  EXPECT_EQ(p.aciklama, "");  // "Maaş" of group 2 is designed empty
  EXPECT_EQ(p.net, MGenel::FormatAmount2(QVariant::fromValue(h->sekmeToplamlari(2).net)));
  EXPECT_EQ(p.satirlar.size(), 7);
}

TEST_F(HarcamaTalimatiTest, ThePrintedOrderOfExtraLessons) {
  // The accrued total as the engine writes it: wages 795 and the employer's premiums.
  ekDers(1, kAy, {{"TahakkukToplami", 1020.0}, {"SGK_YaslilikPrimiDevlet", 110.0}, {"SGK_KisaVadeliDevlet", 20.0},
                  {"SGK_SaglikPrimiDevlet", 75.0}, {"SGK_YaslilikPrimiKisi", 90.0}, {"SGK_SaglikPrimiKisi", 50.0},
                  {"SGK_IssizlikDevlet", 20.0}, {"SGK_IssizlikKisi", 10.0}, {"GelirVergisi", 75.0},
                  {"AsgariGecimIndirimi", 25.0}, {"DamgaVergisi", 7.59}, {"DamgaVergisiMatrahi", 1000.0},
                  {"BireyselEmeklilikKesintisi", 30.0}, {"NetTutar", 537.41}});
  auto h = talimat();
  h->onay().setText(1, 2, QStringLiteral("Ali KAYA"));
  h->onay().setText(2, 2, QStringLiteral("Şükrü GÜNEŞ"));
  h->ibanNo = QStringLiteral("TR120001000000000000000001");
  h->CMD_HESAPLA_Click();
  h->BILGI_HAZIRLA();
  AR_Harcama_Talimati r(h->BaskiBilgileri());
  r.run();
  mvx::test::BelgeyiDenetle(r);
  const rpt::Document& d = r.document();
  ASSERT_GE(d.count(), 1);
  const rpt::Page& p = d.page(0);
  const rpt::Page& son = d.page(d.count() - 1);
  EXPECT_EQ(p.text(QStringLiteral("FLD_ACIKLAMA")), "ÜCRETLİ PERSONEL EK DERS");  // group 2's extra lessons
  EXPECT_EQ(p.text(QStringLiteral("FLD_ODEME_KAYNAGI")), "MERKEZİ YÖNETİM");
  EXPECT_EQ(son.text(QStringLiteral("FLD_HARCAMA_YETKILISI")), "Şükrü GÜNEŞ");
  EXPECT_EQ(son.text(QStringLiteral("FLD_T_BRUT_TUTAR_2")), "1.020,00");
  // Every line of the print grid, numbered; the allowance under the other details.
  QStringList siralar, diger;
  for (int i = 0; i < d.count(); ++i) {
    for (const rpt::TextItem* t : d.page(i).texts(QStringLiteral("FLD_SIRA_NO"))) siralar << t->text;
    for (const rpt::TextItem* t : d.page(i).texts(QStringLiteral("FLD_TUTAR1_DIGER")))
      if (!t->text.isEmpty()) diger << t->text;
  }
  EXPECT_EQ(siralar.size(), h->detay(0).maxRows());
  EXPECT_EQ(siralar.last(), QString::number(h->detay(0).maxRows()));
  EXPECT_EQ(diger, QStringList{"25,00"});
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());
  belgetest::disaAktar(d, QStringLiteral("AR_Harcama_Talimati"));
  const rpt::GoldenResult g = rpt::compareGolden(d.dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/AR_Harcama_Talimati.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();

  // Group 4's description.
  h->grupSec(4, true);
  h->CMD_HESAPLA_Click();
  h->BILGI_HAZIRLA();
  EXPECT_EQ(h->BaskiBilgileri().aciklama, "657 4/C SÖZLEŞMELİ EK DERS");
  EXPECT_EQ(h->BaskiBilgileri().odemeTuruAlt, "657 4/C SÖZLEŞMELİ EKDERS");
  h->grupSec(1, true);
  EXPECT_EQ(h->BaskiBilgileri().aciklama, "MEMUR EK DERS");
}

}  // namespace harcamatalimati_testleri
