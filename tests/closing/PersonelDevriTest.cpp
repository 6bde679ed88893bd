// The rules that turn a person's row of the closing month into the row of the new month or
// year, against values worked by hand.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>

#include "closing/PersonelDevri.h"
#include "common/Okuyucular.h"
#include "platform/money/Para.h"

namespace mvx::test {
namespace {

using Kapanis::DevirBaglami;
using Kapanis::DevirTuru;
using Kapanis::PersonelSatiriniDevret;

// Checks the row rules of the period closings without a database: a QVariantMap of source columns
// goes into PersonelSatiriniDevret and the returned map is compared with figures worked by hand.
// aySonu and yilSonu build the DevirBaglami that selects the kind of closing, the target month and
// the reference day, the 15th of that month. Source rows hold just the columns a rule reads, so
// the rules must cope with absent ones. The last test asks YeniYilaTasinir instead, which decides
// whether a person enters the new year at all.
DevirBaglami aySonu(int hedefAy = 2) {
  DevirBaglami b;
  b.tur = DevirTuru::AySonu;
  b.hedefAy = hedefAy;
  b.referans = QDate(2026, hedefAy, 15);
  return b;
}
// The new year opens with January, so the target month is fixed and the reference day falls in
// 2027, the year after the closing one.
DevirBaglami yilSonu() {
  DevirBaglami b;
  b.tur = DevirTuru::YilSonu;
  b.hedefAy = 1;
  b.referans = QDate(2027, 1, 15);
  return b;
}

// Reads an amount through the money type, so the checks compare plain numbers however the map
// holds them.
double tutar(const QVariant& v) { return MGenel::NullToCurrency(v).toDouble(); }
// Gives a text for a missing date too, so a column that must be emptied is compared in the same
// way as one that holds a date.
QString tarih(const QVariant& v) {
  const auto t = mvx::common::degerTarih(v);
  return t ? t->toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("<boş>");
}

// One row before and after: `tur` goes into Per_Ucretli, and the two expected values are the
// seniority month and year of the new row.
struct KidemDurumu {
  double ay;
  int yil, tur;
  double beklenenAy;
  int beklenenYil;
};

TEST(PersonelDevri, SeniorityMonthAdvancesAndOnlyKindFourStartsANewYear) {
  // Month 11 becomes 12 for kind 0, and 12 stays 12 with the year unchanged. Only kind 4 goes from
  // 12 to 1 and adds a year; the last case shows that before month 12 it counts on like the
  // others.
  for (const KidemDurumu& d : {KidemDurumu{11, 3, 0, 12, 3}, KidemDurumu{12, 3, 0, 12, 3}, KidemDurumu{12, 3, 4, 1, 4},
                               KidemDurumu{5, 3, 4, 6, 3}}) {
    const QVariantMap y = PersonelSatiriniDevret(
        {{"Per_Sira_No", 7}, {"Per_KidemAy", d.ay}, {"Per_KidemYili", d.yil}, {"Per_Ucretli", d.tur}}, aySonu());
    EXPECT_EQ(y.value("Per_KidemAy").toDouble(), d.beklenenAy) << d.ay << " kind " << d.tur;
    EXPECT_EQ(y.value("Per_KidemYili").toInt(), d.beklenenYil) << d.ay << " kind " << d.tur;
    // The source row has no month, so the 2 can come only from the target month of the context.
    EXPECT_EQ(y.value("Per_Ay").toInt(), 2);
    EXPECT_EQ(y.value("Per_Sira_No").toInt(), 7);
  }
}

// Amounts are kept as text so that the paid sum can also label a failing case.
struct Taksit {
  const char* odenen;
  const char* beklenenTaksit;
  const char* beklenenToplam;
  const char* beklenenOdenen;
};

TEST(PersonelDevri, MilitaryDebtInstalmentsRollForwardAndAreCappedAtWhatRemains) {
  // Total 1000, instalment 150.
  for (const Taksit& t : {Taksit{"900", "0", "0", "0"}, Taksit{"700", "150", "1000", "850"},
                          Taksit{"800", "50", "1000", "950"}}) {
    // The closing month's instalment counts as paid first. 700 + 150 = 850 leaves 150, a full
    // instalment; 800 + 150 = 950 leaves 50, which becomes the instalment; 900 + 150 passes 1000,
    // so the debt is finished and all three columns go to 0.
    const QVariantMap y = PersonelSatiriniDevret({{"Per_Askerlik_Borcu", 150.0},
                                                  {"Per_Askerlik_Borcu_Top", 1000.0},
                                                  {"Per_Askerlik_Odenen", QString::fromLatin1(t.odenen).toDouble()}},
                                                 aySonu());
    EXPECT_EQ(tutar(y.value("Per_Askerlik_Borcu")), QString::fromLatin1(t.beklenenTaksit).toDouble()) << t.odenen;
    EXPECT_EQ(tutar(y.value("Per_Askerlik_Borcu_Top")), QString::fromLatin1(t.beklenenToplam).toDouble()) << t.odenen;
    EXPECT_EQ(tutar(y.value("Per_Askerlik_Odenen")), QString::fromLatin1(t.beklenenOdenen).toDouble()) << t.odenen;
  }
}

TEST(PersonelDevri, WithoutATotalPrivateInsuranceStopsWhileMilitaryDebtKeepsItsInstalment) {
  // Both debts have a total of 0, yet the rule differs. For private insurance that ends the
  // deduction, and the 60 already paid is cleared as well. The military debt goes on at 40, and
  // its paid sum stays 10 instead of growing to 50.
  const QVariantMap y = PersonelSatiriniDevret({{"Per_Ozel_Sigorta", 30.0},
                                                {"Per_Ozel_Sigorta_Top", 0.0},
                                                {"Per_Ozel_Sigorta_Odenen", 60.0},
                                                {"Per_Askerlik_Borcu", 40.0},
                                                {"Per_Askerlik_Borcu_Top", 0.0},
                                                {"Per_Askerlik_Odenen", 10.0}},
                                               aySonu());
  EXPECT_TRUE(MGenel::NullToCurrency(y.value("Per_Ozel_Sigorta")).isZero());
  EXPECT_TRUE(MGenel::NullToCurrency(y.value("Per_Ozel_Sigorta_Odenen")).isZero());
  EXPECT_EQ(tutar(y.value("Per_Askerlik_Borcu")), 40);
  EXPECT_EQ(tutar(y.value("Per_Askerlik_Odenen")), 10);
}

TEST(PersonelDevri, ALanguageSlotThatEndedMovesToTheNextLevelForFiveYears) {
  // The reference day is 15 February 2026, and a slot has ended only if its end date lies before
  // it. The four slots cover an ended one, one at its last level, one ending on the day itself and
  // one without dates.
  const QVariantMap y = PersonelSatiriniDevret(
      {{"Per_YabanciDil_Gosterge", "B"},
       {"Per_YDilBaslamaTarihi1", QDate(2021, 2, 10)},
       {"Per_YDilBitisTarihi1", QDate(2026, 2, 10)},  // before the 15th of the new month: ended
       {"Per_YabanciDil_Gosterge2", "C"},
       {"Per_YDilBaslamaTarihi2", QDate(2021, 1, 1)},
       {"Per_YDilBitisTarihi2", QDate(2026, 1, 1)},
       {"Per_YabanciDil_Gosterge3", "DB"},
       {"Per_YDilBitisTarihi3", QDate(2026, 2, 15)},  // on the 15th: not ended
       {"Per_YabanciDil_Gosterge4", "A1"},             // no end date: advances, dates empty
       {"Per_YDilBaslamaTarihi", QDate(2021, 1, 1)},
       {"Per_YDilBitisTarihi", QDate(2026, 1, 31)},
       {"Per_Yab_Dil_Miktari", 250.0}},
      aySonu());
  // B moves to C. The new period begins on the day the old one ended, not on the reference day,
  // and lasts five years from there.
  EXPECT_EQ(y.value("Per_YabanciDil_Gosterge").toString(), "C");
  EXPECT_EQ(tarih(y.value("Per_YDilBaslamaTarihi1")), "10.02.2026");
  EXPECT_EQ(tarih(y.value("Per_YDilBitisTarihi1")), "10.02.2031");
  // C has no level after it, so the slot is emptied together with both dates.
  EXPECT_EQ(y.value("Per_YabanciDil_Gosterge2").toString(), "");
  EXPECT_EQ(tarih(y.value("Per_YDilBaslamaTarihi2")), "<boş>");
  EXPECT_EQ(tarih(y.value("Per_YDilBitisTarihi2")), "<boş>");
  EXPECT_EQ(y.value("Per_YabanciDil_Gosterge3").toString(), "DB");
  EXPECT_EQ(tarih(y.value("Per_YDilBitisTarihi3")), "15.02.2026");
  EXPECT_EQ(y.value("Per_YabanciDil_Gosterge4").toString(), "A2");
  EXPECT_EQ(tarih(y.value("Per_YDilBaslamaTarihi4")), "<boş>");
  EXPECT_EQ(tarih(y.value("Per_YDilBitisTarihi4")), "<boş>");
  // The single-language columns end with their period.
  EXPECT_EQ(tarih(y.value("Per_YDilBaslamaTarihi")), "<boş>");
  // The amount belongs to the single-language period that ended on 31 January, so it goes along
  // with the dates.
  EXPECT_TRUE(MGenel::NullToCurrency(y.value("Per_Yab_Dil_Miktari")).isZero());
}

TEST(PersonelDevri, ASeniorityPromotionOfTheClosingMonthSetsYearsAndRecountsMonths) {
  DevirBaglami b = aySonu(6);
  // Type K takes the years from Per_SonKidemYili, 9 in place of 8, and counts the months anew from
  // the entry date instead of advancing the 12. Per_SonFiiliDerece is filled on purpose, to show
  // that this type ignores it.
  const QVariantMap y = PersonelSatiriniDevret({{"Per_TerfiOldu", 1},
                                                {"Per_SonTerfiTuru", "K"},
                                                {"Per_SonKidemYili", 9},
                                                {"Per_SonFiiliDerece", 3},
                                                {"Per_Derece", 4},
                                                {"Per_KidemYili", 8},
                                                {"Per_KidemAy", 12.0},
                                                {"Per_Ise_Ilk_Giris_Tarihi", QDate(2020, 1, 10)},
                                                {"Per_Terfi_Durumu", "K"}},
                                               b);
  EXPECT_EQ(y.value("Per_KidemYili").toInt(), 9);
  // Entered on 10 January (before the 15th, so January counts) up to the 15th of June: January
  // to June beyond the whole years, 6 months.
  EXPECT_EQ(y.value("Per_KidemAy").toInt(), 6);
  EXPECT_EQ(y.value("Per_Derece").toInt(), 4);  // "K" does not touch the grade
  // The promotion is used up. Cleared, these fields no longer present it in the new row as one
  // still to be applied.
  for (const char* ad : {"Per_TerfiOldu", "Per_SonKidemYili", "Per_SonFiiliDerece", "Per_SonFiiliKademe",
                         "Per_SonEmekliDerece", "Per_SonEmekliKademe", "Per_TerfiMaastaYapildi"})
    EXPECT_EQ(y.value(ad).toInt(), 0) << ad;
  EXPECT_EQ(y.value("Per_SonTerfiTuru").toString(), "");
}

TEST(PersonelDevri, AGradePromotionAppliesItsPartsAndTheIndicatorsAreLookedUpAgain) {
  DevirBaglami b = aySonu();
  b.gosterge = [](int d, int k) { return qint32(1000 + 10 * d + k); };
  // Answers only to the exact title. The row holds it with blanks around it, so a result other
  // than 0 shows that it is trimmed before the lookup.
  b.ekGosterge = [](int d, const QString& g) { return qint32(g == "ÖĞRETMEN" ? 100 * d : 0); };
  const QVariantMap y = PersonelSatiriniDevret({{"Per_TerfiOldu", 1},
                                                {"Per_SonTerfiTuru", "T"},
                                                {"Per_SonFiiliDerece", 2},
                                                {"Per_SonFiiliKademe", 3},
                                                {"Per_SonEmekliDerece", 1},
                                                {"Per_SonEmekliKademe", 0},  // 0: the step stays
                                                {"Per_Derece", 3},
                                                {"Per_Kademe", 1},
                                                {"Per_Muktesep_Derece", 2},
                                                {"Per_Muktesep_Kademe", 4},
                                                {"Per_Muktesep_IlaveEkGos", 50},
                                                {"Per_Gorev", " ÖĞRETMEN "}},
                                               b);
  EXPECT_EQ(y.value("Per_Derece").toInt(), 2);
  EXPECT_EQ(y.value("Per_Kademe").toInt(), 3);
  EXPECT_EQ(y.value("Per_Muktesep_Derece").toInt(), 1);
  // The promotion gives step 0, which means no change, so 4 stays while the grade beside it goes
  // from 2 to 1.
  EXPECT_EQ(y.value("Per_Muktesep_Kademe").toInt(), 4);
  // The lookup uses the grade and step after the promotion; the old 3 and 1 would give 1031. In
  // the same way 1014 below is grade 1, step 4.
  EXPECT_EQ(y.value("Per_Gosterge").toDouble(), 1023);
  EXPECT_EQ(y.value("Per_EkGosterge").toDouble(), 200);
  EXPECT_EQ(y.value("Per_Muktesep_Gos").toInt(), 1014);
  // Grade 1 gives 100, and the person's own addition of 50 comes on top.
  EXPECT_EQ(y.value("Per_Muktesep_EkGos").toInt(), 100 + 50);  // from the acquired grade
  // With this flag the retirement indicator follows Per_Derece. Grade 3 gives 300 where the
  // acquired grade 2 would give 200, and this row has no addition.
  b.emekliEkGostergeFiiliDereceden = true;
  const QVariantMap fiili = PersonelSatiriniDevret({{"Per_Derece", 3}, {"Per_Muktesep_Derece", 2}, {"Per_Gorev", "ÖĞRETMEN"}}, b);
  EXPECT_EQ(fiili.value("Per_Muktesep_EkGos").toInt(), 300);  // from the actual grade
}

TEST(PersonelDevri, StatusesOfEntryPromotionAndReturnAreClearedOthersStay) {
  struct D {
    const char* durum;
    const char* beklenen;
    // Whether the date of the transaction survives: it is kept or emptied together with the status
    // it belongs to.
    bool tarihKalir;
  };
  // Statuses 01, 07 and 08 describe something that happened in the closing month and are cleared.
  // 02 and 04 describe a state that lasts, so the new month must still show them.
  for (const D& d : {D{"01-İşe İlk Başlama", "", false}, D{"07-Terfi", "", false},
                     D{"08-Ücretsiz İzin Dönüşü", "", false}, D{"04-Ücretsiz İzine Ayrılma", "04-Ücretsiz İzine Ayrılma", true},
                     D{"02-İşten Ayrılma", "02-İşten Ayrılma", true}}) {
    const QVariantMap y = PersonelSatiriniDevret(
        {{"Per_Kadro_Durumu", QString::fromUtf8(d.durum)}, {"Per_Islem_Tarihi", QDate(2026, 1, 20)}}, aySonu());
    EXPECT_EQ(y.value("Per_Kadro_Durumu").toString(), QString::fromUtf8(d.beklenen));
    EXPECT_EQ(tarih(y.value("Per_Islem_Tarihi")), d.tarihKalir ? "20.01.2026" : "<boş>") << d.durum;
  }
}

TEST(PersonelDevri, ReportDaysAddUpAtTheMonthEndAndStartAgainInJanuary) {
  // One source row for both closings, so each difference below comes from the kind of closing
  // alone.
  const QVariantMap kaynak{{"Per_Toplam_Rapor_Gun", 5},   {"Per_Bu_Ay_Rapor_Gun", 3},  {"Per_Heyet_Rapor_Gun", 2},
                           {"Per_Disiplin_Cezasi1", 12.5}, {"Per_EkMatrah_Plus", 40.0}, {"Per_YillikMatrah", 9000.0},
                           {"Per_EkOdemeTutari", 77.0},    {"Per_Devamsizlik", "XX"},   {"Per_Terfi_Durumu", "H"}};
  const QVariantMap ay = PersonelSatiriniDevret(kaynak, aySonu());
  // 5 so far, 3 of this month and 2 of the board make 10. The two monthly counters then start at
  // 0, or the next month-end would add the same days again.
  EXPECT_EQ(ay.value("Per_Toplam_Rapor_Gun").toInt(), 10);
  EXPECT_EQ(ay.value("Per_Bu_Ay_Rapor_Gun").toInt(), 0);
  EXPECT_EQ(ay.value("Per_Heyet_Rapor_Gun").toInt(), 0);
  EXPECT_TRUE(MGenel::NullToCurrency(ay.value("Per_Disiplin_Cezasi1")).isZero());
  EXPECT_TRUE(MGenel::NullToCurrency(ay.value("Per_EkMatrah_Plus")).isZero());
  EXPECT_EQ(tutar(ay.value("Per_YillikMatrah")), 9000);
  EXPECT_EQ(tutar(ay.value("Per_EkOdemeTutari")), 77);
  // The marks are reset to 31 blanks even for February, so the width does not follow the length of
  // the month.
  EXPECT_EQ(ay.value("Per_Devamsizlik").toString(), QString(31, u' '));
  EXPECT_EQ(ay.value("Per_Terfi_Durumu").toString(), "H");  // only the promotion plan clears it

  const QVariantMap ocak = PersonelSatiriniDevret(kaynak, yilSonu());
  EXPECT_EQ(ocak.value("Per_Toplam_Rapor_Gun").toInt(), 0);
  EXPECT_TRUE(MGenel::NullToCurrency(ocak.value("Per_YillikMatrah")).isZero());
  // The column is missing from the new year's row altogether, which is not the same as carrying it
  // with 0.
  EXPECT_FALSE(ocak.contains("Per_EkOdemeTutari"));
  // The other way round from the month-end, which sets this amount to 0: the year-end keeps it.
  EXPECT_EQ(tutar(ocak.value("Per_Disiplin_Cezasi1")), 12.5);
  EXPECT_EQ(ocak.value("Per_Terfi_Durumu").toString(), "");
}

TEST(PersonelDevri, LeaversBeforeTheThresholdAreNotCarriedIntoTheNewYear) {
  // The two thresholds lie one day apart, so a date of 14 November tells which of them was
  // applied.
  const QDate memur(2026, 11, 14), sgk(2026, 11, 15);
  struct D {
    const char* durum;
    QVariant tarih;
    int tur;
    QDate sgkBaslangici;
    bool tasinir;
  };
  // Leaving before the threshold drops the person; leaving on it does not, as 1 December against 1
  // December shows. Kind 7 leaving on 14 November is dropped because its threshold is the 15th,
  // and on 20 November only when the insurance month starts in December. A leaver without a date
  // is carried, and so is someone on unpaid leave since March, as that status is no departure.
  for (const D& d : {D{"02-İşten Ayrılma", QDate(2026, 11, 20), 0, sgk, true},
                     D{"02-İşten Ayrılma", QDate(2026, 11, 10), 0, sgk, false},
                     D{"03-Naklen Başka Bir Kuruma Geçme", QDate(2026, 11, 13), 4, sgk, false},
                     D{"02-İşten Ayrılma", QVariant(), 0, sgk, true},
                     D{"04-Ücretsiz İzine Ayrılma", QDate(2026, 3, 1), 0, sgk, true},
                     // another kind against its institution's insurance month
                     D{"02-İşten Ayrılma", QDate(2026, 11, 14), 7, sgk, false},
                     D{"02-İşten Ayrılma", QDate(2026, 11, 20), 7, QDate(2026, 12, 1), false},
                     D{"02-İşten Ayrılma", QDate(2026, 12, 1), 7, QDate(2026, 12, 1), true}}) {
    const QVariantMap k{{"Per_Kadro_Durumu", QString::fromUtf8(d.durum)}, {"Per_Islem_Tarihi", d.tarih}, {"Per_Ucretli", d.tur}};
    EXPECT_EQ(Kapanis::YeniYilaTasinir(k, memur, d.sgkBaslangici), d.tasinir)
        << d.durum << " " << d.tarih.toString().toStdString() << " kind " << d.tur;
  }
}

}  // namespace
}  // namespace mvx::test
