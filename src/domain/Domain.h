#pragma once

#include "core/MapOfTaggedObjects.h"
#include "core/Vector.h"
#include "core/Words.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace velmora {

class Channel;
class DomainArchive;
class Element;
class ElementalLoad;
class FEM_ObjectBroker;
class Graph;
class ID;
class LoadPattern;
class Matrix;
class MeshRegion;
class MP_Constraint;
class NodalLoad;
class Node;
class Parameter;
class Pressure_Constraint;
class Recorder;
class SP_Constraint;
class VLM_Stream;
struct RayleighFactors;
enum class NodeResponseType;
enum class ReactionType;

/// The model: its components, its pseudo-time and the recorders that watch it.
///
/// An add operation takes the component only when it accepts it, and prints why when it does not.
/// A remove operation hands the component back, or null, and makes every ComponentPtr to it null;
/// removing a node, an element or a load pattern names the parameters that it takes objects from.
/// The stores are walked in ascending tag order.
class Domain {
public:
    /// In place of a load-pattern tag: the domain's own single-point constraints.
    static constexpr int noPattern = -1;

    Domain();
    Domain(const Domain&) = delete;
    Domain& operator=(const Domain&) = delete;
    ~Domain();

    // Adding
    bool addNode(std::unique_ptr<Node>&& node);
    bool addElement(std::unique_ptr<Element>&& element);
    bool addSP_Constraint(std::unique_ptr<SP_Constraint>&& sp);
    bool addSP_Constraint(std::unique_ptr<SP_Constraint>&& sp, int loadPatternTag);
    /// Fixes the DOFs flagged 1 at every node on a coordinate plane; returns how many, or -1.
    int addSP_Constraint(int axis, double coordinate, const ID& fixity, double tol);
    bool addPressure_Constraint(std::unique_ptr<Pressure_Constraint>&& pc);
    bool addMP_Constraint(std::unique_ptr<MP_Constraint>&& mp);
    bool addLoadPattern(std::unique_ptr<LoadPattern>&& pattern);
    /// A parameter with tag 0 does its work in `setDomain` and is not kept.
    bool addParameter(std::unique_ptr<Parameter>&& parameter);
    bool addNodalLoad(std::unique_ptr<NodalLoad>&& load, int loadPatternTag);
    bool addElementalLoad(std::unique_ptr<ElementalLoad>&& load, int loadPatternTag);

    // Removing
    /// Refuses, with a message, a node that an element still uses. With `itsLoads` the nodal
    /// loads of every pattern at the node leave too, and one warning names the parameters that
    /// the removal took objects from, the loads' among them.
    std::unique_ptr<Node> removeNode(int tag, bool itsLoads = false);
    /// With `itsLoads` the elemental loads of every pattern on the element leave with it, as
    /// `removeNode` says.
    std::unique_ptr<Element> removeElement(int tag, bool itsLoads = false);
    /// Deletes an element once all elements have committed the present step. This is the form to
    /// call from inside an element or a material.
    void discardElement(int tag) { elementsToDiscard.push_back(tag); }
    std::unique_ptr<SP_Constraint> removeSP_Constraint(int tag);
    std::unique_ptr<SP_Constraint> removeSP_Constraint(int tag, int loadPatternTag);
    /// Deletes the first constraint on that DOF; returns 1 when there was one, else 0.
    int removeSP_Constraint(int nodeTag, int dof, int loadPatternTag);
    std::unique_ptr<Pressure_Constraint> removePressure_Constraint(int tag);
    std::unique_ptr<MP_Constraint> removeMP_Constraint(int tag);
    /// Deletes the constraints whose constrained node this is; returns how many.
    int removeMP_Constraints(int nodeTag);
    std::unique_ptr<LoadPattern> removeLoadPattern(int tag);
    /// Takes a pattern out of the model for a while, as `removeLoadPattern` does, but what
    /// refers to it (the parameters bound to its loads and its series) keeps it, so that it comes
    /// back whole through `addLoadPattern`. The caller holds it meanwhile; destroying it releases
    /// those references.
    std::unique_ptr<LoadPattern> setAsideLoadPattern(int tag);
    std::unique_ptr<Parameter> removeParameter(int tag);
    std::unique_ptr<NodalLoad> removeNodalLoad(int tag, int loadPatternTag);
    std::unique_ptr<ElementalLoad> removeElementalLoad(int tag, int loadPatternTag);
    /// Deletes every component, recorder and region. The commit tag and eigenvalues stay; a
    /// failure of the last search for modes is forgotten.
    void clearAll();

    // Walking
    const MapOfTaggedObjects<Node>& getNodes() const { return nodes; }
    const MapOfTaggedObjects<Element>& getElements() const { return elements; }
    const MapOfTaggedObjects<SP_Constraint>& getSPs() const { return sps; }
    const MapOfTaggedObjects<Pressure_Constraint>& getPCs() const { return pcs; }
    const MapOfTaggedObjects<MP_Constraint>& getMPs() const { return mps; }
    const MapOfTaggedObjects<LoadPattern>& getLoadPatterns() const { return patterns; }
    const MapOfTaggedObjects<Parameter>& getParameters() const { return parameters; }
    /// The domain's own constraints, then those of each pattern.
    std::vector<SP_Constraint*> getDomainAndLoadPatternSPs() const;
    /// The domain's own constraints on a node, by ascending DOF.
    std::vector<SP_Constraint*> getSPsAtNode(int nodeTag) const;
    /// The constraints whose constrained node this is, by ascending tag.
    std::vector<MP_Constraint*> getMPsAtNode(int nodeTag) const;
    /// Those, and the ones that retain the node.
    std::vector<MP_Constraint*> getMPsJoiningNode(int nodeTag) const;

    // Finding; null when there is none
    Node* getNode(int tag) const;
    Element* getElement(int tag) const;
    SP_Constraint* getSP_Constraint(int tag) const;
    Pressure_Constraint* getPressure_Constraint(int tag) const;
    MP_Constraint* getMP_Constraint(int tag) const;
    LoadPattern* getLoadPattern(int tag) const;
    Parameter* getParameter(int tag) const;
    /// The parameter at a place in the order in which they were added, from 0.
    Parameter* getParameterFromIndex(int index) const;
    /// The parameter's gradient index.
    int getParameterIndex(int tag) const;

    int getNumNodes() const;
    int getNumElements() const;
    int getNumSPs() const;
    int getNumPCs() const;
    int getNumMPs() const;
    int getNumLoadPatterns() const;
    int getNumParameters() const;
    /// How many gradient indices the parameters have been given. A parameter keeps its index for
    /// as long as it lives, whatever is added or removed beside it, since the nodes and laws hold
    /// each gradient's history under it; a removed parameter's index is not given again.
    int getNumGradients() const { return numGradients; }

    // Time
    double getCurrentTime() const { return currentTime; }
    double getCommittedTime() const { return committedTime; }
    void setCurrentTime(double time) { currentTime = time; }
    void setCommittedTime(double time) { committedTime = time; }
    int getCommitTag() const { return commitTag; }
    void setCommitTag(int tag) { commitTag = tag; }

    // Stepping. Loading, updating and committing visit every component, and are negative if one of
    // them failed. The reverts give the result of the update that ends them.
    int initialize();
    /// Called before each step. The elements determine their states again when a parameter has sent
    /// a value since they last did.
    int newStep(double dT);
    int applyLoad(double time);
    void setLoadConst();
    void unsetLoadConst();
    int update();
    int update(double newTime, double dT);
    /// Nodes were given velocities outside a step: the elements take them up, as they take those
    /// of nodes made with them, so that a damper's force reads them before the next step.
    int velocitiesGiven();
    int commit();
    int revertToLastCommit();
    int revertToStart();
    /// Sends a value to the parameter's objects, whose elements determine their states again before
    /// the next step. The parameter need not be stored here.
    int updateParameter(Parameter& parameter, double value);
    int updateParameter(Parameter& parameter, int value);
    int updateParameter(int tag, double value);
    int updateParameter(int tag, int value);

    // Damping and modes
    int setRayleighDampingFactors(const RayleighFactors& factors);
    /// Called before the modes are sought; determines outdated states as `newStep` does, and
    /// forgets the modes of the last search, so that a search that fails leaves none to use.
    int eigen(int numModes, bool generalized, bool findSmallest);
    int setEigenvalues(const Vector& values);
    const Vector& getEigenvalues() const;
    bool hasEigenvalues() const { return static_cast<bool>(eigenvalues); }
    double getTimeEigenvaluesSet() const { return timeEigenvaluesSet; }
    /// Whether the last search for modes failed, which left the model without modes.
    bool eigenFailed() const { return modesRefused; }
    int setModalDampingFactors(const Vector* factors, bool withMatrix);
    const Vector* getModalDampingFactors() const;
    bool inclModalDampingMatrix() const { return modalDampingMatrix; }

    /// The mass, damping or stiffness of the model may have changed without a change of its parts:
    /// a new mass, damping factors, geometry or parameter value. Whoever keeps a matrix made of
    /// them, such as a factored tangent, makes it again. Those changes that pass through the
    /// domain call it themselves.
    void matricesChanged() { ++matricesStamp; }
    /// Changes with each call of `matricesChanged`.
    long getMatricesStamp() const { return matricesStamp; }

    /// A saved state has been restored. What an analysis keeps that was made of the states before
    /// it, a tangent factored once or matrices built once, belongs to another history.
    void stateRestored() {
        ++restoreStamp;
        holdsRestored = true;
    }
    /// Changes with each restore; 0 before the first.
    int getRestoreStamp() const { return restoreStamp; }
    /// Whether the committed state is a restored one, from which no step has been committed yet.
    bool holdsRestoredState() const { return holdsRestored; }

    // The change stamp, by which an analysis knows that it must set itself up again
    void domainChange();
    /// Turns a pending change into a new stamp, and returns the stamp.
    int hasDomainChanged();
    bool getDomainChangeFlag() const { return changed; }
    void setDomainChangeStamp(int stamp) { changeStamp = stamp; }

    // Recorders
    int addRecorder(std::unique_ptr<Recorder>&& recorder);
    int removeRecorder(int tag);
    int removeRecorders();
    int record();
    /// Their slots, of which some may be empty.
    std::span<const std::unique_ptr<Recorder>> getRecorders() const { return recorders; }
    /// False when output has been lost since the last check; see Recorder::checkOutput.
    bool checkRecorderOutput(bool flush);

    // Regions; tags need not be unique
    int addRegion(std::unique_ptr<MeshRegion> region);
    MeshRegion* getRegion(int tag) const;
    void getRegionTags(ID& tags) const;

    // Queries
    /// xmin, ymin, zmin, xmax, ymax, zmax of a box around the origin and every node added.
    const Vector& getPhysicalBounds() const { return bounds; }
    const Vector* getNodeResponse(int nodeTag, NodeResponseType type) const;
    /// Valid until the next call.
    const Vector* getElementResponse(int eleTag, Words words);
    double getNodeDisp(int nodeTag, int dof, int& error) const;
    int setMass(const Matrix& mass, int nodeTag);
    /// Goes back to the loads of the committed time, then sums the reactions. The patterns whose
    /// loads the model did not hold, before the first step or after `reset`, are withdrawn again,
    /// so that the query changes no load factor and no unbalance that another query reads.
    int calculateNodalReactions(ReactionType type);
    /// Whether the nodes' reactions were summed for the state that the nodes now hold.
    bool reactionsAreCurrent() const { return reactionsStamp == stateStamp; }
    /// Sums the reactions under the loads now applied; the time is left alone.
    int sumNodalReactions(ReactionType type);

    // The mesh as graphs, with vertices numbered in tag order; kept until the stamp moves
    Graph& getElementGraph();
    Graph& getNodeGraph();
    void clearElementGraph();
    void clearNodeGraph();
    int buildEleGraph(Graph& graph) const;
    int buildNodeGraph(Graph& graph) const;

    void Print(VLM_Stream& out, int flag = 0) const;
    void Print(VLM_Stream& out, const ID* nodeTags, const ID* eleTags, int flag = 0) const;

    /// Writes the committed state to a datastore; returns `commitTag`, or a negative code.
    int sendSelf(int commitTag, Channel& channel);
    /// Reads a state back. When it cannot be read the model stays as it is.
    int recvSelf(int commitTag, Channel& channel, FEM_ObjectBroker& broker);

private:
    friend class DomainArchive;

    struct KeptGraph {
        std::unique_ptr<Graph> graph;
        bool built = false;
    };

    void widenBounds(const Vector& point);
    void determineOutdatedStates();

    MapOfTaggedObjects<Node> nodes;
    MapOfTaggedObjects<Element> elements;
    MapOfTaggedObjects<SP_Constraint> sps;
    MapOfTaggedObjects<Pressure_Constraint> pcs;
    MapOfTaggedObjects<MP_Constraint> mps;
    MapOfTaggedObjects<LoadPattern> patterns;
    MapOfTaggedObjects<Parameter> parameters;

    std::map<std::pair<int, int>, SP_Constraint*> spByNodeAndDOF;
    std::set<std::pair<int, int>> mpTagsByNode; ///< under both of their nodes
    /// In the order in which they were added, which is that of their gradient indices.
    std::vector<Parameter*> parametersByIndex;
    int numGradients = 0;

    /// A removed recorder leaves an empty slot, which the next one takes.
    std::vector<std::unique_ptr<Recorder>> recorders;
    std::vector<std::unique_ptr<MeshRegion>> regions;

    double currentTime = 0.0;
    double committedTime = 0.0;
    int commitTag = 0;
    int changeStamp = 0;
    int restoreStamp = 0;
    bool holdsRestored = false;
    bool changed = false;
    /// Changes with each commit, revert, restore and change of the model.
    long stateStamp = 0;
    std::optional<long> reactionsStamp;
    long matricesStamp = 0;
    /// Whether a parameter has sent a value since the elements last determined their states.
    bool statesOutdated = false;

    std::vector<int> elementsToDiscard;

    Vector bounds;
    Vector elementResponse;
    std::optional<Vector> eigenvalues;
    double timeEigenvaluesSet = 0.0;
    bool modesRefused = false;
    std::optional<Vector> modalDampingFactors;
    bool modalDampingMatrix = false;

    KeptGraph elementGraph, nodeGraph;
    std::unique_ptr<DomainArchive> archive;
};

VLM_Stream& operator<<(VLM_Stream& out, const Domain& domain);

} // namespace velmora
