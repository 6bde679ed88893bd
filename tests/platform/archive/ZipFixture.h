#pragma once
// Archives made for the tests straight with libzip, including the kinds the program never writes
// (links, devices, encrypted entries, names with folders, lying headers).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>
#include <zip.h>

namespace mvx::test {

struct ZipMember {
  QByteArray name;
  QByteArray bytes;
  // Unix mode stored in the external attributes (0: none stored).
  unsigned mode = 0;
  bool encrypted = false;
  bool stored = false;  // no compression
};

// Writes the archive; returns false when libzip cannot make it so (an encryption it lacks).
inline bool makeZip(const QString& path, const std::vector<ZipMember>& members,
                    const QByteArray& comment = {}) {
  QFile::remove(path);
  int code = 0;
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &code);
  if (!z) throw std::runtime_error("cannot create test archive");
  for (const ZipMember& m : members) {
    // libzip keeps the buffer until zip_close: copy it into memory it frees. An empty member has
    // no buffer (libzip would not free one of length 0).
    void* copy = nullptr;
    if (!m.bytes.isEmpty()) {
      copy = malloc(std::size_t(m.bytes.size()));
      memcpy(copy, m.bytes.constData(), std::size_t(m.bytes.size()));
    }
    zip_source_t* s = zip_source_buffer(z, copy, zip_uint64_t(m.bytes.size()), copy ? 1 : 0);
    const zip_int64_t i = zip_file_add(z, m.name.constData(), s, ZIP_FL_ENC_UTF_8);
    if (i < 0) throw std::runtime_error(zip_strerror(z));
    zip_set_file_compression(z, zip_uint64_t(i), m.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    if (m.mode)
      zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(m.mode) << 16);
    if (m.encrypted && zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256, "gizli") != 0) {
      zip_discard(z);
      return false;
    }
  }
  if (!comment.isEmpty()) zip_set_archive_comment(z, comment.constData(), zip_uint16_t(comment.size()));
  if (zip_close(z) != 0) throw std::runtime_error(zip_strerror(z));
  return true;
}

inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write test file");
  f.write(bytes);
}

// Rewrites, in the local and the central headers, the inflated size of every entry.
inline void declareSize(const QString& path, quint32 size) {
  QByteArray b = fileBytes(path);
  const auto put = [&](qsizetype at) {
    for (int k = 0; k < 4; ++k) b[at + k] = char((size >> (8 * k)) & 0xff);
  };
  for (qsizetype i = 0; (i = b.indexOf("PK\x03\x04", i)) >= 0; i += 4) put(i + 22);
  for (qsizetype i = 0; (i = b.indexOf("PK\x01\x02", i)) >= 0; i += 4) put(i + 24);
  writeFileBytes(path, b);
}

}  // namespace mvx::test
