// The detail rows of a run: filter, rows per option, values, order and row numbers.

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynOrnekleri.h"
#include "platform/db/Schema.h"
#include "support/SatirEkle.h"

namespace {

using namespace Dizayn;
using namespace Dizayn::Calisma;
namespace ornek = mvx::test::dizayn;

// Each test adds persons and results, describes the detail with catalogue fields or single
// elements, runs the request and reads TBLCIKTIDETAY through cikti. The column fld0 gives the
// print order, and fldN belongs to element N of the design. The options of the request decide how
// many rows a person gets and in which order, so most tests run the same data again with other
// options. Each run starts from a fresh istek, which brings a new run database.
class DetayTesti : public mvx::test::CalismaOrtami {
 protected:
  QList<QVariantList> cikti(const QString& sutunlar) {
    return satirlar(QStringLiteral("SELECT %1 FROM TBLCIKTIDETAY ORDER BY fld0").arg(sutunlar));
  }
};

// The Turkish alphabet has c before ç, ı before i and o before ö, which gives Cengiz, Çelik, Işık,
// İnce, Oz, Öz. Persons 2 and 7 have the same full name, so the lower number comes first.
TEST_F(DetayTesti, SurnameOrderIsTurkishAndThePersonNumberBreaksTies) {
  const struct { int no; const char* ad; const char* soyad; } kisiler[] = {
      {1, "Ali", "Çelik"}, {2, "Ali", "Cengiz"}, {3, "Zeki", "İnce"}, {4, "Can", "Işık"}, {5, "Ece", "Öz"},
      {6, "Ece", "Oz"}, {7, "Ali", "Cengiz"}};
  QList<qint32> nolar;
  for (const auto& k : kisiler) {
    kisi(k.no, QString::fromUtf8(k.ad), QString::fromUtf8(k.soyad));
    sonuc(k.no, {{QStringLiteral("Per_Net"), 10.0 * k.no}});
    nolar << k.no;
  }
  dizaynDetay(1, {1001, 1004, 5001});
  // The persons are passed in number order, so the expected order can only come from the sorting
  // option.
  RaporIstegi i = istek(1, nolar);
  i.secenekler.siralama = Siralama::SoyadiAdi;
  calistir(i);
  EXPECT_EQ(cikti(QStringLiteral("fld1, fld3")),
            (QList<QVariantList>{{2, 1}, {7, 2}, {1, 3}, {4, 4}, {3, 5}, {6, 6}, {5, 7}}));
}

// A row stays if at least one filter field is not zero: person 1 has 100 in 2101, person 2 has 5
// in 2001. Person 3 has zero in both and drops out.
TEST_F(DetayTesti, AFilterDropsTheRowsWhoseFieldsAreAllEmptyAndANullKeepsTheRow) {
  for (int no : {1, 2, 3, 4}) kisi(no, QStringLiteral("A"), QStringLiteral("B"));
  sonuc(1, {{QStringLiteral("Per_Net"), 100.0}, {QStringLiteral("Per_Tutar"), 0.0}});
  sonuc(2, {{QStringLiteral("Per_Net"), 0.0}, {QStringLiteral("Per_Tutar"), 5.0}});
  sonuc(3, {{QStringLiteral("Per_Net"), 0.0}, {QStringLiteral("Per_Tutar"), 0.0}});
  // Person 4 has no result row: with a filter he leaves the report too.
  dizaynDetay(1, {1001});
  rapor().execute(QStringLiteral("INSERT INTO TBLSUZGEC (lngDizaynNo, lngSiraNo, lngSahaNo) VALUES (1, 1, 2101), (1, 2, 2001), "
                                 "(1, 3, 777)"));  // 777 has no column: passed over
  calistir(istek(1, {1, 2, 3, 4}));
  EXPECT_EQ(cikti(QStringLiteral("fld1")), (QList<QVariantList>{{1}, {2}}));
  // Without a filter every chosen person stays.
  rapor().execute(QStringLiteral("DELETE FROM TBLSUZGEC"));
  calistir(istek(1, {1, 2, 3, 4}));
  EXPECT_EQ(cikti(QStringLiteral("fld1")), (QList<QVariantList>{{1}, {2}, {3}, {4}}));
}

// The same three kinds give one, two or three rows, depending on two options. The salary row holds
// 100, the extra-lesson row 20 for kind 4 and 30 for kind 5.
TEST_F(DetayTesti, RowsPerOptionAndSummedValues) {
  kisi(1, QStringLiteral("A"), QStringLiteral("B"), {{QStringLiteral("Per_Derece"), 4}});
  sonuc(1, {{QStringLiteral("Per_Net"), 100.0}, {QStringLiteral("Per_FiiliDerece"), 4}});
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EkDers"),
                              {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1},
                               {QStringLiteral("Per_EkdersEleGecen1"), 20.0}, {QStringLiteral("Per_EkdersEleGecen2"), 30.0}});
  dizaynDetay(1, {1014, 2101, 2104, 5001});
  const QList<HesapSecimi> hesaplar{{1, 0}, {4, 0}, {5, 0}};
  // Sum all: one row, the smallest kind, amounts added up, period fields empty.
  calistir(istek(1, {1}, hesaplar));
  // 100 + 20 + 30 = 150 stands under kind 1, the smallest of the three.
  EXPECT_EQ(cikti(QStringLiteral("bytMaasTip, fld1, fld2, fld3, fld4")), (QList<QVariantList>{{1, 4.0, 150.0, QString(), 1}}));
  // Kinds apart, extra lessons summed: a salary row and one extra-lesson row.
  RaporIstegi i = istek(1, {1}, hesaplar);
  i.secenekler.hepsiniTopla = false;
  calistir(i);
  // The extra lessons share one row under kind 4, the smaller of their two kinds, with 20 + 30 =
  // 50.
  EXPECT_EQ(cikti(QStringLiteral("bytMaasTip, fld2, fld4")), (QList<QVariantList>{{1, 100.0, 1}, {4, 50.0, 2}}));
  // Extra lessons one by one.
  i = istek(1, {1}, hesaplar);
  i.secenekler.hepsiniTopla = false;
  // This option only matters once hepsiniTopla is off; with everything summed there is a single
  // row anyway.
  i.secenekler.ekDersToplam = false;
  calistir(i);
  EXPECT_EQ(cikti(QStringLiteral("bytMaasTip, fld2")), (QList<QVariantList>{{1, 100.0}, {4, 20.0}, {5, 30.0}}));
}

// The three rows differ only in Per_TerfiSira and amount. Each must appear once with its own
// amount: rows matched by person and month alone would repeat or mix the amounts. The person has
// no salary row, which does not keep the promotions out.
TEST_F(DetayTesti, PromotionsListedOneByOneCarryTheirOwnAmounts) {
  kisi(1, QStringLiteral("A"), QStringLiteral("B"));
  for (const auto& [sira, tutar] : {std::pair(1, 10.0), std::pair(2, 20.0), std::pair(3, 30.0)})
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Terfii"),
                                {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_Yil"), kYil},
                                 {QStringLiteral("Per_TerfiSira"), sira}, {QStringLiteral("Per_Tutar"), tutar}});
  dizaynDetay(1, {2001});
  RaporIstegi i = istek(1, {1}, {{3, 0}});
  i.secenekler.hepsiniTopla = false;
  i.secenekler.terfiToplam = false;
  calistir(i);
  EXPECT_EQ(cikti(QStringLiteral("fld1")), (QList<QVariantList>{{10.0}, {20.0}, {30.0}}));
}

// With hesaplariAyir the kind is the first sort key: persons 1 and 2 with kind 1, then both again
// with kind 2. Without it the person comes first and the kinds follow within each person.
TEST_F(DetayTesti, SeparatedKindsComeKindByKindAndRowNumbersFollowThePrintOrder) {
  for (int no : {1, 2}) {
    kisi(no, QStringLiteral("A"), QStringLiteral("B"));
    sonuc(no, {{QStringLiteral("Per_Net"), 1.0}});
    sonuc(no, {{QStringLiteral("Per_Net"), 2.0}}, 1, QStringLiteral("Personel_Kistel"));
  }
  dizaynDetay(1, {1001, 2101});
  // The list number has to be given after sorting: it runs from 1 to 4 across both kinds and does
  // not start again at the second.
  ornek::saha(rapor(), 1, 3, Detay, DigerBilgi, ListeSiraNo);
  RaporIstegi i = istek(1, {1, 2}, {{1, 0}, {2, 0}});
  i.secenekler.hepsiniTopla = false;
  i.secenekler.hesaplariAyir = true;
  calistir(i);
  EXPECT_EQ(cikti(QStringLiteral("fld1, fld2, fld3")), (QList<QVariantList>{{1, 1.0, 1}, {2, 1.0, 2}, {1, 2.0, 3}, {2, 2.0, 4}}));
  i = istek(1, {1, 2}, {{1, 0}, {2, 0}});
  i.secenekler.hepsiniTopla = false;
  calistir(i);
  EXPECT_EQ(cikti(QStringLiteral("fld1, fld2")), (QList<QVariantList>{{1, 1.0}, {1, 2.0}, {2, 1.0}, {2, 2.0}}));
}

// Values that do not depend on the person are repeated in each row. A number input left empty
// counts as 0, and an input that no longer exists gives Null instead of an error.
TEST_F(DetayTesti, ConstantsTextsAndScreenInputsStandInEveryRow) {
  for (int no : {1, 2}) kisi(no, QStringLiteral("A"), QStringLiteral("B"));
  sonuc(1, {});
  sonuc(2, {});
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 0.5 WHERE Sb_Ay = 1"));
  ornek::baslik(rapor(), 1, QStringLiteral("x"));
  ornek::saha(rapor(), 1, 1, Detay, KatalogSahasi, 18);
  ornek::saha(rapor(), 1, 2, Detay, Metin, -1);
  // The apostrophe would end an SQL text literal early if the text were put into a statement
  // unescaped.
  ornek::metin(rapor(), 1, 2, QStringLiteral("O'nun"));
  ornek::ekranGirisi(rapor(), 1000001, QStringLiteral("Sayı"), 0, QString());
  ornek::ekranGirisi(rapor(), 1000002, QStringLiteral("Yazı"), 1, QStringLiteral("Onaylandı"));
  ornek::saha(rapor(), 1, 3, Detay, EkranGirisi, 1000001);
  ornek::saha(rapor(), 1, 4, Detay, EkranGirisi, 1000002);
  ornek::saha(rapor(), 1, 5, Detay, EkranGirisi, 1000009);  // an input deleted meanwhile
  ornek::saha(rapor(), 1, 6, Detay, Cizgi, -1);
  calistir(istek(1, {1, 2}));
  EXPECT_EQ(cikti(QStringLiteral("fld1, fld2, fld3, fld4, fld5")),
            (QList<QVariantList>{{0.5, QStringLiteral("O'nun"), 0.0, QStringLiteral("Onaylandı"), QVariant()},
                                 {0.5, QStringLiteral("O'nun"), 0.0, QStringLiteral("Onaylandı"), QVariant()}}));
  // A line element takes up number 6 but gets no column, so the columns of the detail can have
  // gaps in their numbering.
  EXPECT_FALSE(satirlar(QStringLiteral("SELECT name FROM pragma_table_info('TBLCIKTIDETAY') WHERE name = 'fld6'")).size());
}

// Neither a line nor a page number gives a value to store per row. The run still has to finish
// normally, just without the detail table.
TEST_F(DetayTesti, ADetailOfLinesAndTotalsAloneHasNoOutput) {
  kisi(1, QStringLiteral("A"), QStringLiteral("B"));
  ornek::baslik(rapor(), 1, QStringLiteral("x"));
  ornek::saha(rapor(), 1, 1, Detay, Cizgi, -1);
  ornek::saha(rapor(), 1, 2, Detay, DigerBilgi, SayfaNo);
  calistir(istek(1, {1}));
  EXPECT_FALSE(mvx::db::tableExists(calisma(), QStringLiteral("TBLCIKTIDETAY")));
}

}  // namespace
