// Writing a person: the entry form's save with its side tables and the concurrent-change check,
// the name change, the next number and a new person, each one unit of work.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "PersonelFixture.h"
#include "common/Hata.h"
#include "engine/KumulatifMatrah.h"
#include "personnel/MotorServisleri.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/VergiMatrahlari.h"
#include "personnel/YanTablolar.h"

namespace {

using namespace Personel;
using personel_test::p;
using personel_test::PersonelFixture;
using personel_test::s;
namespace db = mvx::db;

// Saves here run against the fixture's own period. deger gives the first value of a query, and an
// invalid QVariant stands for no row found, which the tests use to show that nothing was written.
class PersonelKaydiTest : public PersonelFixture {
 protected:
  const Donem& donem() const { return durum().donem; }
  QVariant deger(const QString& sql, const db::Params& prm = {}) const { return bordro().lookup(sql, prm); }
};

TEST_F(PersonelKaydiTest, TheFormWritesItsColumnsAndTheSideTablesAndNothingElse) {
  // Seeds 3 here and 501 below give different numbers, texts and dates, so a column copied from
  // the form by mistake appears in the differences.
  PersonelGenel once = doluKayit(7, 1, 3);
  once.Per_Kadro_Durumu = s("01-İşe İlk Başlama");
  ekle(once);
  ekle(doluKayit(7, 2, 40));
  const QStringList ay2 = satirDokumu(7, 2);
  // The plan starts with an old title and a promotion code, so the test can tell an update of the
  // title from a rewrite of the whole plan.
  TerfiBilgileri plan;
  plan.Per_Sira_No = 7;
  plan.Per_YUnvan = s("ESKİ");
  plan.Per_Terfi_Kodu = s("K");
  {
    // The block ends the fixture scope before the save under test begins.
    mvx::test::FiksturKapsami fikstur(bordro());
    TerfiBilgileriYaz(bordro(), plan, TerfiBaglantisi().columns());
  }

  PersonelGenel yeni = doluKayit(7, 1, 501);
  yeni.Per_Kadro_Durumu = s("01-İşe İlk Başlama");
  yeni.Per_Gorev = s("Öğretmen");
  yeni.Per_Es_Durumu = 1;
  // once equals the stored row, so no concurrent change is found and the empty callback is enough.
  EXPECT_EQ(PersonelKaydet(donem(), yeni, once, false, {}), KayitSonucu::Kaydedildi);

  const PersonelGenel sonra = *PersonelOku(bordro(), 7, 1);
  const QStringList degisen = PersonelBaglantisi().differences(once, sonra);
  // The check runs one way only: a changed column must belong to the form, but a form column may
  // stay the same. That is why the important new values are compared one by one further down.
  for (const QString& c : degisen)
    EXPECT_TRUE(FormSutunlari(yeni).contains(c, Qt::CaseInsensitive)) << "changed outside the form: " << c.toStdString();
  for (const QString& c : DigerAltSistemSutunlari()) EXPECT_FALSE(degisen.contains(c, Qt::CaseInsensitive)) << c.toStdString();
  EXPECT_FALSE(degisen.contains(QStringLiteral("Per_Nafaka")));
  EXPECT_FALSE(degisen.contains(QStringLiteral("Per_Emeklilik_Tarihi")));  // code 01 keeps it
  EXPECT_EQ(sonra.Per_Gorev, s("Öğretmen"));
  EXPECT_TRUE(sonra.Per_AileYardim);  // derived from the spouse status
  // The seeded child count in yeni is not what gets stored; the save works it out from the age
  // groups.
  EXPECT_EQ(sonra.Per_CocukSayisi, CocukSayisi(yeni));
  EXPECT_EQ(satirDokumu(7, 2), ay2);
  EXPECT_FALSE(SendikaDrOku(bordro(), 7));
  EXPECT_EQ(TerfiBilgileriOku(bordro(), 7)->Per_YUnvan, s("Öğretmen"));
  EXPECT_EQ(TerfiBilgileriOku(bordro(), 7)->Per_Terfi_Kodu, s("K"));  // only the title changes
}

TEST_F(PersonelKaydiTest, TheLeavingDateIsWrittenOnlyWithProcessCode02) {
  PersonelGenel k = kisi(3, 1, s("Ali"), s("Veli"));
  // A leaving date is already stored, so the test can tell keeping the old value from clearing it.
  k.Per_Emeklilik_Tarihi = QDate(2020, 1, 1);
  ekle(k);
  PersonelGenel yeni = k;
  yeni.Per_Kadro_Durumu = s("01-İşe İlk Başlama");
  yeni.Per_Islem_Tarihi = QDate(2024, 6, 10);
  yeni.Per_Emeklilik_Tarihi = QDate(2024, 6, 10);
  yeni.Per_Nufus_Cinsiyet = kErkek;
  // The form carries the 2024 date, but with code 01 the save leaves the column alone and 2020
  // stays.
  PersonelKaydet(donem(), yeni, k, true, {});
  EXPECT_EQ(PersonelOku(bordro(), 3, 1)->Per_Emeklilik_Tarihi, QDate(2020, 1, 1));
  // The row is read again because the first save changed it. Passing k as the loaded record would
  // make the person's own save look like someone else's change.
  const PersonelGenel ara = *PersonelOku(bordro(), 3, 1);
  yeni.Per_Kadro_Durumu = s("02-İşten Ayrılma");
  PersonelKaydet(donem(), yeni, ara, true, {});
  EXPECT_EQ(PersonelOku(bordro(), 3, 1)->Per_Emeklilik_Tarihi, QDate(2024, 6, 10));
  EXPECT_EQ(PersonelOku(bordro(), 3, 1)->Per_Islem_Tarihi, QDate(2024, 6, 10));
}

TEST_F(PersonelKaydiTest, AnotherUsersChangeIsNeverOverwrittenSilently) {
  // kisi leaves grade and step at 0; these are the values the form holds when the other user sets
  // the grade to 9.
  const PersonelGenel yuklenen = kisi(5, 1, s("Ayşe"), s("Kaya"));
  ekle(yuklenen);
  // Another user changes the grade after the form loaded the person.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Derece = 9 WHERE Per_Sira_No = 5"));
  PersonelGenel yeni = yuklenen;
  yeni.Per_Kademe = 3;

  int soruldu = 0;
  // The callback is asked once, and false cancels the save: grade 9 stays, the step stays 0 and
  // the side table gets no row either.
  EXPECT_EQ(PersonelKaydet(donem(), yeni, yuklenen, true, [&] { ++soruldu; return false; }), KayitSonucu::Vazgecildi);
  EXPECT_EQ(soruldu, 1);
  EXPECT_EQ(PersonelOku(bordro(), 5, 1)->Per_Derece, 9);
  EXPECT_EQ(PersonelOku(bordro(), 5, 1)->Per_Kademe, 0);
  EXPECT_FALSE(deger(QStringLiteral("SELECT 1 FROM Personel_Sendika_Aidat WHERE Per_Sira_No = 5")).isValid());

  EXPECT_EQ(PersonelKaydet(donem(), yeni, yuklenen, true, [&] { ++soruldu; return true; }), KayitSonucu::Kaydedildi);
  EXPECT_EQ(soruldu, 2);
  // After the user agrees, the form's own values win. Its grade is still the loaded 0, so the
  // other user's 9 is replaced.
  EXPECT_EQ(PersonelOku(bordro(), 5, 1)->Per_Derece, 0);
  EXPECT_EQ(PersonelOku(bordro(), 5, 1)->Per_Kademe, 3);

  // A change of a column the form does not write asks nothing.
  const PersonelGenel yine = *PersonelOku(bordro(), 5, 1);
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_EkMatrah_Plus = 100 WHERE Per_Sira_No = 5"));
  yeni.Per_Kademe = 4;
  // The callback would refuse, so Kaydedildi together with an unchanged counter proves that it was
  // not called. The 100 survives although yeni holds no such amount, because the save does not
  // write that column.
  EXPECT_EQ(PersonelKaydet(donem(), yeni, yine, true, [&] { ++soruldu; return false; }), KayitSonucu::Kaydedildi);
  EXPECT_EQ(soruldu, 2);
  EXPECT_EQ(PersonelOku(bordro(), 5, 1)->Per_EkMatrah_Plus, Para(100));
}

TEST_F(PersonelKaydiTest, APersonWithoutARowInTheMonthWritesNothing) {
  // The record is built but never stored, so the save finds no row for that person and month. The
  // query has no person filter: the side table must be empty altogether.
  const PersonelGenel k = kisi(8, 2, s("A"), s("B"));
  EXPECT_EQ(PersonelKaydet(donem(), k, k, false, {}), KayitSonucu::SatirYok);
  EXPECT_FALSE(deger(QStringLiteral("SELECT 1 FROM Personel_Sendika_Aidat")).isValid());
}

TEST_F(PersonelKaydiTest, AFailureLeavesEveryTableAsItWas) {
  const PersonelGenel k = kisi(4, 1, s("Can"), s("Er"));
  ekle(k);
  // The triggers come after ekle, or the setup insert would fail itself. They raise on the
  // record's table only, so a side table row written earlier in the save can vanish only if the
  // whole unit is rolled back.
  yazmayiEngelle(bordro(), kPersonelGenel);
  PersonelGenel yeni = k;
  yeni.Per_Derece = 5;
  EXPECT_ANY_THROW(PersonelKaydet(donem(), yeni, k, false, {}));
  EXPECT_FALSE(deger(QStringLiteral("SELECT 1 FROM Personel_Sendika_Aidat WHERE Per_Sira_No = 4")).isValid());
}

TEST_F(PersonelKaydiTest, ATypedIbanIsCheckedAndRefusedWithItsReasonBeforeAnythingIsWritten) {
  PersonelGenel once = kisi(4, 1, s("Can"), s("Er"));
  once.Per_Banka_Hesap_No = s("12345");  // an older account number, kept while not changed
  ekle(once);
  const QStringList satir = satirDokumu(4, 1);
  struct Durum {
    QString iban1, iban2, hata;
  };
  // Each case breaks one rule: wrong check digits, 25 characters instead of 26, no country code.
  // In the second case the first account still holds its old 12345, which passes because it did
  // not change, so the message names field 2.
  const Durum durumlar[] = {
      {"TR250001000123000000222222", {},
       "Banka No (IBAN) 1: IBAN'ın kontrol basamakları tutmuyor (yanlış yazılmış) (\"TR250001000123000000222222\")"},
      {"12345", "TR24000100012300000022222", "Banka No (IBAN) 2: IBAN 26 karakter olmalı (25 karakter girildi) "
                                              "(\"TR24000100012300000022222\")"},
      {"0001000123000000222222", {}, "Banka No (IBAN) 1: IBAN \"TR\" ile başlamalı (\"0001000123000000222222\")"},
  };
  for (const Durum& d : durumlar) {
    PersonelGenel yeni = once;
    // The grade changes as well, so the row comparison below would reveal a save that wrote other
    // columns before refusing the account.
    yeni.Per_Derece = 5;
    yeni.Per_Banka_Hesap_No = d.iban1;
    yeni.Per_Banka_Hesap_No_1 = d.iban2;
    try {
      PersonelKaydet(donem(), yeni, once, false, {});
      // Reached only when no exception came; without it, an accepted account would let the case
      // pass unnoticed.
      ADD_FAILURE() << d.iban1.toStdString() << " was taken";
    } catch (const IsHatasi& e) {
      EXPECT_EQ(e.mesaj(), d.hata);
    }
    EXPECT_EQ(satirDokumu(4, 1), satir);
  }
  // The older account unchanged, and a valid IBAN, are written.
  PersonelGenel yeni = once;
  // The grade is changed and the account left at 12345, so this save succeeds only if unchanged
  // accounts skip the check.
  yeni.Per_Derece = 5;
  EXPECT_EQ(PersonelKaydet(donem(), yeni, once, false, {}), KayitSonucu::Kaydedildi);
  yeni.Per_Banka_Hesap_No = s("tr24 0001 0001 2300 0000 2222 22");
  // The stored row is read again as the loaded record, since the save before it changed the grade.
  // The typed account is stored without blanks and in capitals.
  EXPECT_EQ(PersonelKaydet(donem(), yeni, *PersonelOku(bordro(), 4, 1), false, {}), KayitSonucu::Kaydedildi);
  EXPECT_EQ(PersonelOku(bordro(), 4, 1)->Per_Derece, 5);
  EXPECT_EQ(PersonelOku(bordro(), 4, 1)->Per_Banka_Hesap_No, "TR240001000123000000222222");
}

TEST_F(PersonelKaydiTest, TheNameChangeReachesEveryMonthThePlanAndTheOwnHealthCard) {
  for (int ay : {1, 2, 13}) ekle(kisi(10, ay, s("Ali"), s("Veli")));
  ekle(kisi(10, 3, s("Ali"), s("Başka")));   // another form of the name stays
  ekle(kisi(11, 1, s("Ali"), s("Veli")));    // another person of the same name
  TerfiBilgileri t;
  t.Per_Sira_No = 10;
  t.Per_Ad_Soyad = s("Ali Veli");
  {
    mvx::test::FiksturKapsami fikstur(bordro());
    TerfiBilgileriYaz(bordro(), t, {QStringLiteral("Per_Ad_Soyad")});
  }
  // Both relatives carry the person's name, but only the row with reason 20 is the person's own
  // card; the one with 22 must keep its surname.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Akrabalar (Per_Sira, Per_Yak_Sira, Per_Hasta_Adi, Per_HastaSAdi, "
                                  "Yararlanma_Nedeni) VALUES (10, 1, 'Ali', 'Veli', 20), (10, 2, 'Ali', 'Veli', 22)"));

  // The old name is matched without its outer blanks. Months 1, 2 and 13 match, which gives 3;
  // month 3 has another surname and is not counted. The apostrophe in the new surname would break
  // a statement built by joining texts.
  EXPECT_EQ(AdSoyadDegistir(bordro(), 10, s(" Ali "), s("Veli"), s("Ali"), s("O'Kaya")), 3);
  EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 10 AND Per_Soyad = ?"),
                  {s("O'Kaya")}).toInt(), 3);
  EXPECT_EQ(PersonelOku(bordro(), 10, 3)->Per_Soyad, s("Başka"));
  EXPECT_EQ(PersonelOku(bordro(), 11, 1)->Per_Soyad, s("Veli"));
  EXPECT_EQ(TerfiBilgileriOku(bordro(), 10)->Per_Ad_Soyad, s("Ali O'Kaya"));
  EXPECT_EQ(deger(QStringLiteral("SELECT Per_HastaSAdi FROM Akrabalar WHERE Per_Yak_Sira = 1")).toString(), s("O'Kaya"));
  EXPECT_EQ(deger(QStringLiteral("SELECT Per_HastaSAdi FROM Akrabalar WHERE Per_Yak_Sira = 2")).toString(), s("Veli"));

  struct Bos {
    const char* ad;
    const char* soyad;
    const QString& mesaj;
  };
  // Both names empty, only the first name blank and only the surname empty each have a message of
  // their own. The old name given matches the stored one, so the refusal comes from the new name
  // alone.
  for (const Bos& b : {Bos{"", "", kAdSoyadBos}, Bos{" ", "X", kAdBos}, Bos{"X", "", kSoyadBos}}) {
    try {
      AdSoyadDegistir(bordro(), 10, s("Ali"), s("O'Kaya"), s(b.ad), s(b.soyad));
      ADD_FAILURE() << "no refusal";
    } catch (const IsHatasi& e) {
      EXPECT_EQ(e.mesaj(), b.mesaj);
    }
  }
  EXPECT_EQ(PersonelOku(bordro(), 10, 1)->Per_Soyad, s("O'Kaya"));
}

// AYŞE KAYA's identity number, mistyped from January, is corrected on the form in July. The
// correction reaches her other months of the year that carried the mistyped number, so they stay
// hers: July's cumulative base counts her January-June bases (6 x 50.000,00 = 300.000,00, not 0),
// her "Vergi Matrahı" shows them and takes an extra base of March. A month of her number under
// another identity number (an earlier holder's) and another person holding the mistyped number keep
// theirs.
TEST_F(PersonelKaydiTest, ACorrectedIdentityNumberReachesThePersonsOtherMonths) {
  const QString yanlis = s("11111111110"), dogru = s("22222222220"), onceki = s("33333333330");
  for (int ay = 1; ay <= 7; ++ay) {
    PersonelGenel k = kisi(5, ay, s("AYŞE"), s("KAYA"));
    k.Per_TcKimlikNo = yanlis;
    ekle(k);
    // July gets no base of its own, so the cumulative base before it comes from six months only.
    if (ay < 7)
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_AylikGVmatrahi) "
                                      "VALUES (5, ?, 50000)"),
                       {ay});
  }
  PersonelGenel eski = kisi(5, 13, s("ALİ"), s("DEMİR"));  // a difference period of an earlier holder
  eski.Per_TcKimlikNo = onceki;
  ekle(eski);
  // This person has the mistyped number in the same month as the corrected row, so an update that
  // looked only at the identity number would change it too.
  PersonelGenel baska = kisi(6, 7, s("VELİ"), s("ER"));
  baska.Per_TcKimlikNo = yanlis;
  ekle(baska);

  const PersonelGenel yuklenen = *PersonelOku(bordro(), 5, 7);
  PersonelGenel yeni = yuklenen;
  yeni.Per_TcKimlikNo = dogru;
  // The record is for month 7 although the period passed is the fixture's own, so the row saved
  // follows the record's month. The checks below depend on this save, hence ASSERT.
  ASSERT_EQ(PersonelKaydet(donem(), yeni, yuklenen, false, {}), KayitSonucu::Kaydedildi);

  for (int ay = 1; ay <= 7; ++ay) EXPECT_EQ(PersonelOku(bordro(), 5, ay)->Per_TcKimlikNo.trimmed(), dogru) << ay;
  EXPECT_EQ(PersonelOku(bordro(), 5, 13)->Per_TcKimlikNo.trimmed(), onceki);
  EXPECT_EQ(PersonelOku(bordro(), 6, 7)->Per_TcKimlikNo.trimmed(), yanlis);
  EXPECT_EQ(Hesaplama::KumulatifMatrahBul(bordro(), 5, 7, false).Matrah, Para(300000));

  // MatrahlariOku works for the month of the period it gets, so a copy is moved to July and the
  // shared state stays as it was.
  Donem temmuz = donem();
  temmuz.Ay = 7;
  const MatrahTablosu t = MatrahlariOku(temmuz, 5);
  // The array counts from 0, so January is at index 0 and June at 5.
  for (int ay = 1; ay <= 6; ++ay) EXPECT_EQ(t.vergi[size_t(ay - 1)].normal, Para(50000)) << ay;
  EXPECT_EQ(t.vergiToplami().toplam(), Para(300000));
  // An extra base of 1000 for month 3 raises July's cumulative base from 300000 to 301000, which
  // shows that March is found under the corrected number.
  ASSERT_TRUE(MatrahlariKaydet(temmuz, 5, {EkMatrah{3, Para(1000), {}, {}}}, t));
  EXPECT_EQ(Hesaplama::KumulatifMatrahBul(bordro(), 5, 7, false).Matrah, Para(301000));
}

TEST_F(PersonelKaydiTest, TheNextNumberIsUniqueOverAllMonths) {
  // An empty table starts the numbering at 1.
  EXPECT_EQ(SonrakiPersonelNo(bordro()), 1);
  ekle(kisi(7, 1, s("A"), s("B")));
  ekle(kisi(12, 5, s("C"), s("D")));  // a number used only in another month
  // The highest number counts, not the first gap: with 7 and 12 in use the answer is 13 and not 8.
  EXPECT_EQ(SonrakiPersonelNo(bordro()), 13);
}

TEST_F(PersonelKaydiTest, ANewPersonGetsTheNextNumberAMonthRowAndAPromotionPlan) {
  // The only existing person has a row in month 6, while the new row goes to month 1. Number 5
  // therefore shows that the other months were looked at.
  ekle(kisi(4, 6, s("Eski"), s("Kişi")));
  YeniPersonelBilgisi b;
  b.ad = s(" Zeynep ");
  b.soyad = s("Ak");
  b.cinsiyet = kKadin;
  b.gorev = s("Öğretmen");
  b.emekliDerece = 3;  // retirement step left empty: no retirement indicators
  b.kidemYili = 12;
  b.kidemTerfi = QDate(1999, 9, 3);
  b.iseGiris = QDate(1999, 9, 3);
  b.medeniHal = s("Evli");
  b.esDurumu = 1;
  const int no = YeniPersonelKaydet(durum().donem, b);
  EXPECT_EQ(no, 5);
  const PersonelGenel k = *PersonelOku(bordro(), 5, 1);
  EXPECT_EQ(k.Per_Ad, s("Zeynep"));
  EXPECT_EQ(k.Per_Derece, 1);  // grade and step 0 become 1
  EXPECT_EQ(k.Per_Kademe, 1);
  // A retirement grade of 3 without its step cannot give an indicator, so both columns stay 0,
  // whereas the ordinary grade and step fall back to 1 and do give one.
  EXPECT_EQ(k.Per_Muktesep_Gos, 0);
  EXPECT_EQ(k.Per_Muktesep_EkGos, 0);
  EXPECT_EQ(k.Per_Gosterge, Motor::Gosterge(durum().donem, 1, 1));
  EXPECT_EQ(k.Per_Nufus_Cinsiyet, s("Kadın"));
  EXPECT_TRUE(k.Per_AileYardim);
  EXPECT_EQ(k.Per_Ise_Ilk_Giris_Tarihi, QDate(1999, 9, 3));
  EXPECT_EQ(k.Per_Ilk_Giris_Tarih, QDate(1999, 9, 3));
  const TerfiBilgileri t = *TerfiBilgileriOku(bordro(), 5);
  EXPECT_EQ(t.Per_Ad_Soyad, s("Zeynep Ak"));
  // Day and month come from the seniority date, 3 September 1999, and the year is replaced by
  // 2026. The plan keeps this date as text, so the format with leading zeros matters.
  EXPECT_EQ(t.Per_Terfi_Tar_Kidem, s("03.09.2026"));
  EXPECT_EQ(t.Per_Kidem_Bas_Tar, QDate(1999, 9, 3));
  EXPECT_EQ(t.Per_YKidemYili, 12);
  EXPECT_EQ(SonrakiPersonelNo(bordro()), 6);
}

// A 657-4/B clerk (kind 10) has no grade: a grade and step left 0 stay 0 in the record and the
// promotion plan (they were saved as 1, and the transfer notice printed "01/1"); a civil servant's
// 0 still becomes 1.
TEST_F(PersonelKaydiTest, AKindWithoutAGradeKeepsNone) {
  struct Durum {
    int ucretli;
    int derece;
  };
  // Kinds 10, 2 and 7 keep 0; kinds 0, 4 and 8 get 1. The expected grade also serves for the step,
  // as both follow the same rule.
  for (const Durum& d : {Durum{10, 0}, Durum{2, 0}, Durum{7, 0}, Durum{0, 1}, Durum{4, 1}, Durum{8, 1}}) {
    YeniPersonelBilgisi b;
    b.ad = s("Ayşe");
    b.soyad = s("Kaya");
    b.cinsiyet = kKadin;
    b.gorev = s("Memur");
    b.ucretli = d.ucretli;
    // Each pass adds one more person to the same database, so the rows must be read by the
    // returned number and not by a fixed one.
    const int no = YeniPersonelKaydet(durum().donem, b);
    const PersonelGenel k = *PersonelOku(bordro(), no, 1);
    EXPECT_EQ(k.Per_Derece, d.derece) << d.ucretli;
    EXPECT_EQ(k.Per_Kademe, d.derece) << d.ucretli;
    const TerfiBilgileri t = *TerfiBilgileriOku(bordro(), no);
    EXPECT_EQ(t.Per_YDerece, d.derece) << d.ucretli;
    EXPECT_EQ(t.Per_YKademe, d.derece) << d.ucretli;
  }
}

TEST_F(PersonelKaydiTest, ANewPersonNeedsNamesASexAndAGradeUpTo20) {
  YeniPersonelBilgisi b;
  b.ad = s("Ali");
  b.soyad = s("Veli");
  // The lambda holds b by reference, so each call sees the changes made since the last one. It
  // returns the refusal message, or an empty text if the save went through.
  auto mesaj = [&] {
    try {
      YeniPersonelKaydet(durum().donem, b);
    } catch (const IsHatasi& e) {
      return e.mesaj();
    }
    return QString();
  };
  EXPECT_EQ(mesaj(), kCinsiyetZorunlu);
  b.cinsiyet = s("Kız");  // the older word is a choice as well
  b.derece = 21;
  EXPECT_EQ(mesaj(), kDereceSiniri);
  // 20 is the highest grade accepted. With the grade valid again, the blank surname is what causes
  // the next refusal.
  b.derece = 20;
  b.soyad = s(" ");
  EXPECT_EQ(mesaj(), kAdSoyadZorunlu);
  b.soyad = s("Veli");
  b.bankaHesapNo1 = s("TR090001200123000000222223");  // one digit mistyped
  // The message counts accounts from 1, so the member ending in 1 is reported as number 2.
  EXPECT_EQ(mesaj(), s("IBAN No 2: IBAN'ın kontrol basamakları tutmuyor (yanlış yazılmış) "
                       "(\"TR090001200123000000222223\")"));
  // After four refusals the table must still be empty: each check runs before the first insert or
  // its work is undone.
  EXPECT_FALSE(deger(QStringLiteral("SELECT 1 FROM Personel_Genel")).isValid());
}

TEST_F(PersonelKaydiTest, APromotionDateOn29FebruaryFallsOnThe28thInAnotherYear) {
  // 2026 has no 29 February, so the day moves back to the 28th; 2028 is a leap year and keeps it.
  // An invalid date gives an empty text.
  EXPECT_EQ(TerfiTarihiMetni(QDate(2000, 2, 29), 2026), s("28.02.2026"));
  EXPECT_EQ(TerfiTarihiMetni(QDate(2000, 2, 29), 2028), s("29.02.2028"));
  EXPECT_EQ(TerfiTarihiMetni(QDate(), 2026), QString());
  // Reading accepts a day and month without leading zeros but does not shift an impossible day: 31
  // February gives no date.
  EXPECT_EQ(TerfiTarihiOku(s("3.9.2026")), QDate(2026, 9, 3));
  EXPECT_FALSE(TerfiTarihiOku(s("31.02.2026")));
}

}  // namespace
