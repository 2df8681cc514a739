/*
 * Adds a second, skew strain measure to the plain truss. connect() looks up the two auxiliary
 * nodes, lets the base connect the bar, then measures the angle between the auxiliary line and the
 * bar. Each later strain update passes through setTrialStrain(), which either hands the strain to
 * the base unchanged or combines it with auxiliaryStrain() for a law that takes a transverse
 * strain. The choice rests on two pieces of state: transverse, null for other laws, and auxSin,
 * zero when there is no usable angle.
 */
#include "element/truss/Truss2.h"

#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"
#include "element/RecordFailure.h"
#include "material/uniaxial/TransverseStrainLaw.h"

namespace velmora {

namespace {

/// The sine below which the auxiliary line counts as parallel to the bar.
constexpr double parallelTolerance = 1e-12;

} // namespace

const Bar::Kind Truss2::kind{classTag, "Truss2", Kinematics::Small, "Truss2", "localForce"};

Truss2::Truss2() : Truss(kind) {}

Truss2::Truss2(int tag, const Parameters& parameters, std::array<int, 2> auxNodeTags, double A,
               const UniaxialMaterial& material)
    : Truss(tag, kind, parameters, A, material), auxNodeTags(auxNodeTags) {
    cMass = 0;
    // Points into the copy of the law that the base owns, not at the constructor's argument, so it
    // must be refreshed whenever material is replaced.
    transverse = dynamic_cast<TransverseStrainLaw*>(this->material.get());
}

int Truss2::connect() {
    std::array<const Node*, 2> auxNodes{};
    for (int end = 0; end < 2; ++end) {
        auxNodes[end] = getDomain()->getNode(auxNodeTags[end]);
        if (!auxNodes[end] && needsAuxNodes)
            return fail(-1, "Truss2::setDomain() - truss", getTag(), " node ", auxNodeTags[end],
                        " does not exist in the model\n");
    }
    // The base goes first because the measurement below reads the bar's length, dimension and
    // direction cosines.
    if (const int result = Truss::connect(); result < 0)
        return result;
    needsAuxNodes = false;
    if (auxNodes[0] && auxNodes[1] && dimension > 1 && length != 0)
        measureAuxiliaryLine(*auxNodes[0], *auxNodes[1]);
    return 0;
}

void Truss2::measureAuxiliaryLine(const Node& from, const Node& to) {
    const Vec3 line =
        Vec3::leading(to.getCrds(), dimension) - Vec3::leading(from.getCrds(), dimension);
    auxLength = line.norm();
    // Cleared before the early returns, so a degenerate line leaves auxSin at 0 and
    // setTrialStrain() takes the plain path.
    auxCos = auxSin = 0;
    if (line.isZero()) {
        report("WARNING Truss2::setDomain() - truss ", getTag(),
               " has auxiliary nodes that are the same point\n");
        return;
    }
    auxDirection = line / auxLength;
    // For a bar along x and a line (0.3, 0.4), the length is 0.5, the sine 0.4 / 0.5 = 0.8 and the
    // cosine 0.6.
    const double sine = crossProduct(line, directionCosines).norm() / auxLength;
    if (sine <= parallelTolerance) {
        report("WARNING Truss2::setDomain() - truss2 ", getTag(),
               " has theta = 0, disabling biaxial effects\n");
        return;
    }
    auxSin = sine;
    auxCos = std::abs(line.dot(directionCosines)) / auxLength;
}

double Truss2::auxiliaryStrain() const {
    std::array<Vec3, 2> moved;
    for (int end = 0; end < 2; ++end) {
        const Node* aux = getDomain() ? getDomain()->getNode(auxNodeTags[end]) : nullptr;
        // A missing auxiliary node counts as no strain along the line.
        if (!aux)
            return 0;
        moved[end] = Vec3::leading(aux->getTrialDisp(), dimension);
    }
    return (moved[1] - moved[0]).dot(auxDirection) / auxLength;
}

int Truss2::setTrialStrain(double strain, double strainRate) {
    if (!transverse || auxSin == 0)
        return Truss::setTrialStrain(strain, strainRate);
    // With an auxiliary strain of 0.001, a bar strain of 0.0005, cosine 0.6 and sine 0.8, this
    // gives (0.001 - 0.0003) / 0.8 = 0.000875. The test above keeps the divisor from being zero.
    const double across = (auxiliaryStrain() - auxCos * strain) / auxSin;
    return transverse->setTrialStrain(strain, across, strainRate);
}

int Truss2::setParameter(Words words, Parameter& parameter) {
    if (wordAt(words, 0) == "rho")
        return parameter.addObject(MassDensity, *this, rho);
    // Goes straight to MaterialBar, passing over Truss's own parameter handling.
    return MaterialBar::setParameter(words, parameter);
}

int Truss2::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    if (displayMode == ShowForce)
        return drawAxis(renderer, displayMode, fact, axialForce(), 0);
    if (displayMode == ShowStrain)
        return drawAxis(renderer, displayMode, fact, trial.strain, 0);
    return displayMode < 0 ? drawAxis(renderer, displayMode, fact, 1, 0) : 0;
}

void Truss2::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return Truss::Print(out, flag);
    printEnds(out);
    out << " Area: " << A << " Mass/Length: " << rho;
    printState(out);
}

int Truss2::transfer(Transfer& io) {
    MemberKey key = io.keyOf(material);
    bool damped = takesRayleighDamping();
    if (io.vector(getDbTag(), tagField(), dimension, getNumDOF(), A, key, rho, damped) < 0)
        return failure(io).vector();
    doRayleigh = damped;
    if (io.id(getDbTag(), externalNodes, auxNodeTags) < 0)
        return failure(io).id();
    // A transferred bar no longer counts as new, so connect() accepts absent auxiliary nodes.
    needsAuxNodes = false;
    const int result = transferMaterial(io, key, {});
    transverse = dynamic_cast<TransverseStrainLaw*>(material.get());
    return result;
}

} // namespace velmora
