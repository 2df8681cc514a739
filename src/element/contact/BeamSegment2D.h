#pragma once

#include "core/Vector.h"
#include "element/contact/Hermite.h"

#include <span>

namespace velmora {

/// A plane beam segment whose surface lies at `radius` from a cubic Hermite centre line, and a
/// slave node that touches it. Node 1 and node 2 have two translations and a rotation; the slave
/// has two translations. Its DOFs run: node 1, node 2, slave.
///
/// The slave is projected onto the centre line at a commit. Between commits the gap and the slip
/// are linear in the DOFs about that projection: `Bn` and `Bs` are their gradients. Lengths along
/// the segment are in units of its length, so that the slip is a length and its force a force.
class BeamSegment2D {
public:
    static constexpr int numDOF = 8;

    /// The rotations of the two beam nodes, to turn the end tangents.
    using EndRotations = std::array<double, 2>;

    /// Takes the undeformed coordinates; false when the beam nodes coincide.
    bool measure(const Vec3& node1, const Vec3& node2, const Vec3& slave);
    double length() const { return L; }

    /// Projects the slave of the undeformed state within `tolerance`, with straight end tangents.
    void start(const EndRotations& rotations, double tolerance);
    /// The trial positions, from which `gap` and `slip` follow.
    void setTrial(const Vec3& node1, const Vec3& node2, const Vec3& slave,
                  const EndRotations& rotations);
    /// Projects the slave anew from the last trial; true when it lies within the segment.
    bool commit(const EndRotations& rotations, double tolerance);
    /// After a record was received: the frame and gradients of the received projection.
    void resume();

    bool isInside() const { return xi > 0 && xi < 1; }

    double radius = 0;
    double gap = 0;  ///< positive when open
    double slip = 0; ///< since the last commit
    Vec3 normal;     ///< from the centre line to the slave
    Vec3 tangent;    ///< along which the slip is measured
    Vector Bn = Vector(numDOF), Bs = Vector(numDOF);

    /// What a record carries of the committed state.
    static constexpr int recordSize = 16;
    void save(std::span<double, recordSize> record) const;
    void load(std::span<const double, recordSize> record);

private:
    template <class Self>
    static auto recordFields(Self& self) {
        return std::array{&self.xi,    &self.L,     &self.t1[0],       &self.t1[1],
                          &self.t2[0], &self.t2[1], &self.previous[0], &self.previous[1],
                          &self.x1[0], &self.x1[1], &self.x2[0],       &self.x2[1],
                          &self.xs[0], &self.xs[1], &self.normal[0],   &self.normal[1]};
    }
    /// Turns the end tangents by the rotations since they were last turned.
    void rotateEndTangents(const EndRotations& rotations);
    /// The parameter of the centre-line point nearest the slave, by Newton's method from `start`.
    double project(double start, double tolerance);
    /// `tangent`, `rho`, `Bn` and `Bs` at the projection.
    void computeFrame();
    /// The end tangents turned by the rotations since the last commit.
    std::pair<Vec3, Vec3> trialTangents(const EndRotations& rotations) const;

    Vec3 X1, X2, Xs; ///< undeformed
    Vec3 x1, x2, xs; ///< of the last trial
    Vec3 t1, t2;     ///< end tangents, turned at each projection
    EndRotations previous{};
    double L = 0;
    double xi = 0;
    double rho = 0; ///< the slave's offset from the centre line, along its normal
    Hermite shape = Hermite::at(0);
};

} // namespace velmora
