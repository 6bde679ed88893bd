#pragma once
// Reading exported files back in tests: whole files and the parts of an .xlsx (a zip archive).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <zip.h>

namespace rpt::test {

inline QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray readZipEntry(const QString& zipPath, const char* name) {
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &err);
  if (!z) return {};
  QByteArray out;
  if (zip_file_t* f = zip_fopen(z, name, 0)) {
    char buf[65536];
    for (zip_int64_t n; (n = zip_fread(f, buf, sizeof buf)) > 0;) out.append(buf, int(n));
    zip_fclose(f);
  }
  zip_close(z);
  return out;
}

}  // namespace rpt::test
