#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/numeric/Vec3.h"

#include <optional>
#include <span>

namespace velmora {

class CrdTransf;

/// A beam in space between nodes A and B (three translations and three rotations each), as a
/// cylinder of `radius` about a cubic Hermite centre line, and a slave node S (three translations)
/// that may touch its surface. The nodal triads, whose first columns are the end tangents, follow
/// finite rotations; the contact triad follows the centre line and takes the twist between the
/// nodal triads in proportion to the contact's place along the beam.
///
/// The DOFs run uA, thetaA, uB, thetaB, uS. The slave is projected onto the centre line at a
/// commit. Between commits the gap and the two slips are linear in the DOFs about that projection,
/// with gradients -`Bn` and `Bs`; the slips are the contravariant components of the slave's motion
/// on the surface, in the surface metric.
class BeamCenterline3D {
public:
    /// The DOFs of the beam nodes' translations, then of their rotations.
    static constexpr std::array<int, 6> masterTranslations{0, 1, 2, 6, 7, 8};
    static constexpr std::array<int, 6> masterRotations{3, 4, 5, 9, 10, 11};

    static constexpr int numDOF = 15;
    /// Columns e1, e2, e3.
    using Triad = std::array<Vec3, 3>;
    /// The trial displacements of A and B (six each) and of S (three).
    struct Displacements {
        const Vector& A;
        const Vector& B;
        const Vector& S;
    };

    /// The local axes of an initialised transformation; none when it has none.
    static std::optional<Triad> axesOf(const CrdTransf& transformation);

    /// Takes the undeformed coordinates; false when A and B coincide.
    bool measure(const Vec3& A, const Vec3& B, const Vec3& S);
    /// Projects the slave of the undeformed state within `tolerance`, with both nodal triads the
    /// beam's local axes.
    void start(const Triad& axes, const Displacements& u, double tolerance);
    /// From the trial displacements: the positions and the gap, at the committed projection.
    void setTrial(const Displacements& u);
    /// The slips since the last commit of the last trial.
    std::array<double, 2> slip(const Displacements& u) const;
    /// Projects the slave anew from the last trial.
    void commit(const Displacements& u, double tolerance);
    /// After a record was received: the slave's position, the tangent and the surface frame.
    void resume();

    bool isInside() const { return xi > 0 && xi < 1; }
    /// The surface metric of the last projection.
    const Matrix& metric() const { return metricTensor; }

    double radius = 0;
    double gap = 0; ///< positive when open
    Vec3 normal;    ///< from the centre line to the slave at the last projection
    std::array<Vec3, 2> contravariant;
    Vector Bn = Vector(numDOF);
    std::array<Vector, 2> Bs{Vector(numDOF), Vector(numDOF)};

    /// What a record carries of the committed state.
    static constexpr int recordSize = 75;
    void save(std::span<double, recordSize> record) const;
    void load(std::span<const double, recordSize> record);

private:
    template <class Self, class Visit>
    static void visitRecord(Self& self, Visit visit);

    Vec3 slope(double at) const;
    Vec3 curvature(double at) const;
    void rotateEndTriads(const Displacements& u);
    double project(double start, double tolerance);
    void computeContactTriad();
    void computeContactFrame();
    void computeBVectors();
    /// The first-order end tangents under the rotations since the triads were last turned.
    std::pair<Vec3, Vec3> trialTangents(const Displacements& u) const;

    Vec3 XA, XB, XS;
    Vec3 xA, xB, xS;
    std::array<double, 6> dispA{}, dispB{};
    std::array<double, 3> dispS{};
    Triad QA{}, QB{}, Qc{};
    Vec3 tc;
    double L = 0;
    double xi = 0;
    double twist = 0;
    double offset1 = 0, offset2 = 0;
    std::array<double, 4> shapeValues{};
    Matrix metricTensor = Matrix(2, 2);
    /// The rotation of the contact triad per unit increment of each of the 12 beam DOFs.
    std::array<Vec3, 12> rotationMap{};
};

} // namespace velmora
