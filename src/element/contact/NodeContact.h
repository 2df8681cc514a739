#pragma once

#include "element/contact/PenaltyContact.h"

#include <optional>

namespace velmora {

/// Penalty contact between two nodes at one point. The first node is the slave: it rests on a
/// surface that moves with the second.
class NodeContact : public PenaltyContact {
public:
    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    void Print(VLM_Stream& out, int flag) override;

protected:
    struct Surface {
        Frame frame;
        double gap;
    };

    NodeContact(int tag, int classTag, int dimension, std::array<int, 2> nodes,
                const Friction& friction)
        : PenaltyContact(tag, classTag, nodes, friction), dimension(dimension) {}

    /// The surface, given the first node's position against the second; none where it has no
    /// normal.
    virtual std::optional<Surface> checkContact(const Vec3& separation) const = 0;
    /// A plane that the first node touches from the side of `outward`.
    static Surface plane(const Vec3& outward, const std::array<Vec3, 2>& tangents,
                         const Vec3& separation);

    virtual const char* name() const {
        return dimension == 2 ? "ZeroLengthContact2D" : "ZeroLengthContact3D";
    }
    /// The normal force at a trial gap, and its tangent; the linear penalty unless a subclass has
    /// a law with a history. Called at every trial, open or closed.
    virtual NormalResponse normalTrial(double gap) { return {friction.Kn * gap, friction.Kn}; }
    /// Sends or receives a record of these fields, and then the node tags.
    template <class... Fields>
    int transferRecords(Transfer& io, Fields&&... fields);

    NodeState trial, committed;

private:
    int connect() override;

    int dimension;
};

/// Node-to-node contact in the plane, across a line with a given outward normal.
class ZeroLengthContact2D final : public NodeContact {
public:
    static constexpr int classTag = 22;

    ZeroLengthContact2D() : NodeContact(0, classTag, 2, {}, {}) {}
    /// `outward` may have any length but zero.
    ZeroLengthContact2D(int tag, std::array<int, 2> nodes, const Friction& friction,
                        const Vec3& outward);

    int transfer(Transfer& io) override;

private:
    std::optional<Surface> checkContact(const Vec3& separation) const override;
    std::span<const NodeState> reportedStates() const override { return {&trial, 1}; }

    Vec3 normal;
};

/// Node-to-node contact in space, on a plane square to a global axis or inside a cylinder.
class ZeroLengthContact3D : public NodeContact {
public:
    static constexpr int classTag = 23;

    /// The outward normal of the surface. The cylinder's axis is parallel to z.
    enum Direction { Cylinder, X, Y, Z };

    ZeroLengthContact3D() : NodeContact(0, classTag, 3, {}, {}) {}
    /// `origin` is a point of the cylinder's axis.
    ZeroLengthContact3D(int tag, std::array<int, 2> nodes, const Friction& friction, int direction,
                        const Vec3& origin);

    int transfer(Transfer& io) override;

    static bool isDirection(int direction) { return direction >= Cylinder && direction <= Z; }

protected:
    std::optional<Surface> checkContact(const Vec3& separation) const override;

private:
    std::optional<Surface> cylinder(const Vec3& separation) const;
    std::span<const NodeState> reportedStates() const override { return {}; }
    bool hasValidDirection() const { return isDirection(direction); }

    int direction = Cylinder;
    Vec3 origin;
};

/// Pounding between two nodes in space: the contact surfaces of `ZeroLengthContact3D` with an
/// initial gap, and a bilinear impact law across them in place of the linear penalty. The law is
/// elastic with `Knormal` up to the yield penetration `Delta_y`, then follows `Kn2`, and unloads
/// elastically.
class ZeroLengthImpact3D final : public ZeroLengthContact3D {
public:
    struct Parameters {
        std::array<int, 2> nodes{};
        int direction = Cylinder;
        double initialGap = 0, frictionRatio = 0, Ktangent = 0, Knormal = 0, Kn2 = 0, Delta_y = 0;
        double cohesion = 0;
    };

    explicit ZeroLengthImpact3D(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "ZeroLengthImpact3D"; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    using Element::addLoad;
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return 0; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    /// Its state is not recorded: a save fails.
    int transfer(Transfer& io) override;

private:
    enum { Force = 1 };

    /// The penetration, force and tangent of the impact law.
    struct ImpactState {
        double gap = 0, force = 0, stiffness = 0;
    };

    const char* name() const override { return "ZeroLengthImpact3D"; }
    std::optional<Surface> checkContact(const Vec3& separation) const override;
    NormalResponse normalTrial(double gap) override;

    double initialGap, Knormal, Kn2, Delta_y;
    ImpactState impactTrial, impactCommitted;
};

} // namespace velmora
