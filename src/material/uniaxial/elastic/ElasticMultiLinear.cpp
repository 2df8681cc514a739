/*
 * Interpolates stress linearly between listed strain points, extends the end lines beyond the list
 * and adds a term proportional to the strain rate. The constructor checks the points because the
 * search and the slope rely on their order and on a segment of nonzero length. Each evaluation
 * searches from the committed segment, so repeated trials within a step do not affect one another.
 * Transfer moves the parameters in two records and restarts the state on receipt.
 */
#include "material/uniaxial/elastic/ElasticMultiLinear.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <algorithm>

namespace velmora {

ElasticMultiLinear::ElasticMultiLinear(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    constexpr const char* where = "ElasticMultiLinear::ElasticMultiLinear() ";
    const Vector& strains = parameters.strainPoints;
    if (strains.Size() != parameters.stressPoints.Size())
        fatalError(where, "- strain and stress arrays do not have same length.\n");
    const int last = strains.Size() - 1;
    for (int i = 0; i < last; ++i)
        if (strains(i + 1) < strains(i))
            fatalError(where, "- strain points must be in ascending order.\n");
    // An empty list gives last = -1 and a single point gives 0, so the count must be tested before
    // the points are read. Equal neighbours are allowed, but if all points were equal slope()
    // would divide by zero.
    if (last < 1 || strains(0) == strains(last))
        fatalError(where, "- at least two different strain points are needed.\n");
    revertToStart();
    initialTangent = trial.tangent;
}

ElasticMultiLinear::State ElasticMultiLinear::initialState() const {
    State state;
    state.segment = findSegment(0, 0.0);
    state.tangent = slope(state.segment);
    return state;
}

void ElasticMultiLinear::determineState() {
    const int segment = findSegment(committed.segment, trial.strain);
    const double tangent = slope(segment);
    const double elastic = parameters.stressPoints(segment) +
                           (trial.strain - parameters.strainPoints(segment)) * tangent;
    trial.segment = segment;
    respond(elastic + parameters.eta * trial.strainRate, tangent);
}

/// A strain on a point belongs to the segment that lies ahead of the search.
int ElasticMultiLinear::findSegment(int segment, double strain) const {
    const Vector& points = parameters.strainPoints;
    int first = 0;
    int last = points.Size() - 2;
    // A repeated strain at either end of the list gives no line to continue.
    while (first < last && points(first) == points(first + 1))
        ++first;
    while (first < last && points(last) == points(last + 1))
        --last;

    segment = std::clamp(segment, first, last);
    // With points -1, 0, 1, 2, a strain of 0 gives segment 1 when the search starts in segment 0,
    // but segment 0 when it starts in segment 2. A repeated interior strain is a jump in stress:
    // both of its points pass the loop test, so neither direction stops on the segment of zero
    // length.
    if (strain < points(segment)) {
        while (segment > first && strain <= points(segment))
            --segment;
    } else {
        while (segment < last && strain >= points(segment + 1))
            ++segment;
    }
    return segment;
}

double ElasticMultiLinear::slope(int segment) const {
    const Vector& strains = parameters.strainPoints;
    const Vector& stresses = parameters.stressPoints;
    return (stresses(segment + 1) - stresses(segment)) / (strains(segment + 1) - strains(segment));
}

void ElasticMultiLinear::Print(VLM_Stream& stream, int) {
    stream << "ElasticMultiLinear tag: " << getTag() << "\n";
    stream << "Input Parameter: strainPoints: " << parameters.strainPoints << "\n";
    stream << "Input Parameter: stressPoints: " << parameters.stressPoints << "\n";
    stream << "Input Parameter: eta: " << parameters.eta << "\n";
    stream << "Current State: strain: " << trial.strain << " stress: " << trial.stress
           << " tangent: " << trial.tangent << "\n";
}

int ElasticMultiLinear::transfer(Transfer& io) {
    Parameters& p = parameters;
    // Must equal the number of values in the first record. Three points also make six values, so
    // padding raises theirs to seven.
    constexpr int headerSize = 6;
    int numPoints = p.strainPoints.Size();
    const int result = transferRecord(io, {"send data.", "recv data."}, tagField(), 0,
                                      numPoints - 2, numPoints, initialTangent, p.eta);
    if (result < 0)
        return result;
    if (numPoints < 2 || !io.resize(numPoints, p.strainPoints, p.stressPoints))
        return -1;

    // A datastore tells an object's records apart by size alone, so the points travel as one
    // record, padded where it would be as long as the first.
    const Unused padding{2 * numPoints == headerSize ? 1 : 0};
    if (const int points = transferRecord(io, {"send data.", "recv arrays."}, p.strainPoints,
                                          p.stressPoints, padding);
        points < 0)
        return points;
    // The records carry no strain, stress or segment, so a receiver starts from the initial state.
    return io.receiving() ? revertToStart() : 0;
}

} // namespace velmora
