#include "platform/report/Export.h"
#include "platform/report/Painter.h"

#include "platform/io/FileSystem.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace rpt {

QPageLayout pageLayoutOf(const Page& page) {
  const QSize portrait = page.orientation == Orientation::Landscape ? page.size.transposed() : page.size;
  const QPageSize size(QSizeF(portrait.width() / double(kTwipsPerPoint), portrait.height() / double(kTwipsPerPoint)),
                       QPageSize::Point, QString(), QPageSize::FuzzyMatch);
  return QPageLayout(size, page.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

namespace {

bool noPages(const Document& document, QString* error) {
  if (document.count() > 0) return false;
  if (error) *error = QStringLiteral("Raporda aktarılacak sayfa yok.");
  return true;
}

}  // namespace

bool exportPdf(const Document& document, const QString& path, QString* error, const QString& title) {
  if (noPages(document, error)) return false;
  const auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("%1 dosyası yazılamadı: %2").arg(path, why);
    return false;
  };
  // Written under a temporary name beside the file, which it replaces whole once complete.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  {
    QPdfWriter writer(&file);
    writer.setResolution(kTwipsPerInch);  // one device unit per twip
    writer.setCreator(QCoreApplication::applicationName());
    writer.setTitle(title);
    writer.setPageLayout(pageLayoutOf(document.page(0)));
    QPainter painter;
    if (!painter.begin(&writer)) return fail(file.errorString());
    for (int i = 0; i < document.count(); ++i) {
      if (i > 0) {
        writer.setPageLayout(pageLayoutOf(document.page(i)));
        writer.newPage();
      }
      paintPage(painter, document.page(i), 1.0);
      if (i == 0) mvx::io::tellWriteObserver(mvx::io::WriteStage::Partial, path);
    }
    if (!painter.end()) return fail(file.errorString());
  }
  if (!file.flush()) return fail(file.errorString());
  mvx::io::tellWriteObserver(mvx::io::WriteStage::Complete, path);
  if (!file.commit()) return fail(file.errorString());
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
