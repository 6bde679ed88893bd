#pragma once
// Writers of the page model to files. Each returns false and puts a Turkish message into *error
// when the file cannot be written; no writer asks anything. Printing lives in the viewer library
// (platform/report/viewer/ReportViewer.h), so this library needs no print support.

#include "platform/report/PageModel.h"

#include <functional>
#include <vector>

class QPageLayout;

namespace rpt {

// PDF through QPdfWriter: vector text with the fonts embedded, each page on its own paper.
bool exportPdf(const Document& document, const QString& path, QString* error = nullptr,
               const QString& title = {});
// Spreadsheet (.xlsx): one sheet, the pages one under the other; texts go into a column grid
// derived from their x positions and into rows by their y positions; texts in the regional
// number form ("1.234,56", "-12,5", "27") become numbers.
bool exportSpreadsheet(const Document& document, const QString& path, QString* error = nullptr);
// Word-processor document (RTF): every page a section of its own paper, every text a frame
// positioned on the page, rules as drawing objects.
bool exportRtf(const Document& document, const QString& path, QString* error = nullptr);

// The page's paper as a page layout: portrait size plus orientation, no margins (the page model
// is measured from the paper's corner). For the PDF writer and the printer.
QPageLayout pageLayoutOf(const Page& page);

// The export formats the program offers, in one place.
struct ExportFormat {
  QString id;         // "pdf", "xlsx", "rtf"
  QString extension;  // without the dot
  QString filter;     // for a save dialog
  std::function<bool(const Document&, const QString&, QString*)> write;
};
const std::vector<ExportFormat>& exportFormats();

}  // namespace rpt
