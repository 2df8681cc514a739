/*
 * Each spring is one row of directionMatrix and one material. Stiffness, damping and the
 * sensitivity of the initial stiffness are the same sum over the springs with a different
 * coefficient, and the nodal forces are the rows weighted by the stresses. A derived class has to
 * fill directionMatrix when it connects, before these sums are formed, and has to set the
 * materials' strains itself.
 */
#include "element/spring/SpringElement.h"

#include "core/numeric/WorkArea.h"
#include "element/NodeLayout.h"
#include "material/Members.h"

namespace velmora {

SpringElement::SpringElement(int tag, int classTag, const Parameters& parameters)
    : FixedNodeElement(tag, classTag, parameters.nodes), dimension(parameters.dimension),
      doRayleigh(parameters.doRayleigh), directions(parameters.directions) {
    materials.reserve(parameters.materials.size());
    for (const UniaxialMaterial* original : parameters.materials)
        materials.push_back(original->getCopy());
}

int SpringElement::commitState() {
    const int result = Element::commitState();
    return result + sumOver(materials, &UniaxialMaterial::commitState);
}

int SpringElement::revertToLastCommit() {
    return sumOver(materials, &UniaxialMaterial::revertToLastCommit);
}

int SpringElement::revertToStart() {
    return sumOver(materials, &UniaxialMaterial::revertToStart);
}

// Adds k bᵀb for each spring, b being its row, onto what matrix already holds. A row (-1, 1) with
// k = 50 adds 50 on the diagonal and -50 off it. Columns where b is zero are skipped, as they
// would add nothing.
template <class Coefficient>
Matrix& SpringElement::addSprings(Matrix& matrix, Coefficient coefficient) const {
    const int size = directionMatrix.noCols();
    for (int spring = 0; spring < directionMatrix.noRows(); ++spring) {
        const double k = coefficient(spring);
        for (int col = 0; col < size; ++col) {
            const double share = directionMatrix(spring, col);
            if (share == 0)
                continue;
            for (int row = 0; row < size; ++row)
                matrix(row, col) += k * (directionMatrix(spring, row) * share);
        }
    }
    return matrix;
}

Matrix& SpringElement::addSprings(Matrix& matrix, MaterialValue value) const {
    // std::invoke dereferences the unique_ptr, so a null material must have been refused before
    // this runs.
    return addSprings(matrix, [&](int spring) { return std::invoke(value, materials[spring]); });
}

Matrix& SpringElement::initialStiffnessSensitivity(int gradIndex) const {
    return addSprings(workMatrix(), [&](int spring) {
        return materials[spring]->getInitialTangentSensitivity(gradIndex);
    });
}

Matrix& SpringElement::springStiffness() const {
    return addSprings(workMatrix(), &UniaxialMaterial::getTangent);
}

const Vector& SpringElement::stiffnessMotion(const Vector& motion) const {
    // One buffer serves all spring elements, so the result must be used before another call needs
    // the buffer. If nothing is taken off, the result is the caller's own vector.
    static WorkArea<Vector> rests;
    Vector& rest = rests.get(motion.Size());
    return NodeLayout{dimension, getNumDOF() / 2}.lessCommonTranslation(motion, rest) ? rest
                                                                                      : motion;
}

bool SpringElement::strainsNothing(const Vector& motion) const {
    return NodeLayout{dimension, getNumDOF() / 2}.translatesAlike(motion, true);
}

const Matrix& SpringElement::getInitialStiff() const {
    return addSprings(workMatrix(), &UniaxialMaterial::getInitialTangent);
}

void SpringElement::addSpringForce(Vector& forces, int spring, double force) const {
    for (int dof = 0; dof < forces.Size(); ++dof)
        forces(dof) += force * directionMatrix(spring, dof);
}

Vector& SpringElement::springForces() const {
    Vector& forces = workVector();
    for (int spring = 0; spring < numSprings(); ++spring)
        addSpringForce(forces, spring, materials[spring]->getStress());
    return forces;
}

// values must already hold first + numSprings() entries. The constant 0 lets a caller return the
// call as its own success code.
int SpringElement::listValues(Vector& values, MaterialValue value, int first) const {
    for (int spring = 0; spring < numSprings(); ++spring)
        values[first + spring] = std::invoke(value, materials[spring]);
    return 0;
}

} // namespace velmora
