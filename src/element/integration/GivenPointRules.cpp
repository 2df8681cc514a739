/*
 * Implements the rules that store their points and weights as fractions of the element, so that
 * the element's length plays no part in them. The constructors fill `pts` and `wts`, by copying,
 * solving or measuring, and the shared base hands them to the element, prints them and transfers
 * them. Where single values are parameters, `bindNumbered` packs the kind and number of a value
 * into an id, which the update and sensitivity methods unpack again. A change to that packing has
 * to be made on both sides.
 */
#include "element/integration/GivenPointRules.h"

#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "element/integration/MomentConditions.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <sstream>

namespace velmora {

GivenPointsBeamIntegration::GivenPointsBeamIntegration(int classTag, const char* className,
                                                       const Vector& points)
    : BeamIntegration(classTag), pts(points), wts(points.Size()) {
    // A point outside the range is reported, but it stays in `pts` as given.
    for (double point : pts)
        reportOutsideUnitRange(point, className, "point");
}

bool GivenPointsBeamIntegration::accepts(int numSections) const {
    // The constructors that solve for weights ignore the solver's result, so weights that are not
    // finite are turned down here, before the number of sections is looked at.
    if (!wts.isFinite()) {
        report("BeamIntegration -- no weights can be found; the points must be distinct\n");
        return false;
    }
    return hasCount("BeamIntegration", numSections, std::max(pts.Size(), 1), pts.Size());
}

void GivenPointsBeamIntegration::getSectionLocations(double, std::span<double> xi) const {
    fill(xi, pts, spareLocation);
}

void GivenPointsBeamIntegration::getSectionWeights(double, std::span<double> wt) const {
    fill(wt, wts, spareWeight);
}

int GivenPointsBeamIntegration::bindNumbered(Words words, Parameter& parameter, int kind, int count,
                                             const Vector& values, int first) {
    // A word that is not a number becomes 0, which the range test below refuses, as numbering
    // starts at 1.
    const int number = toInt(wordAt(words, 1)).value_or(0);
    // The limit of `idsPerKind` keeps ids unique: an eleventh value of kind 0 would get id 11,
    // which belongs to the first value of kind 1.
    if (number < 1 || number > std::min(count, idsPerKind))
        return -1;
    // The third value of kind 1 gets id 1 * 10 + 3 = 13. Unpacking takes 1 off first, so that 12
    // splits into kind 1 and index 2, and a tenth value stays within its kind.
    return parameter.addObject(kind * idsPerKind + number, *this, values(first + number - 1));
}

int GivenPointsBeamIntegration::transferPoints(Transfer& io) {
    int count = pts.Size();
    // The count goes ahead of the values, because the receiver has to size both vectors before it
    // can read them.
    if (io.id(getDbTag(), count) < 0 || !io.resize(count, pts, wts))
        return -1;
    return io.vector(getDbTag(), pts, wts);
}

void GivenPointsBeamIntegration::printPoints(VLM_Stream& out, const char* name) const {
    out << name << "\n Points: " << pts << " Weights: " << wts;
}

void GivenPointsBeamIntegration::printWithCondition(VLM_Stream& out, const char* name) const {
    printPoints(out, name);
    // The weights 1.5 and -0.5 give 2. The further this is above 1, the more the weights cancel
    // each other.
    out << " Condition Number: " << wts.pNorm(1) << "\n";
}

// UserDefinedBeamIntegration

UserDefinedBeamIntegration::UserDefinedBeamIntegration(const Vector& points, const Vector& weights)
    : GivenPointsBeamIntegration(classTag, "UserDefinedBeamIntegration", points) {
    // The points set the size of the rule; a point without a weight of its own gets `spareWeight`.
    fill(wts, weights, spareWeight);
}

int UserDefinedBeamIntegration::setParameter(Words words, Parameter& parameter) {
    // This test comes before `words[0]` is read, so an empty list of words is turned away first.
    if (!isOneOf(wordAt(words, 0), "pt", "wt"))
        return -1;
    const bool point = words[0] == "pt";
    return bindNumbered(words, parameter, point ? Point : Weight, pts.Size(), point ? pts : wts);
}

int UserDefinedBeamIntegration::updateParameter(int parameterID, Information& info) {
    const auto [kind, index] = std::div(parameterID - 1, idsPerKind);
    // The id is tested itself because division rounds towards zero: id 0 would split into kind 0
    // and index -1, which the other two tests let through.
    if (parameterID < 1 || kind > Weight || index >= pts.Size())
        return -1;
    (kind == Point ? pts : wts)(index) = info.doubleValue;
    return 0;
}

int UserDefinedBeamIntegration::activateParameter(int parameterID) {
    activeParameter.activate(parameterID);
    return 0;
}

// Several parameters can be active at once, and each one of the wanted kind sets its own entry.
// Ids 2 and 12 mark the second point and the second weight, so each kind sees a single 1. An index
// past the end of `values` is passed over.
void UserDefinedBeamIntegration::differentiate(ParameterKind kind, std::span<double> values) const {
    std::fill(values.begin(), values.end(), 0.0);
    for (const int id : activeParameter) {
        const auto [activeKind, index] = std::div(id - 1, idsPerKind);
        if (id >= 1 && activeKind == kind && index < std::ssize(values))
            values[index] = 1;
    }
}

void UserDefinedBeamIntegration::getSectionLocationsSensitivity(double, double,
                                                                std::span<double> dxi) const {
    differentiate(Point, dxi);
}

void UserDefinedBeamIntegration::getSectionWeightsSensitivity(double, double,
                                                              std::span<double> dwt) const {
    differentiate(Weight, dwt);
}

std::unique_ptr<BeamIntegration> UserDefinedBeamIntegration::getCopy() const {
    return std::make_unique<UserDefinedBeamIntegration>(pts, wts);
}

void UserDefinedBeamIntegration::Print(VLM_Stream& out, int) const {
    printPoints(out, "UserDefined");
}

// FixedLocationBeamIntegration

FixedLocationBeamIntegration::FixedLocationBeamIntegration(const Vector& points)
    : GivenPointsBeamIntegration(classTag, "FixedLocationBeamIntegration", points) {
    // With no weight given, all of them are free. The points 0, 0.5 and 1 get Simpson's weights
    // 1/6, 4/6 and 1/6.
    solveFreeWeights(pts, 0, wts);
}

std::unique_ptr<BeamIntegration> FixedLocationBeamIntegration::getCopy() const {
    return std::make_unique<FixedLocationBeamIntegration>(pts);
}

void FixedLocationBeamIntegration::Print(VLM_Stream& out, int) const {
    printWithCondition(out, "FixedLocation");
}

// LowOrderBeamIntegration

LowOrderBeamIntegration::LowOrderBeamIntegration(const Vector& points, const Vector& givenWeights)
    : GivenPointsBeamIntegration(classTag, "LowOrderBeamIntegration", points),
      Nc(std::min(givenWeights.Size(), points.Size())) {
    // The given weights must be in place before the solve, which works around them. With points 0,
    // 0.5 and 1 and a given weight of 0.2, the free ones become 0.6 and 0.2: the sum is 1 and the
    // first moment 0.5. `Nc` is capped at the number of points, so surplus weights do not count.
    fill(wts, givenWeights, 0);
    solveFreeWeights(pts, Nc, wts);
}

int LowOrderBeamIntegration::setParameter(Words words, Parameter& parameter) {
    const std::string_view name = wordAt(words, 0);
    // Free points are numbered from 1 after the given ones, so with an `Nc` of 2, "xf 1" stands
    // for `pts(2)`. "xc" and "wc" count from the start of the rule.
    if (name == "xf")
        return bindNumbered(words, parameter, FreePoint, pts.Size() - Nc, pts, Nc);
    if (name == "xc")
        return bindNumbered(words, parameter, GivenPoint, Nc, pts);
    return name == "wc" ? bindNumbered(words, parameter, GivenWeight, Nc, wts) : -1;
}

// The vectors are arguments so that the same lookup serves trial values in `updateParameter` and
// derivatives in `findDerivatives`. Both need an entry for each point of the rule.
double* LowOrderBeamIntegration::entryOf(int parameterID, Vector& points, Vector& weights) const {
    const auto [kind, index] = std::div(parameterID - 1, idsPerKind);
    if (parameterID < 1 || kind > GivenWeight)
        return nullptr;
    if (kind == FreePoint)
        return Nc + index < points.Size() ? &points(Nc + index) : nullptr;
    return index < Nc ? &(kind == GivenPoint ? points : weights)(index) : nullptr;
}

int LowOrderBeamIntegration::updateParameter(int parameterID, Information& info) {
    // The new value is tried on copies, so a refused one leaves the rule as it was.
    Vector points = pts, weights = wts;
    double* entry = entryOf(parameterID, points, weights);
    if (!entry)
        return -1;
    *entry = info.doubleValue;
    if (!solveFreeWeights(points, Nc, weights))
        return fail(-1, "LowOrderBeamIntegration -- the free points must be distinct\n");
    pts = points;
    wts = weights;
    // The derivatives of the free weights depend on the points and weights, so they are found anew
    // after each change.
    findDerivatives();
    return 0;
}

int LowOrderBeamIntegration::activateParameter(int parameterID) {
    activeParameter.activate(parameterID);
    findDerivatives();
    return 0;
}

// Stores the derivatives that the two sensitivity methods hand out. It has to run whenever the
// active parameters or the values change.
void LowOrderBeamIntegration::findDerivatives() {
    dpts = dwts = Vector(pts.Size());
    bool moves = false;
    for (const int id : activeParameter)
        if (double* entry = entryOf(id, dpts, dwts)) {
            *entry = 1;
            moves = true;
        }
    if (moves)
        solveFreeWeightDerivatives(pts, wts, dpts, Nc, dwts);
}

void LowOrderBeamIntegration::getSectionLocationsSensitivity(double, double,
                                                             std::span<double> dxi) const {
    fill(dxi, dpts, 0);
}

void LowOrderBeamIntegration::getSectionWeightsSensitivity(double, double,
                                                           std::span<double> dwt) const {
    fill(dwt, dwts, 0);
}

std::unique_ptr<BeamIntegration> LowOrderBeamIntegration::getCopy() const {
    // Passing the given weights alone lets the constructor solve for the rest. With the whole of
    // `wts`, each weight would count as given.
    return std::make_unique<LowOrderBeamIntegration>(pts, Vector(std::span(wts.begin(), Nc)));
}

void LowOrderBeamIntegration::Print(VLM_Stream& out, int) const {
    printWithCondition(out, "LowOrder");
}

int LowOrderBeamIntegration::transfer(Transfer& io) {
    if (const int result = transferPoints(io); result < 0)
        return result;
    // A vector of one entry, so that it shares its key with neither record before it.
    int numGiven = Nc;
    // The number is checked before `Nc` takes it, because `Nc` is used as an index into the points
    // and weights.
    if (io.vector(getDbTag(), numGiven) < 0 || numGiven < 0 || numGiven > pts.Size())
        return -1;
    Nc = numGiven;
    return 0;
}

// MidDistanceBeamIntegration

MidDistanceBeamIntegration::MidDistanceBeamIntegration(const Vector& points)
    : GivenPointsBeamIntegration(classTag, "MidDistanceBeamIntegration", points) {
    reportUnsortedPoints();
    double start = 0;
    for (int i = 0; i < pts.Size(); ++i) {
        // Each stretch ends halfway to the next point, and the last one at 1. The points 0.1, 0.5
        // and 0.8 have stretches ending at 0.3, 0.65 and 1, hence weights of 0.3, 0.35 and 0.35.
        // The sum is 1 whatever the points are, but points out of order can give negative weights.
        const double end = i + 1 < pts.Size() ? 0.5 * (pts(i) + pts(i + 1)) : 1;
        wts(i) = end - start;
        start = end;
    }
}

// Reports and changes nothing. One disorder can be reported more than once: 0.5, 0.2, 0.1 gives
// two messages from the first point and one from the second. Equal points give none.
void MidDistanceBeamIntegration::reportUnsortedPoints() const {
    for (int i = 0; i < pts.Size(); ++i) {
        double smallest = pts(i);
        for (int j = i + 1; j < pts.Size(); ++j) {
            if (pts(j) < smallest) {
                report("MidDistanceBeamIntegration::MidDistanceBeamIntegration -- point are not "
                       "sorted; sort before calling constructor\n");
                smallest = pts(j);
            }
        }
    }
}

std::unique_ptr<BeamIntegration> MidDistanceBeamIntegration::getCopy() const {
    return std::make_unique<MidDistanceBeamIntegration>(pts);
}

void MidDistanceBeamIntegration::Print(VLM_Stream& out, int) const {
    printPoints(out, "MidDistance");
}

// UserDefinedHingeIntegration

UserDefinedHingeIntegration::UserDefinedHingeIntegration(const Hinge& hingeI, const Hinge& hingeJ)
    : GivenPointsBeamIntegration(classTag), hingeI(hingeI), hingeJ(hingeJ) {
    // Points and weights are read in pairs, so a hinge needs a weight for each of its points.
    for (const Hinge* hinge : {&hingeI, &hingeJ}) {
        for (int i = 0; i < hinge->points.Size(); ++i) {
            reportOutsideUnitRange(hinge->points(i), "UserDefinedHingeIntegration", "point");
            reportOutsideUnitRange(hinge->weights(i), "UserDefinedHingeIntegration", "weight");
            append(hinge->points(i), hinge->weights(i));
        }
    }

    // The interior is found from the weights, not from the points. Hinge weights of sum 0.2 and
    // 0.3 leave the stretch from 0.2 to 0.7, whose two points weigh 0.25 each.
    const double start = std::accumulate(hingeI.weights.begin(), hingeI.weights.end(), 0.0);
    const double end = 1 - std::accumulate(hingeJ.weights.begin(), hingeJ.weights.end(), 0.0);
    double interior[2];
    placeInteriorPoints(start, end, interior);
    for (double point : interior)
        append(point, (end - start) / 2);
}

// Relies on `[]` to lengthen a vector by one when the index equals its size. The vectors start out
// empty here, and both grow together.
void UserDefinedHingeIntegration::append(double point, double weight) {
    pts[pts.Size()] = point;
    wts[wts.Size()] = weight;
}

std::string UserDefinedHingeIntegration::misfit(double, int) const {
    const double sumI = std::accumulate(hingeI.weights.begin(), hingeI.weights.end(), 0.0);
    const double sumJ = std::accumulate(hingeJ.weights.begin(), hingeJ.weights.end(), 0.0);
    // A sum of exactly 1 passes and gives the interior points a weight of 0. Sums of 0.6 and 0.5
    // would give them -0.05 each.
    if (sumI + sumJ <= 1)
        return {};
    std::ostringstream text;
    text << "the rule UserHinge has hinge weights of sum " << sumI << " at end I and " << sumJ
         << " at end J, together " << sumI + sumJ
         << ", more than 1, which leaves a negative weight between the hinges";
    return text.str();
}

std::unique_ptr<BeamIntegration> UserDefinedHingeIntegration::getCopy() const {
    return std::make_unique<UserDefinedHingeIntegration>(hingeI, hingeJ);
}

void UserDefinedHingeIntegration::Print(VLM_Stream& out, int) const {
    out << "UserHinge\n";
    out << " Points hinge I: " << hingeI.points << " Weights hinge I: " << hingeI.weights;
    out << " Points hinge J: " << hingeJ.points << " Weights hinge J: " << hingeJ.weights;
}

} // namespace velmora
