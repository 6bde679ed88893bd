// Loading a month's defaults from the templates: only the named columns and the month's bands
// change, the tabbed window's variant leaves the social-security minimum wage, and a template
// without the month's rows changes nothing.

#include "support/SabitFiksturu.h"
#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "SabitFixture.h"
#include "constants/SabitTablolari.h"
#include "constants/SabitVarsayilan.h"
#include "constants/YillikDegerler.h"
#include "schema/VeriYukle.h"
#include "platform/db/Schema.h"
#include "support/DbDump.h"

namespace {

using namespace Sabitler;
using sabit_test::SabitFixture;
using sabit_test::p;
using sabit_test::s;
namespace db = mvx::db;


class SabitVarsayilanTest : public SabitFixture {
 protected:
  void SetUp() override {
    SabitFixture::SetUp();
    // The program folder's own templates come first in the search.
    for (const char* ad : {"BORDRO.MDX", "SABIT.MDX"}) {
      ASSERT_TRUE(QFile::copy(sablonKlasoru() + u'/' + s(ad), yol(s(ad))));
      QFile::setPermissions(yol(s(ad)), QFile::ReadOwner | QFile::WriteOwner);
    }
    kurulumSablonuYap();  // the test folder's templates stand for installed ones
    bordroSablonu_ = db::Database::open(s("bordroSablonu"), yol(s("BORDRO.MDX")));
    sabitSablonu_ = db::Database::open(s("sabitSablonu"), yol(s("SABIT.MDX")));
    // The cases below give the program folder's template the months they need themselves.
    for (const char* t : {"Sabit_Bilgiler", "Sabit_Gelir_Vergisi_Dilimleri", "Sabit_Emekli_Tazminat_Oranlari",
                          "Sabit_Lojman_Tazminatlari"})
      mvx::test::Fikstur(bordroSablonu_).execute(s("DELETE FROM %1").arg(QLatin1String(t)));
  }
  void TearDown() override {
    db::Database::close(s("bordroSablonu"));
    db::Database::close(s("sabitSablonu"));
    SabitFixture::TearDown();
  }

  // Gives the template the defaults of month `ay`.
  void sablonAyiDoldur(int ay) {
    SabitBilgileri k = doluKayit(ay, 900);
    k.Sb_Maas_Katsayisi = 0.123456789;
    k.Sb_Ilksan = 2.123456f;
    mvx::test::SabitSatiriYaz(bordroSablonu_, k, TumSutunlar());
    bordroSablonu_.execute(
        s("UPDATE Sabit_Bilgiler SET Sb_Ekders_Tipleri = NULL, Sb_Aile_Yardimi = NULL WHERE Sb_Ay = ?"), {ay});
    bordroSablonu_.execute(
        s("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Key, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) "
          "VALUES (?, 1, 0, 158000, 15), (?, 2, 158000.01, 0, NULL)"),
        {ay, ay});
    EmekliTazminatOranlariYaz(bordroSablonu_, ay, {{1, p(8400), p(999999), p(240)}, {7, p(0), p(2199), p(40)}});
    sablon_ = *SabitBilgileriOku(bordroSablonu_, ay);
  }

  db::Database bordroSablonu_, sabitSablonu_;
  SabitBilgileri sablon_;
};

TEST(VarsayilanSutunListesi, NamesNinetyTwoColumnsOrNinetyOneWithoutTheMinimumWage) {
  EXPECT_EQ(VarsayilanSutunlari(true).size(), 92);
  EXPECT_EQ(VarsayilanSutunlari(false).size(), 91);
  QStringList adlar;
  for (const KopyaSutunu& k : VarsayilanSutunlari(true)) {
    EXPECT_NE(SabitAlaniBul(k.sutun), nullptr) << k.sutun.toStdString();
    adlar << k.sutun;
  }
  EXPECT_EQ(adlar.last(), s("Sb_SGKAsgariUcret"));
  adlar.removeDuplicates();
  EXPECT_EQ(adlar.size(), 92);
}

TEST_F(SabitVarsayilanTest, ATemplateWithoutTheMonthsRowsRefusesAndChangesNothing) {
  mvx::test::SabitSatiriYaz(bordro(), doluKayit(3, 1), TumSutunlar());
  GelirVergisiDilimleriYaz(bordro(), 3, {{p(0), p(1), p(1)}});
  SozlesmeYilOranlariYaz(sabit(), {{1, 0, 5, 1}});
  const QString bordroOnce = mvx::test::veritabaniDokumu(bordro());
  const QString sabitOnce = mvx::test::veritabaniDokumu(sabit());

  VarsayilanSonucu r = VarsayilanlariYukle(bordro(), sabit(), kYil, 3, true);
  EXPECT_FALSE(r.yuklendi);
  EXPECT_FALSE(r.sozlesmeBantlariYuklendi);
  EXPECT_EQ(r.aciklama, s("Şablonda MART ayına ait sabit bilgi yok; hiçbir şey değiştirilmedi."));

  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), bordroOnce);
  EXPECT_EQ(mvx::test::veritabaniDokumu(sabit()), sabitOnce);
}

// A year the program has no figures of: the standing default columns come from the template, the
// yearly ones and the brackets are emptied (never the template's), and the note names them.
constexpr int kRakamsizYil = 2005;

TEST_F(SabitVarsayilanTest, OnlyTheDefaultColumnsAndTheMonthsBandsChange) {
  sablonAyiDoldur(3);
  sozlesmeTablosuOlustur(sabitSablonu_);
  SozlesmeYilOranlariYaz(sabitSablonu_, {{1, 0, 4, 1.25}, {2, 4, 10, 2.5}});
  SozlesmeYilOranlariYaz(sabit(), {{1, 0, 99, 9}});

  mvx::test::SabitSatiriYaz(bordro(), doluKayit(3, 11), TumSutunlar());
  GelirVergisiDilimleriYaz(bordro(), 3, {{p(0), p(1), p(1)}, {p(2), p(3), p(3)}, {p(4), p(0), p(4)}});
  GelirVergisiDilimleriYaz(bordro(), 4, {{p(0), p(1), p(1)}});
  LojmanTazminatlariYaz(bordro(), 3, {{1, p(0), p(9), p(9)}});
  const SabitBilgileri once = *SabitBilgileriOku(bordro(), 3);

  for (bool sgkFormu : {false, true}) {
    const VarsayilanSonucu r = VarsayilanlariYukle(bordro(), sabit(), kRakamsizYil, 3, !sgkFormu);
    EXPECT_TRUE(r.yuklendi) << r.aciklama.toStdString();
    EXPECT_TRUE(r.sozlesmeBantlariYuklendi) << r.aciklama.toStdString();
    EXPECT_TRUE(r.bilgi.startsWith(s("2005 yılının programdaki resmi değerleri MART ayının şu yıllık değerlerini "
                                     "vermiyor; boş bırakıldı: Maaş Katsayısı, İş Güçlüğü Katsayısı, ")))
        << r.bilgi.toStdString();
    EXPECT_TRUE(r.bilgi.contains(s(", Gelir Vergisi Dilimleri. Bunları resmi kaynaklardan giriniz.")))
        << r.bilgi.toStdString();
    const SabitBilgileri sonra = *SabitBilgileriOku(bordro(), 3);
    QStringList yuklenen;
    for (const KopyaSutunu& k : VarsayilanSutunlari(!sgkFormu)) yuklenen << k.sutun;
    for (const SabitAlani& a : SabitAlanlari()) {
      const QString ad = a.column.toString();
      if (ad == u"Sb_Ay") continue;
      if (ad == u"Sb_SGKAsgariUcret" && sgkFormu) continue;  // emptied by the first pass
      if (yuklenen.contains(ad) && YillikSutunBul(ad)) {
        EXPECT_EQ(AlanDegeri(sonra, a), AlanDegeri(SabitBilgileri{}, a)) << ad.toStdString() << " sgk=" << sgkFormu;
        continue;
      }
      const SabitBilgileri& beklenen = yuklenen.contains(ad) ? sablon_ : once;
      if (ad == u"Sb_Ilksan") {
        EXPECT_EQ(sonra.Sb_Ilksan, 2.1235f);  // rates arrive with four decimals
        continue;
      }
      EXPECT_EQ(AlanDegeri(sonra, a), AlanDegeri(beklenen, a)) << ad.toStdString() << " sgk=" << sgkFormu;
    }
    EXPECT_EQ(sonra.Sb_Maas_Katsayisi, 0.0);  // the template's 0.123456789 is no year's
    EXPECT_EQ(sonra.Sb_Ekders_Tipleri, QString());
    EXPECT_EQ(sonra.Sb_Aile_Yardimi, Para());
  }

  // The month's brackets are the year's: none; the other months keep theirs.
  EXPECT_TRUE(tabloDokumu(bordro(), s("Sabit_Gelir_Vergisi_Dilimleri"), 3).isEmpty());
  EXPECT_EQ(tabloDokumu(bordro(), s("Sabit_Gelir_Vergisi_Dilimleri"), 4).size(), 1);
  EXPECT_EQ(EmekliTazminatOranlariOku(bordro(), 3), EmekliTazminatOranlariOku(bordroSablonu_, 3));
  EXPECT_EQ(LojmanTazminatlariOku(bordro(), 3).size(), 1u);  // the template has none for the month
  EXPECT_EQ(SozlesmeYilOranlariOku(sabit()), SozlesmeYilOranlariOku(sabitSablonu_));
}

TEST_F(SabitVarsayilanTest, AMissingRowIsAddedAndMissingSharedBandsAreLeft) {
  sablonAyiDoldur(14);
  SozlesmeYilOranlariYaz(sabit(), {{1, 0, 99, 9}});
  const VarsayilanSonucu r = VarsayilanlariYukle(bordro(), sabit(), kRakamsizYil, 14, false);
  EXPECT_TRUE(r.yuklendi);
  EXPECT_FALSE(r.sozlesmeBantlariYuklendi);
  // No value is known for the bands: a note, not a failure.
  EXPECT_EQ(r.aciklama, QString());
  EXPECT_TRUE(r.bilgi.endsWith(
      s("\nSABIT.MDX şablonunda sözleşme yıl oranları yok; sözleşme yıl oranları değiştirilmedi.")))
      << r.bilgi.toStdString();
  EXPECT_EQ(SozlesmeYilOranlariOku(sabit()).size(), 1u);
  const auto k = SabitBilgileriOku(bordro(), 14);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->Sb_Maas_Katsayisi, 0.0);
  EXPECT_EQ(k->Sb_Ilksan, 2.1235f);
  EXPECT_TRUE(bordro().lookup(s("SELECT Sb_SGKAsgariUcret FROM Sabit_Bilgiler WHERE Sb_Ay = 14")).isNull());
  EXPECT_TRUE(bordro().lookup(s("SELECT SB_BASLIK FROM Sabit_Bilgiler WHERE Sb_Ay = 14")).isNull());
}

}  // namespace

// ---- the shipped templates -------------------------------------------------------------------

namespace shipped {

class SevkedilenSablonTest : public SabitFixture {};  // the templates as built, found in their folder

struct AyDurumu {
  int yil;
  int ay;
  double maasKatsayisi;     // what the month shows after the load (0: empty)
  double ilkDilimSonu;      // end of its first income-tax bracket (0: no bracket)
  double asgariUcret;       // Sb_AsgariUcretBrutTutar (0: empty)
};

class SevkedilenSablonAyTest : public SevkedilenSablonTest, public ::testing::WithParamInterface<AyDurumu> {};

// A month emptied of its constants gets them back: the standing values from the template, the
// yearly ones and the brackets from the database's own year, none of another year.
TEST_P(SevkedilenSablonAyTest, DefaultsFillTheMonthWithItsYearsFigures) {
  const AyDurumu& d = GetParam();
  for (const char* t : {"Sabit_Bilgiler", "Sabit_Gelir_Vergisi_Dilimleri", "Sabit_Emekli_Tazminat_Oranlari"})
    mvx::test::Fikstur(bordro()).execute(s("DELETE FROM %1 WHERE Sb_Ay = ?").arg(QLatin1String(t)), {d.ay});

  const VarsayilanSonucu r = VarsayilanlariYukle(bordro(), sabit(), d.yil, d.ay, true);
  ASSERT_TRUE(r.yuklendi) << r.aciklama.toStdString();
  EXPECT_EQ(r.aciklama, QString());
  // No contract-pay band is known: said once, as a note, after what the year does not give.
  EXPECT_TRUE(r.bilgi.endsWith(s("SABIT.MDX şablonunda sözleşme yıl oranları yok; sözleşme yıl oranları değiştirilmedi.")));
  EXPECT_EQ(r.bilgi.contains(s("Maaş Katsayısı")), d.maasKatsayisi == 0) << r.bilgi.toStdString();
  EXPECT_EQ(r.bilgi.contains(s("Gelir Vergisi Dilimleri")), d.ilkDilimSonu == 0) << r.bilgi.toStdString();
  EXPECT_TRUE(r.bilgi.contains(s("657-4/B Sözleşme Tutarı"))) << "no sourced value in any year";

  const auto k = SabitBilgileriOku(bordro(), d.ay);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->Sb_Maas_Katsayisi, d.maasKatsayisi);
  EXPECT_EQ(k->Sb_AsgariUcretBrutTutar.toDouble(), d.asgariUcret);
  EXPECT_EQ(k->Sb_Aile_Yardimi, p(2273));
  EXPECT_EQ(k->Sb_Damga_Vergisi_Orani, 7.59f);
  EXPECT_EQ(k->Sb_Max_Cocuk_Yardimi_Sayisi, Para());  // no sourced value: 0
  EXPECT_EQ(k->Sb_Maas_Orani, s("1/4"));
  const auto dilimler = GelirVergisiDilimleriOku(bordro(), d.ay);
  if (d.ilkDilimSonu == 0) {
    EXPECT_TRUE(dilimler.empty());
  } else {
    ASSERT_EQ(dilimler.size(), 5u);
    EXPECT_EQ(dilimler.front().Sb_Bitis, p(d.ilkDilimSonu));
    EXPECT_EQ(dilimler.back().Sb_Yuzde, p(40));
  }
  EXPECT_EQ(EmekliTazminatOranlariOku(bordro(), d.ay).size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Aylar, SevkedilenSablonAyTest,
                         ::testing::Values(AyDurumu{2025, 3, 1.012556, 158000, 26005.50},
                                           AyDurumu{2025, 12, 1.170211, 158000, 26005.50},
                                           AyDurumu{2024, 9, 0.907796, 110000, 20002.50},
                                           AyDurumu{2024, 2, 0.760871, 110000, 20002.50},
                                           AyDurumu{2026, 1, 1.387871, 190000, 33030},
                                           // the July 2026 coefficients are not known: empty
                                           AyDurumu{2026, 12, 0, 190000, 33030},
                                           // a year after the official figures: the last year's, carried
                                           AyDurumu{2030, 5, 1.387871, 190000, 33030},
                                           // a year before them: none of another year's
                                           AyDurumu{2005, 5, 0, 0, 0}));

// An older template that still carries one year's figures in its months gives none of them.
TEST_F(SevkedilenSablonTest, AnOlderTemplatesYearlyValuesAreNeverTaken) {
  const QString eski = yol(s("BORDRO.MDX"));
  ASSERT_TRUE(QFile::copy(sablonYolu(s("BORDRO.MDX")), eski));
  QFile::setPermissions(eski, QFile::ReadOwner | QFile::WriteOwner);
  {
    const db::Database sablon = db::Database::open(s("eskiSablon"), eski);
    sablon.execute(s("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.012556, Sb_AsgariUcretBrutTutar = 26005.5"));
    sablon.execute(s("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Key, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) "
                     "VALUES (5, 1, 0, 158000, 15)"));
  }
  db::Database::close(s("eskiSablon"));
  const VarsayilanSonucu r = VarsayilanlariYukle(bordro(), sabit(), 2005, 5, true);
  ASSERT_TRUE(r.yuklendi) << r.aciklama.toStdString();
  const auto k = SabitBilgileriOku(bordro(), 5);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->Sb_Maas_Katsayisi, 0.0);
  EXPECT_EQ(k->Sb_AsgariUcretBrutTutar, Para());
  EXPECT_TRUE(GelirVergisiDilimleriOku(bordro(), 5).empty());
}

// The template's months carry every standing column the loader takes (0 where no value is
// sourced), so that a load never leaves one empty, and none of the yearly ones.
TEST_F(SevkedilenSablonTest, EveryStandingDefaultColumnHasAValueInEveryCalendarMonth) {
  const db::Database sablon =
      db::Database::open(s("sevkedilen"), sablonYolu(s("BORDRO.MDX")), db::OpenMode::ReadOnly);
  for (const KopyaSutunu& k : VarsayilanSutunlari(true)) {
    const QString sutun = db::quoteIdentifier(k.sutun);
    if (YillikSutunBul(k.sutun))
      EXPECT_EQ(sablon.lookup(s("SELECT COUNT(*) FROM Sabit_Bilgiler WHERE COALESCE(%1, 0) <> 0").arg(sutun)).toInt(), 0)
          << k.sutun.toStdString();
    else
      EXPECT_EQ(sablon.lookup(s("SELECT COUNT(*) FROM Sabit_Bilgiler WHERE Sb_Ay BETWEEN 1 AND 12 AND %1 IS NOT NULL")
                                  .arg(sutun))
                    .toInt(),
                12)
          << k.sutun.toStdString();
  }
  db::Database::close(s("sevkedilen"));
}

// The data file of the templates' months marks the same columns yearly as the program does: a
// column with a year in the file is a yearly column, one without is standing.
TEST(YillikSutunlar, AreTheColumnsTheTemplatesDataGivesByYear) {
  const Sema::CsvTablo veri = Sema::CsvOku(s("bordro/Sabit_Bilgiler.csv"));
  const int yil = int(veri.sutunlar.indexOf(s("Yil"))), alan = int(veri.sutunlar.indexOf(s("Alan")));
  QSet<QString> dosyada, programda;
  for (const auto& satir : veri.satirlar)
    if (!satir.alanlar.value(yil).trimmed().isEmpty()) dosyada.insert(satir.alanlar.value(alan).trimmed().toLower());
  for (const YillikSutun& y : YillikSutunlar()) programda.insert(QString::fromLatin1(y.sutun).toLower());
  EXPECT_EQ(dosyada, programda);
  for (const YillikSutun& y : YillikSutunlar()) EXPECT_NE(SabitAlaniBul(QString::fromLatin1(y.sutun)), nullptr) << y.sutun;
}

}  // namespace shipped
