#include "interpreter/package/PackageSlots.h"

#include "interpreter/Interpreter.h"
#include "interpreter/analysis/AnalysisState.h"

namespace velmora {

namespace {

AnalysisState& state() {
    return Interpreter::current()->state<AnalysisState>();
}

template <class T>
void* addressOf(std::unique_ptr<T>& owner) {
    static_assert(sizeof(owner) == sizeof(T*), "packages take the owner for a plain pointer");
    return &owner;
}

} // namespace

void* PackageSlots::VLM_AddressOfAnalysisModel() {
    return addressOf(state().theAnalysisModel);
}

void* PackageSlots::VLM_AddressOfAlgorithm() {
    return addressOf(state().theAlgorithm);
}

void* PackageSlots::VLM_AddressOfHandler() {
    return addressOf(state().nextHandler ? state().nextHandler : state().theHandler);
}

void* PackageSlots::VLM_AddressOfNumberer() {
    return addressOf(state().nextNumberer ? state().nextNumberer : state().theNumberer);
}

void* PackageSlots::VLM_AddressOfSOE() {
    return addressOf(state().theSOE);
}

void* PackageSlots::VLM_AddressOfEigenSOE() {
    return addressOf(state().theEigenSOE);
}

void* PackageSlots::VLM_AddressOfStaticIntegrator() {
    return addressOf(state().theStaticIntegrator);
}

void* PackageSlots::VLM_AddressOfTransientIntegrator() {
    return addressOf(state().theTransientIntegrator);
}

void* PackageSlots::VLM_AddressOfTest() {
    return addressOf(state().theTest);
}

void* PackageSlots::VLM_AddressOfNumEigen() {
    return &state().numEigen;
}

void* PackageSlots::VLM_AddressOfStaticAnalysis() {
    return addressOfAnalysis(state().getStaticAnalysis() != nullptr);
}

void* PackageSlots::VLM_AddressOfTransientAnalysis() {
    return addressOfAnalysis(state().getTransientAnalysis() != nullptr);
}

void* PackageSlots::VLM_AddressOfVariableTimeStepAnalysis() {
    return addressOfAnalysis(state().getVariableTimeStepAnalysis() != nullptr);
}

void* PackageSlots::addressOfAnalysis(bool isOfTheKind) {
    if (isOfTheKind || !state().theAnalysis)
        return addressOf(state().theAnalysis);
    static void* spare;
    spare = nullptr;
    return &spare;
}

} // namespace velmora
