/*
 * Supplies the message for a load type the element does not know and the table of the five
 * responses it offers, from global forces to plastic deformations.
 */
#include "element/frame/sectioned/DispBeamColumn2dWithSensitivity.h"

#include "core/Error.h"

namespace velmora {

void DispBeamColumn2dWithSensitivity::reportUnknownLoad() const {
    report("DispBeamColumn2dWithSensitivity::DispBeamColumn2dWithSensitivity -- load type unknown "
           "for element with tag: ",
           getTag(), "\nDispBeamColumn2dWithSensitivity::addLoad()\n");
}

std::span<const FrameResponse> DispBeamColumn2dWithSensitivity::responses() const {
    // The table is static because the caller gets only a span over it, which must stay valid after
    // the return.
    static const FrameResponse rows[] = {
        FrameResponse::globalForce(planeFrame),
        FrameResponse::localForce({"N1", "V1", "M1", "N2", "V2", "M2"}),
        FrameResponse::basicForce({"N", "M1", "M2"}),
        FrameResponse::basicDeformation({"eps", "theta1", "theta2"}),
        FrameResponse::plasticDeformation({"epsP", "theta1P", "theta2P"}),
    };
    return rows;
}

} // namespace velmora
