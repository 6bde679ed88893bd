// A month's yearly values in a run: a 2026 database made from the template pays January with the
// 2026 figures and refuses July until the officer types its coefficients; a year the program has
// no figures of is refused naming what is missing; a 657-4/B person without the month's contract
// amount is refused by name while the others are paid.

#include <gtest/gtest.h>

#include <QDir>

#include "HesapVerisi.h"
#include "common/VeritabaniAc.h"
#include "schema/VeriKontrolu.h"
#include "support/TestDonemi.h"

using namespace runstest;
using Hesaplama::HesapTuru;

namespace {

class YillikDegerler : public HesapTesti {
 protected:
  // The fixture's payroll database replaced by a new one of year `yil`: a copy of the template,
  // checked as the program opens it.
  void yeniVeritabani(int yil) {
    const QString baglanti = QString::fromLatin1(genelmodule::kBordroBaglantisi);
    mvx::db::Database::close(baglanti);
    ASSERT_TRUE(kopyala(QStringLiteral("BORDRO.MDX"), bordroYolu()));
    mvx::test::testDonemi().BordroDb = mvx::db::Database::open(baglanti, bordroYolu());
    const auto r = Sema::BordroDbAcilisKontrolu(bordro(), yil, 1, klasor(), sabit());
    ASSERT_TRUE(r.basarili()) << r.sorunlar.join(u'\n').toStdString();
  }
  MaasHesabi::HesapRaporu hesapla(int ay, const QList<int>& nolar) const {
    mvx::liste::KayitliIlerleme ilerleme;
    return MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, ay, nolar), ilerleme);
  }
  std::optional<Para> sonuc(const char* sutun, int no, int ay) const {
    const QVariant v = bordro().lookup(
        QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(QLatin1String(sutun)),
        {no, ay});
    if (!v.isValid()) return std::nullopt;
    return Para::fromDoubleBankers(v.toDouble());
  }
};

TEST_F(YillikDegerler, A2026DatabasePaysJanuaryWithThe2026FiguresAndRefusesJulyUntilItsCoefficientsAreTyped) {
  yeniVeritabani(2026);
  memur(1, {}, 1);
  memur(1, {}, 7);
  eskiSonuc(1, 7, "7");

  MaasHesabi::HesapRaporu r = hesapla(1, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 1);
  // Base salary 1000 x 22,722793; additional payment 15965 x 1,387871.
  EXPECT_EQ(sonuc("Per_TabanAylik", 1, 1), tl("22722.79"));
  EXPECT_EQ(sonuc("Per_IlaveOdeme", 1, 1), tl("22157.36"));

  r = hesapla(7, {1});
  EXPECT_EQ(r.red, QStringLiteral("TEMMUZ ayının sabit bilgilerinde şu değerler boş: Maaş Katsayısı, İş Güçlüğü "
                                  "Katsayısı, Taban Aylık Katsayı. Bu değerler girilmeden maaş hesabı yapılamaz; Sabit "
                                  "Bilgiler ekranından giriniz."));
  EXPECT_EQ(r.islenen, 0);
  EXPECT_EQ(net(1, 7), tl("7"));

  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.4, Sb_Gucluk_Katsayisi = 0.45, "
                                  "Sb_Taban_Aylik_Katsayi = 23 WHERE Sb_Ay = 7"));
  r = hesapla(7, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(sonuc("Per_TabanAylik", 1, 7), tl("23000"));
}

TEST_F(YillikDegerler, AYearWithoutFiguresIsRefusedNamingWhatIsMissing) {
  yeniVeritabani(2027);
  memur(1);
  const MaasHesabi::HesapRaporu r = hesapla(kAy, {1});
  EXPECT_EQ(r.red, QStringLiteral("MART ayının sabit bilgilerinde şu değerler boş: Maaş Katsayısı, İş Güçlüğü "
                                  "Katsayısı, Taban Aylık Katsayı, Gelir Vergisi Dilimleri. Bu değerler girilmeden "
                                  "maaş hesabı yapılamaz; Sabit Bilgiler ekranından giriniz."));
  EXPECT_EQ(r.islenen, 0);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap")), 0);
}

TEST_F(YillikDegerler, AContractPersonWithoutTheMonthsContractAmountIsRefusedByName) {
  memur(1);
  kisi(2, 10);
  eskiSonuc(2, kAy, "22");
  MaasHesabi::HesapRaporu r = hesapla(kAy, {1, 2});
  EXPECT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 1);
  ASSERT_EQ(r.hatalar.size(), 1);
  EXPECT_EQ(r.hatalar[0].no, 2);
  EXPECT_TRUE(r.hatalar[0].metin.contains(QStringLiteral("657-4/B Sözleşme Tutarı boş"))) << r.hatalar[0].metin.toStdString();
  EXPECT_EQ(net(2, kAy), tl("22"));

  // Typed by the officer: the person is paid it.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000 WHERE Sb_Ay = ?"), {kAy});
  r = hesapla(kAy, {2});
  EXPECT_TRUE(r.hatalar.isEmpty());
  EXPECT_EQ(sonuc("Per_Sozlesme_Tutari", 2, kAy), tl("40000"));
}

// The first month of a half-year: the run's report names the 657-4/B contract amount that came
// into January unchanged from December of the year before, while every other figure is the new
// year's; a month that is no first month, and an amount typed anew, are not named.
TEST_F(YillikDegerler, TheJanuaryRunNamesTheContractAmountCarriedUnchangedFromDecember) {
  yeniVeritabani(2026);
  memur(1, {}, 1);
  memur(1, {}, 2);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000 WHERE Sb_Ay IN (1, 2)"));
  const QString gecen = klasor() + QStringLiteral("/1/2025/BORDRO.MDB");
  ASSERT_TRUE(QDir().mkpath(klasor() + QStringLiteral("/1/2025")));
  ASSERT_TRUE(bordroKopyala(gecen));
  {
    const mvx::db::ScopedDatabase db(QStringLiteral("gecenYil"), gecen, mvx::db::OpenMode::ReadWrite);
    db.db().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000 WHERE Sb_Ay = 12"));
  }
  const QString not_ = QStringLiteral("OCAK ayı yeni yarıyılın ilk ayıdır; şu tutarlar önceki yarıyıldan değişmeden "
                                      "gelmiştir, doğruluklarını kontrol ediniz: 657-4/B Sözleşme Tutarı (40.000,00)");

  MaasHesabi::HesapRaporu r = hesapla(1, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 1);
  EXPECT_TRUE(MaasHesabi::RaporMetni(r).contains(not_)) << MaasHesabi::RaporMetni(r).toStdString();

  r = hesapla(2, {1});
  EXPECT_TRUE(r.devredilenTutarlar.isEmpty()) << r.devredilenTutarlar.toStdString();

  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 43000 WHERE Sb_Ay = 1"));
  r = hesapla(1, {1});
  EXPECT_FALSE(r.devredilenTutarlar.contains(QStringLiteral("657-4/B"))) << r.devredilenTutarlar.toStdString();
}

}  // namespace
