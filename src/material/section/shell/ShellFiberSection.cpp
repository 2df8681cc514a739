/*
 * Turns eight section deformations into strains at each point of the thickness, and sums the
 * points' stresses and moduli back into resultants and a tangent. Both directions use the same
 * component map and the same factors, with only the sign of the lever changed, so a change to one
 * must be made in the other. The points own all the material state, and commits and reverts are
 * passed on to them. Derived classes must fill `points` before any of this runs.
 */
#include "material/section/shell/ShellFiberSection.h"

#include "core/channel/Transfer.h"

#include <array>

namespace velmora {

namespace {

constexpr int order = ShellSection::shellOrder;
constexpr int numFiberStrains = 5;

/// The component of a plate fiber that each section component goes with.
constexpr std::array<int, order> fiberComponent{0, 1, 2, 0, 1, 2, 4, 3};

/// What each section component is multiplied by on its way to or from a fiber. The lever is −z for
/// deformations and z for forces.
std::array<double, order> factors(double lever, double shearScale) {
    return {1, 1, 1, lever, lever, lever, shearScale, shearScale};
}

} // namespace

std::unique_ptr<NDMaterial> ShellFiberSection::plateFiberOf(const NDMaterial& material) const {
    std::unique_ptr<NDMaterial> fiber = material.getCopy("PlateFiber");
    // The strain and stress loops index components 0 to 4, so a form of another order cannot be
    // used.
    if (!fiber || fiber->getOrder() != numFiberStrains)
        fatalError(getClassType(), " - nD material ", material.getTag(),
                   " has no PlateFiber form\n");
    return fiber;
}

// Each point gets ε − z κ. With ε11 = 0.002, κ11 = 0.01 and z = 0.1, its first strain is 0.002 −
// 0.001 = 0.001.
int ShellFiberSection::setTrialSectionDeformation(const Vector& trialDeformation) {
    deformation = trialDeformation;
    int result = 0;
    for (const Point& point : points) {
        const auto toStrain = factors(-heightOf(point), shearScale);
        std::array<double, numFiberStrains> strain{};
        // Adds rather than assigns, because a membrane strain and its curvature land on the same
        // fiber component.
        for (int i = 0; i < order; ++i)
            strain[fiberComponent[i]] += toStrain[i] * deformation(i);
        // The results are summed, so the remaining points still get their strains after one fails.
        result += point.material->setTrialStrain(Vector(strain.data(), numFiberStrains));
    }
    return result;
}

// The sum starts from the zeroed work vector shared between sections, so a caller must use or copy
// the result before asking another section.
const Vector& ShellFiberSection::getStressResultant() const {
    Vector& force = workForce();
    for (const Point& point : points) {
        const auto toForce = factors(heightOf(point), shearScale);
        const double thickness = thicknessOf(point);
        const Vector& stress = point.material->getStress();
        for (int i = 0; i < order; ++i)
            force(i) += thickness * toForce[i] * stress(fiberComponent[i]);
    }
    return force;
}

// Column j carries the strain factor and row i the force factor, so the bending terms get −z² and
// are negative for positive moduli, as M = −D κ requires. The membrane-bending terms get −z in one
// block and +z in the other: they cancel in a symmetric, uniform stack, but otherwise leave the
// tangent unsymmetric.
const Matrix& ShellFiberSection::getSectionTangent() const {
    Matrix& tangent = workTangent();
    for (const Point& point : points) {
        const auto toStrain = factors(-heightOf(point), shearScale);
        const auto toForce = factors(heightOf(point), shearScale);
        const double thickness = thicknessOf(point);
        const Matrix& moduli = point.material->getTangent();
        for (int j = 0; j < order; ++j)
            for (int i = 0; i < order; ++i)
                tangent(i, j) += thickness * toStrain[j] * toForce[i] *
                                 moduli(fiberComponent[i], fiberComponent[j]);
    }
    return tangent;
}

double ShellFiberSection::getRho() const {
    double massPerArea = 0;
    // Density times thickness, summed, gives mass per unit area, not per volume.
    for (const Point& point : points)
        massPerArea += thicknessOf(point) * point.material->getRho();
    return massPerArea;
}

int ShellFiberSection::applyToAll(int (NDMaterial::*operation)()) {
    int result = 0;
    for (const Point& point : points)
        result += (*point.material.*operation)();
    return result;
}

const ShellFiberSection::Point* ShellFiberSection::findPoint(std::string_view number) const {
    // A word that is no number becomes 0, which the range test below refuses just as it does a
    // number past the last point.
    const int value = toInt(number).value_or(0);
    return value >= 1 && value <= std::ssize(points) ? &points[value - 1] : nullptr;
}

// One entry per point fixes the length of the tag record, so a receiving section must have its
// points laid out before it calls this; the received tags then overwrite the entries.
ShellFiberSection::MaterialKeys ShellFiberSection::materialKeys(Transfer& io) const {
    MaterialKeys keys;
    for (const Point& point : points) {
        const MemberKey key = io.keyOf(point.material.get());
        keys.classTags.push_back(key.classTag);
        keys.dbTags.push_back(key.dbTag);
    }
    return keys;
}

int ShellFiberSection::transferMaterials(Transfer& io, const MaterialKeys& keys,
                                         const Wording& wording) {
    // Stops at the first failure, so on receipt the points before it already hold their new
    // materials. The index in the messages counts from 0, whereas `findPoint` counts from 1.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!io.recreate(points[i].material, {keys.classTags[i], keys.dbTags[i]}))
            return fail(-1, getClassType(),
                        "::recvSelf() - Broker could not create NDMaterial of class type",
                        wording.beforeClassTag, keys.classTags[i], "\n");
        const int result = points[i].material->transfer(io);
        if (result < 0 && io.sending())
            return failRecord(io, result, "its Material");
        if (result < 0)
            return fail(result, wording.name, "::recvSelf() - material ", i, wording.afterIndex,
                        "failed to recv itself\n");
    }
    return 0;
}

int ShellFiberSection::failRecord(const Transfer& io, int code, const char* what) const {
    return fail(code, "WARNING ", getClassType(), io.pick("::sendSelf() - ", "::recvSelf() - "),
                getTag(), " failed to ", io.pick("send ", "receive "), what, "\n");
}

} // namespace velmora
