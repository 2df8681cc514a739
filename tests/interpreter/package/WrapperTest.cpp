/*
 * Drives the wrappers of C routines with two small routines defined here. A record is built round
 * a routine and given its kind or its sizes and parameters before it moves into a wrapper, which
 * owns it from then on. The tests check the reduction of a solid to plane strain and the
 * independence of a copied limit curve.
 */
#include "interpreter/package/WrapperMaterials.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// Stress i is (i + 1) times strain i, plus the sum of all strains.
void solid(VLM_MaterialRecord*, VLM_ModelState*, double* strain, double* tangent, double* stress,
           int* isw, int*) {
    for (int i = 0; *isw == VLM_UPDATE && i < 6; ++i) {
        stress[i] = 0;
        for (int j = 0; j < 6; ++j) {
            // The matrix is symmetric, so row and column order cannot matter: 1 off the diagonal
            // and 2 to 7 along it.
            tangent[6 * j + i] = 1 + (i == j ? i + 1 : 0);
            stress[i] += tangent[6 * j + i] * strain[j];
        }
    }
}

TEST(WrapperNDMaterial, ASolidAlsoServesAsPlaneStrain) {
    auto record = makeRecord<VLM_MaterialRecord>(solid);
    record->kind = VLM_THREE_DIMENSIONAL;
    const WrapperNDMaterial material(std::move(record));
    EXPECT_EQ(material.getCopy("ThreeDimensional")->getInitialTangent()(5, 5), 7);

    const auto plane = material.getCopy("PlaneStrain")->getCopy();
    ASSERT_EQ(plane->setTrialStrain(Vector{1, 10, 100}), 0);
    // The strains sum to 111. The two normal stresses are 1 + 111 and 20 + 111; the shear is
    // component 3 of the solid, so it is 4 * 100 + 111 = 511.
    EXPECT_EQ(plane->getStress(), (Vector{112, 131, 511}));
    EXPECT_EQ(plane->getInitialTangent(), (Matrix{{2, 1, 1}, {1, 3, 1}, {1, 1, 5}}));

    const ErrorCapture errors;
    EXPECT_LT(plane->setTrialStrain(Vector(6)), 0);
    EXPECT_EQ(material.getCopy("PlaneStress"), nullptr);
    EXPECT_TRUE(errors.contains("unknown code type: PlaneStress"));
}

/// Remembers the largest force, and reports 7 beyond the limit that is its parameter.
void peak(VLM_LimitCurveRecord* record, VLM_ModelState*, double* force, double* slope,
          double* residual, int* isw, int* err) {
    double& largest = record->trialState[0];
    // The force is read only when the action is not a return to the start.
    largest = *isw == VLM_REVERT_TO_START ? 0 : std::max(largest, *force);
    *slope = -1;
    *residual = largest / 2;
    *err = largest > record->parameters[0] ? 7 : 0;
}

TEST(WrapperLimitCurve, ACopyGoesOnFromTheSameStateAlone) {
    auto record = makeRecord<VLM_LimitCurveRecord>(peak);
    record->numParameters = record->numStateVariables = 1;
    ASSERT_EQ(VLM_AllocateLimitCurve(record.get()), 0);
    record->parameters[0] = 10;
    WrapperLimitCurve curve(std::move(record));
    EXPECT_EQ(curve.checkElementState(8), 0);

    const auto copy = curve.getCopy();
    EXPECT_EQ(copy->getResForce(), 4);
    EXPECT_EQ(copy->checkElementState(12), 7);
    // The original still remembers 8, below its limit of 10. Had it shared the copy's 12, this
    // would return 7.
    EXPECT_EQ(curve.checkElementState(1), 0);
    EXPECT_EQ(curve.getDegSlope(), -1);
    EXPECT_EQ(copy->revertToStart(), 0);
}

} // namespace
} // namespace velmora
