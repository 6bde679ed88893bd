#include "platform/report/Export.h"
#include "platform/report/Painter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace rpt {

namespace {

// The page's paper as a page layout: portrait size plus orientation, no margins (the page model
// is measured from the paper's corner).
QPageLayout layoutOf(const Page& page) {
  const QSize portrait = page.orientation == Orientation::Landscape ? page.size.transposed() : page.size;
  const QPageSize size(QSizeF(portrait.width() / double(kTwipsPerPoint), portrait.height() / double(kTwipsPerPoint)),
                       QPageSize::Point, QString(), QPageSize::FuzzyMatch);
  return QPageLayout(size, page.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

bool noPages(const Document& document, QString* error) {
  if (document.count() > 0) return false;
  if (error) *error = QStringLiteral("Raporda aktarılacak sayfa yok.");
  return true;
}

}  // namespace

bool exportPdf(const Document& document, const QString& path, QString* error, const QString& title) {
  if (noPages(document, error)) return false;
  QPdfWriter writer(path);
  writer.setResolution(kTwipsPerInch);  // one device unit per twip
  writer.setCreator(QCoreApplication::applicationName());
  writer.setTitle(title);
  writer.setPageLayout(layoutOf(document.page(0)));
  QPainter painter;
  if (!painter.begin(&writer)) {
    if (error) *error = QStringLiteral("%1 dosyası yazılamadı.").arg(path);
    return false;
  }
  for (int i = 0; i < document.count(); ++i) {
    if (i > 0) {
      writer.setPageLayout(layoutOf(document.page(i)));
      writer.newPage();
    }
    paintPage(painter, document.page(i), 1.0);
  }
  if (!painter.end()) {
    if (error) *error = QStringLiteral("%1 dosyası yazılamadı.").arg(path);
    return false;
  }
  return true;
}

bool printDocument(const Document& document, QPrinter& printer, int printQuality, QString* error) {
  if (noPages(document, error)) return false;
  if (printer.outputFormat() == QPrinter::NativeFormat) printer.setResolution(printQuality == -4 ? 600 : 300);
  printer.setFullPage(true);
  printer.setPageLayout(layoutOf(document.page(0)));
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error) *error = QStringLiteral("Yazıcıya gönderilemedi.");
    return false;
  }
  for (int i = 0; i < document.count(); ++i) {
    if (i > 0) {
      printer.setPageLayout(layoutOf(document.page(i)));
      printer.newPage();
    }
    paintPage(painter, document.page(i), printer.resolution() / double(kTwipsPerInch));
  }
  painter.end();
  return true;
}

const std::vector<ExportFormat>& exportFormats() {
  static const std::vector<ExportFormat> formats = {
      {QStringLiteral("pdf"), QStringLiteral("pdf"), QStringLiteral("Pdf (*.pdf)"),
       [](const Document& d, const QString& p, QString* e) { return exportPdf(d, p, e); }},
      {QStringLiteral("xlsx"), QStringLiteral("xlsx"), QStringLiteral("Excel (*.xlsx)"), exportSpreadsheet},
      {QStringLiteral("rtf"), QStringLiteral("rtf"), QStringLiteral("Word (*.rtf)"), exportRtf},
  };
  return formats;
}

}  // namespace rpt
