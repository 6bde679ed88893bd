#pragma once
// Golden files for report tests: compare a page-model dump with a reviewed text file.
//
// A missing or different golden file fails the comparison. With the environment variable
// MVX_UPDATE_GOLDEN=1 the file is written instead (new or replaced) and the comparison passes,
// so golden files are created only on request, never silently.

#include <QString>

namespace rpt {

struct GoldenResult {
  bool ok = false;
  QString message;  // why it failed: missing file, or the first differing line with both texts
};

GoldenResult compareGolden(const QString& actual, const QString& goldenPath);

}  // namespace rpt
