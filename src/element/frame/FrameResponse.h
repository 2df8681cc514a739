#pragma once

#include <string_view>
#include <vector>

namespace velmora {

struct FrameLayout;

/// A row of a frame element's response table: a result, the words that ask for it and the labels
/// of its columns.
struct FrameResponse {
    enum Id {
        GlobalForce = 1,
        LocalForce,
        RayleighForce,
        BasicForce,
        BasicStiffness,
        BasicDeformation,
        PlasticDeformation,
        IntegrationPoints,
        IntegrationWeights,
        InflectionPoint,
        TangentDrift,
        CurvatureSensitivity,
        BasicDeformationSensitivity,
        SectionForceSensitivity,
        InfillWallCriterion,
        /// Can be asked for, but has no value.
        Unanswered,
    };
    using Names = std::vector<std::string_view>;

    // The rows whose words the classes share. Without labels they have their usual ones.
    static FrameResponse globalForce(const FrameLayout& layout);
    static FrameResponse localForce(const FrameLayout& layout);
    static FrameResponse localForce(Names labels);
    static FrameResponse basicForce(Names labels);
    static FrameResponse basicDeformation(Names labels);
    static FrameResponse plasticDeformation(Names labels);
    /// The rows that the force-based beams share in the plane, then `further`.
    static std::vector<FrameResponse> forceBasedInPlane(std::vector<FrameResponse> further);
    /// The rows that the beams with sections share in space, then `further`.
    static std::vector<FrameResponse> sectionedInSpace(std::vector<FrameResponse> further = {});

    Id id;
    Names words;
    Names labels = {};
};

} // namespace velmora
