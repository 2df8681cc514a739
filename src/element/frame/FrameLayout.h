#pragma once

#include "material/section/SectionForceDeformation.h"

#include <span>

namespace velmora {

/// Where the quantities of bending in one plane of a member stand in its vectors.
struct BendingPlane {
    int momentI, momentJ;      ///< among the basic forces
    int reactionI, reactionJ;  ///< among the reactions of member loads
    int translation, rotation; ///< among the local DOFs of a node
    int momentCode, shearCode; ///< among the stress resultants of a section
    /// The slope of the deflection under a unit rotation.
    double sign;
};

/// All that tells a plane member from one in space. The axial quantity comes first in every
/// vector; the orders are those of `CrdTransf`.
struct FrameLayout {
    static constexpr int axial = 0;
    /// In space: the torque among the basic forces, and the twist among the DOFs of a node.
    static constexpr int torque = 5, twist = 3;
    static constexpr int largestNumBasic = 6, largestNumDOF = 12;

    int dimension;
    int numNodeDOF;
    int numBasic;
    int numReactions;
    /// Bending about local z, then in space about local y.
    std::span<const BendingPlane> planes;
    /// Of a plane member whose nodes warp: the warping forces at I and J among the basic forces,
    /// and the warping among the DOFs of a node; -1 without.
    int warpingI = -1, warpingJ = -1, warping = -1;

    bool inSpace() const { return dimension == 3; }
    bool hasWarping() const { return warping >= 0; }
    int numDOF() const { return 2 * numNodeDOF; }
};

inline constexpr BendingPlane planeBending[] = {
    {1, 2, 1, 2, 1, 2, SectionCode::Mz, SectionCode::Vy, 1},
};
inline constexpr BendingPlane spaceBending[] = {
    {1, 2, 1, 2, 1, 5, SectionCode::Mz, SectionCode::Vy, 1},
    {3, 4, 3, 4, 2, 4, SectionCode::My, SectionCode::Vz, -1},
};

/// With warping, each end moment is followed by the warping force at that end.
inline constexpr BendingPlane warpingPlaneBending[] = {
    {1, 3, 1, 2, 1, 2, SectionCode::Mz, SectionCode::Vy, 1},
};

inline constexpr FrameLayout planeFrame{2, 3, 3, 3, planeBending};
inline constexpr FrameLayout warpingPlaneFrame{2, 4, 5, 3, warpingPlaneBending, 2, 4, 3};
inline constexpr FrameLayout spaceFrame{3, 6, 6, 5, spaceBending};

} // namespace velmora
