/*
 * Runs the server side of a lockstep conversation with one controller over TCP. setUp accepts the
 * connection, checks the sizes offered and allocates the command and reply vectors; exchange then
 * sends the stored reply if asked and takes the next targets. The owning element reads targets
 * from the received vector and writes measured values into the reply between exchanges. Set-up
 * failures come back as codes, but a failure during an exchange ends the running command.
 */
#include "element/experimental/ExperimentalProtocol.h"

#include "core/Error.h"
#include "core/channel/TCP_Socket.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr unsigned highestPort = 65535;

// The order of these pointers is the order of the sizes on the wire, and both fromID and toID
// follow it. They point into s, which must outlive the array.
auto sizeFields(ExperimentalDataSizes& s) {
    return std::array{&s.ctrlDisp, &s.ctrlVel,  &s.ctrlAccel, &s.ctrlForce, &s.ctrlTime, &s.daqDisp,
                      &s.daqVel,   &s.daqAccel, &s.daqForce,  &s.daqTime,   &s.dataSize};
}

} // namespace

bool isAction(double code, RemoteActionCode action) {
    // The action is widened to double rather than the code narrowed, since converting a NaN or an
    // out-of-range double to an integer is undefined. A code such as 3.5 matches no action.
    return code == static_cast<double>(action);
}

ExperimentalDataSizes ExperimentalDataSizes::ofClient(int n, int configuredDataSize) {
    ExperimentalDataSizes sizes;
    sizes.ctrlDisp = sizes.ctrlVel = sizes.ctrlAccel = sizes.daqForce = n;
    sizes.ctrlTime = 1;
    // A command needs 3 n + 2 values: the action code, three blocks of n and the time. For n = 3
    // that is 11 against 9 for the matrix; for n = 6 the matrix wins with 36 against 20.
    sizes.dataSize = std::max({configuredDataSize, 3 * n + 2, n * n});
    return sizes;
}

ExperimentalDataSizes ExperimentalDataSizes::fromID(const ID& id) {
    ExperimentalDataSizes sizes;
    int k = 0;
    for (int* field : sizeFields(sizes))
        *field = id(k++);
    return sizes;
}

ID ExperimentalDataSizes::toID() const {
    ExperimentalDataSizes copy = *this;
    ID id(count);
    int k = 0;
    for (int* field : sizeFields(copy))
        id(k++) = *field;
    return id;
}

ExperimentalServer::ExperimentalServer(const char* className, unsigned port)
    : className(className), listeningPort(port) {}

ExperimentalServer::~ExperimentalServer() = default;

int ExperimentalServer::setUp(int elementTag, const SizeCheck& accepts) {
    // On a port that the system chose no controller could find the element, which would wait for
    // ever.
    if (listeningPort == 0 || listeningPort > highestPort)
        return fail(-1, className, "::setupConnection() - could not create channel\n");
    // The socket stays local until the sizes are accepted, so each early return closes it and
    // leaves isConnected() false, and a later call can start afresh.
    auto made = std::make_unique<TCP_Socket>(listeningPort);
    theErrorStream << "\nChannel successfully created: "
                   << "Waiting for OstrelAdapter experimental control...\n";
    if (made->setUpConnection() != 0)
        return fail(-2, className, "::setupConnection() - failed to setup connection\n");

    ID given(ExperimentalDataSizes::count);
    if (made->recvID(0, 0, given) < 0)
        return fail(-2, className, "::setupConnection() - failed to receive the data sizes\n");
    const ExperimentalDataSizes offered = ExperimentalDataSizes::fromID(given);
    // The element's own check runs first, and if it refuses, the general one is skipped along with
    // its message.
    if (!accepts(offered) || !isSound(offered))
        return -3;

    sizes = offered;
    received = Vector(sizes.dataSize);
    reply = Vector(sizes.dataSize);
    channel = std::move(made);
    theErrorStream << "\n" << className << " element " << elementTag << " now running...\n";
    return 0;
}

// A command must fit the action code, targets and forces, and a reply the measured displacements
// and forces. With 2 for each of these four blocks, that takes 5 and 4 values, so dataSize must be
// at least 5. The upper limit bounds what setUp allocates.
bool ExperimentalServer::isSound(const ExperimentalDataSizes& given) const {
    ExperimentalDataSizes copy = given;
    const auto fields = sizeFields(copy);
    const bool hasNegative = std::ranges::any_of(fields, [](const int* size) { return *size < 0; });
    // The element reads its targets and writes its measured values into these blocks.
    const bool isSound = !hasNegative && given.ctrlDisp > 0 && given.daqDisp > 0 &&
                         given.daqForce > 0 &&
                         given.dataSize >= 1 + given.ctrlDisp + given.ctrlForce &&
                         given.dataSize >= given.daqDisp + given.daqForce &&
                         given.dataSize <= ExperimentalDataSizes::largestDataSize;
    if (!isSound)
        theErrorStream << className << "::setupConnection() - "
                       << "received data sizes that leave no room for the targets and measured "
                          "values, or exceed "
                       << ExperimentalDataSizes::largestDataSize << " values\n";
    return isSound;
}

void ExperimentalServer::send(const Vector& data) const {
    if (channel->sendVector(0, 0, data) < 0)
        fatalError(className, "::getResistingForce() - the controller is gone\n");
}

void ExperimentalServer::receive(Vector& data) const {
    if (channel->recvVector(0, 0, data) < 0)
        fatalError(className, "::getResistingForce() - the controller is gone\n");
}

void ExperimentalServer::exchange(double time) {
    // Repeated evaluations at one time, as in equilibrium iterations, keep the current targets. As
    // lastAcceptedTime starts at 0, an evaluation at time 0 exchanges nothing either.
    if (!channel || time <= lastAcceptedTime)
        return;
    receive(received);
    // At most one request for measured values is answered per exchange; a second in a row ends as
    // a wrong action below.
    if (isAction(received(0), RemoteActionCode::GetDaqResponse)) {
        send(reply);
        receive(received);
    }
    // Checked after the optional reply, so the controller can end the run with its first command
    // or right after reading the measured values.
    if (isAction(received(0), RemoteActionCode::DieNow))
        fatalError("\nThe Simulation has successfully completed.\n");
    if (!isAction(received(0), RemoteActionCode::SetTrialResponse))
        fatalError(className, "::getResistingForce() - wrong action received: expecting 3 but got ",
                   received(0), "\n");
    // Set only once new targets have arrived, which closes this time to further exchanges.
    lastAcceptedTime = time;
}

} // namespace velmora
