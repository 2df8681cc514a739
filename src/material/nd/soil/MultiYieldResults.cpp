/*
 * Converts between the six-term tensors that the soils compute with and the vectors and matrices
 * of their interface, and derives stress records and backbone curves from a surface set. Strains
 * enter through placeStrain and results leave through inSize, both by the index list planeTerms,
 * so the plane-strain order is the same on either side. Surface sets are read from index 1; index
 * 0 is skipped.
 */
#include "material/nd/soil/MultiYieldResults.h"

#include "core/Error.h"

#include <cmath>

namespace velmora::soil {

Vector6 placeStrain(const Vector& strain, bool threeDimensional, const char* name) {
    Vector6 placed = Vector6::Zero();
    if (threeDimensional && strain.Size() == 6) {
        placed = view<6>(strain);
    } else if (!threeDimensional && strain.Size() == 3) {
        for (int k = 0; k < 3; ++k)
            placed(planeTerms[k]) = strain(k);
    } else {
        fatalError("Fatal:", name, ":: Material dimension is: ", threeDimensional ? 3 : 2, "\n",
                   "But strain vector size is: ", strain.Size(), "\n");
    }
    return placed;
}

void checkDimension(int nd, const char* name) {
    if (nd != 2 && nd != 3)
        fatalError("FATAL:", name, ":: dimension error", "\n",
                   "Dimension has to be 2 or 3, you give nd= ", nd, "\n");
}

// Writes into `work` and returns a reference to it, so the result holds until the caller uses that
// area again. In plane strain the normal term at index 2 is left out, although it need not be
// zero.
const Vector& inSize(const Vector6& values, bool full, WorkArea<Vector>& work) {
    if (full) {
        Vector& result = work.get(6);
        view<6>(result) = values;
        return result;
    }
    Vector& result = work.get(3);
    for (int k = 0; k < 3; ++k)
        result(k) = values(planeTerms[k]);
    return result;
}

const Matrix& inSize(const Matrix6& tangent, bool full, WorkArea<Matrix>& work) {
    if (full) {
        Matrix& result = work.get(6);
        view<6, 6>(result) = tangent;
        return result;
    }
    Matrix& result = work.get(3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            result(i, j) = tangent(planeTerms[i], planeTerms[j]);
    return result;
}

Vector stressAndRatio(const Vector6& s, double ratio, bool threeDimensional) {
    if (threeDimensional)
        return {s(0), s(1), s(2), s(3), s(4), s(5), ratio};
    return {s(0), s(1), s(2), s(3), ratio};
}

Vector stressToRecord(const Vector& all, bool threeDimensional, int count) {
    if (threeDimensional) {
        if (count == 6)
            return {all(0), all(1), all(2), all(3), all(4), all(5)};
        if (count != 7)
            report("Wrong number of stress components to record!", "\n");
        return all;
    }
    // The plane record is 11, 22, 33, 12 and the ratio, so the cut to three terms skips index 2
    // and takes the shear from index 3.
    if (count == 3)
        return {all(0), all(1), all(3)};
    if (count == 4)
        return {all(0), all(1), all(2), all(3)};
    if (count != 5)
        report("Wrong number of stress components to record!", "\n");
    return all;
}

SurfaceFields::SurfaceFields(const std::vector<MultiYieldSurface>& set) {
    for (std::size_t i = 1; i < set.size(); ++i)
        surfaces.emplace_back(set[i].getSize(), set[i].getPlasticShearModulus(),
                              set[i].getCenter());
}

void SurfaceFields::copyTo(std::vector<MultiYieldSurface>& set) const {
    // Entry i - 1 belongs to surface i. The loop ends with the shorter of the two, so further
    // surfaces of a longer set stay as they were.
    for (std::size_t i = 1; i < set.size() && i <= surfaces.size(); ++i) {
        const auto& [size, H, center] = surfaces[i - 1];
        set[i].setData(center, size, H);
    }
}

void fillBackbone(Matrix& backbone, const std::vector<MultiYieldSurface>& surfaces, int tag,
                  double G, double apexPress, double refPressNeg, double pressDependCoe,
                  bool confinementSizes) {
    const int n = static_cast<int>(surfaces.size()) - 1;
    for (int j = 0; 2 * j + 1 < backbone.noCols(); ++j) {
        const double p = backbone(0, 2 * j);
        if (p <= 0) {
            report(j, "\nNDMaterial ", tag, ": invalid confinement for backbone recorder, ", p,
                   "\n");
            continue;
        }
        const double confinement = p + apexPress;
        // The factor is 1 at p = -refPressNeg, where Gc equals G.
        const double f = std::pow(confinement / (apexPress - refPressNeg), pressDependCoe);
        const double Gc = f * G;
        const double sizeScale = confinementSizes ? confinement : f;
        double gamma = 0;
        double previousTau = 0;
        for (int i = 1; i <= n && i < backbone.noRows(); ++i) {
            const double tau = sizeScale * surfaces[i].getSize() / std::sqrt(3.0);
            if (i == 1) {
                gamma = tau / Gc;
                backbone(1, 2 * j) = gamma;
                backbone(1, 2 * j + 1) = Gc;
            } else {
                // Between surfaces i - 1 and i the inner one is active, so its modulus sets the
                // slope. With Gc = 100 and Hc = 200 the divisor is 100, and a rise in tau of 1
                // adds a strain of 0.02, half elastic and half plastic.
                const double Hc = f * surfaces[i - 1].getPlasticShearModulus();
                gamma += 2 * (tau - previousTau) / (2 * Gc * Hc / (2 * Gc + Hc));
                backbone(i, 2 * j) = gamma;
                backbone(i, 2 * j + 1) = tau / gamma;
            }
            previousTau = tau;
        }
    }
}

// Takes the elastic part out of the slope: 1/H = 1/secant - 1/(2G). G = 100 and a secant of 100
// give 200. A secant of 2G or more leaves no plastic part, and the quotient would be infinite or
// negative, hence the early return.
double plasticModulusOf(double shearModulus, double secant) {
    if (2 * shearModulus - secant <= 0)
        return UP_LIMIT;
    return std::min(2 * shearModulus * secant / (2 * shearModulus - secant), UP_LIMIT);
}

} // namespace velmora::soil
