#include "analysis/equations/GivenModesSOE.h"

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
        if (numModes != given.Size())
            return -1;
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
                             bool unitModalMass)
    : EigenSOE(0, std::make_unique<GivenModes>(std::move(values), std::move(shapes))),
      classType(classType), unitModalMass(unitModalMass) {}

} // namespace velmora
