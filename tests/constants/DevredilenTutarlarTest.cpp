// Amounts carried into a new half-year: in January and July an amount no coefficient moves that
// stands as the last month of the half-year before left it is named as a value to confirm, the
// 657-4/B contract amount first; a changed amount, an empty one, the official figure of the
// half-year and any other month are not. January compares with December of the year before, read
// from that year's payroll database. Coefficients of another half-year are named in any month.

#include <gtest/gtest.h>

#include <QDir>

#include "SabitFixture.h"
#include "constants/DevredilenTutarlar.h"

namespace {

using namespace Sabitler;
using sabit_test::p;

SabitBilgileri kayit(double tutar4B, double saatUcreti = 0, double asgari = 0) {
  SabitBilgileri k;
  k.Sb_SozlesmeTutari4B = p(tutar4B);
  k.Sb_KismiZamanliSaatUcreti = p(saatUcreti);
  k.Sb_AsgariUcretBrutTutar = p(asgari);
  return k;
}

QStringList adlar(const QList<DevredilenTutar>& l) {
  QStringList a;
  for (const DevredilenTutar& t : l) a << t.ad + (t.tutar ? u'=' + t.tutar->toRegionalText(2, true) : QString());
  return a;
}

struct Durum {
  const char* ne;
  SabitBilgileri bu, onceki;
  int yil, ay;
  QStringList beklenen;
};

TEST(DevredilenTutarlar, AnUnchangedAmountIsNamedOnlyInTheFirstMonthOfAHalfYear) {
  SabitBilgileri gorevden = kayit(40000, 150);
  gorevden.Sb_GorevTutar657 = true;
  SabitBilgileri engelliSendika = kayit(0);
  engelliSendika.Sb_Engelli_Cocuk_Yardim_orani = p(50);
  engelliSendika.Sb_SendikaYardimi = p(707);
  SabitBilgileri gostergeler = kayit(0);
  gostergeler.Sb_YabanciDil_Gostergesi1 = p(1500);
  gostergeler.Sb_SozlesmeliGeciciGosterge1 = 1320;
  gostergeler.Sb_SGKKisaVadeliDevletEmekli = 2.25f;
  gostergeler.Sb_MasterOrani1 = 5;
  const Durum durumlar[] = {
      {"January, 4/B and the hourly wage unchanged", kayit(40000, 150), kayit(40000, 150), 2026, 1,
       {QStringLiteral("657-4/B Sözleşme Tutarı=40.000,00"),
        QStringLiteral("Kısmi Zamanlı Geçici Öğretici Saat Ücreti=150,00")}},
      {"July, the same", kayit(40000), kayit(40000), 2025, 7, {QStringLiteral("657-4/B Sözleşme Tutarı=40.000,00")}},
      {"a raised amount", kayit(45000, 150), kayit(40000, 160), 2026, 1, {}},
      {"an empty amount is no carried one", kayit(0), kayit(0), 2026, 1, {}},
      {"another month", kayit(40000), kayit(40000), 2026, 2, {}},
      {"December", kayit(40000), kayit(40000), 2026, 12, {}},
      // The 2026 minimum wage is the year's figure: the same in June and July is no stale value.
      {"the year's official figure", kayit(0, 0, 33030), kayit(0, 0, 33030), 2026, 7, {}},
      // A year the program has no figures of: the minimum wage of the year before stands.
      {"a year without figures", kayit(0, 0, 33030), kayit(0, 0, 33030), 2027, 1,
       {QStringLiteral("Brüt Asgari Ücret=33.030,00")}},
      // The amount is taken from the duties: the month's own 4/B amount is not used.
      {"4/B taken from the duties", gorevden, kayit(40000, 150), 2026, 1,
       {QStringLiteral("Kısmi Zamanlı Geçici Öğretici Saat Ücreti=150,00")}},
      // The year-end carries the rates and indicators no coefficient moves as well: 2026's figures
      // give no disabled-child rate, so December's 50 is named; the union-payment indicator of 2026
      // (707) is its own figure in 2026, carried in 2027.
      {"the disabled-child rate carried into January", engelliSendika, engelliSendika, 2026, 1,
       {QStringLiteral("Engelli Çocuk Yardım Oranı=50,00")}},
      {"both carried into a year without figures", engelliSendika, engelliSendika, 2027, 1,
       {QStringLiteral("Engelli Çocuk Yardım Oranı=50,00"), QStringLiteral("Sendika Yardımı Göstergesi=707,00")}},
      // So are the indicators and rates of whole numbers and fractions.
      {"indicators and rates carried into a year without figures", gostergeler, gostergeler, 2027, 1,
       {QStringLiteral("Yabancı Dil Göstergesi A1=1.500,00"),
        QStringLiteral("Sözleşmeli (Geçici) Gösterge İlköğretim=1.320,00"),
        QStringLiteral("Emekli SGK Kısa Vadeli Prim Oranı=2,25"),
        QStringLiteral("1. Ek Ders Yüksek Lisans Artış Oranı=5,00")}},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(adlar(DegismedenDevredilenler(d.bu, d.onceki, d.yil, d.ay)), d.beklenen) << d.ne;
}

TEST(DevredilenTutarlar, TheMessageNamesTheMonthAndEachAmount) {
  EXPECT_EQ(DevredilenTutarMesaji(1, {{QStringLiteral("657-4/B Sözleşme Tutarı"), p(40000)},
                                      {kGorevSozlesmeTutarlariAdi, std::nullopt}}),
            QStringLiteral("OCAK ayı yeni yarıyılın ilk ayıdır; şu tutarlar önceki yarıyıldan değişmeden gelmiştir, "
                           "doğruluklarını kontrol ediniz: 657-4/B Sözleşme Tutarı (40.000,00), Görev Tanımlarındaki "
                           "Sözleşme Tutarı (Diğer) değerleri."));
  EXPECT_TRUE(DevredilenTutarMesaji(7, {}).isEmpty());
  // An amount is named as it is stored, with the places it holds beyond two.
  const std::pair<double, const char*> tutarlar[] = {
      {9.7166, "9,7166"}, {9.715, "9,715"}, {9.72, "9,72"}, {1234.5, "1.234,50"}, {40000, "40.000,00"}};
  for (const auto& [tutar, metin] : tutarlar)
    EXPECT_TRUE(DevredilenTutarMesaji(7, {{QStringLiteral("Saat Ücreti"), p(tutar)}})
                    .contains(QStringLiteral("Saat Ücreti (%1)").arg(QString::fromLatin1(metin))))
        << metin;
}

class DevredilenTutarlarVeritabani : public mvx::test::SablonluProgram {
 protected:
  void tutar4B(const mvx::db::Database& db, int ay, double tutar) const {
    db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = ? WHERE Sb_Ay = ?"), {tutar, ay});
  }
  DevirKaynagi kaynak() const { return {bordro(), sabit(), 1, klasor(), 1, 2026}; }
  QStringList onaylanacak(int ay) const {
    return adlar(OnaylanacakTutarlar(kaynak(), SabitBilgileriOku(bordro(), ay).value(), ay));
  }
  static bool var(const QStringList& l, const QString& ad) { return l.contains(ad); }
};

// January reads December of the institution's database of the year before; without that
// database nothing is compared and nothing is named.
TEST_F(DevredilenTutarlarVeritabani, JanuaryComparesWithDecemberOfTheYearBefore) {
  tutar4B(bordro(), 1, 40000);
  EXPECT_FALSE(var(onaylanacak(1), QStringLiteral("657-4/B Sözleşme Tutarı=40.000,00")));

  const QString gecen = klasor() + QStringLiteral("/1/2025/BORDRO.MDB");
  ASSERT_TRUE(QDir().mkpath(klasor() + QStringLiteral("/1/2025")));
  ASSERT_TRUE(bordroKopyala(gecen));
  {
    const mvx::db::ScopedDatabase db(QStringLiteral("gecenYil"), gecen, mvx::db::OpenMode::ReadWrite);
    tutar4B(db.db(), 12, 40000);
  }
  EXPECT_EQ(onaylanacak(1).value(0), QStringLiteral("657-4/B Sözleşme Tutarı=40.000,00"));

  // Typed anew for the new half-year: no longer named.
  tutar4B(bordro(), 1, 42500);
  EXPECT_FALSE(var(onaylanacak(1), QStringLiteral("657-4/B Sözleşme Tutarı=42.500,00")));
}

// July reads June of the same database; the duties' contract amounts are named first when the
// month takes the 4/B amount from them and a duty of the group has one.
TEST_F(DevredilenTutarlarVeritabani, JulyComparesWithJuneAndNamesTheDutiesAmountsWhenTheyAreUsed) {
  tutar4B(bordro(), 6, 40000);
  tutar4B(bordro(), 7, 40000);
  EXPECT_EQ(onaylanacak(7).value(0), QStringLiteral("657-4/B Sözleşme Tutarı=40.000,00"));
  EXPECT_TRUE(onaylanacak(8).isEmpty());

  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_GorevTutar657 = -1 WHERE Sb_Ay = 7"));
  sabit().execute(QStringLiteral("DELETE FROM GorevTanimlari"));
  sabit().execute(QStringLiteral("INSERT INTO GorevTanimlari (GorevSiraNo, GorevGrubu, GorevKodu, GorevTanimi, "
                                 "SozlesmeliPersonelTutari) VALUES (1, 1, '900', 'TEKNİSYEN', 0)"));
  EXPECT_FALSE(var(onaylanacak(7), kGorevSozlesmeTutarlariAdi));
  sabit().execute(QStringLiteral("UPDATE GorevTanimlari SET SozlesmeliPersonelTutari = 38000"));
  const QStringList l = onaylanacak(7);
  EXPECT_EQ(l.value(0), kGorevSozlesmeTutarlariAdi);
  EXPECT_FALSE(var(l, QStringLiteral("657-4/B Sözleşme Tutarı=40.000,00")));
}

// ---- coefficients ---------------------------------------------------------------------------------

SabitBilgileri katsayilar(double maas, double gucluk, double taban) {
  SabitBilgileri k;
  k.Sb_Maas_Katsayisi = maas;
  k.Sb_Gucluk_Katsayisi = gucluk;
  k.Sb_Taban_Aylik_Katsayi = taban;
  return k;
}

QStringList adlar(const QList<DevredilenKatsayi>& l) {
  QStringList a;
  for (const DevredilenKatsayi& k : l) a << k.ad;
  return a;
}

// The coefficients of any month that stand as the half-year before left them, or are the figures
// the program ships for another half-year, are named, unless they are the figures it ships for the
// month's own half-year (2014 kept its coefficients in July) or typed anew; an empty one is refused
// as empty, not named here.
TEST(DevredilenKatsayilar, AreNamedUnlessShippedForTheHalfYearOrTypedAnew) {
  const SabitBilgileri haziran2026 = katsayilar(1.387871, 0.440141, 22.722793);
  const QStringList ucu = {QStringLiteral("Maaş Katsayısı"), QStringLiteral("İş Güçlüğü Katsayısı"),
                           QStringLiteral("Taban Aylık Katsayı")};
  const struct {
    const char* ne;
    SabitBilgileri bu;
    std::optional<SabitBilgileri> onceki;
    int yil, ay;
    QStringList beklenen;
  } durumlar[] = {
      {"July 2026 as June left it", haziran2026, haziran2026, 2026, 7, ucu},
      {"January 2027 as December 2026 left it", haziran2026, haziran2026, 2027, 1, ucu},
      {"one typed anew", katsayilar(1.45, 0.440141, 22.722793), haziran2026, 2026, 7,
       {QStringLiteral("İş Güçlüğü Katsayısı"), QStringLiteral("Taban Aylık Katsayı")}},
      {"July 2014 kept June's by the official figures", katsayilar(0.076998, 0.024416, 1.205274),
       katsayilar(0.076998, 0.024416, 1.205274), 2014, 7, {}},
      {"January 2026 holds its own year's figures", haziran2026, haziran2026, 2026, 1, {}},
      {"an empty one", katsayilar(0, 0, 0), katsayilar(0, 0, 0), 2026, 7, {}},
      // A database made in December: January's constants copied into every month up to it.
      {"December 2026 holding January's", haziran2026, katsayilar(0, 0, 0), 2026, 12, ucu},
      {"August 2026 as June left it", haziran2026, haziran2026, 2026, 8, ucu},
      {"a month of 2026's first half", haziran2026, katsayilar(1.170211, 0.371113, 18.316014), 2026, 4, {}},
      // The 2025 second half's figures in March 2026, with no month before to compare.
      {"another half-year's figures", katsayilar(1.170211, 0.371113, 18.316014), std::nullopt, 2026, 3, ucu},
      {"typed for August", katsayilar(1.45, 0.47, 24), haziran2026, 2026, 8, {}},
      {"a difference period", haziran2026, haziran2026, 2026, 14, {}},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(adlar(DegismedenDevredilenKatsayilar({}, d.bu, d.onceki, d.yil, d.ay)), d.beklenen) << d.ne;
}

// A confirmation holds for its month's half-year and for the values confirmed: July confirmed
// holds for December too and leaves January named, and a July changed after the confirmation (the
// month-end run again from another June) is named again.
TEST_F(DevredilenTutarlarVeritabani, AConfirmationHoldsForItsHalfYearAndItsValues) {
  const SabitBilgileri haziran = katsayilar(1.387871, 0.440141, 22.722793);
  ASSERT_EQ(DegismedenDevredilenKatsayilar(bordro(), haziran, haziran, 2026, 7).size(), 3);
  ASSERT_EQ(DegismedenDevredilenKatsayilar(bordro(), haziran, haziran, 2026, 12).size(), 3);
  KatsayilariOnayla(bordro(), haziran, 7);
  EXPECT_TRUE(DegismedenDevredilenKatsayilar(bordro(), haziran, haziran, 2026, 7).isEmpty());
  EXPECT_TRUE(DegismedenDevredilenKatsayilar(bordro(), haziran, haziran, 2026, 12).isEmpty());
  EXPECT_EQ(DegismedenDevredilenKatsayilar(bordro(), haziran, haziran, 2027, 1).size(), 3);
  const SabitBilgileri baska = katsayilar(1.4, 0.45, 23);
  EXPECT_EQ(DegismedenDevredilenKatsayilar(bordro(), baska, baska, 2026, 7).size(), 3);
  // Confirmed again: the latest confirmation of the month holds.
  KatsayilariOnayla(bordro(), baska, 7);
  EXPECT_TRUE(DegismedenDevredilenKatsayilar(bordro(), baska, baska, 2026, 7).isEmpty());
  EXPECT_EQ(DegismedenDevredilenKatsayilar(bordro(), haziran, haziran, 2026, 7).size(), 3);
}

}  // namespace
