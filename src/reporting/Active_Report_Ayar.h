#pragma once
// The preview service every printed document shares: one face for all preview windows (toolbar
// captions, tooltips, hidden tools, the six tools of the program) and the work of those tools
// (stop, close, print quality, Word/Excel/PDF export, custom paper on print, page settings).
//
// A layout calls AR_SetupViewer once when it is built (or at the start of its run), forwards every
// toolbar click to AR_ToolbarClick with an export name of its own, and calls AR_MarkFinished when
// its run ends:
//
//   ArBankaListesi() : rpt::Report("ArBankaListesi") { Active_Report_Ayar::AR_SetupViewer(*this); }
//   void reportStart() override { SayfaAyarlariniUygula(*this); ... }
//   void reportEnd() override { Active_Report_Ayar::AR_MarkFinished(*this); }
//   void toolbarClick(rpt::Tool& t) override {
//     Active_Report_Ayar::AR_ToolbarClick(*this, t, QStringLiteral("Banka_Listesi")); }
//
// Tools are recognised by their caption, never by their position.
//
// The layouts need no window: the tools that open one (the export's save dialog, the page
// settings form) are carried out by the preview screens (reporting/ekran/OnizlemeAraclari.h),
// which the program installs at start-up; without them those tools do nothing.

#include "platform/report/Report.h"

#include <QStandardPaths>
#include <QString>
#include <functional>

namespace Active_Report_Ayar {

// Captions and tooltips the layouts and the service share.
inline const QString kDurdur = QStringLiteral("&Durdur");
inline const QString kKapat = QStringLiteral("&Kapat");
inline const QString kKapatIpucu = QStringLiteral("Active Reports'tan çık");
inline const QString kYazdir = QStringLiteral("&Yazdır");
inline const QString kWord = QStringLiteral("&Word");
inline const QString kExcel = QStringLiteral("&Excel");
inline const QString kPdf = QStringLiteral("PDF");
inline const QString kNormal = QStringLiteral("NORMAL");
inline const QString kKoyu = QStringLiteral("KOYU");
inline const QString kKagitAyari = QStringLiteral("Kağıt Ayarı");
inline const QString kKayitBasligi = QStringLiteral("Rapor Kayıt");  // title of the save dialog

// Positions of the tools the service adds after the viewer's 21.
inline constexpr int kDurdurAraci = 21;
inline constexpr int kKaliteAraci = 25;

// Prepares the preview of a layout: toolbar font, captions, tooltips, hidden tools, the six added
// tools (positions 21..26), print quality normal, render mode 1, zoom to the page width, window
// maximised. A toolbar that already holds more than 21 tools is left as it is, so a layout run
// again keeps one set of tools.
void AR_SetupViewer(rpt::Report& report);

// The report designer's preview: the same face with the designer's added tools, "&Durdur" (21),
// "&Word" (22), "&Excel" (23), "PDF" (24) and the print quality "NORMAL" (25); it has no
// paper-settings tool (the design carries its paper).
void AR_SetupDesignerViewer(rpt::Report& report);

// The proposed file name of an export: `exportName` with its underscores removed, then the working
// year and the institution's name ("Banka_Listesi" proposes "BankaListesi_2026_ATATÜRK İLKOKULU").
QString AktarimDosyaAdi(const QString& exportName);
// A click on a tool of a preview. `exportName` becomes the proposed file name of an export
// (AktarimDosyaAdi). The viewer carries out its
// own tools (print, copy, find, zoom, paging) after this returns.
void AR_ToolbarClick(rpt::Report& report, rpt::Tool& tool, const QString& exportName);

// Empties the texts of the labels, fields and rich texts whose names begin with `prefix`,
// compared without regard to letter case. Lines and boxes have no text and are left alone.
void AR_Clean_Labels(rpt::Report& report, const QString& prefix);

// The text filled on the right with `pad` up to `width` characters; a text as long or longer
// comes back unchanged. The result is also written back into `text`.
QString StrPadRight(QString& text, int width, QChar pad);

// The end of a layout's run: the stop tool, while it still reads "&Durdur", becomes "&Kapat"
// with the tooltip "Active Reports'tan çık".
void AR_MarkFinished(rpt::Report& report);

// ---- the steps behind the tools, for the layouts that need one on its own -----------------------

// "NORMAL" (any letter case) sets the printer's print quality to -2, "KOYU" to -4; any other mode
// changes nothing.
void AR_SetPrintQuality(const QString& mode, rpt::Report& report);

// The path of a standard folder of the user, or an empty text when it cannot be found (or does
// not exist).
QString AR_SpecialFolderPath(QStandardPaths::StandardLocation folder);

// True when `caption` is one of the export tools ("&Word", "&Excel", "PDF").
bool AR_IsExportTool(const QString& caption);

// ---- the tools that open a window --------------------------------------------------------------

struct PencereliAraclar {
  // The export of the tool `caption` with the proposed file name (see AR_Export of the screens).
  std::function<void(const QString& caption, rpt::Report& report, const QString& fileName)> aktar;
  // The page settings form over the layout.
  std::function<void(rpt::Report& report)> sayfaAyarlari;
};
// The program's handlers of those tools (empty until the preview screens are installed).
PencereliAraclar& PencereliAraclariniAl();

}  // namespace Active_Report_Ayar
