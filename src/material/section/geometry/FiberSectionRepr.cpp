/*
 * Prepares the storage of a section description and prints its counts.
 */
#include "material/section/geometry/FiberSectionRepr.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

FiberSectionRepr::FiberSectionRepr(int sectionTag) : SectionRepres(sectionTag) {
    constexpr int initialCapacity = 30;
    // Only reserves memory and sets no limit: the lists grow beyond it, and the printed "Maximum
    // Number" is the capacity at that moment.
    patches.reserve(initialCapacity);
    layers.reserve(initialCapacity);
}

void FiberSectionRepr::Print(VLM_Stream& stream, int) {
    stream << "\nSection representation type: Fiber Section";
    stream << "\nMaximum Number of patches: " << patches.capacity();
    stream << "\nMaximum Number of reinf. layers: " << layers.capacity();
    stream << "\nCurrent Number of patches: " << patches.size();
    stream << "\nCurrent Number of reinf. layers: " << layers.size();
}

} // namespace velmora
