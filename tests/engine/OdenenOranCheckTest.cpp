// A document prints what was paid: the premiums it works out of the premium base take the rates
// its result rows were paid by (common/OdenenOranlar.h), and the extra-lesson rate table the
// coefficient the rows were paid by. The month's rates as they stand on the constants row are for
// the payers that pay by them, the constants screens that show them and the checks that compare
// with them: the program's source is searched for every way to them, and only the files listed
// here may take one. A document that multiplies a base by the month's rate again fails here.
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "support/SourceScan.h"

namespace odenen_oran_check {

using source_scan::Way;

QString sourceRoot() { return QDir::cleanPath(QStringLiteral(MVX_TEST_DATA_DIR "/../../src")); }

// The month's premium rates: the columns of the constants row, which the record of the row
// (Sabitler::SabitBilgileri) names alike, and the engine's reader of them.
const std::vector<Way>& oranYollari() {
  static const std::vector<Way> w = {
      {"premium rate",
       QRegularExpression(QStringLiteral("\\bSb_(Normal_SSK_(Dev|Per)|Emekli_SSK_(Dev|Per)|Issizlik_(Dev|Per)|"
                                         "SGK(YaslilikPrimi|SaglikPrimi)(Devlet|Kisi)|SGKKisaVadeliDevlet(Emekli)?)\\b"))},
      {"month's premium rates", QRegularExpression(QStringLiteral("\\bAyinPrimOranlari\\s*\\("))},
  };
  return w;
}

// Whole folders that own the month's rates: the constants (their record, screens and copies), the
// schema (the columns and their defaults) and the salary engine (the payer's steps and the gate).
const char* const kSahipKlasorler[] = {"constants/", "schema/", "engine/"};

// The other files that may: each pays by the rates, shows them or compares with them.
const char* const kIzinli[] = {
    // The extra lessons' payer: the gate's list of what it reads, the premium steps, the row's
    // stamp of what it was paid by.
    "extralessons/EkDersHesabi.cpp|month's premium rates",
    "extralessons/EkDersSgk.cpp|premium rate",
    // The side payments' payers: the overtime (and the stamp on its rows), the education allowance.
    "payments/FazlaMesai.cpp|premium rate",
    "payments/FazlaMesai.cpp|month's premium rates",
    "payments/EgitimOdenegi.cpp|premium rate",
    // The report designer's table of the constants row: shows the month's figures as they stand.
    "designer/run/SabitTablolari.cpp|premium rate",
    // The results screen's explanation of each figure by the month's formula.
    "runs/HesapSonuclari.cpp|premium rate",
    // The SGK check: compares the listed premiums with SGK's computation at the month's rates, to
    // find rows paid by other rates.
    "declarations/SgkHesapKontrolu.cpp|premium rate",
};

// The extra lessons' coefficient: the record's member the hourly rates are worked out of. A
// layout takes the coefficient its rows were paid by (OdenenMaasKatsayisi) instead.
const std::vector<Way>& katsayiYollari() {
  static const std::vector<Way> w = {
      {"month's coefficient", QRegularExpression(QStringLiteral("\\.MaasKatsayisi\\b"))},
  };
  return w;
}
const char* const kKatsayiIzinli[] = {
    "EkDersTanimlari.cpp|month's coefficient",  // the month's loader sets it
    "EkDersKisi.cpp|month's coefficient",       // the rates of the person in hand, as the payer pays
    "EkDersHesabi.cpp|month's coefficient",     // the payer: from the gate, and its stamp on the row
    "EkDersSonuclari.cpp|month's coefficient",  // the row's stamp written and read back
};

QStringList sahipsizler(const QStringList& bulunanlar) {
  QStringList l;
  for (const QString& b : bulunanlar) {
    bool sahip = false;
    for (const char* k : kSahipKlasorler) sahip = sahip || b.startsWith(QLatin1String(k));
    if (!sahip) l << b;
  }
  return l;
}

TEST(OdenenOranCheck, NoDocumentWorksAPremiumOutOfTheMonthsRatesAsTheyStand) {
  const QString root = sourceRoot();
  ASSERT_TRUE(QDir(root).exists(QStringLiteral("common/OdenenOranlar.h"))) << root.toStdString();
  QSet<QString> izinli;
  for (const char* a : kIzinli) izinli.insert(QString::fromLatin1(a));
  const source_scan::Result r = source_scan::scan(root, oranYollari(), izinli);
  EXPECT_TRUE(r.unreadable.isEmpty()) << r.unreadable.join(u'\n').toStdString();
  EXPECT_GT(r.files, 100);
  const QStringList bulunan = sahipsizler(r.found);
  EXPECT_TRUE(bulunan.isEmpty()) << "the month's premium rates read past their owners (a document takes the rates "
                                    "its rows were paid by: Odenen::OdenenOranlariOku):\n"
                                 << bulunan.join(u'\n').toStdString();
  for (const QString& k : r.unusedAllowed) ADD_FAILURE() << "listed but no longer found: " << k.toStdString();
}

TEST(OdenenOranCheck, NoExtraLessonDocumentTakesTheMonthsCoefficient) {
  const QString root = sourceRoot() + QStringLiteral("/extralessons");
  ASSERT_TRUE(QDir(root).exists(QStringLiteral("EkDersBordrosu.cpp"))) << root.toStdString();
  QSet<QString> izinli;
  for (const char* a : kKatsayiIzinli) izinli.insert(QString::fromLatin1(a));
  const source_scan::Result r = source_scan::scan(root, katsayiYollari(), izinli);
  EXPECT_TRUE(r.unreadable.isEmpty()) << r.unreadable.join(u'\n').toStdString();
  EXPECT_TRUE(r.found.isEmpty()) << "the month's coefficient taken by an extra-lesson document (take the one its rows "
                                    "were paid by: OdenenMaasKatsayisi):\n"
                                 << r.found.join(u'\n').toStdString();
  for (const QString& k : r.unusedAllowed) ADD_FAILURE() << "listed but no longer found: " << k.toStdString();
}

}  // namespace odenen_oran_check
