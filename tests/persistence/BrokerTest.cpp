/*
 * Exercises the object broker, which turns a class family and class tag into a blank object. The
 * tests walk its class tables, ask for a tag it lacks, register library routines for further
 * material tags, and build the linked parts of a substructure analysis.
 */
#include "analysis/integrator/IncrementalIntegrator.h"
#include "material/uniaxial/elastic/ElasticMaterial.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"
#include "support/ErrorCapture.h"
#include "system/profile/ProfileSPDLinSubstrSolver.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora {
namespace {

TEST(Broker, EveryRowHasATagOfItsOwnAndMakesThatClass) {
    // The key pairs family with tag, so two families may use the same number but no family may use
    // one twice.
    std::set<std::pair<ClassFamily, int>> seen;
    for (ClassTable table : classTables()) {
        for (const BlankClass& row : table) {
            const auto blank = theBroker().getNewObject(row.family, row.classTag);
            ASSERT_TRUE(blank);
            EXPECT_EQ(blank->getClassTag(), row.classTag) << blank->getClassType();
            EXPECT_TRUE(seen.emplace(row.family, row.classTag).second) << blank->getClassType();
        }
    }
}

TEST(Broker, ReportsAnUnknownClassTag) {
    ErrorCapture errors;
    EXPECT_FALSE(theBroker().getNewObject(ClassFamily::Element, -4));
    EXPECT_EQ(errors.text(), "FEM_ObjectBrokerAllClasses::getNewElement -  - no Element type "
                             "exists for class tag -4\n");
}

TEST(Broker, AsksTheNewestLibraryRoutineForAMaterialItDoesNotKnow) {
    ErrorCapture errors;
    FEM_ObjectBrokerAllClasses broker;
    const auto older = []() -> UniaxialMaterial* { return new ElasticMaterial(11, 1.0); };
    const auto newer = []() -> UniaxialMaterial* { return new ElasticMaterial(22, 1.0); };
    EXPECT_EQ(broker.addUniaxialMaterial(9001, "library", "older", older), 0);
    EXPECT_EQ(broker.addUniaxialMaterial(9001, "library", "newer", newer), 0);
    // Registering a routine again does not make it the newest: tag 22 is still expected. A routine
    // offered for a built-in class tag is accepted but not used, hence tag 0 further down.
    EXPECT_EQ(broker.addUniaxialMaterial(9001, "library", "older", older), 0);
    EXPECT_EQ(broker.addUniaxialMaterial(ElasticMaterial::classTag, "other", "newer", newer), 0);
    EXPECT_EQ(broker.addUniaxialMaterial(9002, "library", "missing"), -1);
    EXPECT_EQ(broker.getNew<UniaxialMaterial>(9001)->getTag(), 22);
    EXPECT_EQ(broker.getNew<UniaxialMaterial>(ElasticMaterial::classTag)->getTag(), 0);
}

TEST(Broker, MakesThePartsOfASubstructureAnalysis) {
    ErrorCapture errors;
    FEM_ObjectBrokerAllClasses broker;
    EXPECT_FALSE(broker.getNewLinearSOE(4, 4));
    EXPECT_FALSE(broker.getNewDomainSolver());
    const auto system = broker.getNewLinearSOE(4, 5);
    ASSERT_TRUE(broker.getNewDomainSolver());
    // The broker hands back the solver that the new system holds, not another one. The assertion
    // before it rules out two null pointers comparing equal.
    EXPECT_EQ(dynamic_cast<DomainSolver*>(system->getSolver()), broker.getNewDomainSolver());
    for (int classTag : {1, 6, 8})
        EXPECT_TRUE(broker.getNewIncrementalIntegrator(classTag));
}

} // namespace
} // namespace velmora
