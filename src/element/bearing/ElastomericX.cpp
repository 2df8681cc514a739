/*
 * Sets up a laminated bearing without heating and defines its record, leaving the mechanics to
 * LaminatedRubberBearing. The constructor and transfer() pass the same shape factor, unheated
 * strength and tolerance, so a received bearing derives its values by the same rules as a new one.
 */
#include "element/bearing/ElastomericX.h"

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "ElastomericX",
                                      .dimension = 3,
                                      .setUp = BearingFrame::Variant::SetUp::Silent,
                                      .pDeltaInTangent = false,
                                      .orientationWords = "the six orientation numbers after n"};
constexpr auto shapeFactor = LaminatedPad::ShapeFactor::Annulus;
constexpr double tolerance = 1e-12;

// The remaining share alpha of Fy is left out of this strength: Fy = 100 and alpha = 0.1 give 90.
double unheatedStrength(const LaminatedRubberBearing::Parameters& parameters) {
    return (1 - parameters.alpha) * parameters.Fy;
}

} // namespace

ElastomericX::ElastomericX() : LaminatedRubberBearing(classTag, frame) {}

ElastomericX::ElastomericX(int tag, const Parameters& parameters, Geometry geometry)
    : LaminatedRubberBearing(tag, classTag, frame, parameters, shapeFactor,
                             unheatedStrength(parameters), tolerance, std::move(geometry)) {}

const Vector& ElastomericX::getResistingForce() const {
    Vector& force = resistingForce();
    // The load is taken off only when its size matches that of the force vector.
    if (appliedLoad.Size() == force.Size())
        force -= appliedLoad;
    return force;
}

int ElastomericX::transfer(Transfer& io) {
    auto& p = parameters;
    auto& d = p.pad;
    std::array<int, 2> sizes{x.Size(), y.Size()};
    // The derived values lead, as they always have; the properties they come from and the
    // committed state follow.
    if (io.vector(getDbTag(), tagField(), double{k0}, double{initial.qYield}, double{initial.ke},
                  double{pad.Kv0}, p.kc, p.PhiM, double{pad.Fcr}, double{pad.Fc}, double{pad.kt},
                  double{pad.kr}, shearDistI, mass, sizes, double{pad.Tr}, d.D1, d.D2,
                  double{length}, double{pad.rg}, p.Fy, p.alpha, d.G, d.K, d.ts, d.tr, d.n, d.tc,
                  p.ac, p.cd, p.cavitationOn, p.bucklingOn, p.shearVariesOn, p.axialVariesOn,
                  degradation, committed, ub, qb, kb, io.ensureDbTag(secondDbTag)) < 0)
        return failedRecord(io);
    if (io.receiving()) {
        deriveReceived(shapeFactor, unheatedStrength(p), tolerance);
    }
    return transferRest(io, sizes);
}

} // namespace velmora
