#pragma once

#include "element/frame/InlineStorage.h"

#include <vector>

namespace velmora {

inline constexpr int largestSectionOrder = 33;
/// Over the stress resultants of one section.
using SectionVector = InlineVector<largestSectionOrder>;

/// The matrix b that takes a basic vector to one section of a member: forces to stress resultants,
/// or deformations to section deformations. No row has more than two entries, and only those are
/// kept. The row of a section code that the layout does not know is zero.
class SectionInterpolation {
public:
    /// The entries of b, by the kind of row.
    struct Coefficients {
        double uniform = 0;      ///< axial force and torque
        double atI = 0, atJ = 0; ///< bending moment, from the end moments of its plane
        double shear = 0;        ///< shear force, from each of them
        /// The bimoment and its rate along the member, from the warping forces at I and J.
        double bimomentI = 0, bimomentJ = 0;
        double warpingShearI = 0, warpingShearJ = 0;

        bool operator==(const Coefficients&) const = default;
    };

    void set(const FrameLayout& layout, const SectionForceDeformation& section,
             const Coefficients& coefficients);
    /// Whether `set` with these would leave it as it is.
    bool isSetFor(const SectionForceDeformation& section, const Coefficients& coefficients) const;

    int order() const { return static_cast<int>(rows.size()); }
    /// Whether every entry is zero.
    bool isZero() const { return zero; }
    int code(int k) const { return rows[k].code; }

    /// Entry k of b·basic.
    double at(int k, const Vector& basic) const {
        const Row& row = rows[k];
        return row.firstValue * basic(row.first) + row.secondValue * basic(row.second);
    }
    SectionVector times(const Vector& basic) const;

    /// basic += (row k of b)ᵀ·value
    void integrate(int k, double value, Vector& basic) const {
        const Row& row = rows[k];
        basic(row.first) += row.firstValue * value;
        basic(row.second) += row.secondValue * value;
    }
    /// basic += weight·bᵀ·values
    void integrate(const Vector& values, double weight, Vector& basic) const {
        for (int k = 0; k < order(); ++k)
            integrate(k, weight * values(k), basic);
    }
    /// basic += weight·bᵀ·matrix·b
    void integrate(const Matrix& matrix, double weight, Matrix& basic) const;

private:
    struct Row {
        int code = 0;
        int first = 0, second = 0;
        double firstValue = 0, secondValue = 0;
    };

    static Row rowFor(const FrameLayout& layout, int code, const Coefficients& coefficients);

    std::vector<Row> rows;
    /// What `set` was last given.
    Coefficients formedFrom;
    bool formed = false;
    bool zero = true;
};

} // namespace velmora
