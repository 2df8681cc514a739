/*
 * Tests elements that exchange displacements and forces with an outside program over real sockets
 * on this machine. For client elements a thread plays the server, a linear spring; for adapters
 * and actuators a thread plays the controller, which sends targets and reads back measurements.
 * The conversation starts with a list of sizes and goes on with vectors of one fixed length whose
 * first entry is an action code. Each test starts its thread before the element joins the domain,
 * since joining sets up the connection, and collects the thread's result afterwards.
 */
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/QueueChannel.h"

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/channel/TCP_Socket.h"
#include "core/platform/Socket.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/experimental/Actuator.h"
#include "element/experimental/Adapter.h"
#include "element/experimental/GenericClient.h"
#include "element/experimental/GenericCopy.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"

#include <chrono>
#include <future>
#include <optional>
#include <span>
#include <thread>

namespace velmora {

namespace {

constexpr const char* loopback = "127.0.0.1";
// The stiffness that SpringServer answers with and from which the client tests derive their
// expected forces.
constexpr double k = 250.0;

/// An outside program's end of a TCP connection, which sends and receives IDs and vectors as the
/// elements' channels do. It runs in a thread of its own and so keeps to the system's socket: a
/// channel writes its failures to the one message stream, which the test's capture reads in the
/// main thread, and two threads writing there at once freed its text twice.
struct Peer {
    Socket socket{Socket::Kind::Stream};

    /// A peer listening on a port that the system chose.
    static Peer listening() {
        Peer peer;
        // Port 0 asks the system for any free port, which port() then reports. This lets tests run
        // side by side without agreeing on numbers.
        peer.socket.bind(0);
        peer.socket.listen();
        return peer;
    }
    unsigned port() const { return socket.localPort(); }
    /// Waits for a client, which the peer then talks to.
    bool accept() { return socket.accept().has_value(); }
    bool connect(unsigned port) {
        const std::optional<Endpoint> server = Endpoint::resolve(loopback, port);
        return server && socket.connect(*server);
    }
    bool send(const ID& id) {
        return socket.sendAll(std::as_bytes(std::span(id.begin(), id.end())));
    }
    bool send(const Vector& vector) {
        return socket.sendAll(std::as_bytes(std::span(vector.begin(), vector.end())));
    }
    // Reads exactly as many bytes as the argument already holds, so the caller must size it first.
    // The same goes for vectors.
    bool receive(ID& id) {
        return socket.receiveAll(std::as_writable_bytes(std::span(id.begin(), id.end())));
    }
    bool receive(Vector& vector) {
        return socket.receiveAll(std::as_writable_bytes(std::span(vector.begin(), vector.end())));
    }
};

/// An outside program that answers a client as a linear spring of stiffness k along each of its
/// basic DOFs: the measured force is k d, every matrix k I. It keeps the sizes and every command.
struct SpringServer {
    // Sized up front because receive() fills the length it finds.
    ID sizes = ID(ExperimentalDataSizes::count);
    std::vector<Vector> commands;

    /// Serves one client of the listening peer until it sends 99 or goes.
    void serve(Peer& channel) {
        if (!channel.accept() || !channel.receive(sizes))
            return;
        // Entry 0 is the number of controlled displacements and entry 10 the length of every later
        // vector, whatever its code.
        const int n = sizes(0), dataSize = sizes(10);
        Vector command(dataSize), reply(dataSize);
        // A closed connection ends the loop too, as receive() then returns false.
        while (channel.receive(command)) {
            commands.push_back(command);
            const double code = command(0);
            reply.Zero();
            if (code == 10) {
                // The displacements follow the code in the command, so DOF i is in slot 1 + i. A
                // displacement of 0.02 is answered with 250 · 0.02 = 5.
                for (int i = 0; i < n; ++i)
                    reply(i) = k * command(1 + i);
            } else if (code >= 12 && code <= 15) {
                // The diagonal of an n by n matrix stored flat: for n = 2 these are slots 0 and 3.
                // Code 15 is answered with ones, which is what the client later reports as its
                // mass.
                for (int i = 0; i < n; ++i)
                    reply(i + i * n) = code == 15 ? 1.0 : k;
            }
            // Only these codes are answered. A reply to a 3 or a 5 would stay in the stream and be
            // taken for the answer to the next request.
            if ((code == 10 || (code >= 12 && code <= 15)) && !channel.send(reply))
                return;
            if (code == 99)
                return;
        }
    }

    std::vector<double> codes() const {
        std::vector<double> all;
        for (const Vector& command : commands)
            all.push_back(command(0));
        return all;
    }
};

/// A domain of one free node of one DOF at x = 0.
struct OneNodeModel {
    Domain domain;
    OneNodeModel() { domain.addNode(std::make_unique<Node>(1, 1, 0.0)); }
    Node& node() { return *domain.getNode(1); }
};

TEST(GenericClient, ExchangesWithASpringServerOverTCP) {
    Peer channel = Peer::listening();
    SpringServer server;
    // The future is declared after the channel and the server, so if the test leaves early it is
    // destroyed first and waits for the thread while both still exist.
    auto served = std::async(std::launch::async, [&] { server.serve(channel); });
    {
        // The model gets a block of its own because destroying the client sends the 99 that ends
        // the server. Were it still alive at served.get(), both sides would wait for each other.
        OneNodeModel model;
        GenericClient::Parameters parameters;
        parameters.port = static_cast<int>(channel.port());
        auto owned = std::make_unique<GenericClient>(7, ID{1}, std::vector{ID{0}}, parameters);
        GenericClient& client = *owned;
        ASSERT_TRUE(model.domain.addElement(std::move(owned)));

        model.domain.setCurrentTime(0.5);
        model.node().setTrialDisp(Vector{0.02});
        model.node().setTrialVel(Vector{0.3});
        model.node().setTrialAccel(Vector{-4.0});
        ASSERT_EQ(client.update(), 0);
        EXPECT_DOUBLE_EQ(client.getResistingForce()(0), k * 0.02);
        EXPECT_DOUBLE_EQ(client.getTangentStiff()(0, 0), k);
        // Asked twice on purpose: the codes checked below hold a single 12.
        EXPECT_DOUBLE_EQ(client.getInitialStiff()(0, 0), k);
        EXPECT_DOUBLE_EQ(client.getInitialStiff()(0, 0), k);
        EXPECT_EQ(client.commitState(), 0);
        // What the server has been told cannot be taken back, so going back to the last commit is
        // reported as a failure.
        EXPECT_EQ(client.revertToLastCommit(), -1);
    }
    served.get();
    // Read only after served.get(), when the thread no longer writes to the server's members.
    EXPECT_EQ(server.sizes, (ID{1, 1, 1, 0, 1, 0, 0, 0, 1, 0, 256}));
    // The first update runs as the element joins the domain; the initial stiffness is asked once.
    EXPECT_EQ(server.codes(), (std::vector<double>{3, 3, 10, 13, 12, 5, 99}));
    // The second command is the explicit update. Behind the code come displacement, velocity,
    // acceleration and time, and the rest of the 256 entries is unused.
    const Vector& command = server.commands[1];
    ASSERT_EQ(command.Size(), 256);
    EXPECT_EQ((std::vector<double>{command(0), command(1), command(2), command(3), command(4),
                                   command(5)}),
              (std::vector<double>{3, 0.02, 0.3, -4.0, 0.5, 0}));
}

TEST(GenericClient, PlacesItsBasicDofsAmongTheNodesAndSizesItsVectors) {
    Domain domain;
    domain.addNode(std::make_unique<Node>(1, 3, 0.0, 0.0));
    domain.addNode(std::make_unique<Node>(2, 3, 1.0, 0.0));
    GenericClient client(1, ID{1, 2}, std::vector{ID{0}, ID{0}}, {});
    ASSERT_EQ(client.setDomain(&domain), 0);
    // Basic DOFs are numbered through the nodes in turn: the first DOF of node 2 comes after the
    // three of node 1, hence 3.
    EXPECT_EQ(client.basicDofs().at(), (ID{0, 3}));
    EXPECT_EQ(ExperimentalDataSizes::ofClient(2, 256).toID(),
              (ID{2, 2, 2, 0, 1, 0, 0, 0, 2, 0, 256}));
    // The vectors must also hold a full matrix, so 20 DOFs raise the requested 256 to 20 · 20 =
    // 400, while 2 DOFs need just 4 and keep 256.
    EXPECT_EQ(ExperimentalDataSizes::ofClient(20, 256).dataSize, 400);

    ErrorCapture errors;
    // DOFs are held from zero but reported from one, so index 3 appears as dof 4 in the message.
    GenericClient outside(2, ID{1}, std::vector{ID{3}}, {});
    EXPECT_LT(outside.setDomain(&domain), 0);
    EXPECT_TRUE(errors.contains("dof 4 is not one of the 3 dofs of node 1"));
}

TEST(GenericClient, SendsItsDofListsWithTheirLengths) {
    GenericClient::Parameters parameters{5000, "10.0.0.7", false, true, 300, false};
    GenericClient sent(4, ID{8, 9}, std::vector{ID{0, 2}, ID{1}}, parameters);
    // Messages wait in the queue, so one thread can send everything first and receive it
    // afterwards.
    QueueChannel out, in;
    out.connect(in);
    ASSERT_EQ(sent.sendSelf(0, out), 0);
    // Starts out empty, so whatever matches below must have come through the channel.
    GenericClient received(0, ID(), {}, {});
    ASSERT_EQ(received.recvSelf(0, in, theBroker()), 0);
    EXPECT_EQ(received.getTag(), 4);
    EXPECT_EQ(received.getExternalNodes(), (ID{8, 9}));
    EXPECT_EQ(received.basicDofs().lists(), (std::vector{ID{0, 2}, ID{1}}));
    EXPECT_EQ(received.basicDofs().size(), 3);
    const GenericClient::Parameters& got = received.parameters();
    EXPECT_EQ(std::tie(got.port, got.address, got.udp, got.dataSize, got.addRayleigh),
              std::tie(parameters.port, parameters.address, parameters.udp, parameters.dataSize,
                       parameters.addRayleigh));
    // A message left over would mean that sender and receiver disagree on what is sent.
    EXPECT_EQ(in.numWaiting(), 0u);
}

TEST(GenericClient, SplitsLongVectorsIntoDatagramsOverUDP) {
    Socket peer(Socket::Kind::Datagram);
    ASSERT_TRUE(peer.bind(0));
    // The peer answers whoever greets it, then takes the sizes and one command.
    auto served = std::async(std::launch::async, [&] {
        // Larger than the whole 16000-byte command, so a datagram of any expected length is read
        // in full.
        std::vector<std::byte> buffer(20000);
        Endpoint client;
        std::vector<std::size_t> datagrams;
        // The greeting is a single byte. Connecting to its sender lets the peer answer it and take
        // datagrams from that client alone.
        if (peer.receiveFrom(buffer, client) != 1 || !peer.connect(client))
            return datagrams;
        peer.sendAll(std::as_bytes(std::span("b", 1)));
        for (int count = 0; count < 3; ++count)
            datagrams.push_back(peer.receiveSome(buffer).value_or(0));
        return datagrams;
    });
    {
        OneNodeModel model;
        GenericClient::Parameters parameters;
        parameters.port = static_cast<int>(peer.localPort());
        parameters.udp = true;
        parameters.dataSize = 2000;
        ASSERT_TRUE(model.domain.addElement(
            std::make_unique<GenericClient>(1, ID{1}, std::vector{ID{0}}, parameters)));
        // The sizes are 11 integers of 4 bytes, 44 in all. The command is 2000 doubles, or 16000
        // bytes, split into 9126 and 6874. It is sent because joining the domain runs a first
        // update.
        EXPECT_EQ(served.get(), (std::vector<std::size_t>{44, 9126, 6874}));
    }
}

TEST(GenericClient, IsRefusedWhenItCannotConnect) {
    ErrorCapture errors;
    unsigned closedPort = 0;
    {
        // Takes a port from the system and gives it back at the end of the block, which leaves a
        // number on which nobody listens.
        TCP_Socket unused(0);
        closedPort = unused.getPortNumber();
    }
    OneNodeModel model;
    GenericClient::Parameters parameters;
    parameters.port = static_cast<int>(closedPort);
    EXPECT_FALSE(model.domain.addElement(
        std::make_unique<GenericClient>(1, ID{1}, std::vector{ID{0}}, parameters)));
    // A refused element must not stay behind in the domain.
    EXPECT_EQ(model.domain.getElement(1), nullptr);
    EXPECT_TRUE(errors.contains("GenericClient::update() - failed to setup connection"));

    parameters.ssl = true;
    EXPECT_FALSE(model.domain.addElement(
        std::make_unique<GenericClient>(1, ID{1}, std::vector{ID{0}}, parameters)));
    EXPECT_TRUE(errors.contains("no secure connection can be made"));
}

TEST(GenericClient, FailsTheRunningCommandWhenTheServerHangsUp) {
    // Held by pointer so that the test can close the connection in the middle of the run.
    auto channel = std::make_unique<Peer>(Peer::listening());
    auto served = std::async(std::launch::async, [&] {
        ID sizes(ExperimentalDataSizes::count);
        Vector command(256);
        return channel->accept() && channel->receive(sizes) && channel->receive(command);
    });
    OneNodeModel model;
    GenericClient::Parameters parameters;
    parameters.port = static_cast<int>(channel->port());
    auto owned = std::make_unique<GenericClient>(3, ID{1}, std::vector{ID{0}}, parameters);
    GenericClient& client = *owned;
    ASSERT_TRUE(model.domain.addElement(std::move(owned)));
    // The thread must be done with the peer before reset() destroys it. By then it has read the
    // sizes and the command of the first update.
    ASSERT_TRUE(served.get());
    channel.reset();
    ErrorCapture errors;
    // A force cannot be reported as an error code, so the failure leaves the element as an
    // exception.
    EXPECT_THROW(client.getResistingForce(), CommandAbandoned);
    EXPECT_TRUE(errors.contains("GenericClient::getResistingForce() - element 3"));
}

/// A free local port, which a server element can then listen on.
unsigned freePort() {
    // The probe is closed on return, and the element can then bind the number itself.
    Socket probe(Socket::Kind::Stream);
    probe.bind(0);
    return probe.localPort();
}

/// An outside controller of a server element: it connects as soon as the element listens, sends
/// its sizes and then the commands, and reads back the replies to each 10.
struct Controller {
    std::optional<Peer> channel;
    std::vector<Vector> replies;

    bool connect(unsigned port) {
        // The element may not be listening yet when the thread starts, so refused attempts are
        // repeated, with pauses that add up to about five seconds. Each attempt uses a new socket,
        // because one whose connect failed cannot be relied on for another try.
        for (int attempt = 0; attempt < 500; ++attempt) {
            channel.emplace();
            if (channel->connect(port))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    /// Sends the sizes, then each command; after a 10 it waits for the reply.
    bool run(unsigned port, const ID& sizes, const std::vector<Vector>& commands) {
        if (!connect(port) || !channel->send(sizes))
            return false;
        for (const Vector& command : commands) {
            if (!channel->send(command))
                return false;
            // Only a 10 is answered. Waiting after any other code would block both sides.
            if (command(0) == 10) {
                Vector reply(command.Size());
                if (!channel->receive(reply))
                    return false;
                // Stored before the next command goes out, so an element that has received that
                // command implies that the reply is already here.
                replies.push_back(reply);
            }
        }
        return true;
    }
};

ID serverSizes(int n, int dataSize) {
    // The entries at 0, 5 and 8 count the target displacements, the measured displacements and the
    // measured forces; the last is the vector length.
    return ID{n, 0, 0, 0, 0, n, 0, 0, n, 0, dataSize};
}

TEST(Adapter, TakesItsTargetsFromTheControllerAndAnswersWithTheModel) {
    const unsigned port = freePort();
    Controller controller;
    auto driven = std::async(std::launch::async, [&] {
        return controller.run(port, serverSizes(1, 4),
                              {Vector{3, 0.01, 0, 0}, Vector{10, 0, 0, 0}, Vector{3, 0.02, 0, 0},
                               Vector{99, 0, 0, 0}});
    });
    OneNodeModel model;
    auto owned = std::make_unique<Adapter>(1, ID{1}, std::vector{ID{0}}, Matrix{{1000.0}},
                                           static_cast<int>(port), false, std::nullopt);
    Adapter& adapter = *owned;
    ErrorCapture errors;
    ASSERT_TRUE(model.domain.addElement(std::move(owned)));
    EXPECT_TRUE(errors.contains("Adapter element 1 now running..."));

    // At time 0 nothing is exchanged and the target is zero.
    model.node().setTrialDisp(Vector{0.012});
    // Records the node's displacement, which the force below and the answer to the controller are
    // computed from.
    adapter.update();
    // The force is stiffness times the distance from the target: 1000 · (0.012 - 0) = 12.
    EXPECT_DOUBLE_EQ(adapter.getResistingForce()(0), 12.0);
    model.domain.setCurrentTime(1.0);
    // The new time lets the element take its first target, 0.01, which leaves 1000 · (0.012 -
    // 0.01) = 2. The second call at the same time must not read another command, or it would
    // consume the 10.
    EXPECT_DOUBLE_EQ(adapter.getResistingForce()(0), 2.0);
    EXPECT_DOUBLE_EQ(adapter.getResistingForce()(0), 2.0);
    EXPECT_DOUBLE_EQ(adapter.getTangentStiff()(0, 0), 1000.0);
    EXPECT_DOUBLE_EQ(adapter.getMass()(0, 0), 0.0);
    model.domain.setCurrentTime(2.0);
    // This step first answers the 10 with the state of the last one and then takes the target
    // 0.02: 1000 · (0.012 - 0.02) = -8.
    EXPECT_DOUBLE_EQ(adapter.getResistingForce()(0), -8.0);
    ASSERT_EQ(controller.replies.size(), 1u);
    // The displacement comes first and the force second, with its sign turned: the element's 2.0
    // is reported as -2.0. It belongs to the old target, not to the new one.
    EXPECT_EQ(controller.replies[0], (Vector{0.012, -2.0, 0, 0}));

    model.domain.setCurrentTime(3.0);
    // The controller's 99 ends the analysis through the same exception as a failure; the message
    // tells the two apart.
    EXPECT_THROW(adapter.getResistingForce(), CommandAbandoned);
    EXPECT_TRUE(errors.contains("The Simulation has successfully completed."));
    EXPECT_TRUE(driven.get());
}

TEST(Adapter, RefusesAWrongActionCode) {
    const unsigned port = freePort();
    Controller controller;
    auto driven = std::async(std::launch::async, [&] {
        return controller.run(port, serverSizes(1, 4), {Vector{5, 0, 0, 0}});
    });
    OneNodeModel model;
    auto owned = std::make_unique<Adapter>(1, ID{1}, std::vector{ID{0}}, Matrix{{10.0}},
                                           static_cast<int>(port), false, std::nullopt);
    Adapter& adapter = *owned;
    ASSERT_TRUE(model.domain.addElement(std::move(owned)));
    // Commands are read only once time has moved on, so the wrong code is met in the force call
    // and not while joining.
    model.domain.setCurrentTime(1.0);
    ErrorCapture errors;
    EXPECT_THROW(adapter.getResistingForce(), CommandAbandoned);
    EXPECT_TRUE(errors.contains(
        "Adapter::getResistingForce() - wrong action received: expecting 3 but got 5"));
    EXPECT_TRUE(driven.get());
}

TEST(ExperimentalServer, RefusesSizesThatLeaveNoRoomOrDifferFromItsDofs) {
    struct Case {
        ID sizes;
        const char* message;
    };
    // In turn: two targets for one DOF, no measured displacement, a vector too short for a code
    // and a target, a negative length and an excessive one.
    const Case cases[] = {
        {ID{2, 0, 0, 0, 0, 1, 0, 0, 1, 0, 4}, "not equal to the number of basic dofs: 1"},
        {ID{1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 4}, "leave no room"},
        {ID{1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1}, "leave no room"},
        {ID{1, 0, 0, 0, 0, 1, 0, 0, 1, 0, -4}, "leave no room"},
        {ID{1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1 << 21}, "leave no room"},
    };
    for (const Case& each : cases) {
        const unsigned port = freePort();
        Controller controller;
        auto driven =
            std::async(std::launch::async, [&] { return controller.run(port, each.sizes, {}); });
        // A fresh model for each case, with the same element tag throughout.
        OneNodeModel model;
        ErrorCapture errors;
        EXPECT_FALSE(model.domain.addElement(
            std::make_unique<Adapter>(1, ID{1}, std::vector{ID{0}}, Matrix{{10.0}},
                                      static_cast<int>(port), false, std::nullopt)));
        EXPECT_TRUE(errors.contains(each.message)) << errors.text();
        EXPECT_TRUE(errors.contains("Adapter::update() - failed to setup connection"));
        // Waits for the thread; its result does not matter, since the element has refused the
        // connection.
        driven.get();
    }
}

/// A two-node actuator in the plane from (0, 0) to (3, 4) with EA 100, driven to `target`.
template <class ActuatorClass>
struct ActuatorModel {
    Domain domain;
    Controller controller;
    // Declared after the controller, so it is destroyed first and waits for the thread that writes
    // to the controller.
    std::future<bool> driven;
    ActuatorClass* element = nullptr;

    ActuatorModel(double x, double y, std::vector<Vector> commands, ID sizes = serverSizes(1, 3)) {
        domain.addNode(std::make_unique<Node>(1, 2, 0.0, 0.0));
        domain.addNode(std::make_unique<Node>(2, 2, x, y));
        const unsigned port = freePort();
        // The thread keeps a pointer to this object, which must therefore stay where it was built.
        // The commands and sizes are copied, as the constructor's arguments may be gone before the
        // thread is.
        driven = std::async(std::launch::async, [this, port, sizes, commands] {
            return controller.run(port, sizes, commands);
        });
        ActuatorElement::Parameters parameters{2, 100.0, static_cast<int>(port), false, 0.0};
        auto owned = std::make_unique<ActuatorClass>(1, 1, 2, parameters);
        element = owned.get();
        // A refused element has been destroyed, so the pointer is cleared; tests check it before
        // use.
        if (!domain.addElement(std::move(owned)))
            element = nullptr;
    }
};

TEST(Actuator, IsAnAxialSpringBetweenTheModelAndTheTarget) {
    ActuatorModel<Actuator> model(3, 4, {Vector{3, 0.004, 0}, Vector{10, 0, 0}, Vector{99, 0, 0}});
    ASSERT_NE(model.element, nullptr);
    // The length is 5, so the axial stiffness is 100 / 5 = 20, along the direction (0.6, 0.8).
    // This gives 20 · 0.36 = 7.2, 20 · 0.48 = 9.6 and 20 · 0.64 = 12.8.
    const Matrix& K = model.element->getTangentStiff();
    EXPECT_DOUBLE_EQ(K(0, 0), 7.2);
    EXPECT_DOUBLE_EQ(K(0, 1), 9.6);
    EXPECT_DOUBLE_EQ(K(0, 2), -7.2);
    EXPECT_DOUBLE_EQ(K(1, 1), 12.8);

    // The displacement lies along the axis and lengthens it by 0.005. Against the target 0.004 the
    // force is 20 · 0.001 = 0.02, with components 0.012 and 0.016, opposite at the two nodes.
    model.domain.getNode(2)->setTrialDisp(Vector{0.003, 0.004});
    model.element->update();
    model.domain.setCurrentTime(1.0);
    const Vector& force = model.element->getResistingForce();
    const double expected[] = {-0.012, -0.016, 0.012, 0.016};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(force(i), expected[i], 1e-15);
    // The controller's 10 of the next step reads what this one measured.
    model.domain.setCurrentTime(2.0);
    EXPECT_THROW(model.element->getResistingForce(), CommandAbandoned);
    EXPECT_TRUE(model.driven.get());
    ASSERT_EQ(model.controller.replies.size(), 1u);
    EXPECT_NEAR(model.controller.replies[0](0), 0.005, 1e-15);
    EXPECT_NEAR(model.controller.replies[0](1), -0.02, 1e-15);
}

TEST(ActuatorCorot, TurnsWithItsNodesAndStartsFromTheInitialStiffness) {
    // No commands are needed because time stays at 0, where nothing is exchanged and the target is
    // zero.
    ActuatorModel<ActuatorCorot> model(0, 2, {});
    ASSERT_NE(model.element, nullptr);
    const auto& R = model.element->rotation();
    // The first axis runs along the element, here global y, and the three form a right-handed set.
    EXPECT_EQ(R[0], (ActuatorElement::Vec3{0, 1, 0}));
    EXPECT_EQ(R[1], (ActuatorElement::Vec3{0, 0, 1}));
    EXPECT_EQ(R[2], (ActuatorElement::Vec3{1, 0, 0}));
    // Copied, not referenced, so that the comparison below cannot be between one matrix and
    // itself. Without axial force the tangent has no geometric part, which leaves 100 / 2 = 50
    // along y and 0 across.
    const Matrix tangent = model.element->getTangentStiff();
    const Matrix& initial = model.element->getInitialStiff();
    EXPECT_DOUBLE_EQ(tangent(1, 1), 50.0);
    EXPECT_DOUBLE_EQ(tangent(0, 0), 0.0);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_DOUBLE_EQ(tangent(i, j), initial(i, j));

    // Turned a quarter about node 1, the chord keeps its length and the force is zero.
    model.domain.getNode(2)->setTrialDisp(Vector{-2.0, -2.0});
    model.element->update();
    const Vector& force = model.element->getResistingForce();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(force(i), 0.0, 1e-12);
    model.driven.get();
}

TEST(Actuator, RefusesSizesAboveOneAndUnsupportedNodes) {
    ErrorCapture errors;
    // Entry 8 asks for two measured forces, but an actuator has one axial DOF.
    ActuatorModel<Actuator> wide(3, 4, {}, ID{1, 0, 0, 0, 0, 1, 0, 0, 2, 0, 3});
    EXPECT_EQ(wide.element, nullptr);
    EXPECT_TRUE(errors.contains("Actuator::setupConnection() - wrong data sizes > 1 received"));
    wide.driven.get();

    Domain domain;
    domain.addNode(std::make_unique<Node>(1, 6, 0.0, 0.0));
    domain.addNode(std::make_unique<Node>(2, 6, 1.0, 0.0));
    // Refused for its nodes in setDomain, so no controller is started for it.
    EXPECT_FALSE(domain.addElement(
        std::make_unique<Actuator>(1, 1, 2, ActuatorElement::Parameters{2, 1.0, 0, false, 0.0})));
    EXPECT_TRUE(
        errors.contains("Actuator::setDomain() - can not handle 6 dofs at nodes in 2 d problem"));
}

TEST(GenericCopy, AnswersWithItsSourceAlsoWhenReceivedAndRefusesToCopyItself) {
    Peer channel = Peer::listening();
    SpringServer server;
    auto served = std::async(std::launch::async, [&] { server.serve(channel); });
    {
        Domain domain;
        domain.addNode(std::make_unique<Node>(1, 1, 0.0));
        domain.addNode(std::make_unique<Node>(2, 1, 5.0));
        GenericClient::Parameters parameters;
        parameters.port = static_cast<int>(channel.port());
        ASSERT_TRUE(domain.addElement(
            std::make_unique<GenericClient>(1, ID{1}, std::vector{ID{0}}, parameters)));
        // The copy sits on node 2 and names element 1 as its source, which must already be in the
        // domain.
        auto owned = std::make_unique<GenericCopy>(2, ID{2}, 1);
        GenericCopy& copy = *owned;
        ASSERT_TRUE(domain.addElement(std::move(owned)));
        domain.getNode(1)->setTrialDisp(Vector{0.1});
        domain.getElement(1)->update();
        EXPECT_DOUBLE_EQ(copy.getResistingForce()(0), k * 0.1);
        EXPECT_DOUBLE_EQ(copy.getMass()(0, 0), 1.0);
        domain.getNode(2)->setTrialAccel(Vector{2.0});
        // The source's force of 25 plus the copied mass 1 times the acceleration 2 of the copy's
        // own node: 27.
        EXPECT_DOUBLE_EQ(copy.getResistingForceIncInertia()(0), k * 0.1 + 2.0 + 0 * k);

        // Received in place of the original, the copy answers with the same source.
        auto restored = roundTrip<Element>(copy);
        ASSERT_TRUE(restored);
        // Kept by value because the reference to the copy is not used again after its removal. The
        // removal comes first since the restored element has the same tag.
        const Vector force = copy.getResistingForceIncInertia();
        ASSERT_TRUE(domain.removeElement(2));
        ASSERT_TRUE(domain.addElement(std::move(restored)));
        Element& received = *domain.getElement(2);
        EXPECT_EQ(received.getExternalNodes(), ID{2});
        EXPECT_EQ(Vector(received.getResistingForceIncInertia()), force);
        // Moving the source changes the restored copy's answer to 250 · 0.3 = 75, so it follows
        // the live element and not a stored force.
        domain.getNode(1)->setTrialDisp(Vector{0.3});
        domain.getElement(1)->update();
        EXPECT_DOUBLE_EQ(received.getResistingForce()(0), k * 0.3);

        ErrorCapture errors;
        EXPECT_FALSE(domain.addElement(std::make_unique<GenericCopy>(3, ID{2}, 3)));
        EXPECT_TRUE(errors.contains("cannot be the source of its own copy"));
        // The copy has two nodes where its source has one, so the source's vectors would not fit
        // it.
        EXPECT_FALSE(domain.addElement(std::make_unique<GenericCopy>(4, ID{1, 2}, 1)));
        EXPECT_TRUE(errors.contains("number of external nodes of copy do not agree with source"));
    }
    // The domain and its client are gone by now, so the server has had its 99 and the wait ends.
    served.get();
}

} // namespace

} // namespace velmora
