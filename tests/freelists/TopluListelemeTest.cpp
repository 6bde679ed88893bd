// The bulk listing: the catalogue and its copies, the lists registered by row printed in catalogue
// order for the ticked persons in the grid's order, failures named while the run goes on, and the
// same over institutions.

#include <gtest/gtest.h>

#include <stdexcept>

#include "SahteListe.h"
#include "YukTablosuOrtami.h"
#include "deductions/DigerKesintiListeleri.h"
#include "freelists/TopluListeleme.h"
#include "platform/report/Report.h"

namespace mvx::test {
namespace {

using TopluListeleme::Katalog;
using TopluListeleme::Motor;

// Keeps the list bar's texts; with iptalSonrasi, asks to stop once that many lists have started.
class KayitliTopluIlerleme : public liste::ListeIlerleme {
 public:
  // The callback keeps a pointer to this object, which must therefore outlive the run. The
  // comparison is "greater than": with iptalSonrasi at 1, the stop is asked when the second text
  // arrives, not the first. An empty text is not kept.
  TopluListeleme::ListeCubugu cubuk() {
    return [this](const QString& metin, double) {
      if (!metin.isEmpty()) listeler << metin;
      if (iptalSonrasi > 0 && listeler.size() > iptalSonrasi) iptal = true;
    };
  }
  // Once set, the wish to stop stays set for later runs with the same object.
  bool iptalIstendi() const override { return iptal; }
  // Texts pile up over successive runs until the test clears them.
  QStringList listeler;
  // 0 means that no stop is asked for.
  int iptalSonrasi = 0;
  bool iptal = false;
};

class TopluListelemeTest : public YukTablosuOrtami {
 protected:
  // Gives the runs one row of each sort: 7 and 12 print, 8 fails when read, 14 is made but its
  // pages are turned down, and the rest have no list.
  void SetUp() override {
    YukTablosuOrtami::SetUp();
    TopluListeleme::ListeleriTemizle();
    sahteListeKaydet(7, "A");
    sahteListeKaydet(12, "B");
    sahteListeKaydet(8, "HATA", true);
    TopluListeleme::Liste sifir;
    sifir.motor = [](const Donem& d, const Kesintiler::KaynakSecimi&) { return std::make_unique<SahteListe>(d, "SIFIR"); };
    // Returning false keeps the finished pages out of the joint report, and the run does not count
    // this as a failure.
    sifir.sayfalarEklenir = [](const liste::ListeMotoru&, const rpt::Report&) { return false; };  // its total is 0
    TopluListeleme::ListeKaydet(14, sifir);
  }
  // The registry outlives the test, so it is emptied here, along with any list a test added
  // itself.
  void TearDown() override {
    TopluListeleme::ListeleriTemizle();
    YukTablosuOrtami::TearDown();
  }
  // Pairs are row and copies. The order they are given in is lost, because the row number is the
  // index into the catalogue.
  static Katalog secili(std::initializer_list<std::pair<int, int>> satirlar) {
    Katalog k;
    for (auto [s, n] : satirlar) k[size_t(s)] = {n, true};
    return k;
  }
};

TEST_F(TopluListelemeTest, TheCatalogueHasItsNineteenRowsWithTheFirstFifteenTicked) {
  EXPECT_EQ(TopluListeleme::Satir(2).ad, "Banka Listesi");
  EXPECT_EQ(TopluListeleme::Satir(3).dugme, "Banka Listesi (Maliyeye Verilen)");
  EXPECT_EQ(TopluListeleme::Satir(10).ad, "Maaş İcmali");
  EXPECT_EQ(TopluListeleme::Satir(10).dugme, "Genel Maaş İcmali");
  EXPECT_EQ(TopluListeleme::Satir(19).ad, "Gelir Vergisi Matrah Listesi");
  EXPECT_FALSE(TopluListeleme::Satir(17).dugmeGorunur);
  const Katalog k = TopluListeleme::VarsayilanKatalog();
  // The boundary is between rows 15 and 16: row 15 is ticked, row 16 is not, and all of them start
  // with one copy.
  for (int i = 1; i <= 19; ++i) {
    EXPECT_EQ(k[size_t(i)].isaretli, i <= 15) << i;
    EXPECT_EQ(k[size_t(i)].nusha, 1) << i;
  }
}

TEST_F(TopluListelemeTest, ACopiesCellTakesWholeNumbersFromZeroTo255) {
  // Spaces around the number are accepted, but "2.0" is refused although its value is whole. An
  // empty cell gives no value rather than 0, and the last entry is too large for a 32-bit int.
  const std::pair<const char*, std::optional<int>> durumlar[] = {
      {"0", 0},           {"1", 1},           {"255", 255},       {" 3 ", 3},          {"256", std::nullopt},
      {"-1", std::nullopt}, {"1,5", std::nullopt}, {"2.0", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
      {"99999999999", std::nullopt}};
  for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(TopluListeleme::NushaOku(metin), beklenen) << metin;
}

TEST_F(TopluListelemeTest, TheStoredCatalogueComesBackPerFormWithZeroCopiesAsOne) {
  Katalog k = TopluListeleme::VarsayilanKatalog();
  // These three rows differ from the defaults in copies or tick, so what is read back can be told
  // apart from a default catalogue.
  k[1] = {0, true};
  k[2] = {3, false};
  k[19] = {255, true};
  TopluListeleme::KatalogKaydet(sabit(), TopluListeleme::kListeAdi, k);
  TopluListeleme::KatalogKaydet(sabit(), TopluListeleme::kListeAdi, k);  // again: rows replaced, not added
  EXPECT_EQ(sayi(sabit(), "SELECT COUNT(*) FROM ListeBilgileri WHERE ListeAdi = 'frmTopluListeleme'"), 19);
  // A stray row numbered 0 lies outside the catalogue's 1 to 19; reading must cope with it and
  // still return the right rows.
  tabloyaSatirEkle(sabit(), "ListeBilgileri", {{"ListeAdi", "frmTopluListeleme"}, {"ListeAltSira", 0}, {"ListeNushaSayisi", 9}});
  const Katalog okunan = TopluListeleme::KatalogOku(sabit(), TopluListeleme::kListeAdi);
  EXPECT_EQ(okunan[1].nusha, 1);
  EXPECT_TRUE(okunan[1].isaretli);
  EXPECT_EQ(okunan[2].nusha, 3);
  EXPECT_FALSE(okunan[2].isaretli);
  EXPECT_EQ(okunan[19].nusha, 255);
  EXPECT_TRUE(okunan[19].isaretli);
  // The catalogue over institutions is kept apart.
  const Katalog diger = TopluListeleme::KatalogOku(sabit(), TopluListeleme::kKrmListeAdi);
  // Nothing is stored under this name, so the defaults come back: row 2 ticked with one copy, not
  // the 3 unticked copies saved above.
  EXPECT_EQ(diger[2].nusha, 1);
  EXPECT_TRUE(diger[2].isaretli);
  EXPECT_FALSE(diger[19].isaretli);
}

TEST_F(TopluListelemeTest, TickedListsPrintInCatalogueOrderWithTheirCopiesAndFailuresAreNamed) {
  Motor m(durum().donem);
  // The person grid must be filled before a run on this engine, since the lists take their persons
  // from it.
  m.PersonelYukle();
  KayitliTopluIlerleme ilerleme;
  // Row 3 has no list, row 8 fails, row 14's total is 0, row 15 has 0 copies.
  const TopluListeleme::Sonuc s = TopluListeleme::TopluCalistir(m, secili({{12, 1}, {3, 1}, {7, 3}, {8, 1}, {14, 1}, {15, 0}}), ilerleme, ilerleme.cubuk());
  ASSERT_TRUE(s.rapor);
  EXPECT_EQ(sahteSayfalar(*s.rapor),
            (QStringList{"1 A: 1,2,4,5,6,7", "1 A: 1,2,4,5,6,7", "1 A: 1,2,4,5,6,7", "1 B: 1,2,4,5,6,7"}));
  // Row 8 is the one failure. A row without a list, a total of 0 and zero copies are passed over
  // silently, and row 12 still prints after the failure.
  ASSERT_EQ(s.hatalar.size(), 1);
  EXPECT_EQ(s.hatalar.first(), "8-İcra ve Nafaka Listesi: okunamadı");
  // The label is "ticked rows/position (row-name)". Six rows are ticked, and row 3 takes position
  // 1 although it has no list, so row 7 is the second.
  EXPECT_EQ(ilerleme.listeler.value(1), "6/2 (7-İlksan Listesi)");
  EXPECT_EQ(s.rapor->title, "LİSTELER / TOPLU LİSTELEME");
}

TEST_F(TopluListelemeTest, OnlyTickedPersonsAreHandedOverInTheGridsOrder) {
  Motor m(durum().donem);
  m.PersonelYukle();
  m.secim().isaretDegistir(2);                   // no. 2 unticked
  // The fixture's tax numbers are 1001 to 1008 by person number, so 9999 moves person 1 to the
  // end. This is done before sorting, while grid row 1 is still person 1.
  m.personel().setText(1, Motor::sVergiNo, "9999");  // no. 1 sorts last by tax number
  m.secim().sirala(Motor::sVergiNo);
  KayitliTopluIlerleme ilerleme;
  const TopluListeleme::Sonuc s = TopluListeleme::TekCalistir(m, 7, ilerleme, ilerleme.cubuk());
  ASSERT_TRUE(s.rapor);
  // Person 2 stays unticked after the sort, so ticks follow the person and not the grid row.
  EXPECT_EQ(sahteSayfalar(*s.rapor), (QStringList{"1 A: 4,5,6,7,1"}));
  // A single list is announced by its plain caption, without the count and row number of a bulk
  // run.
  EXPECT_EQ(ilerleme.listeler, (QStringList{"İlksan Listesi"}));
  // Nobody ticked: the list adds nothing.
  m.secim().tumunuIsaretle(false);
  // A report is still returned here; it just holds no page.
  EXPECT_EQ(TopluListeleme::TekCalistir(m, 7, ilerleme, ilerleme.cubuk()).rapor->document().count(), 0);
}

TEST_F(TopluListelemeTest, AListPrintingItsOwnSetsPrintsOnceForAnyCopies) {
  TopluListeleme::Liste l;
  l.motor = [](const Donem& d, const Kesintiler::KaynakSecimi&) { return std::make_unique<SahteListe>(d, "SENDIKA"); };
  // Marks the list as one that makes its own sets, so the number of copies no longer multiplies
  // its pages.
  l.tekNusha = true;
  TopluListeleme::ListeKaydet(6, l);
  Motor m(durum().donem);
  m.PersonelYukle();
  KayitliTopluIlerleme ilerleme;
  EXPECT_EQ(sahteSayfalar(*TopluListeleme::TopluCalistir(m, secili({{6, 3}}), ilerleme, ilerleme.cubuk()).rapor),
            (QStringList{"1 SENDIKA: 1,2,4,5,6,7"}));
  // Zero copies still means no page, even for such a list.
  EXPECT_EQ(TopluListeleme::TopluCalistir(m, secili({{6, 0}}), ilerleme, ilerleme.cubuk()).rapor->document().count(), 0);
}

TEST_F(TopluListelemeTest, ACancelDropsTheRunsPages) {
  Motor m(durum().donem);
  m.PersonelYukle();
  KayitliTopluIlerleme ilerleme;
  // The stop is asked when row 12 is announced, after row 7 has had its turn; the missing report
  // shows that earlier pages are dropped too.
  ilerleme.iptalSonrasi = 1;
  const TopluListeleme::Sonuc s = TopluListeleme::TopluCalistir(m, secili({{7, 1}, {12, 1}}), ilerleme, ilerleme.cubuk());
  EXPECT_TRUE(s.iptalEdildi);
  EXPECT_FALSE(s.rapor);
}

TEST_F(TopluListelemeTest, OverInstitutionsEachInstitutionPrintsItsListsWithTheirCopiesInTurn) {
  // The copy must be taken before person 9 is added, otherwise that person would appear in both
  // institutions.
  kurumKopyala(2);
  kisi({{"Per_Sira_No", 9}, {"Per_Ucretli", 0}, {"Per_Gorev", "MEMUR"}});  // the first institution only
  // Institution 3 has no database and stands in the middle, which shows that it is skipped without
  // a failure and that the run goes on to institution 2.
  const QList<liste::KurumDongusu::Kurum> kurumlar{
      {1, QStringLiteral("BİRİNCİ OKUL")}, {3, QStringLiteral("ÜÇÜNCÜ OKUL")}, {2, QStringLiteral("İKİNCİ OKUL")}};
  KayitliTopluIlerleme ilerleme;
  TopluListeleme::Sonuc s = TopluListeleme::KurumlardaCalistir(durum().donem, kurumlar, {}, {{7, 2}, {12, 2}}, ilerleme, ilerleme.cubuk());
  ASSERT_TRUE(s.rapor);
  EXPECT_TRUE(s.hatalar.isEmpty()) << s.hatalar.join(u'\n').toStdString();
  // Two institutions with two lists of two copies give 8 pages. Copies of a list stay together,
  // and an institution is finished before the next begins.
  EXPECT_EQ(sahteSayfalar(*s.rapor), (QStringList{"1 A: 1,2,4,5,6,7,9", "1 A: 1,2,4,5,6,7,9", "1 B: 1,2,4,5,6,7,9",
                                             "1 B: 1,2,4,5,6,7,9", "2 A: 1,2,4,5,6,7", "2 A: 1,2,4,5,6,7",
                                             "2 B: 1,2,4,5,6,7", "2 B: 1,2,4,5,6,7"}));
  EXPECT_EQ(durum().AktifKurumNo, 1);

  // A single list over institutions: one copy each, the list label its button's caption; a failing
  // list is named with its institution.
  ilerleme.listeler.clear();
  s = TopluListeleme::KurumlardaCalistir(durum().donem, kurumlar, {}, {{8, 1}}, ilerleme, ilerleme.cubuk());
  // The failure in institution 1 does not end the run: institution 2 is tried as well and reported
  // on its own line.
  EXPECT_EQ(s.hatalar, (QStringList{"1 - BİRİNCİ OKUL, 8-İcra ve Nafaka Listesi: okunamadı",
                                    "2 - İKİNCİ OKUL, 8-İcra ve Nafaka Listesi: okunamadı"}));
  EXPECT_EQ(ilerleme.listeler, (QStringList{"İcra ve Nafaka Listesi", "İcra ve Nafaka Listesi"}));
}

}  // namespace
}  // namespace mvx::test
