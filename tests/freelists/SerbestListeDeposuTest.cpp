// The free-list database and the definition being edited: lists keep their fields and print
// settings, names compare as the database compares them, and the editor moves fields between
// the catalogue and the definition without losing one.
#include "freelists/SerbestListeDeposu.h"
#include "freelists/SerbestListeTanimi.h"

#include "SerbestListeVerisi.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "support/ProgramFixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace mvx::serbest;
namespace db = mvx::db;

namespace {

class SerbestListeDeposuTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Only the path is set here; the file itself is made by the first opening.
    dosya = serbestListeDosyasi(klasor());
  }
  void TearDown() override {
    db::Database::close(QStringLiteral("SbtListe"));
    ProgramFixture::TearDown();
  }
  // Each call opens the list file through `serbestListeDbAc` and returns a new store; `yazma`
  // false gives one without the right to write.
  SerbestListeDeposu depo(bool yazma = true) { return SerbestListeDeposu(serbestListeDbAc(dosya), yazma); }
  // Finds the connection by its name, so a store must have been opened before. The table name goes
  // into the SQL as it is.
  int satirSayisi(const QString& tablo) {
    return db::Database::connection(QStringLiteral("SbtListe"))
        .lookup(QStringLiteral("SELECT COUNT(*) FROM ") + tablo)
        .toInt();
  }
  // Both fields carry order number 0; saving is expected to number them 1 and 2. The apostrophe in
  // "Tutar'ı" checks that a quote in a caption survives storing.
  static QList<ListeAlani> ikiAlan() {
    return {ListeAlani{QStringLiteral("Soyad"), {}, {}, false, QStringLiteral("Soyadı"), 0,
                       QStringLiteral("Personel_Genel.Per_Soyad")},
            ListeAlani{QStringLiteral("Tutar"), QStringLiteral("0"), QStringLiteral("1000"), true,
                       QStringLiteral("Tutar'ı"), 0, QStringLiteral("Personel_Aylik_Hesap.Per_Tutar")}};
  }
  QString dosya;
};

TEST_F(SerbestListeDeposuTest, IlkAcilistaDosyaIkiBosTabloylaKurulur) {
  ASSERT_FALSE(QFile::exists(dosya));
  SerbestListeDeposu d = depo();
  EXPECT_TRUE(QFile::exists(dosya));
  EXPECT_TRUE(d.listeAdlari().isEmpty());
  const auto t = db::readTable(d.db(), QStringLiteral("SerbestListeler"));
  ASSERT_TRUE(t);
  QStringList adlar;
  for (const auto& c : t->columns) adlar << c.declaredType + u' ' + c.name;
  // Type, length and name are compared in column order, so a change to any of them fails the test.
  // The lengths also act as limits: a caption of 21 letters does not fit TEXT(20).
  EXPECT_EQ(adlar, (QStringList{"TEXT(50) Meb_Listeler_Liste_Adi", "TEXT(30) Meb_Listeler_Tablo_Adi",
                                "TEXT(50) Meb_Listeler_Alan_Adi", "TEXT(50) Meb_Listeler_Ilk_Deger",
                                "TEXT(50) Meb_Listeler_Son_Deger", "YESNO Meb_Listeler_Sayfa_Sutunu",
                                "TEXT(20) Meb_Listeler_Sutun_Baslik", "SHORT Meb_Listeler_Sira_No",
                                "TEXT(50) Meb_Listeler_Esas_Tablo_Adi"}));
  const auto o = db::readTable(d.db(), QStringLiteral("DokumOzellikleri"));
  ASSERT_TRUE(o);
  EXPECT_EQ(o->columns.size(), 18);
  EXPECT_EQ(o->columns.last().name, QStringLiteral("Kagit_Turu"));
  EXPECT_EQ(satirSayisi(QStringLiteral("DokumOzellikleri")), 0);
}

TEST_F(SerbestListeDeposuTest, VeritabaniOlmayanDosyaReddedilirEksikTabloYapilir) {
  {
    // The inner block closes the file before the database code opens it.
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Bu bir liste dosyası değil, yalnızca metin.");
  }
  try {
    serbestListeDbAc(dosya);
    FAIL() << "no error";
  } catch (const db::DbError& e) {
    EXPECT_EQ(e.kind(), db::DbError::Kind::NotADatabase);
    EXPECT_FALSE(e.userMessage().isEmpty());
  }
  // The refusal must leave the foreign file as it was, byte for byte. It is then closed and
  // removed so that the next opening makes a new database.
  QFile f(dosya);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("Bu bir liste dosyası değil, yalnızca metin."));
  f.close();
  QFile::remove(dosya);

  {
    db::Database eski = serbestListeDbAc(dosya);
    // Leaves a file with only one of its two tables. The connection is closed afterwards so that
    // `depo()` has to open the file again and create the missing table.
    eski.execute(QStringLiteral("DROP TABLE DokumOzellikleri"));
  }
  db::Database::close(QStringLiteral("SbtListe"));
  SerbestListeDeposu d = depo();
  EXPECT_TRUE(db::tableExists(d.db(), QStringLiteral("DokumOzellikleri")));
}

TEST_F(SerbestListeDeposuTest, IkiKezKaydedilenListeHerAlanaBirSatirTutar) {
  SerbestListeDeposu d = depo();
  // Saving returns an error text or nothing, so false means success. The spaces around the name
  // are dropped: the second save finds the first list and replaces its rows, which gives 2 rows,
  // not 4.
  ASSERT_FALSE(d.listeKaydet(u" Maaş'lar "_qs, ikiAlan()));
  ASSERT_FALSE(d.listeKaydet(u"Maaş'lar"_qs, ikiAlan()));
  EXPECT_EQ(satirSayisi(QStringLiteral("SerbestListeler")), 2);
  const QList<ListeAlani> alanlar = d.listeAlanlari(u"Maaş'lar"_qs);
  ASSERT_EQ(alanlar.size(), 2);
  EXPECT_EQ(alanlar[0].siraNo, 1);
  EXPECT_EQ(alanlar[1].siraNo, 2);
  EXPECT_EQ(alanlar[1].sutunBaslik, u"Tutar'ı"_qs);
  EXPECT_TRUE(alanlar[1].sayfaSutunu);
  EXPECT_FALSE(alanlar[0].sayfaSutunu);
  EXPECT_EQ(d.listeAdlari(), QStringList{u"Maaş'lar"_qs});
  // Letter case makes no other list: the same rows are found and replaced.
  EXPECT_EQ(d.listeAlanlari(u"MAAŞ'LAR"_qs).size(), 2);
}

TEST_F(SerbestListeDeposuTest, SilinipYenidenKurulanListeDokumAyarlariniGeriBulur) {
  SerbestListeDeposu d = depo();
  ASSERT_FALSE(d.listeKaydet(QStringLiteral("Adres"), ikiAlan()));
  DokumOzellikleri o;
  o.ustBaslik = u"O'NUN LİSTESİ"_qs;
  o.solBosluk = QStringLiteral("12,5");
  o.kagitTuru = QStringLiteral("A4");
  o.siraNoVerilsin = false;
  ASSERT_FALSE(d.dokumOzellikleriKaydet(QStringLiteral("Adres"), o));
  // Saving the settings a second time replaces the row instead of adding another.
  ASSERT_FALSE(d.dokumOzellikleriKaydet(QStringLiteral("Adres"), o));
  EXPECT_EQ(satirSayisi(QStringLiteral("DokumOzellikleri")), 1);
  // Deleting the list leaves its row in DokumOzellikleri, so a list made again under that name
  // finds the old settings.
  ASSERT_FALSE(d.listeSil(QStringLiteral("Adres")));
  EXPECT_TRUE(d.listeAdlari().isEmpty());
  ASSERT_FALSE(d.listeKaydet(QStringLiteral("Adres"), ikiAlan()));
  EXPECT_EQ(d.dokumOzellikleriOku(QStringLiteral("Adres")), o);
  // A list that was never saved stores nothing and reads the defaults.
  ASSERT_FALSE(d.dokumOzellikleriKaydet(QStringLiteral("  "), o));
  EXPECT_EQ(satirSayisi(QStringLiteral("DokumOzellikleri")), 1);
  EXPECT_FALSE(d.dokumOzellikleriOku(QStringLiteral("Yok")));
  EXPECT_EQ(DokumOzellikleri{}.kagitTuru, QStringLiteral("DF"));
}

TEST_F(SerbestListeDeposuTest, YazmaHakkiVeUzunluklarDenetlenirHicbirSeyDegismez) {
  ASSERT_FALSE(depo().listeKaydet(QStringLiteral("Adres"), ikiAlan()));
  SerbestListeDeposu okuyan = depo(false);
  EXPECT_EQ(okuyan.listeKaydet(QStringLiteral("Yeni"), ikiAlan()), kYetkiYokMesaji);
  EXPECT_EQ(okuyan.listeSil(QStringLiteral("Adres")), kYetkiYokMesaji);
  EXPECT_EQ(okuyan.dokumOzellikleriKaydet(QStringLiteral("Adres"), {}), kYetkiYokMesaji);
  EXPECT_EQ(okuyan.listeAdlari(), QStringList{QStringLiteral("Adres")});

  QList<ListeAlani> uzun = ikiAlan();
  // One letter over the 20 that the caption column takes. The message must name the limit, and the
  // list saved earlier must remain whole, so a refused save may not cost it any rows.
  uzun[0].sutunBaslik = QString(21, u'Ş');
  const auto h = depo().listeKaydet(QStringLiteral("Adres"), uzun);
  ASSERT_TRUE(h);
  EXPECT_TRUE(h->contains(QStringLiteral("20"))) << h->toStdString();
  QList<ListeAlani> beklenen = ikiAlan();
  beklenen[0].siraNo = 1;
  beklenen[1].siraNo = 2;
  EXPECT_EQ(depo().listeAlanlari(QStringLiteral("Adres")), beklenen);
  DokumOzellikleri o;
  o.solBosluk = QStringLiteral("123456");
  EXPECT_TRUE(depo().dokumOzellikleriKaydet(QStringLiteral("Adres"), o));
}

TEST(YeniListeAdi, BosAlinmisVeHarfBuyuklukleriFarkliAdlarReddedilir) {
  const QStringList mevcut{u"maaş"_qs, QStringLiteral("Adres")};
  struct Durum {
    QString ad;
    QString mesaj;  // empty: accepted
  };
  // The message shows the name trimmed and in capitals, so " maaş " is reported as MAAŞ. "maas" is
  // accepted because s and ş are different letters. 51 letters are one more than the name column's
  // 50.
  const std::vector<Durum> durumlar = {
      {QStringLiteral("   "), QStringLiteral("Lütfen Geçerli Bir İsim Verip, Tekrar Deneyiniz!")},
      {u"MAAŞ"_qs, u"MAAŞ Liste Adı Daha Önce Kullanılmıştı, Yeni Bir İsim Veriniz!"_qs},
      {u" maaş "_qs, u"MAAŞ Liste Adı Daha Önce Kullanılmıştı, Yeni Bir İsim Veriniz!"_qs},
      {QStringLiteral("adres"), u"ADRES Liste Adı Daha Önce Kullanılmıştı, Yeni Bir İsim Veriniz!"_qs},
      {QStringLiteral("maas"), {}},
      {u"O'nun listesi"_qs, {}},
      {QString(51, u'a'), u"Liste adı en çok 50 karakter olabilir."_qs},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad.toStdString());
    // An accepted name gives no message, which `value_or` turns into the empty text expected in
    // the table.
    EXPECT_EQ(yeniListeAdiHatasi(d.ad, mevcut).value_or(QString()), d.mesaj);
  }
}

TEST(TipBilgisi, BildirilenTurdenKodVeBoyut) {
  struct Durum {
    db::ColumnType tip;
    int metin;
    int kod, boyut;
    const char* baslik;
  };
  // Text takes its size from the declared length, 30 here; the other types are handed 0 and bring
  // their own size. A counter gets the code and size of a long integer, and a memo has size 0 and
  // no heading.
  const std::vector<Durum> durumlar = {
      {db::ColumnType::YesNo, 0, 1, 1, "Mantıksal"}, {db::ColumnType::Byte, 0, 2, 1, "Tamsayı"},
      {db::ColumnType::Short, 0, 3, 2, "Tamsayı"},   {db::ColumnType::Long, 0, 4, 4, "Tamsayı"},
      {db::ColumnType::Counter, 0, 4, 4, "Tamsayı"}, {db::ColumnType::Currency, 0, 5, 8, "Para"},
      {db::ColumnType::Single, 0, 6, 4, "Kesirli"},  {db::ColumnType::Double, 0, 7, 8, "Kesirli"},
      {db::ColumnType::DateTime, 0, 8, 8, "Tarih"},  {db::ColumnType::Text, 30, 10, 30, "Metin"},
      {db::ColumnType::Memo, 0, 12, 0, ""},
  };
  for (const Durum& d : durumlar) {
    const TipBilgisi b = tipBilgisi(d.tip, d.metin);
    EXPECT_EQ(b.kod, d.kod);
    EXPECT_EQ(b.boyut, d.boyut);
    EXPECT_EQ(tipBasligi(b.kod), QString::fromUtf8(d.baslik));
  }
  // Code 9 comes from none of the column types above but still has a heading.
  EXPECT_EQ(tipBasligi(9), u"Zaman"_qs);
}

class SerbestListeTanimiTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    mvx::test::serbestListeVerisiKur(durum().BordroDb);
  }
};

TEST_F(SerbestListeTanimiTest, KatalogIkiTabloVeAyinOzelKesintileri) {
  const QList<KatalogAlani> k = katalogOku(durum().BordroDb, 3);
  QStringList adlar;
  for (const KatalogAlani& a : k) adlar << a.ad;
  // The fields of the two tables follow each other, then come the month's special deductions.
  // Sira_No and Ay appear twice, so a name alone does not identify a field; its source does.
  EXPECT_EQ(adlar, (QStringList{"Sira_No", "Ay", "Ad", "Soyad", "Dogum_Tarihi", "Derece", "Engelli", "Not",
                                "Saymanlik_Personel_Karti", "Gorev_Yeri_Okul", "Sira_No", "Ay", "Tutar", "FiiliGosterge", "OzelKesinti.SENDİKA",
                                "OzelKesinti.KOOP'"}));
  EXPECT_EQ(k[3], (KatalogAlani{"Soyad", 10, 30, "Personel_Genel.Per_Soyad"}));
  EXPECT_EQ(k[12], (KatalogAlani{"Tutar", 5, 8, "Personel_Aylik_Hesap.Per_Tutar"}));
  // A deduction carries the same text as name and source and counts as text of size 20.
  EXPECT_EQ(k[14], (KatalogAlani{u"OzelKesinti.SENDİKA"_qs, 10, 20, u"OzelKesinti.SENDİKA"_qs}));
}

TEST_F(SerbestListeTanimiTest, AlanlarKatalogIleTanimArasindaKaybolmadanGidipGelir) {
  SerbestListeTanimi t;
  const QList<KatalogAlani> katalog = katalogOku(durum().BordroDb, 3);
  t.katalogKoy(katalog);
  EXPECT_FALSE(t.ekle());  // nothing selected
  t.katalogTikla(4);       // Dogum_Tarihi
  t.katalogTikla(4);       // the same row again clears the selection
  EXPECT_FALSE(t.ekle());
  t.katalogTikla(6);  // Engelli
  ASSERT_TRUE(t.ekle());
  const TanimSatiri& s = t.satirlar().at(0);
  EXPECT_EQ(s.tipBasligi, u"Mantıksal"_qs);
  // The yes/no field gets 1 as its `bit` value without any input.
  EXPECT_EQ(s.bit, QStringLiteral("1"));
  EXPECT_EQ(s.baslik, QStringLiteral("Engelli"));
  EXPECT_TRUE(s.goster);
  EXPECT_EQ(t.satirGenisligi(), 1);
  t.katalogTikla(4);  // Dogum_Tarihi, before the removed row
  ASSERT_TRUE(t.ekle());
  EXPECT_EQ(t.satirlar().at(1).baslik, QStringLiteral("Dogum Tarihi"));
  // The row width is the sum of the field sizes: 1 for the yes/no field plus 8 for the date.
  EXPECT_EQ(t.satirGenisligi(), 9);

  t.tumunuEkle();
  EXPECT_TRUE(t.katalog().isEmpty());
  EXPECT_EQ(t.satirlar().size(), katalog.size());
  t.tumunuCikar();
  EXPECT_TRUE(t.satirlar().isEmpty());
  EXPECT_EQ(t.satirGenisligi(), 0);
  QList<KatalogAlani> geri = t.katalog();
  // The order in which fields return to the catalogue is left open, so both sides are sorted
  // before comparing. `kaynak` is the key because names such as Ay repeat.
  auto sirala = [](QList<KatalogAlani> l) {
    std::sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.kaynak < b.kaynak; });
    return l;
  };
  EXPECT_EQ(sirala(geri), sirala(katalog));
}

TEST_F(SerbestListeTanimiTest, YukariAsagiUclardaBirSeyDegistirmez) {
  SerbestListeTanimi t;
  t.katalogKoy(katalogOku(durum().BordroDb, 3));
  for (int i = 0; i < 3; ++i) {
    // Row 0 is another field each time, because an added one leaves the catalogue: Sira_No, Ay and
    // Ad are taken in this order.
    t.katalogTikla(0);
    t.ekle();
  }
  const auto once = t.satirlar();
  t.satirTikla(0);
  EXPECT_FALSE(t.yukari());
  t.satirSec(2);
  EXPECT_FALSE(t.asagi());
  EXPECT_EQ(t.satirlar(), once);
  EXPECT_TRUE(t.yukari());
  // The selection moves with the row. The order Sira_No, Ay, Ad has become Sira_No, Ad, Ay.
  EXPECT_EQ(t.seciliSatir(), 1);
  EXPECT_EQ(t.satirlar().at(1).ad, QStringLiteral("Ad"));
  EXPECT_EQ(t.satirlar().at(2).ad, QStringLiteral("Ay"));
}

TEST_F(SerbestListeTanimiTest, AcilanListeAyinOlmayanAlaniniSessizceBirakir) {
  SerbestListeTanimi t;
  t.katalogKoy(katalogOku(durum().BordroDb, 3));
  // LOJMAN is not among month 3's deductions, so `ac` skips it and returns its name while the
  // other two fields are loaded.
  const QList<ListeAlani> kayit = {
      {QStringLiteral("Soyad"), QStringLiteral("A"), QStringLiteral("M"), false, QStringLiteral("SOYADI"), 1,
       QStringLiteral("Personel_Genel.Per_Soyad")},
      {QStringLiteral("OzelKesinti.LOJMAN"), {}, {}, false, QStringLiteral("LOJMAN"), 2,
       QStringLiteral("OzelKesinti.LOJMAN")},
      {QStringLiteral("Tutar"), {}, QStringLiteral("1000"), true, QStringLiteral("TUTAR"), 3,
       QStringLiteral("Personel_Aylik_Hesap.Per_Tutar")},
  };
  EXPECT_EQ(t.ac(kayit), QStringList{QStringLiteral("OzelKesinti.LOJMAN")});
  ASSERT_EQ(t.satirlar().size(), 2);
  // The last row loaded, Tutar, is the selected one; the skipped field leaves no gap before it.
  EXPECT_EQ(t.seciliSatir(), 1);
  EXPECT_EQ(t.satirlar().at(0).bas, QStringLiteral("A"));
  EXPECT_EQ(t.satirlar().at(1).baslik, QStringLiteral("TUTAR"));
  // 30 for the surname plus 8 for the amount.
  EXPECT_EQ(t.satirGenisligi(), 38);
  const QList<ListeAlani> yeni = t.kayitlar();
  ASSERT_EQ(yeni.size(), 2);
  // Order numbers are given anew: Tutar was 3 in the stored list and becomes 2.
  EXPECT_EQ(yeni[1].siraNo, 2);
  EXPECT_TRUE(yeni[1].sayfaSutunu);
}

}  // namespace
