// A package in C++: an element that gives fixed section responses and reports its active
// parameter, a section that the tester can drive, and routines for `loadPackage`.

#include "Framework.h"
#include "analysis/algorithm/Newton.h"
#include "core/Error.h"
#include "domain/Element.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "material/section/SectionForceDeformation.h"
#include "persistence/FileDatastore.h"

#include <string>

using namespace velmora;

namespace {

struct FixedResponse final : Response {
    using Response::Response;
    // Nothing is computed on request: the matrix or vector given at construction remains the
    // answer.
    int getResponse() override { return 0; }
};

class ProbeElement final : public Element {
public:
    ProbeElement(int tag, int node) : Element(tag, 0, {node}) {}

    int revertToLastCommit() override { return 0; }
    const Matrix& getTangentStiff() const override { return workMatrix(); }
    const Matrix& getInitialStiff() const override { return workMatrix(); }
    const Vector& getResistingForce() const override { return workVector(); }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }

    // Accepts whatever words come and registers this element under the number 7, while
    // activateParameter reports the number that it is handed.
    int setParameter(Words, Parameter& parameter) override { return parameter.addObject(7, *this); }
    int activateParameter(int parameterID) override {
        report("active ", parameterID, "\n");
        return 0;
    }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream&) override {
        // Needs at least one word, and a second one after "section". Only section 2 exists:
        // "section 2 force" goes on to the last word and gives {0.5, 1.5}, while "section 1 force"
        // gives null.
        if (words[0] == "section" && words[1] != "2")
            return nullptr;
        if (isOneOf(words.back(), "stiffness", "basicStiffness"))
            return std::make_unique<FixedResponse>(Matrix{{1, 2}, {3, 4}});
        if (isOneOf(words.back(), "force", "integrationPoints", "basicForce"))
            return std::make_unique<FixedResponse>(Vector{0.5, 1.5});
        return nullptr;
    }
};

class ProbeSection final : public SectionForceDeformation {
public:
    explicit ProbeSection(int tag) : SectionForceDeformation(tag, 0) {}

    // Linear, so the answer depends on the latest trial alone: {1, 1} gives {1 + 2, 3 + 4} = {3,
    // 7}. Committing and reverting leave that trial in place.
    int setTrialSectionDeformation(const Vector& trial) override {
        deformation = trial;
        resultant = stiffness * trial;
        return 0;
    }
    const Vector& getSectionDeformation() const override { return deformation; }
    const Vector& getStressResultant() const override { return resultant; }
    const Matrix& getSectionTangent() const override { return stiffness; }
    const Matrix& getInitialTangent() const override { return stiffness; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    std::unique_ptr<SectionForceDeformation> getCopy() const override {
        return std::make_unique<ProbeSection>(*this);
    }
    const ID& getType() const override { return codes; }
    int getOrder() const override { return 2; }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }

private:
    Matrix stiffness{{1, 2}, {3, 4}};
    Vector deformation{0, 0}, resultant{0, 0};
    // Names the entries of the deformation and the resultant in order, so its length has to agree
    // with getOrder and with the sizes above.
    ID codes{SectionCode::P, SectionCode::Mz};
};

// The slot function returns the address of a pointer, not the pointer itself, so one dereference
// shows whether an object is there. It does not fit numEigen, whose slot holds an int.
bool isFilled(VLM_SlotFunction slot) {
    return *static_cast<void**>(slot()) != nullptr;
}

} // namespace

extern "C" {

void* VLM_Probe() {
    // Two integers are read in one call: the element's tag, then its only node.
    int count = 2;
    int tags[2];
    if (framework.getIntInput(&count, tags) != 0)
        return nullptr;
    return static_cast<Element*>(new ProbeElement(tags[0], tags[1]));
}

int addSection(void*, void*, int, const char**, void*, void*) {
    // The true of a successful addition becomes 0, the success code of a command.
    return addSectionForceDeformation(std::make_unique<ProbeSection>(1)) ? 0 : 1;
}

int TclCommand_Probe(void*, void*, int argc, const char** argv, Domain* domain,
                     FEM_ObjectBroker* broker, FE_Datastore** theDatabase) {
    // The file name is the third word, argv[2], so fewer than three words fail before the database
    // pointer is touched.
    if (argc < 3)
        return 1;
    *theDatabase = new FileDatastore(argv[2], *domain, *broker);
    return 0;
}

int supplyAlgorithm(void*, void*, int, const char**, void*, void*) {
    // A reference to the pointer in the slot, so that the assignment below replaces the algorithm
    // there and not a local copy. The old one is deleted first, because the slot would otherwise
    // lose the last use of its address; deleting null does nothing.
    auto& slot = *static_cast<EquiSolnAlgo**>(framework.algorithm());
    delete slot;
    slot = new ModifiedNewton();
    return 0;
}

int describe(void*, void*, int argc, const char** argv, void*, void*) {
    report(argv[argc - 1], " in ", framework.getInterpreterDirectory(), "\n");
    // The count and the word are fetched in separate statements because C++ does not fix the order
    // in which the arguments of one call are evaluated.
    report(framework.getNumRemainingInputArgs(), " words, from ");
    report(framework.getStringInput(), "\n");
    report("ndm ", framework.getNDM(), " ndf ", framework.getNDF(), "\n");
    report("algorithm ", isFilled(framework.algorithm), " static ",
           isFilled(framework.staticAnalysis), " transient ", isFilled(framework.transientAnalysis),
           " modes ", *static_cast<int*>(framework.numEigen()), "\n");
    int node = 1;
    int size = 3;
    double coordinates[3];
    // The lookup is meant to fail: -1 for node 1 makes this command succeed with 0, and a
    // different result makes it return 1.
    return framework.getNodeCrd(&node, &size, coordinates) == -1 ? 0 : 1;
}
}
