// The bulk listing's bank lists (rows 2 and 3) and accrual notice (row 9) over their subsystems'
// list engines: pages once per copy, the ticked persons only for the bank lists, the finance
// office's title on row 3, the notice printed only when the persons paid this month accrued more
// than 0, whatever persons are ticked.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "BankaVerisi.h"
#include "app/kurulum/TopluListelemeBaglantilari.h"
#include "freelists/TopluListeleme.h"
#include "freelists/ekran/TopluListelemeEkranlari.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"
#include "support/BelgeDenetimi.h"

namespace toplubanka {
namespace {

using namespace bankatest;
using TopluListeleme::Katalog;

class TopluListelemeBankaTest : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    TopluListeleme::ListeleriTemizle();
    ProgramKurulumu::TopluListelemeListeleriniKaydet();
    banka(1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("MAAS.TXT"));
    kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("TR120001000123000000123456"));
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = -1"));
    // Three salaried persons with a union deduction each, paid 1000, 2000 and 3000.
    ozelKesintiTuru(1, 1, QStringLiteral("Sendika"));
    for (qint32 no : {1, 2, 3}) {
      kisiEkle({.no = no, .ad = QStringLiteral("AD%1").arg(no), .soyad = QStringLiteral("SOYAD%1").arg(no),
                .hesap1 = QStringLiteral("Z%1").arg(no)});
      sonucEkle(no, 1, tl(1000 * no));
      ozelKesintiEkle(no, 1, 1, QStringLiteral("Sendika"), tl(10));
    }
  }
  void TearDown() override {
    TopluListeleme::ListeleriTemizle();
    BankaFixture::TearDown();
  }
  // An insured contract person (kind 2) accrued 2500 this month, net 2000: the notice's fourth row.
  void sigortaliOdenen() {
    kisiEkle({.no = 4, .ad = QStringLiteral("AD4"), .soyad = QStringLiteral("SOYAD4"), .ucretli = 2});
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_GelirlerToplami, Per_Net) "
                                    "VALUES (4, 1, ?, ?)"),
                     {v(tl(2500)), v(tl(2000))});
  }
  static Katalog secili(std::initializer_list<std::pair<int, int>> satirlar) {
    Katalog k;
    for (auto [s, n] : satirlar) k[size_t(s)] = {n, true};
    return k;
  }
  static QStringList metinler(const rpt::Document& d, const QString& ad) {
    QStringList l;
    for (int i = 0; i < d.count(); ++i) l << d.page(i).text(ad);
    return l;
  }
  mvx::liste::KayitliIlerleme ilerleme;
};

TEST_F(TopluListelemeBankaTest, TheBankListsAndTheNoticeHaveTheirEngines) {
  for (int satir : {2, 3, 9}) EXPECT_NE(TopluListeleme::ListeBul(satir), nullptr) << satir;
  // Rows 1, 4 and 5 print nothing.
  for (int satir : {1, 4, 5}) EXPECT_EQ(TopluListeleme::ListeBul(satir), nullptr) << satir;
}

// Row 2 twice and row 3 three times: the bank list of the ticked persons with their deductions, the
// finance office's copies titled for it; row 9 twice, the notice of the insured staff whatever the
// ticks.
TEST_F(TopluListelemeBankaTest, EachListsPagesComeOncePerCopyInCatalogueOrder) {
  sigortaliOdenen();
  TopluListeleme::Motor m(durum().donem);
  m.PersonelYukle();
  ASSERT_EQ(m.personel().maxRows(), 3) << "the salaried staff only";
  m.personel().setText(2, TopluListeleme::Motor::sSec, QStringLiteral("0"));
  const TopluListeleme::Sonuc s = TopluListeleme::TopluCalistir(m, secili({{9, 2}, {3, 3}, {2, 2}}), ilerleme);
  EXPECT_TRUE(s.hatalar.isEmpty()) << s.hatalar.join(u'\n').toStdString();
  ASSERT_TRUE(s.rapor);
  const rpt::Document& d = s.rapor->document();
  ASSERT_EQ(d.count(), 2 + 3 + 2);
  EXPECT_EQ(metinler(d, "lblListName").mid(0, 5),
            (QStringList{"BANKA LİSTESİ", "BANKA LİSTESİ", "MALİYE LİSTESİ", "MALİYE LİSTESİ", "MALİYE LİSTESİ"}));
  // Persons 1 and 3: 1000 + 3000 less 2 x 10 of union dues.
  EXPECT_EQ(metinler(d, "fldSonTutar").mid(0, 5), QStringList(5, QStringLiteral("3.980,00")));
  EXPECT_EQ(metinler(d, "fldGOzelKesinti").mid(0, 5), QStringList(5, QStringLiteral("20,00")));
  for (int i = 0; i < 5; ++i) {
    QStringList adlar;
    for (const rpt::TextItem* t : d.page(i).texts(QStringLiteral("fldAdiSoyadi"))) adlar << t->text;
    EXPECT_EQ(adlar, (QStringList{"AD1 SOYAD1", "AD3 SOYAD3"})) << i;
  }
  for (int i = 5; i < 7; ++i) {
    EXPECT_FALSE(d.page(i).has(QStringLiteral("lblListName"))) << i;
    EXPECT_TRUE(d.page(i).allTexts().contains(QStringLiteral("2.500,00"))) << "the accrued total, page " << i;
  }
  EXPECT_EQ(d.page(5).allTexts(), d.page(6).allTexts());
  mvx::test::BelgeyiDenetle(*s.rapor);
}

TEST_F(TopluListelemeBankaTest, NothingIsPrintedWithoutPayOrWithoutTickedPersons) {
  // Nobody insured was paid: no notice; nobody ticked: no bank list.
  TopluListeleme::Motor m(durum().donem);
  m.PersonelYukle();
  TopluListeleme::Sonuc s = TopluListeleme::TopluCalistir(m, secili({{9, 2}}), ilerleme);
  EXPECT_TRUE(s.hatalar.isEmpty()) << s.hatalar.join(u'\n').toStdString();
  EXPECT_EQ(s.rapor->document().count(), 0);
  sigortaliOdenen();
  for (int r = 1; r <= m.personel().maxRows(); ++r) m.personel().setText(r, TopluListeleme::Motor::sSec, QStringLiteral("0"));
  s = TopluListeleme::TopluCalistir(m, secili({{2, 1}, {3, 1}, {9, 1}}), ilerleme);
  EXPECT_TRUE(s.hatalar.isEmpty()) << s.hatalar.join(u'\n').toStdString();
  ASSERT_EQ(s.rapor->document().count(), 1) << "the notice does not depend on the ticks";
  EXPECT_FALSE(s.rapor->document().page(0).has(QStringLiteral("lblListName")));
}

// The salary-kind options of the run reach the bank list: without "N.Maaş" but with extra lessons
// only the extra lessons are paid.
TEST_F(TopluListelemeBankaTest, TheRunsSalaryKindsReachTheBankList) {
  ekDersEkle(1, 1, tl(150));
  TopluListeleme::Motor m(durum().donem);
  m.PersonelYukle();
  m.secenekler().maas = false;
  m.secenekler().ekders = true;
  const TopluListeleme::Sonuc s = TopluListeleme::TopluCalistir(m, secili({{2, 1}}), ilerleme);
  ASSERT_EQ(s.rapor->document().count(), 1);
  // 150 of extra lessons less the 10 of union dues.
  EXPECT_EQ(s.rapor->document().page(0).text(QStringLiteral("fldSonTutar")), "140,00");
}

// On the screen: the three buttons are no longer greyed and each prints its list once.
TEST_F(TopluListelemeBankaTest, TheScreensButtonsPrintTheBankListsAndTheNotice) {
  sigortaliOdenen();
  durum().TopluKurumModu = false;
  frmTopluListeleme f(EkranIstegi{TopluListeleme::kListeAdi, {}, {true, true, QStringLiteral("test")}, nullptr});
  mvx::ui::test::FormDriver d(&f);
  for (int satir : {2, 3, 9}) EXPECT_TRUE(f.Cmd_Liste[satir]->isEnabled()) << satir;
  for (int satir : {1, 4, 5}) EXPECT_FALSE(f.Cmd_Liste[satir]->isEnabled()) << satir;
  QList<QStringList> gosterilen;
  f.setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) { gosterilen << metinler(r->document(), "lblListName"); });
  f.SSTab1->setCurrentIndex(1);
  for (const char* dugme : {"Cmd_Liste2", "Cmd_Liste3", "Cmd_Liste9"}) d.click(QString::fromLatin1(dugme));
  EXPECT_EQ(gosterilen, (QList<QStringList>{{"BANKA LİSTESİ"}, {"MALİYE LİSTESİ"}, {""}}));
}

// Over institutions each institution's bank list comes from its own database, bank and persons.
TEST_F(TopluListelemeBankaTest, OverInstitutionsEachPrintsItsOwnBankList) {
  kurumEkle(kKurumNo, QStringLiteral("ÇAĞLAYAN İLKOKULU"));  // the chosen institution, as the list holds it
  const mvx::db::Database ikinci = kurumEkle(2, QStringLiteral("İKİNCİ OKUL"));
  hedefAl(ikinci);
  kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0777"),
               QStringLiteral("TR770001000777000000000077"));
  kisiEkle({.no = 7, .ad = QStringLiteral("AD7"), .soyad = QStringLiteral("SOYAD7"), .hesap1 = QStringLiteral("Z7")});
  sonucEkle(7, 1, tl(500));
  hedefBirak();
  const QList<mvx::liste::KurumDongusu::Kurum> kurumlar{{1, QStringLiteral("ÇAĞLAYAN İLKOKULU")},
                                                       {2, QStringLiteral("İKİNCİ OKUL")}};
  const TopluListeleme::Sonuc s = TopluListeleme::KurumlardaCalistir(durum().donem, kurumlar, {}, {{2, 1}, {9, 1}}, ilerleme);
  EXPECT_TRUE(s.hatalar.isEmpty()) << s.hatalar.join(u'\n').toStdString();
  ASSERT_TRUE(s.rapor);
  const rpt::Document& d = s.rapor->document();
  ASSERT_EQ(d.count(), 2) << "no insured person paid: no notice";
  EXPECT_EQ(metinler(d, "fldSonTutar"), (QStringList{"5.970,00", "500,00"}));
  EXPECT_EQ(metinler(d, "fldBankaAdi"), (QStringList{"0123 / ZİRAAT BANKASI KIZILAY", "0777 / ZİRAAT BANKASI ULUS"}));
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

}  // namespace
}  // namespace toplubanka
