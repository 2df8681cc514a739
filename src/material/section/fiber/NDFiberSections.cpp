/*
 * The three concrete sections each choose a kinematics, a class tag and a printed name for the
 * shared template, which integrates the fibers. What they add concerns the deformation: the planar
 * one clears it on a restart, and the warping one keeps a committed copy that commits, reverts and
 * transfers hold in step with the trial value.
 */
#include "material/section/fiber/NDFiberSections.h"

#include "core/channel/Transfer.h"

namespace velmora {

NDFiberSection2d::NDFiberSection2d(int tag, Fibers givenFibers, double alpha)
    : NDFiberSection(tag, classTag, "NDFiberSection2d", givenFibers, alpha) {}

// Builds the section without fibers first, because the layout can only be filled once the base
// exists.
NDFiberSection2d::NDFiberSection2d(int tag, std::span<const NDMaterial* const> materials,
                                   const SectionIntegration& layout, double alpha)
    : NDFiberSection2d(tag, {}, alpha) {
    layOutMaterials(materials, layout);
}

int NDFiberSection2d::revertToStart() {
    deformation.Zero();
    return NDFiberSection::revertToStart();
}

std::unique_ptr<SectionForceDeformation> NDFiberSection2d::getCopy() const {
    return std::make_unique<NDFiberSection2d>(*this);
}

NDFiberSection3d::NDFiberSection3d(int tag, Fibers givenFibers, double alpha)
    : NDFiberSection(tag, classTag, "NDFiberSection3d", givenFibers, alpha) {}

std::unique_ptr<SectionForceDeformation> NDFiberSection3d::getCopy() const {
    return std::make_unique<NDFiberSection3d>(*this);
}

NDFiberSectionWarping2d::NDFiberSectionWarping2d(int tag, Fibers givenFibers, double alpha)
    : NDFiberSection(tag, classTag, "NDFiberSectionWarping2d", givenFibers, alpha),
      committedDeformation(getOrder()) {}

NDFiberSectionWarping2d::NDFiberSectionWarping2d(int tag,
                                                 std::span<const NDMaterial* const> materials,
                                                 const SectionIntegration& layout, double alpha)
    : NDFiberSectionWarping2d(tag, {}, alpha) {
    layOutMaterials(materials, layout);
}

int NDFiberSectionWarping2d::commitState() {
    committedDeformation = deformation;
    return NDFiberSection::commitState();
}

// Restores the trial deformation before the base class reverts, so the two agree when its part
// begins.
int NDFiberSectionWarping2d::revertToLastCommit() {
    deformation = committedDeformation;
    return NDFiberSection::revertToLastCommit();
}

std::unique_ptr<SectionForceDeformation> NDFiberSectionWarping2d::getCopy() const {
    return std::make_unique<NDFiberSectionWarping2d>(*this);
}

int NDFiberSectionWarping2d::transferRecords(Transfer& io) {
    if (const int result = NDFiberSection::transferRecords(io); result < 0)
        return result;
    // The base records go first on both sides, so sender and receiver meet this vector at the same
    // point.
    if (io.vector(getDbTag(), committedDeformation) < 0)
        return failRecord(io);
    // A received section starts with its trial deformation equal to the committed one; sending
    // leaves the trial value alone.
    if (io.receiving())
        deformation = committedDeformation;
    return 0;
}

} // namespace velmora
