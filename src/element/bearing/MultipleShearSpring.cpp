/*
 * Builds a coupled shear law from uniaxial springs laid out in a fan. An update projects the two
 * shear deformations and their rates on each spring's line, then sums the spring forces and
 * tangents back to the two axes. With a limit displacement, a separate copy of the first material
 * supplies two factors that scale these sums. The factors follow from the current amplitude alone,
 * so commits and reverts concern only the springs.
 */
#include "element/bearing/MultipleShearSpring.h"

#include "core/StatusSum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "MultipleShearSpring",
                                      .dimension = 3,
                                      .setUp = BearingFrame::Variant::SetUp::Lined};

std::vector<const UniaxialMaterial*> repeated(int count, const UniaxialMaterial& material) {
    // A negative count becomes an empty list instead of a huge size. All entries point to the same
    // material; the constructor makes the separate copies.
    return std::vector<const UniaxialMaterial*>(static_cast<std::size_t>(std::max(count, 0)),
                                                &material);
}

/// The Rayleigh damping has no switch of its own.
BearingFrame::Geometry withRayleigh(BearingFrame::Geometry geometry) {
    // Both values replace whatever the caller's geometry holds.
    geometry.addRayleigh = 1;
    geometry.shearDistI = 0.5;
    return geometry;
}

} // namespace

MultipleShearSpring::MultipleShearSpring(int tag, int nSpring, const UniaxialMaterial& material,
                                         double limDisp, Geometry geometry)
    : MultipleShearSpring(tag, classTag, frame, repeated(nSpring, material), limDisp,
                          std::move(geometry)) {}

MultipleShearSpring::MultipleShearSpring(int tag,
                                         std::span<const UniaxialMaterial* const> materials,
                                         double limDisp, Geometry geometry)
    : MultipleShearSpring(tag, classTag, frame, materials, limDisp, std::move(geometry)) {}

MultipleShearSpring::MultipleShearSpring(int tag, int classTag, const Variant& variant,
                                         std::span<const UniaxialMaterial* const> materials,
                                         double limDisp, Geometry geometry)
    : BearingFrame(tag, classTag, variant, withRayleigh(std::move(geometry)), {}),
      limDisp(limDisp) {
    const int n = static_cast<int>(materials.size());
    for (int k = 0; k < n; ++k) {
        springMaterials.push_back(materials[static_cast<std::size_t>(k)]->getCopy());
        // Half a circle is enough because a spring acts both ways along its line. Four springs lie
        // at 0, 45, 90 and 135 degrees.
        const double angle = k * std::numbers::pi / n;
        springCos.push_back(std::cos(angle));
        springSin.push_back(std::sin(angle));
    }
    // Without springs there is no limit material, and a zero limit keeps scaleAt, which
    // dereferences it, from being called. The parameter hides the member, hence this->.
    if (springMaterials.empty())
        this->limDisp = 0;
    else
        limitMaterial = springMaterials.front()->getCopy();
    if (this->limDisp > 0) {
        limitMaterial->revertToStart();
        scaleAt(limDisp);
        limitForceFactor = forceFactor;
        limitStiffnessFactor = stiffnessFactor;
    }
    start();
}

// Compares one spring strained by uRef with the whole fan moved by uRef along local y. For a
// linear material and four springs the squared cosines sum to 1 + 0.5 + 0 + 0.5 = 2, so both
// factors are 0.5 and the fan is as stiff as one spring.
void MultipleShearSpring::scaleAt(double uRef) {
    limitMaterial->setTrialStrain(uRef, 0);
    const double F = limitMaterial->getStress(), K = limitMaterial->getTangent();
    double sumF = 0, sumK = 0;
    for (std::size_t k = 0; k < springCos.size(); ++k) {
        limitMaterial->setTrialStrain(uRef * springCos[k], 0);
        sumF += limitMaterial->getStress() * springCos[k];
        sumK += limitMaterial->getTangent() * springCos[k] * springCos[k];
    }
    if (sumF != 0)
        forceFactor = F / sumF;
    if (sumK != 0)
        stiffnessFactor = K / sumK;
}

void MultipleShearSpring::setInitialLawStiffness(Matrix& stiffness) const {
    stiffness.Zero();
    for (std::size_t k = 0; k < springMaterials.size(); ++k) {
        const double e = springMaterials[k]->getInitialTangent();
        const double c = springCos[k], s = springSin[k];
        stiffness(1, 1) += e * c * c;
        stiffness(1, 2) += e * c * s;
        stiffness(2, 1) += e * c * s;
        stiffness(2, 2) += e * s * s;
    }
    // The factor at the limit is used, not the current one, so the initial stiffness does not
    // depend on the last amplitude.
    stiffness *= limDisp > 0 ? limitStiffnessFactor : 1.0;
}

int MultipleShearSpring::updateLaw() {
    qb.Zero();
    kb.Zero();
    StatusSum status;
    for (std::size_t k = 0; k < springMaterials.size(); ++k) {
        const double c = springCos[k], s = springSin[k];
        UniaxialMaterial& spring = *springMaterials[k];
        status += spring.setTrialStrain(c * ub(1) + s * ub(2), c * ubRate(1) + s * ubRate(2));
        const double f = spring.getStress(), e = spring.getTangent();
        qb(1) += f * c;
        qb(2) += f * s;
        kb(1, 1) += e * c * c;
        kb(1, 2) += e * c * s;
        kb(2, 1) += e * s * c;
        kb(2, 2) += e * s * s;
    }
    if (limDisp > 0) {
        const double amplitude = std::hypot(ub(1), ub(2));
        // Beyond the limit the factors are found anew for each trial. Within it the stored ones
        // must be put back, since an earlier trial may have left those of a larger amplitude.
        if (amplitude > limDisp) {
            scaleAt(amplitude);
        } else {
            forceFactor = limitForceFactor;
            stiffnessFactor = limitStiffnessFactor;
        }
    }
    qb *= forceFactor;
    kb *= stiffnessFactor;
    // A positive sum of statuses is reported as success; only a negative one is passed on.
    return std::min(status.result(), 0);
}

void MultipleShearSpring::commitLaw() {
    for (auto& spring : springMaterials)
        spring->commitState();
}

void MultipleShearSpring::revertLaw() {
    // The limit material is left out, as it only ever takes trial strains.
    for (auto& spring : springMaterials)
        spring->revertToLastCommit();
}

void MultipleShearSpring::startLaw() {
    for (auto& spring : springMaterials)
        spring->revertToStart();
}

void MultipleShearSpring::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    out << "Element: " << getTag() << "  type: " << getClassType()
        << "  iNode: " << externalNodes(0) << "  jNode: " << externalNodes(1) << "\n";
    // The springs may have different materials; only the tag of the first is shown.
    if (!springMaterials.empty())
        out << "  Material : " << springMaterials.front()->getTag() << "\n";
    out << "  mass: " << mass << "\n";
    printForce(out);
}

int MultipleShearSpring::transfer(Transfer& io) {
    const std::string name = getClassType();
    // The joined strings are temporaries that live until the call has returned.
    return io.fail(-1, (name + "::sendSelf() - the bearing cannot be saved.\n").c_str(),
                   (name + "::recvSelf() - the bearing cannot be restored.\n").c_str());
}

} // namespace velmora
