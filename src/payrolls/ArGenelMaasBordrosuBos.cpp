#include "payrolls/ArGenelMaasBordrosuBos.h"

#include "payrolls/BordroRaporu.h"
#include "reporting/Active_Report_Ayar.h"

ArGenelMaasBordrosuBos::ArGenelMaasBordrosuBos(int ay, QObject* parent)
    : rpt::Report(QStringLiteral("ArGenelMaasBordrosuBos"), parent), ay_(ay) {
  title = QStringLiteral("Genel Maaş Bordrosu");
  Active_Report_Ayar::AR_SetupViewer(*this);
  page().paperSize = rpt::A3;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {450, 0, 500, 0};
  printer().paperSize = rpt::A3;
  printer().orientation = rpt::Orientation::Landscape;
  // No band of its own: a run places nothing and adds no page.
  for (int i = 0; i < sectionCount(); ++i) section(i).visible = false;
  setDataMode(rpt::DataMode::None);
  // Never run for its own pages: the preview can be closed at once.
  Active_Report_Ayar::AR_MarkFinished(*this);
  connect(&document(), &rpt::Document::changed, this, [this] {
    if (isRunning()) return;
    toplanan_.clear();
    toplanan_.appendDocument(document());
  });
}

void ArGenelMaasBordrosuBos::reportStart() { document().appendDocument(toplanan_); }

void ArGenelMaasBordrosuBos::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, MaasBordrosu::DisaAktarmaAdi(ay_));
}

void ArGenelMaasBordrosuBos::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArGenelMaasBordrosuBos::viewerResized() { requestMaximized(); }
