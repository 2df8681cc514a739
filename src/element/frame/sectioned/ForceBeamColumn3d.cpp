/*
 * Gives the space element what ForceBeamColumn leaves open: a torsion check at construction, its
 * table of responses, the infill-wall check, printing and transfer. Whether the sections resist
 * torsion is found once, in the constructor, and then travels in the ID record. For the section
 * blocks of a print, the curvatures of each bending plane are turned into deflections from the
 * chord, and each section is printed at its place and with its displacement.
 */
#include "element/frame/sectioned/ForceBeamColumn3d.h"

#include "core/channel/Transfer.h"
#include "domain/response/ElementOutput.h"
#include "element/frame/sectioned/InfillWall.h"
#include "element/integration/CBDI.h"

namespace velmora {

ForceBeamColumn3d::ForceBeamColumn3d(int tag, const Member& member, const Parts& parts,
                                     const Iteration& iteration)
    : ForceBeamColumn(tag, kind, ownLimits, member, parts, iteration) {
    // One section with T among its codes is enough; getLocation answers a negative index for a
    // code that a section lacks.
    hasTorsion = std::any_of(sections.begin(), sections.end(), [](const auto& section) {
        return section->getType().getLocation(SectionCode::T) >= 0;
    });
    if (!hasTorsion)
        report("ForceBeamColumn3d::ForceBeamColumn3d -- no torsion detected in sections, ",
               "continuing with element torsional stiffness GJ/L = ", defaultTorsionalStiffness);
}

std::span<const FrameResponse> ForceBeamColumn3d::responses() const {
    // Built at the first call and shared by every element of this type, so the returned span stays
    // valid after the call.
    static const std::vector<FrameResponse> rows = FrameResponse::sectionedInSpace({
        {FrameResponse::InflectionPoint, {"inflectionPoint"}},
        {FrameResponse::TangentDrift, {"tangentDrift"}},
        {FrameResponse::Unanswered, {"getRemCriteria1"}},
        {FrameResponse::InfillWallCriterion, {"getRemCriteria2"}},
    });
    return rows;
}

std::unique_ptr<Response> ForceBeamColumn3d::newResponse(FrameResponse::Id id,
                                                         const ElementOutput& description) {
    // Both rows answer with a vector of the same length, but the criterion also carries an ID for
    // its request, which the plain vector response has no place for.
    if (id == FrameResponse::Unanswered)
        return description.vector(id, infillWallNumResults);
    if (id == FrameResponse::InfillWallCriterion)
        return std::make_unique<ElementResponse>(*this, id, Vector(infillWallNumResults),
                                                 ID(infillWallRequestSize));
    return ForceBeamColumn::newResponse(id, description);
}

std::optional<SectionedFrame::SectionChoice>
ForceBeamColumn3d::sectionChoiceOf(std::string_view word) const {
    return word == "section" ? std::optional(SectionChoice::ByNumber) : std::nullopt;
}

int ForceBeamColumn3d::getResponse(int responseID, Information& info) {
    // The check works on the domain, so an element that is in none answers -1.
    if (responseID == FrameResponse::InfillWallCriterion)
        return getDomain() ? checkInfillWall(*getDomain(), info) : -1;
    return ForceBeamColumn::getResponse(responseID, info);
}

Vector ForceBeamColumn3d::deflections(const BendingPlane& plane) const {
    Vector curvatures(numSections());
    for (int i = 0; i < numSections(); ++i) {
        // The search runs from the last row to the first and leaves k at -1 when the moment is
        // absent.
        int k = interpolations[i].order() - 1;
        while (k >= 0 && interpolations[i].code(k) != plane.momentCode)
            --k;
        if (k < 0)
            fatalError("FATAL ForceBeamColumn3d::compSectionResponse - section does not provide ",
                       plane.momentCode == SectionCode::Mz ? "Mz" : "My", " response\n");
        curvatures(i) = plane.sign * sections[i]->getSectionDeformation()(k);
    }
    Matrix ls(numSections(), numSections());
    // Without an influence matrix the deflections come out as zero and the sections are printed on
    // the chord; the print goes on.
    if (getCBDIinfluenceMatrix(locations, L, ls) < 0)
        ls.Zero();
    return ls * curvatures;
}

void ForceBeamColumn3d::printSectionBlocks(VLM_Stream& out) {
    const double elongation = crdTransf->getBasicTrialDisp()(FrameLayout::axial);
    const Vector alongY = deflections(layout.planes[0]);
    const Vector alongZ = deflections(layout.planes[1]);
    for (int i = 0; i < numSections(); ++i) {
        const double xi = locations[i];
        out << "#SECTION";
        printValues(out, crdTransf->getPointGlobalCoordFromLocal({xi * L, 0, 0}));
        // The axial displacement grows linearly from end I: with an elongation of 0.02, a section
        // at xi = 0.25 moves by 0.005.
        printValues(out, crdTransf->getPointGlobalDisplFromBasic(
                             xi, {xi * elongation, alongY(i), alongZ(i)}));
        out << "\n";
        sections[i]->Print(out, 2);
    }
}

void ForceBeamColumn3d::Print(VLM_Stream& out, int flag) {
    // The end forces are those of the last commit, not of the trial state.
    printInSpace(out, flag, localForcesOf(committed.q), [&] {
        printHingeBlock(out, "#ForceBeamColumn3D");
        printSectionBlocks(out);
    });
}

int ForceBeamColumn3d::transfer(Transfer& io) {
    MemberKey transformationKey = io.keyOf(crdTransf);
    MemberKey ruleKey = io.keyOf(rule);
    // Locals stand in for the count and the status because the ID record may be read as well as
    // written; transferPartsAndState then receives whatever the record holds.
    int count = numSections();
    int recordedStatus = static_cast<int>(status);
    if (io.id(getDbTag(), tagField(), externalNodes, count, iteration.maxIters, recordedStatus,
              hasTorsion, transformationKey, ruleKey) < 0)
        return failedRecord(io, "ID data");
    return transferPartsAndState(io, transformationKey, ruleKey, count, recordedStatus,
                                 {"crdTranf", "beamIntegr"});
}

} // namespace velmora
