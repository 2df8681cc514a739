#include "persistence/FEM_ObjectBrokerAllClasses.h"

#include "core/Error.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {
namespace {

/// How the message about an unknown class tag names a family.
struct FamilyText {
    ClassFamily family;
    const char* operation;
    const char* type;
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

/// A recorder that is not meant to be recreated; asking for it is no error.
constexpr int localRecorderTag = 14;

void reportUnknownClass(ClassFamily family, int classTag) {
    if (family == ClassFamily::Recorder && classTag == localRecorderTag)
        return;
    for (const FamilyText& text : familyTexts)
        if (text.family == family)
            report(text.broker, "::", text.operation, " -  - no ", text.type,
                   " type exists for class tag ", classTag, "\n");
}

} // namespace

FEM_ObjectBrokerAllClasses::FEM_ObjectBrokerAllClasses() {
    for (ClassTable table : classTables())
        for (const BlankClass& row : table)
            classes.try_emplace({row.family, row.classTag}, &row);
}

std::unique_ptr<MovableObject> FEM_ObjectBrokerAllClasses::getNewObject(ClassFamily family,
                                                                        int classTag) {
    if (const auto found = classes.find({family, classTag}); found != classes.end())
        return found->second->make();
    if (family == ClassFamily::UniaxialMaterial)
        for (const LibraryMaterialFactory& library : libraryFactories)
            if (library.classTag == classTag)
                return std::unique_ptr<MovableObject>(library.factory());
    reportUnknownClass(family, classTag);
    return nullptr;
}

int FEM_ObjectBrokerAllClasses::addUniaxialMaterial(int classTag, std::string_view libName,
                                                    std::string_view funcName,
                                                    MaterialFactory factory) {
    for (const LibraryMaterialFactory& library : libraryFactories)
        if (library.libName == libName && library.funcName == funcName)
            return 0;
    if (!factory && findRoutine)
        factory = reinterpret_cast<MaterialFactory>(findRoutine(libName, funcName));
    if (!factory)
        return fail(-1,
                    "FEM_ObjectBrokerAllClasses::addUniaxialMaterial - could not find function\n");
    libraryFactories.insert(libraryFactories.begin(),
                            {classTag, std::string(libName), std::string(funcName), factory});
    return 0;
}

FEM_ObjectBrokerAllClasses& theBroker() {
    static FEM_ObjectBrokerAllClasses broker;
    return broker;
}

} // namespace velmora
