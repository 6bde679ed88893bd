// The yearly pension payroll by institution: exact sums of every row of each institution, five
// institutions a page group, missing databases named, the independent contributions of leavers
// too, the copies box (0 stored and shown as 1) and the chosen institution in force again.
#include "ListelerVerisi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "common/ListeBilgileri.h"
#include "lists/KrmSozlesmeliIcmal.h"
#include "lists/YillikEmekliBordrosu.h"
#include "lists/ekran/frmKrmYillikEmeklilikBordrosu.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"
#include "support/BelgeDenetimi.h"
#include "support/TestDonemi.h"

namespace krmyillikemekli_testleri {

using namespace listelertest;
using namespace YillikEmekli;

class KrmYillikTesti : public ListelerTesti {
 protected:
  // Institutions 1..n with databases (1 is the fixture's), each with `n` x 10 of state share in
  // January for each of two persons.
  void kurumlar(int n) {
    for (int k = 1; k <= n; ++k) {
      okulEkle(k, QStringLiteral("KURUM %1").arg(k, 2, 10, QLatin1Char('0')));
      mvx::db::Database db = k == 1 ? bordro() : kurumBordrosu(k);
      hedefAl(db);
      for (int p = 1; p <= 2; ++p)
        sonucEkle(p, 1, {{"Per_EmekliKesenekDevlet", QVariant::fromValue(tl("10.00") * k)},
                         {"Per_EmekliKesenekPersonel", para("1.25")}});
      hedefBirak();
    }
  }
  IcraListeleri::KrmSonuc yazdir(KrmYillikEmekliListesi& l, int nusha = 1) {
    return l.Yazdir(durum().donem, nusha, ilerleme, &SozlesmeliIcmal::SaltOkunurKurumDonemi);
  }
};

TEST_F(KrmYillikTesti, SevenInstitutionsFiveToAPageAndExactSums) {
  kurumlar(7);
  okulEkle(8, QStringLiteral("KURUM 08"));  // no database of the year
  KrmYillikEmekliListesi l;
  l.kurumSecimi().KurumYukle(sabit());
  const IcraListeleri::KrmSonuc s = yazdir(l);
  ASSERT_TRUE(s.rapor);
  EXPECT_EQ(s.atlananlar, QStringList{"8 - KURUM 08: bordro dosyası bulunamadı"});
  QStringList gruplar;
  for (int r = 1; r <= l.bilgi().maxRows(); ++r) gruplar << l.bilgi().text(r, YillikEmekliListesi::bGrup);
  EXPECT_EQ(gruplar, (QStringList{"1", "1", "1", "1", "1", "2", "2"}));
  const rpt::Document& d = s.rapor->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(metinler(d.page(0), QStringLiteral("Field2")).first(), QStringLiteral("KURUM 01"));
  // Institution 3: two persons at 30,00 state share; the persons' 1,25 each.
  EXPECT_EQ(l.bloklar()[2].devlet[0], tl("60.00"));
  EXPECT_EQ(l.bloklar()[2].kisi[0], tl("2.50"));
  // January over all: 2 x 10 x (1 + ... + 7) + 7 x 2 x 1,25 = 560 + 17,50.
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtGenelTop1")), QStringLiteral("577,50"));
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtNakliYekun1")), d.page(0).text(QStringLiteral("TxtGenelTop1")));
  // The header's institution boxes stay empty.
  EXPECT_TRUE(d.page(0).text(QStringLiteral("TxtKurumAdi")).isEmpty());
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().BordroDb.filePath(), bordroYolu());
  EXPECT_TRUE(altinDosya(d, QStringLiteral("ArKrmYillikEmeklilikBordrosuA4")).ok)
      << altinDosya(d, QStringLiteral("ArKrmYillikEmeklilikBordrosuA4")).message.toStdString();
  // Two copies: the pages twice.
  EXPECT_EQ(yazdir(l, 2).rapor->document().count(), 4);
}

TEST_F(KrmYillikTesti, IndependentContributionsOfEveryRowLeaversToo) {
  kurumlar(1);
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EmekliKesintileri"),
                              {{"Per_Sira_No", 1}, {"Per_Devlet1", para("40.00")}, {"Per_Ceza2", para("2.00")}});
  // A person who left long ago still counts.
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EmekliKesintileri"),
                              {{"Per_Sira_No", 99}, {"Per_Devlet1", para("5.50")}});
  KrmYillikEmekliListesi l;
  l.kurumSecimi().KurumYukle(sabit());
  l.secenekler().bagimsiz = true;  // the pay-run sources stay ticked: the independent ones alone count
  ASSERT_TRUE(yazdir(l).rapor);
  EXPECT_EQ(l.bloklar()[0].devlet[0], tl("45.50"));
  EXPECT_EQ(l.bloklar()[0].ceza[1], tl("2.00"));
}

// December of a large institution with a long name: a seven-digit state share every month, an
// eight-digit year. The name takes two lines; every figure whole at 6 points at the least on A4,
// and the rows add up to the total.
TEST_F(KrmYillikTesti, ALargeInstitutionsYearPrintsWholeAtSixPoints) {
  mvx::test::testDonemi().Ay = 12;
  const QString uzunAd = QStringLiteral("ŞEHİT ÖĞRETMEN AHMET YILMAZ ÇOK PROGRAMLI ANADOLU LİSESİ");
  okulEkle(1, uzunAd);
  for (int m = 1; m <= 12; ++m)
    for (int p = 1; p <= 2; ++p)
      sonucEkle(p, m, {{"Per_EmekliKesenekDevlet", para("617283.95")}, {"Per_EmekliKesenekPersonel", para("493827.16")}});
  KrmYillikEmekliListesi l;
  l.kurumSecimi().KurumYukle(sabit());
  const IcraListeleri::KrmSonuc s = yazdir(l);
  ASSERT_TRUE(s.rapor);
  mvx::test::BelgeyiDenetle(*s.rapor, rpt::A4, 6);
  const rpt::Page& p = s.rapor->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("Field2")), uzunAd);
  // 2 x 617.283,95 a month; 12 x that the year; the footer's December 2 x (617.283,95 + 493.827,16).
  EXPECT_EQ(p.text(QStringLiteral("TxtKarsiliklar12")), QStringLiteral("1.234.567,90"));
  EXPECT_EQ(p.text(QStringLiteral("TxtKarsiliklar13")), QStringLiteral("14.814.814,80"));
  EXPECT_EQ(p.text(QStringLiteral("TxtGenelTop12")), QStringLiteral("2.222.222,22"));
  EXPECT_EQ(p.text(QStringLiteral("TxtGenelTop13")), QStringLiteral("26.666.666,64"));
  EXPECT_EQ(tutarOku(p.text(QStringLiteral("TxtGenelTop13"))),
            tutarOku(p.text(QStringLiteral("TxtKarsiliklar13"))) + tutarOku(p.text(QStringLiteral("TxtGirisArtis13"))));
}

TEST_F(KrmYillikTesti, ACopiesBoxOfZeroIsStoredAndShownAsOne) {
  kurumlar(1);
  frmKrmYillikEmeklilikBordrosu f({true, true, kKurumFormAdi});
  mvx::ui::test::FormDriver d(&f);
  EXPECT_EQ(f.nushaKutusu()->text(), QStringLiteral("1"));
  f.setOnizleyici([](std::unique_ptr<rpt::Report>, QWidget*) {});
  f.nushaKutusu()->setText(QStringLiteral("0"));
  d.click(QStringLiteral("Yazdir"));
  EXPECT_EQ(f.nushaKutusu()->text(), QStringLiteral("1"));
  EXPECT_EQ(mvx::liste::ListeBilgisi::nushaSayisiOku(sabit(), kKurumFormAdi), 1);
  // Ticking a pay-run source leaves the independent box ticked.
  d.click(QStringLiteral("chkBagimsizEmekli"));
  EXPECT_FALSE(f.Chk_Maas->isChecked());
  d.click(QStringLiteral("Chk_Maas"));
  EXPECT_TRUE(f.chkBagimsizEmekli->isChecked());
}

}  // namespace krmyillikemekli_testleri
