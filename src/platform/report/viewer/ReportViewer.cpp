#include "platform/report/viewer/ReportViewer.h"

#include <QCoreApplication>

#include "platform/message/MessageService.h"

#include "platform/report/Export.h"
#include "platform/report/Painter.h"
#include "platform/report/viewer/PageView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace rpt {

namespace {

// Pictures of the viewer's own tools, from the icon theme; the style's picture only where it means
// the same, else none (the tool then shows its caption).
QIcon standardIcon(ToolAction action, QStyle* style) {
  const auto themed = [&](const char* name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QString::fromLatin1(name), style->standardIcon(fallback));
  };
  const auto themedOnly = [](const char* name) { return QIcon::fromTheme(QString::fromLatin1(name)); };
  switch (action) {
    case ToolAction::Contents: return themed("view-list-tree", QStyle::SP_FileDialogListView);
    case ToolAction::Print: return themedOnly("document-print");
    case ToolAction::Copy: return themedOnly("edit-copy");
    case ToolAction::Find: return themed("edit-find", QStyle::SP_FileDialogContentsView);
    case ToolAction::SinglePage: return themed("zoom-fit-best", QStyle::SP_FileIcon);
    case ToolAction::MultiplePages: return themed("view-pages", QStyle::SP_FileDialogDetailedView);
    case ToolAction::ZoomOut: return themed("zoom-out", QStyle::SP_ArrowDown);
    case ToolAction::ZoomIn: return themed("zoom-in", QStyle::SP_ArrowUp);
    case ToolAction::PreviousPage: return themed("go-previous", QStyle::SP_ArrowLeft);
    case ToolAction::NextPage: return themed("go-next", QStyle::SP_ArrowRight);
    case ToolAction::Back: return themed("go-previous-view", QStyle::SP_ArrowBack);
    case ToolAction::Forward: return themed("go-next-view", QStyle::SP_ArrowForward);
    default: return {};
  }
}

const double kZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

}  // namespace

ReportViewer::ReportViewer(Report& report, QWidget* owner) : QMainWindow(owner), report_(&report) {
  document_ = &report.document();
  build();
  // A report without a title of its own is shown under the program's name, never under its layout's
  // internal name.
  setWindowTitle(report.title.isEmpty() ? QCoreApplication::applicationName() : report.title);
  connect(&report, &Report::runStarted, this, [this] { syncToolbar(); });
  connect(&report, &Report::runFinished, this, [this] {
    // A layout that names its document when its run starts is titled so.
    if (!report_->title.isEmpty()) setWindowTitle(report_->title);
    syncToolbar();
    onPagesChanged();
    refreshToc();
    if (closePending_) close();
  });
  connect(&report, &Report::closeRequested, this, [this] { close(); });
  connect(&report, &Report::maximizeRequested, this, [this] { showMaximized(); });
  connect(&report, &QObject::destroyed, this, [this] {
    document_ = nullptr;
    view_->setDocument(nullptr);
    close();
  });
}

ReportViewer::ReportViewer(const Document& document, QWidget* owner) : QMainWindow(owner) {
  document_ = &document;
  build();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::build() {
  setAttribute(Qt::WA_QuitOnClose, false);
  scroll_ = new QScrollArea(this);
  scroll_->setBackgroundRole(QPalette::Dark);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  view_ = new PageView(scroll_);
  scroll_->setWidget(view_);
  scroll_->setWidgetResizable(false);
  setCentralWidget(scroll_);
  scroll_->installEventFilter(this);
  view_->installEventFilter(this);
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updatePageControls(); });

  toc_ = new QListWidget(this);
  tocDock_ = new QDockWidget(QStringLiteral("İçindekiler"), this);
  tocDock_->setWidget(toc_);
  tocDock_->setFeatures(QDockWidget::DockWidgetClosable);
  addDockWidget(Qt::LeftDockWidgetArea, tocDock_);
  tocDock_->hide();
  connect(toc_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { jumpTo(item->data(Qt::UserRole).toInt()); });
  connect(toc_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { jumpTo(item->data(Qt::UserRole).toInt()); });

  bar_ = addToolBar(QStringLiteral("Araçlar"));
  bar_->setMovable(false);
  bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  if (document_) {
    connect(document_, &Document::pageAdded, this, [this] {
      const bool first = document_->count() == 1;
      onPagesChanged();
      if (first) syncToolbar();
    });
    connect(document_, &Document::changed, this, [this] {
      onPagesChanged();
      refreshToc();
    });
  }
  view_->setDocument(document_);
  if (report_) {
    view_->setZoom(report_->viewerOptions().zoom);
  }
  rebuildToolbar();
  refreshToc();
  updatePageControls();
  statusBar();
}

void ReportViewer::rebuildToolbar() {
  bar_->clear();
  actions_.clear();
  zoomBox_ = nullptr;
  pageBox_ = nullptr;
  pageCount_ = nullptr;
  ToolBar fallback;
  ToolBar& tools = report_ ? report_->toolbar() : fallback;
  bar_->setFont(tools.font);
  for (int i = 0; i < tools.count(); ++i) {
    const Tool& t = tools.at(i);
    QAction* a = nullptr;
    switch (t.action) {
      case ToolAction::Separator:
        a = bar_->addSeparator();
        break;
      case ToolAction::ZoomBox: {
        zoomBox_ = new QComboBox;
        zoomBox_->addItem(QStringLiteral("Sayfa genişliği"), -1.0);
        for (double z : kZoomSteps) zoomBox_->addItem(QStringLiteral("%%1").arg(int(z * 100)), z);
        connect(zoomBox_, &QComboBox::activated, this, [this](int row) { setZoom(zoomBox_->itemData(row).toDouble()); });
        a = bar_->addWidget(zoomBox_);
        break;
      }
      case ToolAction::PageNumber: {
        auto* box = new QWidget;
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(2, 0, 2, 0);
        pageBox_ = new QSpinBox;
        pageBox_->setMinimum(1);
        pageBox_->setKeyboardTracking(false);
        pageCount_ = new QLabel;
        layout->addWidget(pageBox_);
        layout->addWidget(pageCount_);
        connect(pageBox_, &QSpinBox::valueChanged, this, [this](int value) {
          if (!syncing_) jumpTo(value - 1);
        });
        a = bar_->addWidget(box);
        break;
      }
      default:
        a = bar_->addAction(QString());
        connect(a, &QAction::triggered, this, [this, i] { onToolTriggered(i); });
        break;
    }
    actions_.push_back(a);
  }
  syncToolbar();
}

void ReportViewer::syncToolbar() {
  if (!report_) return;
  ToolBar& tools = report_->toolbar();
  if (int(actions_.size()) != tools.count()) {
    rebuildToolbar();  // calls back here with the new actions
    return;
  }
  syncing_ = true;
  bar_->setFont(tools.font);
  for (int i = 0; i < tools.count(); ++i) {
    Tool& t = tools.at(i);
    QAction* a = actions_[size_t(i)];
    a->setVisible(t.visible);
    a->setEnabled(t.enabled);
    a->setToolTip(t.tooltip);
    if (t.action == ToolAction::Separator || t.action == ToolAction::ZoomBox || t.action == ToolAction::PageNumber) continue;
    if (t.action == ToolAction::SinglePage) t.checked = !view_->multiplePages();
    if (t.action == ToolAction::MultiplePages) t.checked = view_->multiplePages();
    if (t.action == ToolAction::Contents) t.checked = tocDock_->isVisible();
    const QIcon icon = t.icon.isNull() ? standardIcon(t.action, style()) : t.icon;
    a->setIcon(icon);
    a->setText(!t.caption.isEmpty() || !icon.isNull() ? t.caption : t.tooltip);
    a->setCheckable(t.checked || t.action == ToolAction::Custom);
    a->setChecked(t.checked);
  }
  syncing_ = false;
}

void ReportViewer::onToolTriggered(int index) {
  if (!report_) {
    // A plain document: the standard tools only.
    ToolBar fallback;
    if (index < fallback.count()) runStandardAction(fallback.at(index).action);
    return;
  }
  QPointer<ReportViewer> self(this);
  Tool& tool = report_->toolbar().at(index);
  const ToolAction action = tool.action;
  report_->toolbarClick(tool);
  if (!self) return;
  emit toolClicked(index);
  if (!self) return;
  runStandardAction(action);
  if (self) syncToolbar();
}

void ReportViewer::runStandardAction(ToolAction action) {
  switch (action) {
    case ToolAction::Contents: tocDock_->setVisible(!tocDock_->isVisible()); break;
    case ToolAction::Print: printPages(); break;
    case ToolAction::Copy: copyPage(); break;
    case ToolAction::Find: findText(); break;
    case ToolAction::SinglePage: setMultiplePages(false); break;
    case ToolAction::MultiplePages: setMultiplePages(true); break;
    case ToolAction::ZoomOut: setZoom(view_->effectiveZoom() / 1.25); break;
    case ToolAction::ZoomIn: setZoom(view_->effectiveZoom() * 1.25); break;
    case ToolAction::PreviousPage: setCurrentPage(currentPage() - 1); break;
    case ToolAction::NextPage: setCurrentPage(currentPage() + 1); break;
    case ToolAction::Back:
      if (!history_.empty()) {
        future_.push_back(currentPage());
        setCurrentPage(history_.back());
        history_.pop_back();
      }
      break;
    case ToolAction::Forward:
      if (!future_.empty()) {
        history_.push_back(currentPage());
        setCurrentPage(future_.back());
        future_.pop_back();
      }
      break;
    default: break;
  }
}

int ReportViewer::exec(Report& report, QWidget* owner) {
  ReportViewer viewer(report, owner);
  viewer.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  connect(&viewer, &ReportViewer::closed, &loop, &QEventLoop::quit);
  if (report.viewerOptions().maximized) viewer.showMaximized(); else viewer.show();
  viewer.runReport();
  if (viewer.isVisible()) loop.exec();
  return 0;
}

ReportViewer* ReportViewer::showReport(Report& report, QWidget* owner) {
  auto* viewer = new ReportViewer(report, owner);
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  if (report.viewerOptions().maximized) viewer->showMaximized(); else viewer->show();
  QTimer::singleShot(0, viewer, &ReportViewer::runReport);
  return viewer;
}

ReportViewer* ReportViewer::showReport(std::unique_ptr<Report> report, QWidget* owner) {
  ReportViewer* viewer = showReport(*report, owner);
  viewer->ownedReport_ = std::move(report);
  return viewer;
}

void ReportViewer::runReport() {
  if (!report_ || report_->isRunning()) return;
  QPointer<ReportViewer> self(this);
  report_->setInteractive(true);
  try {
    report_->run();
  } catch (const LayoutError& e) {
    if (self) mvx::ui::error(e.message(), QStringLiteral("Uyarı"), this);
  }
  if (report_) report_->setInteractive(false);
}

int ReportViewer::currentPage() const { return view_->multiplePages() ? view_->pageInView() : view_->current(); }

void ReportViewer::setCurrentPage(int index) {
  view_->setCurrent(index);
  updatePageControls();
}

void ReportViewer::jumpTo(int index) {
  const int from = currentPage();
  if (index == from) return;
  history_.push_back(from);
  future_.clear();
  setCurrentPage(index);
}

double ReportViewer::zoom() const { return view_->zoom(); }

void ReportViewer::setZoom(double zoom) {
  view_->setZoom(zoom);
  if (zoomBox_) {
    const int row = zoomBox_->findData(zoom > 0 ? zoom : -1.0);
    if (row >= 0) zoomBox_->setCurrentIndex(row);
    else zoomBox_->setEditText(QStringLiteral("%%1").arg(int(zoom * 100)));
  }
}

bool ReportViewer::multiplePages() const { return view_->multiplePages(); }

void ReportViewer::setMultiplePages(bool on) {
  view_->setMultiplePages(on);
  syncToolbar();
}

void ReportViewer::onPagesChanged() {
  view_->relayout();
  updatePageControls();
}

void ReportViewer::refreshToc() {
  toc_->clear();
  if (!document_) return;
  for (const Document::TocEntry& e : document_->toc()) {
    auto* item = new QListWidgetItem(e.text, toc_);
    item->setData(Qt::UserRole, e.page);
  }
  if (!document_->toc().empty() && !tocDock_->isVisible() && !tocDock_->property("shown").toBool()) {
    tocDock_->setProperty("shown", true);  // offered once; the user may close it
    tocDock_->show();
  }
}

void ReportViewer::updatePageControls() {
  const int count = document_ ? document_->count() : 0;
  syncing_ = true;
  if (pageBox_) {
    pageBox_->setMaximum(std::max(1, count));
    pageBox_->setValue(currentPage() + 1);
  }
  if (pageCount_) pageCount_->setText(QStringLiteral("/ %1").arg(count));
  syncing_ = false;
}

int ReportViewer::find(const QString& text) {
  if (!document_ || text.isEmpty() || document_->count() == 0) return -1;
  const int count = document_->count();
  const int start = text == lastFind_ ? currentPage() + 1 : currentPage();
  lastFind_ = text;
  for (int k = 0; k < count; ++k) {
    const int i = (start + k) % count;
    for (const Item& item : document_->page(i).items)
      if (const TextItem* t = item.asText(); t && t->text.contains(text, Qt::CaseInsensitive)) {
        jumpTo(i);
        return i;
      }
  }
  return -1;
}

void ReportViewer::findText() {
  const auto typed = mvx::ui::inputText(QStringLiteral("Aranan metin:"), QStringLiteral("Bul"), lastFind_, this);
  if (!typed || typed->isEmpty()) return;
  const QString& text = *typed;
  if (find(text) < 0) statusBar()->showMessage(QStringLiteral("Aranan metin bulunamadı."), 4000);
}

void ReportViewer::copyPage() {
  if (!document_ || document_->count() == 0) return;
  const Page& page = document_->page(currentPage());
  const double s = 150.0 / kTwipsPerInch;
  QImage image(QSize(int(page.size.width() * s), int(page.size.height() * s)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  paintPage(p, page, s);
  p.end();
  QApplication::clipboard()->setImage(image);
}

void ReportViewer::printPages() {
  if (!document_) return;
  PrinterSettings settings;
  if (report_) {
    settings = report_->printer();
    if (settings.documentName.isEmpty()) settings.documentName = report_->title.isEmpty() ? report_->name() : report_->title;
  }
  print(*document_, settings, this);
}

bool ReportViewer::handleKey(QKeyEvent* event) {
  if (report_) report_->keyDown(event->key(), event->modifiers());
  switch (event->key()) {
    case Qt::Key_PageUp: setCurrentPage(currentPage() - 1); return true;
    case Qt::Key_PageDown: setCurrentPage(currentPage() + 1); return true;
    case Qt::Key_Home:
      if (event->modifiers() & Qt::ControlModifier) { jumpTo(0); return true; }
      return false;
    case Qt::Key_End:
      if (event->modifiers() & Qt::ControlModifier && document_) { jumpTo(document_->count() - 1); return true; }
      return false;
    case Qt::Key_Plus: setZoom(view_->effectiveZoom() * 1.25); return true;
    case Qt::Key_Minus: setZoom(view_->effectiveZoom() / 1.25); return true;
    case Qt::Key_F:
      if (event->modifiers() & Qt::ControlModifier) { findText(); return true; }
      return false;
    case Qt::Key_Escape:
      // A layout closes its preview itself; a plain document closes on Esc.
      if (!report_) close();
      return true;
    default: return false;
  }
}

void ReportViewer::keyPressEvent(QKeyEvent* event) {
  if (!handleKey(event)) QMainWindow::keyPressEvent(event);
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == scroll_ || watched == view_))
    return handleKey(static_cast<QKeyEvent*>(event));
  return QMainWindow::eventFilter(watched, event);
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (view_) {
    view_->relayout();
    updatePageControls();
  }
  if (report_) report_->viewerResized();
}

void ReportViewer::closeEvent(QCloseEvent* event) {
  if (report_ && report_->isRunning()) {
    // The run still uses this window's event loop: stop it, close when it has returned.
    closePending_ = true;
    report_->stop();
    event->ignore();
    return;
  }
  closePending_ = false;
  QMainWindow::closeEvent(event);
  emit closed();
}

bool print(const Document& document, const PrinterSettings& settings, QWidget* parent) {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // Said without shouting, with the way on: the preview's "PDF" tool writes the document to a file.
    mvx::ui::warning(QStringLiteral("Bilgisayarınızda tanımlı bir yazıcı bulunamadı.\nBelgeyi araç çubuğundaki "
                                    "\"PDF\" düğmesiyle dosyaya kaydedip o dosyayı yazdırabilirsiniz."),
                     QStringLiteral("Uyarı"), parent);
    return false;
  }
  if (document.count() == 0) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(settings.documentName);
  const QSize paper = settings.paperTwips();
  printer.setPageSize(QPageSize(QSizeF(paper.width() / 20.0, paper.height() / 20.0), QPageSize::Point, QString(),
                                QPageSize::FuzzyMatch));
  printer.setPageOrientation(settings.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setFromTo(1, document.count());
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return false;

  QString error;
  bool ok;
  if (printer.printRange() == QPrinter::PageRange) {
    Document part;
    const int from = std::max(1, printer.fromPage()), to = std::min(document.count(), printer.toPage());
    for (int i = from; i <= to; ++i) part.append(document.page(i - 1));
    ok = printDocument(part, printer, settings.printQuality, &error);
  } else {
    ok = printDocument(document, printer, settings.printQuality, &error);
  }
  if (!ok) mvx::ui::error(error, QStringLiteral("Uyarı"), parent);
  return ok;
}

}  // namespace rpt
