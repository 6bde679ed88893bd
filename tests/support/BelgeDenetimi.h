#pragma once
// What every printed document is checked for after its run: its preview window carries the
// document's Turkish name (not the layout's name), every page is on the paper the document names
// (A4 unless told otherwise), nothing lies off the paper, no amount prints as "#" and every text
// fits its box at a readable size.
//
//   rapor.run();
//   mvx::test::BelgeyiDenetle(rapor);              // A4
//   mvx::test::BelgeyiDenetle(bordro, rpt::A3);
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

inline void BelgeyiDenetle(const rpt::Report& rapor, int kagit = rpt::A4) {
  SCOPED_TRACE(rapor.name().toStdString());
  EXPECT_FALSE(rapor.title.trimmed().isEmpty()) << "the preview has no title";
  EXPECT_NE(rapor.title, rapor.name()) << "the preview is titled with the layout's name";
  EXPECT_FALSE(rapor.title.contains(u'_')) << rapor.title.toStdString();
  const rpt::Document& d = rapor.document();
  for (int i = 0; i < d.count(); ++i) {
    const rpt::Page& p = d.page(i);
    EXPECT_EQ(p.paperSize, kagit) << "page " << i + 1;
    const QRect kagitAlani(QPoint(0, 0), p.size);
    for (const rpt::Item& item : p.items) {
      const QRect yer = BelgeOgesininYeri(item);
      if (!yer.isEmpty() || item.asLine()) {
        EXPECT_TRUE(kagitAlani.adjusted(-1, -1, 1, 1).contains(yer))
            << "page " << i + 1 << " " << item.section.toStdString() << " " << item.name.toStdString()
            << " lies off the paper";
      }
    }
  }
  QStringList diyezler;
  for (const QString& s : rpt::numbersNotFitting(d))
    if (s.endsWith(QLatin1String("###"))) diyezler << s;
  EXPECT_EQ(diyezler, QStringList());
  EXPECT_EQ(rpt::textsNotFitting(d), QStringList());
  if (const QString klasor = qEnvironmentVariable("MVX_BELGE_PDF"); !klasor.isEmpty())
    rpt::exportPdf(d, klasor + u'/' + rapor.name() + QStringLiteral(".pdf"));
}

}  // namespace mvx::test
