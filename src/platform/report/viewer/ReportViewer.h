#pragma once
// The preview window of a report: the toolbar built from the report's ToolBar model, the pages
// (shown as the run produces them), and a table-of-contents pane. Every tool click is first given
// to the report's toolbarClick event; the viewer then carries out the standard tools itself
// (print, copy, find, single/multiple pages, zoom, paging). Added tools (stop, exports, ...) are
// the report's and the application's business: the viewer also emits toolClicked for them.
//
// The window can also show a plain document (a saved page model) without a report.

#include "platform/report/Report.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QPrinter;
class QComboBox;
class QLabel;
class QListWidget;
class QDockWidget;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace rpt {

class PageView;

class ReportViewer : public QMainWindow {
  Q_OBJECT
 public:
  explicit ReportViewer(Report& report, QWidget* owner = nullptr);
  explicit ReportViewer(const Document& document, QWidget* owner = nullptr);
  ~ReportViewer() override;

  // Modal preview: shows the window, runs the report, waits until the window is closed.
  static int exec(Report& report, QWidget* owner = nullptr);
  // Modeless preview: shows the window and runs the report; the window deletes itself when
  // closed. The report must outlive the window, or be handed over.
  static ReportViewer* showReport(Report& report, QWidget* owner = nullptr);
  static ReportViewer* showReport(std::unique_ptr<Report> report, QWidget* owner = nullptr);

  // Runs the report inside this window (pages appear as they are produced).
  void runReport();

  Report* report() const { return report_; }
  const Document& document() const { return *document_; }
  int currentPage() const;              // 0-based
  void setCurrentPage(int index);
  double zoom() const;                  // -1 fits the page width
  void setZoom(double zoom);
  bool multiplePages() const;
  void setMultiplePages(bool on);
  // Finds the next page (from the current one) holding the text; returns its index or -1.
  int find(const QString& text);
  // Rebuilds the toolbar from the report's ToolBar model.
  void syncToolbar();

 signals:
  void toolClicked(int index);   // after the report's toolbarClick, for every tool
  void closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void rebuildToolbar();
  bool handleKey(QKeyEvent* event);
  void jumpTo(int index);  // a navigation the Back tool returns from
  void onToolTriggered(int index);
  void runStandardAction(ToolAction action);
  void onPagesChanged();
  void refreshToc();
  void updatePageControls();
  void printPages();
  void copyPage();
  void findText();

  QPointer<Report> report_;
  std::unique_ptr<Report> ownedReport_;
  const Document* document_ = nullptr;
  PageView* view_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QToolBar* bar_ = nullptr;
  QListWidget* toc_ = nullptr;
  QDockWidget* tocDock_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  QSpinBox* pageBox_ = nullptr;
  QLabel* pageCount_ = nullptr;
  std::vector<QAction*> actions_;  // one per tool, by index
  std::vector<int> history_;       // pages jumped from (Back)
  std::vector<int> future_;        // pages gone back from (Forward)
  QString lastFind_;
  bool closePending_ = false;
  bool syncing_ = false;
};

// Prints every page on the printer, switching paper and orientation per page. The printer's
// resolution follows printQuality (-4 high, else normal).
bool printDocument(const Document& document, QPrinter& printer, int printQuality = -2,
                   QString* error = nullptr);

// Shows the print dialog and prints the document: the dialog starts from the printer settings
// (paper, orientation, print quality, document name); each page keeps its own paper.
// Returns false when cancelled, when no printer exists (after saying so) or when printing failed.
bool print(const Document& document, const PrinterSettings& settings, QWidget* parent = nullptr);

}  // namespace rpt
