/*
 * Drives a section with a bar's single axial strain and condenses its answers to one force and one
 * rigidity. findAxialEntries records which section entries are axial and sizes the work vectors,
 * so it has to run whenever the section is set, at construction and after a transfer. Strains are
 * then written to those entries, and forces, tangents and sensitivities are summed over them.
 */
#include "element/truss/SectionBar.h"

#include "core/Information.h"
#include "element/RecordFailure.h"

namespace velmora {

SectionBar::SectionBar(int tag, const Kind& kind, const Parameters& parameters,
                       const SectionForceDeformation& original)
    : Bar(tag, kind, parameters), section(original.getCopy()) {
    if (!section)
        fatalError("FATAL ", kind.className, "::", kind.className,
                   " - failed to get a copy of material ", original.getTag(), "\n");
    findAxialEntries();
}

void SectionBar::findAxialEntries() {
    const ID& codes = section->getType();
    deformation = Vector(section->getOrder());
    deformationSensitivity = Vector(section->getOrder());
    // Cleared because this runs again after a transfer. If entries 0 and 2 of three are axial, the
    // list becomes 0, 2.
    axialEntries.clear();
    for (int i = 0; i < deformation.Size(); ++i)
        if (codes(i) == SectionCode::P)
            axialEntries.append(i);
}

int SectionBar::setTrialStrain(double strain, double) {
    // Zero length has no usable strain, so the section is left untouched and -1 is returned.
    if (length == 0)
        return -1;
    // With axial entries 0 and 2, a strain of 0.001 sets both of them; entry 1 is not written.
    for (int i : axialEntries)
        deformation(i) = strain;
    return section->setTrialSectionDeformation(deformation);
}

double SectionBar::axialForce() const {
    if (length == 0)
        return 0;
    const Vector& resultants = section->getStressResultant();
    double force = 0;
    for (int i : axialEntries)
        force += resultants(i);
    return force;
}

double SectionBar::axialSum(const Matrix& tangent) const {
    double rigidity = 0;
    // Takes the diagonal terms at the axial entries: 100 and 50 give a rigidity of 150.
    for (int i : axialEntries)
        rigidity += tangent(i, i);
    return rigidity;
}

// At fixed displacements the bar's direction stays, and only the axial force moves.
const Vector& SectionBar::getResistingForceSensitivity(int gradIndex) {
    if (length == 0)
        return workVector();
    const Vector& resultants = section->getStressResultantSensitivity(gradIndex, true);
    double force = 0;
    for (int i : axialEntries)
        force += resultants(i);
    return endForces(force * trial.direction);
}

int SectionBar::commitSensitivity(int gradIndex, int numGrads) {
    // The non-axial entries are left alone, as in setTrialStrain, so the section gets a strain
    // gradient in its axial entries.
    const double dStrain = strainSensitivity(gradIndex);
    for (int i : axialEntries)
        deformationSensitivity(i) = dStrain;
    return section->commitSensitivity(deformationSensitivity, gradIndex, numGrads);
}

int SectionBar::getResponse(int responseID, Information& info) {
    // The caller's Information decides the form: a vector gets one entry, any other type a plain
    // double.
    const auto store = [&](double value) {
        return info.type == Information::Type::Vector ? info.setVector({value})
                                                      : info.setDouble(value);
    };
    switch (responseID) {
    case GlobalForce: return info.setVector(getResistingForce());
    case AxialForce: return store(axialForce());
    case Deformation: return store(length * measure().strain);
    default: return -1;
    }
}

int SectionBar::transferSection(Transfer& io, const MemberKey& key) {
    if (io.receiving() && !io.recreate(section, key))
        return failure(io).saying(-3, " failed to get a blank Section of type ", key.classTag,
                                  "\n");
    if (io.member(section, key) < 0)
        return failure(io).saying(
            -3, io.pick(" failed to send its Section\n", " failed to receive its Section\n"));
    // The entry codes and order belong to the section just transferred. Replacing the work vectors
    // loses nothing, since their axial entries are rewritten before each use.
    findAxialEntries();
    return 0;
}

} // namespace velmora
