// How the program's heap gives memory back. KeepHeapCompact is called once, at the start, before the large
// buffers come.
#pragma once

namespace hall {

// Large blocks (decoded pictures, pages of glyphs, the software GL's buffers) come from the system and go
// back to it when freed, rather than leaving holes in the heap that its resident memory keeps; and the
// threads share a few arenas, rather than each keeping one.
void KeepHeapCompact();

// Gives the free pages inside the heap back to the system, as after a peak of loading.
void ReturnFreeHeap();

}  // namespace hall
