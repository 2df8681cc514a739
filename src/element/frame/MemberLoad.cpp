/*
 * Turns an elemental load into forces in local axes and works out its reactions, section forces
 * and fixed-end forces. `interpret` reads the load's data, `spansOf` makes a `Span` for one local
 * direction, and the templates below map the span's statics to the indices and signs of the
 * layout. The same templates run on `double` for values and on `Dual` for derivatives, whose
 * slopes the sensitivity methods take out, so a formula is written once for both.
 */
#include "element/frame/MemberLoad.h"

#include "core/numeric/Dual.h"
#include "domain/loads/ElementalLoad.h"

namespace velmora {

namespace {

using Shape = MemberLoad::Shape;

/// One component of a load on a simply supported span. Positions are fractions of the length.
/// Long hinges put sections beyond the ends; a uniform load's polynomials go on there, so that the
/// rules integrate them as they do inside.
template <class Real>
class Span {
public:
    // `intensity` is the force per unit of the fraction, so lengths along the member need no
    // further factor. A force of 2 per length on L = 4 from 0 to 1 gives an intensity and a total
    // of 8. `intensity` must stay declared before `total`, which is computed from it.
    Span(Shape shape, Real force, Real start, Real end, Real L)
        : intensity(force * L), total(shape == Shape::Point ? force : intensity * (end - start)),
          start(start), end(end), L(L), bounded(shape != Shape::Uniform) {}

    Real resultant() const { return total; }
    // Moment balance about end I, with the resultant midway between `start` and `end`. For a point
    // load both are the same, so this is the total times its position.
    Real shareOfJ() const { return total * 0.5 * (start + end); }
    Real shareOfI() const { return total - shareOfJ(); }

    /// The part of the load that lies beyond the section.
    Real beyond(Real xi) const {
        // This test comes first, so a section exactly at a point load still has the whole load
        // beyond it. With `start` and `end` both 0.5, the shear at 0.5 is `-shareOfI()`, and past
        // it `shareOfJ()`.
        if (startsAfter(xi))
            return total;
        return endsBefore(xi) ? Real(0) : total - intensity * (xi - start);
    }
    Real shear(Real xi) const { return shareOfJ() - beyond(xi); }
    Real moment(Real xi) const {
        if (startsAfter(xi))
            return -shareOfI() * xi * L;
        if (endsBefore(xi))
            return shareOfJ() * (xi - 1) * L;
        // Reached inside the loaded stretch, and everywhere for a uniform load. With a force of 2
        // on L = 4, at 0.5: (0.5 * 8 * 0.25 - 4 * 0.5) * 4 = -4, which is -wL²/8. A point load
        // never gets here, as one of the two tests above holds for it at each position.
        return (0.5 * intensity * (xi - start) * (xi - start) - shareOfI() * xi) * L;
    }

private:
    bool startsAfter(Real xi) const { return bounded && xi <= start; }
    bool endsBefore(Real xi) const { return bounded && end <= xi; }

    Real intensity, total, start, end, L;
    bool bounded;
};

/// `spanOf(direction)` gives the component along a local axis.
template <class Real, class SpanOf>
Real resultantAt(const FrameLayout& layout, int code, Real xi, SpanOf spanOf) {
    // The member is held axially at end I, so a section carries the axial load between itself and
    // the free end J.
    if (code == SectionCode::P)
        return spanOf(FrameLayout::axial).beyond(xi);
    for (const BendingPlane& plane : layout.planes) {
        if (code == plane.momentCode)
            return plane.sign * spanOf(plane.translation).moment(xi);
        if (code == plane.shearCode)
            return plane.sign * spanOf(plane.translation).shear(xi);
    }
    // A stress resultant that these loads do not cause, such as the torque, is zero.
    return 0;
}

/// Calls `carry(index, force)` with the force that each reaction balances.
template <class SpanOf, class Carry>
void shareOut(const FrameLayout& layout, SpanOf spanOf, Carry carry) {
    carry(FrameLayout::axial, spanOf(FrameLayout::axial).resultant());
    for (const BendingPlane& plane : layout.planes) {
        const auto span = spanOf(plane.translation);
        carry(plane.reactionI, span.shareOfI());
        carry(plane.reactionJ, span.shareOfJ());
    }
}

// The returned function refers to the load without copying it, so it must not outlive the load.
auto spansOf(const MemberLoad& load, double L) {
    return [&load, L](int direction) {
        return Span<double>(load.shape, load.force[direction], load.start, load.end, L);
    };
}

// Each number is paired with its derivative, the value first, so that changes of the force, its
// position and the length are all carried through the statics.
auto spansOf(const MemberLoad& load, const MemberLoad& dLoad, Dual L) {
    return [&load, &dLoad, L](int direction) {
        return Span<Dual>(load.shape, {load.force[direction], dLoad.force[direction]},
                          {load.start, dLoad.start}, {load.end, dLoad.end}, L);
    };
}

/// Calls `carry(index, force)` with each basic force that holds the ends of a prismatic member
/// fixed under the load whose components `spanOf` gives; `start` is where a point load stands.
template <class Real, class SpanOf, class Carry>
void fixedEndForcesOf(const FrameLayout& layout, Shape shape, SpanOf spanOf, Carry carry,
                      Real start, Real L) {
    assert(shape != Shape::Partial);
    const bool atPoint = shape == Shape::Point;
    const Real a = start * L;
    const Real b = L - a;
    const Real armI = atPoint ? a * b * b / (L * L) : L * L / Real(12);
    const Real armJ = atPoint ? a * a * b / (L * L) : L * L / Real(12);

    // With both ends held, the axial load divides between them as a transverse load does on simple
    // supports; the basic axial force is the part at J, with its sign reversed.
    carry(FrameLayout::axial, -spanOf(FrameLayout::axial).shareOfJ());
    for (const BendingPlane& plane : layout.planes) {
        // The span's resultant over its length is the force per length, or the point force.
        const auto span = spanOf(plane.translation);
        const Real force = atPoint ? span.resultant() : span.resultant() / L;
        carry(plane.momentI, -Real(plane.sign) * force * armI);
        carry(plane.momentJ, Real(plane.sign) * force * armJ);
    }
}

/// `whole` is the position of end J: 1, or its derivative 0.
std::optional<MemberLoad> interpret(const FrameLayout& layout, int type, const Vector& data,
                                    double factor, double whole) {
    using Type = ElementalLoad::Type;
    // Reorders the data to x, y, z: in space they hold y, z, x, in the plane the transverse force
    // before the axial one. The factor scales forces but not positions.
    const auto force = [&]() -> std::array<double, 3> {
        if (layout.inSpace())
            return {factor * data(2), factor * data(0), factor * data(1)};
        return {factor * data(1), factor * data(0), 0};
    };
    // The positions follow the force components, of which there are as many as dimensions.
    const int position = layout.dimension;
    if (type == (layout.inSpace() ? Type::Beam3dUniform : Type::Beam2dUniform))
        return MemberLoad{Shape::Uniform, force(), 0, whole};
    if (type == (layout.inSpace() ? Type::Beam3dPoint : Type::Beam2dPoint))
        return MemberLoad{Shape::Point, force(), data(position), data(position)};
    if (!layout.inSpace() && type == Type::Beam2dPartialUniform)
        return MemberLoad{Shape::Partial, force(), data(position), data(position + 1)};
    return std::nullopt;
}

} // namespace

std::optional<MemberLoad> MemberLoad::read(const ElementalLoad& load, double loadFactor,
                                           const FrameLayout& layout) {
    int type = 0;
    const Vector& data = load.getData(type, loadFactor);
    return interpret(layout, type, data, loadFactor, 1);
}

std::optional<MemberLoad> MemberLoad::readSensitivity(const ElementalLoad& load, double loadFactor,
                                                      const FrameLayout& layout, int gradIndex) {
    // This call is made for the type alone; the values come from the sensitivity data, which are
    // read in the same order. The load factor counts as a constant, and a uniform load's ends do
    // not move, hence the 0.
    int type = 0;
    load.getData(type, loadFactor);
    return interpret(layout, type, load.getSensitivityData(gradIndex), loadFactor, 0);
}

// Reactions oppose the load, so the shares are subtracted. They accumulate in `p0` over several
// loads.
void MemberLoad::addReactions(const FrameLayout& layout, double L, Vector& p0) const {
    shareOut(layout, spansOf(*this, L), [&](int index, double share) { p0(index) -= share; });
}

void MemberLoad::addReactionSensitivity(const FrameLayout& layout, double L,
                                        const MemberLoad& dLoad, double dL, Vector& dp0) const {
    shareOut(layout, spansOf(*this, dLoad, {L, dL}),
             [&](int index, Dual share) { dp0(index) -= share.slope; });
}

double MemberLoad::sectionForce(const FrameLayout& layout, double L, int code, double xi) const {
    return resultantAt(layout, code, xi, spansOf(*this, L));
}

// `dxi` lets the section itself move, as when its location depends on the parameter through the
// length.
double MemberLoad::sectionForceSensitivity(const FrameLayout& layout, double L, int code, double xi,
                                           const MemberLoad& dLoad, double dL, double dxi) const {
    return resultantAt(layout, code, Dual(xi, dxi), spansOf(*this, dLoad, {L, dL})).slope;
}

void MemberLoad::addFixedEndForces(const FrameLayout& layout, double L, Vector& q0) const {
    fixedEndForcesOf(
        layout, shape, spansOf(*this, L), [&](int index, double force) { q0(index) += force; },
        start, L);
}

void MemberLoad::addFixedEndForceSensitivity(const FrameLayout& layout, double L,
                                             const MemberLoad& dLoad, double dL,
                                             Vector& dq0) const {
    fixedEndForcesOf(
        layout, shape, spansOf(*this, dLoad, {L, dL}),
        [&](int index, Dual force) { dq0(index) += force.slope; }, Dual(start, dLoad.start),
        Dual(L, dL));
}

} // namespace velmora
