// Saving a month's constants and copying them into other months, difference periods included.

#include <gtest/gtest.h>

#include "SabitFixture.h"
#include "constants/SabitKaydet.h"
#include "platform/db/DbError.h"

namespace {

using namespace Sabitler;
using sabit_test::SabitFixture;
using sabit_test::p;
using sabit_test::s;
namespace db = mvx::db;


class SabitKaydetTest : public SabitFixture {
 protected:
  // What the constants screen holds for the active month.
  AySabitleri ekran(int tohum) const {
    // The seed changes the record and the housing amount, so screens made from different seeds can
    // be told apart. The shared contract bands, the ministry code and the indicators stay unset;
    // tests that need them fill them in.
    AySabitleri d;
    d.kayit = doluKayit(1, tohum);
    d.sutunlar = SgkFormuSutunlari();
    d.mutemet = MutemetYuklemesi(bordro(), qint32(d.kayit.Sb_MutemetPersonelNo.wholePart()), 1, {});
    d.vergiDilimleri = {{p(0), p(110000), p(15)}, {p(110000.01), p(0), p(20)}};
    d.lojmanTazminatlari = {{1, p(0), p(1100), p(50 + tohum)}};
    d.emekliTazminatOranlari = {{1, p(8400), p(999999), p(240)}, {7, p(0), p(2199), p(40)}};
    d.ozelKesintiler = {{1, s("LOJMAN"), p(10)}};
    d.digerKesintiAdlari = {{1, s("K1"), s("Kantin")}};
    return d;
  }
};

TEST_F(SabitKaydetTest, SavingANewMonthAddsItsRowWithTheFlagsOffAndAgainKeepsThem) {
  AySabitleri d = ekran(1);
  d.sutunlar << s("Sb_Ay_Onay");  // even when a screen names a flag, a new row starts with it off
  d.kayit.Sb_Ay_Onay = true;
  EXPECT_TRUE(AySabitleriniKaydet(bordro(), sabit(), 1, 3, d).yeniSatir);
  auto k = SabitBilgileriOku(bordro(), 3);
  ASSERT_TRUE(k);
  EXPECT_FALSE(k->Sb_Ay_Onay || k->Sb_EkDers_Onay || k->Sb_Fark_Onay || k->Sb_Terfii_Onay);
  EXPECT_EQ(k->Sb_SGKAsgariUcret, d.kayit.Sb_SGKAsgariUcret);
  EXPECT_EQ(GelirVergisiDilimleriOku(bordro(), 3).size(), 2u);
  EXPECT_EQ(OzelKesintilerOku(bordro(), 3).size(), 1u);
  EXPECT_EQ(DigerKesintiAdlariOku(bordro(), 3).size(), 1u);

  // A flag switched on outside the screen must outlive the next save, which updates the existing
  // row instead of adding one. The new-row rule that turns flags off must not apply here.
  bordro().execute(s("UPDATE Sabit_Bilgiler SET Sb_Fark_Onay = -1 WHERE Sb_Ay = 3"));
  d.sutunlar.removeAll(s("Sb_Ay_Onay"));
  EXPECT_FALSE(AySabitleriniKaydet(bordro(), sabit(), 1, 3, d).yeniSatir);
  EXPECT_TRUE(SabitBilgileriOku(bordro(), 3)->Sb_Fark_Onay);
}

TEST_F(SabitKaydetTest, SharedBandsAreLeftWhenNeverLoadedAndTheMinistryCodeIsBound) {
  // One band is stored beforehand. The first save carries no band list and must leave it alone,
  // while the second carries two and replaces it, giving 2 rows and not 3.
  SozlesmeYilOranlariYaz(sabit(), {{1, 0, 5, 1.5}});
  AySabitleri d = ekran(2);
  AySabitleriniKaydet(bordro(), sabit(), 1, 1, d);
  EXPECT_EQ(SozlesmeYilOranlariOku(sabit()).size(), 1u);

  d.sozlesmeYilOranlari = std::vector<SozlesmeYilOrani>{{1, 0, 3, 1}, {2, 3, 9, 2}};
  // The quote would break a statement built by joining text, so its arrival in the table shows
  // that the value is bound. The outer blanks are trimmed on the way.
  d.mebsisNo = s(" 12'34 ");
  d.kurum = AyGorunumuOku(bordro(), sabit(), 2, 1).kurum;  // the institution as the screen loaded it
  AySabitleriniKaydet(bordro(), sabit(), 2, 1, d);
  EXPECT_EQ(SozlesmeYilOranlariOku(sabit()).size(), 2u);
  EXPECT_EQ(sabit().lookup(s("SELECT OkulMebsisNo FROM Okullar WHERE OkulNo = 2")).toString(), s("12'34"));
  // The earlier save for institution 1 carried no code, and the later one was for institution 2,
  // so this one stays Null.
  EXPECT_TRUE(sabit().lookup(s("SELECT OkulMebsisNo FROM Okullar WHERE OkulNo = 1")).isNull());
}

// The ministry code is written by the institution's number only while the institution loaded is
// still under it: another user's cancellation moved it, so nothing lands on the number's new
// holder (nor is the code written without the load at all).
TEST_F(SabitKaydetTest, TheMinistryCodeIsNotWrittenUnderANumberThatMovedSinceTheLoad) {
  const AyGorunumu yuklenen = AyGorunumuOku(bordro(), sabit(), 2, 1);
  ASSERT_EQ(yuklenen.kurum.kurumlar.size(), 1);
  {
    // The other copy cancels institution 1: institution 2 moves to 1, 3 to 2.
    Numaralama::KurumBirimi is(sabit());
    // The delete comes first so that number 1 is free when the remaining institutions move down by
    // one.
    sabit().execute(s("DELETE FROM Okullar WHERE OkulNo = 1"));
    sabit().execute(s("UPDATE Okullar SET OkulNo = OkulNo - 1 WHERE OkulNo > 1"));
    Numaralama::Yukselt(sabit());
    is.commit();
  }
  // Read after the move, so this is the code of the institution that used to be number 3 and now
  // holds number 2. The refused save must not change it.
  const QVariant once = sabit().lookup(s("SELECT OkulMebsisNo FROM Okullar WHERE OkulNo = 2"));
  AySabitleri d = ekran(2);
  d.mebsisNo = s("999");
  d.kurum = yuklenen.kurum;
  // The exception is caught by hand because its text matters too: it has to tell the user that the
  // institution loaded as 2 is now number 1.
  try {
    AySabitleriniKaydet(bordro(), sabit(), 2, 1, d);
    ADD_FAILURE() << "written";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(s("kurumu şimdi 1 numarada"))) << e.mesaj().toStdString();
  }
  EXPECT_EQ(sabit().lookup(s("SELECT OkulMebsisNo FROM Okullar WHERE OkulNo = 2")), once);
  // Without a loaded institution there is nothing to check the number against, so a save that
  // carries a code is refused as well.
  d.kurum = {};
  EXPECT_THROW(AySabitleriniKaydet(bordro(), sabit(), 2, 1, d), IsHatasi);
}

TEST_F(SabitKaydetTest, AFailingSaveKeepsNothingOfThePayrollDatabase) {
  AySabitleriniKaydet(bordro(), sabit(), 1, 1, ekran(3));
  const QStringList satir = satirDokumu(bordro(), 1);
  const QStringList dilimler = tabloDokumu(bordro(), s("Sabit_Gelir_Vergisi_Dilimleri"), 1);
  // Blocking a single table makes the save fail partway, and the row and the tax bands must then
  // be as they were. Seed 8 gives a record unlike that of seed 3, so a row kept from the failed
  // save would show in the dump.
  yazmayiEngelle(bordro(), s("Sabit_Diger_Kesinti_Isimleri"));
  EXPECT_THROW(AySabitleriniKaydet(bordro(), sabit(), 1, 1, ekran(8)), db::DbError);
  EXPECT_EQ(satirDokumu(bordro(), 1), satir);
  EXPECT_EQ(tabloDokumu(bordro(), s("Sabit_Gelir_Vergisi_Dilimleri"), 1), dilimler);
}

TEST_F(SabitKaydetTest, CopyToMonthsWritesEachTargetAndSkipsTheSource) {
  // This row is in the source month's table and not in the screen's data, so finding it in the
  // targets shows that compensation names are copied from the database.
  bordro().execute(
      s("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Tazminat_Adi) VALUES (1, 1, 'Ö.H.')"));
  AySabitleri d = ekran(4);
  GostergeTablosu g{};
  g[0][0] = 1500;
  d.gostergeler = g;
  // The targets are given out of order, and the report lists them ascending: 1, 3, 13, 30. The
  // source month is reported as skipped, and month 30, which is out of range, becomes an error
  // entry instead of an exception that would stop the others.
  const AktarimRaporu r = AylaraAktar(bordro(), 1, {13, 3, 1, 30}, d);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].hedef, 1);
  EXPECT_EQ(r[0].durum, HedefDurumu::Atlandi);
  EXPECT_EQ(r[1].hedef, 3);
  EXPECT_EQ(r[1].durum, HedefDurumu::Yapildi);
  EXPECT_EQ(r[2].hedef, 13);
  EXPECT_EQ(r[2].durum, HedefDurumu::Yapildi);
  EXPECT_EQ(r[3].durum, HedefDurumu::Hata);
  EXPECT_FALSE(r[3].aciklama.isEmpty());
  for (int ay : {3, 13}) {
    const auto k = SabitBilgileriOku(bordro(), ay);
    ASSERT_TRUE(k) << ay;
    EXPECT_EQ(k->Sb_Maas_Katsayisi, d.kayit.Sb_Maas_Katsayisi);
    EXPECT_FALSE(k->Sb_Ay_Onay);
    EXPECT_EQ(GelirVergisiDilimleriOku(bordro(), ay).size(), 2u);
    EXPECT_EQ(LojmanTazminatlariOku(bordro(), ay), d.lojmanTazminatlari);
    EXPECT_EQ(EmekliTazminatOranlariOku(bordro(), ay).size(), 2u);
    EXPECT_EQ(GostergeleriOku(bordro(), ay), g);
    EXPECT_EQ(tabloDokumu(bordro(), s("Sabit_Tazminat_Isimleri"), ay).size(), 1);
    // Special deductions and other-deduction names stay with the month they were saved for.
    EXPECT_TRUE(OzelKesintilerOku(bordro(), ay).empty());
    EXPECT_TRUE(DigerKesintiAdlariOku(bordro(), ay).empty());
  }
  // The copied constants come from the screen's data, so the source month needs no row of its own
  // and is not given one.
  EXPECT_FALSE(SabitBilgileriVarMi(bordro(), 1));
}

TEST_F(SabitKaydetTest, AFailingMonthIsLeftAsItWasAndTheOthersAreCopied) {
  // Month 14 is saved first so that there is an earlier state for the failed copy to return to.
  AySabitleriniKaydet(bordro(), sabit(), 1, 14, ekran(5));
  const QStringList satir14 = satirDokumu(bordro(), 14);
  const QStringList lojman14 = tabloDokumu(bordro(), s("Sabit_Lojman_Tazminatlari"), 14);
  // The housing bands of month 14 cannot be written: its copy fails after its row was updated.
  bordro().executeScript(
      s("CREATE TRIGGER engel BEFORE INSERT ON Sabit_Lojman_Tazminatlari WHEN NEW.Sb_Ay = 14 "
        "BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
  // The failing month stands between two good ones: 2 must keep its copy after the failure, and 15
  // must still be reached. Each month therefore succeeds or is undone on its own.
  const AktarimRaporu r = AylaraAktar(bordro(), 1, {2, 14, 15}, ekran(6));
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].durum, HedefDurumu::Yapildi);
  EXPECT_EQ(r[1].durum, HedefDurumu::Hata);
  EXPECT_FALSE(r[1].aciklama.isEmpty());
  EXPECT_EQ(r[2].durum, HedefDurumu::Yapildi);
  EXPECT_EQ(satirDokumu(bordro(), 14), satir14);
  EXPECT_EQ(tabloDokumu(bordro(), s("Sabit_Lojman_Tazminatlari"), 14), lojman14);
  EXPECT_TRUE(SabitBilgileriVarMi(bordro(), 2));
  EXPECT_TRUE(SabitBilgileriVarMi(bordro(), 15));
}

}  // namespace
