/*
 * Builds the sparse matrix that links a member's basic system to one section, and applies it. Each
 * section code is turned into a row of two column indices and two values, and the products walk
 * over those rows instead of a full matrix. `set` must run before the products mean anything, and
 * `isSetFor` tells whether it has to run again.
 */
#include "element/frame/sectioned/SectionInterpolation.h"

#include "core/ID.h"

#include <algorithm>

namespace velmora {

SectionInterpolation::Row SectionInterpolation::rowFor(const FrameLayout& layout, int code,
                                                       const Coefficients& coefficients) {
    // The names bind by position to the fields of `Coefficients`. All are doubles, so reordering
    // the fields would swap entries without a compile error.
    const auto& [uniform, atI, atJ, shear, bimomentI, bimomentJ, warpingShearI, warpingShearJ] =
        coefficients;
    if (layout.hasWarping() && code == SectionCode::Bw)
        return {code, layout.warpingI, layout.warpingJ, bimomentI, bimomentJ};
    if (layout.hasWarping() && code == SectionCode::Vw)
        return {code, layout.warpingI, layout.warpingJ, warpingShearI, warpingShearJ};
    // A row with one entry names its column twice and gives the second a value of 0, so the
    // products need no special case for it.
    if (code == SectionCode::P)
        return {code, FrameLayout::axial, FrameLayout::axial, uniform, 0};
    if (code == SectionCode::T && layout.inSpace())
        return {code, FrameLayout::torque, FrameLayout::torque, uniform, 0};
    for (const BendingPlane& plane : layout.planes) {
        if (code == plane.momentCode)
            return {code, plane.momentI, plane.momentJ, atI, atJ};
        if (code == plane.shearCode)
            return {code, plane.momentI, plane.momentJ, shear, shear};
    }
    return {code};
}

void SectionInterpolation::set(const FrameLayout& layout, const SectionForceDeformation& section,
                               const Coefficients& coefficients) {
    rows.resize(section.getOrder());
    const ID& codes = section.getType();
    // A section may list fewer codes than its order; the remaining rows are formed with code 0.
    for (int k = 0; k < order(); ++k)
        rows[k] = rowFor(layout, k < codes.Size() ? codes(k) : 0, coefficients);
    formedFrom = coefficients;
    formed = true;
    zero = std::all_of(rows.begin(), rows.end(),
                       [](const Row& row) { return row.firstValue == 0 && row.secondValue == 0; });
}

bool SectionInterpolation::isSetFor(const SectionForceDeformation& section,
                                    const Coefficients& coefficients) const {
    // Coefficients are compared exactly, so the slightest change of place or decay asks for a new
    // `set`.
    if (!formed || !(coefficients == formedFrom) || order() != section.getOrder())
        return false;
    const ID& codes = section.getType();
    for (int k = 0; k < order(); ++k)
        if (rows[k].code != (k < codes.Size() ? codes(k) : 0))
            return false;
    return true;
}

SectionVector SectionInterpolation::times(const Vector& basic) const {
    SectionVector values(order());
    for (int k = 0; k < order(); ++k)
        values(k) = at(k, basic);
    return values;
}

// `entry` runs through the matrix column by column, so the loop over `right` must stay outside and
// the matrix must be square, of this order. Take a matrix of one entry, 10, weight 1, and a row
// with -0.4 in column 1 and 0.6 in column 2: it adds 1.6 at (1,1), -2.4 at (1,2) and (2,1), and
// 3.6 at (2,2).
void SectionInterpolation::integrate(const Matrix& matrix, double weight, Matrix& basic) const {
    const double* entry = matrix.data();
    for (const Row& right : rows) {
        double* firstColumn = basic.column(right.first);
        double* secondColumn = basic.column(right.second);
        const double toFirst = weight * right.firstValue;
        const double toSecond = weight * right.secondValue;
        for (const Row& left : rows) {
            const double upper = left.firstValue * *entry;
            const double lower = left.secondValue * *entry;
            firstColumn[left.first] += upper * toFirst;
            firstColumn[left.second] += lower * toFirst;
            secondColumn[left.first] += upper * toSecond;
            secondColumn[left.second] += lower * toSecond;
            ++entry;
        }
    }
}

} // namespace velmora
