// Keeping the memory of big, short-lived buffers (rasters, video frames) returnable.
#pragma once

namespace mm::sdl {

// Gives every block of a megabyte or more pages of its own, returned when freed. The
// allocator's own rule raises that bound to the largest block freed so far, and rasters
// made on other threads then stay in per-thread arenas: memory creeps up scene by scene.
void mapBigBuffersApart();

// Returns the free pages the C library's allocator keeps to the system; costs a few
// milliseconds, so it is called when much was freed, not every frame.
void releaseFreedMemory();

}  // namespace mm::sdl
