#include "persistence/FEM_ObjectBrokerAllClasses.h"

#include "core/Error.h"

namespace velmora {
namespace {

/// How the message about an unknown class tag names a family.
struct FamilyText {
    ClassFamily family;
    const char* operation;
    const char* type;
    const char* broker = "FEM_ObjectBrokerAllClasses";
};

using enum ClassFamily;

constexpr FamilyText familyTexts[] = {
    {Accelerator, "getAccelerator", "EquiSolnAlgo"},
    {AnalysisModel, "getNewAnalysisModel", "AnalysisModel"},
    {BeamIntegration, "getBeamIntegration", "BeamIntegration"},
    {ConstraintHandler, "getNewConstraintHandler", "ConstraintHandler"},
    {ConvergenceTest, "getNewConvergenceTest", "ConvergenceTest"},
    {CrdTransf, "getCrdTransf", "CrdTransf"},
    {DOF_Numberer, "getNewNumberer", "DOF_Numberer"},
    {DomainDecompAlgo, "getNewDomainDecompAlgo", "DomainDecompAlgo"},
    {EigenSOE, "getNewEigenSOE", "EigenSOE"},
    {Element, "getNewElement", "Element"},
    {ElementalLoad, "getNewElementalLoad", "ElementalLoad"},
    {EquiSolnAlgo, "getNewEquiSolnAlgo", "EquiSolnAlgo"},
    {Fiber, "getNewFiber", "Fiber"},
    {FrictionModel, "getNewFrictionModel", "FrictionModel"},
    {GraphNumberer, "getPtrNewGraphNumberer", "GraphNumberer", "ObjectBrokerAllClasses"},
    {GroundMotion, "getPtrGroundMotion", "Load"},
    {HystereticBackbone, "getNewBackbone", "HystereticBackbone"},
    {LimitCurve, "getNewLimitCurve", "LimitCurve"},
    {LinearSOE, "getNewLinearSOE", "LinearSOE"},
    {LineSearch, "getLineSearch", "LineSearch"},
    {LoadPattern, "getPtrLoadPattern", "Load"},
    {MP_Constraint, "getNewMP", "MP_Constraint"},
    {NDMaterial, "getNewNDMaterial", "NDMaterial"},
    {NodalLoad, "getNewNodalLoad", "NodalLoad"},
    {Node, "getNewNode", "Node"},
    {Pressure_Constraint, "getNewPC", "Pressure_Constraint"},
    {Recorder, "getNewRecordr", "Recorder"},
    {Section, "getNewSection", "section"},
    {SectionIntegration, "getNewSectionIntegration", "SectionIntegration"},
    {SP_Constraint, "getNewSP", "SP_Constraint"},
    {StaticIntegrator, "getNewStaticIntegrator", "StaticIntegrator"},
    {Stream, "getPtrNewStream", "DataOutputHandler"},
    {TimeSeries, "getPtrTimeSeries", "Load"},
    {TimeSeriesIntegrator, "getPtrTimeSeriesIntegrator", "Load"},
    {TransientIntegrator, "getNewTransientIntegrator", "TransientIntegrator"},
    {UniaxialMaterial, "getNewUniaxialMaterial", "UniaxialMaterial"},
};

void reportUnknownClass(ClassFamily family, int classTag) {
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
    reportUnknownClass(family, classTag);
    return nullptr;
}

FEM_ObjectBrokerAllClasses& theBroker() {
    static FEM_ObjectBrokerAllClasses broker;
    return broker;
}

} // namespace velmora
