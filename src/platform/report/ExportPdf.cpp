#include "platform/report/Export.h"
#include "platform/report/Painter.h"

#include "platform/io/FileSystem.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace rpt {

QPageLayout pageLayoutOf(const Page& page) {
  const QSize portrait = page.orientation == Orientation::Landscape ? page.size.transposed() : page.size;
  const QPageSize size(QSizeF(portrait.width() / double(kTwipsPerPoint), portrait.height() / double(kTwipsPerPoint)),
                       QPageSize::Point, QString(), QPageSize::FuzzyMatch);
  return QPageLayout(size, page.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

namespace {

// A text as a PDF string: UTF-16BE with its byte-order mark, in hex.
QByteArray pdfText(const QString& text) {
  QByteArray hex = "<FEFF";
  for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
  return hex + '>';
}

// The document's table of contents as the PDF's bookmarks: an incremental update appended to the
// file Qt wrote (new outline objects, the catalog again with /Outlines, an xref section and a
// trailer pointing back to the first). Empty when there are no entries or the file is not laid out
// as expected (the bookmarks are then left out; the pages are whole all the same).
QByteArray outlineUpdate(const QByteArray& pdf, const Document& document) {
  if (document.toc().empty()) return {};
  static const QRegularExpression catalogRe(QStringLiteral("(\\d+) 0 obj\\s*<<\\s*/Type /Catalog\\s*/Pages (\\d+) 0 R"));
  static const QRegularExpression trailerRe(
      QStringLiteral("trailer\\s*<<\\s*/Size (\\d+)\\s*/Info (\\d+) 0 R\\s*/Root (\\d+) 0 R\\s*>>\\s*startxref\\s*(\\d+)"));
  const QString text = QString::fromLatin1(pdf);
  const auto catalog = catalogRe.match(text);
  QRegularExpressionMatch trailer;
  for (auto it = trailerRe.globalMatch(text); it.hasNext();) trailer = it.next();
  if (!catalog.hasMatch() || !trailer.hasMatch()) return {};
  const QString pagesId = catalog.captured(2);
  const QRegularExpression kidsRe(pagesId + QStringLiteral(" 0 obj\\s*<<\\s*/Type /Pages\\s*/Kids\\s*\\[([^\\]]*)\\]"));
  const auto kids = kidsRe.match(text);
  if (!kids.hasMatch()) return {};
  QList<int> pages;
  static const QRegularExpression refRe(QStringLiteral("(\\d+) 0 R"));
  for (auto it = refRe.globalMatch(kids.captured(1)); it.hasNext();) pages << it.next().captured(1).toInt();
  if (pages.size() != document.count()) return {};

  const int size = trailer.captured(1).toInt();
  const int root = trailer.captured(3).toInt();
  const int outlines = size;
  const int n = int(document.toc().size());
  QByteArray out = "\n";
  QList<std::pair<int, qint64>> offsets;  // object, offset
  const auto object = [&](int id, const QByteArray& body) {
    offsets.append({id, qint64(pdf.size() + out.size())});
    out += QByteArray::number(id) + " 0 obj\n" + body + "\nendobj\n";
  };
  object(outlines, "<<\n/Type /Outlines\n/First " + QByteArray::number(outlines + 1) + " 0 R\n/Last " +
                       QByteArray::number(outlines + n) + " 0 R\n/Count " + QByteArray::number(n) + "\n>>");
  for (int i = 0; i < n; ++i) {
    const Document::TocEntry& e = document.toc()[size_t(i)];
    const int page = pages.value(std::clamp(e.page, 0, int(pages.size()) - 1));
    QByteArray body = "<<\n/Title " + pdfText(e.text) + "\n/Parent " + QByteArray::number(outlines) + " 0 R\n";
    if (i > 0) body += "/Prev " + QByteArray::number(outlines + i) + " 0 R\n";
    if (i + 1 < n) body += "/Next " + QByteArray::number(outlines + i + 2) + " 0 R\n";
    body += "/Dest [" + QByteArray::number(page) + " 0 R /Fit]\n>>";
    object(outlines + 1 + i, body);
  }
  object(root, "<<\n/Type /Catalog\n/Pages " + pagesId.toLatin1() + " 0 R\n/Outlines " + QByteArray::number(outlines) +
                   " 0 R\n/PageMode /UseOutlines\n>>");
  const qint64 xref = pdf.size() + out.size();
  out += "xref\n";
  std::sort(offsets.begin(), offsets.end());
  for (const auto& [id, offset] : offsets)
    out += QByteArray::number(id) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  out += "trailer\n<<\n/Size " + QByteArray::number(outlines + n + 1) + "\n/Info " + trailer.captured(2).toLatin1() +
         " 0 R\n/Root " + QByteArray::number(root) + " 0 R\n/Prev " + trailer.captured(4).toLatin1() + "\n>>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return out;
}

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
  // Laid out in memory (the table of contents added as bookmarks), then written under a temporary
  // name beside the file, which it replaces whole once complete.
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kTwipsPerInch);  // one device unit per twip
    writer.setCreator(QCoreApplication::applicationName());
    writer.setTitle(title);
    writer.setPageLayout(pageLayoutOf(document.page(0)));
    QPainter painter;
    if (!painter.begin(&writer)) return fail(QStringLiteral("PDF oluşturulamadı."));
    for (int i = 0; i < document.count(); ++i) {
      if (i > 0) {
        writer.setPageLayout(pageLayoutOf(document.page(i)));
        writer.newPage();
      }
      paintPage(painter, document.page(i), 1.0);
    }
    if (!painter.end()) return fail(QStringLiteral("PDF oluşturulamadı."));
  }
  pdf += outlineUpdate(pdf, document);
  // Written as every file of the program is: a new file beside the name, written through its own
  // descriptor and renamed over the name. A link, FIFO or device at the name is refused; one put
  // there while the file is written is replaced, never written through.
  return mvx::io::writeFileInParts(
      path,
      [&](const mvx::io::ContentSink& write) {
        const qsizetype half = pdf.size() / 2;
        if (!write(pdf.constData(), half)) return false;
        mvx::io::tellWriteObserver(mvx::io::WriteStage::Partial, path);
        return write(pdf.constData() + half, pdf.size() - half);
      },
      error);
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
