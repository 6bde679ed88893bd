// Printing the page model on a printer: the one place that needs print support.

#include "platform/report/viewer/ReportViewer.h"

#include "platform/report/Export.h"
#include "platform/report/Painter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace rpt {

bool printDocument(const Document& document, QPrinter& printer, int printQuality, QString* error) {
  if (document.count() == 0) {
    if (error) *error = QStringLiteral("Raporda yazdırılacak sayfa yok.");
    return false;
  }
  if (printer.outputFormat() == QPrinter::NativeFormat) printer.setResolution(printQuality == -4 ? 600 : 300);
  printer.setFullPage(true);
  printer.setPageLayout(pageLayoutOf(document.page(0)));
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error) *error = QStringLiteral("Yazıcıya gönderilemedi.");
    return false;
  }
  for (int i = 0; i < document.count(); ++i) {
    if (i > 0) {
      printer.setPageLayout(pageLayoutOf(document.page(i)));
      printer.newPage();
    }
    paintPage(painter, document.page(i), printer.resolution() / double(kTwipsPerInch));
  }
  painter.end();
  return true;
}

}  // namespace rpt
