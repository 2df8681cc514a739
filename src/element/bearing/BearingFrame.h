#pragma once

#include "core/channel/Transfer.h"
#include "core/numeric/Vec3.h"
#include "domain/response/Response.h"
#include "element/FixedNodeElement.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <array>
#include <span>
#include <tuple>

namespace velmora {

class ElementOutput;

/// Two nodes joined by a bearing whose behaviour is given in basic quantities: in space the
/// axial deformation, the shears along local y and z, the torsion and the rotations about local y
/// and z; in the plane the axial deformation, the shear and the rotation.
///
/// The shear acts at `shearDistI` times the length from node I, so that the end rotations deform
/// it too. The axial force, positive in tension, adds moments about the ends that grow with the
/// drift and the rotations (P-Delta), half of them at each end. Uniaxial materials carry the basic
/// quantities that the class's own law leaves: in space the axial one, the torsion and the two
/// rotations, in the plane the axial one and the rotation; a class without them gives all six.
/// Half the mass is lumped at the translations of each node.
///
/// A bearing class adds its law for the other basic quantities, its state, its members beyond
/// the materials, its records and its messages, which carry its own class name. The law starts
/// every update from the committed state, so that neither an abandoned iterate nor a revert leaves
/// a trace.
class BearingFrame : public FixedNodeElement {
public:
    /// The choices in which bearing classes differ, as data.
    struct Variant {
        /// How `setDomain` completes the orientation and words its messages.
        enum class SetUp {
            Warning, ///< warns of a local x given for nodes that lie apart
            Silent,  ///< does not, and ends no message with a period
            Sliding, ///< warns, and gives its reasons after the tag on the same line
            Lined,   ///< warns, and gives its reasons on lines of their own, without periods
        };
        /// Where the moments of the axial force on the drift stand.
        enum class PDelta {
            Halves,  ///< half at each end
            AtNodeI, ///< at node I, carried to node J over (1 - `shearDistI`) times the length
            AtNodeJ, ///< at node J, carried to node I over `shearDistI` times the length
        };
        /// How the bearing is drawn.
        enum class Drawing {
            Line,      ///< from node to node
            BendAtSum, ///< two segments through node I moved by both nodes' displacements
            BendWithJ, ///< two segments through node I moved rigidly with node J
            None,      ///< not drawn
        };

        const char* className;
        int dimension; ///< 2, nodes of 3 DOFs; 3, nodes of 6
        SetUp setUp = SetUp::Warning;
        bool pDeltaInTangent = true; ///< the force has the P-Delta moments in any case
        PDelta pDelta = PDelta::Halves;
        Drawing drawing = Drawing::Line;
        /// The words of the element command that give the local axes, named when the nodes
        /// coincide and none were given.
        const char* orientationWords = "-orient";
    };

    /// The frame's words of the element command.
    struct Geometry {
        std::array<int, 2> nodes{};
        Vector x;                ///< local x, or empty to run from node I to node J
        Vector y;                ///< in the local x-y plane, or empty; the plane takes x turned
        double shearDistI = 0.5; ///< as a fraction of the length
        int addRayleigh = 0;     ///< only 1 switches Rayleigh damping on
        double mass = 0;
    };

    const char* getClassType() const override { return variant.className; }
    int getNumDOF() const override { return 2 * nodalDOF(); }

    int setDomain(Domain* domain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;

protected:
    /// The first response id that a class may use for its own.
    static constexpr int firstLawResponse = 6;

    /// The materials are copied; each must be given. The class completes the construction with
    /// `start`.
    BearingFrame(int tag, int classTag, const Variant& variant, Geometry geometry,
                 std::span<const UniaxialMaterial* const> materials);
    /// A blank element for a record to be received into.
    BearingFrame(int classTag, const Variant& variant);

    /// The height that decides whether the nodes give the local x axis, from their distance.
    virtual double orientationHeight(double nodeDistance) { return nodeDistance; }

    /// Sets the initial basic stiffness and returns the element to its virgin state.
    void start();

    /// Sets `uLocal`, `ub` and `ubRate` from the trial motion of the nodes.
    void computeDeformations();
    /// Sets the shears of `qb` and `kb`, along local y and, in space, z, from a law's force and
    /// tangent.
    template <std::size_t N>
    void showShear(const std::array<double, N>& force,
                   const std::array<std::array<double, N>, N>& tangent) {
        for (std::size_t i = 0; i < N; ++i) {
            const int row = 1 + static_cast<int>(i);
            qb(row) = force[i];
            for (std::size_t j = 0; j < N; ++j)
                kb(row, 1 + static_cast<int>(j)) = tangent[i][j];
        }
    }
    /// The "kb" response of a law of the shears: the shear block of `kb`, one entry in the plane
    /// and four, by rows, in space.
    std::unique_ptr<Response> shearStiffnessResponse(ElementOutput& description, int responseID);
    int getShearStiffness(Information& info) const;

    /// Sets the trial deformation of a material and takes its force and tangent into `qb` and
    /// `kb`.
    int driveMaterial(int material);
    int driveMaterial(int material, double deformation, double rate);
    /// True once the nodes are found and the axes set.
    bool hasAxes() const { return localToBasic.noRows() > 0; }

    /// Sets the entries of `qb` and `kb` that no material gives, from `ub` and `ubRate`. A negative
    /// result fails the update.
    virtual int updateLaw() = 0;
    virtual void commitLaw() {}
    /// Makes the law's trial state its committed one, `qb` and `kb` included.
    virtual void revertLaw() {}
    virtual void startLaw() {}
    /// Writes the law's entries of the initial basic stiffness.
    virtual void setInitialLawStiffness(Matrix& stiffness) const = 0;

    /// A response of the class's own, or null.
    virtual std::unique_ptr<Response> setLawResponse(std::string_view, ElementOutput&) {
        return nullptr;
    }
    virtual int getLawResponse(int, Information&) { return -1; }
    /// The response of a member other than the materials, such as a friction model, that the
    /// words name, or null.
    virtual std::unique_ptr<Response> setMemberResponse(Words, VLM_Stream&) { return nullptr; }

    int dimension() const { return variant.dimension; }
    bool lined() const { return variant.setUp == Variant::SetUp::Lined; }
    int nodalDOF() const { return variant.dimension == 3 ? 6 : 3; }
    int numBasic() const { return nodalDOF(); }
    int numMaterials() const { return static_cast<int>(materials.size()); }
    /// The basic quantity of a material: in space P, T, My, Mz; in the plane P, Mz.
    int basicOf(int material) const;

    /// The storage of `getResistingForce`, filled.
    Vector& resistingForce() const;

    /// The first lines of a printout: tag, type and nodes.
    void printHead(VLM_Stream& out) const;
    /// "  Material ux: ... rz: ...", on one line.
    void printMaterials(VLM_Stream& out) const;
    void printGeometry(VLM_Stream& out) const;
    void printForce(VLM_Stream& out) const;

    /// Sends or receives the element. Its first record holds the tag, the fields of `law`, the
    /// frame's shear distance, Rayleigh switch and mass, the fields of `iteration`, the sizes of
    /// the orientation vectors, the Rayleigh factors, and then the fields of `state`, the law's
    /// committed state. The trial basic quantities follow, so that a received element carries
    /// on where the sent one stood.
    template <class Law, class Iteration, class State>
    int transferBearing(Transfer& io, Law&& law, Iteration&& iteration, State&& state) {
        std::array<int, 2> sizes{x.Size(), y.Size()};
        if (io.vector(getDbTag(), tagField(), law, shearDistI, addRayleigh, mass, iteration, sizes,
                      rayleigh, state, ub, qb, kb, io.ensureDbTag(secondDbTag)) < 0)
            return failedRecord(io);
        return transferRest(io, sizes);
    }

    /// Reports a record that could not be sent or received.
    int failedRecord(const Transfer& io) const;
    /// The records after the first: the nodes, the materials and the orientation vectors, whose
    /// sizes the first record gave.
    int transferRest(Transfer& io, const std::array<int, 2>& sizes);

    const Variant& variant;
    std::vector<std::unique_ptr<UniaxialMaterial>> materials;
    Vector x, y;
    double shearDistI = 0.5;
    int addRayleigh = 0;
    double mass = 0;
    double length = 0;
    bool warnOrientation = false;

    Vector ub, ubRate, qb;
    Matrix kb, kbInitial;
    Vector uLocal;
    Matrix globalToLocal, localToBasic;
    /// For the records that would otherwise share a size and a database tag.
    int secondDbTag = 0;

private:
    bool takesRayleighDamping() const override { return addRayleigh == 1; }
    bool hasMass() const override { return mass != 0; }
    bool hasOwnDampers() const override { return true; }
    /// Adds the damping tangents of the materials.
    Matrix& addOwnDampers(Matrix& damping) const override;

    int connect() override;
    void setInitialStiffness();
    /// Completes the orientation, as the messages of the class tell.
    int setUp(const Vec3& chord);
    void setTransformations();

    /// `localToBasic`ᵀ `qb`, with the P-Delta moments.
    const Vector& localForces() const;

    void setPDeltaHalves(int j, double armI, double armJ);
    /// The moments of one end, carried to the other over `arm`, and the torsion of the shears.
    void setPDeltaAtEnd(int at, int other, double arm);
    /// The end moments of the drift, a line from node I moved by both nodes, or rigidly with J.
    int drawBent(Renderer& renderer, int displayMode, float fact) const;

    /// The local end moments of a unit axial force, per unit local displacement.
    Matrix pDeltaLocal;
    /// The local torsions of unit shears along y and z, per unit local displacement; empty when
    /// the moments are halved.
    std::array<Matrix, 2> torsionLocal;
    /// `localToBasic` · `globalToLocal`, and `pDeltaLocal` and `torsionLocal` in global axes.
    Matrix basicToGlobal, pDeltaGlobal;
    std::array<Matrix, 2> torsionGlobal;
};

} // namespace velmora
