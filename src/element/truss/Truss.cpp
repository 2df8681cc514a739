/*
 * Implements the small-strain truss with a uniaxial material, and above all its gradients. Each
 * sensitivity combines up to three sources: an active area or mass density, a parameter inside the
 * material, and a moved node. shapeDerivatives supplies the last of these to the mass, stiffness,
 * force and strain derivatives. The inertia part is stored by addInertiaLoadSensitivityToUnbalance
 * and subtracted later in getResistingForceSensitivity, so the former has to run first when that
 * part is wanted.
 */
#include "element/truss/Truss.h"

#include "domain/display/Renderer.h"
#include "domain/parameter/Parameter.h"
#include "element/RecordFailure.h"
#include "element/ShapeSensitivity.h"

namespace velmora {

const Bar::Kind Truss::kind{classTag, "Truss", Kinematics::SmallFromCurrentPosition, "Truss",
                            "localForce"};

Truss::Truss() : MaterialBar(kind) {}

Truss::Truss(int tag, const Parameters& parameters, double A, const UniaxialMaterial& material)
    : MaterialBar(tag, kind, parameters, A, material) {}

int Truss::setParameter(Words words, Parameter& parameter) {
    if (wordAt(words, 0) == "A")
        return parameter.addObject(Area, *this, A);
    // Caught here because the base class would pass the word on to the material.
    if (wordAt(words, 0) == "rho")
        return parameter.addObject(MassDensity, *this, rho);
    return MaterialBar::setParameter(words, parameter);
}

int Truss::updateParameter(int parameterID, Information& info) {
    if (parameterID != MassDensity)
        return MaterialBar::updateParameter(parameterID, info);
    rho = info.doubleValue;
    return 0;
}

// Derivatives of length, direction and strain at fixed displacements, as the active node
// coordinates move. They come back empty for a zero length or unmoved nodes, so callers can add
// them without testing.
Truss::ShapeDerivatives Truss::shapeDerivatives() const {
    const Vec3 dChord = chordSensitivity(node(0), node(1));
    if (length == 0 || dChord.isZero())
        return {};
    const Vec3 axis = chord / length;
    const Vec3 displacement = relative(&Node::getTrialDisp) - initialDisplacements;

    ShapeDerivatives d;
    // The part of the chord's change along the axis alters the length, and the remainder turns the
    // axis. For a chord (4,0,0), a change (1,0,0) gives length 1 and direction 0; a change (0,1,0)
    // gives length 0 and direction (0, 0.25, 0).
    d.length = axis.dot(dChord);
    d.direction = (dChord - d.length * axis) / length;
    // Quotient rule on strain = displacement · axis / L. With L = 4, strain 0.01, a length
    // derivative of 1 and no turning, it is -0.0025.
    d.strain = (displacement.dot(d.direction) - measure().strain * d.length) / length;
    return d;
}

double Truss::totalMassSensitivity() const {
    // Product rule on rho * L: with rho = 2, L = 4 and a length derivative of 0.5 this is 1, plus
    // 4 if the density is active.
    return (activeParameter.contains(MassDensity) ? length : 0) + rho * shapeDerivatives().length;
}

const Matrix& Truss::getMassSensitivity(int) {
    return massMatrix(totalMassSensitivity());
}

const Matrix& Truss::getInitialStiffSensitivity(int gradIndex) {
    Matrix& dK = workMatrix();
    if (length == 0)
        return dK;
    // K0 = k c cᵀ (in the pattern of the ends) with k = A E0 / L
    const ShapeDerivatives d = shapeDerivatives();
    const double E0 = material->getInitialTangent();
    const double k = A * E0 / length;
    const double dRigidity = A * material->getInitialTangentSensitivity(gradIndex) +
                             (activeParameter.contains(Area) ? E0 : 0);
    // The change of k along fixed cosines. With A = 2, E0 = 100 and L = 4, k is 50; an active area
    // alone gives 100 / 4 = 25, and a length derivative of 1 alone gives -12.5.
    addSpring(dK, directionCosines, dRigidity / length - k * d.length / length);
    // The remaining terms all carry the derivative of the direction, so they vanish when the bar
    // does not turn.
    if (d.direction.isZero())
        return dK;
    // k (dc cᵀ + c dcᵀ)
    const int j = getNumDOF() / 2;
    for (int col = 0; col < dimension; ++col) {
        for (int row = 0; row < dimension; ++row) {
            const double term = k * (d.direction[row] * directionCosines[col] +
                                     directionCosines[row] * d.direction[col]);
            dK(row, col) += term;
            dK(j + row, j + col) += term;
            dK(row, j + col) -= term;
            dK(j + row, col) -= term;
        }
    }
    return dK;
}

int Truss::addInertiaLoadSensitivityToUnbalance(const Vector& accel, bool useMass) {
    // Resized and zeroed on each call, so a call replaces the stored gradient instead of adding to
    // it.
    loadSensitivity.resize(getNumDOF());
    loadSensitivity.Zero();
    // With useMass the true mass multiplies accel, otherwise the derivative of the mass does.
    const double mass = useMass ? rho * length : totalMassSensitivity();
    if (mass != 0)
        subtractInertiaLoad(loadSensitivity, massMatrix(mass), accel);
    return 0;
}

const Vector& Truss::getResistingForceSensitivity(int gradIndex) {
    const ShapeDerivatives d = shapeDerivatives();
    // The force changes through the material and area at fixed strain, and through the strain that
    // a moved node causes. The end forces then need both dN * c and N * dc.
    const double dForce = axialForceSensitivity(gradIndex) + axialRigidity() * d.strain;

    Vector& sensitivity = endForces(dForce * directionCosines + axialForce() * d.direction);
    // The size test skips the inertia part while its vector has not been sized for this element.
    if (loadSensitivity.Size() == sensitivity.Size())
        sensitivity -= loadSensitivity;
    return sensitivity;
}

int Truss::commitSensitivity(int gradIndex, int numGrads) {
    // Unlike the force gradient, which holds displacements fixed, the committed strain gradient
    // also includes the derivative of the displacements. The length test prevents a division by
    // zero.
    double dStrain = shapeDerivatives().strain;
    if (length != 0)
        dStrain += relativeDispSensitivity(gradIndex).dot(directionCosines) / length;
    return material->commitSensitivity(dStrain, gradIndex, numGrads);
}

int Truss::displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) {
    if (length == 0)
        return 0;
    Vector endI(3), endJ(3);
    node(0).getDisplayCrds(endI, fact);
    node(1).getDisplayCrds(endJ, fact);
    const auto draw = [&](double value, int modeIndex) {
        const auto colour = static_cast<float>(value);
        return renderer.drawLine(endI, endJ, colour, colour, getTag(), modeIndex);
    };

    int result = 0;
    // A positive mode draws one line of value 0 and a negative one goes to drawAxis. Mode 0 leaves
    // only the lines asked for by name below.
    if (displayMode > 0)
        result = draw(0, 0);
    else if (displayMode < 0)
        result = drawAxis(renderer, displayMode, fact, 1, getTag());
    // Every recognised name draws its own line, tagged with its position in the list; other names
    // draw nothing.
    for (int index = 0; index < std::ssize(modes); ++index) {
        if (modes[index] == "axialForce")
            result += draw(axialForce(), index);
        else if (modes[index] == "material")
            result += draw(material->getTag(), index);
        else if (modes[index] == "materialStress")
            result += draw(material->getStress(), index);
        else if (modes[index] == "materialStrain")
            result += draw(material->getStrain(), index);
    }
    return result;
}

void Truss::Print(VLM_Stream& out, int flag) {
    if (flag == 0) {
        printEnds(out);
        out << " Area: " << A << " Mass/Length: " << rho << " cMass: " << cMass;
        printState(out);
    } else if (flag == 1) {
        printSummary(out, material->getStrain());
    }
}

void Truss::printState(VLM_Stream& out) const {
    out << " \n\t strain: " << material->getStrain();
    // Initial displacements are printed only when at least one is not zero.
    if (!initialDisplacements.isZero()) {
        out << " initialDisplacements: ";
        for (int k = 0; k < dimension; ++k)
            out << initialDisplacements[k] << " ";
    }
    printAxialLoad(out);
    out << " \t Material: " << *material << "\n";
}

int Truss::transfer(Transfer& io) {
    // When receiving, the record overwrites this key with the sender's, and transferMaterial uses
    // it to create the right material. Both directions share the calls below, so the order record,
    // nodes, material is the same for each.
    MemberKey key = io.keyOf(material);
    if (io.vector(getDbTag(), tagField(), dimension, getNumDOF(), A, key, rho, doRayleigh, cMass,
                  initialDisplacements) < 0)
        return failure(io).vector();
    if (const int result = transferNodes(io); result < 0)
        return result;
    return transferMaterial(io, key, {});
}

} // namespace velmora
