#include "analysis/driver/StiffnessRoundOff.h"

#include "analysis/equations/LinearSOESolver.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

void StiffnessRoundOff::reset(int numEquations) {
    diagonal.assign(numEquations, 0.0);
    smallest.assign(numEquations, std::numeric_limits<double>::infinity());
    penalties.assign(numEquations, 0.0);
    mass.assign(numEquations, 0.0);
}

void StiffnessRoundOff::addStiffness(const Matrix& m, const ID& id, bool penalty) {
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    for (int i = 0; i < size; ++i) {
        const int equation = id(i);
        const double share = m(i, i);
        if (equation < 0 || equation >= static_cast<int>(diagonal.size()) || share == 0.0)
            continue;
        diagonal[equation] += share;
        if (penalty)
            penalties[equation] += share;
        smallest[equation] = std::min(smallest[equation], std::abs(share));
    }
}

void StiffnessRoundOff::addMass(const Matrix& m, const ID& id) {
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    for (int i = 0; i < size; ++i)
        if (const int equation = id(i); equation >= 0 && equation < static_cast<int>(mass.size()))
            mass[equation] += m(i, i);
}

// A mass that round-off of the others takes below 0 is none.
int StiffnessRoundOff::mostNegativeMass() const {
    constexpr double roundOff = 1e3 * std::numeric_limits<double>::epsilon();
    const auto [lowest, highest] = std::minmax_element(mass.begin(), mass.end());
    if (lowest == mass.end() || *lowest >= -roundOff * std::abs(*highest))
        return -1;
    return static_cast<int>(lowest - mass.begin());
}

// Two things go at a DOF whose stiffness was eaten: the stiffness itself, and the digits of the
// stiff part beside it, whose round-off, some eps times its diagonal, is all that is left of the
// soft modes' eigenvalues there (they came out 0, or 2e8 for 0.5 beside a spring of 1e25). The
// one counts from a millionth of the eigenvalue, the other from a thousandth, which a sound model
// whose members are 1e12 times one another keeps. The round-off of penalties goes at a DOF whose
// stiffness it did not eat as well, and their soft modes move those DOFs over the model: of 1e13
// on the floors of a frame of 100 storeys, it moved the first mode by 2e-3 under every solver,
// of 1e15 by 1e-1; of 330 storeys, the mode came out negative.
double StiffnessRoundOff::modalMassOf(const Vector& shape, bool generalized) const {
    const int n = std::min(shape.Size(), static_cast<int>(mass.size()));
    double modalMass = 0.0;
    for (int j = 0; j < n; ++j)
        modalMass += (generalized ? std::abs(mass[j]) : 1.0) * shape(j) * shape(j);
    return modalMass;
}

double StiffnessRoundOff::penaltyRoundOff(const Vector& shape, bool generalized, int* where) const {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = std::min(shape.Size(), static_cast<int>(penalties.size()));
    double roundOff = 0.0, heaviest = 0.0;
    for (int j = 0; j < n; ++j) {
        const double share = eps * std::abs(penalties[j]) * shape(j) * shape(j);
        roundOff += share;
        if (share > heaviest && where) {
            heaviest = share;
            *where = j;
        }
    }
    return roundOff / modalMassOf(shape, generalized);
}

std::optional<StiffnessRoundOff::Loss> StiffnessRoundOff::lossIn(const Vector& shape,
                                                                 double eigenvalue,
                                                                 bool generalized,
                                                                 double reference) const {
    constexpr double largestLostShare = 1e-6;
    constexpr double largestRoundOffShare = 1e-3;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = std::min(shape.Size(), static_cast<int>(diagonal.size()));
    const double scale = std::abs(eigenvalue) * modalMassOf(shape, generalized);
    const auto lossAt = [this](int j, bool eaten) {
        return Loss{j, eaten ? diagonal[j] : penalties[j], std::abs(diagonal[j]) / smallest[j],
                    eaten, 0.0};
    };

    std::optional<Loss> loss;
    double lost = 0.0, roundOff = 0.0, heaviest = 0.0;
    for (int j = 0; j < n; ++j) {
        if (!(smallest[j] <= pivotRoundOff<double> * std::abs(diagonal[j])))
            continue;
        const double square = shape(j) * shape(j);
        lost += smallest[j] * square;
        roundOff += eps * std::abs(diagonal[j]) * square;
        const double weight = smallest[j] * square / largestLostShare +
                              eps * std::abs(diagonal[j]) * square / largestRoundOffShare;
        if (weight > heaviest) {
            heaviest = weight;
            loss = lossAt(j, true);
        }
    }
    if (loss && (lost > largestLostShare * scale || roundOff > largestRoundOffShare * scale))
        return loss;

    // A mode whose eigenvalue the round-off leaves no sign, as the rigid-body modes of a free
    // model are, is 0 to within it, and judged against the lowest mode that it leaves one.
    int equation = -1;
    const double shift = penaltyRoundOff(shape, generalized, &equation);
    const double judged = shift < std::abs(eigenvalue) ? std::abs(eigenvalue) : reference;
    if (equation < 0 || !(shift > largestRoundOffShare * judged))
        return std::nullopt;
    loss = lossAt(equation, false);
    loss->share = shift / std::abs(eigenvalue);
    return loss;
}

} // namespace velmora
