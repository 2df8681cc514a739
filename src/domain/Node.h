#pragma once

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/DomainComponent.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace velmora {

class DOF_Group;
class Element;

/// The codes of Node::getResponse.
enum class NodeResponseType {
    Disp = 1,
    Vel,
    Accel,
    IncrDisp,
    IncrDeltaDisp,
    Reaction,
    Unbalance,
    RayleighForces,
};

/// Which forces make up the nodal reactions.
enum class ReactionType { Static = 0, Dynamic = 1, Rayleigh = 2 };

/// A point of the model, with its coordinates, motion, load and lumped mass.
///
/// DOFs count from 0 unless stated otherwise. Everything but the coordinates is made on first
/// use, so that an idle node of a large model costs next to nothing.
class Node final : public DomainComponent {
public:
    static constexpr ClassFamily family = ClassFamily::Node;
    static constexpr int classTag = 1;

    Node();
    Node(int tag, int ndof, Vector coordinates, const Vector* displayLoc = nullptr);
    Node(int tag, int ndof, double x);
    Node(int tag, int ndof, double x, double y);
    Node(int tag, int ndof, double x, double y, double z);
    ~Node() override;

    int getNumberDOF() const { return numberDOF; }

    /// Links the node to its group in the analysis model. `equationNumbers` is the group's own
    /// list, for printing; the group unlinks itself when it goes.
    void setDOF_GroupPtr(DOF_Group* group, const ID* equationNumbers = nullptr);
    DOF_Group* getDOF_GroupPtr() const { return dofGroup; }

    /// The elements of the domain that are connected to this node, in order of addition.
    std::span<Element* const> getElements() const { return elements; }

    // Coordinates. The scalar forms make the node's elements recompute their geometry.
    const Vector& getCrds() const { return Crd; }
    void setCrds(const Vector& coordinates);
    int setCrds(double x);
    int setCrds(double x, double y);
    int setCrds(double x, double y, double z);

    // Motion
    const Vector& getDisp() const { return displacement().committed; }
    const Vector& getVel() const { return velocity().committed; }
    const Vector& getAccel() const { return acceleration().committed; }
    const Vector& getTrialDisp() const { return displacement().trial; }
    const Vector& getTrialVel() const { return velocity().trial; }
    const Vector& getTrialAccel() const { return acceleration().trial; }
    /// The displacement since the last commit.
    const Vector& getIncrDisp() const { return displacement().increment; }
    /// The last change of the trial displacement.
    const Vector& getIncrDeltaDisp() const { return displacement().lastIncrement; }

    int setTrialDisp(const Vector& values);
    int setTrialDisp(double value, int dof);
    int setTrialVel(const Vector& values);
    int setTrialAccel(const Vector& values);
    int setTrialVel(double value, int dof);
    int setTrialAccel(double value, int dof);
    int incrTrialDisp(const Vector& increment);
    int incrTrialVel(const Vector& increment);
    int incrTrialAccel(const Vector& increment);
    /// Sets one entry of both the trial and the committed velocity: an initial condition.
    int setInitialVel(double value, int dof);
    /// Sets one entry of the trial and the committed velocity and acceleration to zero.
    int setAtRest(int dof);

    int commitState();
    int revertToLastCommit();
    int revertToStart();

    /// Keeps the trial motion as the one at which the node's elements stand, for a commit that
    /// moves the node on without them: the commit keeps it with the state, and the record with it.
    void holdElementMotion();
    /// Makes the trial motion the one at which the elements stood at the commit, so that an element
    /// that joins takes up the state it committed; false, leaving the trial, when they stood at the
    /// committed motion.
    bool placeAtElementMotion();
    /// Whether the trial displacement is the one at which the elements stood at the commit.
    bool standsWhereElementsCommitted() const;

    // Loads
    void zeroUnbalancedLoad();
    int addunbalLoad(const Vector& load, double fact = 1.0);
    /// Adds -fact M R accelG.
    int addInertiaLoadToUnbalance(const Vector& accelG, double fact = 1.0);
    const Vector& getunbalLoad() const { return unbalance(); }
    /// Whether the node holds an unbalance of its own, from a load or an inertia load; without one
    /// it is zero, as at most nodes of a large model.
    bool hasUnbalancedLoad() const { return unbalLoad != nullptr; }
    /// The load less inertia and damping forces. Shares its storage with getRV.
    const Vector& getunbalLoadWithInertia() const;

    // Mass and damping. Matrices that the node does not store are valid until the next such call.
    bool hasMass() const { return mass != nullptr; }
    const Matrix& getMass() const;
    int setMass(const Matrix& newMass);
    int setRayleighDampingFactor(double factor);
    const Matrix& getDamp() const;

    // The influence matrix R of uniform base excitation
    int setNumColR(int numCol);
    int setR(int row, int col, double value);
    const Vector& getRV(const Vector& V) const;

    // Mode shapes, one a column; modes count from 1
    int setNumEigenvectors(int count);
    int setEigenvectors(int mode, const Vector& shape);
    bool hasEigenvectors() const { return theEigenvectors != nullptr; }
    void clearEigenvectors() { theEigenvectors.reset(); }
    const Matrix& getEigenvectors() const;

    // Reactions
    const Vector& getReaction() const;
    int addReactionForce(const Vector& force, double fact = 1.0);
    int resetReactionForce(ReactionType type);

    /// Null for a code that names no response.
    const Vector* getResponse(NodeResponseType type) const;

    // Parameters and sensitivities. The sensitivity getters count `dof` from 1.
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int id, Information& info) override;
    int activateParameter(int id) override;
    bool activatesSeveral() const override { return true; }
    Matrix getMassSensitivity() const;
    const Matrix& getDampSensitivity() const;
    /// The derivatives of the coordinates by the active parameter: 1 for each that it sets.
    std::array<double, 3> getCrdsSensitivity() const;
    /// Whether the quantity that the node registered under `parameterID` is a coordinate.
    static bool isCoordinateParameter(int parameterID);
    int saveDispSensitivity(const Vector& values, int gradIndex, int numGrads);
    int saveVelSensitivity(const Vector& values, int gradIndex, int numGrads);
    int saveAccelSensitivity(const Vector& values, int gradIndex, int numGrads);
    /// How many gradients the node holds, saved or not: one more than the highest index saved.
    int getNumGradients() const;
    /// Whether a gradient of the index was saved, so that the node holds one.
    bool holdsSensitivity(int gradIndex) const;
    double getDispSensitivity(int dof, int gradIndex) const;
    double getVelSensitivity(int dof, int gradIndex) const;
    double getAccSensitivity(int dof, int gradIndex) const;
    int addInertiaLoadSensitivityToUnbalance(const Vector& accelG, double fact, bool useMass);

    // Drawing
    /// The position displaced by `fact` times the committed displacement, padded with zeros.
    int getDisplayCrds(Vector& position, double fact) const;
    int setDisplayCrds(const Vector& position);
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes = {}) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend class Domain;

    // The vectors of a motion borrow their entries from one array, which assignment keeps: a
    // large model has many nodes, and one allocation for them all is cheaper than one each.
    struct Motion {
        explicit Motion(int size) : Motion(size, 2) {}
        Motion(const Motion&) = delete;
        Motion& operator=(const Motion&) = delete;

    protected:
        Motion(int size, int count)
            : values(std::make_unique<double[]>(static_cast<std::size_t>(size) * count)),
              trial(values.get(), size), committed(values.get() + size, size) {}

    private:
        std::unique_ptr<double[]> values;

    public:
        Vector trial, committed;
    };
    struct Displacement : Motion {
        explicit Displacement(int size)
            : Motion(size, 4), increment(trial.data() + 2 * size, size),
              lastIncrement(trial.data() + 3 * size, size) {}
        Vector increment, lastIncrement;
    };
    struct Sensitivities {
        Matrix disp, vel, accel;

        std::array<Matrix*, 3> all() { return {&disp, &vel, &accel}; }
    };

    template <class T>
    T& onDemand(std::unique_ptr<T>& part) const {
        if (!part) [[unlikely]]
            part = std::make_unique<T>(numberDOF);
        return *part;
    }
    Displacement& displacement() const { return onDemand(disp); }
    Motion& velocity() const { return onDemand(vel); }
    Motion& acceleration() const { return onDemand(accel); }
    Vector& unbalance() const { return onDemand(unbalLoad); }

    bool fits(const Vector& values, const char* operation) const;
    void clearIncrements();
    void addDampingForce(Vector& force, double sign) const;
    int addInertiaLoad(const Matrix& M, const Vector& accelG, double fact);
    int moveTo(std::span<const double> leadingCoordinates);
    int updateElementGeometry();
    int saveSensitivity(Matrix Sensitivities::*kind, const Vector& values, int gradIndex,
                        int numGrads);
    double getSensitivity(Matrix Sensitivities::*kind, int dof, int gradIndex) const;
    /// Whether the active parameter sets the quantity registered as `id`.
    bool isActive(int id) const;

    struct Contents;
    bool makeRoomFor(const Contents& contents);
    int transferValues(Transfer& io, const Contents& contents);

    int numberDOF = 0;
    /// A bit for each quantity of the node, by its id, that the active parameter sets: one
    /// parameter may set several.
    unsigned activeParameters = 0;
    double alphaM = 0.0;
    Vector Crd;
    mutable std::unique_ptr<Displacement> disp;
    mutable std::unique_ptr<Motion> vel, accel;
    mutable std::unique_ptr<Vector> unbalLoad, unbalLoadWithInertia, reaction;
    std::unique_ptr<Matrix> mass, R, theEigenvectors;
    std::unique_ptr<Sensitivities> sensitivities;
    std::unique_ptr<Vector> displayLocation;
    /// The displacement, velocity and acceleration at which the elements stand, one after the
    /// other: held for the next commit, and kept by it while the elements stand there.
    static constexpr int elementMotionParts = 3;
    std::unique_ptr<Vector> elementMotion;
    bool elementMotionHeld = false;
    bool elementsStandApart = false;
    std::vector<Element*> elements;
    DOF_Group* dofGroup = nullptr;
    const ID* equations = nullptr;
    /// Database tags of displacement, velocity, acceleration, load, and the remaining data.
    std::array<int, 5> dbTags{};
    /// Database tag of the sensitivities of the motion, taken when there are any to send.
    int sensitivityDbTag = 0;
};

} // namespace velmora
