// The net wage list: twelve lines a ticked person on a page of their own, every source on its
// month (a difference period on its calendar month, the extra lessons of 99 in January and of 98
// in July), a person without results printed with empty nets, the employer's data and the
// footnote; the letter tabs; the footnote file kept whole.
#include "support/TestDonemi.h"
#include "ListelerVerisi.h"
#include "support/BelgeDenetimi.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "lists/NetUcretListesi.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"
#include "platform/text/CodePage.h"
#include "support/FileTestSupport.h"
#include "support/UzunMetinler.h"

namespace netucretlistesi_testleri {

using namespace listelertest;
using namespace NetUcret;

class NetUcretTesti : public ListelerTesti {
 protected:
  void ekders(int no, int ay, const char* net) {
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Ekders_Hesaplari"),
                                {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"NetTutar", para(net)}});
  }
  // Person 1 with every source: normal salary January to March, a partial month in February,
  // period 1 of February, period 2 of May, an undefined period 5, extra lessons of January, 99
  // and 98. The longest real name.
  void kaynaklar() {
    farkTanimi(2, 1, QStringLiteral("Şubat farkı"));
    farkTanimi(5, 2, QStringLiteral("Mayıs farkı"));
    kisiEkle(1, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), 7,
             {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2020, 9, 1)}, {"Per_TcKimlikNo", QStringLiteral("12345678901")}});
    for (int m = 1; m <= 3; ++m) sonucEkle(1, m, {{"Per_Net", para("1000.00")}});
    sonucEkle(1, 2, {{"Per_Net", para("200.00")}}, QStringLiteral("Personel_Kistel"));
    sonucEkle(1, 13, {{"Per_Net", para("150.25")}});
    sonucEkle(1, 14, {{"Per_Net", para("80.00")}});
    sonucEkle(1, 17, {{"Per_Net", para("9.99")}});
    ekders(1, 1, "20.00");
    ekders(1, 99, "10.00");
    ekders(1, 98, "30.00");
  }
  // The net printed on each month's line.
  static QStringList netler(const rpt::Page& p) {
    QStringList l;
    for (int i = 0; i < int(p.texts(QStringLiteral("FLD_AYI_YILI")).size()); ++i)
      l << satirdaki(p, QStringLiteral("FLD_AYI_YILI"), i, QStringLiteral("FLD_NET"));
    return l;
  }
  static QStringList bos12() { return QStringList(12, QString()); }
};

TEST(NetUcretMetinleri, MonthAndYearOfALine) {
  EXPECT_EQ(AyYilMetni(1, QStringLiteral("2021")), QStringLiteral("OCAK/2021"));
  EXPECT_EQ(AyYilMetni(12, QStringLiteral("2026")), QStringLiteral("ARALIK/2026"));
}

TEST_F(NetUcretTesti, EveryTickedPersonGetsAPageOfTwelveMonths) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  kaynaklar();
  // Entry date from the process date (code 01, no first entry date); a leaver's date.
  kisiEkle(2, QStringLiteral("CAN"), QStringLiteral("ER"), 7,
           {{"Per_Kadro_Durumu", QStringLiteral("01")}, {"Per_Islem_Tarihi", QDate(2024, 1, 15)}});
  kisiEkle(3, QStringLiteral("EDA"), QStringLiteral("KAYA"), 7,
           {{"Per_Kadro_Durumu", QStringLiteral("03")}, {"Per_Islem_Tarihi", QDate(2026, 2, 28)}});
  sonucEkle(3, 1, {{"Per_Net", para("500.00")}});
  sabitDegistir({{"Sb_SSK_Isyeri_Sicil_No", QStringLiteral("2.8522.01.01.1234567.006.00-59")},
                 {"Sb_VergiSicilNo", QStringLiteral("1234567890")},
                 {"Sb_VergiDairesi", QStringLiteral("ÇANKAYA")},
                 {"Sb_Adres", QStringLiteral("Atatürk Bulvarı")},
                 {"Sb_Adres2", QStringLiteral("No: 5")},
                 {"Sb_Kurum_Ilce", QStringLiteral("Çankaya")},
                 {"Sb_Kurum_Il", QStringLiteral("ANKARA")}});
  genelParametreler(false);
  onayYaz(kFormAdi);

  NetUcretListesi l(durum().donem);
  l.personelYukle();
  const mvx::grid::Sheet& g = l.personel();
  ASSERT_EQ(g.maxRows(), 3);
  // Loaded unticked; person 3 stays so.
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.text(r, NetUcretListesi::sIsaret), QStringLiteral("0"));
  EXPECT_EQ(g.text(2, NetUcretListesi::sGiris), QStringLiteral("15.01.2024"));
  EXPECT_EQ(g.text(3, NetUcretListesi::sCikis), QStringLiteral("28.02.2026"));
  EXPECT_EQ(g.text(3, NetUcretListesi::sGiris), QString());
  l.secim().isaretDegistir(1);
  l.secim().isaretDegistir(2);
  Secenekler& s = l.secenekler();
  s.maas = s.kistel = s.ekders = s.fark = true;
  s.farkNolari = {1, 2, 5};
  s.aciklama = QStringLiteral("  Banka'ya verilmek üzere düzenlenmiştir. ");
  s.tarih = QDate(2026, 3, 16);
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Document& d = rapor->document();
  ASSERT_EQ(d.count(), 2);
  const rpt::Page& p = d.page(0);
  EXPECT_EQ(p.text(QStringLiteral("FLD_PER_NO")), QStringLiteral("1"));
  EXPECT_EQ(metinler(p, QStringLiteral("FLD_AYI_YILI")).first(), QStringLiteral("OCAK/2026"));
  EXPECT_EQ(metinler(p, QStringLiteral("FLD_AYI_YILI")).last(), QStringLiteral("ARALIK/2026"));
  EXPECT_EQ(metinler(p, QStringLiteral("FLD_ADI_SOYADI")), QStringList(12, mvx::test::EnUzunAdSoyad()));
  EXPECT_EQ(p.text(QStringLiteral("FLD_GIRIS_TARIHI")), QStringLiteral("01.09.2020"));
  EXPECT_EQ(p.text(QStringLiteral("FLD_TCKIMLIK_NO")), QStringLiteral("12345678901"));
  // January 1.000 + 20 + 10 (part 99); February 1.000 + 200 (partial) + 150,25 (period 1);
  // March 1.000; May 80 (period 2 of May); July 30 (part 98). Period 5 has no definition.
  EXPECT_EQ(netler(p), (QStringList{"1.030,00", "1.350,25", "1.000,00", "", "80,00", "", "30,00", "", "", "", "", ""}));
  EXPECT_EQ(l.uyarilar(), QStringList{"Fark5 dönemi tanımlı değil; bu dönemin net tutarları listeye alınmadı."});
  // The employer, the date, the first approval block and the footnote.
  EXPECT_EQ(p.text(QStringLiteral("LBL_OKUL_ADI")), mvx::test::EnUzunKurumAdi());
  EXPECT_EQ(p.text(QStringLiteral("LBL_SICIL_NO")), QStringLiteral("2.8522.01.01.1234567.006.00-59"));
  EXPECT_EQ(p.text(QStringLiteral("LBL_VERGI_NO")), QStringLiteral("1234567890"));
  EXPECT_EQ(p.text(QStringLiteral("LBL_VERGI_DAIRESI")), QStringLiteral("ÇANKAYA"));
  EXPECT_EQ(p.text(QStringLiteral("LBL_ADRESI")), QStringLiteral("Atatürk Bulvarı No: 5\nÇankaya/ANKARA"));
  EXPECT_EQ(p.text(QStringLiteral("TxtTarih")), QStringLiteral("16.03.2026"));
  EXPECT_EQ(p.text(QStringLiteral("fldOnay1")), QStringLiteral("DÜZENLEYEN"));
  EXPECT_EQ(p.text(QStringLiteral("fldOnay2")), QStringLiteral("AYŞE YILMAZ"));
  EXPECT_EQ(p.text(QStringLiteral("fldOnay3")), QStringLiteral("Memur"));
  EXPECT_EQ(p.text(QStringLiteral("FLD_ACIKLAMA")), QStringLiteral("Banka'ya verilmek üzere düzenlenmiştir."));
  // A ticked person without results: twelve lines with empty nets.
  const rpt::Page& p2 = d.page(1);
  EXPECT_EQ(p2.text(QStringLiteral("FLD_PER_NO")), QStringLiteral("2"));
  EXPECT_EQ(metinler(p2, QStringLiteral("FLD_AYI_YILI")).size(), 12);
  EXPECT_EQ(netler(p2), bos12());
  EXPECT_EQ(p2.text(QStringLiteral("FLD_ACIKLAMA")), QStringLiteral("Banka'ya verilmek üzere düzenlenmiştir."));
  // The longest name prints on two lines of its month's line at the line's own size, its marks
  // off the rules (squeezed into a line of one line's height it went to 7.5 points, its marks on
  // the rule).
  EXPECT_EQ(rpt::textsSmallerThan(d, 8), QStringList());
  EXPECT_TRUE(altinDosya(d, QStringLiteral("Ar_NetUcretListesi")).ok)
      << altinDosya(d, QStringLiteral("Ar_NetUcretListesi")).message.toStdString();

  // A second run prints the same document.
  const QString ilk = d.dump();
  rapor = l.calistir(ilerleme);
  EXPECT_EQ(rapor->document().dump(), ilk);
}

// The minimum living allowance is named only for the years that paid it: from 2022 the net is
// the net, under the minimum-wage exemption.
TEST_F(NetUcretTesti, TheNetColumnNamesTheAllowanceOnlyInTheYearsThatPaidIt) {
  kaynaklar();
  struct Durum {
    const char* yil;
    const char* baslik;
  };
  for (const Durum& d : {Durum{"2026", "NET ÜCRET"}, Durum{"2022", "NET ÜCRET"}, Durum{"2021", "NET ÜCRET (AGİ DAHİL)"}}) {
    mvx::test::testDonemi().CalismaYili = QString::fromLatin1(d.yil);
    NetUcretListesi l(durum().donem);
    l.personelYukle();
    l.secim().isaretDegistir(1);
    l.secenekler().maas = true;
    auto rapor = l.calistir(ilerleme);
    ASSERT_TRUE(rapor) << d.yil;
    EXPECT_EQ(rapor->document().page(0).text(QStringLiteral("lblBaslik6")), QString::fromUtf8(d.baslik)) << d.yil;
    mvx::test::BelgeyiDenetle(*rapor);
  }
}

TEST_F(NetUcretTesti, OnlyTheChosenSourcesAddUp) {
  kaynaklar();
  struct Durum {
    const char* ad;
    bool maas, kistel, ekders, fark;
    QList<int> farklar;
    QStringList net;
  } durumlar[] = {
      {"hiçbiri", false, false, false, false, {1, 2}, bos12()},
      {"maaş", true, false, false, false, {}, {"1.000,00", "1.000,00", "1.000,00", "", "", "", "", "", "", "", "", ""}},
      {"kıstel", false, true, false, false, {}, {"", "200,00", "", "", "", "", "", "", "", "", "", ""}},
      {"ekders", false, false, true, false, {}, {"30,00", "", "", "", "", "", "30,00", "", "", "", "", ""}},
      {"iki fark", false, false, false, true, {1, 2}, {"", "150,25", "", "", "80,00", "", "", "", "", "", "", ""}},
      {"yalnız fark 2", false, false, false, true, {2}, {"", "", "", "", "80,00", "", "", "", "", "", "", ""}},
      {"fark seçilmedi", false, false, false, true, {}, bos12()},
  };
  NetUcretListesi l(durum().donem);
  l.personelYukle();
  l.secim().tumunuIsaretle(true);
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.ad);
    Secenekler& s = l.secenekler();
    s.maas = c.maas;
    s.kistel = c.kistel;
    s.ekders = c.ekders;
    s.fark = c.fark;
    s.farkNolari = c.farklar;
    auto rapor = l.calistir(ilerleme);
    ASSERT_TRUE(rapor);
    ASSERT_EQ(rapor->document().count(), 1);
    EXPECT_EQ(netler(rapor->document().page(0)), c.net);
    EXPECT_TRUE(l.uyarilar().isEmpty());
    // The extra lessons of every month are read without moving the program's month.
    EXPECT_EQ(durum().AktifAy, kAy);
  }
}

TEST_F(NetUcretTesti, ALetterTabListsThoseWhoseFirstNameBeginsWithIt) {
  kisiEkle(1, QStringLiteral("ŞULE"), QStringLiteral("ARI"));
  kisiEkle(2, QStringLiteral("SELİN"), QStringLiteral("TAŞ"));
  kisiEkle(3, QStringLiteral("ŞAHİN"), QStringLiteral("BEY"));
  kisiEkle(4, QStringLiteral("ŞAHİN"), QStringLiteral("ACAR"));
  NetUcretListesi l(durum().donem);
  auto adlar = [&] {
    QStringList a;
    for (int r = 1; r <= l.personel().maxRows(); ++r) a << l.personel().text(r, NetUcretListesi::sAdSoyad);
    return a;
  };
  l.personelYukle();
  EXPECT_EQ(adlar(), (QStringList{"ŞULE ARI", "SELİN TAŞ", "ŞAHİN BEY", "ŞAHİN ACAR"}));
  l.setHarf(QStringLiteral("Ş"));
  l.personelYukle();
  EXPECT_EQ(adlar(), (QStringList{"ŞAHİN ACAR", "ŞAHİN BEY", "ŞULE ARI"}));
  EXPECT_EQ(l.personel().text(1, NetUcretListesi::sNo), QStringLiteral("4"));
  l.setHarf(QStringLiteral("S"));
  l.personelYukle();
  EXPECT_EQ(adlar(), QStringList{"SELİN TAŞ"});
  // A letter with no person empties the grid, and the list then opens nothing.
  l.setHarf(QStringLiteral("Z"));
  l.personelYukle();
  EXPECT_EQ(l.personel().maxRows(), 0);
  EXPECT_FALSE(l.calistir(ilerleme));
}

class DipNotDosyasi : public mvx::test::ProgramFixture {};

TEST_F(DipNotDosyasi, TheDefaultTextUntilAFileIsWritten) {
  const QString klasor = yol(QStringLiteral("program"));
  QDir().mkpath(klasor);
  EXPECT_EQ(DipNotOku(klasor), kVarsayilanDipNot);
  ASSERT_TRUE(DipNotYaz(klasor, QStringLiteral("  Şube'ye verilecektir.  ")));
  EXPECT_EQ(mvx::test::readBytes(klasor + u'/' + kDipNotDosyasi),
            QStringLiteral("Şube'ye verilecektir.\r\n").toUtf8());
  EXPECT_EQ(DipNotOku(klasor), QStringLiteral("Şube'ye verilecektir."));
  // An empty box is kept as an empty line, not as the default.
  ASSERT_TRUE(DipNotYaz(klasor, QString()));
  EXPECT_EQ(DipNotOku(klasor), QString());
}

TEST_F(DipNotDosyasi, OnlyTheFirstLineIsReadInEitherEncodingWhateverTheNameCase) {
  const QString klasor = yol(QStringLiteral("program"));
  QDir().mkpath(klasor);
  const QString dosya = klasor + QStringLiteral("/netucretlistesi.ini");
  mvx::test::writeBytes(dosya, mvx::text::encodeCp1254(u"  İş yerine verilmiştir.  \r\nikinci satır\r\n"));
  EXPECT_EQ(DipNotOku(klasor), QStringLiteral("İş yerine verilmiştir."));
  mvx::test::writeBytes(dosya, QStringLiteral("Üçüncü şahıslara verilemez.\nikinci").toUtf8());
  EXPECT_EQ(DipNotOku(klasor), QStringLiteral("Üçüncü şahıslara verilemez."));
  // Written back under the name it has; a line break typed in stays on one line.
  ASSERT_TRUE(DipNotYaz(klasor, QStringLiteral("bir\nsatır")));
  EXPECT_EQ(QDir(klasor).entryList(QDir::Files), QStringList{"netucretlistesi.ini"});
  EXPECT_EQ(DipNotOku(klasor), QStringLiteral("bir satır"));
}

TEST_F(DipNotDosyasi, AFolderThatCannotBeWrittenLeavesTheFileWhole) {
  const QString klasor = yol(QStringLiteral("program"));
  QDir().mkpath(klasor);
  ASSERT_TRUE(DipNotYaz(klasor, QStringLiteral("Eski metin")));
  QString hata;
  {
    mvx::test::LockedFolder kilit(klasor);
    if (!kilit.active()) GTEST_SKIP() << "no way to make a folder read-only here";
    EXPECT_FALSE(DipNotYaz(klasor, QStringLiteral("Yeni metin"), &hata));
  }
  EXPECT_TRUE(hata.contains(kDipNotDosyasi)) << hata.toStdString();
  EXPECT_EQ(DipNotOku(klasor), QStringLiteral("Eski metin"));
  EXPECT_EQ(QDir(klasor).entryList(QDir::Files), QStringList{kDipNotDosyasi});
}

}  // namespace netucretlistesi_testleri
