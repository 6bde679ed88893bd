// The month-end transfer over chosen institutions: what the next month holds afterwards, the
// repeat, the failing and the stopped institution, the months it refuses.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <algorithm>

#include <QTemporaryDir>

#include "KapanisOrtami.h"
#include "closing/AySonu.h"
#include "common/Hata.h"
#include "common/ListeIlerleme.h"
#include "platform/db/UnitOfWork.h"
#include "common/Okuyucular.h"
#include "support/HataMesaji.h"
#include "constants/DevredilenTutarlar.h"
#include "constants/SabitBilgileri.h"
#include "engine/AySabitleri.h"

namespace mvx::test {
namespace {

using Kapanis::AySonuIstegi;
using Kapanis::KapanisRaporu;

// Runs the month-end transfer against real payroll databases and checks what it leaves in the
// following month. SetUp plants the same two persons in January of the first two institutions,
// calistir wraps the transfer call, and the cases read the target month back through deger, ayHali
// or direct lookups. Payroll rows live in bordro() and ikinci(), while the definitions and
// coefficients common to the institutions live in sabit(), so a case often has to look in both
// places. Failures inside one institution come back in the KapanisRaporu, whereas a month that
// cannot be closed at all is refused by an exception. A few cases call the smaller Kapanis
// functions directly, and the one of 2006 needs no fixture.
class AySonuTest : public KapanisOrtami {
 protected:
  // The base has to run first: it copies the payroll database for institution 2, and only then can
  // ikinci() open it. The persons are added after that copy, so each database is seeded on its
  // own.
  void SetUp() override {
    KapanisOrtami::SetUp();
    kisiler(bordro(), 1);
    db::Database d = ikinci();
    kisiler(d, 1);
    // The cast gives both list elements one pointer type, without which the braced list would not
    // deduce. Approval 1 and coefficient 1.5 are marks for January: the transfer must drop the
    // first and carry the second.
    for (const db::Database* db : {&bordro(), static_cast<const db::Database*>(&d)})
      db->execute("UPDATE Sabit_Bilgiler SET Sb_Ay_Onay = 1, Sb_Maas_Katsayisi = 1.5 WHERE Sb_Ay = 1");
    // ikinci() opens under one fixed connection name, and the cases open it again, so the handle
    // is not left open here.
    d.close();
  }

  // Two persons of month `ay`: the first with a military debt, reports, a status of promotion, a
  // special deduction, a weekly programme and a garnishment file whose month took 150 of it.
  static void kisiler(const db::Database& db, int ay) {
    // Of the debt of 1000, 700 is paid, so 300 remains. That is more than the instalment of 150,
    // which therefore passes on uncapped. Day 10 exists in every month, so `ay` can be any from 1
    // to 12.
    tabloyaSatirEkle(db, "Personel_Genel",
                     {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_Ad", "ALİ"}, {"Per_Soyad", "VELİ"}, {"Per_KidemAy", 11},
                      {"Per_KidemYili", 3}, {"Per_Askerlik_Borcu", 150}, {"Per_Askerlik_Borcu_Top", 1000},
                      {"Per_Askerlik_Odenen", 700}, {"Per_Toplam_Rapor_Gun", 5}, {"Per_Bu_Ay_Rapor_Gun", 3},
                      {"Per_Heyet_Rapor_Gun", 2}, {"Per_Kadro_Durumu", "07-Terfi"},
                      {"Per_Islem_Tarihi", QDate(2026, ay, 10)}, {"Per_Gorev", "ÖĞRETMEN"}});
    // Kind 4 in its twelfth month is the one combination that starts a new seniority year, here
    // from 2 to 3. Number 4 leaves a gap after 1, so nothing can rely on consecutive numbers.
    tabloyaSatirEkle(db, "Personel_Genel",
                     {{"Per_Sira_No", 4}, {"Per_Ay", ay}, {"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}, {"Per_KidemAy", 12},
                      {"Per_Ucretli", 4}, {"Per_KidemYili", 2}});
    tabloyaSatirEkle(db, "Personel_OzelKesinti", {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_Ozel_Kes_No", 1},
                                                  {"Per_OzelKesinti_Turu", "KOOP"}, {"Per_OzelKesinti_Tutari", 75}});
    tabloyaSatirEkle(db, "Ekders_Haftalik",
                     {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Kodu", 1}, {"Gun_Sira", 2}, {"SaatToplami", 3}});
    // 200 is what earlier months took. The closing month's own 150 is not in this row but in
    // Per_Icra1 of the monthly calculation added below, and the transfer has to bring the two
    // together as 350.
    tabloyaSatirEkle(db, "Personel_Icra",
                     {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_Icra_No", 1}, {"Per_icraTipi", "İcra"}, {"Per_secili", "1"},
                      {"Per_Toplam_Tutar", 1000}, {"Per_Toplam_Kesilen", 200}, {"Per_Taahhut_Tutari", 150}});
    tabloyaSatirEkle(db, "Personel_Aylik_Hesap", {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_Icra1", 150}});
  }

  // Takes the period from durum() and only the closing month and the institutions from the case.
  // Exceptions pass through to the caller, which the refusal case depends on. Hours are built from
  // the weekly programme only when the last argument is true.
  KapanisRaporu calistir(int ay, const QList<Kapanis::KurumSecimi>& kurumlar, mvx::liste::ListeIlerleme& ilerleme,
                         bool haftaliktanSaat = false) {
    AySonuIstegi istek;
    istek.kaynakAy = ay;
    istek.kurumlar = kurumlar;
    istek.haftaliktanSaat = haftaliktanSaat;
    return Kapanis::AySonuAktar(durum().donem, istek, ilerleme);
  }

  // What the next month of a database holds, as a text to compare before and after.
  static QString ayHali(const db::Database& db, int ay) {
    // The dump reads rows in rowid order and spells out nulls, so two texts are equal only if
    // values, row count and row order all agree.
    QStringList l;
    for (const char* t : {"Personel_Genel", "Personel_OzelKesinti", "Ekders_Haftalik", "Personel_Icra"})
      l << ayDokumu(db, t, "Per_Ay", ay);
    // These two tables name their month column differently from the personnel tables, so they
    // stand outside the loop.
    l << ayDokumu(db, "Sabit_Bilgiler", "Sb_Ay", ay) << ayDokumu(db, "Ekders_Kodlari", "Ay", ay);
    return l.join("\n--\n");
  }
  // The column name is put into the SQL text because a placeholder can stand only for a value, so
  // `alan` must be a literal of the test. Meant for numeric columns; texts such as
  // Per_Kadro_Durumu are looked up directly.
  static double deger(const db::Database& db, const QString& alan, int no, int ay) {
    return MGenel::NullToCurrency(
               db.lookup(QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(alan), {no, ay}))
        .toDouble();
  }
};

TEST_F(AySonuTest, ChosenInstitutionsGetTheirNextMonthAndOneWithoutADatabaseIsPassedOver) {
  mvx::liste::KayitliIlerleme ilerleme;
  // Institution 3 has no database for the year. It is listed apart in veritabaniYok and does not
  // count as a failure, so tamam() stays true and the report text stays empty.
  const KapanisRaporu r = calistir(1, kUcKurum, ilerleme);
  EXPECT_TRUE(r.tamam()) << r.metin().toStdString();
  EXPECT_EQ(r.metin(), "");
  ASSERT_EQ(r.aktarilan.size(), 2);
  // A fatal check, because first() on an empty list is undefined and the next line calls it.
  ASSERT_EQ(r.veritabaniYok.size(), 1);
  EXPECT_EQ(r.veritabaniYok.first().no, 3);
  // The institution bar counts the ticked institutions and those with a database.
  EXPECT_EQ(ilerleme.kurumMetinleri, QStringList({"3/1 (1-BİRİNCİ OKUL)", "3/2 (2-İKİNCİ OKUL)"}));

  // The same figures are expected in both databases, since SetUp gave them the same persons. A run
  // that wrote twice into one of them would fail here for the other.
  db::Database d = ikinci();
  for (const db::Database* db : {&bordro(), static_cast<const db::Database*>(&d)}) {
    // Worked by hand: seniority 11 -> 12; kind 4 at 12 -> 1 and one more year; military debt
    // 1000 paid 700 + 150 = 850, instalment 150; reports 5 + 3 + 2; status "07" cleared.
    EXPECT_EQ(deger(*db, "Per_KidemAy", 1, 2), 12);
    EXPECT_EQ(deger(*db, "Per_KidemAy", 4, 2), 1);
    EXPECT_EQ(deger(*db, "Per_KidemYili", 4, 2), 3);
    EXPECT_EQ(deger(*db, "Per_Askerlik_Odenen", 1, 2), 850);
    EXPECT_EQ(deger(*db, "Per_Askerlik_Borcu", 1, 2), 150);
    EXPECT_EQ(deger(*db, "Per_Toplam_Rapor_Gun", 1, 2), 10);
    EXPECT_EQ(db->lookup("SELECT Per_Kadro_Durumu FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 2").toString(), "");
    // The garnishment file: 200 paid before, 150 taken in January; commitment 150 of 650 left.
    EXPECT_EQ(deger(*db, "Per_Icra_Odenen", 1, 2), 350);
    // The person's row repeats the sums of the garnishment file: total 1000, taken 350. The
    // month's instalment is the commitment as long as that does not exceed the 650 still open.
    EXPECT_EQ(deger(*db, "Per_Icra_Top", 1, 2), 1000);
    EXPECT_EQ(deger(*db, "Per_Icra", 1, 2), 150);
    // The file's own row must move on to 350 as well, or the next month-end would start again from
    // 200.
    EXPECT_EQ(MGenel::NullToCurrency(db->lookup("SELECT Per_Toplam_Kesilen FROM Personel_Icra WHERE Per_Ay = 2")).toDouble(), 350);
    EXPECT_EQ(MGenel::NullToCurrency(db->lookup("SELECT Per_OzelKesinti_Tutari FROM Personel_OzelKesinti WHERE Per_Ay = 2"))
                  .toDouble(),
              75);
    EXPECT_EQ(db->lookup("SELECT SaatToplami FROM Ekders_Haftalik WHERE Per_Ay = 2 AND Per_Sira_No = 1").toInt(), 3);
    // The constants: a copy with the approval flags off.
    EXPECT_EQ(db->lookup("SELECT Sb_Ay_Onay FROM Sabit_Bilgiler WHERE Sb_Ay = 2").toInt(), 0);
    // Setting the copy beside a row February already had would make this 2.
    EXPECT_EQ(db->lookup("SELECT count(*) FROM Sabit_Bilgiler WHERE Sb_Ay = 2").toInt(), 1);
  }
  EXPECT_DOUBLE_EQ(bordro().lookup("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 2").toDouble(), 1.5);
  d.close();
  // The coefficient also reaches the shared database, keyed by year and month; 1.5 is the value
  // SetUp planted in January.
  EXPECT_DOUBLE_EQ(sabit().lookup("SELECT MaasKatsayisi FROM TerfiKatsayilari WHERE Yil = '2026' AND Ay = 2").toDouble(), 1.5);
  // Compared with January's count and not with a fixed number, so the check does not depend on how
  // many definitions the template brings.
  EXPECT_EQ(sabit().lookup("SELECT count(*) FROM Ekders_Tanimlari WHERE Yil = '2026' AND Ay = 2").toInt(),
            sabit().lookup("SELECT count(*) FROM Ekders_Tanimlari WHERE Yil = '2026' AND Ay = 1").toInt());
}

TEST_F(AySonuTest, ALargeInstitutionCarriesEveryPersonOnceInNumberOrder) {
  // More persons than the run holds at once, numbered with gaps, one of them number 0.
  {
    // One transaction around the inserts spares a commit for each of the 1203 rows. It ends with
    // this block, before the transfer opens its own work on the same database.
    db::UnitOfWork is(bordro());
    // The numbers run 0, 3, 6 up to 3606. The fixture's persons 1 and 4 are not multiples of 3, so
    // they neither collide with these nor fall under the seniority check below.
    for (int n = 0; n < 1203; ++n)
      tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", n * 3}, {"Per_Ay", 1}, {"Per_KidemAy", 2}});
    is.commit();
  }
  mvx::liste::KayitliIlerleme ilerleme;
  const KapanisRaporu r = calistir(1, {kUcKurum.first()}, ilerleme);
  ASSERT_TRUE(r.tamam()) << r.metin().toStdString();
  QList<qint64> numaralar;
  // New rows get rising rowids, so this order is the order of writing. Comparing the whole list
  // then shows a lost person, a doubled one at a block boundary and a wrong order alike.
  for (auto c = bordro().query("SELECT Per_Sira_No, Per_KidemAy FROM Personel_Genel WHERE Per_Ay = 2 ORDER BY rowid");
       c.next();) {
    numaralar << c.value(0).toLongLong();
    // The added persons go from month 2 to month 3. Persons 1 and 4 started from 11 and 12 and are
    // left out.
    if (c.value(0).toLongLong() % 3 == 0) {
      EXPECT_EQ(c.value(1).toInt(), 3);
    }
  }
  // The expected list has 1205 numbers and starts 0, 1, 3, 4, 6. The sort puts the two appended
  // numbers into their places.
  QList<qint64> beklenen;
  for (int n = 0; n < 1203; ++n) beklenen << n * 3;
  beklenen << 1 << 4;  // the fixture's two persons
  std::sort(beklenen.begin(), beklenen.end());
  EXPECT_EQ(numaralar, beklenen);
}

TEST_F(AySonuTest, ARepeatedRunReplacesTheNextMonthInsteadOfAddingToIt) {
  mvx::liste::KayitliIlerleme ilerleme;
  ASSERT_TRUE(calistir(1, kUcKurum, ilerleme).tamam());
  // The state after the first run is the yardstick. The second run reads the same January again,
  // so the debt paid must stay 850 and not grow to 1000.
  const QString once = ayHali(bordro(), 2);
  // Counted over all years, so a repeat that added definitions under another year would show too.
  const int tanimlar = sabit().lookup("SELECT count(*) FROM Ekders_Tanimlari WHERE Ay = 2").toInt();
  ASSERT_TRUE(calistir(1, kUcKurum, ilerleme).tamam());
  EXPECT_EQ(ayHali(bordro(), 2), once);
  EXPECT_EQ(sabit().lookup("SELECT count(*) FROM Ekders_Tanimlari WHERE Ay = 2").toInt(), tanimlar);
  EXPECT_EQ(sabit().lookup("SELECT count(*) FROM TerfiKatsayilari WHERE Yil = '2026' AND Ay = 2").toInt(), 1);
}

TEST_F(AySonuTest, TheNextMonthsFilesKeepTheCreditorsIbanAndNoneStaysForAPersonGoneFromTheMonth) {
  // Only person 1 has a garnishment file in January, so this touches one row. Both values are
  // digits kept as text and must arrive character for character.
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Icra SET Per_icraibanno = 'TR330006100519786457841326', Per_icravergino = '1234567890' "
                   "WHERE Per_Ay = 1");
  // Person 9 is in February (an earlier run, or typed there) but no longer in January.
  tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", 9}, {"Per_Ay", 2}, {"Per_Ad", "ESKİ"}});
  // The garnishment file lies in a table of its own, so deleting the person's February row alone
  // would leave this one without an owner.
  tabloyaSatirEkle(bordro(), "Personel_Icra",
                   {{"Per_Sira_No", 9}, {"Per_Ay", 2}, {"Per_Icra_No", 1}, {"Per_icraTipi", "İcra"}, {"Per_secili", "1"},
                    {"Per_Toplam_Tutar", 500}});
  mvx::liste::KayitliIlerleme ilerleme;
  ASSERT_TRUE(calistir(1, {kUcKurum.first()}, ilerleme).tamam());
  EXPECT_EQ(bordro().lookup("SELECT Per_icraibanno FROM Personel_Icra WHERE Per_Ay = 2 AND Per_Sira_No = 1").toString(),
            "TR330006100519786457841326");
  EXPECT_EQ(bordro().lookup("SELECT Per_icravergino FROM Personel_Icra WHERE Per_Ay = 2 AND Per_Sira_No = 1").toString(),
            "1234567890");
  // Person 9 has no January row to be rebuilt from. Finding none in February shows that the whole
  // target month is cleared, not just the numbers being carried.
  EXPECT_EQ(bordro().lookup("SELECT count(*) FROM Personel_Genel WHERE Per_Ay = 2 AND Per_Sira_No = 9").toInt(), 0);
  EXPECT_EQ(bordro().lookup("SELECT count(*) FROM Personel_Icra WHERE Per_Ay = 2 AND Per_Sira_No = 9").toInt(), 0);
}

TEST_F(AySonuTest, AFailingInstitutionIsRolledBackAndNamedWhileTheNextGoesOn) {
  // Gives February something to lose. The run clears the target month, so a rollback has to bring
  // this row back as well as remove the new ones.
  tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", 9}, {"Per_Ay", 2}, {"Per_Ad", "ESKİ"}});
  const QString once = ayHali(bordro(), 2);
  // Persons are written in number order, so person 1 is already in when number 4 fails. ABORT
  // undoes only the failing statement and leaves the transaction open, so the rest must be undone
  // by the transfer itself. The trigger exists only in the first database.
  bordro().execute("CREATE TRIGGER Bozuk BEFORE INSERT ON Personel_Genel WHEN NEW.Per_Sira_No = 4 "
                   "BEGIN SELECT RAISE(ABORT, 'kilitli'); END");
  mvx::liste::KayitliIlerleme ilerleme;
  const KapanisRaporu r = calistir(1, kUcKurum, ilerleme);
  EXPECT_FALSE(r.tamam());
  ASSERT_EQ(r.basarisiz.size(), 1);
  EXPECT_EQ(r.basarisiz.first().kurum.no, 1);
  // Only the start is compared, since the database's own error text follows. The next check asks
  // merely that the trigger's word is in it.
  EXPECT_TRUE(r.metin().startsWith("Aktarılamayan kurumlar (değişiklik yapılmadı):\n  1-BİRİNCİ OKUL: "))
      << r.metin().toStdString();
  EXPECT_TRUE(r.metin().contains("kilitli"));
  // Person 9 is back and person 1 is not there: the dump equals the one taken before the run.
  EXPECT_EQ(ayHali(bordro(), 2), once);
  ASSERT_EQ(r.aktarilan.size(), 1);
  // The failure of institution 1 neither ends the run nor touches institution 2, whose February is
  // complete.
  EXPECT_EQ(r.aktarilan.first().no, 2);
  db::Database d = ikinci();
  EXPECT_EQ(deger(d, "Per_Askerlik_Odenen", 1, 2), 850);
  d.close();
}

// Stops the run at the first person of the institution in hand.
class IlkKisideDur : public mvx::liste::KayitliIlerleme {
 public:
  // Records the call first, as the base does, and then asks for the stop. The text ties it to the
  // step that carries the persons, and the ratio above 0 passes over a call that reports no
  // progress yet. If the wording of that step changes, the stop is never asked for and the test
  // below fails at durduruldu.
  void kisi(const QString& metin, double oran) override {
    KayitliIlerleme::kisi(metin, oran);
    if (metin == "Personel Bilgileri Aktarılıyor" && oran > 0) iptalEt();
  }
};

TEST_F(AySonuTest, AStopRollsTheInstitutionInHandBackAndSaysWhichAreDone) {
  const QString once = ayHali(bordro(), 2);
  IlkKisideDur ilerleme;
  // A stop does not throw: the run returns a report with durduruldu set. Institution 2 is not
  // begun either, so the list of finished ones is empty.
  const KapanisRaporu r = calistir(1, kUcKurum, ilerleme);
  EXPECT_TRUE(r.durduruldu);
  EXPECT_TRUE(r.aktarilan.isEmpty());
  EXPECT_EQ(ayHali(bordro(), 2), once);
  // The second line of the text depends on what was finished before the stop; this is its wording
  // for none.
  EXPECT_EQ(r.metin(), "İşlem durduruldu; işlemdeki kurumda değişiklik yapılmadı.\nAktarımı tamamlanan kurum yok.");
}

TEST_F(AySonuTest, NovemberClosesIntoDecemberAndDecemberOrADifferencePeriodIsRefused) {
  // SetUp fills only January, so the closing month of this case needs persons of its own.
  kisiler(bordro(), 11);
  mvx::liste::KayitliIlerleme ilerleme;
  ASSERT_TRUE(calistir(11, {{1, "BİRİNCİ OKUL"}}, ilerleme).tamam());
  EXPECT_EQ(deger(bordro(), "Per_Askerlik_Odenen", 1, 12), 850);
  // The closing month must be 1 to 11. From 12 the next month would fall into another year, and
  // 13, 22 and 0 are not months of the calendar.
  for (int ay : {12, 13, 22, 0}) {
    // The refusal comes as an exception, not as a report, so hatasi captures its message. The
    // month is added to the output to tell the four rounds apart.
    EXPECT_EQ(hatasi([&] { calistir(ay, {{1, "BİRİNCİ OKUL"}}, ilerleme); }),
              "Ay sonu işlemi yalnız OCAK ile KASIM arasındaki aylardan yapılabilir.")
        << ay;
  }
}

TEST_F(AySonuTest, NothingChosenStillCopiesTheSharedExtraLessonDefinitions) {
  // Code 200 is a mark of the test's own, so finding it in February proves a copy and not a row
  // that was there before.
  tabloyaSatirEkle(sabit(), "Ekders_Tanimlari", {{"Yil", "2026"}, {"Ay", 1}, {"Kodu", 200}, {"Sira", 99}, {"Tanimi", "DENEME"}});
  mvx::liste::KayitliIlerleme ilerleme;
  // The definitions belong to the shared database and not to an institution, so an empty list is a
  // valid request and still has this one effect.
  const KapanisRaporu r = calistir(1, {}, ilerleme);
  EXPECT_TRUE(r.tamam());
  EXPECT_EQ(sabit().lookup("SELECT Tanimi FROM Ekders_Tanimlari WHERE Yil = '2026' AND Ay = 2 AND Kodu = 200").toString(),
            "DENEME");
  EXPECT_EQ(bordro().lookup("SELECT count(*) FROM Personel_Genel WHERE Per_Ay = 2").toInt(), 0);
}

TEST_F(AySonuTest, TheNextMonthsExtraLessonPeriodFollowsTheInsuranceMonth) {
  struct D {
    int ay;
    // True stands for a month that runs from the 15th to the 14th, false for one that follows the
    // calendar.
    bool onbes;
    const char* baslangic;
    const char* bitis;
  };
  // Closing June with the flag gives July the period 15 June to 14 July. Closing January without
  // it gives February its first to its last day, the 28th in 2026.
  for (const D& d : {D{6, true, "15.06.2026", "14.07.2026"}, D{1, false, "01.02.2026", "28.02.2026"}}) {
    bordro().execute("DELETE FROM Ekders_Donemleri");
    // The column says the opposite of the case's flag, hence the swapped 0 and 1.
    bordro().execute("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = ? WHERE Sb_Ay = ?", {d.onbes ? 0 : 1, d.ay});
    // The 1st to the 20th matches neither expected period, so dates merely copied or shifted by a
    // month would fail. The 1 in HesaplamaAyriAyri must likewise not be carried on.
    tabloyaSatirEkle(bordro(), "Ekders_Donemleri", {{"Ay", d.ay}, {"DonemBaslangicTarihi", QDate(2026, d.ay, 1)},
                                                    {"DonemBitisTarihi", QDate(2026, d.ay, 20)}, {"HesaplamaAyriAyri", 1}});
    tabloyaSatirEkle(bordro(), "Ekders_Kodlari", {{"Ay", d.ay}, {"Kodu", 5}});
    // A copy, so that setting the closing month does not change the program's current period.
    Donem donem = durum().donem;
    donem.Ay = d.ay;
    Kapanis::EkdersKodVeDonemleriAktar(donem, d.ay + 1);
    auto c = bordro().query("SELECT DonemBaslangicTarihi, DonemBitisTarihi, HesaplamaAyriAyri FROM Ekders_Donemleri WHERE Ay = ?",
                            {d.ay + 1});
    ASSERT_TRUE(c.next()) << d.ay;
    EXPECT_EQ(mvx::common::degerTarih(c.value(0))->toString("dd.MM.yyyy"), d.baslangic);
    EXPECT_EQ(mvx::common::degerTarih(c.value(1))->toString("dd.MM.yyyy"), d.bitis);
    EXPECT_EQ(c.value(2).toInt(), 0);
    EXPECT_EQ(bordro().lookup("SELECT count(*) FROM Ekders_Kodlari WHERE Ay = ? AND Kodu = 5", {d.ay + 1}).toInt(), 1);
  }
  // A month without a period leaves the next month without one.
  bordro().execute("DELETE FROM Ekders_Donemleri");
  Donem donem = durum().donem;
  donem.Ay = 3;
  // April has a period left over while March has none. The leftover must go too, so the table ends
  // up empty.
  tabloyaSatirEkle(bordro(), "Ekders_Donemleri", {{"Ay", 4}, {"DonemBaslangicTarihi", QDate(2026, 4, 1)}});
  Kapanis::EkdersKodVeDonemleriAktar(donem, 4);
  EXPECT_EQ(bordro().lookup("SELECT count(*) FROM Ekders_Donemleri").toInt(), 0);
}

TEST_F(AySonuTest, TheQuestionNamesTheInstitutionsAndPersonsWhoseNextMonthIsReplaced) {
  mvx::liste::KayitliIlerleme ilerleme;
  EXPECT_TRUE(Kapanis::HedefteKisiOlanKurumlar(durum().donem, kUcKurum, 2).isEmpty());
  // Fills February of institution 2 alone. Institution 1 then has persons in January but none in
  // the target month, and institution 3 has no database; neither may be named.
  ASSERT_TRUE(calistir(1, {{2, "İKİNCİ OKUL"}}, ilerleme).tamam());
  const auto dolu = Kapanis::HedefteKisiOlanKurumlar(durum().donem, kUcKurum, 2);
  ASSERT_EQ(dolu.size(), 1);
  EXPECT_EQ(Kapanis::HedefDoluSorusu(dolu, 2),
            "ŞUBAT Ayında aşağıdaki kurumların personel bilgileri var; bu bilgiler silinerek yeniden aktarılacaktır:\n"
            "2-İKİNCİ OKUL (2 personel): ALİ VELİ, AYŞE KAYA\n"
            "Devam etmek istiyor musunuz?");
}

TEST_F(AySonuTest, TheWeeklyProgrammeRebuildsTheNextMonthsHours) {
  tabloyaSatirEkle(bordro(), "Ekders_Kodlari", {{"Ay", 1}, {"Kodu", 1}});
  // lookup gives an invalid value when there is no row. The template may already define code 1,
  // and a second definition of it is avoided this way.
  if (!sabit().lookup("SELECT 1 FROM Ekders_Tanimlari WHERE Yil = '2026' AND Ay = 1 AND Kodu = 1").isValid())
    tabloyaSatirEkle(sabit(), "Ekders_Tanimlari",
                     {{"Yil", "2026"}, {"Ay", 1}, {"Kodu", 1}, {"Sira", 1}, {"Tanimi", "GÜNDÜZ"}, {"Tipi", "P"}, {"Degeri", 140}});
  mvx::liste::KayitliIlerleme ilerleme;
  // The hours come from the fixture's weekly row: person 1, code 1, 3 hours on weekday 2.
  ASSERT_TRUE(calistir(1, {{1, "BİRİNCİ OKUL"}}, ilerleme, true).tamam());
  // February 2026 has four of every weekday: 4 x 3 hours.
  EXPECT_EQ(bordro().lookup("SELECT SUM(SaatToplami) FROM Ekders_Saatleri WHERE Per_Ay = 2 AND Per_Sira_No = 1").toInt(), 12);
  // The total per code has to agree with the sum of the daily rows checked above.
  EXPECT_EQ(bordro().lookup("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Ay = 2 AND Per_Sira_No = 1 AND Kodu = 1").toInt(),
            12);
}

// The month-end turns weekly programmes into hours through the one rule of a person's hours too:
// nobody is there to say yes to hours above the weekly bound, so such a person keeps his programme
// without hours of the new month and is named; the others get theirs.
TEST_F(AySonuTest, AWeeklyProgrammeTheRuleRefusesGivesNoHoursAndIsNamed) {
  tabloyaSatirEkle(bordro(), "Ekders_Kodlari", {{"Ay", 1}, {"Kodu", 1}});
  if (!sabit().lookup("SELECT 1 FROM Ekders_Tanimlari WHERE Yil = '2026' AND Ay = 1 AND Kodu = 1").isValid())
    tabloyaSatirEkle(sabit(), "Ekders_Tanimlari",
                     {{"Yil", "2026"}, {"Ay", 1}, {"Kodu", 1}, {"Sira", 1}, {"Tanimi", "GÜNDÜZ"}, {"Tipi", "P"}, {"Degeri", 140}});
  // AYŞE KAYA: 24 hours every day, 672 in February's 28 days (160 at 40 a week).
  for (int gun = 1; gun <= 7; ++gun)
    tabloyaSatirEkle(bordro(), "Ekders_Haftalik",
                     {{"Per_Sira_No", 4}, {"Per_Ay", 1}, {"Kodu", 1}, {"Gun_Sira", gun}, {"SaatToplami", 24}});
  mvx::liste::KayitliIlerleme ilerleme;
  const KapanisRaporu r = calistir(1, {{1, "BİRİNCİ OKUL"}}, ilerleme, true);
  // A refused programme does not make the institution fail. It is transferred and the person
  // appears in notlar, with number, name and reason.
  EXPECT_EQ(r.aktarilan.size(), 1);
  EXPECT_EQ(r.notlar, QStringList({QStringLiteral("1-BİRİNCİ OKUL: ŞUBAT ayının ek ders saatleri haftalık programdan "
                                                  "oluşturulmadı: 4 - AYŞE KAYA: haftada 40 saati aşan saatler "
                                                  "onaylanmadı, kaydedilmedi.")}));
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Ay = 2 AND Per_Sira_No = 4").toInt(), 0);
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Ay = 2 AND Per_Sira_No = 4").toInt(), 0);
  // 7 days of 24 hours are 168, far above the weekly bound of 40. The programme itself is still
  // copied whole, so it can be corrected in the new month.
  EXPECT_EQ(bordro().lookup("SELECT SUM(SaatToplami) FROM Ekders_Haftalik WHERE Per_Ay = 2 AND Per_Sira_No = 4").toInt(), 168)
      << "his programme is carried";
  EXPECT_EQ(bordro().lookup("SELECT SUM(SaatToplami) FROM Ekders_Saatleri WHERE Per_Ay = 2 AND Per_Sira_No = 1").toInt(), 12);
}

// A programme no lesson can have (a restored or older database may hold one) is named at the
// month-end and gives no hours: a negative weekday is never taken as 0 beside a total that counts
// it, a weekday that is none is never passed over.
TEST_F(AySonuTest, AWeeklyProgrammeWithANegativeOrUnknownWeekdayIsNamedNotPaid) {
  tabloyaSatirEkle(bordro(), "Ekders_Kodlari", {{"Ay", 1}, {"Kodu", 1}});
  if (!sabit().lookup("SELECT 1 FROM Ekders_Tanimlari WHERE Yil = '2026' AND Ay = 1 AND Kodu = 1").isValid())
    tabloyaSatirEkle(sabit(), "Ekders_Tanimlari",
                     {{"Yil", "2026"}, {"Ay", 1}, {"Kodu", 1}, {"Sira", 1}, {"Tanimi", "GÜNDÜZ"}, {"Tipi", "P"}, {"Degeri", 140}});
  // The first programme adds up to 20 hours, or to 30 if the negative days were taken as 0; both
  // lie under 40, so the weekly bound cannot be what refuses it. Its reason must name both
  // negative days. The second has 10 hours, of which ninth-day ones would vanish if that day were
  // skipped.
  const struct {
    const char* durum;
    std::vector<std::pair<int, int>> program;  // AYŞE KAYA's {weekday, hours}
    const char* neden;
  } durumlar[] = {
      {"10, -5, 10, -5, 10", {{1, 10}, {2, -5}, {3, 10}, {4, -5}, {5, 10}},
       "saat eksi olamaz (Salı GÜNDÜZ -5 saat, Perşembe GÜNDÜZ -5 saat)."},
      {"a ninth weekday", {{1, 5}, {9, 5}},
       "haftalık programda bilinmeyen gün var (GÜNDÜZ haftanın 9. günü 5 saat); gün 1 (Pazartesi) ile 7 (Pazar) "
       "arasında olmalıdır."},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    // Takes away the previous round's programme, including the copy carried into February, so each
    // round refuses for its own reason only.
    mvx::test::Fikstur(bordro()).execute("DELETE FROM Ekders_Haftalik WHERE Per_Sira_No = 4");
    for (const auto& [gun, saat] : d.program)
      tabloyaSatirEkle(bordro(), "Ekders_Haftalik",
                       {{"Per_Sira_No", 4}, {"Per_Ay", 1}, {"Kodu", 1}, {"Gun_Sira", gun}, {"SaatToplami", saat}});
    mvx::liste::KayitliIlerleme ilerleme;
    const KapanisRaporu r = calistir(1, {{1, "BİRİNCİ OKUL"}}, ilerleme, true);
    EXPECT_EQ(r.aktarilan.size(), 1);
    EXPECT_EQ(r.notlar, QStringList({QStringLiteral("1-BİRİNCİ OKUL: ŞUBAT ayının ek ders saatleri haftalık programdan "
                                                    "oluşturulmadı: 4 - AYŞE KAYA: ") +
                                     QString::fromUtf8(d.neden)}));
    EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Ay = 2 AND Per_Sira_No = 4").toInt(), 0);
    EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Ay = 2 AND Per_Sira_No = 4").toInt(), 0);
    EXPECT_EQ(bordro().lookup("SELECT SUM(SaatToplami) FROM Ekders_Saatleri WHERE Per_Ay = 2 AND Per_Sira_No = 1").toInt(),
              12)
        << "the others get theirs";
  }
}

TEST(AySonu2006, TheFixedCorrectionsTouchOnlyAprilAndMayOf2006) {
  // Shown through the statements' effect on a bare table.
  QTemporaryDir klasor;
  db::Database db = db::Database::open("Bellek2006", klasor.filePath("2006.db"), db::OpenMode::Create);
  db.execute("CREATE TABLE Sabit_Bilgiler (Sb_Ay INTEGER, Sb_SendikaYardimi REAL, Sb_Aile_Yardimi REAL, "
             "Sb_EkDersUcreti1 REAL, Sb_EkDersUcreti2 REAL, Sb_EkDersUcreti3 REAL)");
  // Every amount starts at 1, a value no correction writes, so an untouched column is easy to tell
  // from a corrected one.
  for (int ay : {4, 5}) mvx::test::Fikstur(db).execute("INSERT INTO Sabit_Bilgiler VALUES (?, 1, 1, 1, 1, 1)", {ay});
  // The same month of another year must change nothing: the year is part of the condition, not
  // just the month.
  Kapanis::SabitAktarOzel_04_2006(db, 2007, 4);
  EXPECT_EQ(db.lookup("SELECT Sb_Aile_Yardimi FROM Sabit_Bilgiler WHERE Sb_Ay = 4").toDouble(), 1);
  Kapanis::SabitAktarOzel_04_2006(db, 2006, 4);
  // Joins three columns into one text. SQLite writes a REAL with its decimal point when joining,
  // hence 2250.0 and not 2250.
  EXPECT_EQ(db.lookup("SELECT Sb_Aile_Yardimi || '/' || Sb_SendikaYardimi || '/' || Sb_EkDersUcreti3 FROM Sabit_Bilgiler "
                      "WHERE Sb_Ay = 4").toString(),
            "2250.0/20.0/150.0");
  // The call for April leaves the row of May alone, although the year fits both.
  EXPECT_EQ(db.lookup("SELECT Sb_Aile_Yardimi FROM Sabit_Bilgiler WHERE Sb_Ay = 5").toDouble(), 1);
  Kapanis::SabitAktarOzel_04_2006(db, 2006, 5);
  EXPECT_EQ(db.lookup("SELECT Sb_Aile_Yardimi FROM Sabit_Bilgiler WHERE Sb_Ay = 5").toDouble(), 1500);
  // The handle is let go before its named connection is closed, and both happen before klasor
  // removes the directory with the database file.
  db = {};
  db::Database::close("Bellek2006");
}

// June paid at the coefficients of the first half of 2026, the month-end into July while the
// program holds no July figures: July holds June's coefficients, and a calculation of July is
// refused naming them until the officer confirms them; the confirmation outlives a repeat of the
// month-end, which copies the same coefficients again.
TEST_F(AySonuTest, JulyFilledWithJunesCoefficientsIsRefusedUntilTheyAreConfirmed) {
  // Set in June only. What July holds afterwards can therefore have come only through the
  // transfer.
  bordro().execute("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.387871, Sb_Gucluk_Katsayisi = 0.440141, "
                   "Sb_Taban_Aylik_Katsayi = 22.722793 WHERE Sb_Ay = 6");
  kisiler(bordro(), 6);
  mvx::liste::KayitliIlerleme ilerleme;
  ASSERT_TRUE(calistir(6, {{1, "BİRİNCİ OKUL"}}, ilerleme).tamam());
  EXPECT_DOUBLE_EQ(bordro().lookup("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 7").toDouble(), 1.387871);

  Donem d = durum().donem;
  d.Ay = 7;
  // Wrapped in a lambda because the same call is made three times: refused, then after the
  // confirmation, then after the repeat.
  const auto hazirla = [&] { return Hesaplama::HesabaHazirla(d, 7); };
  EXPECT_EQ(hatasi(hazirla),
            "TEMMUZ ayı Temmuz–Aralık 2026 yarıyılındadır; şu katsayılar bu yarıyılın değerleri değildir: Maaş "
            "Katsayısı (1,387871; Ocak–Haziran 2026 katsayısı), İş Güçlüğü Katsayısı (0,440141; Ocak–Haziran 2026 "
            "katsayısı), Taban Aylık Katsayı (22,722793; Ocak–Haziran 2026 katsayısı). Yarıyılın katsayıları "
            "girilmeden ya da bu değerler Sabit Bilgiler ekranında onaylanmadan maaş hesabı yapılamaz.");

  // Confirms the values July holds now, read back from its row, so the confirmation is given for
  // exactly the coefficients the message named.
  Sabitler::KatsayilariOnayla(bordro(), Sabitler::SabitBilgileriOku(bordro(), 7).value(), 7);
  EXPECT_NO_THROW(hazirla());
  // Replaces July's constants with June's once more. The values are equal to the confirmed ones,
  // so the calculation must still be let through.
  ASSERT_TRUE(calistir(6, {{1, "BİRİNCİ OKUL"}}, ilerleme).tamam());
  EXPECT_NO_THROW(hazirla());
}

}  // namespace
}  // namespace mvx::test
