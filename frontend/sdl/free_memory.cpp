/*
 * Thin wrappers over glibc's mallopt and malloc_trim, for memory of large buffers.
 */
#include "frontend/sdl/free_memory.h"

#include <malloc.h>

namespace mm::sdl {

void mapBigBuffersApart() { mallopt(M_MMAP_THRESHOLD, 1 << 20); }

void releaseFreedMemory() { malloc_trim(0); }

}  // namespace mm::sdl
