// The garnishment and alimony lists: which lines and amounts (slots, the alimony split, the
// payments chosen, the income test), page groups of 41, 42 and 28 lines with running totals,
// the kinds' totals and title, the lists over institutions (surname order, copies, an institution
// without a database named, the chosen institution back), the information list (all six slots,
// the identity number) and the printed pages against reviewed dumps.
#include "support/Fikstur.h"
#include "support/BelgeDenetimi.h"
#include "KesintiVerisi.h"

#include "common/durum/Durum.h"
#include "common/Okuyucular.h"
#include "deductions/ArIcraNafakaListeleri.h"
#include "deductions/IcraNafakaListeleri.h"
#include "extralessons/EkDersKaydi.h"
#include "platform/report/Golden.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/LayoutCheck.h"

#include <gtest/gtest.h>
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace icranafakalisteleri_testleri {

using namespace IcraListeleri;
using Icra::kIcra;
using Icra::kNafaka;
using mvx::test::tlTr;
using mvx::test::tlv;

// The map is taken by value, so a braced literal can be passed and the caller's own map stays
// untouched. Both keys are overwritten if already present. The totals matter because the payment
// list leaves out a result that has neither earnings nor deductions; a result meant to give a line
// has to pass through here.
QVariantMap gelirli(QVariantMap m) {
  m.insert(QStringLiteral("Per_GELIRLERTOPLAMI"), tlv("10.000"));
  m.insert(QStringLiteral("Per_KESINTILERTOPLAMI"), tlv("2.000"));
  return m;
}

// Shared ground for the tests on one institution: signatures and list settings come from SetUp,
// while persons are added by each test, through kucukAy or by hand. The fixture over several
// institutions builds on it, so a change to SetUp reaches both groups of tests.
class IcraListesi : public mvx::test::KesintiVerisi {
 protected:
  // The base SetUp has to run first, since the statements after it already write through
  // durum().BordroDb and sabit().
  void SetUp() override {
    KesintiVerisi::SetUp();
    // One text column holds both the title and the name: the title is padded to 30 characters and
    // the name follows. "DÜZENLEYEN" has 10 characters and gets 20 blanks, after which the report
    // prints title and name in separate fields. leftJustified does not cut by default, so a title
    // longer than 30 would push the name out of its place.
    durum().BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ?, SB_ONAY2 = ? WHERE Sb_Ay = 1"),
                             {QStringLiteral("DÜZENLEYEN").leftJustified(30) + QStringLiteral("AYŞE KAYA"),
                              QStringLiteral("TAHAKKUK MEMURU").leftJustified(30) + QStringLiteral("ALİ VELİ")});
    // Each list finds its settings under its own name, so all three names need a row. Approvals 1
    // and 2 are on and 3 to 5 off, which is why the tests expect two signature blocks and no
    // third.
    for (const char* liste : {"frmIcraNafakaListesi", "frmKrmIcraNafakaListesi", "frmKrmIcraNafakaBilgiListesi"})
      satirEkle(sabit(), QStringLiteral("ListeBilgileri"),
                {{"ListeAdi", QString::fromLatin1(liste)}, {"ListeAltSira", 0}, {"ListeNushaSayisi", 2},
                 {"ListeOnay1", true}, {"ListeOnay2", true}, {"ListeOnay3", false}, {"ListeOnay4", false},
                 {"ListeOnay5", false}});
  }

  // ALİ: three active files, the second without an amount this month; VELİ: two alimony files;
  // CAN: a result without earnings or deductions; DENİZ: a garnishment file and a partial month.
  void kucukAy() {
    // ALİ alone has an accounting number. The lines of the others therefore begin with an empty
    // cell in the expected texts, which covers the missing number as well.
    kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"),
             {{"Per_TcKimlikNo", "11111111110"}, {"Per_Saymanlik_Personel_Karti", "101"}});
    // IBAN and tax number are given to the first file only, so the list has one line with both and
    // later lines where they must print empty.
    for (int i = 1; i <= 3; ++i)
      icraEkle(1, 1, i, kIcra, true,
               {{"Per_Icra_Dairesi", QStringLiteral("ANKARA %1. İCRA").arg(i)}, {"Per_Icra_Dosya_No", QStringLiteral("2025/%1").arg(i)},
                {"Per_Toplam_Tutar", tlv("5.000")}, {"Per_icraibanno", i == 1 ? QVariant("TR120006400000112230648184") : QVariant()},
                {"Per_icravergino", i == 1 ? QVariant("1234567890") : QVariant()}});
    // Per_Icra2 is left out on purpose. The slot number ties an amount to a file: 100 belongs to
    // ANKARA 1 and 300 to ANKARA 3. Code that handed amounts out in sequence would wrongly put the
    // 300 on ANKARA 2.
    sonucEkle(1, 1, gelirli({{"Per_Icra1", tlv("100")}, {"Per_Icra3", tlv("300")}}));
    kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("DEMİR"), {{"Per_TcKimlikNo", "22222222220"}});
    // The month's alimony is stored as one sum, 500, and has to be divided over the files by their
    // monthly amounts, here 300 and 200. The inactive file with 999 would spoil the split if it
    // were counted.
    icraEkle(2, 1, 1, kNafaka, true, {{"Per_Icra_Dairesi", "ANKARA 3. AİLE"}, {"Per_Taahhut_Tutari", tlv("300")}});
    icraEkle(2, 1, 2, kNafaka, true, {{"Per_Icra_Dairesi", "ANKARA 4. AİLE"}, {"Per_Taahhut_Tutari", tlv("200")}});
    icraEkle(2, 1, 3, kNafaka, false, {{"Per_Icra_Dairesi", "ESKİ AİLE"}, {"Per_Taahhut_Tutari", tlv("999")}});
    sonucEkle(2, 1, gelirli({{"Per_Nafaka", tlv("500")}}));
    kisiEkle(3, QStringLiteral("CAN"), QStringLiteral("KAYA"));
    icraEkle(3, 1, 1, kIcra, true, {{"Per_Toplam_Tutar", tlv("1.000")}});
    // Not wrapped in gelirli on purpose: the slot holds 50 and the file is active, yet no line may
    // come of it because the earnings and deductions totals are missing.
    sonucEkle(3, 1, {{"Per_Icra1", tlv("50")}});
    kisiEkle(4, QStringLiteral("DENİZ"), QStringLiteral("AK"));
    icraEkle(4, 1, 1, kIcra, true, {{"Per_Icra_Dairesi", "İZMİR 1. İCRA"}, {"Per_Toplam_Tutar", tlv("1.000")}});
    // This result goes into the partial-month table instead of the default one, so DENİZ appears
    // only when kaynak.kistel is switched on.
    sonucEkle(4, 1, gelirli({{"Per_Icra1", tlv("75")}}), QStringLiteral("Personel_Kistel"));
  }

  // Turns the chosen columns of a sheet into one text per row, in the order the columns are asked
  // for. Rows count from 1 to maxRows(). An empty cell stays as nothing between two bars, so a
  // missing value shows up in a comparison, and since rows keep the sheet's order the comparisons
  // check sorting too. A sheet without rows gives an empty list.
  static QStringList satirlar(const mvx::grid::Sheet& b, QList<int> sutunlar) {
    QStringList s;
    for (int r = 1; r <= b.maxRows(); ++r) {
      QStringList h;
      for (int c : sutunlar) h << b.text(r, c);
      s << h.join(u'|');
    }
    return s;
  }
};

// Walks one list object through four combinations of source and kind. The options persist between
// the calls, so each step builds on the settings left by the one before.
TEST_F(IcraListesi, EachFileWithAnAmountIsALineAndAlimonyIsSplitByTheMonthlyAmounts) {
  kucukAy();
  IcraNafakaListesi liste(durum().donem);
  liste.personelYukle();
  // All four persons are loaded, including CAN and DENİZ, who give no line at first. Whether
  // somebody has something to print is settled later, in BilgiHazirla.
  ASSERT_EQ(liste.personel().maxRows(), 4);
  EXPECT_EQ(liste.personel().text(1, IcraNafakaListesi::pTcKimlikNo), "11111111110");
  liste.BilgiHazirla(ilerleme);
  using L = IcraNafakaListesi;
  // ALİ's second file is missing because its slot is empty, and VELİ's 500 appears as 300 and 200
  // without the inactive file.
  EXPECT_EQ(satirlar(liste.bilgi(), {L::bSaymanlikNo, L::bAdSoyad, L::bTur, L::bDaire, L::bTutar, L::bGrup, L::bIban}),
            (QStringList{"101|ALİ YILMAZ|İcra|ANKARA 1. İCRA|100|1|TR120006400000112230648184",
                         "101|ALİ YILMAZ|İcra|ANKARA 3. İCRA|300|1|",
                         "|VELİ DEMİR|Nafaka|ANKARA 3. AİLE|300|1|",
                         "|VELİ DEMİR|Nafaka|ANKARA 4. AİLE|200|1|"}))
      << "CAN's result has no earnings or deductions; DENİZ was paid in the partial month only";

  // With the partial month too: DENİZ's line; without "Nafaka": no alimony.
  liste.secenekler().kaynak.kistel = true;
  liste.secenekler().nafaka = false;
  // Preparing again replaces the earlier lines instead of adding to them: the result is exactly
  // three rows, not the four from before plus new ones.
  liste.BilgiHazirla(ilerleme);
  EXPECT_EQ(satirlar(liste.bilgi(), {L::bAdSoyad, L::bTutar}),
            (QStringList{"ALİ YILMAZ|100", "ALİ YILMAZ|300", "DENİZ AK|75"}));

  // Only the partial month: a person paid only in the normal run has nothing.
  liste.secenekler().kaynak.maas = false;
  // Alimony is switched on again, so VELİ's absence below is due to the source alone: his result,
  // like ALİ's, lies in the normal table.
  liste.secenekler().nafaka = true;
  liste.BilgiHazirla(ilerleme);
  EXPECT_EQ(satirlar(liste.bilgi(), {L::bAdSoyad}), QStringList{"DENİZ AK"});

  // Neither kind: nothing, and no layout.
  liste.secenekler().icra = liste.secenekler().nafaka = false;
  // A null pointer is the answer when there is nothing to print, so a caller has to test the
  // result before using it.
  EXPECT_EQ(liste.calistir(ilerleme), nullptr);
}

// Covers the selection of persons and the adding up of extra-lesson deductions with the salary's
// slots.
TEST_F(IcraListesi, UntickedPersonsAndTheExtraLessonsPartAsChosen) {
  kucukAy();
  // Two results for the same person under part numbers 1 and 99, both for slot 2. Together they
  // make 40 + 60 = 100, which lands on the second file, the one the salary result leaves empty.
  sonucEkle(1, 1, {{"IcraKesintisi2", tlv("40")}}, QStringLiteral("Ekders_Hesaplari"));
  sonucEkle(1, 99, {{"IcraKesintisi2", tlv("60")}}, QStringLiteral("Ekders_Hesaplari"));
  IcraNafakaListesi liste(durum().donem);
  liste.personelYukle();
  // Everybody is unticked first and then one row is ticked directly in the sheet. The order
  // matters, as the call clears the ticks of all rows. Row 1 is ALİ.
  liste.secim().tumunuIsaretle(false);
  liste.personel().setText(1, IcraNafakaListesi::pSec, QStringLiteral("1"));  // ALİ only
  liste.secenekler().kaynak.ekders = true;
  liste.secenekler().kaynak.ekdersSecimi = {99, true};  // "TÜMÜ" of a split January
  liste.BilgiHazirla(ilerleme);
  using L = IcraNafakaListesi;
  EXPECT_EQ(satirlar(liste.bilgi(), {L::bDaire, L::bTutar}),
            (QStringList{"ANKARA 1. İCRA|100", "ANKARA 2. İCRA|100", "ANKARA 3. İCRA|300"}))
      << "slot 2 (the second file) from the two parts of the extra lessons";
}

// Needs no database, hence a plain TEST: the text depends only on the period record, the month and
// the part asked for.
TEST(IcraEkDersBolumu, ThePeriodTextFollowsThePartRead) {
  Module_EkDers::EkDersDonemBilgisi k;
  k.SSK15_14Aktif = true;
  k.DonemBaslangici = QDate(2025, 12, 15);
  k.DonemBitisi = QDate(2026, 1, 14);
  // With separate calculation the period 15.12.2025 to 14.01.2026 is cut at the turn of the year.
  // Part 99 gets the December days up to the 31st, part 1 the days from 1 January on.
  k.HesaplamaAyriAyri = 1;
  EXPECT_EQ(DonemMetni(&k, 1, {99}), "15.12.2025-31.12.2025");
  EXPECT_EQ(DonemMetni(&k, 1, {1}), "01.01.2026-14.01.2026");
  // Without separate calculation the same part 1 stands for the whole period, so its text runs
  // from the first start date to the last end date.
  k.HesaplamaAyriAyri = 0;
  EXPECT_EQ(DonemMetni(&k, 1, {1}), "15.12.2025-14.01.2026");
  // A missing period record is allowed and gives an empty text.
  EXPECT_EQ(DonemMetni(nullptr, 1, {1}), "");
}

TEST_F(IcraListesi, TheListHasItsTitleRunningTotalsKindTotalsAndApprovals) {
  kucukAy();
  IcraNafakaListesi liste(durum().donem);
  liste.personelYukle();
  // BilgiHazirla is not called here: calistir prepares the lines itself and returns a report whose
  // document can be read at once.
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  mvx::test::BelgeyiDenetle(*r);
  EXPECT_EQ(r->title, "İCRA VE NAFAKA KESİNTİ LİSTESİ");
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 1);
  const rpt::Page& p = d.page(0);
  EXPECT_EQ(p.text(QStringLiteral("lblListName")), "İCRA VE NAFAKA KESİNTİ LİSTESİ");
  EXPECT_EQ(p.text(QStringLiteral("txtKurumAdi")), "ATATÜRK ANADOLU LİSESİ");
  EXPECT_EQ(p.text(QStringLiteral("TxtTarih")), "OCAK/2026");
  EXPECT_EQ(p.text(QStringLiteral("fldicraibanno")), "TR120006400000112230648184");
  // The second argument is an index counted from 0 over the fields of that name on the page, so 1
  // means the second printed line, ALİ's third file.
  EXPECT_EQ(p.text(QStringLiteral("fldicraibanno"), 1), "") << "an empty IBAN prints empty, not \"TR\"";
  // The running total is 100 + 300 + 300 + 200 = 900. The kinds' totals split it into 400 for
  // garnishment and 500 for alimony.
  EXPECT_EQ(p.text(QStringLiteral("fldTAidatTutari")), "900,00");
  EXPECT_EQ(p.text(QStringLiteral("fldToplamIcra")), "400,00");
  EXPECT_EQ(p.text(QStringLiteral("fldToplamNafaka")), "500,00");
  // Title and name come from the same stored text, separated after its first 30 characters, with
  // the padding gone from the title.
  EXPECT_EQ(p.text(QStringLiteral("LblMutemet")), "DÜZENLEYEN");
  EXPECT_EQ(p.text(QStringLiteral("TxtMutemetAdi")), "AYŞE KAYA");
  EXPECT_EQ(p.text(QStringLiteral("TxtTahakkukMemuru")), "ALİ VELİ");
  EXPECT_EQ(p.text(QStringLiteral("lblKapanis")), "Bordro Kayıtları ve ita tutarına uygundur.");
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());

  // "İcra" alone: its title, and only its total in the report footer.
  liste.secenekler().nafaka = false;
  // Assigning to r destroys the first report. The checks after it therefore go through
  // r->document() again and not through the earlier references d and p.
  r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->document().page(0).text(QStringLiteral("lblListName")), "İCRA KESİNTİ LİSTESİ");
  EXPECT_TRUE(r->document().page(0).has(QStringLiteral("fldToplamIcra")));
  EXPECT_FALSE(r->document().page(0).has(QStringLiteral("fldToplamNafaka")));
  EXPECT_FALSE(r->document().page(0).has(QStringLiteral("lblToplamNafaka")));
}

TEST_F(IcraListesi, The42ndLineStartsTheSecondGroupWhoseFooterCarriesTheWholeRunningTotal) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();  // full pages of the longest real texts
  // The inserts for 42 persons run in one transaction, which must be committed before the list is
  // built from them.
  mvx::db::UnitOfWork is(bordro());
  for (int no = 1; no <= 42; ++no) {
    kisiEkle(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad());
    icraEkle(no, 1, 1, kIcra, true, {{"Per_Toplam_Tutar", tlv("9.000")}});
    // The amount equals the person's number, so a running total shows which lines it contains: 1
    // to 41 give 41 × 42 / 2 = 861, and the 42nd brings it to 903.
    sonucEkle(no, 1, gelirli({{"Per_Icra1", QVariant::fromValue(Para(no))}}));
  }
  is.commit();
  IcraNafakaListesi liste(durum().donem);
  liste.personelYukle();
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  // The border itself is tested from both sides: row 41 is still in group 1 and row 42 is the
  // first of group 2.
  EXPECT_EQ(liste.bilgi().text(41, IcraNafakaListesi::bGrup), "1");
  EXPECT_EQ(liste.bilgi().text(42, IcraNafakaListesi::bGrup), "2");
  const rpt::Document& d = r->document();
  ASSERT_GE(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("fldPersonelAdi")).size(), 41u);
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldTAidatTutari")), "861,00") << "1 + ... + 41";
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field1")), "42");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldTAidatTutari")), "903,00") << "all 42 lines, not the group alone";
}

// The second layout is chosen by an option on the same list class. The columns it drops must be
// absent from the page, labels included, not merely empty.
TEST_F(IcraListesi, Tip2PrintsTheListWithoutIbanAndTaxColumnsWithRealLineNumbers) {
  kucukAy();
  IcraNafakaListesi liste(durum().donem);
  liste.personelYukle();
  liste.secenekler().tip2 = true;
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name(), "ArIcraNafakaListesi2");
  const rpt::Page& p = r->document().page(0);
  EXPECT_FALSE(p.has(QStringLiteral("fldicraibanno")));
  EXPECT_FALSE(p.has(QStringLiteral("lblfldicravergino")));
  // Index 3 is the fourth line, and its number has to be 4: the numbering goes on over both
  // persons.
  EXPECT_EQ(p.text(QStringLiteral("Field1"), 3), "4");
  EXPECT_EQ(p.text(QStringLiteral("lblfldSaymanlıkNo")), "Saymanlık No");
}

TEST_F(IcraListesi, TheInstitutionsListAsReviewed) {
  kucukAy();
  IcraNafakaListesi liste(durum().donem);
  liste.personelYukle();
  std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
  ASSERT_TRUE(r);
  // The cast is unchecked, so it holds only for the layout calistir picks while tip2 is off.
  // Switching that option on in this test would mean changing the cast as well.
  auto* ar = static_cast<ArIcraNafakaListesi*>(r.get());
  // A fixed print date keeps the dump the same on every day. calistir has already laid the report
  // out, so run() is needed once more for the date to reach the document.
  ar->setBasimTarihi(QDate(2026, 1, 31));
  r->run();
  mvx::test::belgeyiBirak(r->document(), QStringLiteral("ArIcraNafakaListesi"));
  const rpt::GoldenResult g =
      rpt::compareGolden(r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArIcraNafakaListesi.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// ---- over institutions -------------------------------------------------------------------------

class KrmIcraListesi : public IcraListesi {
 protected:
  // The names are chosen so that orders differ: by number C comes before A, by name after it.
  // Inside C, ZORLU has number 1 and ARSLAN number 2, so only sorting by surname puts ARSLAN
  // first. A list that kept the database order would fail on both.
  void SetUp() override {
    IcraListesi::SetUp();
    // C is the chosen institution (1); A (2) has a database, D (4) has none.
    okulEkle(1, QStringLiteral("C OKULU"));
    okulEkle(2, QStringLiteral("A OKULU"));
    okulEkle(4, QStringLiteral("D OKULU"));
    mvx::test::testDonemi().KurumAdi = QStringLiteral("C OKULU");
    kisiEkle(1, QStringLiteral("ZEKİ"), QStringLiteral("ZORLU"));
    icraEkle(1, 1, 1, kIcra, true, {{"Per_Icra_Dairesi", "C İCRA"}, {"Per_Toplam_Tutar", tlv("1.000")}});
    sonucEkle(1, 1, gelirli({{"Per_Icra1", tlv("10")}}));
    kisiEkle(2, QStringLiteral("ALİ"), QStringLiteral("ARSLAN"));
    icraEkle(2, 1, 1, kIcra, true, {{"Per_Icra_Dairesi", "C İCRA"}, {"Per_Toplam_Tutar", tlv("1.000")}});
    icraEkle(2, 1, 2, kNafaka, true, {{"Per_Icra_Dairesi", "C AİLE"}, {"Per_Taahhut_Tutari", tlv("20")}});
    sonucEkle(2, 1, gelirli({{"Per_Icra1", tlv("30")}, {"Per_Nafaka", tlv("20")}}));
    // From here on the rows go into institution 2's own payroll database, through the overloads
    // that take a database. The calls without one write to the chosen institution's.
    mvx::db::Database a = kurumBordrosu(2);
    kisiEkle(a, 5, QStringLiteral("MERT"), QStringLiteral("BALCI"));
    icraEkle(a, 5, 1, 1, kIcra, true, {{"Per_Icra_Dairesi", "A İCRA"}, {"Per_Toplam_Tutar", tlv("1.000")}});
    sonucEkle(a, 5, 1, gelirli({{"Per_Icra1", tlv("50")}}));
    mvx::db::Database::close(a.connectionName());
  }
  QStringList sayfaSatirlari(const rpt::Document& d) const {
    QStringList s;
    for (int p = 0; p < d.count(); ++p)
      for (const auto* t : d.page(p).texts(QStringLiteral("fldPersonelAdi")))
        s << QString::number(p + 1) + u':' + t->text;
    return s;
  }
};

TEST_F(KrmIcraListesi, InstitutionsInNameOrderPersonsBySurnameCopiesInARowTheMissingOneNamed) {
  // Kept for comparison after the run: the list switches to each institution's database in turn
  // and must leave the original one in place at the end.
  const mvx::db::Database secilen = durum().BordroDb;
  KrmIcraNafakaListesi krm;
  krm.kurumSecimi().KurumYukle(sabit());
  ASSERT_EQ(krm.kurumSecimi().kurumlar().maxRows(), 3);
  EXPECT_EQ(krm.kurumSecimi().kurumlar().text(1, KurumSecimi::kAdi), "A OKULU");
  // The second argument is the number of copies. The result carries both the report and the names
  // of the institutions that were passed over.
  KrmSonuc s = krm.Yazdir(durum().donem, 2, ilerleme);
  ASSERT_TRUE(s.rapor);
  EXPECT_EQ(s.rapor->name(), "ArDigerListelerBos");
  using K = KrmIcraNafakaListesi;
  EXPECT_EQ(satirlar(krm.bilgi(), {K::aKurum, K::aAdSoyad, K::aTur, K::aTutar, K::aGrup}),
            (QStringList{"A OKULU|MERT BALCI|İcra|50|1", "C OKULU|ALİ ARSLAN|İcra|30|1", "C OKULU|ALİ ARSLAN|Nafaka|20|1",
                         "C OKULU|ZEKİ ZORLU|İcra|10|1"}));
  // An institution without a payroll file does not stop the run. It is reported with number, name
  // and reason, while the others are still listed.
  EXPECT_EQ(s.atlananlar, QStringList{"4 - D OKULU: bordro dosyası bulunamadı"});
  // Number, name and database are checked separately, since restoring only one of them would leave
  // the program working on mixed institutions.
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().AktifKurumAdi, "C OKULU");
  EXPECT_TRUE(durum().BordroDb == secilen);
  // The report from Yazdir has to be run here before its document is read, unlike the one calistir
  // returns.
  s.rapor->run();
  mvx::test::BelgeyiDenetle(*s.rapor);
  const rpt::Document& d = s.rapor->document();
  ASSERT_EQ(d.count(), 2) << "copies 2: the one page twice";
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldKurumAdi")), "A OKULU");
  // The total covers all institutions: 50 from A and 30 + 20 + 10 from C make 110. It stands on
  // the first copy, and the second copy repeats the page without adding up further.
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldTAidatTutari")), "110,00");
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtMutemetAdi")), "AYŞE KAYA") << "the chosen institution's signatures";
  EXPECT_FALSE(d.page(0).has(QStringLiteral("fldOnay31"))) << "two blocks only";
}

// Full pages of the longest real texts: an institution's and its persons' names.
TEST_F(KrmIcraListesi, The43rdLineOfTheRunStartsANewGroupEvenInsideAnInstitution) {
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("UPDATE Okullar SET OkulAdi = '%1' WHERE OkulNo = 2").arg(mvx::test::EnUzunKurumAdi()));
  // The database SetUp created is opened again with its contents: MERT's line is still there and
  // makes 42 together with the 41 persons added below.
  mvx::db::Database a = kurumBordrosu(2, true);
  mvx::db::UnitOfWork is(a);
  for (int no = 10; no < 10 + 41; ++no) {
    kisiEkle(a, no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad());
    icraEkle(a, no, 1, 1, kIcra, true, {{"Per_Toplam_Tutar", tlv("1.000")}});
    sonucEkle(a, no, 1, gelirli({{"Per_Icra1", tlv("1")}}));
  }
  is.commit();
  mvx::db::Database::close(a.connectionName());
  KrmIcraNafakaListesi krm;
  krm.kurumSecimi().KurumYukle(sabit());
  KrmSonuc s = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(s.rapor);
  ASSERT_EQ(krm.bilgi().maxRows(), 45) << "3 lines of C, then 42 of the school (in name order)";
  EXPECT_EQ(krm.bilgi().text(42, KrmIcraNafakaListesi::aGrup), "1");
  EXPECT_EQ(krm.bilgi().text(43, KrmIcraNafakaListesi::aGrup), "2");
  EXPECT_EQ(krm.bilgi().text(3, KrmIcraNafakaListesi::aKurum), "C OKULU");
  EXPECT_EQ(krm.bilgi().text(43, KrmIcraNafakaListesi::aKurum), mvx::test::EnUzunKurumAdi());
  s.rapor->run();
  mvx::test::BelgeyiDenetle(*s.rapor);
}

TEST_F(KrmIcraListesi, TheListOverInstitutionsAsReviewed) {
  KrmIcraNafakaListesi krm;
  krm.kurumSecimi().KurumYukle(sabit());
  KrmSonuc s = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(s.rapor);
  // Yazdir's report wraps the pages for the copies, so the layout itself is built here from the
  // same lines and signatures. That gives access to its print date and a dump without copies.
  ArKrmIcraNafakaListesi r(durum().donem, krm.bilgi(), krm.onaylar(), true, true);
  r.setBasimTarihi(QDate(2026, 1, 31));
  r.run();
  mvx::test::belgeyiBirak(r.document(), QStringLiteral("ArKrmIcraNafakaListesi"));
  EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList());
  const rpt::GoldenResult g =
      rpt::compareGolden(r.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArKrmIcraNafakaListesi.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// ---- the information list ----------------------------------------------------------------------

TEST_F(KrmIcraListesi, TheInformationListShowsEveryFileWithAllSixSlotsAndTheIdentityNumber) {
  // Clears the files SetUp made, so that person 9 is the only one with any.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Icra"));
  kisiEkle(9, QStringLiteral("EMRE"), QStringLiteral("ÇELİK"), {{"Per_TcKimlikNo", "99999999990"}, {"Per_Vergi_No", "5555555555"}});
  // Each file gets 100 already deducted and 50 a month. What the paid column shows above 100 must
  // therefore come from this month's slot.
  for (int i = 1; i <= 5; ++i)
    icraEkle(9, 1, i, kIcra, true,
             {{"Per_Icra_Dairesi", QStringLiteral("DAİRE %1").arg(i)}, {"Per_Toplam_Tutar", tlv("1.000")},
              {"Per_Toplam_Kesilen", tlv("100")}, {"Per_Taahhut_Tutari", tlv("50")}});
  // The fifth with a ratio (printed instead of the monthly amount), an inactive one, one with
  // half a ratio and a monthly amount, one with neither (not listed).
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Icra SET Per_KesilecekOran1 = 1, Per_KesilecekOran2 = 4 "
                                  "WHERE Per_Sira_No = 9 AND Per_Icra_No = 5"));
  icraEkle(9, 1, 6, kIcra, false, {{"Per_Icra_Dairesi", "PASİF"}, {"Per_Toplam_Tutar", tlv("700")},
                                    {"Per_Toplam_Kesilen", tlv("70")}, {"Per_Taahhut_Tutari", tlv("10")}});
  icraEkle(9, 1, 7, kIcra, true, {{"Per_Icra_Dairesi", "YARIM"}, {"Per_KesilecekOran1", 1}, {"Per_Taahhut_Tutari", tlv("15")}});
  // This file has a debt but neither ratio nor monthly amount, which keeps it off the list.
  icraEkle(9, 1, 8, kIcra, true, {{"Per_Icra_Dairesi", "BOŞ"}, {"Per_Toplam_Tutar", tlv("100")}});
  icraEkle(9, 1, 9, kNafaka, true, {{"Per_Icra_Dairesi", "AİLE"}, {"Per_Taahhut_Tutari", tlv("300")}});
  // The paid column adds the month's slot to the earlier deductions: 100 + 1 = 101 for the first
  // file, 104 for the fourth, 105 for the fifth, while files 2 and 3 stay at 100. The result has
  // no earnings or deductions totals and is used all the same, unlike in the payment list.
  sonucEkle(9, 1, {{"Per_Icra1", tlv("1")}, {"Per_Icra4", tlv("4")}, {"Per_Icra5", tlv("5")}, {"Per_Nafaka", tlv("300")}});
  mvx::grid::Sheet bilgi;
  // The table writes into the sheet and is told which column takes the group number and after how
  // many lines a new group begins.
  mvx::liste::YazdirmaTablosu t(bilgi, KrmIcraNafakaBilgiListesi::bGrup, KrmIcraNafakaBilgiListesi::kGrupSatiri);
  KrmIcraNafakaBilgiListesi::BilgiHazirla(durum().donem, true, true, 9, t, ilerleme);
  using B = KrmIcraNafakaBilgiListesi;
  EXPECT_EQ(satirlar(bilgi, {B::bTcKimlikNo, B::bTur, B::bDaire, B::bKesinti, B::bBorc, B::bOdenen}),
            (QStringList{"99999999990|İcra|DAİRE 1|50,00|1.000,00|101,00", "99999999990|İcra|DAİRE 2|50,00|1.000,00|100,00",
                         "99999999990|İcra|DAİRE 3|50,00|1.000,00|100,00", "99999999990|İcra|DAİRE 4|50,00|1.000,00|104,00",
                         "99999999990|İcra|DAİRE 5|1/4|1.000,00|105,00", "99999999990|İcra|PASİF|10,00|700,00|70,00",
                         "99999999990|İcra|YARIM|1/0||", "99999999990|Nafaka|AİLE|300,00||300,00"}))
      << "the fourth and fifth files get their slots too; only one person listed (TekPersonelNo)";

  // Only "Nafaka": garnishment files are not read.
  bilgi.setMaxRows(0);
  KrmIcraNafakaBilgiListesi::BilgiHazirla(durum().donem, false, true, 9, t, ilerleme);
  EXPECT_EQ(satirlar(bilgi, {B::bDaire}), QStringList{"AİLE"});
}

// Full pages of the longest real texts: the institution's and the persons' names.
TEST_F(KrmIcraListesi, TheInformationListGroups28LinesAndEndsEveryGroupWithTwoBlocks) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  // The long name is set in the institution table as well as in the active period, so that both
  // places name institution 1 alike.
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("UPDATE Okullar SET OkulAdi = '%1' WHERE OkulNo = 1").arg(mvx::test::EnUzunKurumAdi()));
  mvx::db::UnitOfWork is(bordro());
  for (int no = 100; no < 130; ++no) {
    kisiEkle(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad());
    // These persons have no payroll result, yet they are listed, because this list goes by files.
    // The monthly amount of 10 is needed for that: a file with a total alone would be left out.
    icraEkle(no, 1, 1, kIcra, true, {{"Per_Toplam_Tutar", tlv("1.000")}, {"Per_Taahhut_Tutari", tlv("10")}});
  }
  is.commit();
  KrmIcraNafakaBilgiListesi krm;
  krm.kurumSecimi().KurumYukle(sabit(), false);
  KrmSonuc s = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(s.rapor);
  EXPECT_EQ(krm.bilgi().text(28, KrmIcraNafakaBilgiListesi::bGrup), "1");
  EXPECT_EQ(krm.bilgi().text(29, KrmIcraNafakaBilgiListesi::bGrup), "2");
  s.rapor->run();
  const rpt::Document& d = s.rapor->document();
  ASSERT_GE(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("fldSiraNo")).size(), 28u);
  // Signatures are looked for on both of the first two pages, which shows that they close each
  // group and not just the end of the report.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field90")), "DÜZENLEYEN");
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtMutemetAdi")), "AYŞE KAYA");
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtTahakkukAdi")), "ALİ VELİ");
  mvx::test::BelgeyiDenetle(*s.rapor);
}

TEST_F(KrmIcraListesi, TheInformationListAsReviewed) {
  KrmIcraNafakaBilgiListesi krm;
  krm.kurumSecimi().KurumYukle(sabit(), false);
  KrmSonuc s = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(s.rapor);
  // Built directly from the prepared lines, as for the payment list, so the dump holds the layout
  // itself and not the wrapper for copies.
  ArKrmIcraNafakaBilgiListesi r(durum().donem, krm.bilgi(), krm.onaylar(), true, true);
  r.run();
  mvx::test::belgeyiBirak(r.document(), QStringLiteral("ArKrmIcraNafakaBilgiListesi"));
  EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList());
  const rpt::GoldenResult g =
      rpt::compareGolden(r.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArKrmIcraNafakaBilgiListesi.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// The personal list is made from file records in memory; the database is read only for the
// signatures. The three records give one garnishment with a ratio, one with a fixed amount that is
// not ticked, and one alimony file.
TEST_F(IcraListesi, ThePersonalListAsReviewed) {
  QList<Icra::Dosya> icra(2), nafaka(1);
  icra[0].tip = kIcra;
  icra[0].secili = true;
  icra[0].daireKodu = QStringLiteral("06001");
  icra[0].daire = QStringLiteral("ANKARA 12. İCRA DAİRESİ");
  icra[0].dosyaNo = QStringLiteral("2025/1234");
  icra[0].karsiSaymanlik = QStringLiteral("06.01");
  icra[0].toplamTutar = tlTr("12.500");
  icra[0].oran = {1, 4};
  icra[0].toplamKesilen = tlTr("2.500");
  icra[0].iban = QStringLiteral("TR120006400000112230648184");
  icra[0].vergiNo = QStringLiteral("1234567890");
  // Copied first and then changed, so the second file differs from the first only in what is set
  // below: not ticked, no ratio, 750 a month and no IBAN.
  icra[1] = icra[0];
  icra[1].secili = false;
  icra[1].oran = {};
  icra[1].taahhut = tlTr("750");
  icra[1].iban.clear();
  nafaka[0].tip = kNafaka;
  nafaka[0].secili = true;
  nafaka[0].daire = QStringLiteral("ANKARA 3. AİLE MAHKEMESİ");
  nafaka[0].taahhut = tlTr("1.500");
  nafaka[0].buAyKesilen = tlTr("1.500");
  mvx::grid::Sheet bilgi;
  // The second argument runs parallel to the garnishment files and holds this month's amount for
  // each, with nullopt for a file that has none. Alimony files carry theirs in buAyKesilen. The
  // sheet has the garnishment lines first, so the alimony line is index 2 below.
  Icra::KisiselListeHazirla(icra, {tlTr("1.000"), std::nullopt}, nafaka, bilgi);
  const mvx::liste::OnayMetinleri onaylar =
      mvx::liste::ListeBilgisi::onaylariYukle(sabit(), bordro(), IcraNafakaListesi::kListeAdi, 1);
  ArIcraNafakaListesiKisisel r(durum().donem, bilgi, onaylar, QStringLiteral("AYŞE YILMAZ"), QStringLiteral("12345678901"));
  r.run();
  const rpt::Page& p = r.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldKesintiOrani")), "1/4");
  EXPECT_EQ(p.text(QStringLiteral("fldKesintiOrani"), 1), "") << "no ratio prints empty";
  EXPECT_EQ(p.text(QStringLiteral("fldDurumu")), "Kesiliyor");
  EXPECT_EQ(p.text(QStringLiteral("fldDurumu"), 1), "");
  // What remains is the total less the earlier deductions less this month's: 12.500 − 2.500 −
  // 1.000 = 9.000.
  EXPECT_EQ(p.text(QStringLiteral("fldKalanTutar")), "9.000,00");
  EXPECT_EQ(p.text(QStringLiteral("fldToplamTutar"), 2), "") << "an alimony line has no total";
  EXPECT_EQ(p.text(QStringLiteral("fldAylikKesilecekTutar"), 2), "1.500,00");
  EXPECT_EQ(p.text(QStringLiteral("fldPersonelAdi")), "AYŞE YILMAZ");
  mvx::test::belgeyiBirak(r.document(), QStringLiteral("ArIcraNafakaListesiKisisel"));
  EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList());
  const rpt::GoldenResult g =
      rpt::compareGolden(r.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArIcraNafakaListesiKisisel.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

}  // namespace icranafakalisteleri_testleri
