// The control sheet of a bank file: the file's lines in a fixed-width font over as many pages as
// they need, the total beside the heading, an empty sheet for a file that is not there.

#include "support/BelgeDenetimi.h"
#include "bank/ArBankaDisketi.h"

#include <QDir>
#include <gtest/gtest.h>

#include "platform/report/PageModel.h"
#include "support/FileTestSupport.h"
#include "support/SablonluProgram.h"

namespace {

class ArBankaDisketiTest : public mvx::test::SablonluProgram {};

TEST_F(ArBankaDisketiTest, TheFilesLinesFlowOverThePagesInAFixedWidthFont) {
  QStringList satirlar;
  for (int i = 1; i <= 150; ++i)
    satirlar << QStringLiteral("%1ŞÜKRÜ GÜNEŞ   0123000000000550000000000000012.35").arg(i, 5, 10, QLatin1Char('0'));
  // The file as the writer leaves it: Windows-1254, CR LF.
  QByteArray dosya;
  for (const QString& s : satirlar) {
    QByteArray b;
    for (QChar c : s) {
      switch (c.unicode()) {
        case u'Ş': b += '\xDE'; break;
        case u'Ü': b += '\xDC'; break;
        default: b += char(c.unicode());
      }
    }
    dosya += b + "\r\n";
  }
  const QString yol = klasor() + QStringLiteral("/12001.txt");
  mvx::test::writeBytes(yol, dosya);

  ArBankaDisketi rapor(yol, *Para::fromCText(u"9712.6"));
  rapor.run();
  EXPECT_TRUE(rapor.dosyaOkundu());
  mvx::test::BelgeyiDenetle(rapor);
  const rpt::Document& d = rapor.document();
  ASSERT_GE(d.count(), 2);
  QStringList okunan;
  for (int p = 0; p < d.count(); ++p) {
    EXPECT_EQ(d.page(p).text(QStringLiteral("txtToplam")), u"9.712,60");
    EXPECT_EQ(d.page(p).text(QStringLiteral("Label2")), u"Banka Disketi");
    for (const rpt::TextItem* t : d.page(p).texts(QStringLiteral("RichEdit1"))) {
      EXPECT_EQ(t->font.family, u"Courier New");
      okunan << t->text.split(u'\n');
    }
  }
  EXPECT_EQ(okunan, satirlar);
}

TEST_F(ArBankaDisketiTest, AFileThatIsNotThereLeavesTheSheetEmpty) {
  const QString yol = klasor() + QStringLiteral("/yok.txt");
  ArBankaDisketi rapor(yol, Para());
  rapor.run();
  EXPECT_FALSE(rapor.dosyaOkundu());
  EXPECT_FALSE(rapor.document().page(0).has(QStringLiteral("RichEdit1")));
  EXPECT_TRUE(rapor.document().page(0).text(QStringLiteral("txtToplam")).isEmpty());
  EXPECT_EQ(ArBankaDisketi::bulunamadiMesaji(yol), QDir::toNativeSeparators(yol) + u" İsimli Dosya Diskette Bulunamadı..."_qs);
}

}  // namespace
