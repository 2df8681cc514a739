// The routines that packages call. They return a status and let no exception out.

#include "interpreter/package/PackageApi.h"

#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/transformation/CrdTransf.h"
#include "interpreter/Interpreter.h"
#include "interpreter/database/DatabaseState.h"
#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/package/PackageSlots.h"
#include "interpreter/package/Packages.h"
#include "interpreter/package/Records.h"
#include "material/nd/NDMaterial.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <algorithm>
#include <new>

namespace velmora {

namespace {

Interpreter& interpreter() {
    return *Interpreter::current();
}

int VLM_Error(const char* message, int /*mode*/) {
    return fail(0, message, "\n");
}

/// The words of the running command; none outside a command.
Arguments& input() {
    static std::optional<Arguments> noWords;
    if (Arguments* args = PackageInput::current())
        return *args;
    noWords.emplace(interpreter(), Words(), 0).useApiMessages();
    return *noWords;
}

template <class Number>
int readNumbers(bool (Arguments::*read)(Number&), int count, Number* data) {
    for (int i = 0; i < count; ++i)
        if (!(input().*read)(data[i]))
            return -1;
    return 0;
}

int VLM_GetIntInput(int* numData, int* data) {
    return readNumbers(&Arguments::readInteger, *numData, data);
}

int VLM_GetDoubleInput(int* numData, double* data) {
    return readNumbers(&Arguments::readReal, *numData, data);
}

int VLM_GetNumRemainingInputArgs() {
    return input().remaining();
}

/// Words come from Tcl, which ends each with a zero.
const char* VLM_GetStringInput() {
    std::string_view word;
    return input().readWord(word) ? word.data() : nullptr;
}

int VLM_GetStringInputCopy(char** copy) {
    std::string_view word;
    if (!input().readWord(word))
        return -1;
    *copy = new (std::nothrow) char[word.size() + 1]();
    if (*copy == nullptr)
        return -1;
    word.copy(*copy, word.size());
    return 0;
}

/// One of the routines that copy a vector of a node.
struct NodeReader {
    const char* name;
    const Vector& (Node::*quantity)() const;
    const char* mismatch;
};

template <const NodeReader& reader>
int readNode(int* nodeTag, int* sizeData, double* data) {
    const Node* node = interpreter().domain().getNode(*nodeTag);
    if (node == nullptr)
        return fail(-1, reader.name, " - no node with tag ", *nodeTag, "\n");
    const Vector& values = (node->*reader.quantity)();
    if (values.Size() != *sizeData) {
        report(reader.mismatch, " size mismatch\n");
        if (reader.quantity == &Node::getCrds)
            report("Actual crd size is: ", values.Size(), "\n");
        return -1;
    }
    std::copy(values.begin(), values.end(), data);
    return 0;
}

constexpr NodeReader nodeCrd{"VLM_GetNodeCrd", &Node::getCrds, "VLM_GetNodeCrd - crd"};
constexpr NodeReader nodeDisp{"VLM_GetNodeDisp", &Node::getTrialDisp, "VLM_GetNodeDisp - crd"};
constexpr NodeReader nodeVel{"VLM_GetNodeVel", &Node::getTrialVel, "VLM_GetNodeVel - crd"};
constexpr NodeReader nodeAcc{"VLM_GetNodeAcc", &Node::getTrialAccel, "VLM_GetNodeAcc - accel"};
constexpr NodeReader nodeIncrDisp{"VLM_GetNodeIncrDisp", &Node::getIncrDisp,
                                  "VLM_GetNodeIncrDis - crd"};
constexpr NodeReader nodeIncrDeltaDisp{"VLM_GetNodeIncrDeltaDisp", &Node::getIncrDeltaDisp,
                                       "VLM_GetNodeIncrDis - crd"};

void* VLM_GetUniaxialMaterial(int tag) {
    return getUniaxialMaterial(tag);
}

void* VLM_GetNDMaterial(int tag) {
    TclModelBuilder* builder = interpreter().builder();
    return builder != nullptr ? builder->getNDMaterial(tag) : nullptr;
}

void* VLM_GetSectionForceDeformation(int tag) {
    return getSectionForceDeformation(tag);
}

void* VLM_GetCrdTransf(int tag) {
    return getCrdTransf(tag);
}

int VLM_GetNDM() {
    const TclModelBuilder* builder = interpreter().builder();
    return builder != nullptr ? builder->getNDM() : 0;
}

int VLM_GetNDF() {
    const TclModelBuilder* builder = interpreter().builder();
    return builder != nullptr ? builder->getNDF() : 0;
}

void* VLM_GetDatastore() {
    return interpreter().state<DatabaseState>().theDatabase.get();
}

/// Valid until the next call.
const char* VLM_GetInterpreterDirectory() {
    static std::string directory;
    directory = interpreter().getInterpreterCwd();
    return directory.c_str();
}

void* VLM_AddressOfModelBuiltFlag() {
    return &interpreter().state<BuildState>().builtModel;
}

} // namespace

void handOverGlobalPointers(void* setGlobalPointers) {
    using Slots = PackageSlots;
    VLM_Stream* errorStream = &theErrorStream;
    reinterpret_cast<VLM_SetGlobalPointers>(setGlobalPointers)(
        errorStream, &interpreter().domain(), &interpreter().simulationInfo(), VLM_Error,
        VLM_GetIntInput, VLM_GetDoubleInput, VLM_AllocateElement, VLM_AllocateMaterial,
        VLM_GetUniaxialMaterial, VLM_GetNDMaterial, VLM_GetSectionForceDeformation,
        VLM_CallMaterialRoutine, readNode<nodeCrd>, readNode<nodeDisp>, readNode<nodeVel>,
        readNode<nodeAcc>, readNode<nodeIncrDisp>, readNode<nodeIncrDeltaDisp>,
        VLM_GetNumRemainingInputArgs, VLM_GetStringInput, VLM_GetStringInputCopy, VLM_GetCrdTransf,
        VLM_GetNDM, VLM_GetNDF, VLM_GetDatastore, VLM_GetInterpreterDirectory,
        Slots::VLM_AddressOfAnalysisModel, Slots::VLM_AddressOfAlgorithm,
        Slots::VLM_AddressOfHandler, Slots::VLM_AddressOfNumberer, Slots::VLM_AddressOfSOE,
        Slots::VLM_AddressOfEigenSOE, Slots::VLM_AddressOfStaticAnalysis,
        Slots::VLM_AddressOfTransientAnalysis, Slots::VLM_AddressOfVariableTimeStepAnalysis,
        Slots::VLM_AddressOfNumEigen, Slots::VLM_AddressOfStaticIntegrator,
        Slots::VLM_AddressOfTransientIntegrator, Slots::VLM_AddressOfTest,
        VLM_AddressOfModelBuiltFlag);
}

} // namespace velmora
