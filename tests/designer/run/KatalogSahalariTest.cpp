// The per-person fields of deductions, garnishment files, languages, lodging, sick days, union and
// promotion, and the report-end totals over them, placed from the template's catalogue in a
// design, run for the month and printed: every value checked against figures worked by hand.
//
// Two persons of January 2026:
//   1 Ayşe Çelik  special deduction 3: 125,50; garnishment files 1 (Ankara 2. İcra, 2026/145,
//                 3.600,00 deducted in all) and 2 (500,00 in all); languages B and A1; lodging of
//                 90 m² with a deduction of 180,00 (2,00 a m²); 3 sick days this month, 10 in all;
//                 union "Eğitim-Sen" (code 1) no. A-77; promotion T on 05.04.2026; additional
//                 indicator 1600 (housing band 1); extra lessons of the older layout: 80,00 of
//                 kind 2, at most 15 hours. Salary row: language allowances 300,00 (B) and
//                 150,00 (A1), housing 250,00, union dues 45,10, garnishment 1.200,00.
//   2 Veli Öz     special deductions 3: 74,50 and 20: 40,00; language A1; no lodging, no sick day;
//                 union "Türk Eğitim-Sen" (code 2) no. T-5; no promotion; additional indicator 3000
//                 (housing band 2); no extra-lesson row, at most 10 hours. Salary row: language allowance 200,00 (A1), housing 400,00,
//                 union dues 30,00.

#include <QDir>
#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynOrnekleri.h"
#include "designer/run/ActiveReport5.h"
#include "platform/report/Export.h"
#include "support/BelgeDenetimi.h"
#include "support/SatirEkle.h"

namespace {

using namespace Dizayn;
using namespace Dizayn::Calisma;
namespace ornek = mvx::test::dizayn;

const QString kTutar = QStringLiteral("#,##0.00");
const QString kSayi = QStringLiteral("#,##0");

// A detail column: the catalogue number, its heading, its width and its picture.
struct DetaySutunu {
  qint32 no;
  const char* baslik;
  int genislik;
  const QString& resim;
};
const QString kYok;

const DetaySutunu kDetay[] = {
    {1002, "Adı Soyadı", 1250, kYok},         {1080, "Öz.Kes.3", 750, kTutar},     {1097, "Öz.Kes.20", 850, kTutar},
    {1112, "1. İcra Dairesi", 1150, kYok},    {1113, "Dosya No", 800, kYok},       {1119, "Kesilen", 800, kTutar},
    {1110, "İcra Kes.", 800, kTutar},         {1138, "Dil 1", 450, kYok},          {1139, "Dil 2", 450, kYok},
    {1144, "Dil Gös.", 650, kSayi},           {1038, "Lojman", 650, kYok},         {1059, "m²", 400, kSayi},
    {1060, "Loj.Kes.", 700, kTutar},          {1058, "m² Kes.", 600, kTutar},      {1061, "Rapor", 500, kSayi},
    {1062, "Top.Rp.", 600, kSayi},            {1064, "Sendika", 1250, kYok},       {1065, "Üye No", 600, kYok},
    {1252, "Terfi Türü", 1450, kYok},         {1256, "Terfi Tarihi", 900, kYok},
};

// The report-end totals printed in the report footer, in two columns of label and value.
const qint32 kRaporSonu[] = {3213, 3274, 3230, 3291, 3210, 4143, 3175, 3177, 4073, 4075, 3157, 3158,
                             4055, 4056, 3191, 3293, 3294, 3192, 3193, 4132, 4133, 3296, 3297, 3306,
                             3309, 3001};

class KatalogSahalariTesti : public mvx::test::CalismaOrtami {
 protected:
  void SetUp() override {
    CalismaOrtami::SetUp();
    kisiler();
    dizayn();
    calistir(istek(1, {1, 2}));
    liste_ = std::make_unique<ActiveReport5>(calisma(), 1);
    liste_->run();
  }

  void kisiler() {
    using mvx::test::tabloyaSatirEkle;
    kisi(1, QStringLiteral("Ayşe"), QStringLiteral("Çelik"),
         {{QStringLiteral("Per_YabanciDil_Gosterge"), QStringLiteral("B")},
          {QStringLiteral("Per_YabanciDil_Gosterge2"), QStringLiteral("A1")},
          {QStringLiteral("Per_Lojman_Tazminati_Var"), true}, {QStringLiteral("Per_LojmanM2"), 90},
          {QStringLiteral("Per_Lojman_Kes"), 180.0}, {QStringLiteral("Per_Bu_Ay_Rapor_Gun"), 3},
          {QStringLiteral("Per_Toplam_Rapor_Gun"), 10}, {QStringLiteral("Per_Heyet_Rapor_Gun"), 0},
          {QStringLiteral("Per_Sendika_Adi"), QStringLiteral("Eğitim-Sen")}, {QStringLiteral("Per_Sendika_No"), QStringLiteral("A-77")},
          {QStringLiteral("Per_EkGosterge"), 1600}, {QStringLiteral("Per_Max_Ekders_Saat"), 15}});
    kisi(2, QStringLiteral("Veli"), QStringLiteral("Öz"),
         {{QStringLiteral("Per_YabanciDil_Gosterge"), QStringLiteral("A1")}, {QStringLiteral("Per_Lojman_Tazminati_Var"), false},
          {QStringLiteral("Per_Sendika_Adi"), QStringLiteral("Türk Eğitim-Sen")}, {QStringLiteral("Per_Sendika_No"), QStringLiteral("T-5")},
          {QStringLiteral("Per_EkGosterge"), 3000}, {QStringLiteral("Per_Max_Ekders_Saat"), 10}});
    sonuc(1, {{QStringLiteral("Per_DilTazminati1"), 300.0}, {QStringLiteral("Per_DilTazminati2"), 150.0},
              {QStringLiteral("Per_KisaVadeliDevlet"), 250.0}, {QStringLiteral("Per_SendikaAidati"), 45.1},
              {QStringLiteral("Per_Icra"), 1200.0}});
    sonuc(2, {{QStringLiteral("Per_DilTazminati1"), 200.0}, {QStringLiteral("Per_KisaVadeliDevlet"), 400.0},
              {QStringLiteral("Per_SendikaAidati"), 30.0}});

    for (const auto& [kisi, no, tutar] : {std::tuple(1, 3, 125.5), std::tuple(2, 3, 74.5), std::tuple(2, 20, 40.0)})
      tabloyaSatirEkle(bordro(), QStringLiteral("Personel_OzelKesinti"),
                       {{QStringLiteral("Per_Sira_No"), kisi}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_Ozel_Kes_No"), no},
                        {QStringLiteral("Per_OzelKesinti_Tutari"), tutar}});
    tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Icra"),
                     {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_Icra_No"), 1},
                      {QStringLiteral("Per_Icra_DaiKod"), QStringLiteral("06.02")},
                      {QStringLiteral("Per_Icra_Dairesi"), QStringLiteral("Ankara 2. İcra")},
                      {QStringLiteral("Per_Icra_Dosya_No"), QStringLiteral("2026/145")}, {QStringLiteral("Per_Toplam_Tutar"), 12000.0},
                      {QStringLiteral("Per_Taksit_Sayisi"), QStringLiteral("10")}, {QStringLiteral("Per_Taahhut_Tutari"), 1200.0},
                      {QStringLiteral("Per_Bu_Ay_Kesilen"), 1200.0}, {QStringLiteral("Per_Toplam_Kesilen"), 3600.0}});
    tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Icra"),
                     {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_Icra_No"), 2},
                      {QStringLiteral("Per_Icra_Dairesi"), QStringLiteral("İzmir 1. İcra")},
                      {QStringLiteral("Per_Toplam_Kesilen"), 500.0}});
    tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EkDers"),
                     {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_EkdersUcreti2"), 80.0}});
    tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"),
                     {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Terfi_Kodu"), QStringLiteral("T")},
                      {QStringLiteral("Per_Terfi_Tar_Fiili"), QStringLiteral("05.04.2026")}});

    // The month's language indicators (A1 1500, B 600) and housing bands (1: up to 2199, 2: 2200 to 3600).
    bordro().execute(QStringLiteral(
        "UPDATE Sabit_Bilgiler SET Sb_YabanciDil_Gostergesi1 = 1500, Sb_YabanciDil_Gostergesi2 = 600 WHERE Sb_Ay = 1"));
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Lojman_Tazminatlari WHERE Sb_Ay = 1"));
    for (const auto& [key, bas, bit] : {std::tuple(1, 0, 2199), std::tuple(2, 2200, 3600)})
      tabloyaSatirEkle(bordro(), QStringLiteral("Sabit_Lojman_Tazminatlari"),
                       {{QStringLiteral("Sb_Ay"), 1}, {QStringLiteral("Sb_Key"), key}, {QStringLiteral("Sb_Baslangic_EkGosterge"), bas},
                        {QStringLiteral("Sb_Bitis_EkGosterge"), bit}, {QStringLiteral("Sb_Tutar"), 0.0}});
    sabit().execute(QStringLiteral("DELETE FROM Sendika_Bilgileri"));
    for (const auto& [kod, ad] : {std::pair(1, "Eğitim-Sen"), std::pair(2, "Türk Eğitim-Sen")})
      tabloyaSatirEkle(sabit(), QStringLiteral("Sendika_Bilgileri"),
                       {{QStringLiteral("Sendika_Kodu"), kod}, {QStringLiteral("Sendika_Adi"), QString::fromUtf8(ad)}});
  }

  // An element placed as the designer places a catalogue field: its type from the catalogue, a
  // date printed "dd.MM.yyyy", a number's zero left out; numbers stand to the right.
  void katalogSahasi(qint32 e, int bolum, qint32 no, int sol, int ust, int genislik, const QString& resim) {
    ornek::saha(rapor(), 1, e, bolum, KatalogSahasi, no, sol, ust, genislik, 240);
    rapor().execute(QStringLiteral("UPDATE TBLSAHA SET bytDataTip = (SELECT bytTip FROM TBLSAHATANIM WHERE lngSahaNo = ?), "
                                   "txtOutputFormat = ?, bytBorderLeft = 0, bytBorderBottom = 0 "
                                   "WHERE lngDizaynNo = 1 AND lngDizaynSahaNo = ?"),
                    {no, resim, e});
    rapor().execute(QStringLiteral("UPDATE TBLSAHA SET bytTarihFormat = CASE bytDataTip WHEN 2 THEN 1 ELSE 0 END, "
                                   "bytSifirGosterme = CASE bytDataTip WHEN 0 THEN 1 ELSE 0 END, bytAlignment = CASE bytDataTip WHEN 0 THEN 1 ELSE 0 END "
                                   "WHERE lngDizaynNo = 1 AND lngDizaynSahaNo = ?"),
                    {e});
    elemanlar_.insert(no, e);
  }
  void yazi(qint32 e, int bolum, const QString& metin, int sol, int ust, int genislik, bool saga = false) {
    ornek::saha(rapor(), 1, e, bolum, Metin, -1, sol, ust, genislik, 240);
    rapor().execute(QStringLiteral("UPDATE TBLSAHA SET bytBorderLeft = 0, bytBorderBottom = 0, bytAlignment = ? "
                                   "WHERE lngDizaynNo = 1 AND lngDizaynSahaNo = ?"),
                    {saga ? 1 : 0, e});
    ornek::metin(rapor(), 1, e, metin);
  }

  // A4 landscape: a title and the column headings, one row per person, the totals at the end.
  void dizayn() {
    ornek::baslik(rapor(), 1, QStringLiteral("Kesinti, Dil, Lojman ve Sendika Listesi"), 0, {700, 0, 260, 0, 4000});
    rapor().execute(QStringLiteral("UPDATE TBLDIZAYN SET bytDikeyYatay = 1 WHERE lngDizaynNo = 1"));
    qint32 e = 0;
    yazi(++e, SayfaBaslik, QStringLiteral("KESİNTİ, İCRA, DİL, LOJMAN, RAPOR VE SENDİKA LİSTESİ (OCAK 2026)"), 100, 0, 9000);
    int sol = 100;
    for (const DetaySutunu& s : kDetay) {
      yazi(++e, SayfaBaslik, QString::fromUtf8(s.baslik), sol, 400, s.genislik, !s.resim.isEmpty());
      katalogSahasi(++e, Detay, s.no, sol, 0, s.genislik, s.resim);
      sol += s.genislik;
    }
    int i = 0;
    for (qint32 no : kRaporSonu) {
      const int sutun = i / 13, satir = i % 13;
      ++i;
      const QString ad = rapor().lookup(QStringLiteral("SELECT txtAciklama FROM TBLSAHATANIM WHERE lngSahaNo = ?"), {no}).toString();
      const int x = 100 + sutun * 7000;
      yazi(++e, RaporSonu, ad, x, 100 + satir * 290, 5000);
      const bool tutar = no >= 4002 || (no >= 3272 && no <= 3291) || (no >= 3305 && no <= 3308);
      katalogSahasi(++e, RaporSonu, no, x + 5100, 100 + satir * 290, 1400, tutar ? kTutar : kSayi);
    }
  }

  // The texts printed by the element of catalogue number `no`: in the detail one per person row
  // (empty where nothing prints), elsewhere as they stand.
  QStringList basilan(qint32 no) const {
    const auto ogeler = [&](qint32 n) {
      std::vector<const rpt::TextItem*> l;
      const rpt::Document& d = liste_->document();
      for (int s = 0; s < d.count(); ++s)
        for (const rpt::TextItem* t : d.page(s).texts(QStringLiteral("fld%1").arg(elemanlar_.value(n)))) l.push_back(t);
      return l;
    };
    QStringList l;
    if (no < 3001) {
      const auto oge = ogeler(no);
      for (const rpt::TextItem* satir : ogeler(1002)) {
        QString metin;
        for (const rpt::TextItem* t : oge)
          if (t->rect.top() == satir->rect.top()) metin = t->text;
        l << metin;
      }
    } else {
      for (const rpt::TextItem* t : ogeler(no)) l << t->text;
    }
    return l;
  }

  struct Beklenen {
    qint32 no;
    QStringList metinler;
  };
  void denetle(std::initializer_list<Beklenen> beklenenler) const {
    for (const Beklenen& b : beklenenler) EXPECT_EQ(basilan(b.no), b.metinler) << "fld" << b.no;
  }

  std::unique_ptr<ActiveReport5> liste_;  // the printed list
  QMap<qint32, qint32> elemanlar_;  // catalogue number -> element
};

QStringList L(std::initializer_list<const char*> l) {
  QStringList s;
  for (const char* x : l) s << QString::fromUtf8(x);
  return s;
}

TEST_F(KatalogSahalariTesti, SpecialDeductionsOfEachPersonAndTheirTotals) {
  denetle({{1002, L({"Ayşe Çelik", "Veli Öz"})},
           {1080, L({"125,50", "74,50"})},
           {1097, L({"", "40,00"})},
           {3213, L({"2"})},
           {3274, L({"200,00"})},
           {3230, L({"1"})},
           {3291, L({"40,00"})}});
}

TEST_F(KatalogSahalariTesti, GarnishmentFilesOfEachPersonAndTheirTotals) {
  denetle({{1112, L({"Ankara 2. İcra", ""})},
           {1113, L({"2026/145", ""})},
           {1119, L({"3.600,00", ""})},
           {1110, L({"4.100,00", ""})},  // 3.600,00 + 500,00 of both files
           {3210, L({"1"})},
           {4143, L({"1.200,00"})}});
}

TEST_F(KatalogSahalariTesti, LanguagesOfEachPersonAndTheAllowancesPerLevel) {
  denetle({{1138, L({"B", "A1"})},
           {1139, L({"A1", ""})},
           {1144, L({"600", "1.500"})},
           {3175, L({"2"})},         // A1 in any slot
           {3177, L({"1"})},         // B
           {4073, L({"350,00"})},    // 150,00 of her second slot + 200,00 of his first
           {4075, L({"300,00"})}});
}

TEST_F(KatalogSahalariTesti, LodgingOfEachPersonAndTheHousingBands) {
  denetle({{1038, L({"Var", "Yok"})},
           {1059, L({"90", ""})},
           {1060, L({"180,00", ""})},
           {1058, L({"2,00", ""})},
           {3157, L({"1"})},
           {3158, L({"1"})},
           {4055, L({"250,00"})},
           {4056, L({"400,00"})}});
}

TEST_F(KatalogSahalariTesti, SickDaysOfEachPersonAndTheirTotals) {
  denetle({{1061, L({"3", ""})}, {1062, L({"10", ""})}, {3191, L({"1"})}, {3293, L({"3"})}, {3294, L({"10"})}});
}

TEST_F(KatalogSahalariTesti, UnionOfEachPersonAndTheMembersAndDuesPerUnion) {
  denetle({{1064, L({"Eğitim-Sen", "Türk Eğitim-Sen"})},
           {1065, L({"A-77", "T-5"})},
           {3192, L({"1"})},
           {3193, L({"1"})},
           {4132, L({"45,10"})},
           {4133, L({"30,00"})}});
}

TEST_F(KatalogSahalariTesti, PromotionOfEachPersonAndThePersonsPerKind) {
  denetle({{1252, L({"Derece ve Kademe", ""})}, {1256, L({"05.04.2026", ""})}, {3296, L({"1"})}, {3297, L({"1"})}, {3001, L({"2"})}});
}

TEST_F(KatalogSahalariTesti, OlderExtraLessonDataAddUpAtTheReportEnd) {
  denetle({{3306, L({"80,00"})}, {3309, L({"25"})}});
}

TEST_F(KatalogSahalariTesti, TheListPrintsOnOneCleanLandscapePage) {
  ASSERT_EQ(liste_->document().count(), 1);
  mvx::test::BelgeyiDenetle(*liste_);
  // The captions of the report-end totals come from the catalogue.
  EXPECT_EQ(liste_->document().page(0).text(QStringLiteral("fld%1").arg(elemanlar_.value(3274) - 1)),
            QStringLiteral("Kişilerin Özel Kesintisi 3 Toplamı"));
}

}  // namespace
