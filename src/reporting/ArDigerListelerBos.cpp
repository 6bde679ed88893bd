#include "reporting/ArDigerListelerBos.h"

#include "reporting/Active_Report_Ayar.h"

ArDigerListelerBos::ArDigerListelerBos(const QString& baslik, QObject* parent)
    : rpt::Report(QStringLiteral("ArDigerListelerBos"), parent) {
  title = baslik;
  Active_Report_Ayar::AR_SetupViewer(*this);
  page().margins = {200, 0, 500, 0};
  // No band of its own: a run places nothing and adds no page.
  for (int i = 0; i < sectionCount(); ++i) section(i).visible = false;
  setDataMode(rpt::DataMode::None);
  // Nothing runs here, so the preview can be closed at once.
  Active_Report_Ayar::AR_MarkFinished(*this);

  // What the callers committed is what a run puts back (a run starts from an empty document).
  connect(&document(), &rpt::Document::changed, this, [this] {
    if (isRunning()) return;
    toplanan_.clear();
    toplanan_.appendDocument(document());
  });
}

void ArDigerListelerBos::reportStart() {
  document().appendDocument(toplanan_);
}

void ArDigerListelerBos::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("NUVEX Genel Nakit Fişi"));
}

void ArDigerListelerBos::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArDigerListelerBos::viewerResized() { requestMaximized(); }
