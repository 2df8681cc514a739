#pragma once

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/DomainComponent.h"

#include <memory>
#include <span>
#include <tuple>
#include <vector>

namespace velmora {

class ElementalLoad;
class Node;
class Response;
enum class ReactionType;

/// C = alphaM M + betaK K(current) + betaK0 K(initial) + betaKc K(committed).
struct RayleighFactors {
    double alphaM = 0, betaK = 0, betaK0 = 0, betaKc = 0;

    auto fields() { return std::tie(alphaM, betaK, betaK0, betaKc); }
    bool any() const { return alphaM != 0 || betaK != 0 || betaK0 != 0 || betaKc != 0; }
};

/// The base of all finite elements.
///
/// Vectors and matrices list the DOFs of the first node, then those of the second, and so on.
/// `update` determines the trial state from the nodes' trial motion; the getters only read it.
/// What they return by reference may be shared with other elements, and is valid until the next
/// call on any element. The domain saves and restores the Rayleigh damping of every element.
class Element : public DomainComponent {
public:
    static constexpr ClassFamily family = ClassFamily::Element;

    /// The response ids that every element answers.
    enum BaseResponse { ResistingForce = 111111, DampingForce = 222222, DynamicForce = 333333 };

    /// A blank element passes zeros for its node tags, or none when it does not know how many.
    Element(int tag, int classTag, std::span<const int> nodeTags);
    Element(int tag, int classTag, std::initializer_list<int> nodeTags);
    ~Element() override;

    /// Looks the nodes up and fails when one is missing; with null it forgets them. An override
    /// calls this first, then checks the nodes and computes its geometry. It is called again
    /// whenever one of the nodes is moved.
    int setDomain(Domain* domain) override;

    /// Called by the domain once it has taken the element out, so that the element can take away
    /// what it added to the domain. By default there is nothing.
    virtual void leaveDomain() {}

    int getNumExternalNodes() const { return externalNodes.Size(); }
    const ID& getExternalNodes() const { return externalNodes; }
    /// In the order of the node tags; empty while the element is in no domain.
    std::span<Node* const> getNodePtrs() const { return nodePointers; }
    /// By default the sum over the nodes.
    virtual int getNumDOF() const { return numNodalDOF; }
    /// By default the smallest distance between two nodes.
    virtual double getCharacteristicLength() const;
    virtual bool isSubdomain() const { return false; }

    // State
    virtual int update() { return 0; }
    /// True for an element whose first `update` reaches what it stands for, such as an outside
    /// program, so that the domain refuses the element when that update fails. Any other element
    /// is kept, and its failure shows when the analysis updates it.
    virtual bool joinsInFirstUpdate() const { return false; }
    /// An override calls this too: it keeps the committed tangent for Rayleigh damping.
    virtual int commitState();
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() { return 0; }

    // Matrices and forces
    virtual const Matrix& getTangentStiff() const = 0;
    virtual const Matrix& getInitialStiff() const = 0;
    /// K·u of the tangent stiffness K for displacements u of the element's DOFs, one set after
    /// another in `displacements`, into `forces` alike, K formed again in extended precision from
    /// the element's geometry, where the element can form it so; false otherwise. A beam's
    /// entries are sums far larger than what a rigid-body motion leaves of them, so that its
    /// tangent in double precision lends such a motion forces of the round-off of its length and
    /// axes, which the extended one keeps some 2000 times smaller.
    virtual bool multiplyStiffnessExactly(std::span<const long double> /*displacements*/,
                                          std::span<long double> /*forces*/) const {
        return false;
    }
    /// Whether `multiplyStiffnessExactly` rounds to double precision only one factor that all of
    /// its forces share, as a bar its EA, and forms the rest in extended precision: each force is
    /// then within some ε of itself of the element's own, beside what extended precision rounds.
    virtual bool multipliesByOneRigidity() const { return false; }
    /// By default the Rayleigh damping matrix.
    virtual const Matrix& getDamp() const;
    virtual const Matrix& getMass() const;
    virtual const Vector& getResistingForce() const = 0;
    /// The resisting force less the element's own loads, the ground's inertia loads among them.
    /// By default the resisting force, which then has them in it already.
    virtual const Vector& getResistingForceLessLoad() const { return getResistingForce(); }
    /// By default the resisting force plus M a plus the Rayleigh damping forces.
    virtual const Vector& getResistingForceIncInertia() const;
    virtual int addResistingForceToNodalReaction(ReactionType type);

    // Loads
    virtual void zeroLoad() {}
    /// By default an element ignores the load.
    virtual int addLoad(ElementalLoad& load, double loadFactor);
    /// A load with a factor for each of its values. By default it is refused with a message.
    virtual int addLoad(ElementalLoad& load, const Vector& loadFactors);
    /// Adds -M R accel to the element's load. By default there is none to add to: -1.
    virtual int addInertiaLoadToUnbalance(const Vector& accel);

    // Rayleigh damping
    virtual int setRayleighDampingFactors(const RayleighFactors& factors);
    const RayleighFactors& getRayleighDampingFactors() const { return rayleigh; }
    /// After a parameter changed the committed state's tangent, betaKc multiplies the new one, as
    /// in a model built with the new value; the state must be determined at the last commit.
    void recommitTangent();
    /// False for an element that ignores its Rayleigh factors, so that it reports no damping
    /// force it never applies.
    virtual bool takesRayleighDamping() const { return true; }
    /// Whether the DOF `dof` of the element's node `node`, both counted from 0, is a pore pressure.
    virtual bool isPorePressure(int /*node*/, int /*dof*/) const { return false; }
    /// Whether betaKc multiplies the tangent of the last commit; where not, the current one.
    virtual bool dampsWithCommittedTangent() const { return true; }
    /// C v, or zero for an element that takes no Rayleigh damping. Asks for the mass and stiffness
    /// matrices, but leaves `workVector` alone.
    const Vector& getRayleighDampingForces() const;
    /// Calls `add(term, factor)` for each Rayleigh term whose factor is not 0, in the order that
    /// `getDamp` sums them, or for the mass's alone without `stiffnesses`; `term` is valid only
    /// within that call.
    template <class Add>
    void forEachDampingTerm(Add add, bool stiffnesses = true) const;
    /// The same for the terms in the stiffness alone.
    template <class Add>
    void forEachStiffnessDampingTerm(Add add) const;
    /// The motion, ordered as the element's DOFs, that its stiffness matrices, and those of its
    /// own dampers, multiply in place of `motion` to give its force: `motion` less a translation
    /// of every node that strains nothing, where it has one. Off the axes the translation's
    /// product rounds to ±1e-16 of k·v at each end, not 0, beside the force of a rotation that a
    /// tie leaves free; the ends' rows summed, that round-off eats what the rows held before.
    /// Valid until the next call.
    virtual const Vector& stiffnessMotion(const Vector& motion) const { return motion; }
    /// Whether `motion`, ordered as the element's DOFs, strains nothing exactly, so that each of
    /// its stiffness matrices, and those of its own dampers, give it no force: the same
    /// translation of a bar's two ends, or of a member's or a link's ends that do not turn. Off
    /// the axes the product of such a matrix rounds to ±1e-16 of k·v at each end, not 0, which
    /// cancels only where a tie sums the ends' rows and eats what those rows held before.
    virtual bool strainsNothing(const Vector& /*motion*/) const { return false; }
    /// The damping matrix of the element's own dampers alone, which `getDamp` adds to the sum of
    /// its Rayleigh terms, or nullptr for an element that has none it gives apart. Valid until the
    /// element is asked for another matrix.
    virtual const Matrix* getOwnDamp() const { return nullptr; }

    // Responses; see ElementOutput
    virtual std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output);
    virtual int getResponse(int responseID, Information& info);
    virtual int getResponseSensitivity(int responseID, int gradIndex, Information& info);

    // Sensitivities
    virtual int addInertiaLoadSensitivityToUnbalance(const Vector& accel, bool useMass);
    /// The resisting force differentiated at fixed displacements, at the trial state that the
    /// analysis left: it reads that state and takes up no motion, since after a commit a law
    /// taken to its committed strain again could judge the unmoved strain anew, and the gradient
    /// would no longer belong to the tangent that it is solved with.
    virtual const Vector& getResistingForceSensitivity(int gradIndex);
    /// The initial stiffness differentiated at fixed displacements; zero by default.
    virtual const Matrix& getInitialStiffSensitivity(int gradIndex);
    /// Whether `getInitialStiffSensitivity` differentiates the initial stiffness by the element's
    /// own quantities and through the initial tangents of its parts.
    virtual bool formsInitialStiffSensitivity() const { return false; }
    /// Whether it also differentiates it by the coordinates of the element's nodes.
    virtual bool formsInitialStiffCoordinateSensitivity() const { return false; }
    /// That of the Rayleigh damping: alphaM dM + betaK0 dK0, and betaK dK and betaKc dKc while
    /// the current and the committed tangent are the initial stiffness. Beyond that those two
    /// terms are left out, as they are where the initial stiffness has no sensitivity, and
    /// `dampingLeftOut` names them. Zero for an element that takes no Rayleigh damping.
    virtual const Matrix& getDampSensitivity(int gradIndex);
    virtual const Matrix& getMassSensitivity(int gradIndex);
    virtual int commitSensitivity(int gradIndex, int numGrads);
    /// Whether `getResistingForceSensitivity` holds the sensitivities of the element's materials,
    /// sections and rules; a parameter that reaches one of them through an element answering
    /// false gives no gradient there.
    virtual bool formsForceSensitivity() const { return false; }
    /// Whether, where it forms them, those sensitivities hold all that the quantity that `part`,
    /// one of its parts, registered as `parameterID` does in the element.
    virtual bool formsForceSensitivityThrough(const MovableObject& /*part*/,
                                              int /*parameterID*/) const {
        return true;
    }
    /// The element's own quantities, such as a density or a pressure.
    bool givesSensitivity(int /*parameterID*/) const override { return false; }
    /// Whether the element counts its deformation from where its nodes had moved to when it joined
    /// the domain, as in staged construction. How that start moves with a parameter is in no
    /// gradient, so that the element's gradients would take it as fixed.
    virtual bool startsFromMovedNodes() const { return false; }
    /// Whether the element's sensitivities account for a change of its nodes' coordinates: they
    /// differentiate its geometry, or it has none. A gradient by a coordinate of one of its nodes
    /// otherwise leaves out what the move does to the element.
    virtual bool givesCoordinateSensitivity() const { return false; }
    /// The Rayleigh factors ("betaK0", "betaK", "betaKc") whose terms `getDampSensitivity` leaves
    /// out, in the present state, for the quantity that `part`, the element, one of its parts or
    /// one of its nodes, registered as `parameterID`.
    std::vector<const char*> dampingLeftOut(const MovableObject& part, int parameterID) const;
    /// The Rayleigh factors ("betaK", "betaKc") whose tangent has left the initial stiffness in
    /// the present state. How that tangent moves with the response is in no gradient, whatever the
    /// parameter; it is nothing only for a tangent that is constant in pieces.
    std::vector<const char*> dampingStateLeftOut() const;

    /// Pushes the current tangent onto a history of at least `numK` tangents.
    virtual int storePreviousK(int numK);
    /// 0 is the newest; null beyond the history.
    virtual const Matrix* getPreviousK(int num) const;

protected:
    /// One of a node's motion getters, such as `&Node::getTrialDisp`.
    using NodalQuantity = const Vector& (Node::*)() const;

    Node& node(int index) const { return *nodePointers[static_cast<std::size_t>(index)]; }
    /// True when every node has this many DOFs.
    bool nodesHaveDOF(int count) const;
    /// The nodes' vectors end to end. Valid until the next `gather`.
    const Vector& gather(NodalQuantity quantity) const;
    /// load -= M R accel, for an element whose mass matrix is `M`.
    void subtractInertiaLoad(Vector& load, const Matrix& M, const Vector& accel) const;

    /// Zeroed result storage of getNumDOF() entries a side, shared by all elements of that size.
    /// Nothing in this base class writes to it.
    Matrix& workMatrix() const;
    Vector& workVector() const;

    /// Writable for `transfer`, and for elements that add nodes of their own in `setDomain`.
    ID externalNodes;
    /// Writable for `transfer` only.
    RayleighFactors rayleigh;

private:
    friend class DomainArchive;

    /// Whether the current tangent, or the one that betaKc multiplies, is the initial stiffness.
    bool isInitialStiffness(bool committed) const;

    int numNodalDOF = 0;
    std::vector<Node*> nodePointers;
    /// The tangent at the last commit, kept while betaKc is not zero.
    std::unique_ptr<Matrix> Kc;
    std::vector<Matrix> previousK;
};

template <class Add>
void Element::forEachDampingTerm(Add add, bool stiffnesses) const {
    if (rayleigh.alphaM != 0.0)
        add(getMass(), rayleigh.alphaM);
    if (stiffnesses)
        forEachStiffnessDampingTerm(add);
}

template <class Add>
void Element::forEachStiffnessDampingTerm(Add add) const {
    if (rayleigh.betaK != 0.0)
        add(getTangentStiff(), rayleigh.betaK);
    if (rayleigh.betaK0 != 0.0)
        add(getInitialStiff(), rayleigh.betaK0);
    if (rayleigh.betaKc != 0.0)
        add(Kc && dampsWithCommittedTangent() ? *Kc : getTangentStiff(), rayleigh.betaKc);
}

} // namespace velmora
