// Finding a person by identity number in the other institutions' and years' databases, and copying
// the person's master data into the working database.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "PersonelFixture.h"
#include "common/Hata.h"
#include "personnel/PersonelArama.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/YanTablolar.h"
#include "support/TestDonemi.h"

namespace {

using namespace Personel;
using personel_test::PersonelFixture;
using personel_test::s;
namespace db = mvx::db;

const QString kTc = QStringLiteral("12345678901");

class PersonelAramaTest : public PersonelFixture {
 protected:
  void SetUp() override {
    PersonelFixture::SetUp();
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
    for (int n : {1, 2, 3})
      mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"),
                      {n, QStringLiteral("Kurum %1").arg(n)});
  }
  // A payroll database of another institution or year, made from the template, with its persons.
  db::Database baskaDb(int kurum, int yil) {
    const QString klasor = yol(QStringLiteral("%1/%2").arg(kurum).arg(yil));
    QDir().mkpath(klasor);
    const QString dosya = klasor + QStringLiteral("/BORDRO.MDB");
    EXPECT_TRUE(kopyala(QStringLiteral("BORDRO.MDX"), dosya));
    return db::Database::open(QStringLiteral("test_baska_%1_%2").arg(kurum).arg(yil), dosya);
  }
  static void yaz(const db::Database& d, const PersonelGenel& k) {
    mvx::test::FiksturKapsami fikstur(d);
    PersonelYaz(d, k, TumSutunlar());
  }
  PersonelGenel kayitli(int no, int ay, const char* ad, const char* soyad, const QString& tc = kTc) const {
    PersonelGenel k = doluKayit(no, ay, no * 11 + ay);
    k.Per_Ad = s(ad);
    k.Per_Soyad = s(soyad);
    k.Per_TcKimlikNo = tc;
    k.Per_Nufus_Cinsiyet = s("Kız");
    return k;
  }
};

TEST_F(PersonelAramaTest, OnlyElevenDigitsThatDoNotStartWith0AreSearched) {
  for (const char* t : {"12345678901", " 12345678901 "}) EXPECT_TRUE(TcKimlikNoGecerli(s(t))) << t;
  for (const char* t : {"", "1234567890", "123456789012", "02345678901", "1234567890a", "12345' OR '1"})
    EXPECT_FALSE(TcKimlikNoGecerli(s(t))) << t;
  EXPECT_THROW(TcKimlikNoAra(durum().donem, s("' OR 1=1 --")), IsHatasi);
}

TEST_F(PersonelAramaTest, EveryOtherDatabaseIsSearchedReadOnlyNewestYearFirst) {
  yaz(bordro(), kayitli(1, 1, "Ali", "Veli"));  // the working period itself is left out
  {
    db::Database d = baskaDb(2, 2025);
    yaz(d, kayitli(4, 11, "Ayşe", "Kaya"));
    yaz(d, kayitli(4, 12, "Ayşe", "Kaya"));      // one row per number and name
    yaz(d, kayitli(9, 12, "Ayşe", "Demir"));     // renamed during the year: a row of its own
    yaz(d, kayitli(5, 12, "Başka", "Kişi", QStringLiteral("98765432109")));
    db::Database::close(d.connectionName());
  }
  {
    db::Database d = baskaDb(1, 2024);
    yaz(d, kayitli(2, 3, "Ayşe", "Kaya"));
    db::Database::close(d.connectionName());
  }
  {
    db::Database d = baskaDb(2, 2026);
    yaz(d, kayitli(6, 1, "Ayşe", "Kaya"));
    db::Database::close(d.connectionName());
  }
  const QString yol2025 = yol(QStringLiteral("2/2025/BORDRO.MDB"));
  const QByteArray once = [&] {
    QFile f(yol2025);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();

  QStringList goruldu;
  const AramaSonucu r = TcKimlikNoAra(durum().donem, kTc, [&](int kurum, int yil) {
    goruldu << QStringLiteral("%1/%2").arg(kurum).arg(yil);
    return true;
  });
  EXPECT_EQ(goruldu, (QStringList{QStringLiteral("1/2024"), QStringLiteral("2/2026"), QStringLiteral("2/2025")}));
  QStringList satirlar;
  for (const AramaSatiri& a : r.satirlar)
    satirlar << QStringLiteral("%1|%2|%3|%4|%5").arg(a.kurumNo).arg(a.kurumAdi).arg(a.yil).arg(a.siraNo).arg(a.adSoyad());
  EXPECT_EQ(satirlar, (QStringList{s("1|Kurum 1|2024|2|Ayşe Kaya"), s("2|Kurum 2|2026|6|Ayşe Kaya"),
                                   s("2|Kurum 2|2025|4|Ayşe Kaya"), s("2|Kurum 2|2025|9|Ayşe Demir")}));
  EXPECT_TRUE(r.okunamayanlar.isEmpty());
  QFile f(yol2025);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), once) << "the search wrote into another database";
}

TEST_F(PersonelAramaTest, AnIdentityNumberStoredWithBlanksAroundItIsFound) {
  {
    db::Database d = baskaDb(2, 2025);
    yaz(d, kayitli(4, 12, "Ayşe", "Kaya", QStringLiteral("  ") + kTc + QStringLiteral(" ")));
    yaz(d, kayitli(5, 12, "Başka", "Kişi", kTc + QStringLiteral("0")));  // a longer number is another one
    db::Database::close(d.connectionName());
  }
  const AramaSonucu r = TcKimlikNoAra(durum().donem, s(" ") + kTc);
  ASSERT_EQ(r.satirlar.size(), 1);
  EXPECT_EQ(r.satirlar.first().siraNo, 4);
  EXPECT_EQ(r.satirlar.first().adSoyad(), s("Ayşe Kaya"));
}

TEST_F(PersonelAramaTest, ADatabaseThatCannotBeReadIsPassedOverAndNamed) {
  QDir().mkpath(yol(QStringLiteral("3/2025")));
  QFile f(yol(QStringLiteral("3/2025/BORDRO.MDB")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("bu bir veritabanı değil");
  f.close();
  const AramaSonucu r = TcKimlikNoAra(durum().donem, kTc);
  EXPECT_TRUE(r.satirlar.isEmpty());
  ASSERT_EQ(r.okunamayanlar.size(), 1);
  EXPECT_TRUE(r.okunamayanlar.first().contains(QStringLiteral("2025"))) << r.okunamayanlar.first().toStdString();
}

TEST_F(PersonelAramaTest, TheCopyCarriesMasterDataNotAnotherYearsAccumulators) {
  ekle(kisi(7, 3, s("Var"), s("Olan")));  // the next number is 8
  mvx::test::testDonemi().Ay = 2;
  PersonelGenel kaynak = kayitli(4, 12, "Ayşe", "Kaya");
  kaynak.Per_EkMatrah_Plus = Para(5000);
  kaynak.Per_YillikMatrah = Para(90000);
  kaynak.Per_Icra_Top = Para(700);
  kaynak.Per_Devamsizlik = s("RRR") + QString(28, u' ');
  kaynak.Per_Kadro_Durumu = s("03-Naklen Başka Bir Kuruma Geçme");
  kaynak.Per_Islem_Tarihi = QDate(2025, 12, 20);
  kaynak.Per_Toplam_Rapor_Gun = 9;
  kaynak.Per_Derece = 5;
  kaynak.Per_Banka_Hesap_No = s("TR000000000000000000000001");
  TerfiBilgileri plan;
  plan.Per_Sira_No = 4;
  plan.Per_Kidem_Bas_Tar = QDate(2001, 9, 3);
  plan.Per_Terfi_Tar_Kidem = s("03.09.2025");
  plan.Per_Terfi_Kodu = s("K");
  {
    db::Database d = baskaDb(2, 2025);
    yaz(d, kayitli(4, 11, "Ayşe", "Kaya"));
    yaz(d, kaynak);
    {
      mvx::test::FiksturKapsami fikstur(d);
      TerfiBilgileriYaz(d, plan, TerfiBaglantisi().columns());
    }
    db::Database::close(d.connectionName());
  }
  AramaSatiri secilen;
  secilen.kurumNo = 2;
  secilen.kurumAdi = s("Kurum 2");  // as the search lists it
  secilen.yil = 2025;
  secilen.siraNo = 4;
  secilen.ad = s("Ayşe");
  secilen.soyad = s("Kaya");
  const std::optional<KopyaSonucu> r = PersonelKopyala(durum().donem, secilen, kTc);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->siraNo, 8);
  const PersonelGenel k = *PersonelOku(bordro(), 8, 2);
  EXPECT_EQ(k.Per_Derece, 5);  // the highest month's row
  EXPECT_EQ(k.Per_Banka_Hesap_No, kaynak.Per_Banka_Hesap_No);
  EXPECT_EQ(k.Per_Baba_Adi, kaynak.Per_Baba_Adi);
  EXPECT_EQ(k.Per_Nufus_Cinsiyet, s("Kadın"));
  EXPECT_EQ(k.Per_EkMatrah_Plus, Para());
  EXPECT_EQ(k.Per_YillikMatrah, Para());
  EXPECT_EQ(k.Per_Icra_Top, Para());
  EXPECT_EQ(k.Per_Toplam_Rapor_Gun, 0);
  EXPECT_EQ(k.Per_Devamsizlik, QString(31, u' '));
  EXPECT_EQ(k.Per_Kadro_Durumu, QString());
  EXPECT_FALSE(k.Per_Islem_Tarihi.isValid());
  const TerfiBilgileri t = *TerfiBilgileriOku(bordro(), 8);
  EXPECT_EQ(t.Per_Ad_Soyad, s("Ayşe Kaya"));
  EXPECT_EQ(t.Per_Terfi_Tar_Kidem, s("03.09.2026"));
  EXPECT_EQ(t.Per_Terfi_Kodu, s("K"));
  EXPECT_EQ(t.Per_YDerece, 5);
}

TEST_F(PersonelAramaTest, ACopyWithAChangedSearchTextOrAVanishedDatabaseCopiesNothing) {
  {
    db::Database d = baskaDb(2, 2025);
    yaz(d, kayitli(4, 12, "Ayşe", "Kaya"));
    db::Database::close(d.connectionName());
  }
  AramaSatiri secilen;
  secilen.kurumNo = 2;
  secilen.kurumAdi = s("Kurum 2");  // as the search lists it
  secilen.yil = 2025;
  secilen.siraNo = 4;
  secilen.ad = s("Ayşe");
  secilen.soyad = s("Kaya");
  EXPECT_FALSE(PersonelKopyala(durum().donem, secilen, QStringLiteral("98765432109")));
  secilen.yil = 2023;
  EXPECT_FALSE(PersonelKopyala(durum().donem, secilen, kTc));
  EXPECT_FALSE(bordro().lookup(QStringLiteral("SELECT 1 FROM Personel_Genel")).isValid());
  EXPECT_THROW(PersonelKopyala(durum().donem, secilen, s("123")), IsHatasi);
}

}  // namespace
