#pragma once
// A printed document of the side-payment tests: its reviewed page dump (golden/<name>.txt), the
// texts of its named fields, and, with MVX_ODEME_CIKTI set to a folder, its PDF, XLSX and RTF
// exports there, to be looked at.

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "platform/report/PageModel.h"

namespace mvx::test {

inline void altinIleKarsilastir(const rpt::Document& d, const char* ad) {
  const QString isim = QString::fromLatin1(ad);
  const rpt::GoldenResult g = rpt::compareGolden(d.dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/%1.txt").arg(isim));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
  if (const QString klasor = qEnvironmentVariable("MVX_ODEME_CIKTI"); !klasor.isEmpty()) {
    const QString yol = klasor + u'/' + isim;
    EXPECT_TRUE(rpt::exportPdf(d, yol + QStringLiteral(".pdf")));
    EXPECT_TRUE(rpt::exportSpreadsheet(d, yol + QStringLiteral(".xlsx")));
    EXPECT_TRUE(rpt::exportRtf(d, yol + QStringLiteral(".rtf")));
  }
}

// The texts of every item named `ad` on page `sayfa` (all pages for -1), in print order.
inline QStringList alanMetinleri(const rpt::Document& d, const QString& ad, int sayfa = -1) {
  QStringList m;
  for (int i = 0; i < d.count(); ++i) {
    if (sayfa >= 0 && i != sayfa) continue;
    for (const rpt::Item& it : d.page(i).items)
      if (const rpt::TextItem* t = it.asText(); t && it.name.compare(ad, Qt::CaseInsensitive) == 0) m << t->text;
  }
  return m;
}

}  // namespace mvx::test
