#pragma once

#include "element/experimental/ExperimentalElement.h"
#include "element/experimental/ExperimentalProtocol.h"

#include <memory>
#include <string>

namespace velmora {

class Channel;

/// An element whose stiffness, damping, mass and resisting force come from an outside program,
/// which it reaches as the client of the experimental-control protocol. It connects at its first
/// `update` and then sends the trial displacements, velocities and accelerations of its basic
/// DOFs with every update, and asks for the force and the matrices whenever they are wanted. The
/// initial stiffness and the mass are asked for once.
class GenericClient final : public ExperimentalElement {
public:
    static constexpr int classTag = 110;
    static constexpr const char* loopback = "127.0.0.1";

    struct Parameters {
        int port = 0;
        std::string address = loopback;
        bool ssl = false, udp = false;
        int dataSize = 256;
        bool addRayleigh = true;
    };

    GenericClient(int tag, const ID& nodes, std::vector<ID> dofs, Parameters parameters);
    ~GenericClient() override;

    const char* getClassType() const override { return "GenericClient"; }
    const Parameters& parameters() const { return given; }
    const BasicDofs& basicDofs() const { return dofs; }

    int commitState() override;
    int update() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Matrix& getDamp() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override;
    int addInertiaLoadToUnbalance(const Vector& accel) override;
    bool takesRayleighDamping() const override { return given.addRayleigh; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { GlobalForce = 1, LocalForce, BasicForce, CtrlDisp, CtrlVel, CtrlAccel };

    int connect() override;
    const char* revertRefusal() const override { return "shadows an experimental element."; }

    int setupConnection();
    /// Sends the command with this action code, and abandons the running command on failure.
    void sendCommand(RemoteActionCode action, const char* operation) const;
    /// Sends the request and takes the matrix of the reply into `into` at the basic DOFs.
    void fetchMatrix(RemoteActionCode action, const char* operation, Matrix& into) const;

    BasicDofs dofs;
    Parameters given;

    std::unique_ptr<Channel> channel;
    ExperimentalDataSizes sizes;
    /// The last command, whose blocks hold the values of the last update, and the last reply.
    mutable Vector command, reply;
    /// The targets as they stood at the last force request.
    mutable Vector storedDisp, storedVel, storedAccel;

    mutable Matrix tangent, damp, initialStiff, mass;
    mutable Vector force, forceIncInertia;
    mutable bool initialStiffFetched = false, massFetched = false;
    Vector motion;

    int secondDbTag = 0, thirdDbTag = 0;
};

} // namespace velmora
