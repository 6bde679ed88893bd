// The staff load table: who is listed, the counts of the ticked persons worked by hand on the
// fixture, the printed table whose totals are the sums of its lines, and the sum over institutions.

#include "support/Fikstur.h"
#include <QFile>
#include <gtest/gtest.h>

#include "YukTablosuOrtami.h"
#include "common/ListeIlerleme.h"
#include "freelists/YukTablosu.h"
#include "platform/report/Golden.h"
#include "support/BelgeDenetimi.h"

namespace mvx::test {
namespace {

using YukTablosu::Sayilar;
using YukTablosu::Tur;
using YukTablosu::YukTablosuListesi;

class YukTablosuTest : public YukTablosuOrtami {
 protected:
  // A run of the list (as "&Tablo1" or "&Yük ve Kadro Formu 1") over the ticked rows.
  std::unique_ptr<rpt::Report> calistir(YukTablosuListesi& liste, Tur tur) {
    liste.setTur(tur);
    liste::KayitliIlerleme ilerleme;
    return liste.calistir(ilerleme);
  }
  static QStringList sutun(const YukTablosuListesi& l, int c) {
    QStringList s;
    for (int r = 1; r <= l.personel().maxRows(); ++r) s << l.personel().text(r, c);
    return s;
  }
  // The counts of the fixture's five listed persons, all ticked, worked by hand.
  static Sayilar beklenen() {
    Sayilar n;
    n.derece[1] = 1;                   // no. 1; grades 16 (no. 2) and 0 (no. 7) count nowhere
    n.derece[5] = 2;                   // nos. 5, 6
    n.kidem[25] = 2;                   // 30 years (no. 1) and 25 (no. 7)
    n.kidem[0] = 1;
    n.kidem[12] = 1;
    n.kidem[24] = 1;
    n.ekGosterge[19] = 1;              // 3600; 1000 (no. 2) is not in the table
    n.ekGosterge[0] = 1;               // 0 (no. 5)
    n.ekGosterge[15] = 1;              // 2200
    n.ekGosterge[28] = 1;              // 8000
    n.makam[2] = 1;                    // 1500
    n.makam[11] = 1;                   // 15000
    n.aileCocuk[1] = 1;                // spouse of no. 1 ...
    n.aileCocuk[4] = 1;                // ... and her one child of 0-6
    n.aileCocuk[6] = 1;                // two children, one of 0-6; three children (no. 5) add nothing
    n.dil[7] = 1;                      // A1: 1200
    n.dil[4] = 1;                      // B: 600
    n.dil[3] = 1;                      // C: 500
    n.dilMaktu[2] = 1;                 // 1,66
    n.maasAlmayan = 1;                 // no. 5, on unpaid leave since the 10th
    n.ekOdemeAlan = 1;                 // İMAM
    n.kadro.sinif = {1, 0, 0, 1, 1};   // class 1 (no. 6), class 5 (no. 1), class 9 (no. 7)
    n.kadro.egitim[4] = 1;             // rate 15: row 5, never row 8
    n.kadro.din[17] = 1;               // rate 25: row 18
    n.kadro.mulki[3] = 1;              // rate 290: row 4
    return n;
  }
  static void ayniSayilar(const Sayilar& a, const Sayilar& b, bool yuk, bool kadro) {
    if (yuk) {
      EXPECT_EQ(a.derece, b.derece);
      EXPECT_EQ(a.kidem, b.kidem);
      EXPECT_EQ(a.ekGosterge, b.ekGosterge);
      EXPECT_EQ(a.makam, b.makam);
      EXPECT_EQ(a.aileCocuk, b.aileCocuk);
      EXPECT_EQ(a.dil, b.dil);
      EXPECT_EQ(a.dilMaktu, b.dilMaktu);
      EXPECT_EQ(a.maasAlmayan, b.maasAlmayan);
      EXPECT_EQ(a.ekOdemeAlan, b.ekOdemeAlan);
    }
    if (kadro) {
      EXPECT_EQ(a.kadro.sinif, b.kadro.sinif);
      EXPECT_EQ(a.kadro.egitim, b.kadro.egitim);
      EXPECT_EQ(a.kadro.din, b.kadro.din);
      EXPECT_EQ(a.kadro.mulki, b.kadro.mulki);
    }
  }
};

TEST_F(YukTablosuTest, TheGridListsTheSalariedStaffNotGoneBeforeTheFifteenth) {
  YukTablosuListesi l(durum().donem);
  l.personelYukle();
  EXPECT_EQ(sutun(l, YukTablosuListesi::sNo), (QStringList{"1", "2", "5", "6", "7"}));
  EXPECT_EQ(sutun(l, YukTablosuListesi::sSec), (QStringList{"1", "1", "1", "1", "1"}));
  EXPECT_EQ(sutun(l, YukTablosuListesi::sMaasAlmayan), (QStringList{"", "", "99999999", "", ""}));
  EXPECT_EQ(l.personel().text(1, YukTablosuListesi::sAdSoyad), "AD1 SOYAD1");
  EXPECT_EQ(l.personel().text(1, YukTablosuListesi::sSoyadAd), "SOYAD1 AD1");
  EXPECT_EQ(l.personel().text(1, YukTablosuListesi::sVergiNo), "1001");
}

TEST_F(YukTablosuTest, AProcessBeforeTheFifteenthDecidesByItsCode) {
  struct Durum {
    const char* kod;
    QVariant tarih;
    bool listelenir, maasAlmayan;
  };
  const Durum durumlar[] = {
      {"02-İşten Ayrılma", QDate(2026, 3, 10), false, false},
      {"03-Naklen", QDate(2026, 3, 14), false, false},
      {"02-İşten Ayrılma", QDate(2026, 3, 15), true, false},
      {"04-Ücretsiz İzin", QDate(2026, 3, 14), true, true},
      {"05-Askere", QDate(2026, 2, 20), true, true},
      {"05-Askere", QDate(2026, 3, 15), true, false},
      {"04-Ücretsiz İzin", QDate(2026, 4, 5), true, false},  // a later month: eight digits compared
      {"01-Göreve Başlama", QDate(2026, 3, 1), true, false},
      {"02-İşten Ayrılma", QVariant(), true, false},          // no date: listed
      {"02-İşten Ayrılma", QStringLiteral("tarih değil"), true, false},
  };
  for (const Durum& d : durumlar) {
    const YukTablosu::Listeleme l = YukTablosu::ListelenirMi(QString::fromUtf8(d.kod), d.tarih, 2026, 3);
    EXPECT_EQ(l.listelenir, d.listelenir) << d.kod << " " << d.tarih.toString().toStdString();
    EXPECT_EQ(l.maasAlmayan, d.maasAlmayan) << d.kod << " " << d.tarih.toString().toStdString();
  }
}

TEST_F(YukTablosuTest, ValuesFindTheirRowsAndUnlistedValuesNone) {
  struct Satir {
    int (*bul)(double);
    double deger;
    int satir;
  };
  const Satir satirlar[] = {
      {YukTablosu::ekGostergeSatiri, 0, 0},      {YukTablosu::ekGostergeSatiri, 1000, -1},
      {YukTablosu::ekGostergeSatiri, 8000, 28},  {YukTablosu::ekGostergeSatiri, 450.5, -1},
      {YukTablosu::makamSatiri, 1500, 2},        {YukTablosu::makamSatiri, 15000, 11},
      {YukTablosu::makamSatiri, 0, -1},          {YukTablosu::dilSatiri, 250, 1},
      {YukTablosu::dilSatiri, 1200, 7},          {YukTablosu::dilSatiri, 0, -1},
      {YukTablosu::dilMaktuSatiri, 0.83, 1},     {YukTablosu::dilMaktuSatiri, 1.66, 2},
      {YukTablosu::dilMaktuSatiri, 1.68, -1},    {YukTablosu::dilMaktuSatiri, 19, 6},
      {YukTablosu::egitimOranSatiri, 15, 5},     {YukTablosu::egitimOranSatiri, 12, 9},
      {YukTablosu::egitimOranSatiri, 4, 15},     {YukTablosu::egitimOranSatiri, 3, -1},
      {YukTablosu::dinOranSatiri, 73, 16},       {YukTablosu::dinOranSatiri, 74, 17},
      {YukTablosu::dinOranSatiri, 25, 18},       {YukTablosu::mulkiOranSatiri, 345, 1},
      {YukTablosu::mulkiOranSatiri, 145, 8},     {YukTablosu::mulkiOranSatiri, 100, -1},
  };
  for (const Satir& s : satirlar) EXPECT_EQ(s.bul(s.deger), s.satir) << s.deger;
}

TEST_F(YukTablosuTest, TheTickedPersonsCountAsWorkedByHand) {
  YukTablosuListesi l(durum().donem);
  l.personelYukle();
  ASSERT_TRUE(calistir(l, Tur::Tablo));
  ayniSayilar(l.sayilar(), beklenen(), true, false);
  // The cadre group was not counted by this run.
  ayniSayilar(l.sayilar(), Sayilar{}, false, true);
  ASSERT_TRUE(calistir(l, Tur::YukKadro));
  ayniSayilar(l.sayilar(), beklenen(), true, true);  // the other group keeps its counts
}

TEST_F(YukTablosuTest, EachRunStartsItsGroupFromZeroAndUntickedPersonsCountNowhere) {
  YukTablosuListesi l(durum().donem);
  l.personelYukle();
  ASSERT_TRUE(calistir(l, Tur::Tablo));
  ASSERT_TRUE(calistir(l, Tur::Tablo));
  ayniSayilar(l.sayilar(), beklenen(), true, false);
  l.secim().isaretDegistir(3);  // no. 5
  ASSERT_TRUE(calistir(l, Tur::Tablo));
  EXPECT_EQ(l.sayilar().maasAlmayan, 0);
  EXPECT_EQ(l.sayilar().derece[5], 1);
  EXPECT_EQ(l.sayilar().kidem[12], 0);
  // A ticked person without a row of the month is passed over.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1"));
  ASSERT_TRUE(calistir(l, Tur::Tablo));
  EXPECT_EQ(l.sayilar().derece[1], 0);
  EXPECT_EQ(l.sayilar().derece[5], 1);
}

TEST_F(YukTablosuTest, WithoutTheServiceAllowanceOrTheMonthsConstantsTheirRowsStayEmpty) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = 3 AND Sb_Taz_Sira = 2"));
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 3"));
  YukTablosuListesi l(durum().donem);
  l.personelYukle();
  ASSERT_TRUE(calistir(l, Tur::Tablo));
  EXPECT_EQ(l.sayilar().dil, (std::array<int, 8>{}));
  ASSERT_TRUE(calistir(l, Tur::YukKadro));
  EXPECT_EQ(l.sayilar().kadro.sinif, (std::array<int, 5>{1, 0, 0, 1, 1}));
  EXPECT_EQ(l.sayilar().kadro.egitim, (std::array<int, 15>{}));
  EXPECT_EQ(l.sayilar().kadro.din, (std::array<int, 18>{}));
  EXPECT_EQ(l.sayilar().kadro.mulki, (std::array<int, 8>{}));
}

// The printed blocks: field prefix, first and last index, total field.
struct Blok {
  const char* onek;
  int ilk, son;
  const char* toplam;
};
const Blok kBloklar[] = {{"Txt_Derece", 1, 15, "Txt_DereceToplam"},  {"Txt_Kidem", 0, 25, "Txt_KidemToplam"},
                         {"Txt_EkGosterge", 0, 28, "Txt_EkGostergeToplam"}, {"Txt_Makam", 1, 11, "Txt_MakamToplam"},
                         {"Txt_Dil", 1, 7, "Txt_DilToplam"},         {"TxtDilMaktu", 1, 6, "Txt_DilMaktuToplam"},
                         {"Txt_YHak", 1, 7, "Txt_YHakToplam"}};

TEST_F(YukTablosuTest, EveryPrintedTotalIsTheSumOfItsLines) {
  YukTablosuListesi l(durum().donem);
  l.personelYukle();
  auto r = calistir(l, Tur::Tablo);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->document().count(), 1);
  const rpt::Page& p = r->document().page(0);
  for (const Blok& b : kBloklar) {
    int toplam = 0;
    for (int i = b.ilk; i <= b.son; ++i) {
      const QString ad = QString::fromLatin1(b.onek) == "Txt_YHak" ? QStringLiteral("Txt_YHak%1").arg(i, 2, 10, QChar('0'))
                                                                  : QString::fromLatin1(b.onek) + QString::number(i);
      ASSERT_TRUE(p.has(ad)) << ad.toStdString();
      const QString t = p.text(ad);
      EXPECT_NE(t, "0") << ad.toStdString();  // a count of 0 stays empty
      toplam += t.toInt();
    }
    EXPECT_EQ(p.text(b.toplam), toplam > 0 ? QString::number(toplam) : QString()) << b.toplam;
  }
  EXPECT_EQ(p.text("Txt_DereceToplam"), "3");
  EXPECT_EQ(p.text("Txt_KidemToplam"), "5");
  EXPECT_EQ(p.text("Txt_Kidem25"), "2");
  EXPECT_EQ(p.text("Txt_Makam2"), "1");
  EXPECT_EQ(p.text("TxtDilMaktu2"), "1");
  EXPECT_EQ(p.text("txtAileÇocukYardimi1"), "1");
  EXPECT_EQ(p.text("txtAileÇocukYardimi4"), "1");
  EXPECT_EQ(p.text("txtAileÇocukYardimi6"), "1");
  EXPECT_EQ(p.text("fldMaasAlmayan"), "1");
  EXPECT_EQ(p.text("fldEkOdemeAlan"), "1");
  EXPECT_EQ(p.text("lblBaslik"), "TABLO - 1");
  EXPECT_EQ(p.text("LblTarih"), "31.03.2026");
  EXPECT_EQ(p.text("Label4"), "DÜZENLEYEN");
  EXPECT_EQ(p.text("Label5"), "TAHAKKUK AMİRİ");
  EXPECT_EQ(r->title, "TABLO - 1");
  BelgeyiDenetle(*r, rpt::Letter);
  const rpt::GoldenResult g = rpt::compareGolden(r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArTablo1.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

TEST_F(YukTablosuTest, WithNothingTickedTheTablePrintsEmpty) {
  YukTablosuListesi l(durum().donem);
  l.personelYukle();
  l.secim().tumunuIsaretle(false);
  auto r = calistir(l, Tur::Tablo);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->document().count(), 1);
  const rpt::Page& p = r->document().page(0);
  for (const Blok& b : kBloklar) EXPECT_EQ(p.text(b.toplam), "") << b.toplam;
  for (const char* ad : {"fldMaasAlmayan", "fldEkOdemeAlan", "Txt_Kidem0", "Txt_EkGosterge0", "txtAileÇocukYardimi1"})
    EXPECT_EQ(p.text(QString::fromUtf8(ad)), "") << ad;
}

TEST_F(YukTablosuTest, TheCadreFormPrintsTheCadreCounts) {
  YukTablosuListesi l(durum().donem);
  l.personelYukle();
  auto r = calistir(l, Tur::YukKadro);
  ASSERT_TRUE(r);
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text("fldGenelIdare"), "1");
  EXPECT_EQ(p.text("fldEgitim"), "1");
  EXPECT_EQ(p.text("fldYardimci"), "1");
  EXPECT_EQ(p.text("fldEgitim5"), "1");
  EXPECT_EQ(p.text("fldEgitim8"), "");
  EXPECT_EQ(p.text("fldDin18"), "1");
  EXPECT_EQ(p.text("fldMulki4"), "1");
}

// ---- over several institutions ---------------------------------------------------------------

class KrmYukTablosuTest : public YukTablosuTest {
 protected:
  QList<liste::KurumDongusu::Kurum> kurumlar() const {
    return {{1, QStringLiteral("BİRİNCİ OKUL")}, {2, QStringLiteral("İKİNCİ OKUL")}, {3, QStringLiteral("ÜÇÜNCÜ OKUL")}};
  }
  static Sayilar iki(Sayilar n) {
    auto kat = [](auto& a) {
      for (auto& x : a) x *= 2;
    };
    kat(n.derece), kat(n.kidem), kat(n.ekGosterge), kat(n.makam), kat(n.aileCocuk), kat(n.dil), kat(n.dilMaktu);
    kat(n.kadro.sinif), kat(n.kadro.egitim), kat(n.kadro.din), kat(n.kadro.mulki);
    n.maasAlmayan *= 2;
    n.ekOdemeAlan *= 2;
    return n;
  }
};

TEST_F(KrmYukTablosuTest, TheCountsOfTheInstitutionsAddUpAndOneWithoutADatabaseIsPassedOver) {
  kurumKopyala(2);
  liste::KayitliIlerleme ilerleme;
  YukTablosu::KurumlarSonucu s = YukTablosu::KurumlardaSay(durum().donem, kurumlar(), Tur::Tablo, 2, ilerleme);
  EXPECT_EQ(s.sayilan, (QList<int>{1, 2}));
  EXPECT_TRUE(s.atlananlar.isEmpty()) << s.atlananlar.join(u'\n').toStdString();
  ayniSayilar(s.sayilar, iki(beklenen()), true, false);
  ASSERT_TRUE(s.rapor);
  ASSERT_EQ(s.rapor->document().count(), 2);  // two copies of the one page
  EXPECT_EQ(s.rapor->document().page(1).text("Txt_DereceToplam"), "6");
  EXPECT_EQ(s.rapor->document().page(0).text("Txt_Derece5"), "4");
  EXPECT_EQ(ilerleme.kurumMetinleri.first(), "3/1 (1-BİRİNCİ OKUL)");
  EXPECT_EQ(durum().AktifKurumNo, 1);  // the chosen institution again

  s = YukTablosu::KurumlardaSay(durum().donem, kurumlar(), Tur::YukKadro, 0, ilerleme);
  ayniSayilar(s.sayilar, iki(beklenen()), false, true);
  ASSERT_TRUE(s.rapor);
  EXPECT_EQ(s.rapor->document().count(), 1);
  EXPECT_EQ(s.rapor->document().page(0).text("fldMulki4"), "2");
}

TEST_F(KrmYukTablosuTest, AnInstitutionThatCannotBeCountedIsNamedAndAddsNothing) {
  ASSERT_TRUE(QDir().mkpath(kurumKlasoru(3)));
  {
    QFile f(kurumKlasoru(3) + QStringLiteral("/BORDRO.MDB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  liste::KayitliIlerleme ilerleme;
  const YukTablosu::KurumlarSonucu s = YukTablosu::KurumlardaSay(durum().donem, kurumlar(), Tur::Tablo, 1, ilerleme);
  EXPECT_EQ(s.sayilan, (QList<int>{1}));
  ASSERT_EQ(s.atlananlar.size(), 1);
  EXPECT_TRUE(s.atlananlar.first().startsWith("3 - ÜÇÜNCÜ OKUL: ")) << s.atlananlar.first().toStdString();
  ayniSayilar(s.sayilar, beklenen(), true, false);
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

TEST_F(KrmYukTablosuTest, ACancelledRunPrintsNothing) {
  liste::KayitliIlerleme ilerleme;
  ilerleme.iptalEt();
  const YukTablosu::KurumlarSonucu s = YukTablosu::KurumlardaSay(durum().donem, kurumlar(), Tur::Tablo, 1, ilerleme);
  EXPECT_TRUE(s.iptalEdildi);
  EXPECT_FALSE(s.rapor);
}

TEST_F(KrmYukTablosuTest, TheRunPrintsTheApprovalsOfItsOwnList) {
  sabit().execute(QStringLiteral("DELETE FROM ListeBilgileri WHERE ListeAdi IN ('frmKrmTablo1', 'frmTablo1')"));
  tabloyaSatirEkle(sabit(), "ListeBilgileri", {{"ListeAdi", "frmKrmTablo1"}, {"ListeAltSira", 0}, {"ListeOnay1", true}});
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ? WHERE Sb_Ay = 3"),
                   {QStringLiteral("MUTEMET").leftJustified(30) + QStringLiteral("AYŞE KAYA")});
  liste::KayitliIlerleme ilerleme;
  const YukTablosu::KurumlarSonucu s = YukTablosu::KurumlardaSay(durum().donem, kurumlar(), Tur::Tablo, 1, ilerleme);
  ASSERT_TRUE(s.rapor);
  EXPECT_EQ(s.rapor->document().page(0).text("Label4"), "MUTEMET");
  EXPECT_EQ(s.rapor->document().page(0).text("LblMutemetAdiSoyadi"), "AYŞE KAYA");
}

}  // namespace
}  // namespace mvx::test
