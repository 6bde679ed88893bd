// The bulk rename of a duty title or a union name over the ticked institutions and the shared
// definitions.

#include "TopluOrtami.h"
#include "bulk/TopluBilgiDegistirme.h"
#include "support/HataMesaji.h"

namespace mvx::test {
namespace {

using TopluBilgiDegistirme::Islem;

// Both institutions get the same rows in months 1 and 3, so a title or union held by one person
// counts 2 in each database. BAŞÖĞRETMEN contains ÖĞRETMEN, which would expose a rename that
// replaces parts of a field.
class TopluBilgiDegistirmeTest : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    ikinci = db::Database::open("Ikinci", kurumKlasoru(2) + "/BORDRO.MDB");
    for (const db::Database* db : std::initializer_list<const db::Database*>{&bordro(), &ikinci}) {
      for (int ay : {1, 3}) {
        tabloyaSatirEkle(*db, "Personel_Genel", {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_Gorev", "ÖĞRETMEN"},
                                                  {"Per_Sendika_Adi", "EĞİTİM-İŞ"}});
        tabloyaSatirEkle(*db, "Personel_Genel", {{"Per_Sira_No", 2}, {"Per_Ay", ay}, {"Per_Gorev", "BAŞÖĞRETMEN"}});
        tabloyaSatirEkle(*db, "Sabit_UnvanTazminat_Bilgileri", {{"Sb_Ay", ay}, {"Sb_Unvan", "ÖĞRETMEN"}, {"Sb_Taz_Sira", 3}});
      }
      tabloyaSatirEkle(*db, "Personel_Terfi_Bilgileri", {{"Per_Sira_No", 1}, {"Per_YUnvan", "ÖĞRETMEN"}});
    }
    // ÖĞRETMEN is defined in two duty groups and BAŞÖĞRETMEN only in group 1. A rename must
    // therefore change two definition rows, and a clash with BAŞÖĞRETMEN must name group 1 alone.
    for (int grup : {1, 2})
      tabloyaSatirEkle(sabit(), "GorevTanimlari", {{"GorevGrubu", grup}, {"GorevKodu", "ÖĞRETMEN"}, {"GorevTanimi", "ÖĞRETMEN"}});
    tabloyaSatirEkle(sabit(), "GorevTanimlari", {{"GorevGrubu", 1}, {"GorevKodu", "BAŞÖĞRETMEN"}, {"GorevTanimi", "BAŞÖĞRETMEN"}});
    tabloyaSatirEkle(sabit(), "Sendika_Bilgileri", {{"Sendika_Kodu", 1}, {"Sendika_Adi", "EĞİTİM-İŞ"}});
  }
  // ikinci is closed before the base class tears down the environment that holds its file.
  void TearDown() override {
    ikinci.close();
    TopluOrtami::TearDown();
  }
  // The default list includes institution 3, which has no database for the year. Refused texts
  // come out as an exception, while the outcome for each institution is found in the result's
  // report.
  TopluBilgiDegistirme::Sonuc degistir(Islem islem, const QString& eski, const QString& yeni,
                                       const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar = {{1, "BİRİNCİ OKUL"}, {2, "İKİNCİ OKUL"}, {3, "ÜÇÜNCÜ OKUL"}}) {
    mvx::liste::KayitliIlerleme ilerleme;
    return TopluBilgiDegistirme::Degistir(durum().donem, islem, eski, yeni, kurumlar, ilerleme);
  }
  // Texts with an apostrophe are passed through p as bound values, because inside the SQL string
  // they would end the literal.
  static qint64 say(const db::Database& db, const QString& sql, const db::Params& p = {}) { return db.lookup(sql, p).toLongLong(); }

  db::Database ikinci;
};

TEST_F(TopluBilgiDegistirmeTest, ADutyTitleChangesEverywhereItStandsWholeOnly) {
  const auto s = degistir(Islem::Gorev, "ÖĞRETMEN", "UZMAN ÖĞRETMEN");
  // The shared definitions change although institution 3 has no database: a missing database does
  // not hold them back, unlike the error in
  // AFailingInstitutionIsRolledBackAndTheSharedDefinitionsWait.
  EXPECT_TRUE(s.ortakDegisti);
  for (const db::Database* db : std::initializer_list<const db::Database*>{&bordro(), &ikinci}) {
    EXPECT_EQ(say(*db, "SELECT COUNT(*) FROM Personel_Genel WHERE Per_Gorev = 'UZMAN ÖĞRETMEN'"), 2);
    EXPECT_EQ(say(*db, "SELECT COUNT(*) FROM Personel_Genel WHERE Per_Gorev = 'BAŞÖĞRETMEN'"), 2);  // only whole fields
    EXPECT_EQ(say(*db, "SELECT COUNT(*) FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Unvan = 'UZMAN ÖĞRETMEN'"), 2);
    EXPECT_EQ(say(*db, "SELECT COUNT(*) FROM Personel_Terfi_Bilgileri WHERE Per_YUnvan = 'UZMAN ÖĞRETMEN'"), 1);
  }
  EXPECT_EQ(say(sabit(), "SELECT COUNT(*) FROM GorevTanimlari WHERE GorevKodu = 'UZMAN ÖĞRETMEN' AND GorevTanimi = 'UZMAN ÖĞRETMEN'"), 2);
  // The report keeps the order of the list passed in, so index 2 is institution 3.
  EXPECT_EQ(s.rapor.kurumlar[2].durum, Toplu::KurumSonucu::Durum::VeritabaniYok);
  EXPECT_TRUE(s.metin().contains("3-ÜÇÜNCÜ OKUL: bu yılın bordro veritabanı yok"));
}

TEST_F(TopluBilgiDegistirmeTest, ATitleWithAnApostropheIsAnOrdinaryText) {
  // The title is renamed to a text with an apostrophe and back, so such a text has to work both as
  // the new value and as the one searched for.
  degistir(Islem::Gorev, "ÖĞRETMEN", "MÜDÜR'ÜN YARDIMCISI");
  EXPECT_EQ(say(bordro(), "SELECT COUNT(*) FROM Personel_Genel WHERE Per_Gorev = ?", {"MÜDÜR'ÜN YARDIMCISI"}), 2);
  degistir(Islem::Gorev, "MÜDÜR'ÜN YARDIMCISI", "ÖĞRETMEN");
  EXPECT_EQ(say(bordro(), "SELECT COUNT(*) FROM Personel_Genel WHERE Per_Gorev = 'ÖĞRETMEN'"), 2);
}

TEST_F(TopluBilgiDegistirmeTest, BlankSameOrClashingTextsAreRefusedBeforeAnythingRuns) {
  tabloyaSatirEkle(sabit(), "Sendika_Bilgileri", {{"Sendika_Kodu", 2}, {"Sendika_Adi", "TÜRK EĞİTİM-SEN"}});
  // The dumps of all three databases are joined, so one comparison at the end covers every refusal
  // in between.
  const QString once = veritabaniDokumu(bordro()) + veritabaniDokumu(ikinci) + veritabaniDokumu(sabit());
  EXPECT_EQ(hatasi([&] { degistir(Islem::Gorev, "", "YENİ"); }), "Lütfen değiştirilecek eski görev tanımını seçiniz.");
  EXPECT_EQ(hatasi([&] { degistir(Islem::Gorev, "ÖĞRETMEN", "  "); }), "Lütfen yeni görev tanımını yazınız.");
  // The trailing blank is ignored in the comparison, so "ÖĞRETMEN " counts as the old text, just
  // as two blanks above count as no text.
  EXPECT_EQ(hatasi([&] { degistir(Islem::Gorev, "ÖĞRETMEN", "ÖĞRETMEN "); }), "Eski ve yeni bilgi aynı; değişiklik yapılmadı.");
  EXPECT_TRUE(hatasi([&] { degistir(Islem::Gorev, "ÖĞRETMEN", "BAŞÖĞRETMEN"); }).contains("görev gruplarında zaten var: 1"));
  EXPECT_TRUE(hatasi([&] { degistir(Islem::Sendika, "EĞİTİM-İŞ", "TÜRK EĞİTİM-SEN"); }).contains("zaten var"));
  EXPECT_EQ(veritabaniDokumu(bordro()) + veritabaniDokumu(ikinci) + veritabaniDokumu(sabit()), once);
}

TEST_F(TopluBilgiDegistirmeTest, AFailingInstitutionIsRolledBackAndTheSharedDefinitionsWait) {
  // The trigger fails the update of one table in the second institution only. Its person rows must
  // go back as well, while the first institution, which has its own transaction, keeps its change.
  ikinci.execute("CREATE TRIGGER Bozuk BEFORE UPDATE ON Sabit_UnvanTazminat_Bilgileri BEGIN SELECT RAISE(ABORT, 'kilitli'); END");
  const QString ikinciOnce = veritabaniDokumu(ikinci), sabitOnce = veritabaniDokumu(sabit());
  const auto s = degistir(Islem::Gorev, "ÖĞRETMEN", "UZMAN ÖĞRETMEN");
  EXPECT_FALSE(s.ortakDegisti);
  EXPECT_EQ(s.rapor.kurumlar[1].durum, Toplu::KurumSonucu::Durum::Hata);
  EXPECT_EQ(veritabaniDokumu(ikinci), ikinciOnce);  // whole: its person rows too
  EXPECT_EQ(veritabaniDokumu(sabit()), sabitOnce);
  EXPECT_EQ(say(bordro(), "SELECT COUNT(*) FROM Personel_Genel WHERE Per_Gorev = 'UZMAN ÖĞRETMEN'"), 2);
  // Run again once mended: the rest is done and the definitions follow.
  ikinci.execute("DROP TRIGGER Bozuk");
  // The first institution no longer holds the old title, so this run finds nothing to change there
  // and must still succeed. That makes repeating a partly failed rename possible, and with no
  // error left the shared definitions change too.
  const auto t = degistir(Islem::Gorev, "ÖĞRETMEN", "UZMAN ÖĞRETMEN");
  EXPECT_TRUE(t.ortakDegisti);
  EXPECT_EQ(say(ikinci, "SELECT COUNT(*) FROM Personel_Genel WHERE Per_Gorev = 'UZMAN ÖĞRETMEN'"), 2);
}

TEST_F(TopluBilgiDegistirmeTest, AUnionNameChangesInThePersonRowsAndTheUnionTable) {
  const auto s = degistir(Islem::Sendika, "EĞİTİM-İŞ", "EĞİTİM VE BİLİM İŞGÖRENLERİ");
  EXPECT_TRUE(s.ortakDegisti);
  EXPECT_EQ(say(ikinci, "SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sendika_Adi = 'EĞİTİM VE BİLİM İŞGÖRENLERİ'"), 2);
  EXPECT_EQ(TopluBilgiDegistirme::EskiDegerler(sabit(), Islem::Sendika), (QStringList{"", "EĞİTİM VE BİLİM İŞGÖRENLERİ"}));
  // The list starts with an empty entry and is not reduced to distinct texts: ÖĞRETMEN appears
  // twice, once for each duty group.
  EXPECT_EQ(TopluBilgiDegistirme::EskiDegerler(sabit(), Islem::Gorev), (QStringList{"", "BAŞÖĞRETMEN", "ÖĞRETMEN", "ÖĞRETMEN"}));
}

TEST_F(TopluBilgiDegistirmeTest, TheOperationCodeChoosesTheTexts) {
  EXPECT_EQ(TopluBilgiDegistirme::IslemOku("Görev"), Islem::Gorev);
  EXPECT_EQ(TopluBilgiDegistirme::IslemOku("Sendika"), Islem::Sendika);
  // A code other than the two known ones gives Yok instead of an error, so callers have to test
  // for it.
  EXPECT_EQ(TopluBilgiDegistirme::IslemOku("Unvan"), Islem::Yok);
  EXPECT_EQ(TopluBilgiDegistirme::EskiEtiketi(Islem::Sendika), " Eski Sendika");
  EXPECT_TRUE(TopluBilgiDegistirme::Soru(Islem::Gorev, "A", "B", 3).contains("işaretli 3 kurumun"));
}

}  // namespace
}  // namespace mvx::test
