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

// ---- payment code reads no figure past the judging accessors ----------------------------------

// The folders of code that pays: the engine, the runs, the promotions, the extra lessons, the side
// payments and the deductions that pay.
const char* const kOdemeKlasorleri[] = {"engine", "runs", "promotions", "extralessons", "payments", "deductions"};

const std::vector<Way>& hamSatirYollari() {
  static const std::vector<Way> w = {
      {"raw constants row", QRegularExpression(QStringLiteral("\\bSabitBilgileriOku\\s*\\("))},
      {"hand-made figures", QRegularExpression(QStringLiteral("\\.elle\\s*\\(\\s*\\)|\\belleKur\\s*\\("))},
      {"unjudged row", QRegularExpression(QStringLiteral("\\bgosterilecekSatir\\s*\\("))},
      // SQL text (a string literal) naming the constants table: whatever it selects is read
      // past the accessors.
      {"constants row by SQL", QRegularExpression(QStringLiteral("\"[^\"]*\\bSabit_Bilgiler\\b"))},
  };
  return w;
}

// What reads the row and pays nothing with it: the gate itself, the raw loader beside it, the
// institution's names and texts, the promotion month as its screens load it (the run takes the
// gate's), the carried amounts' note of a run's report, the record of the month's premium rates a
// result row keeps and the screen showing a result's month.
const char* const kHamSatirIzinli[] = {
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
    // SQL naming the constants table that reads no figure a payment pays by:
    // the table's shape for the engine's schema check;
    "engine/MotorSemasi.cpp|constants row by SQL",
    // the month's switches (the 15/14 premium period, the promotion list's setting, automatic
    // seniority promotion, the promotion switches, the premium-base-from-SGK switch of the vouchers);
    "engine/AyarOkuyuculari.cpp|constants row by SQL",
    "engine/KidemTerfisi.cpp|constants row by SQL",
    "promotions/TerfiParametreleri.cpp|constants row by SQL",
    "payments/NakitFisiSatirlari.cpp|constants row by SQL",
    // the calculation switches' screen logic and the garnishment limit it reads and writes;
    "runs/HesapParametreleri.cpp|constants row by SQL",
    // whether a month has its constants (a set-up's first check; the run screens ask the constants
    // library's Sabitler::SabitBilgileriVarMi);
    "runs/FarkKurulumu.cpp|constants row by SQL",
    // a difference period's set-up: the coefficients its screen shows and writes into the period's
    // copied row (the period's run takes them through the gate, judged as its base month);
    "runs/FarkDonemleri.cpp|constants row by SQL",
    // the comparison report's threshold of a change worth showing;
    "runs/MaasKarsilastirma.cpp|constants row by SQL",
    // the institution's names and numbers printed on lists and declarations;
    "extralessons/EkDersBordrosu.cpp|constants row by SQL",
    "payments/SgkBildirge.cpp|constants row by SQL",
    "deductions/ArTabloluListe.cpp|constants row by SQL",
    // the extra lessons' set-up as their screens show it (its switch, and the coefficient and
    // minimum wages of the hour fees shown); the run takes those three from the gate
    // (EkDersHesabi) before it pays;
    "extralessons/EkDersTanimlari.cpp|constants row by SQL",
    // the promotion month as its screens load it (the judicial ceilings; the run takes the gate's);
    "promotions/TerfiAyi.cpp|constants row by SQL",
    // lists that print: the seniority list's coefficient and points as the month states them, the
    // private-pension list's rate column for persons without a rate of their own;
    "promotions/ArKidemAylikList.cpp|constants row by SQL",
    "deductions/BesListeleri.cpp|constants row by SQL",
    // the union screen showing the month's union-payment indicator;
    "deductions/Sendikalar.cpp|constants row by SQL",
    // Read past the accessors and paid by, still to go through the gate: the union payment's
    // indicators of earlier pay months and of unions above the threshold, and the minimum wage's
    // tax base of every month of the year that places the month's exemption. None of them is a
    // statutory rate nor a figure the gate refuses empty; each is read per person per month,
    // where the gate reads the whole month.
    "engine/DigerKazanclar.cpp|constants row by SQL",
    "engine/KazancVerileri.cpp|constants row by SQL",
    "engine/AsgariUcretIstisnasi.cpp|constants row by SQL",
};

TEST(RakamGecidiCheck, PaymentCodeReadsNoFigureOfTheRawRow) {
  const QString root = sourceRoot();
  QSet<QString> izinli;
  for (const char* a : kHamSatirIzinli) izinli.insert(QString::fromLatin1(a));
  QSet<QString> kullanilan;
  for (const char* k : kOdemeKlasorleri) {
    const QString klasor = QString::fromLatin1(k);
    QSet<QString> buKlasorun;
    for (const QString& a : izinli)
      if (a.startsWith(klasor + u'/')) buKlasorun.insert(a.mid(klasor.size() + 1));
    const source_scan::Result r = source_scan::scan(root + u'/' + klasor, hamSatirYollari(), buKlasorun);
    EXPECT_TRUE(r.unreadable.isEmpty()) << r.unreadable.join(u'\n').toStdString();
    EXPECT_GT(r.files, 5) << k;
    EXPECT_TRUE(r.found.isEmpty()) << "payment code reading the constants row past the judging accessors (take "
                                      "the figures from Hesaplama::AyinRakamlari and read them through "
                                      "Hesaplama::Rakamlar):\n"
                                   << r.found.join(u'\n').toStdString();
    for (const QString& key : r.unusedAllowed) ADD_FAILURE() << "listed but no longer found: " << k << '/' << key.toStdString();
  }
}

}  // namespace rakam_gecidi_check
