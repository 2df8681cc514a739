/*
 * Supplies the response table and the drawing of the plane elastic beam; construction is passed on
 * to the base with the class's `kind`. Drawing takes basic forces or deformations according to the
 * words in `modes` and shows them along the axis, at the ends, or both.
 */
#include "element/frame/elastic/ElasticBeam2d.h"

namespace velmora {

ElasticBeam2d::ElasticBeam2d() : PlaneElasticFrame(kind) {}

ElasticBeam2d::ElasticBeam2d(int tag, const Member& member, const Parameters& parameters,
                             const CrdTransf& transformation)
    : PlaneElasticFrame(tag, kind, member, parameters, transformation) {}

// The rows are static because the span only refers to them: they are built at the first call and
// shared by all objects of the class.
std::span<const FrameResponse> ElasticBeam2d::responses() const {
    static const FrameResponse::Names deformations{"eps", "theta1", "theta2"};
    static const FrameResponse rows[] = {
        FrameResponse::globalForce(planeFrame),
        FrameResponse::localForce(planeFrame),
        FrameResponse::basicForce({"N", "M_1", "M_2"}),
        FrameResponse::basicDeformation(deformations),
        {FrameResponse::BasicDeformation, {"deformatons", "basicDeformations"}, deformations},
    };
    return rows;
}

int ElasticBeam2d::displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) {
    constexpr double markInset = 0.05;
    const Ends ends = displayedEnds(displayMode, fact);
    // A display mode of 0 draws no plain axis; a positive one does so only when no words ask for
    // values.
    const bool drawsPlainAxis = displayMode < 0 || (displayMode > 0 && modes.empty());
    int result = drawsPlainAxis ? drawAxis(renderer, ends, 0, 0) : 0;

    for (int index = 0; index < std::ssize(modes); ++index) {
        const std::string_view mode = modes[index];
        // Starts as zeros, which is what `plasticDeformations` draws, since this branch assigns
        // nothing for it.
        BasicVector values(layout.numBasic);
        if (isOneOf(mode, "axialForce", "endMoments", "localForces"))
            values = basicForces();
        else if (isOneOf(mode, "axialDeformation", "endRotations", "localDeformations"))
            values = crdTransf->getBasicTrialDisp();
        else if (mode != "plasticDeformations")
            continue;
        // The axial words draw just the axis and the end words just the marks; the remaining
        // accepted words draw both. An unknown word is skipped, yet still counts in `index`.
        if (!isOneOf(mode, "axialForce", "axialDeformation"))
            result += drawEndMarks(renderer, ends, markInset, values, index);
        if (!isOneOf(mode, "endMoments", "endRotations"))
            result += drawAxis(renderer, ends, values(FrameLayout::axial), index);
    }
    return result;
}

} // namespace velmora
