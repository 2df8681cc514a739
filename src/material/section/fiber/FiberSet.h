#pragma once

#include "material/OwnedCopy.h"
#include "material/nd/NDMaterial.h"
#include "material/section/fiber/single/Fiber.h"
#include "material/section/layout/SectionIntegration.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <optional>
#include <vector>

namespace velmora {

struct MemberKey;

enum class SectionSpace { Planar, Spatial };

/// The fibers of one section, side by side in memory, each with a `UniaxialMaterial` or an
/// `NDMaterial` of its own: their centroid, their look-up, their parameters and their records.
///
/// The places are either given, or follow a layout whenever its dimensions change; the centroid
/// then stays where it was. In a planar set every z is 0.
template <class FiberMaterial>
class FiberSet {
public:
    struct Entry : FiberPlace {
        OwnedCopy<FiberMaterial> material;
    };

    /// A fiber that a request names, and the words that are left for its material.
    struct Choice {
        const Entry* fiber = nullptr;
        Words words = {};
    };

    /// The derivatives of the heights and areas with respect to the active parameter.
    struct Derivatives {
        std::span<const double> y;
        std::span<const double> area;
    };

    /// How the owner words a record that failed; the texts follow its name.
    struct Wording {
        const char* name;
        const char* headerNotReceived = "::recvSelf - failed to recv ID data\n";
        const char* fibersNotReceived = "::recvSelf - failed to recv material data\n";
    };

    explicit FiberSet(SectionSpace space) : space(space) {}
    FiberSet(const FiberSet& other);
    FiberSet& operator=(const FiberSet&) = delete;

    /// False, adding nothing, when the fiber's material cannot be copied.
    bool add(const Fiber& fiber);
    /// Fills an empty set from a layout, with a material for each of its fibers.
    void layOut(const SectionIntegration& layout,
                std::vector<std::unique_ptr<FiberMaterial>> materials);

    std::span<const Entry> all() const {
        if (layout && layout->getRevision() != layoutRevision) [[unlikely]]
            followLayout();
        return entries;
    }
    int size() const { return static_cast<int>(entries.size()); }
    bool isSpatial() const { return space == SectionSpace::Spatial; }
    /// Valid until the next call on any set.
    Derivatives derivatives() const;
    /// Whether the places follow a layout; without one, they have no derivatives.
    bool followsLayout() const { return static_cast<bool>(layout); }

    /// The sum of the materials' results.
    int applyToAll(int (FiberMaterial::*operation)());

    /// The first of the fibers nearest to the point, of one material if that is given; or null.
    const Entry* nearest(double y, double z, std::optional<int> materialTag) const;
    /// Reads "fiber index ...", "fiber y z word" or "fiber y z matTag ...", told apart by length.
    Choice choose(Words words) const;
    /// The response of the chosen fiber's material. Its height is described times `ySign`.
    std::unique_ptr<Response> setFiberResponse(Words words, VLM_Stream& output,
                                               double ySign = 1) const;
    /// Opens the element "FiberOutput".
    static void beginFiberOutput(VLM_Stream& output, const FiberPlace& place);

    /// Offers the words to the materials, of one tag if that is given; the last answer that is not
    /// a refusal, or else -1.
    int offerToMaterials(Words words, Parameter& parameter, std::optional<int> tag = {}) const;
    int offerToLayout(Words words, Parameter& parameter) const;

    /// The records of the owner with this tag: an `ID` of 3, one of 2n, and a `Vector` of 2n + 4 in
    /// a planar set or 3n + 4 in a spatial one.
    int transfer(Transfer& io, int dbTag, int& tag, const Wording& wording);

    /// Where the section's axis pierces it: the area centroid, unless the owner has moved it.
    double yBar = 0;
    double zBar = 0;

private:
    void followLayout() const;
    void addToCentroid(const FiberPlace& place);
    int transferPlaces(Transfer& io, int dbTag, MemberKey& layoutKey);

    SectionSpace space;
    mutable std::vector<Entry> entries;
    OwnedCopy<SectionIntegration> layout;
    mutable std::optional<unsigned> layoutRevision; ///< the one that the places are those of
    FiberPlace moments;                             ///< Σ A y, Σ A z and Σ A
};

extern template class FiberSet<UniaxialMaterial>;
extern template class FiberSet<NDMaterial>;

} // namespace velmora
