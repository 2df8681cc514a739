#pragma once

namespace velmora {

/// Lays the heap in huge pages where the system offers them, once for the process. A model is
/// mostly small objects (nodes, elements, a material for each point), which the allocator takes
/// from the heap as they come; touched first a small page at a time, they cost about as much to
/// map as to make. The heap grows in stretches of a quarter of a gigabyte, of which only what is
/// touched is resident, and keeps a stretch free when objects are freed, for the next model.
/// Arrays up to 32 MB, which the allocator would take from the heap too after the first such
/// array had been freed, come from the heap from the start.
void placeHeapInHugePages();

} // namespace velmora
