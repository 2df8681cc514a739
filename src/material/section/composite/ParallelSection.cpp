/*
 * Combines sections that act side by side: each gets its part of one common deformation, and their
 * forces and stiffnesses are added. The constructor or a receiving transfer fills the components,
 * and arrange then builds the row maps on which the later calls rely. Trial deformations go out
 * through shareOf, while forces and tangents come back through the same maps. Results are returned
 * by reference to members that later calls overwrite, so a caller that needs two of them at once
 * has to copy the first.
 */
#include "material/section/composite/ParallelSection.h"

#include "core/channel/Transfer.h"
#include "material/Members.h"

namespace velmora {

ParallelSection::ParallelSection(int tag, std::span<const SectionForceDeformation* const> sections)
    : SectionForceDeformation(tag, classTag) {
    for (const SectionForceDeformation* section : sections) {
        // The section is cloned, so the caller keeps ownership of the one passed in.
        components.push_back({section->getCopy()});
        if (!components.back().section)
            fatalError("ParallelSection::ParallelSection -- failed to copy section\n");
    }
    arrange();
}

// With components of codes (P, Mz) and (Mz, T), the aggregate gets (P, Mz, T), and the rows become
// (0, 1) and (1, 2). Has to run again whenever the set of components changes.
void ParallelSection::arrange() {
    // Cleared first, since a receiving transfer can call this on an object that already has codes.
    codes.clear();
    for (const int code : {SectionCode::P, SectionCode::Mz, SectionCode::Vy, SectionCode::My,
                           SectionCode::Vz, SectionCode::T}) {
        const auto hasCode = [code](const Component& component) {
            return component.section->getType().getLocation(code) >= 0;
        };
        if (std::any_of(components.begin(), components.end(), hasCode))
            codes.append(code);
    }
    // A second pass, because a row number is known only once the list of codes is complete.
    for (Component& component : components) {
        component.rows.clear();
        // A code outside the six above is not found in `codes`, and its negative row marks it as
        // unmapped.
        for (const int code : component.section->getType())
            component.rows.append(codes.getLocation(code));
        component.values = Vector(component.rows.Size());
    }
    deformation = force = Vector(getOrder());
    tangent = Matrix(getOrder(), getOrder());
}

// Continuing the example in arrange, an aggregate of (0.1, 0.2, 0.3) gives the second component
// (0.2, 0.3). The reference is to the component's own buffer and holds until its next call.
const Vector& ParallelSection::Component::shareOf(const Vector& aggregate) {
    for (int i = 0; i < rows.Size(); ++i)
        values(i) = rows(i) >= 0 ? aggregate(rows(i)) : 0.0;
    return values;
}

int ParallelSection::setTrialSectionDeformation(const Vector& trialDeformation) {
    deformation = trialDeformation;
    int result = 0;
    // The results are summed, so a component that fails does not keep the rest from getting their
    // trial values.
    for (Component& component : components)
        result += component.section->setTrialSectionDeformation(component.shareOf(deformation));
    return result;
}

const Vector& ParallelSection::getStressResultant() const {
    force.Zero();
    for (const Component& component : components)
        force.Assemble(component.section->getStressResultant(), component.rows);
    return force;
}

// The member pointer selects the current or the initial stiffness. Both are added up in `tangent`,
// so asking for one overwrites the other. If two components give 10 and 5 for Mz, the diagonal
// term of Mz becomes 15.
const Matrix& ParallelSection::sum(const Matrix& (SectionForceDeformation::*stiffness)()
                                       const) const {
    tangent.Zero();
    for (const auto& [section, rows, values] : components) {
        const Matrix& part = (*section.*stiffness)();
        for (int j = 0; j < rows.Size(); ++j)
            for (int i = 0; i < rows.Size(); ++i)
                if (rows(i) >= 0 && rows(j) >= 0)
                    tangent(rows(i), rows(j)) += part(i, j);
    }
    return tangent;
}

const Matrix& ParallelSection::getSectionTangent() const {
    return sum(&SectionForceDeformation::getSectionTangent);
}

const Matrix& ParallelSection::getInitialTangent() const {
    return sum(&SectionForceDeformation::getInitialTangent);
}

int ParallelSection::applyToAll(int (SectionForceDeformation::*operation)()) {
    int result = 0;
    for (const Component& component : components)
        result += (*component.section.*operation)();
    return result;
}

int ParallelSection::revertToLastCommit() {
    return applyToAll(&SectionForceDeformation::revertToLastCommit);
}

int ParallelSection::revertToStart() {
    // The components reset their own state, but the aggregate's deformation is held here and has
    // to be cleared separately.
    deformation.Zero();
    return applyToAll(&SectionForceDeformation::revertToStart);
}

std::unique_ptr<SectionForceDeformation> ParallelSection::getCopy() const {
    return std::make_unique<ParallelSection>(*this);
}

// Words such as "section 3 E" go to the components with tag 3, which see only "E"; other words are
// offered to every component unchanged.
int ParallelSection::setParameter(Words words, Parameter& parameter) {
    const bool namesSection = mentions(wordAt(words, 0), "section");
    if (words.empty() || (namesSection && words.size() < 3))
        return -1;
    if (!namesSection) {
        // A component that does not know the words does not undo one that took them.
        int result = -1;
        for (const Component& component : components)
            result = lastAccepted(result, component.section->setParameter(words, parameter));
        return result;
    }
    int result = 0;
    for (const Component& component : components)
        if (toInt(words[1]) == component.section->getTag())
            result += component.section->setParameter(words.subspan(2), parameter);
    return result;
}

// Built in `force`, so it replaces the stress resultant returned earlier.
const Vector& ParallelSection::getStressResultantSensitivity(int gradIndex, bool conditional) {
    force.Zero();
    for (const Component& component : components)
        force.Assemble(component.section->getStressResultantSensitivity(gradIndex, conditional),
                       component.rows);
    return force;
}

int ParallelSection::commitSensitivity(const Vector& deformationGradient, int gradIndex,
                                       int numGradients) {
    int result = 0;
    for (Component& component : components)
        result += component.section->commitSensitivity(component.shareOf(deformationGradient),
                                                       gradIndex, numGradients);
    return result;
}

void ParallelSection::Print(VLM_Stream& stream, int flag) {
    stream << "\nSection Parallel, tag: " << getTag() << "\n";
    for (const Component& component : components) {
        stream << "\t\tSection, tag: " << component.section->getTag() << "\n";
        if (flag == 2)
            component.section->Print(stream, flag);
    }
}

// One routine both sends and receives. The count goes first, so that a receiver can size its
// components before the keys and the sections' own records follow.
int ParallelSection::transfer(Transfer& io) {
    const char* where = io.pick("ParallelSection::sendSelf -- could not send ",
                                "ParallelSection::recvSelf -- could not receive ");
    // The odd size of the first record keeps it apart from the list of keys.
    int count = static_cast<int>(components.size());
    if (io.id(getDbTag(), tagField(), count, Unused{}) < 0 || !io.resize(count, components))
        return fail(-1, where, "data ID\n");
    std::vector<MemberKey> keys;
    // The list is built on both sides, as its length sets how much is read; a receiver then has
    // its entries replaced by the sent keys.
    for (const Component& component : components)
        keys.push_back(io.keyOf(component.section.get()));
    if (const int result = io.id(getDbTag(), keys); result < 0)
        return fail(result, where, "classTags ID\n");
    for (int i = 0; i < count; ++i)
        if (const int result = io.member(components[i].section, keys[i]); result < 0)
            return fail(result, where, "SectionForceDeformation, i = ", i, "\n");
    // Codes and rows are not sent, but derived anew from the sections just received. This also
    // resizes the deformation and the results.
    if (io.receiving())
        arrange();
    return 0;
}

} // namespace velmora
