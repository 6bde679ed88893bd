// The design store: loading a design into memory and saving it back, renumbered.

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynDeposu.h"
#include "designer/DizaynVeritabani.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;

class DizaynDeposuTesti : public mvx::test::DizaynOrtami {
 protected:
  QList<QList<QVariant>> satirlar(const QString& sql) {
    QList<QList<QVariant>> sonuc;
    for (mvx::db::Cursor c = rapor().query(sql); c.next();) {
      QList<QVariant> s;
      for (int i = 0; i < c.columnCount(); ++i) s << c.value(i);
      sonuc << s;
    }
    return sonuc;
  }
  // Every row of the design's tables, for comparing two saves.
  QList<QList<QVariant>> dizaynSatirlari(qint32 d) {
    QList<QList<QVariant>> hepsi;
    for (const char* t : {"TBLDIZAYN", "TBLSAHA", "TBLMETIN", "TBLTOPLAM", "TBLYANSITMA"})
      hepsi += satirlar(QStringLiteral("SELECT * FROM %1 WHERE lngDizaynNo = %2 ORDER BY 2").arg(QLatin1String(t)).arg(d));
    hepsi += satirlar(QStringLiteral("SELECT * FROM TBLFORMULDETAY ORDER BY 1, 2"));
    hepsi += satirlar(QStringLiteral("SELECT * FROM TBLEKRANGIRIS ORDER BY 1"));
    return hepsi;
  }
};

TEST_F(DizaynDeposuTesti, SavingNumbersTheElementsOneToNAndTotalsAndMirrorsFollow) {
  ornek::baslik(rapor(), 5, QStringLiteral("Liste"));
  for (qint32 no : {1, 2, 3, 5, 6, 7}) ornek::saha(rapor(), 5, no, Detay, KatalogSahasi, 2001);
  ornek::saha(rapor(), 5, 8, NakliYekun, Toplam, -1);
  ornek::saha(rapor(), 5, 9, SayfaSonu, Toplam, -1);
  ornek::saha(rapor(), 5, 10, RaporSonu, Toplam, -1);
  ornek::saha(rapor(), 5, 11, Detay, Metin, -1);
  ornek::toplam(rapor(), 5, 8, NakliYekunToplami, 7);
  ornek::toplam(rapor(), 5, 9, NakliYekunToplami, 7);
  ornek::toplam(rapor(), 5, 10, GenelToplam, 3);  // sums an element deleted below
  ornek::yansitma(rapor(), 5, 7, 8, 9);
  ornek::metin(rapor(), 5, 11, QStringLiteral("Açıklama's"));

  DizaynDeposu depo(rapor());
  depo.DizaynYukle(5);
  ASSERT_EQ(depo.colSahalar.size(), 10u);
  depo.saha(3)->bytSilindi = 1;
  depo.saha(6)->bytSilindi = 1;
  depo.DizaynKaydet(5);

  // 1, 2, 5, 7, 8, 9, 11 -> 1..7; the total of the deleted element 3 went with it.
  EXPECT_EQ(satirlar(QStringLiteral("SELECT lngDizaynSahaNo, bytTip FROM TBLSAHA WHERE lngDizaynNo = 5 ORDER BY 1")),
            (QList<QList<QVariant>>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 8}, {6, 8}, {7, 2}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT lngDizaynSahaNo, bytTip, lngToplanacakSaha FROM TBLTOPLAM WHERE lngDizaynNo = 5 ORDER BY 1")),
            (QList<QList<QVariant>>{{5, 1, 4}, {6, 1, 4}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT intDetay, intNakliYekun, intSayfaSonu FROM TBLYANSITMA WHERE lngDizaynNo = 5")),
            (QList<QList<QVariant>>{{4, 5, 6}}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT lngDizaynSahaNo, txtMetin FROM TBLMETIN WHERE lngDizaynNo = 5")),
            (QList<QList<QVariant>>{{7, QStringLiteral("Açıklama's")}}));
  // The store holds the design as saved.
  EXPECT_EQ(depo.colSahalar.size(), 7u);
  EXPECT_EQ(depo.toplam(5)->lngToplanacakSaha, 4);
}

TEST_F(DizaynDeposuTesti, ATotalOfAnElementThatNeverExistedSumsNothingAndIsNeverBoundAgain) {
  ornek::baslik(rapor(), 1, QStringLiteral("Liste"));
  ornek::saha(rapor(), 1, 1, Detay, KatalogSahasi, 2001);
  ornek::saha(rapor(), 1, 4, RaporSonu, Toplam, -1);
  ornek::toplam(rapor(), 1, 4, GenelToplam, 3);  // 3 is no element
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(1);
  depo.DizaynKaydet(1);
  EXPECT_EQ(satirlar(QStringLiteral("SELECT lngDizaynSahaNo, lngToplanacakSaha FROM TBLTOPLAM WHERE lngDizaynNo = 1")),
            (QList<QList<QVariant>>{{2, 0}}));
}

TEST_F(DizaynDeposuTesti, ASecondSaveWithoutChangeStoresTheSameRows) {
  ornek::baslik(rapor(), 2, QStringLiteral("İkinci"), 0, {1505, 752, 301, 0, 1440});
  ornek::saha(rapor(), 2, 1, SayfaBaslik, Metin, -1);
  ornek::metin(rapor(), 2, 1, QStringLiteral("BAŞLIK"));
  ornek::saha(rapor(), 2, 2, Detay, KatalogSahasi, 1002);
  ornek::formul(rapor(), 1000001, QStringLiteral("Net Artı"), {{SahaOgesi, 2101}, {Arti, -1}, {SabitOgesi, 0.5}});
  ornek::ekranGirisi(rapor(), 1000001, QStringLiteral("Katsayı"), 0, QStringLiteral("1,5"));
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(2);
  depo.DizaynKaydet(2);
  const auto birinci = dizaynSatirlari(2);
  EXPECT_EQ(satirlar(QStringLiteral("SELECT intYukseklikSayfaBaslik, intYukseklikNakliYekun, intYukseklikDetay, "
                                    "intYukseklikSayfaSonu, intYukseklikRaporSonu, intSayfaGenisligi FROM TBLDIZAYN WHERE lngDizaynNo = 2")),
            (QList<QList<QVariant>>{{1501, 751, 301, 1, 1441, 210}}));
  DizaynDeposu ikinci(rapor());
  ikinci.DizaynYukle(2);
  ikinci.DizaynKaydet(2);
  EXPECT_EQ(dizaynSatirlari(2), birinci);
}

TEST_F(DizaynDeposuTesti, AFontThatIsNotInstalledIsKeptInTheRows) {
  ornek::baslik(rapor(), 3, QStringLiteral("Yazı"));
  ornek::saha(rapor(), 3, 1, Detay, KatalogSahasi, 1002, 100, 0, 1500, 255, QStringLiteral("Bilinmeyen Yazı Tipi"));
  ornek::saha(rapor(), 3, 2, Detay, KatalogSahasi, 1003, 100, 0, 1500, 255, QStringLiteral("Arial"));
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(3);
  EXPECT_EQ(depo.saha(1)->txtFontName, QStringLiteral("Bilinmeyen Yazı Tipi"));
  depo.DizaynKaydet(3);
  EXPECT_EQ(satirlar(QStringLiteral("SELECT txtFontName FROM TBLSAHA WHERE lngDizaynNo = 3 ORDER BY lngDizaynSahaNo")),
            (QList<QList<QVariant>>{{QStringLiteral("Bilinmeyen Yazı Tipi")}, {QStringLiteral("Arial")}}));
}

TEST_F(DizaynDeposuTesti, LoadingEmptiesTheClipboardAndTheSelectionAndKeepsNumbersWithGaps) {
  ornek::baslik(rapor(), 4, QStringLiteral("Boşluklu"));
  ornek::saha(rapor(), 4, 2, Detay, KatalogSahasi, 1002);
  ornek::saha(rapor(), 4, 9, Detay, KatalogSahasi, 1003);
  DizaynDeposu depo(rapor());
  depo.colKopyalananlar = {1, 2};
  depo.colSecilenler = {3};
  depo.DizaynYukle(4);
  EXPECT_TRUE(depo.colKopyalananlar.isEmpty());
  EXPECT_TRUE(depo.colSecilenler.isEmpty());
  ASSERT_TRUE(depo.saha(9));
  EXPECT_EQ(depo.saha(9)->lngSahaNo, 1003);
  EXPECT_EQ(depo.YeniSahaNo(), 10);
}

TEST_F(DizaynDeposuTesti, SectionHeightsLoadRoundedDownToFifteenTwips) {
  ornek::baslik(rapor(), 6, QStringLiteral("Yükseklik"), 0, {1501, 1514, 14, 0, 30});
  DizaynDeposu depo(rapor());
  depo.BolumleriYukle(6);
  EXPECT_EQ(depo.bolumler.yukseklik, (std::array<int, 5>{1500, 1500, 0, 0, 30}));
  EXPECT_DOUBLE_EQ(depo.bolumler.genislik, 210 * 56.7);
}

struct YeniSahaDurumu {
  int tip;
  qint32 sahaNo;
  int dataTip, sifirla, tarihFormat, sifirGosterme;
};

TEST_F(DizaynDeposuTesti, ANewElementTakesTheDefaultsOfItsKind) {
  ornek::ekranGirisi(rapor(), 1000001, QStringLiteral("Açıklama"), 1);
  ornek::ekranGirisi(rapor(), 1000002, QStringLiteral("Oran"), 0);
  rapor().execute(QStringLiteral("INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo, bytTip, bytToplanabilir, bytSifirla) "
                                 "VALUES ('900-001', 'Tarih', 1999, 2, 0, 0), ('900-002', 'Tutar', 2998, 0, 1, 1)"));
  DizaynDeposu depo(rapor());
  depo.EkranGirisleriniOku();
  const YeniSahaDurumu durumlar[] = {
      {KatalogSahasi, 1999, 2, 0, 1, 0}, {KatalogSahasi, 2998, 0, 1, 0, 1}, {Metin, -1, 1, 0, 0, 0},
      {Cizgi, -1, 1, 0, 0, 0},           {DigerBilgi, 2, 1, 0, 0, 0},       {Formul, 1000001, 0, 1, 0, 1},
      {EkranGirisi, 1000001, 1, 0, 0, 0}, {EkranGirisi, 1000002, 0, 0, 0, 1}, {EkranGirisi, 77, 0, 0, 0, 1},
      {Toplam, -1, 0, 0, 0, 1},
  };
  for (const YeniSahaDurumu& d : durumlar) {
    SCOPED_TRACE(d.tip);
    YeniSahaEtiketi l;
    l.no = 3;
    l.bolum = Detay;
    l.tip = d.tip;
    l.sahaNo = d.sahaNo;
    l.alan = QRect(200, 100, 1500, 255);
    l.fontAdi = QStringLiteral("Arial");
    const clsSaha e = depo.SahaOlustur(l, 7);
    EXPECT_EQ(e.lngDizaynNo, 7);
    EXPECT_EQ(e.bytDataTip, d.dataTip);
    EXPECT_EQ(e.bytSifirla, d.sifirla);
    EXPECT_EQ(e.bytTarihFormat, d.tarihFormat);
    EXPECT_EQ(e.bytSifirGosterme, d.sifirGosterme);
    EXPECT_EQ(e.lngSahaNo, (d.tip == Metin || d.tip == Cizgi || d.tip == Toplam) ? -1 : d.sahaNo);
    EXPECT_EQ((std::array<int, 4>{e.bytBorderLeft, e.bytBorderRight, e.bytBorderTop, e.bytBorderBottom}),
              (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_EQ(QRect(e.lngLeft, e.lngTop, e.lngWidth, e.lngHeight), l.alan);
  }
}

TEST_F(DizaynDeposuTesti, CaptionsAndTooltipsByKind) {
  rapor().execute(QStringLiteral("INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo, bytTip, bytToplanabilir, bytSifirla) "
                                 "VALUES ('900', 'Kişi', 0, 1, 0, 0), ('900-001', 'Adı Soyadı', 1902, 1, 0, 0), "
                                 "('900-002', 'Net', 2901, 0, 1, 1)"));
  ornek::formul(rapor(), 1000001, QStringLiteral("Kesinti Oranı"), {});
  ornek::ekranGirisi(rapor(), 1000002, QStringLiteral("Onay"), 1);
  ornek::baslik(rapor(), 1, QStringLiteral("x"));
  ornek::saha(rapor(), 1, 1, Detay, KatalogSahasi, 1902);
  ornek::saha(rapor(), 1, 2, Detay, KatalogSahasi, 2901);
  ornek::saha(rapor(), 1, 3, RaporSonu, Toplam, -1);
  ornek::toplam(rapor(), 1, 3, GenelToplam, 2);
  ornek::saha(rapor(), 1, 4, Detay, Formul, 1000001);
  ornek::saha(rapor(), 1, 5, SayfaSonu, EkranGirisi, 1000002);
  ornek::saha(rapor(), 1, 6, SayfaSonu, DigerBilgi, 3);
  ornek::saha(rapor(), 1, 7, SayfaSonu, Metin, -1);
  ornek::metin(rapor(), 1, 7, QStringLiteral("Toplam"));
  ornek::saha(rapor(), 1, 8, SayfaSonu, Toplam, -1);  // no total row
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(1);
  auto g = [&](qint32 no) { const auto s = depo.SahaGoster(*depo.saha(no)); return std::pair(s.baslik, s.ipucu); };
  EXPECT_EQ(g(1), std::pair(QStringLiteral("Adı Soyadı"), QStringLiteral("Kişi --> Adı Soyadı")));
  EXPECT_EQ(g(3), std::pair(QStringLiteral("Net"), QStringLiteral("Genel Toplam --> Net")));
  EXPECT_EQ(g(4), std::pair(QStringLiteral("Kesinti Oranı"), QStringLiteral("Formüller --> Kesinti Oranı")));
  EXPECT_EQ(g(5), std::pair(QStringLiteral("Onay"), QStringLiteral("Ekrandan Girilecek Bilgiler --> Onay")));
  EXPECT_EQ(g(6), std::pair(QStringLiteral("Sayfa No"), QStringLiteral("Diğer Bilgiler --> Sayfa No")));
  EXPECT_EQ(g(7), std::pair(QStringLiteral("Toplam"), QStringLiteral("Metin")));
  EXPECT_EQ(g(8), std::pair(QString(), QString()));
}

}  // namespace

namespace {

QString satirBekle(QProcess& p) {
  while (!p.canReadLine())
    if (!p.waitForReadyRead(60000)) return {};
  return QString::fromUtf8(p.readLine()).trimmed();
}

TEST_F(DizaynDeposuTesti, ASaveKilledHalfwayLeavesTheDesignAsLastSaved) {
  ornek::baslik(rapor(), 1, QStringLiteral("Uzun"));
  for (int no = 1; no <= 400; ++no) ornek::saha(rapor(), 1, no, Detay, KatalogSahasi, 2001, no * 10);
  for (qint32 f = 1000001; f <= 1000060; ++f) ornek::formul(rapor(), f, QStringLiteral("F%1").arg(f), {{SahaOgesi, 2001}, {Arti, -1}, {SabitOgesi, 2}});
  const auto onceki = dizaynSatirlari(1);
  const auto oncekiFormuller = satirlar(QStringLiteral("SELECT * FROM TBLFORMULBASLIK ORDER BY 1"));
  const QString yedek = yol(QStringLiteral("Rapor.yedek"));
  Dizayn::dizaynDurumu().RaporDb.close();
  ASSERT_TRUE(QFile::copy(raporYolu(), yedek));

  // Killed among the element rows, and after every formula was deleted while they are written again.
  struct Durum {
    const char* deyim;
    int sira;
  };
  for (const Durum& d : {Durum{"INSERT INTO TBLSAHA", 300}, Durum{"INSERT INTO TBLFORMULDETAY", 50}}) {
    SCOPED_TRACE(d.deyim);
    QFile::remove(raporYolu());
    ASSERT_TRUE(QFile::copy(yedek, raporYolu()));
    QProcess cocuk;
    cocuk.setProgram(QStringLiteral(MVX_KAYIT_COCUGU));
    cocuk.setArguments({raporYolu(), QStringLiteral("1"), QString::number(d.sira), QString::fromLatin1(d.deyim)});
    cocuk.start();
    ASSERT_TRUE(cocuk.waitForStarted());
    ASSERT_EQ(satirBekle(cocuk), QStringLiteral("bekliyor"));
    cocuk.kill();  // SIGKILL
    ASSERT_TRUE(cocuk.waitForFinished());
    EXPECT_EQ(cocuk.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(QFile::exists(raporYolu() + QStringLiteral("-journal")));  // the save had written into the file

    Dizayn::RaporDbAc(klasor());
    EXPECT_EQ(dizaynSatirlari(1), onceki);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT * FROM TBLFORMULBASLIK ORDER BY 1")), oncekiFormuller);
    Dizayn::dizaynDurumu().RaporDb.close();
  }
  Dizayn::RaporDbAc(klasor());
}

}  // namespace
