// The bank transfer file: records rendered from the layout, the lines of the file, the Ziraat
// changes, the refusals, the work file (byte for byte against reviewed golden files) and its copy.

#include "bank/DisketYazici.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "platform/grid/Sheet.h"
#include "platform/text/CodePage.h"
#include "support/FileTestSupport.h"
#include "support/TestDegerleri.h"
#include "support/HataMesaji.h"

namespace {

using namespace Banka;


// An item of a record: code, width, fill, right-aligned (ordinals numbered by position).
struct O {
  const char* kod;
  int genislik;
  char dolgu;
  bool saga;
};
QString format(std::initializer_list<O> ogeler, int boy = 9) {
  QString f;
  int sira = 0;
  for (const O& o : ogeler)
    f += OgeYaz(QString::fromLatin1(o.kod), QString::number(++sira), o.genislik, QString(QLatin1Char(o.dolgu)),
                o.saga, boy);
  return f;
}

DisketKisisi kisi(const char* adi, const char* soyadi, const char* hesap, const char* tutar) {
  DisketKisisi k;
  k.adi = QString::fromUtf8(adi);
  k.soyadi = QString::fromUtf8(soyadi);
  k.adiSoyadi = k.adi + u' ' + k.soyadi;
  k.hesapNo = QString::fromLatin1(hesap);
  k.odenecek = mvx::test::tl(tutar);
  k.tcKimlikNo = QStringLiteral("12345678901");
  k.emekliSicilNo = QStringLiteral("E1");
  k.kurumSicilNo = QStringLiteral("K1");
  return k;
}

genelmodule::SeciliBanka banka(int kodu, const char* adVeSube) {
  genelmodule::SeciliBanka b;
  b.bankaKodu = kodu;
  b.bankaVeSube = QString::fromUtf8(adVeSube);
  b.subeKodu = QStringLiteral("0123");
  b.kurumHesapNo = QStringLiteral("98765");
  b.firmaKodu = QStringLiteral("F77");
  b.subeSiraNo = 7;
  b.dosyaAdi = QStringLiteral("001.txt");
  return b;
}

// The first person's IBAN at the bank of the request: account 0000112345678901 at the bank's EFT
// code ("TR29 0006 4000 0011 2345 6789 01" at İş Bankası, check digits worked by hand).
QString kisiIbani(int bankaKodu) {
  switch (bankaKodu) {
    case 1: return QStringLiteral("TR460001000000112345678901");
    case 5: return QStringLiteral("TR350000500000112345678901");
    case 12: return QStringLiteral("TR310001200000112345678901");
    case 62: return QStringLiteral("TR440006200000112345678901");
    default: return QStringLiteral("TR290006400000112345678901");
  }
}

DisketIstegi istek(const DisketDeseni& desen, int bankaKodu = 64, const char* adVeSube = "İŞ BANKASI KIZILAY") {
  DisketIstegi is;
  is.desen = desen;
  is.desen->bankaNo = bankaKodu;
  is.banka = banka(bankaKodu, adVeSube);
  is.ay = 3;
  is.kurumAdi = QStringLiteral("ATATÜRK LİSESİ");
  is.kisiler = {kisi("AYŞE", "ÖZTÜRK", kisiIbani(bankaKodu).toLatin1().constData(), "5000.25"),
                kisi("MEHMET", "ÇELİK", "1234567", "4700"), kisi("ŞÜKRÜ", "GÜNEŞ", "55", "12.345")};
  return is;
}

using mvx::test::hatasi;

TEST(DisketSatirlari, LinesAndCountsFollowTheRecordsTheLayoutHas) {
  DisketDeseni d;
  d.personelFormati = format({{"P10", 3, '0', true}, {"P4", 11, ' ', false}});
  d.kurumFormati = format({{"K9", 6, ' ', false}, {"S11", 3, '0', true}, {"S2", 2, '0', true}});
  d.kurumFormati2 = format({{"K9", 6, ' ', false}, {"S11", 3, '0', true}});
  d.sonucFormati = format({{"S11", 3, '0', true}, {"S2", 3, '0', true}});
  DisketIstegi is = istek(d);
  is.degerler.kurum1[9] = QStringLiteral("BİRİNCİ");
  is.degerler.kurum2[9] = QStringLiteral("İKİNCİ");

  // No institution and no result record: one line per person.
  EXPECT_EQ(DisketSatirlari(is), (QStringList{u"001AYŞE ÖZTÜRK"_qs, u"002MEHMET ÇELİ"_qs, u"003ŞÜKRÜ GÜNEŞ"_qs}));

  // Both institution records and the result record: n + 3 lines; S11 counts the lines made so far.
  is.desen->kurumKaydi = is.desen->sonucKaydi = true;
  const QStringList l = DisketSatirlari(is);
  ASSERT_EQ(l.size(), 6);
  EXPECT_EQ(l[0], u"BİRİNC00303"_qs) << "n in the first record, S2 = n";
  EXPECT_EQ(l[1], u"İKİNCİ004"_qs) << "n + 1 in the second";
  EXPECT_EQ(l[5], u"006003"_qs) << "n + 3 in the result record";

  // Without a second institution format: n + 2 lines.
  is.desen->kurumFormati2 = QStringLiteral(" ");
  EXPECT_EQ(DisketSatirlari(is).size(), 5);
  EXPECT_EQ(DisketSatirlari(is).last(), u"005003"_qs);
}

TEST(DisketSatirlari, FieldValuesOfPersonsInstitutionsAndResults) {
  DisketDeseni d;
  d.kurumKaydi = d.sonucKaydi = true;
  // K10 right-aligned is written year-month-day, left-aligned as kept; K01 is K1; G from the
  // general values; P fields in a header take the last person, P10 the number of persons.
  d.kurumFormati = format({{"K10", 8, '0', true}, {"K10", 8, '0', false}, {"K01", 5, '*', true},
                           {"G2", 4, '-', false}, {"P1", 6, ' ', false}, {"P10", 2, '0', true}, {"K14", 2, '#', true}});
  d.personelFormati = format({{"P01", 4, '.', false}, {"P9", 11, ' ', false}, {"P11", 2, '0', true},
                              {"P3", 5, ' ', true}, {"P12", 8, ' ', true}, {"P7", 3, '_', false}, {"P8", 2, ' ', false}});
  // S9 is always "2"; S6 takes the dialog's value.
  d.sonucFormati = format({{"S9", 1, ' ', false}, {"S6", 3, ' ', false}, {"S3", 10, '0', true}});
  DisketIstegi is = istek(d);
  is.degerler.kurum1[10] = QStringLiteral("15072025");
  is.degerler.kurum1[1] = QStringLiteral("0123");
  is.degerler.genel[2] = QStringLiteral("AB");
  is.degerler.sonuc[9] = QStringLiteral("1");
  is.degerler.sonuc[6] = QStringLiteral("TRY");
  const QStringList l = DisketSatirlari(is);
  ASSERT_EQ(l.size(), 5);
  EXPECT_EQ(l[0], u"2025071515072025*0123AB--ŞÜKRÜ 03##"_qs);
  EXPECT_EQ(l[1], u"....1234567890103 012345678901E1_K1"_qs);
  EXPECT_EQ(l[4], u"2TRY0009712.60"_qs) << "5000.25 + 4700 + 12.35 as written";
}

TEST(DisketSatirlari, TheTotalIsTheSumOfTheAmountsAsWritten) {
  DisketDeseni d;
  d.sonucKaydi = true;
  d.personelFormati = format({{"P6", 8, '0', true}});
  d.sonucFormati = format({{"S3", 8, '0', true}});
  DisketIstegi is = istek(d);
  is.kisiler = {kisi("A", "B", "1", "0.005"), kisi("C", "D", "2", "0.005"), kisi("E", "F", "3", "0.005")};
  EXPECT_EQ(DisketSatirlari(is), (QStringList{"00000.01", "00000.01", "00000.01", "00000.03"}));
  is.desen->kurusIsareti = KurusIsaretsiz;
  is.kisiler = {kisi("A", "B", "1", "10.129"), kisi("C", "D", "2", "10.129")};
  EXPECT_EQ(DisketSatirlari(is), (QStringList{"00001012", "00001012", "00002024"}));
  EXPECT_EQ(DisketToplami(is), mvx::test::tl("20.24"));
}

TEST(DisketSatirlari, AmountsAndCountsAreNeverCut) {
  DisketDeseni d;
  d.sonucKaydi = true;
  d.personelFormati = format({{"P4", 3, ' ', false}, {"P6", 7, '0', true}});
  d.sonucFormati = format({{"S3", 7, '0', true}});
  DisketIstegi is = istek(d);
  is.kisiler = {kisi("AYŞE", "ÖZTÜRK", "1", "9999.99"), kisi("MEHMET", "ÇELİK", "2", "12345.67")};
  const QString m = hatasi([&] { DisketSatirlari(is); });
  EXPECT_TRUE(m.contains(u"MEHMET ÇELİK") && m.contains(u"NET ÖDENEN") && m.contains(u"12345.67") && m.contains(u"7"))
      << m.toStdString();
  // The total alone too wide: the result record is named.
  is.kisiler = {kisi("AYŞE", "ÖZTÜRK", "1", "9999.99"), kisi("MEHMET", "ÇELİK", "2", "9999.99")};
  const QString t = hatasi([&] { DisketSatirlari(is); });
  EXPECT_TRUE(t.contains(u"Sonuç kaydı") && t.contains(u"TOPLAM TUTAR") && t.contains(u"19999.98")) << t.toStdString();
  // A count: ten persons in a one-character P10.
  is.desen->personelFormati = format({{"P10", 1, '0', true}});
  is.desen->sonucKaydi = false;
  is.kisiler.clear();
  for (int i = 0; i < 10; ++i) is.kisiler << kisi("AD", QByteArray::number(i).constData(), "1", "1");
  EXPECT_TRUE(hatasi([&] { DisketSatirlari(is); }).contains(u"AD 9"));
  // A text is fitted as the layout says.
  is.kisiler.resize(9);
  EXPECT_EQ(DisketSatirlari(is).size(), 9);
}

TEST(DisketSatirlari, TheZiraatBankTakesItsAccountRuleAndChangesItsFirstRecord) {
  DisketDeseni d;
  d.kurumKaydi = true;
  d.personelFormati = format({{"P5", 5, ' ', false}, {"P12", 30, ' ', true}, {"P4", 120, '.', false}}, 10);
  d.kurumFormati = format({{"K2", 20, '0', true}, {"K13", 95, ' ', false}});
  DisketIstegi is = istek(d, 1, "ZİRAAT BANKASI ULUS");
  is.degerler.kurum1[2] = QStringLiteral("98765");
  is.bordroNo = 42;
  const QStringList l = DisketSatirlari(is);
  ASSERT_EQ(l.size(), 4);
  // Record 1: 115 characters rendered, one blank more, the name 100 before the end, the payroll
  // number over characters 16 to 25.
  // Rendered: K2 "0..098765" (20) and 95 blanks; the name goes over characters 17 on, the payroll
  // number over 16 to 25 (here over the name's beginning: the record is short).
  EXPECT_EQ(l[0], QString(15, u'0') + u"0000000042"_qs + u"İSESİ"_qs + u"8765"_qs + QString(82, u' '));
  // The account rule for P5 (width and fill not applied), P12 as stored.
  EXPECT_EQ(l[1].left(19), u"0000000112345678901"_qs);
  EXPECT_EQ(l[1].mid(19, 30), u"TR460001000000112345678901"_qs.rightJustified(30));
  EXPECT_EQ(l[2].left(19), u"0123000012345670000"_qs);
  EXPECT_EQ(l[2].size(), 19 + 30 + 120);
  // Without a payroll number the first record keeps what was rendered there.
  is.bordroNo.reset();
  EXPECT_EQ(DisketSatirlari(is)[0], QString(15, u'0') + u"9"_qs + u"ATATÜRK LİSESİ"_qs + u"8765"_qs + QString(82, u' '));
  // Another bank: no change.
  DisketIstegi baska = istek(d, 5, "ZİRAAT BANKASI ULUS");
  baska.desen->personelFormati = format({{"P5", 5, ' ', false}});
  baska.degerler.kurum1[2] = QStringLiteral("98765");
  EXPECT_EQ(DisketSatirlari(baska)[0].size(), 115);
  EXPECT_EQ(DisketSatirlari(baska)[1], u"TR350"_qs);
}

TEST(DisketSatirlari, ABankWithoutALayoutIsRefused) {
  DisketIstegi is = istek({});
  is.desen.reset();
  EXPECT_EQ(hatasi([&] { DisketSatirlari(is); }), kDesenYok);
}

TEST(DisketKisileri, TheBankListGridsColumnsMakeThePersons) {
  mvx::grid::Sheet s(1, 18);
  s.setTexts(1, 1, {"7", " AYŞE ÖZTÜRK ", "123", "KART", " TR33 ", "ÖĞRETMEN", "", "", "", "", "", "1.234,56",
                    "AYŞE", "ÖZTÜRK", "K", "E9", "M8", "123"});
  const QList<DisketKisisi> l = DisketKisileri(s);
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l[0].adiSoyadi, u"AYŞE ÖZTÜRK"_qs);
  EXPECT_EQ(l[0].hesapNo, u"TR33"_qs);
  EXPECT_EQ(l[0].odenecek, mvx::test::tl("1234.56"));
  EXPECT_EQ(l[0].emekliSicilNo, u"E9"_qs);
  EXPECT_EQ(l[0].kurumSicilNo, u"M8"_qs);
  EXPECT_EQ(l[0].tcKimlikNo, u"123"_qs);
}

// ---- the work file and its copy ---------------------------------------------------------------

class DisketDosyasiTest : public ::testing::Test {
 protected:
  QString yol(const QString& ad) const { return QDir(dir_.path()).filePath(ad); }
  QString gecici() const { return yol(QStringLiteral("gecici")); }

  // The bytes against a reviewed golden file (MVX_UPDATE_GOLDEN=1 writes it).
  static void altinla(const QByteArray& bayt, const QString& ad) {
    const QString dosya = QStringLiteral(MVX_TEST_DATA_DIR "/golden/") + ad;
    if (qEnvironmentVariableIntValue("MVX_UPDATE_GOLDEN") == 1) {
      mvx::test::writeBytes(dosya, bayt);
      return;
    }
    EXPECT_EQ(mvx::test::readBytes(dosya), bayt) << ad.toStdString();
  }

  static DisketDeseni tamDesen(int bankaKodu) {
    DisketDeseni d;
    d.kurumKaydi = d.sonucKaydi = true;
    const int boy = PersonelOgeBoyu(bankaKodu);
    d.kurumFormati = format({{"K1", 5, '0', true}, {"K2", 12, '0', true}, {"K10", 8, '0', true}, {"K9", 30, ' ', false},
                             {"K11", 10, ' ', false}, {"S2", 5, '0', true}});
    d.personelFormati = format({{"P10", 5, '0', true}, {"P9", 11, ' ', false}, {"P1", 12, ' ', false},
                                {"P2", 13, ' ', false}, {"P5", 26, ' ', false}, {"P6", 15, '0', true}},
                               boy);
    d.sonucFormati = format({{"S2", 8, '0', true}, {"S3", 18, '0', true}, {"S11", 8, '0', true}, {"S5", 4, ' ', false}});
    return d;
  }
  static DisketDegerleri degerler() {
    DisketDegerleri v;
    v.kurum1[1] = QStringLiteral("123");
    v.kurum1[2] = QStringLiteral("98765");
    v.kurum1[10] = QStringLiteral("15072025");
    v.kurum1[9] = QStringLiteral("ATATÜRK LİSESİ");
    v.kurum1[11] = QStringLiteral("MAAŞ");
    v.sonuc[5] = QStringLiteral("MTRL");
    return v;
  }

  QTemporaryDir dir_;
};

TEST_F(DisketDosyasiTest, TheWorkFileIsWrittenByteForByteInTheBanksFolder) {
  DisketIstegi is = istek(tamDesen(64));
  is.degerler = degerler();
  const auto sonuc = DisketHazirla(is, gecici(), 12);
  ASSERT_TRUE(sonuc.has_value());
  EXPECT_EQ(sonuc->dosya, gecici() + u"/7/12001.txt"_qs);
  EXPECT_EQ(sonuc->satirSayisi, 5);
  EXPECT_EQ(sonuc->toplam, mvx::test::tl("9712.60"));
  const QByteArray bayt = mvx::test::readBytes(sonuc->dosya);
  EXPECT_EQ(bayt.count("\r\n"), 5);
  EXPECT_TRUE(bayt.contains("\xDE\xDC\x4B\x52\xDC"));  // ŞÜKRÜ in Windows-1254
  altinla(bayt, QStringLiteral("IsBankasi.txt"));
  EXPECT_EQ(QFile::permissions(sonuc->dosya) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                 QFile::WriteOther),
            QFile::Permissions());
}

TEST_F(DisketDosyasiTest, TheZiraatWorkFileIsNamedAfterTheInstitutionsAccount) {
  DisketIstegi is = istek(tamDesen(1), 1, "ZİRAAT BANKASI ULUS");
  is.degerler = degerler();
  is.banka.kurumHesapNo = QStringLiteral("98765");
  const auto sonuc = DisketHazirla(is, gecici(), 12);
  ASSERT_TRUE(sonuc.has_value());
  EXPECT_EQ(sonuc->dosya, gecici() + u"/7/00000098765001.txt"_qs);
  const QByteArray bayt = mvx::test::readBytes(sonuc->dosya);
  EXPECT_EQ(bayt.left(bayt.indexOf("\r\n")).size(), 70 + 1) << "the first record carries one blank more";
  altinla(bayt, QStringLiteral("Ziraat.txt"));
}

TEST_F(DisketDosyasiTest, RefusedRunsWriteNothing) {
  struct Durum {
    const char* ad;
    std::function<void(DisketIstegi&)> boz;
    QString mesaj;  // part of the message
  };
  const Durum durumlar[] = {
      {"no layout", [](DisketIstegi& is) { is.desen.reset(); }, kDesenYok},
      {"no file name", [](DisketIstegi& is) { is.banka.dosyaAdi = QStringLiteral("  "); }, kDosyaAdiYok},
      {"a path", [](DisketIstegi& is) { is.banka.dosyaAdi = QStringLiteral("../x.txt"); }, QStringLiteral("../x.txt")},
      {"a drive", [](DisketIstegi& is) { is.banka.dosyaAdi = QStringLiteral("C:x.txt"); }, QStringLiteral("C:x.txt")},
      {"a character Windows-1254 lacks",
       [](DisketIstegi& is) { is.kisiler[1].adiSoyadi = QStringLiteral("MEHMET ЧЕЛИК"); }, QStringLiteral("MEHMET ЧЕЛИК")},
      {"an amount too wide", [](DisketIstegi& is) { is.kisiler[0].odenecek = mvx::test::tl("1000000000000"); },
       QStringLiteral("AYŞE ÖZTÜRK")},
      // A pasted line break split one person's record into two lines.
      {"a line break in a name", [](DisketIstegi& is) { is.kisiler[1].adi = QStringLiteral("MEHMET\r\nALİ"); },
       QStringLiteral("2. personel (MEHMET ÇELİK): ADI bilgisinde satır sonu")},
      {"a line break in a full name", [](DisketIstegi& is) { is.kisiler[2].adiSoyadi = QStringLiteral("ŞÜKRÜ\nGÜNEŞ"); },
       QStringLiteral("3. personel (ŞÜKRÜ GÜNEŞ): ADI SOYADI bilgisinde")},
      {"a tab in an account", [](DisketIstegi& is) { is.kisiler[1].hesapNo = QStringLiteral("1234\t567"); },
       QStringLiteral("2. personel (MEHMET ÇELİK): HESAP NO bilgisinde")},
      {"another bank's IBAN", [](DisketIstegi& is) { is.kisiler[0].hesapNo = QStringLiteral("TR460001000000112345678901"); },
       QStringLiteral("AYŞE ÖZTÜRK (TR460001000000112345678901): IBAN başka bir bankanın (banka kodu 00010, listenin "
                      "bankası 00064)")},
      {"a line break in the payment type", [](DisketIstegi& is) { is.degerler.kurum1[11] = QStringLiteral("MA\nAŞ"); },
       QStringLiteral("Kurum kaydı: ÖDEME TÜRÜ bilgisinde")},
  };
  for (const Durum& d : durumlar) {
    DisketIstegi is = istek(tamDesen(64));
    is.desen->personelFormati += format({{"P4", 20, ' ', false}});
    is.degerler = degerler();
    d.boz(is);
    const QString m = hatasi([&] { DisketHazirla(is, gecici(), 12); });
    EXPECT_TRUE(m.contains(d.mesaj)) << d.ad << ": " << m.toStdString();
    EXPECT_FALSE(QFileInfo::exists(gecici() + u"/7/12001.txt"_qs)) << d.ad;
  }
}

TEST_F(DisketDosyasiTest, HalkBankasiGetsNoTextFile) {
  DisketIstegi is = istek(tamDesen(12), 12, "Halk Bankası ULUS");
  EXPECT_FALSE(DisketHazirla(is, gecici(), 12).has_value());
  EXPECT_FALSE(QFileInfo::exists(gecici()));
  EXPECT_TRUE(HalkMi(banka(12, "halk bankası")));
  EXPECT_FALSE(HalkMi(banka(1, "ZİRAAT BANKASI")));
}

TEST_F(DisketDosyasiTest, ABankIsToldByItsCodeNotByItsBranchsName) {
  // Branches named "HALKALI" of the Ziraat bank and of Garanti get their text file; a Halk branch
  // with a name of its own gets none.
  struct Durum {
    int kod;
    const char* adVeSube;
    bool dosya;
  };
  for (const Durum& d : {Durum{1, "ZİRAAT BANKASI HALKALI", true}, Durum{62, "GARANTİ BBVA HALKALI", true},
                         Durum{12, "HB MERKEZ", false}}) {
    DisketIstegi is = istek(tamDesen(d.kod), d.kod, d.adVeSube);
    is.degerler = degerler();
    EXPECT_EQ(HalkMi(is.banka), !d.dosya) << d.adVeSube;
    const std::optional<DisketSonucu> sonuc = DisketHazirla(is, gecici(), 12);
    EXPECT_EQ(sonuc.has_value(), d.dosya) << d.adVeSube;
    if (sonuc) {
      EXPECT_TRUE(QFileInfo::exists(sonuc->dosya)) << d.adVeSube;
    }
  }
}

// The identities of two institutions (Okullar.OkulKimligi).
const QString kKurum12 = QStringLiteral("1A2B3C4D5E6F70819203A4B5C6D7E8F9");
const QString kKurum13 = QStringLiteral("F9E8D7C6B5A4039281706F5E4D3C2B1A");

TEST_F(DisketDosyasiTest, TheCopyReplacesOnlyItsTargetAndTheFolderIsRemembered) {
  const QString program = yol(QStringLiteral("program"));
  const QString hedef = yol(QStringLiteral("hedef"));
  ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(hedef));
  mvx::test::writeBytes(hedef + u"/12001.txt"_qs, "eski");
  mvx::test::writeBytes(hedef + u"/13001.txt"_qs, "baska");
  mvx::test::writeBytes(yol(QStringLiteral("is.txt")), "yeni\r\n");

  // No folder remembered yet: a folder of the user's that exists (DefaultFolderExists below).
  EXPECT_TRUE(QFileInfo(BankaDosyaKlasoru(program, kKurum12)).isDir());
  const QString kopya = DisketKopyala(yol(QStringLiteral("is.txt")), u"  "_qs + hedef + u" "_qs, 12, kKurum12,
                                      QStringLiteral("001.txt"), program);
  EXPECT_EQ(kopya, hedef + u"/12001.txt"_qs);
  EXPECT_EQ(mvx::test::readBytes(kopya), "yeni\r\n");
  EXPECT_EQ(mvx::test::readBytes(hedef + u"/13001.txt"_qs), "baska");
  EXPECT_EQ(BankaDosyaKlasoru(program, kKurum12), hedef);
  // The folder is the user's own setting: nothing of it goes into the shared folder, and a file
  // another user leaves there does not choose it.
  EXPECT_FALSE(QFileInfo::exists(program + u"/BANKADOSYA12.INI"_qs));
  mvx::test::writeBytes(program + u"/BANKADOSYA12.INI"_qs, "/baska/yer\r\n");
  EXPECT_EQ(BankaDosyaKlasoru(program, kKurum12), hedef);
  mvx::test::writeBytes(program + u"/BANKADOSYA13.INI"_qs, "/baska/yer\r\n");
  EXPECT_NE(BankaDosyaKlasoru(program, kKurum13), u"/baska/yer"_qs);

  EXPECT_EQ(hatasi([&] { DisketKopyala(yol(QStringLiteral("is.txt")), u"  "_qs, 12, kKurum12, u"001.txt"_qs, program); }),
            kKlasorYok);
  const QString yok = yol(QStringLiteral("yok"));
  EXPECT_EQ(hatasi([&] { DisketKopyala(yol(QStringLiteral("is.txt")), yok, 12, kKurum12, u"001.txt"_qs, program); }),
            u"Seçilen klasör bulunamadı: "_qs + QDir::toNativeSeparators(yok));
  EXPECT_EQ(BankaDosyaKlasoru(program, kKurum12), hedef) << "a refused copy remembers nothing";
  // A work file that is not there: the copy fails with a message, the old copy stays.
  EXPECT_FALSE(hatasi([&] { DisketKopyala(yol(QStringLiteral("eksik.txt")), hedef, 12, kKurum12, u"001.txt"_qs, program); })
                   .isEmpty());
  EXPECT_EQ(mvx::test::readBytes(kopya), "yeni\r\n");
}

// The folder follows its institution, not its number: institution 12 (identity kKurum12) becomes
// number 11 after a cancellation and keeps its folder; the institution that takes number 12 (another
// identity) is not offered it. Without an identity nothing is remembered.
TEST_F(DisketDosyasiTest, TheRememberedFolderFollowsTheInstitutionNotItsNumber) {
  const QString program = yol(QStringLiteral("program"));
  const QString hedef = yol(QStringLiteral("hedef"));
  ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(hedef));
  mvx::test::writeBytes(yol(QStringLiteral("is.txt")), "yeni\r\n");
  DisketKopyala(yol(QStringLiteral("is.txt")), hedef, 12, kKurum12, QStringLiteral("001.txt"), program);
  // Number 11 now, the same institution: its folder.
  DisketKopyala(yol(QStringLiteral("is.txt")), hedef, 11, kKurum12, QStringLiteral("001.txt"), program);
  EXPECT_EQ(BankaDosyaKlasoru(program, kKurum12), hedef);
  EXPECT_NE(BankaDosyaKlasoru(program, kKurum13), hedef);
  EXPECT_NE(BankaDosyaKlasoru(program, QString()), hedef);
}

// A fresh machine has no documents folder: the folder offered for the bank file is the home
// folder, which exists; once the documents folder is there it is offered.
TEST_F(DisketDosyasiTest, TheDefaultFolderOfTheBankFileExists) {
  const QString ev = yol(QStringLiteral("ev"));
  ASSERT_TRUE(QDir().mkpath(ev));
  const QByteArray eskiEv = qgetenv("HOME"), eskiAyar = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", ev.toUtf8());
  qputenv("XDG_CONFIG_HOME", (ev + QStringLiteral("/.config")).toUtf8());
  const QString program = yol(QStringLiteral("program"));
  ASSERT_TRUE(QDir().mkpath(program));

  const QString ilk = BankaDosyaKlasoru(program, kKurum12);
  const bool belgelerYok = !QDir(ev + QStringLiteral("/Documents")).exists();
  ASSERT_TRUE(QDir().mkpath(ev + QStringLiteral("/Documents")));
  const QString sonra = BankaDosyaKlasoru(program, kKurum12);
  qputenv("HOME", eskiEv);
  if (eskiAyar.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", eskiAyar);

  EXPECT_TRUE(belgelerYok) << "nothing is made behind the user's back";
  EXPECT_EQ(ilk, ev);
  EXPECT_EQ(sonra, ev + QStringLiteral("/Documents"));
}

}  // namespace
