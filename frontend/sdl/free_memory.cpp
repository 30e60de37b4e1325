#include "frontend/sdl/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mm::sdl {

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace mm::sdl
