/*
 * Supplies the unknown-load message, the response table and a short printout for the space beam
 * with lumped mass.
 */
#include "element/frame/sectioned/DispBeamColumn3dWithSensitivity.h"

#include "core/Error.h"

namespace velmora {

void DispBeamColumn3dWithSensitivity::reportUnknownLoad() const {
    report("DispBeamColumn2d::addLoad() -- load type unknown for element with tag: ", getTag(),
           "\n");
}

std::span<const FrameResponse> DispBeamColumn3dWithSensitivity::responses() const {
    // Labels follow the basic order: axial, two rotations about z, two about y, then twist.
    static const FrameResponse rows[] = {
        FrameResponse::globalForce(spaceFrame),
        FrameResponse::localForce(spaceFrame),
        FrameResponse::basicDeformation(
            {"eps", "thetaZ_1", "thetaZ_2", "thetaY_1", "thetaY_2", "thetaX"}),
        FrameResponse::plasticDeformation(
            {"epsP", "thetaZP_1", "thetaZP_2", "thetaYP_1", "thetaYP_2", "thetaXP"}),
    };
    return rows;
}

// The flag is ignored, so each print request gives the same three lines.
void DispBeamColumn3dWithSensitivity::Print(VLM_Stream& out, int) {
    out << "\nDispBeamColumn3dWithSensitivity, element id:  " << getTag() << "\n";
    out << "\tConnected external nodes:  " << externalNodes;
    out << "\tmass density:  " << rho << "\n";
}

} // namespace velmora
