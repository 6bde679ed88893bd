#include "promotions/TerfiOnayRaporu.h"

#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

TerfiOnayRaporu::TerfiOnayRaporu(const QString& ad, const mvx::grid::Sheet& tablo, int isaretSutunu,
                                 const QString& disaAktarmaAdi, const QString& icerikAlani, QObject* parent)
    : ListeRaporu(ad, parent), disaAktarmaAdi_(disaAktarmaAdi) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  page().paperSize = rpt::A4;
  tabloyuOku(&tablo, isaretSutunu);
  if (!icerikAlani.isEmpty())
    detail().onAfterPrint = [this, icerikAlani] { addTocEntry(ctl(icerikAlani).text); };
}

void TerfiOnayRaporu::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  onBasla();
}

void TerfiOnayRaporu::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void TerfiOnayRaporu::toolbarClick(rpt::Tool& tool) { Active_Report_Ayar::AR_ToolbarClick(*this, tool, disaAktarmaAdi_); }

void TerfiOnayRaporu::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}
