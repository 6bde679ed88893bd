// The per-person tables of a run (TBLTOPLANAMAZ1, TBLTOPLANAMAZ2).

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "common/NumaraKusagi.h"
#include "engine/Hesaplama.h"
#include "engine/KidemTerfisi.h"
#include "platform/db/UnitOfWork.h"
#include "support/SatirEkle.h"

namespace {

using namespace Dizayn::Calisma;

// Fixture for the per-person tables: a test seeds persons and month constants through the base
// class, starts a run with calistir(istek(month, persons)), then reads back what the run wrote.
// Seeds have to be in place before calistir, because the checks read the run's rows and not the
// source tables.
class KisiTablolariTesti : public mvx::test::CalismaOrtami {
 protected:
  void SetUp() override {
    CalismaOrtami::SetUp();
    // Design 1 names just field 1001, yet the tests read many other columns, so the expectations
    // below do not depend on a field being part of the design.
    dizaynDetay(1, {1001});
  }
  // The column name is put into the text because SQL cannot bind an identifier: no = 1030 reads
  // fld1030. The person number is bound as a parameter.
  QVariant t1(int kisi, int no) {
    return deger(QStringLiteral("SELECT fld%1 FROM TBLTOPLANAMAZ1 WHERE lngPerNo = ?").arg(no), {kisi});
  }
  QVariant t2(int kisi, int no) {
    return deger(QStringLiteral("SELECT fld%1 FROM TBLTOPLANAMAZ2 WHERE lngPerNo = ?").arg(no), {kisi});
  }
};

// Person 2 is asked for but belongs to month 2, so a run for month 1 must give that person no row.
// Being chosen is not enough; the record has to exist in the month of the run.
TEST_F(KisiTablolariTesti, OnlyChosenPersonsOfTheMonthHaveRows) {
  kisi(1, QStringLiteral("Ali"), QStringLiteral("Kaya"));
  kisi(2, QStringLiteral("Veli"), QStringLiteral("Kaya"), {}, 2);  // another month
  calistir(istek(1, {1, 2}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT lngPerNo, fld1002 FROM TBLTOPLANAMAZ1")),
            (QList<QVariantList>{{1, QStringLiteral("Ali Kaya")}}));
  EXPECT_EQ(deger(QStringLiteral("SELECT count(*) FROM TBLTOPLANAMAZ2")).toInt(), 1);
  // An empty choice means nobody, not everybody, and the row of the run before must not show up in
  // the count.
  calistir(istek(1, {}));
  EXPECT_EQ(deger(QStringLiteral("SELECT count(*) FROM TBLTOPLANAMAZ1")).toInt(), 0);
}

TEST_F(KisiTablolariTesti, CodesBecomeTheirTextsAndAddressesTheirLines) {
  // The address is cut at fixed widths of 30 and each piece is trimmed. Characters 1-30 are the
  // a's, 31-60 are two blanks and 28 b's, 61-75 are the c's. The blanks open the second piece, so
  // 28 characters are expected there and not 30.
  const QString adres = QString(30, u'a') + QStringLiteral("  ") + QString(28, u'b') + QString(15, u'c');  // 75
  kisi(1, QStringLiteral("A"), QStringLiteral("B"),
       {{QStringLiteral("Per_Ucretli"), 5}, {QStringLiteral("Per_Es_Durumu"), 3}, {QStringLiteral("Per_Ev_Adres"), adres},
        {QStringLiteral("Per_Tayin_Cesidi"), 2}, {QStringLiteral("Per_Sakatlik_Derece"), QStringLiteral("2. Derece")},
        {QStringLiteral("Per_Kadro_Durumu"), QStringLiteral("07 Atama")}, {QStringLiteral("Per_Lojman_Tazminati_Var"), true},
        {QStringLiteral("Per_Dogum_Tarihi"), QDate(1980, 4, 5)}, {QStringLiteral("Per_KidemYili"), 10}});
  kisi(2, QStringLiteral("C"), QStringLiteral("D"), {{QStringLiteral("Per_Ucretli"), 1}, {QStringLiteral("Per_Es_Durumu"), 0}});
  // These constants feed the expected numbers: the 2 of "2. Derece" selects Sb_Sakatlik_Indirimi2,
  // giving 1100, and 10 years of Per_KidemYili times 20 points give 200.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Sakatlik_Indirimi2 = 1100, Sb_Kidem_Aylik_Puani = 20 WHERE Sb_Ay = 1"));
  calistir(istek(1, {1, 2}));
  EXPECT_EQ(t1(1, 1030), QVariant(QStringLiteral("Emekli SSK")));
  EXPECT_EQ(t1(2, 1030), QVariant(QStringLiteral("Ücretli Memur")));
  EXPECT_EQ(t1(1, 1024), QVariant(QStringLiteral("Eşi çocuk yardımı almıyor")));
  // Code 0 has no text and yields an empty string, which differs from a null value.
  EXPECT_EQ(t1(2, 1024), QVariant(QString()));
  EXPECT_EQ((QVariantList{t1(1, 1174), t1(1, 1175), t1(1, 1176)}),
            (QVariantList{QString(30, u'a'), QString(28, u'b'), QString(15, u'c')}));
  // Texts that begin with a number are reduced to it: "07 Atama" becomes 7.
  EXPECT_EQ((QVariantList{t1(1, 1052), t1(1, 1053), t1(1, 1051), t1(1, 1032)}),
            (QVariantList{2.0, QStringLiteral("Kuvvetli"), 1100.0, 7.0}));
  // Person 2 has neither the flag nor a birth date set. The flag then reads "Yok" and the date
  // becomes eight zeros, keeping the width of the yyyymmdd form.
  EXPECT_EQ((QVariantList{t1(1, 1038), t1(2, 1038), t1(1, 1188), t1(2, 1188)}),
            (QVariantList{"Var", "Yok", "19800405", "00000000"}));
  // Columns without a source value are empty in three ways: 0 for a number, null, and an empty
  // string. QVariant() and QString() do not compare equal here, so swapping one for the other in
  // the writer fails this line.
  EXPECT_EQ((QVariantList{t1(1, 1333), t1(1, 1077), t1(1, 1155), t1(1, 1156)}), (QVariantList{200.0, 0.0, QVariant(), QString()}));
}

TEST_F(KisiTablolariTesti, DeductionFilesAndSpecialDeductionsOfTheMonth) {
  kisi(1, QStringLiteral("A"), QStringLiteral("B"));
  // File numbers 1 and 3 leave a gap at 2, which shows whether a file is placed by its number or
  // by its position in the result set.
  for (const auto& [dosya, kesilen] : {std::pair(1, 100.0), std::pair(3, 50.0)})
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Icra"),
                                {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_Icra_No"), dosya},
                                 {QStringLiteral("Per_Icra_Dairesi"), QStringLiteral("Ankara %1. İcra").arg(dosya)},
                                 {QStringLiteral("Per_Toplam_Kesilen"), kesilen}, {QStringLiteral("Per_Taksit_Sayisi"), 4}});
  // Number 2 belongs in the second column of the range that starts at 1078. Number 21 is one
  // beyond the twentieth, 1097.
  for (const auto& [no, tutar] : {std::pair(2, 30.0), std::pair(21, 9.0)})
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_OzelKesinti"),
                                {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_Ozel_Kes_No"), no},
                                 {QStringLiteral("Per_OzelKesinti_Tutari"), tutar}});
  calistir(istek(1, {1}));
  EXPECT_EQ(t1(1, 1110), QVariant(150.0));
  // Each file has a block of nine columns: the office at 1112, 1121 and 1130, and the amount seven
  // further on, at 1119, 1128 and 1137. File 3 therefore fills the third block and the second
  // keeps its empty values.
  EXPECT_EQ((QVariantList{t1(1, 1112), t1(1, 1116), t1(1, 1119)}), (QVariantList{QStringLiteral("Ankara 1. İcra"), 4.0, 100.0}));
  EXPECT_EQ((QVariantList{t1(1, 1121), t1(1, 1128)}), (QVariantList{QString(), 0.0}));
  EXPECT_EQ((QVariantList{t1(1, 1130), t1(1, 1137)}), (QVariantList{QStringLiteral("Ankara 3. İcra"), 50.0}));
  // 1078 + 2 - 1 = 1079 holds the 30. The 9 of number 21 must not spill into 1097.
  EXPECT_EQ((QVariantList{t1(1, 1078), t1(1, 1079), t1(1, 1097)}), (QVariantList{0.0, 30.0, 0.0}));
}

// The person's title is in lower case and the table's in capitals, so the match has to ignore case
// for Turkish letters too.
TEST_F(KisiTablolariTesti, TitleAllowancesAndThePensionRateOfTheLowestBand) {
  kisi(1, QStringLiteral("A"), QStringLiteral("B"),
       {{QStringLiteral("Per_Gorev"), QStringLiteral("öğretmen")}, {QStringLiteral("Per_Derece"), 3},
        {QStringLiteral("Per_Muktesep_EkGos"), 2200}});
  // January's own rows go first, so that the rows added below are the sole candidates for a match.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = 1"));
  bordro().execute(QStringLiteral("UPDATE Sabit_Tazminat_Isimleri SET Sb_Taz_Tip = 'P' WHERE Sb_Ay = 1 AND Sb_Taz_Sira = 1"));
  // Grade 4 is a decoy: the person is of grade 3, so 150 is expected and 999 would mean the grade
  // was ignored.
  for (const auto& [derece, puan] : {std::pair(3, 150), std::pair(4, 999)})
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
                                {{QStringLiteral("Sb_Ay"), 1}, {QStringLiteral("Sb_Taz_Sira"), 1}, {QStringLiteral("Sb_Unvan"), QStringLiteral("ÖĞRETMEN")},
                                 {QStringLiteral("Sb_Derece"), derece}, {QStringLiteral("Sb_Puan"), puan}});
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay = 1"));
  // An indicator of 2200 is the end of one band and the start of the other, so both fit. The row
  // with the smaller Sb_Key wins, giving 0.7, although it is inserted last and its band starts
  // higher.
  for (const auto& [key, bas, bit, oran] : {std::tuple(2, 1600, 2200, 0.5), std::tuple(1, 2200, 3000, 0.7)})
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Sabit_Emekli_Tazminat_Oranlari"),
                                {{QStringLiteral("Sb_Ay"), 1}, {QStringLiteral("Sb_Key"), key}, {QStringLiteral("Sb_Baslangic_EkGosterge"), bas},
                                 {QStringLiteral("Sb_Bitis_EkGosterge"), bit}, {QStringLiteral("Sb_Emekli_Taz_Oran"), oran}});
  calistir(istek(1, {1}));
  EXPECT_EQ(t1(1, 1040), QVariant(150.0));
  // No row exists for the second allowance, so its column is 0.
  EXPECT_EQ(t1(1, 1041), QVariant(0.0));
  EXPECT_EQ(t1(1, 1037), QVariant(0.7));
}

TEST_F(KisiTablolariTesti, PromotionsAndOlderExtraLessonsOfAPerson) {
  kisi(1, QStringLiteral("A"), QStringLiteral("B"));
  kisi(2, QStringLiteral("C"), QStringLiteral("D"));
  // The promotion date is stored as dd.MM.yyyy text and has to come out as yyyymmdd: "05.04.2026"
  // becomes "20260405".
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"),
                              {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Terfi_Kodu"), QStringLiteral("H")},
                               {QStringLiteral("Per_Terfi_Tar_Fiili"), QStringLiteral("05.04.2026")}, {QStringLiteral("Per_YDerece"), 2}});
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_EkDers"),
                              {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Ay"), 1}, {QStringLiteral("Per_EkdersUcreti2"), 80.0}});
  calistir(istek(1, {1, 2}));
  // 1317 is 0 and not null because person 1 has an extra lesson row whose other amounts were left
  // unset.
  EXPECT_EQ((QVariantList{t2(1, 1251), t2(1, 1252), t2(1, 1256), t2(1, 1257), t2(1, 1318), t2(1, 1317)}),
            (QVariantList{"H", QStringLiteral("Derece/Kademe ve Kıdem"), "20260405", 2.0, 80.0, 0.0}));
  EXPECT_EQ((QVariantList{t2(2, 1251), t2(2, 1252), t2(2, 1256), t2(2, 1257)}), (QVariantList{"", "", "00000000", 0.0}));
  // Without an extra lesson row the columns stay null, whereas a missing promotion gives the empty
  // texts, zeros and zero date checked above.
  EXPECT_TRUE(t2(2, 1318).isNull());
  EXPECT_TRUE(t2(2, 1331).isNull());
}

}  // namespace

// The grades and indicators (1014..1021) and child counts (1026, 1334, 1335) are those the month
// was paid for. January made the program's way: a teacher of 3/2 promoted to 3/3 in the salary
// (the record stays 3/2), a teacher whose children are counted from the relatives (a disabled
// child of three and one of eleven; the record holds none).
class FarksizTerfi : public Hesaplama::TerfiHesaplayici {
 public:
  // An empty result keeps promotion differences out of the salary calculated below.
  Sonuc TerfiFarkiHesapla(const Donem&, const Istek&) override { return {}; }
};

TEST_F(KisiTablolariTesti, GradesAndChildrenAreThoseTheMonthPaid) {
  // Both teachers start from the same record, so what differs between them later comes from the
  // promotion of person 1 and the relatives of person 2.
  const QVariantMap ogretmen{{QStringLiteral("Per_Gorev"), QStringLiteral("Öğretmen")}, {QStringLiteral("Per_Derece"), 3},
                             {QStringLiteral("Per_Kademe"), 2}, {QStringLiteral("Per_Gosterge"), 1065},
                             {QStringLiteral("Per_EkGosterge"), 0}, {QStringLiteral("Per_Muktesep_Derece"), 3},
                             {QStringLiteral("Per_Muktesep_Kademe"), 2}, {QStringLiteral("Per_Muktesep_Gos"), 1065},
                             {QStringLiteral("Per_Ucretli"), 0}, {QStringLiteral("Per_Es_Durumu"), 1},
                             {QStringLiteral("Per_KidemYili"), 10}};
  kisi(1, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), ogretmen);
  kisi(2, QStringLiteral("Ali"), QStringLiteral("Yılmaz"), ogretmen);
  // Per_MaastaHesapla makes the salary calculation apply the new 3/3 itself, without changing the
  // record.
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"),
                              {{QStringLiteral("Per_Sira_No"), 1}, {QStringLiteral("Per_Terfi_Kodu"), QStringLiteral("T")},
                               {QStringLiteral("Per_MaastaHesapla"), true}, {QStringLiteral("Per_YDerece"), 3},
                               {QStringLiteral("Per_YKademe"), 3}, {QStringLiteral("Per_YEmekli_Derece"), 3},
                               {QStringLiteral("Per_YEmekli_Kademe"), 3}});
  // The teacher's additional indicator of grade 3 in January's title table.
  mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
                              {{QStringLiteral("Sb_Ay"), 1}, {QStringLiteral("Sb_Unvan"), QStringLiteral("Öğretmen")},
                               {QStringLiteral("Sb_Taz_Sira"), 1}, {QStringLiteral("Sb_Derece"), 3}, {QStringLiteral("Sb_Puan"), 1600}});
  // With this switch on, the children are counted from Akrabalar, where both rows below belong to
  // person 2.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_CocukSayisiOtomatik = 1 WHERE Sb_Ay = 1"));
  for (const auto& [dogum, neden] : {std::pair(QDate(2022, 5, 1), 26), std::pair(QDate(2014, 10, 1), 0)})
    mvx::test::tabloyaSatirEkle(bordro(), QStringLiteral("Akrabalar"),
                                {{QStringLiteral("Per_Sira"), 2}, {QStringLiteral("Per_Yakinligi"), QStringLiteral("1-Çocuğu")},
                                 {QStringLiteral("Per_Dogum_Tar"), dogum}, {QStringLiteral("Yararlanma_Nedeni"), neden}});
  {
    // A copy is changed here, so setting the month does not touch the shared period. The block
    // also ends the writer's scope before the results are read.
    Donem donem = durum().donem;
    donem.Ay = 1;
    const Hesaplama::AyVerileri ay = Hesaplama::HesabaHazirla(donem, 1);
    const Hesaplama::HesapAyarlari ayarlar;
    FarksizTerfi terfi;
    // The engine's writer, called here as the salary run calls it: inside its results' work.
    const Numaralama::YazmaTuru sonucYazimi(donem.BordroDb, Numaralama::Birim::HesapSonucu);
    // A salary that was not calculated stops the test, since the columns checked later would have
    // no paid month to draw on.
    for (int no : {1, 2}) ASSERT_TRUE(Hesaplama::NormalMaasHesaplaVeKaydet({donem, ay, ayarlar}, 1, no, &terfi).Hesaplandi);
  }
  // Paid step 3 against recorded step 2 is the precondition of the test: were they equal, the
  // columns could not show which source they came from.
  ASSERT_EQ(bordro().lookup(QStringLiteral("SELECT Per_FiiliKademe FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1 AND Per_Ay = 1"))
                .toInt(),
            3);
  ASSERT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Kademe FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1")).toInt(), 2);
  calistir(istek(1, {1, 2}));
  // 3/3 of the 657 table: 1110.
  EXPECT_EQ((QVariantList{t1(1, 1014), t1(1, 1015), t1(1, 1016), t1(1, 1017)}),
            (QVariantList{3.0, 3.0, 1110.0, 1600.0}));
  // Taken from the record, these would be 3, 2 and 1065. The same goes for 1014 to 1016, and 1017
  // would be 0 instead of the title table's 1600.
  EXPECT_EQ((QVariantList{t1(1, 1018), t1(1, 1019), t1(1, 1020)}), (QVariantList{3.0, 3.0, 1110.0}));
  EXPECT_EQ((QVariantList{t1(2, 1026), t1(2, 1334), t1(2, 1335)}), (QVariantList{2.0, 1.0, 1.0}));
  // Person 1 has no relatives, so the zeros show that the children of person 2 are not counted for
  // others.
  EXPECT_EQ((QVariantList{t1(1, 1026), t1(1, 1334), t1(1, 1335)}), (QVariantList{0.0, 0.0, 0.0}));
}
