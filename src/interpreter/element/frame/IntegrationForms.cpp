/*
 * Turns the words that describe a beam's integration into a rule and the sections at its points.
 * readIntegrationForm takes the name of the form, finds its row in a constant table, checks that
 * enough words follow and hands over to the row's reader. The readers share the position held by
 * the BeamColumnReader, so each has to take its words in the order of the command. They look
 * sections up after the words are read, so a malformed word is reported before a missing section.
 * plainRule and hingeLayout read no words and also serve callers that already hold the values.
 */
#include "interpreter/element/frame/IntegrationForms.h"

#include "element/integration/CompositeRules.h"
#include "element/integration/DistHingeIntegration.h"
#include "element/integration/EndHingeRules.h"
#include "element/integration/GivenPointRules.h"
#include "element/integration/RegularizedHingeIntegration.h"
#include "element/integration/TabulatedRules.h"

namespace velmora {

// The names match exactly, case included. The null result lets a caller choose its own error, as
// readDistribution does for a name nested inside another form.
std::unique_ptr<BeamIntegration> plainRule(std::string_view name) {
    if (name == "Lobatto")
        return std::make_unique<LobattoBeamIntegration>();
    if (name == "Legendre")
        return std::make_unique<LegendreBeamIntegration>();
    if (name == "Radau")
        return std::make_unique<RadauBeamIntegration>();
    if (name == "NewtonCotes")
        return std::make_unique<NewtonCotesBeamIntegration>();
    if (name == "Trapezoidal")
        return std::make_unique<TrapezoidalBeamIntegration>();
    if (name == "CompositeSimpson")
        return std::make_unique<CompositeSimpsonBeamIntegration>();
    return nullptr;
}

SectionLayout hingeLayout(HingeRule rule, const Hinges& hinges) {
    const auto& [I, J, E, lpI, lpJ] = hinges;
    switch (rule) {
    case HingeRule::Midpoint:
        return {std::make_unique<HingeMidpointBeamIntegration>(lpI, lpJ), {I, E, E, J}};
    case HingeRule::Endpoint:
        return {std::make_unique<HingeEndpointBeamIntegration>(lpI, lpJ), {I, E, E, J}};
    case HingeRule::RadauTwo:
        return {std::make_unique<HingeRadauTwoBeamIntegration>(lpI, lpJ), {I, I, E, E, J, J}};
    // Radau leaves the switch and is built after it, so the function returns a layout on every
    // path.
    case HingeRule::Radau: break;
    }
    return {std::make_unique<HingeRadauBeamIntegration>(lpI, lpJ), {I, E, E, E, E, J}};
}

namespace {

using Sections = std::vector<const SectionForceDeformation*>;

SectionLayout readPlainForm(BeamColumnReader& reader) {
    // The name was consumed by readIntegrationForm, so it is fetched as the previous word. This
    // has to happen before the tag is read, which moves the position on.
    auto rule = plainRule(reader.args.previous());
    const int secTag = reader.integer("secTag");
    const int numPoints = reader.numPoints();
    // One section serves all the points: a tag followed by 5 points gives five equal pointers.
    return {std::move(rule), Sections(numPoints, reader.section(secTag, ""))};
}

// Rules on given points

/// The lists that follow a count: as many section tags, as many points, then the weights.
struct PointList {
    std::vector<int> secTags;
    Vector points, weights;
};

// How many weights follow the points: none, one for each point, or as many as the command still
// has, up to one for each point.
enum class Weights { None, All, AsManyAsFollow };

/// A count of at least `fewest`, whose lists the command is long enough to hold.
int readCount(BeamColumnReader& reader, const char* name, Weights weights, int fewest) {
    const int count = reader.integer(name);
    reader.args.check(count >= fewest, "WARNING invalid ", name, "\n");
    // The product is formed in long long because the count is still unchecked from above:
    // 1000000000 points with weights need 3000000000 words, more than a 32-bit int holds. With
    // AsManyAsFollow just the tags and points are demanded, since the weights may be short.
    reader.require((weights == Weights::All ? 3LL : 2LL) * count);
    return count;
}

/// Reads across the lists, point by point, which decides the wrong word that is reported first.
PointList readLists(BeamColumnReader& reader, int count, Weights weights) {
    // With 2 points and weights, starting at position 4, the tags are at 4 and 5, the points at 6
    // and 7 and the weights at 8 and 9. They are visited as 4, 6, 8, 5, 7, 9. The caller must have
    // checked the length with readCount, or the count of weights could come out negative.
    Arguments& args = reader.args;
    const int first = args.position();
    const int numWeights =
        weights == Weights::None ? 0 : std::min(count, args.remaining() - 2 * count);

    PointList list{std::vector<int>(count), Vector(count), Vector(numWeights)};
    for (int i = 0; i < count; ++i) {
        args.seek(first + i);
        list.secTags[i] = reader.integer("sec");
        args.seek(first + count + i);
        list.points(i) = reader.real("pt");
        if (i < numWeights) {
            args.seek(first + 2 * count + i);
            list.weights(i) = reader.real("wt");
        }
    }
    // The last word visited need not be the last one of the lists. With 3 points and 1 weight the
    // loop ends on the third point, just before the weight, which was taken in the first round.
    args.seek(first + 2 * count + numWeights);
    return list;
}

PointList readPoints(BeamColumnReader& reader, const char* countName, Weights weights) {
    return readLists(reader, readCount(reader, countName, weights, 1), weights);
}

// Keeps the order of the tags and repeats a section whose tag is repeated, so that entry i belongs
// to point i.
Sections findSections(const BeamColumnReader& reader, const std::vector<int>& tags) {
    Sections sections;
    for (int tag : tags)
        sections.push_back(reader.section(tag, "\n"));
    return sections;
}

SectionLayout readUserDefined(BeamColumnReader& reader) {
    const auto [secTags, points, weights] = readPoints(reader, "numSections", Weights::All);
    const Sections sections = findSections(reader, secTags);
    return {std::make_unique<UserDefinedBeamIntegration>(points, weights), sections};
}

SectionLayout readFixedLocation(BeamColumnReader& reader) {
    const PointList list = readPoints(reader, "numSections", Weights::None);
    const Sections sections = findSections(reader, list.secTags);
    return {std::make_unique<FixedLocationBeamIntegration>(list.points), sections};
}

SectionLayout readLowOrder(BeamColumnReader& reader) {
    // The weights may be fewer than the points, down to none, and are passed on at that length.
    const auto [secTags, points, weights] =
        readPoints(reader, "numSections", Weights::AsManyAsFollow);
    const Sections sections = findSections(reader, secTags);
    return {std::make_unique<LowOrderBeamIntegration>(points, weights), sections};
}

SectionLayout readMidDistance(BeamColumnReader& reader) {
    PointList list = readPoints(reader, "nIP", Weights::None);
    Sections sections = findSections(reader, list.secTags);
    Vector& points = list.points;
    // A selection sort, which fixes the order of the sections at equal points.
    for (int k = 0; k < points.Size(); ++k) {
        // Takes the first of several equal points, and each swap moves sections and points
        // together so the pairs stay matched. Points 0.5, 0.5, 0.1 with sections A, B, C become
        // 0.1, 0.5, 0.5 with C, B, A: the equal points have changed places, which a stable sort
        // would not do.
        const auto smallest = std::min_element(points.begin() + k, points.end());
        std::swap(sections[k], sections[smallest - points.begin()]);
        std::swap(points(k), *smallest);
    }
    return {std::make_unique<MidDistanceBeamIntegration>(points), sections};
}

SectionLayout readUserHinge(BeamColumnReader& reader) {
    using Hinge = UserDefinedHingeIntegration::Hinge;
    Arguments& args = reader.args;
    const int secTagE = reader.integer("secTagE");

    // Both counts come before any list, so that a miscounted list is reported as that.
    const int npL = readCount(reader, "npL", Weights::All, 0);
    const int leftLists = args.position();
    // Jumps over the left lists to reach the second count. readCount has already made sure that
    // these words exist. If npL is 2 and its lists start at 10, they fill 10 to 15 and npR stands
    // at 16.
    args.skip(3 * npL);
    const int npR = readCount(reader, "npR", Weights::All, 0);
    args.seek(leftLists);
    const PointList left = readLists(reader, npL, Weights::All);
    // Steps over npR, which was read above, so that the right lists start at their first tag.
    args.skip();
    const PointList right = readLists(reader, npR, Weights::All);

    std::vector<int> secTags = left.secTags;
    secTags.insert(secTags.end(), right.secTags.begin(), right.secTags.end());
    // The order is all left points, all right points, then the interior section twice, not the
    // order along the beam.
    secTags.insert(secTags.end(), 2, secTagE);
    const Sections sections = findSections(reader, secTags);
    return {std::make_unique<UserDefinedHingeIntegration>(Hinge{left.points, left.weights},
                                                          Hinge{right.points, right.weights}),
            sections};
}

// Rules on hinge lengths

/// "secTagI lpI secTagJ lpJ secTagE"; where `zeta` is given, one of them follows each length.
Hinges readHinges(BeamColumnReader& reader, std::array<double, 2>* zeta = nullptr) {
    const int secTagI = reader.integer("secTagI");
    const double lpI = reader.real("lpI");
    if (zeta)
        zeta->front() = reader.real("zetaI");
    const int secTagJ = reader.integer("secTagJ");
    const double lpJ = reader.real("lpJ");
    if (zeta)
        zeta->back() = reader.real("zetaJ");
    const int secTagE = reader.integer("secTagE");
    // Braces evaluate from left to right, so missing sections are reported in the order I, J, E.
    return {reader.section(secTagI, "\n"), reader.section(secTagJ, "\n"),
            reader.section(secTagE, "\n"), lpI, lpJ};
}

template <HingeRule rule>
SectionLayout readHingeForm(BeamColumnReader& reader) {
    return hingeLayout(rule, readHinges(reader));
}

std::unique_ptr<BeamIntegration> readDistribution(BeamColumnReader& reader) {
    const std::string_view name = reader.args.word();
    auto rule = plainRule(name);
    if (!rule)
        fatalError("ERROR: invalid integration type: ", name, "\n");
    return rule;
}

SectionLayout readDistHinge(BeamColumnReader& reader) {
    const auto distribution = readDistribution(reader);
    const int numPoints = reader.numPoints();
    const auto [I, J, E, lpI, lpJ] = readHinges(reader);

    // Each hinge gets numPoints sections of its own and the interior two: 3 points give I, I, I,
    // J, J, J, E, E.
    Sections sections(numPoints, I);
    sections.insert(sections.end(), numPoints, J);
    sections.insert(sections.end(), 2, E);
    return {std::make_unique<DistHingeIntegration>(lpI, lpJ, *distribution), sections};
}

SectionLayout readRegularizedHinge(BeamColumnReader& reader) {
    const auto distribution = readDistribution(reader);
    const int numPoints = reader.numPoints();
    std::array<double, 2> zeta{};
    const auto [I, J, E, lpI, lpJ] = readHinges(reader, &zeta);

    Sections sections{I, I, J, J};
    // Fills up with the interior section to numPoints + 2 entries: 5 points give I, I, J, J, E, E,
    // E.
    sections.resize(numPoints + 2, E);
    return {
        std::make_unique<RegularizedHingeIntegration>(*distribution, lpI, lpJ, zeta[0], zeta[1]),
        sections};
}

SectionLayout refuseForm(BeamColumnReader& reader) {
    // There is no return statement, so this relies on fail not coming back.
    reader.args.fail("Unknown integration type: ", reader.args.previous(), "\n");
}

struct IntegrationForm {
    std::string_view name;
    SectionLayout (*read)(BeamColumnReader&);
    // Words that must follow the name before the reader runs. A form with lists states 2 here and
    // checks the rest itself once it knows its count. RegularizedHinge needs 9: distribution,
    // point count, five hinge words and two zetas.
    int fewestWords;
    const char* usage;
};

constexpr const char* plainUsage = "Lobatto secTag? nIP?\n";
constexpr const char* hingeUsage = "type secTagI? lpI? secTagJ? lpJ? secTagE?\n";

// A new form needs just a row here: recognition, the list of names and the reading all use this
// table. GaussQ has a row so that it is recognised and then refused by name, and its 0 keeps the
// length check from answering first.
constexpr IntegrationForm forms[] = {
    {"Lobatto", readPlainForm, 2, plainUsage},
    {"Legendre", readPlainForm, 2, plainUsage},
    {"Radau", readPlainForm, 2, plainUsage},
    {"NewtonCotes", readPlainForm, 2, plainUsage},
    {"Trapezoidal", readPlainForm, 2, plainUsage},
    {"CompositeSimpson", readPlainForm, 2, plainUsage},
    {"UserDefined", readUserDefined, 2, "UserDefined nIP? secTag1? ... pt1? ... wt1? ...\n"},
    {"FixedLocation", readFixedLocation, 2, "FixedLocation nIP? secTag1? ... pt1? ... \n"},
    {"LowOrder", readLowOrder, 2, "LowOrder nIP? secTag1? ... pt1? ... wt1? ...\n"},
    {"MidDistance", readMidDistance, 2, "MidDistance nIP? secTag1? ... pt1? ... \n"},
    {"HingeMidpoint", readHingeForm<HingeRule::Midpoint>, 5, hingeUsage},
    {"HingeEndpoint", readHingeForm<HingeRule::Endpoint>, 5, hingeUsage},
    {"HingeRadau", readHingeForm<HingeRule::Radau>, 5, hingeUsage},
    {"HingeRadauTwo", readHingeForm<HingeRule::RadauTwo>, 5, hingeUsage},
    {"UserHinge", readUserHinge, 2,
     "UserHinge secTagE? npL? secTagL1? ... ptL1? ... wtL1? ... npR? secTagR1? ... ptR1? ... "
     "wtR1? ...\n"},
    {"DistHinge", readDistHinge, 7, "type distType nIP? secTagI? lpI? secTagJ? lpJ? secTagE?\n"},
    {"RegularizedHinge", readRegularizedHinge, 9,
     "type distType nIP? secTagI? lpI? zetaI? secTagJ? lpJ? zetaJ? secTagE?\n"},
    {"GaussQ", refuseForm, 0, ""},
};

const IntegrationForm* findForm(std::string_view name) {
    for (const IntegrationForm& form : forms)
        if (form.name == name)
            return &form;
    return nullptr;
}

} // namespace

bool isIntegrationForm(std::string_view ruleName) {
    return findForm(ruleName) != nullptr;
}

std::vector<std::string_view> integrationFormWords() {
    std::vector<std::string_view> words;
    for (const IntegrationForm& form : forms)
        words.push_back(form.name);
    return words;
}

SectionLayout readIntegrationForm(BeamColumnReader& reader) {
    // The next word must be one that isIntegrationForm accepts, because the result of the search
    // is dereferenced without a test.
    const IntegrationForm& form = *findForm(reader.args.word());
    // Set before the length check, so that a command that is too short is reported with the usage
    // of its own form.
    reader.usage = std::string(" eleTag? iNode? jNode? transfTag? ") + form.usage;
    reader.require(form.fewestWords);
    return form.read(reader);
}

} // namespace velmora
