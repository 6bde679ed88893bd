// The general parameters of the active month: how each column of the month's Sabit_Bilgiler row
// reaches its variable, the month without a row, the snapshot and a load that fails halfway.

#include <QVariant>
#include <functional>
#include <gtest/gtest.h>

#include "support/Fikstur.h"
#include "support/SablonluProgram.h"
#include "common/Hata.h"
#include "engine/ClsGenelParametreler.h"
#include "platform/db/Schema.h"
#include "support/TestDonemi.h"

namespace {

using P = ClsGenelParametreler;

// One variable: the columns it is read from with the values stored, and what it must hold.
struct Sutun {
  // The column name is spliced into the UPDATE text, since SQL can't bind an identifier, and it
  // passes through QLatin1String. It must therefore be a plain ASCII column name of
  // Sabit_Bilgiler.
  const char* ad;
  // The value is bound as a parameter. A default QVariant() stores Null, which is how a case in
  // the full row asks for a Null column.
  QVariant deger;
};
// A case drives both halves of a test: sutunlar is what goes into the row, oku and beklenen are
// what must come out. A variable built from two columns lists both, and one with an empty list is
// only read.
struct Durumu {
  // Used only in the failure message, to tell which case of the loop went wrong.
  const char* degisken;
  std::vector<Sutun> sutunlar;
  // The member is brought to a type that QVariant compares plainly: an amount goes through para(),
  // a float through tek(), and a small integer through int(). A new case should do the same, or
  // equal values may compare as different types.
  std::function<QVariant(const P&)> oku;
  QVariant beklenen;
};

// Amounts are compared as text with four decimals, so 3338.7 is expected as "3338.7000" and a
// difference in the fourth decimal still fails the case.
QVariant para(const Para& p) { return p.toCText(4); }
// Widening keeps the float's own rounding. 7.5 is exact in both types and can be expected as a
// plain double, but 0.0076 is not, so that case expects tek(0.0076f) and not 0.0076.
QVariant tek(float f) { return double(f); }

class GenelParametrelerTest : public mvx::test::SablonluProgram {
 protected:
  // The months are the test's own.
  void SetUp() override {
    SablonluProgram::SetUp();
    // Without this a month that a test doesn't write could still hold a row, and the test of the
    // month without a row relies on month 5 having none.
    sablonAylariniBosalt();
  }
  // Replaces the whole row of one month. Columns that are not listed stay as the bare INSERT
  // leaves them, so an empty list gives a row that exists but carries nothing except its month. If
  // a column is listed twice, the later value stands.
  void satirYaz(int ay, const std::vector<Sutun>& sutunlar) {
    // Deleting first lets a test write the same month again without leaving two rows for it.
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay});
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay) VALUES (?)"), {ay});
    // One UPDATE per column keeps each statement to a single name and value. A misspelt column
    // then fails at its own statement instead of inside one long INSERT.
    for (const Sutun& s : sutunlar)
      bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 = ? WHERE Sb_Ay = ?").arg(QLatin1String(s.ad)),
                       {s.deger, ay});
  }
};

// Values of a full row: every kind of conversion once.
const std::vector<Durumu>& doluSatir() {
  // Built on the first call and shared afterwards. Some rows pin down an order of steps. Name
  // parts are trimmed before they are joined by a space: " Ayşe" and "Işık " give "Ayşe Işık",
  // while "Can" with a Null surname keeps the joining space as "Can ". The stamp-tax rate 0.00759
  // is rounded to four decimals and arrives as 0.0076, but the salary coefficient 0.083945 must
  // keep all six. A flag stored as 2 counts as true, and an hour limit stored as 0 becomes 1.
  static const std::vector<Durumu> d = {
      {"txtSaymanlikKurumNo", {{"Sb_Saymanlik_Kurum_No", "  0123 "}}, [](const P& p) { return p.txtSaymanlikKurumNo; }, "0123"},
      {"TxtMutemetAdi", {{"Sb_Mutemet_Adi", " Ayşe"}, {"Sb_Mutemet_Soyadi", "Işık "}}, [](const P& p) { return p.TxtMutemetAdi; }, "Ayşe Işık"},
      {"txtMutemetUnv", {{"Sb_Mutemet_Unvani", "Mutemet"}}, [](const P& p) { return p.txtMutemetUnv; }, "Mutemet"},
      {"TxtItaAmiriAdi", {{"Sb_Ita_Adi_Soyadi", "Ömer Çelik"}}, [](const P& p) { return p.TxtItaAmiriAdi; }, "Ömer Çelik"},
      {"txtItaAmiriUnv", {{"Sb_Ita_Unvani", "Müdür"}}, [](const P& p) { return p.txtItaAmiriUnv; }, "Müdür"},
      {"TxtTahakkukAdi", {{"Sb_Tahakkuk_Adi", "Can"}, {"Sb_Tahakkuk_Soyadi", QVariant()}}, [](const P& p) { return p.TxtTahakkukAdi; }, "Can "},
      {"txtTahakkukUnv", {{"Sb_Tahakkuk_Unvani", "Memur"}}, [](const P& p) { return p.txtTahakkukUnv; }, "Memur"},
      {"txtKatilimPayi", {{"Sb_Personel_Katilim_Orani", 18.5}}, [](const P& p) { return p.txtKatilimPayi; }, "18,5"},
      {"txtEkp", {{"Sb_Ekp", 1234.25}}, [](const P& p) { return p.txtEkp; }, "1234,25"},
      {"txtOiv", {{"Sb_OIV", QVariant()}}, [](const P& p) { return p.txtOiv; }, "0"},
      {"txtEmEkGost_Fiili_Der_Alinsin", {{"Sb_EmEkGos_FiilDer_Al", 2}}, [](const P& p) { return p.txtEmEkGost_Fiili_Der_Alinsin; }, true},
      {"txtVekilEmTaz", {{"Sb_Vekil_Em_Taz", true}}, [](const P& p) { return p.txtVekilEmTaz; }, true},
      {"txtTayin_Rapor_Kes", {{"Sb_Tayin_Bed_Rapor_Kes", true}}, [](const P& p) { return int(p.txtTayin_Rapor_Kes); }, 1},
      // Single columns pass through the four-decimal amount reader first.
      {"txtDamgaVergisiOrani", {{"Sb_Damga_Vergisi_Orani", 0.00759}}, [](const P& p) { return tek(p.txtDamgaVergisiOrani); }, tek(0.0076f)},
      {"txtOGIdamgaorani", {{"Sb_OGI_DamgaVergisi_Orani", 0.5}}, [](const P& p) { return tek(p.txtOGIdamgaorani); }, 0.5},
      {"txtSifirlama_Katsayisi", {{"Sb_Sifirlama_Katsayisi", 100}}, [](const P& p) { return int(p.txtSifirlama_Katsayisi); }, 1},
      {"txtMaas_Katsayisi", {{"Sb_Maas_Katsayisi", 0.083945}}, [](const P& p) { return p.txtMaas_Katsayisi; }, 0.083945},
      {"txtSSKGunSaatSiniri", {{"Sb_SSK_Gun_Saat_Siniri", 7.5}}, [](const P& p) { return tek(p.txtSSKGunSaatSiniri); }, 7.5},
      {"txtSSKSozlesmeliGunSaatSiniri", {{"Sb_SSK_Sozlesmeli_Gun_Saat_Siniri", 0}}, [](const P& p) { return tek(p.txtSSKSozlesmeliGunSaatSiniri); }, 1.0},
      {"txtSSK_Tavani_BirGun", {{"Sb_SSK_Tavan_BirGun", 3338.7}}, [](const P& p) { return para(p.txtSSK_Tavani_BirGun); }, "3338.7000"},
      {"txtSSK_Tabani_BirGun", {{"Sb_SSK_Taban_BirGun", 444.51}}, [](const P& p) { return para(p.txtSSK_Tabani_BirGun); }, "444.5100"},
      {"txtSSK_Kesinti_Devlet_Oran", {{"Sb_Normal_SSK_Dev", 20.5}}, [](const P& p) { return tek(p.txtSSK_Kesinti_Devlet_Oran); }, 20.5},
      {"txtSSK_Kesinti_Personel_Oran", {{"Sb_Normal_SSK_Per", 14}}, [](const P& p) { return tek(p.txtSSK_Kesinti_Personel_Oran); }, 14.0},
      {"txtSSK_Kesinti_Per_Emekli_Oran", {{"Sb_Emekli_SSK_Per", 7.5}}, [](const P& p) { return tek(p.txtSSK_Kesinti_Per_Emekli_Oran); }, 7.5},
      {"txtSSK_Kesinti_Dev_Emekli_Oran", {{"Sb_Emekli_SSK_Dev", 22.5}}, [](const P& p) { return tek(p.txtSSK_Kesinti_Dev_Emekli_Oran); }, 22.5},
      {"txtSGK_YaslilikPrimiDevlet_Oran", {{"Sb_SGKYaslilikPrimiDevlet", 11}}, [](const P& p) { return tek(p.txtSGK_YaslilikPrimiDevlet_Oran); }, 11.0},
      {"txtSGK_SaglikPrimiDevlet_Oran", {{"Sb_SGKSaglikPrimiDevlet", 7.5}}, [](const P& p) { return tek(p.txtSGK_SaglikPrimiDevlet_Oran); }, 7.5},
      {"txtSGK_YaslilikPrimiKisi_Oran", {{"Sb_SGKYaslilikPrimiKisi", 9}}, [](const P& p) { return tek(p.txtSGK_YaslilikPrimiKisi_Oran); }, 9.0},
      {"txtSGK_SaglikPrimiKisi_Oran", {{"Sb_SGKSaglikPrimiKisi", 5}}, [](const P& p) { return tek(p.txtSGK_SaglikPrimiKisi_Oran); }, 5.0},
      {"txtSGK_KisaVadeliDevlet_Oran", {{"Sb_SGKKisaVadeliDevlet", 2.25}}, [](const P& p) { return tek(p.txtSGK_KisaVadeliDevlet_Oran); }, 2.25},
      {"txtSGK_KisaVadeliDevletEmekli_Oran", {{"Sb_SGKKisaVadeliDevletEmekli", 1.5}}, [](const P& p) { return tek(p.txtSGK_KisaVadeliDevletEmekli_Oran); }, 1.5},
      {"txtIssizlik_Devlet_Oran", {{"Sb_Issizlik_Dev", 2}}, [](const P& p) { return tek(p.txtIssizlik_Devlet_Oran); }, 2.0},
      {"txtIssizlik_Personel_Oran", {{"Sb_Issizlik_Per", 1}}, [](const P& p) { return tek(p.txtIssizlik_Personel_Oran); }, 1.0},
      {"txtAylikGecimIndirimiGunluk", {{"Sb_Aylik_Gecim_Indirimi", 500}}, [](const P& p) { return para(p.txtAylikGecimIndirimiGunluk); }, "0.0000"},
      {"txtSakatlik1", {{"Sb_Sakatlik_Indirimi1", 9900}}, [](const P& p) { return para(p.txtSakatlik1); }, "9900.0000"},
      {"txtSakatlik2", {{"Sb_Sakatlik_Indirimi2", 5700.5}}, [](const P& p) { return para(p.txtSakatlik2); }, "5700.5000"},
      {"txtSakatlik3", {{"Sb_Sakatlik_Indirimi3", 2400.1234}}, [](const P& p) { return para(p.txtSakatlik3); }, "2400.1234"},
      {"txtAylikGecimIndirimi", {}, [](const P& p) { return para(p.txtAylikGecimIndirimi); }, "0.0000"},
      {"txtSaymanlikAdi", {{"Sb_Kurum_Saymanlik_Adi", "Çankaya Malmüdürlüğü"}}, [](const P& p) { return p.txtSaymanlikAdi; }, "Çankaya Malmüdürlüğü"},
      {"txtEmekIlk_Kes", {{"Sb_Em_Ilk_Kes_Orn", 25}}, [](const P& p) { return tek(p.txtEmekIlk_Kes); }, 25.0},
      {"blnIkinciGorevOtomatik", {{"Sb_IkinciGorevOtomatik", true}}, [](const P& p) { return p.blnIkinciGorevOtomatik; }, true},
      {"blnTerfideLojmanTazFarki", {{"Sb_TerfideLojmanTazFarki", false}}, [](const P& p) { return p.blnTerfideLojmanTazFarki; }, false},
      {"txtAdres1", {{"Sb_Adres", "Atatürk Cad. 1"}}, [](const P& p) { return p.txtAdres1; }, "Atatürk Cad. 1"},
      {"txtAdres2", {{"Sb_Adres2", QVariant()}}, [](const P& p) { return p.txtAdres2; }, ""},
      {"txtPostaKodu", {{"Sb_PostaKodu", "06100"}}, [](const P& p) { return p.txtPostaKodu; }, "06100"},
      {"TxtIlce", {{"Sb_Kurum_Ilce", "Çankaya"}}, [](const P& p) { return p.TxtIlce; }, "Çankaya"},
      {"TxtIl", {{"Sb_Kurum_Il", "Ankara"}}, [](const P& p) { return p.TxtIl; }, "Ankara"},
      {"txtTelefonAlanKodu", {{"Sb_Tel_Alan_Kodu", "312"}}, [](const P& p) { return p.txtTelefonAlanKodu; }, "312"},
      {"txtTelefon", {{"Sb_Telefon", "4445566"}}, [](const P& p) { return p.txtTelefon; }, "4445566"},
      {"txtFax", {{"Sb_Fax", "4445567"}}, [](const P& p) { return p.txtFax; }, "4445567"},
      {"txtSSKIsyeriSicilNo", {{"Sb_SSK_Isyeri_Sicil_No", "2.8010.01"}}, [](const P& p) { return p.txtSSKIsyeriSicilNo; }, "2.8010.01"},
      {"blnIlkAyTazmOranFark", {{"Sb_IlkAyTazmOranFark", true}}, [](const P& p) { return p.blnIlkAyTazmOranFark; }, true},
      {"txtSaymanAdi", {{"Sb_Saymanlik_Adi", "Ali Er"}}, [](const P& p) { return p.txtSaymanAdi; }, "Ali Er"},
      {"txtSaymanUnvani", {{"Sb_Saymanlik_Unvani", "Sayman"}}, [](const P& p) { return p.txtSaymanUnvani; }, "Sayman"},
      {"dblDamgaVerSifirlamaKatsayisi", {{"dblDamgaVerSifirlamaKatsayisi", 100}}, [](const P& p) { return p.dblDamgaVerSifirlamaKatsayisi; }, 1.0},
      {"txtSaymanlikKodu", {{"Sb_SaymanlikKodu", "06.01"}}, [](const P& p) { return p.txtSaymanlikKodu; }, "06.01"},
      {"txtDaireKodu", {{"Sb_DaireKodu", "D1"}}, [](const P& p) { return p.txtDaireKodu; }, "D1"},
      {"txtBirimKodu", {{"Sb_BirimKodu", "B2"}}, [](const P& p) { return p.txtBirimKodu; }, "B2"},
      {"txtVergiDairesi", {{"Sb_VergiDairesi", "Kavaklıdere"}}, [](const P& p) { return p.txtVergiDairesi; }, "Kavaklıdere"},
      {"txtVergiSicilNo", {{"Sb_VergiSicilNo", "1234567890"}}, [](const P& p) { return p.txtVergiSicilNo; }, "1234567890"},
      {"txtKurumsalKod", {{"Sb_KurumsalKod", "13.01.31.02"}}, [](const P& p) { return p.txtKurumsalKod; }, "13.01.31.02"},
      {"txtSSK_EskiHesap", {{"Sb_SSKEskiHesaplama", 1}}, [](const P& p) { return para(p.txtSSK_EskiHesap); }, "1.0000"},
      {"ISTEN_AYRILANLAR_GOZUKMESIN", {{"Sb_Isten_Ayrilanlar_Gozukmesin", true}}, [](const P& p) { return p.ISTEN_AYRILANLAR_GOZUKMESIN; }, true},
      {"AYLIK_HESAPLAMA_YAP", {{"Sb_SSKAylikHesapla", true}}, [](const P& p) { return p.AYLIK_HESAPLAMA_YAP; }, true},
      {"TXT_KismiZamanliTutari", {{"Sb_KismiZamanliTutari", 17002.12}}, [](const P& p) { return para(p.TXT_KismiZamanliTutari); }, "17002.1200"},
      {"TXT_KismiZamanliSTutari", {{"Sb_KismiZamanliSaatUcreti", 99.99}}, [](const P& p) { return para(p.TXT_KismiZamanliSTutari); }, "99.9900"},
      {"TXT_KismiZamanliSaatSiniri", {{"Sb_KismiZamanliSaatSiniri", 20}}, [](const P& p) { return int(p.TXT_KismiZamanliSaatSiniri); }, 20},
  };
  // All these cases are stored together in one row, so a column may appear in only one case. A
  // second use would overwrite the first value and fail the earlier case.
  return d;
}

// What every variable holds when the month's row has Null in every column.
const std::vector<Durumu>& bosSatir() {
  // The column lists are empty because the row is written with its month alone. The expected
  // values still show the conversions at work: two empty name parts leave the joining space " ", a
  // number shown as text becomes "0", and the hour limits and zeroing coefficients become 1. A
  // month with no row at all gives none of these.
  static const std::vector<Durumu> d = {
      {"TxtMutemetAdi", {}, [](const P& p) { return p.TxtMutemetAdi; }, " "},
      {"txtKatilimPayi", {}, [](const P& p) { return p.txtKatilimPayi; }, "0"},
      {"txtEmEkGost_Fiili_Der_Alinsin", {}, [](const P& p) { return p.txtEmEkGost_Fiili_Der_Alinsin; }, false},
      {"txtTayin_Rapor_Kes", {}, [](const P& p) { return int(p.txtTayin_Rapor_Kes); }, 0},
      {"txtMaas_Katsayisi", {}, [](const P& p) { return p.txtMaas_Katsayisi; }, 0.0},
      {"txtSifirlama_Katsayisi", {}, [](const P& p) { return int(p.txtSifirlama_Katsayisi); }, 1},
      {"dblDamgaVerSifirlamaKatsayisi", {}, [](const P& p) { return p.dblDamgaVerSifirlamaKatsayisi; }, 1.0},
      {"txtSSKGunSaatSiniri", {}, [](const P& p) { return tek(p.txtSSKGunSaatSiniri); }, 1.0},
      {"txtSSKSozlesmeliGunSaatSiniri", {}, [](const P& p) { return tek(p.txtSSKSozlesmeliGunSaatSiniri); }, 1.0},
      {"TXT_KismiZamanliSaatSiniri", {}, [](const P& p) { return int(p.TXT_KismiZamanliSaatSiniri); }, 1},
      {"txtSakatlik1", {}, [](const P& p) { return para(p.txtSakatlik1); }, "0.0000"},
      {"AYLIK_HESAPLAMA_YAP", {}, [](const P& p) { return p.AYLIK_HESAPLAMA_YAP; }, false},
      {"txtKurumsalKod", {}, [](const P& p) { return p.txtKurumsalKod; }, ""},
  };
  return d;
}

// Loading every column at once also exposes crossed columns: telephone "4445566" and fax "4445567"
// differ by one digit, so a swap between them fails both cases.
TEST_F(GenelParametrelerTest, EachColumnReachesItsVariableConverted) {
  std::vector<Sutun> sutunlar;
  // Cases without columns add nothing here and are still checked below.
  for (const Durumu& d : doluSatir()) sutunlar.insert(sutunlar.end(), d.sutunlar.begin(), d.sutunlar.end());
  satirYaz(4, sutunlar);
  // The month is set before the object is made, because durum().AktifAy is read in the constructor
  // call and the object does not follow later changes.
  mvx::test::testDonemi().Ay = 4;
  const P p(bordro(), durum().AktifAy);
  // EXPECT and not ASSERT, so one run reports all the variables that differ.
  for (const Durumu& d : doluSatir()) EXPECT_EQ(d.oku(p), d.beklenen) << d.degisken;
}

// The row exists here, so the conversions run on Null. This is what separates the case from a
// month without a row, where the same limits stay 0.
TEST_F(GenelParametrelerTest, NullColumnsReadAsEmptyZeroOrFalseAndTheLimitsAsOne) {
  satirYaz(2, {});
  mvx::test::testDonemi().Ay = 2;
  const P p(bordro(), durum().AktifAy);
  for (const Durumu& d : bosSatir()) EXPECT_EQ(d.oku(p), d.beklenen) << d.degisken;
}

// A stored 0 takes another path into the reader than Null does, yet must end the same: the flag is
// false and both hour limits are raised to 1.
TEST_F(GenelParametrelerTest, ZeroDisabilityDegreeFlagAndZeroHourLimitsAsStoredNumbers) {
  satirYaz(3, {{"Sb_EmEkGos_FiilDer_Al", 0}, {"Sb_SSK_Gun_Saat_Siniri", 0}, {"Sb_KismiZamanliSaatSiniri", 0}});
  mvx::test::testDonemi().Ay = 3;
  const P p(bordro(), durum().AktifAy);
  EXPECT_FALSE(p.txtEmEkGost_Fiili_Der_Alinsin);
  EXPECT_EQ(p.txtSSKGunSaatSiniri, 1.0f);
  EXPECT_EQ(p.TXT_KismiZamanliSaatSiniri, 1);
}

TEST_F(GenelParametrelerTest, MonthWithoutRowKeepsTypeDefaultsEvenForCoefficientsAndLimits) {
  // The only row belongs to another month. "Müdür" showing up below would mean that the load had
  // fallen back to it.
  satirYaz(1, {{"Sb_Ita_Unvani", "Müdür"}});
  mvx::test::testDonemi().Ay = 5;
  const P p(bordro(), durum().AktifAy);
  // Comparing with QString() accepts a null and an empty string alike. It still rejects the " "
  // and "0" that a row of Nulls would give for the next two variables.
  EXPECT_EQ(p.txtItaAmiriUnv, QString());
  EXPECT_EQ(p.TxtMutemetAdi, QString());
  EXPECT_EQ(p.txtKatilimPayi, QString());
  // Here 0 is expected, not 1: the replacement by 1 belongs to reading a row, and no row was read.
  // Code using these variables can therefore meet a 0 in a month without constants.
  EXPECT_EQ(p.txtSifirlama_Katsayisi, 0);
  EXPECT_EQ(p.dblDamgaVerSifirlamaKatsayisi, 0.0);
  EXPECT_EQ(p.txtSSKGunSaatSiniri, 0.0f);
  EXPECT_EQ(p.TXT_KismiZamanliSaatSiniri, 0);
  EXPECT_FALSE(p.AYLIK_HESAPLAMA_YAP);
}

// Months above 12 are difference periods with rows of their own. Month 15 must be looked up as 15,
// and the row of month 1 is there to show a wrong lookup.
TEST_F(GenelParametrelerTest, ObjectIsASnapshotOfTheActiveMonthIncludingDifferencePeriods) {
  satirYaz(1, {{"Sb_Ita_Unvani", "Ocak"}});
  satirYaz(15, {{"Sb_Ita_Unvani", "Fark 3"}});
  mvx::test::testDonemi().Ay = 15;
  const P p(bordro(), durum().AktifAy);
  EXPECT_EQ(p.txtItaAmiriUnv, "Fark 3");
  // The row changes under a living object. The old object must keep "Fark 3", while a new one
  // built for the same month reads "Yeni", which proves that the update did reach the database.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Ita_Unvani = 'Yeni' WHERE Sb_Ay = 15"));
  EXPECT_EQ(p.txtItaAmiriUnv, "Fark 3");
  EXPECT_EQ(P(bordro(), 15).txtItaAmiriUnv, "Yeni");
}

TEST_F(GenelParametrelerTest, AColumnMissingFromAnOlderDatabaseReadsAsEmpty) {
  // The dropped column has filled neighbours, so the checks show that its absence empties one
  // variable only and doesn't stop the rest of the load.
  satirYaz(1, {{"Sb_Telefon", "111"}, {"Sb_Fax", "222"}, {"Sb_SSK_Isyeri_Sicil_No", "333"}});
  {
    // The scope object covers just the schema change. The block ends it before the parameters are
    // loaded.
    mvx::test::FiksturKapsami f(bordro());
    mvx::db::dropColumn(bordro(), QStringLiteral("Sabit_Bilgiler"), QStringLiteral("Sb_Fax"));
  }
  const P p(bordro(), 1);
  EXPECT_EQ(p.txtTelefon, "111");
  EXPECT_EQ(p.txtFax, QString());
  EXPECT_EQ(p.txtSSKIsyeriSicilNo, "333");
}

TEST_F(GenelParametrelerTest, AValueThatCannotBeReadIsAnErrorAndLoadsNothing) {
  // 40000 is above 32767, the largest signed 16-bit number. The telephone is valid, so it could be
  // taken over before the bad column is met.
  satirYaz(1, {{"Sb_Telefon", "111"}, {"Sb_KismiZamanliSaatSiniri", 40000}});
  P p;
  // A marker that differs from the stored "111", so that a partial load can be told from an
  // untouched object.
  p.txtTelefon = QStringLiteral("önceki");
  // Caught by hand because EXPECT_THROW would check the type only, and the routine and the column
  // named in the error matter here too.
  try {
    p.KurumBilgiGetir(bordro(), 1);
    FAIL() << "an hour limit beyond a 16-bit number";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.rutin(), "ClsGenelParametreler:KurumBilgiGetir");
    EXPECT_TRUE(e.mesaj().contains("Sb_KismiZamanliSaatSiniri")) << e.mesaj().toStdString();
  }
  EXPECT_EQ(p.txtTelefon, "önceki") << "parameters are never half loaded";
}

TEST_F(GenelParametrelerTest, AClosedDatabaseIsAnError) {
  satirYaz(1, {{"Sb_Ita_Unvani", "Müdür"}});
  // The handle is taken while the database is open, so the constructor gets one that was closed
  // afterwards and bordro() isn't called again.
  const mvx::db::Database db = bordro();
  INFRA::CloseAllDatabases();
  // The row was written beforehand and a month without a row loads quietly, so the error can only
  // come from the closed database.
  EXPECT_THROW(P(db, 1), IsHatasi);
}

}  // namespace
