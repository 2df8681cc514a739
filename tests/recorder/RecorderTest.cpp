/*
 * Runs recorder commands against a small spring model and checks the exact rows, messages and
 * drawings that come out. A script goes through the fixture's run() into the interpreter, its
 * analysis steps make the domain record, and the test then reads an output file, the captured
 * errors or the transcript of a renderer that writes text. The WatchedSpring elements give
 * responses simple enough to work out by hand. Sending is tested inside one process, with a pair
 * of connected queues as the link and a second domain as the remote side.
 */
#include "core/channel/TCP_Socket.h"
#include "core/stream/file/DataFileStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "domain/response/ElementResponse.h"
#include "interpreter/Interpreter.h"
#include "interpreter/RendererWindows.h"
#include "recorder/element/ElementRecorder.h"
#include "recorder/nodal/DriftRecorder.h"
#include "recorder/nodal/NodeRecorder.h"
#include "support/AllocationCounter.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/QueueChannel.h"
#include "support/RecordingRenderer.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

/// A unit spring with one section. It gives its elongation as the value of the strain criteria
/// and as an infill wall's demand, against a capacity of 1.2; its "fragile" response fails
/// beyond 1.
class WatchedSpring final : public Element {
public:
    // The pvd recorder chooses the cell type by class tag, so the tag 9999 matters to the tests of
    // its output. The other constructor lets a test choose the tag and a longer list of nodes.
    WatchedSpring(int tag, int iNode, int jNode) : WatchedSpring(tag, 9999, {iNode, jNode}) {}
    WatchedSpring(int tag, int classTag, const ID& nodes) : Element(tag, classTag, nodes) {}

    // Everything the spring answers is computed from the displacements of its nodes, so it has no
    // history of its own to put back.
    int revertToLastCommit() override { return 0; }
    const Matrix& getTangentStiff() const override { return stiffness; }
    const Matrix& getInitialStiff() const override { return stiffness; }
    const Vector& getResistingForce() const override {
        return workVector() = {-elongation(), elongation()};
    }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream&) override {
        // The prefix test accepts the request with anything appended to it. Beside its two values
        // the response carries an ID of six entries, and getResponse reads entry 1 of it as the
        // number of the criterion asked for.
        if (words[0].starts_with("getRemCriteria"))
            return std::make_unique<ElementResponse>(*this, Criterion, Vector(2), ID(6));
        if (words[0] == "section" && words[1] == "1")
            return std::make_unique<ElementResponse>(*this, Section, Vector(1));
        return words[0] == "fragile" ? std::make_unique<ElementResponse>(*this, Fragile, Vector(1))
                                     : nullptr;
    }

    int getResponse(int id, Information& info) override {
        // Criterion 3 is refused, which the collapse test reaches through axialDI. Any other
        // criterion gets the pair of demand and capacity.
        if (id == Criterion)
            return info.idValue(1) == 3 ? -1 : info.setVector({elongation(), 1.2});
        // The bound is strict: an elongation of exactly 1 is still answered, and 1.5 is not.
        return id == Fragile && elongation() > 1 ? -1 : info.setVector({elongation()});
    }

private:
    enum { Criterion = 1, Section, Fragile };

    // Trial displacements are read, not committed ones, so a test can call setTrialDisp on a node
    // and get the new elongation without a commit.
    double elongation() const { return node(1).getTrialDisp()(0) - node(0).getTrialDisp()(0); }

    Matrix stiffness{{1, -1}, {-1, 1}};
};

/// Node 2 is held by the springs 1 and 2 side by side, and node 3 hangs from it by spring 3. The
/// load at node 2 is the time.
class Recorders : public testing::Test {
protected:
    void SetUp() override {
        // The mass of node 2 does not enter the static analysis; the collapse test checks what is
        // left of it.
        run("model basic -ndm 1; node 1 0; node 2 1 -mass 3; node 3 2; fix 1 1");
        domain.addElement(std::make_unique<WatchedSpring>(1, 1, 2));
        domain.addElement(std::make_unique<WatchedSpring>(2, 1, 2));
        domain.addElement(std::make_unique<WatchedSpring>(3, 2, 3));
        // Each step adds 1 to the time and so to the load at node 2. Springs 1 and 2 share that
        // load, so node 2 moves by half the time: 0.5, 1, 1.5. Node 3 has a load of 0 and moves
        // with node 2, which leaves spring 3 at zero elongation. Most expected numbers below
        // follow from this.
        run("timeSeries Linear 1; pattern Plain 1 1 {load 2 1; load 3 0};"
            "constraints Transformation; numberer Plain; system BandGeneral;"
            "test NormDispIncr 1e-12 5; algorithm Newton; integrator LoadControl 1; analysis Static");
    }

    void run(const std::string& script) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // after a script that failed.
        ASSERT_EQ(interpreter.evaluate(script), 0) << errors.text() << interpreter.result();
    }

    // Members are destroyed in reverse order, so the capture outlives the interpreter and whatever
    // its recorders do as they go. The domain reference has to come after the interpreter that it
    // is taken from.
    ErrorCapture errors;
    Interpreter interpreter;
    Domain& domain = interpreter.domain();
};

// Element 1 is listed twice and fails once its elongation passes 1. Steps 1 and 2 give 0.5 and 1;
// step 3 would give 1.5, so its columns hold 0 and the row keeps its width of three. The extra
// record() writes one more such row and returns -2, matching the two failed columns.
TEST_F(Recorders, AFailedResponseKeepsItsColumns) {
    run("recorder Element -file fragile.out -ele 1 3 1 fragile; analyze 3");
    EXPECT_EQ(domain.record(), -2);
    run("wipe");
    EXPECT_EQ(readFile("fragile.out"), "0.5 0 0.5\n1 0 1\n0 0 0\n0 0 0\n");
}

// The node stores its gradients from index 0, while the words count from 1, so "sensitivity2"
// finds the 4 saved at index 1. Number 0, and 99 where two gradients exist, give a column of 0 and
// not an error.
TEST_F(Recorders, SensitivityWordsAndTheOptionCountGradientsFromOne) {
    Node& node = *domain.getNode(2);
    node.saveDispSensitivity({3}, 0, 2);
    node.saveDispSensitivity({4}, 1, 2);
    node.saveVelSensitivity({5}, 0, 2);
    node.saveAccelSensitivity({6}, 1, 2);
    const std::pair<std::string, const char*> cases[] = {
        {"sensitivity2", "4\n"},        {"-sensitivity 2 disp", "4\n"},
        {"-sensitivity 1 disp", "3\n"}, {"-sensitivity 0 disp", "0\n"},
        {"velSensitivity1", "5\n"},     {"accSensitivity2", "6\n"},
        {"sensitivity99", "0\n"},
    };
    for (const auto& [words, expected] : cases) {
        run("recorder Node -file gradient.out -node 2 -dof 1 " + words +
            "; record; remove recorders");
        EXPECT_EQ(readFile("gradient.out"), expected) << words;
    }
}

TEST_F(Recorders, RecordingAllocatesNothingAfterTheFirstRow) {
    // Peers for the recorders that write to TCP. Each accepts once the rows have gone, and finds
    // the announced row size and the two rows; the recorders go before the peers do.
    TCP_Socket nodePeer(0);
    TCP_Socket elementPeer(0);
    // The second row overwrites the first, so what is returned is the row written while
    // allocations were being counted.
    const auto lastRow = [](TCP_Socket& peer) {
        Vector size(1);
        Vector row(4);
        EXPECT_EQ(peer.setUpConnection(), 0);
        EXPECT_EQ(peer.recvVector(0, 0, size) + peer.recvVector(0, 0, row), 0);
        EXPECT_EQ(peer.recvVector(0, 0, row), 0);
        return row;
    };
    // Port 0 lets the system pick a free port, so each number is read back from its socket and
    // handed to the script as a variable.
    run("set nodePort " + std::to_string(nodePeer.getPortNumber()) + "; set elementPort " +
        std::to_string(elementPeer.getPortNumber()));
    // The damage model and the database come first because recorders below refer to them. The
    // collapse limit of 9 is far above the elongation of 0.5, so no element is removed while the
    // others record. The closing analyze writes the first row, after which the buffers are
    // expected to be in place.
    run("damageModel ParkAng 1 1 1 1; database File store;"
        "foreach output {-file -fileAdd -fileCSV -xml -binary -database} {"
        "  recorder Node $output node$output -time -node 1 2 -dof 1 reaction;"
        "  recorder Element $output element$output -time -ele 1 2 section 1 force};"
        "recorder Node -tcp 127.0.0.1 $nodePort -time -node 1 2 -dof 1 reaction;"
        "recorder Element -tcp 127.0.0.1 $elementPort -time -ele 1 2 section 1 force;"
        "recorder EnvelopeNode -file a.out -dof 1 -timeSeries 1 dispNorm;"
        "recorder NormElement -file b.out section 1 force;"
        "recorder Drift -file c.out -iNode 1 -jNode 2 -perpDirn 1;"
        "recorder EnvelopeElement -time -file f.out -ele 1 2 section 1 force;"
        "recorder NormEnvelopeElement -time -file g.out -ele 1 section 1 force;"
        "recorder EnvelopeDrift -time -file h.out -iNode 1 -jNode 2 -perpDirn 1;"
        "recorder Damage 1 -file d.out -section 1 -damage 1;"
        "recorder Collapse -ele 1 -sec 1 -crit maxStrain 9;"
        "recorder Pattern e.out 1; analyze 1");
    EXPECT_EQ(countAllocations([&] { EXPECT_EQ(domain.record(), 0); }), 0);
    // After the leading 3 come the time 1 and the reactions: -1 at the fixed node 1, which
    // balances the load of 1, and 0 at the free node 2. The element row likewise ends with 0.5 for
    // each of the two springs.
    EXPECT_EQ(lastRow(nodePeer), (Vector{3, 1, -1, 0}));
    EXPECT_EQ(lastRow(elementPeer), (Vector{3, 1, 0.5, 0.5}));
    run("remove recorders");
}

// Here real elements replace the test spring, since each of them builds its answers in its own
// code. The text of a model reads $ndf, so every case sets that variable before the model text
// runs.
TEST_F(Recorders, ResponsesOfElementsSectionsAndFibersAllocateNothing) {
    const std::string plane = "wipe; model basic -ndm 2 -ndf $ndf;"
                              "node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1; node 5 0 0;"
                              "uniaxialMaterial Steel01 1 1 100 0.1;"
                              "section Fiber 1 {fiber -1 0 1 1; fiber 1 0 1 1};"
                              "nDMaterial ElasticIsotropic 1 100 0.2;";
    // The loops number the corners of a unit cube, 1 to 4 around the face z = 0 and 5 to 8 above
    // them in the same order. The brick takes all eight and the shell takes the first four.
    const std::string space = "wipe; model basic -ndm 3 -ndf $ndf; set n 0; foreach z {0 1} {"
                              "  foreach {x y} {0 0 1 0 1 1 0 1} {node [incr n] $x $y $z}};"
                              "nDMaterial ElasticIsotropic 1 100 0.2;"
                              "section PlateFiber 1 1 0.1;";
    const std::string frame = "set ndf 3;" + plane + "geomTransf PDelta 1;";
    const std::string beamRequests =
        "force localForce basicForce basicDeformation plasticDeformation {section force}"
        " {section 1 stiffness} {section 1 fiber 1 0 stressStrain} {section 1 fiberData}";
    const struct {
        std::string model, requests;
    } cases[] = {
        {frame + "element forceBeamColumn 1 1 2 3 1 1", beamRequests},
        {frame + "element dispBeamColumn 1 1 2 3 1 1", beamRequests},
        {frame + "element elasticBeamColumn 1 1 2 1 1 1 1", "force localForce"},
        {"set ndf 2;" + plane + "element zeroLength 1 1 5 -mat 1 -dir 1",
         "force deformation {material 1 stress}"},
        {"set ndf 2;" + plane + "element quad 1 1 2 3 4 1 PlaneStress 1",
         "force stresses {material 1 strain}"},
        {"set ndf 3;" + space + "element stdBrick 1 1 2 3 4 5 6 7 8 1",
         "force stresses {material 1 stress}"},
        {"set ndf 6;" + space + "element ShellMITC4 1 1 2 3 4 1",
         "force stresses strains {material 1 force}"},
    };
    for (const auto& [model, requests] : cases) {
        // Each item of the list is one request; {*} splits it into words for the recorder, and
        // join turns it into a file name such as section_1_stiffness.out. The size check matters:
        // a recorder that found no response would allocate nothing either, and the count below
        // would then prove nothing.
        run(model + "; foreach words {" + requests +
            "} {"
            "  recorder Element -file [join $words _].out -ele 1 {*}$words; record;"
            "  if {[file size [join $words _].out] < 2} {error \"no $words\"}}");
        EXPECT_EQ(countAllocations([&] { EXPECT_EQ(domain.record(), 0); }), 0) << model;
    }
}

// With limits of 4 and -4 the damage is the peak elongation over 4: 0.5 gives 0.125 at time 1. At
// time 1.25 the elongation is 0.625, but only 0.25 has passed since the last row, so none is
// written. The next row, at time 0.25, still shows 0.625 / 4 = 0.15625, so the model did see the
// skipped step. The reset brings the damage to 0, and the row after the element is removed keeps
// both columns.
TEST_F(Recorders, DamageSeesEveryStepWhateverTheInterval) {
    run("damageModel NormalizedPeak 1 4 -4 deformation;"
        "recorder Damage 1 -dT 0.5 -file damage.out -section 1 1 -damage 1; analyze 1;"
        "integrator LoadControl 0.25; analyze 1; integrator LoadControl -1; analyze 1;"
        "loadConst -time 5; record; reset; record; remove element 1; setTime 1; record; wipe");
    // The step back to 0.25 is at least the interval from the last row, at 1.
    EXPECT_EQ(readFile("damage.out"), "0.125 0.125\n0.15625 0.15625\n0.15625 0.15625\n0 0\n0 0\n");
}

// The refused commands name an element that does not exist, a section that the spring does not
// answer for, and a dof that is not accepted. The last recorder names no output, and its row,
// headed by the time, is found among the captured errors.
TEST_F(Recorders, DamageNeedsTheSectionsAndTheirDof) {
    run("damageModel ParkAng 1 1 1 1");
    for (const char* words : {"9 -section 1", "1 -section 2", "1 -section 1 -dof 1"})
        EXPECT_NE(interpreter.evaluate(std::string("recorder Damage ") + words + " -damage 1"), 0);
    run("recorder Damage 1 -time -section 1 -damage 1; analyze 1");
    EXPECT_TRUE(errors.contains("1 0.625 \n"));
}

// Spring 1 passes 0.9 at time 2, when its elongation is 1. It goes together with its slave, spring
// 3, and with nodes 3 and 4, and the third step must still converge on what is left.
TEST_F(Recorders, ACollapseRunRemovesItsElementsAndGoesOn) {
    run("node 4 2; equalDOF 3 4 1;"
        "recorder Element -file springs.out -ele 1 2 section 1 force;"
        "recorder Collapse -ele 1 -slave -ele 3 -sec 1 -crit axialDI 0 -crit maxStrain 0.9"
        "  -mass 2 -g -0.5 1 1 -file collapse.log -time;"
        "recorder Collapse -ele 1 3 -node 4 -file ignored.log; analyze 3");
    EXPECT_EQ(interpreter.result(), "0");
    // Node 4 is named by the second command, whose file is ignored.log, yet its line is expected
    // in the log of the first.
    EXPECT_EQ(readFile("collapse.log"), "2 Elem 1\n2 Node 3\n2 Elem 3\n2 Node 4\n");
    EXPECT_TRUE(errors.contains("Node 3 removed, Time/Load Factor = 2\n"));
    // The first and the last place of the message coincide when it was written once. Two failed
    // searches would also be equal, so the check for its presence below is needed too.
    EXPECT_EQ(errors.text().find("does not answer removal criterion 3"),
              errors.text().rfind("does not answer"));
    EXPECT_TRUE(errors.contains("does not answer"));
    EXPECT_EQ(domain.getNumMPs(), 0);
    // Half of the element's mass of 2 leaves each end, so node 2 goes from 3 to 2.
    EXPECT_EQ(domain.getNode(2)->getMass()(0, 0), 2);
    // The load of node 3 has gone, and the weight has come at both ends.
    EXPECT_EQ(domain.getLoadPattern(1)->getNodalLoads().getNumComponents(), 3);
    run("wipe");
    // The row for time 2 still shows both springs, as this recorder was made before the collapse
    // recorder. At time 3 spring 2 carries the load of 3 and the weight of -0.5 alone, which gives
    // 2.5, and the column of the lost spring holds 0.
    EXPECT_EQ(readFile("springs.out"), "0.5 0.5\n1 1\n0 2.5\n");
}

// The demand is 1 after two steps, below the capacity of 1.2, and 1.5 after the third.
TEST_F(Recorders, AnInfillWallFallsAtItsCapacity) {
    run("recorder Collapse -ele 1 -crit INFILLWALL; analyze 2");
    EXPECT_NE(domain.getElement(1), nullptr);
    run("analyze 1");
    EXPECT_EQ(domain.getElement(1), nullptr);
}

/// The constraint handler, and the command that makes the recorder.
class Collapse : public Recorders,
                 public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

// Spring 4 ties node 4 to the fixed node 5, so node 2 at first has the stiffness 2 + 0.5 and moves
// by 0.4 a step. At time 2 the elongation of 0.8 passes 0.7, and springs 1, 3 and 4 go with nodes
// 3, 4 and 5. Spring 2 alone then carries the load of 3, which puts node 2 at 3. The tolerance
// leaves room for the penalty handler: its stiffness of 1e6 lets the support give by about 3e-6.
TEST_P(Collapse, TheAnalysisSurvivesTheLossOfConstrainedNodes) {
    const auto [handler, command] = GetParam();
    run("node 4 3; node 5 3; fix 5 1; equalDOF 3 4 1");
    domain.addElement(std::make_unique<WatchedSpring>(4, 4, 5));
    run("wipeAnalysis; constraints " + handler +
        "; system FullGeneral; test NormDispIncr 1e-9 200;"
        "algorithm Newton; analysis Static;" +
        command + " Collapse -ele 1 -slave -eleRange 3 4 -sec 1 -crit maxStrain 0.7; analyze 3");
    EXPECT_EQ(interpreter.result(), "0") << errors.text();
    EXPECT_EQ(domain.getNumNodes(), 2);
    EXPECT_NEAR(domain.getNode(2)->getDisp()(0), 3, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Handlers, Collapse,
                         testing::Combine(testing::Values("Plain", "Transformation", "Lagrange",
                                                          "Penalty 1e6 1e6"),
                                          testing::Values("recorder", "algorithmRecorder")));

// Type 2 is the VTK poly vertex, a plain set of points. The recorder falls back to it for the
// spring's class tag, although the element has two nodes like a line.
TEST_F(Recorders, AnUnlistedClassIsACloudOfPoints) {
    run("recorder pvd springs -precision 0; analyze 1");
    EXPECT_NE(readFile("springs/springs_T1e+00_P1.vtu")
                  .find("\"types\" format=\"ascii\">\n          2\n"),
              std::string::npos);
}

// The node list alternates corners with the pressure nodes 13, 11 and 12. The cell must keep the
// corners 3, 1, 2 in that order, and as points are numbered from 0 they read 2 0 1. The three
// springs stay out of this part, which holds one cell.
TEST_F(Recorders, ParticleFlowCellsLeaveOutTheirPressureNodes) {
    constexpr int particleTriangle = 133;
    run("node 11 0; node 12 1; node 13 2");
    domain.addElement(
        std::make_unique<WatchedSpring>(4, particleTriangle, ID{3, 13, 1, 11, 2, 12}));
    run("recorder pvd flow -precision 0; record");
    const std::string part = readFile("flow/flow_T0e+00_P1.vtu");
    EXPECT_NE(part.find(R"(NumberOfPoints="3" NumberOfCells="1")"), std::string::npos);
    EXPECT_NE(part.find(" 2 0 1 \n"), std::string::npos);
}

// After one step node 3 has moved 0.5 at a height of 2 above node 1, a drift of 0.25. The copy
// gets its node tags from the channel and has to be given a domain before it can record. Its
// envelope is written when it is destroyed, so the reset comes before the check.
TEST_F(Recorders, AReceivedDriftEnvelopeWatchesTheSamePairs) {
    run("analyze 1");
    EnvelopeDriftRecorder original({{1}, {3}, 0, 0}, &domain,
                                   {std::make_unique<StandardStream>(), 0.0, true});
    QueueChannel near, far;
    near.connect(far);
    auto copy = std::make_unique<EnvelopeDriftRecorder>();
    ASSERT_EQ(original.sendSelf(0, near), 0);
    ASSERT_EQ(copy->recvSelf(0, far, theBroker()), 0);
    copy->setDomain(domain);
    EXPECT_EQ(copy->record(0, 7.0), 0);
    copy.reset();
    EXPECT_TRUE(errors.contains("7 0.25 \n")) << errors.text();
}

TEST_F(Recorders, ASentRecorderMergesItsColumnsWithTheOriginal) {
    run("analyze 1");
    // The remote domain holds tags that the fixture's domain lacks. Spring 7 runs from node 8 to
    // node 7, so moving node 7 by 7 gives it an elongation of 7.
    Domain remote;
    remote.addNode(std::make_unique<Node>(7, 1, 0.0));
    remote.addNode(std::make_unique<Node>(8, 1, 0.0));
    remote.getNode(7)->setTrialDisp(7.0, 0);
    remote.addElement(std::make_unique<WatchedSpring>(7, 8, 7));

    const auto output = [] {
        return RecorderOutput{std::make_unique<DataFileStream>("merged.out"), 0.0, true};
    };
    const auto merged = [&](std::unique_ptr<Recorder> original) {
        MemoryChannel datastore;
        // A send to a datastore is expected to fail, and the same recorder must still be able to
        // go through a queue afterwards.
        EXPECT_EQ(original->sendSelf(0, datastore), -1);
        QueueChannel near, far;
        near.connect(far);
        auto copy = theBroker().getNew<Recorder>(original->getClassTag());
        EXPECT_EQ(original->sendSelf(0, near), 0);
        EXPECT_EQ(copy->recvSelf(0, far, theBroker()), 0);
        EXPECT_EQ(copy->getTag(), original->getTag());
        copy->setDomain(remote);
        // Both sides run in one thread, so the copy records, and later is destroyed, ahead of the
        // original, which joins the remote columns with its own.
        EXPECT_EQ(copy->record(0, 1.0), 0);
        EXPECT_EQ(original->record(0, 1.0), 0);
        copy.reset();
        original.reset();
        return readFile("merged.out");
    };
    // Time series 1 is linear, so at time 1 it adds 1 to each displacement: 7 + 1 = 8 for node 7
    // and 0.5 + 1 = 1.5 for node 2. The columns follow the order of the tags, whichever domain
    // holds the node.
    const auto nodes = [] {
        NodeSelection selection{.nodeTags = {7, 2}, .dofList = {0}};
        selection.seriesList.push_back(getTimeSeries(1));
        return selection;
    };
    const ElementSelection elements{ID{1, 7}, {0}, {"section", "1", "force"}};

    EXPECT_EQ(merged(std::make_unique<NodeRecorder>(nodes(), &domain, output())), "1 8 1.5 \n");
    EXPECT_EQ(merged(std::make_unique<EnvelopeNodeRecorder>(nodes(), &domain, output())),
              "1 8 1 1.5 \n1 8 1 1.5 \n1 8 1 1.5 \n");
    EXPECT_EQ(merged(std::make_unique<ElementRecorder>(elements, &domain, output())), "1 0.5 7 \n");
    // An envelope gives three rows, for minimum, maximum and largest absolute value, with a time
    // before each value. After a single record the three are equal.
    EXPECT_EQ(merged(std::make_unique<EnvelopeElementRecorder>(elements, &domain, output())),
              "1 0.5 1 7 \n1 0.5 1 7 \n1 0.5 1 7 \n");
    EXPECT_EQ(merged(std::make_unique<NormElementRecorder>(elements, &domain, output())),
              "1 0.5 7 \n");
    EXPECT_EQ(merged(std::make_unique<NormEnvelopeElementRecorder>(elements, &domain, output())),
              "1 0.5 1 7 \n1 0.5 1 7 \n1 0.5 1 7 \n");
}

/// Writes down the view windows, lines and labels that it is given.
class Transcript final : public RecordingRenderer {
public:
    explicit Transcript(std::ostringstream& text) : text(text) {}

    int doneImage() override { return add("|"); }
    int drawLine(const Vector& a, const Vector& b, const Vector&, const Vector&, int, int,
                 int) override {
        return add(a(0), ",", a(1), ">", b(0), ",", b(1));
    }
    int drawLine(const Vector& a, const Vector& b, float, float, int, int, int) override {
        // The colours are not written down, so the end points fill their places in the other
        // overload.
        return drawLine(a, b, a, b, 0, 0, 0);
    }
    int drawText(const Vector&, std::string_view label, char, char) override { return add(label); }
    int setViewWindow(float left, float right, float bottom, float top) override {
        return add("[", left, " ", right, " ", bottom, " ", top, "]");
    }

private:
    template <class... Parts>
    int add(const Parts&... parts) {
        (text << ... << parts) << ' ';
        return 0;
    }

    std::ostringstream& text;
};

// Gives each plot a Transcript in place of a window, so that a drawing can be compared as text.
class Plots : public Recorders {
protected:
    Plots() {
        interpreter.state<RendererWindows>().open = [this](const RendererWindows::Request&) {
            return std::make_unique<Transcript>(text);
        };
    }
    // The transcripts hold a reference to text, which is destroyed before the interpreter in the
    // base class. Wiping here ends the recorders while text still exists.
    ~Plots() override { interpreter.wipe(); }

    std::string drawnBy(const std::string& script) {
        text.str("");
        run(script);
        return text.str();
    }

    std::ostringstream text;
};

// Column 2, the displacement, is x and column 1, the time, is y. One row makes no line, so the
// first step draws nothing. With two rows the axes span 0 to 1 and 0 to 2, and the window adds an
// eighth of each span on every side: 0.125 and 0.25.
TEST_F(Plots, FollowAFileAsItGrows) {
    run("recorder Node -file curve.out -time -node 2 -dof 1 disp;"
        "recorder plot curve.out Curve 0 0 100 100 -columns 2 1");
    EXPECT_EQ(drawnBy("analyze 1"), "");
    EXPECT_EQ(drawnBy("analyze 1"),
              "[-0.125 1.125 -0.25 2.25] 0,0>1,0 1.00e+00 0,0>0,2 2.00e+00 0.5,1>1,2 | ");
    EXPECT_TRUE(drawnBy("analyze 1").ends_with("0.5,1>1,2 1,2>1.5,3 | "));
}

TEST_F(Plots, TakeXAndYFromTwoFiles) {
    writeFile("x.out", "1\n2\n");
    writeFile("y.out", "0 -8\n0 8");
    // Here -dT stands where the title belongs, so it is taken as the title and not as an option.
    // Column numbers run on from the first file to the second: 1 is x.out, and 2 and 3 are the two
    // columns of y.out. Each segment is drawn for the last pair first.
    run("recorder plotDifferent x.out y.out -dT 0 0 100 100 -col 1 2 -col 1 3");
    EXPECT_TRUE(drawnBy("record").ends_with("-8.00e+00 8.00e+00 1,-8>2,8 1,0>2,0 | "));
    writeFile("x.out", "3\n4\n5\n");
    // Three lines against two draw nothing and report an error, and the recorder works again once
    // the line counts agree.
    EXPECT_EQ(drawnBy("catch record"), "");
    EXPECT_TRUE(errors.contains("two files have different line counts"));
    writeFile("y.out", "0 -8\n0 80\n0 9\n");
    EXPECT_TRUE(drawnBy("record").ends_with("3,-8>4,80 3,0>4,0 4,80>5,9 4,0>5,0 | "));
}

TEST_F(Plots, NameTheWordsThatTheyPassOver) {
    writeFile("x.out", "1\n2\n");
    writeFile("y.out", "0 -8\n0 8");
    run("recorder plot x.out Curve 0 0 100 100 -columns 1 1 extra 2");
    run("recorder plotDifferent x.out y.out Both 0 0 100 100 -col 1 2 -fast");
    EXPECT_EQ(errors.take(),
              "WARNING recorder plot - ignoring extra 2, which it does not read\n"
              "WARNING recorder plotDifferent - ignoring -fast, which it does not read\n");
    run("recorder plot x.out Curve 0 0 100 100 -columns 1 1 -dT 0.5");
    EXPECT_EQ(errors.take(), "");
}

// The unknowns are the displacements of nodes 2 and 3, and both grow by 0.5, hence the level line
// from 1 to 2. The leading bar in the search shows that another image, the unbalance, was finished
// just before.
TEST_F(Plots, ShowTheUnbalanceAboveTheIncrement) {
    run("algorithmRecorder increments Steps 0 0 100 100 -display");
    const std::string increment =
        "[-0.2 2.2 -0.6 0.6] 0,0>2,0 0,-0.5>0,0.5 -5.00e-01 5.00e-01 1,0.5>2,0.5 | ";
    EXPECT_NE(drawnBy("analyze 1").find("| " + increment), std::string::npos) << text.str();
}

} // namespace
} // namespace velmora
