#pragma once

namespace velmora {

/// The addresses through which a package reads, or replaces, the objects of the analysis. Each is
/// the address of the pointer that owns the object, so an object put there passes to the framework
/// and is used from the next `analysis` command on; the one that it displaces is the package's.
struct PackageSlots {
    static void* VLM_AddressOfAnalysisModel();
    static void* VLM_AddressOfAlgorithm();
    static void* VLM_AddressOfHandler();
    static void* VLM_AddressOfNumberer();
    static void* VLM_AddressOfSOE();
    static void* VLM_AddressOfEigenSOE();
    static void* VLM_AddressOfStaticIntegrator();
    static void* VLM_AddressOfTransientIntegrator();
    static void* VLM_AddressOfTest();
    static void* VLM_AddressOfNumEigen();

    // There is one analysis. While it is of another kind, these give a spare pointer that is null.
    static void* VLM_AddressOfStaticAnalysis();
    static void* VLM_AddressOfTransientAnalysis();
    static void* VLM_AddressOfVariableTimeStepAnalysis();

private:
    static void* addressOfAnalysis(bool isOfTheKind);
};

} // namespace velmora
