#pragma once
// Writing a whole buffer to a POSIX file descriptor. Header only: the archive layer, which does
// not link the file layer, writes its work files the same way.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace mvx::io {

// Writes all `n` bytes of `data` to `fd`, going on after an interrupted or partial write. False
// on a failure, errno telling why.
inline bool writeFully(int fd, const char* data, std::int64_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, std::size_t(n));
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= w;
  }
  return true;
}

}  // namespace mvx::io
