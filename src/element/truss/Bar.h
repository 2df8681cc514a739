#pragma once

#include "core/numeric/Vec3.h"
#include "element/FixedNodeElement.h"

#include <array>

namespace velmora {

class ElementOutput;

/// A two-node bar that carries axial force only, tension positive, in one to three dimensions.
/// Rotations of its nodes get neither stiffness nor mass.
///
/// This base has the kinematics, small or corotational, and the mass. What gives the axial force
/// is left to `MaterialBar` and `SectionBar`.
class Bar : public FixedNodeElement {
public:
    struct Parameters {
        int dimension = 0;
        std::array<int, 2> nodes{};
        double rho = 0;     ///< mass per unit length
        int doRayleigh = 0; ///< only 1 switches Rayleigh damping on
        int cMass = 0;      ///< 0: lumped mass; otherwise consistent
    };

    const char* getClassType() const override { return traits.className; }

    int update() override;
    int commitState() override;
    bool startsFromMovedNodes() const override { return !initialDisplacements.isZero(); }

    const Matrix& getTangentStiff() const override;
    /// From the chord in extended precision; a corotational bar only while its nodes are where
    /// it was built, where its tangent turns with the chord.
    bool multiplyStiffnessExactly(std::span<const long double> displacements,
                                  std::span<long double> forces) const override;
    /// Its EA alone, of a bar that does not turn with its chord.
    bool multipliesByOneRigidity() const override { return !isCorotational(); }
    const Matrix& getInitialStiff() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;
    /// The same translation of both ends.
    bool strainsNothing(const Vector& motion) const override;

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;

protected:
    enum class Kinematics {
        Small,
        /// Small displacements from where the nodes are when the bar first joins a domain.
        SmallFromCurrentPosition,
        /// The strain follows the distance between the nodes, and the force their direction.
        Corotational,
    };

    /// What is the same for all bars of a class.
    struct Kind {
        int classTag;
        const char* className;
        Kinematics kinematics;
        const char* outputType;
        /// A further word for the axial force, where the class has one.
        std::string_view localForceWord = "axialForce";
    };

    /// The bar in a displaced position.
    struct Stretch {
        double length = 0;
        Vec3 direction;
        double strain = 0;
        double strainRate = 0;
    };

    enum ResponseID { GlobalForce = 1, AxialForce, Deformation, BasicStiffness };
    /// The display modes that colour a bar by a value.
    enum DisplayMode { ShowForce = 1, ShowStrain };

    Bar(int tag, const Kind& kind, const Parameters& parameters);

    // The axial law: force, and its derivatives by strain and strain rate
    virtual int setTrialStrain(double strain, double strainRate) = 0;
    virtual int commitLaw() = 0;
    virtual double axialForce() const = 0;
    virtual double axialRigidity() const = 0;
    virtual double initialAxialRigidity() const = 0;
    virtual double axialViscosity() const { return 0; }

    /// The response that holds the one number of `AxialForce` or `Deformation`.
    virtual std::unique_ptr<Response> basicResponse(ElementOutput& description, int id) const;
    /// The responses that are not common to all bars.
    virtual std::unique_ptr<Response> setLawResponse(Words words, ElementOutput& description,
                                                     VLM_Stream& output) = 0;

    int connect() override;
    virtual void reportUnequalDOF() const;
    virtual void reportUnsupportedDOF() const;

    bool hasMass() const override { return length != 0 && rho != 0; }
    bool hasOwnDampers() const override { return length != 0 && axialViscosity() != 0; }
    Matrix& addOwnDampers(Matrix& damping) const override {
        return addSpring(damping, trial.direction, axialViscosity() / length);
    }
    bool takesRayleighDamping() const override { return doRayleigh == 1; }

    /// Node j's translations less node i's.
    Vec3 relative(NodalQuantity quantity) const;
    /// The same of their displacements' sensitivities.
    Vec3 relativeDispSensitivity(int gradIndex) const;
    /// The strain's sensitivity at the trial state, of a bar whose geometry no parameter moves:
    /// with ε = (|chord + Δu| - L0) / L0, dε = n · dΔu / L0 along the current direction n.
    double strainSensitivity(int gradIndex) const;
    /// The bar at the nodes' trial displacements and velocities.
    Stretch measure() const;
    /// `workVector` with `force` at node j and its opposite at node i.
    Vector& endForces(const Vec3& force) const;
    /// `workMatrix` as the mass matrix of a bar that weighs `total`.
    const Matrix& massMatrix(double total) const;

    int drawAxis(Renderer& renderer, int displayMode, float fact, double value, int tag) const;
    void printEnds(VLM_Stream& out) const;
    void printAxialLoad(VLM_Stream& out) const;
    /// The line of print flag 1.
    void printSummary(VLM_Stream& out, double strain) const;
    void printChord(VLM_Stream& out) const;

    /// Sends or receives the node tags, and marks a received `initialDisplacements` as final.
    int transferNodes(Transfer& io);

    int dimension;
    double rho;
    int doRayleigh;
    int cMass;

    double length = 0;
    /// From node i to node j, as the bar was built.
    Vec3 chord;
    Vec3 directionCosines;
    /// The relative displacement of the ends at which the strain is zero.
    Vec3 initialDisplacements;
    Stretch trial;

    /// Adds the matrix of a spring `along` the unit `direction` and `across` it.
    Matrix& addSpring(Matrix& matrix, const Vec3& direction, double along, double across = 0) const;

private:
    bool isCorotational() const { return traits.kinematics == Kinematics::Corotational; }

    const Kind& traits;
    bool initialDisplacementsRead = false;
};

} // namespace velmora
