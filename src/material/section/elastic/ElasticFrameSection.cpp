/*
 * Implements linear elastic sections whose behaviour is set by a description: its codes give the
 * components, and its property list gives the names, parameter numbers and fields that can be
 * changed, printed and sent. Forces are the tangent times the stored trial deformation, and
 * rigidities are worked out from the current properties on demand, so a changed property takes
 * effect at the next request. Results live in work areas shared by the sections in this file, so a
 * returned reference should be used or copied before another section or call refills them.
 */
#include "material/section/elastic/ElasticFrameSection.h"

#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "domain/parameter/Parameter.h"

namespace velmora {

namespace {

// Forces and their sensitivities have separate areas, so working out one does not overwrite the
// other.
WorkArea<Vector> forces, forceSensitivities;
WorkArea<Matrix> tangents, flexibilities, tangentSensitivities;

} // namespace

ElasticFrameSection::ElasticFrameSection(int tag, int classTag, const Description& description,
                                         const Properties& properties)
    : SectionForceDeformation(tag, classTag), properties(properties),
      deformation(description.codes.Size()), description(description) {}

// Takes the properties as an argument, so that rigiditySensitivity can evaluate it with altered
// ones. With E = 200 and A = 10, the code P gives 2000; a code not listed gives 0.
double ElasticFrameSection::rigidityOf(const Properties& p, int code) {
    switch (code) {
    case SectionCode::P: return p.E * p.A;
    case SectionCode::Mz: return p.E * p.Iz;
    case SectionCode::My: return p.E * p.Iy;
    case SectionCode::Vy: return p.alphaY * p.G * p.A;
    case SectionCode::Vz: return p.alphaZ * p.G * p.A;
    case SectionCode::T: return p.G * p.J;
    case SectionCode::Vw: return p.G * p.C;
    case SectionCode::Bw: return p.E * p.J;
    default: return 0;
    }
}

int ElasticFrameSection::setTrialSectionDeformation(const Vector& trialDeformation) {
    deformation = trialDeformation;
    return 0;
}

const Vector& ElasticFrameSection::getStressResultant() const {
    Vector& force = forces.get(getOrder());
    // The leading factor of 0.0 discards the old contents, so the area need not be cleared. The
    // tangent comes from a virtual call, so a subclass that overrides it changes the forces too.
    force.addMatrixVector(0.0, getSectionTangent(), deformation, 1.0);
    return force;
}

// Returned as non-const, so that a caller within the class hierarchy can add terms to the
// diagonal. The area is zeroed because only the diagonal is written.
Matrix& ElasticFrameSection::diagonalTangent() const {
    Matrix& tangent = tangents.zeroed(getOrder());
    for (int i = 0; i < tangent.noRows(); ++i)
        tangent(i, i) = rigidity(description.codes(i));
    return tangent;
}

Matrix& ElasticFrameSection::diagonalFlexibility() const {
    Matrix& flexibility = flexibilities.zeroed(getOrder());
    for (int i = 0; i < flexibility.noRows(); ++i)
        flexibility(i, i) = 1 / rigidity(description.codes(i));
    return flexibility;
}

const Matrix& ElasticFrameSection::getSectionTangent() const {
    return diagonalTangent();
}

const Matrix& ElasticFrameSection::getSectionFlexibility() const {
    return diagonalFlexibility();
}

// Null means that this section has no property with that number, and callers have to check for it.
const ElasticFrameSection::Property* ElasticFrameSection::findProperty(int parameterID) const {
    for (const Property& property : description.properties)
        if (property.parameterID == parameterID)
            return &property;
    return nullptr;
}

int ElasticFrameSection::setParameter(Words words, Parameter& parameter) {
    for (const Property& property : description.properties) {
        if (wordAt(words, 0) != property.name)
            continue;
        // Registers the property's number with its current value; the same number selects the
        // field again in updateParameter and rigiditySensitivity.
        return parameter.addObject(property.parameterID, *this, properties.*property.field);
    }
    return -1;
}

int ElasticFrameSection::updateParameter(int parameterID, Information& info) {
    // A number that is not in the list changes nothing and still returns 0.
    if (const Property* property = findProperty(parameterID))
        properties.*property->field = info.doubleValue;
    return 0;
}

int ElasticFrameSection::activateParameter(int parameterID) {
    activeParameter.activate(parameterID);
    return 0;
}

// A rigidity is linear in each property, so its derivative by one is its rise from 0 to 1, the
// others held; those by each property that the parameter maps add up.
double ElasticFrameSection::rigiditySensitivity(int code) const {
    double sensitivity = 0;
    for (const int id : activeParameter) {
        const Property* active = findProperty(id);
        if (!active)
            continue;
        // Two copies are altered, so the section's own properties stay as they are.
        Properties atZero = properties;
        Properties atOne = properties;
        atZero.*active->field = 0;
        atOne.*active->field = 1;
        sensitivity += rigidityOf(atOne, code) - rigidityOf(atZero, code);
    }
    return sensitivity;
}

Matrix& ElasticFrameSection::tangentSensitivity() const {
    Matrix& sensitivity = tangentSensitivities.zeroed(getOrder());
    for (int i = 0; i < sensitivity.noRows(); ++i)
        sensitivity(i, i) = rigiditySensitivity(description.codes(i));
    return sensitivity;
}

// The deformation is held fixed, so this is the derivative of the stiffness times the current
// deformation. Neither argument is used: the active parameter decides what is differentiated.
const Vector& ElasticFrameSection::getStressResultantSensitivity(int, bool) {
    Vector& sensitivity = forceSensitivities.get(getOrder());
    sensitivity.addMatrixVector(0.0, tangentSensitivity(), deformation, 1.0);
    return sensitivity;
}

const Matrix& ElasticFrameSection::getSectionTangentSensitivity(int) {
    if (description.hasTangentSensitivity)
        return tangentSensitivity();
    // Without the flag the result is a zero matrix of the right size, although the force
    // sensitivity above still uses the full derivative.
    return tangentSensitivities.zeroed(getOrder());
}

const Matrix& ElasticFrameSection::getInitialTangentSensitivity(int gradIndex) {
    return getSectionTangentSensitivity(gradIndex);
}

void ElasticFrameSection::warnIfNonPositive(const char* name, double value,
                                            const char* lineEnd) const {
    // Zero is reported as well as negative values; the value is kept and the caller goes on.
    if (value <= 0)
        report(description.classType, "::", description.classType, " -- Input ", name, " <= 0.0",
               lineEnd);
}

void ElasticFrameSection::warnOfNonPositive(const char* lineEnd) const {
    for (const Property& property : description.properties)
        warnIfNonPositive(property.name, properties.*property.field, lineEnd);
}

void ElasticFrameSection::Print(VLM_Stream& stream, int flag) {
    if (description.printsAligned && flag == 2)
        return;
    stream << description.classType << ", tag: " << getTag() << "\n";
    for (const Property& property : description.properties) {
        const std::string_view name = property.name;
        // One-letter names get an extra space, so that they line up with two-letter ones.
        const bool isPadded = description.printsAligned && name.size() == 1;
        stream << (isPadded ? "\t " : "\t") << name << ": " << properties.*property.field << "\n";
    }
}

int ElasticFrameSection::transfer(Transfer& io) {
    return transferWith(io, {});
}

int ElasticFrameSection::transferWith(Transfer& io, std::span<double> state) {
    // The tuples hold references, so a receiving transfer writes straight into `properties`.
    // Values are matched by position, so both sides need the same property list and the same
    // length of `state`, which follows the properties.
    std::vector<std::tuple<double&>> fields;
    for (const Property& property : description.properties)
        fields.emplace_back(properties.*property.field);
    if (const int result = io.vector(getDbTag(), tagField(), fields, state); result < 0)
        return fail(result, description.classType,
                    io.pick("::sendSelf -- failed to send", "::recvSelf -- failed to receive"),
                    " data\n");
    return 0;
}

} // namespace velmora
