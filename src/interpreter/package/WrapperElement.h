#pragma once

#include "element/FixedNodeElement.h"
#include "interpreter/package/Records.h"

#include <optional>
#include <string>

namespace velmora {

/// An element that a package supplies as one routine over a record. The state operations return
/// the routine's error code. The initial stiffness is the tangent of the first update.
class WrapperElement final : public FixedNodeElement {
public:
    static constexpr int classTag = 2;

    WrapperElement(std::string_view name, RecordPtr<VLM_ElementRecord> record);

    int setDomain(Domain* domain) override;
    int getNumDOF() const override { return record->numDOF; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override { return call(VLM_REVERT); }
    int revertToStart() override { return call(VLM_REVERT_TO_START); }

    const Matrix& getTangentStiff() const override { return tangent; }
    const Matrix& getInitialStiff() const override { return initial ? *initial : tangent; }
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override { return residual; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    int connect() override;
    int call(int action) { return callRoutine(*record, action, tangent.data(), residual.data()); }

    std::string name;
    RecordPtr<VLM_ElementRecord> record;
    Vector residual;
    Matrix tangent;
    std::optional<Matrix> initial;
    mutable Matrix mass;
    /// Passed along with the mass, so that asking for the mass cannot change the force.
    mutable Vector spareResidual;
};

} // namespace velmora
