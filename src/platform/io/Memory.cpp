#include "platform/io/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mvx::io {

void keepFreedMemory() {
#if defined(__GLIBC__)
  // A fixed mapping threshold also stops the allocator from moving the trim threshold itself.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

}  // namespace mvx::io
