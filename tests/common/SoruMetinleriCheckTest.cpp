// The program's questions are written the Turkish way: the question particle stands apart from the
// word it asks about ("istiyor musunuz", "emin misiniz", "ister misiniz"), and no blank stands
// before the question mark. Every text of the program's source is searched; a question written
// otherwise fails here, named with its file and line.
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "support/SourceScan.h"

namespace soru_metinleri_check {

using source_scan::Way;

const std::vector<Way>& ways() {
  static const std::vector<Way> w = {
      // A particle run together with its word inside a text: "İstiyormusunuz", "eminmisiniz".
      {"particle run together",
       QRegularExpression(QStringLiteral("\"[^\"]*[a-zçğıöşüA-ZÇĞİÖŞÜ](mısınız|misiniz|musunuz|müsünüz|MISINIZ|MİSİNİZ|"
                                         "MUSUNUZ|MÜSÜNÜZ)\\b"))},
      // A blank before the mark after a word inside a text ("emin misiniz ?", "EDİLSİN Mİ ?"); an SQL
      // parameter ("= ?", "(?, ?)") has no letter before its blank.
      {"blank before the mark",
       QRegularExpression(QStringLiteral("QStringLiteral\\(\"[^\"]*\\b(?!(?:IS|AND|OR|LIKE|THEN|ELSE|NOT|BETWEEN|WHEN|"
                                         "LIMIT|OFFSET|AS|IN|DATABASE)\\b)[a-zçğıöşüA-ZÇĞİÖŞÜ]+ +\\?(\\\\n|\\\\r| |\")"))},
  };
  return w;
}

QString sourceRoot() { return QDir::cleanPath(QStringLiteral(MVX_TEST_DATA_DIR "/../../src")); }

TEST(SoruMetinleriCheck, EveryQuestionOfTheProgramIsWrittenTheTurkishWay) {
  const QString root = sourceRoot();
  ASSERT_TRUE(QDir(root).exists(QStringLiteral("common/Hata.h"))) << root.toStdString();
  const source_scan::Result r = source_scan::scan(root, ways(), {});
  EXPECT_TRUE(r.unreadable.isEmpty()) << r.unreadable.join(u'\n').toStdString();
  EXPECT_GT(r.files, 100);
  EXPECT_TRUE(r.found.isEmpty()) << "a question written with its particle run together or a blank before its mark:\n"
                                 << r.found.join(u'\n').toStdString();
}

}  // namespace soru_metinleri_check
