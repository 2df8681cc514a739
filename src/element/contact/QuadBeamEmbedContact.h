#pragma once

#include "element/FixedNodeElement.h"
#include "element/contact/Hermite.h"

namespace velmora {

/// A plane beam that runs through a four-node quadrilateral of a solid, tied to it by penalty
/// springs with Coulomb friction at one point: the middle of the chord between the crossings of
/// the beam's line with the quadrilateral's edges. That point is fixed when the domain is set, in
/// the natural coordinates of the quadrilateral and as a parameter along the beam. The gap along
/// the beam's normal is negative in contact; only contact counts. The springs act per unit area of
/// the beam's circumference over the embedded length.
///
/// The nodes are the quadrilateral's four corners (two translations each), anticlockwise from
/// natural coordinates (-1, -1), and the beam's two nodes (two translations and a rotation).
class QuadBeamEmbedContact final : public FixedNodeElement {
public:
    static constexpr int classTag = 500;
    static constexpr int numNodes = 6;

    struct Parameters {
        std::array<int, numNodes> nodes{}; ///< Qnd1 to Qnd4, Bnd1, Bnd2
        double radius = 0;
        double fricCoeff = 0;
        double normalPenalty = 0, tangentialPenalty = 0;
    };

    QuadBeamEmbedContact() : FixedNodeElement(0, classTag, std::array<int, numNodes>{}) {}
    QuadBeamEmbedContact(int tag, const Parameters& parameters)
        : FixedNodeElement(tag, classTag, parameters.nodes), parameters(parameters) {}

    const char* getClassType() const override { return "QuadBeamEmbedContact"; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Vector& getResistingForce() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer&, int, float, Words) override { return 0; }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer& io) override;

private:
    static constexpr int numDOF = 14;
    static constexpr int numCorners = 4;
    enum ResponseID { BeamForce = 1, SolidForce, Force, Stress };

    /// What a commit keeps.
    struct Committed {
        Vec3 xBeam, xSolid; ///< the two material points at the contact
        Vec3 t1, t2;        ///< beam tangents at the beam nodes
        double tangentForce = 0;
        std::array<double, numDOF> displacement{};

        auto fields() { return std::tie(xBeam, xSolid, t1, t2, tangentForce, displacement); }
    };
    /// What an update finds from the committed state.
    struct Trial {
        Vec3 xBeam, xSolid, t1, t2;
        double gap = 0;
        double normalForce = 0, tangentForce = 0;
        double tangentSign = 0; ///< of the trial tangential force
        bool contactOn = true;
        bool sticking = true;
        /// The embedded length times the circumference.
        double weight = 0;

        auto fields() {
            return std::tie(xBeam, xSolid, t1, t2, gap, normalForce, tangentForce, tangentSign,
                            contactOn, sticking, weight);
        }
    };
    /// The interpolation at the contact point.
    struct Shape {
        Hermite beam;                      ///< along the beam
        std::array<double, numCorners> Nq; ///< over the quadrilateral
    };

    int connect() override;
    bool hasMass() const override { return false; }

    /// Finds the crossings of the undeformed beam's line with the edges, and the contact point.
    void locateInQuad();
    /// The functions at natural coordinates and a beam parameter, which should lie in range.
    Shape shapeAt(const Vec3& natural, double beamParameter) const;
    /// The undeformed state.
    void start();
    /// The normal and tangent of the committed beam at the contact, and the gradients.
    void updateBeamFrame();
    /// The length of the beam between the crossings, for the trial positions and tangents.
    double embeddedLength(const Vec3& xB1, const Vec3& xB2) const;
    /// The trial position of a node.
    Vec3 position(int index) const;
    /// A beam node's position under the committed displacements.
    Vec3 committedBeamPosition(int beamNode) const;
    double displacement(int dof) const;

    Parameters parameters;
    std::array<Vec3, numNodes> X; ///< undeformed coordinates
    double L = 0;
    bool crossingFound = false;
    std::array<double, 2> crossingParams{};
    Vec3 naturalCoords;
    double beamParam = 0;

    Shape shape;
    Vec3 tangent, normal;
    Vector Bn = Vector(numDOF), Bs = Vector(numDOF);

    Committed committed;
    Trial trial;
    /// True once the state comes from a commit or a record, and not from the coordinates.
    bool hasHistory = false;
};

} // namespace velmora
