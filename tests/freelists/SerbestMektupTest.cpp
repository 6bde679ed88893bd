// Free letters: markers found and replaced as written, formatting kept, letter files named safely
// and found without regard to letter case, persons chosen and ordered, one printed letter each.
#include "freelists/SerbestMektup.h"
#include "freelists/ar_serbest.h"

#include "SerbestListeVerisi.h"
#include "freelists/SerbestListeDeposu.h"
#include "platform/report/Golden.h"
#include "support/ProgramFixture.h"
#include "support/SatirEkle.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace mvx::serbest;

namespace {

// An Isaret holds the position of the opening brace, the text between the braces and its length.
// In the second case {} ends the scan, so {07} is not found; in the third the unclosed brace at 8
// runs to the next closing one and takes in " c {07", 6 characters. A brace with no closing one
// after it yields nothing.
TEST(MektupIsaretleri, TaramaKapanmayanVeBosCiftteDurur) {
  EXPECT_EQ(isaretleriTara(u"Sayın {02}{03},"_qs), (QList<Isaret>{{6, "02", 2}, {10, "03", 2}}));
  EXPECT_EQ(isaretleriTara(u"a {5} b {} c {07}"_qs), (QList<Isaret>{{2, "5", 1}}));
  EXPECT_EQ(isaretleriTara(u"a {5} b { c {07}"_qs), (QList<Isaret>{{2, "5", 1}, {8, " c {07", 6}}));
  EXPECT_EQ(isaretleriTara(u"a {5} b {"_qs).size(), 1);
  EXPECT_EQ(isaretMetni(5), QStringLiteral("{05}"));
  EXPECT_EQ(isaretMetni(137), QStringLiteral("{137}"));
}

TEST(MektupIsaretleri, BirlestirmeDegerleriYerlestirirAdlamayaniBirakir) {
  // Markers index this row from 0, and {2} means the same as {02}. The null at 6 becomes empty
  // text and the true at 7 becomes True.
  const QVariantList satir{7, 3, u"Ayşe"_qs, u"ÖZTÜRK"_qs, QDate(2010, 3, 5), 1234.5, QVariant(), true, 0};
  struct Durum {
    QString tasarim, sonuc;
  };
  // Nine values end at 8, so {99} and {-1} stay as written and scanning goes on; after {} nothing
  // more is replaced, hence {03} remains. In the last case the text read is " {03", which is no
  // number.
  const std::vector<Durum> durumlar = {
      {u"Sayın {02}{03},"_qs, u"Sayın AyşeÖZTÜRK,"_qs},
      {u"Sayın {2} {3}"_qs, u"Sayın Ayşe ÖZTÜRK"_qs},
      {u"Tarih {04}, tutar {05}, boş [{06}], {07} {08}"_qs, u"Tarih 05.03.2010, tutar 1234,5, boş [], True 0"_qs},
      {u"{x} {99} {-1} {02}"_qs, u"{x} {99} {-1} Ayşe"_qs},
      {u"{02} {} {03}"_qs, u"Ayşe {} {03}"_qs},
      {u"{02} { {03}"_qs, u"Ayşe { {03}"_qs},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(birlestir(d.tasarim, satir), d.sonuc) << d.tasarim.toStdString();
  // A value holding braces is not read as a marker.
  EXPECT_EQ(birlestir(u"{00}{01}"_qs, {QStringLiteral("{01}"), 5}), QStringLiteral("{01}5"));
}

TEST(MektupIsaretleri, BelgedeBicimKorunur) {
  QTextDocument belge;
  QTextCursor c(&belge);
  QTextCharFormat duz;
  duz.setFontFamilies({QStringLiteral("Liberation Serif")});
  duz.setFontPointSize(11);
  QTextCharFormat kalin = duz;
  kalin.setFontWeight(QFont::Bold);
  c.insertText(u"Sayın "_qs, duz);
  c.insertText(u"{02} {03}"_qs, kalin);
  c.insertText(u", görev yeriniz {9}."_qs, duz);
  const auto eklenen = belgeyiBirlestir(belge, {1, 3, u"Ayşe"_qs, u"ÖZTÜRK"_qs, 0, 0, 0, 0, 0, u"Çınar"_qs});
  EXPECT_EQ(belge.toPlainText(), u"Sayın Ayşe ÖZTÜRK, görev yeriniz Çınar."_qs);
  ASSERT_EQ(eklenen.size(), 3u);
  // The pair is start and end, not length: Ayşe fills 6 to 9 and the end 10 is exclusive.
  EXPECT_EQ(eklenen[0], std::make_pair(6, 10));
  QTextCursor k(&belge);
  // charFormat reports the character before the cursor, so position 8 tests one inside the
  // inserted name; the + 2 below does the same for Çınar.
  k.setPosition(8);
  EXPECT_EQ(k.charFormat().fontWeight(), QFont::Bold);
  k.setPosition(belge.toPlainText().indexOf(u"Çınar"_qs) + 2);
  EXPECT_NE(k.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(k.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Liberation Serif"));
}

// Separators, a leading dot, two dots in a row and control characters are refused; a single inner
// dot, spaces and apostrophes pass.
TEST(MektupAdi, YolVeDenetimKarakterleriReddedilir) {
  for (const QString& ad : {QStringLiteral("../SABIT"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
                            QStringLiteral(".gizli"), QStringLiteral("a..b"), QStringLiteral("a\tb")})
    EXPECT_TRUE(mektupAdiHatasi(ad)) << ad.toStdString();
  for (const QString& ad : {u"Öğretmenlere Duyuru"_qs, QStringLiteral("O'nun mektubu"), QStringLiteral("v1.2")})
    EXPECT_FALSE(mektupAdiHatasi(ad)) << ad.toStdString();
}

class MektupDosyalariTest : public mvx::test::ProgramFixture {};

TEST_F(MektupDosyalariTest, KaydetYukleSilVeListe) {
  QTextDocument belge;
  belge.setPlainText(u"Sayın {02} {03}"_qs);
  // The last argument is the permission. A returned message means failure and an empty result
  // success, so the name check still refuses ../disari when permission is given.
  EXPECT_EQ(mektupKaydet(klasor(), u"Şubat"_qs, belge, false), kYetkiYokMesaji);
  EXPECT_FALSE(QFile::exists(QDir(klasor()).filePath(u"Şubat.RPR"_qs)));
  EXPECT_TRUE(mektupKaydet(klasor(), QStringLiteral("../disari"), belge, true));
  ASSERT_FALSE(mektupKaydet(klasor(), u"Şubat"_qs, belge, true));
  ASSERT_FALSE(mektupKaydet(klasor(), u"çağrı"_qs, belge, true));
  QFile::copy(QDir(klasor()).filePath(u"Şubat.RPR"_qs), QDir(klasor()).filePath(QStringLiteral("eski.rpr")));
  ASSERT_FALSE(mektupKaydet(klasor(), QStringLiteral("Ali"), belge, true));
  // Ordered by the Turkish alphabet without regard to case, not by time of saving: by code point
  // çağrı would follow eski.
  EXPECT_EQ(mektupAdlari(klasor()), (QStringList{"Ali", u"çağrı"_qs, "eski", u"Şubat"_qs}));
  // Found without regard to letter case; saving again replaces the same file.
  EXPECT_EQ(mektupDosyasi(klasor(), QStringLiteral("ESKİ")), QDir(klasor()).filePath(QStringLiteral("eski.rpr")));
  belge.setPlainText(QStringLiteral("yeni"));
  // Resolves to eski.rpr, since İ folds to i as in Turkish, so the count stays 4.
  ASSERT_FALSE(mektupKaydet(klasor(), QStringLiteral("ESKİ"), belge, true));
  EXPECT_EQ(mektupAdlari(klasor()).size(), 4);
  QTextDocument geri;
  ASSERT_TRUE(mektupYukle(klasor(), QStringLiteral("eski"), geri));
  EXPECT_EQ(geri.toPlainText(), QStringLiteral("yeni"));
  // A failed load leaves the document as it was.
  EXPECT_FALSE(mektupYukle(klasor(), QStringLiteral("yok"), geri));
  EXPECT_EQ(geri.toPlainText(), QStringLiteral("yeni"));

  EXPECT_EQ(mektupSil(klasor(), QStringLiteral("Ali"), false), kYetkiYokMesaji);
  EXPECT_FALSE(mektupSil(klasor(), QStringLiteral("Ali"), true));
  EXPECT_EQ(mektupSil(klasor(), QStringLiteral("Ali"), true), kMektupSilinemedi);
  EXPECT_EQ(mektupAdlari(klasor()).size(), 3);
}

class MektupKisileriTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    mvx::test::serbestListeVerisiKur(durum().BordroDb);
    // Person 4 has a blank surname and no first name, and must not appear among the persons to
    // write to.
    mvx::test::tabloyaSatirEkle(durum().BordroDb, QStringLiteral("Personel_Genel"),
                                {{"Per_Sira_No", 4}, {"Per_Ay", 3}, {"Per_Soyad", QStringLiteral("  ")}});
  }
};

TEST_F(MektupKisileriTest, AdiOlanlarSiralamaVeAralik) {
  QList<MektupKisisi> k = mektupKisileri(durum().BordroDb, 3);
  ASSERT_EQ(k.size(), 3);
  EXPECT_EQ(k[0].adSoyad, u"Ayşe ÖZTÜRK"_qs);
  EXPECT_EQ(k[0].soyadAd, u"ÖZTÜRK Ayşe"_qs);
  // Padded on the left to 15 characters, the declared length of the column, so text order equals
  // number order: 9, 45, 120 for persons 2, 3, 1.
  EXPECT_EQ(k[0].saymanlikNo, QStringLiteral("            120"));
  auto nolar = [&] {
    QList<qint64> l;
    for (const auto& x : k) l << x.no;
    return l;
  };
  sirala(k, MektupSirasi::SoyadAd);
  EXPECT_EQ(nolar(), (QList<qint64>{2, 3, 1}));
  sirala(k, MektupSirasi::SaymanlikNo);
  EXPECT_EQ(nolar(), (QList<qint64>{2, 3, 1}));
  sirala(k, MektupSirasi::AdSoyad);
  EXPECT_EQ(nolar(), (QList<qint64>{1, 3, 2}));
  sirala(k, MektupSirasi::GorevYeri);
  EXPECT_EQ(nolar(), (QList<qint64>{2, 1, 3}));
  sirala(k, MektupSirasi::PersonelNo);
  EXPECT_EQ(nolar(), (QList<qint64>{1, 2, 3}));

  // Places count from 1 and both ends are included; a start after the end gives no result.
  EXPECT_FALSE(araligiIsaretle(5, 3, 1));
  EXPECT_EQ(araligiIsaretle(5, 2, 4), (std::vector<bool>{false, true, true, true, false}));
}

TEST_F(MektupKisileriTest, HerKisiyeBirSayfaAyinDegerleriyle) {
  const QString tasarim = u"Sayın {02} {03},\nDoğum tarihiniz {04}; {99} olarak kalır."_qs;
  // Letters follow the order of the numbers given, not of the table. Number 77 has no row, so its
  // letter is the design with every marker left in place.
  const QStringList m = mektupMetinleri(durum().BordroDb, 3, {2, 1, 77}, tasarim);
  EXPECT_EQ(m, (QStringList{u"Sayın Ömer ÇELİK,\nDoğum tarihiniz 01.12.1975; {99} olarak kalır."_qs,
                            u"Sayın Ayşe ÖZTÜRK,\nDoğum tarihiniz 05.03.1980; {99} olarak kalır."_qs, tasarim}));
  EXPECT_EQ(mektupMetinleri(durum().BordroDb, 4, {1}, u"{03}"_qs), QStringList{"YILMAZ"});

  ar_serbest rapor(m);
  rapor.run();
  ASSERT_EQ(rapor.document().count(), 3);
  // Pages count from 0, so this is the second letter.
  EXPECT_TRUE(rapor.document().page(1).allTexts().join(u' ').contains(u"ÖZTÜRK"_qs));
  const auto g = rpt::compareGolden(rapor.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ar_serbest.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
  ar_serbest bos(QStringList{});
  bos.run();
  EXPECT_LE(bos.document().count(), 1);
}

}  // namespace
