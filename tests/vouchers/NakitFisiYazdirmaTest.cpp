// Printing a cash voucher: the print lines and their filler lines, the signatories' file and the
// payment order's page (golden page dump, reviewed by hand).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/BelgeDenetimi.h"
#include "FisVerisi.h"
#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "vouchers/NakitFisiYazdirma.h"
#include "vouchers/actGenelNakitFisi.h"
#include "support/TestDonemi.h"

namespace nakitfisiyazdirma_testleri {

using namespace NakitFisi;
using fistest::tl;

// With MVX_PDF_KLASORU set the document is also written there as PDF, XLSX and RTF, to be looked at.
void birak(const rpt::Document& belge, const QString& ad) {
  const QString klasor = qEnvironmentVariable("MVX_PDF_KLASORU");
  if (klasor.isEmpty()) return;
  rpt::exportPdf(belge, klasor + u'/' + ad + QStringLiteral(".pdf"));
  rpt::exportSpreadsheet(belge, klasor + u'/' + ad + QStringLiteral(".xlsx"));
  rpt::exportRtf(belge, klasor + u'/' + ad + QStringLiteral(".rtf"));
}

// `n` lines of item 1 with 100,00 each.
struct YazdirmaFisi {
  Tanim t;
  Satirlar s{};
};
YazdirmaFisi satirli(int n) {
  YazdirmaFisi f;
  for (int r = 0; r < n; ++r) {
    f.t.satirlar[size_t(r)].kalem = kMaasVeKarsiliklar;
    f.t.satirlar[size_t(r)].aciklama = QStringLiteral("Satır %1").arg(r + 1);
    f.s[size_t(r)].borc = tl("100");
  }
  return f;
}

TEST(BilgiHazirla, FillsAVoucherOfFewerThan28LinesUpTo28) {
  struct Durum {
    int satir, toplam;
  };
  for (const Durum d : {Durum{3, 28}, Durum{28, 28}, Durum{30, 30}, Durum{0, 0}}) {
    const YazdirmaFisi f = satirli(d.satir);
    const BaskiTablosu b = BilgiHazirla(f.t, f.s, {}, {}, QStringLiteral("38010203"), QStringLiteral("1234"));
    EXPECT_EQ(b.yazilacakSatirSayisi, d.satir);
    ASSERT_EQ(b.satirlar.size(), d.toplam) << d.satir;
    for (int i = 0; i < b.satirlar.size(); ++i) EXPECT_EQ(b.satirlar[i].sira, i + 1);
    if (d.satir == 3) {
      EXPECT_EQ(b.satirlar[2].borc, QStringLiteral("100,00"));
      EXPECT_EQ(b.satirlar[3], BaskiSatiri{4});  // fillers: only their number
      EXPECT_EQ(b.satirlar[27], BaskiSatiri{28});
    }
  }
}

TEST(BilgiHazirla, PrintsTheListsInsteadOfTheirLinesAndCodesOnlyTheOtherLines) {
  Tanim t;
  Satirlar s{};
  const int kalemler[] = {kMaasVeKarsiliklar, kSendika, kBireyselEmeklilik, kGelirVergisi, kDamgaVergisi};
  for (int r = 0; r < 5; ++r) {
    t.satirlar[size_t(r)].kalem = kalemler[r];
    t.satirlar[size_t(r)].aciklama = KalemAdi(kalemler[r]);
    t.satirlar[size_t(r)].hesapKodu = QStringLiteral("H%1").arg(r + 1);
  }
  s[0].borc = tl("1234.5");
  s[1].alacak = tl("80");
  s[2].alacak = tl("60");
  s[3].alacak = tl("0");  // a zero line is not printed
  s[4].alacak = tl("-12.5");
  DetaySatiri sendika;
  sendika.ad = QStringLiteral("EĞİTİM-SEN");
  sendika.hesapKodu = QStringLiteral("333");
  sendika.alacak = tl("80");
  DetaySatiri bes1, bes2, bes3;
  bes1.ad = QStringLiteral("A EMEKLİLİK");
  bes1.alacak = tl("35");
  bes2.ad = QStringLiteral("B EMEKLİLİK");
  bes2.alacak = tl("25");
  bes3.ad = QStringLiteral("C EMEKLİLİK");  // no amount: not printed

  // Unions as one line.
  BaskiTablosu b =
      BilgiHazirla(t, s, {sendika}, {bes1, bes2, bes3}, QStringLiteral("38010203"), QStringLiteral("1234"));
  ASSERT_EQ(b.yazilacakSatirSayisi, 5);
  EXPECT_EQ(b.satirlar[0].borc, QStringLiteral("1.234,50"));
  EXPECT_EQ(b.satirlar[0].kurumsal, (std::array<QString, 4>{"38", "01", "02", "03"}));
  EXPECT_EQ(b.satirlar[0].birimKod, QStringLiteral("123"));
  EXPECT_EQ(b.satirlar[1].ayrinti, QStringLiteral("Sendika"));
  EXPECT_EQ(b.satirlar[1].kurumsal, (std::array<QString, 4>{}));  // the union line without codes
  EXPECT_EQ(b.satirlar[2].ayrinti, QStringLiteral("A EMEKLİLİK"));
  EXPECT_EQ(b.satirlar[3].ayrinti, QStringLiteral("B EMEKLİLİK"));
  EXPECT_EQ(b.satirlar[3].alacak, QStringLiteral("25,00"));
  EXPECT_EQ(b.satirlar[4].alacak, QStringLiteral("-12,5"));

  // Unions one by one.
  t.baslik.bytSendikalarAyriAyri = true;
  b = BilgiHazirla(t, s, {sendika}, {bes1, bes2, bes3}, QStringLiteral("38010203"), QStringLiteral("1234"));
  EXPECT_EQ(b.satirlar[1].ayrinti, QStringLiteral("EĞİTİM-SEN"));
  EXPECT_EQ(b.satirlar[1].hesapKodu, QStringLiteral("333"));
  EXPECT_EQ(b.satirlar[1].birimKod, QString());
}

class OnayDosyasi : public mvx::test::ProgramFixture {};

TEST_F(OnayDosyasi, ThirteenRecordsGoBlockByBlockAndReadBackWhole) {
  OnayBilgileri o;
  for (int blok = 0; blok < 4; ++blok)
    for (int satir = 0; satir < 3; ++satir)
      o.bloklar[size_t(blok)][size_t(satir)] = QStringLiteral("B%1S%2").arg(blok + 1).arg(satir + 1);
  o.bloklar[2][1] = QStringLiteral("ŞÜKRÜ GÜNEŞ, Müdür Yardımcısı");
  o.aciklama = QStringLiteral("Açıklama");
  OnayDosyasiYaz(klasor(), 7, o);
  QFile dosya(yol(QStringLiteral("NKFS7.INI")));
  ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
  const QByteArray icerik = dosya.readAll();
  EXPECT_TRUE(icerik.startsWith("\"B1S1\"\r\n\"B2S1\"\r\n\"B3S1\"\r\n\"B4S1\"\r\n\"B1S2\"\r\n"));
  EXPECT_TRUE(icerik.endsWith("\"B4S3\"\r\n\"A\xC3\xA7\xC4\xB1klama\"\r\n"));
  EXPECT_EQ(OnayDosyasiOku(klasor(), 7), o);
  EXPECT_FALSE(OnayDosyasiOku(klasor(), 8));
}

TEST_F(OnayDosyasi, TheLoginsTwelveRecordFileReadsWithAnEmptyExplanationAndAQuoteIsRefused) {
  QFile dosya(yol(QStringLiteral("NKFS1.INI")));
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
  // Windows-1254: "Düzenleyen" with ü as 0xFC.
  dosya.write("\"D\xFCzenleyen\"\r\n\" \"\r\n\"Harcama Yetkilisi\"\r\n\"Muhasebe Yetkilisi\"\r\n");
  for (int i = 0; i < 8; ++i) dosya.write("\"x\"\r\n");
  dosya.close();
  const auto o = OnayDosyasiOku(klasor(), 1);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->bloklar[0][0], QStringLiteral("Düzenleyen"));
  EXPECT_EQ(o->bloklar[1][0], QStringLiteral(" "));
  EXPECT_EQ(o->aciklama, QString());

  OnayBilgileri tirnakli = *o;
  tirnakli.aciklama = QStringLiteral("\"alıntı\"");
  EXPECT_THROW(OnayDosyasiYaz(klasor(), 1, tirnakli), IsHatasi);
  EXPECT_EQ(OnayDosyasiOku(klasor(), 1), o);  // the file as it was
}

// ---- the payment order ------------------------------------------------------------------------

class OdemeEmri : public fistest::FisTesti {
 protected:
  NakitFisiBaskisi baski(int satirSayisi) {
    sabitAyarla({{"Sb_BagliOlduguKurum", QStringLiteral("MİLLİ EĞİTİM BAKANLIĞI")},
                 {"Sb_BirimAdi", QStringLiteral("ÇANKAYA İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜ")},
                 {"Sb_Kurum_Saymanlik_Adi", QStringLiteral("ÇANKAYA MALMÜDÜRLÜĞÜ")},
                 {"Sb_SaymanlikKodu", QStringLiteral("06010")},
                 {"Sb_Saymanlik_Kurum_No", QStringLiteral("123456")},
                 {"Sb_KurumsalKod", QStringLiteral("38010203")},
                 {"Sb_BirimKodu", QStringLiteral("0601")},
                 {"Sb_VergiDairesi", QStringLiteral("KAVAKLIDERE")}});
    FisBilgileri f;
    const YazdirmaFisi s = satirli(satirSayisi);
    f.tanim = s.t;
    f.satirlar = s.s;
    f.tanim.baslik.txtAdiSoyadi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
    f.tanim.baslik.txtKimlikNo = QStringLiteral("1234567890");
    f.tanim.baslik.nedenler = {QStringLiteral("Haziran 2026 aylık ödemesi"), QString(), QStringLiteral("Maaş bordrosu"),
                               QStringLiteral("Banka listesi")};
    f.tanim.baslik.tetkik = {QStringLiteral("ALİ VELİ"), QString(), QString(), QStringLiteral("145"),
                             QStringLiteral("88")};
    f.islemTarihi = QStringLiteral("30.06.2026");
    f.bankaMetni = QStringLiteral("1 - ZİRAAT BANKASI KIZILAY");
    f.hesapNo = QStringLiteral("TR330006100519786457841326");
    f.subeSaymanlikNo = QStringLiteral("0601");
    f.toplamlar.borc = tl("100") * satirSayisi;
    f.toplamlar.alacak = tl("100") * satirSayisi;
    f.toplamlar.asilBorc = tl("100") * satirSayisi;
    f.toplamlar.asilKesinti = tl("12.34");
    for (int b = 0; b < 4; ++b)
      f.onaylar.bloklar[size_t(b)] = {QString(), QStringLiteral("AD SOYAD %1").arg(b + 1),
                                      QStringLiteral("Unvan %1").arg(b + 1)};
    f.onaylar.bloklar[0][0] = QStringLiteral("Düzenleyen");
    f.onaylar.aciklama = QStringLiteral("Ödeme Ziraat Bankası hesabına yapılacaktır.");
    return BaskiHazirla(durum().donem, f, false, QStringLiteral("TL"), QStringLiteral("Krş"));
  }
};

TEST_F(OdemeEmri, OnePageOfThreeLinesWithItsHeadFootAndAmountsInWords) {
  actGenelNakitFisi rapor(baski(3));
  rapor.run();
  mvx::test::BelgeyiDenetle(rapor);
  ASSERT_EQ(rapor.document().count(), 1);
  const rpt::Page& p = rapor.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("lblBaslik")), QStringLiteral("ÖDEME EMRİ BELGESİ"));
  EXPECT_EQ(p.text(QStringLiteral("fldOdenmesiGereken")), QStringLiteral("287,66"));
  EXPECT_EQ(p.text(QStringLiteral("fldYaziIleEleGecen")), QStringLiteral("#İKİYÜZSEKSENYEDİ#TL#ALTMIŞALTI#Krş"));
  EXPECT_EQ(p.text(QStringLiteral("fldYaziIleBrut")), QStringLiteral("#ÜÇYÜZ#TL"));
  EXPECT_EQ(p.text(QStringLiteral("fldBankaAdi")), QStringLiteral("ZİRAAT BANKASI KIZILAY"));
  EXPECT_EQ(p.texts(QStringLiteral("fldBorc")).size(), 28u);
  EXPECT_EQ(rpt::numbersNotFitting(rapor.document()), QStringList());
  const auto sonuc = rpt::compareGolden(rapor.document().dump(),
                                        QStringLiteral(MVX_TEST_DATA_DIR "/golden/actGenelNakitFisi_3satir.txt"));
  EXPECT_TRUE(sonuc.ok) << sonuc.message.toStdString();
  birak(rapor.document(), QStringLiteral("actGenelNakitFisi"));
}

// The minimum living allowance's total line prints only for a month under the earlier rules (or
// when an allowance is still carried): without it the lines under it move up, and the printed
// lines still give the amount to pay.
TEST_F(OdemeEmri, TheAllowanceLineOnlyForMonthsUnderTheEarlierRules) {
  const auto ust = [](const rpt::Page& p, const QString& ad) {
    for (const rpt::Item& i : p.items)
      if (i.name == ad) return i.asText()->rect.top();
    return -1;
  };
  actGenelNakitFisi yeni(baski(3));
  yeni.run();
  const rpt::Page& y = yeni.document().page(0);
  EXPECT_FALSE(y.has(QStringLiteral("lblTahakkukOgi"))) << "June 2026";
  EXPECT_FALSE(y.has(QStringLiteral("lblTL4")));
  mvx::test::BelgeyiDenetle(yeni);

  mvx::test::testDonemi().CalismaYili = QStringLiteral("2021");
  NakitFisiBaskisi eskiBaski = baski(3);
  eskiBaski.ogi = tl("25.00");
  eskiBaski.odenecek -= tl("25.00");
  actGenelNakitFisi eski(eskiBaski);
  eski.run();
  const rpt::Page& e = eski.document().page(0);
  EXPECT_EQ(e.text(QStringLiteral("lblTahakkukOgi")), QStringLiteral("Asgari Geçim İndirimi Toplamı"));
  EXPECT_EQ(e.text(QStringLiteral("fldTahakkukOgi")), QStringLiteral("25,00"));
  // The deductions' line stands where the allowance's stood; the amount to pay keeps its words.
  EXPECT_EQ(ust(y, QStringLiteral("lblKesintiToplami")), ust(e, QStringLiteral("lblTahakkukOgi")));
  EXPECT_EQ(ust(y, QStringLiteral("lblOdenmesiGereken")), ust(e, QStringLiteral("lblKesintiToplami")));
  EXPECT_EQ(y.text(QStringLiteral("fldOdenmesiGereken")), QStringLiteral("287,66"));
  EXPECT_EQ(y.text(QStringLiteral("fldKesintiToplami")), QStringLiteral("12,34"));
}

TEST_F(OdemeEmri, TheWholeInstitutionalCodeAndTheSummedVoucherChangeTheHead) {
  NakitFisiBaskisi b = baski(2);
  b.kurumsalKodTam = true;
  actGenelNakitFisi tam(b);
  tam.run();
  const rpt::Page& p = tam.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldKurumKodu2")), QStringLiteral("01"));
  EXPECT_FALSE(p.has(QStringLiteral("fldBirimKodu")));

  FisBilgileri f;
  f.tanim.baslik.txtAdiSoyadi = QStringLiteral("X");
  f.bankaMetni = QStringLiteral("1 - BANKA");
  const NakitFisiBaskisi icmal = BaskiHazirla(durum().donem, f, true, QStringLiteral("TL"), QStringLiteral("Krş"));
  EXPECT_EQ(icmal.ilgiliAdi, QString());
  EXPECT_EQ(icmal.bankaAdi, QString());
  EXPECT_EQ(icmal.kurumsalKod, QString());
  EXPECT_EQ(icmal.kurumAdi, QStringLiteral("MİLLİ EĞİTİM BAKANLIĞI"));
}

TEST_F(OdemeEmri, WithoutTheInstitutionItBelongsToKurumAdiNamesTheInstitutionOnce) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_BagliOlduguKurum = '' WHERE Sb_Ay = ?"), {durum().AktifAy});
  FisBilgileri f;
  f.bankaMetni = QStringLiteral("1 - BANKA");
  const NakitFisiBaskisi b = BaskiHazirla(durum().donem, f, false, QStringLiteral("TL"), QStringLiteral("Krş"));
  EXPECT_EQ(b.kurumAdi, durum().donem.KurumAdi);
  EXPECT_EQ(b.aktifKurumAdi, QString());
  actGenelNakitFisi rapor(b);
  rapor.run();
  const rpt::Page& p = rapor.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldKurumAdi")), durum().donem.KurumAdi);
  EXPECT_FALSE(p.has(QStringLiteral("Field8")));
}

TEST_F(OdemeEmri, APersonGivenFillsThePayeeBlock) {
  kisiEkle(5, QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK"));
  FisBilgileri f;
  f.tanim.baslik.txtAdiSoyadi = QStringLiteral("KURUM");
  f.bankaMetni = QStringLiteral("2 - HALKBANK");
  f.kisiPerNo = 5;
  NakitFisiBaskisi b = BaskiHazirla(durum().donem, f, false, QStringLiteral("TL"), QStringLiteral("Krş"));
  EXPECT_EQ(b.ilgiliAdi, QStringLiteral("AYŞE ÖZTÜRK"));
  EXPECT_EQ(b.ilgiliKimlik, QStringLiteral("10000000005 / 2000000005"));
  EXPECT_EQ(b.bankaHesapNo, QStringLiteral("TR000000000000000000000005"));
  EXPECT_EQ(b.bankaAdi, QStringLiteral("HALKBANK"));
  f.kisiPerNo = 6;  // nobody
  b = BaskiHazirla(durum().donem, f, false, QStringLiteral("TL"), QStringLiteral("Krş"));
  EXPECT_EQ(b.ilgiliAdi, QString());
  EXPECT_EQ(b.bankaAdi, QString());
}

}  // namespace nakitfisiyazdirma_testleri
