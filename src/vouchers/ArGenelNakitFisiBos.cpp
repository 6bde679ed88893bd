#include "vouchers/ArGenelNakitFisiBos.h"

#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"
#include "vouchers/actGenelNakitFisi.h"

ArGenelNakitFisiBos::ArGenelNakitFisiBos(QObject* parent) : rpt::Report(QStringLiteral("ArGenelNakitFisiBos"), parent) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("NUVEX Genel Nakit Fişi");
  printer().renderMode = 1;
  printer().printQuality = -2;
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Portrait;
  page().margins = {500, 100, 300, 0};
  static_cast<rpt::PageSettings&>(printer()) = page();
  // No band of its own: a run places nothing and adds no page.
  for (int i = 0; i < sectionCount(); ++i) section(i).visible = false;
  setDataMode(rpt::DataMode::None);
  Active_Report_Ayar::AR_MarkFinished(*this);

  // What the print run committed is what a run puts back (a run starts from an empty document).
  connect(&document(), &rpt::Document::changed, this, [this] {
    if (isRunning()) return;
    toplanan_.clear();
    toplanan_.appendDocument(document());
  });
}

void ArGenelNakitFisiBos::reportStart() {
  SayfaAyarlariniUygula(*this);
  document().appendDocument(toplanan_);
}

void ArGenelNakitFisiBos::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, actGenelNakitFisi::kAktarmaAdi);
}

void ArGenelNakitFisiBos::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArGenelNakitFisiBos::viewerResized() { requestMaximized(); }
