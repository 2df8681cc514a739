/*
 * Builds the rows of a frame element's response table, pairing a result's id with the words that
 * ask for it and its column labels. The one-row functions fix the id and words of a shared result;
 * the two table functions combine them with rows written in place and append what the caller
 * passes.
 */
#include "element/frame/FrameResponse.h"

#include "element/frame/FrameLayout.h"

namespace velmora {

// The labels run over the DOFs of node I, then node J: 12 in space and 6 in the plane, as
// `numDOF()` gives for `spaceFrame` and `planeFrame`.
FrameResponse FrameResponse::globalForce(const FrameLayout& layout) {
    return {GlobalForce,
            {"force", "forces", "globalForce", "globalForces"},
            layout.inSpace() ? Names{"Px_1", "Py_1", "Pz_1", "Mx_1", "My_1", "Mz_1", "Px_2", "Py_2",
                                     "Pz_2", "Mx_2", "My_2", "Mz_2"}
                             : Names{"Px_1", "Py_1", "Mz_1", "Px_2", "Py_2", "Mz_2"}};
}

FrameResponse FrameResponse::localForce(const FrameLayout& layout) {
    if (layout.inSpace())
        return localForce({"N_ 1", "Vy_1", "Vz_1", "T_1", "My_1", "Tz_1", "N_2", "Py_2", "Pz_2",
                           "T_2", "My_2", "Mz_2"});
    return localForce({"N_1", "V_1", "M_1", "N_2", "V_2", "M_2"});
}

// Moving the list moves views, not characters: the text of the labels must outlive the row, as
// string literals do.
FrameResponse FrameResponse::localForce(Names labels) {
    return {LocalForce, {"localForce", "localForces"}, std::move(labels)};
}

FrameResponse FrameResponse::basicForce(Names labels) {
    return {BasicForce, {"basicForce", "basicForces"}, std::move(labels)};
}

FrameResponse FrameResponse::basicDeformation(Names labels) {
    return {BasicDeformation,
            {"chordRotation", "chordDeformation", "basicDeformation"},
            std::move(labels)};
}

FrameResponse FrameResponse::plasticDeformation(Names labels) {
    return {PlasticDeformation, {"plasticRotation", "plasticDeformation"}, std::move(labels)};
}

std::vector<FrameResponse> FrameResponse::forceBasedInPlane(std::vector<FrameResponse> further) {
    std::vector<FrameResponse> rows{
        globalForce(planeFrame),
        localForce(planeFrame),
        basicForce({"N", "M_1", "M_2"}),
        basicDeformation({"eps", "theta_1", "theta_2"}),
        plasticDeformation({"epsP", "thetaP_1", "thetaP_2"}),
        {InflectionPoint, {"inflectionPoint"}, {"inflectionPoint"}},
        {TangentDrift, {"tangentDrift"}},
    };
    rows.insert(rows.end(), further.begin(), further.end());
    return rows;
}

// Labels of the basic quantities follow `spaceBending`: bending about z at 1 and 2, about y at 3
// and 4, and the torque last at 5.
std::vector<FrameResponse> FrameResponse::sectionedInSpace(std::vector<FrameResponse> further) {
    std::vector<FrameResponse> rows{
        globalForce(spaceFrame),
        localForce(spaceFrame),
        basicForce({"N", "Mz_1", "Mz_2", "My_1", "My_2", "T"}),
        basicDeformation({"eps", "thetaZ_1", "thetaZ_2", "thetaY_1", "thetaY_2", "thetaX"}),
        plasticDeformation({"epsP", "thetaZP_1", "thetaZP_2", "thetaYP_1", "thetaYP_2", "thetaXP"}),
        {RayleighForce, {"RayleighForces", "rayleighForces"}},
        {IntegrationPoints, {"integrationPoints"}},
        {IntegrationWeights, {"integrationWeights"}},
    };
    rows.insert(rows.end(), further.begin(), further.end());
    return rows;
}

} // namespace velmora
