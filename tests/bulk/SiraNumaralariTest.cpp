// Renumbering, cancelling and moving persons: every row of every person-keyed table, every
// relative and every photo follows its person, numbers run 1, 2, 3 ... without gaps, and a run
// that fails or is stopped changes nothing at all.

#include "support/Fikstur.h"
#include <QDir>

#include "TopluOrtami.h"
#include "bulk/SiraNumaralari.h"
#include "common/Hata.h"
#include "common/ListeIlerleme.h"
#include "platform/db/UnitOfWork.h"
#include "support/HataMesaji.h"

namespace mvx::test {
namespace {

using Toplu::NumaraHaritasi;

// Persons 1 to 7 stand in months 1, 2 and 3, and person 8 in month 1 alone, so the runs also have
// to number someone the March grid does not list. Photos exist for 1, 3, 5 and 8 only; a photo
// left behind or given to the wrong person therefore shows up as a wrong key or text in
// resimler(1).
class SiraNumaralariTest : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    for (int no = 1; no <= 7; ++no) kisiEkle(bordro(), no, {1, 2, 3});
    kisiEkle(bordro(), 8, {1});  // only in January
    for (int no : {1, 3, 5, 8}) resimKoy(1, no);
  }

  // Numaralama::Yukle reads the persons right before the run, so the request carries the state the
  // database has at that moment. With the default empty sahipsiz list the caller agrees to delete
  // no ownerless rows. A refused run leaves this helper as an exception, which the tests turn into
  // its message with hatasi.
  Toplu::Sonuc numarala(const QList<qint32>& sira, const QList<Toplu::SahipsizSatir>& sahipsiz = {}) {
    mvx::liste::KayitliIlerleme ilerleme;
    return Toplu::PersonelNumaralariniDuzenle(durum().donem, {sira, sahipsiz, {}, Numaralama::Yukle(bordro())}, ilerleme);
  }
};

// The listed order gives the new numbers by position: 5 comes first and takes 1, persons 1 to 4
// shift to 2 to 5, and 6 and 7 stay. Person 8 is not in the list and follows the seven listed
// ones, so it keeps 8.
TEST_F(SiraNumaralariTest, APersonMovedToTheTopTakesOneAndEveryTableAndPhotoFollows) {
  const auto once = kisiler(bordro());
  const Toplu::Sonuc s = numarala({5, 1, 2, 3, 4, 6, 7});
  const NumaraHaritasi beklenen{{5, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 6}, {7, 7}, {8, 8}};
  EXPECT_EQ(s.harita, beklenen);
  // The expected state is computed from the snapshot taken before the run, with only the numbers
  // replaced. A row lost, doubled or left under an old number makes the two differ.
  EXPECT_EQ(kisiler(bordro()), yenidenNumarali(once, beklenen));
  EXPECT_EQ(ayinKisileri(bordro(), 3),
            (QStringList{"1:AD5", "2:AD1", "3:AD2", "4:AD3", "5:AD4", "6:AD6", "7:AD7"}));
  // Photos 5, 1, 3 and 8 go to 1, 2, 4 and 8. Numbers 3 and 5 must end without a file, because
  // their new holders, former 2 and 4, never had one. File 1 is both a source and a target here,
  // so a plain rename in sequence could overwrite a photo.
  EXPECT_EQ(resimler(1), (QMap<QString, QString>{{"00000001.jpg", "resim 5"},
                                                 {"00000002.jpg", "resim 1"},
                                                 {"00000004.jpg", "resim 3"},
                                                 {"00000008.jpg", "resim 8"}}));
  EXPECT_TRUE(s.resimSorunlari.isEmpty());
  // The staging folder may stay behind after a run, but nothing may be left in it.
  EXPECT_FALSE(QDir(resimKlasoru(1) + "/.tasima").exists() && !QDir(resimKlasoru(1) + "/.tasima").isEmpty());
  // A row still in this table would mean a photo move that was begun and not closed.
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM MVX_RESIM_TASIMA").toInt(), 0);
}

// One case of the parameterised test. GoogleTest builds the test name from ad, so it has to be
// unique within the suite and made of letters, digits or underscores.
struct SiraDurumu {
  const char* ad;
  QList<qint32> sira;
  NumaraHaritasi beklenen;
};

class SiraDurumlari : public SiraNumaralariTest, public ::testing::WithParamInterface<SiraDurumu> {};

TEST_P(SiraDurumlari, NumbersFollowTheGridThenTheOtherMonths) {
  const auto once = kisiler(bordro());
  const Toplu::Sonuc s = numarala(GetParam().sira);
  EXPECT_EQ(s.harita, GetParam().beklenen);
  EXPECT_EQ(kisiler(bordro()), yenidenNumarali(once, GetParam().beklenen));
}

// In the last case the list holds only 8 and 1, although 8 is not a March person. They take 1 and
// 2, and the unlisted persons 2 to 7 follow in ascending order as 3 to 8, so a partial list still
// yields numbers without gaps.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, SiraDurumlari,
    ::testing::Values(
        // Saving without a change ends with the same numbers.
        SiraDurumu{"Degisiksiz", {1, 2, 3, 4, 5, 6, 7}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}},
        // The person only in January keeps a number after the month's persons.
        SiraDurumu{"Tersten", {7, 6, 5, 4, 3, 2, 1}, {{7, 1}, {6, 2}, {5, 3}, {4, 4}, {3, 5}, {2, 6}, {1, 7}, {8, 8}}},
        // Nobody listed: the persons of the other months are numbered from 1.
        SiraDurumu{"KimseYok", {}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}},
        SiraDurumu{"SonKisiBasa", {8, 1}, {{8, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}}),
    [](const auto& i) { return std::string(i.param.ad); });

// Nine persons are listed: 25000 takes 1, 10000 takes 2, and 1 to 7 take 3 to 9. Person 8 comes
// after them with 10. The snapshot is taken after the two large numbers are added, so it covers
// them too.
TEST_F(SiraNumaralariTest, LargeNumbersAreRenumberedLikeAnyOther) {
  kisiEkle(bordro(), 10000, {3});
  kisiEkle(bordro(), 25000, {3});
  resimKoy(1, 25000);
  const auto once = kisiler(bordro());
  const Toplu::Sonuc s = numarala({25000, 10000, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(s.harita.value(25000), 1);
  EXPECT_EQ(s.harita.value(10000), 2);
  EXPECT_EQ(s.harita.value(8), 10);
  EXPECT_EQ(kisiler(bordro()), yenidenNumarali(once, s.harita));
  EXPECT_EQ(resimler(1).value("00000001.jpg"), "resim 25000");
}

TEST_F(SiraNumaralariTest, ARenumberingAndItsReverseGiveTheSameDatabase) {
  // Every table there was (the photo moves' token table comes with the first run, empty).
  const QStringList tablolar = mvx::db::tableNames(bordro());
  // The table names are read before the first run and used for both dumps; otherwise the table
  // that the first run creates would make the dumps differ.
  const QString once = veritabaniDokumu(bordro(), tablolar);
  const auto resimOnce = resimler(1);
  const Toplu::Sonuc s = numarala({5, 7, 1, 2, 3, 4, 6});
  // Builds the order that undoes the first run: slot old-1 receives the number the person has now.
  // The first run maps 1 to 3, 2 to 4, 3 to 5, 4 to 6, 5 to 1, 6 to 7 and 7 to 2, so geri becomes
  // 3, 4, 5, 6, 1, 7, 2. Person 8 is left out because it keeps 8 both times and would index past
  // the seven slots.
  QList<qint32> geri(7);
  for (auto it = s.harita.begin(); it != s.harita.end(); ++it)
    if (it.key() <= 7) geri[it.key() - 1] = it.value();
  numarala(geri);
  EXPECT_EQ(veritabaniDokumu(bordro(), tablolar), once);
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM MVX_RESIM_TASIMA").toInt(), 0);
  EXPECT_EQ(resimler(1), resimOnce);
}

// The Personel_Icra row of person 1 has an owner and must not be counted. Number 99 has one row
// there, and 98 and 99 have one each in Akrabalar, which gives the counts 1 and 2.
TEST_F(SiraNumaralariTest, RowsOfNobodyAreCountedAndDeletedOnlyAsAgreed) {
  tabloyaSatirEkle(bordro(), "Personel_Icra", {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Icra_No", 9}});
  tabloyaSatirEkle(bordro(), "Personel_Icra", {{"Per_Sira_No", 99}, {"Per_Ay", 3}, {"Per_Icra_No", 1}});
  tabloyaSatirEkle(bordro(), "Akrabalar", {{"Per_Sira", 99}, {"Per_Yak_Sira", 1}});
  tabloyaSatirEkle(bordro(), "Akrabalar", {{"Per_Sira", 98}, {"Per_Yak_Sira", 1}});
  resimKoy(1, 99);
  const QList<Toplu::SahipsizSatir> sahipsiz{{"Personel_Icra", 1}, {"Akrabalar", 2}};
  ASSERT_EQ(Toplu::SahipsizSatirlar(bordro()), sahipsiz);

  // Counts that differ from what was asked stop the run: nothing changes.
  const QString once = veritabaniDokumu(bordro());
  // The agreed list leaves out Akrabalar, so it no longer matches what the run finds. Only the
  // first 40 characters are compared, which leaves the rest of the message free.
  EXPECT_EQ(hatasi([&] { numarala({2, 1}, {{"Personel_Icra", 1}}); }).left(40),
            QStringLiteral("Hiçbir personele ait olmayan kayıtlar so"));
  EXPECT_EQ(veritabaniDokumu(bordro()), once);

  // The same order now goes through because the agreed counts equal the found ones; 1 + 2 gives
  // the three deleted rows.
  const Toplu::Sonuc s = numarala({2, 1}, sahipsiz);
  EXPECT_EQ(s.silinenSahipsiz, 3);
  EXPECT_TRUE(Toplu::SahipsizSatirlar(bordro()).isEmpty());
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM Personel_Icra WHERE Per_Sira_No = 99").toInt(), 0);
  // The photo of nobody is kept aside; nobody receives it.
  EXPECT_FALSE(resimler(1).contains("00000099.jpg"));
  // This stops the test when the folder is empty, since first() on the next line needs at least
  // one entry.
  ASSERT_EQ(resimler(1, "Sahipsiz").size(), 1);
  EXPECT_EQ(resimler(1, "Sahipsiz").first(), "resim 99");
}

TEST_F(SiraNumaralariTest, AFailureInTheLastTableChangesNothingNeitherRowsNorPhotos) {
  // The trigger makes SQLite abort as soon as a row of this table is updated, in the middle of the
  // run. It fires only for existing rows, so the persons from SetUp must have rows here; the "disk
  // dolu" check below proves that the failure really happened.
  bordro().execute("CREATE TRIGGER Bozuk BEFORE UPDATE ON MVX_SONUC_DUZELTME BEGIN SELECT RAISE(ABORT, 'disk dolu'); END");
  const QString once = veritabaniDokumu(bordro());
  const auto resimOnce = resimler(1);
  EXPECT_TRUE(hatasi([&] { numarala({5, 1, 2, 3, 4, 6, 7}); }).contains("disk dolu"));
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
  EXPECT_EQ(resimler(1), resimOnce);
}

TEST_F(SiraNumaralariTest, AStopRollsEverythingBack) {
  // A progress object that asks for the stop from inside the run. The request comes when the text
  // for "Ekders Haftalık" is reported, so the run is already under way and the unchanged dump
  // shows a rollback rather than a refusal at the start.
  class Durduran : public mvx::liste::KayitliIlerleme {
   public:
    void kisi(const QString& metin, double oran) override {
      if (metin.startsWith("Ekders Haftalık")) iptalEt();
      KayitliIlerleme::kisi(metin, oran);
    }
  } ilerleme;
  const QString once = veritabaniDokumu(bordro());
  EXPECT_EQ(hatasi([&] { Toplu::PersonelNumaralariniDuzenle(durum().donem, {{5, 1}, {}, {}, Numaralama::Yukle(bordro())}, ilerleme); }),
            QStringLiteral("İşlem durduruldu. Hiçbir kayıt değiştirilmedi."));
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
}

// ---- cancellation -----------------------------------------------------------------------------

TEST_F(SiraNumaralariTest, CancellingTwoPersonsRemovesAllTheirRowsAndClosesTheGap) {
  // Persons 3 and 5 go, so 1, 2, 4, 6 and 7 close up to 1 to 5, and 8, who is only in January,
  // follows with 6. Cancelled persons have no entry in the returned map.
  const auto once = kisiler(bordro());
  mvx::liste::KayitliIlerleme ilerleme;
  const Toplu::Sonuc s =
      Toplu::PersonelleriIptalEt(durum().donem, {{3, 5}, {1, 2, 3, 4, 5, 6, 7}, {}, {}, Numaralama::Yukle(bordro())}, ilerleme);
  const NumaraHaritasi beklenen{{1, 1}, {2, 2}, {4, 3}, {6, 4}, {7, 5}, {8, 6}};
  EXPECT_EQ(s.harita, beklenen);
  // The expectation drops the two persons from the snapshot first and then renumbers the rest, so
  // a row of 3 or 5 left in a table that kisiler reads counts as a failure.
  auto kalan = once;
  kalan.remove(3);
  kalan.remove(5);
  // Every table, the pension, union, education-allowance and overtime rows included.
  EXPECT_EQ(kisiler(bordro()), yenidenNumarali(kalan, beklenen));
  EXPECT_EQ(ayinKisileri(bordro(), 3), (QStringList{"1:AD1", "2:AD2", "3:AD4", "4:AD6", "5:AD7"}));
  // The cancelled persons' photos are kept under dated names; nobody inherits them.
  EXPECT_EQ(resimler(1), (QMap<QString, QString>{{"00000001.jpg", "resim 1"}, {"00000006.jpg", "resim 8"}}));
  const auto iptal = resimler(1, "Iptal");
  ASSERT_EQ(iptal.size(), 2);
  // QMap returns its values in key order, and the kept names begin with the zero-padded old
  // number, so photo 3 comes before photo 5.
  EXPECT_EQ(QStringList(iptal.values()), (QStringList{"resim 3", "resim 5"}));
  EXPECT_TRUE(iptal.firstKey().startsWith("00000003_"));
}

TEST_F(SiraNumaralariTest, NobodyTickedCancelsAndRenumbersNothing) {
  // The gap at 2 makes the check meaningful: if an empty cancel list still went on to renumbering,
  // 3 and 4 would move up and the dump would change.
  mvx::test::Fikstur(bordro()).execute("DELETE FROM Personel_Genel WHERE Per_Sira_No = 2");  // a gap
  const QString once = veritabaniDokumu(bordro());
  mvx::liste::KayitliIlerleme ilerleme;
  const Toplu::Sonuc s = Toplu::PersonelleriIptalEt(durum().donem, {{}, {1, 3, 4}, {}, {}, Numaralama::Yukle(bordro())}, ilerleme);
  EXPECT_TRUE(s.harita.isEmpty());
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
}

// ---- move between institutions -----------------------------------------------------------------

class AktarimTest : public TopluOrtami {
 protected:
  // The receiving institution has person 1 in March and person 12 in January only. New numbers
  // must start after the highest of all months, so at 13 and not at 2. A photo already lying under
  // 13, with another extension, must not end up with the person who gets that number.
  void SetUp() override {
    TopluOrtami::SetUp();
    for (int no = 1; no <= 5; ++no) kisiEkle(bordro(), no, {1, 2, 3});
    for (int no : {2, 4}) resimKoy(1, no);
    hedef = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
    HesapSonuclari::DuzeltmeIsaretleriniHazirla(hedef);
    kisiEkle(hedef, 1, {3}, {}, 9001);
    kisiEkle(hedef, 12, {1}, {}, 9012);  // the highest number, in another month
    resimKoy(2, 13, ".png", "eski bir dosya");
  }
  // The second institution's connection is closed before the base class tears down the environment
  // its file belongs to.
  void TearDown() override {
    hedef.close();
    TopluOrtami::TearDown();
  }

  // HedefHazirla runs first because the move needs the path it returns, and a refused target
  // throws there before any move starts. The order lists all five source persons, including those
  // to be moved. onay holds the identity clashes the user has agreed to; by default there are
  // none.
  Toplu::Sonuc aktar(const QList<qint32>& kisiler_, const QList<Toplu::KimlikCakismasi>& onay = {}) {
    mvx::liste::KayitliIlerleme ilerleme;
    Toplu::AktarimIstegi i;
    i.hedefKurum = {2, QStringLiteral("İKİNCİ OKUL")};
    i.hedefYolu = Toplu::HedefHazirla(durum().donem, {2, QStringLiteral("İKİNCİ OKUL")});
    i.aktarilacak = kisiler_;
    i.sira = {1, 2, 3, 4, 5};
  i.yukleme = Numaralama::Yukle(bordro());
    i.yukleme = Numaralama::Yukle(bordro());
    i.kimlikOnayi = onay;
    return Toplu::PersonelleriAktar(durum().donem, i, ilerleme);
  }

  db::Database hedef;
};

TEST_F(AktarimTest, MovedPersonsTakeTheNextNumbersThereAndTheSourceIsRenumbered) {
  const auto kaynakOnce = kisiler(bordro());
  const auto hedefOnce = kisiler(hedef);
  // The target's highest number is 12, so 2 and 4 become 13 and 14. The source closes up: 1, 3 and
  // 5 become 1, 2 and 3.
  const Toplu::Sonuc s = aktar({2, 4});
  EXPECT_EQ(s.aktarilan, (QHash<qint32, qint32>{{2, 13}, {4, 14}}));
  EXPECT_EQ(s.harita, (NumaraHaritasi{{1, 1}, {3, 2}, {5, 3}}));

  auto kaynakBeklenen = kaynakOnce;
  kaynakBeklenen.remove(2);
  kaynakBeklenen.remove(4);
  EXPECT_EQ(kisiler(bordro()), yenidenNumarali(kaynakBeklenen, s.harita));
  // Every month and every table moved, the union, pension, allowance and overtime rows too.
  auto hedefBeklenen = hedefOnce;
  // The source snapshot of 2 is expected unchanged under 13, and that of 4 under 14, so nothing
  // but the number may differ after the move.
  hedefBeklenen[13] = kaynakOnce[2];
  hedefBeklenen[14] = kaynakOnce[4];
  EXPECT_EQ(kisiler(hedef), hedefBeklenen);
  // The photos went along; the file that stood under 13 was put aside.
  EXPECT_EQ(resimler(1), (QMap<QString, QString>{}));
  EXPECT_EQ(resimler(2), (QMap<QString, QString>{{"00000013.jpg", "resim 2"}, {"00000014.jpg", "resim 4"}}));
  EXPECT_EQ(QStringList(resimler(2, "Sahipsiz").values()), QStringList{"eski bir dosya"});
  // The corrections' note of the receiving institution.
  EXPECT_EQ(HesapSonuclari::DuzeltmesiOlabilecekKurumlar(sabit(), kYil, "Personel_Aylik_Hesap", 3), QList<int>{2});
}

TEST_F(AktarimTest, APersonKnownThereByIdentityNumberIsNamedAndMovedOnlyWhenAgreed) {
  // Gives the target a person 20 with the identity number of source person 4. This also raises the
  // highest number there to 20, which is why the agreed move at the end gives 21 to person 2 and
  // 22 to person 4.
  tabloyaSatirEkle(hedef, "Personel_Genel", {{"Per_Sira_No", 20}, {"Per_Ay", 2}, {"Per_TcKimlikNo", "10000000004"}});
  const QString yol = Toplu::HedefHazirla(durum().donem, {2, QStringLiteral("İKİNCİ OKUL")});
  const auto cakisma = Toplu::KimlikCakismalari(durum().donem, yol, {2, 4});
  ASSERT_EQ(cakisma.size(), 1);
  EXPECT_EQ(cakisma[0], (Toplu::KimlikCakismasi{4, 20, "10000000004", "AD4 SOYAD4"}));
  EXPECT_TRUE(Toplu::KimlikSorusu(cakisma).contains("AD4 SOYAD4"));

  const QString kaynakOnce = veritabaniDokumu(bordro()), hedefOnce = veritabaniDokumu(hedef);
  // Without the agreement the whole move is refused, person 2 included, although only 4 clashes.
  // Passing the found clashes back as the agreement lets the same move through.
  EXPECT_TRUE(hatasi([&] { aktar({2, 4}); }).contains("zaten kayıtlı"));
  EXPECT_EQ(veritabaniDokumu(bordro()), kaynakOnce);
  EXPECT_EQ(veritabaniDokumu(hedef), hedefOnce);
  EXPECT_EQ(aktar({2, 4}, cakisma).aktarilan.value(4), 22);
}

TEST_F(AktarimTest, AColumnTheTargetLacksStopsTheMoveNamingIt) {
  // The fixture's own connection is closed while another one changes the table, and opened again
  // afterwards so that it works with the changed schema.
  hedef.close();
  {
    db::Database h = db::Database::open("Hedef2", kurumKlasoru(2) + "/BORDRO.MDB");
    {
      // This object works on h, so the inner block ends its life before h is closed.
      const mvx::test::FiksturKapsami fikstur(h);
      mvx::db::dropColumn(h, "Personel_Icra", "Per_Tip");
    }
    h.close();
  }
  hedef = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  const QString kaynakOnce = veritabaniDokumu(bordro()), hedefOnce = veritabaniDokumu(hedef);
  const auto resimOnce = resimler(1);
  const QString mesaj = hatasi([&] { aktar({2}); });
  EXPECT_TRUE(mesaj.contains("Personel_Icra")) << mesaj.toStdString();
  EXPECT_TRUE(mesaj.contains("Per_Tip")) << mesaj.toStdString();
  EXPECT_EQ(veritabaniDokumu(bordro()), kaynakOnce);
  EXPECT_EQ(veritabaniDokumu(hedef), hedefOnce);
  EXPECT_EQ(resimler(1), resimOnce);
}

TEST_F(AktarimTest, NoTargetDatabaseOfTheYearIsRefusedAndNothingIsMade) {
  EXPECT_EQ(hatasi([&] { Toplu::HedefHazirla(durum().donem, {3, QStringLiteral("ÜÇÜNCÜ OKUL")}); }),
            QStringLiteral("Personellerin aktarılacağı kurumun 2026 yılı bordro veritabanı yok."));
  // Opening a missing SQLite file can create an empty one, so the refusal has to come before any
  // open; this checks that no file appeared.
  EXPECT_FALSE(QFileInfo::exists(kurumKlasoru(3) + "/BORDRO.MDB"));
  EXPECT_TRUE(hatasi([&] { Toplu::HedefHazirla(durum().donem, {1, QStringLiteral("BİRİNCİ OKUL")}); }).startsWith("Seçilen Personellerin Kurumu"));
}

TEST_F(AktarimTest, NobodyTickedMovesAndRenumbersNothing) {
  const QString once = veritabaniDokumu(bordro());
  mvx::liste::KayitliIlerleme ilerleme;
  // aktarilacak is left empty on purpose. With a complete order and a valid target, the empty
  // selection alone has to keep the run from changing the source.
  Toplu::AktarimIstegi i;
  i.hedefKurum = {2, QStringLiteral("İKİNCİ OKUL")};
  i.hedefYolu = Toplu::HedefHazirla(durum().donem, {2, QStringLiteral("İKİNCİ OKUL")});
  i.sira = {1, 2, 3, 4, 5};
  i.yukleme = Numaralama::Yukle(bordro());
  EXPECT_TRUE(Toplu::PersonelleriAktar(durum().donem, i, ilerleme).aktarilan.isEmpty());
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
}

}  // namespace
}  // namespace mvx::test
