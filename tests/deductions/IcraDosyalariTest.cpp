// A person's garnishment and alimony files: the ratio as typed, the IBAN as stored, the one slot
// rule, the alimony split, the load with the month's deducted amounts, the save as one unit of work
// and the delete by file number, and the single-file calculator.
#include "support/Fikstur.h"
#include "KesintiVerisi.h"

#include "common/Hata.h"
#include "deductions/IcraDosyalari.h"
#include "support/BaskaKullanici.h"
#include "support/DbDump.h"
#include "common/NumaraKusagi.h"

#include <gtest/gtest.h>

namespace icradosyalari_testleri {

using namespace Icra;
using mvx::test::tlTr;
using mvx::test::tlv;

// OranCoz has three outcomes: a ratio, the empty ratio for blank text or "0/0", and nullopt for
// text that is refused. "0/4" and "1/0" are refused because a zero is accepted only on both sides
// together.
TEST(IcraOrani, TypedRatiosAreWholeNumbersWithTheNumeratorAtMostTheDenominator) {
  const struct {
    const char* metin;
    std::optional<Oran> oran;
  } durumlar[] = {
      {"1/3", Oran{1, 3}},   {"1/10", Oran{1, 10}}, {"", Oran{}},        {"0/0", Oran{}},      {"  ", Oran{}},
      {" 2 / 5 ", Oran{2, 5}}, {"4/4", Oran{4, 4}},  {"12/4", std::nullopt}, {"1/", std::nullopt}, {"/4", std::nullopt},
      {"a/4", std::nullopt}, {"1/0", std::nullopt}, {"0/4", std::nullopt}, {"1,5/4", std::nullopt}, {"1/4/2", std::nullopt},
      {"-1/4", std::nullopt}};
  // Comparing the optionals keeps "no ratio typed" (a default Oran) apart from "wrongly typed"
  // (nullopt); a test for a value alone would not check which ratio was read.
  for (const auto& d : durumlar) EXPECT_EQ(OranCoz(QString::fromUtf8(d.metin)), d.oran) << d.metin;
  EXPECT_EQ(OranMetni({1, 4}), "1/4");
  // The empty ratio is written as "0/0", which OranCoz reads back as empty, so showing and
  // rereading a file without a ratio does not turn it into an error.
  EXPECT_EQ(OranMetni({}), "0/0");
  EXPECT_EQ(kOranHatasi, "Kesinti oranı 1/4 biçiminde girilmelidir.");
}

// The creditor's IBAN is kept in the one form of an IBAN, "TR" and 24 digits, typed with its "TR"
// or after the entry's own "TR" column (it was kept without its "TR").
TEST(IcraIban, TheStoredFormIsTrAnd24DigitsWhetherTypedWithItsTrOrAfterIt) {
  // IbanDuzelt only normalises and does not check the length: twelve digits after "12" still get
  // their "TR". Text that is neither digits nor "TR" with digits is just trimmed, and even its
  // lower case stays, so "tr33-44" comes back as typed.
  const struct {
    const char* yazilan;
    const char* saklanan;
  } durumlar[] = {
      {"tr05 0001 0001 2300 0000 1111 11", "TR050001000123000000111111"},
      {"05 0001 0001 2300 0000 1111 11", "TR050001000123000000111111"},
      {" TR050001000123000000111111 ", "TR050001000123000000111111"},
      {"12 0001 0000 0000", "TR12000100000000"},  // digits alone: the "TR" the entry shows is theirs
      {" tr33-44 ", "tr33-44"},                   // no IBAN: refused at the save, kept trimmed
      {"   ", ""},
  };
  for (const auto& d : durumlar) EXPECT_EQ(IbanDuzelt(QString::fromUtf8(d.yazilan)), d.saklanan) << d.yazilan;
  // The entry shows the number without "TR" because its own column shows it. IbanDuzelt puts the
  // "TR" back in front of bare digits, so the two functions undo each other for a full IBAN.
  EXPECT_EQ(IbanGirisMetni(QStringLiteral("TR050001000123000000111111")), "050001000123000000111111");
}

// Builds a file from the fields the calculations use; the rest keep the defaults of Dosya. Amounts
// are in Turkish notation, so "1.000" is one thousand and "333,33" has a decimal comma.
Dosya dosya(const QString& tip, bool secili, const char* toplam, const char* kesilen, const char* taahhut = "0") {
  Dosya d;
  d.tip = tip;
  d.secili = secili;
  d.toplamTutar = tlTr(toplam);
  d.toplamKesilen = tlTr(kesilen);
  d.taahhut = tlTr(taahhut);
  return d;
}

TEST(IcraSlotlari, OnlyTheFirstSixActiveGarnishmentFilesStillOwedHaveASlot) {
  // The list mixes the reasons for having no slot: unticked, paid in full (500 of 500), alimony,
  // and coming after six others. The skipped files sit between the counted ones to show that they
  // use up no slot number.
  const QList<Dosya> dosyalar{
      dosya(kIcra, true, "1000", "200"),   // 1
      dosya(kIcra, false, "1000", "0"),    // inactive
      dosya(kIcra, true, "500", "500"),    // finished but left active
      dosya(kNafaka, true, "0", "0", "300"),
      dosya(kIcra, true, "900", "0"),      // 2
      dosya(kIcra, true, "900", "0"),      // 3
      dosya(kIcra, true, "900", "0"),      // 4
      dosya(kIcra, true, "900", "0"),      // 5
      dosya(kIcra, true, "900", "0"),      // 6
      dosya(kIcra, true, "900", "0"),      // the seventh owed: none
  };
  // The result runs parallel to the input, with 0 for a file without a slot. The fifth entry gets
  // slot 2, as the three before it take none, and the tenth gets 0 because slot 6 is already
  // given.
  EXPECT_EQ(Slotlar(dosyalar), (QList<int>{1, 0, 0, 0, 2, 3, 4, 5, 6, 0}));
}

TEST(NafakaPaylari, TheDeductedAlimonyIsSplitByTheMonthlyAmountsAndTheLastTakesTheRest) {
  // Makes one ticked alimony file per monthly amount and returns the shares as text with two
  // decimals, so that rounding to the kuruş shows in the comparison.
  auto paylar = [](const char* nafaka, std::initializer_list<const char*> aylik) {
    QList<Dosya> d;
    for (const char* a : aylik) d << dosya(kNafaka, true, "0", "0", a);
    QStringList s;
    for (const Para& p : NafakaPaylari(tlTr(nafaka), d)) s << p.toRegionalText(2, false);
    return s;
  };
  EXPECT_EQ(paylar("500", {"300", "200"}), (QStringList{"300,00", "200,00"}));
  // The monthly amounts add up to 500, so the shares are 250 × 300 / 500 = 150 and 250 × 200 / 500
  // = 100.
  EXPECT_EQ(paylar("250", {"300", "200"}), (QStringList{"150,00", "100,00"})) << "half a month deducted";
  // A third of 100 rounds to 33,33. The last file takes 100 − 66,66 = 33,34, so the shares add up
  // to exactly what was deducted.
  EXPECT_EQ(paylar("100", {"1", "1", "1"}), (QStringList{"33,33", "33,33", "33,34"}));
  // With monthly amounts of zero there is no proportion to divide by: the first share is zero and
  // the last file still takes the whole rest, so no deducted money is lost.
  EXPECT_EQ(paylar("100", {"0", "0"}), (QStringList{"0,00", "100,00"}));
  EXPECT_TRUE(paylar("100", {}).isEmpty());
}

TEST(IcraHesaplayici, InstalmentsAndTheMonthlyAmountFollowEachOther) {
  // 1000 / 300 is 3,33, which rounds to 3 instalments.
  EXPECT_EQ(TaksitSayisi(tlTr("1000"), tlTr("300")), 3);
  EXPECT_EQ(TaksitSayisi(tlTr("1000"), tlTr("400")), 2) << "2,5 rounds half to even";
  // A zero monthly amount gives 0 instalments instead of a division by zero; the reverse
  // calculation below treats a count of zero in the same way.
  EXPECT_EQ(TaksitSayisi(tlTr("1000"), tlTr("0")), 0);
  // Rounded to the kuruş, so three instalments make 999,99; the calculator does not spread the
  // missing 0,01.
  EXPECT_EQ(AylikTutar(tlTr("1000"), 3), tlTr("333,33"));
  EXPECT_EQ(AylikTutar(tlTr("1000"), 0), Para());
  EXPECT_EQ(AylikTutar(tlTr("0"), 5), Para());
}

// Adds person 7 to the payroll data of the base class. The tests put in the files themselves, then
// load with KisiBilgileriniOku, change the lists and save with Kaydet, which needs the loaded
// state (saklanan) back.
class IcraKaydi : public mvx::test::KesintiVerisi {
 protected:
  void SetUp() override {
    KesintiVerisi::SetUp();
    kisiEkle(7, QStringLiteral("AYŞE"), QStringLiteral("YILMAZ"), {{"Per_TcKimlikNo", "12345678901"}});
  }
  // Dumps the stored files of person 7 for a month, one line per file in file number order. IFNULL
  // makes a missing IBAN or tax number read "NULL", so it differs from a stored empty text; the
  // ratio columns have no such mark and a missing ratio shows as nothing.
  QString dosyaDokumu(int ay = 1) const {
    QStringList s;
    for (mvx::db::Cursor c = bordro().query(
             QStringLiteral("SELECT Per_Icra_No, Per_icraTipi, Per_secili, Per_Icra_Dairesi, Per_KesilecekOran1, "
                            "Per_KesilecekOran2, IFNULL(Per_icraibanno, 'NULL'), IFNULL(Per_icravergino, 'NULL'), "
                            "Per_Taahhut_Tutari FROM Personel_Icra WHERE Per_Sira_No = 7 AND Per_Ay = ? ORDER BY Per_Icra_No"),
             {ay});
         c.next();) {
      QStringList satir;
      // The bound must match the nine columns selected above; a column added to the query needs it
      // raised.
      for (int i = 0; i < 9; ++i) satir << c.value(i).toString();
      s << satir.join(u'|');
    }
    return s.join(u'\n');
  }
};

TEST_F(IcraKaydi, ASaveRenumbersGarnishmentFirstStoresRatiosAndIbansAndLeavesEmptyRowsOut) {
  // The numbers 1, 3 and 7 have gaps and the alimony file stands between the two garnishment
  // files, so the new numbering by kind shows in the dump.
  icraEkle(7, 1, 1, kIcra, true, {{"Per_Icra_Dairesi", "ANKARA 1. İCRA"}});
  icraEkle(7, 1, 3, kNafaka, true, {{"Per_Icra_Dairesi", "ANKARA AİLE"}, {"Per_Taahhut_Tutari", tlv("400")}});
  icraEkle(7, 1, 7, kIcra, false, {{"Per_Icra_Dairesi", "İSTANBUL 2. İCRA"}});
  KisiBilgileri b = KisiBilgileriniOku(bordro(), 7, 1);
  // These are assertions that stop the test, because the lines below index into both lists.
  ASSERT_EQ(b.icra.size(), 2);
  ASSERT_EQ(b.nafaka.size(), 1);
  EXPECT_TRUE(b.kisiVar);
  EXPECT_EQ(b.adSoyad, "AYŞE YILMAZ");
  EXPECT_EQ(b.tcKimlikNo, "12345678901");

  // The optional is dereferenced directly, which is valid here because "1/3" is a ratio OranCoz
  // accepts.
  b.icra[0].oran = *OranCoz(QStringLiteral("1/3"));
  b.icra[0].toplamTutar = tlTr("6.000");
  b.icra[0].toplamKesilen = tlTr("1.000");
  b.icra[0].taahhut = tlTr("500");
  b.icra[0].iban = QStringLiteral("tr05 0001 0001 2300 0000 1111 11");
  b.icra[1].oran = *OranCoz(QStringLiteral("1/10"));
  // A tax number of blanks must be stored as NULL, not as an empty text; the dump below shows the
  // difference.
  b.icra[1].vergiNo = QStringLiteral("  ");
  b.icra << Dosya{};  // an empty row: not stored
  b.icra.last().tip = kIcra;
  // A kind and a tick do not make a row worth storing; without any other data it still counts as
  // empty.
  b.icra.last().secili = true;
  Dosya bosOranli;  // "0/0" and nothing else: still empty
  bosOranli.tip = kIcra;
  b.icra << bosOranli;
  // b.saklanan is the state found at the load, against which the save detects changes by others.
  // The last argument is the question to ask in that case; it is left empty, as nobody else writes
  // here.
  const KayitSonucu sonuc = Kaydet(bordro(), 7, 1, b.icra, b.nafaka, b.nafakaBilgisi, b.saklanan, {});
  ASSERT_TRUE(sonuc.kaydedildi);
  const Toplamlar& t = sonuc.toplamlar;
  // File 7 has become 2 and the alimony file 3 has stayed 3, now because it follows two
  // garnishment files. The two empty rows have left neither a line nor a gap in the numbers.
  EXPECT_EQ(dosyaDokumu(), "1|İcra|1|ANKARA 1. İCRA|1|3|TR050001000123000000111111|NULL|500\n"
                           "2|İcra|0|İSTANBUL 2. İCRA|1|10|NULL|NULL|0\n"
                           "3|Nafaka|1|ANKARA AİLE|||NULL|NULL|400");
  EXPECT_EQ(t.icraToplam, tlTr("6.000"));
  EXPECT_EQ(t.icraOdenen, tlTr("1.000"));
  // The monthly amounts are summed by kind: 500 from the garnishment files here, the 400 of the
  // alimony file in t.nafaka.
  EXPECT_EQ(t.icraTaahhut, tlTr("500"));
  EXPECT_EQ(t.nafaka, tlTr("400"));
  // The person's row carries the sums (every file counts, active or not).
  mvx::db::Cursor c = bordro().query(QStringLiteral(
      "SELECT Per_Icra_Top, Per_Icra_Odenen, Per_Icra, Per_Nafaka FROM Personel_Genel WHERE Per_Sira_No = 7 AND Per_Ay = 1"));
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toDouble(), 6000);
  EXPECT_EQ(c.value(1).toDouble(), 1000);
  EXPECT_EQ(c.value(2).toDouble(), 500);
  EXPECT_EQ(c.value(3).toDouble(), 400);
  // An empty ratio loads back as "0/0".
  const KisiBilgileri geri = KisiBilgileriniOku(bordro(), 7, 1);
  // The alimony file never had a ratio, so this covers missing columns as well as the text form.
  EXPECT_EQ(OranMetni(geri.nafaka.at(0).oran), "0/0");
  EXPECT_EQ(geri.icra.at(0).iban, "TR050001000123000000111111");
}

// Files typed for a number that held nobody in the month when the entry loaded it (9 in January):
// saved while it still holds nobody and no number moved; a person since given that number keeps
// his files (nothing written, satirYok); after a renumbering, the save is refused.
TEST_F(IcraKaydi, FilesOfANumberWithoutAMonthRowAreSavedOnlyWhileTheNumberHoldsNobody) {
  // What another user does between the load and the save: nothing, gives number 9 to a person, or
  // renumbers.
  enum class Sonra { Hicbiri, KisiGeldi, NumaralarKaydi };
  for (const Sonra sonra : {Sonra::Hicbiri, Sonra::KisiGeldi, Sonra::NumaralarKaydi}) {
    SCOPED_TRACE(int(sonra));
    // The passes share one database, so the files and the person 9 of the previous pass are
    // removed first. The raised user_version is not put back, which is why the renumbering comes
    // last.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Icra"));
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 9"));
    // Must be loaded before the other user acts: b then records that number 9 held nobody, and the
    // save checks the database against that.
    KisiBilgileri b = KisiBilgileriniOku(bordro(), 9, 1);
    ASSERT_FALSE(b.kisiVar);
    b.icra << dosya(kIcra, true, "1.000", "0");
    b.icra.last().daire = QStringLiteral("ANKARA 1. İCRA");
    {
      // The second connection lives only in this block, so it is gone before the save starts.
      mvx::test::BaskaKullanici a(bordro());
      if (sonra == Sonra::KisiGeldi) {
        // The new person gets a file of his own with 250, not 1.000, so that the amount found
        // after the save tells whose file it is.
        mvx::test::Fikstur(a.db()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad) "
                                                          "VALUES (9, 1, 'HASAN', 'TAŞ')"));
        mvx::test::Fikstur(a.db()).execute(QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, "
                                                          "Per_icraTipi, Per_secili, Per_Toplam_Tutar) VALUES (9, 1, 1, ?, '1', 250)"),
                                           {kIcra});
      }
      if (sonra == Sonra::NumaralarKaydi)
        a.db().execute(QStringLiteral("PRAGMA user_version = %1").arg(Numaralama::Kusak(a.db()) + 1));
    }
    // Taken after the other user's changes, so a later difference can come only from the save.
    const QString once = mvx::test::veritabaniDokumu(bordro());
    if (sonra == Sonra::NumaralarKaydi) {
      // A renumbering raises an exception of its own instead of returning a result: the number may
      // now mean somebody else, so the save cannot go on with it.
      EXPECT_THROW(Kaydet(bordro(), 9, 1, b.icra, b.nafaka, b.nafakaBilgisi, b.saklanan, {}), Numaralama::NumaraKaydi);
      EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), once);
      continue;
    }
    const KayitSonucu sonuc = Kaydet(bordro(), 9, 1, b.icra, b.nafaka, b.nafakaBilgisi, b.saklanan, {});
    const QList<Dosya> saklanan = DosyalariOku(bordro(), 9, 1);
    // One file is expected in both remaining cases, the typed one or the new person's, so the
    // count alone proves nothing and the total decides.
    ASSERT_EQ(saklanan.size(), 1);
    if (sonra == Sonra::Hicbiri) {
      EXPECT_TRUE(sonuc.kaydedildi);
      EXPECT_EQ(saklanan[0].toplamTutar, tlTr("1.000"));
    } else {
      EXPECT_FALSE(sonuc.kaydedildi);
      // satirYok tells the caller why nothing was saved, apart from a refusal by the user's own
      // answer.
      EXPECT_TRUE(sonuc.satirYok);
      EXPECT_EQ(saklanan[0].toplamTutar, tlTr("250")) << "HASAN TAŞ's own file";
      EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), once);
    }
  }
}

TEST_F(IcraKaydi, TheAlimonyFrameIsStoredOnTheMonthRowAndLoadedBack) {
  // The standard payroll database as the templates make it: no column added by hand.
  icraEkle(7, 1, 1, kNafaka, true, {{"Per_Icra_Dairesi", "ANKARA AİLE"}, {"Per_Taahhut_Tutari", tlv("400")}});
  KisiBilgileri b = KisiBilgileriniOku(bordro(), 7, 1);
  // The code has blanks around it to show the trimming, and the amount is left at zero although
  // the file carries 400: the amount loaded back follows the files, not this field.
  b.nafakaBilgisi = {QStringLiteral(" 123456 "), QStringLiteral("ANKARA 3. AİLE"), QStringLiteral("2024/77"),
                     QStringLiteral("06.01"), Para()};
  ASSERT_TRUE(Kaydet(bordro(), 7, 1, b.icra, b.nafaka, b.nafakaBilgisi, b.saklanan, {}).kaydedildi);
  const KisiBilgileri geri = KisiBilgileriniOku(bordro(), 7, 1);
  EXPECT_EQ(geri.nafakaBilgisi.daireKodu, "123456");
  EXPECT_EQ(geri.nafakaBilgisi.daire, "ANKARA 3. AİLE");
  EXPECT_EQ(geri.nafakaBilgisi.dosyaNo, "2024/77");
  EXPECT_EQ(geri.nafakaBilgisi.karsiSaymanlik, "06.01");
  EXPECT_EQ(geri.nafakaBilgisi.tutar, tlTr("400"));  // the sum of the alimony files
}

TEST_F(IcraKaydi, AFailedSaveLeavesTheStoredFilesAndTheRowAsTheyWere) {
  icraEkle(7, 1, 1, kIcra, true, {{"Per_Icra_Dairesi", "ANKARA 1. İCRA"}, {"Per_Toplam_Tutar", tlv("900")}});
  const QString once = dosyaDokumu();
  // The trigger blocks the person's month row but not Personel_Icra. The file rows could therefore
  // be written, and must be rolled back together with the failed row.
  bordro().execute(QStringLiteral("CREATE TRIGGER kilit BEFORE UPDATE ON Personel_Genel BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
  KisiBilgileri b = KisiBilgileriniOku(bordro(), 7, 1);
  b.icra[0].daire = QStringLiteral("DEĞİŞTİ");
  try {
    Kaydet(bordro(), 7, 1, b.icra, b.nafaka, b.nafakaBilgisi, b.saklanan, {});
    FAIL() << "the save must fail";
  } catch (const IsHatasi& e) {
    // The exception names the routine that failed, so an error during the save can be told from
    // one raised elsewhere.
    EXPECT_EQ(e.rutin(), "frmIcraGirisi:CmdSave_Click");
  }
  // The old office name is still there, so neither the deletion nor the rewriting of the files has
  // outlived the failure.
  EXPECT_EQ(dosyaDokumu(), once);
}

// User A (a second connection) added a 55.000 TL file while user B's entry showed one file; B
// corrects his file and saves. B is asked: No keeps A's file and writes nothing, Yes writes B's
// files. A change by A of something B's save does not write asks nothing.
TEST_F(IcraKaydi, AnotherUsersFileIsNeverLostWithoutAQuestion) {
  // Runs the same conflict once with the answer No and once with Yes; the files are cleared at the
  // start of each pass so that the second does not see the first one's rows.
  for (const bool evet : {false, true}) {
    SCOPED_TRACE(evet);
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Icra"));
    icraEkle(7, 1, 1, kIcra, true, {{"Per_Icra_Dairesi", "ANKARA 1. İCRA"}, {"Per_Toplam_Tutar", tlv("900")}});
    // B's view is fixed here, before A inserts file 2; b.saklanan therefore knows one file while
    // the database soon holds two.
    KisiBilgileri b = KisiBilgileriniOku(bordro(), 7, 1);
    {
      mvx::test::BaskaKullanici a(bordro());
      mvx::test::Fikstur(a.db()).execute(QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, Per_icraTipi, "
                                    "Per_secili, Per_Icra_Dairesi, Per_Toplam_Tutar) VALUES (7, 1, 2, ?, '1', "
                                    "'İZMİR 3. İCRA', 55000)"),
                     {kIcra});
    }
    b.icra[0].toplamTutar = tlTr("950");
    int soruldu = 0;
    // The callback stands for the question box: it counts how often it is asked, and its result
    // decides whether the save goes on.
    const KayitSonucu sonuc = Kaydet(bordro(), 7, 1, b.icra, b.nafaka, b.nafakaBilgisi, b.saklanan, [&] {
      ++soruldu;
      return evet;
    });
    // Asked once with either answer; a question per differing file or a repeat after Yes would
    // show here.
    EXPECT_EQ(soruldu, 1);
    EXPECT_EQ(sonuc.kaydedildi, evet);
    const QList<Dosya> saklanan = DosyalariOku(bordro(), 7, 1);
    if (evet) {
      // Yes replaces the whole set of files with B's list, so A's file is gone and the corrected
      // 950 remains.
      ASSERT_EQ(saklanan.size(), 1);
      EXPECT_EQ(saklanan[0].toplamTutar, tlTr("950"));
    } else {
      // No leaves even B's own correction unwritten: the first file still has 900.
      ASSERT_EQ(saklanan.size(), 2) << "A's file stays";
      EXPECT_EQ(saklanan[0].toplamTutar, tlTr("900"));
      EXPECT_EQ(saklanan[1].toplamTutar, tlTr("55.000"));
    }
  }

  // Another user changed the person's father's name: the garnishment save does not write it.
  KisiBilgileri b = KisiBilgileriniOku(bordro(), 7, 1);
  {
    mvx::test::BaskaKullanici a(bordro());
    mvx::test::Fikstur(a.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Baba_Adi = 'ALİ' WHERE Per_Sira_No = 7"));
  }
  // The new total makes sure there is something to write, so a successful save is not just a save
  // without changes.
  b.icra[0].toplamTutar = tlTr("990");
  EXPECT_TRUE(Kaydet(bordro(), 7, 1, b.icra, b.nafaka, b.nafakaBilgisi, b.saklanan, {}).kaydedildi);
  EXPECT_EQ(DosyalariOku(bordro(), 7, 1)[0].toplamTutar, tlTr("990"));
}

// Follows one month from stored rows to the totals of the entry: slots are given to the files, the
// amounts of several result tables are added up per slot, and each file finds its deduction
// through its slot.
TEST_F(IcraKaydi, TheLoadShowsTheMonthsDeductionBySlotAndAFinishedFileTakesNone) {
  icraEkle(7, 1, 1, kIcra, true, {{"Per_Toplam_Tutar", tlv("1.000")}, {"Per_Toplam_Kesilen", tlv("1.000")}});  // finished
  icraEkle(7, 1, 2, kIcra, true, {{"Per_Toplam_Tutar", tlv("2.000")}, {"Per_Toplam_Kesilen", tlv("500")}});
  icraEkle(7, 1, 3, kIcra, false, {{"Per_Toplam_Tutar", tlv("800")}, {"Per_Toplam_Kesilen", tlv("100")}});
  icraEkle(7, 1, 4, kIcra, true, {{"Per_Toplam_Tutar", tlv("3.000")}});
  icraEkle(7, 1, 5, kNafaka, true, {{"Per_Taahhut_Tutari", tlv("250")}, {"Per_Bu_Ay_Kesilen", tlv("250")}});
  // Slot 1 is the second file, slot 2 the fourth: the normal month, the partial month, a
  // difference period of January and the extra lessons all add to them.
  sonucEkle(7, 1, {{"Per_Icra1", tlv("300")}, {"Per_Icra2", tlv("100")}, {"Per_Nafaka", tlv("250")}});
  sonucEkle(7, 1, {{"Per_Icra1", tlv("20")}}, QStringLiteral("Personel_Kistel"));
  // This difference period ties the result row 14 to January; row 15 has no such tie, and its
  // 1.000 would show at once in slot 2 if it were added.
  farkEkle(1, 2, QStringLiteral("Ocak farkı"));
  sonucEkle(7, 14, {{"Per_Icra2", tlv("5")}});
  sonucEkle(7, 15, {{"Per_Icra2", tlv("1.000")}});  // a period of another month: not added
  sonucEkle(7, 1, {{"IcraKesintisi1", tlv("7")}}, QStringLiteral("Ekders_Hesaplari"));
  const KisiBilgileri b = KisiBilgileriniOku(bordro(), 7, 1);
  ASSERT_EQ(b.icra.size(), 4);
  // The finished first file and the unticked third have no slot, so files 2 and 4 move up to slots
  // 1 and 2.
  EXPECT_EQ(b.slotlar, (QList<int>{0, 1, 0, 2}));
  // Index 0 is slot 1: 300 from the normal month, 20 from the partial month and 7 from the extra
  // lessons.
  EXPECT_EQ(b.buAy[0], tlTr("327"));
  // 100 from the normal month and 5 from the difference period.
  EXPECT_EQ(b.buAy[1], tlTr("105"));
  // The alimony stands after the six slots, at index 6.
  EXPECT_EQ(b.buAy[6], tlTr("250"));
  // Without a slot the answer is nullopt, not zero, so "takes no deduction" stays apart from
  // "nothing deducted this month".
  EXPECT_EQ(b.buAyKesilen(0), std::nullopt);
  EXPECT_EQ(b.buAyKesilen(1), tlTr("327"));
  // 2.000 in total, less 500 paid before and 327 this month, leaves 1.173.
  EXPECT_EQ(b.kalan(1), tlTr("1.173"));
  EXPECT_EQ(b.kalan(2), tlTr("700")) << "an inactive file: total less what was paid before";
  EXPECT_EQ(b.buAyKesilen(3), tlTr("105"));

  QList<std::optional<Para>> buAy;
  // SonDurumBul takes the amounts in a list parallel to the files, so files without a slot must
  // keep their place as nullopt.
  for (int i = 0; i < b.icra.size(); ++i) buAy << b.buAyKesilen(i);
  const SonDurum s = SonDurumBul(b.icra, buAy, b.nafaka);
  // 1.000 + 500 + 0 from the ticked files; the 100 paid on the unticked third file is left out.
  EXPECT_EQ(s.dahaOnce, tlTr("1.500")) << "ticked files only";
  // 327 + 105; together with the 1.500 paid before, this gives the 1.932 below.
  EXPECT_EQ(s.buAy, tlTr("432"));
  EXPECT_EQ(s.toplam, tlTr("1.932"));
  EXPECT_EQ(s.nafaka, tlTr("250"));
}

// Loading period 13 must read that period's result row alone: 40, not the 300 of January and not
// the 340 of both.
TEST_F(IcraKaydi, ADifferencePeriodShowsItsOwnResult) {
  icraEkle(7, 13, 1, kIcra, true, {{"Per_Toplam_Tutar", tlv("2.000")}});
  sonucEkle(7, 1, {{"Per_Icra1", tlv("300")}});
  sonucEkle(7, 13, {{"Per_Icra1", tlv("40")}});
  EXPECT_EQ(KisiBilgileriniOku(bordro(), 7, 13).buAy[0], tlTr("40"));
}

TEST_F(IcraKaydi, DeletesRemoveTheFilesByTheirNumberOnly) {
  // Two files that share office, file number and counterpart: deleting one keeps the other.
  for (int no : {1, 2})
    icraEkle(7, 1, no, kIcra, true, {{"Per_Icra_Dairesi", "ANKARA 1. İCRA"}, {"Per_Icra_Dosya_No", "2024/1"}});
  // A file in another month, which a delete that overlooks the month could reach.
  icraEkle(7, 2, 1, kIcra, true, {{"Per_Icra_Dairesi", "ANKARA 1. İCRA"}});
  // The person's state is read right before the delete, so it matches the database and no conflict
  // arises. The list holds file numbers, and the result is the number of files removed.
  EXPECT_EQ(Sil(bordro(), Cakisma::KisiOku(bordro(), 7, 1), 7, 1, {2}), 1);
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT group_concat(Per_Ay || '-' || Per_Icra_No) FROM Personel_Icra")).toString(),
            "1-1,2-1");
}

// The rows are inserted out of order, by person and by file number, so the expected order must
// come from the read itself.
TEST_F(IcraKaydi, TheMonthsFilesAreFoundByPersonInFileNumberOrder) {
  kisiEkle(3, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  icraEkle(7, 1, 2, kIcra, true, {{"Per_Icra_Dairesi", "İKİNCİ"}, {"Per_Icra_DaiKod", "06012"}});
  icraEkle(3, 1, 1, kNafaka, false, {{"Per_Icra_Dairesi", "PASİF"}});
  icraEkle(7, 1, 1, kIcra, true, {{"Per_Icra_Dairesi", "BİRİNCİ"}, {"Per_Toplam_Tutar", tlv("900")}});
  icraEkle(3, 1, 2, kIcra, true, {{"Per_Icra_Dairesi", "ALİ'NİN"}});
  icraEkle(7, 2, 1, kIcra, true, {{"Per_Icra_Dairesi", "ÖBÜR AY"}});
  auto daireler = [](std::span<const Dosya> d) {
    QStringList s;
    for (const Dosya& x : d) s << x.daire;
    return s;
  };
  // Okuma::Tam takes ticked and unticked files alike. Of the five inserted, the one in month 2
  // stays out, which leaves four.
  const DosyaTablosu tam = AyinDosyalari(bordro(), 1, Okuma::Tam);
  EXPECT_EQ(tam.dosyaSayisi(), 4u);
  EXPECT_EQ(daireler(tam.kisi(7)), (QStringList{"BİRİNCİ", "İKİNCİ"}));
  EXPECT_EQ(tam.kisi(7)[1].daireKodu, "06012");
  EXPECT_EQ(tam.kisi(7)[0].toplamTutar, tlTr("900"));
  EXPECT_EQ(daireler(tam.kisi(3)), (QStringList{"PASİF", "ALİ'NİN"}));
  // A person without files gives an empty span, so callers can loop over it without asking first.
  EXPECT_TRUE(tam.kisi(5).empty());
  const DosyaTablosu secili = AyinDosyalari(bordro(), 1, Okuma::SeciliSatirlar);
  EXPECT_EQ(daireler(secili.kisi(3)), (QStringList{"ALİ'NİN"})) << "the inactive file is left out";
  EXPECT_EQ(daireler(secili.kisi(7)), (QStringList{"BİRİNCİ", "İKİNCİ"}));
  // The optional last argument limits the read to one person: person 3 has the same files as in
  // the full table, and person 7 comes back empty although he has files.
  EXPECT_EQ(daireler(AyinDosyalari(bordro(), 1, Okuma::Tam, 3).kisi(3)), (QStringList{"PASİF", "ALİ'NİN"}));
  EXPECT_TRUE(AyinDosyalari(bordro(), 1, Okuma::Tam, 3).kisi(7).empty());
}

TEST_F(IcraKaydi, AListReadsTheActiveGarnishmentAndAlimonyFilesWithWhatTheirLinesTake) {
  // The monthly amount of 50 and, on the alimony file below, the total and the IBAN are set on
  // purpose: the read for lists must leave them out.
  icraEkle(7, 1, 1, kIcra, true,
           {{"Per_Icra_Dairesi", "ANKARA 1. İCRA"}, {"Per_Icra_Dosya_No", " 2024/5 "}, {"Per_Toplam_Tutar", tlv("900")},
            {"Per_Toplam_Kesilen", tlv("100")}, {"Per_Taahhut_Tutari", tlv("50")},
            {"Per_icraibanno", "TR050001000123000000111111"}, {"Per_icravergino", "0680012345"}});
  icraEkle(7, 1, 2, QStringLiteral("Diğer"), true, {{"Per_Icra_Dairesi", "BAŞKA TÜR"}});
  icraEkle(7, 1, 3, kNafaka, true,
           {{"Per_Icra_Dairesi", "ANKARA AİLE"}, {"Per_Icra_Dosya_No", "2023/9"}, {"Per_Taahhut_Tutari", tlv("400")},
            {"Per_Toplam_Tutar", tlv("7000")}, {"Per_icraibanno", "TR050001000123000000222222"}});
  icraEkle(7, 1, 4, kNafaka, false, {{"Per_Icra_Dairesi", "PASİF AİLE"}, {"Per_Taahhut_Tutari", tlv("300")}});
  EXPECT_EQ(AyinDosyalari(bordro(), 1, Okuma::Tam).kisi(7).size(), 4u) << "read whole, every file is there";
  const DosyaTablosu t = AyinDosyalari(bordro(), 1, Okuma::SeciliSatirlar);
  // A span does not own its elements, so the table is kept in the named variable t while d is in
  // use.
  const std::span<const Dosya> d = t.kisi(7);
  ASSERT_EQ(d.size(), 2u) << "a file of another kind and an inactive file take no line";
  EXPECT_EQ(d[0].no, 1);
  EXPECT_EQ(d[0].tip, kIcra);
  EXPECT_TRUE(d[0].secili);
  EXPECT_EQ(d[0].daire, "ANKARA 1. İCRA");
  EXPECT_EQ(d[0].dosyaNo, "2024/5") << "trimmed as the common readers read it";
  EXPECT_EQ(d[0].toplamTutar, tlTr("900"));
  EXPECT_EQ(d[0].toplamKesilen, tlTr("100"));
  EXPECT_EQ(d[0].iban, "TR050001000123000000111111");
  EXPECT_EQ(d[0].vergiNo, "0680012345");
  // A field that the line does not take stays at its default. Code that needs the monthly amount
  // of a garnishment file has to read with Okuma::Tam, not from this table.
  EXPECT_EQ(d[0].taahhut, Para()) << "a garnishment line takes its slot's amount, not the monthly one";
  EXPECT_EQ(d[1].no, 3);
  EXPECT_EQ(d[1].tip, kNafaka);
  EXPECT_EQ(d[1].daire, "ANKARA AİLE");
  EXPECT_EQ(d[1].dosyaNo, "2023/9");
  EXPECT_EQ(d[1].taahhut, tlTr("400")) << "the alimony shares follow the monthly amounts";
  EXPECT_EQ(d[1].toplamTutar, Para()) << "an alimony line prints no total, account or tax number";
  EXPECT_TRUE(d[1].iban.isEmpty());
}

TEST_F(IcraKaydi, ThePersonalListHasTheFilesWithAnAmountInTheEntrysOrder) {
  // The second garnishment file has a monthly amount of 100 but no total, which is not enough for
  // a line.
  QList<Dosya> icra{dosya(kIcra, true, "6.000", "1.000", "500"), dosya(kIcra, false, "0", "0", "100")};
  icra[0].oran = {1, 4};
  icra[0].iban = QStringLiteral("TR050001000123000000111111");
  icra[0].daire = QStringLiteral("ANKARA 1. İCRA");
  QList<Dosya> nafaka{dosya(kNafaka, true, "0", "0", "300"), dosya(kNafaka, true, "0", "0", "0")};
  // An alimony file carries the month's deduction in itself, while the garnishment amounts are
  // handed over in a separate list.
  nafaka[0].buAyKesilen = tlTr("300");
  mvx::grid::Sheet s;
  // The second argument runs parallel to the garnishment files, with nullopt for the one without a
  // deduction.
  KisiselListeHazirla(icra, {tlTr("250"), std::nullopt}, nafaka, s);
  ASSERT_EQ(s.maxRows(), 2) << "a garnishment file without a total and an alimony file without an amount are left out";
  EXPECT_EQ(s.text(1, 3), "ANKARA 1. İCRA");
  EXPECT_EQ(s.text(1, 7), "1/4");
  EXPECT_EQ(s.text(1, 11), "250,00");
  // 6.000 less 1.000 paid before and 250 this month; the sheet shows amounts without a thousands
  // separator.
  EXPECT_EQ(s.text(1, 12), "4750,00");
  EXPECT_EQ(s.text(1, 13), "İcra");
  EXPECT_EQ(s.text(1, 14), "TR050001000123000000111111") << "the IBAN in its one form";
  // Column 8 has the monthly amount and column 11 the month's deduction; both are 300 here, but
  // come from different fields.
  EXPECT_EQ(s.text(2, 8), "300,00");
  EXPECT_EQ(s.text(2, 11), "300,00");
  EXPECT_EQ(s.text(2, 6), "") << "an alimony line has no total";
  EXPECT_EQ(s.text(2, 13), "Nafaka");
}

}  // namespace icradosyalari_testleri
