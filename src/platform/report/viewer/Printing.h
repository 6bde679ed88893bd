#pragma once
// Printing a finished document on a printer.

#include <QString>

#include "platform/report/PageModel.h"

class QPrinter;

namespace rpt {

// Prints every page on the printer, switching paper and orientation per page. The printer's
// resolution follows printQuality (-4 high, else normal).
bool printDocument(const Document& document, QPrinter& printer, int printQuality = -2, QString* error = nullptr);

}  // namespace rpt
