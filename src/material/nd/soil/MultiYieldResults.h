#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/numeric/WorkArea.h"
#include "material/nd/soil/T2Vector.h"

#include <vector>

namespace velmora::soil {

// What the multi-yield materials share at their interface: the places of the plane-strain terms
// within the six, the sizes of their results, their stress records and backbones.

/// The terms 11, 22 and 12 of a plane-strain vector within the six.
inline constexpr int planeTerms[] = {0, 1, 3};

/// A strain of 6 terms, or of 3 plane-strain ones, in the six, engineering shear kept; any other
/// size abandons the command with the `name` of the material, the dimension and the size.
Vector6 placeStrain(const Vector& strain, bool threeDimensional, const char* name);

/// Abandons the command, with the `name` of the material, unless `nd` is 2 (plane strain) or 3.
void checkDimension(int nd, const char* name);

/// All six terms, or the plane-strain three.
const Vector& inSize(const Vector6& values, bool full, WorkArea<Vector>& work);
/// All of the tangent, or the plane-strain rows and columns.
const Matrix& inSize(const Matrix6& tangent, bool full, WorkArea<Matrix>& work);

/// The committed stress and its ratio to failure, 7 terms in three dimensions, else 5 (the four
/// normal and in-plane terms).
Vector stressAndRatio(const Vector6& stress, double ratio, bool threeDimensional);
/// The `count` terms of that record that a recorder asks for; all after a message for a count
/// that has no cut.
Vector stressToRecord(const Vector& record, bool threeDimensional, int count);

/// The surface set of a material as record fields: size, plastic modulus and centre of each
/// surface from the first.
struct SurfaceFields {
    std::vector<std::tuple<double, double, Vector6>> surfaces;

    explicit SurfaceFields(const std::vector<MultiYieldSurface>& set);
    void copyTo(std::vector<MultiYieldSurface>& set) const;
    auto fields() { return std::tie(surfaces); }
};

/// The backbone of a surface set in shear at the confinements in row 0 of every other column:
/// shear strain and secant modulus at each surface. `confinementSizes` says that the sizes are
/// stress ratios, which the confinement scales; else the modulus factor does.
void fillBackbone(Matrix& backbone, const std::vector<MultiYieldSurface>& surfaces, int tag,
                  double shearModulus, double apexPress, double refPressNeg, double pressDependCoe,
                  bool confinementSizes);

/// The plastic modulus of a surface whose stretch of the backbone has the slope `secant` (twice
/// the shear-stress rise over the strain rise), capped at `UP_LIMIT`.
double plasticModulusOf(double shearModulus, double secant);

} // namespace velmora::soil
