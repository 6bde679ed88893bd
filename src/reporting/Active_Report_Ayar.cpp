/*
 * Gives report previews a common toolbar and answers the clicks on it. Setup appends the program's
 * tools in a fixed order, because the tooltip tables and AR_MarkFinished reach them by position,
 * while AR_ToolbarClick goes by the caption. The captions therefore hold state as well as text:
 * the stop tool turns into the close tool, and the quality tool names the quality in force. Export
 * and page settings go to handlers kept in one PencereliAraclar object, which may be empty and are
 * tested before each call.
 */
#include "reporting/Active_Report_Ayar.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Program.h"
#include "platform/message/MessageService.h"

#include <initializer_list>

namespace Active_Report_Ayar {

namespace {

// Pictures of the added tools: the first of the names the desktop's icon theme has (only one of
// the same meaning; without one the tool shows its caption alone).
QIcon aracResmi(std::initializer_list<const char*> temaAdlari) {
  for (const char* ad : temaAdlari)
    if (QIcon::hasThemeIcon(QString::fromLatin1(ad))) return QIcon::fromTheme(QString::fromLatin1(ad));
  return QIcon();
}

// Caption, check mark and tooltip change together, since AR_ToolbarClick later reads the current
// quality back from the caption.
void kaliteAraciniAyarla(rpt::Tool& arac, bool koyu) {
  arac.caption = koyu ? kKoyu : kNormal;
  arac.checked = koyu;
  arac.tooltip = koyu ? QStringLiteral("YAZICI KALİTESİ: Koyu") : QStringLiteral("YAZICI KALİTESİ: Normal");
}

}  // namespace

void AR_SetupViewer(rpt::Report& report) {
  rpt::ToolBar& araclar = report.toolbar();
  // The tool count is the mark of an earlier setup: 21 before, 27 after. Returning here also
  // leaves the printer quality and zoom alone, so a quality chosen by the user survives a second
  // run of the layout.
  if (araclar.count() > rpt::ToolBar::kStandardCount) return;

  araclar.font = QFont(QStringLiteral("Arial"), 8);
  araclar.at(2).caption = kYazdir;
  // Hidden rather than removed, so the positions of the other tools, and those of the tools added
  // below, do not shift.
  for (int i : {3, 5, 7, 8, 10, 14, 18, 19, 20}) araclar.at(i).visible = false;

  // Positions count from 0, so the first tool added gets 21 (kDurdurAraci) and the sixth gets 26.
  // A change of this order must be carried into the tooltip table below and the position constants
  // in the header.
  araclar.add(kDurdur).icon = aracResmi({"process-stop"});
  araclar.add(kWord).icon = aracResmi({"x-office-document"});
  araclar.add(kExcel).icon = aracResmi({"x-office-spreadsheet"});
  araclar.add(kPdf).icon = aracResmi({"application-pdf", "document-export", "document-save-as"});
  araclar.add(kNormal).icon = aracResmi({"document-properties", "printer"});
  araclar.add(kKagitAyari).icon = aracResmi({"document-page-setup"});

  static const std::pair<int, const char*> kIpuclari[] = {
      {2, "Yazıcı'ya Gönder"},   {4, "Kopyala"},          {6, "Bul"},
      {8, "Tek Sayfa"},          {9, "Çoklu Sayfa"},      {11, "Uzaklaştır"},
      {12, "Yakınlaştır"},       {13, "Yakınlaştırma"},   {15, "Sayfa Geri"},
      {16, "Sayfa İleri"},       {17, "Sayfa No"},        {21, "İşlemi Durdur"},
      {22, "Word'e aktar"},      {23, "Excel'e aktar"},   {24, "PDF'ye aktar"},
      {25, "YAZICI KALİTESİ: Normal"}, {26, "Kağıt Ayarı"},
  };
  for (const auto& [konum, ipucu] : kIpuclari) araclar.at(konum).tooltip = QString::fromUtf8(ipucu);

  // The same value AR_SetPrintQuality uses for "NORMAL", so the printer agrees with the caption
  // the quality tool starts with.
  report.printer().printQuality = -2;
  report.printer().renderMode = 1;
  report.viewerOptions().zoom = -1;
  report.viewerOptions().maximized = true;
}

void AR_SetupDesignerViewer(rpt::Report& report) {
  rpt::ToolBar& araclar = report.toolbar();
  // The same guard as in AR_SetupViewer, so whichever of the two setups reaches a report first
  // decides its tools; the other then changes nothing.
  if (araclar.count() > rpt::ToolBar::kStandardCount) return;

  araclar.font = QFont(QStringLiteral("Arial"), 8);
  araclar.at(2).caption = kYazdir;
  for (int i : {3, 5, 7, 8, 10, 14, 18, 19, 20}) araclar.at(i).visible = false;

  araclar.add(kDurdur).icon = aracResmi({"process-stop"});
  araclar.add(kWord).icon = aracResmi({"x-office-document"});
  araclar.add(kExcel).icon = aracResmi({"x-office-spreadsheet"});
  araclar.add(kPdf).icon = aracResmi({"application-pdf", "document-export", "document-save-as"});
  araclar.add(kNormal).icon = aracResmi({"document-properties", "printer"});

  // Ends at 25: only five tools are added here, so position 26 does not exist.
  static const std::pair<int, const char*> kIpuclari[] = {
      {2, "Yazıcı'ya Gönder"}, {4, "Kopyala"},        {6, "Bul"},
      {8, "Tek Sayfa"},        {9, "Çoklu Sayfa"},    {11, "Uzaklaştır"},
      {12, "Yakınlaştır"},     {13, "Yakınlaştırma"}, {15, "Sayfa Geri"},
      {16, "Sayfa İleri"},     {17, "Sayfa No"},      {21, "İşlemi Durdur"},
      {22, "Word'e aktar"},    {23, "Excel'e aktar"}, {24, "PDF'ye aktar"},
      {25, "YAZICI KALİTESİ: Normal"},
  };
  for (const auto& [konum, ipucu] : kIpuclari) araclar.at(konum).tooltip = QString::fromUtf8(ipucu);

  report.printer().printQuality = -2;
  report.printer().renderMode = 1;
  report.viewerOptions().zoom = -1;
  report.viewerOptions().maximized = true;
}

void AR_MarkFinished(rpt::Report& report) {
  rpt::ToolBar& araclar = report.toolbar();
  // A toolbar that was never set up has no tool at position 21, so it must not be asked for one.
  if (araclar.count() <= kDurdurAraci) return;
  rpt::Tool& arac = araclar.at(kDurdurAraci);
  // After a click on stop the tool already reads "&Kapat", and nothing is left to change.
  if (arac.caption != kDurdur) return;
  arac.caption = kKapat;
  arac.tooltip = kKapatIpucu;
}

QString AktarimDosyaAdi(const QString& exportName) {
  QString ad = INFRA::ReplaceStr(exportName, QStringLiteral("_"), QString());
  const Durum& d = durum();
  // The year and the institution, so that the files of two years or two institutions differ; the
  // marks a file name cannot hold become blanks.
  QString kurum;
  for (const QChar c : d.AktifKurumAdi)
    kurum += (c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c)) ? c : u' ';
  // Merges the blanks put in for forbidden marks: "A / B" gives "A B". A name made up of such
  // marks alone becomes empty and adds no underscore.
  kurum = kurum.simplified();
  if (!d.CalismaYili.trimmed().isEmpty()) ad += u'_' + d.CalismaYili.trimmed();
  if (!kurum.isEmpty()) ad += u'_' + kurum;
  return ad;
}

void AR_ToolbarClick(rpt::Report& report, rpt::Tool& tool, const QString& exportName) {
  const QString dosyaAdi = AktarimDosyaAdi(exportName);
  // A copy, because the branches below change the tool's caption while the tests must go on seeing
  // the one that was clicked.
  const QString baslik = tool.caption;

  if (baslik == kKapat) {
    report.close();
    return;
  }
  if (baslik == kDurdur) {
    report.stop();
    // Changed at once, without waiting for the end of the run, so the next click closes the
    // preview.
    tool.caption = kKapat;
    tool.tooltip = kKapatIpucu;
    return;
  }
  // The quality tool shows the quality in force; each click switches to the other one.
  const QString buyuk = INFRA::UpperTr(baslik);
  if (buyuk == kKoyu || buyuk == kNormal) {
    // From "NORMAL" a click leads to "KOYU" and print quality -4; the next one leads back to
    // "NORMAL" and -2.
    const bool koyuOlacak = buyuk == kNormal;
    kaliteAraciniAyarla(tool, koyuOlacak);
    AR_SetPrintQuality(koyuOlacak ? kKoyu : kNormal, report);
    return;
  }

  if (AR_IsExportTool(baslik)) {
    // An empty std::function throws when called, hence the test before the call.
    if (const auto& aktar = PencereliAraclariniAl().aktar) aktar(baslik, report, dosyaAdi);
  }

  if (baslik == kYazdir && report.page().paperSize == rpt::Custom) {
    // A user-defined paper reaches the printer only through its settings: hand the page's paper
    // and margins over for this print.
    rpt::PrinterSettings& yazici = report.printer();
    const rpt::PageSettings& sayfa = report.page();
    // The custom paper code names no measurements, so height and width have to go with it.
    yazici.paperSize = sayfa.paperSize;
    yazici.paperHeight = sayfa.paperHeight;
    yazici.paperWidth = sayfa.paperWidth;
    yazici.margins = sayfa.margins;
  }

  // The collecting report has no page settings of its own and is recognised by the name its
  // constructor passes to rpt::Report; the two texts must stay the same.
  if (baslik == kKagitAyari && report.name() != QLatin1String("ArDigerListelerBos")) {
    if (const auto& ayarlar = PencereliAraclariniAl().sayfaAyarlari) ayarlar(report);
  }
}

void AR_SetPrintQuality(const QString& mode, rpt::Report& report) {
  const QString buyuk = INFRA::UpperTr(mode);
  if (buyuk == kNormal) report.printer().printQuality = -2;
  else if (buyuk == kKoyu) report.printer().printQuality = -4;
}

QString AR_SpecialFolderPath(QStandardPaths::StandardLocation folder) {
  // Qt may name a folder that does not exist yet, so its existence is tested before the path is
  // handed out.
  const QString yol = QStandardPaths::writableLocation(folder);
  if (yol.isEmpty() || !QFileInfo(yol).isDir()) return {};
  return QDir::cleanPath(yol);
}

// The comparison is exact, including the "&" and the letter case: "Word" is not an export tool.
bool AR_IsExportTool(const QString& caption) { return caption == kWord || caption == kExcel || caption == kPdf; }

PencereliAraclar& PencereliAraclariniAl() { return program().nesne<PencereliAraclar>(); }

void AR_Clean_Labels(rpt::Report& report, const QString& prefix) {
  for (int s = 0; s < report.sectionCount(); ++s) {
    const rpt::Section& bolum = report.section(s);
    for (int i = 0; i < bolum.count(); ++i) {
      rpt::Control& c = bolum.at(i);
      if (c.kind() == rpt::ControlKind::Line || c.kind() == rpt::ControlKind::Box) continue;
      // An empty prefix matches each name, so it would clear the texts of the whole layout.
      if (c.name().startsWith(prefix, Qt::CaseInsensitive)) c.text.clear();
    }
  }
}

QString StrPadRight(QString& text, int width, QChar pad) {
  // With "AB", width 5 and pad '.', three characters are added and both `text` and the result are
  // "AB...".
  if (text.size() < width) text += QString(width - text.size(), pad);
  return text;
}

}  // namespace Active_Report_Ayar
