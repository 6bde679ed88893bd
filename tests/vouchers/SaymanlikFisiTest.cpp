// The treasury transaction voucher of a salary advance: the personnel of a group with their net
// pay, the advance lines, the settings file SIF<n>.dat and the printed "MUHASEBE İŞLEM FİŞİ".

#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "BelgeVerisi.h"
#include "common/Hata.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/FileTestSupport.h"
#include "vouchers/SaymanlikIslemFisi.h"

namespace saymanlikfisi_testleri {

using belgetest::tl;
using namespace SaymanlikFisi;

class SaymanlikFisiTest : public belgetest::BelgeTesti {
 protected:
  void SetUp() override {
    BelgeTesti::SetUp();
    kisi(1, QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK"));
    kisi(2, QStringLiteral("MEHMET"), QStringLiteral("ÇELİK"), {{"Per_Ucretli", 1}});
    kisi(3, QStringLiteral("ŞÜKRÜ"), QStringLiteral("GÜNEŞ"), {{"Per_Ucretli", 9}});
    kisi(4, QStringLiteral("İLKNUR"), QStringLiteral("DOĞAN"));  // no result row
    maas(1, {{"Per_Net", 12345.67}, {"Per_VergiIadesi_DamgaVergisi", 12.34}});
    maas(2, {{"Per_Net", 1000.0}});
    maas(3, {{"Per_Net", 500.0}});
  }
};

TEST_F(SaymanlikFisiTest, ListsTheGroupWithTheNetToPay) {
  mvx::grid::Sheet p;
  struct Durum {
    int tur;
    QStringList kisiler;
  };
  for (const Durum& d : {Durum{0, {"1", "2", "4"}}, Durum{1, {"3"}}, Durum{2, {}}, Durum{3, {}}}) {
    PersonelleriListele(durum().donem, d.tur, p);
    QStringList kisiler;
    for (int r = 1; r <= p.maxRows(); ++r) kisiler << p.text(r, 1);
    EXPECT_EQ(kisiler, d.kisiler) << d.tur;
  }
  PersonelleriListele(durum().donem, 0, p);
  EXPECT_EQ(p.text(1, 2), "AYŞE ÖZTÜRK");
  EXPECT_EQ(p.text(1, 6), "ÖZTÜRK AYŞE");
  EXPECT_EQ(p.text(1, 4), "1");
  EXPECT_EQ(p.text(1, 10), "12.333,33");
  EXPECT_EQ(p.text(3, 10), "");  // no result row
  EXPECT_EQ(AvansTutari(p), tl("13333.33"));
  p.setText(1, 4, QStringLiteral("0"));
  EXPECT_EQ(AvansTutari(p), tl("1000"));
  for (int r = 1; r <= p.maxRows(); ++r) p.setText(r, 4, QStringLiteral("0"));
  EXPECT_EQ(AvansTutari(p), Para());
}

TEST_F(SaymanlikFisiTest, TheAdvanceMakesLinesOneAndTwo) {
  SaymanlikFisi::Fis f;
  VarsayilanlariYukle(f, QString());
  EXPECT_EQ(f.satir(1)[2] + f.satir(1)[3] + f.satir(1)[4] + f.satir(1)[5], "13013162");
  EXPECT_EQ(f.satir(1)[18], "Maaş Avansları");
  EXPECT_EQ(f.satir(2)[12], "02");
  f.satir(3)[18] = QStringLiteral("Elle");
  f.satir(3).alacak = tl("5");
  AvansTutariniYaz(f, tl("1500.25"));
  EXPECT_EQ(f.satir(1).borc, tl("1500.25"));
  EXPECT_EQ(f.satir(2).alacak, tl("1500.25"));
  const SaymanlikFisi::Toplamlar t = ToplamlariHesapla(f);
  EXPECT_EQ(t.borc, tl("1500.25"));
  EXPECT_EQ(t.alacak, tl("1505.25"));
  // The standard lines leave the amounts and the other lines alone.
  f.kurumsalKodTam = true;
  VarsayilanlariYukle(f, QStringLiteral("12345678"));
  EXPECT_FALSE(f.kurumsalKodTam);
  EXPECT_EQ(f.satir(1)[5], "78");
  EXPECT_EQ(f.satir(1).borc, tl("1500.25"));
  EXPECT_EQ(f.satir(3)[18], "Elle");
}

TEST_F(SaymanlikFisiTest, TheFileKeepsTheNamedLinesPacked) {
  SaymanlikFisi::Fis f;
  VarsayilanlariYukle(f, QString());
  f.neden1 = QStringLiteral("Maaş avansı");
  f.ekler[5] = QStringLiteral("Liste");
  f.kurumsalKodTam = true;
  AvansTutariniYaz(f, tl("100"));
  Text_Kayit(klasor(), 1, f);
  EXPECT_EQ(mvx::test::readBytes(yol(QStringLiteral("SIF1.dat"))).count("\r\n"), 9 + 2 * 18);

  // A third line with a name is kept; a line whose name was emptied is not, and the next one
  // moves up.
  f.satir(4)[1] = QStringLiteral("320");
  f.satir(4)[18] = QStringLiteral("Bütçe Emanetleri");
  f.satir(2)[18] = QString();
  Text_Kayit(klasor(), 1, f);
  SaymanlikFisi::Fis okunan;
  ASSERT_TRUE(Text_Oku(klasor(), 1, okunan));
  EXPECT_EQ(okunan.neden1, "Maaş avansı");
  EXPECT_EQ(okunan.ekler[5], "Liste");
  EXPECT_TRUE(okunan.kurumsalKodTam);
  EXPECT_EQ(okunan.satir(1)[18], "Maaş Avansları");
  EXPECT_EQ(okunan.satir(2)[1], "320");
  EXPECT_EQ(okunan.satir(3)[18], "");
  EXPECT_TRUE(okunan.satir(1).borc.isZero());
  EXPECT_FALSE(Text_Oku(klasor(), 2, okunan));

  f.neden2 = QStringLiteral("\"");
  EXPECT_THROW(Text_Kayit(klasor(), 1, f), IsHatasi);
}

TEST_F(SaymanlikFisiTest, BanksAndTaxDataOfTheInstitution) {
  belgetest::ekle(sabit(), QStringLiteral("BankaSubeleri"),
                  {{"BankaSiraNo", 501}, {"BankaKodu", 1}, {"BankaAdi", "ZİRAAT"}, {"BankaSubesi", "ÇANKAYA"},
                   {"BankaSaymanlikSubeKodu", "ŞB-77"}});
  belgetest::ekle(bordro(), QStringLiteral("Sabit_BankaBilgileri"),
                  {{"BankaSiraNo", 1}, {"BankaKodu", 1}, {"BankaAdi", "ZİRAAT"}, {"BankaSubesi", "ÇANKAYA"},
                   {"BankaSubeSiraNo", 501}, {"BankaKurumHesapNo", "TR01"}});
  belgetest::ekle(bordro(), QStringLiteral("Sabit_BankaBilgileri"),
                  {{"BankaSiraNo", 2}, {"BankaAdi", "HALK"}, {"BankaSubesi", "MERKEZ"}, {"BankaSubeSiraNo", 9},
                   {"BankaKurumHesapNo", "TR02"}});
  const QList<SaymanlikFisi::Banka> b = Bankalar(durum().donem);
  ASSERT_EQ(b.size(), 2);
  EXPECT_EQ(b[0].metin, "1 - ZİRAAT ÇANKAYA");
  EXPECT_EQ(b[0].saymanlikSubeKodu, "ŞB-77");
  EXPECT_EQ(b[1].hesapNo, "TR02");
  EXPECT_EQ(b[1].saymanlikSubeKodu, "");  // a missing branch
  sabitAyarla({{"Sb_VergiSicilNo", " 123 "}, {"Sb_VergiDairesi", "Kavaklıdere"}});
  EXPECT_EQ(VergiBilgileri(durum().donem), (std::pair<QString, QString>{"123", "Kavaklıdere"}));
}

TEST_F(SaymanlikFisiTest, ThePrintedVoucher) {
  sabitAyarla({{"Sb_SaymanlikKodu", "123456"}, {"Sb_Kurum_Saymanlik_Adi", "ÇANKAYA MAL MÜDÜRLÜĞÜ"},
               {"Sb_KurumsalKod", "13013162"}, {"Sb_BirimKodu", "777"}});
  imzaDosyasi({"Düzenleyen", "Kontrol", "Harcama Yetkilisi", "Muhasebe Yetkilisi", "Ali KAYA", "Veli AK",
               "Şükrü GÜNEŞ", "İlknur DOĞAN", "Memur", "Şef", "Müdür", "Sayman"});
  SaymanlikFisi::Fis f;
  VarsayilanlariYukle(f, QStringLiteral("13013162"));
  f.tarih = QStringLiteral("12.06.2026");
  f.alacakliAdi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
  f.bankaMetni = QStringLiteral("1 - ZİRAAT ÇANKAYA");
  f.satir(3)[18] = QStringLiteral("Tutarsız satır");  // named, no amount: not printed
  AvansTutariniYaz(f, tl("13333.33"));
  ArSaymanlikIslemFisi r(Belgesi(durum().donem, f, QStringLiteral("TL"), QStringLiteral("Krş")));
  r.run();
  mvx::test::BelgeyiDenetle(r);
  const rpt::Document& d = r.document();
  ASSERT_EQ(d.count(), 1);
  const rpt::Page& p = d.page(0);
  EXPECT_EQ(p.paperSize, rpt::A4);
  EXPECT_EQ(p.text(QStringLiteral("Field1")), "171");
  EXPECT_EQ(p.text(QStringLiteral("Field16")), "13.333,33");
  EXPECT_EQ(p.text(QStringLiteral("Field19")), "103");
  EXPECT_EQ(p.text(QStringLiteral("Field35")), "13.333,33");
  EXPECT_EQ(p.text(QStringLiteral("Field37")), "");
  EXPECT_EQ(p.text(QStringLiteral("fldYaziIle")), "#ONÜÇBİNÜÇYÜZOTUZÜÇ#TL#OTUZÜÇ#Krş");
  EXPECT_EQ(p.text(QStringLiteral("lblOnayRol2")), "Kontrol");
  EXPECT_EQ(p.text(QStringLiteral("lblOnayRol5")), "Veznedar");
  EXPECT_EQ(p.text(QStringLiteral("fldOnayAdi3")), "Şükrü GÜNEŞ");
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());
  belgetest::disaAktar(d, QStringLiteral("ArSaymanlikIslemFisi"));
  const rpt::GoldenResult g =
      rpt::compareGolden(d.dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArSaymanlikIslemFisi.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();

  // With every person unticked the lines carry no amount: no detail line, totals empty.
  AvansTutariniYaz(f, Para());
  ArSaymanlikIslemFisi bos(Belgesi(durum().donem, f, QStringLiteral("TL"), QStringLiteral("Krş")));
  bos.run();
  EXPECT_FALSE(bos.document().page(0).has(QStringLiteral("Field1")));
  EXPECT_EQ(bos.document().page(0).text(QStringLiteral("fldToplamBorc")), "");
}

TEST_F(SaymanlikFisiTest, TheDotMatrixOptionIsTheOtherExpensesVouchers) {
  DigerMasraflar::Fis d;
  d.noktaVuruslu = true;
  DigerMasraflar::Text_Kayit(klasor(), 1, d);
  EXPECT_EQ(Belgesi(durum().donem, SaymanlikFisi::Fis{}, {}, {}).kagit, rpt::Letter);
}

}  // namespace saymanlikfisi_testleri
