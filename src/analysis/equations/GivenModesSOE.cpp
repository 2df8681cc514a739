/*
 * Serves modes worked out beforehand through the usual eigen system interface. The constructor
 * moves values and shapes into a private solver, whose `findModes` copies them into the results
 * that the base class's queries read, so a solution must come before a query. The stretches of
 * bars stay with the system and are looked up by their equations.
 */
#include "analysis/equations/GivenModesSOE.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

namespace {

/// Gives the modes it was handed, as many as were asked for; fails for another number.
class GivenModes : public EigenSolver {
public:
    GivenModes(Vector values, Matrix shapes) : EigenSolver(0) {
        given = std::move(values);
        givenShapes = std::move(shapes);
    }

protected:
    int findModes(int numModes, bool, bool) override {
        // Two modes handed in and three asked for is a failure, after which `EigenSolver::solve`
        // clears the eigenvalues.
        if (numModes != given.Size())
            return -1;
        // Copied rather than moved, so that a second solution finds them again.
        eigenvalues = given;
        eigenvectors = givenShapes;
        return 0;
    }
    double reportMissingMode(int, Query) const override { return 0.0; }

private:
    Vector given;
    Matrix givenShapes;
};

} // namespace

GivenModesSOE::GivenModesSOE(Vector values, Matrix shapes, const char* classType,
                             bool unitModalMass, std::vector<GivenStretch> stretches)
    : EigenSOE(0, std::make_unique<GivenModes>(std::move(values), std::move(shapes))),
      classType(classType), unitModalMass(unitModalMass), stretches(std::move(stretches)) {}

std::optional<double> GivenModesSOE::heldStretch(std::span<const int> equations, int mode,
                                                 std::vector<double>& along) const {
    for (const GivenStretch& kept : stretches) {
        if (mode < 1 || mode > static_cast<int>(kept.ofMode.size()) ||
            equations.size() != kept.equations.size())
            continue;
        // The query may name the ends in another order: equations {4, 7} kept with {1, -1} answer
        // a query for {7, 4} with {-1, 1}. `along` is overwritten even where this bar turns out
        // not to match.
        along.assign(equations.size(), 0.0);
        bool same = true;
        for (std::size_t i = 0; i < equations.size() && same; ++i) {
            const auto at = std::ranges::find(kept.equations, equations[i]);
            same = at != kept.equations.end();
            if (same)
                along[i] = kept.along[static_cast<std::size_t>(at - kept.equations.begin())];
        }
        // The reverse check, for a query that repeats an equation: {4, 4} would otherwise pass for
        // {4, 7}.
        for (const int e : kept.equations)
            same = same && std::ranges::find(equations, e) != equations.end();
        if (same)
            return kept.ofMode[static_cast<std::size_t>(mode - 1)];
    }
    return std::nullopt;
}

} // namespace velmora
