/*
 * Carries what frames with sections along their length have in common: it owns copies of the
 * sections and of the integration rule, and keeps a location, a weight and an interpolation for
 * each section. `connect` sizes these tables and fills them through `locateSections`, and the
 * integration, load and response methods read them, so they need a connected element. Locations
 * are fractions of the length `L`. Parameters and records are passed on to the parts, and a
 * changed part comes back through `updateParameter` to the `partChanged` hook.
 */
#include "element/frame/sectioned/SectionedFrame.h"

#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/CompositeResponse.h"
#include "domain/response/ElementOutput.h"
#include "material/Members.h"
#include "material/section/SectionHistory.h"

#include <cmath>
#include <functional>
#include <limits>

namespace velmora {

int SectionedFrame::commitSensitivity(int, int) {
    // The history is noted just when the element does not form force sensitivities itself; the
    // gradient arguments play no part here.
    if (!formsForceSensitivity())
        noteSectionsHistory(*this, sections);
    return 0;
}

namespace {

/// The group that holds a section's own description, open while this lives.
class SectionOutput {
public:
    // Sections count from 0 in the code and from 1 in the output. The position is written as
    // given, so the caller chooses its unit.
    SectionOutput(VLM_Stream& output, int section, double position) : output(output) {
        output.tag("GaussPointOutput");
        output.attr("number", section + 1);
        output.attr("eta", position);
    }
    // A copy would close the same group a second time.
    SectionOutput(const SectionOutput&) = delete;
    // Closing in the destructor keeps the groups balanced on each return path of the methods that
    // open one.
    ~SectionOutput() { output.endTag(); }

private:
    VLM_Stream& output;
};

} // namespace

SectionedFrame::SectionedFrame(int tag, const Kind& kind, const Member& member, const Parts& parts)
    : BasicSystemFrame(tag, kind, member), rule(parts.rule.getCopy()) {
    for (const SectionForceDeformation* section : parts.sections) {
        // The element works on copies, so its section states are not shared with the caller's
        // models or with other elements.
        sections.push_back(section->getCopy());
        if (!sections.back())
            fatalError(getClassType(), "::", getClassType(),
                       " -- failed to get a copy of section model\n");
    }
    // Runs after the loop because the rule has to accept the final number of sections.
    if (!canServeSections())
        fatalError(getClassType(), "::", getClassType(), " -- cannot integrate element ", tag,
                   "\n");
}

// Used after construction and again after a transfer, as both can bring in new sections.
bool SectionedFrame::canServeSections() const {
    for (const auto& section : sections) {
        // `SectionVector` is declared for `largestSectionOrder` entries, so a larger section would
        // not fit the vectors formed here.
        if (section->getOrder() > largestSectionOrder) {
            report(getClassType(), " -- section ", section->getTag(), " has more than ",
                   largestSectionOrder, " stress resultants\n");
            return false;
        }
    }
    // At least one section is required: `nearestSection` reads the first location unasked, and
    // `locateSections` takes an empty `interpolatedLocations` as a sign of work to do.
    return !sections.empty() && rule->accepts(numSections());
}

int SectionedFrame::connect() {
    if (BasicSystemFrame::connect() < 0)
        return -1;
    // The fit depends on the member's length as well as on the number of sections, so it is tested
    // here and not in the constructor.
    if (const std::string reason = rule->misfit(L, numSections()); !reason.empty()) {
        beginDefectReport();
        report("element ", getTag(), ": ", reason, "\n");
        return -1;
    }
    locations.resize(sections.size());
    weights.resize(sections.size());
    interpolations.resize(sections.size());
    // Forgetting the old locations forces a new interpolation even if the fractions come out the
    // same, since the coefficients may also depend on the length.
    interpolatedLocations.clear();
    locateSections();
    return 0;
}

// Weights are refreshed on each call, as they can change while the locations stay. The
// interpolations are formed again just when a location differs from those they were made for.
void SectionedFrame::locateSections() {
    rule->getSectionLocations(L, locations);
    rule->getSectionWeights(L, weights);
    if (locations != interpolatedLocations)
        interpolate();
}

void SectionedFrame::interpolate() {
    // `coefficientsOf` is virtual, so a derived element can add entries of its own, such as those
    // for warping.
    for (int i = 0; i < numSections(); ++i)
        interpolations[i].set(layout, *sections[i], coefficientsOf(i));
    interpolatedLocations = locations;
}

// For changes that alter the coefficients without moving a section, which `locateSections` alone
// would not notice.
void SectionedFrame::reinterpolate() {
    interpolatedLocations.clear();
    locateSections();
}

void SectionedFrame::addRuleLoadDeformations(const ElementalLoad& load, double factor,
                                             Vector& v) const {
    if (!layout.hasWarping()) {
        rule->addElementLoadDeformations(load, factor, L, v);
        return;
    }
    // The rule knows the plane basic system, whose end moments are apart here.
    double plane[3] = {};
    rule->addElementLoadDeformations(load, factor, L, plane);
    // The three results are added to their places in the larger system. In the order N, M_I, Q_I,
    // M_J, Q_J the moment at J belongs at index 3, where the rule would have written to index 2.
    v(FrameLayout::axial) += plane[0];
    v(layout.planes.front().momentI) += plane[1];
    v(layout.planes.front().momentJ) += plane[2];
}

// Adds up bᵀ·matrix·b over the sections, each times its length. The matrix is chosen by a member
// pointer, so stiffness and flexibility can share this loop.
BasicMatrix SectionedFrame::integrate(SectionMatrix matrixOf) const {
    BasicMatrix sum(layout.numBasic);
    for (int i = 0; i < numSections(); ++i)
        interpolations[i].integrate((*sections[i].*matrixOf)(), lengthOf(i), sum);
    return sum;
}

SectionVector SectionedFrame::memberLoadForces(std::span<const AppliedLoad> loads,
                                               int section) const {
    // The codes kept in the interpolation decide which stress resultant each entry receives, so
    // the result follows the section's own order.
    const SectionInterpolation& b = interpolations[section];
    SectionVector forces(b.order());
    for (const AppliedLoad& load : loads)
        for (int k = 0; k < b.order(); ++k)
            forces(k) += load.values.sectionForce(layout, L, b.code(k), locations[section]);
    return forces;
}

// `dLoads[n]` must be the derivative of `loads[n]`: the two lists are read in step, and only the
// length of `loads` is looked at.
SectionVector SectionedFrame::memberLoadForceSensitivity(std::span<const AppliedLoad> loads,
                                                         std::span<const MemberLoad> dLoads,
                                                         int section, double dL, double dxi) const {
    const SectionInterpolation& b = interpolations[section];
    SectionVector forces(b.order());
    for (std::size_t n = 0; n < loads.size(); ++n)
        for (int k = 0; k < b.order(); ++k)
            forces(k) += loads[n].values.sectionForceSensitivity(
                layout, L, b.code(k), locations[section], dLoads[n], dL, dxi);
    return forces;
}

BasicMatrix SectionedFrame::initialFlexibility(bool hasTorsion) const {
    BasicMatrix fe = integrate(&SectionForceDeformation::getInitialFlexibility);
    BasicMatrix interior(layout.numBasic);
    rule->addInteriorFlexibility(L, interior);
    fe += interior;
    // Assigned and not added: where the sections give no torsion, this diagonal entry would have
    // nothing from them, and a zero there would leave the matrix without an inverse.
    if (!hasTorsion)
        fe(FrameLayout::torque, FrameLayout::torque) = 1 / defaultTorsionalStiffness;
    return fe;
}

void SectionedFrame::printHingeRotations(VLM_Stream& out, const char* title, const Vector& forces,
                                         const Vector& plastic) const {
    constexpr double nominalHingeLength = 0.1;
    printPostProcessorBlock(out, title, forces);
    out << "#PLASTIC_HINGE_ROTATION";
    for (const BendingPlane& plane : layout.planes)
        printValues(out, std::array{plastic(plane.momentI), plastic(plane.momentJ)});
    // The hinge lengths are nominal, a tenth of the member at both ends, whatever the rule uses: a
    // length of 3 prints 0.3 twice.
    printValues(out, std::array{nominalHingeLength * L, nominalHingeLength * L});
    out << "\n";
}

// The forces come by value because the last branch swaps two of them. The caller supplies the
// hinge block, since its content depends on the element. A flag of -1 without sections, or of 2
// before connection, falls through to the plain heading and end forces.
void SectionedFrame::printInSpace(VLM_Stream& out, int flag, EndVector forces,
                                  const std::function<void()>& hingeBlock) {
    if (flag == -1 && !sections.empty()) {
        printConnectivity(out, sections.front()->getTag(), sections.back()->getTag());
    } else if (flag < -1) {
        printForceRecords(out, flag, forces);
    } else if (flag == 2 && isConnected()) {
        hingeBlock();
    } else {
        printHeading(out, flag);
        // This layout shows the torques with the opposite sign.
        std::swap(forces(FrameLayout::twist), forces(layout.numNodeDOF + FrameLayout::twist));
        // The swap above changes the sign because the two end torques balance each other: -5 and 5
        // become 5 and -5.
        printEndForces(out, forces, "P MZ VY MY VZ T");
        if (flag == 1)
            printSections(out, "\numSections ");
    }
}

int SectionedFrame::commitState() {
    const int result = BasicSystemFrame::commitState();
    // The result is a sum, so it is 0 when the base class and each section return 0.
    return result + sumOver(sections, &SectionForceDeformation::commitState);
}

int SectionedFrame::revertToLastCommit() {
    // Sections are reverted before the base class here and in `revertToStart`, the reverse of the
    // order in `commitState`.
    const int result = sumOver(sections, &SectionForceDeformation::revertToLastCommit);
    return result + BasicSystemFrame::revertToLastCommit();
}

int SectionedFrame::revertToStart() {
    const int result = sumOver(sections, &SectionForceDeformation::revertToStart);
    return result + BasicSystemFrame::revertToStart();
}

/// Distances are compared in single precision; of equally near sections the first is taken.
int SectionedFrame::nearestSection(std::string_view distance) const {
    const std::optional<double> given = toDouble(distance);
    // Text that is not a number gives -1, which the callers turn into their own refusal.
    if (!given)
        return -1;
    const auto x = static_cast<float>(*given);
    // The distance is a length and the locations are fractions, so it is divided by `L` first: 1.5
    // on a member of 6 looks for the section nearest to 0.25.
    const auto xi = static_cast<float>(x / L);
    int nearest = 0;
    auto smallest = static_cast<float>(std::abs(locations[0] - xi));
    for (int i = 1; i < numSections(); ++i) {
        if (std::abs(locations[i] - xi) < smallest) {
            nearest = i;
            smallest = static_cast<float>(std::abs(locations[i] - xi));
        }
    }
    return nearest;
}

// The place where a moment that varies linearly between the ends is zero: end moments of 30 and 60
// on a length of 3 give 30 / 90 * 3 = 1. Moments of the same sign give a point within the member;
// opposite signs put it outside.
double SectionedFrame::inflectionPoint(const BendingPlane& plane, const Vector& q, double L) {
    const double sum = q(plane.momentI) + q(plane.momentJ);
    // End moments that cancel mean a constant moment with no such point, and the division would
    // fail, so the answer is 0.
    return std::abs(sum) > std::numeric_limits<double>::epsilon() ? q(plane.momentI) / sum * L : 0;
}

// The sizes chosen here must agree with what `getResponse` fills in for the same id, for instance
// one inflection point in the plane and two in space.
std::unique_ptr<Response> SectionedFrame::newResponse(FrameResponse::Id id,
                                                      const ElementOutput& description) {
    const auto numPlanes = static_cast<int>(layout.planes.size());
    if (id == FrameResponse::InflectionPoint)
        return numPlanes == 1 ? description.scalar(id) : description.vector(id, numPlanes);
    if (id == FrameResponse::TangentDrift)
        return description.vector(id, 2 * numPlanes);
    if (id == FrameResponse::IntegrationPoints || id == FrameResponse::IntegrationWeights ||
        id == FrameResponse::CurvatureSensitivity)
        return description.vector(id, numSections());
    return BasicSystemFrame::newResponse(id, description);
}

std::optional<SectionedFrame::SectionChoice>
SectionedFrame::sectionChoiceOf(std::string_view word) const {
    // Tested first because "sectionX" also contains "section", and in the plane it would otherwise
    // be taken as a choice by number.
    if (mentions(word, "sectionX"))
        return SectionChoice::ByPlace;
    // In the plane any word that holds "section" will do.
    if (layout.inSpace() ? word == "section" : mentions(word, "section"))
        return SectionChoice::ByNumber;
    return std::nullopt;
}

std::unique_ptr<Response> SectionedFrame::setFurtherResponse(Words words, VLM_Stream& output) {
    const std::optional<SectionChoice> choice = sectionChoiceOf(wordAt(words, 0));
    // Connection is required because the choice by distance divides by the length and reads the
    // locations.
    if (!choice || words.size() < 2 || !isConnected())
        return nullptr;
    locateSections();

    const Words request = wordsAfter(words, 2);
    if (choice == SectionChoice::ByPlace) {
        const int nearest = nearestSection(words[1]);
        return nearest < 0 ? nullptr : setSectionResponse(nearest, *choice, request, output);
    }
    // A word that is not a whole number asks every section.
    const int number = toInt(words[1]).value_or(0);
    // "section force" has no number, so its words from "force" on go to each section; "section 2
    // force" skips this branch and asks the section at index 1.
    if (number == 0) {
        // Only in space is a written 0 kept from the sections.
        const bool skipsZero = layout.inSpace() && toInt(words[1]) == 0;
        return setAllSectionsResponse(skipsZero ? request : wordsAfter(words, 1), output);
    }
    if (number < 0 || number > numSections())
        return nullptr;
    return setSectionResponse(number - 1, *choice, request, output);
}

std::unique_ptr<Response> SectionedFrame::setSectionResponse(int section, SectionChoice choice,
                                                             Words words, VLM_Stream& output) {
    if (words.empty())
        return nullptr;
    // The group stays open while the section describes itself below, and closes on return.
    const SectionOutput description(output, section,
                                    choice == SectionChoice::ByNumber ? describedPosition(section)
                                                                      : locations[section] * L);
    // "dsdh" is answered by the element when it can, through its own `getResponse`; other
    // requests, and "dsdh" otherwise, belong to the section.
    if (words[0] != "dsdh" || !answersForceSensitivity(choice))
        return sections[section]->setResponse(words, output);

    auto response = std::make_unique<ElementResponse>(*this, FrameResponse::SectionForceSensitivity,
                                                      Vector(sections[section]->getOrder()));
    // Stored from 1, the form that `sectionOf` checks and turns back into an index.
    response->getInformation().intValue = section + 1;
    return response;
}

std::unique_ptr<Response> SectionedFrame::setAllSectionsResponse(Words words, VLM_Stream& output) {
    if (words.empty())
        return nullptr;
    auto composite = std::make_unique<CompositeResponse>();
    bool answered = false;
    for (int i = 0; i < numSections(); ++i) {
        const SectionOutput description(output, i, locations[i] * L);
        // `|=` does not cut the evaluation short, so the later sections are still asked after one
        // has answered.
        answered |= composite->addResponse(sections[i]->setResponse(words, output)) > 0;
    }
    // If no section answers, the composite is dropped, though the groups have already been written
    // to the output.
    return answered ? std::move(composite) : nullptr;
}

// Turns the stored number from 1 into an index from 0, and gives nothing for a number outside the
// sections, 0 included.
std::optional<int> SectionedFrame::sectionOf(const Information& info) const {
    if (info.intValue < 1 || info.intValue > numSections())
        return std::nullopt;
    return info.intValue - 1;
}

int SectionedFrame::getResponse(int responseID, Information& info) {
    const auto setLengths = [&](const std::vector<double>& fractions) {
        // `fractions` refers to the member vector itself, so this refresh reaches the values read
        // in the loop below; a copy would be out of date.
        locateSections();
        info.vectorValue.resize(numSections());
        for (int i = 0; i < numSections(); ++i)
            info.vectorValue(i) = fractions[i] * L;
        return 0;
    };
    switch (responseID) {
    case FrameResponse::InflectionPoint: {
        const BasicVector q = basicForces();
        const double aboutZ = inflectionPoint(layout.planes.front(), q, L);
        if (!layout.inSpace())
            return info.setDouble(aboutZ);
        return info.setVector({aboutZ, inflectionPoint(layout.planes.back(), q, L)});
    }
    case FrameResponse::IntegrationPoints: return setLengths(locations);
    case FrameResponse::IntegrationWeights: return setLengths(weights);
    case FrameResponse::PlasticDeformation:
        // The total deformations are placed in the answer first, because `plasticDeformations`
        // starts from that same vector.
        info.setVector(crdTransf->getBasicTrialDisp());
        return plasticDeformations(info.vectorValue);
    default: return BasicSystemFrame::getResponse(responseID, info);
    }
}

int SectionedFrame::setParameter(Words words, Parameter& parameter) {
    const std::string_view first = wordAt(words, 0);
    if (words.empty() || first == "rho")
        return BasicSystemFrame::setParameter(words, parameter);
    const int result = setPartParameter(words, parameter);
    // The element joins the parameter as well, so that a new value also reaches `updateParameter`
    // with `PartChanged`. Without that the part would change while the interpolations kept their
    // old coefficients. A refused parameter, below 0, is not joined.
    if (result >= 0)
        parameter.addObject(PartChanged, *this);
    return result;
}

int SectionedFrame::setPartParameter(Words words, Parameter& parameter) {
    const std::string_view first = words[0];
    if (mentions(first, "section")) {
        if (words.size() < 3 || !isConnected())
            return -1;
        if (!mentions(first, "sectionX"))
            return setSectionParameter(wordsAfter(words, 1), parameter);
        // The locations may have moved since the last call, so they are refreshed before the
        // nearest one is sought.
        locateSections();
        const int nearest = nearestSection(words[1]);
        return nearest < 0 ? -1 : sections[nearest]->setParameter(wordsAfter(words, 2), parameter);
    }
    if (mentions(first, "integration"))
        return words.size() < 2 ? -1 : rule->setParameter(wordsAfter(words, 1), parameter);
    // Words that name no part are offered to the sections and also to the rule, whether or not the
    // sections accept them; `lastAccepted` combines the two results.
    const int result = offerParameter(sections, words, parameter);
    return lastAccepted(result, rule->setParameter(words, parameter));
}

int SectionedFrame::updateParameter(int parameterID, Information& info) {
    if (parameterID != PartChanged)
        return BasicSystemFrame::updateParameter(parameterID, info);
    // Before connection the tables have no size yet, and `connect` will form them from the changed
    // parts anyway.
    if (isConnected())
        partChanged();
    return 0;
}

int SectionedFrame::setSectionParameter(Words words, Parameter& parameter) {
    // A word that is not a whole number becomes 0 and is refused, unlike in a response request,
    // where it addresses the whole list of sections.
    const int number = toInt(wordAt(words, 0)).value_or(0);
    if (number < 1 || number > numSections())
        return -1;
    return sections[number - 1]->setParameter(wordsAfter(words, 1), parameter);
}

void SectionedFrame::printHeading(VLM_Stream& out, int flag, const char* opening) const {
    out << opening << getTag() << " Type: " << getClassType() << " ";
    out << "\tConnected Nodes: " << externalNodes;
    out << "\tNumber of Sections: " << numSections() << "\tMass density: " << rho << "\n";
    // An element made without parts has no rule until one is received, so the pointer is tested.
    if (rule)
        rule->Print(out, flag);
}

void SectionedFrame::printSections(VLM_Stream& out, const char* label) {
    // Sections are numbered from 0 here, whereas requests and output groups count from 1.
    for (int i = 0; i < numSections(); ++i)
        out << label << i << " :" << *sections[i];
}

int SectionedFrame::failedRecord(const Transfer& io, const char* what) const {
    return fail(-1, getClassType(),
                io.pick("::sendSelf() - failed to send ", "::recvSelf() - failed to recv "), what,
                "\n");
}

// Sending and receiving run through the same steps, so the records follow one order on both sides:
// transformation, rule, then sections. A failed send returns -1. On receipt, -2 means the
// transformation could not be made and -3 that it or the rule could not be read.
int SectionedFrame::transferParts(Transfer& io, const MemberKey& transformationKey,
                                  const MemberKey& ruleKey, int count, const RecordTexts& texts) {
    const auto failedPart = [&](const char* sent, const char* received) {
        if (io.sending())
            return failedRecord(io, sent);
        return fail(-3, getClassType(), "::", texts.receiver, "() - failed to recv ", received,
                    "\n");
    };
    // The object has to exist with the right class before its content can be read into it.
    if (!io.recreate(crdTransf, transformationKey))
        return fail(-2, getClassType(),
                    "::recvSelf() - failed to obtain a CrdTrans object with classTag",
                    transformationKey.classTag, "\n");
    if (crdTransf->transfer(io) < 0)
        return failedPart(texts.transformation, "crdTranf");

    if (!io.recreate(rule, ruleKey))
        fatalError(getClassType(),
                   "::recvSelf() - failed to obtain the beam integration object with classTag",
                   ruleKey.classTag, "\n");
    if (rule->transfer(io) < 0)
        return failedPart(texts.rule, "beam integration");
    return transferSections(io, count);
}

int SectionedFrame::transferSections(Transfer& io, int count) {
    std::vector<MemberKey> keys = io.keysOf(sections);
    // Room for `count` keys is made before the record is read, because its length must be known on
    // receipt.
    if (!io.resize(count, keys) || io.id(getDbTag(), keys) < 0)
        return failedRecord(io, "ID data");

    sections.resize(keys.size());
    for (int i = 0; i < count; ++i) {
        if (!io.recreate(sections[i], keys[i])) {
            // Removes the empty slot and those after it, so that no null section is left in the
            // list when the error is raised.
            sections.resize(i);
            fatalError(getClassType(),
                       "::recvSelf() - Broker could not create Section of class type ",
                       keys[i].classTag, "\n");
        }
    }
    // A second loop, so that no section's content is exchanged before the whole list exists.
    for (int i = 0; i < count; ++i)
        if (sections[i]->transfer(io) < 0)
            return fail(-1, getClassType(), io.pick("::sendSelf", "::recvSelf"), "() - section ", i,
                        io.pick("failed to send itself\n", " failed to recv itself\n"));
    // Received sections have not passed the constructor's test, so their orders and number are
    // checked here.
    return canServeSections() ? 0 : -1;
}

} // namespace velmora
