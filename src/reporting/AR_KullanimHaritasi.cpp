/*
 * Prints the rows of a grid as a one-column list and saves the pages of a completed run to a file.
 * The constructor lays out header, detail and footer once; a run then goes through reportStart,
 * fetchData for record after record until it reports the end, and reportEnd. The row counter ties
 * these together: reportStart resets it and fetchData advances it. Page settings and tool clicks
 * are passed on to the services the other layouts use.
 */
#include "reporting/AR_KullanimHaritasi.h"

#include "common/Metinler.h"
#include "platform/grid/Sheet.h"
#include "platform/io/FileSystem.h"
#include "platform/message/MessageService.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace {

constexpr rpt::Twips kGenislik = 11100;  // A4 portrait inside the layout's margins
constexpr rpt::Twips kSatir = 270;

rpt::Font yazi(double boyut, bool kalin = false) {
  rpt::Font f;
  f.size = boyut;
  f.bold = kalin;
  return f;
}

}  // namespace

AR_KullanimHaritasi::AR_KullanimHaritasi(const mvx::grid::Sheet& haklar, const QString& programYolu, QObject* parent)
    : rpt::Report(QStringLiteral("AR_KullanimHaritasi"), parent), haklar_(haklar), programYolu_(programYolu) {
  title = QStringLiteral("Kullanım Haritası");

  rpt::Section& ust = pageHeader();
  ust.height = 960;
  rpt::Control& baslik = ust.addLabel(QStringLiteral("LblBaslik"), {0, 0, kGenislik, 400},
                                      Module_Ortak::ProgramAdi() + QStringLiteral(" - Sürüm "));
  baslik.font = yazi(12, true);
  baslik.hAlign = rpt::HAlign::Center;
  baslik.text += QStringLiteral("%1.%2.%3").arg(MVX_VERSION_MAJOR).arg(MVX_VERSION_MINOR).arg(MVX_VERSION_PATCH);
  ust.addLabel(QStringLiteral("LblProgramAdi"), {0, 560, 6000, kSatir}, QStringLiteral("Program Adı")).font =
      yazi(10, true);
  // The label ends at 9500 + 800 = 10300; the number beside it runs from 10350 to 10350 + 750 =
  // 11100, the full width kGenislik.
  rpt::Control& sayfa = ust.addLabel(QStringLiteral("LblSayfa"), {9500, 560, 800, kSatir}, QStringLiteral("Sayfa :"));
  sayfa.font = yazi(10, true);
  sayfa.hAlign = rpt::HAlign::Right;
  rpt::Control& sayfaNo = ust.addText(QStringLiteral("FldSayfaNo"), {10350, 560, 750, kSatir});
  sayfaNo.summaryType = rpt::SummaryType::PageNumber;
  sayfaNo.font = yazi(10, true);
  ust.addLine(QStringLiteral("LinBaslik"), {0, 900}, {kGenislik, 900});

  rpt::Section& satir = detail();
  satir.height = kSatir;
  rpt::Control& alan = satir.addText(QStringLiteral("Fld_ProgramAdi"), {0, 0, kGenislik, kSatir});
  alan.font = yazi(10);
  // The row is one line high, so a long caption must not wrap onto a second.
  alan.wordWrap = false;

  rpt::Section& alt = pageFooter();
  alt.height = 200;
  alt.addLine(QStringLiteral("LinAlt"), {0, 100}, {kGenislik, 100});

  setDataMode(rpt::DataMode::Unbound);
}

QString AR_KullanimHaritasi::dosyaYolu(const QString& programYolu) {
  return mvx::io::resolveNoCase(programYolu, QStringLiteral("USEMAP.RDF"));
}

void AR_KullanimHaritasi::reportStart() {
  sayac_ = 0;
  // The layout's own paper and margins have to be set before SayfaAyarlariniUygula: with no stored
  // row it reads them back as the values to use, and with one it overwrites them.
  page().orientation = rpt::Orientation::Portrait;
  page().paperSize = rpt::A4;
  page().margins = {500, 250, 500, 0};
  SayfaAyarlariniUygula(*this);
  Active_Report_Ayar::AR_SetupViewer(*this);
}

void AR_KullanimHaritasi::fetchData(bool& eof) {
  // Raised before the test, so the first call reads row 1 and row maxRows() is still printed: with
  // 3 rows the fourth call ends the run, with none the first does.
  if (++sayac_ > haklar_.maxRows()) {
    eof = true;
    return;
  }
  rpt::Control& alan = ctl(QStringLiteral("Fld_ProgramAdi"));
  const QString menu = haklar_.text(sayac_, 1);
  // A row with an entry right is a menu item; one without is a group caption.
  const bool baslik = haklar_.text(sayac_, 2).isEmpty();
  // One control serves every row, so bold is set both ways; otherwise the rows after a heading
  // would stay bold.
  alan.font.bold = baslik;
  alan.text = baslik ? INFRA::UpperTr(menu) : u'\t' + menu;
}

void AR_KullanimHaritasi::reportEnd() {
  Active_Report_Ayar::AR_MarkFinished(*this);
  // A stopped run has only some of the pages: the file keeps the last whole map.
  if (wasStopped()) return;
  QString hata;
  if (!document().save(dosyaYolu(programYolu_), &hata))
    mvx::ui::showMessage({hata, QStringLiteral("Uyarı"), mvx::ui::Icon::Warning, mvx::ui::Buttons::Ok});
}

void AR_KullanimHaritasi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Kullanici_Sifre"));
}

void AR_KullanimHaritasi::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void AR_KullanimHaritasi::viewerResized() { requestMaximized(); }
