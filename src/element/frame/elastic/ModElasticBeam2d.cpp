/*
 * Specializes the plane elastic frame with bending stiffness factors chosen by the caller, which
 * it also exposes as parameters and transfers with the rest of the data.
 */
#include "element/frame/elastic/ModElasticBeam2d.h"

namespace velmora {

ModElasticBeam2d::ModElasticBeam2d() : PlaneElasticFrame(kind) {}

ModElasticBeam2d::ModElasticBeam2d(int tag, const Member& member, const Parameters& parameters,
                                   const StiffnessFactors& factors, const CrdTransf& transformation)
    : PlaneElasticFrame(tag, kind, member, parameters, transformation) {
    this->factors = factors;
}

std::span<const FrameResponse> ModElasticBeam2d::responses() const {
    static const FrameResponse rows[] = {
        FrameResponse::globalForce(planeFrame),
        FrameResponse::localForce(planeFrame),
        FrameResponse::basicForce({"N", "M_1", "M_2"}),
    };
    return rows;
}

std::vector<FrameElement::Property> ModElasticBeam2d::properties() {
    std::vector<Property> list = PlaneElasticFrame::properties();
    // Appended after the inherited properties, so the positions of those stay unchanged.
    list.insert(list.end(), {{"K11", &factors.K11}, {"K33", &factors.K33}, {"K44", &factors.K44}});
    return list;
}

int ModElasticBeam2d::transfer(Transfer& io) {
    // The factors pass through a local array, which transferWith() may fill, and are then copied
    // back in the same order, K11, K33, K44.
    std::array further{factors.K11, factors.K33, factors.K44};
    const int result = transferWith(io, further);
    factors = {further[0], further[1], further[2]};
    return result;
}

} // namespace velmora
