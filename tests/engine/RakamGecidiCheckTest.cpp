// Whatever pays takes the figures of its month from the gate (Hesaplama::AyinRakamlari, which
// hands out OdemeRakamlari, or HesabaHazirla, which takes them there). The raw month loader
// (engine/AySabitleriYukleme.h, AySabitleriniYukle) checks nothing and is for the tests and the
// benchmarks only: the program's source is searched for it, and the one file that may use it is
// the gate's own implementation. A payment that reaches for it fails here until it takes its
// month through the gate.
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>
#include <type_traits>

#include "engine/OdemeRakamlari.h"
#include "support/SourceScan.h"

namespace rakam_gecidi_check {

// Only the gate makes the figures a payment is handed.
static_assert(!std::is_default_constructible_v<Hesaplama::OdemeRakamlari>);

using source_scan::Way;

const std::vector<Way>& ways() {
  static const std::vector<Way> w = {
      {"raw loader header",
       QRegularExpression(QStringLiteral("^\\s*#\\s*include\\s*[<\"](\\.\\./)*(engine/)?AySabitleriYukleme\\.h[>\"]")),
       true, true},
      {"raw loader", QRegularExpression(QStringLiteral("\\bAySabitleriniYukle\\s*\\(")), false},
  };
  return w;
}

// The gate's own implementation: the loader's declaration and the file that defines it and
// HesabaHazirla beside it.
const char* const kAllowed[] = {
    "engine/AySabitleri.cpp|raw loader header",
    "engine/AySabitleri.cpp|raw loader",
    "engine/AySabitleriYukleme.h|raw loader",
};

QString sourceRoot() { return QDir::cleanPath(QStringLiteral(MVX_TEST_DATA_DIR "/../../src")); }

TEST(RakamGecidiCheck, NothingInTheProgramLoadsAMonthPastTheGate) {
  const QString root = sourceRoot();
  ASSERT_TRUE(QDir(root).exists(QStringLiteral("engine/OdemeRakamlari.h"))) << root.toStdString();
  QSet<QString> allowed;
  for (const char* a : kAllowed) allowed.insert(QString::fromLatin1(a));

  const source_scan::Result r = source_scan::scan(root, ways(), allowed);
  EXPECT_TRUE(r.unreadable.isEmpty()) << r.unreadable.join(u'\n').toStdString();
  EXPECT_GT(r.files, 100);
  EXPECT_TRUE(r.found.isEmpty()) << "a month loaded past the gate (take it from Hesaplama::AyinRakamlari or "
                                    "HesabaHazirla):\n"
                                 << r.found.join(u'\n').toStdString();
  // The list stays true: an entry that no longer uses the loader goes.
  for (const QString& key : r.unusedAllowed) ADD_FAILURE() << "listed but no longer found: " << key.toStdString();
}

// ---- no code reads a figure past the judging accessors ----------------------------------------

// Every file of src/, every folder as the disk lists it (a folder added tomorrow is scanned without
// anyone naming it here): the code that pays, and the code that prints, declares or books what was
// paid, alike. platform/ is scanned too, though it knows nothing of payroll.

const std::vector<Way>& hamSatirYollari() {
  static const std::vector<Way> w = {
      // The raw row of a month, or of every month of a year (YilinSabitBilgileriOku).
      {"raw constants row", QRegularExpression(QStringLiteral("SabitBilgileriOku\\s*\\("))},
      {"hand-made figures", QRegularExpression(QStringLiteral("\\.elle\\s*\\(\\s*\\)|\\belleKur\\s*\\("))},
      {"unjudged row", QRegularExpression(QStringLiteral("\\bgosterilecekSatir\\s*\\("))},
      // The row's binding, by which the raw row can be read without the loader.
      {"constants binding", QRegularExpression(QStringLiteral("\\bSabitBaglantisi\\s*\\("))},
      // SQL text (a string literal) naming the constants table: whatever it selects is read
      // past the accessors.
      {"constants row by SQL", QRegularExpression(QStringLiteral("\"[^\"]*\\bSabit_Bilgiler\\b"))},
  };
  return w;
}

// What reads the row and pays nothing with it, prints no amount worked out of it and re-works no
// premium by it, each with its reason. A file that pays, prints an amount worked out of the month's
// figures or re-works a premium reads its figures through Hesaplama::AyinRakamlari /
// YilinRakamlariniOku instead, and a document prints the amounts paid (the result rows).
const char* const kHamSatirIzinli[] = {
    // The gate itself, the raw loader beside it (tests and benchmarks), the accessors' own header,
    // the record of the month's premium rates a result row keeps, the institution's names and
    // texts, the promotion month as its screens load it (the run takes the gate's), the carried
    // amounts' note of a run's report and the screen showing a result's month.
    "engine/OdemeRakamlari.cpp|raw constants row",
    "engine/Rakamlar.h|unjudged row",
    "engine/AyinPrimOranlari.cpp|unjudged row",
    "engine/Rakamlar.h|hand-made figures",
    "engine/AySabitleri.cpp|raw constants row",
    "engine/AySabitleri.cpp|hand-made figures",
    "engine/ClsGenelParametreler.cpp|raw constants row",
    "promotions/TerfiAyi.cpp|raw constants row",
    "promotions/TerfiAyi.cpp|hand-made figures",
    "promotions/ArTerfiListesi.cpp|raw constants row",
    "promotions/TerfiOnayListesi.cpp|raw constants row",
    "runs/MaasHesabi.cpp|unjudged row",
    "runs/ekran/Form_Per_Maas_Ayrinti.cpp|raw constants row",
    // The constants library: the row's record, binding, reader and writer, its defaults, copies
    // between months and institutions, the carried values' checks, and the screens that show and
    // edit the row. It owns the row and pays nothing.
    "constants/SabitBilgileri.h|raw constants row",
    "constants/SabitBilgileri.h|constants binding",
    "constants/SabitBilgileri.cpp|raw constants row",
    "constants/SabitBilgileri.cpp|constants binding",
    "constants/SabitBilgileri.cpp|constants row by SQL",
    "constants/SabitKaydet.cpp|raw constants row",
    "constants/SabitKaydet.cpp|constants binding",
    "constants/SabitKaydet.cpp|constants row by SQL",
    "constants/SaymanlikBilgileri.cpp|constants row by SQL",
    "constants/SabitKurumAktar.cpp|constants row by SQL",
    "constants/SabitVarsayilan.cpp|raw constants row",
    "constants/SabitVarsayilan.cpp|constants row by SQL",
    "constants/DevredilenTutarlar.cpp|raw constants row",
    "constants/ekran/Form_Sabit.h|raw constants row",
    "constants/ekran/Form_Sabit.cpp|raw constants row",
    "constants/ekran/Form_Sabit.cpp|constants binding",
    "constants/ekran/SabitEkranAlanlari.cpp|constants row by SQL",
    "constants/izgara/AylikIzgaralar.cpp|raw constants row",
    "constants/izgara/OnayBaslik.cpp|raw constants row",
    "constants/katsayi/Frm_SabitBilgilerSGK.cpp|raw constants row",
    "constants/katsayi/KatsayiAlanlari.cpp|constants row by SQL",
    "constants/katsayi/frmMaasKatsayilari.cpp|raw constants row",
    // The databases' shape: the table made, upgraded, checked and numbered, the yearly figures and
    // the minimum-wage exemption columns added to it, the extra-lesson conversion; the engine's
    // check of the columns it reads; the schema objects (triggers) on it.
    "schema/BordroAdimAsgariIstisna.cpp|constants row by SQL",
    "schema/BordroAdimSabitler.cpp|constants row by SQL",
    "schema/BordroDbKontrol.cpp|constants row by SQL",
    "schema/BordroSablonu.cpp|constants row by SQL",
    "schema/BordroTabloAdlari.h|constants row by SQL",
    "schema/BordroTablolar.cpp|constants row by SQL",
    "schema/EkdersDonusum.cpp|constants row by SQL",
    "schema/NumaraSutunlari.cpp|constants row by SQL",
    "schema/YillikSabitler.cpp|constants row by SQL",
    "engine/MotorSemasi.cpp|constants row by SQL",
    "engine/MotorSemasi.cpp|constants binding",
    "common/SemaNesneleri.cpp|constants row by SQL",
    // The numbering of persons: the paying officer's person number the row keeps.
    "common/NumaraKusagi.cpp|constants row by SQL",
    // Month-end and year-end copy the row as it stands into the next month or year; a restored
    // backup is checked for the table.
    "closing/AySonu.cpp|constants row by SQL",
    "closing/SabitAktar.cpp|constants row by SQL",
    "closing/YilSonu.cpp|constants row by SQL",
    "closing/YedekAcma.cpp|constants row by SQL",
    // The report designer: the user's own report reads the table as it stands, as a screen shows it.
    "designer/run/KriterBilgileri.cpp|constants row by SQL",
    "designer/run/RaporCalismasi.cpp|constants row by SQL",
    "designer/run/SabitTablolari.cpp|constants row by SQL",
    // The month's switches (the 15/14 premium period, the promotion list's setting, automatic
    // seniority promotion, the promotion switches, the premium-base-from-SGK switch of the vouchers
    // and of the documents that print premiums at the rates paid, the listing of those who left,
    // the retirement indicator by actual grade, the child allowance's automatic count and limit),
    // the garnishment limit the calculation switches' screen edits, and the rounding coefficient a
    // list rounds its totals by.
    "engine/AyarOkuyuculari.cpp|constants row by SQL",
    "engine/KidemTerfisi.cpp|constants row by SQL",
    "promotions/TerfiParametreleri.cpp|constants row by SQL",
    "payments/NakitFisiSatirlari.cpp|constants row by SQL",
    "runs/HesapParametreleri.cpp|constants row by SQL",
    "bank/BankaListesi.cpp|constants row by SQL",
    "declarations/BirlesikBeyanname.cpp|constants row by SQL",
    "declarations/TopluPersonel.cpp|constants row by SQL",
    "declarations/SgkListesi.cpp|constants row by SQL",
    "declarations/SskPrimListesi.cpp|constants row by SQL",
    "declarations/EmekliKesenek.cpp|constants row by SQL",
    "lists/ArFazlaMesaiBordrosu.cpp|constants row by SQL",
    "payrolls/BordroOrtak.cpp|constants row by SQL",
    "personnel/MotorServisleri.cpp|raw constants row",
    // Whether a month has its constants (a set-up's first check; the run screens ask the constants
    // library's Sabitler::SabitBilgileriVarMi).
    "runs/FarkKurulumu.cpp|constants row by SQL",
    // A difference period's set-up: the coefficients its screen shows and writes into the period's
    // copied row (the period's run takes them through the gate, judged as its base month).
    "runs/FarkDonemleri.cpp|constants row by SQL",
    // The comparison report's threshold of a change worth showing.
    "runs/MaasKarsilastirma.cpp|constants row by SQL",
    // The institution's names, numbers and codes (tax, SGK workplace, accounting unit, budget
    // codes, postal code, district), the officers' names and the approval texts printed on lists,
    // declarations, bank lists, vouchers, forms and payroll headings; the voucher's tax number
    // written back as typed.
    "extralessons/EkDersBordrosu.cpp|constants row by SQL",
    "payments/SgkBildirge.cpp|constants row by SQL",
    "deductions/ArTabloluListe.cpp|constants row by SQL",
    "bank/ArBankaOdemeListesi.cpp|constants row by SQL",
    "bank/KrmBankaListeleri.cpp|constants row by SQL",
    "bulk/IzinFormu.cpp|constants row by SQL",
    "bulk/NakilBildirimi.cpp|constants row by SQL",
    "common/ListeBilgileri.cpp|constants row by SQL",
    "declarations/EksikGunFormu.cpp|constants row by SQL",
    "declarations/IseGirisCikis.cpp|constants row by SQL",
    "declarations/SgkAyarDosyasi.cpp|constants row by SQL",
    "declarations/SgkAylikIslemler.cpp|constants row by SQL",
    "lists/YillikEmekliBordrosu.cpp|constants row by SQL",
    "payrolls/OnaySecimi.cpp|constants row by SQL",
    "personnel/AileBildirimleri.cpp|raw constants row",
    "personnel/BilgiFormu1.cpp|raw constants row",
    "vouchers/AR_Harcama_Talimati.cpp|raw constants row",
    "vouchers/GenelNakitFisi.cpp|raw constants row",
    "vouchers/NakitBilgileri.cpp|raw constants row",
    "vouchers/NakitFisiHesabi.cpp|raw constants row",
    "vouchers/NakitFisiYazdirma.cpp|raw constants row",
    "vouchers/OdemeEmriBelgesi.cpp|raw constants row",
    "vouchers/SaymanlikIslemFisi.cpp|raw constants row",
    "vouchers/TahakkukEvraki.cpp|raw constants row",
    "vouchers/ekran/frmSaymanlikIslemFisi.cpp|raw constants row",
    "vouchers/ekran/frmDigerMasraflarNakitFisi.cpp|raw constants row",
    // The expenditure order: the institution's tax number, the switches above, and the month's
    // stamp rate printed beside the stamp amount the result rows paid (the amount is never worked
    // out of it).
    "vouchers/HarcamaTalimati.cpp|raw constants row",
    "vouchers/HarcamaTalimati.cpp|constants row by SQL",
    // Headings that state the month's figures as the month states them, beside amounts taken from
    // the result rows: the coefficients (salary, hardship, base), the contract ceiling and amount,
    // the temporary staff's indicators, the seniority points per year (indicator points, no
    // amount), the foreign-language indicators of the staff load table.
    "lists/SozlesmeliMemurBordrosu.cpp|constants row by SQL",
    "lists/SozlesmeliMaasBordrosu.cpp|constants row by SQL",
    "lists/ArTazminatBordrosuA4.cpp|constants row by SQL",
    "payrolls/BordroRaporu.cpp|constants row by SQL",
    "payrolls/ArGenelMaasIcmalBordrosu.cpp|constants row by SQL",
    "payrolls/KisiselBordro.cpp|constants row by SQL",
    "freelists/YukTablosu.cpp|constants row by SQL",
    // The staff report states every month's base salary (indicator times coefficient) and the
    // disability reductions as the months state them, the months not yet reached included: a
    // statement of the year's figures beside the paid results, not an amount paid to anyone.
    "bulk/KadroAylikRaporu.cpp|constants row by SQL",
    // The SGK check computes SGK's side of the declaration from the month's rates to compare it
    // with the shares the result rows paid; it pays nothing, and a rate of 0 shows as the
    // difference it makes.
    "declarations/SgkHesapKontrolu.cpp|constants row by SQL",
    // The extra lessons' set-up as their screens show it (its switch, and the coefficient and
    // minimum wages of the hour fees shown); the run takes those three from the gate
    // (EkDersHesabi) before it pays.
    "extralessons/EkDersTanimlari.cpp|constants row by SQL",
    // The promotion month as its screens load it (the judicial ceilings; the run takes the gate's).
    "promotions/TerfiAyi.cpp|constants row by SQL",
    // Lists that print: the seniority list's coefficient and points as the month states them, the
    // private-pension list's rate column for persons without a rate of their own.
    "promotions/ArKidemAylikList.cpp|constants row by SQL",
    "deductions/BesListeleri.cpp|constants row by SQL",
    // The month's union-payment indicator as the union screen shows it (Sendika::AyinSendikaGostergesi);
    // the salary run reads it through the gate.
    "deductions/Sendikalar.cpp|constants row by SQL",
    // Whether a month has its constants (a set-up's first check; the run screens ask the constants
    // library's Sabitler::SabitBilgileriVarMi).
};

TEST(RakamGecidiCheck, PaymentCodeReadsNoFigureOfTheRawRow) {
  const QString root = sourceRoot();
  QSet<QString> izinli;
  for (const char* a : kHamSatirIzinli) izinli.insert(QString::fromLatin1(a));
  // The folders as the disk lists them; each is scanned whole, with what stands at the top of src/.
  const QStringList klasorler = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_TRUE(klasorler.contains(QStringLiteral("engine")) && klasorler.contains(QStringLiteral("bank")))
      << root.toStdString();
  const source_scan::Result r = source_scan::scan(root, hamSatirYollari(), izinli);
  EXPECT_TRUE(r.unreadable.isEmpty()) << r.unreadable.join(u'\n').toStdString();
  EXPECT_GT(r.files, 1000);
  EXPECT_TRUE(r.found.isEmpty()) << "code reading the constants row past the judging accessors (take the figures "
                                    "from Hesaplama::AyinRakamlari or YilinRakamlariniOku and read them through "
                                    "Hesaplama::Rakamlar, or list the file here with its reason if it pays "
                                    "nothing by them):\n"
                                 << r.found.join(u'\n').toStdString();
  // The list stays true: an entry that no longer reads the row goes.
  for (const QString& key : r.unusedAllowed) ADD_FAILURE() << "listed but no longer found: " << key.toStdString();
}

}  // namespace rakam_gecidi_check
