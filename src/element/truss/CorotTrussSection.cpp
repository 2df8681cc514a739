/*
 * Completes the corotational bar with a section in place of a uniaxial material. Bar and
 * SectionBar do the mechanics; the code here words the connection errors, passes response requests
 * on to the section, and prints, draws and transfers the bar.
 */
#include "element/truss/CorotTrussSection.h"

#include "domain/response/ElementOutput.h"
#include "domain/response/Response.h"
#include "element/RecordFailure.h"

namespace velmora {

// No word for the axial force is given, so the default of Kind applies.
const Bar::Kind CorotTrussSection::kind{classTag, "CorotTrussSection", Kinematics::Corotational,
                                        "Truss"};

CorotTrussSection::CorotTrussSection() : SectionBar(kind) {}

CorotTrussSection::CorotTrussSection(int tag, const Parameters& parameters,
                                     const SectionForceDeformation& section)
    : SectionBar(tag, kind, parameters, section) {}

void CorotTrussSection::reportUnequalDOF() const {
    report("WARNING CorotTrussSection::setDomain(): nodes have differing dof at ends for "
           "CorotTrussSection",
           getTag(), "\n");
}

void CorotTrussSection::reportUnsupportedDOF() const {
    report("CorotTrussSection::setDomain -- nodal DOF not compatible with element ", getTag(),
           "\n");
}

std::unique_ptr<Response> CorotTrussSection::setLawResponse(Words words, ElementOutput&,
                                                            VLM_Stream& output) {
    // Bar::setResponse() has already turned away an empty request, so words[0] exists. A bare
    // "section" names nothing to record and gives no response.
    if (words[0] != "section" || words.size() < 2)
        return nullptr;
    // Drops the leading "section". An empty optional means that the remaining words do not lead to
    // this bar's section, and the request ends without a response.
    const std::optional<Words> sectionWords = wordsOfOnlySection(wordsAfter(words, 1));
    return sectionWords ? section->setResponse(*sectionWords, output) : nullptr;
}

int CorotTrussSection::displaySelf(Renderer& renderer, int, float fact, Words) {
    // The requested display mode is not used; the bar is drawn with the fixed colour value 1.
    return drawAxis(renderer, 0, fact, 1, 0);
}

void CorotTrussSection::Print(VLM_Stream& out, int flag) {
    out << "\nCorotTrussSection, tag: " << getTag() << "\n";
    out << "\tConnected Nodes: " << externalNodes;
    printChord(out);
    if (section) {
        out << "\tSection, tag: " << section->getTag() << "\n";
        section->Print(out, flag);
    }
}

int CorotTrussSection::transfer(Transfer& io) {
    // The section's key is part of the first record, and transferSection() needs it to restore the
    // section, so that call comes last.
    MemberKey key = io.keyOf(section);
    if (io.vector(getDbTag(), tagField(), dimension, getNumDOF(), key, rho, doRayleigh, cMass) < 0)
        return failure(io).vector();
    if (const int result = transferNodes(io); result < 0)
        return result;
    return transferSection(io, key);
}

} // namespace velmora
