/*
 * Carries the shear state of a bearing, with one shear or two, from step to step. An update starts
 * `trial` from `committed`, reads the new deformations from the frame's `ub` and leaves the law
 * itself to the derived class's `integrate`. `showShear` then passes the trial force and tangent
 * to the frame, after a start, an update and a revert alike. The remaining methods answer requests
 * for the law's quantities by response ID and print its constants.
 */
#include "element/bearing/BoucWenBearing.h"

#include "core/Information.h"
#include "domain/response/ElementOutput.h"

#include <limits>

namespace velmora {

template <std::size_t N>
void BoucWenBearing<N>::startShear(double dzdu, double tangent) {
    // Clears the off-diagonal slopes and tangents too, so two shears start uncoupled and without
    // force.
    trial = {};
    for (std::size_t i = 0; i < N; ++i) {
        trial.dzdu[i][i] = dzdu;
        trial.tangent[i][i] = tangent;
    }
    committed = trial;
    showShear(trial.force, trial.tangent);
}

// The increment runs from the last commit, not from the last call, so repeated trials do not add
// up: with 0.010 committed, trials of 0.012 and then 0.011 integrate over 0.002 and then 0.001.
template <std::size_t N>
int BoucWenBearing<N>::updateLaw() {
    // A step that leaves the shear where it was committed keeps the committed shear state.
    trial = committed;
    Row du{};
    for (std::size_t i = 0; i < N; ++i) {
        trial.u[i] = ub(1 + static_cast<int>(i));
        du[i] = trial.u[i] - committed.u[i];
    }
    bool moved = false;
    // One shear integrates over any nonzero increment, two only over a length above about 2.2e-16.
    // Below that z and the force stay committed, though `trial.u` is already the new deformation.
    if constexpr (N == 1)
        moved = std::abs(du[0]) > 0;
    else
        moved = std::hypot(du[0], du[1]) > std::numeric_limits<double>::epsilon();
    const int result = moved ? integrate(du) : 0;
    showShear(trial.force, trial.tangent);
    return result;
}

template <std::size_t N>
void BoucWenBearing<N>::revertLaw() {
    trial = committed;
    showShear(trial.force, trial.tangent);
}

template <std::size_t N>
std::unique_ptr<Response> BoucWenBearing<N>::hystereticResponse(std::string_view word,
                                                                ElementOutput& description) const {
    if (!isOneOf(word, "hystereticParameter", "hystParameter", "hystereticParam", "hystParam", "z"))
        return nullptr;
    if constexpr (N == 1)
        return description.column("z").scalar(HystereticParameter);
    else
        return description.columns({"z1", "z2"}).vector(HystereticParameter);
}

template <std::size_t N>
std::unique_ptr<Response> BoucWenBearing<N>::setLawResponse(std::string_view word,
                                                            ElementOutput& description) {
    // The words for z come first; a null from there means that the word was another one, and the
    // search goes on.
    if (auto response = hystereticResponse(word, description))
        return response;
    if (word == "dzdu") {
        if constexpr (N == 1)
            return description.column("dzdu").scalar(Dzdu);
        else
            return description.columns({"dz1du1", "dz1du2", "dz2du1", "dz2du2"}).vector(Dzdu);
    }
    if (isOneOf(word, "kb", "basicStiff", "basicStiffness"))
        return shearStiffnessResponse(description, BasicStiffness);
    return nullptr;
}

template <std::size_t N>
int BoucWenBearing<N>::getLawResponse(int responseID, Information& info) {
    const auto& [z, dzdu] = std::tie(trial.z, trial.dzdu);
    switch (responseID) {
    case HystereticParameter:
        if constexpr (N == 1)
            return info.setDouble(z[0]);
        else
            return info.setVector({z[0], z[1]});
    // Row by row, in the order of the column names given in `setLawResponse`.
    case Dzdu:
        if constexpr (N == 1)
            return info.setDouble(dzdu[0][0]);
        else
            return info.setVector({dzdu[0][0], dzdu[0][1], dzdu[1][0], dzdu[1][1]});
    case BasicStiffness: return getShearStiffness(info);
    default: return -1;
    }
}

template <std::size_t N>
void BoucWenBearing<N>::printRest(VLM_Stream& out) const {
    out << "  eta: " << hysteresis.eta << "  beta: " << hysteresis.beta
        << "  gamma: " << hysteresis.gamma << "\n";
    printMaterials(out);
    printGeometry(out);
    out << "  maxIter: " << hysteresis.maxIter << "  tol: " << hysteresis.tol << "\n";
    printForce(out);
}

// The header declares these two instantiations extern, so their code comes from here; another N
// would need its own line.
template class BoucWenBearing<1>;
template class BoucWenBearing<2>;

} // namespace velmora
