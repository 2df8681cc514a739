#pragma once

#include "analysis/handler/ConstraintHandler.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/ArrayOfTaggedObjects.h"
#include "core/MovableObject.h"

#include <memory>
#include <vector>

namespace velmora {

class Domain;
class Graph;

/// The analysis' picture of the domain. It owns the FE elements and DOF groups that the constraint
/// handler makes, builds their graphs, and is the one way from drivers and integrators to the
/// domain.
class AnalysisModel final : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::AnalysisModel;
    static constexpr int classTag = 1;

    /// A DOF marked `DOF_Group::tied`, and the DOF whose equation it shares.
    struct Tie {
        DOF_Group* group;
        int dof;
        DOF_Group* retainedGroup;
        int retainedDof;
    };

    AnalysisModel();
    ~AnalysisModel() override;

    void setLinks(Domain& domain, ConstraintHandler& handler);
    Domain* getDomain() const { return myDomain; }

    bool addFE_Element(std::unique_ptr<FE_Element>&& element);
    bool addDOF_Group(std::unique_ptr<DOF_Group>&& group);
    /// Makes a wrapper with the next tag and adds it.
    template <class T, class... Values>
    T& makeFE_Element(Values&&... values) {
        auto element = std::make_unique<T>(getNumFE_Elements(), std::forward<Values>(values)...);
        T& added = *element;
        addFE_Element(std::move(element));
        return added;
    }
    template <class T, class... Values>
    T& makeDOF_Group(Values&&... values) {
        auto group = std::make_unique<T>(getNumDOF_Groups(), std::forward<Values>(values)...);
        T& added = *group;
        addDOF_Group(std::move(group));
        return added;
    }
    void addTie(const Tie& tie) { ties.push_back(tie); }
    /// Deletes the DOF groups and FE elements, and has the handler that made them forget them.
    void clearAll();
    /// Counts the times the model has been emptied: an analysis that shares it with another
    /// built on what it holds only while the count is the one it saw.
    long getBuild() const { return build; }

    ArrayOfTaggedObjects<FE_Element>& getFEs() { return theFEs; }
    ArrayOfTaggedObjects<DOF_Group>& getDOFs() { return theDOFs; }
    const std::vector<Tie>& getTies() const { return ties; }
    int getNumFE_Elements() const { return theFEs.getNumComponents(); }
    int getNumDOF_Groups() const { return theDOFs.getNumComponents(); }
    DOF_Group* getDOF_Group(int tag) { return theDOFs.getComponentPtr(tag); }
    void setNumEqn(int count) { numEqn = count; }
    int getNumEqn() const { return numEqn; }

    /// Equations, joined where they are coupled. Kept until cleared.
    Graph& getDOFGraph();
    /// DOF groups, joined where they share an FE element. Kept until cleared.
    Graph& getGroupGraph();
    void clearDOFGraph();
    void clearDOFGroupGraph();

    /// The handler's `getMovedDOFs`. A response vector may hold an entry for each of them after
    /// the equations, which the setters below then give to the nodes.
    std::span<const ConstraintHandler::MovedDOF> getMovedDOFs() const;
    /// The handler's `getRatedDOFs`.
    std::span<const ConstraintHandler::MovedDOF> getRatedDOFs() const;
    /// The handler's `transformsDOFs`; true where no handler built the model, as a group may.
    bool transformsDOFs() const { return !myHandler || myHandler->transformsDOFs(); }
    /// Gives the moved DOFs alone their entries of the vectors, and lets the DOFs that depend on
    /// them follow.
    void setMovedResponse(const Vector& disp, const Vector& vel, const Vector& accel);

    void setResponse(const Vector& disp, const Vector& vel, const Vector& accel);
    void setDisp(const Vector& disp);
    void setVel(const Vector& vel);
    void setAccel(const Vector& accel);
    void incrDisp(const Vector& increment);
    void incrVel(const Vector& increment);
    void incrAccel(const Vector& increment);

    void setNumEigenvectors(int numModes);
    void setEigenvector(int mode, const Vector& vector);
    void setEigenvalues(const Vector& values);
    const Vector& getEigenvalues();
    /// Null when the domain has no modal damping.
    const Vector* getModalDampingFactors();
    /// The domain's stamp of its matrices (`Domain::matricesChanged`); 0 without a domain.
    long getMatricesStamp() const;
    bool inclModalDampingMatrix();

    int applyLoadDomain(double time);
    int updateDomain();
    /// Applies the loads at `time`, then updates.
    int updateDomain(double time, double dT);
    /// See `ConstraintHandler::moveSupports`.
    int moveSupports(double time);
    /// Whether a penalty or a multiplier has yet to take a DOF to its prescribed value.
    bool equationsMustMoveSupports(double from, double to) const;
    int newStepDomain(double dT);
    int eigenAnalysis(int numModes, bool generalized, bool findSmallest);
    int commitDomain();
    int revertDomainToLastCommit();
    double getCurrentDomainTime();
    void setCurrentDomainTime(double time);
    int setRayleighDampingFactors(double alphaM, double betaK, double betaK0, double betaKc);

    int transfer(Transfer&) override { return 0; }

    /// Scales the stiffness of `fe` by `scale`, a power of two; 1 puts it back. See
    /// `FE_Element::setStiffnessScale`.
    void setStiffnessScale(const FE_Element& fe, double scale);
    /// 1 but for an element whose stiffness `setStiffnessScale` scales.
    double stiffnessScaleOf(const FE_Element& fe) const {
        if (stiffnessScales.empty())
            return 1.0;
        for (const auto& [element, scale] : stiffnessScales)
            if (element == &fe)
                return scale;
        return 1.0;
    }

private:
    /// Warns when there is no domain.
    bool isLinked(const char* operation) const;
    using NodeSetter = int (Node::*)(double value, int dof);
    /// Writes the entries of `values` past the equations, if it has them, to the moved DOFs.
    void setMoved(const Vector& values, NodeSetter setter);

    Domain* myDomain = nullptr;
    ConstraintHandler* myHandler = nullptr;
    std::unique_ptr<Graph> myDOFGraph;
    std::unique_ptr<Graph> myGroupGraph;
    int numEqn = 0;
    long build = 0;
    ArrayOfTaggedObjects<FE_Element> theFEs;
    ArrayOfTaggedObjects<DOF_Group> theDOFs;
    std::vector<Tie> ties;
    /// The elements whose stiffness is scaled, few and only while the modes are taken so.
    std::vector<std::pair<const FE_Element*, double>> stiffnessScales;
};

} // namespace velmora
