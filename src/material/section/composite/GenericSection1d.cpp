/*
 * Wraps one uniaxial material as a section of order one, whose single row carries the given code.
 * Strain, stress, tangents and sensitivities are passed through to the material, which holds the
 * state. Results are returned in function-level statics that every section of this class shares,
 * so a caller must use or copy one before asking another section for the same quantity.
 */
#include "material/section/composite/GenericSection1d.h"

#include "core/channel/Transfer.h"

namespace velmora {

namespace {

// Tangents, flexibilities and tangent sensitivities all come back in this one matrix. Asking for
// the initial tangent therefore changes a reference to the current tangent obtained earlier.
const Matrix& asMatrix(double value) {
    static Matrix matrix(1, 1);
    matrix(0, 0) = value;
    return matrix;
}

} // namespace

// The section works on its own copy, so its trial strains do not disturb the prototype.
GenericSection1d::GenericSection1d(int tag, const UniaxialMaterial& prototype, int code)
    : SectionForceDeformation(tag, classTag), material(prototype.getCopy()), codes{code} {
    if (!material)
        fatalError("GenericSection1d::GenericSection1d  -- failed to get copy of material model\n");
}

int GenericSection1d::setTrialSectionDeformation(const Vector& deformation) {
    return material->setTrialStrain(deformation(0));
}

const Vector& GenericSection1d::getSectionDeformation() const {
    static Vector deformation(1);
    return deformation = {material->getStrain()};
}

// This vector is separate from the one for deformations, so both references can be held at once
// for the same section.
const Vector& GenericSection1d::getStressResultant() const {
    static Vector force(1);
    return force = {material->getStress()};
}

const Matrix& GenericSection1d::getSectionTangent() const {
    return asMatrix(material->getTangent());
}

const Matrix& GenericSection1d::getInitialTangent() const {
    return asMatrix(material->getInitialTangent());
}

const Matrix& GenericSection1d::getSectionFlexibility() const {
    const double stiffness = material->getTangent();
    // Only a tangent of exactly 0 counts as singular. With an initial tangent of 2e5, the divisor
    // becomes 1e-8 * 2e5 = 0.002 and the flexibility 500.
    singularTangent = stiffness == 0;
    return asMatrix(
        1 / (singularTangent ? singularStiffnessShare * material->getInitialTangent() : stiffness));
}

const Matrix& GenericSection1d::getInitialFlexibility() const {
    return asMatrix(1 / material->getInitialTangent());
}

std::unique_ptr<SectionForceDeformation> GenericSection1d::getCopy() const {
    return std::make_unique<GenericSection1d>(*this);
}

int GenericSection1d::setParameter(Words words, Parameter& parameter) {
    return material->setParameter(words, parameter);
}

const Vector& GenericSection1d::getStressResultantSensitivity(int gradIndex, bool conditional) {
    static Vector sensitivity(1);
    return sensitivity = {material->getStressSensitivity(gradIndex, conditional)};
}

const Matrix& GenericSection1d::getSectionTangentSensitivity(int gradIndex) {
    return asMatrix(material->getTangentSensitivity(gradIndex));
}

const Matrix& GenericSection1d::getInitialTangentSensitivity(int gradIndex) {
    return asMatrix(material->getInitialTangentSensitivity(gradIndex));
}

int GenericSection1d::commitSensitivity(const Vector& deformationGradient, int gradIndex,
                                        int numGradients) {
    return material->commitSensitivity(deformationGradient(0), gradIndex, numGradients);
}

void GenericSection1d::Print(VLM_Stream& stream, int) {
    stream << "GenericSection1d (Uniaxial), tag: " << getTag() << "\n";
    stream << "\tResponse code: " << codes(0) << "\n";
    stream << "\tUniaxialMaterial: " << material->getTag() << "\n";
}

int GenericSection1d::transfer(Transfer& io) {
    const char* where = io.pick("GenericSection1d::sendSelf -- could not send ",
                                "GenericSection1d::recvSelf -- could not receive ");
    // One routine serves both sending and receiving. The key travels with the code, and it must
    // arrive before recreate can provide a material to match it; only then can that material
    // transfer its own data.
    MemberKey key = io.keyOf(material.get());
    if (const int result = io.id(getDbTag(), tagField(), codes, key); result < 0)
        return fail(result, where, "ID\n");
    if (!io.recreate(material, key))
        return fail(-1, "GenericSection1d::recvSelf -- could not get a UniaxialMaterial\n");
    if (const int result = material->transfer(io); result < 0)
        return fail(result, where, "UniaxialMaterial\n");
    return 0;
}

} // namespace velmora
