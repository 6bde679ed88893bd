#pragma once
// A banded report: layout (page settings, sections, controls, fields, data), the run that turns it
// into a page model, and the events a layout overrides. A run needs no window: run() lays out
// every page into document(). The viewer (platform/report/viewer) shows a report while it runs.
//
// Run order (what layouts rely on):
//   reportStart(), dataInitialize(); a bound source is opened and moved to its first record.
//   Per record: fetchData(eof) (Bound: eof starts as the source's eof; Unbound: false; None: no
//   fetch, one record). Then group breaks, outermost level first: the footers of the broken
//   levels (innermost first), then their headers; then the detail; a bound source moves next.
//   The footer of a group is thus formatted after the next record's fetchData.
//   After the last record: all group footers, the report footer, the last page footer,
//   reportEnd().
//   Each band: pending page breaks are realised ("before" is ignored while the page holds only
//   report, page and group headers), the band is fit-checked with its current height and
//   visibility (a new page starts here, so pageNumber() is exact in onFormat), then onFormat,
//   onBeforePrint; if the band is visible it is measured, moved to a new page if it no longer
//   fits, placed, and onAfterPrint runs. A band taller than the page is placed at the top and
//   clipped.
//   A page is opened when the first visible band needs it: pageStart(), the page footer's height
//   is reserved if it is visible then, the report header (page 1), the page header. A page closes
//   when a band does not fit or a break is realised: the page footer runs its events and is
//   placed at the reserved bottom unless it has become invisible.
//   stop() ends the run at the next record: the pages so far stay, no footers are added;
//   reportEnd() still runs, so a layout can re-enable its tools.
//   When the last page has closed, before reportEnd(), the pages are placed inside the margin no
//   printer prints in (fitIntoPrintableArea, PageModel.h): a layout drawn to the edge of its
//   paper is moved in, one wider or taller than the room is scaled down as a whole.
//   Before the first record (after dataInitialize and the opening of a bound source) the names
//   the layout gives are checked: every text box's data field and every group header's field
//   must name a field or a source column, every summary group a group header. An unknown name
//   ends the run at once with LayoutError, before any page.

#include "platform/report/DataSource.h"
#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"
#include "platform/report/ToolBar.h"

#include <QHash>
#include <QObject>
#include <memory>
#include <stdexcept>

namespace rpt {

enum class DataMode { None, Unbound, Bound };

// A layout mistake found when a run starts; the message (Turkish) names what is wrong.
class LayoutError : public std::runtime_error {
 public:
  explicit LayoutError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};  // None: the detail prints once, without fetching

// How the viewer first shows the report. zoom: a factor (1 = 100 %), or -1 to fit the page width.
struct ViewerOptions {
  double zoom = -1;
  bool maximized = true;
};

class Report : public QObject {
  Q_OBJECT
 public:
  explicit Report(const QString& name, QObject* parent = nullptr);
  ~Report() override;

  const QString& name() const { return name_; }
  QString title;   // window title and print-job name
  QVariant tag;    // free value; callers use it as the export file name

  PageSettings& page() { return page_; }
  const PageSettings& page() const { return page_; }
  PrinterSettings& printer() { return printer_; }
  ToolBar& toolbar() { return toolbar_; }
  ViewerOptions& viewerOptions() { return viewerOptions_; }

  Section& reportHeader() const { return *sections_.front(); }
  Section& pageHeader() const { return *sections_[1]; }
  Section& detail() const { return *detail_; }
  Section& pageFooter() const { return *sections_[sections_.size() - 2]; }
  Section& reportFooter() const { return *sections_.back(); }
  // Adds a group level inside the existing ones; returns {header, footer}.
  std::pair<Section&, Section&> addGroup(const QString& headerName, const QString& footerName);
  int groupCount() const { return int(groupHeaders_.size()); }
  Section& groupHeader(int level) const { return *groupHeaders_.at(size_t(level)); }  // 0 = outermost
  Section& groupFooter(int level) const { return *groupFooters_.at(size_t(level)); }

  // Sections in band order: ReportHeader, PageHeader, group headers (outer first), Detail,
  // group footers (inner first), PageFooter, ReportFooter.
  int sectionCount() const { return int(sections_.size()); }
  Section& section(int index) const { return *sections_.at(size_t(index)); }
  Section* section(const QString& name) const;

  // Controls of all sections by name, case-insensitively.
  Control* control(const QString& name) const;
  Control& ctl(const QString& name) const;  // throws std::out_of_range naming the control

  Fields& fields() { return fields_; }

  void setDataMode(DataMode mode) { dataMode_ = mode; }
  DataMode dataMode() const { return dataMode_; }
  // Giving a source also sets the Bound mode.
  void setDataSource(std::unique_ptr<DataSource> source);
  DataSource* dataSource() const { return source_.get(); }

  // Lays out the whole report into document(), synchronously. Called again it starts over from
  // reportStart(). Called while running (from an event or the viewer), it does nothing. Throws
  // LayoutError for a name that names nothing (see the top of this file).
  void run();
  void stop();       // ends the run at the next record
  void restart();    // stop, then run again from reportStart(); safe from inside a running run
  void close();      // asks the viewer to close (stops a running run first)
  bool isRunning() const { return running_; }
  bool wasStopped() const { return stopped_; }

  int pageNumber() const { return pageNumber_; }  // 1-based; valid during a run
  void addTocEntry(const QString& text);           // entry pointing at the current page
  Document& document() { return document_; }
  const Document& document() const { return document_; }
  // Current value of a summary control (a Para sum), or the page number for PageNumber.
  QVariant summaryValue(const Control& control) const;

  // The viewer asks the run to process pending events after each page so that its stop tool
  // works while the report runs.
  void setInteractive(bool on) { interactive_ = on; }
  // Asks the viewer to put its window back into the maximised state.
  void requestMaximized() { emit maximizeRequested(); }

  // Viewer events, raised by the viewer window.
  virtual void toolbarClick(Tool& tool) {}                           // every tool, before its action
  virtual void keyDown(int key, Qt::KeyboardModifiers modifiers) {}  // before the viewer's own keys
  virtual void viewerResized() {}

 signals:
  void runStarted();
  void runFinished();
  void closeRequested();
  void maximizeRequested();

 protected:
  virtual void reportStart() {}
  virtual void dataInitialize() {}
  virtual void fetchData(bool& eof) { if (dataMode_ == DataMode::Unbound) eof = true; }
  virtual void pageStart() {}
  virtual void reportEnd() {}

 private:
  friend class Section;
  class Runner;
  void registerControl(Control& control);

  QString name_;
  PageSettings page_;
  PrinterSettings printer_;
  ToolBar toolbar_;
  ViewerOptions viewerOptions_;
  std::vector<std::unique_ptr<Section>> sections_;
  std::vector<Section*> groupHeaders_, groupFooters_;
  Section* detail_ = nullptr;
  QHash<QString, Control*> controls_;  // case-folded name -> control
  QHash<QString, Control*> byName_;    // the name as registered -> control
  Fields fields_;
  DataMode dataMode_ = DataMode::None;
  std::unique_ptr<DataSource> source_;
  Document document_;

  Runner* runner_ = nullptr;  // the run in progress
  bool running_ = false, stopped_ = false, stopRequested_ = false, restartRequested_ = false;
  int pageNumber_ = 0;
  bool interactive_ = false;
  QHash<const Control*, qint64> sums_;  // summary controls: sums in ten-thousandths (as Para)
};

}  // namespace rpt
