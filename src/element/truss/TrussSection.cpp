/*
 * Implements a bar whose axial response comes from a section law held by the SectionBar base.
 * Response requests work in two steps: setLawResponse() turns the words into a response with an
 * ID, or lets the section build its own, and getResponse() later supplies the value for that ID.
 * Transfer runs the same calls for sending and receiving, so the order of bar data, nodes and
 * section is part of the format.
 */
#include "element/truss/TrussSection.h"

#include "domain/Node.h"
#include "domain/response/ElementOutput.h"
#include "element/RecordFailure.h"

namespace velmora {

const Bar::Kind TrussSection::kind{classTag, "TrussSection", Kinematics::SmallFromCurrentPosition,
                                   "Truss", "localForce"};

TrussSection::TrussSection() : SectionBar(kind) {}

TrussSection::TrussSection(int tag, const Parameters& parameters,
                           const SectionForceDeformation& section)
    : SectionBar(tag, kind, parameters, section) {
    // A section without an axial entry is reported, but construction still completes.
    if (axialEntries.Size() == 0)
        report("TrussSection::TrussSection - section does not provide axial response\n");
}

void TrussSection::reportUnsupportedDOF() const {
    report("WARNING TrussSection::setDomain cannot handle ", node(0).getNumberDOF(),
           " dofs at nodes in ", dimension, " d problem\n");
}

std::unique_ptr<Response> TrussSection::basicResponse(ElementOutput& description, int id) const {
    return description.vector(id);
}

std::unique_ptr<Response> TrussSection::setLawResponse(Words words, ElementOutput& description,
                                                       VLM_Stream& output) {
    if (words[0] == "basicStiffness")
        return description.column("U").matrix(BasicStiffness, 1, 1);
    if (words[0] != "section" || words.size() < 2)
        return nullptr;
    // The words after "section" must pass wordsOfOnlySection(); if it yields nothing, the request
    // is refused with a null response.
    const std::optional<Words> sectionWords = wordsOfOnlySection(wordsAfter(words, 1));
    return sectionWords ? section->setResponse(*sectionWords, output) : nullptr;
}

int TrussSection::getResponse(int responseID, Information& info) {
    if (responseID != BasicStiffness)
        return SectionBar::getResponse(responseID, info);
    // Axial rigidity over length: 2000 over a length of 4 gives 500. A bar of zero length answers
    // 0 instead of dividing by zero.
    double stiffness = length == 0 ? 0 : axialRigidity() / length;
    return info.setMatrix(Matrix(&stiffness, 1, 1));
}

int TrussSection::setParameter(Words words, Parameter& parameter) {
    // At least one word must follow the section word, since the rest is what the section itself
    // interprets. Parameters of the bar, such as rho, are not offered here.
    if (words.size() < 2 || !mentions(words[0], "section"))
        return -1;
    return section->setParameter(wordsAfter(words, 1), parameter);
}

int TrussSection::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    if (displayMode == ShowForce)
        return drawAxis(renderer, displayMode, fact, axialForce(), getTag());
    if (displayMode == ShowStrain)
        return drawAxis(renderer, displayMode, fact, trial.strain, getTag());
    // Negative modes draw the axis with the constant value 1; the remaining modes draw nothing and
    // return 0.
    return displayMode < 0 ? drawAxis(renderer, displayMode, fact, 1, getTag()) : 0;
}

void TrussSection::Print(VLM_Stream& out, int flag) {
    if (flag == 0) {
        printEnds(out);
        out << " Mass density/length: " << rho << " cMass: " << cMass;
        out << " \n\t strain: " << trial.strain;
        printAxialLoad(out);
        out << " \t Section: " << *section << "\n";
    } else if (flag == 1) {
        printSummary(out, trial.strain);
    }
}

int TrussSection::transfer(Transfer& io) {
    // The key travels inside the bar's vector, so it is taken before that call and used again for
    // the section at the end.
    MemberKey key = io.keyOf(section);
    if (io.vector(getDbTag(), tagField(), dimension, getNumDOF(), key, rho, doRayleigh, cMass,
                  initialDisplacements) < 0)
        return failure(io).vector();
    if (const int result = transferNodes(io); result < 0)
        return result;
    return transferSection(io, key);
}

} // namespace velmora
