#pragma once

#include "core/ID.h"
#include "core/TaggedObject.h"

#include <span>

namespace velmora {

class AnalysisModel;
class Element;
class Integrator;
class Matrix;
class Vector;
struct SharedWork;

/// The analysis' view of one element, or in subclasses of one constraint: its equation numbers and
/// its share of the tangent and the residual.
///
/// `getTangent` and `getResidual` call the integrator back, which builds the result from the
/// `zero...` and `add...` operations. Vector arguments are system-wide, indexed by equation.
/// Results live in work objects shared by all wrappers of one size: use them before asking the
/// next.
class FE_Element : public TaggedObject {
public:
    /// The element's nodes must have their DOF groups.
    FE_Element(int tag, Element& element);

    void Print(VLM_Stream&, int /*flag*/) override {}

    const ID& getDOFtags() const { return myDOF_Groups; }
    /// The equation of each row of the tangent and the residual; negative where there is none.
    const ID& getID() const { return myID; }
    /// The groups' `DOF_Group::getMovedEntries`, ordered as `getID`; empty when there are none.
    const ID& getMovedEntries() const { return movedEntries; }
    /// Whether it enforces a constraint, and so has no element.
    bool isConstraint() const { return myEle == nullptr; }
    /// Scales the element's stiffness, in `addKToTang`, `addKiToTang` and the exact products, by
    /// a power of two or by 0, so that each product stays exact: 1 but while the modes are taken
    /// with a stiff bar that carries no force in any motion softened, or left out.
    /// The model keeps the scale, so that an element takes no room for it.
    void setStiffnessScale(double scale);
    void setAnalysisModel(AnalysisModel& model) { theModel = &model; }
    /// Takes the equation numbers from the DOF groups.
    virtual int setID();

    /// Without an integrator, these return what the operations below have built.
    virtual const Matrix& getTangent(Integrator* integrator);
    virtual const Vector& getResidual(Integrator* integrator);

    /// `matrix`, ordered as `getID`, less the entries that go to one entry of the system and sum
    /// to 0 exactly, so that the system's sum takes none of them: a bar of 1e100 whose ends a tie
    /// puts on one DOF adds k - k - k + k there, 0 alone, but added entry by entry into the 100
    /// that a bar beside it had put there it eats that, and a chain that holds comes out singular.
    /// A sum that round-off leaves is kept as the system sums it, where the check of the modes
    /// finds what it ate. `matrix` itself where none is left out, else work shared by all wrappers
    /// of its size.
    const Matrix& withoutCancelledEntries(const Matrix& matrix) const;
    /// Whether two rows of the tangent go to one equation, as the ends of an element that a tie of
    /// its nodes puts on one DOF do.
    bool repeatsAnEquation() const;
    /// fact·C as `getTangent` gives it, C the element's damping matrix, less the entries that
    /// `withoutCancelledEntries` leaves out. Where C is the sum of the element's Rayleigh terms and
    /// of the matrix of its own dampers, each is summed after it has left out its own such entries:
    /// betaK·k + alphaM·m of a bar of 1e30 keeps only the stiffness's share, which cancels where a
    /// tie puts its ends on one DOF, and the mass's would go with it, as it would beside the bar's
    /// own viscosity of 1e28.
    /// `leftOut` tells whether an entry was left out. Valid until the next such call, or the next
    /// `withoutCancelledEntries` of its size.
    const Matrix& dampingWithoutCancelledEntries(double fact, bool& leftOut);
    /// K·u of the element's tangent stiffness in extended precision for displacements u ordered
    /// as `getID`, one set after another, where the element forms it so
    /// (`Element::multiplyStiffnessExactly`), or a penalty does; false otherwise.
    virtual bool multiplyStiffnessExactly(std::span<const long double> displacements,
                                          std::span<long double> forces);
    /// Whether `multiplyStiffnessExactly` rounds to double precision only one factor that all of
    /// its forces share (`Element::multipliesByOneRigidity`).
    virtual bool multipliesByOneRigidity() const;
    /// Whether it stands for an element of the domain, not a constraint's penalty or multipliers.
    bool holdsElement() const { return myEle != nullptr; }
    /// Whether its element's mass has an entry other than 0, which a constraint's has not.
    bool hasMass() const;

    void zeroTangent();
    virtual void addKToTang(double fact = 1.0);
    virtual void addKiToTang(double fact = 1.0);
    void addCToTang(double fact = 1.0);
    void addMToTang(double fact = 1.0);
    void addKpToTang(double fact, int numP);
    int storePreviousK(int numP);

    void zeroResidual();
    /// The resisting force enters the residual with a minus sign.
    virtual void addRtoResidual(double fact = 1.0);
    /// The same with the element's own loads, such as those of a ground motion, taken off.
    void addRLessLoadToResidual(double fact = 1.0);
    void addRIncInertiaToResidual(double fact = 1.0);
    void addM_Force(const Vector& accel, double fact = 1.0);
    /// fact times the mass times the trial accelerations of the element's nodes.
    void addM_ForceOfNodes(double fact);
    void addD_Force(const Vector& vel, double fact = 1.0);
    virtual void addK_Force(const Vector& disp, double fact = 1.0);

    /// fact times a matrix times x, ordered as `getID`. These overwrite the residual.
    const Vector& getTangForce(const Vector& x, double fact = 1.0);
    const Vector& getKForce(const Vector& x, double fact = 1.0);
    virtual const Vector& getKiForce(const Vector& x, double fact = 1.0);
    const Vector& getDForce(const Vector& x, double fact = 1.0);
    const Vector& getMForce(const Vector& x, double fact = 1.0);

    int updateElement();
    Integrator* getIntegrator() const { return theIntegrator; }
    /// The latest solution at this wrapper's equations.
    const Vector& getLastResponse();

    void addResistingForceSensitivity(int gradNumber, double fact = 1.0);
    void addM_ForceSensitivity(int gradNumber, const Vector& accel, double fact = 1.0);
    void addD_ForceSensitivity(int gradNumber, const Vector& vel, double fact = 1.0);
    int commitSensitivity(int gradNumber, int numGrads);

protected:
    /// A wrapper without an element. The subclass fills `myID`.
    FE_Element(int tag, ID groupTags, int ndof);

    /// The values of a system-wide vector at the element's own DOFs.
    virtual const Vector& toElementDOFs(const Vector& x);
    /// Forces on the element's own DOFs, as forces on the equations of `getID`.
    virtual const Vector& toEquations(const Vector& force) { return force; }
    /// The same over the element's own DOFs.
    bool multiplyElementStiffnessExactly(std::span<const long double> displacements,
                                         std::span<long double> forces) const;
    /// Storage for a vector ordered as `getID`.
    virtual Vector& equationVector();

    ID myDOF_Groups;
    ID myID;
    ID movedEntries;
    /// Sized for the element's own DOFs.
    SharedWork& work;
    Integrator* theIntegrator = nullptr;

private:
    bool contributes(double fact) const { return myEle != nullptr && fact != 0.0; }
    /// Calls `add(part, factor)` for each Rayleigh term of the element's damping, then for the
    /// matrix of its own dampers where it gives that apart (`Element::getOwnDamp`).
    template <class Add>
    void forEachDampingPart(Add add) const;
    /// Whether the element's damping matrix is, bit for bit, the sum of those parts.
    bool dampsByItsPartsAlone() const;
    void addProduct(const Matrix& matrix, const Vector& x, double fact);
    /// The same for a matrix in the element's stiffness, which multiplies the element's
    /// `stiffnessMotion` of `x`.
    void addStiffnessProduct(const Matrix& matrix, const Vector& x, double fact);
    /// See `setStiffnessScale`.
    double stiffnessScale() const;

    AnalysisModel* theModel = nullptr;
    Element* myEle = nullptr;
};

} // namespace velmora
