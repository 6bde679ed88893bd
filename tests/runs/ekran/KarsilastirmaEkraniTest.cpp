// The comparison screens offscreen: the institution picker's ticks and range, the comparison's scan,
// persons and reasons, the change list, the results screen opened from a person, and the working
// institution and the all-institution mode given back when they close.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../SonucVeritabani.h"
#include "common/durum/Durum.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"
#include "runs/ekran/frmKrmMaasKarsilastirma.h"
#include "support/TestDonemi.h"

namespace {

using mvx::liste::KurumDongusu;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

QStringList listeMetinleri(const QListWidget& l) {
  QStringList s;
  for (int i = 0; i < l.count(); ++i) s << l.item(i)->text();
  return s;
}

// Holds two payroll databases: bordro() for institution 1 and ikinci_, a second file under 2/2026,
// for institution 2. SetUp fills months 2 and 3 so that each institution and person gives one
// known outcome.
class KarsilastirmaEkraniTest : public mvx::test::SonucVeritabani {
 protected:
  void SetUp() override {
    SonucVeritabani::SetUp();
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2026");
    mvx::test::testDonemi().KurumAdi = QStringLiteral("BİRİNCİ OKUL");
    durum().TopluKurumModu = false;
    // The number is padded to two digits, giving "OKUL 01" to "OKUL 10". The picker test's counts
    // of 10 and its range end "10" rest on these ten rows.
    for (int no = 1; no <= 10; ++no)
      satir(sabit(), QStringLiteral("Okullar"),
            {{"OkulNo", no}, {"OkulAdi", QStringLiteral("OKUL %1").arg(no, 2, 10, QLatin1Char('0'))}, {"GorevGrubu", 1}});
    // The folder has to exist before the template is copied into it, and the ASSERT leaves SetUp
    // before a database that was not copied is opened.
    QDir().mkpath(yol(QStringLiteral("2/2026")));
    ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), yol(QStringLiteral("2/2026/BORDRO.MDB"))));
    ikinci_ = mvx::db::Database::open(QStringLiteral("test-ikinci"), yol(QStringLiteral("2/2026/BORDRO.MDB")),
                                      mvx::db::OpenMode::ReadWrite);
    // Institution 1: Ayşe's grade changed and her net with it; Mehmet's net is the same.
    kisi(1, 2, 0, {{"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}, {"Per_Derece", 3}, {"Per_Kademe", 2}});
    // Only Per_Kademe differs from month 2 (2 becomes 3), which yields the single grade reason
    // expected for Ayşe; her net goes from 1000 to 1100.
    kisi(1, 3, 0, {{"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}, {"Per_Derece", 3}, {"Per_Kademe", 3}});
    kisi(2, 2, 0, {{"Per_Ad", "MEHMET"}});
    kisi(2, 3, 0, {{"Per_Ad", "MEHMET"}});
    odeme(bordro(), 1, 2, 1000);
    odeme(bordro(), 1, 3, 1100);
    odeme(bordro(), 2, 2, 700);
    odeme(bordro(), 2, 3, 700);
    // With no row in month 2 she counts as a new appointment. Institution 1 thus goes from two
    // paid persons and 1700 net to three and 2300.
    kisi(3, 3, 0, {{"Per_Ad", "ZEYNEP"}});  // new this month
    odeme(bordro(), 3, 3, 500);
    // Institution 2: nothing changed.
    odeme(ikinci_, 9, 2, 300);
    odeme(ikinci_, 9, 3, 300);
  }
  void TearDown() override {
    ikinci_.close();
    SonucVeritabani::TearDown();
  }
  // Keeps the three totals consistent: income is net + 100 and deductions are 100, so a net of
  // 1000 is stored with an income of 1100.
  static void odeme(const mvx::db::Database& db, int no, int ay, double net) {
    sonuc(db, no, ay, {{"Per_Net", net}, {"Per_GelirlerToplami", net + 100}, {"Per_KesintilerToplami", 100.0}});
  }
  mvx::db::Database ikinci_;
};

TEST_F(KarsilastirmaEkraniTest, ThePickersTicksRangeAndAllTicked) {
  {
    // The form lives in an inner block so that it is destroyed before the check after the block,
    // which expects the mode back at the false set in SetUp.
    frmKrmMaasKontrol f({true, true, {}});
    FormDriver d(&f);
    EXPECT_TRUE(durum().TopluKurumModu);
    EXPECT_EQ(f.windowTitle(), "MAAŞ HESAPLAMA SONUÇLARINI BİR ÖNCEKİ AY İLE KARŞILAŞTIRMA (TÜM KURUMLAR) - MART/2026");
    auto& sec = f.secim();
    EXPECT_EQ(sec.IsaretliKurumlar().size(), 10);
    EXPECT_EQ(d.get<QLineEdit>("txtKurumBitis").text(), "10");
    // Changing the range texts is enough to renew the ticks, with no button pressed. Both ends are
    // included: 4 to 6 leaves 4, 5 and 6.
    d.get<QLineEdit>("txtKurumBaslangic").setText("4");
    d.get<QLineEdit>("txtKurumBitis").setText("6");
    EXPECT_EQ(sec.IsaretliKurumlar().size(), 3);
    EXPECT_EQ(sec.IsaretliKurumlar().first().no, 4);
    // "Tümü İşaretli" ticks every row and the range becomes the whole list.
    d.click("Cmd_Isaretli");
    EXPECT_EQ(sec.IsaretliKurumlar().size(), 10);
    EXPECT_EQ(d.get<QLineEdit>("txtKurumBaslangic").text(), "1");
    EXPECT_EQ(d.get<QLineEdit>("txtKurumBitis").text(), "10");
    d.click("Cmd_Isaretsiz");
    EXPECT_TRUE(sec.IsaretliKurumlar().isEmpty());
    // The answer is queued before the click because the message is raised and answered while the
    // click is still being handled.
    answers().answer(Answer::Ok);
    d.click("cmdHesapKontrol");
    EXPECT_EQ(answers().messages().back().request.text, "Karşılaştırılacak kurum seçmediniz.");
    QList<KurumDongusu::Kurum> istenen;
    // The callback takes the place of opening the comparison and keeps the institutions handed
    // over, so the test sees exactly what was ticked.
    f.setKarsilastirici([&](const QList<KurumDongusu::Kurum>& k, QWidget*) { istenen = k; });
    d.get<QLineEdit>("txtKurumBaslangic").setText("1");
    d.get<QLineEdit>("txtKurumBitis").setText("2");
    d.click("cmdHesapKontrol");
    // Must be an ASSERT: with fewer than two entries the read of istenen[1] would be out of range.
    ASSERT_EQ(istenen.size(), 2);
    EXPECT_EQ(istenen[1].ad, "OKUL 02");
  }
  EXPECT_FALSE(durum().TopluKurumModu);  // the mode the picker found
}

// A difference period is not compared; January is, with the December of the year before, and an
// institution without that year's database here is named on the screen.
TEST_F(KarsilastirmaEkraniTest, TheDifferencePeriodsAreNotComparedJanuaryWithTheYearBefore) {
  mvx::test::testDonemi().Ay = 13;
  answers().answer(Answer::Ok);
  SonucEkranlari::OncekiAyIleKarsilastir({{1, "OKUL 01"}}, {true, true, {}}, nullptr);
  EXPECT_TRUE(answers().messages().back().request.text.startsWith("Fark dönemleri bir önceki ay ile karşılaştırılamaz."));
  // With the working year 2026, January looks back to December 2025, the year named in the
  // expected label. An institution lacking that database adds no row to the grid.
  mvx::test::testDonemi().Ay = 1;
  frmKrmMaasKarsilastirma f({true, true, {}}, {{1, "OKUL 01"}});
  FormDriver d(&f);
  mvx::ui::test::processEvents();
  EXPECT_EQ(f.vspKurumlar()->sheet().maxRows(), 0);
  EXPECT_EQ(d.get<QLabel>("lblDurum").text(),
            "OCAK ayı bir önceki yılın ARALIK ayı ile karşılaştırılır; 1 - OKUL 01 kurumunun 2025 yılına ait bordro "
            "veritabanı bu program klasöründe yok.\nNet ödeme toplamı veya ödeme yapılan kişi sayısı değişen kurum yok.");
}

TEST_F(KarsilastirmaEkraniTest, InstitutionsPersonsAndReasonsThenTheWorkingInstitutionIsGivenBack) {
  // Taken before the form exists, because browsing institutions changes the working one; the path
  // is compared again after the form has closed.
  const QString secili = durum().BordroDb.filePath();
  QString dokum;
  QList<qint32> acilan;
  {
    // Given out of order and with two institutions that must not be listed: 2 has equal totals in
    // both months, and SetUp makes no payroll file for 3.
    frmKrmMaasKarsilastirma f({true, true, {}}, {{2, "OKUL 02"}, {1, "OKUL 01"}, {3, "OKUL 03"}});
    // Runs the report and keeps its text instead of showing a preview. dokum is declared outside
    // the block, so the reference stays valid as long as the form does.
    f.setOnizleyici([&](rpt::Report& r, QWidget*) {
      r.run();
      dokum = r.document().dump();
    });
    f.setSonucAcici([&](qint32 no, const QString&, const Donem& donem, QWidget*) {
      acilan << no;
      EXPECT_EQ(donem.KurumNo, 1) << "the results open in the browsed institution's period";
    });
    FormDriver d(&f);
    mvx::ui::test::processEvents();
    // Only institution 1 changed; its persons whose net changed.
    ASSERT_EQ(f.vspKurumlar()->sheet().maxRows(), 1);
    EXPECT_EQ(f.vspKurumlar()->sheet().text(1, 2), "OKUL 01");
    EXPECT_EQ(f.vspKurumlar()->sheet().text(1, 3), "1");
    EXPECT_EQ(durum().AktifKurumNo, 1);
    // Ayşe (1000 to 1100) and the new Zeynep are listed; Mehmet, with 700 in both months, is left
    // out.
    ASSERT_EQ(f.vspPersonel()->sheet().maxRows(), 2);
    EXPECT_EQ(f.vspPersonel()->sheet().text(1, 2), "AYŞE KAYA");
    EXPECT_EQ(listeMetinleri(*f.lstFarklar()), QStringList{"Maaş Derece/Kademe Değişmiş"});
    // The argument is a row of the person grid, not a person number: row 2 is Zeynep, whose number
    // is 3, while person 2 is the unlisted Mehmet.
    f.KisiFarklariniBul(2);
    EXPECT_EQ(listeMetinleri(*f.lstFarklar()), QStringList{"Yeni Atama"});

    f.SonucEkraniAc(1);
    EXPECT_EQ(acilan, QList<qint32>{1});
    EXPECT_EQ(f.vspPersonel()->sheet().maxRows(), 2);  // listed again

    // The click fills the change grid and passes the report to the previewer set above, so dokum
    // can be read as soon as it returns.
    f.Command1_Click();
    EXPECT_EQ(f.vspBilgi().maxRows(), 2);
    EXPECT_TRUE(dokum.contains("MALİYE DEĞİŞİKLİK LİSTESİ"));
    EXPECT_TRUE(dokum.contains("MART/2026"));
    EXPECT_TRUE(dokum.contains("3/2"));
    EXPECT_TRUE(dokum.contains("Yeni Atama"));
    EXPECT_EQ(durum().AktifKurumNo, 1);
    f.close();
  }
  EXPECT_EQ(durum().AktifKurumNo, 1);
  // The browsed institution also has number 1, so the name is what tells them apart: the list
  // calls it "OKUL 01", while SetUp named the working one "BİRİNCİ OKUL".
  EXPECT_EQ(durum().AktifKurumAdi, "BİRİNCİ OKUL");
  EXPECT_EQ(durum().BordroDb.filePath(), secili);
  EXPECT_TRUE(durum().BordroDb.isOpen());
  EXPECT_FALSE(durum().TopluKurumModu);
}

}  // namespace
