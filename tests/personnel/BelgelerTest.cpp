// The printed documents of the personnel records, checked on their page models: the family status
// and family allowance notices, the personnel information form 1 and the service certificate.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QPainter>

#include "support/BelgeDenetimi.h"
#include "PersonelFixture.h"
#include "personnel/AileBildirimleri.h"
#include "personnel/BilgiFormu1.h"
#include "personnel/HizmetBelgesi.h"
#include "personnel/YanTablolar.h"
#include "platform/db/Schema.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Painter.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace {

using namespace Personel;
using personel_test::p;
using personel_test::PersonelFixture;
using personel_test::s;

// With MVX_RESIM_KLASORU set, the first page of a document is written there as a picture to look at.
void resimYaz(const rpt::Report& r, const QString& ad) {
  const QByteArray klasor = qgetenv("MVX_RESIM_KLASORU");
  if (klasor.isEmpty() || r.document().count() == 0) return;
  const rpt::Page& sayfa = r.document().page(0);
  const double olcek = 0.08;
  QImage resim(int(sayfa.size.width() * olcek), int(sayfa.size.height() * olcek), QImage::Format_RGB32);
  resim.fill(Qt::white);
  QPainter boya(&resim);
  rpt::paintPage(boya, sayfa, olcek);
  boya.end();
  resim.save(QString::fromLocal8Bit(klasor) + u'/' + ad + QStringLiteral(".png"));
}

QString metin(const rpt::Report& r, const QString& ad, int sayfa = 0) { return r.document().page(sayfa).text(ad); }

class BelgelerTest : public PersonelFixture {
 protected:
  void SetUp() override {
    PersonelFixture::SetUp();
    mvx::test::testDonemi().Ay = 3;
    mvx::test::testDonemi().KurumAdi = s("Atatürk Lisesi");
  }
  PersonelGenel kisiVar() {
    PersonelGenel k = kisi(12, 3, s("Ayşe"), s("Kaya"));
    k.Per_TcKimlikNo = s("12345678901");
    k.Per_Vergi_No = s("4440001");
    k.Per_Gorev = s("Öğretmen");
    k.Per_MedeniHal = s("Evli");
    k.Per_Es_Durumu = 4;
    k.Per_SSK_Sicil_No = s("S1");
    k.Per_DosyaNo = s("D2");
    k.Per_Kurulus_Sicil_No = s("K3");
    ekle(k);
    return k;
  }
  void akrabalar() {
    QList<Akraba> l;
    auto ekleA = [&](const char* ad, const QString& yakinlik, QDate dogum) {
      Akraba a;
      a.Per_Hasta_Adi = s(ad);
      a.Per_HastaSAdi = s("Kaya");
      a.Per_Yakinligi = yakinlik;
      a.Per_Dogum_Tar = dogum;
      a.Per_TckimlikNo = QStringLiteral("1000000000%1").arg(l.size());
      a.Cinsiyeti = 1;
      a.KisiselDurumu = 1;
      l << a;
    };
    ekleA("Anne", s("3-Annesi"), QDate(1950, 1, 1));
    ekleA("Ece", kCocugu, QDate(2015, 4, 1));
    ekleA("Mehmet", kEsi, QDate(1978, 1, 1));
    l.last().GelirDurumu = 2;
    l.last().GelirAciklama = s("Emekli maaşı");
    ekleA("Boş", QString(), QDate());
    ekleA("Ada", kCocugu, QDate(2010, 6, 1));
    AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 12, l);
  }
};

TEST(EsIsDurumu, OneRuleForTheSpousesWorkWithARetiredSpouseAsTheDocumentReadsIt) {
  struct Durum {
    const char* medeni;
    int es;
    EsIsDurumu emekliEs;
    EsIsDurumu beklenen;
  };
  constexpr EsIsDurumu C = EsIsDurumu::Calisiyor, N = EsIsDurumu::Calismiyor, Y = EsIsDurumu::Yok;
  for (const Durum& d : {Durum{"Evli", 0, C, Y}, Durum{"Evli", 1, C, N}, Durum{"Evli", 2, N, C}, Durum{"Evli", 3, N, C},
                         Durum{"Evli", 4, C, C}, Durum{"Evli", 4, N, N}, Durum{"Bekar", 2, C, Y}, Durum{"Dul", 1, C, Y},
                         Durum{"Bekar", 4, C, Y}, Durum{"İndirimsiz", 2, C, C}, Durum{"", 1, C, N}})
    EXPECT_EQ(EsIsDurumuBul(s(d.medeni), d.es, d.emekliEs), d.beklenen) << d.medeni << " " << d.es;
}

TEST_F(BelgelerTest, TheFamilyStatusNoticePrintsTheStoredChildrenNumbered) {
  kisiVar();
  akrabalar();
  const AileBildirimi v = AileBildirimiHazirla(durum().donem, 12, QStringLiteral("Form_Personel_Giris"), QDate(2026, 3, 9));
  arAileDurumuBildirimi r(v, 3);
  r.run();
  mvx::test::BelgeyiDenetle(r);
  resimYaz(r, QStringLiteral("arAileDurumuBildirimi"));
  ASSERT_EQ(r.document().count(), 1);
  const rpt::Page& sayfa = r.document().page(0);
  EXPECT_EQ(metin(r, QStringLiteral("LblBaslik")), s("AİLE DURUMU BİLDİRİMİ"));
  EXPECT_EQ(metin(r, QStringLiteral("fldAdSoyad")), s("Ayşe Kaya"));
  EXPECT_EQ(metin(r, QStringLiteral("fldTCKimlikNo")), s("12345678901 / 4440001"));
  EXPECT_EQ(metin(r, QStringLiteral("fldSicilNo")), s("S1 / D2 / K3"));
  EXPECT_EQ(metin(r, QStringLiteral("fldEvli")), s("X"));
  EXPECT_EQ(metin(r, QStringLiteral("fldBekar")), QString());
  EXPECT_EQ(metin(r, QStringLiteral("fldCalisiyor")), s("X"));  // status 4: retired or self-employed
  EXPECT_EQ(metin(r, QStringLiteral("fldCalismiyor")), QString());
  EXPECT_EQ(metin(r, QStringLiteral("fldEsinAdiSoyadi")), s("Mehmet Kaya"));
  EXPECT_EQ(metin(r, QStringLiteral("fldGeliriYok")), s("X"));
  EXPECT_EQ(metin(r, QStringLiteral("fldTarih")), s("09.03.2026"));
  ASSERT_EQ(sayfa.texts(QStringLiteral("fldSiraNo")).size(), 2u);
  EXPECT_EQ(sayfa.text(QStringLiteral("fldSiraNo"), 1), s("2"));
  EXPECT_EQ(sayfa.text(QStringLiteral("fldCocugunAdiSoyadi"), 0), s("Ece Kaya"));
  EXPECT_EQ(sayfa.text(QStringLiteral("fldCocugunAdiSoyadi"), 1), s("Ada Kaya"));
  EXPECT_EQ(sayfa.text(QStringLiteral("fldCocugunCinsiyeti"), 0), s("KADIN"));
  EXPECT_EQ(sayfa.text(QStringLiteral("fldCocugunDurumu"), 0), s("Öz"));
  EXPECT_EQ(sayfa.text(QStringLiteral("fldCocugunDogumTarihi"), 1), s("01.06.2010"));
  EXPECT_TRUE(sayfa.allTexts().contains(s("4- Çocuklar, sosyal güvenlik yönünden tabi oldukları eşin bildirimine dahil "
                                          "edilir.")));
}

TEST_F(BelgelerTest, TheFamilyAllowanceNoticeMarksTheRetiredSpouseAndTheSexLetter) {
  kisiVar();
  akrabalar();
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Kurum_Saymanlik_Adi = ? WHERE Sb_Ay = 3"),
                   {s("Çankaya Mal Müdürlüğü")});
  const AileBildirimi v = AileBildirimiHazirla(durum().donem, 12, QStringLiteral("Form_Personel_Giris"), QDate(2026, 3, 9));
  arAileYardimBildirimi r(v, 3);
  r.run();
  mvx::test::BelgeyiDenetle(r);
  resimYaz(r, QStringLiteral("arAileYardimBildirimi"));
  const rpt::Page& sayfa = r.document().page(0);
  EXPECT_EQ(metin(r, QStringLiteral("fldEmekli")), s("X"));
  EXPECT_EQ(metin(r, QStringLiteral("fldCalismiyor")), QString());
  EXPECT_EQ(metin(r, QStringLiteral("fldAyYil")), s("MART/2026"));
  EXPECT_EQ(metin(r, QStringLiteral("fldDaire")), s("Atatürk Lisesi"));
  EXPECT_EQ(metin(r, QStringLiteral("fldSaymanlik")), s("Çankaya Mal Müdürlüğü"));
  EXPECT_EQ(metin(r, QStringLiteral("fldAltAciklama")),
            s("Yukarıdaki imza, bu bildirim kağıdını düzenleyen Ayşe Kaya'na aittir."));
  EXPECT_EQ(sayfa.texts(QStringLiteral("fldCocugunAdiSoyadi")).size(), 2u);
  EXPECT_EQ(sayfa.text(QStringLiteral("fldCocugunCinsiyeti"), 0), s("K"));
}

TEST_F(BelgelerTest, ANoticeOfAnUnmarriedPersonMarksNoSpouseWork) {
  PersonelGenel k = kisi(3, 3, s("Can"), s("Er"));
  k.Per_MedeniHal = s("Bekar");
  ekle(k);
  const AileBildirimi v = AileBildirimiHazirla(durum().donem, 3, QString(), QDate(2026, 3, 9));
  arAileDurumuBildirimi r(v, 3);
  r.run();
  EXPECT_EQ(metin(r, QStringLiteral("fldCalisiyor")), QString());
  EXPECT_EQ(metin(r, QStringLiteral("fldCalismiyor")), QString());
  EXPECT_EQ(metin(r, QStringLiteral("fldBekar")), s("X"));
  EXPECT_TRUE(r.document().page(0).texts(QStringLiteral("fldSiraNo")).empty());
  // The tax number alone, without the separator.
  PersonelGenel t = kisi(4, 3, s("Su"), s("Ak"));
  t.Per_Vergi_No = s("123");
  ekle(t);
  EXPECT_EQ(AileBildirimiHazirla(durum().donem, 4, QString(), QDate()).tcVergiNo, s("123"));
}

QString kutularinMetni(const rpt::Page& sayfa, int ilk, int son) {
  QString m;
  for (int i = ilk; i <= son; ++i) {
    const QString t = sayfa.text(QStringLiteral("Field%1").arg(i));
    m += t.isEmpty() ? QStringLiteral(" ") : t;
  }
  return m;
}

TEST_F(BelgelerTest, Form1PrintsOnePagePerTickedPersonWithItsOwnValues) {
  PersonelGenel a = kisiVar();
  a.Per_Sakatlik_Derece = s("2. Derece");
  a.Per_Lojman_Kes = p(45);
  a.Per_Toplam_Rapor_Gun = 5;
  a.Per_Bu_Ay_Rapor_Gun = 4;
  a.Per_Nufus_Cinsiyet = s("Kız");
  a.Per_15102008Sonrasi = true;
  a.Per_Kadro_Durumu = s("03-Naklen Başka Bir Kuruma Geçme");
  a.Per_Islem_Tarihi = QDate(2026, 3, 1);
  a.Per_OgrenimDurumu = s("Yüksek Okul (4 yıllık)");
  a.Per_Banka_Hesap_No = s("TR330006100519786457841326");  // an account number fills its 26 boxes
  {
    mvx::test::FiksturKapsami fikstur(bordro());
    PersonelYaz(bordro(), a, TumSutunlar());
  }
  akrabalar();
  PersonelGenel b = kisi(20, 3, s("Veli"), s("Bekçi"));
  b.Per_MedeniHal = s("Dul");
  ekle(b);
  ArBilgiFormu1yeni r(durum().donem, {12, 99, 20});  // 99 has no row: left out
  r.run();
  mvx::test::BelgeyiDenetle(r, rpt::Letter);
  resimYaz(r, QStringLiteral("ArBilgiFormu1yeni"));
  ASSERT_EQ(r.document().count(), 2);
  const rpt::Page& s1 = r.document().page(0);
  EXPECT_EQ(kutularinMetni(s1, 30, 47), s("Ayşe              "));
  EXPECT_EQ(s1.text(QStringLiteral("Field71")), s("X"));  // "Kız" is a woman
  EXPECT_EQ(s1.text(QStringLiteral("Field73")), s("X"));
  EXPECT_EQ(kutularinMetni(s1, 374, 387), s("12345678901   "));
  EXPECT_EQ(s1.text(QStringLiteral("Field436")), s("X"));
  EXPECT_EQ(s1.text(QStringLiteral("Field441")), s("X"));  // spouse status 4
  EXPECT_EQ(s1.text(QStringLiteral("Field605")), s("2"));   // the degree, not the deduction amount
  EXPECT_EQ(kutularinMetni(s1, 326, 327), s("02"));
  EXPECT_EQ(kutularinMetni(s1, 344, 351), s("01032026"));
  EXPECT_EQ(kutularinMetni(s1, 519, 531), s("YÜKSEK OKUL 4"));
  EXPECT_EQ(s1.text(QStringLiteral("TxtKira2")), s("4"));
  EXPECT_EQ(s1.text(QStringLiteral("TxtKira4")), s(","));
  EXPECT_EQ(kutularinMetni(s1, 626, 636), s("10000000004"));  // the older child first
  EXPECT_EQ(kutularinMetni(s1, 637, 647), s("10000000001"));
  EXPECT_EQ(s1.text(QStringLiteral("Field619")), s("X"));
  EXPECT_EQ(kutularinMetni(s1, 800, 825), s("TR330006100519786457841326"));
  const rpt::Page& s2 = r.document().page(1);
  EXPECT_EQ(kutularinMetni(s2, 30, 47), s("Veli              "));
  EXPECT_EQ(s2.text(QStringLiteral("Field72")), s("X"));
  EXPECT_EQ(s2.text(QStringLiteral("Field441")), QString());
  EXPECT_EQ(s2.text(QStringLiteral("Field440")), QString());
  EXPECT_EQ(kutularinMetni(s2, 626, 636), s("           "));  // nothing of the previous person
  EXPECT_EQ(s2.text(QStringLiteral("TxtKira2")), QString());
  EXPECT_TRUE(r.uyarilar().isEmpty()) << r.uyarilar().join(u'\n').toStdString();
}

TEST_F(BelgelerTest, Form1LeavesOutACumulativeBaseThatDoesNotFitItsBoxes) {
  kisiVar();
  // His January: his month row and its salary.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_TcKimlikNo) "
                                  "SELECT Per_Sira_No, 1, Per_Ad, Per_Soyad, Per_TcKimlikNo FROM Personel_Genel WHERE "
                                  "Per_Sira_No = 12 AND NOT EXISTS (SELECT 1 FROM Personel_Genel WHERE Per_Sira_No = 12 "
                                  "AND Per_Ay = 1) LIMIT 1"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_AylikGVmatrahi) VALUES "
                                  "(12, 1, 1200000)"));
  ArBilgiFormu1yeni r(durum().donem, {12});
  r.run();
  EXPECT_EQ(kutularinMetni(r.document().page(0), 352, 360), QString(9, u' '));
  ASSERT_EQ(r.uyarilar().size(), 1);
  EXPECT_TRUE(r.uyarilar().first().contains(s("sığmıyor")));

  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_AylikGVmatrahi = 45678.9"));
  r.run();
  EXPECT_EQ(kutularinMetni(r.document().page(0), 352, 360), s(" 45678,90"));
  EXPECT_TRUE(r.uyarilar().isEmpty());
}

// What the boxes of a left-column item print, read left to right on the page as a reader does
// (a blank for an empty box), whatever the boxes are named; and the right edge of the last box.
struct KutuSatiri {
  QString metin;
  int sag = 0;
};
KutuSatiri soldakiKutular(const rpt::Page& sayfa, int madde) {
  const rpt::TextItem* baslik = sayfa.texts(QStringLiteral("LblMadde%1").arg(madde)).at(0);
  const int sagSutun = sayfa.texts(QStringLiteral("LblNo34")).at(0)->rect.left();
  std::vector<const rpt::TextItem*> kutular;
  for (const rpt::Item& i : sayfa.items)
    if (const rpt::TextItem* t = i.asText(); t && t->rect.top() == baslik->rect.top() &&
                                             t->rect.left() >= baslik->rect.right() && t->rect.left() < sagSutun)
      kutular.push_back(t);
  std::sort(kutular.begin(), kutular.end(), [](auto* a, auto* b) { return a->rect.left() < b->rect.left(); });
  KutuSatiri s;
  for (const rpt::TextItem* t : kutular) {
    s.metin += t->text.isEmpty() ? QStringLiteral(" ") : t->text;
    s.sag = std::max(s.sag, t->rect.right());
  }
  return s;
}

// Every text item of the form holds the longest real text and the most the record keeps, one
// letter a box, within the left column and at the form's type floor: person 12 has the longest
// real texts (a first name of 19 letters went to 18 boxes, a duty of 30 to 22, the defaults'
// longest service class of 24 to 20, an education of 19 to 13); person 13 has as many capitals M,
// the widest, as each column keeps (read from the schema), so a longer column fails here.
TEST_F(BelgelerTest, Form1PrintsEveryStoredTextWholeOneLetterABox) {
  const auto uzunluk = [](const mvx::db::Database& db, const char* tablo, const char* sutun) {
    return mvx::db::readTable(db, QString::fromLatin1(tablo))->column(QString::fromLatin1(sutun))->size;
  };
  const int sinifUzunlugu = uzunluk(sabit(), "Tanimlamalar", "T_Tanim_Aciklama");
  mvx::test::Fikstur(sabit()).execute(
      QStringLiteral("INSERT INTO Tanimlamalar (T_Tanim_Grup, T_Tanim_Kod, T_Tanim_Aciklama) VALUES (?, 99, ?)"),
      {s("Sınıflar"), QString(sinifUzunlugu, u'M')});
  PersonelGenel a = kisi(12, 3, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad());
  a.Per_Gorev = mvx::test::EnUzunGorev();
  a.Per_Sinifi = 11;
  a.Per_OgrenimDurumu = s("Lisans Üstü - Doktora");
  a.Per_Emekli_Sicil_No = s("1234567890");
  ekle(a);
  const auto enUzun = [&](const char* sutun) { return QString(uzunluk(bordro(), "Personel_Genel", sutun), u'M'); };
  PersonelGenel b = kisi(13, 3, enUzun("Per_Ad"), enUzun("Per_Soyad"));
  b.Per_Gorev = enUzun("Per_Gorev");
  b.Per_Sinifi = 99;
  b.Per_OgrenimDurumu = enUzun("Per_OgrenimDurumu");
  b.Per_Emekli_Sicil_No = enUzun("Per_Emekli_Sicil_No");
  ekle(b);
  ArBilgiFormu1yeni r(durum().donem, {12, 13});
  r.run();
  mvx::test::BelgeyiDenetle(r, rpt::Letter, 6);
  resimYaz(r, QStringLiteral("ArBilgiFormu1yeniUzun"));
  ASSERT_EQ(r.document().count(), 2);
  EXPECT_EQ(rpt::textsOverprinting(r.document()), QStringList());
  EXPECT_TRUE(r.uyarilar().isEmpty()) << r.uyarilar().join(u'\n').toStdString();
  struct Durum {
    int sayfa, madde;
    QString beklenen;
  };
  const Durum durumlar[] = {
      {0, 4, mvx::test::EnUzunAd()},
      {0, 5, mvx::test::EnUzunSoyad()},
      {0, 13, s("ÖĞRETİM ELEMANLARI HİZM.")},
      {0, 14, s("VERİ HAZIRLAMA VE KONTROL İŞL.")},
      {0, 15, s("1234567890")},
      {0, 30, s("LİSANS ÜSTÜ DOKTORA")},
      {1, 4, b.Per_Ad},
      {1, 5, b.Per_Soyad},
      {1, 13, QString(sinifUzunlugu, u'M')},
      {1, 14, b.Per_Gorev},
      {1, 15, b.Per_Emekli_Sicil_No},
      {1, 30, b.Per_OgrenimDurumu},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(testing::Message() << "page " << d.sayfa + 1 << " item " << d.madde);
    const rpt::Page& sayfa = r.document().page(d.sayfa);
    const KutuSatiri k = soldakiKutular(sayfa, d.madde);
    EXPECT_EQ(k.metin.trimmed(), d.beklenen);
    EXPECT_LT(k.sag, sayfa.texts(QStringLiteral("LblNo34")).at(0)->rect.left()) << "the boxes run into the right column";
  }
}

// A stored text longer than its column (written past the screens: the database keeps what it is
// given) is not cut to the boxes but left out and named.
TEST_F(BelgelerTest, Form1LeavesOutAndNamesATextLongerThanItsColumn) {
  PersonelGenel k = kisi(12, 3, QString(31, u'A'), s("KAYA"));
  ekle(k);
  ArBilgiFormu1yeni r(durum().donem, {12});
  r.run();
  EXPECT_EQ(soldakiKutular(r.document().page(0), 4).metin.trimmed(), QString());
  EXPECT_EQ(soldakiKutular(r.document().page(0), 5).metin.trimmed(), s("KAYA"));
  EXPECT_EQ(r.uyarilar(), QStringList{QStringLiteral("12 %1 KAYA: adı (%1) 4. maddenin 30 kutusuna sığmıyor; basılmadı.")
                                          .arg(QString(31, u'A'))});
}

TEST_F(BelgelerTest, TheServiceCertificatePrintsWholePagesOf35Rows) {
  EXPECT_EQ(AR_S_HIZMET2::YazilacakSatir(0), 35);
  EXPECT_EQ(AR_S_HIZMET2::YazilacakSatir(1), 35);
  EXPECT_EQ(AR_S_HIZMET2::YazilacakSatir(35), 35);
  EXPECT_EQ(AR_S_HIZMET2::YazilacakSatir(36), 70);
  Hizmet::BelgeBasligi b;
  b[0] = s("Atatürk Lisesi");
  b[4] = s("Ali Veli");
  b[15] = s("   27.Amir Adı,Soyadı,Mühür,Tarih,İmza\r\n\r\n   Amir");
  b[19] = s(" - ");
  QList<Hizmet::HizmetSatiri> satirlar;
  for (int i = 0; i < 36; ++i) {
    Hizmet::HizmetSatiri h;
    h.gorevYeri = QStringLiteral("Okul %1").arg(i + 1);
    satirlar << h;
  }
  satirlar[0].il = s("ANKARA");
  satirlar[0].ilce = s("Çankaya");
  satirlar[0].tutar = s("0");
  satirlar[1].tutar = s("12,5");
  AR_S_HIZMET2 r(b, satirlar);
  r.run();
  mvx::test::BelgeyiDenetle(r);
  resimYaz(r, QStringLiteral("AR_S_HIZMET2"));
  ASSERT_EQ(r.document().count(), 2);
  const rpt::Page& s1 = r.document().page(0);
  EXPECT_EQ(s1.texts(QStringLiteral("txtHucre16")).size(), 35u);
  EXPECT_EQ(r.document().page(1).texts(QStringLiteral("txtHucre16")).size(), 35u);
  EXPECT_EQ(s1.text(QStringLiteral("txtHucre16"), 0), s("ANKARA/Çankaya Okul 1"));
  EXPECT_EQ(s1.text(QStringLiteral("txtHucre16"), 1), s("Okul 2"));
  EXPECT_EQ(s1.text(QStringLiteral("txtHucre23"), 0), QString());
  EXPECT_EQ(s1.text(QStringLiteral("txtHucre23"), 1), s("12,5"));
  EXPECT_EQ(s1.text(QStringLiteral("txtMadde1")), s("  1.Kurumu\r\n\r\n  Atatürk Lisesi"));
  EXPECT_EQ(s1.text(QStringLiteral("txtMadde15")), s("  15.Toplam Sayfa Adedi\r\n\r\n  "));
  EXPECT_EQ(s1.text(QStringLiteral("txtKanunSure")), s("   -"));
  EXPECT_EQ(s1.text(QStringLiteral("txtSutunNo26")), s("26"));
  EXPECT_EQ(r.document().page(1).text(QStringLiteral("txtImza27")), b[15]);
}

}  // namespace
