#pragma once

#include "core/ID.h"
#include "core/Vector.h"

#include <functional>
#include <memory>

namespace velmora {

class Channel;
class TCP_Socket;

/// What a command vector asks of its receiver, at its position 0.
enum class RemoteActionCode {
    SetTrialResponse = 3,
    CommitState = 5,
    GetDaqResponse = 10,
    GetInitialStiff = 12,
    GetTangentStiff = 13,
    GetDamp = 14,
    GetMass = 15,
    DieNow = 99,
};

/// Compares the code as it travels, a double of any value.
bool isAction(double code, RemoteActionCode action);

/// The eleven sizes that a client sends once after connecting. Every data vector that follows, in
/// either direction, holds `dataSize` doubles: a command holds its action code, then the blocks of
/// target displacements, velocities, accelerations, forces and time; a reply the blocks of measured
/// displacements, velocities, accelerations, forces and time, each block behind the last.
struct ExperimentalDataSizes {
    static constexpr int count = 11;
    /// No peer may make a vector longer than this.
    static constexpr int largestDataSize = 1 << 20;

    int ctrlDisp = 0, ctrlVel = 0, ctrlAccel = 0, ctrlForce = 0, ctrlTime = 0;
    int daqDisp = 0, daqVel = 0, daqAccel = 0, daqForce = 0, daqTime = 0;
    int dataSize = 0;

    /// The sizes of a client of `n` basic DOFs, whose vectors have room for the command blocks and
    /// for an n x n matrix, and for no fewer doubles than it was configured with.
    static ExperimentalDataSizes ofClient(int n, int configuredDataSize);
    static ExperimentalDataSizes fromID(const ID& sizes);
    ID toID() const;
};

/// The server end of the protocol, which an element that an outside controller drives owns. It
/// listens on its port at the first `setUp`, accepts one controller and then exchanges only at the
/// first evaluation of each new time: an optional request for the measured values, then the new
/// targets. Before the connection the targets are zero and nothing is exchanged.
class ExperimentalServer {
public:
    /// Tells whether the element can work with the sizes, after reporting why not.
    using SizeCheck = std::function<bool(const ExperimentalDataSizes&)>;

    /// `className` names the element in every message: "Adapter" and so on.
    ExperimentalServer(const char* className, unsigned port);
    ~ExperimentalServer();

    bool isConnected() const { return channel != nullptr; }
    unsigned port() const { return listeningPort; }
    void setPort(unsigned port) { listeningPort = port; }

    /// Waits for the controller and takes its sizes: 0, -1 when no channel can be made, -2 when
    /// no controller connects, -3 when the sizes are refused. A failed set-up keeps no channel.
    int setUp(int elementTag, const SizeCheck& accepts);

    /// Takes the controller's commands for a time later than the last one, if it is; abandons the
    /// running command when the channel fails or the controller ends the run or sends another code.
    void exchange(double time);

    /// Entry `i` of the targets, zero before the first command.
    double ctrlDisp(int i) const { return entry(received, 1 + i); }
    double daqDisp(int i) const { return entry(reply, i); }
    void setDaqDisp(int i, double value) { setEntry(i, value); }
    void setDaqForce(int i, double value) { setEntry(sizes.daqDisp + i, value); }

private:
    static double entry(const Vector& values, int i) { return i < values.Size() ? values(i) : 0.0; }
    void setEntry(int i, double value) {
        if (i < reply.Size())
            reply(i) = value;
    }
    bool isSound(const ExperimentalDataSizes& given) const;
    void send(const Vector& data) const;
    void receive(Vector& data) const;

    const char* className;
    unsigned listeningPort;
    std::unique_ptr<TCP_Socket> channel;
    ExperimentalDataSizes sizes;
    /// The last command received and the measured values that answer the next request.
    Vector received, reply;
    double lastAcceptedTime = 0.0;
};

} // namespace velmora
