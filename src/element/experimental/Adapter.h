#pragma once

#include "element/experimental/ExperimentalElement.h"
#include "element/experimental/ExperimentalProtocol.h"

#include <optional>

namespace velmora {

/// Joins chosen DOFs of its nodes to targets that an outside controller sends, through a
/// stiffness kb: the basic force is q = kb (u - target). It is the server of the
/// experimental-control protocol: it waits for the controller at its first `update`, and sends
/// back the model's displacements u and the forces -q, as a specimen would.
class Adapter final : public ExperimentalElement {
public:
    static constexpr int classTag = 89;

    Adapter(int tag, const ID& nodes, std::vector<ID> dofs, const Matrix& kb, int port,
            bool addRayleigh, std::optional<Matrix> mb);

    const char* getClassType() const override { return "Adapter"; }

    int update() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Matrix& getDamp() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;
    bool takesRayleighDamping() const override { return addRayleigh; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { GlobalForce = 2, LocalForce, BasicForce, CtrlDisp, DaqDisp };

    int connect() override;
    const char* revertRefusal() const override { return "is connected to an external process."; }
    bool hasMass() const override { return mb.has_value(); }

    BasicDofs dofs;
    Matrix kb;
    bool addRayleigh;
    std::optional<Matrix> mb;

    mutable ExperimentalServer server;
    /// The trial displacements at the basic DOFs, and the basic force.
    Vector modelDisp;
    mutable Vector q, targets;
    mutable Matrix work;
    mutable Vector force;

    int secondDbTag = 0, thirdDbTag = 0;
};

} // namespace velmora
