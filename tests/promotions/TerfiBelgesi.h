#pragma once
// A printed document of the promotion tests: the checks every document gets (Turkish preview
// title, A4, texts that fit) and its reviewed page dump (golden/<name>.txt). With MVX_TERFI_CIKTI set to a folder, the document is also exported there
// as PDF, XLSX and RTF, to be looked at.

#include <QString>
#include <gtest/gtest.h>

#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "support/BelgeDenetimi.h"

namespace mvx::test {

inline void belgeyiDenetle(const rpt::Report& rapor, const char* ad) {
  BelgeyiDenetle(rapor);
  const rpt::Document& d = rapor.document();
  const QString isim = QString::fromLatin1(ad);
  const rpt::GoldenResult g = rpt::compareGolden(d.dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/%1.txt").arg(isim));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
  if (const QString klasor = qEnvironmentVariable("MVX_TERFI_CIKTI"); !klasor.isEmpty()) {
    const QString yol = klasor + u'/' + isim;
    EXPECT_TRUE(rpt::exportPdf(d, yol + QStringLiteral(".pdf")));
    EXPECT_TRUE(rpt::exportSpreadsheet(d, yol + QStringLiteral(".xlsx")));
    EXPECT_TRUE(rpt::exportRtf(d, yol + QStringLiteral(".rtf")));
  }
}

}  // namespace mvx::test
