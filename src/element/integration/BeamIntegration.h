#pragma once

#include "core/MovableObject.h"

#include <memory>
#include <span>
#include <string>

namespace velmora {

class ElementalLoad;
class Matrix;
class VLM_Stream;

/// Places the sections of a beam-column and weighs them: the integral of f over an element of
/// length L is the sum of f(xi[i] L) wt[i] L. A location runs from 0 at end I to 1 at end J, and
/// the locations need not be in order.
///
/// The size of the span that an operation fills is the number of sections. No operation allocates.
class BeamIntegration : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::BeamIntegration;

    using MovableObject::MovableObject;

    /// Whether the rule can serve this many sections; it prints why not. Whoever builds an element
    /// asks this first: for a count that is refused, locations and weights mean nothing.
    virtual bool accepts(int numSections) const = 0;

    /// Why the rule cannot integrate an element of length L with this many sections, such as
    /// hinges that leave a negative weight between them; empty when it can. The element asks once
    /// it knows its length, and refuses the domain for a reason.
    virtual std::string misfit(double, int) const { return {}; }

    virtual void getSectionLocations(double L, std::span<double> xi) const = 0;
    virtual void getSectionWeights(double L, std::span<double> wt) const = 0;

    /// Derivatives by the active parameter, by which the length has the derivative `dLdh`.
    virtual void getSectionLocationsSensitivity(double L, double dLdh, std::span<double> dxi) const;
    virtual void getSectionWeightsSensitivity(double L, double dLdh, std::span<double> dwt) const;

    // What a rule adds for parts of the element that no section stands for. A negative result
    // says that something was added to the flexibility.

    virtual void addElementLoadDeformations(const ElementalLoad& load, double loadFactor, double L,
                                            std::span<double> deformations) const;
    virtual int addInteriorFlexibility(double L, Matrix& flexibility) const;
    virtual int addInteriorFlexibilitySensitivity(double L, Matrix& dFlexibility,
                                                  double dLdh) const;
    /// `LI` is the distance of the inflection point from end I, `q2` and `q3` the end moments.
    virtual double getTangentDriftI(double L, double LI, double q2, double q3,
                                    bool secondPlane = false) const;
    virtual double getTangentDriftJ(double L, double LI, double q2, double q3,
                                    bool secondPlane = false) const;

    /// The copy has no active parameter.
    virtual std::unique_ptr<BeamIntegration> getCopy() const = 0;
    virtual void Print(VLM_Stream& out, int flag) const = 0;

protected:
    /// What a rule gives to sections beyond its own points.
    static constexpr double spareLocation = 0, spareWeight = 1;

    /// Copies as many of the values as fit and gives `spare` to the entries that remain.
    static void fill(std::span<double> target, std::span<const double> values, double spare);
    /// Writes the two Gauss-Legendre points that cover the stretch from `start` to `end`.
    static void placeInteriorPoints(double start, double end, double* xi);
    /// Reports a value outside [0, 1] as a `what` given to the constructor of `className`.
    static void reportOutsideUnitRange(double value, const char* className, const char* what);
    /// Whether the count is within these limits; reports it otherwise.
    static bool hasCount(const char* rule, int numSections, int fewest, int most);
    static void reportLimit(const char* rule, const char* which, int limit);
};

} // namespace velmora
