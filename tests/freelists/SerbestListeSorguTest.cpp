// The free listing: one row per person of the month, values by their kind, bounds bound into the
// statement, special deductions per person, the marked field as the order; and the sort bar.
#include "freelists/SerbestListeSorgusu.h"

#include "SerbestListeVerisi.h"
#include "support/ProgramFixture.h"
#include "support/XlsxOkuma.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace mvx::serbest;

namespace {

class SerbestListeSorguTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    mvx::test::serbestListeVerisiKur(durum().BordroDb);
  }
  // A definition of the named catalogue fields of month `ay`, in this order.
  QList<TanimSatiri> tanim(const QStringList& adlar, int ay = 3) {
    // Fields come out in the order of the names, not the catalogue's. A name the catalogue lacks
    // is skipped silently, which would shift the places that tests index.
    SerbestListeTanimi t;
    t.katalogKoy(katalogOku(durum().BordroDb, ay));
    for (const QString& ad : adlar) {
      for (int i = 0; i < t.katalog().size(); ++i)
        if (t.katalog()[i].ad == ad) {
          t.katalogTikla(i);
          t.ekle();
          break;
        }
    }
    return t.satirlar();
  }
  // isaretli is the zero-based place in t of the field that orders the rows; -1 marks none.
  ListelemeSonucu liste(const QList<TanimSatiri>& t, int isaretli = -1, int ay = 3) {
    return listele(durum().BordroDb, ay, t, isaretli);
  }
  // The call's parentheses keep the commas of nested braces from splitting the arguments of
  // EXPECT_EQ.
  static std::vector<QStringList> satirlar(std::initializer_list<QStringList> l) { return l; }
};

TEST_F(SerbestListeSorguTest, HerKisiBirSatirDegerlerTurlerineGore) {
  auto t = tanim({"Sira_No", "Soyad", "Dogum_Tarihi", "Engelli", "Tutar", "FiiliGosterge", "Derece"});
  const ListelemeSonucu s = liste(t);
  ASSERT_FALSE(s.hata) << s.hata->toStdString();
  EXPECT_EQ(s.liste.basliklar,
            (QStringList{"Sira No", "Soyad", "Dogum Tarihi", "Engelli", "Tutar", "FiiliGosterge", "Derece"}));
  // 30 is the declared length of Per_Soyad in the test table, which gives a width of 16.
  EXPECT_EQ(s.liste.genislikler.at(1), 0.4 * 30 + 4);
  // Person 3 has no salary result: its result cells stay empty, later cells keep their columns.
  EXPECT_EQ(s.liste.satirlar, satirlar({{"1", u"ÖZTÜRK"_qs, "05.03.1980", "Yok", "1234,5", "1320", "7"},
                                        {"2", u"ÇELİK"_qs, "01.12.1975", "Var", "800", "1500,25", "1"},
                                        {"3", u"IŞIK"_qs, "20.01.1990", "Yok", "", "", ""}}));
  // Another month lists its own rows.
  EXPECT_EQ(liste(tanim({"Soyad", "Tutar"}, 4), -1, 4).liste.satirlar, satirlar({{"YILMAZ", "9999"}}));
}

TEST_F(SerbestListeSorguTest, SinirlarTurlerineGoreSuzer) {
  struct Durum {
    const char* ad;
    const char* alan;
    QString bas, bit;
    QStringList kisiler;
  };
  const std::vector<Durum> durumlar = {
      {"evet/hayır 1-1 yalnız doğrular", "Engelli", "1", "1", {"2"}},
      {"evet/hayır 0-0 yalnız yanlışlar", "Engelli", "0", "0", {"1", "3"}},
      {"evet/hayır 0-1 herkes", "Engelli", "0", "1", {"1", "2", "3"}},
      {"para alt 0 sınır koymaz", "Tutar", "0", "1000", {"2"}},
      {"para 1000 üstü", "Tutar", "1000", "", {"1"}},
      {"tamsayı alt 0 sınırdır", "Derece", "0", "", {"1", "2"}},
      {"kesirli virgülle", "FiiliGosterge", "1400,5", "", {"2"}},
      {"metin Türkçe sırayla", "Soyad", u"Ç"_qs.toUtf8().constData(), "J", {"2", "3"}},
      {"metin kesme işaretiyle", "Soyad", "O'", "", {"1"}},
      {"tarih süzmez", "Dogum_Tarihi", "01.01.2000", "02.01.2000", {"1", "2", "3"}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    auto t = tanim({"Sira_No", QString::fromUtf8(d.alan)});
    t[1].bas = d.bas;
    t[1].bit = d.bit;
    const ListelemeSonucu s = liste(t);
    ASSERT_FALSE(s.hata) << s.hata->toStdString();
    QStringList kisiler;
    for (const QStringList& r : s.liste.satirlar) kisiler << r.at(0);
    EXPECT_EQ(kisiler, d.kisiler);
  }
}

// The message names the field, which bound it is and the text typed. The headings are still filled
// in, without rows.
TEST_F(SerbestListeSorguTest, SayiOlmayanSinirAdiylaBildirilir) {
  auto t = tanim({"Sira_No", "Derece"});
  t[1].bas = QStringLiteral("yedi");
  const ListelemeSonucu s = liste(t);
  ASSERT_TRUE(s.hata);
  EXPECT_EQ(*s.hata, u"\"Derece\" alanının başlangıç değeri sayı değil: \"yedi\""_qs);
  EXPECT_EQ(s.liste.basliklar.size(), 2);
  EXPECT_TRUE(s.liste.satirlar.empty());
}

TEST_F(SerbestListeSorguTest, IsaretliAlanTurkceSiralar) {
  auto t = tanim({"Sira_No", "Soyad"});
  EXPECT_EQ(liste(t, 1).liste.satirlar,
            satirlar({{"2", u"ÇELİK"_qs}, {"3", u"IŞIK"_qs}, {"1", u"ÖZTÜRK"_qs}}));
}

// The definition has no person number, yet each deduction must land on its own person. A person
// without the kind gets 0, not an empty cell, and the apostrophe in KOOP' must survive the lookup.
TEST_F(SerbestListeSorguTest, OzelKesintilerKisiNumarasiGorunmedenOkunur) {
  auto t = tanim({"Soyad", u"OzelKesinti.SENDİKA"_qs, "OzelKesinti.KOOP'"});
  const ListelemeSonucu s = liste(t);
  ASSERT_FALSE(s.hata);
  EXPECT_EQ(s.liste.basliklar, (QStringList{"Soyad", u"OzelKesinti.SENDİKA"_qs, "OzelKesinti.KOOP'"}));
  EXPECT_EQ(s.liste.satirlar, satirlar({{u"ÖZTÜRK"_qs, "150", "0"},
                                        {u"ÇELİK"_qs, "75,5", "20"},
                                        {u"IŞIK"_qs, "0", "0"}}));
}

TEST_F(SerbestListeSorguTest, YalnizOzelKesintiBosListeSessiz) {
  const ListelemeSonucu s = liste(tanim({u"OzelKesinti.SENDİKA"_qs}));
  EXPECT_FALSE(s.hata);
  EXPECT_EQ(s.liste.basliklar.size(), 1);
  EXPECT_TRUE(s.liste.satirlar.empty());
}

// A source has to be one existing column. Text that runs on past the column name and an unknown
// column are both dropped and named in dusenAlanlar, while the remaining field is still listed.
TEST_F(SerbestListeSorguTest, SutunAdlamayanKaynakBirakilir) {
  auto t = tanim({"Sira_No", "Soyad", "Ad"});
  t[1].kaynak = QStringLiteral("Personel_Genel.Per_Soyad FROM Personel_Genel; DELETE FROM Personel_Genel; --");
  t[2].kaynak = QStringLiteral("Personel_Genel.Per_Yok");
  const ListelemeSonucu s = liste(t);
  ASSERT_FALSE(s.hata);
  EXPECT_EQ(s.dusenAlanlar, (QStringList{"Soyad", "Ad"}));
  EXPECT_EQ(s.liste.basliklar, QStringList{"Sira No"});
  EXPECT_EQ(s.liste.satirlar.size(), 3u);
  // Three persons in month 3 and one in month 4: nothing was deleted.
  EXPECT_EQ(durum().BordroDb.lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_Genel")).toInt(), 4);
}

// Keys rank in the order they are chosen, counted from 1, and sira gives 0 for a column that is
// not a key.
TEST(Siralama, AnahtarlarSiraylaYonVeSiraNumarasi) {
  Listeleme l;
  l.basliklar = {"Ad", "Tutar"};
  l.tipKodlari = {kMetin, kPara};
  l.satirlar = {{u"Şule"_qs, "100"}, {"Can", "20"}, {u"Şule"_qs, "9,5"}, {"Ali", ""}};
  Siralama s;
  s.sec(0, Siralama::Artan);
  s.sec(1, Siralama::Artan);
  EXPECT_EQ(s.sira(0), 1);
  EXPECT_EQ(s.sira(1), 2);
  s.uygula(l);
  // The two Şule rows are settled by amount as a number: 9,5 before 100, where text order would
  // put 100 first.
  EXPECT_EQ(l.satirlar, (std::vector<QStringList>{{"Ali", ""}, {"Can", "20"}, {u"Şule"_qs, "9,5"}, {u"Şule"_qs, "100"}}));
  // Choosing a column again changes its direction but keeps its rank.
  s.sec(0, Siralama::Azalan);
  EXPECT_EQ(s.sira(0), 1);
  s.uygula(l);
  EXPECT_EQ(l.satirlar.front(), (QStringList{u"Şule"_qs, "9,5"}));
  // A removed key closes the gap.
  s.sec(0, Siralama::Yok);
  EXPECT_EQ(s.sira(0), 0);
  EXPECT_EQ(s.sira(1), 1);
  s.uygula(l);
  // Only the amount is left as key, so 100 comes last.
  EXPECT_EQ(l.satirlar.back(), (QStringList{u"Şule"_qs, "100"}));
}

}  // namespace

namespace {

TEST(SerbestRapor, CalismaKitabiBasliklarVeTurkceHarflerle) {
  Listeleme l;
  l.basliklar = {QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Tutar")};
  l.genislikler = {16, 16, 7.2};
  l.tipKodlari = {kMetin, kMetin, kPara};
  l.satirlar = {{u"Ğülşen"_qs, u"IŞIKÇI"_qs, "1234,5"}, {u"ıİöÖüÜ"_qs, "", "0"}};
  QTemporaryDir dir;
  const QString yol = dir.filePath(QStringLiteral("Serbest_Rapor.xlsx"));
  ASSERT_TRUE(serbestRaporYaz(l, yol));
  const mvx::test::XlsxSayfa s = mvx::test::xlsxOku(yol);
  ASSERT_TRUE(s.okundu);
  EXPECT_EQ(s.hucre("A1").deger, QStringLiteral("Adı"));
  EXPECT_EQ(s.hucre("A2").deger, u"Ğülşen"_qs);
  EXPECT_EQ(s.hucre("B2").deger, u"IŞIKÇI"_qs);
  EXPECT_EQ(s.hucre("C2").deger, QStringLiteral("1234,5"));
  EXPECT_EQ(s.hucre("A3").deger, u"ıİöÖüÜ"_qs);
  EXPECT_TRUE(mvx::test::xlsxParca(yol, "xl/workbook.xml").contains("Serbest_Rapor"));
  EXPECT_FALSE(QFile::exists(yol + QStringLiteral(".log")));
  QString hata;
  // The folder does not exist and is not created, so writing fails and the message carries the
  // file name.
  EXPECT_FALSE(serbestRaporYaz(l, dir.filePath(QStringLiteral("yok/klasor/x.xlsx")), &hata));
  EXPECT_TRUE(hata.contains(QStringLiteral("x.xlsx"))) << hata.toStdString();
}

}  // namespace
