// The A3 and A4 payroll layouts on the page model: pages of 27 and 19 lines with running totals,
// titles, the "EKSİ TERFİ TOPLAMI" row, the year-dependent columns of A4, the closing sentence,
// and whole documents of a small month against reviewed golden dumps.
#include "support/Fikstur.h"
#include "BordroVerisi.h"

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "payrolls/ArGenelMaasBordrosu.h"
#include "payrolls/ArGenelMaasBordrosuA4.h"
#include "payrolls/GenelMaasBordrosu.h"
#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"
#include "support/YaziTabani.h"

#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace MaasBordrosu;
using bordrotest::satirEkle;
using bordrotest::tl;

namespace {

// A print grid written by hand: per line the person number, the name and the cells given.
struct ElleSatir {
  int no;
  QMap<int, QString> hucreler;
};
void tabloYaz(mvx::grid::Sheet& t, const QList<ElleSatir>& satirlar) {
  t.setMaxRows(0);
  BilgiTablosuHazirla(t);
  for (const ElleSatir& s : satirlar) {
    const int r = t.appendRow();
    t.setText(r, bNo, QString::number(s.no));
    t.setText(r, bAdiSoyadi, QStringLiteral("KİŞİ %1").arg(s.no));
    t.setText(r, bYazdir, QStringLiteral("1"));
    for (auto it = s.hucreler.begin(); it != s.hucreler.end(); ++it) t.setText(r, it.key(), it.value());
  }
}
QList<ElleSatir> esitSatirlar(int n) {
  QList<ElleSatir> s;
  for (int i = 1; i <= n; ++i) s.append({i, {{27, "100"}, {43, "10"}, {44, "90"}, {47, "1000"}, {48, "100"}}});
  return s;
}

BordroUstBilgisi ustBilgi(const QString& yil = QStringLiteral("2026")) {
  BordroUstBilgisi u;
  u.kurumAdi = QStringLiteral("ÖRNEK İLKOKULU");
  u.ay = 3;
  u.ayAdi = QStringLiteral("MART");
  u.yil = yil;
  u.tabanAylikKatsayisi = QStringLiteral("12,500000");
  return u;
}

std::unique_ptr<BordroRaporu> rapor(bool a3, const mvx::grid::Sheet& t, const QString& baslik = QStringLiteral(" Maaş +"),
                                    bool tekTerfi = false, BordroUstBilgisi u = ustBilgi(), bool check1 = false) {
  if (a3) {
    auto r = std::make_unique<ArGenelMaasBordrosu>(t, u);
    r->Baslik = baslik;
    r->blnTekTerfiVar = tekTerfi;
    return r;
  }
  auto r = std::make_unique<ArGenelMaasBordrosuA4>(t, u, check1);
  r->Baslik = baslik;
  r->blnTekTerfiVar = tekTerfi;
  return r;
}

class BordroRaporlari : public bordrotest::BordroTesti {};

}  // namespace

// ---- pages and running totals -------------------------------------------------------------------

struct Sayfalama {
  bool a3;
  int satir;
  int ilkSayfa;  // lines on page 1
};
class SayfalamaTest : public bordrotest::BordroTesti, public ::testing::WithParamInterface<Sayfalama> {};

TEST_P(SayfalamaTest, EachPageHoldsItsLinesAndEndsWithTheTotalsSoFar) {
  const Sayfalama k = GetParam();
  tabloYaz(bilgi, esitSatirlar(k.satir));
  auto r = rapor(k.a3, bilgi);
  r->run();
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("fldSiraNo")).size(), size_t(k.ilkSayfa));
  EXPECT_EQ(d.page(1).texts(QStringLiteral("fldSiraNo")).size(), size_t(k.satir - k.ilkSayfa));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldSiraNo")), QString::number(k.ilkSayfa + 1));
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldGelirlerToplamiToplami")),
            MGenel::FormatAmount(QVariant::fromValue(tl("100") * k.ilkSayfa)));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldGelirlerToplamiToplami")),
            MGenel::FormatAmount(QVariant::fromValue(tl("100") * k.satir)));
  // The A3 payroll keeps its indicator totals; the A4 payroll's total row adds up no indicator.
  if (k.a3)
    EXPECT_EQ(d.page(1).text(QStringLiteral("fldMaasGostergeEkGostergeToplami")),
              QStringLiteral("%1-%2").arg(1000 * k.satir).arg(100 * k.satir));
  else
    EXPECT_FALSE(d.page(1).has(QStringLiteral("fldMaasGostergeEkGostergeToplami")));
  EXPECT_FALSE(d.page(0).has(QStringLiteral("Field103"))) << "the closing sentence ends the last page";
  EXPECT_TRUE(d.page(1).has(QStringLiteral("Field103")));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldPageCount")), "2");
  EXPECT_FALSE(d.page(0).has(QStringLiteral("lblEksiTerfiToplami"))) << "hidden unless promotions alone";
  // The page's bands fit: the footer of the last page is on that page, nothing below the paper.
  for (int p = 0; p < d.count(); ++p) {
    for (const rpt::Item& i : d.page(p).items) {
      const rpt::TextItem* t = i.asText();
      if (!t) continue;
      EXPECT_LE(t->rect.bottom(), d.page(p).size.height()) << i.name.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kagitlar, SayfalamaTest,
                         ::testing::Values(Sayfalama{true, 28, 27}, Sayfalama{false, 20, 19}));

TEST_F(BordroRaporlari, AZeroAmountPrintsEmptyAndACountZero) {
  tabloYaz(bilgi, {{1, {{27, "0"}, {43, "12,5"}}}});
  auto r = rapor(true, bilgi);
  r->run();
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldGelirlerToplami")), "");
  EXPECT_EQ(p.text(QStringLiteral("fldKesintilerToplami")), "12,50");
  EXPECT_EQ(p.text(QStringLiteral("fldCocukSayisi_0_6")), "0");
  EXPECT_EQ(p.text(QStringLiteral("fldKidemYili")), "0");
  EXPECT_EQ(p.text(QStringLiteral("fldRaporToplami")), "") << "the sick days are not added up";
}

// ---- the title ----------------------------------------------------------------------------------

struct Baslik {
  bool a3;
  const char* liste;
  const char* beklenen;
};
class BaslikTest : public bordrotest::BordroTesti, public ::testing::WithParamInterface<Baslik> {};

TEST_P(BaslikTest, TheTitleListLosesItsLastPlus) {
  const Baslik k = GetParam();
  tabloYaz(bilgi, esitSatirlar(1));
  auto r = rapor(k.a3, bilgi, QString::fromUtf8(k.liste));
  r->run();
  EXPECT_EQ(r->document().page(0).text(QStringLiteral("LblBaslik")), QString::fromUtf8(k.beklenen));
}

INSTANTIATE_TEST_SUITE_P(Basliklar, BaslikTest,
                         ::testing::Values(Baslik{true, " Maaş + Fark +", "MAAŞ BORDROSU ( Maaş + Fark )"},
                                           Baslik{false, " Maaş + Fark +", "MAAŞ BORDROSU ( Maaş + Fark )"},
                                           Baslik{true, "", "MAAŞ BORDROSU ()"},
                                           Baslik{false, "", "MAAŞ BORDROSU ()"}));

// ---- promotions listed alone --------------------------------------------------------------------

class EksiTerfiTest : public bordrotest::BordroTesti, public ::testing::WithParamInterface<bool> {};

TEST_P(EksiTerfiTest, AFlaggedLinesStampDutyAndNetGoToTheirOwnRow) {
  tabloYaz(bilgi, {{1, {{27, "-140"}, {32, "1,5"}, {43, "10"}, {44, "-150"}, {57, "1"}}},
                   {2, {{27, "150"}, {32, "2"}, {43, "20"}, {44, "100"}, {57, "0"}}}});
  auto r = rapor(GetParam(), bilgi, QStringLiteral(" Terfi +"), true);
  r->run();
  const rpt::Page& p = r->document().page(0);
  EXPECT_TRUE(p.has(QStringLiteral("lblEksiTerfiToplami")));
  EXPECT_EQ(p.text(QStringLiteral("fldDamgaVergisiToplami")), "2,00");
  EXPECT_EQ(p.text(QStringLiteral("fldKesintilerToplamiToplami")), "28,50");
  EXPECT_EQ(p.text(QStringLiteral("fldNetEleGecenToplami")), "100,00");
  EXPECT_EQ(p.text(QStringLiteral("fldDamgaVergisiToplamiT")), "1,50");
  EXPECT_EQ(p.text(QStringLiteral("fldKesintilerToplamiToplamiT")), "1,50");
  EXPECT_EQ(p.text(QStringLiteral("fldNetEleGecenToplamiT")), "-150,00");
  EXPECT_EQ(p.text(QStringLiteral("fldGelirlerToplamiToplami")), "10,00") << "the gross keeps every line";
}

INSTANTIATE_TEST_SUITE_P(Kagitlar, EksiTerfiTest, ::testing::Values(true, false));

// ---- the A4 columns -----------------------------------------------------------------------------

TEST_F(BordroRaporlari, TheLastA4PairIsThePharmacyAndAllowanceBefore2022AndTheExemptionsFrom2022) {
  tabloYaz(bilgi, {{1, {{42, "4"}, {45, "5"}, {65, "6"}, {66, "7"}}}});
  auto eski = rapor(false, bilgi, {}, false, ustBilgi(QStringLiteral("2021")));
  eski->run();
  const rpt::Page& e = eski->document().page(0);
  EXPECT_EQ(e.text(QStringLiteral("LBL_ASGARI_DAMGA")), "");
  EXPECT_EQ(e.text(QStringLiteral("LBL_ASGARI_VERGI")), "Asgari Geçim İndirimi");
  EXPECT_EQ(e.text(QStringLiteral("fldİlacKefaletDiğer")), "4,00");
  EXPECT_EQ(e.text(QStringLiteral("fldOgi")), "5,00");
  auto yeni = rapor(false, bilgi, {}, false, ustBilgi(QStringLiteral("2022")));
  yeni->run();
  const rpt::Page& y = yeni->document().page(0);
  EXPECT_EQ(y.text(QStringLiteral("LBL_ASGARI_DAMGA")), "Asgari Dam İnd");
  EXPECT_EQ(y.text(QStringLiteral("LBL_ASGARI_VERGI")), "Asgari Ver İnd");
  EXPECT_EQ(y.text(QStringLiteral("fldİlacKefaletDiğer")), "6,00");
  EXPECT_EQ(y.text(QStringLiteral("fldOgi")), "7,00");
}

// The A3 payroll shows the minimum-wage exemptions as the A4 does from 2022, in the place of the
// allowance's column (income tax over stamp duty), so the page keeps its width; before 2022 the
// allowance's column stays.
TEST_F(BordroRaporlari, TheA3ShowsTheExemptionsFrom2022InTheAllowancesPlace) {
  tabloYaz(bilgi, {{1, {{31, ""}, {45, "5"}, {65, "180,95"}, {66, "4.211,33"}}},
                   {2, {{31, "12,40"}, {65, "180,95"}, {66, "4.198,93"}}}});
  auto eski = rapor(true, bilgi, {}, false, ustBilgi(QStringLiteral("2021")));
  eski->run();
  const rpt::Page& e = eski->document().page(0);
  EXPECT_EQ(e.text(QStringLiteral("lblOgi")), "Asgari Geçim İndirimi");
  EXPECT_EQ(e.text(QStringLiteral("fldOgi")), "5,00");
  EXPECT_FALSE(e.has(QStringLiteral("LBL_ASGARI_DAMGA")));
  auto yeni = rapor(true, bilgi, {}, false, ustBilgi(QStringLiteral("2025")));
  yeni->run();
  const rpt::Page& y = yeni->document().page(0);
  EXPECT_FALSE(y.has(QStringLiteral("lblOgi")));
  for (const rpt::Item& i : y.items) {
    if (const rpt::TextItem* t = i.asText()) {
      EXPECT_NE(t->text, "Asgari Geçim İndirimi") << i.name.toStdString();
    }
  }
  EXPECT_EQ(y.text(QStringLiteral("LBL_ASGARI_VERGI")), "Asgari Ver İnd");
  EXPECT_EQ(y.text(QStringLiteral("LBL_ASGARI_DAMGA")), "Asgari Dam İnd");
  // Person 1's tax was covered by the exemption: the tax exempted and the stamp duty exempted show.
  const auto metinler = [&](const QString& ad) {
    QStringList l;
    for (const rpt::TextItem* t : y.texts(ad)) l << t->text;
    return l;
  };
  EXPECT_EQ(metinler(QStringLiteral("fldOgi")), (QStringList{"4.211,33", "4.198,93"}));
  EXPECT_EQ(metinler(QStringLiteral("fldAsgariDamgaIstisnasi")), (QStringList{"180,95", "180,95"}));
  EXPECT_EQ(y.text(QStringLiteral("fldOgiToplami")), "8.410,26");
  EXPECT_EQ(y.text(QStringLiteral("fldAsgariDamgaIstisnasiToplami")), "361,90");
  // In the allowance's column: the same left edge and width, the page no wider.
  const auto yer = [](const rpt::Page& p, const QString& ad) {
    for (const rpt::Item& i : p.items)
      if (i.name == ad) return i.asText()->rect;
    return QRect();
  };
  EXPECT_EQ(yer(y, QStringLiteral("fldOgi")).left(), yer(e, QStringLiteral("fldOgi")).left());
  EXPECT_EQ(yer(y, QStringLiteral("fldOgi")).width(), yer(e, QStringLiteral("fldOgi")).width());
  EXPECT_EQ(yer(y, QStringLiteral("fldNetEleGecen")), yer(e, QStringLiteral("fldNetEleGecen")));
  mvx::test::BelgeyiDenetle(*yeni, rpt::A3);
}

TEST_F(BordroRaporlari, Check1AddsCompensationsFiveToTenToTheA4ExtraPayment) {
  tabloYaz(bilgi, {{1, {{59, "10"}, {64, "2,5"}}}});
  auto bos = rapor(false, bilgi);
  bos->run();
  EXPECT_EQ(bos->document().page(0).text(QStringLiteral("fldEkOdeme")), "10,00");
  auto ile = rapor(false, bilgi, {}, false, ustBilgi(), true);
  ile->run();
  EXPECT_EQ(ile->document().page(0).text(QStringLiteral("fldEkOdeme")), "12,50");
  EXPECT_EQ(ile->document().page(0).text(QStringLiteral("fldEkOdemeToplami")), "12,50");
}

TEST_F(BordroRaporlari, TheA3PrintsGrossAndNetAsTheGridHoldsThem) {
  // Column 61 (the state health premium) adds nothing to gross or net.
  tabloYaz(bilgi, {{1, {{27, "1000"}, {44, "800"}, {61, "150"}, {24, "1"}, {60, "2"}, {25, "3"}, {59, "4"},
                        {41, "5"}, {56, "6"}}}});
  auto r = rapor(true, bilgi);
  r->run();
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldGelirlerToplami")), "1.000,00");
  EXPECT_EQ(p.text(QStringLiteral("fldNetEleGecen")), "800,00");
  EXPECT_EQ(p.text(QStringLiteral("fldYabanciDilMakamTayin")), "3,00");
  EXPECT_EQ(p.text(QStringLiteral("fldLojmanTazminati")), "7,00");
  EXPECT_EQ(p.text(QStringLiteral("fldNafakaKesintisi")), "11,00");
}

// ---- the closing sentence and the approvals -----------------------------------------------------

TEST_F(BordroRaporlari, TheClosingSentenceCountsPersonsAndSaysTheGrossInWords) {
  // Person 1 on two lines (normal month and a difference), person 2 on one.
  tabloYaz(bilgi, {{1, {{27, "1000"}}}, {1, {{27, "234,56"}}}, {2, {{27, "0"}}}});
  BordroUstBilgisi u = ustBilgi();
  u.onaylar.slotlar[0] = {QStringLiteral("DÜZENLEYEN"), QStringLiteral("AYŞE KAYA"), QStringLiteral("Memur")};
  u.onaylar.slotlar[1] = {QStringLiteral("İTA AMİRİ"), QStringLiteral("ALİ VELİ"), QStringLiteral("Müdür")};
  u.onaylar.sayi = 2;
  auto r = rapor(true, bilgi, QStringLiteral(" Maaş + Fark +"), false, u);
  r->run();
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("Field103")),
            "Kurumumuzda     2     adet personelin     2026     MART     ayına ait istihkaklarının toplamı "
            "yukarda gösterildiği üzere   #BİNİKİYÜZOTUZDÖRT#TL#ELLİALTI#Krş   tahakkuk ettirilmiştir.");
  EXPECT_EQ(p.text(QStringLiteral("Field90")), "DÜZENLEYEN");
  EXPECT_EQ(p.text(QStringLiteral("TxtMutemetAdi")), "AYŞE KAYA");
  EXPECT_EQ(p.text(QStringLiteral("Field91")), "İTA AMİRİ") << "the second ticked block in the second place";
  EXPECT_EQ(p.text(QStringLiteral("TxtTahakkukUnvani")), "Müdür");
  EXPECT_EQ(p.text(QStringLiteral("Field96")), "") << "every line is written, also when empty";
  EXPECT_EQ(p.text(QStringLiteral("fldOnay41")), "");
  EXPECT_EQ(p.text(QStringLiteral("TxtKurumAdi")), "ÖRNEK İLKOKULU");
  EXPECT_EQ(p.text(QStringLiteral("fldAy")), "MART");
  EXPECT_EQ(p.text(QStringLiteral("fldYil")), "2026");
  EXPECT_EQ(p.text(QStringLiteral("fldTabanAylikKatsayisi")), "12,500000");
}

TEST(DisaAktarmaAdi, IsTheMonthsNameAndGenelMaasBordrosu) {
  EXPECT_EQ(DisaAktarmaAdi(1), "OCAKGenelMaasBordrosu");
  EXPECT_EQ(DisaAktarmaAdi(13), "FARK 1GenelMaasBordrosu");
}

// ---- the header read from the month -------------------------------------------------------------

TEST_F(BordroRaporlari, TheHeaderComesFromTheMonthsConstantsAndCompensationNames) {
  // The coefficients of January 2025 with their six decimals; an empty one prints as 0.
  durum().BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Taban_Aylik_Katsayi = 15.848415, "
                                          "Sb_Maas_Katsayisi = 1.012556, Sb_Gucluk_Katsayisi = NULL, Sb_Mutemet_Adi = 'AYŞE', "
                                          "Sb_Mutemet_Soyadi = 'O''NEİL' WHERE Sb_Ay = 3"));
  durum().BordroDb.execute(QStringLiteral("UPDATE Sabit_Tazminat_Isimleri SET Sb_Tazminat_Adi = 'EĞİTİM' "
                                          "WHERE Sb_Ay = 3 AND Sb_Taz_Sira = 3"));
  const BordroUstBilgisi u = UstBilgileriOku(durum().donem, {}, QStringLiteral("ArGenelMaasBordrosuA4:General(ReadStables)"));
  EXPECT_EQ(u.tabanAylikKatsayisi, "15,848415");
  EXPECT_EQ(u.maasKatsayisi, "1,012556");
  EXPECT_EQ(u.yanOdemeKatsayisi, "0,000000");
  durum().BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Gucluk_Katsayisi = 0.321115 WHERE Sb_Ay = 3"));
  EXPECT_EQ(UstBilgileriOku(durum().donem, {}, QString()).yanOdemeKatsayisi, "0,321115");
  EXPECT_EQ(u.mutemetAdi, "AYŞE O'NEİL");
  EXPECT_EQ(u.tazminat3Adi, "EĞİTİM");
  EXPECT_EQ(u.ayAdi, "MART");
  tabloYaz(bilgi, esitSatirlar(1));
  auto r = rapor(false, bilgi, {}, false, u);
  r->run();
  EXPECT_EQ(r->document().page(0).text(QStringLiteral("lblHizmetTazminati")), "EĞİTİM");
}

TEST_F(BordroRaporlari, AHeaderThatCannotBeReadNamesTheLayoutsStep) {
  mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("ALTER TABLE Sabit_Bilgiler RENAME TO Sabit_Bilgiler_Eski"));
  try {
    UstBilgileriOku(durum().donem, {}, QStringLiteral("ArGenelMaasBordrosu:General(ReadStables)"));
    FAIL() << "no error";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.rutin(), "ArGenelMaasBordrosu:General(ReadStables)");
  }
}

// ---- the list run and whole documents -----------------------------------------------------------

struct Acilis {
  const char* acan;
  bool maas, kistel, fark, terfi;
};
class AcilisTest : public ::testing::TestWithParam<Acilis> {};

TEST_P(AcilisTest, TheOpenerPresetsTheKinds) {
  const Acilis k = GetParam();
  const BordroSecenekleri s = GenelMaasBordrosu::AcilisSecenekleri(QString::fromLatin1(k.acan));
  EXPECT_EQ(s.maas, k.maas);
  EXPECT_EQ(s.kistel, k.kistel);
  EXPECT_EQ(s.fark, k.fark);
  EXPECT_EQ(s.terfi, k.terfi);
  EXPECT_FALSE(s.a3) << "A4 at first";
}

INSTANTIATE_TEST_SUITE_P(Acanlar, AcilisTest,
                         ::testing::Values(Acilis{"frmFarkMaas", false, false, true, false},
                                           Acilis{"Form_Kistel_Hesabi", false, true, false, false},
                                           Acilis{"Terfi", false, false, false, true},
                                           Acilis{"frmGenelMaasBordrosu", true, false, false, false},
                                           Acilis{"Form_Maas_Hesabi", true, false, false, false}));

// A small month: a normal month with two difference periods, a partial month, a promoted person
// paid two promotion differences.
class BordroBelgesi : public bordrotest::BordroTesti, public ::testing::WithParamInterface<bool> {
 protected:
  void kucukAy() {
  auto p = [](const char* c) { return QVariant::fromValue(tl(c)); };
  // A full month's earnings and state shares, each scaled to the row's gross with the child
  // benefit taking what the rounding leaves, so that the components add up to the gross and the
  // deductions (the taxes, the shares and the dues) to the deductions total as the engine's do.
  auto maas = [&](const char* brut, const char* gv, const char* dv, const char* emekli, const char*, const char*) {
    const std::pair<const char*, const char*> kazanclar[] = {
        {"Per_TabanAylik", "9845.66"},          {"Per_Tutar", "16542.37"},      {"Per_EkTutar", "3625.00"},
        {"Per_KidemAylik", "498.75"},           {"Per_EmekliKesenekDevlet", "5254.12"}, {"Per_IsGuclugu", "2891.40"},
        {"Per_EgitimTazminati", "7450.00"},     {"Per_AileYardimi", "1468.93"}, {"Per_SaglikPrimiDevlet", "1250.00"}};
    const Para b = tl(brut);
    const double oran = b.toDouble() / 49438.73;
    QVariantMap v;
    Para toplam;
    for (const auto& [sutun, tam] : kazanclar) {
      const Para x = Para::fromDoubleBankers(tl(tam).toDouble() * oran).roundHalfAwayFromZero(2);
      v.insert(QString::fromLatin1(sutun), QVariant::fromValue(x));
      toplam += x;
    }
    v.insert(QStringLiteral("Per_CocukYardimi"), QVariant::fromValue(b - toplam));
    const Para kesinti = tl(gv) + tl(dv) + tl(emekli) + tl("312.60") + v.value("Per_EmekliKesenekDevlet").value<Para>() +
                         v.value("Per_SaglikPrimiDevlet").value<Para>();
    v.insert(QStringLiteral("Per_GELIRLERTOPLAMI"), QVariant::fromValue(b));
    v.insert(QStringLiteral("Per_AylikGVmatrahi"), p("31250.40"));
    v.insert(QStringLiteral("Per_GelirVergisi"), p(gv));
    v.insert(QStringLiteral("Per_DamgaVergisi"), p(dv));
    v.insert(QStringLiteral("Per_EmekliKesenekPersonel"), p(emekli));
    v.insert(QStringLiteral("Per_SendikaAidati"), p("312.60"));
    v.insert(QStringLiteral("Per_KESINTILERTOPLAMI"), QVariant::fromValue(kesinti));
    v.insert(QStringLiteral("Per_Net"), QVariant::fromValue(b - kesinti));
    v.insert(QStringLiteral("Per_AsgariDamgaIstisnasi_DV"), p("197.38"));
    v.insert(QStringLiteral("Per_AsgariVergiIstisnasi_GV"), p("3315.70"));
    return v;
  };
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_Bu_Ay_Rapor_Gun", 2}});
  sonucEkle(1, 3, maas("48689.61", "4687.56", "369.55", "3940.59", "9310.30", "39379.31"), QStringLiteral("Personel_Aylik_Hesap"));
  sonucEkle(1, 13, maas("1250.00", "187.50", "9.49", "101.20", "298.19", "951.81"), QStringLiteral("Personel_Aylik_Hesap"));
  sonucEkle(1, 14, maas("980.40", "147.06", "7.44", "79.35", "233.85", "746.55"), QStringLiteral("Personel_Aylik_Hesap"));
  kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("KARAOĞLU"), {{"Per_MedeniHal", QStringLiteral("Bekar")},
                                                              {"Per_CocukSayisi_0_6", 0}, {"Per_CocukSayisi_7_18", 0}});
  sonucEkle(2, 3, maas("21540.10", "2154.01", "163.49", "1743.26", "4060.76", "17479.34"), QStringLiteral("Personel_Kistel"));
  kisiEkle(3, QStringLiteral("MEHMET"), QStringLiteral("DEMİR"), {{"Per_TerfiOldu", 1}, {"Per_Gorev", QStringLiteral("Müdür Yardımcısı")}});
  sonucEkle(3, 3, maas("52110.25", "5211.03", "395.52", "4217.35", "10136.50", "41973.75"), QStringLiteral("Personel_Aylik_Hesap"));
  for (int sira : {1, 2})
    terfiEkle(3, {{"Per_TerfiSira", sira}, {"Per_Hesaplanan_Ay", sira}, {"Per_Hesaplanan_Yil", 2026},
                  {"Per_Toplam", p("812.40")}, {"Per_Tutar", p("640.10")}, {"Per_EkTutar", p("172.30")},
                  {"Per_GelirVergisi", p("121.86")}, {"Per_DamgaVergisi", p("6.17")}, {"Per_Emeklilik_15", p("69.05")},
                  {"Per_KesintiToplami", p("197.08")}, {"Per_Net", p("615.32")}, {"Per_Eski_Derecesi", 8},
                  {"Per_Eski_Kademesi", 2}, {"Per_Yeni_Derecesi", 7}, {"Per_Yeni_Kademesi", 1},
                  {"Per_Eski_Emekli_Derecesi", 7}, {"Per_Eski_Emekli_Kademesi", 1}, {"Per_Yeni_Emekli_Derecesi", 6},
                  {"Per_Yeni_Emekli_Kademesi", 3}, {"Per_Fiili_Gost_Farki", 20}, {"Per_Fiili_EkGost_Farki", 0},
                  {"Per_Emekli_Gost_Farki", 30}, {"Per_Emekli_EkGost_Farki", 0}, {"Per_Kidem_Yili_Farki", 0}});
  }

  void SetUp() override {
    BordroTesti::SetUp();
    kucukAy();
    satirEkle(durum().BordroDb, QStringLiteral("Personel_Terfi_Bilgileri"),
              {{"Per_Sira_No", 3}, {"Per_Terfi_Kodu", QStringLiteral("T")}, {"Per_MaastaHesapla", true},
               {"Per_YDerece", 7}, {"Per_YKademe", 1}, {"Per_YGosterge", 1340}, {"Per_YEkgosterge", 2200},
               {"Per_YEmekli_Derece", 6}, {"Per_YEmekli_Kademe", 3}, {"Per_YEmekli_Gosterge", 1430},
               {"Per_YEmekli_Ekgosterge", 0}, {"Per_YKidemYili", 10}});
    durum().SabitDb.execute(QStringLiteral("DELETE FROM ListeBilgileri WHERE ListeAdi = 'frmGenelMaasBordrosu'"));
    satirEkle(durum().SabitDb, QStringLiteral("ListeBilgileri"),
              {{"ListeAdi", QStringLiteral("frmGenelMaasBordrosu")}, {"ListeAltSira", 0}, {"ListeNushaSayisi", 1},
               {"ListeOnay1", true}, {"ListeOnay2", true}, {"ListeOnay3", true}, {"ListeOnay4", false},
               {"ListeOnay5", false}});
    durum().BordroDb.execute(
        QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ?, SB_ONAY2 = ?, SB_ONAY3 = ? WHERE Sb_Ay = 3"),
        {QStringLiteral("DÜZENLEYEN").leftJustified(30) + QStringLiteral("AYŞE KAYA").leftJustified(30) +
             QStringLiteral("Şef"),
         QStringLiteral("TAHAKKUK MEMURU").leftJustified(30) + QStringLiteral("VELİ ÖZ").leftJustified(30) +
             QStringLiteral("Memur"),
         QStringLiteral("İTA AMİRİ").leftJustified(30) + QStringLiteral("HASAN ÇELİK").leftJustified(30) +
             QStringLiteral("Okul Müdürü")});
  }
};

TEST_P(BordroBelgesi, ASmallMonthPrintsAsReviewed) {
  const bool a3 = GetParam();
  GenelMaasBordrosu liste(durum().donem);
  liste.personelYukle();
  liste.secenekler().fark = true;
  liste.secenekler().farkNolari = {1, 2};
  liste.secenekler().kistel = true;
  liste.secenekler().terfi = true;
  liste.secenekler().a3 = a3;
  mvx::liste::KayitliIlerleme ilerleme;
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  EXPECT_EQ(liste.bilgi().maxRows(), 7) << "1: normal + 2 differences; 2: partial; 3: normal + 2 promotions";
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 1);
  EXPECT_EQ(d.page(0).text(QStringLiteral("LblBaslik")), "MAAŞ BORDROSU ( Maaş + Kistel + Fark + Terfi )");
  EXPECT_TRUE(d.page(0).text(QStringLiteral("Field103")).startsWith(QLatin1String("Kurumumuzda     3     adet")));
  // What the gross total adds up to, by hand: the seven lines' gross.
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldGelirlerToplamiToplami")), "126.195,16");
  QStringList dokmeyenler;
  // The A4 payroll's identity numbers print at its floor of 5 points: their column gives up room
  // to the name.
  for (const QString& s : rpt::numbersNotFitting(d))
    if (s.contains(QLatin1String(" Detail ")) && (a3 || !s.contains(QLatin1String(" fldVergiNo ")))) dokmeyenler << s;
  EXPECT_EQ(dokmeyenler, QStringList()) << "every amount of a line fits its box";
  if (a3) {
    // The year's base of the months before: the A3 heading says so, as large as its neighbour's.
    const rpt::TextItem* yillik = d.page(0).texts(QStringLiteral("lblYillikVergiMatrahi")).front();
    const rpt::TextItem* aylik = d.page(0).texts(QStringLiteral("lblAylikVergiMatrahi")).front();
    EXPECT_EQ(yillik->text, "Yıllık Vergi Matrahı (önceki aylar)");
    EXPECT_EQ(yillik->fit, rpt::Fit::Whole);
    EXPECT_GE(yillik->font.size, aylik->font.size);
  }
  const rpt::GoldenResult g = rpt::compareGolden(
      d.dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/%1.txt").arg(a3 ? "ArGenelMaasBordrosu" : "ArGenelMaasBordrosuA4"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kagitlar, BordroBelgesi, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "A3" : "A4"; });

TEST_F(BordroRaporlari, NoLineToPrintShowsNothing) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"));
  GenelMaasBordrosu liste(durum().donem);
  liste.personelYukle();
  mvx::liste::KayitliIlerleme ilerleme;
  EXPECT_EQ(liste.calistir(ilerleme), nullptr);
}

// The exports of the preview: PDF, spreadsheet and word-processor files of a whole payroll. With
// MVX_CIKTI_KLASORU set the files stay in that folder for a look.
TEST_P(BordroBelgesi, ExportsToEveryFormat) {
  GenelMaasBordrosu liste(durum().donem);
  liste.personelYukle();
  liste.secenekler().fark = true;
  liste.secenekler().farkNolari = {1, 2};
  liste.secenekler().kistel = true;
  liste.secenekler().terfi = true;
  liste.secenekler().a3 = GetParam();
  mvx::liste::KayitliIlerleme ilerleme;
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  QTemporaryDir gecici;
  const QString klasor = qEnvironmentVariableIsSet("MVX_CIKTI_KLASORU") ? qEnvironmentVariable("MVX_CIKTI_KLASORU")
                                                                       : gecici.path();
  for (const rpt::ExportFormat& f : rpt::exportFormats()) {
    const QString yol = QStringLiteral("%1/%2.%3").arg(klasor, r->name(), f.extension);
    QString hata;
    ASSERT_TRUE(f.write(r->document(), yol, &hata)) << hata.toStdString();
    EXPECT_GT(QFileInfo(yol).size(), 1000) << yol.toStdString();
  }
}

// A large institution's totals (eight-digit sums) print whole on both papers: lines of the largest
// amounts a column holds (five digits, six in the gross, deductions and net). The A3 payroll prints
// them at their own size; the A4 one may set the last column's (which has no neighbour to spread
// into) at its floor of 5 points (held by the type check of every run).
TEST_P(BordroBelgesi, TotalsOfALargeInstitutionFitTheirBoxes) {
  QMap<int, QString> hucreler = {{27, "999999,90"}, {43, "976543,19"}, {44, "358024,68"},
                                 {46, "358024,68"}, {62, "99999,99"}, {66, "88888,88"}};
  for (int kazanc : {14, 18, 19, 20, 21, 22, 23, 24, 25, 26}) hucreler.insert(kazanc, QStringLiteral("99999,99"));
  for (int kesinti : {31, 33, 34, 35, 36, 37, 38, 39, 40, 41}) hucreler.insert(kesinti, QStringLiteral("87654,32"));
  QList<ElleSatir> satirlar;
  for (int i = 1; i <= 19; ++i) satirlar.append({i, hucreler});
  tabloYaz(bilgi, satirlar);
  auto r = rapor(GetParam(), bilgi);
  r->run();
  EXPECT_EQ(r->document().page(0).text(QStringLiteral("fldGelirlerToplamiToplami")), "18.999.998,10");
  QStringList toplamlar;
  for (const QString& s : rpt::numbersNotFitting(r->document()))
    if (!s.contains(QLatin1String(" Detail ")) && (GetParam() || s.endsWith(QLatin1String("###")))) toplamlar << s;
  EXPECT_EQ(toplamlar, QStringList());
}

// A full page of the longest a month prints, on either paper: the longest real name (31
// capitals) and a long duty title, an institution's name of 40 characters, the marital status
// "Bekar(Boş)", five-digit amounts in every column, a six-digit gross, tax base, deductions and
// net, a seven-digit yearly tax base, and the indicator totals of a page's lines. Each payroll is
// laid out in its paper's printable room: nothing under its type floor (6 points on A3, 5 on A4;
// the type-size check of every run), nothing cut, nothing over a rule or a neighbour.
TEST_P(BordroBelgesi, AFullPageOfTheLongestNamesAndAmountsPrintsWholeAtItsTypeFloor) {
  const bool a3 = GetParam();
  const QMap<int, QString> hucreler = {
      {bKimlikNo, "12345678901"}, {bSaymanlikNo, "123456789"}, {bMedeniHal, "Bekar(Boş)"}, {bCocuk0_6, "3"},
      {bCocuk7_18, "4"}, {bDereceKademe, "1/4"}, {bGostergeMetni, "1500-3600"}, {bEmekliDereceKademe, "1/4"},
      {bEmekliGostergeMetni, "1500-3600"}, {bGosterge, "1500"}, {bEkGosterge, "3600"}, {bEmekliGosterge, "1500"},
      {bEmekliEkGosterge, "3600"}, {bKidemYili, "30"}, {bRapor, "30"}, {bTabanAylik, "21345,67"},
      {bGostergeTutari, "2085"}, {bEkGostergeTutari, "5004"}, {bKidemAylik, "695"}, {bEmekliDevletKurum, "12345,67"},
      {bSaglikDevlet, "6543,21"}, {bGirisArtis, "23456,78"}, {bYanOdeme, "4321,09"}, {bHizmetTazminati, "34567,89"},
      {bOzelHizmetTazminati, "45678,90"}, {bOzellestirmeFarki, "9876,54"}, {bDilMakamTayin, "8765,43"},
      {bIlaveOdeme, "56789,01"}, {bAileCocuk, "3456,78"}, {bGelirlerToplami, "247276,64"},
      {bYillikMatrah, "1987654,32"}, {bVergiIndirimi, "21345,67"}, {bAylikMatrah, "225930,97"},
      {bGelirVergisi, "54321,09"}, {bDamgaVergisi, "1234,56"}, {bEmekliDevletKesinti, "12345,67"},
      {bEmekliKisi, "9876,54"}, {bSaglikKisi, "4938,27"}, {bGirisArtisKesinti, "23456,78"},
      {bLojmanKesinti, "3456,78"}, {bSendikaAidati, "987,65"}, {bIlksan, "432,10"}, {bAskerlik, "12345,67"},
      {bIcra, "34567,89"}, {bNafaka, "23456,78"}, {bDigerKesinti, "1234,56"}, {bIlac, "123,45"},
      {bKesintilerToplami, "194321"}, {bNet, "52955,64"}, {bAsgariDamga, "250,70"}, {bAsgariVergi, "4211,33"}};
  const int n = a3 ? ArGenelMaasBordrosu::kGrupSatirSayisi : ArGenelMaasBordrosuA4::kGrupSatirSayisi;
  QList<ElleSatir> satirlar;
  for (int i = 1; i <= n; ++i) satirlar.append({i, hucreler});
  tabloYaz(bilgi, satirlar);
  for (int r = 1; r <= n; ++r) {
    bilgi.setText(r, bAdiSoyadi, mvx::test::EnUzunAdSoyad());
    bilgi.setText(r, bGorevi, mvx::test::EnUzunGorev());
  }
  BordroUstBilgisi u = ustBilgi();
  u.kurumAdi = mvx::test::EnUzunKurumAdi();
  auto r = rapor(a3, bilgi, QStringLiteral(" Maaş +"), false, u);
  r->run();
  ASSERT_EQ(r->document().count(), 1);
  const rpt::Page& p = r->document().page(0);
  // n lines of 247.276,64: 27 of them 6.676.469,28, 19 of them 4.698.256,16.
  EXPECT_EQ(p.text(QStringLiteral("fldGelirlerToplamiToplami")), a3 ? "6.676.469,28" : "4.698.256,16");
  if (a3) {
    EXPECT_EQ(p.text(QStringLiteral("fldMaasGostergeEkGostergeToplami")), "40500-97200");
    EXPECT_EQ(p.text(QStringLiteral("fldYillikVergiMatrahiToplami")), "53.666.666,64");
  }
  EXPECT_EQ(p.text(QStringLiteral("fldAdiSoyadi")), mvx::test::EnUzunAdSoyad());
  mvx::test::BelgeyiDenetle(*r, a3 ? rpt::A3 : rpt::A4, mvx::test::BelgeninYaziTabani(r->name()).enKucuk);
  // The A3 payroll prints every amount at its own size; the A4 one sets them at its floor.
  if (a3) { EXPECT_EQ(rpt::numbersNotFitting(r->document()), QStringList()); }
  // No text of a line over another: the name and the duty over the child counts or each other.
  EXPECT_EQ(rpt::textsOverprinting(r->document(), {QStringLiteral("Detail")}), QStringList());
}
