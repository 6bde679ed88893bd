// The run: pages, breaks, groups, totals, events and data modes, checked on the page model.

#include "SampleLayouts.h"

#include "platform/report/Report.h"

#include <functional>
#include <gtest/gtest.h>

using namespace rpt;
using rpt::samples::SamplePayroll;

namespace {

// An unbound list of `rows` records whose group key comes from `keyOf`; logs every event.
class LoggingReport : public Report {
 public:
  // Logs every format event of every band, so a test can compare the whole run as one list. The
  // handlers keep each section's address, so sections must stay where they are when a test later
  // adds another group to the same report.
  LoggingReport(std::vector<int> keys) : Report(QStringLiteral("Log")), keys_(std::move(keys)) {
    setDataMode(DataMode::Unbound);
    fields().add(QStringLiteral("G"));
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
    gh.dataField = QStringLiteral("G");
    for (Section* s : {&reportHeader(), &pageHeader(), &gh, &detail(), &gf, &pageFooter(), &reportFooter()}) {
      s->height = 200;
      s->onFormat = [this, s] { log << "F:" + s->name(); };
    }
    detail().onBeforePrint = [this] { log << QStringLiteral("B:Detail"); };
    detail().onAfterPrint = [this] { log << QStringLiteral("A:Detail"); };
  }
  QStringList log;

 protected:
  // Sets the row index back as well as logging, because each run begins here and must read the
  // keys from the first one.
  void reportStart() override { log << QStringLiteral("reportStart"); row_ = 0; }
  void dataInitialize() override { log << QStringLiteral("dataInitialize"); }
  // Logs before it looks for the end, so the call that finds no more keys also counts: three keys
  // give four "fetch" entries.
  void fetchData(bool& eof) override {
    log << QStringLiteral("fetch");
    if (row_ >= int(keys_.size())) { eof = true; return; }
    // The field was added as "G" and is written here as "g"; field names are looked up without
    // regard to letter case.
    fields()[QStringLiteral("g")].value = keys_[size_t(row_++)];
  }
  void pageStart() override { log << QStringLiteral("pageStart"); }
  void reportEnd() override { log << QStringLiteral("reportEnd"); }

 private:
  std::vector<int> keys_;
  int row_ = 0;
};

// A plain unbound list: `rows` details of one text each, with a given detail height.
class ListReport : public Report {
 public:
  // With the default detail height of 300, rowsPerPage gives the number of rows on a page. A test
  // that changes the margins, the header, the footer or the detail height has to work out its own
  // number.
  ListReport(int rows, Twips detailHeight = 300) : Report(QStringLiteral("Liste")), rows_(rows) {
    setDataMode(DataMode::Unbound);
    page().margins = {1000, 1000, 1000, 1000};
    pageHeader().height = 500;
    pageHeader().addLabel(QStringLiteral("LblBaslik"), {0, 0, 5000, 300}, QStringLiteral("LİSTE"));
    detail().height = detailHeight;
    detail().addText(QStringLiteral("fldSira"), {0, 0, 1000, 300});
    pageFooter().height = 300;
    Control& no = pageFooter().addText(QStringLiteral("TxtPagecount"), {0, 0, 1000, 300});
    no.summaryType = SummaryType::PageNumber;
  }
  // Number of the row fetched last, counted from 1. Handlers of the detail read it to know which
  // row they are on; after a run to the end it is one more than the number of rows.
  int row = 0;
  std::function<void(int)> onRow;  // called in fetchData with the new row number

 protected:
  void reportStart() override { row = 0; }
  // Counts up before comparing, so with 100 rows the calls for 1 to 100 deliver a row and the
  // 101st sets eof. The text goes straight into the control, with no field between, and must be
  // set before onRow is called, since onRow may stop or restart the run.
  void fetchData(bool& eof) override {
    if (++row > rows_) { eof = true; return; }
    ctl(QStringLiteral("fldSira")).text = QString::number(row);
    if (onRow) onRow(row);
  }

 private:
  int rows_;
};

// Holds for ListReport with its own margins, header, footer and detail height. The integer
// division drops the 238 twips left below the 46th row, where no whole row fits.
int rowsPerPage() {
  // A4 portrait 16838: 1000 top, 1000 bottom, 500 header, 300 footer -> 14038 / 300 = 46 rows.
  return (16838 - 2000 - 500 - 300) / 300;
}

}  // namespace

// The 28th line is the one that no longer fits, so page 2 carries a single detail. That makes both
// the page break and the totals carried over it visible.
TEST(ReportRun, PayrollOf28LinesGivesTwoA3PagesWithRunningTotals) {
  SamplePayroll r(28);
  r.run();
  const Document& doc = r.document();
  ASSERT_EQ(doc.count(), 2);
  EXPECT_EQ(doc.page(0).size, QSize(23811, 16838));
  EXPECT_EQ(doc.page(0).orientation, Orientation::Landscape);
  EXPECT_EQ(doc.page(0).texts(QStringLiteral("fldSiraNo")).size(), 27u);
  EXPECT_EQ(doc.page(1).texts(QStringLiteral("fldSiraNo")).size(), 1u);
  EXPECT_EQ(doc.page(1).text(QStringLiteral("fldSiraNo")), QStringLiteral("28"));
  // The running total is not started again on a new page: page 1 ends at 27.000,00 after 27 lines,
  // and the one line on page 2 brings it to 28.000,00.
  EXPECT_EQ(doc.page(0).text(QStringLiteral("fldNetEleGecenToplami")), QStringLiteral("27.000,00"));
  EXPECT_EQ(doc.page(1).text(QStringLiteral("fldNetEleGecenToplami")), QStringLiteral("28.000,00"));
  EXPECT_TRUE(doc.page(1).has(QStringLiteral("Field103")));
  EXPECT_FALSE(doc.page(0).has(QStringLiteral("Field103")));
  EXPECT_EQ(doc.page(1).text(QStringLiteral("Field103")),
            QStringLiteral("Bu bordro 28 kişi için düzenlenmiştir. Ödenecek tutar 28.000,00 TL'dir."));
  EXPECT_EQ(doc.page(0).text(QStringLiteral("fldSayfa")), QStringLiteral("1"));
  EXPECT_EQ(doc.page(1).text(QStringLiteral("fldSayfa")), QStringLiteral("2"));
  // Geometry: left margin + column left; first detail line under the 1500-twip page header. The
  // page number at the bottom (16438 to 16688 as laid out, 150 from the paper's edge) and with it
  // the whole page is moved up 150 twips, to 300 from the edge.
  const TextItem* first = doc.page(0).texts(QStringLiteral("fldAdiSoyadi")).front();
  EXPECT_EQ(first->rect, QRect(450 + 500, 500 + 1500 - 150, 3200, 300));
  const TextItem* footer = doc.page(0).texts(QStringLiteral("fldSayfa")).front();
  // As laid out the page number starts at 16838 - 100 - 400 + 100 = 16438; moved up by 150 it
  // starts at 16288 and ends at 16538, exactly kLeastMargin (300) from the paper's edge.
  EXPECT_EQ(footer->rect.top(), 16838 - 100 - 400 + 100 - 150);
  // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence the
  // + 1 to get the real lower edge.
  EXPECT_EQ(footer->rect.bottom() + 1, 16838 - kLeastMargin);
  EXPECT_EQ(doc.page(0).text(QStringLiteral("LblBaslik")), QStringLiteral("MAAŞ BORDROSU"));
}

// A group's end is known only once the next record has been read. With keys 1, 1, 2 the third
// fetch brings the 2, and only then come the footer of group 1 and the header of group 2; the
// fourth fetch finds the end and closes group 2. The report footer comes before the last page
// footer.
TEST(ReportRun, EventsComeInTheComponentsOrderAndFootersFollowTheNextFetch) {
  LoggingReport r({1, 1, 2});
  r.run();
  // The three events of one detail always come together in this order, so the expected list
  // repeats them as a block for each of the three records.
  const QStringList detail = {"F:Detail", "B:Detail", "A:Detail"};
  QStringList want = {"reportStart", "dataInitialize", "fetch", "pageStart", "F:ReportHeader", "F:PageHeader",
                      "F:GroupHeader1"};
  want << detail << "fetch" << detail << "fetch" << "F:GroupFooter1" << "F:GroupHeader1" << detail << "fetch"
       << "F:GroupFooter1" << "F:ReportFooter" << "F:PageFooter" << "reportEnd";
  EXPECT_EQ(r.log, want);
}

TEST(ReportRun, PageBreaksFallAtTheLineThatNoLongerFits) {
  ListReport r(100);
  r.run();
  const int perPage = rowsPerPage();
  // Division rounded up: (100 + 45) / 46 = 3 pages, holding 46, 46 and 8 rows.
  ASSERT_EQ(r.document().count(), (100 + perPage - 1) / perPage);
  EXPECT_EQ(int(r.document().page(0).texts(QStringLiteral("fldSira")).size()), perPage);
  // The row that did not fit opens the next page and is neither lost nor printed twice: page 2
  // begins with row 47.
  EXPECT_EQ(r.document().page(1).text(QStringLiteral("fldSira")), QString::number(perPage + 1));
  for (int i = 0; i < r.document().count(); ++i) {
    EXPECT_EQ(r.document().page(i).text(QStringLiteral("TxtPagecount")), QString::number(i + 1));
    EXPECT_EQ(r.document().page(i).text(QStringLiteral("LblBaslik")), QStringLiteral("LİSTE"));
  }
}

// An outer group without a field has no key that could change, so it opens once and closes once,
// while the inner level keyed by 1, 2, 2, 3 forms three groups.
TEST(ReportRun, NestedGroupsWithAnEmptyOuterFieldFormOneOuterGroup) {
  LoggingReport r({1, 2, 2, 3});
  // This reference is taken before the second group is added and used after it, so addGroup must
  // leave existing sections in place.
  Section& outerH = r.groupHeader(0);
  // Add an inner level keyed by the same field; make the outer one fieldless (one group).
  auto [innerH, innerF] = r.addGroup(QStringLiteral("GroupHeader2"), QStringLiteral("GroupFooter2"));
  innerH.dataField = QStringLiteral("G");
  outerH.dataField.clear();
  innerH.onFormat = [&r] { r.log << QStringLiteral("F:GroupHeader2"); };
  innerF.onFormat = [&r] { r.log << QStringLiteral("F:GroupFooter2"); };
  r.run();
  EXPECT_EQ(r.log.count(QStringLiteral("F:GroupHeader1")), 1);
  EXPECT_EQ(r.log.count(QStringLiteral("F:GroupFooter1")), 1);
  EXPECT_EQ(r.log.count(QStringLiteral("F:GroupHeader2")), 3);
  EXPECT_EQ(r.log.count(QStringLiteral("F:GroupFooter2")), 3);
  // Band order: inner footer before outer footer at the end.
  EXPECT_LT(r.log.lastIndexOf(QStringLiteral("F:GroupFooter2")), r.log.lastIndexOf(QStringLiteral("F:GroupFooter1")));
  EXPECT_EQ(r.section(0).name(), QStringLiteral("ReportHeader"));
  QStringList order;
  // Sections are numbered in band order, not in the order they were added: the inner header stands
  // after the outer one, and the inner footer before the outer one.
  for (int i = 0; i < r.sectionCount(); ++i) order << r.section(i).name();
  EXPECT_EQ(order, QStringList({"ReportHeader", "PageHeader", "GroupHeader1", "GroupHeader2", "Detail",
                                "GroupFooter2", "GroupFooter1", "PageFooter", "ReportFooter"}));
}

// Keys 1, 1, 2, 3 form three groups and must give three pages. The first header's break falls at
// the top of page 1 and adds nothing, and between two groups the footer's break and the next
// header's count as one.
TEST(ReportRun, NewPageBeforeAtTheTopOfAPageAddsNoEmptyPage) {
  LoggingReport r({1, 1, 2, 3});
  r.groupHeader(0).newPage = NewPage::Before;
  r.groupFooter(0).newPage = NewPage::After;  // after + the next header's before: one break only
  // The last group footer also asks for a break after itself. With the report footer hidden
  // nothing is left to print after it, so no fourth page is opened; the next test shows the page
  // that a visible one gets.
  r.reportFooter().visible = false;
  r.run();
  ASSERT_EQ(r.document().count(), 3);
  EXPECT_EQ(r.log.count(QStringLiteral("pageStart")), 3);
}

// Two groups, each with a break after its footer. Unguarded, the break after the second footer
// sends the report footer to page 3; guarded, the report footer stays on page 2 below that footer.
TEST(ReportRun, BreakAfterChangedInPageStartAvoidsATrailingEmptyPage) {
  // A block layout: the group footer breaks after itself, except on the last page.
  for (const bool guard : {false, true}) {
    LoggingReport r({1, 2});
    r.groupFooter(0).newPage = NewPage::After;
    Report* rp = &r;
    if (guard) {
      // The page header is formatted as page 2 opens, before the footer of group 2 is placed. The
      // change takes effect because newPage is read when the footer is placed and not once at the
      // start of the run.
      r.pageHeader().onFormat = [rp] {
        if (rp->pageNumber() == 2) rp->groupFooter(0).newPage = NewPage::None;
      };
    }
    r.run();
    // Without the guard the report footer goes onto a page of its own.
    EXPECT_EQ(r.document().count(), guard ? 2 : 3) << "guard " << guard;
  }
}

// Each group has a page of its own. The second group footer hides the page footer while page 2 is
// still being filled, and that is early enough because visibility is read when the page footer
// itself is due at the end of the page.
TEST(ReportRun, PageFooterHiddenFromAGroupFooterDisappearsOnThatPageOnly) {
  LoggingReport r({1, 2, 3});
  r.groupHeader(0).newPage = NewPage::Before;
  r.pageFooter().addLabel(QStringLiteral("LblAlt"), {0, 0, 1000, 200}, QStringLiteral("alt"));
  Report* rp = &r;
  int footers = 0;
  r.groupFooter(0).onFormat = [rp, &footers] {
    if (++footers == 2) rp->pageFooter().visible = false;
  };
  // A visibility set during the run stays set, so it has to be put back at the top of every page;
  // without this line page 3 would have no footer either.
  r.pageHeader().onFormat = [rp] { rp->pageFooter().visible = true; };
  r.run();
  ASSERT_EQ(r.document().count(), 3);
  EXPECT_TRUE(r.document().page(0).has(QStringLiteral("LblAlt")));
  EXPECT_FALSE(r.document().page(1).has(QStringLiteral("LblAlt")));
  EXPECT_TRUE(r.document().page(2).has(QStringLiteral("LblAlt")));
}

TEST(ReportRun, HeightsAndVisibilityChangedAtRunTimeTakeEffect) {
  ListReport r(6);
  Report* rp = &r;
  // Every second detail is hidden; the third gets height 0 in its format event.
  r.detail().onFormat = [rp, &r] {
    // Both properties are set for every row, not only for the exceptions, because they keep their
    // values from one row to the next. The format event also comes for a hidden detail; otherwise
    // row 2 would hide all rows after it.
    rp->detail().visible = r.row % 2 == 1;
    rp->detail().height = r.row == 3 ? 0 : 300;
  };
  r.run();
  const auto rows = r.document().page(0).texts(QStringLiteral("fldSira"));
  ASSERT_EQ(rows.size(), 2u);  // rows 1 and 5; row 3 has no height left for its text
  EXPECT_EQ(r.document().page(0).text(QStringLiteral("fldSira")), QStringLiteral("1"));
  EXPECT_EQ(rows[1]->rect.top() - rows[0]->rect.top(), 300);  // row 3 took no room
}

// Taller than the footer set in the constructor, the new one leaves (16838 - 2000 - 500 - 1360) /
// 300 = 43 rows on a page instead of 46. With 200 rows page 1 is surely full, so the count shows
// the room really reserved.
TEST(ReportRun, PageFooterHeightSetInReportStartIsReserved) {
  struct R : ListReport {
    R() : ListReport(200) {}
    // The base version must still be called, since it sets the row counter back.
    void reportStart() override { ListReport::reportStart(); pageFooter().height = 1360; }
  } r;
  r.run();
  const auto rows = r.document().page(0).texts(QStringLiteral("fldSira"));
  EXPECT_EQ(int(rows.size()), (16838 - 2000 - 500 - 1360) / 300);
  EXPECT_LE(rows.back()->rect.bottom(), 16838 - 1000 - 1360);
}

// Neither a data mode nor a data source is set here, so this is also what a new report does by
// default.
TEST(ReportRun, NoDataModePrintsTheDetailOnceWithoutFetching) {
  struct R : Report {
    R() : Report(QStringLiteral("Tek")) {
      detail().height = 300;
      detail().addLabel(QStringLiteral("Lbl"), {0, 0, 1000, 300}, QStringLiteral("bir kez"));
    }
    int fetches = 0;
    void fetchData(bool&) override { ++fetches; }
  } r;
  r.run();
  EXPECT_EQ(r.fetches, 0);
  ASSERT_EQ(r.document().count(), 1);
  EXPECT_EQ(r.document().page(0).texts(QStringLiteral("Lbl")).size(), 1u);
}

// The first fetch already reports the end. No group is opened, since there is no key to open it
// with, but the page and the report footer are still printed.
TEST(ReportRun, UnboundWithoutRecordsPrintsTheFrameButNoGroups) {
  LoggingReport r({});
  r.run();
  EXPECT_EQ(r.document().count(), 1);
  EXPECT_EQ(r.log.count(QStringLiteral("F:GroupHeader1")), 0);
  EXPECT_EQ(r.log.count(QStringLiteral("F:Detail")), 0);
  EXPECT_EQ(r.log.count(QStringLiteral("F:ReportFooter")), 1);
}

// Setting a data source is enough to make the report bound; no data mode is set. The last argument
// of addText names the column a control reads, and the same column serves here as detail text,
// group key and heading.
TEST(ReportRun, BoundReportReadsColumnsFormatsAndGroupsByColumn) {
  Report r(QStringLiteral("actGenelNakitFisi"));
  r.detail().height = 255;
  r.detail().addText(QStringLiteral("fldHesapKodu"), {0, 0, 600, 255}, QStringLiteral("txtHesapKodu"));
  Control& borc = r.detail().addText(QStringLiteral("fldBorc"), {700, 0, 1300, 255}, QStringLiteral("txtBorc"));
  // The pattern is written with a comma for thousands and a point for decimals, but the output
  // uses Turkish separators: 1234.5 prints as 1.234,50.
  borc.outputFormat = QStringLiteral("#,##0.00");
  auto [gh, gf] = r.addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
  gh.dataField = QStringLiteral("TXTHESAPKODU");  // columns compare case-insensitively
  gh.height = 255;
  gh.addText(QStringLiteral("fldBaslik"), {0, 0, 2000, 255}, QStringLiteral("txtHesapKodu"));
  // The amounts come as text with a decimal comma, text with a decimal point and a plain number;
  // all three must be read as numbers before formatting. The keys 600, 600, 700 give two group
  // headings.
  r.setDataSource(std::make_unique<RowSource>(
      QStringList{"txtHesapKodu", "txtBorc"},
      std::vector<QVariantList>{{"600", "1234,5"}, {"600", "1000.25"}, {"700", 12.0}}));
  r.run();
  const Page& p = r.document().page(0);
  EXPECT_EQ(p.texts(QStringLiteral("fldBorc")).size(), 3u);
  EXPECT_EQ(p.text(QStringLiteral("fldBorc"), 0), QStringLiteral("1.234,50"));
  EXPECT_EQ(p.text(QStringLiteral("fldBorc"), 1), QStringLiteral("1.000,25"));
  EXPECT_EQ(p.text(QStringLiteral("fldBorc"), 2), QStringLiteral("12,00"));
  EXPECT_EQ(p.texts(QStringLiteral("fldBaslik")).size(), 2u);
  EXPECT_EQ(p.text(QStringLiteral("fldBaslik"), 1), QStringLiteral("700"));
}

// In a bound report fetchData is called with the source already on the row about to be printed.
// Setting eof there ends the run without printing that row, so the row with 9 is seen by the peeks
// but is not among the four details.
TEST(ReportRun, BoundFetchDataMayEndEarlyAndPeekAtTheNextRow) {
  struct R : Report {
    R() : Report(QStringLiteral("Peek")) {
      detail().height = 200;
      detail().addText(QStringLiteral("fldTip"), {0, 0, 500, 200}, QStringLiteral("bytMaasTip"));
      setDataSource(std::make_unique<RowSource>(QStringList{"bytMaasTip"},
                                                std::vector<QVariantList>{{1}, {1}, {3}, {3}, {9}}));
    }
    QStringList nextKinds;
    void fetchData(bool& eof) override {
      if (!eof && dataSource()->value(QStringLiteral("bytMaasTip")).toInt() == 9) { eof = true; return; }
      // Looks one row ahead and steps back. The step back is needed because the detail is filled
      // from the row the source stands on; without it rows would be skipped. For rows 1, 1, 3, 3
      // the peeks see 1, 3, 3, 9.
      dataSource()->moveNext();
      nextKinds << dataSource()->value(QStringLiteral("bytMaasTip")).toString();
      dataSource()->movePrevious();
    }
  } r;
  r.run();
  EXPECT_EQ(r.document().page(0).texts(QStringLiteral("fldTip")).size(), 4u);
  EXPECT_EQ(r.nextKinds, QStringList({"1", "3", "3", "9"}));
}

namespace {

// Blocks of rows like the designer's run-time layout: page total, carried forward, grand total.
struct SummaryCase {
  const char* name;
  SummaryType type;
  SummaryRunning running;
  SectionKind where;
  std::vector<const char*> printed;  // per placing of the band
};

class SummaryTest : public ::testing::TestWithParam<SummaryCase> {};

}  // namespace

// Puts the same sum control into the band the case names and compares what each placing of that
// band prints, in order.
TEST_P(SummaryTest, SumsPrintThePartOfTheColumnTheirKindSays) {
  const SummaryCase& c = GetParam();
  // Rows 1..7 with values 1, 2, 4, ... 64; blocks of three rows (block number in column "blok").
  std::vector<QVariantList> rows;
  // Each value is a power of two, so a sum tells exactly which rows went into it: 7 is 1 + 2 + 4,
  // 56 is 8 + 16 + 32. The integer division i / 3 + 1 gives blocks 1, 1, 1, 2, 2, 2, 3, so the
  // last block has a single row.
  for (int i = 0; i < 7; ++i) rows.push_back({i / 3 + 1, QString::number(1 << i) + QStringLiteral(",00")});
  Report r(QStringLiteral("ActiveReport5"));
  r.setDataSource(std::make_unique<RowSource>(QStringList{"blok", "fld5"}, std::move(rows)));
  auto [gh, gf] = r.addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
  gh.dataField = QStringLiteral("blok");
  gh.height = gf.height = r.detail().height = r.reportFooter().height = 200;
  r.detail().addText(QStringLiteral("fld5"), {0, 0, 1000, 200}, QStringLiteral("fld5"));
  // A case naming neither a group header nor a group footer falls through to the report footer.
  Section& band = c.where == SectionKind::GroupHeader ? gh
                  : c.where == SectionKind::GroupFooter ? gf
                                                        : r.reportFooter();
  Control& sum = band.add(ControlKind::TextBox, QStringLiteral("fld9"));
  sum.setRect({2000, 0, 1000, 200});
  sum.dataField = QStringLiteral("fld5");
  sum.summaryType = c.type;
  sum.summaryRunning = c.running;
  sum.summaryGroup = QStringLiteral("GroupHeader1");
  sum.outputFormat = QStringLiteral("#,##0.00");
  r.run();
  QStringList got;
  for (const TextItem* t : r.document().page(0).texts(QStringLiteral("fld9"))) got << t->text;
  QStringList want;
  for (const char* s : c.printed) want << QString::fromUtf8(s);
  EXPECT_EQ(got, want);
}

// A group sub-total starts again with each block: 7, 56, 64. A total running over all rows,
// printed in the header, holds only the rows before the block: 0, then 7, then 7 + 56 = 63. A
// grand total that is not running is the full 127 wherever it stands, even in the first header,
// ahead of the rows it sums.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SummaryTest,
    ::testing::Values(
        SummaryCase{"PageTotal", SummaryType::SubTotal, SummaryRunning::Group, SectionKind::GroupFooter,
                    {"7,00", "56,00", "64,00"}},
        SummaryCase{"CarriedForward", SummaryType::GrandTotal, SummaryRunning::All, SectionKind::GroupHeader,
                    {"0,00", "7,00", "63,00"}},
        SummaryCase{"GrandTotal", SummaryType::GrandTotal, SummaryRunning::None, SectionKind::ReportFooter,
                    {"127,00"}},
        SummaryCase{"GrandTotalKnownInAdvance", SummaryType::GrandTotal, SummaryRunning::None,
                    SectionKind::GroupHeader, {"127,00", "127,00", "127,00"}}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

// The detail is still empty when the run begins. Controls, their columns and the data source may
// all be set in reportStart, so the run must look at the layout and the data mode only after that
// event.
TEST(ReportRun, ControlsCreatedInReportStartAreLaidOutAndAddressable) {
  struct R : Report {
    R() : Report(QStringLiteral("ActiveReport5")) { fields().add(QStringLiteral("txtSayi")); }
    void reportStart() override {
      detail().height = 300;
      for (int e = 1; e <= 3; ++e) {
        Control& c = detail().add(ControlKind::TextBox, QStringLiteral("fld%1").arg(e));
        c.setRect({e * 1000, 0, 980, 300});
        // Control and column share one name, so fld1 to fld3 pick up the three columns of the
        // source set below.
        c.dataField = c.name();
      }
      setDataSource(std::make_unique<RowSource>(QStringList{"fld1", "fld2", "fld3"},
                                                std::vector<QVariantList>{{"a", "b", "c"}, {"d", "e", "f"}}));
    }
  } r;
  r.run();
  EXPECT_EQ(r.document().page(0).text(QStringLiteral("FLD2"), 1), QStringLiteral("e"));
  ASSERT_NE(r.control(QStringLiteral("Fld3")), nullptr);
  EXPECT_EQ(r.control(QStringLiteral("fld3"))->kind(), ControlKind::TextBox);
  EXPECT_EQ(&r.control(QStringLiteral("fld3"))->section(), &r.detail());
  EXPECT_EQ(r.detail().at(1).name(), QStringLiteral("fld2"));
  // Names must be unique within the section without regard to letter case, so "FLD1" clashes with
  // fld1 even though the kind differs. For a name that does not exist, ctl throws.
  EXPECT_THROW(r.detail().add(ControlKind::Label, QStringLiteral("FLD1")), std::invalid_argument);
  EXPECT_THROW(r.ctl(QStringLiteral("yok")), std::out_of_range);
  EXPECT_EQ(r.fields().find(QStringLiteral("TxtSayi")), r.fields().find(QStringLiteral("txtSayi")));
}

TEST(ReportRun, CaptionsAndFieldsAddedWithALookPrintWithIt) {
  struct R : Report {
    R() : Report(QStringLiteral("Gorunum")) {
      detail().height = 600;
      detail().addLabel(QStringLiteral("lblBaslik"), {0, 0, 3000, 300}, QStringLiteral("TOPLAM"),
                        {.size = 8, .bold = true, .hAlign = HAlign::Center, .wordWrap = true, .framed = true});
      // This overload takes a look in place of a column name, so the control is bound to nothing
      // and prints the text assigned to it.
      detail().addText(QStringLiteral("fldTutar"), {3000, 0, 2000, 300}, {.size = 7, .hAlign = HAlign::Right}).text =
          QStringLiteral("Ankara");
      // Only the vertical alignment is given; the cases below check that the rest stays at its
      // defaults: 10 points, not bold, left, no wrapping, no border.
      detail().addText(QStringLiteral("fldUst"), {0, 300, 2000, 300}, {.vAlign = VAlign::Top}).text =
          QStringLiteral("Ankara");
    }
  } r;
  r.run();
  ASSERT_EQ(r.document().count(), 1);
  const Page& p = r.document().page(0);

  struct Case {
    const char* name;
    double size;
    bool bold;
    HAlign h;
    VAlign v;
    bool wrap;
    Borders border;
  };
  // What framed = true must turn into: a rule on all four sides, 15 twips wide.
  const Borders all{true, true, true, true, 15};
  const Case cases[] = {
      {"lblBaslik", 8, true, HAlign::Center, VAlign::Middle, true, all},
      {"fldTutar", 7, false, HAlign::Right, VAlign::Middle, false, {}},
      {"fldUst", 10, false, HAlign::Left, VAlign::Top, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto items = p.texts(QString::fromLatin1(c.name));
    ASSERT_EQ(items.size(), 1u);
    const TextItem& t = *items.front();
    EXPECT_EQ(t.font.family, QStringLiteral("Arial"));
    EXPECT_EQ(t.font.size, c.size);
    EXPECT_EQ(t.font.bold, c.bold);
    EXPECT_EQ(t.hAlign, c.h);
    EXPECT_EQ(t.vAlign, c.v);
    EXPECT_EQ(t.wrap, c.wrap);
    EXPECT_EQ(t.border, c.border);
  }
}

// Extreme settings must still let the run end with at least one page. Whatever limits the run
// applies to them, the values stored in the page settings are left as given.
TEST(ReportRun, NegativeMarginsAndZeroHeightsNeverBreakTheRun) {
  ListReport r(60, 0);
  r.page().margins = {-3000, -3000, -3000, 10000};
  r.pageHeader().height = 0;
  r.run();
  EXPECT_EQ(r.page().margins.left, -3000);  // stored values stay
  EXPECT_GE(r.document().count(), 1);
  EXPECT_TRUE(r.document().page(0).texts(QStringLiteral("fldSira")).empty());  // zero-height detail
  ListReport big(5);
  big.page().margins = {20000, 20000, 20000, 20000};  // larger than the paper
  big.run();
  EXPECT_GE(big.document().count(), 1);
}

// A band of 30000 twips fits on no page, so waiting for a page with enough room would never end.
// Each of the three rows takes one page, and no empty page comes before the first.
TEST(ReportRun, ABandTallerThanThePageIsPlacedAtTheTopAndClipped) {
  ListReport r(3, 30000);
  r.run();
  ASSERT_EQ(r.document().count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.document().page(i).texts(QStringLiteral("fldSira")).size(), 1u);
}

// The stop is asked for while row 100 is being fetched, and that row is still printed. The run
// then ends as any other does: runFinished comes once and isRunning is false; only wasStopped
// tells the difference.
TEST(ReportRun, StopKeepsThePagesSoFarAndEndsWithoutFooters) {
  ListReport r(1000);
  int ends = 0;
  QObject::connect(&r, &Report::runFinished, [&] { ++ends; });
  r.onRow = [&r](int row) { if (row == 100) r.stop(); };
  r.run();
  EXPECT_TRUE(r.wasStopped());
  EXPECT_FALSE(r.isRunning());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(r.document().count(), 3);  // rows 1..100: 46 + 46 + 8
  EXPECT_EQ(r.document().page(2).texts(QStringLiteral("fldSira")).back()->text, QStringLiteral("100"));
}

// The abandoned first run leaves nothing behind: its pages are dropped, so exactly 100 rows
// remain, and it gets no reportEnd. Hence two starts but one end, and a restart does not count as
// a stop.
TEST(ReportRun, RestartFromInsideARunStartsOverFromReportStart) {
  struct R : ListReport {
    R() : ListReport(100) {}
    int starts = 0, ends = 0;
    void reportStart() override { ListReport::reportStart(); ++starts; }
    void reportEnd() override { ++ends; }
  } r;
  bool restarted = false;
  r.onRow = [&](int row) {
    // The new run reaches row 50 too, so without the flag it would restart forever.
    if (row == 50 && !restarted) {
      restarted = true;
      r.page().margins.top = 2000;  // new settings read by the new run
      r.restart();
    }
  };
  r.run();
  EXPECT_EQ(r.starts, 2);
  EXPECT_EQ(r.ends, 1);
  EXPECT_FALSE(r.wasStopped());
  EXPECT_EQ(r.document().page(0).texts(QStringLiteral("LblBaslik")).front()->rect.top(), 2000);
  int rows = 0;
  for (int i = 0; i < r.document().count(); ++i) rows += int(r.document().page(i).texts(QStringLiteral("fldSira")).size());
  EXPECT_EQ(rows, 100);
}

TEST(ReportRun, TableOfContentsEntriesPointAtTheirPages) {
  ListReport r(100);
  // The entry is added after the row is printed, when the page that holds it is settled. Rows 10,
  // 20 up to 100 give ten entries.
  r.detail().onAfterPrint = [&r] {
    if (r.row % 10 == 0) r.addTocEntry(QStringLiteral("Satır %1").arg(r.row));
  };
  r.run();
  const auto& toc = r.document().toc();
  ASSERT_EQ(toc.size(), 10u);
  for (const auto& e : toc) {
    // "Satır " is six characters long, so mid(6) leaves the row number.
    const int row = e.text.mid(6).toInt();
    const Page& p = r.document().page(e.page);
    EXPECT_TRUE(p.allTexts().contains(QString::number(row))) << e.text.toStdString();
  }
}

// One control holds far more text than its 300 twips, so it has to grow and continue on further
// pages, with the page header repeated on each. Joining the parts again must give the 200 lines in
// order, none lost, repeated or broken in two.
TEST(ReportRun, RichTextFlowsOverSeveralPages) {
  Report r(QStringLiteral("ArMetin"));
  r.pageHeader().height = 400;
  r.pageHeader().addLabel(QStringLiteral("LblBaslik"), {0, 0, 3000, 300}, QStringLiteral("METİN"));
  r.detail().height = 400;
  Control& rich = r.detail().addRichText(QStringLiteral("RichEdit1"), {0, 100, 9000, 300});
  QStringList lines;
  for (int i = 1; i <= 200; ++i) lines << QStringLiteral("%1. satır: ÇĞİÖŞÜ çğıöşü").arg(i);
  rich.text = lines.join(u'\n');
  r.run();
  ASSERT_GE(r.document().count(), 2);
  QStringList all;
  for (int i = 0; i < r.document().count(); ++i) {
    EXPECT_EQ(r.document().page(i).text(QStringLiteral("LblBaslik")), QStringLiteral("METİN"));
    for (const TextItem* t : r.document().page(i).texts(QStringLiteral("RichEdit1"))) {
      all << t->text.split(u'\n');
      // The margins are not set here, so 1440 is the default bottom margin; no part of the text
      // may run into it.
      EXPECT_LE(t->rect.bottom(), 16838 - 1440);
    }
  }
  EXPECT_EQ(all, lines);
}

namespace {

// A bound list with a group by "blok" and a page sub-total of "tutar"; each case mistypes one name.
struct NameCase {
  const char* what;
  // Spoils one name in a list that otherwise runs, so the failure can only come from that name.
  std::function<void(Report&)> mistype;
  const char* named;  // the name the message must hold
};

class NameCheck : public ::testing::TestWithParam<NameCase> {};

// Every name the run needs is valid, though some are in another letter case: field "baslik" is
// read as "BASLIK" and the group as "groupheader1". The page number carries the unknown column
// "yok" on purpose, to show that it is not checked.
std::unique_ptr<Report> boundList() {
  auto r = std::make_unique<Report>(QStringLiteral("ArKontrol"));
  r->setDataSource(std::make_unique<RowSource>(QStringList{"blok", "tutar"},
                                               std::vector<QVariantList>{{1, "1,00"}, {1, "2,00"}, {2, "4,00"}}));
  r->fields().add(QStringLiteral("baslik"));
  auto [gh, gf] = r->addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
  gh.dataField = QStringLiteral("blok");
  r->detail().height = gf.height = 200;
  r->detail().addText(QStringLiteral("fldTutar"), {0, 0, 1000, 200}, QStringLiteral("tutar"));
  r->pageHeader().addText(QStringLiteral("fldBaslik"), {0, 0, 1000, 200}, QStringLiteral("BASLIK"));
  Control& sum = gf.addText(QStringLiteral("fldToplam"), {0, 0, 1000, 200}, QStringLiteral("tutar"));
  sum.summaryType = SummaryType::SubTotal;
  sum.summaryRunning = SummaryRunning::Group;
  sum.summaryGroup = QStringLiteral("groupheader1");
  Control& no = r->pageFooter().addText(QStringLiteral("fldSayfa"), {0, 0, 1000, 200}, QStringLiteral("yok"));
  no.summaryType = SummaryType::PageNumber;  // a page number reads no field
  return r;
}

}  // namespace

// No output format is set, so the sums print without decimals: 1,00 + 2,00 gives 3 in the first
// group and 4,00 gives 4 in the second.
TEST(ReportRun, KnownNamesInAnyLetterCaseRun) {
  auto r = boundList();
  r->run();
  QStringList sums;
  for (const TextItem* t : r->document().page(0).texts(QStringLiteral("fldToplam"))) sums << t->text;
  EXPECT_EQ(sums, (QStringList{"3", "4"}));
}

// The names are checked before any page is made, so the document stays empty. Although run()
// throws, the report is left in a finished state: not running, marked as stopped, and runFinished
// sent once. The message must hold both the wrong name and the report's own name.
TEST_P(NameCheck, AnUnknownNameStopsTheRunBeforeAnyPageAndNamesIt) {
  const NameCase& c = GetParam();
  auto r = boundList();
  int ended = 0;
  QObject::connect(r.get(), &Report::runFinished, [&] { ++ended; });
  c.mistype(*r);
  try {
    r->run();
    FAIL() << "the run went on";
  } catch (const LayoutError& e) {
    EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.named))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("ArKontrol"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("bulunamadı"))) << e.message().toStdString();
  }
  EXPECT_EQ(r->document().count(), 0);
  EXPECT_FALSE(r->isRunning());
  EXPECT_TRUE(r->wasStopped());
  EXPECT_EQ(ended, 1);
}

// A summary group must name a group header, so even the existing "GroupFooter1" is refused.
// "Başlık" fails against the field "baslik" because ş and ı are different letters, not another
// case of s and i. The unbound case changes no name: it takes away the source's columns, and the
// group key "blok" is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Names, NameCheck,
    ::testing::Values(
        NameCase{"SummaryGroup",
                 [](Report& r) { r.ctl(QStringLiteral("fldToplam")).summaryGroup = QStringLiteral("GroupHeadr1"); },
                 "GroupHeadr1"},
        NameCase{"SummaryGroupNamingAFooter",
                 [](Report& r) { r.ctl(QStringLiteral("fldToplam")).summaryGroup = QStringLiteral("GroupFooter1"); },
                 "GroupFooter1"},
        NameCase{"DetailColumn", [](Report& r) { r.ctl(QStringLiteral("fldTutar")).dataField = QStringLiteral("tuttar"); },
                 "tuttar"},
        NameCase{"SummedColumn", [](Report& r) { r.ctl(QStringLiteral("fldToplam")).dataField = QStringLiteral("toplam"); },
                 "toplam"},
        // Without the bound source its columns are no fields.
        NameCase{"ColumnOfAnUnboundReport", [](Report& r) { r.setDataMode(DataMode::Unbound); }, "blok"},
        NameCase{"GroupKey", [](Report& r) { r.groupHeader(0).dataField = QStringLiteral("blk"); }, "blk"},
        NameCase{"PageHeaderField",
                 [](Report& r) { r.ctl(QStringLiteral("fldBaslik")).dataField = QStringLiteral("Başlık"); },
                 "Başlık"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });
