// The cash voucher over chosen institutions: one voucher per institution copies times, or one
// summed voucher with the unions merged; the definition stored into each institution only when
// the user agreed and may write; every institution named in the report.
#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <QDir>

#include "FisVerisi.h"
#include "common/ListeIlerleme.h"
#include "vouchers/KrmGenelNakitFisi.h"
#include "support/TestDonemi.h"

namespace krmgenelnakitfisi_testleri {

using namespace NakitFisi;
using fistest::tl;

class KrmNakitFisi : public fistest::FisTesti {
 protected:
  void SetUp() override {
    FisTesti::SetUp();
    // C OKULU is the chosen institution (1); A and B have payroll databases, D has none.
    const std::pair<int, const char*> okullar[] = {{1, "C OKULU"}, {2, "A OKULU"}, {3, "B OKULU"}, {4, "D OKULU"}};
    for (const auto& [no, ad] : okullar)
      fistest::satirEkle(sabit(), QStringLiteral("Okullar"),
                         {{"OkulNo", no}, {"OkulAdi", QString::fromLatin1(ad)}, {"GorevGrubu", 1}});
    mvx::test::testDonemi().KurumAdi = QStringLiteral("C OKULU");
    sendikaTanimla(QStringLiteral("EĞİTİM-SEN"), QStringLiteral("03010203"));
    kurumVerisi(bordro(), 1, 1000);
    for (int no : {2, 3}) {
      const QString klasor = QStringLiteral("%1/%2/%3").arg(this->klasor()).arg(no).arg(kYil);
      QDir().mkpath(klasor);
      ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), klasor + QStringLiteral("/BORDRO.MDB")));
      mvx::db::Database db =
          mvx::db::Database::open(QStringLiteral("Kurum%1").arg(no), klasor + QStringLiteral("/BORDRO.MDB"));
      fistest::eksikSutunlariEkle(db);
      kurumVerisi(db, no, no == 2 ? 2000 : 3000);
      mvx::db::Database::close(db.connectionName());
    }
  }

  // One person of the institution: salary `brut`, income tax a tenth, union dues a hundredth;
  // the institution's bank.
  void kurumVerisi(const mvx::db::Database& db, int kurum, int brut) {
    const double gv = brut / 10.0, aidat = brut / 100.0;
    fistest::satirEkle(db, QStringLiteral("Personel_Genel"),
                       {{"Per_Sira_No", kurum * 10}, {"Per_Ay", kAy}, {"Per_Ad", QStringLiteral("KİŞİ")},
                        {"Per_Soyad", QString::number(kurum)}, {"Per_Ucretli", 0},
                        {"Per_Sendika_Adi", QStringLiteral("EĞİTİM-SEN")}});
    fistest::satirEkle(db, QStringLiteral("Personel_Aylik_Hesap"),
                       {{"Per_Sira_No", kurum * 10}, {"Per_Ay", kAy}, {"Per_Tutar", brut}, {"Per_GELIRLERTOPLAMI", brut},
                        {"Per_GelirVergisi", gv}, {"Per_SendikaAidati", aidat},
                        {"Per_KESINTILERTOPLAMI", gv + aidat}, {"Per_Net", brut - gv - aidat}});
    fistest::satirEkle(db, QStringLiteral("Personel_FazlaMesai"),
                       {{"Per_No", kurum * 10}, {"Per_Ay", kAy}, {"toplamUcret", QStringLiteral("10,00")},
                        {"eleGecen", QStringLiteral("10,00")}});
    fistest::satirEkle(db, QStringLiteral("Sabit_BankaBilgileri"),
                       {{"BankaSiraNo", 1}, {"BankaAdi", QStringLiteral("BANKA%1").arg(kurum)},
                        {"BankaSubesi", QStringLiteral("ŞUBE")}, {"BankaKurumHesapNo", QStringLiteral("TR%1").arg(kurum)}});
  }

  // The screen's definition 40: salary, income tax, unions one by one, the net.
  void tanimla(KrmGenelNakitFisi& krm) {
    krm.Yukle(durum().donem);
    krm.kodMetni = QStringLiteral("40");
    krm.baslik.txtAd = QStringLiteral("Kurumlar");
    const int kalemler[] = {kMaasVeKarsiliklar, kGelirVergisi, kSendika, 28};
    for (int r = 0; r < 4; ++r) {
      krm.KalemSec(r + 1, kalemler[r]);
      krm.detay().setText(r + 1, KrmGenelNakitFisi::dAdi, KalemAdi(kalemler[r]));
    }
    krm.SendikaAyriAyriAyarla(true);
    krm.hesaplar().setText(GenelNakitFisi::kMaas, 1, QStringLiteral("1"));
  }
  static QStringList sayfaKurumlari(const rpt::Document& d) {
    QStringList s;
    // The institution's name: under "Kurum Adı" when the month names no institution it belongs to.
    for (int p = 0; p < d.count(); ++p)
      s << d.page(p).text(d.page(p).has(QStringLiteral("Field8")) ? QStringLiteral("Field8") : QStringLiteral("fldKurumAdi"));
    return s;
  }

  mvx::liste::KayitliIlerleme ilerleme;
};

TEST_F(KrmNakitFisi, EachInstitutionsVoucherComesCopiesTimesAndEveryInstitutionIsReported) {
  const mvx::db::Database secilen = bordro();
  KrmGenelNakitFisi krm(0);
  tanimla(krm);
  ASSERT_EQ(krm.kurumlar().maxRows(), 4);
  KrmGenelNakitFisi::Secenekler s;
  s.nusha = 2;
  s.tanimiKaydet = true;
  s.yazmaHakki = true;
  const KrmGenelNakitFisi::Sonuc sonuc = krm.Yazdir(durum().donem, s, ilerleme);
  ASSERT_TRUE(sonuc.rapor);
  const rpt::Document& d = sonuc.rapor->document();
  EXPECT_EQ(sayfaKurumlari(d), (QStringList{"A OKULU", "A OKULU", "B OKULU", "B OKULU", "C OKULU", "C OKULU"}));
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldToplamBorc")), QStringLiteral("2.000,00"));
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldBankaAdi")), QStringLiteral("BANKA2 ŞUBE"));
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldBankaHesapNo")), QStringLiteral("TR2"));
  EXPECT_EQ(KrmGenelNakitFisi::RaporMetni(sonuc.kurumlar),
            (QStringList{"2 - A OKULU: nakit fişi yazdırıldı", "3 - B OKULU: nakit fişi yazdırıldı",
                         "1 - C OKULU: nakit fişi yazdırıldı", "4 - D OKULU: bordro dosyası bulunamadı"}));
  EXPECT_EQ(durum().AktifKurumNo, 1) << "the chosen institution is in force again";
  EXPECT_TRUE(durum().BordroDb == secilen);

  // The definition was stored into every institution, with its own first bank as payee.
  mvx::db::Database a = mvx::db::Database::open(
      QStringLiteral("A"), QStringLiteral("%1/2/%2/BORDRO.MDB").arg(klasor()).arg(kYil), mvx::db::OpenMode::ReadOnly);
  const OkunanTanim t = TanimOku(a, 40);
  ASSERT_TRUE(t.baslik);
  EXPECT_EQ(t.baslik->txtAd, QStringLiteral("Kurumlar"));
  EXPECT_EQ(t.baslik->txtBankaAdi, QStringLiteral("BANKA2 ŞUBE"));
  EXPECT_EQ(t.baslik->txtHesapNo, QStringLiteral("TR2"));
  EXPECT_EQ(t.satirlar[2].kalem, kSendika);
  mvx::db::Database::close(QStringLiteral("A"));
}

TEST_F(KrmNakitFisi, WithoutAgreementOrTheWriteRightNoDefinitionIsStored) {
  KrmGenelNakitFisi krm(0);
  tanimla(krm);
  KrmGenelNakitFisi::Secenekler s;
  s.tanimiKaydet = true;
  s.yazmaHakki = false;
  const auto sonuc = krm.Yazdir(durum().donem, s, ilerleme);
  EXPECT_EQ(sonuc.rapor->document().count(), 3);  // computed with the screen's definition all the same
  EXPECT_FALSE(TanimVar(bordro(), 40));
  s.tanimiKaydet = false;
  s.yazmaHakki = true;
  krm.Yazdir(durum().donem, s, ilerleme);
  EXPECT_FALSE(TanimVar(bordro(), 40));
}

// One summed voucher: the lines and totals of every institution, one union row with the dues
// of all, and no institution-specific header fields.
TEST_F(KrmNakitFisi, TheSummedVoucherMergesTheUnionsAndLeavesTheInstitutionsFieldsBlank) {
  sabitAyarla({{"Sb_KurumsalKod", QStringLiteral("38010203")}, {"Sb_BagliOlduguKurum", QStringLiteral("BAKANLIK")}});
  KrmGenelNakitFisi krm(0);
  tanimla(krm);
  krm.secim().tumunuIsaretle(false);
  for (int r = 1; r <= krm.kurumlar().maxRows(); ++r)
    if (krm.kurumlar().text(r, KrmGenelNakitFisi::kNo) != QLatin1String("1"))
      krm.kurumlar().setText(r, KrmGenelNakitFisi::kSec, QStringLiteral("1"));  // A, B and D
  KrmGenelNakitFisi::Secenekler s;
  s.icmal = true;
  const auto sonuc = krm.Yazdir(durum().donem, s, ilerleme);
  ASSERT_EQ(sonuc.toplam.sendikalar.size(), 1);
  EXPECT_EQ(sonuc.toplam.sendikalar[0].alacak, tl("50"));
  EXPECT_EQ(sonuc.toplam.toplamlar.borc, tl("5000"));
  EXPECT_TRUE(sonuc.toplam.toplamlar.dengeli());
  const rpt::Document& d = sonuc.rapor->document();
  ASSERT_EQ(d.count(), 1);
  const rpt::Page& p = d.page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldToplamAlacak")), QStringLiteral("5.000,00"));
  QStringList ayrintilar;
  for (const auto* t : p.texts(QStringLiteral("fldAyrintiCesidi"))) ayrintilar << t->text;
  EXPECT_EQ(ayrintilar.mid(0, 4), (QStringList{"Maaş ve Karşılıklar", "Gelir Vergisi", "EĞİTİM-SEN",
                                               "Ödenecek Çekler Hesabı"}));
  EXPECT_EQ(p.text(QStringLiteral("fldDaireKodu")), QString());
  EXPECT_EQ(p.text(QStringLiteral("fldKurumAdi")), QStringLiteral("BAKANLIK"));
  EXPECT_EQ(p.text(QStringLiteral("fldBankaHesapNo")), QString());
  EXPECT_EQ(KrmGenelNakitFisi::RaporMetni(sonuc.kurumlar),
            (QStringList{"2 - A OKULU: toplam nakit fişine eklendi", "3 - B OKULU: toplam nakit fişine eklendi",
                         "4 - D OKULU: bordro dosyası bulunamadı"}));
}

// The screen's advance option reaches every institution's voucher: each computes its debit pass,
// half of each earning.
TEST_F(KrmNakitFisi, TheAdvanceOptionMakesEveryInstitutionsDebitPass) {
  KrmGenelNakitFisi krm(0);
  tanimla(krm);
  krm.baslik.bytButceDisiAvansVar = true;
  KrmGenelNakitFisi::Secenekler s;
  s.icmal = true;
  const auto sonuc = krm.Yazdir(durum().donem, s, ilerleme);
  EXPECT_EQ(sonuc.toplam.satirlar[0].first, tl("3000"));  // halves of 2.000, 3.000 and 1.000
}

// A definition without the net's line gives vouchers whose credit falls short: the report names
// each institution's totals and difference before the pages are shown.
TEST_F(KrmNakitFisi, AnUnbalancedInstitutionsVoucherIsNamedInTheReport) {
  KrmGenelNakitFisi krm(0);
  tanimla(krm);
  krm.KalemSec(4, 0);  // "Ödenecek Çekler Hesabı" no more
  krm.secim().tumunuIsaretle(false);
  for (int r = 1; r <= krm.kurumlar().maxRows(); ++r)
    if (krm.kurumlar().text(r, KrmGenelNakitFisi::kNo) == QLatin1String("2"))
      krm.kurumlar().setText(r, KrmGenelNakitFisi::kSec, QStringLiteral("1"));
  KrmGenelNakitFisi::Secenekler s;
  s.paraBirimi = QStringLiteral("TL");
  const auto sonuc = krm.Yazdir(durum().donem, s, ilerleme);
  EXPECT_EQ(KrmGenelNakitFisi::RaporMetni(sonuc.kurumlar),
            QStringList{"2 - A OKULU: nakit fişi yazdırıldı (Nakit fişinin borç toplamı (2.000,00 TL) alacak toplamına "
                        "(220,00 TL) eşit değil; fark 1.780,00 TL.)"});
}

// Only the overtime row ticked: the institutions compute their overtime (it is not stored with
// the definition, but passed to each institution).
TEST_F(KrmNakitFisi, TheScreensTicksReachEveryInstitutionOvertimeIncluded) {
  KrmGenelNakitFisi krm(0);
  tanimla(krm);
  krm.hesaplar().setText(GenelNakitFisi::kMaas, 1, QStringLiteral("0"));
  krm.hesaplar().setText(GenelNakitFisi::kFazlaMesai, 1, QStringLiteral("1"));
  KrmGenelNakitFisi::Secenekler s;
  s.icmal = true;
  s.tanimiKaydet = true;
  s.yazmaHakki = true;
  const auto sonuc = krm.Yazdir(durum().donem, s, ilerleme);
  EXPECT_EQ(sonuc.toplam.toplamlar.borc, tl("30"));
  EXPECT_EQ(sonuc.rapor->document().count(), 1);
}

TEST_F(KrmNakitFisi, AFailingInstitutionIsNamedWithItsErrorAndTheOthersPrint) {
  mvx::db::Database b = mvx::db::Database::open(QStringLiteral("B"), QStringLiteral("%1/3/%2/BORDRO.MDB").arg(klasor()).arg(kYil));
  b.execute(QStringLiteral("DROP INDEX IF EXISTS \"Personel_Terfii.Per_No_Ay_Yil\""));
  mvx::test::Fikstur(b).execute(QStringLiteral("ALTER TABLE Personel_Terfii DROP COLUMN Per_Yil"));
  mvx::test::Fikstur(b).execute(QStringLiteral("INSERT INTO Personel_Terfii (Per_Sira_No, Per_Ay) VALUES (30, ?)"), {kAy});
  mvx::db::Database::close(QStringLiteral("B"));
  KrmGenelNakitFisi krm(0);
  tanimla(krm);
  krm.hesaplar().setText(GenelNakitFisi::kTerfi, 1, QStringLiteral("1"));
  KrmGenelNakitFisi::Secenekler s;
  const auto sonuc = krm.Yazdir(durum().donem, s, ilerleme);
  EXPECT_EQ(sayfaKurumlari(sonuc.rapor->document()), (QStringList{"A OKULU", "C OKULU"}));
  const QStringList rapor = KrmGenelNakitFisi::RaporMetni(sonuc.kurumlar);
  ASSERT_EQ(rapor.size(), 4);
  EXPECT_TRUE(rapor[1].startsWith(QStringLiteral("3 - B OKULU: hata: Personel_Terfii tablosunda Per_Yil"))) << rapor[1].toStdString();
}

TEST_F(KrmNakitFisi, ARunWithoutADefinitionOrARunRowIsRefused) {
  KrmGenelNakitFisi krm(0);
  krm.Yukle(durum().donem);
  KrmGenelNakitFisi::Secenekler s;
  try {
    krm.Yazdir(durum().donem, s, ilerleme);
    FAIL();
  } catch (const SecimEksik& e) {
    EXPECT_EQ(e.mesaj(), KrmGenelNakitFisi::kTanimSecilmemis);
    EXPECT_EQ(e.baslik(), KrmGenelNakitFisi::kTanimSecilmemisBaslik);
  }
  krm.kodMetni = QStringLiteral("1");
  try {
    krm.Yazdir(durum().donem, s, ilerleme);
    FAIL();
  } catch (const SecimEksik& e) {
    EXPECT_EQ(e.mesaj(), kHesapSecilmemis);
  }
}

}  // namespace krmgenelnakitfisi_testleri
