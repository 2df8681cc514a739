/*
 * Adds to the displacement-based beam-column what a plane frame needs: the table of its responses,
 * their sensitivities, and a print that ends with the rule. The table tells which words ask for
 * which response and how its components are labelled; requests that these methods do not handle go
 * on to the base classes.
 */
#include "element/frame/sectioned/DispBeamColumn2d.h"

#include "core/Error.h"

namespace velmora {

void DispBeamColumn2d::reportUnknownLoad() const {
    report("DispBeamColumn2d::DispBeamColumn2d -- load type unknown for element with tag: ",
           getTag(), "\nDispBeamColumn2d::addLoad()\n");
}

std::span<const FrameResponse> DispBeamColumn2d::responses() const {
    // The table is static because the caller gets a span of it, which has to outlive the call.
    static const FrameResponse rows[] = {
        FrameResponse::globalForce(planeFrame),
        FrameResponse::localForce({"N1", "V1", "M1", "N2", "V2", "M2"}),
        FrameResponse::basicForce({"N", "M1", "M2"}),
        {FrameResponse::BasicStiffness, {"basicStiffness"}, {"N", "M1", "M2"}},
        FrameResponse::basicDeformation({"eps", "theta1", "theta2"}),
        FrameResponse::plasticDeformation({"epsP", "theta1P", "theta2P"}),
        {FrameResponse::RayleighForce, {"RayleighForces", "rayleighForces", "dampingForces"}},
        {FrameResponse::CurvatureSensitivity, {"dcurvdh"}},
        {FrameResponse::BasicDeformationSensitivity, {"dvdh"}},
        {FrameResponse::IntegrationPoints, {"integrationPoints"}},
        {FrameResponse::IntegrationWeights, {"integrationWeights"}},
    };
    return rows;
}

std::unique_ptr<Response> DispBeamColumn2d::setResponse(Words words, VLM_Stream& output) {
    std::unique_ptr<Response> response = DispBeamColumn::setResponse(words, output);
    // Element is asked only when the beam-column gives no response, so the beam-column's own
    // reading of the words comes first.
    return response ? std::move(response) : Element::setResponse(words, output);
}

int DispBeamColumn2d::getResponseSensitivity(int responseID, int gradIndex, Information& info) {
    switch (responseID) {
    case FrameResponse::BasicDeformation:
        return info.setVector(crdTransf->getBasicDisplTotalSensitivity(gradIndex));
    case FrameResponse::BasicForce: return info.setVector(BasicVector(layout.numBasic));
    default: return DispBeamColumn::getResponseSensitivity(responseID, gradIndex, info);
    }
}

void DispBeamColumn2d::Print(VLM_Stream& out, int flag) {
    DispBeamColumn::Print(out, flag);
    if (rule)
        rule->Print(out, flag);
}

} // namespace velmora
