#pragma once

#include "interpreter/section/SectionType.h"
#include "material/section/geometry/FiberSectionRepr.h"

#include <functional>

namespace velmora {

/// A `section` command whose fibers a script describes, with `patch`, `layer`, `fiber` and
/// `Hfiber`. While the object lives, those commands add to its representation. The representation
/// stays in the model builder only if the section is built, so that a corrected command can use the
/// same tag.
class FiberBlock {
public:
    enum class Materials { Uniaxial, ND };

    /// Reads the tag, and the option "-GJ" if it follows.
    FiberBlock(Arguments& args, Materials materials);
    ~FiberBlock();
    FiberBlock(const FiberBlock&) = delete;
    FiberBlock& operator=(const FiberBlock&) = delete;

    /// The block that is open; without one, fails with a message that names `subcommand`.
    static FiberBlock& current(const Arguments& args, const char* subcommand);

    /// Evaluates the next word as the script, then registers the section that `build` makes.
    void run(const std::function<SectionPtr()>& build);

    int getTag() const { return tag; }
    FiberSectionRepr& representation() const;

    /// A fiber for the model's number of dimensions, which must be 2 or 3. When the material does
    /// not exist, fails with "WARNING invalid " + `materialName` + " ID for patch".
    std::unique_ptr<Fiber> makeFiber(int fiberTag, Materials kind, int materialTag,
                                     const FiberPlace& place, const char* materialName) const;
    /// The single fibers, then one for each cell of the patches and each bar of the layers.
    FiberSectionRepr::FiberList gatherFibers(const char* materialName,
                                             bool reportsNegativeAreas = false) const;
    /// The uniaxial section of a spatial model, with the block's torsion.
    SectionPtr makeSpatialSection(Fibers fibers) const;

    const Materials materials;

private:
    Arguments& args;
    int tag;
    std::optional<double> GJ;
    FiberBlock* enclosing;
    bool isBuilt = false;
};

} // namespace velmora
