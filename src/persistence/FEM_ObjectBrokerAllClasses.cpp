/*
 * Turns a family and a class tag into a blank object of that class. The constructor indexes the
 * rows of the class tables in one map; `getNewObject` looks there first, then among the routines
 * that packages registered for uniaxial materials, and otherwise hands the tag on to be reported.
 * Classes that need arguments, such as a size, a subdomain or a solver, have methods of their own
 * that compare the tag directly. An unknown tag gives null.
 */
#include "persistence/FEM_ObjectBrokerAllClasses.h"

#include "analysis/decomposition/DomainDecompositionAnalysis.h"
#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "core/Error.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "system/profile/ProfileSPDLinSubstrSolver.h"

namespace velmora {
namespace {

/// How the message about an unknown class tag names a family.
struct FamilyText {
    // Compared with the family asked for; a family without a row in the table gets no message.
    ClassFamily family;
    const char* operation;
    const char* type;
    // A row sets this only where the message must carry another name, as that of `GraphNumberer`
    // does.
    const char* broker = "FEM_ObjectBrokerAllClasses";
};

constexpr FamilyText familyTexts[] = {
    {ClassFamily::Accelerator, "getAccelerator", "EquiSolnAlgo"},
    {ClassFamily::AnalysisModel, "getNewAnalysisModel", "AnalysisModel"},
    {ClassFamily::BeamIntegration, "getBeamIntegration", "BeamIntegration"},
    {ClassFamily::ConstraintHandler, "getNewConstraintHandler", "ConstraintHandler"},
    {ClassFamily::ConvergenceTest, "getNewConvergenceTest", "ConvergenceTest"},
    {ClassFamily::CrdTransf, "getCrdTransf", "CrdTransf"},
    {ClassFamily::DOF_Numberer, "getNewNumberer", "DOF_Numberer"},
    {ClassFamily::DomainDecompAlgo, "getNewDomainDecompAlgo", "DomainDecompAlgo"},
    {ClassFamily::EigenSOE, "getNewEigenSOE", "EigenSOE"},
    {ClassFamily::Element, "getNewElement", "Element"},
    {ClassFamily::ElementalLoad, "getNewElementalLoad", "ElementalLoad"},
    {ClassFamily::EquiSolnAlgo, "getNewEquiSolnAlgo", "EquiSolnAlgo"},
    {ClassFamily::Fiber, "getNewFiber", "Fiber"},
    {ClassFamily::FrictionModel, "getNewFrictionModel", "FrictionModel"},
    {ClassFamily::GraphNumberer, "getPtrNewGraphNumberer", "GraphNumberer",
     "ObjectBrokerAllClasses"},
    {ClassFamily::GroundMotion, "getPtrGroundMotion", "Load"},
    {ClassFamily::HystereticBackbone, "getNewBackbone", "HystereticBackbone"},
    {ClassFamily::LimitCurve, "getNewLimitCurve", "LimitCurve"},
    {ClassFamily::LinearSOE, "getNewLinearSOE", "LinearSOE"},
    {ClassFamily::LineSearch, "getLineSearch", "LineSearch"},
    {ClassFamily::LoadPattern, "getPtrLoadPattern", "Load"},
    {ClassFamily::MP_Constraint, "getNewMP", "MP_Constraint"},
    {ClassFamily::NDMaterial, "getNewNDMaterial", "NDMaterial"},
    {ClassFamily::NodalLoad, "getNewNodalLoad", "NodalLoad"},
    {ClassFamily::Node, "getNewNode", "Node"},
    {ClassFamily::Pressure_Constraint, "getNewPC", "Pressure_Constraint"},
    {ClassFamily::Recorder, "getNewRecordr", "Recorder"},
    {ClassFamily::Section, "getNewSection", "section"},
    {ClassFamily::SectionIntegration, "getNewSectionIntegration", "SectionIntegration"},
    {ClassFamily::SP_Constraint, "getNewSP", "SP_Constraint"},
    {ClassFamily::StaticIntegrator, "getNewStaticIntegrator", "StaticIntegrator"},
    {ClassFamily::Stream, "getPtrNewStream", "DataOutputHandler"},
    {ClassFamily::TimeSeries, "getPtrTimeSeries", "Load"},
    {ClassFamily::TimeSeriesIntegrator, "getPtrTimeSeriesIntegrator", "Load"},
    {ClassFamily::TransientIntegrator, "getNewTransientIntegrator", "TransientIntegrator"},
    {ClassFamily::UniaxialMaterial, "getNewUniaxialMaterial", "UniaxialMaterial"},
};

// Returning `nullptr_t` lets a caller report and return in one statement, whatever type of
// `unique_ptr` it gives back.
std::nullptr_t noSuchClass(const char* operation, const char* type, int classTag,
                           const char* broker = "FEM_ObjectBrokerAllClasses") {
    report(broker, "::", operation, " -  - no ", type, " type exists for class tag ", classTag,
           "\n");
    return nullptr;
}

/// `Matrix`, `Vector` and `ID` are each the only class of their family.
constexpr int arrayClassTag = 1;

/// A recorder that is not meant to be recreated; asking for it is no error.
constexpr int localRecorderTag = 14;

void reportUnknownClass(ClassFamily family, int classTag) {
    if (family == ClassFamily::Recorder && classTag == localRecorderTag)
        return;
    // The loop goes on after a match, so a second row for one family would print a second message.
    for (const FamilyText& text : familyTexts)
        if (text.family == family)
            noSuchClass(text.operation, text.type, classTag, text.broker);
}

} // namespace

// The map keeps pointers to the rows, not copies, so the tables must outlive the broker.
// `try_emplace` leaves an entry alone that is already there, so the first of two equal keys stays.
FEM_ObjectBrokerAllClasses::FEM_ObjectBrokerAllClasses() {
    for (ClassTable table : classTables())
        for (const BlankClass& row : table)
            classes.try_emplace({row.family, row.classTag}, &row);
}

std::unique_ptr<MovableObject> FEM_ObjectBrokerAllClasses::getNewObject(ClassFamily family,
                                                                        int classTag) {
    // Built-in classes come first, so a package cannot replace one by registering its class tag.
    if (const auto found = classes.find({family, classTag}); found != classes.end())
        return found->second->make();
    // The first match is the newest, so of two routines registered under one class tag the later
    // one is used. The raw pointer it returns passes into the `unique_ptr`, which will delete it.
    if (family == ClassFamily::UniaxialMaterial)
        for (const LibraryMaterialFactory& library : libraryFactories)
            if (library.classTag == classTag)
                return std::unique_ptr<MovableObject>(library.factory());
    reportUnknownClass(family, classTag);
    return nullptr;
}

std::unique_ptr<IncrementalIntegrator>
FEM_ObjectBrokerAllClasses::getNewIncrementalIntegrator(int classTag) {
    // The map is asked before anything is made, because `getNewObject` would report a missing
    // static integrator for a tag that belongs to a transient one. A tag found in both families
    // gives the static integrator.
    if (classes.contains({ClassFamily::StaticIntegrator, classTag}))
        return getNew<StaticIntegrator>(classTag);
    if (classes.contains({ClassFamily::TransientIntegrator, classTag}))
        return getNew<TransientIntegrator>(classTag);
    return noSuchClass("getNewIncrementalIntegrator", "IncrementalIntegrator", classTag);
}

// Serves a single pairing of system and solver. If either tag differs, the result is null and
// `lastDomainSolver` stays as it was.
std::unique_ptr<LinearSOE> FEM_ObjectBrokerAllClasses::getNewLinearSOE(int classTag,
                                                                       int domainSolverTag) {
    if (classTag != ProfileSPDLinSOE::classTag)
        return noSuchClass("getNewLinearSOE", "LinearSOE", classTag);
    if (domainSolverTag != DomainSolver::classTag)
        return noSuchClass("getNewLinearSOE", "ProfileSPD Domain Solver", domainSolverTag);
    auto system = std::make_unique<ProfileSPDLinSOE>();
    auto solver = std::make_unique<ProfileSPDLinSubstrSolver>();
    // Taken before the move empties `solver`. `getNewDomainSolver` hands this pointer out without
    // ownership, so it must be called after this method, and its result used only while the solver
    // lives.
    lastDomainSolver = solver.get();
    system->setSolver(std::move(solver));
    return system;
}

std::unique_ptr<DomainDecompositionAnalysis>
FEM_ObjectBrokerAllClasses::getNewDomainDecompAnalysis(int classTag, Subdomain& subdomain) {
    // The analysis needs its subdomain when it is made, so it cannot come from the tables, whose
    // rows make objects without arguments.
    if (classTag == DomainDecompositionAnalysis::classTag)
        return std::make_unique<DomainDecompositionAnalysis>(subdomain);
    report("ObjectBrokerAllClasses::getNewDomainDecompAnalysis  - no DomainDecompAnalysis type "
           "exists for class tag ",
           classTag, "\n");
    return nullptr;
}

std::unique_ptr<Matrix> FEM_ObjectBrokerAllClasses::getPtrNewMatrix(int classTag, int rows,
                                                                    int cols) {
    if (classTag != arrayClassTag)
        return noSuchClass("getPtrNewMatrix", "Matrix", classTag);
    return std::make_unique<Matrix>(rows, cols);
}

std::unique_ptr<Vector> FEM_ObjectBrokerAllClasses::getPtrNewVector(int classTag, int size) {
    if (classTag != arrayClassTag)
        return noSuchClass("getPtrNewVector", "Vector", classTag);
    return std::make_unique<Vector>(size);
}

std::unique_ptr<ID> FEM_ObjectBrokerAllClasses::getPtrNewID(int classTag, int size) {
    if (classTag != arrayClassTag)
        return noSuchClass("getPtrNewID", "ID", classTag);
    return std::make_unique<ID>(size);
}

int FEM_ObjectBrokerAllClasses::addUniaxialMaterial(int classTag, std::string_view libName,
                                                    std::string_view funcName,
                                                    MaterialFactory factory) {
    // Library and routine name together identify an entry. Registering the same pair again
    // succeeds and changes nothing, even with another class tag or factory.
    for (const LibraryMaterialFactory& library : libraryFactories)
        if (library.libName == libName && library.funcName == funcName)
            return 0;
    // A factory passed in wins; otherwise the finder is asked, if one has been set. It returns
    // `void*`, so nothing checks that the routine found has the signature of `MaterialFactory`.
    if (!factory && findRoutine)
        factory = reinterpret_cast<MaterialFactory>(findRoutine(libName, funcName));
    if (!factory)
        return fail(-1,
                    "FEM_ObjectBrokerAllClasses::addUniaxialMaterial - could not find function\n");
    // Inserting at the front keeps the order on which the search in `getNewObject` relies.
    libraryFactories.insert(libraryFactories.begin(),
                            {classTag, std::string(libName), std::string(funcName), factory});
    return 0;
}

FEM_ObjectBrokerAllClasses& theBroker() {
    // Built during the first call, so the class tables are read then and not at program start.
    static FEM_ObjectBrokerAllClasses broker;
    return broker;
}

} // namespace velmora
