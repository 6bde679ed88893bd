// Voucher definitions: saving and loading, deleting, copying and loading a standard definition
// under a new number, seeding an empty database from the template, and the write right.
#include <gtest/gtest.h>

#include "FisVerisi.h"
#include "common/Hata.h"
#include "vouchers/NakitFisiTanimi.h"

namespace nakitfisitanimi_testleri {

using namespace NakitFisi;

class NakitFisiTanimlari : public fistest::FisTesti {
 protected:
  // A definition with every header column set and a few lines.
  static Tanim doluTanim(int kod) {
    Tanim t = tanim({kMaasVeKarsiliklar, kBosKalem, kSendika});
    TanimBasligi& b = t.baslik;
    b.lngKod = kod;
    b.txtAd = QStringLiteral("Maaş, Ek Ders");
    b.dahil = {true, false, true, false, false, false, false, false, true};
    b.bytFarkDahil = true;
    for (bool TanimBasligi::*o : {&TanimBasligi::bytButceGideriToplami, &TanimBasligi::bytKurumsalKodBasliktatamCiksin,
                                  &TanimBasligi::bytNormalPersonel, &TanimBasligi::bytGirisveArtisinYarisiEmDevKeste,
                                  &TanimBasligi::bytEczanelerAyriAyri, &TanimBasligi::bytSosyalYardimUcretteCiksin,
                                  &TanimBasligi::bytKisaVadeliYasliliktaCiksin, &TanimBasligi::bytBaslikTekSatir,
                                  &TanimBasligi::bytSayistayVizesi, &TanimBasligi::bytTutarSagda})
      b.*o = true;
    b.txtAdiSoyadi = QStringLiteral("ŞÜKRÜ GÜNEŞ");
    b.txtKimlikNo = QStringLiteral("12345678901");
    b.txtBankaAdi = QStringLiteral("1 - ZİRAAT BANKASI MERKEZ");
    b.txtHesapNo = QStringLiteral("TR12");
    b.txtBankaSaymanlikSubeKodu = QStringLiteral("0123");
    b.nedenler = {QStringLiteral("Haziran maaşı"), QString(), QStringLiteral("Bordro"), QString(), QString(),
                  QString(), QString(), QStringLiteral("Liste")};
    b.tetkik = {QStringLiteral("Memur"), QStringLiteral("Şef"), QString(), QStringLiteral("12"), QStringLiteral("7"),
                QStringLiteral("Bordro"), QStringLiteral("30.06.2026"), QStringLiteral("5")};
    b.dblTutari = 1234.5;
    t.satirlar[0].hesapKodu = QStringLiteral("630");
    t.satirlar[0].fonksiyonel = {QStringLiteral("09"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("00")};
    t.satirlar[0].finansKodu = QStringLiteral("1");
    t.satirlar[0].ekonomik = {QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("01")};
    return t;
  }
  Tanim oku(int kod) const {
    const OkunanTanim o = TanimOku(bordro(), kod);
    Tanim t;
    if (o.baslik) t.baslik = *o.baslik;
    t.satirlar = o.satirlar;
    return t;
  }
  qint64 satirSayisi(int kod) const {
    return sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = ?"), {kod});
  }
};

TEST_F(NakitFisiTanimlari, ASavedDefinitionLoadsBackWholeAndSavingAgainChangesNothing) {
  const Tanim t = doluTanim(20);
  TanimKaydet(bordro(), t, BaslikSutunlari(), true);
  EXPECT_EQ(oku(20), t);
  EXPECT_EQ(satirSayisi(20), NakitFisi::kSatirSayisi);  // empty lines are saved as lines with item 0
  TanimKaydet(bordro(), t, BaslikSutunlari(), true);
  EXPECT_EQ(oku(20), t);
  EXPECT_EQ(satirSayisi(20), NakitFisi::kSatirSayisi);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM TBLNAKITFISIBASLIK_2004 WHERE lngKod = 20")), 1);
}

// A screen saves the columns it shows; the others keep what is stored (a new definition: 0).
TEST_F(NakitFisiTanimlari, ASaveKeepsTheColumnsItsScreenDoesNotShow) {
  const Tanim t = doluTanim(21);
  TanimKaydet(bordro(), t, BaslikSutunlari(), true);
  Tanim ekrandaki = t;
  ekrandaki.baslik.txtAdiSoyadi.clear();
  ekrandaki.baslik.txtHesapNo.clear();
  ekrandaki.baslik.bytEczanelerAyriAyri = false;
  ekrandaki.baslik.bytKisaVadeliYasliliktaCiksin = false;
  ekrandaki.baslik.txtAd = QStringLiteral("Yeni ad");
  TanimKaydet(bordro(), ekrandaki, TumKurumSutunlari(), true);
  const Tanim sonra = oku(21);
  EXPECT_EQ(sonra.baslik.txtAd, QStringLiteral("Yeni ad"));
  EXPECT_EQ(sonra.baslik.txtAdiSoyadi, QStringLiteral("ŞÜKRÜ GÜNEŞ"));  // the stored payee stays
  EXPECT_EQ(sonra.baslik.txtHesapNo, QStringLiteral("TR12"));
  EXPECT_TRUE(sonra.baslik.bytKisaVadeliYasliliktaCiksin);
  EXPECT_FALSE(sonra.baslik.bytEczanelerAyriAyri);  // shown on the all-institution screen

  TanimKaydet(bordro(), ekrandaki, TekKurumSutunlari(), true);
  EXPECT_FALSE(oku(21).baslik.bytKisaVadeliYasliliktaCiksin);
  EXPECT_TRUE(oku(21).baslik.bytGirisveArtisinYarisiEmDevKeste);  // no screen shows it

  Tanim yeni = doluTanim(22);
  TanimKaydet(bordro(), yeni, TumKurumSutunlari(), true);
  EXPECT_EQ(oku(22).baslik.txtAdiSoyadi, QString());
  EXPECT_FALSE(oku(22).baslik.bytGirisveArtisinYarisiEmDevKeste);
}

TEST_F(NakitFisiTanimlari, ACopyCarriesEveryHeaderColumnAndTheLines) {
  TanimKaydet(bordro(), doluTanim(30), BaslikSutunlari(), true);
  TanimKopyala(bordro(), bordro(), 30, 31, true);
  Tanim beklenen = doluTanim(30);
  beklenen.baslik.lngKod = 31;
  EXPECT_EQ(oku(31), beklenen);
  // A copy over an existing number replaces it whole.
  TanimKaydet(bordro(), tanim({kGelirVergisi}), BaslikSutunlari(), true);  // number 10
  TanimKopyala(bordro(), bordro(), 30, 10, true);
  beklenen.baslik.lngKod = 10;
  EXPECT_EQ(oku(10), beklenen);
  EXPECT_THROW(TanimKopyala(bordro(), bordro(), 99, 32, true), IsHatasi);
  EXPECT_FALSE(TanimVar(bordro(), 32));
}

TEST_F(NakitFisiTanimlari, DeleteRemovesHeaderAndLines) {
  TanimKaydet(bordro(), doluTanim(40), BaslikSutunlari(), true);
  TanimSil(bordro(), 40, true);
  EXPECT_FALSE(TanimVar(bordro(), 40));
  EXPECT_EQ(satirSayisi(40), 0);
}

TEST_F(NakitFisiTanimlari, EveryWriteNeedsTheWriteRight) {
  TanimKaydet(bordro(), doluTanim(50), BaslikSutunlari(), true);
  const Tanim once = oku(50);
  const auto yetkisiz = [](const std::function<void()>& f) {
    try {
      f();
      return QString();
    } catch (const IsHatasi& e) {
      return e.mesaj();
    }
  };
  Tanim degisik = doluTanim(50);
  degisik.baslik.txtAd = QStringLiteral("x");
  EXPECT_EQ(yetkisiz([&] { TanimKaydet(bordro(), degisik, BaslikSutunlari(), false); }), kYetkiYok);
  EXPECT_EQ(yetkisiz([&] { TanimSil(bordro(), 50, false); }), kYetkiYok);
  EXPECT_EQ(yetkisiz([&] { TanimKopyala(bordro(), bordro(), 50, 51, false); }), kYetkiYok);
  EXPECT_EQ(yetkisiz([&] { StandartTanimYukle(bordro(), klasor(), 1, 52, false); }), kYetkiYok);
  EXPECT_EQ(oku(50), once);
  EXPECT_FALSE(TanimVar(bordro(), 51));
  EXPECT_FALSE(TanimVar(bordro(), 52));
}

TEST_F(NakitFisiTanimlari, TheStandardListIsTheTemplatesAndAPositionLoadsThatDefinition) {
  const auto liste = StandartTanimlar(klasor());
  ASSERT_EQ(liste.size(), 9);
  EXPECT_EQ(liste.at(2).first, 3);
  TanimKaydet(bordro(), tanim({kGelirVergisi}), BaslikSutunlari(), true);  // number 10, replaced below
  StandartTanimYukle(bordro(), klasor(), 3, 10, true);
  const Tanim t = oku(10);
  EXPECT_EQ(t.baslik.txtAd, liste.at(2).second);
  EXPECT_TRUE(t.baslik.bytFarkDahil);
  EXPECT_EQ(t.satirlar[43].kalem, 44);
  EXPECT_EQ(t.satirlar[43].aciklama, QStringLiteral("Özel İşlem Vergisi"));
  // The premium sums whose parts have lines of their own are not on the standard vouchers.
  EXPECT_EQ(t.satirlar[44].kalem, 0);
  EXPECT_EQ(t.satirlar[45].kalem, 0);
}

TEST_F(NakitFisiTanimlari, AnEmptyDatabaseIsSeededFromTheTemplateOnce) {
  bordro().execute(QStringLiteral("DELETE FROM TBLNAKITFISIDETAY_2004"));
  bordro().execute(QStringLiteral("DELETE FROM TBLNAKITFISIBASLIK_2004"));
  // Older tables are left as they are.
  bordro().execute(QStringLiteral("CREATE TABLE TBLNAKITFISIBASLIK2004 (lngKod LONG)"));
  bordro().execute(QStringLiteral("INSERT INTO TBLNAKITFISIBASLIK2004 VALUES (7)"));
  EXPECT_TRUE(SablondanDoldur(bordro(), klasor()));
  EXPECT_EQ(TanimListesi(bordro()).size(), 9);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM TBLNAKITFISIDETAY_2004")), 9 * NakitFisi::kSatirSayisi);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM TBLNAKITFISIBASLIK2004")), 1);
  TanimSil(bordro(), 4, true);
  EXPECT_FALSE(SablondanDoldur(bordro(), klasor()));
  EXPECT_EQ(TanimListesi(bordro()).size(), 8);
  EXPECT_EQ(EnBuyukKod(bordro()), 9);
}

}  // namespace nakitfisitanimi_testleri
