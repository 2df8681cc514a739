/*
 * Holds what the fiber sections share whatever their fiber material: taking in fibers, reverting,
 * routing parameters, printing and transfer. The fiber set does the work on the materials, and the
 * derived section supplies sumFibers(), which turns their state into force and tangent. Reverting
 * and receiving change the materials behind the section's back, so both end in a new sum.
 */
#include "material/section/fiber/FiberSection.h"

#include "core/channel/Transfer.h"
#include "material/Members.h"

namespace velmora {

template <class FiberMaterial>
FiberSection<FiberMaterial>::FiberSection(int tag, int classTag, const char* classType,
                                          const ID& codes, SectionSpace space, Fibers givenFibers)
    : SectionForceDeformation(tag, classTag), fibers(space), deformation(codes.Size()),
      force(codes.Size()), tangent(codes.Size(), codes.Size()), classType(classType), codes(codes) {
    // The forces are not summed here: sumFibers() is pure virtual in this class and cannot be
    // called from its constructor.
    for (const auto& fiber : givenFibers)
        if (!fibers.add(*fiber))
            failToCopyMaterial();
}

template <class FiberMaterial>
void FiberSection<FiberMaterial>::failToCopyMaterial() const {
    fatalError(classType, "::", classType, " -- failed to get copy of a Material\n");
}

template <class FiberMaterial>
void FiberSection<FiberMaterial>::layOut(const SectionIntegration& layout,
                                         std::vector<std::unique_ptr<FiberMaterial>> materials) {
    // The check comes before the move, so no null material reaches the fiber set.
    if (std::find(materials.begin(), materials.end(), nullptr) != materials.end())
        failToCopyMaterial();
    fibers.layOut(layout, std::move(materials));
}

template <class FiberMaterial>
int FiberSection<FiberMaterial>::addFiber(const Fiber& fiber) {
    if (!fibers.add(fiber))
        return fail(-1, classType, "::addFiber -- failed to get copy of a Material\n");
    return 0;
}

template <class FiberMaterial>
int FiberSection<FiberMaterial>::revert(int (FiberMaterial::*operation)()) {
    // The sum is made even when a material reports a failure, so force and tangent match the
    // materials as they now are. The deformation stays that of the last trial.
    const int result = fibers.applyToAll(operation);
    sumFibers();
    return result;
}

template <class FiberMaterial>
int FiberSection<FiberMaterial>::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    // In "material 3 E" the 3 is the material tag and "E" goes on to the materials. Fewer than
    // three words give 0, a tag that is no number gives -1.
    if (mentions(words[0], "material")) {
        if (words.size() < 3)
            return 0;
        const std::optional<int> materialTag = toInt(words[1]);
        if (!materialTag)
            return -1;
        return fibers.offerToMaterials(words.subspan(2), parameter, materialTag);
    }
    if (mentions(words[0], "integration"))
        return fibers.offerToLayout(words.subspan(1), parameter);
    const int result = fibers.offerToMaterials(words, parameter);
    return lastAccepted(result, fibers.offerToLayout(words, parameter));
}

template <class FiberMaterial>
void FiberSection<FiberMaterial>::printHeading(VLM_Stream& stream, const char* name) const {
    stream << "\n" << name << ", tag: " << getTag() << "\n";
    stream << "\tSection code: " << codes;
    stream << "\tNumber of Fibers: " << fibers.size() << "\n";
}

template <class FiberMaterial>
void FiberSection<FiberMaterial>::printFibers(VLM_Stream& stream, int flag, const char* before,
                                              const char* between, const char* after) const {
    if (flag != 1)
        return;
    for (const auto& fiber : fibers.all()) {
        stream << "\nLocation " << before << fiber.y;
        if (fibers.isSpatial())
            stream << between << fiber.z;
        stream << after << "\nArea = " << fiber.area << "\n";
        fiber.material->Print(stream, flag);
    }
}

template <class FiberMaterial>
int FiberSection<FiberMaterial>::transferRecords(Transfer& io) {
    return fibers.transfer(io, getDbTag(), tagField(), {classType});
}

template <class FiberMaterial>
int FiberSection<FiberMaterial>::transfer(Transfer& io) {
    // A failed transfer returns before the sum and leaves force and tangent as they were.
    if (const int result = transferRecords(io); result < 0)
        return result;
    if (io.receiving())
        sumFibers();
    return 0;
}

// The member definitions stand in this source file, so a further fiber material needs a line here
// and an extern one in the header.
template class FiberSection<UniaxialMaterial>;
template class FiberSection<NDMaterial>;

} // namespace velmora
