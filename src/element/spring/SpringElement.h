#pragma once

#include "element/FixedNodeElement.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <array>

namespace velmora {

/// Two nodes joined by uncoupled springs, each a uniaxial material whose strain is a linear
/// function of the nodal displacements and whose stress is a force or a moment.
class SpringElement : public FixedNodeElement {
public:
    struct Parameters {
        int dimension = 0;
        std::array<int, 2> nodes{};
        std::vector<const UniaxialMaterial*> materials = {}; ///< the element takes copies
        ID directions = {};                                  ///< of each material, from 0
        int doRayleigh = 0; ///< only 1 switches Rayleigh damping on
    };

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override { return springStiffness(); }
    const Matrix& getInitialStiff() const override;
    const Vector& getResistingForce() const override { return springForces(); }
    /// The same translation of both nodes, which do not turn.
    bool strainsNothing(const Vector& motion) const override;
    /// Less the same translation of both ends, where they have one.
    const Vector& stiffnessMotion(const Vector& motion) const override;

protected:
    using MaterialValue = double (UniaxialMaterial::*)() const;

    /// A material that gives no copy leaves a null in `materials`.
    SpringElement(int tag, int classTag, const Parameters& parameters);

    bool takesRayleighDamping() const override { return doRayleigh == 1; }
    bool hasOwnDampers() const override { return true; }
    Matrix& addOwnDampers(Matrix& damping) const override {
        return addSprings(damping, &UniaxialMaterial::getDampTangent);
    }
    int numSprings() const { return static_cast<int>(materials.size()); }

    /// `workMatrix` and `workVector` with the tangents and the forces of the springs.
    Matrix& springStiffness() const;
    Vector& springForces() const;
    /// Adds the nodal forces of one spring that carries `force`.
    void addSpringForce(Vector& forces, int spring, double force) const;

    /// Writes a value of each material into `values`, from position `first` on.
    int listValues(Vector& values, MaterialValue value, int first = 0) const;

    int dimension;
    int doRayleigh;
    std::vector<std::unique_ptr<UniaxialMaterial>> materials;
    ID directions;
    /// Row i maps the element's displacements to the strain of material i. Set by `connect`.
    Matrix directionMatrix;

    /// `workMatrix` with the springs' initial tangent sensitivities in place of their tangents.
    Matrix& initialStiffnessSensitivity(int gradIndex) const;

private:
    /// Adds the springs, spring i of the stiffness `coefficient(i)`.
    template <class Coefficient>
    Matrix& addSprings(Matrix& matrix, Coefficient coefficient) const;
    Matrix& addSprings(Matrix& matrix, MaterialValue value) const;
};

} // namespace velmora
