#pragma once

#include "core/Words.h"

namespace velmora {

class Channel;
class FEM_ObjectBroker;
class Information;
class Parameter;
class Transfer;

/// The families within which class tags are unique. Each abstract base names its own as `family`.
enum class ClassFamily {
    Accelerator,
    AnalysisModel,
    BeamIntegration,
    ConstraintHandler,
    ConvergenceTest,
    CrdTransf,
    DamageModel,
    DOF_Numberer,
    DomainDecompAlgo,
    EigenSOE,
    Element,
    ElementalLoad,
    EquiSolnAlgo,
    Fiber,
    FrictionModel,
    GraphNumberer,
    GroundMotion,
    HystereticBackbone,
    LimitCurve,
    LinearSOE,
    LineSearch,
    LoadPattern,
    MP_Constraint,
    NDMaterial,
    NodalLoad,
    Node,
    Parameter,
    Pressure_Constraint,
    Recorder,
    Section,
    SectionIntegration,
    SP_Constraint,
    StaticIntegrator,
    Stream,
    TimeSeries,
    TimeSeriesIntegrator,
    TransientIntegrator,
    UniaxialMaterial,
};

/// An object whose state can be sent over a channel or kept in a datastore, and that parameters can
/// reach. Its class tag tells the broker what to make; its database tag names its records.
class MovableObject {
public:
    explicit MovableObject(int classTag) : ownClassTag(classTag) {}
    virtual ~MovableObject() = default;

    int getClassTag() const { return ownClassTag; }
    int getDbTag() const { return ownDbTag; }
    void setDbTag(int dbTag) { ownDbTag = dbTag; }
    /// The class type of a class that names none.
    static constexpr const char* unnamedClassType = "UnknownMovableObject";
    virtual const char* getClassType() const { return unnamedClassType; }

    int sendSelf(int commitTag, Channel& channel);
    int recvSelf(int commitTag, Channel& channel, FEM_ObjectBroker& broker);
    /// Lists the object's records, for sending and receiving alike. 0, or negative on failure.
    virtual int transfer(Transfer& io) = 0;

    /// Registers with the parameter if the words name a quantity of this object; -1 otherwise.
    virtual int setParameter(Words, Parameter&) { return -1; }
    virtual int updateParameter(int /*parameterID*/, Information&) { return 0; }
    /// Makes the quantity registered under `parameterID` one that the sensitivities differentiate
    /// by, beside those activated since the last activation of 0, which leaves none.
    virtual int activateParameter(int /*parameterID*/) { return 0; }
    /// Whether the object differentiates by several of its quantities together, as one parameter
    /// that maps them all asks. A parameter refuses a second quantity of an object that does not
    /// and gives sensitivities for both.
    virtual bool activatesSeveral() const { return false; }
    /// Whether the sensitivities that the object gives account for the quantity that it
    /// registered under `parameterID`. Where they do not, a gradient by that parameter leaves out
    /// what the quantity does here, and the analysis says so. Materials and elements answer false
    /// unless their class says otherwise.
    virtual bool givesSensitivity(int /*parameterID*/) const { return true; }
    /// Whether the object's initial tangent sensitivity, where it has an initial tangent, accounts
    /// for the quantity that it registered under `parameterID`. Materials and sections answer false
    /// unless their class says otherwise.
    virtual bool differentiatesInitialTangent(int /*parameterID*/) const { return true; }

    virtual int setVariable(std::string_view /*name*/, Information&) { return -1; }
    virtual int getVariable(std::string_view /*name*/, Information&) { return -1; }

protected:
    /// A copy is another object: it must not write over the original's records.
    MovableObject(const MovableObject& other) : ownClassTag(other.ownClassTag) {}
    MovableObject& operator=(const MovableObject&) { return *this; }

private:
    int ownClassTag;
    int ownDbTag = 0;
};

} // namespace velmora
