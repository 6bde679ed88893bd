#pragma once
// A person grid of the SGK screen written by hand, row by row with the columns named, for the tests
// of what reads it (the files, the document); and the comparison of a file's bytes with a reviewed
// golden file (MVX_UPDATE_GOLDEN=1 writes it instead).

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>

#include "declarations/SgkListesi.h"
#include "platform/grid/Sheet.h"

namespace mvx::test {

inline void sgkSatiri(mvx::grid::Sheet& g, const QMap<int, QString>& hucreler) {
  const int r = g.appendRow();
  for (auto it = hucreler.begin(); it != hucreler.end(); ++it) g.setText(r, it.key(), it.value());
}

inline ::testing::AssertionResult altinDosyaylaAyni(const QByteArray& bytes, const QString& ad) {
  const QString yol = QStringLiteral(MVX_BILDIRGE_TEST_KLASORU "/golden/") + ad;
  if (qEnvironmentVariable("MVX_UPDATE_GOLDEN") == u"1") {
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly)) return ::testing::AssertionFailure() << "cannot write " << yol.toStdString();
    f.write(bytes);
    return ::testing::AssertionSuccess();
  }
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "no golden file " << yol.toStdString();
  const QByteArray beklenen = f.readAll();
  if (beklenen == bytes) return ::testing::AssertionSuccess();
  qsizetype i = 0;
  while (i < bytes.size() && i < beklenen.size() && bytes[i] == beklenen[i]) ++i;
  return ::testing::AssertionFailure() << ad.toStdString() << " differs at byte " << i << ": got \""
                                       << bytes.mid(std::max<qsizetype>(0, i - 40), 80).toStdString() << "\", expected \""
                                       << beklenen.mid(std::max<qsizetype>(0, i - 40), 80).toStdString() << "\"";
}

}  // namespace mvx::test
