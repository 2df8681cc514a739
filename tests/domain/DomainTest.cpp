/*
 * Builds a domain holding a chain of three springs, then adds, removes, moves and commits
 * components and checks what the domain and its other holders keep. Spring n joins nodes n and n +
 * 1, node n lies at x = n, and a node has one degree of freedom. The domain owns the springs, and
 * the tests reach them through raw pointers, valid only while the spring exists. Several tests
 * rely on the change stamp, which hasDomainChanged() returns and brings up to date.
 */
#include "core/graph/Graph.h"
#include "domain/ComponentPtr.h"
#include "domain/CurrentState.h"
#include "domain/MeshRegion.h"
#include "domain/TestSpring.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/SP_Constraint.h"
#include "domain/loads/NodalLoad.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Recorder.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"

namespace velmora {
namespace {

// Passes each commit to a function, so that a test can change the domain from inside commit().
class CallingRecorder final : public Recorder {
public:
    explicit CallingRecorder(std::function<void(int, double)> call)
        : Recorder(0), call(std::move(call)) {}
    int record(int commitTag, double time) override {
        call(commitTag, time);
        return 0;
    }

private:
    std::function<void(int, double)> call;
};

class DomainTest : public testing::Test {
protected:
    static auto fixity(int node, int dof) {
        return std::make_unique<SP_Constraint>(node, dof, 0.0, true);
    }
    static auto tie(int retained, int constrained, int dof = 0) {
        return std::make_unique<MP_Constraint>(retained, constrained, Matrix{{1}}, ID{dof}, ID{0});
    }

    // The capture is declared first, so it is in place while the domain is built and until it is
    // destroyed. The springs come last because their initializer fills the domain.
    ErrorCapture errors;
    Domain domain;
    std::vector<TestSpring*> springs = addChain(domain, 3);
};

TEST_F(DomainTest, ARefusedElementStaysWithTheCallerAndLeavesNoTrace) {
    domain.addNode(std::make_unique<Node>(9, 2, -4.0));
    EXPECT_EQ(domain.getPhysicalBounds(), (Vector{-4, 0, 0, 4, 0, 0}));
    const int stamp = domain.hasDomainChanged();
    // Three reasons to refuse: tag 1 is taken, node 99 does not exist, and node 9 was made with
    // two degrees of freedom where the chain's nodes have one.
    for (const auto& [tag, node] : {std::pair(1, 2), {7, 99}, {7, 9}}) {
        std::unique_ptr<Element> element = std::make_unique<TestSpring>(tag, 1, node);
        EXPECT_FALSE(domain.addElement(std::move(element)));
        // std::move is only a cast, so the pointer stays set unless addElement really takes the
        // element, which it must do only on success.
        EXPECT_TRUE(element);
    }
    EXPECT_EQ(domain.getNumElements(), 3);
    EXPECT_EQ(domain.hasDomainChanged(), stamp);
    // A node still used by an element cannot be removed, so this also shows that the refused
    // spring was not left among the users of node 9.
    EXPECT_TRUE(domain.removeNode(9));
}

/// Adds a component with the allocation that fails coming one later each time, until it is added:
/// each failure leaves the component with the caller and the domain as it was, as `state` sees it.
template <class T>
void addAsMemoryRunsOut(const std::function<std::unique_ptr<T>()>& make,
                        const std::function<bool(std::unique_ptr<T>&&)>& add,
                        const std::function<std::string()>& state) {
    const std::string before = state();
    for (long after = 0;; ++after) {
        bool added = false, failed = false;
        // Made before the failure is armed, so that only allocations made while joining the domain
        // are counted. A new component is needed for each round.
        std::unique_ptr<T> component = make();
        try {
            const AllocationFailure failure(after);
            added = add(std::move(component));
            // The domain may catch the failed allocation itself and return false instead of
            // throwing. Both ways count as a failure, and the loop ends at the first round in
            // which no allocation failed.
            failed = failure.hasFailed();
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        if (!failed) {
            EXPECT_TRUE(added) << "after " << after << " allocations, once memory lasts";
            return;
        }
        EXPECT_FALSE(added);
        EXPECT_TRUE(component) << "after " << after;
        EXPECT_EQ(state(), before) << "after " << after;
    }
}

TEST_F(DomainTest, AComponentThatRunsOutOfMemoryAsItJoinsLeavesNoTrace) {
    if (!AllocationFailure::works())
        GTEST_SKIP() << "the sanitizer's allocator cannot be made to fail";
    // Lists the elements and ties that a node knows as one string, so that a half-made link shows
    // up as a difference. A null tie would appear as "none".
    const auto joining = [&](int node) {
        std::string users;
        for (const Element* element : domain.getNode(node)->getElements())
            users += std::to_string(element->getTag()) + " ";
        for (const MP_Constraint* mp : domain.getMPsJoiningNode(node))
            users += mp ? "tie " + std::to_string(mp->getTag()) + " " : "none ";
        return users;
    };
    // Nodes 1 and 2 are the ends of the new springs, and nodes 4 and 1 those of the tie, so a link
    // left behind at either end is seen.
    const auto state = [&] { return joining(1) + "| " + joining(2) + "| " + joining(4); };
    // Tags far apart grow the index by tag.
    for (int tag : {4, 64, 4096, 100000})
        addAsMemoryRunsOut<Element>([&] { return std::make_unique<TestSpring>(tag, 1, 2); },
                                    [&](std::unique_ptr<Element>&& element) {
                                        return domain.addElement(std::move(element));
                                    },
                                    state);
    EXPECT_EQ(joining(1), "1 4 64 4096 100000 ");
    EXPECT_EQ(joining(2), "1 2 4 64 4096 100000 ");

    addAsMemoryRunsOut<MP_Constraint>(
        [&] { return tie(4, 1); },
        [&](std::unique_ptr<MP_Constraint>&& mp) { return domain.addMP_Constraint(std::move(mp)); },
        state);
    EXPECT_EQ(domain.getMPsJoiningNode(4).size(), 1U);
    EXPECT_EQ(domain.getMPsJoiningNode(1).size(), 1U);
    const auto fixities = [&] {
        return std::to_string(domain.getDomainAndLoadPatternSPs().size());
    };
    addAsMemoryRunsOut<SP_Constraint>(
        [&] { return fixity(4, 0); },
        [&](std::unique_ptr<SP_Constraint>&& sp) { return domain.addSP_Constraint(std::move(sp)); },
        fixities);
    // The last round above has fixed this degree of freedom, so a second fixity on it is refused
    // with memory available.
    EXPECT_FALSE(domain.addSP_Constraint(fixity(4, 0))) << "the node's DOF is taken";
}

TEST_F(DomainTest, RefusesConstraintsAndLoadsThatDoNotFitTheirNode) {
    domain.addLoadPattern(std::make_unique<LoadPattern>(1));
    EXPECT_TRUE(domain.addSP_Constraint(fixity(1, 0)));
    EXPECT_FALSE(domain.addSP_Constraint(fixity(1, 0)));
    EXPECT_TRUE(errors.contains("by existing SP_Constraint\nSP_Constraint: 1\t Node: 1 DOF: 1"));
    // A fixity within a load pattern is accepted although the domain itself already fixes the same
    // degree of freedom. That is why two are counted at the end.
    EXPECT_TRUE(domain.addSP_Constraint(fixity(1, 0), 1));
    // The only valid index at these nodes is 0, so these two lie just below and just above the
    // range.
    for (int dof : {-1, 1}) {
        EXPECT_FALSE(domain.addSP_Constraint(fixity(2, dof)));
        EXPECT_FALSE(domain.addSP_Constraint(fixity(2, dof), 1));
        EXPECT_FALSE(domain.addMP_Constraint(tie(1, 2, dof)));
    }
    EXPECT_FALSE(domain.addNodalLoad(std::make_unique<NodalLoad>(1, 2, Vector{1, 2}), 1));
    EXPECT_EQ(domain.getDomainAndLoadPatternSPs().size(), 2U);
}

TEST_F(DomainTest, FindsAndRemovesConstraintsByNode) {
    // Fixes the nodes whose x lies within 1.0 of 2.0, limits included: nodes 1, 2 and 3.
    EXPECT_EQ(domain.addSP_Constraint(0, 2.0, ID{1, 1}, 1.0), 3);
    EXPECT_EQ(domain.removeSP_Constraint(2, 0, Domain::noPattern), 1);
    EXPECT_EQ(domain.removeSP_Constraint(2, 0, Domain::noPattern), 0);
    // Node 2 alone has been freed since, so of the three nodes in range it is the only one to gain
    // a fixity.
    EXPECT_EQ(domain.addSP_Constraint(0, 2.0, ID{1}, 1.0), 1);

    // Node 2 is constrained by the first two ties and retained by the third. Removal goes by the
    // constrained node, so the third stays.
    for (const auto& [retained, constrained] : {std::pair(1, 2), {3, 2}, {2, 4}})
        domain.addMP_Constraint(tie(retained, constrained));
    EXPECT_EQ(domain.removeMP_Constraints(2), 2);
    EXPECT_TRUE(domain.getMPsAtNode(2).empty());
    EXPECT_EQ(domain.getNumMPs(), 1);
}

TEST_F(DomainTest, NothingKeepsHoldOfARemovedComponent) {
    const std::string_view words[] = {"mass", "1"};
    Parameter mass(1, domain.getNode(4), words);
    const ComponentPtr<Element> kept = springs[0];
    std::vector<ComponentPtr<Element>> lost(3, springs[2]);
    // Erasing moves the last pointer into the gap, so a pointer has to be tracked at its new place
    // too for the removal below to clear it.
    lost.erase(lost.begin() + 1);

    EXPECT_FALSE(domain.removeNode(4));
    EXPECT_TRUE(errors.contains("still used by element 3"));
    // The removed components stay alive in these locals, so the pointers must be cleared by the
    // removal itself and not by a destructor.
    const auto element = domain.removeElement(3);
    const auto node = domain.removeNode(4);
    ASSERT_TRUE(element && node);
    EXPECT_FALSE(lost[0] || lost[1]);
    EXPECT_EQ(kept.get(), springs[0]);
    // The parameter was mapped to the mass of node 4. With that link gone the update reaches
    // nothing, although the node still exists.
    mass.update(5.0);
    EXPECT_FALSE(node->hasMass());

    domain.clearAll();
    EXPECT_FALSE(kept);
}

// The nodes and laws hold each gradient's history under its index, which the others' keep.
TEST_F(DomainTest, ParametersCloseRanksWhenOneGoesAndKeepTheirGradientIndices) {
    // Parameter 0 is accepted but not counted, so 5, 7 and 9 get gradient indices 0, 1 and 2. Once
    // 7 goes, 9 moves up to position 1 but keeps gradient index 2. When 7 returns it gets the new
    // index 3, not its old 1, which makes four gradients.
    for (int tag : {5, 0, 7, 9})
        EXPECT_TRUE(domain.addParameter(std::make_unique<Parameter>(tag)));
    domain.removeParameter(7);
    EXPECT_EQ(domain.getNumParameters(), 2);
    EXPECT_EQ(domain.getParameterFromIndex(1)->getTag(), 9);
    EXPECT_EQ(domain.getParameter(9)->getSensitivity(2), 1.0);
    EXPECT_EQ(domain.getParameterIndex(9), 2);
    EXPECT_EQ(domain.getParameterIndex(7), -1);
    EXPECT_TRUE(domain.addParameter(std::make_unique<Parameter>(7)));
    EXPECT_EQ(domain.getParameterIndex(7), 3);
    EXPECT_EQ(domain.getNumGradients(), 4);
    domain.clearAll();
    EXPECT_EQ(domain.getNumGradients(), 0);
}

// Where an object differentiates by one of its quantities at a time, a parameter that mapped two
// would give the gradient by the last alone.
TEST_F(DomainTest, AParameterRefusesASecondQuantityOfWhatDifferentiatesByOneAtATime) {
    const std::string_view k[] = {"k"}, c[] = {"c"};
    // Only a spring that differentiates, and cannot activate several quantities together, refuses
    // the second one.
    for (const auto& [differentiates, together, accepted] :
         {std::tuple(true, false, false), {true, true, true}, {false, false, true}}) {
        springs[0]->differentiates = differentiates;
        springs[0]->activatesTogether = together;
        Parameter parameter(1);
        ASSERT_EQ(parameter.addComponent(springs[0], k), 0);
        // Mapping the same quantity twice is allowed and counts as another object, hence 2 objects
        // after a refusal and 3 otherwise.
        EXPECT_EQ(parameter.addComponent(springs[0], k), 0);
        const ErrorCapture errors;
        EXPECT_EQ(parameter.addComponent(springs[0], c), accepted ? 0 : -1);
        EXPECT_EQ(parameter.getNumObjects(), accepted ? 3 : 2);
        if (!accepted) {
            EXPECT_TRUE(errors.contains("addComponent 1 -- TestSpring 1 differentiates by one of "
                                        "its quantities at a time, and the parameter maps another "
                                        "of them already: it refuses c"));
        }
    }
}

TEST_F(DomainTest, AFailingElementIsNotCancelledByAnother) {
    // Added up, the two results would give 0 and pass for success, so a failure has to be kept
    // apart from the other elements' results.
    springs[0]->result = -1;
    springs[1]->result = 1;
    EXPECT_LT(domain.update(), 0);
    EXPECT_LT(domain.update(1.0, 1.0), 0);
    EXPECT_LT(domain.commit(), 0);
}

TEST_F(DomainTest, CommitRecordsAndSurvivesRemovals) {
    std::vector<std::pair<int, double>> calls;
    domain.addRecorder(std::make_unique<CallingRecorder>([&](int tag, double time) {
        calls.emplace_back(tag, time);
        domain.removeElement(3);
    }));
    // An element discarded during its own commit must still be found until the commit is over,
    // since its code is still running.
    springs[0]->onCommit = [this] {
        domain.discardElement(1);
        EXPECT_TRUE(domain.getElement(1));
    };
    for (double time : {2.0, 5.0}) {
        domain.applyLoad(time);
        EXPECT_EQ(domain.commit(), 0);
    }
    // The step is the difference between the two committed times, 5.0 - 2.0.
    EXPECT_EQ(currentTimeStep, 3.0);
    EXPECT_EQ(calls, (decltype(calls){{0, 2.0}, {1, 5.0}}));
    // The recorder removed spring 3 and the discard took spring 1, which leaves spring 2.
    EXPECT_EQ(domain.getNumElements(), 1);
}

TEST_F(DomainTest, MovingANodeReconnectsOnlyItsElements) {
    // Node 3 stays at 3, so spring 2 is now 0.5 long. Springs 1 and 2 connect a second time, while
    // spring 3 does not touch node 2 and keeps its first connection.
    domain.getNode(2)->setCrds(2.5);
    EXPECT_EQ(springs[0]->timesConnected, 2);
    EXPECT_EQ(springs[1]->getCharacteristicLength(), 0.5);
    EXPECT_EQ(springs[2]->timesConnected, 1);
}

TEST_F(DomainTest, GraphsFollowTheChangeStamp) {
    EXPECT_EQ(domain.getNodeGraph().getNumEdge(), 3);
    EXPECT_EQ(domain.getElementGraph().getNumEdge(), 2);
    domain.addElement(std::make_unique<TestSpring>(-5, 1, 2));
    // The graph is still the one built for the old stamp. It is rebuilt only after
    // hasDomainChanged() has taken note of the new element.
    EXPECT_EQ(domain.getElementGraph().getNumVertex(), 3);
    domain.hasDomainChanged();
    // The new spring shares nodes with springs 1 and 2, which adds two edges to the chain's two.
    // Nodes 1 and 2 were already joined, so the node graph keeps its three.
    EXPECT_EQ(domain.getElementGraph().getNumEdge(), 4);
    EXPECT_EQ(domain.getElementGraph().getVertex(0)->getRef(), -5);
    EXPECT_EQ(domain.getNodeGraph().getNumEdge(), 3);
}

TEST_F(DomainTest, RegionsCompleteTheirListsAndCanBeSent) {
    MeshRegion region(4), received(0);
    region.setDomain(&domain);
    // The unknown element 99 and the repeated 3 are dropped. Nodes follow in the order they are
    // met: 3 and 4 from spring 3, then 2 from spring 2.
    region.setElements(ID{3, 99, 2, 3});
    EXPECT_EQ(*region.getNodes(), (ID{3, 4, 2}));
    region.setNodes(ID{4, 1, 2, 1, 99});
    // An element belongs only if both its nodes are listed. Spring 1 has nodes 1 and 2, while
    // springs 2 and 3 each lack node 3.
    EXPECT_EQ(*region.getElements(), ID{1});
    region.setRayleighDampingFactors({.betaK = 0.5});

    // Clears the factors of all elements, so that the 0.5 found below can only have come with the
    // received region.
    domain.setRayleighDampingFactors({});
    received.setDomain(&domain);
    ASSERT_TRUE(sendAndReceive(region, received));
    EXPECT_EQ(*received.getNodes(), (ID{4, 1, 2}));
    EXPECT_EQ(springs[0]->getRayleighDampingFactors().betaK, 0.5);
    EXPECT_FALSE(springs[1]->getRayleighDampingFactors().any());
}

} // namespace
} // namespace velmora
