// Report engine speed: a 1,000-line A3 landscape list of 45 columns with group totals every 27
// lines (the shape of the monthly payroll). Measures the run to the page model, the page model to
// PDF, both together, and, for comparison, drawing the same texts and rules straight onto a
// QPdfWriter.

#include "BenchMain.h"
#include "platform/money/Para.h"
#include "platform/report/Export.h"
#include "platform/report/Painter.h"
#include "platform/report/Report.h"
#include "platform/text/NumberFormat.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds one synthetic payroll table twice, once as a report definition fed row by row and once as
// plain painter calls, so that the times can be set side by side. Both ways take their texts from
// cellText and their column positions from columnLeft and columnWidth, and both add up the amounts
// by parsing the printed text back. In the report, fetchData fills the detail controls, the hook
// after each printed line updates the totals, and the group footer shows them. The page model that
// run() leaves in the report is what the PDF export reads, so a run must come before an export.
const int kLines = mvx::bench::boyut(1000, 30);
constexpr int kColumns = 45;
constexpr int kPerGroup = 27;
constexpr int kColumnWidth = 480;
constexpr int kNameWidth = 2200;  // column 1

// Positions are relative to the left margin. Column 1 is wider than the others, so from column 2
// on its width stands in for one step: column 2 starts at 2200 + 480 = 2680, which is where column
// 1 (480 + 2200) ends.
int columnLeft(int c) { return c == 0 ? 0 : c == 1 ? kColumnWidth : kNameWidth + (c - 1) * kColumnWidth; }
int columnWidth(int c) { return c == 1 ? kNameWidth : kColumnWidth; }
constexpr int kDetailHeight = 240;
constexpr int kLeft = 450, kTop = 500;

// The texts depend on row and column alone, so both paths lay out the same strings. Amounts stay
// below 200: row 1, column 2 gives 7919 + 209458 = 217377 ten-thousandths, that is 21.7377 before
// formatting.
QString cellText(int row, int col) {
  if (col == 0) return QString::number(row);
  if (col == 1) return QStringLiteral("ADI SOYADI %1 ÇĞİÖŞÜ").arg(row);
  return mvx::text::formatNumber(Para::fromTenThousandths((row * 7919LL + col * 104729LL) % 2000000LL), u"#,##0.00");
}

class WidePayroll final : public rpt::Report {
 public:
  WidePayroll() : Report(QStringLiteral("ArGenisBordro")) {
    page().paperSize = rpt::A3;
    page().orientation = rpt::Orientation::Landscape;
    page().margins = {kLeft, 0, kTop, 100};
    setDataMode(rpt::DataMode::Unbound);
    fields().add(QStringLiteral("GROUP"));
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
    gh.dataField = QStringLiteral("GROUP");
    gh.newPage = rpt::NewPage::Before;
    pageHeader().height = 800;
    detail().height = kDetailHeight;
    gf.height = 300;
    pageFooter().height = 300;
    for (int c = 0; c < kColumns; ++c) {
      // The heading and total boxes are derived from this detail box: 200 down and 600 high for
      // headings, ending at the header's height of 800, and 300 high for totals. BM_DirectPdf
      // repeats these sizes as literals, so change both together.
      const QRect r(columnLeft(c), 0, columnWidth(c), kDetailHeight);
      rpt::Control& h = pageHeader().addLabel(QStringLiteral("Lbl%1").arg(c), r.adjusted(0, 200, 0, 560), QStringLiteral("Sütun %1").arg(c));
      h.font = {QStringLiteral("Arial"), 7, true};
      h.border = {true, true, true, true};
      rpt::Control& d = detail().addText(QStringLiteral("fld%1").arg(c), r);
      d.font = {QStringLiteral("Arial"), 7};
      d.hAlign = c >= 2 ? rpt::HAlign::Right : rpt::HAlign::Left;
      d.border = {true, false, true, true};
      fields_.push_back(&d);
      if (c >= 2) {
        rpt::Control& t = gf.addText(QStringLiteral("fld%1Toplami").arg(c), r.adjusted(0, 0, 0, 60));
        t.font = {QStringLiteral("Arial"), 7, true};
        t.hAlign = rpt::HAlign::Right;
        t.border = {true, true, true, true};
        totals_.push_back(&t);
      }
    }
    rpt::Control& no = pageFooter().addText(QStringLiteral("fldSayfa"), {21000, 50, 1000, 250});
    no.summaryType = rpt::SummaryType::PageNumber;
    // Totals are kept from column 2 on, so column c has its total at index c - 2, while fields_
    // and sums_ are indexed by c itself. The dereference relies on cellText giving a parsable
    // amount for each of these columns.
    detail().onAfterPrint = [this] {
      for (int c = 2; c < kColumns; ++c) {
        sums_[size_t(c)] += *Para::fromRegionalText(fields_[size_t(c)]->text);
        totals_[size_t(c - 2)]->text = mvx::text::formatNumber(sums_[size_t(c)], u"#,##0.00");
      }
    };
  }

 protected:
  // The benchmarks run the same object repeatedly, so the row counter and sums must start afresh
  // here. Nothing else clears the sums: they run on from group to group, as in BM_DirectPdf.
  void reportStart() override {
    row_ = 0;
    sums_.assign(kColumns, Para());
  }
  void fetchData(bool& eof) override {
    // Rows count from 1, and the call after the last row only reports the end, leaving the fields
    // as they were.
    if (++row_ > kLines) {
      eof = true;
      return;
    }
    // Rows 1 to 27 give group 0 and row 28 gives group 1. With 1,000 rows the last group, 37,
    // holds row 1000 alone.
    fields()[QStringLiteral("GROUP")].value = (row_ - 1) / kPerGroup;
    for (int c = 0; c < kColumns; ++c) fields_[size_t(c)]->text = cellText(row_, c);
  }

 private:
  int row_ = 0;
  std::vector<rpt::Control*> fields_, totals_;
  std::vector<Para> sums_;
};

QString pdfPath() {
  // Created on the first call and kept until the program ends. The PDF benchmarks all write to
  // this one path, so a size must be read before another benchmark replaces the file.
  static QTemporaryDir dir;
  return dir.filePath(QStringLiteral("bench.pdf"));
}

void BM_RunToPageModel(benchmark::State& state) {
  WidePayroll r;
  for (auto _ : state) {
    r.run();
    benchmark::DoNotOptimize(r.document().count());
  }
  state.counters["pages"] = r.document().count();
}
BENCHMARK(BM_RunToPageModel)->Unit(benchmark::kMillisecond);

void BM_PageModelToPdf(benchmark::State& state) {
  WidePayroll r;
  // Run once outside the timed loop, so that only the export is measured.
  r.run();
  for (auto _ : state) rpt::exportPdf(r.document(), pdfPath());
  state.counters["bytes"] = double(QFileInfo(pdfPath()).size());
}
BENCHMARK(BM_PageModelToPdf)->Unit(benchmark::kMillisecond);

void BM_WholePath(benchmark::State& state) {
  WidePayroll r;
  for (auto _ : state) {
    r.run();
    rpt::exportPdf(r.document(), pdfPath());
  }
}
BENCHMARK(BM_WholePath)->Unit(benchmark::kMillisecond);

// The same pages drawn directly: headings, lines with side rules, group totals, page numbers.
void BM_DirectPdf(benchmark::State& state) {
  const QFont plain = rpt::twipFont({QStringLiteral("Arial"), 7});
  const QFont bold = rpt::twipFont({QStringLiteral("Arial"), 7, true});
  for (auto _ : state) {
    QPdfWriter writer(pdfPath());
    // At 1440 dots per inch one painter unit is a twip, so the report's measurements can be used
    // unchanged. The page has no margins of its own, which is why kLeft and kTop are added by hand
    // below.
    writer.setResolution(1440);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF()));
    QPainter p(&writer);
    p.setPen(QPen(Qt::black, 15));
    std::vector<Para> sums(kColumns);
    int page = 0, y = 0;
    const auto cellRules = [&](int x, int w, int top, int h, bool topRule) {
      p.drawLine(x, top, x, top + h);
      p.drawLine(x + w, top, x + w, top + h);
      p.drawLine(x, top + h, x + w, top + h);
      if (topRule) p.drawLine(x, top, x + w, top);
    };
    for (int row = 1; row <= kLines; ++row) {
      if ((row - 1) % kPerGroup == 0) {
        // The writer already has its first page, so a new one is started only from the second
        // group on. The increment also makes page the 1-based number printed at the foot.
        if (page++ > 0) writer.newPage();
        p.setFont(bold);
        for (int c = 0; c < kColumns; ++c) {
          const int x = kLeft + columnLeft(c), w = columnWidth(c);
          // Headings wrap, as layout texts do by default.
          p.drawText(QRect(x + 30, kTop + 200, w - 60, 600), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Sütun %1").arg(c));
          cellRules(x, w, kTop + 200, 600, true);
        }
        p.setFont(plain);
        p.drawText(QRect(kLeft + 21000, 16838 - 100 - 300 + 50, 1000, 250), Qt::AlignLeft, QString::number(page));
        y = kTop + 800;
      }
      for (int c = 0; c < kColumns; ++c) {
        const int x = kLeft + columnLeft(c), w = columnWidth(c);
        const QString text = cellText(row, c);
        p.drawText(QRect(x + 30, y, w - 60, kDetailHeight), (c >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, text);
        cellRules(x, w, y, kDetailHeight, false);
        if (c >= 2) sums[size_t(c)] += *Para::fromRegionalText(text);
      }
      y += kDetailHeight;
      // The second condition closes an incomplete last group: 1,000 is 37 * 27 + 1, so row 1000
      // would otherwise get no totals.
      if (row % kPerGroup == 0 || row == kLines) {
        p.setFont(bold);
        for (int c = 2; c < kColumns; ++c) {
          const int x = kLeft + columnLeft(c), w = columnWidth(c);
          p.drawText(QRect(x + 30, y, w - 60, 300), Qt::AlignRight | Qt::AlignTop,
                     mvx::text::formatNumber(sums[size_t(c)], u"#,##0.00"));
          cellRules(x, w, y, 300, true);
        }
        p.setFont(plain);
      }
    }
    p.end();
  }
  state.counters["bytes"] = double(QFileInfo(pdfPath()).size());
}
BENCHMARK(BM_DirectPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return mvx::bench::runBenchmarks(argc, argv); }
