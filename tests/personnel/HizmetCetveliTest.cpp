// The teachers' service record: its database made from the template, the stored date texts, keys
// stored and compared trimmed, the save that never takes over another teacher's lines, the
// signatory file and the certificate's values.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "PersonelFixture.h"
#include "common/Hata.h"
#include "personnel/HizmetCetveli.h"
#include "platform/text/CodePage.h"
#include "support/TestDonemi.h"

namespace {

using namespace Personel;
using namespace Personel::Hizmet;
using personel_test::PersonelFixture;
using personel_test::s;
namespace db = mvx::db;

class HizmetCetveliTest : public PersonelFixture {
 protected:
  db::Database qoz() { return QozAc(durum().donem); }
  static HizmetSatiri satir(const char* il, const char* yer = "", const char* bas = "") {
    HizmetSatiri h;
    h.il = s(il);
    h.gorevYeri = s(yer);
    h.baslama = s(bas);
    return h;
  }
  static OgretmenKarti kart(const char* anahtar, const char* ad, const char* soyad) {
    OgretmenKarti k;
    k.anahtar = s(anahtar);
    k.ad = s(ad);
    k.soyad = s(soyad);
    return k;
  }
};

TEST_F(HizmetCetveliTest, TheDatabaseIsMadeFromItsTemplateOnceAndKeptAfterwards) {
  const QString yol = QozYolu(durum().donem);
  EXPECT_FALSE(QFileInfo::exists(yol));
  {
    db::Database d = qoz();
    QozKaydet(d, kart("A1", "Ali", "Veli"), {satir("ANKARA")});
  }
  EXPECT_TRUE(QFileInfo::exists(yol));
  EXPECT_EQ(QFileInfo(yol).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
  EXPECT_EQ(SatirlarAnahtarla(qoz(), s("A1")).size(), 1);
}

TEST_F(HizmetCetveliTest, AMissingTemplateIsReportedAndNothingIsMade) {
  genelmodule::SablonKlasorleriniAyarla(QStringList{yol(QStringLiteral("yok"))});
  EXPECT_THROW(qoz(), IsHatasi);
  EXPECT_FALSE(QFileInfo::exists(QozYolu(durum().donem)));
}

TEST_F(HizmetCetveliTest, DatesAreStoredAsYearMonthDayAndValidatedByTheCalendar) {
  EXPECT_EQ(kayittarihi(s("12.05.2001")), s("20010512"));
  EXPECT_EQ(normaltarih(s("20010512")), s("12.05.2001"));
  for (const char* bos : {"", "__.__.____", "31.04.2001", "29.02.2001", "12.05"}) EXPECT_EQ(kayittarihi(s(bos)), QString()) << bos;
  for (const char* bos : {"", "        ", "________", "20010229", "19000229", "x"}) EXPECT_EQ(normaltarih(s(bos)), QString()) << bos;
  EXPECT_EQ(normaltarih(s("20000229")), s("29.02.2000"));
  EXPECT_EQ(normaltarih(s("21000228")), s("28.02.2100"));
  EXPECT_EQ(normaltarih(s("21000229")), QString());  // 2100 is no leap year
  EXPECT_EQ(tarih_girisi_kontrol(s("12052001")), s("12.05.2001"));
  EXPECT_EQ(tarih_girisi_kontrol(s("31042001")), QString());
  EXPECT_TRUE(Turkce_Tarih(s("12052001")));
  EXPECT_TRUE(Turkce_Tarih(s("12.05.2001")));
  EXPECT_FALSE(Turkce_Tarih(s("12.05.0999")));
}

TEST_F(HizmetCetveliTest, ASaveStoresNonEmptyRowsUnderTheTrimmedKeyAndReplacesTheKeysLines) {
  db::Database d = qoz();
  QList<HizmetSatiri> l{satir("ANKARA", "Okul", "01.09.2000"), satir(""), satir("İZMİR")};
  l[0].tutar = s("1.234,50");
  l[0].bitis = s("31.08.2003");
  l[1].baslama = s("01.01.2001");  // dates alone make no line
  QozKaydet(d, kart("  A1  ", "Ali", "Veli"), l);
  EXPECT_EQ(d.lookup(QStringLiteral("SELECT COUNT(*) FROM Qoz_Hizmet_Cetveli WHERE Qoz_Hc_Mebsis_No = 'A1'")).toInt(), 2);
  EXPECT_EQ(d.lookup(QStringLiteral("SELECT Qoz_Hc_sira FROM Qoz_Hizmet_Cetveli WHERE Qoz_Hc_Gorec_il = ?"),
                     {s("İZMİR")}).toInt(), 3);
  EXPECT_EQ(d.lookup(QStringLiteral("SELECT Qoz_Hc_Bas_Tarih FROM Qoz_Hizmet_Cetveli WHERE Qoz_Hc_sira = 1")).toString(),
            s("20000901"));
  EXPECT_EQ(d.lookup(QStringLiteral("SELECT Qoz_Hc_Bit_Tarih FROM Qoz_Hizmet_Cetveli WHERE Qoz_Hc_sira = 3")).toString(),
            QString());
  const QList<HizmetSatiri> okunan = SatirlarAnahtarla(d, s("A1"));
  ASSERT_EQ(okunan.size(), 2);
  EXPECT_EQ(okunan[0].tutar, s("1234,5"));
  EXPECT_EQ(okunan[0].bitis, s("31.08.2003"));
  // Saving again under the key as typed with blanks replaces the lines instead of adding to them.
  QozKaydet(d, kart("A1 ", "Ali", "Veli"), {satir("BURSA")});
  EXPECT_EQ(SatirlarAnahtarla(d, s("A1")).size(), 1);
  EXPECT_EQ(d.lookup(QStringLiteral("SELECT COUNT(*) FROM Qoz_Ogretmen")).toInt(), 1);
}

TEST_F(HizmetCetveliTest, AnEmptyKeyNeverSavesAndALookupWritesNothing) {
  db::Database d = qoz();
  QozKaydet(d, kart("B7", "Ece", "Su"), {satir("ANKARA")});
  EXPECT_THROW(QozKaydet(d, kart("  ", "Ece", "Su"), {satir("İZMİR")}), IsHatasi);
  EXPECT_FALSE(KartAnahtarla(d, s("C9")));
  EXPECT_FALSE(KartAdla(d, s("Yok"), s("Kişi")));
  EXPECT_EQ(d.lookup(QStringLiteral("SELECT COUNT(*) FROM Qoz_Ogretmen")).toInt(), 1);
  EXPECT_EQ(SatirlarAnahtarla(d, s("B7")).size(), 1);
  // A card with a changed name is a new card beside the old one; the lines follow the key.
  QozKaydet(d, kart("B7", "Ece", "Deniz"), {satir("İZMİR")});
  EXPECT_EQ(d.lookup(QStringLiteral("SELECT COUNT(*) FROM Qoz_Ogretmen")).toInt(), 2);
  EXPECT_EQ(KartTam(d, s("b7"), s("ECE"), s("deniz"))->soyad, s("Deniz"));
  EXPECT_EQ(KartAnahtarlari(d), QStringList{s("B7")});
}

TEST_F(HizmetCetveliTest, LinesComeInLineOrderOrByStartDate) {
  db::Database d = qoz();
  QozKaydet(d, kart("K", "A", "B"),
            {satir("1", "", "01.09.2005"), satir("2", "", "01.09.1999"), satir("3", "", "15.01.2002")});
  QStringList sira, tarih;
  for (const HizmetSatiri& h : SatirlarAnahtarla(d, s("K"))) sira << h.il;
  for (const HizmetSatiri& h : SatirlarAnahtarla(d, s("K"), true)) tarih << h.il;
  EXPECT_EQ(sira, (QStringList{s("1"), s("2"), s("3")}));
  EXPECT_EQ(tarih, (QStringList{s("2"), s("3"), s("1")}));
}

TEST_F(HizmetCetveliTest, ThePersonOfAKeyIsFoundByMebsisNumberOrByNumber) {
  PersonelGenel a = kisi(4, 1, s("Ali"), s("Veli"));
  a.Per_Mebsis_No = s(" 998877 ");
  ekle(a);
  ekle(kisi(5, 1, s("Ece"), s("Su")));
  EXPECT_EQ(AnahtarPersoneli(durum().donem, s("998877"))->Per_Sira_No, 4);
  EXPECT_EQ(AnahtarPersoneli(durum().donem, s("5"))->Per_Sira_No, 5);
  EXPECT_FALSE(AnahtarPersoneli(durum().donem, s("4")));  // person 4 has a Mebsis number
  EXPECT_EQ(PersonelAnahtari(a), s("998877"));
  EXPECT_EQ(PersonelAnahtari(kisi(5, 1, s("Ece"), s("Su"))), s("5"));
}

TEST_F(HizmetCetveliTest, DurationInYearsAndMonths) {
  struct Durum {
    const char* bas;
    const char* bit;
    int yil, ay;
  };
  for (const Durum& d : {Durum{"15.01.2000", "14.02.2001", 1, 0}, Durum{"15.01.2000", "15.02.2001", 1, 1},
                         Durum{"01.02.2001", "01.02.2001", 0, 0}, Durum{"31.01.2000", "01.03.2000", 1 * 0, 1}}) {
    const auto r = SureHesapla(s(d.bas), s(d.bit));
    ASSERT_TRUE(r) << d.bas;
    EXPECT_EQ(r->yil, d.yil) << d.bas << " " << d.bit;
    EXPECT_EQ(r->ay, d.ay) << d.bas << " " << d.bit;
  }
  EXPECT_FALSE(SureHesapla(s("01.02.2001"), s("31.01.2001")));
  EXPECT_FALSE(SureHesapla(s("01.02.2001"), QString()));
}

TEST_F(HizmetCetveliTest, TheSignatoryFileIsReadInAnyOrderAndWrittenAsUtf8) {
  const QString dosya = yol(QStringLiteral("ONAY.TXT"));
  EXPECT_EQ(OnayDosyasiOku(klasor()), Imzalar{});
  EXPECT_TRUE(QFileInfo::exists(dosya));  // a missing file is made
  QFile f(dosya);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(mvx::text::encodeCp1254(s("  X_DOLDURAN:Ayşe Öz\r\nbaşka satır\r\nX_ŞEF:Çetin Şen\r\n X_AMİR:İsmail Ğ \r\n")));
  f.close();
  EXPECT_EQ(OnayDosyasiOku(klasor()), (Imzalar{s("İsmail Ğ"), s("Çetin Şen"), s("Ayşe Öz")}));
  OnayDosyasiYaz(klasor(), Imzalar{s("Ümit"), s("Şule"), s("Işık")});
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), s("X_AMİR:Ümit\r\nX_ŞEF:Şule\r\nX_DOLDURAN:Işık\r\n"));
  f.close();
  EXPECT_EQ(OnayDosyasiOku(klasor()), (Imzalar{s("Ümit"), s("Şule"), s("Işık")}));
}

TEST_F(HizmetCetveliTest, TheCertificateTakesTheExactCardAndThePersonOfTheKey) {
  PersonelGenel a = kisi(4, 1, s("Ali"), s("Veli"));
  a.Per_Mebsis_No = s("MB1");
  a.Per_Emekli_Sicil_No = s("E-1");
  a.Per_Kurulus_Sicil_No = s("K-1");
  a.Per_Gorev = s("Öğretmen");
  a.Per_Dogum_Yeri = s("Sivas");
  a.Per_Dogum_Tarihi = QDate(1970, 5, 6);
  ekle(a);
  mvx::test::testDonemi().KurumAdi = s("Atatürk Lisesi");
  db::Database d = qoz();
  OgretmenKarti k = kart("MB1", "Ali", "Veli");
  k.ogrenimIlk = s("Lise");
  k.ogrenimDegisikligi = s("Lisans");
  k.ogrenimTarihi = s("01.07.1995");
  k.borcKanunNo = s("3201");
  QozKaydet(d, k, {});
  QozKaydet(d, kart("MB2", "Ali", "Veli"), {});
  const Imzalar im{s("Amir Bey"), s("Şef Hanım"), s("Dolduran")};
  EXPECT_FALSE(resmiform_A(durum().donem, d, s("MB0"), s("Ali"), s("Veli"), im, QDate(2026, 1, 5)));
  const auto b = resmiform_A(durum().donem, d, s("MB1"), s("Ali"), s("Veli"), im, QDate(2026, 1, 5));
  ASSERT_TRUE(b);
  EXPECT_EQ((*b)[0], s("Atatürk Lisesi"));
  EXPECT_EQ((*b)[1], s("E-1"));
  EXPECT_EQ((*b)[2], s("K-1 / MB1"));
  EXPECT_EQ((*b)[4], s("Ali Veli"));
  EXPECT_EQ((*b)[5], s("Öğretmen"));
  EXPECT_EQ((*b)[6], s("Sivas   06.05.1970"));
  EXPECT_EQ((*b)[7], s("Lise"));
  EXPECT_EQ((*b)[8], s("Lisans  /   01.07.1995"));
  EXPECT_EQ((*b)[14], QString());
  EXPECT_EQ((*b)[18], s("3201"));
  EXPECT_EQ((*b)[19], s(" - "));
  EXPECT_EQ((*b)[15], s("   27.Amir Adı,Soyadı,Mühür,Tarih,İmza\r\n\r\n   Amir Bey\r\n\r\n   05.01.2026"));
  // Another teacher's key carries no personnel values of this person.
  const auto b2 = resmiform_A(durum().donem, d, s("MB2"), s("Ali"), s("Veli"), im, QDate(2026, 1, 5));
  ASSERT_TRUE(b2);
  EXPECT_EQ((*b2)[1], QString());
}

}  // namespace
