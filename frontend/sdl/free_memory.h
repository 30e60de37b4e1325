// Handing memory back to the system once big buffers (a scene's rasters) are freed.
#pragma once

namespace mm::sdl {

// Returns the free pages the C library's allocator keeps to the system; costs a few
// milliseconds, so it is called when much was freed, not every frame.
void releaseFreedMemory();

}  // namespace mm::sdl
