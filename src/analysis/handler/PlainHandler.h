#pragma once

#include "analysis/handler/ConstraintHandler.h"

namespace velmora {

class SP_Constraint;

/// Removes the equations of fixed DOFs and lets equal DOFs share one. It imposes no prescribed
/// value and ignores every other multi-point constraint, with a warning.
class PlainHandler final : public ConstraintHandler {
public:
    static constexpr int classTag = 1;

    PlainHandler() : ConstraintHandler(classTag, "PlainHandler") {}

    int transfer(Transfer&) override { return 0; }

private:
    bool buildModel() override;
    void fix(const SP_Constraint& constraint);
    void tie(MP_Constraint& constraint);
};

} // namespace velmora
