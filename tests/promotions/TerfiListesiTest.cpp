// The list of the month's promoted persons: who is offered, the lines of each promotion kind,
// chained further promotions, the print order, blocks of 41 lines each on a page of its own,
// failures collected, and the same list over chosen institutions with its copies.

#include <QDir>
#include <gtest/gtest.h>

#include "TerfiVeritabani.h"
#include "support/Fikstur.h"
#include "common/ListeKurumDongusu.h"
#include "promotions/ArTerfiListesi.h"
#include "promotions/TerfiListesi.h"
#include "TerfiBelgesi.h"
#include "platform/report/LayoutCheck.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace {

using namespace Terfi;
using B = TerfiListesi;
// The date mask is the preset of the three date cells. A line whose kind sets no such date keeps
// it, while grade and year cells stay empty, so expected rows mix kBos with "".
const QString kBos = QStringLiteral("__.__.____");

// Rows go into Personel_Genel (old values) and Personel_Terfi_Bilgileri (plan), joined by
// Per_Sira_No. They must be written before personelYukle, which reads them into the grid;
// BilgiHazirla or calistir then builds the print lines from the ticked rows.
class TerfiListesiTest : public mvx::test::TerfiVeritabani {
 protected:
  // A person of the month marked promoted (or not): grade 5/3, retirement grade 6/2, seniority 10.
  void terfili(int no, const QString& ad, const QString& soyad, bool terfiOldu = true,
               const mvx::db::Database* db = nullptr, const QString& gorev = QStringLiteral("Öğretmen")) const {
    // Registry and identity numbers are built from the person number, so an expected row shows
    // whose it is: no 3 gives S3 and 10003.
    QVariantMap v{{"Per_Sira_No", no},
                  {"Per_Ay", durum().AktifAy},
                  {"Per_Ucretli", 0},
                  {"Per_Ad", ad},
                  {"Per_Soyad", soyad},
                  {"Per_Gorev", gorev},
                  {"Per_Saymanlik_Personel_Karti", QStringLiteral("S%1").arg(no)},
                  {"Per_TcKimlikNo", QStringLiteral("1000%1").arg(no)},
                  {"Per_TerfiOldu", terfiOldu ? 1 : 0},
                  {"Per_Derece", 5},
                  {"Per_Kademe", 3},
                  {"Per_Muktesep_Derece", 6},
                  {"Per_Muktesep_Kademe", 2},
                  {"Per_KidemYili", 10}};
    // With no db given the row goes to the active payroll database. The institution tests pass an
    // opened database of another institution instead.
    satir(db ? *db : bordro(), QStringLiteral("Personel_Genel"), v);
  }
  // A plan whose main promotion is `kod`: new grade 4/3 on 10.01.2024, retirement 5/1 on
  // 15.01.2024, seniority 11 on 23.04.2024.
  void anaPlan(int no, const QString& kod, QVariantMap ek = {}, const mvx::db::Database* db = nullptr) const {
    // Old and new values differ in each pair (5/3 to 4/3, 6/2 to 5/1, 10 to 11), and so do the
    // three dates, so a cell filled from the wrong column fails the comparison. These dates are
    // text, as they are printed.
    QVariantMap v{{"Per_Sira_No", no},
                  {"Per_Terfi_Kodu", kod},
                  {"Per_Terfi_Tar_Fiili", "10.01.2024"},
                  {"Per_Terfi_Tar_Emekli", "15.01.2024"},
                  {"Per_Terfi_Tar_Kidem", "23.04.2024"},
                  {"Per_YDerece", 4},
                  {"Per_YKademe", 3},
                  {"Per_YEmekli_Derece", 5},
                  {"Per_YEmekli_Kademe", 1},
                  {"Per_YKidemYili", 11}};
    // insert replaces a value already under the key, so ek can override a default as well as add
    // columns. An empty QVariant for Per_Terfi_Tar_Emekli thus takes the place of 15.01.2024.
    for (auto it = ek.begin(); it != ek.end(); ++it) v.insert(it.key(), it.value());
    satir(db ? *db : bordro(), QStringLiteral("Personel_Terfi_Bilgileri"), v);
  }
  // The print grid's line r, columns 1..13.
  static QStringList cizgi(const TerfiListesi& l, int r) {
    // Comparing the whole row also catches a kind that writes into cells belonging to another
    // kind.
    QStringList s;
    for (int c = 1; c <= B::bYeniKidem; ++c) s << l.bilgi().text(r, c);
    return s;
  }
  // Builds the list of the persons loaded for the month, all ticked.
  void hazirla(TerfiListesi& l) {
    // The order matters: BilgiHazirla walks the person grid, which is empty until personelYukle
    // has filled it with the ticks set.
    l.personelYukle();
    l.BilgiHazirla(ilerleme);
  }
  // Keeps the last person text shown, so a test can check after the run that the bar was cleared.
  mvx::liste::KayitliIlerleme ilerleme;
};

// Number 3 is written before 1 yet comes second, so the grid does not follow insertion order. The
// apostrophe in O'Kaya must come through unchanged.
TEST_F(TerfiListesiTest, OnlyThePersonsTheRunMarkedPromotedInTheMonthAreOfferedTicked) {
  terfili(3, QStringLiteral("Ayşe"), QStringLiteral("O'Kaya"));
  terfili(1, QStringLiteral("Ali"), QStringLiteral("Veli"));
  terfili(2, QStringLiteral("Can"), QStringLiteral("Er"), false);
  kisi(4, {{"Per_TerfiOldu", 1}}, 4);  // another month
  TerfiListesi l(durum().donem);
  l.personelYukle();
  ASSERT_EQ(l.personel().maxRows(), 2);
  // The fourth cell is the tick, set on loading. The seventh holds the surname first ("Veli Ali"),
  // which is what sorting by kSoyadAd works on.
  QStringList r1;
  for (int c = 1; c <= B::kSoyadAd; ++c) r1 << l.personel().text(1, c);
  EXPECT_EQ(r1, (QStringList{"1", "Ali Veli", "Öğretmen", "1", "S1", "10001", "Veli Ali"}));
  EXPECT_EQ(l.personel().text(2, B::kAdSoyad), "Ayşe O'Kaya");
}

// The four kinds fill different groups: H actual, retirement and seniority; T actual and
// retirement; E retirement; K seniority.
TEST_F(TerfiListesiTest, EachKindFillsItsOwnCellsAndLeavesThePresetsInTheOthers) {
  terfili(1, QStringLiteral("Ali"), QStringLiteral("Han"));
  anaPlan(1, QStringLiteral("H"));
  terfili(2, QStringLiteral("Berk"), QStringLiteral("Han"));
  anaPlan(2, QStringLiteral("K"));
  terfili(3, QStringLiteral("Cem"), QStringLiteral("Han"));
  anaPlan(3, QStringLiteral("E"));
  terfili(4, QStringLiteral("Deniz"), QStringLiteral("Han"));
  anaPlan(4, QStringLiteral("T"), {{"Per_Terfi_Tar_Emekli", QVariant()}});  // no retirement date
  terfili(5, QStringLiteral("Ece"), QStringLiteral("Han"));
  anaPlan(5, QString());  // marked, but no kind planned
  terfili(6, QStringLiteral("Fikret"), QStringLiteral("Han"));  // marked, no plan at all
  TerfiListesi l(durum().donem);
  hazirla(l);
  // Six persons are marked but four lines result. Numbers 5 and 6 have no kind to print, and the
  // empty hatalar below shows that this does not count as a failure.
  ASSERT_EQ(l.bilgi().maxRows(), 4);
  EXPECT_EQ(cizgi(l, 1), (QStringList{"S1", "10001", "Ali Han", "10.01.2024", "5/3", "4/3", "15.01.2024", "1", "6/2",
                                      "5/1", "23.04.2024", "10", "11"}));
  EXPECT_EQ(cizgi(l, 2), (QStringList{"S2", "10002", "Berk Han", kBos, "", "", kBos, "1", "", "", "23.04.2024", "10",
                                      "11"}));
  EXPECT_EQ(cizgi(l, 3),
            (QStringList{"S3", "10003", "Cem Han", kBos, "", "", "15.01.2024", "1", "6/2", "5/1", kBos, "", ""}));
  EXPECT_EQ(cizgi(l, 4),
            (QStringList{"S4", "10004", "Deniz Han", "10.01.2024", "5/3", "4/3", kBos, "1", "6/2", "5/1", kBos, "", ""}));
  EXPECT_TRUE(l.hatalar().isEmpty());
}

// A plan row carries numbered further sets besides the main promotion. Here set 1 repeats the main
// one, sets 3 and 5 are real and sets 2 and 4 are empty, so a gap must not end the walk through
// the sets.
TEST_F(TerfiListesiTest, FurtherPromotionsReadOldFromTheLineAboveAndTheRepeatedFirstSetIsNeverListed) {
  terfili(1, QStringLiteral("Ali"), QStringLiteral("Han"));
  anaPlan(1, QStringLiteral("T"),
          {{"Per_FarkliTerfiVar", 1},
           {"Per_Terfi_Kodu1", "T"}, {"Per_Terfi_Tar_Fiili1", "10.01.2024"}, {"Per_YDerece1", 4}, {"Per_YKademe1", 3},
           {"Per_Terfi_Kodu3", "T"}, {"Per_Terfi_Tar_Fiili3", "10.03.2024"}, {"Per_Terfi_Tar_Emekli3", "10.03.2024"},
           {"Per_YDerece3", 3}, {"Per_YKademe3", 1}, {"Per_YEmekli_Derece3", 4}, {"Per_YEmekli_Kademe3", 2},
           {"Per_Terfi_Kodu5", "K"}, {"Per_Terfi_Tar_Kidem5", "01.04.2024"}, {"Per_YKidemYili5", 12}});
  // The switch off: only the main promotion, whatever the sets hold.
  terfili(2, QStringLiteral("Berk"), QStringLiteral("Han"));
  // Set 3 has a kind here, so a line for it would appear if the switch were not looked at.
  anaPlan(2, QStringLiteral("H"), {{"Per_FarkliTerfiVar", 0}, {"Per_Terfi_Kodu3", "T"}});
  TerfiListesi l(durum().donem);
  hazirla(l);
  // The four lines are Ali's main promotion, his sets 3 and 5, and Berk's main promotion. Listing
  // set 1 would make five and move Berk down.
  ASSERT_EQ(l.bilgi().maxRows(), 4);
  EXPECT_EQ(cizgi(l, 2), (QStringList{"S1", "10001", "Ali Han", "10.03.2024", "4/3", "3/1", "10.03.2024", "1", "5/1",
                                      "4/2", kBos, "", ""}));
  EXPECT_EQ(cizgi(l, 3), (QStringList{"S1", "10001", "Ali Han", kBos, "", "", kBos, "1", "", "", "01.04.2024", "",
                                      "12"}))
      << "the line above filled no seniority: the old years stay empty";
  EXPECT_EQ(l.bilgi().text(4, B::bAdSoyad), "Berk Han");
}

// Sorting and ticking both happen in the person grid before the lines are built, and the lines
// take over its row order.
TEST_F(TerfiListesiTest, LinesFollowTheGridsOrderAndOnlyTheTickedPersons) {
  terfili(1, QStringLiteral("Zeki"), QStringLiteral("Acar"));
  terfili(2, QStringLiteral("Ali"), QStringLiteral("Zorlu"));
  terfili(3, QStringLiteral("Mert"), QStringLiteral("Bal"));
  for (int no : {1, 2, 3}) anaPlan(no, QStringLiteral("T"));
  TerfiListesi l(durum().donem);
  l.personelYukle();
  // Sort first, then untick, because setText addresses a row by position. By surname the rows are
  // Acar, Bal, Zorlu, so row 3 is Ali Zorlu; in number order row 3 would be Mert Bal and the wrong
  // person would drop out.
  l.secim().sirala(B::kSoyadAd);
  l.personel().setText(3, B::kSec, QStringLiteral("0"));  // Zorlu, last by surname
  l.BilgiHazirla(ilerleme);
  ASSERT_EQ(l.bilgi().maxRows(), 2);
  EXPECT_EQ(l.bilgi().text(1, B::bAdSoyad), "Zeki Acar");
  EXPECT_EQ(l.bilgi().text(2, B::bAdSoyad), "Mert Bal");
  EXPECT_EQ(ilerleme.kisiMetni, QString()) << "the bar is cleared at the end";
}

// 45 lines split as 41 + 4. The page change has to come from the block number, with the running
// number going on from 41 to 42.
TEST_F(TerfiListesiTest, FortyFiveLinesMakeABlockOf41AndOneOf4EachOnItsOwnPage) {
  // The blanks around the title are deliberate: the signature must print it trimmed, as "Müdür
  // Yrd.".
  ay(5, {{"sb_mutemet_adi", "Ayla"}, {"sb_mutemet_soyadi", "Kurt"}, {"sb_mutemet_unvani", " Müdür Yrd. "},
         {"sb_Tahakkuk_adi", "Cem"}, {"sb_Tahakkuk_soyadi", "Ak"}, {"sb_Tahakkuk_unvani", "Memur"}});
  for (int no = 1; no <= 45; ++no) {
    // Full pages of the longest real texts.
    terfili(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), true, nullptr, mvx::test::EnUzunGorev());
    anaPlan(no, QStringLiteral("H"));
  }
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  mvx::test::testDonemi().KurumAdi = durum().AktifKurumAdi;
  TerfiListesi l(durum().donem);
  l.personelYukle();
  // calistir builds the lines itself, so BilgiHazirla is not called before it, and the document it
  // returns can be read at once.
  const std::unique_ptr<rpt::Report> r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  EXPECT_EQ(l.bilgi().text(41, B::bBlok), "1");
  EXPECT_EQ(l.bilgi().text(42, B::bBlok), "2");
  EXPECT_EQ(l.bilgi().text(45, B::bBlok), "2");
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("Field1")).size(), 41u);
  // Pages and repeated fields are counted from 0, so index 40 is the 41st line of the first page.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field1"), 40), "41");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field1")), "42") << "the running number goes on over the blocks";
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field39")), "2");
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtTarih")), "MAYIS/2024");
  EXPECT_EQ(d.page(0).text(QStringLiteral("txtKurumAdi")), mvx::test::EnUzunKurumAdi());
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtPagecount")), "2");
  EXPECT_FALSE(d.page(0).has(QStringLiteral("TxtMutemetAdi"))) << "the signatures close the list only";
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtMutemetAdi")), "Ayla Kurt");
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtMutemetUnvani")), "Müdür Yrd.");
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtTahakkukMemuru")), "Cem Ak");
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtTahakkukUnvani")), "Memur");
  // Uses the long names and duties filled in above; an empty result means that no number was
  // reported as too wide for its field.
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());
}

// Two persons give three lines: Ali's H, Gülşen's T and her further K. The constants leave out
// both titles, so the stored pages also cover signatures without one.
TEST_F(TerfiListesiTest, APrintedListMatchesItsReviewedPages) {
  ay(5, {{"sb_mutemet_adi", "Ayla"}, {"sb_mutemet_soyadi", "Kurt"}, {"sb_Tahakkuk_adi", "Cem"},
         {"sb_Tahakkuk_soyadi", "Ak"}});
  terfili(1, QStringLiteral("Ali"), QStringLiteral("Şimşek"));
  anaPlan(1, QStringLiteral("H"));
  terfili(2, QStringLiteral("Gülşen"), QStringLiteral("Öztürk"));
  // Set 2 follows a T line that fills no seniority, so its old years print empty next to the new
  // 12.
  anaPlan(2, QStringLiteral("T"), {{"Per_FarkliTerfiVar", 1}, {"Per_Terfi_Kodu2", "K"},
                                   {"Per_Terfi_Tar_Kidem2", "01.03.2024"}, {"Per_YKidemYili2", 12}});
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK İLKOKULU");
  TerfiListesi l(durum().donem);
  l.personelYukle();
  const std::unique_ptr<rpt::Report> r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  mvx::test::belgeyiDenetle(*r, "ArTerfiListesi");
}

// Two different outcomes with no lines: nothing planned gives a null report, while an unreadable
// plan leaves an entry in hatalar.
TEST_F(TerfiListesiTest, AnEmptyListOpensNoPreviewAndUnreadablePersonsAreNamed) {
  terfili(1, QStringLiteral("Ali"), QStringLiteral("Han"));
  anaPlan(1, QString());
  {
    TerfiListesi l(durum().donem);
    l.personelYukle();
    EXPECT_FALSE(l.calistir(ilerleme)) << "nothing planned: no preview, no message";
  }
  // Dropping the plan table lets personelYukle still succeed from Personel_Genel, so the failure
  // arises while the lines are built, person by person.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DROP TABLE Personel_Terfi_Bilgileri"));
  TerfiListesi l(durum().donem);
  hazirla(l);
  EXPECT_EQ(l.bilgi().maxRows(), 0);
  ASSERT_EQ(l.hatalar().size(), 1);
  // The entry starts with number and name. What follows is the text of the database error, so just
  // the beginning is compared.
  EXPECT_TRUE(l.hatalar()[0].startsWith(QLatin1String("1 - Ali Han: "))) << l.hatalar()[0].toStdString();
}

// Blanks around the number are accepted. Empty text, zero, a negative, a decimal comma and a word
// all give a result that tests false, which a caller has to check before printing.
TEST(TerfiListesiNusha, TheCopiesAreAWholeNumberOfAtLeastOne) {
  EXPECT_EQ(NushaSayisi(QStringLiteral(" 2 ")), 2);
  EXPECT_EQ(NushaSayisi(QStringLiteral("1")), 1);
  for (const char* kotu : {"", "0", "-1", "1,5", "iki"}) EXPECT_FALSE(NushaSayisi(QString::fromLatin1(kotu))) << kotu;
}

// Institutions 2 "B OKULU" (83 promoted: three pages) and 4 "A OKULU" (none promoted) have
// payroll databases of the year; 3 "C OKULU" has none.
class KrmTerfiListesiTest : public TerfiListesiTest {
 protected:
  // The base SetUp has to run first, since durum(), sabit() and klasor() are used right after it.
  void SetUp() override {
    TerfiListesiTest::SetUp();
    mvx::test::testDonemi().KurumNo = 1;
    mvx::test::testDonemi().KurumAdi = QStringLiteral("SEÇİLİ OKUL");
    mvx::test::testDonemi().KurumNo = 1;
    mvx::test::testDonemi().KurumAdi = durum().AktifKurumAdi;
    const std::pair<int, const char*> okullar[] = {{2, "B OKULU"}, {3, "C OKULU"}, {4, "A OKULU"}};
    // Written in the order B, C, A, so a grid that comes out as A, B, C was sorted by name and not
    // left in table or number order.
    for (const auto& [no, ad] : okullar)
      satir(sabit(), QStringLiteral("Okullar"), {{"OkulNo", no}, {"OkulAdi", QString::fromUtf8(ad)}, {"GorevGrubu", 1}});
    for (int kurum : {2, 4}) {
      const QString k = QStringLiteral("%1/%2/2024").arg(klasor()).arg(kurum);
      QDir().mkpath(k);
      // The template is copied under the folder pattern institution/year. ASSERT stops the setup
      // here, since the tests would otherwise report a missing file for the wrong reason.
      ASSERT_TRUE(kopyala(QStringLiteral("BORDRO.MDX"), k + QStringLiteral("/BORDRO.MDB")));
      // Institution 4 keeps a database without persons, which tells "nobody promoted" apart from
      // the missing file of institution 3.
      if (kurum != 2) continue;
      mvx::db::Database db =
          mvx::db::Database::open(QStringLiteral("TerfiKurum%1").arg(kurum), k + QStringLiteral("/BORDRO.MDB"));
      // One transaction holds the 166 inserts, so they are not committed one by one.
      db.execute(QStringLiteral("BEGIN"));
      // 83 = 41 + 41 + 1: the smallest count that needs a third page.
      for (int no = 1; no <= 83; ++no) {
        terfili(no, QStringLiteral("Kişi%1").arg(no), QStringLiteral("B"), true, &db);
        anaPlan(no, QStringLiteral("T"), {}, &db);
      }
      db.execute(QStringLiteral("COMMIT"));
      mvx::db::Database::close(db.connectionName());
    }
  }
};

// Yazdir goes through the ticked institutions in grid order and collects pages in one report and
// reasons in notlar, so an institution that prints nothing does not stop the others.
TEST_F(KrmTerfiListesiTest, EachInstitutionsPagesComeCopiesTimesAndWhatPrintedNothingIsNamed) {
  // Taken before the run, to compare with the active payroll database afterwards.
  const mvx::db::Database secilen = durum().BordroDb;
  KrmTerfiListesi krm;
  krm.KurumYukle(sabit());
  ASSERT_EQ(krm.kurumlar().maxRows(), 3);
  EXPECT_EQ(krm.kurumlar().text(1, KrmTerfiListesi::kAd), "A OKULU") << "by name";
  KrmTerfiListesi::Sonuc s = krm.Yazdir(durum().donem, 2, ilerleme);
  ASSERT_TRUE(s.rapor);
  const rpt::Document& d = s.rapor->document();
  QStringList sayfalar;
  for (int p = 0; p < d.count(); ++p)
    sayfalar << d.page(p).text(QStringLiteral("txtKurumAdi")) + u' ' + d.page(p).text(QStringLiteral("TxtPagecount"));
  // Copies are whole sets, 1 2 3 1 2 3 and not 1 1 2 2 3 3, and the page number starts again with
  // the second set.
  EXPECT_EQ(sayfalar, (QStringList{"B OKULU 1", "B OKULU 2", "B OKULU 3", "B OKULU 1", "B OKULU 2", "B OKULU 3"}));
  EXPECT_EQ(s.notlar, (QStringList{"4 - A OKULU: bu ay terfi alan personel yok.", "3 - C OKULU: bordro dosyası bulunamadı"}));
  EXPECT_EQ(durum().AktifKurumNo, 1) << "the chosen institution is in force again";
  EXPECT_TRUE(durum().BordroDb == secilen);
}

// The single list follows its grid, but here no person grid is shown, so the order is fixed:
// surname, then name. Both surnames are Acar, so the name decides and Ali (no 2) comes before Zeki
// (no 1).
TEST_F(KrmTerfiListesiTest, TheInstitutionsListIsSortedBySurnameAndName) {
  // SetUp left this database without persons; the two added here make A OKULU print.
  mvx::db::Database db = mvx::db::Database::open(QStringLiteral("TerfiKurum4"),
                                                 QStringLiteral("%1/4/2024/BORDRO.MDB").arg(klasor()));
  terfili(1, QStringLiteral("Zeki"), QStringLiteral("Acar"), true, &db);
  terfili(2, QStringLiteral("Ali"), QStringLiteral("Acar"), true, &db);
  for (int no : {1, 2}) anaPlan(no, QStringLiteral("K"), {}, &db);
  mvx::db::Database::close(db.connectionName());
  KrmTerfiListesi krm;
  krm.KurumYukle(sabit());
  // Row 2 is B OKULU because the grid is sorted by name. Unticked, it adds neither pages nor a
  // note, so page 0 belongs to A OKULU.
  krm.kurumlar().setText(2, KrmTerfiListesi::kSec, QStringLiteral("0"));  // B OKULU
  KrmTerfiListesi::Sonuc s = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(s.rapor);
  const rpt::Page& p = s.rapor->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("fldPersonelAdi"), 0), "Ali Acar");
  EXPECT_EQ(p.text(QStringLiteral("fldPersonelAdi"), 1), "Zeki Acar");
  EXPECT_EQ(s.notlar, QStringList{"3 - C OKULU: bordro dosyası bulunamadı"});
}

}  // namespace
