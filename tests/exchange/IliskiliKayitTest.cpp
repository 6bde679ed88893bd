// The related records of a staged person against the payroll's: each block with a pair that
// agrees and the changes it reports.

#include <gtest/gtest.h>

#include "exchange/WebKarsilastirma.h"
#include "support/QtPrinters.h"

using namespace WebBordro;

namespace {

// Compares hand-made staged records with payroll records, one block of related data at a time, and
// checks which changes come out. satir builds a row from column and value pairs, and Iliskili
// holds both sides, starting from a person whose name agrees and who has no related records. A
// test fills just the block it is about and calls calistir, which runs IliskiliFarklar. The
// changes arrive twice: as the returned list of texts, and through a callback as rows with the old
// and new values.
Satir satir(std::initializer_list<std::pair<const char*, QVariant>> d) {
  Satir s;
  for (const auto& [ad, deger] : d) s.koy(QString::fromLatin1(ad), deger);
  return s;
}

struct Iliskili {
  Satir kisi = satir({{"Adi", "Ali"}});
  Satir bordro = satir({{"Per_Ad", "Ali"}});
  StagedIliskiler st;
  BordroIliskiler bd;
  KodTablolari kodlar;
  // Grows over repeated calls to calistir, while the returned list starts empty each time. Tests
  // that call it more than once therefore look at last().
  QList<DegisiklikSatiri> satirlar;
  QStringList calistir() {
    QStringList l;
    IliskiliFarklar(kisi, bordro, st, bd, kodlar, l, [this](const DegisiklikSatiri& d) { satirlar << d; });
    return l;
  }
};

TEST(IliskiliKayitlar, BosTablolarHicbirSeyBildirmez) {
  Iliskili i;
  EXPECT_EQ(i.calistir(), QStringList());
}

TEST(IliskiliKayitlar, TerfiTarihleri) {
  Iliskili i;
  // 30.12.1899 is the zero date and counts as no date, so it is no reason to miss a payroll row.
  i.kisi.koy(QStringLiteral("KidemBaslamaTarihi"), QDate(1899, 12, 30));
  EXPECT_EQ(i.calistir(), QStringList());   // no row, no date: nothing
  i.kisi.koy(QStringLiteral("MaasaEsasTerfiTarihi"), QDate(2020, 1, 15));
  EXPECT_EQ(i.calistir(), QStringList{"Terfi başlama tarihleri değişmiş"});
  // The payroll row agrees on the one real date. The zero start date from above agrees with the
  // column that is absent here.
  i.bd.terfi = satir({{"Per_Fiili_Bas_Tar", QDate(2020, 1, 15)}});
  EXPECT_EQ(i.calistir(), QStringList());
}

TEST(IliskiliKayitlar, NufusBilgileri) {
  Iliskili i;
  i.kodlar.iller.insert(6, QStringLiteral("ANKARA"));
  i.st.nufus = satir({{"Cinsiyeti", "E"}, {"Dini", 1}, {"KanGrubu", 7}, {"Ili", 6}, {"BabaAdi", "Hasan"}});
  // The payroll stores texts where the staged row has codes: E is Erkek, 1 is İslam, 7 is 0(Rh+),
  // and 6 is ANKARA through the iller table. The father's name is thus the only difference.
  i.bordro = satir({{"Per_Ad", "Ali"}, {"Per_Nufus_Cinsiyet", "Erkek"}, {"Per_Din", "İslam"}, {"Per_Kan_Grup", "0(Rh+)"},
                    {"Per_Il", "ANKARA"}, {"Per_Baba_Adi", "Hüseyin"}});
  EXPECT_EQ(i.calistir(), QStringList{"Baba adı değişmiş"});
  // The order is the text, the payroll's value, then the staged one: old before new.
  EXPECT_EQ(i.satirlar, (QList<DegisiklikSatiri>{{"Baba adı değişmiş", "Hüseyin", "Hasan"}}));
  i.st.nufus->koy(QStringLiteral("Dini"), 9);
  EXPECT_EQ(i.calistir(), (QStringList{"Baba adı değişmiş", "Dini değişmiş"}));
  EXPECT_EQ(i.satirlar.last(), (DegisiklikSatiri{"Dini değişmiş", "İslam", "Diğer"}));
}

TEST(IliskiliKayitlar, NafakaIlkTur2Satiri) {
  Iliskili i;
  // Turu 1 is an enforcement row and Turu 2 an alimony row. The first row is there to show that
  // alimony is chosen by its kind, not by its place in the list.
  i.st.icraNafaka = {satir({{"Turu", 1}}),
                     satir({{"Turu", 2}, {"IcraDairesi", "ANKARA 12. İCRA DAİRESİ"}, {"AylikOdemeMiktari", 250.0},
                            {"IcraDaireKodu", "K1"}}),
                     satir({{"Turu", 2}, {"DosyaNo", "başka"}})};
  i.bd.icralar.insert(1, Satir());
  // "ANKARA 12. İCRA" is exactly 15 characters, so it equals the staged office cut to that length.
  // The instalment, 200 against 250, is the real change.
  i.bordro = satir({{"Per_Ad", "Ali"}, {"Per_NafakaDairesi", "ANKARA 12. İCRA"}, {"Per_Nafaka", 200.0},
                    {"Per_NafakaDaireKodu", "K1"}});
  // The office is compared on its first 15 characters; only the first alimony row counts.
  const QStringList l = i.calistir();
  EXPECT_TRUE(l.contains(QStringLiteral("Nafaka taksiti değişmiş")));
  EXPECT_FALSE(l.contains(QStringLiteral("Nafaka icra dairesi değişmiş")));
  EXPECT_FALSE(l.contains(QStringLiteral("Nafaka dosya no değişmiş")));
  EXPECT_FALSE(l.contains(QStringLiteral("Nafaka icra daire kodu değişmiş")));
}

TEST(IliskiliKayitlar, YabanciDiller) {
  Iliskili i;
  // Code 2 is Almanca and its level 3 reads as B, against the payroll's C. Code 7 brings an amount
  // of 100, which agrees with Per_Yab_Dil_Miktari.
  i.st.yabanciDiller = {satir({{"YabanciDilKodu", 2}, {"YabanciDilSeviyesi", 3}}),
                        satir({{"YabanciDilKodu", 8}, {"YabanciDilSeviyesi", 3}}),   // no such language: passed over
                        satir({{"YabanciDilKodu", 1}, {"YabanciDilSeviyesi", 0}}),   // no level: not compared
                        satir({{"YabanciDilKodu", 7}, {"YabanciDilSeviyesi", 1}, {"YabanciDilTutari", 100.0}})};
  i.bordro.koy(QStringLiteral("Per_YabanciDil_Gosterge2"), QStringLiteral("C"));
  i.bordro.koy(QStringLiteral("Per_Yab_Dil_Miktari"), 100.0);
  EXPECT_EQ(i.calistir(), QStringList{"Almanca seviyesi değişmiş"});
  EXPECT_EQ(i.satirlar, (QList<DegisiklikSatiri>{{"Almanca seviyesi değişmiş", "C", "B"}}));
}

TEST(IliskiliKayitlar, EmekliKesenekleri) {
  Iliskili i;
  i.st.emekliKesenekleri = {satir({{"Ay", 3}, {"DevletKesentisi", 10.0}, {"KisiKesintisi", 5.0}})};
  EXPECT_EQ(i.calistir(), QStringList{"Emekli kesenekleri değişmiş"});   // no payroll row
  // The month is part of the column name: Ay 3 is compared with Per_Devlet3 and Per_Personel3.
  i.bd.emekliKesinti = satir({{"Per_Devlet3", 10.0}, {"Per_Personel3", 5.0}});
  EXPECT_EQ(i.calistir(), QStringList());
  // Month 13 has no column to be compared with, so it is reported as a change, with empty old and
  // new values.
  i.st.emekliKesenekleri << satir({{"Ay", 13}});   // no such month column
  EXPECT_EQ(i.calistir(), QStringList{"Emekli kesenekleri değişmiş"});
  EXPECT_EQ(i.satirlar.last(), (DegisiklikSatiri{"Emekli kesenekleri değişmiş", "", ""}));
}

TEST(IliskiliKayitlar, IcralarSirayla) {
  Iliskili i;
  i.st.icraNafaka = {satir({{"Turu", 1}, {"DosyaNo", "2024/1"}, {"KesintiOrani1", 25.0}, {"KesintiOrani2", 0.0}}),
                     satir({{"Turu", 1}, {"DosyaNo", "2024/2"}})};
  // Staged enforcement rows are paired with the payroll's by position, counted from 1. The rates
  // are equal although one side holds 25.0 and the other the integer 25.
  i.bd.icralar.insert(1, satir({{"Per_Icra_Dosya_No", "2023/9"}, {"Per_KesilecekOran1", 25}, {"Per_KesilecekOran2", 0}}));
  // A second row with no partner reads "İcra değişmiş" in the list but "2.İcra yeni" in the
  // detail, so here the two outputs do not share their text.
  EXPECT_EQ(i.calistir(), (QStringList{"1.İcra dosya no değişmiş", "İcra değişmiş"}));
  EXPECT_EQ(i.satirlar, (QList<DegisiklikSatiri>{{"1.İcra dosya no değişmiş", "2023/9", "2024/1"}, {"2.İcra yeni", "", ""}}));
}

TEST(IliskiliKayitlar, Yakinlar) {
  Iliskili i;
  i.st.yakinlar = {satir({{"Adi", "Zeynep"}, {"Cinsiyeti", "K"}, {"Yakinligi", 1}, {"YararlanmaNedeni", 3}})};
  EXPECT_EQ(i.calistir(), QStringList{"Personel yakınları değişmiş"});   // no payroll relative
  // The agreeing relative again differs in form: K is 1, relationship 1 is "1-Çocuğu", and reason
  // 3 is the payroll's 24.
  i.bd.akrabalar.insert(1, satir({{"Per_Hasta_Adi", "Zeynep"}, {"Cinsiyeti", 1}, {"Per_Yakinligi", QStringLiteral("1-Çocuğu")},
                                  {"Yararlanma_Nedeni", 24}}));
  EXPECT_EQ(i.calistir(), QStringList());
  // 21 is a valid payroll code, but it belongs to staged reason 1, not 3.
  i.bd.akrabalar[1].koy(QStringLiteral("Yararlanma_Nedeni"), 21);
  EXPECT_EQ(i.calistir(), QStringList{"Personel yakınları değişmiş"});
}

TEST(IliskiliKayitlar, YeniAtamadaIliskililerBakilmaz) {
  Iliskili i;
  // This row without a payroll partner is reported in EmekliKesenekleri; for a new appointment it
  // must not be, and "Yeni Atama" stands alone.
  i.st.emekliKesenekleri = {satir({{"Ay", 3}})};
  EXPECT_EQ(FarklariGoster(i.kisi, std::nullopt, i.kodlar, i.st, i.bd), QStringList{"Yeni Atama"});
}

TEST(IliskiliKayitlar, KodHaritalari) {
  EXPECT_EQ(DinMetni(3), u"Musevi");
  EXPECT_EQ(DinMetni(0), u"Diğer");
  EXPECT_EQ(KanGrubuMetni(8), u"0(Rh-)");
  EXPECT_EQ(KanGrubuMetni(9), u"");
  EXPECT_EQ(CinsiyetKodu(QStringLiteral("E")), 0);
  EXPECT_EQ(CinsiyetKodu(QStringLiteral("K")), 1);
  EXPECT_EQ(YakinlikMetni(4), u"4-Babası");
  // Pairs of staged reason and payroll code. The steps are uneven, 2 to 22 but 3 to 24, so the
  // code cannot be had by adding a constant; 11 lies outside the map and gives 0.
  const int nedenler[][2] = {{1, 21}, {2, 22}, {3, 24}, {8, 29}, {9, 43}, {10, 44}, {11, 0}};
  for (const auto& n : nedenler) EXPECT_EQ(YararlanmaNedeniKodu(n[0]), n[1]) << n[0];
}

}  // namespace
