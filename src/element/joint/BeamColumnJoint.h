#pragma once

#include "domain/Element.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <array>
#include <memory>

namespace velmora {

/// The panel zone of a beam-column joint between four nodes at the middles of its faces,
/// numbered counter-clockwise from the bottom (Lowes and Altoontash, 2003). Thirteen springs
/// act: two bar-slip springs and one interface-shear spring per face, then the shear panel. They
/// join the nodes to four internal DOFs, the panel's displacement along each face (i1 bottom,
/// i2 right, i3 top, i4 left), which `update` finds by a Newton iteration in sub-steps so that
/// the panel is in equilibrium, and condenses out of the stiffness.
///
/// The springs see twelve in-plane values, x, y and the rotation of each node, which
/// `globalTransf` takes from the nodes' DOFs. The element has no mass and no damping.
class BeamColumnJoint : public Element {
public:
    static constexpr int numSprings = 13;
    static constexpr int numExternal = 12;
    static constexpr int numInternal = 4;
    static constexpr int numTotal = numExternal + numInternal;

    struct Parameters {
        std::array<int, 4> nodes{};
        double heightFactor = 1.0, widthFactor = 1.0;
    };
    using Springs = std::array<const UniaxialMaterial*, numSprings>;

    /// Every spring must be given.
    BeamColumnJoint(int tag, int classTag, const Parameters& parameters, const Springs& springs,
                    int nodalDOF);

    /// Fails when a node lacks its DOFs or the panel has no height or width.
    int setDomain(Domain* domain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    /// Fails when the panel's equilibrium is not found.
    int update() override;

    const Matrix& getTangentStiff() const override { return condensedStiffness; }
    /// Condensed from the springs' initial tangents.
    const Matrix& getInitialStiff() const override { return initialStiffness; }
    const Matrix& getDamp() const override { return zeroMatrix; }
    const Matrix& getMass() const override { return zeroMatrix; }
    const Vector& getResistingForce() const override { return resistingForce; }
    const Vector& getResistingForceIncInertia() const override { return resistingForce; }
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return 0; }
    bool takesRayleighDamping() const override { return false; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    /// The element cannot be saved.
    int transfer(Transfer& io) override;

protected:
    /// How the two forms differ.
    struct Variant {
        /// The factors place the bar layers (planar), or scale the bar-slip springs.
        bool factorsScaleSprings = false;
        /// The iteration starts from the committed internal displacements, not the last trial's.
        bool startFromCommitted = false;
        /// A sub-step is accepted at absolute tolerances, and grows only when it was tight.
        bool absoluteTolerances = false;
        bool warnOnShrink = false;
    };
    /// Sets `globalTransf` from the nodes, once the panel's height and width are known.
    virtual void formGlobalTransf() = 0;
    void setVariant(const Variant& chosen) { variant = chosen; }

    Parameters parameters;
    double height = 0, width = 0, effectiveHeight = 0, effectiveWidth = 0;
    /// The twelve in-plane values from the nodes' DOFs.
    Matrix globalTransf;

private:
    enum ResponseID { ExternalDisplacement = 1, InternalDisplacement, Deformation };

    /// A row of B, the spring deformations from the total vector: at most four terms.
    struct Row {
        int count = 0;
        std::array<int, 4> dof{};
        std::array<double, 4> coefficient{};
        void add(int at, double c) {
            dof[count] = at;
            coefficient[count++] = c;
        }
        double apply(const Vector& u) const;
    };
    using SpringValues = std::array<double, numSprings>;
    struct State {
        /// The nodes' DOFs, node by node.
        Vector external;
        Vector internal = Vector(numInternal);
    };

    void formSpringTransf();
    /// Sets the springs' trial strains at the total vector u; false when a spring fails.
    bool evaluateSprings(const Vector& u, SpringValues& s, SpringValues& k);
    /// B_intᵀ s, the internal points' out-of-balance force.
    void internalResidual(const SpringValues& s, Vector& res) const;
    void internalStiffness(const SpringValues& k, Matrix& Kint) const;
    /// Finds the internal displacements for the nodes' trial displacements; a negative code when
    /// it does not.
    int getGlobalDispls(Vector& total);
    /// The step size along Δ = `step`.
    double lineSearchStep(double s0, double s, const Vector& uExt, const Vector& uInt,
                          const Vector& step);
    bool inPlaneFactorsScale() const { return variant.factorsScaleSprings; }
    void formResistingForce(const SpringValues& s);
    int formCondensedStiffness(const SpringValues& k, Matrix& condensed);

    /// The nodes' DOFs from the twelve in-plane values.
    void toGlobal(const Vector& local, Vector& global) const;
    /// The spring's factor on its deformation, stress and (squared) tangent.
    double springScale(int spring) const;

    /// Work space of the state determination, made once.
    struct Work {
        explicit Work(int globalDOF);
        Vector U, uExt, duExt, target, step, uIntStart, uInt, delta, resPrev, res, u, searchU,
            searchRes, q, total;
        Matrix Kint, Kt, Kii, Kei, Kie, identity, KiiInverse, P, Q, Kc;
    };

    Variant variant;
    int nodalDOF;
    int globalDOF;
    std::array<std::unique_ptr<UniaxialMaterial>, numSprings> springs;
    std::array<Row, numSprings> rows;
    State trial, committed;
    Matrix condensedStiffness;
    Matrix initialStiffness;
    Vector resistingForce;
    Matrix zeroMatrix;
    Work work;
};

} // namespace velmora
