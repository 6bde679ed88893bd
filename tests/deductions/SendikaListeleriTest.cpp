// The union dues, union aid and İlksan lists: who is listed with what (the payments chosen, one
// gathering rule that adds every value as stored, union members found by name), one dues list per
// ticked union with the union's header, page groups of 28, 41 and 42 lines with the running totals,
// the lists over institutions (surname or number order, the institution's total on its last line,
// copies in a row, the missing institution named, the count of lines, the month's signatories) and
// the printed pages against reviewed dumps.
#include "support/BelgeDenetimi.h"
#include "support/Fikstur.h"
#include "KesintiVerisi.h"

#include "common/durum/Durum.h"
#include "deductions/ArSendikaListeleri.h"
#include "deductions/SendikaListeleri.h"
#include "engine/ClsGenelParametreler.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"

#include <gtest/gtest.h>
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace sendikalisteleri_testleri {

using namespace SendikaListeleri;
using IcraListeleri::KrmSonuc;
using mvx::test::tlTr;
using mvx::test::tlv;

QStringList satirlar(const mvx::grid::Sheet& b, QList<int> sutunlar) {
  QStringList s;
  for (int r = 1; r <= b.maxRows(); ++r) {
    QStringList h;
    for (int c : sutunlar) h << b.text(r, c);
    s << h.join(u'|');
  }
  return s;
}

QStringList sayfaMetinleri(const rpt::Document& d, const QString& alan) {
  QStringList s;
  for (int p = 0; p < d.count(); ++p)
    for (const auto* t : d.page(p).texts(alan)) s << QString::number(p + 1) + u':' + t->text;
  return s;
}

class SendikaListesiTest : public mvx::test::KesintiVerisi {
 protected:
  void SetUp() override {
    KesintiVerisi::SetUp();
    bordro().execute(
        QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ?, SB_ONAY2 = ?, Sb_Mutemet_Adi = 'AYŞE', Sb_Mutemet_Soyadi = "
                       "'KAYA', Sb_Mutemet_Unvani = 'Mutemet', Sb_Tahakkuk_Adi = 'ALİ', Sb_Tahakkuk_Soyadi = 'VELİ', "
                       "Sb_Tahakkuk_Unvani = 'Şef', Sb_Saymanlik_Adi = 'FATMA ŞEN', Sb_Saymanlik_Unvani = 'Saymanlık "
                       "Müdürü', Sb_Ita_Adi_Soyadi = 'HASAN GÜL', Sb_Ita_Unvani = 'Okul Müdürü', Sb_Saymanlik_Kurum_No "
                       "= '06.12.34', Sb_Kurum_Saymanlik_Adi = 'ÇANKAYA MAL MÜDÜRLÜĞÜ' WHERE Sb_Ay = 1"),
        {QStringLiteral("DÜZENLEYEN").leftJustified(30) + QStringLiteral("AYŞE KAYA"),
         QStringLiteral("TAHAKKUK MEMURU").leftJustified(30) + QStringLiteral("ALİ VELİ")});
    mvx::test::testDonemi().GenelParametreler = std::make_shared<const ClsGenelParametreler>(bordro(), 1);
    for (const char* liste : {"frmSendikaListesi", "frmSendikaYardimListesi", "frmIlksanListesi",
                              "frmKrmSendikaYardimListesi"})
      satirEkle(sabit(), QStringLiteral("ListeBilgileri"),
                {{"ListeAdi", QString::fromLatin1(liste)}, {"ListeAltSira", 0}, {"ListeNushaSayisi", 1},
                 {"ListeOnay1", true}, {"ListeOnay2", true}, {"ListeOnay3", false}, {"ListeOnay4", false},
                 {"ListeOnay5", false}});
    // The longest IBAN and an address of two lines.
    sendikaEkle(1, "EĞİTİM-SEN", "06.01", "Atatürk Bulvarı No: 18 ", "Kızılay Çankaya/ANKARA",
                "TR330006100519786457841326", "Kızılay Şb.");
    sendikaEkle(2, "EĞİTİM-BİR-SEN", "06.02", "Ulus", "", "TR44", "Ulus Şb.");
    sendikaEkle(3, "TÜRK EĞİTİM-SEN", "", "", "", "", "");
  }
  void sendikaEkle(int kod, const char* ad, const char* daire, const char* adres1, const char* adres2, const char* hesap,
                   const char* sube) const {
    satirEkle(sabit(), QStringLiteral("Sendika_Bilgileri"),
              {{"Sendika_Kodu", kod}, {"Sendika_Adi", QString::fromUtf8(ad)}, {"Sendika_No", kod * 10},
               {"Sendika_DaireKodu", QString::fromUtf8(daire)}, {"Adres1", QString::fromUtf8(adres1)},
               {"Adres2", QString::fromUtf8(adres2)}, {"Banka_Hesap_No", QString::fromUtf8(hesap)},
               {"Banka_Subesi", QString::fromUtf8(sube)}, {"Kesinti_Tipi", "T"}});
  }
  static QVariantMap uye(const char* sendika, const char* no, const char* tc = "", const char* saymanlik = "") {
    return {{"Per_Sendika_Adi", QString::fromUtf8(sendika)}, {"Per_Sendika_No", QString::fromUtf8(no)},
            {"Per_TcKimlikNo", QString::fromUtf8(tc)}, {"Per_Saymanlik_Personel_Karti", QString::fromUtf8(saymanlik)},
            {"Per_Gorev", "Öğretmen"}};
  }

  // ALİ: EĞİTİM-SEN, dues in the normal and the partial month, aid, İlksan contribution;
  // VELİ: the same union written in other letters and spaces; CAN: EĞİTİM-BİR-SEN, a negative
  // difference period; DENİZ: no union, aid and an İlksan loan only; EMRE: a member without dues.
  void kucukAy() {
    farkEkle(1, 1, QStringLiteral("Terfi"));
    kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), uye("EĞİTİM-SEN", "11", "11111111110", "101"));
    sonucEkle(1, 1, {{"Per_SendikaAidati", tlv("100")}, {"Per_SendikaYardimi", tlv("30")}, {"Per_Ilksan", tlv("40")}});
    sonucEkle(1, 1, {{"Per_SendikaAidati", tlv("20")}}, QStringLiteral("Personel_Kistel"));
    QVariantMap v = uye(" eğitim-sen ", "12", "22222222220", "102");
    v.insert(QStringLiteral("Per_Ilksan_Sicil_No"), QStringLiteral("IL-7"));
    kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("DEMİR"), v);
    sonucEkle(2, 1, {{"Per_SendikaAidati", tlv("50")}});
    kisiEkle(3, QStringLiteral("CAN"), QStringLiteral("KAYA"), uye("EĞİTİM-BİR-SEN", "31"));
    sonucEkle(3, 1, {{"Per_SendikaAidati", tlv("80")}, {"Per_SendikaYardimi", tlv("15")}});
    sonucEkle(3, 13, {{"Per_SendikaAidati", tlv("-30")}, {"Per_SendikaYardimi", tlv("-20")}});
    QVariantMap d = uye("", "", "", "104");
    d.insert(QStringLiteral("Per_Ilksan_Sicil_No"), QStringLiteral("0"));
    d.insert(QStringLiteral("Per_Vergi_No"), QStringLiteral("4444"));
    kisiEkle(4, QStringLiteral("DENİZ"), QStringLiteral("AK"), d);
    sonucEkle(4, 1, {{"Per_SendikaYardimi", tlv("25")}, {"Per_IlksanIkraz", tlv("60")}});
    kisiEkle(5, QStringLiteral("EMRE"), QStringLiteral("ÇELİK"), uye("EĞİTİM-SEN", "15"));
    sonucEkle(5, 1, {{"Per_SendikaAidati", tlv("0")}});
  }
};

TEST_F(SendikaListesiTest, TheMembersOfAUnionAreFoundByNameWithTheDuesOfThePaymentsChosen) {
  kucukAy();
  SendikaAidatListesi liste(durum().donem);
  liste.personelYukle();
  liste.SendikaDoldur();
  ASSERT_EQ(liste.sendikalar().maxRows(), 3);
  EXPECT_EQ(liste.sendikalar().text(2, 2), "EĞİTİM-BİR-SEN");
  EXPECT_EQ(liste.personel().text(2, SendikaAidatListesi::pSendikaAdi), "eğitim-sen");
  using L = SendikaAidatListesi;
  auto hazirla = [&](const char* sendika) {
    liste.SendikaBilgiHazirla(QString::fromUtf8(sendika),
                              Tutarlar(bordro(), 1, liste.kaynak(), {QStringLiteral("Per_SendikaAidati")}));
    return satirlar(liste.bilgi(), {L::bNo, L::bAdSoyad, L::bTcKimlikNo, L::bSaymanlikNo, L::bSendikaNo, L::bTutar, L::bGrup});
  };
  EXPECT_EQ(hazirla("EĞİTİM-SEN"), (QStringList{"1|ALİ YILMAZ|11111111110|101|11|100|1", "2|VELİ DEMİR|22222222220|102|12|50|1"}))
      << "VELİ's name differs in letter case and spaces only; EMRE has no dues";
  liste.kaynak().kistel = true;
  liste.kaynak().fark = true;
  liste.kaynak().farkNolari = {1};
  EXPECT_EQ(hazirla("EĞİTİM-SEN"), (QStringList{"1|ALİ YILMAZ|11111111110|101|11|120|1", "2|VELİ DEMİR|22222222220|102|12|50|1"}));
  EXPECT_EQ(hazirla("EĞİTİM-BİR-SEN"), QStringList{"3|CAN KAYA|||31|50|1"}) << "the negative difference is subtracted";
  liste.personel().setText(1, L::pSec, QStringLiteral("0"));
  EXPECT_EQ(hazirla("EĞİTİM-SEN"), QStringList{"2|VELİ DEMİR|22222222220|102|12|50|1"}) << "an unticked person";
  EXPECT_TRUE(hazirla("TÜRK EĞİTİM-SEN").isEmpty());
}

TEST_F(SendikaListesiTest, EveryTickedUnionWithMembersGetsItsOwnListWithItsHeaderNumbersAndTotal) {
  kucukAy();
  SendikaAidatListesi liste(durum().donem);
  liste.personelYukle();
  liste.SendikaDoldur();
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name(), "ArDigerListelerBos");
  r->run();
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2) << "TÜRK EĞİTİM-SEN has no member: no page";
  mvx::test::BelgeyiDenetle(*r);
  EXPECT_EQ(r->title, "SENDİKA AİDAT LİSTESİ");
  const rpt::Page& p1 = d.page(0);
  EXPECT_EQ(p1.text(QStringLiteral("lblListName")), "MEMUR SENDİKA AİDATI TEVKİFAT LİSTESİ");
  EXPECT_EQ(p1.text(QStringLiteral("TxtSendikaAdi")), "EĞİTİM-SEN");
  EXPECT_EQ(p1.text(QStringLiteral("TxtDaireKodu")), "06.01");
  EXPECT_EQ(p1.text(QStringLiteral("TxtGenelMerkezAdresi")), "Atatürk Bulvarı No: 18, Kızılay Çankaya/ANKARA");
  EXPECT_EQ(p1.text(QStringLiteral("TxtBankaHesapNo")), "TR330006100519786457841326");
  EXPECT_EQ(p1.text(QStringLiteral("fldBankaSubesi")), "Kızılay Şb.");
  EXPECT_NE(p1.texts(QStringLiteral("TxtBankaHesapNo")).at(0)->fit, rpt::Fit::Over) << "all 26 characters print";
  EXPECT_EQ(p1.text(QStringLiteral("TxtDai")), "ATATÜRK ANADOLU LİSESİ");
  EXPECT_EQ(p1.text(QStringLiteral("txtKurum_Say_No")), "06.12.34");
  EXPECT_EQ(p1.text(QStringLiteral("TxtTarih")), "OCAK 2026");
  EXPECT_EQ(p1.text(QStringLiteral("Field18")), "150,00");
  EXPECT_EQ(p1.text(QStringLiteral("Label4")), "DÜZENLEYEN");
  EXPECT_EQ(p1.text(QStringLiteral("LblMutemetAdiSoyadi")), "AYŞE KAYA");
  EXPECT_EQ(p1.text(QStringLiteral("lblKontrol")), "Kontrol Edilmiş.");
  EXPECT_EQ(p1.text(QStringLiteral("lblBordroUygun")), "Bordro Kayıtlarına uygundur.");
  const rpt::Page& p2 = d.page(1);
  EXPECT_EQ(p2.text(QStringLiteral("TxtSendikaAdi")), "EĞİTİM-BİR-SEN");
  EXPECT_EQ(p2.text(QStringLiteral("Field1")), "1");
  EXPECT_EQ(p2.text(QStringLiteral("Field9")), "80,00");
  EXPECT_EQ(p2.text(QStringLiteral("Field18")), "80,00");
  EXPECT_EQ(p2.text(QStringLiteral("TxtGenelMerkezAdresi")), "Ulus");

  // An unticked union prints nothing; no union with members leaves nothing to show.
  liste.sendikalar().setText(1, 3, QStringLiteral("0"));
  r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  r->run();
  EXPECT_EQ(sayfaMetinleri(r->document(), QStringLiteral("TxtSendikaAdi")), QStringList{"1:EĞİTİM-BİR-SEN"});
  liste.sendikaSecimi().tumunuIsaretle(false);
  EXPECT_EQ(liste.calistir(ilerleme), nullptr);
}

TEST_F(SendikaListesiTest, The29thMemberStartsTheSecondGroupWhoseFooterCarriesTheWholeTotal) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();  // full pages of the longest real texts
  {
    mvx::db::UnitOfWork is(bordro());
    for (int no = 1; no <= 29; ++no) {
      kisiEkle(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), uye("EĞİTİM-SEN", "1"));
      sonucEkle(no, 1, {{"Per_SendikaAidati", QVariant::fromValue(Para(no))}});
    }
    is.commit();
  }
  SendikaAidatListesi liste(durum().donem);
  liste.personelYukle();
  liste.SendikaDoldur();
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  r->run();
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("Field2")).size(), 28u);
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "406,00") << "1 + ... + 28";
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field1")), "29");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field18")), "435,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("LblMutemetAdiSoyadi")), "AYŞE KAYA") << "every group ends with the approvals";
}

TEST_F(SendikaListesiTest, TheAidListHasEveryoneWithAidAboveZeroAndTheUnionAsAColumn) {
  kucukAy();
  SendikaYardimListesi liste(durum().donem);
  liste.personelYukle();
  EXPECT_EQ(liste.personel().text(4, SendikaYardimListesi::pVergiNo), "4444");
  liste.kaynak().fark = true;
  liste.kaynak().farkNolari = {1};
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  using P = SendikaYardimListesi;
  EXPECT_EQ(satirlar(liste.bilgi(), {P::pNo, P::pSendikaAdi, P::bYardim, P::bGrup}),
            (QStringList{"1|EĞİTİM-SEN|30|1", "4||25|1"}))
      << "CAN's aid 15 - 20 is not above 0; DENİZ has no union";
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("lblListName")), "SENDİKA YARDIM LİSTESİ");
  EXPECT_EQ(p.text(QStringLiteral("TxtTarih")), "OCAK/2026");
  EXPECT_EQ(p.text(QStringLiteral("TxtSaymanlik")), "ÇANKAYA MAL MÜDÜRLÜĞÜ");
  EXPECT_EQ(p.text(QStringLiteral("txtVergiNo"), 1), "4444");
  EXPECT_EQ(p.text(QStringLiteral("Field8")), "55,00");
  EXPECT_EQ(p.text(QStringLiteral("lblKapanis")), "Bordro Kayıtları ve ita tutarına uygundur.");
  EXPECT_EQ(p.text(QStringLiteral("TxtMutemetAdi")), "AYŞE KAYA");
  EXPECT_EQ(p.text(QStringLiteral("TxtTahakkukMemuru")), "ALİ VELİ");

  // Nobody with aid: nothing to show.
  liste.secim().tumunuIsaretle(false);
  EXPECT_EQ(liste.calistir(ilerleme), nullptr);
}

TEST_F(SendikaListesiTest, The42ndPersonWithAidStartsTheSecondGroupWhoseFooterCarriesAll42) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();  // full pages of the longest real texts
  {
    mvx::db::UnitOfWork is(bordro());
    for (int no = 1; no <= 42; ++no) {
      kisiEkle(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad());
      sonucEkle(no, 1, {{"Per_SendikaYardimi", QVariant::fromValue(Para(no))}});
    }
    is.commit();
  }
  SendikaYardimListesi liste(durum().donem);
  liste.personelYukle();
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  ASSERT_GE(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("TxtUyeAdiSoyadi")).size(), 41u);
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field8")), "861,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtSira")), "42");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field8")), "903,00");
}

TEST_F(SendikaListesiTest, IlksanListsTheContributionAndTheLoanAndAnEmptyNumberForZero) {
  kucukAy();
  IlksanListesi liste(durum().donem);
  liste.personelYukle();
  EXPECT_EQ(liste.personel().text(2, IlksanListesi::pIlksanNo), "IL-7");
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  using L = IlksanListesi;
  EXPECT_EQ(satirlar(liste.bilgi(), {L::bNo, L::bAdSoyad, L::bIlksanNo, L::bTutar, L::bGorev}),
            (QStringList{"1|ALİ YILMAZ||40|Öğretmen", "4|DENİZ AK|0|60|Öğretmen"}))
      << "DENİZ pays the loan only";
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("lblListName")), "İLKSAN LİSTESİ");
  EXPECT_EQ(p.text(QStringLiteral("TxtIlksanNo"), 1), "") << "an İlksan number 0 prints empty";
  EXPECT_EQ(p.text(QStringLiteral("Field8")), "100,00");
  EXPECT_EQ(r->name(), "ArIlksanKesintiList");
}

// Full pages of the longest real texts: 42 persons of the longest real name and duty in the
// institution of the longest real name, each paying 1..42; 41 lines make a group, the footers carry
// the running total (1 + ... + 41 = 861, + 42 = 903, worked by hand).
TEST_F(SendikaListesiTest, IlksanHoldsFullPagesOfTheLongestRealTexts) {
  using namespace mvx::test;
  testDonemi().KurumAdi = EnUzunKurumAdi();
  {
    mvx::db::UnitOfWork is(bordro());
    for (int no = 1; no <= 42; ++no) {
      QVariantMap v = uye("EĞİTİM-SEN", "1", "12345678901", "123456");
      v.insert(QStringLiteral("Per_Gorev"), EnUzunGorev());
      v.insert(QStringLiteral("Per_Ilksan_Sicil_No"), QStringLiteral("1234567890"));
      kisiEkle(no, EnUzunAd(), EnUzunSoyad(), v);
      sonucEkle(no, 1, {{"Per_Ilksan", QVariant::fromValue(Para(no))}});
    }
    is.commit();
  }
  IlksanListesi liste(durum().donem);
  liste.personelYukle();
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  static_cast<ArTabloluListe*>(r.get())->setBasimTarihi(QDate(2026, 1, 31));
  r->run();
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("TxtUyeAdiSoyadi")).size(), 41u);
  EXPECT_EQ(sayfaMetinleri(d, QStringLiteral("TxtUyeAdiSoyadi")).size(), 42);
  for (const QString& ad : sayfaMetinleri(d, QStringLiteral("TxtUyeAdiSoyadi")))
    EXPECT_TRUE(ad.endsWith(u':' + EnUzunAdSoyad())) << ad.toStdString();
  for (const QString& gorev : sayfaMetinleri(d, QStringLiteral("txtGorevi")))
    EXPECT_TRUE(gorev.endsWith(u':' + EnUzunGorev())) << gorev.toStdString();
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtIlksanNo")), "1234567890");
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field8")), "861,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtSira")), "42");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field8")), "903,00");
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtDai")), EnUzunKurumAdi());
  mvx::test::BelgeyiDenetle(*r);
}

// ---- over institutions -------------------------------------------------------------------------

class KrmSendikaListesiTest : public SendikaListesiTest {
 protected:
  void SetUp() override {
    SendikaListesiTest::SetUp();
    // C is the chosen institution (1); A (2) has a database, D (4) has none.
    okulEkle(1, QStringLiteral("C OKULU"));
    okulEkle(2, QStringLiteral("A OKULU"));
    okulEkle(4, QStringLiteral("D OKULU"));
    mvx::test::testDonemi().KurumAdi = QStringLiteral("C OKULU");
    kisiEkle(1, QStringLiteral("ZEKİ"), QStringLiteral("ZORLU"), uye("EĞİTİM-SEN", "11", "11111111110", "0101"));
    sonucEkle(1, 1, {{"Per_SendikaAidati", tlv("10")}, {"Per_SendikaYardimi", tlv("5")}, {"Per_Ilksan", tlv("7")}});
    kisiEkle(2, QStringLiteral("ALİ"), QStringLiteral("ARSLAN"), uye("EĞİTİM-SEN", "12", "", "0102"));
    sonucEkle(2, 1, {{"Per_SendikaAidati", tlv("30")}, {"Per_SendikaYardimi", tlv("6")}});
    sonucEkle(2, 1, {{"Per_SendikaAidati", tlv("-30")}}, QStringLiteral("Personel_Kistel"));  // not chosen
    kisiEkle(3, QStringLiteral("BORA"), QStringLiteral("BAL"), uye("EĞİTİM-BİR-SEN", "31"));
    sonucEkle(3, 1, {{"Per_SendikaAidati", tlv("20")}, {"Per_Ilksan", tlv("8")}, {"Per_IlksanIkraz", tlv("2")}});
    mvx::db::Database a = kurumBordrosu(2);
    kisiEkle(a, 5, QStringLiteral("MERT"), QStringLiteral("BALCI"), uye("eğitim-sen", "51", "55555555550"));
    sonucEkle(a, 5, 1, {{"Per_SendikaAidati", tlv("50")}, {"Per_SendikaYardimi", tlv("9")}});
    mvx::db::Database::close(a.connectionName());
  }
};

TEST_F(KrmSendikaListesiTest, EachUnionOverTheInstitutionsBySurnameWithTheInstitutionsTotalOnItsLastLine) {
  const mvx::db::Database secilen = durum().BordroDb;
  KrmSendikaListesi krm;
  krm.kurumSecimi().KurumYukle(sabit());
  krm.sendikaSecimi().SendikaYukle(sabit());
  ASSERT_EQ(krm.sendikaSecimi().sendikalar().maxRows(), 5) << "three unions and two empty rows";
  EXPECT_EQ(krm.sendikaSecimi().sendikalar().text(4, SendikaSecimi::kSec), "0");
  EXPECT_EQ(krm.sendikaSecimi().sendikalar().text(1, SendikaSecimi::kBankaHesapNo), "TR330006100519786457841326");
  KrmSonuc s = krm.ListeleriOlustur(durum().donem, 2, ilerleme);
  ASSERT_TRUE(s.rapor);
  EXPECT_EQ(s.atlananlar, QStringList{"4 - D OKULU: bordro dosyası bulunamadı"});
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_TRUE(durum().BordroDb == secilen);
  EXPECT_EQ(krm.bilgi().maxRows(), 0) << "the grid holds the last union's lines: TÜRK EĞİTİM-SEN has no member";
  s.rapor->run();
  const rpt::Document& d = s.rapor->document();
  ASSERT_EQ(d.count(), 4) << "two copies of each union's page, the first union's first";
  EXPECT_EQ(sayfaMetinleri(d, QStringLiteral("TxtSendikaAdi")),
            (QStringList{"1:EĞİTİM-SEN", "2:EĞİTİM-SEN", "3:EĞİTİM-BİR-SEN", "4:EĞİTİM-BİR-SEN"}));
  const rpt::Page& p = d.page(0);
  QStringList adlar;
  for (const auto* t : p.texts(QStringLiteral("fldPersonelAdi"))) adlar << t->text;
  EXPECT_EQ(adlar, (QStringList{"MERT BALCI", "ALİ ARSLAN", "ZEKİ ZORLU"}));
  EXPECT_EQ(p.text(QStringLiteral("fldKurumToplam")), "50,00");
  EXPECT_EQ(p.text(QStringLiteral("fldKurumToplam"), 1), "");
  EXPECT_EQ(p.text(QStringLiteral("fldKurumToplam"), 2), "40,00");
  EXPECT_EQ(p.text(QStringLiteral("fldSaymanlıkNo"), 1), "0102");
  EXPECT_EQ(p.text(QStringLiteral("fldTAidatTutari")), "90,00");
  EXPECT_EQ(p.text(QStringLiteral("TxtKurumSayisi")), "3");
  EXPECT_EQ(p.text(QStringLiteral("TxtGenelMerkezAdresi")), "Atatürk Bulvarı No: 18, Kızılay Çankaya/ANKARA");
  EXPECT_EQ(p.text(QStringLiteral("txtBankaBilgisi")), "Kızılay Şb. - TR330006100519786457841326");
  EXPECT_EQ(p.text(QStringLiteral("LblMutemet")), "Düzenleyen");
  EXPECT_EQ(p.text(QStringLiteral("TxtMutemetAdi")), "AYŞE KAYA");
  EXPECT_EQ(p.text(QStringLiteral("TxtMalMuduru")), "FATMA ŞEN");
  EXPECT_EQ(p.text(QStringLiteral("txtIta_Amiri_Adi")), "HASAN GÜL");
  EXPECT_EQ(p.text(QStringLiteral("txtIta_Amiri_Unvani")), "Okul Müdürü");
}

// Full pages of the longest real texts: an institution's and its persons' names.
TEST_F(KrmSendikaListesiTest, The43rdLineOfAUnionsListStartsANewGroup) {
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("UPDATE Okullar SET OkulAdi = '%1' WHERE OkulNo = 2").arg(mvx::test::EnUzunKurumAdi()));
  mvx::db::Database a = kurumBordrosu(2, true);
  {
    mvx::db::UnitOfWork is(a);
    for (int no = 10; no < 10 + 41; ++no) {
      kisiEkle(a, no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), uye("EĞİTİM-SEN", "1"));
      sonucEkle(a, no, 1, {{"Per_SendikaAidati", tlv("1")}});
    }
    is.commit();
  }
  mvx::db::Database::close(a.connectionName());
  KrmSendikaListesi krm;
  krm.kurumSecimi().KurumYukle(sabit());
  krm.sendikaSecimi().SendikaYukle(sabit());
  krm.sendikaSecimi().secim().tumunuIsaretle(false);
  krm.sendikaSecimi().sendikalar().setText(1, SendikaSecimi::kSec, QStringLiteral("1"));
  KrmSonuc s = krm.ListeleriOlustur(durum().donem, 1, ilerleme);
  ASSERT_TRUE(s.rapor);
  ASSERT_EQ(krm.bilgi().maxRows(), 44) << "2 lines of C, then 42 of the school (in name order)";
  EXPECT_EQ(krm.bilgi().text(42, KrmSendikaListesi::bGrup), "1");
  EXPECT_EQ(krm.bilgi().text(43, KrmSendikaListesi::bGrup), "2");
  EXPECT_EQ(krm.bilgi().text(44, KrmSendikaListesi::bKurumToplami), "91") << "the school's total on its last line";
  s.rapor->run();
  EXPECT_EQ(s.rapor->document().count(), 2) << "42 lines of the longest names make a page";
  mvx::test::BelgeyiDenetle(*s.rapor);
}

TEST_F(KrmSendikaListesiTest, TheAidOverInstitutionsInNumberOrderWithAZeroForAMissingIdentityNumber) {
  KrmSendikaYardimListesi krm;
  krm.kurumSecimi().KurumYukle(sabit());
  const mvx::grid::Sheet& k = krm.kurumSecimi().kurumlar();
  EXPECT_EQ(satirlar(k, {1, 2, 3, 4}), (QStringList{"1|C OKULU||1", "2|A OKULU||1", "4|D OKULU||1"}));
  KrmSonuc s = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(s.rapor);
  using K = KrmSendikaYardimListesi;
  EXPECT_EQ(satirlar(krm.bilgi(), {K::bKurum, 2, K::bYardim, K::bKurumToplami, K::bGrup}),
            (QStringList{"C OKULU|ZEKİ ZORLU|5||1", "C OKULU|ALİ ARSLAN|6|11|1", "A OKULU|MERT BALCI|9|9|1"}))
      << "institutions in number order, persons in number order";
  s.rapor->run();
  const rpt::Page& p = s.rapor->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldTCKimlikNo"), 1), "0");
  EXPECT_EQ(p.text(QStringLiteral("fldTAidatTutari")), "20,00");
  EXPECT_EQ(p.text(QStringLiteral("lblKurumSayisi")), "PERSONEL SAYISI :");
  EXPECT_EQ(p.text(QStringLiteral("TxtKurumSayisi")), "3");
  EXPECT_EQ(p.text(QStringLiteral("LblMutemet")), "DÜZENLEYEN") << "the list's approvals";
}

// Full pages of the longest real texts: the school (2) of the longest real name gets 40 more
// persons of the longest real name with aid 1 each after MERT (9); with ZEKİ (5) and ALİ (6) of C
// that is 43 lines, 42 to a group: the groups' running totals 5 + 6 + 9 + 39 = 59 and 60, the
// school's total 9 + 40 = 49 on its last line (worked by hand).
TEST_F(KrmSendikaListesiTest, TheAidOverInstitutionsHoldsFullPagesOfTheLongestRealTexts) {
  using namespace mvx::test;
  Fikstur(sabit()).execute(QStringLiteral("UPDATE Okullar SET OkulAdi = '%1' WHERE OkulNo = 2").arg(EnUzunKurumAdi()));
  mvx::db::Database a = kurumBordrosu(2, true);
  {
    mvx::db::UnitOfWork is(a);
    for (int no = 10; no < 10 + 40; ++no) {
      kisiEkle(a, no, EnUzunAd(), EnUzunSoyad(), uye("TÜRK EĞİTİM-SEN", "1", "12345678901", "123456"));
      sonucEkle(a, no, 1, {{"Per_SendikaYardimi", tlv("1")}});
    }
    is.commit();
  }
  mvx::db::Database::close(a.connectionName());
  KrmSendikaYardimListesi krm;
  krm.kurumSecimi().KurumYukle(sabit());
  KrmSonuc s = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(s.rapor);
  ASSERT_EQ(krm.bilgi().maxRows(), 43);
  EXPECT_EQ(krm.bilgi().text(42, KrmSendikaYardimListesi::bGrup), "1");
  EXPECT_EQ(krm.bilgi().text(43, KrmSendikaYardimListesi::bGrup), "2");
  EXPECT_EQ(krm.bilgi().text(43, KrmSendikaYardimListesi::bKurumToplami), "49") << "the school's total on its last line";
  s.rapor->run();
  const rpt::Document& d = s.rapor->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("fldPersonelAdi")).size(), 42u);
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldPersonelAdi"), 3), EnUzunAdSoyad());
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldPersonelAdi")), EnUzunAdSoyad());
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldKurumAdi")), EnUzunKurumAdi());
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldSendikaAdi")), "TÜRK EĞİTİM-SEN");
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldTAidatTutari")), "59,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldTAidatTutari")), "60,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldKurumToplam")), "49,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtKurumSayisi")), "43");
  mvx::test::BelgeyiDenetle(*s.rapor);
}

// Full pages of the longest real texts: an institution's and its persons' names.
TEST_F(KrmSendikaListesiTest, IlksanOver42PersonsOfTwoInstitutionsStartsGroup2AtLine43) {
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("UPDATE Okullar SET OkulAdi = '%1' WHERE OkulNo = 2").arg(mvx::test::EnUzunKurumAdi()));
  mvx::db::Database a = kurumBordrosu(2, true);
  {
    mvx::db::UnitOfWork is(a);
    for (int no = 10; no < 10 + 40; ++no) {
      kisiEkle(a, no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), {{"Per_Ilksan_Sicil_No", QString::number(no)}});
      sonucEkle(a, no, 1, {{"Per_Ilksan", tlv("1")}});
    }
    is.commit();
  }
  mvx::db::Database::close(a.connectionName());
  KrmIlksanListesi krm;
  krm.kurumSecimi().KurumYukle(sabit());
  KrmSonuc s = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(s.rapor);
  ASSERT_EQ(krm.bilgi().maxRows(), 42) << "ZEKİ and BORA of C, then 40 of the school (in name order)";
  EXPECT_EQ(krm.bilgi().text(2, KrmIlksanListesi::bKurumToplami), "17");
  EXPECT_EQ(krm.bilgi().text(42, KrmIlksanListesi::bAdSoyad), mvx::test::EnUzunAdSoyad());
  EXPECT_EQ(krm.bilgi().text(42, KrmIlksanListesi::bKurumToplami), "40");
  s.rapor->run();
  const rpt::Document& d = s.rapor->document();
  ASSERT_EQ(d.count(), 1) << "42 lines of the longest names make one page";
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldSendikaNo"), 2), "10");
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtKurumSayisi")), "42");

  // One more: the 43rd line opens group 2.
  mvx::db::Database a2 = kurumBordrosu(2, true);
  kisiEkle(a2, 99, QStringLiteral("SON"), QStringLiteral("A"));
  sonucEkle(a2, 99, 1, {{"Per_IlksanIkraz", tlv("3")}});
  mvx::db::Database::close(a2.connectionName());
  s = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_EQ(krm.bilgi().maxRows(), 43);
  EXPECT_EQ(krm.bilgi().text(43, KrmIlksanListesi::bGrup), "2");
  s.rapor->run();
  EXPECT_EQ(s.rapor->document().page(1).text(QStringLiteral("Field1")), "43");
  EXPECT_EQ(s.rapor->document().page(1).text(QStringLiteral("TxtKurumSayisi")), "43");
  mvx::test::BelgeyiDenetle(*s.rapor);
}

// ---- the printed pages --------------------------------------------------------------------------

TEST_F(SendikaListesiTest, TheListsOfTheInstitutionAsReviewed) {
  kucukAy();
  SendikaAidatListesi aidat(durum().donem);
  aidat.personelYukle();
  aidat.SendikaDoldur();
  std::unique_ptr<rpt::Report> r = aidat.calistir(ilerleme);
  ASSERT_TRUE(r);
  r->run();
  struct Belge {
    QString ad;
    const rpt::Document* belge;
  };
  SendikaYardimListesi yardim(durum().donem);
  yardim.personelYukle();
  std::unique_ptr<rpt::Report> ry = yardim.calistir(ilerleme);
  ASSERT_TRUE(ry);
  static_cast<ArTabloluListe*>(ry.get())->setBasimTarihi(QDate(2026, 1, 31));
  ry->run();
  IlksanListesi ilksan(durum().donem);
  ilksan.personelYukle();
  std::unique_ptr<rpt::Report> ri = ilksan.calistir(ilerleme);
  ASSERT_TRUE(ri);
  static_cast<ArTabloluListe*>(ri.get())->setBasimTarihi(QDate(2026, 1, 31));
  ri->run();
  for (const Belge& b : {Belge{QStringLiteral("ArSendikaAidatList"), &r->document()},
                         Belge{QStringLiteral("ArSendikaYardimListesi"), &ry->document()},
                         Belge{QStringLiteral("ArIlksanKesintiList"), &ri->document()}}) {
    mvx::test::belgeyiBirak(*b.belge, b.ad);
    EXPECT_EQ(rpt::numbersNotFitting(*b.belge), QStringList()) << b.ad.toStdString();
    const rpt::GoldenResult g =
        rpt::compareGolden(b.belge->dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/") + b.ad + QStringLiteral(".txt"));
    EXPECT_TRUE(g.ok) << g.message.toStdString();
  }
}

TEST_F(KrmSendikaListesiTest, TheListsOverInstitutionsAsReviewed) {
  KrmSendikaListesi aidat;
  aidat.kurumSecimi().KurumYukle(sabit());
  aidat.sendikaSecimi().SendikaYukle(sabit());
  ASSERT_TRUE(aidat.ListeleriOlustur(durum().donem, 1, ilerleme).rapor);
  // The last union's grid: print the first union's list again from a fresh run.
  aidat.sendikaSecimi().secim().tumunuIsaretle(false);
  aidat.sendikaSecimi().sendikalar().setText(1, SendikaSecimi::kSec, QStringLiteral("1"));
  ASSERT_TRUE(aidat.ListeleriOlustur(durum().donem, 1, ilerleme).rapor);
  ArKrmSendikaListesi ra(durum().donem, aidat.bilgi(), QStringLiteral("EĞİTİM-SEN"),
                         QStringLiteral("Atatürk Bulvarı No: 18, Kızılay Çankaya/ANKARA"), QStringLiteral("Kızılay Şb. - TR330006100519786457841326"));
  ra.setBasimTarihi(QDate(2026, 1, 31));
  ra.run();
  KrmSendikaYardimListesi yardim;
  yardim.kurumSecimi().KurumYukle(sabit());
  ASSERT_TRUE(yardim.Yazdir(durum().donem, 1, ilerleme).rapor);
  ArKrmSendikaYardimListesi ry(durum().donem, yardim.bilgi(), yardim.onaylar());
  ry.setBasimTarihi(QDate(2026, 1, 31));
  ry.run();
  KrmIlksanListesi ilksan;
  ilksan.kurumSecimi().KurumYukle(sabit());
  ASSERT_TRUE(ilksan.Yazdir(durum().donem, 1, ilerleme).rapor);
  ArKrmIlksanListesi ri(durum().donem, ilksan.bilgi());
  ri.setBasimTarihi(QDate(2026, 1, 31));
  ri.run();
  for (rpt::Report* r : {static_cast<rpt::Report*>(&ra), static_cast<rpt::Report*>(&ry), static_cast<rpt::Report*>(&ri)}) {
    mvx::test::belgeyiBirak(r->document(), r->name());
    EXPECT_EQ(rpt::numbersNotFitting(r->document()), QStringList()) << r->name().toStdString();
    const rpt::GoldenResult g = rpt::compareGolden(
        r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/") + r->name() + QStringLiteral(".txt"));
    EXPECT_TRUE(g.ok) << g.message.toStdString();
  }
}

}  // namespace sendikalisteleri_testleri
