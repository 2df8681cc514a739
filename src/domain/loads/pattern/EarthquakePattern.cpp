/*
 * Turns the accelerations of the ground motions at one time into inertia loads on the nodes and
 * elements of the domain. Applying, reapplying and the sensitivity run all set the influence
 * matrices first, then fill the shared `accelerations` vector and walk the model with it. Without
 * motions or a domain they succeed and load nothing. Loads and constraints offered to the pattern
 * are refused, and parameter calls go to the first motion.
 */
#include "domain/loads/pattern/EarthquakePattern.h"

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/loads/motion/GroundMotion.h"

#include <algorithm>

namespace velmora {
namespace {

bool refuse(const char* kind) {
    report("EarthquakePattern::add", kind, "() - cannot add ", kind, " to EQ pattern\n");
    return false;
}

// True for an empty matrix too, so an element whose mass matrix has no entries counts as massless.
bool isZero(const Matrix& matrix) {
    return std::all_of(matrix.begin(), matrix.end(), [](double entry) { return entry == 0; });
}

/// `loadElement` tells whether the element has all the load that is due to it.
template <class LoadNode, class LoadElement>
int loadModel(Domain& domain, LoadNode loadNode, LoadElement loadElement) {
    int result = 0;
    // A failure does not end the walk: the remaining nodes and elements still get their loads, and
    // the negative result tells the caller that something went wrong.
    for (Node& node : domain.getNodes())
        result = std::min(result, loadNode(node));
    for (Element& element : domain.getElements())
        if (!loadElement(element))
            result = fail(-1, "EarthquakePattern - element ", element.getTag(),
                          " could not take its inertia load\n");
    return result;
}

} // namespace

bool EarthquakePattern::addNodalLoad(std::unique_ptr<NodalLoad>&&) {
    return refuse("NodalLoad");
}

bool EarthquakePattern::addElementalLoad(std::unique_ptr<ElementalLoad>&&) {
    return refuse("ElementalLoad");
}

bool EarthquakePattern::addSP_Constraint(std::unique_ptr<SP_Constraint>&&) {
    return refuse("SP_Constraint");
}

void EarthquakePattern::appendMotion(std::shared_ptr<GroundMotion> motion) {
    motions.push_back(std::move(motion));
    // Keeps one acceleration for each motion. The loops that fill `accelerations` use its size to
    // index `motions`, so the two must grow together.
    accelerations.resize(static_cast<int>(motions.size()));
}

int EarthquakePattern::applyLoad(double pseudoTime) {
    // While the load is held, `currentTime` stays where it was, and the model is loaded again with
    // the accelerations of that time.
    if (followsTime)
        currentTime = pseudoTime;
    return applyInertia(currentTime, true);
}

int EarthquakePattern::reapplyElementLoads() {
    // The nodes are left out, since a second application would add their inertia loads twice.
    // `applyLoad` here does not set `applied` itself, so this does nothing until something else,
    // such as `markApplied`, has done so.
    return applied ? applyInertia(currentTime, false) : 0;
}

int EarthquakePattern::applyInertia(double time, bool toNodes) {
    if (const int result = setInfluenceMatrices(); result < 0)
        return result;
    if (motions.empty() || !getDomain())
        return 0;
    for (int i = 0; i < accelerations.Size(); ++i)
        accelerations(i) = motions[i]->getAccel(time);
    return loadModel(
        *getDomain(),
        [&](Node& node) {
            return toNodes ? node.addInertiaLoadToUnbalance(accelerations, 1.0) : 0;
        },
        [&](Element& element) {
            // An element that takes no inertia loads loses nothing as long as it has no mass.
            return element.addInertiaLoadToUnbalance(accelerations) >= 0 ||
                   isZero(element.getMass());
        });
}

int EarthquakePattern::applyLoadSensitivity(double pseudoTime) {
    if (const int result = setInfluenceMatrices(); result < 0)
        return result;
    if (motions.empty() || !getDomain())
        return 0;
    // Reads the held time as `applyLoad` does, but leaves `currentTime` unchanged.
    const double time = followsTime ? pseudoTime : currentTime;
    // The parameter lies either in the motion, M R a', or in the mass, M' R a.
    const bool inMotion = parameterID != 0;
    for (int i = 0; i < accelerations.Size(); ++i)
        accelerations(i) =
            inMotion ? motions[i]->getAccelSensitivity(time) : motions[i]->getAccel(time);
    return loadModel(
        *getDomain(),
        [&](Node& node) {
            return node.addInertiaLoadSensitivityToUnbalance(accelerations, 1.0, inMotion);
        },
        [&](Element& element) {
            // A refusal matters only if the matrix that would be multiplied is not zero: the mass
            // itself for a parameter of the motion, the derivative of the mass otherwise.
            return element.addInertiaLoadSensitivityToUnbalance(accelerations, inMotion) >= 0 ||
                   isZero(inMotion ? element.getMass() : element.getMassSensitivity(0));
        });
}

int EarthquakePattern::setParameter(Words words, Parameter& parameter) {
    if (words.size() < 2 || motions.empty())
        return -1;
    // A first word that names something else gives 0 rather than -1. When it matches, it is
    // dropped and the motion sees only the words after it.
    if (!mentions(words[0], "randomProcessDiscretizer"))
        return 0;
    return motions.front()->setParameter(wordsAfter(words, 1), parameter);
}

int EarthquakePattern::updateParameter(int id, Information& info) {
    return motions.empty() ? -1 : motions.front()->updateParameter(id, info);
}

int EarthquakePattern::activateParameter(int id) {
    // Stored even when there is no motion, because a nonzero id is what makes
    // `applyLoadSensitivity` differentiate the motion instead of the mass.
    parameterID = id;
    return motions.empty() ? -1 : motions.front()->activateParameter(id);
}

void EarthquakePattern::Print(VLM_Stream&, int) {
    report("EarthquakePattern::Print() - not yet implemented\n");
}

} // namespace velmora
