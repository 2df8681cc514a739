#pragma once

#include "core/numeric/Vec3.h"
#include "element/IntegratedElement.h"
#include "element/continuum/Kinematics.h"
#include "material/nd/MaterialPoints.h"

namespace velmora {

/// A plane or solid element of small strains, with a multi-dimensional material at each point of
/// its `Kinematics`. The body force is a force per unit volume. It acts in full until a self-weight
/// load reaches the element, and then, up to the next `zeroLoad`, as those loads scale it.
class ContinuumElement : public IntegratedElement<NDMaterial>, public MaterialPoints {
public:
    int update() override;

    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

    void zeroLoad() override;
    /// Takes `SelfWeight`.
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using IntegratedElement::addLoad;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    std::span<const std::unique_ptr<NDMaterial>> getPointMaterials() const override { return laws; }

    /// Where the element's stiffness is that of its kinematics alone and they form it again.
    bool multiplyStiffnessExactly(std::span<const long double> displacements,
                                  std::span<long double> forces) const override;

    /// ∫ Bᵀ dσ dV from the materials' stress sensitivities at fixed strain, and what the element
    /// adds of its own, less the sensitivity of the ground's inertia loads; other loads add
    /// nothing. That of `Element` where the strain operator has none.
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override;
    /// Where the kinematics differentiate the geometry, body force included, and the element adds
    /// nothing else that depends on it: no mass and nothing of its own.
    bool givesCoordinateSensitivity() const override;
    /// ∫ Bᵀ dD₀ B dV from the materials' initial tangent sensitivities; zero where the strain
    /// operator forms no sensitivity or a material has none. The nodes' coordinates are held.
    const Matrix& getInitialStiffSensitivity(int gradIndex) override;
    bool formsInitialStiffSensitivity() const override { return formsForceSensitivity(); }
    /// The mass with the densities' sensitivities in place of the densities.
    const Matrix& getMassSensitivity(int gradIndex) override;
    int addInertiaLoadSensitivityToUnbalance(const Vector& accel, bool useMass) override {
        return addGroundLoadSensitivity(accel, useMass);
    }
    /// Hands each material the sensitivity of its strain, B du.
    int commitSensitivity(int gradIndex, int numGrads) override;

protected:
    enum class Mass { Lumped, Consistent };
    /// The flag of `Print` that asks for the block that post-processors read.
    static constexpr int postProcessingFlag = 2;

    ContinuumElement(int tag, int classTag, std::span<const int> nodeTags,
                     std::unique_ptr<Kinematics> geometry, Mass massForm, const Vec3& bodyForce);

    /// Gives every point a copy of the material in the form `type`; false when it has none such.
    bool copyMaterial(const NDMaterial& material, std::string_view type);

    int connect() override;
    /// Measures the element again if a script or a restore has moved a node, which tells no
    /// element; false when it is inverted.
    virtual bool followNodes() const;
    void addStiffness(Stiffness which, Matrix& K) const override;
    /// Adds what the element resists with beyond its materials, less loads of its own.
    virtual void addOwnForces(Vector&) const {}
    /// Whether what the element adds to its kinematics, such as an edge pressure, is independent
    /// of where its nodes are.
    virtual bool ownTermsFollowNodes() const { return false; }
    /// Adds the sensitivity, at fixed displacements, of what `addOwnForces` adds.
    virtual void addOwnForceSensitivity(int /*gradIndex*/, Vector&) {}
    /// Adds a mass of the element's own, beyond that of its materials' densities.
    virtual void addOwnMass(Matrix&) const {}
    /// Whether the stiffness is ∫ Bᵀ D B dV of the kinematics and nothing else: an element that
    /// adds to it says not.
    virtual bool stiffnessIsKinematic() const { return true; }
    /// The number of DOFs that a node must have.
    virtual int numDOFOfNode(int /*node*/) const { return kinematics->dimension(); }
    virtual double getThickness() const { return 1; }
    /// What turns the body force into a force per unit volume: 1, or the density at the point for
    /// an element whose body force is an acceleration.
    virtual double bodyForceDensity(int /*point*/) const { return 1; }
    /// The sensitivity of `densityAt`: by default that of the material.
    virtual double densitySensitivityAt(int point, int gradIndex) const;
    /// The material that a word numbers in a parameter; -1 for none.
    virtual int materialIndex(std::string_view word) const;

    /// How often the element has mapped its kinematics onto the nodes: what depends on the
    /// geometry alone is formed again when this changes.
    int measurements() const { return numMeasurements; }

    /// Adds the body force, each component times its factor, to the one in force.
    void addSelfWeight(const Vec3& factors);
    /// Takes `SelfWeight` with exactly three factors; refuses other data, or another type of
    /// load, with a message.
    int addThreeFactorSelfWeight(ElementalLoad& load, double loadFactor);
    /// Writes the mean stress and strain as the post-processing format has them.
    void printAverages(VLM_Stream& stream) const;
    /// For `postProcessingFlag`, `postHeader`, each node's first three coordinates and
    /// displacements and the averages; else the summary of `printBrickSummary`.
    void printBrick(VLM_Stream& stream, int flag, const char* postHeader, std::string_view title);
    /// `title`, the tag, the nodes and the material.
    void printBrickSummary(VLM_Stream& stream, int flag, std::string_view title);

    /// The body force in force: that of the self-weight loads while there are any.
    Vec3 activeBodyForce() const { return appliedBodyForce.value_or(bodyForce); }

    std::span<double> bodyForceFields() {
        return std::span(bodyForce).first(kinematics->dimension());
    }

    std::unique_ptr<Kinematics> kinematics;
    Vec3 bodyForce;

private:
    enum ResponseID { Forces = 1, Stresses = 3, Strains = 4 };

    /// Maps the kinematics onto the nodes where they are now.
    bool measure() const;
    void addPointMass(int point, double density, Matrix& M) const;
    void subtractBodyForce(Vector& P) const;
    /// The same with the derivatives of the points' volumes by the nodes' coordinates.
    void subtractBodyForceSensitivity(Vector& P) const;
    template <class VolumeOf>
    void subtractBodyForceOver(const VolumeOf& volumeOf, Vector& P) const;

    Mass massForm;
    std::optional<Vec3> appliedBodyForce;
    mutable int numMeasurements = 0;
};

} // namespace velmora
