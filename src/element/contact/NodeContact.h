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

    const char* name() const {
        return dimension == 2 ? "ZeroLengthContact2D" : "ZeroLengthContact3D";
    }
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
class ZeroLengthContact3D final : public NodeContact {
public:
    static constexpr int classTag = 23;

    /// The outward normal of the surface. The cylinder's axis is parallel to z.
    enum Direction { Cylinder, X, Y, Z };

    ZeroLengthContact3D() : NodeContact(0, classTag, 3, {}, {}) {}
    /// `origin` is a point of the cylinder's axis.
    ZeroLengthContact3D(int tag, std::array<int, 2> nodes, const Friction& friction, int direction,
                        const Vec3& origin);

    int transfer(Transfer& io) override;

private:
    std::optional<Surface> checkContact(const Vec3& separation) const override;
    std::optional<Surface> cylinder(const Vec3& separation) const;
    std::span<const NodeState> reportedStates() const override { return {}; }
    bool hasValidDirection() const { return direction >= Cylinder && direction <= Z; }

    int direction = Cylinder;
    Vec3 origin;
};

} // namespace velmora
