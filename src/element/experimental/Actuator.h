#pragma once

#include "element/experimental/ExperimentalElement.h"
#include "element/experimental/ExperimentalProtocol.h"

#include <array>

namespace velmora {

/// A hydraulic actuator between two nodes, driven by an outside controller: an axial spring of
/// stiffness EA/L between the model's axial deformation db and the target that the controller
/// sends, q = EA/L (db - target). It is the server of the experimental-control protocol with one
/// basic DOF, and sends back db and -q. Forces and stiffness act on the first ndm DOFs of each
/// node; rotations take none. A lumped mass rho L / 2 sits at each node.
class ActuatorElement : public ExperimentalElement {
public:
    using Vec3 = std::array<double, 3>;
    using Mat3 = std::array<Vec3, 3>;

    struct Parameters {
        int ndm = 0;
        double EA = 0;
        int port = 0;
        bool addRayleigh = false;
        double rho = 0;
    };

    int update() override;

    const Matrix& getTangentStiff() const override { return stiffness(false); }
    const Matrix& getInitialStiff() const override { return stiffness(true); }
    const Matrix& getDamp() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;
    int addInertiaLoadToUnbalance(const Vector& accel) override;
    bool takesRayleighDamping() const override { return given.addRayleigh; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

    double length() const { return L; }

protected:
    ActuatorElement(int tag, int classTag, const char* className, int iNode, int jNode,
                    const Parameters& parameters);

    /// Measures the element from the nodes' offset, of length L.
    virtual void setGeometry(const Vec3& dx) = 0;
    /// The axial deformation for the nodes' relative displacement.
    virtual double deformation(const Vec3& du) = 0;
    /// The global force at the second node per unit basic force.
    virtual Vec3 forceDirection() const = 0;
    /// The ndm x ndm block of the global stiffness between the translations of one node, for the
    /// basic force q.
    virtual Mat3 stiffnessBlock(bool initial, double q) const = 0;
    /// What the line of EA and L prints after L.
    virtual void printLengths(VLM_Stream&) const {}

    int connect() override;
    bool hasMass() const override { return L != 0 && given.rho != 0; }
    void reportMissingNode(int index, int nodeTag) const override;
    const char* revertRefusal() const override { return "is connected to an external process."; }

    double basicForce() const { return (db - server.ctrlDisp(0)) * given.EA / L; }

    Parameters given;
    double L = 0;

private:
    enum ResponseID { GlobalForce = 2, LocalForce, BasicForce, CtrlDisp, DaqDisp };

    const Matrix& stiffness(bool initial) const;

    mutable ExperimentalServer server;
    double db = 0;
    mutable double q = 0;
};

/// The actuator along the line of its nodes as they were first placed.
class Actuator final : public ActuatorElement {
public:
    static constexpr int classTag = 88;

    Actuator(int tag, int iNode, int jNode, const Parameters& parameters)
        : ActuatorElement(tag, classTag, "Actuator", iNode, jNode, parameters) {}

    const char* getClassType() const override { return "Actuator"; }

private:
    void setGeometry(const Vec3& dx) override;
    double deformation(const Vec3& du) override;
    Vec3 forceDirection() const override { return cosines; }
    Mat3 stiffnessBlock(bool initial, double q) const override;

    Vec3 cosines{};
};

/// The actuator along the line of its nodes as they move: in a corotational frame whose x axis
/// is the initial line, the deformed chord d21 has length Ln and db = Ln - L.
class ActuatorCorot final : public ActuatorElement {
public:
    static constexpr int classTag = 87;

    ActuatorCorot(int tag, int iNode, int jNode, const Parameters& parameters)
        : ActuatorElement(tag, classTag, "ActuatorCorot", iNode, jNode, parameters) {}

    const char* getClassType() const override { return "ActuatorCorot"; }
    /// Its rows are the local axes.
    const Mat3& rotation() const { return R; }

private:
    void setGeometry(const Vec3& dx) override;
    double deformation(const Vec3& du) override;
    Vec3 forceDirection() const override;
    Mat3 stiffnessBlock(bool initial, double q) const override;
    void printLengths(VLM_Stream& out) const override;

    double Ln = 0;
    Vec3 d21{};
    Mat3 R{};
};

} // namespace velmora
