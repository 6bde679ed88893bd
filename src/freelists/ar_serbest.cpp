/*
 * Turns a list of ready letter texts into a report with one detail section and no page header or
 * footer height. reportStart sets the paper and rewinds the counter, then fetchData hands over one
 * text per call.
 */
#include "freelists/ar_serbest.h"

#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

ar_serbest::ar_serbest(QStringList mektuplar, QObject* parent)
    : rpt::Report(QStringLiteral("ar_serbest"), parent), mektuplar_(std::move(mektuplar)) {
  title = QStringLiteral("Serbest Raporlama");
  tag = QStringLiteral("Rapor");
  pageHeader().height = 0;
  pageFooter().height = 0;
  rpt::Section& d = detail();
  d.height = 2892;
  d.newPage = rpt::NewPage::Before;
  rpt::Control& rt2 = d.addRichText(QStringLiteral("rt2"), {0, 0, 9921, 2891});
  rt2.font.size = 9;
  rt2.canGrow = true;
  setDataMode(rpt::DataMode::Unbound);
}

void ar_serbest::reportStart() {
  page().paperSize = rpt::Letter;
  printer().paperSize = rpt::Letter;
  Active_Report_Ayar::AR_SetupViewer(*this);
  page().margins.left = 1250;
  page().margins.right = 250;
  // Comes after the fixed margins, so that a stored page setting has the last word.
  SayfaAyarlariniUygula(*this);
  sayac_ = 0;
}

void ar_serbest::fetchData(bool& eof) {
  // With two letters, calls one and two fill rt2 and the third sets eof; an empty list ends at
  // once.
  if (sayac_ >= mektuplar_.size()) {
    eof = true;
    return;
  }
  ctl(QStringLiteral("rt2")).text = mektuplar_.at(sayac_);
  ++sayac_;
}

void ar_serbest::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ar_serbest::toolbarClick(rpt::Tool& tool) { Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Rapor")); }

void ar_serbest::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ar_serbest::viewerResized() { requestMaximized(); }
