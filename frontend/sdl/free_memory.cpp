#include "frontend/sdl/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mm::sdl {

void mapBigBuffersApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace mm::sdl
