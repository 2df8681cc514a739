#pragma once

#include "element/FixedNodeElement.h"
#include "element/contact/ContactPoint.h"
#include "material/nd/contact/ContactMaterial.h"

#include <optional>

namespace velmora {

struct MemberKey;

/// A slave node on a master surface, kept from penetrating it by a Lagrange multiplier, with
/// friction from a contact material, or without friction where there is no material. The nodes are
/// the masters, the slave and a multiplier node, whose first DOF is the normal force, compression
/// positive. The gap is positive when open.
///
/// Contact is made and broken only at a commit, so within a step the constraints stay the same.
class MultiplierContact : public FixedNodeElement {
public:
    struct Tolerances {
        double tolGap = 0;   ///< contact closes under this gap
        double tolForce = 0; ///< it opens once the tensile strength is exceeded by this
    };

    int update() override;
    int commitState() override;
    int revertToLastCommit() override { return material ? material->revertToLastCommit() : 0; }
    int revertToStart() override;
    /// The law's slip is a history that the element follows no sensitivity of: the law says so.
    int commitSensitivity(int gradIndex, int numGrads) override {
        return material ? material->commitSensitivity(Vector(), gradIndex, numGrads) : 0;
    }

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Vector& getResistingForce() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    int displaySelf(Renderer&, int, float, Words) override { return 0; }
    void Print(VLM_Stream& out, int flag) override;

protected:
    /// What is the same for all elements of a class.
    struct Kind {
        int classTag;
        const char* name;
        int dimension;
        const char* materialType;
        bool startsClosed;
        /// The diagonal entry of the multiplier's row while the contact is closed.
        double multiplierDiagonal;
        /// True when the contact opens once the multiplier passes the material's tensile strength
        /// by the force tolerance; false when it opens once it passes the tolerance alone.
        bool releaseBeyondStrength = true;
    };

    /// The slave against the surface, to first order about the committed projection.
    struct Kinematics {
        Vec3 normal;
        /// The directions along which the material's slips are measured.
        std::array<Vec3, 2> slipDirections;
        double gap = 0;
        Vec3 slip; ///< since the last commit
        /// How the gap and the slips vary with each DOF before the multiplier's.
        Vector gapGradient;
        std::array<Vector, 2> slipGradients;
    };

    MultiplierContact(int tag, const Kind& kind, std::span<const int> nodeTags)
        : FixedNodeElement(tag, kind.classTag, nodeTags), startsClosed(kind.startsClosed),
          traits(kind) {}
    MultiplierContact(int tag, const Kind& kind, std::span<const int> nodeTags,
                      const NDMaterial& original, const Tolerances& tolerances);
    /// Frictionless, without a material.
    MultiplierContact(int tag, const Kind& kind, std::span<const int> nodeTags,
                      const Tolerances& tolerances)
        : FixedNodeElement(tag, kind.classTag, nodeTags), tolerances(tolerances),
          startsClosed(kind.startsClosed), traits(kind), flags{.constraintOn = kind.startsClosed} {}

    /// Checks the DOFs of the nodes; negative, after a message, when they do not fit.
    virtual int checkNodes() const;
    /// Checks that the nodes have these numbers of DOFs, in order.
    int checkNodeDOFs(std::initializer_list<int> counts) const;
    /// Checks the undeformed surface and gives its length or area; none when it is degenerate.
    virtual std::optional<double> measureSurface() = 0;
    /// Puts the projection where it is in the undeformed state; negative when it cannot be found.
    virtual int startProjection() = 0;
    /// Brings `kinematics` up to the nodes' trial displacements.
    virtual void measure() = 0;
    /// Makes the trial projection the committed one and tells whether it lies on the surface; none
    /// when it cannot be found.
    virtual std::optional<bool> commitProjection() = 0;
    /// The residual of the multiplier's row while the contact is open, which drives it to zero.
    virtual double openResidual() const { return lambda; }
    /// After a record was received: rebuilds what the committed projection determines.
    virtual int resumeProjection() { return 0; }

    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }
    bool isClosed() const { return flags.constraintOn; }
    bool isReleasing() const { return flags.releasePending; }
    void setStartsClosed(bool closed) { startsClosed = flags.constraintOn = closed; }
    /// Opens the contact of a slave whose projection lies off the surface.
    void closedOnlyIfInside(bool inside) { flags.constraintOn = flags.constraintOn && inside; }
    /// Whether a natural coordinate lies on the surface, its edges included in spite of round-off.
    static bool isWithinSurface(double xi) { return std::abs(xi) <= 1 + 1e-12; }
    Vec3 coordinates(int index) const;
    Vec3 position(int index) const;
    /// The slave, against the point of the surface where the masters have these shape functions.
    ContactPoint pointAt(std::span<const double> shapeFunctions) const;
    /// Makes the gradients those of the normal and the slip directions moving with `point`.
    void useGradientsOf(const ContactPoint& point);
    /// Sizes the gradients for the element's DOFs.
    void sizeGradients();
    /// The multiplier of the last update.
    double multiplier() const { return lambda; }
    /// A response of `count` values.
    std::unique_ptr<Response> sizedResponse(int responseID, int count);
    /// Reports that two master nodes, counted from 1, are too close together.
    void reportCoincident(int first, int second) const;

    RecordFailure failure(const Transfer& io) const override;
    /// What follows the first record: the nodes, the material, and a record of the state that ends
    /// with the committed `projection`.
    int transferRest(Transfer& io, const MemberKey& key, std::span<double> projection);
    /// The same for an element without a material.
    int transferRest(Transfer& io, std::span<double> projection);

    Tolerances tolerances;
    /// Whether the contact is closed in the undeformed state, and again after a revert to start.
    bool startsClosed;
    std::unique_ptr<ContactMaterial> material;
    Kinematics kinematics;

private:
    enum ResponseID { Force = 1, FrictionForce, ForceScalars };

    struct Flags {
        bool constraintOn = false;
        /// The last commit broke the contact, and the material has yet to feel that.
        bool releasePending = false;
    };

    int connect() override;
    int multiplierDOF() const { return getNumDOF() - traits.dimension; }
    Vec3 frictionForce() const;
    int transferState(Transfer& io, std::span<double> projection);

    const Kind& traits;
    Flags flags;
    double lambda = 0;
    bool releaseRequested = false;
    /// True once the projection comes from a commit or a record, and not from the coordinates.
    bool hasHistory = false;
};

} // namespace velmora
