// The workbook import without its screen: the name split and the person match, the rows read from
// a real .xlsx written in the test, and a row stored in place of the person's hours of the month.

#include <gtest/gtest.h>

#include <QDir>
#include <zip.h>

#include "EkDersOrtami.h"
#include "common/Hata.h"
#include "extralessons/EkDersExcelAktarimi.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/WorkbookReader.h"
#include "support/Fikstur.h"

namespace {

using namespace Module_EkDers;
using mvx::test::s;

TEST(EkDersExcelAdlari, TheNameSplitsAtTheLastOrTheSecondLastBlankAfterTheLastLetter) {
  struct Durum {
    const char* metin;
    bool son;
    const char* ad;
    const char* soyad;
  } const durumlar[] = {
      {"AHMET CAN YILMAZ", true, "AHMET CAN", "YILMAZ"},
      {"AHMET CAN YILMAZ", false, "AHMET", "CAN YILMAZ"},
      {"AYŞE DOĞ", true, "AYŞE", "DOĞ"},  // Ğ is a letter: the surname keeps it
      {"ŞÜKRÜ GÜNEŞ 12", true, "ŞÜKRÜ", "GÜNEŞ"},
      {"ALİ  VELİ ", true, "ALİ", "VELİ"},
      {"AHMET\u00A0YILMAZ", true, "AHMET", "YILMAZ"},  // a no-break space is a blank
      {"AHMET\u2007CAN\u00A0YILMAZ", false, "AHMET", "CAN YILMAZ"},
      {"YILMAZ", true, "", ""},
      {"YILMAZ", false, "", ""},
      {"AHMET YILMAZ", false, "", ""},
      {"123 456", true, "", ""},
      {"", true, "", ""},
  };
  for (const Durum& d : durumlar) {
    const auto [ad, soyad] = AdSoyadAyir(s(d.metin), u' ', d.son);
    EXPECT_EQ(ad, s(d.ad)) << d.metin << " " << d.son;
    EXPECT_EQ(soyad, s(d.soyad)) << d.metin << " " << d.son;
  }
  for (QChar c : s("ÇçĞğİıÖöŞşÜüAz")) EXPECT_TRUE(HarfMi(c)) << QString(c).toStdString();
  for (QChar c : s("1 .-'Ää")) EXPECT_FALSE(HarfMi(c)) << QString(c).toStdString();
}

TEST(EkDersExcelAyarlari, EmptyBoxesTakeTheirDefaultsAndTextIsRefused) {
  ExcelKolonAyarlari a;
  EXPECT_FALSE(KolonAyarlariniOku({"", "0", "2", "", "9"}, a));
  EXPECT_EQ(a.Sayfa, "1");
  EXPECT_EQ(a.BaslangicSatiri, 1);
  EXPECT_EQ(a.AdKolonu, 2);
  EXPECT_TRUE(a.TekHucreAd()) << "surname column 0";
  EXPECT_EQ(a.PuantajBaslangic, 9);
  const std::optional<QString> hata = KolonAyarlariniOku({"Worksheet1", "4", "x", "1", "7"}, a);
  ASSERT_TRUE(hata);
  EXPECT_EQ(*hata, s("\"Adı\" için 0 ile 16384 arasında bir sayı giriniz (\"x\" sayı değil)."));
  EXPECT_EQ(a.AdKolonu, 2) << "nothing changes";
  // A row or column beyond what a workbook has would only count on past its end (the day block
  // of a "Puantaj Başlangıç" of 2 147 483 647 overflowed its column counter).
  const struct {
    QStringList degerler;
    const char* hata;
  } sinirlar[] = {
      {{"1", "4", "1", "1", "2147483647"}, "\"Puantaj Başlangıç\" için 0 ile 16384 arasında bir sayı giriniz "
                                            "(2147483647 en çok 16384 olabilir)."},
      {{"1", "4", "1", "1", "16385"}, "\"Puantaj Başlangıç\" için 0 ile 16384 arasında bir sayı giriniz "
                                       "(16385 en çok 16384 olabilir)."},
      {{"1", "1048577", "1", "1", "7"}, "\"Başlangıç Satırı Numarası\" için 0 ile 1048576 arasında bir sayı giriniz "
                                         "(1048577 en çok 1048576 olabilir)."},
      {{"1", "4", "1", "1", "7", "4294967297"}, "\"TC Kimlik No\" için 0 ile 16384 arasında bir sayı giriniz "
                                                 "(4294967297 en çok 16384 olabilir)."},
      {{"1", "4", "1", "1", "7,5"}, "\"Puantaj Başlangıç\" için 0 ile 16384 arasında bir sayı giriniz (7,5 tam sayı "
                                     "değil)."},
      {{"1", "1048576", "1", "1", "16384"}, ""},
  };
  for (const auto& d : sinirlar) {
    SCOPED_TRACE(d.degerler.join(u'/').toStdString());
    const std::optional<QString> h = KolonAyarlariniOku(d.degerler, a);
    EXPECT_EQ(h.value_or(QString()), s(d.hata));
  }
  EXPECT_EQ(TopKolonuHatasi(s(" Gündüz"), QStringLiteral("4")), std::nullopt);
  EXPECT_EQ(TopKolonuHatasi(s(" Gündüz"), QStringLiteral("4294967300")).value_or(QString()),
            s("Gündüz satırının \"Top Kol\" değeri 0 ile 16384 arasında bir sayı olmalıdır (4294967300 en çok 16384 "
              "olabilir)."));
  EXPECT_EQ(TopKolonu(QStringLiteral("4294967300")), 0);
  EXPECT_EQ(TopKolonu(QStringLiteral(" 5 ")), 5);
  EXPECT_EQ(TurSecenegiKodu(QStringLiteral("02-Gece")), 2);
  EXPECT_EQ(TurSecenegiKodu(QStringLiteral("-")), 0);
}

// Kinds 1 "Gündüz" and 2 "Gece" of January 2025 (calendar period, 31 days); persons 1 AHMET /
// CAN YILMAZ, 2 AYŞE / DOĞ, 3 MEHMET / O'NEİL, 4 zeynep / çelik (kind 2).
class EkDersExcelTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    sabitYaz(1);
    tanimYaz(2025, 1, 1, s("Gündüz"));
    tanimYaz(2025, 1, 2, s("Gece"), QStringLiteral("P"), 150);
    koduKullan(1, 1);
    koduKullan(1, 2);
    kisiYaz(1, 2, {{"Per_Ad", s("AHMET")}, {"Per_Soyad", s("CAN YILMAZ")}});
    kisiYaz(2, 2, {{"Per_Ad", s("AYŞE")}, {"Per_Soyad", s("DOĞ")}});
    kisiYaz(3, 2, {{"Per_Ad", s("MEHMET")}, {"Per_Soyad", s("O'NEİL")}});
    kisiYaz(4, 2, {{"Per_Ad", s("zeynep")}, {"Per_Soyad", s("çelik")}});
  }
  EkDersDonemBilgisi kurulum() const { return EkDersAyiniYukle(durum().donem, durum().AktifAy); }
  QString kitapYolu() const { return yol(QStringLiteral("ekders.xlsx")); }

  // The workbook: names in column 1 from row 4, totals GN, GC, HS in 4, 5, 6, the day block from
  // column 7 with three groups a day.
  struct Kisi {
    const char* ad;
    double gn, gc, hs;
    std::vector<std::array<double, 3>> gunler;  // from the first day
  };
  void kitapYaz(const std::vector<Kisi>& kisiler, const QString& sayfa = QStringLiteral("Worksheet1")) const {
    mvx::xlsx::Workbook kitap;
    mvx::xlsx::Worksheet& w = kitap.sheet();
    w = mvx::xlsx::Worksheet(sayfa);
    w.setText(1, 1, QStringLiteral("EK DERS PUANTAJI"));
    int r = 4;
    for (const Kisi& k : kisiler) {
      if (*k.ad) w.setText(r, 1, s(k.ad));
      w.setNumber(r, 4, k.gn);
      w.setNumber(r, 5, k.gc);
      w.setNumber(r, 6, k.hs);
      int c = 7;
      for (const auto& g : k.gunler)
        for (double h : g) w.setNumber(r, c++, h);
      ++r;
    }
    QString hata;
    ASSERT_TRUE(kitap.save(kitapYolu(), &hata)) << hata.toStdString();
  }
  // GN into kind 2, GC into kind 1, HS present but without a kind.
  std::vector<ExcelGrubu> gruplar() const {
    std::vector<ExcelGrubu> g = VarsayilanGruplar();
    g[0].TurKodu = 2;
    g[1].TurKodu = 1;
    return g;
  }
};

TEST_F(EkDersExcelTest, RowsAreReadAndMatchedUntilThreeEmptyNames) {
  kitapYaz({{"AHMET CAN YILMAZ", 10, 2, 1, {}},
            {"AYŞE DOĞ", 4, 0, 0, {}},
            {"", 0, 0, 0, {}},
            {"MEHMET O'NEİL", 3, 0, 0, {}},
            {"ZEYNEP ÇELİK", 7.5, 0, 0, {}},
            {"", 0, 0, 0, {}},
            {"", 0, 0, 0, {}},
            {"", 0, 0, 0, {}},
            {"SONRAKİ KİŞİ", 1, 0, 0, {}}});
  const EkDersDonemBilgisi k = kurulum();
  const std::vector<ExcelGrubu> g = gruplar();
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(k, g);
  ASSERT_EQ(girisler.size(), 3u);
  EXPECT_EQ(EslesmeyenGruplar(g, girisler), QStringList{s("Hafta Sonu")});
  const ExcelOkumaSonucu r = ExcelDosyasiniOku(bordro(), 1, k, ExcelKolonAyarlari(), girisler, false, kitapYolu());
  ASSERT_EQ(r.durum, ExcelOkumaSonucu::Durum::Tamam);
  ASSERT_EQ(r.satirlar.size(), 4u) << "one empty name is passed over, the third in a row ends the reading";
  EXPECT_EQ(r.satirlar[0].Adi, s("AHMET"));
  EXPECT_EQ(r.satirlar[0].Soyadi, s("CAN YILMAZ"));
  EXPECT_EQ(r.satirlar[0].No, 1) << "found at the second-last blank";
  EXPECT_EQ(r.satirlar[0].Toplam, 13);
  EXPECT_EQ(r.satirlar[1].No, 2) << "a surname ending in Ğ";
  EXPECT_EQ(r.satirlar[2].No, 3) << "an apostrophe is a letter of the name, not of the query";
  EXPECT_EQ(r.satirlar[3].No, 4) << "upper-cased the Turkish way";
  EXPECT_FALSE(r.satirlar[3].Secili);
  EXPECT_EQ(r.satirlar[3].Hata,
            s("Excel satır 8 (ZEYNEP ÇELİK): saatler tam sayı olmalıdır (GN toplamı 7,5)."));
  EXPECT_THROW(ExcelSatiriniKaydet(bordro(), durum().donem, k, girisler, r.satirlar[3]), IsHatasi);

  // Another sheet name, a missing file, a file that is no workbook.
  ExcelKolonAyarlari a;
  a.Sayfa = QStringLiteral("Sayfa9");
  EXPECT_EQ(ExcelDosyasiniOku(bordro(), 1, k, a, girisler, false, kitapYolu()).durum, ExcelOkumaSonucu::Durum::SayfaYok);
  EXPECT_EQ(ExcelDosyasiniOku(bordro(), 1, k, {}, girisler, false, yol("yok.xlsx")).durum,
            ExcelOkumaSonucu::Durum::DosyaYok);
  QFile sahte(yol("sahte.xlsx"));
  ASSERT_TRUE(sahte.open(QIODevice::WriteOnly));
  sahte.write("bu bir kitap degil");
  sahte.close();
  EXPECT_EQ(ExcelDosyasiniOku(bordro(), 1, k, {}, girisler, false, sahte.fileName()).durum,
            ExcelOkumaSonucu::Durum::Okunamadi);
  // An Excel 4.0 sheet (its own BOF, then EOF) is refused by what it is.
  QFile eski(yol("eski.xls"));
  ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
  eski.write(QByteArray::fromHex("09040600000010000000" "0a000000"));
  eski.close();
  const ExcelOkumaSonucu e = ExcelDosyasiniOku(bordro(), 1, k, {}, girisler, false, eski.fileName());
  EXPECT_EQ(e.durum, ExcelOkumaSonucu::Durum::EskiBicim);
  EXPECT_EQ(OkumaHatasi(e.durum, eski.fileName(), QStringLiteral("Worksheet1"), e.eskiBicim),
            s("\"eski.xls\": Excel 4.0 biçimindeki çalışma kitabı okunamaz; lütfen .xlsx olarak kaydediniz."));
  EXPECT_EQ(OkumaHatasi(ExcelOkumaSonucu::Durum::SayfaYok, kitapYolu(), a.Sayfa),
            s("\"ekders.xlsx\" dosyasında \"Sayfa9\" çalışma sayfası yok."));
}

TEST_F(EkDersExcelTest, AnXlsWorkbookIsReadTheSameWay) {
  // Row 4 "AHMET YILMAZ" (6 in D, 2,5 in E), row 5 "AYŞE DOĞ" (4 in D); the day group only.
  std::vector<ExcelGrubu> g = gruplar();
  g[1].Var = false;
  g[2].Var = false;
  const EkDersDonemBilgisi k = kurulum();
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(k, g);
  const ExcelOkumaSonucu r = ExcelDosyasiniOku(bordro(), 1, k, ExcelKolonAyarlari(), girisler, false,
                                               QStringLiteral(EKDERS_XLS));
  ASSERT_EQ(r.durum, ExcelOkumaSonucu::Durum::Tamam);
  ASSERT_EQ(r.satirlar.size(), 2u);
  EXPECT_EQ(r.satirlar[0].No, 0) << "nobody is AHMET / YILMAZ";
  EXPECT_EQ(r.satirlar[0].Toplam, 6);
  EXPECT_TRUE(r.satirlar[0].Hata.isEmpty()) << "the night total is not read";
  EXPECT_EQ(r.satirlar[1].No, 2);
  EXPECT_EQ(r.satirlar[1].Toplamlar[0], 4);
}

// The same workbook as an .xls whose hours cells hold an error value (D4, #N/A) and a boolean (D5,
// TRUE): each row is refused with its row and value named, and nothing is stored. The cells are
// BOOLERR records in place of the NUMBER records of D4 and D5 (bytes 2293 and 2343 of the file,
// 18 bytes each, in the workbook stream that fills the file from byte 1536: the sheet is the
// stream's last part, so the rest moves up and the stream keeps its length).
TEST_F(EkDersExcelTest, AnXlsHoursCellHoldingAnErrorOrABooleanIsNamedNotReadAsOne) {
  EkDersDonemBilgisi once = kurulum();
  once.Turler[1].SaatToplami = 9;  // kind 2, fed by GN
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersDetaylariYaz(bordro(), once, 2);
  }
  QFile asil(QStringLiteral(EKDERS_XLS));
  ASSERT_TRUE(asil.open(QIODevice::ReadOnly));
  QByteArray dosya = asil.readAll();
  QByteArray akis = dosya.mid(1536, 4096);
  ASSERT_EQ(akis.mid(2343 - 1536, 6), QByteArray::fromHex("03020e000400")) << "D5 (row 5, column 4)";
  ASSERT_EQ(akis.mid(2293 - 1536, 6), QByteArray::fromHex("03020e000300")) << "D4 (row 4, column 4)";
  akis.replace(2343 - 1536, 18, QByteArray::fromHex("05020800" "0400" "0300" "0f00" "01" "00"));  // TRUE
  akis.replace(2293 - 1536, 18, QByteArray::fromHex("05020800" "0300" "0300" "0f00" "2a" "01"));  // #N/A
  dosya.replace(1536, 4096, akis.leftJustified(4096, '\0'));
  {
    QFile f(yol(QStringLiteral("hatali.xls")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dosya);
  }
  std::vector<ExcelGrubu> g = gruplar();
  g[1].Var = false;
  g[2].Var = false;
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(kurulum(), g);
  const ExcelOkumaSonucu r = ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, false,
                                               yol(QStringLiteral("hatali.xls")));
  ASSERT_EQ(r.durum, ExcelOkumaSonucu::Durum::Tamam);
  ASSERT_EQ(r.satirlar.size(), 2u);
  EXPECT_EQ(r.satirlar[0].Hata, s("Excel satır 4 (AHMET YILMAZ): saatler tam sayı olmalıdır (GN toplamı #N/A)."));
  EXPECT_EQ(r.satirlar[1].Hata, s("Excel satır 5 (AYŞE DOĞ): saatler tam sayı olmalıdır (GN toplamı DOĞRU)."));
  EXPECT_FALSE(r.satirlar[0].Secili);
  EXPECT_FALSE(r.satirlar[1].Secili);
  EXPECT_EQ(r.satirlar[1].No, 2);
  EXPECT_THROW(ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, r.satirlar[1]), IsHatasi);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Ay = 1 "
                                          "AND Per_Sira_No = 2 AND Kodu = 2")),
            9)
      << "the earlier hours stay";
}

TEST_F(EkDersExcelTest, StoringReplacesTheMonthsHoursAndDropsTheResult) {
  // The earlier hours of person 1: day rows and a result.
  EkDersDonemBilgisi k = kurulum();
  k.Turler[0].GunSaatleri.assign(31, 0);
  k.Turler[0].GunSaatleri[1] = 5;
  k.Turler[0].SaatToplami = 5;
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersSaatleriYaz(bordro(), k, 1);
    EkdersDetaylariYaz(bordro(), k, 1);
    EkdersHesabiYaz(bordro(), 1, 1, EkDersSonucu());
  }

  // Day by day: on 1 January GN 2, GC 1, HS 4; on 2 January GN 3. GN feeds kind 2, GC kind 1, HS
  // nothing, whatever the kinds' order.
  std::vector<std::array<double, 3>> gunler(31, {0, 0, 0});
  gunler[0] = {2, 1, 4};
  gunler[1] = {3, 0, 0};
  kitapYaz({{"AHMET CAN YILMAZ", 5, 1, 4, gunler}});
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(kurulum(), gruplar());
  ExcelOkumaSonucu r = ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, true, kitapYolu());
  ASSERT_EQ(r.satirlar.size(), 1u);
  ASSERT_EQ(r.satirlar[0].Gunler.size(), 93u);
  ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, r.satirlar[0]);
  auto saat = [&](int kodu) {
    return sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Ay = 1 AND Per_Sira_No = 1 "
                                         "AND Kodu = ?"),
                {kodu});
  };
  EXPECT_EQ(saat(2), 5);
  EXPECT_EQ(saat(1), 1);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Saatleri WHERE Per_Sira_No = 1 AND Kodu = 2 "
                                          "AND Tarih = '2025-01-02'")),
            3);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 1")), 3)
      << "the earlier day row of kind 1 on 2 January is gone";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari WHERE Per_Sira_No = 1")), 0);
  // The rate of kind 2 for this person: 150 points x 1.012556.
  EXPECT_NEAR(bordro().lookup(QStringLiteral("SELECT SaatUcreti FROM Ekders_Detaylari WHERE Per_Sira_No = 1 AND Kodu = 2"))
                  .toDouble(),
              151.8834, 1e-4);

  // Totals only: the day rows go, the totals stay.
  r = ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, false, kitapYolu());
  ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, r.satirlar[0]);
  EXPECT_EQ(saat(2), 5);
  EXPECT_EQ(saat(1), 1);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 1")), 0);

  // A difference period has no extra lessons: nothing is written or deleted.
  Donem fark = durum().donem;
  fark.Ay = 13;
  EXPECT_THROW(ExcelSatiriniKaydet(bordro(), fark, kurulum(), girisler, r.satirlar[0]), IsHatasi);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Ay = 13")), 0);
  EXPECT_EQ(saat(2), 5);
}

TEST_F(EkDersExcelTest, ReadDayByDayTheDaysMustAddUpToTheTotals) {
  // Person 1 had 9 hours of kind 1 (GC) before. GN feeds kind 2, GC kind 1.
  EkDersDonemBilgisi once = kurulum();
  once.Turler[0].SaatToplami = 9;
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersDetaylariYaz(bordro(), once, 1);
  }
  const struct {
    const char* durum;
    double gn, gc;                       // the totals
    std::array<double, 3> gun1, gun2;    // GN, GC, HS of 1 and 2 January
    const char* hata;                    // "" stored
  } durumlar[] = {
      {"days as the totals", 5, 1, {2, 1, 0}, {3, 0, 0}, ""},
      {"GN days 2 against 5", 5, 1, {2, 1, 0}, {0, 0, 0},
       "Excel satır 4 (AHMET CAN YILMAZ): gün saatlerinin toplamı toplam saatlerle tutmuyor (GN: günler 2, toplam 5)."},
      {"no day block at all", 5, 1, {0, 0, 0}, {0, 0, 0},
       "Excel satır 4 (AHMET CAN YILMAZ): gün saatlerinin toplamı toplam saatlerle tutmuyor (GN: günler 0, toplam 5, "
       "GC: günler 0, toplam 1)."},
  };
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(kurulum(), gruplar());
  for (const auto& d : durumlar) {
    std::vector<std::array<double, 3>> gunler(31, {0, 0, 0});
    gunler[0] = d.gun1;
    gunler[1] = d.gun2;
    kitapYaz({{"AHMET CAN YILMAZ", d.gn, d.gc, 0, gunler}});
    const ExcelOkumaSonucu r = ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, true, kitapYolu());
    ASSERT_EQ(r.satirlar.size(), 1u) << d.durum;
    EXPECT_TRUE(r.satirlar[0].GunBazinda) << d.durum;
    if (*d.hata) {
      try {
        ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, r.satirlar[0]);
        ADD_FAILURE() << d.durum << ": stored";
      } catch (const IsHatasi& e) {
        EXPECT_EQ(e.mesaj(), s(d.hata)) << d.durum;
      }
      // The earlier hours stay.
      EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Ay = 1 "
                                              "AND Per_Sira_No = 1 AND Kodu = 1")),
                9)
          << d.durum;
    } else {
      ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, r.satirlar[0]);
      EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Ay = 1 AND Per_Sira_No = 1 "
                                              "AND Kodu = 2")),
                5)
          << d.durum;
      // Back to the earlier hours for the next case.
      {
        const mvx::test::FiksturKapsami fikstur(bordro());
        EkdersDetaylariSil(bordro(), 1, 1);
        EkdersSaatleriSil(bordro(), 1, 1);
        EkdersDetaylariYaz(bordro(), once, 1);
      }
    }
  }

  // Day by day without a column for the day block: refused before reading.
  ExcelKolonAyarlari a;
  a.PuantajBaslangic = 0;
  const ExcelOkumaSonucu r = ExcelDosyasiniOku(bordro(), 1, kurulum(), a, girisler, true, kitapYolu());
  EXPECT_EQ(r.durum, ExcelOkumaSonucu::Durum::GunBloguYok);
  EXPECT_TRUE(r.satirlar.empty());
  EXPECT_EQ(OkumaHatasi(r.durum, kitapYolu(), a.Sayfa),
            s("Gün bazında aktarım için \"Puantaj Başlangıç\" kolon numarasını giriniz ya da \"Toplam Saatler "
              "Aktarılsın\" seçeneğini seçiniz."));
  // Read as totals, the row is stored as totals.
  const ExcelOkumaSonucu t = ExcelDosyasiniOku(bordro(), 1, kurulum(), a, girisler, false, kitapYolu());
  ASSERT_EQ(t.satirlar.size(), 1u);
  EXPECT_FALSE(t.satirlar[0].GunBazinda);
  ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, t.satirlar[0]);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Ay = 1 AND Per_Sira_No = 1 "
                                          "AND Kodu = 2")),
            5);
}

TEST_F(EkDersExcelTest, InASplitJanuaryTheDecemberDaysGoUnderTheDecemberPart) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler"));
  sabitYaz(1, false);
  bordro().execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, HesaplamaAyriAyri) VALUES (1, 1)"));
  const EkDersDonemBilgisi k = kurulum();
  ASSERT_EQ(k.GunSayisi, 31);
  ASSERT_EQ(k.AyBasiGunu, 18);
  // GN hours 2 on 15 December (day 1) and 4 on 1 January (day 18).
  std::vector<std::array<double, 3>> gunler(31, {0, 0, 0});
  gunler[0] = {2, 0, 0};
  gunler[17] = {4, 0, 0};
  kitapYaz({{"AYŞE DOĞ", 6, 0, 0, gunler}});
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(k, gruplar());
  const ExcelOkumaSonucu r = ExcelDosyasiniOku(bordro(), 1, k, ExcelKolonAyarlari(), girisler, true, kitapYolu());
  ASSERT_EQ(r.satirlar.size(), 1u);
  ExcelSatiriniKaydet(bordro(), durum().donem, k, girisler, r.satirlar[0]);
  auto saat = [&](int ay) {
    return sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Ay = ? AND Per_Sira_No = 2 "
                                         "AND Kodu = 2"),
                {ay});
  };
  EXPECT_EQ(saat(99), 2);
  EXPECT_EQ(saat(1), 4);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Ay = 99 AND Tarih = "
                                          "'2024-12-15'")),
            1);
}

// A row holding more hours than its days can hold (a day at most 24 hours over every kind it
// feeds, the month at most 24 hours a day of its 31 days) is unticked with its reason and refused
// when stored: the person's earlier hours stay.
TEST_F(EkDersExcelTest, ARowHoldingMoreHoursThanItsDaysCanHoldIsRefusedWithItsReason) {
  EkDersDonemBilgisi once = kurulum();
  once.Turler[0].SaatToplami = 9;
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersDetaylariYaz(bordro(), once, 1);
  }
  const auto gunlerle = [](std::initializer_list<std::pair<int, std::array<double, 3>>> l, double herGun = 0) {
    std::vector<std::array<double, 3>> g(31, {herGun, 0, 0});
    for (const auto& [gun, saat] : l) g[std::size_t(gun - 1)] = saat;
    return g;
  };
  const char* const onEk = "Excel satır 4 (AHMET CAN YILMAZ): bir günde en çok 24, bu dönemde en çok 744 saat ek ders "
                           "olabilir (";
  const struct {
    const char* durum;
    bool gunBazinda;
    double gn, gc, hs;
    std::vector<std::array<double, 3>> gunler;
    const char* neden;  // "" stored
  } durumlar[] = {
      {"GN 100 on 1 January", true, 100, 0, 0, gunlerle({{1, {100, 0, 0}}}), "01.01 günü 100 saat"},
      {"GN 30 000 on 1 January", true, 30000, 0, 0, gunlerle({{1, {30000, 0, 0}}}),
       "01.01 günü 30000 saat, ay toplamı 30000 saat"},
      {"GN 24 and GC 24 on 1 January", true, 24, 24, 0, gunlerle({{1, {24, 24, 0}}}), "01.01 günü 48 saat"},
      {"GN 20 and GC 5 on 3 January", true, 20, 5, 0, gunlerle({{3, {20, 5, 0}}}), "03.01 günü 25 saat"},
      {"totals only, GN 800", false, 800, 0, 0, {}, "ay toplamı 800 saat"},
      {"totals only, GN 700 and GC 45", false, 700, 45, 0, {}, "ay toplamı 745 saat"},
      {"GN 24 on 1 January, the weekend group without a kind", true, 24, 0, 30, gunlerle({{1, {24, 0, 30}}}), ""},
      {"totals only, GN 200", false, 200, 0, 0, {}, ""},
  };
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(kurulum(), gruplar());
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    kitapYaz({{"AHMET CAN YILMAZ", d.gn, d.gc, d.hs, d.gunler}});
    const ExcelOkumaSonucu r =
        ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, d.gunBazinda, kitapYolu());
    ASSERT_EQ(r.satirlar.size(), 1u);
    const ExcelSatiri& satir = r.satirlar[0];
    const auto kind1 = [&] {
      return sayi(bordro(), QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Ay = 1 "
                                           "AND Per_Sira_No = 1 AND Kodu = 1"));
    };
    if (*d.neden) {
      const QString beklenen = s(onEk) + s(d.neden) + QStringLiteral(").");
      EXPECT_EQ(satir.Hata, beklenen);
      EXPECT_FALSE(satir.Secili);
      try {
        ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, satir);
        ADD_FAILURE() << "stored";
      } catch (const IsHatasi& e) {
        EXPECT_EQ(e.mesaj(), beklenen);
      }
      // The hours read past the reader's reason are refused by the store itself as well.
      ExcelSatiri isaretli = satir;
      isaretli.Hata.clear();
      isaretli.Secili = true;
      EXPECT_THROW(ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, isaretli), IsHatasi);
      EXPECT_EQ(kind1(), 9) << "the earlier hours stay";
      EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Sira_No = 1 AND Kodu = 2")), 0);
    } else {
      EXPECT_TRUE(satir.Hata.isEmpty()) << satir.Hata.toStdString();
      ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, satir);
      EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Ay = 1 AND Per_Sira_No = 1 "
                                              "AND Kodu = 2")),
                qint64(d.gn));
      {
        const mvx::test::FiksturKapsami fikstur(bordro());
        EkdersDetaylariSil(bordro(), 1, 1);
        EkdersSaatleriSil(bordro(), 1, 1);
        EkdersDetaylariYaz(bordro(), once, 1);
      }
    }
  }
}

// The workbook as the spreadsheet keeps it, written part by part: person 1 in row 4, the day
// total GN in column D as `hucre` (a <c> element without its reference), the style sheet's cell
// styles 0 general, 1 a built-in date format, 2 a date format of its own.
void hamKitapYaz(const QString& yol, const QString& hucre) {
  const QByteArray kitap =
      "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
      "<sheet name=\"Worksheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
  const QByteArray iliskiler =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
      "Target=\"worksheets/sheet1.xml\"/></Relationships>";
  const QByteArray bicimler =
      "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts count=\"1\">"
      "<numFmt numFmtId=\"164\" formatCode=\"[$-41F]dd\\.mm\\.yyyy;@\"/></numFmts><cellXfs count=\"3\">"
      "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>";
  const QByteArray sayfa =
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"4\">"
      "<c r=\"A4\" t=\"inlineStr\"><is><t>AHMET CAN YILMAZ</t></is></c>" +
      QString(hucre).replace(QStringLiteral("<c"), QStringLiteral("<c r=\"D4\"")).toUtf8() + "</row></sheetData></worksheet>";
  QFile::remove(yol);
  int hata = 0;
  zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
  ASSERT_NE(z, nullptr);
  const std::pair<const char*, const QByteArray*> parcalar[] = {{"xl/workbook.xml", &kitap},
                                                                {"xl/_rels/workbook.xml.rels", &iliskiler},
                                                                {"xl/styles.xml", &bicimler},
                                                                {"xl/worksheets/sheet1.xml", &sayfa}};
  for (const auto& [ad, veri] : parcalar) {
    zip_source_t* kaynak = zip_source_buffer(z, veri->constData(), zip_uint64_t(veri->size()), 0);
    ASSERT_NE(kaynak, nullptr);
    ASSERT_GE(zip_file_add(z, ad, kaynak, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

// A cell that holds no whole number of hours is no 0: a text, an error value, a formula without a
// stored value, a date or a boolean is named with its row and value and the row refused; an empty
// cell is 0, a whole number (also written as a text) is taken.
TEST_F(EkDersExcelTest, ACellHoldingNoWholeNumberOfHoursIsNamedNotReadAsZero) {
  EkDersDonemBilgisi once = kurulum();
  once.Turler[1].SaatToplami = 9;  // kind 2, fed by GN
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersDetaylariYaz(bordro(), once, 1);
  }
  const struct {
    const char* hucre;
    const char* deger;  // as the refusal names it; "" taken
    int saat;           // when taken
  } durumlar[] = {
      {"<c t=\"inlineStr\"><is><t>on iki</t></is></c>", "\"on iki\"", 0},
      {"<c t=\"inlineStr\"><is><t>1e1</t></is></c>", "\"1e1\"", 0},
      {"<c t=\"e\"><v>#DIV/0!</v></c>", "#DIV/0!", 0},
      {"<c t=\"e\"><f>VLOOKUP(A4,B:B,2,0)</f><v>#N/A</v></c>", "#N/A", 0},
      {"<c><f>B4*2</f></c>", "=B4*2 (değeri yok)", 0},
      {"<c s=\"1\"><v>45658</v></c>", "01.01.2025 (tarih)", 0},
      {"<c s=\"2\"><v>45659</v></c>", "02.01.2025 (tarih)", 0},
      {"<c t=\"b\"><v>1</v></c>", "DOĞRU", 0},
      {"<c t=\"inlineStr\"><is><t> 12 </t></is></c>", "", 12},
      {"<c><v>7</v></c>", "", 7},
      {"<c><f>3+4</f><v>7</v></c>", "", 7},
      {"<c t=\"inlineStr\"><is><t></t></is></c>", "", 0},
  };
  std::vector<ExcelGrubu> g = gruplar();
  g[1].Var = false;
  g[2].Var = false;
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(kurulum(), g);
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.hucre);
    hamKitapYaz(kitapYolu(), QString::fromUtf8(d.hucre));
    const ExcelOkumaSonucu r = ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, false, kitapYolu());
    ASSERT_EQ(r.durum, ExcelOkumaSonucu::Durum::Tamam);
    ASSERT_EQ(r.satirlar.size(), 1u);
    const ExcelSatiri& satir = r.satirlar[0];
    const auto kind2 = [&] {
      return sayi(bordro(), QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Ay = 1 "
                                           "AND Per_Sira_No = 1 AND Kodu = 2"));
    };
    if (*d.deger) {
      EXPECT_EQ(satir.Hata, s("Excel satır 4 (AHMET CAN YILMAZ): saatler tam sayı olmalıdır (GN toplamı ") + s(d.deger) +
                                QStringLiteral(")."));
      EXPECT_FALSE(satir.Secili);
      EXPECT_THROW(ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, satir), IsHatasi);
      EXPECT_EQ(kind2(), 9) << "the earlier hours stay";
    } else {
      EXPECT_TRUE(satir.Hata.isEmpty()) << satir.Hata.toStdString();
      ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, satir);
      EXPECT_EQ(kind2(), d.saat);
      {
        const mvx::test::FiksturKapsami fikstur(bordro());
        EkdersDetaylariSil(bordro(), 1, 1);
        EkdersDetaylariYaz(bordro(), once, 1);
      }
    }
  }
}

// Two persons of one name (different identity numbers): a row of that name matches neither and
// stays unticked naming both, unless the workbook's identity-number column says which one.
TEST_F(EkDersExcelTest, ANameTwoPersonsShareMatchesNeitherUnlessTheIdentityNumberTells) {
  kisiYaz(5, 2, {{"Per_Ad", s("AYŞE")}, {"Per_Soyad", s("DOĞ")}});
  kitapYaz({{"AYŞE DOĞ", 4, 0, 0, {}}, {"AHMET CAN YILMAZ", 6, 0, 0, {}}});
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(kurulum(), gruplar());
  const ExcelOkumaSonucu r =
      ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, false, kitapYolu());
  ASSERT_EQ(r.satirlar.size(), 2u);
  EXPECT_EQ(r.satirlar[0].No, 0);
  EXPECT_FALSE(r.satirlar[0].Secili);
  EXPECT_EQ(r.satirlar[0].Hata,
            s("Excel satır 4 (AYŞE DOĞ): aynı adda 2 personel var: 2, 5; hangisi olduğu belli değil."));
  EXPECT_EQ(r.satirlar[1].No, 1);
  EXPECT_TRUE(r.satirlar[1].Secili);
  EXPECT_THROW(ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, r.satirlar[0]), IsHatasi);
  const QString saatSql = QStringLiteral(
      "SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Ay = 1 AND Per_Sira_No = ?");
  EXPECT_EQ(sayi(bordro(), saatSql, {2}), 0);
  EXPECT_EQ(sayi(bordro(), saatSql, {5}), 0);

  // With the identity numbers in column B: the one who holds it; a number neither holds, nobody;
  // a row without one, by its name alone.
  mvx::xlsx::Workbook kitap;
  mvx::xlsx::Worksheet& w = kitap.sheet();
  w = mvx::xlsx::Worksheet(QStringLiteral("Worksheet1"));
  w.setText(4, 1, s("AYŞE DOĞ"));
  w.setText(4, 2, QStringLiteral("10000000005"));
  w.setNumber(4, 4, 4);
  w.setText(5, 1, s("AYŞE DOĞ"));
  w.setNumber(5, 2, 10000000009.0);
  w.setNumber(5, 4, 3);
  w.setText(6, 1, s("AHMET CAN YILMAZ"));
  w.setNumber(6, 4, 6);
  ASSERT_TRUE(kitap.save(kitapYolu()));
  ExcelKolonAyarlari a;
  ASSERT_FALSE(KolonAyarlariniOku({"Worksheet1", "4", "1", "1", "7", "2"}, a));
  EXPECT_EQ(a.TcKolonu, 2);
  const ExcelOkumaSonucu t = ExcelDosyasiniOku(bordro(), 1, kurulum(), a, girisler, false, kitapYolu());
  ASSERT_EQ(t.satirlar.size(), 3u);
  EXPECT_EQ(t.satirlar[0].No, 5);
  EXPECT_TRUE(t.satirlar[0].Hata.isEmpty());
  EXPECT_EQ(t.satirlar[1].No, 0);
  EXPECT_EQ(t.satirlar[1].Hata,
            s("Excel satır 5 (AYŞE DOĞ): bu adda, T.C. kimlik numarası 10000000009 olan personel yok."));
  EXPECT_EQ(t.satirlar[2].No, 1);
  ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, t.satirlar[0]);
  EXPECT_EQ(sayi(bordro(), saatSql, {5}), 4);
  EXPECT_EQ(sayi(bordro(), saatSql, {2}), 0);
}

// An old workbook is refused by what the reader found it to be (the reader does not read it:
// WorkbookReaderTest), never an Excel 4.0 one as "Excel 5/95".
TEST(EkDersExcelOkumaHatasi, AnOldWorkbookIsNamedWithTheWayOn) {
  const auto hata = [](const QString& bicim) {
    return OkumaHatasi(ExcelOkumaSonucu::Durum::EskiBicim, QStringLiteral("/a/kbs.xls"), QStringLiteral("Worksheet1"),
                       bicim);
  };
  EXPECT_EQ(hata(QStringLiteral("Excel 5/95")),
            s("\"kbs.xls\": Excel 5/95 biçimindeki çalışma kitabı okunamaz; lütfen .xlsx olarak kaydediniz."));
  EXPECT_EQ(hata(QStringLiteral("Excel 4.0")),
            s("\"kbs.xls\": Excel 4.0 biçimindeki çalışma kitabı okunamaz; lütfen .xlsx olarak kaydediniz."));
}

// Names equal in Turkish capitals are one name: "AYŞE DOĞ" and "Ayşe Doğ" are namesakes, so the
// name alone matches neither, and the identity number chooses among both.
TEST_F(EkDersExcelTest, NamesakesInAnyLetterCaseAreToldApartOnlyByTheIdentityNumber) {
  kisiYaz(5, 2, {{"Per_Ad", s("Ayşe")}, {"Per_Soyad", s("Doğ")}});
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(kurulum(), gruplar());
  mvx::xlsx::Workbook kitap;
  mvx::xlsx::Worksheet& w = kitap.sheet();
  w = mvx::xlsx::Worksheet(QStringLiteral("Worksheet1"));
  const struct {
    const char* ad;
    const char* tc;  // "" none
  } satirlar[] = {{"AYŞE DOĞ", ""}, {"ayşe doğ", ""}, {"AYŞE DOĞ", "10000000005"}, {"Ayşe Doğ", "10000000002"},
                  {"zeynep çelik", ""}, {"ZEYNEP ÇELİK", ""}, {"Zeynep Çelik", "10000000004"}};
  for (int i = 0; i < int(std::size(satirlar)); ++i) {
    w.setText(4 + i, 1, s(satirlar[i].ad));
    if (*satirlar[i].tc) w.setText(4 + i, 2, QString::fromLatin1(satirlar[i].tc));
    w.setNumber(4 + i, 4, 1);
  }
  ASSERT_TRUE(kitap.save(kitapYolu()));
  ExcelKolonAyarlari a;
  ASSERT_FALSE(KolonAyarlariniOku({"Worksheet1", "4", "1", "1", "7", "2"}, a));
  const ExcelOkumaSonucu r = ExcelDosyasiniOku(bordro(), 1, kurulum(), a, girisler, false, kitapYolu());
  ASSERT_EQ(r.satirlar.size(), std::size(satirlar));
  const QString adaslar = s(": aynı adda 2 personel var: 2, 5; hangisi olduğu belli değil.");
  EXPECT_EQ(r.satirlar[0].No, 0);
  EXPECT_EQ(r.satirlar[0].Hata, s("Excel satır 4 (AYŞE DOĞ)") + adaslar);
  EXPECT_EQ(r.satirlar[1].No, 0);
  EXPECT_EQ(r.satirlar[1].Hata, s("Excel satır 5 (ayşe doğ)") + adaslar);
  EXPECT_EQ(r.satirlar[2].No, 5) << "the identity number chooses among all of them";
  EXPECT_TRUE(r.satirlar[2].Hata.isEmpty());
  EXPECT_EQ(r.satirlar[3].No, 2);
  EXPECT_EQ(r.satirlar[4].No, 4) << "one person of the name in any case";
  EXPECT_EQ(r.satirlar[5].No, 4);
  EXPECT_EQ(r.satirlar[6].No, 4);
  EXPECT_EQ(r.satirlar[2].Kisi.tcKimlikNo, QStringLiteral("10000000005")) << "the row carries its person as read";
}

// A person the workbook lists twice (once per course) is paid both rows' hours, stored once; rows
// that together break the rule of a person's hours are refused together, naming both, and his
// earlier hours stay.
TEST_F(EkDersExcelTest, APersonsRowsAreAddedTogetherAndHeldToTheRuleAsOne) {
  std::vector<std::array<double, 3>> ilk(31, {0, 0, 0}), ikinci(31, {0, 0, 0});
  ilk[1] = {4, 2, 0};
  ikinci[1] = {6, 0, 0};
  ikinci[2] = {4, 0, 0};
  std::vector<std::array<double, 3>> ahmet(31, {0, 0, 0});
  ahmet[0] = {6, 0, 0};
  kitapYaz({{"AYŞE DOĞ", 4, 2, 0, ilk}, {"AHMET CAN YILMAZ", 6, 0, 0, ahmet}, {"AYŞE DOĞ", 10, 0, 0, ikinci}});
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(kurulum(), gruplar());
  auto saat = [&](int kodu) {
    return sayi(bordro(), QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Ay = 1 "
                                         "AND Per_Sira_No = 2 AND Kodu = ?"),
                {kodu});
  };
  for (const bool gunBazinda : {false, true}) {
    SCOPED_TRACE(gunBazinda ? "day by day" : "totals");
    const ExcelOkumaSonucu r =
        ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, gunBazinda, kitapYolu());
    ASSERT_EQ(r.satirlar.size(), 3u);
    const std::vector<ExcelSatiri> kisiler = KisiyeGoreBirlestir({&r.satirlar[0], &r.satirlar[1], &r.satirlar[2]});
    ASSERT_EQ(kisiler.size(), 2u);
    EXPECT_EQ(ExcelSatirAdi(kisiler[0]), s("Excel satır 4 ve 6 (AYŞE DOĞ)"));
    EXPECT_EQ(kisiler[0].No, 2);
    EXPECT_EQ(kisiler[1].No, 1);
    for (const ExcelSatiri& k : kisiler) ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, k);
    EXPECT_EQ(saat(2), 14) << "GN of both rows";
    EXPECT_EQ(saat(1), 2);
    if (gunBazinda) {
      EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Saatleri WHERE Per_Sira_No = 2 AND "
                                              "Kodu = 2 AND Tarih = '2025-01-02'")),
                10);
    }
  }

  // 14 and 12 hours on 2 January: each row holds, together they do not.
  ilk[1] = {14, 0, 0};
  ikinci[1] = {12, 0, 0};
  ikinci[2] = {0, 0, 0};
  kitapYaz({{"AYŞE DOĞ", 14, 0, 0, ilk}, {"AYŞE DOĞ", 12, 0, 0, ikinci}});
  const ExcelOkumaSonucu r = ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, true, kitapYolu());
  ASSERT_EQ(r.satirlar.size(), 2u);
  EXPECT_TRUE(r.satirlar[0].Secili);
  EXPECT_TRUE(r.satirlar[1].Secili);
  const std::vector<ExcelSatiri> kisiler = KisiyeGoreBirlestir({&r.satirlar[0], &r.satirlar[1]});
  ASSERT_EQ(kisiler.size(), 1u);
  try {
    ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, kisiler[0]);
    ADD_FAILURE() << "26 hours on one day stored";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), s("Excel satır 4 ve 5 (AYŞE DOĞ): bir günde en çok 24, bu dönemde en çok 744 saat ek ders "
                           "olabilir (02.01 günü 26 saat)."));
  }
  EXPECT_EQ(saat(2), 14) << "the earlier hours stay";

  // A row of his that cannot be stored refuses the other with it.
  ExcelSatiri bozuk = r.satirlar[1];
  bozuk.Hata = s("Excel satır 5 (AYŞE DOĞ): saatler tam sayı olmalıdır (GN toplamı #N/A).");
  const std::vector<ExcelSatiri> iki = KisiyeGoreBirlestir({&r.satirlar[0], &bozuk});
  ASSERT_EQ(iki.size(), 1u);
  EXPECT_EQ(iki[0].Hata, s("Excel satır 4 ve 5 (AYŞE DOĞ): aynı kişinin satırları birlikte kaydedilir; biri "
                           "kaydedilemiyor: Excel satır 5 (AYŞE DOĞ): saatler tam sayı olmalıdır (GN toplamı #N/A)."));
  EXPECT_THROW(ExcelSatiriniKaydet(bordro(), durum().donem, kurulum(), girisler, iki[0]), IsHatasi);
  EXPECT_EQ(saat(2), 14);
}

}  // namespace

namespace {

using namespace Module_EkDers;
using mvx::test::s;

// One KAYIT is one unit of work: a person refused is left out alone, the others are stored; a
// failure of the database at the third person keeps nothing of the save, the first two persons'
// earlier hours (and results) included.
TEST_F(EkDersExcelTest, OneSaveIsKeptWholeOrNotAtAll) {
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(kurulum(), gruplar());
  // GN feeds kind 2: person n's hours of kind 2, 0 when he has none.
  const auto saat = [&](int no) {
    return sayi(bordro(), QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Ay = 1 "
                                         "AND Per_Sira_No = ? AND Kodu = 2"),
                {no});
  };
  const auto kaydet = [&](const std::vector<ExcelSatiri>& kisiler) {
    return ExcelSatirlariniKaydet(bordro(), durum().donem, kurulum(), girisler, kisiler);
  };
  const auto oku = [&] {
    const ExcelOkumaSonucu r =
        ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, false, kitapYolu());
    EXPECT_EQ(r.satirlar.size(), 3u);
    return r.satirlar;
  };

  kitapYaz({{"AHMET CAN YILMAZ", 4, 0, 0, {}}, {"AYŞE DOĞ", 5, 0, 0, {}}, {"MEHMET O'NEİL", 6, 0, 0, {}}});
  ExcelKayitSonucu r = kaydet(oku());
  EXPECT_EQ(r.kaydedilen, 3);
  EXPECT_TRUE(r.reddedilenler.isEmpty());
  EXPECT_TRUE(r.hata.isEmpty());
  EXPECT_EQ(saat(1) * 100 + saat(2) * 10 + saat(3), 456);
  {
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), 1, 1, EkDersSonucu());
  }

  // The third person fails at the database: nothing of the save is kept.
  kitapYaz({{"AHMET CAN YILMAZ", 7, 0, 0, {}}, {"AYŞE DOĞ", 8, 0, 0, {}}, {"MEHMET O'NEİL", 9, 0, 0, {}}});
  const std::vector<ExcelSatiri> yeni = oku();
  mvx::test::Fikstur(bordro()).execute(
      QStringLiteral("CREATE TRIGGER dur BEFORE INSERT ON Ekders_Detaylari WHEN NEW.Per_Sira_No = 3 "
                     "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
  r = kaydet(yeni);
  EXPECT_EQ(r.kaydedilen, 0);
  EXPECT_TRUE(r.hata.startsWith(s("Excel satır 6 (MEHMET O'NEİL): "))) << r.hata.toStdString();
  EXPECT_EQ(saat(1) * 100 + saat(2) * 10 + saat(3), 456) << "every person's earlier hours stay";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari WHERE Per_Sira_No = 1")), 1)
      << "the first person's result stays";
  EXPECT_FALSE(bordro().inTransaction());

  // A person refused is rolled back alone: the others are stored.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DROP TRIGGER dur"));
  std::vector<ExcelSatiri> biriReddedilen = yeni;
  biriReddedilen[1].Hata = s("Excel satır 5 (AYŞE DOĞ): saatler tam sayı olmalıdır (GN toplamı 8,5).");
  r = kaydet(biriReddedilen);
  EXPECT_EQ(r.kaydedilen, 2);
  EXPECT_EQ(r.reddedilenler, QStringList{biriReddedilen[1].Hata});
  EXPECT_TRUE(r.hata.isEmpty());
  EXPECT_EQ(saat(1) * 100 + saat(2) * 10 + saat(3), 759);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari WHERE Per_Sira_No = 1")), 0);
}

}  // namespace

namespace {

using namespace Module_EkDers;
using mvx::test::s;

// Names are compared as the lists show them: a blank left after a stored first name, or two
// between its words, does not hide the person from the workbook's row.
TEST_F(EkDersExcelTest, AStoredNameIsMatchedAsTheListsShowIt) {
  kisiYaz(5, 2, {{"Per_Ad", s("Zeynep ")}, {"Per_Soyad", s("Arslan")}});
  kisiYaz(6, 2, {{"Per_Ad", s(" Ali  Rıza")}, {"Per_Soyad", s("Kara ")}});
  kitapYaz({{"Zeynep Arslan", 1, 0, 0, {}}, {"ALİ RIZA  KARA", 2, 0, 0, {}}, {"ali rıza kara", 3, 0, 0, {}}});
  const std::vector<ExcelGirisi> girisler = ExcelGirisleri(kurulum(), gruplar());
  const ExcelOkumaSonucu r =
      ExcelDosyasiniOku(bordro(), 1, kurulum(), ExcelKolonAyarlari(), girisler, false, kitapYolu());
  ASSERT_EQ(r.satirlar.size(), 3u);
  EXPECT_EQ(r.satirlar[0].No, 5);
  EXPECT_EQ(r.satirlar[1].No, 6);
  EXPECT_EQ(r.satirlar[2].No, 6);
  EXPECT_TRUE(Cakisma::AyniAd(s(" Ali  Rıza "), s("ALİ RIZA")));
  EXPECT_FALSE(Cakisma::AyniAd(s("ALİ"), s("ALI"))) << "dotted and dotless I are two letters";
  // One rule whatever the letter case: "ali" is "ALİ", so it is not "ALI" (else "ilgaz" would be
  // "ılgaz" while "İLGAZ" is not "ILGAZ").
  EXPECT_FALSE(Cakisma::AyniAd(s("ALI"), s("ali"))) << "a name typed without the Turkish letters";
  EXPECT_TRUE(Cakisma::AyniAd(s("ALI"), s("alı")));
  EXPECT_FALSE(Cakisma::AyniAd(s("ilgaz"), s("ılgaz")));
  EXPECT_FALSE(Cakisma::AyniAd(s("IŞIK"), s("İŞİK")));
}

}  // namespace
