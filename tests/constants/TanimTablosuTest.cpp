// The definitions tables: the one load and replace that the provinces, districts, duties and
// indicators share, and the saves over two tables that go through it, each one commit (a refusal
// midway leaves both tables as they were).

#include <functional>
#include <ostream>
#include <gtest/gtest.h>

#include "SabitFixture.h"
#include "constants/IlIlce.h"
#include "constants/TanimTablosu.h"
#include "constants/TazminatIsimleri.h"
#include "platform/db/DbError.h"
#include "platform/grid/Sheet.h"

namespace {

using sabit_test::SabitFixture;
using sabit_test::s;
namespace db = mvx::db;

// The braces hold the table, its key columns and its value columns. Rows read or written through
// it carry the value columns only, in this order, so cell 0 is the district code and cell 1 its
// name; the province code is passed apart, as the key.
const Sabitler::TanimTablosu kIlceler{"Qoz_Ilce_Tablo",
                                      {"Qoz_Ilcet_Il_Kodu"},
                                      {"Qoz_Ilcet_Ilce_Kodu", "Qoz_Ilcet_Ilce_Adi", "Qoz_Ilcet_Puan", "Qoz_Ilcet_Sinif"}};

class TanimTablosuTest : public SabitFixture {
 protected:
  void SetUp() override {
    SabitFixture::SetUp();
    sabit().execute(s("DELETE FROM Qoz_Il_Tablo"));
    sabit().execute(s("DELETE FROM Qoz_Ilce_Tablo"));
    // Only the first element spells out std::tuple: the list's type is deduced from it and the
    // plain braces convert to it. District code 1 occurs under both 6 and 35, so a replace that
    // ignored the province would show.
    for (const auto& [il, ilce, ad] : {std::tuple{6, 1, "ÇANKAYA"}, {6, 2, "KEÇİÖREN"}, {35, 1, "KONAK"}})
      sabit().execute(s("INSERT INTO Qoz_Ilce_Tablo (Qoz_Ilcet_Il_Kodu, Qoz_Ilcet_Ilce_Kodu, Qoz_Ilcet_Ilce_Adi, "
                        "Qoz_Ilcet_Puan, Qoz_Ilcet_Sinif) VALUES (?, ?, ?, ' ', ' ')"),
                      {il, ilce, s(ad)});
    sabit().execute(s("INSERT INTO Qoz_Il_Tablo (Qoz_Il_Kodu, Qoz_Il_Adi) VALUES (6, 'ANKARA'), (35, 'İZMİR')"));
  }
  // Names come in district-code order, so the expected lists do not depend on the order of
  // insertion.
  QStringList ilceAdlari(int il) const {
    QStringList adlar;
    for (const QVariantList& r : Sabitler::TanimSatirlariniOku(sabit(), kIlceler, {il}, {s("Qoz_Ilcet_Ilce_Kodu")}))
      adlar << r[1].toString();
    return adlar;
  }
};

// One row takes the place of two, and the expected result is 1: the rows given count, not those
// removed.
TEST_F(TanimTablosuTest, AKeysRowsAreReplacedAndTheOtherKeysStay) {
  EXPECT_EQ(ilceAdlari(6), (QStringList{s("ÇANKAYA"), s("KEÇİÖREN")}));
  EXPECT_EQ(Sabitler::TanimSatirlariniYenile(sabit(), kIlceler, {6}, {{3, s("ETİMESGUT"), s(" "), s(" ")}}), 1);
  EXPECT_EQ(ilceAdlari(6), QStringList{s("ETİMESGUT")});
  EXPECT_EQ(ilceAdlari(35), QStringList{s("KONAK")});
}

TEST_F(TanimTablosuTest, ARefusedRowLeavesTheKeysRowsAsTheyWere) {
  // The trigger refuses only code 9, the second row given, so row 3 is acceptable by itself.
  // RAISE(ABORT) undoes just the failing statement in SQLite; bringing back the old rows takes a
  // rollback around the whole replace.
  sabit().executeScript(s("CREATE TRIGGER engel BEFORE INSERT ON Qoz_Ilce_Tablo WHEN NEW.Qoz_Ilcet_Ilce_Kodu = 9 "
                          "BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
  EXPECT_THROW(Sabitler::TanimSatirlariniYenile(sabit(), kIlceler, {6},
                                                {{3, s("ETİMESGUT"), s(" "), s(" ")}, {9, s("YOK"), s(" "), s(" ")}}),
               db::DbError);
  EXPECT_EQ(ilceAdlari(6), (QStringList{s("ÇANKAYA"), s("KEÇİÖREN")}));
}

// Table and column names cannot be bound as SQL parameters, so the constructor has to refuse them.
// The row has two cells for four value columns, and the last read gives no value for the one key
// column.
TEST_F(TanimTablosuTest, ANameThatIsNoPlainNameOrARowOfTheWrongLengthIsRefused) {
  EXPECT_THROW(Sabitler::TanimTablosu(s("Qoz_Ilce_Tablo; DROP TABLE Okullar"), {}, {s("A")}), std::invalid_argument);
  EXPECT_THROW(Sabitler::TanimTablosu(s("Qoz_Ilce_Tablo"), {}, {s("Qoz_Ilcet_Ilce_Adi\"")}), std::invalid_argument);
  EXPECT_THROW(Sabitler::TanimSatirlariniYenile(sabit(), kIlceler, {6}, {{3, s("EKSİK")}}), std::invalid_argument);
  EXPECT_THROW(Sabitler::TanimSatirlariniOku(sabit(), kIlceler, {}), std::invalid_argument);
  EXPECT_EQ(ilceAdlari(6), (QStringList{s("ÇANKAYA"), s("KEÇİÖREN")}));
}

// ---- the saves over two tables ------------------------------------------------------------------

struct IkiTabloluKayit {
  // Also becomes the test's name suffix, so it must be unique and hold only characters GoogleTest
  // accepts there.
  const char* ad;
  const char* ikinciTablo;  // refuses its writes: the first table must stay as it was
  const char* birinciTablo;
  // Takes the base fixture because the derived one is defined further down; each function casts
  // back to it, which is valid since only IkiTabloluKayitTest runs them.
  std::function<void(TanimTablosuTest&)> yap;
};
void PrintTo(const IkiTabloluKayit& k, std::ostream* os) { *os << k.ad; }

class IkiTabloluKayitTest : public TanimTablosuTest, public ::testing::WithParamInterface<IkiTabloluKayit> {
 public:
  // Public, since the functions in kKayitlar are not members of the fixture.
  const db::Database& sabitDb() const { return sabit(); }
  const db::Database& bordroDb() const { return bordro(); }
  void engelle(const db::Database& d, const char* tablo) { yazmayiEngelle(d, s(tablo)); }
  QStringList dokumu(const db::Database& d, const char* tablo) const {
    QStringList satirlar;
    // Without ORDER BY, SQLite promises no row order, and two dumps of an unchanged table could
    // differ.
    for (auto c = d.query(s("SELECT * FROM %1 ORDER BY rowid").arg(db::quoteIdentifier(s(tablo)))); c.next();) {
      QStringList v;
      for (int i = 0; i < c.columnCount(); ++i) v << c.value(i).toString();
      satirlar << v.join(u'|');
    }
    return satirlar;
  }
};


// Each save must change both tables against the set-up, or the test without a refusal fails: here
// ANKARA becomes ANKARA İLİ and SİNCAN is a new district.
const IkiTabloluKayit kKayitlar[] = {
    {"IllerVeIlceler", "Qoz_Ilce_Tablo", "Qoz_Il_Tablo",
     [](TanimTablosuTest& t) {
       auto& f = static_cast<IkiTabloluKayitTest&>(t);
       mvx::grid::Sheet iller(2, 2), ilceler(1, 4);
       iller.setTexts(1, 1, {s("6"), s("ANKARA İLİ")});
       iller.setTexts(2, 1, {s("35"), s("İZMİR İLİ")});
       ilceler.setTexts(1, 1, {s("4"), s("SİNCAN"), QString(), QString()});
       SabitTanimlar::IlVeIlceleriKaydet(f.sabitDb(), iller, ilceler, 1);
     }},
    {"TazminatKalemleriVeUnvanDegerleri", "Sabit_UnvanTazminat_Bilgileri", "Sabit_Tazminat_Isimleri",
     [](TanimTablosuTest& t) {
       auto& f = static_cast<IkiTabloluKayitTest&>(t);
       // Items 3 and 4 trade rows: their per-title values follow them.
       SabitTanimlar::TazminatKalemleri k = SabitTanimlar::TazminatKalemleriniOku(f.bordroDb(), 1);
       // Indexes 2 and 3 are items 3 and 4. The rename comes after the swap, so it falls on the
       // former item 4, now third.
       std::swap(k[2], k[3]);
       k[2].ad = s("YENİ ADI");
       SabitTanimlar::TazminatKalemleriniYaz(f.bordroDb(), 1, k);
     }},
};

TEST_P(IkiTabloluKayitTest, ARefusalInTheSecondTableLeavesTheFirstAsItWas) {
  const IkiTabloluKayit& k = GetParam();
  const bool sabitte = QString::fromLatin1(k.birinciTablo).startsWith(u"Qoz_");
  const db::Database& d = sabitte ? sabit() : bordro();
  if (!sabitte) {
    // The result is dropped: the call is made for the rows it leaves, and before the dump, because
    // the save under test makes the same call.
    SabitTanimlar::TazminatKalemleriniOku(bordro(), 1);  // the month's five standard items
    // A value under item 3 gives the trade something to move in the second table, where the
    // refusal waits.
    bordro().execute(s("INSERT INTO Sabit_UnvanTazminat_Bilgileri (Sb_Ay, Sb_Unvan, Sb_Taz_Sira, Sb_Derece, Sb_Puan, "
                       "Sb_Oran, Sb_Tutar) VALUES (1, 'ÖĞRETMEN', 3, 1, 0, 40, 0)"));
  }
  // Dumped after the seeding and before the block, so that any difference later comes from the
  // save.
  const QStringList birinci = dokumu(d, k.birinciTablo), ikinci = dokumu(d, k.ikinciTablo);
  engelle(d, k.ikinciTablo);
  EXPECT_ANY_THROW(k.yap(*this));
  EXPECT_EQ(dokumu(d, k.birinciTablo), birinci);
  EXPECT_EQ(dokumu(d, k.ikinciTablo), ikinci);
}

// The counterpart of the refusal test: it proves that the save reaches both tables, without which
// unchanged dumps there would prove little.
TEST_P(IkiTabloluKayitTest, WithoutARefusalBothTablesAreWritten) {
  const IkiTabloluKayit& k = GetParam();
  const bool sabitte = QString::fromLatin1(k.birinciTablo).startsWith(u"Qoz_");
  const db::Database& d = sabitte ? sabit() : bordro();
  if (!sabitte) {
    SabitTanimlar::TazminatKalemleriniOku(bordro(), 1);
    bordro().execute(s("INSERT INTO Sabit_UnvanTazminat_Bilgileri (Sb_Ay, Sb_Unvan, Sb_Taz_Sira, Sb_Derece, Sb_Puan, "
                       "Sb_Oran, Sb_Tutar) VALUES (1, 'ÖĞRETMEN', 3, 1, 0, 40, 0)"));
  }
  const QStringList birinci = dokumu(d, k.birinciTablo), ikinci = dokumu(d, k.ikinciTablo);
  k.yap(*this);
  EXPECT_NE(dokumu(d, k.birinciTablo), birinci);
  EXPECT_NE(dokumu(d, k.ikinciTablo), ikinci);
}

INSTANTIATE_TEST_SUITE_P(Kayitlar, IkiTabloluKayitTest, ::testing::ValuesIn(kKayitlar),
                         [](const auto& i) { return std::string(i.param.ad); });

}  // namespace
