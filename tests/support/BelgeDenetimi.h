#pragma once
// What every printed document is checked for after its run: its preview window carries the
// document's Turkish name (not the layout's name), every page is on the paper the document names
// (A4 unless told otherwise), all ink lies at least 5 mm inside every edge of the paper, no two
// texts of a heading print over each other, no amount prints as "#" and every text fits its box
// at a readable size.
//
//   rapor.run();
//   mvx::test::BelgeyiDenetle(rapor);              // A4
//   mvx::test::BelgeyiDenetle(bordro, rpt::A3);
//   mvx::test::BelgeyiDenetle(liste, rpt::A4, 6);  // and no text under 6 points
//
// With MVX_BELGE_PDF set to a folder, every document checked is also written there as a PDF, to
// be looked at (pdftoppm -png turns its pages into pictures).

#include <QRect>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/report/Export.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"

namespace mvx::test {

inline QRect BelgeOgesininYeri(const rpt::Item& item) {
  if (const rpt::TextItem* t = item.asText()) return t->rect;
  if (const rpt::LineItem* l = item.asLine()) return QRect(l->a, l->b).normalized();
  return std::get<rpt::BoxItem>(item.v).rect;
}

// The sections of a document's headings: the report's and the page's headers and the group
// headers (named "GroupHeader..." by the layouts).
inline QStringList BaslikBolumleri() {
  return {QStringLiteral("ReportHeader"), QStringLiteral("PageHeader"), QStringLiteral("GroupHeader")};
}

// With `enKucukYazi` (points) above 0, no text of the document prints smaller.
inline void BelgeyiDenetle(const rpt::Report& rapor, int kagit = rpt::A4, double enKucukYazi = 0) {
  SCOPED_TRACE(rapor.name().toStdString());
  EXPECT_FALSE(rapor.title.trimmed().isEmpty()) << "the preview has no title";
  EXPECT_NE(rapor.title, rapor.name()) << "the preview is titled with the layout's name";
  EXPECT_FALSE(rapor.title.contains(u'_')) << rapor.title.toStdString();
  const rpt::Document& d = rapor.document();
  for (int i = 0; i < d.count(); ++i) {
    const rpt::Page& p = d.page(i);
    EXPECT_EQ(p.paperSize, kagit) << "page " << i + 1;
  }
  // Ink at least 5 mm inside every edge of the paper, where every printer prints.
  EXPECT_EQ(rpt::inkNearEdges(d, rpt::mmToTwips(5)), QStringList());
  // No two texts of a heading print over each other.
  EXPECT_EQ(rpt::textsOverprinting(d, BaslikBolumleri()), QStringList());
  QStringList diyezler;
  for (const QString& s : rpt::numbersNotFitting(d))
    if (s.endsWith(QLatin1String("###"))) diyezler << s;
  EXPECT_EQ(diyezler, QStringList());
  EXPECT_EQ(rpt::textsNotFitting(d), QStringList());
  if (enKucukYazi > 0) {
    EXPECT_EQ(rpt::textsSmallerThan(d, enKucukYazi), QStringList());
  }
  if (const QString klasor = qEnvironmentVariable("MVX_BELGE_PDF"); !klasor.isEmpty())
    rpt::exportPdf(d, klasor + u'/' + rapor.name() + QStringLiteral(".pdf"));
}

}  // namespace mvx::test
