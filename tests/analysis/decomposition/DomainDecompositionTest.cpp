/*
 * Condenses a row of springs onto its two end nodes and then recovers the interior from given end
 * displacements, with an analysis whose components arrived through a transfer. The row owns its
 * model and supplies the external nodes and their displacements. Components have to be in place
 * before the step is begun and the residual and tangent are formed; the interior is computed after
 * that.
 */
#include "analysis/decomposition/DomainDecompAlgo.h"
#include "analysis/decomposition/DomainDecompositionAnalysis.h"
#include "analysis/decomposition/Subdomain.h"
#include "analysis/handler/PlainHandler.h"
#include "analysis/integrator/statics/LoadControl.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/numberer/DOF_Numberer.h"
#include "core/graph/RCM.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/Interpreter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "system/profile/ProfileSPDLinSubstrSolver.h"

namespace velmora {
namespace {

/// Four springs of stiffness 100 in a row, met at both ends, with a load of 8 on the second node.
struct SpringRow final : Subdomain {
    SpringRow() {
        interpreter.evaluate(R"(
            model basic -ndm 1
            uniaxialMaterial Elastic 1 100
            foreach tag {1 2 3 4 5} {node $tag $tag}
            foreach tag {1 2 3 4} {element truss $tag $tag [expr {$tag + 1}] 1.0 1}
            pattern Plain 1 Linear {load 2 8.0})");
    }

    Domain& getDomain() override { return interpreter.domain(); }
    const ID& getExternalNodes() const override { return ends; }
    void setDomainDecompAnalysis(DomainDecompositionAnalysis&) override {}
    // Gives the end displacements from which the interior is recovered. Moving both ends by 0.5
    // shifts the row without straining it.
    const Vector& getLastExternalSysResponse() override { return endDisplacements; }

    Interpreter interpreter;
    ID ends{1, 5};
    Vector endDisplacements{0.5, 0.5};
};

TEST(DomainDecomposition, AReceivedAnalysisCondensesAndRecoversTheInterior) {
    ErrorCapture errors;
    SpringRow row;
    DomainDecompositionAnalysis original(row), analysis(row);
    // Before it has components the analysis cannot form a tangent, and says so by -1.
    EXPECT_EQ(analysis.formTangent(), -1);

    auto system = std::make_unique<ProfileSPDLinSOE>();
    system->setSolver(std::make_unique<ProfileSPDLinSubstrSolver>());
    ASSERT_EQ(original.setComponents({std::make_unique<PlainHandler>(),
                                      std::make_unique<DOF_Numberer>(std::make_unique<RCM>()),
                                      std::make_unique<AnalysisModel>(),
                                      std::make_unique<DomainDecompAlgo>(),
                                      std::make_unique<LoadControl>(), std::move(system)}),
              0);
    // From here on the receiver alone is stepped, so the results rest on what the transfer carried
    // over.
    ASSERT_TRUE(sendAndReceive(original, analysis)) << errors.text();

    ASSERT_EQ(analysis.newStep(0), 0);
    ASSERT_EQ(analysis.formResidual(), 0);
    ASSERT_EQ(analysis.formTangent(), 0);
    EXPECT_EQ(analysis.getNumExternalEqn(), 2);
    EXPECT_EQ(analysis.getNumInternalEqn(), 3);
    // Four springs of 100 in series act between the ends as one of 100 / 4 = 25.
    EXPECT_TRUE(near(analysis.getTangent(), Matrix{{25, -25}, {-25, 25}}, 1e-12));
    // The ends share the load by the lever rule; the first node is numbered last.
    EXPECT_TRUE(near(analysis.getResidual(), Vector{2, 6}, 1e-12));

    ASSERT_EQ(analysis.computeInternalResponse(), 0);
    // Between held ends, node 2 has one spring of 100 on one side and three in series, 100 / 3, on
    // the other: 8 / 133.3 = 0.06, on top of the shift of 0.5.
    EXPECT_NEAR(row.getDomain().getNode(2)->getTrialDisp()(0), 0.5 + 6.0 / 100, 1e-12);
    ASSERT_EQ(analysis.formResidual(), 0);
    EXPECT_TRUE(near(analysis.getResidual(), Vector{2, 6}, 1e-12));
}

} // namespace
} // namespace velmora
