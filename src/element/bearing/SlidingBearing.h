#pragma once

#include "element/bearing/BearingFrame.h"
#include "element/friction/FrictionModel.h"

namespace velmora {

/// A friction slider: an elastic spring of stiffness `stiffness`[k] in each of `count` (1 or 2)
/// shear directions, in series with a slip surface of strength `strength`, on which the two
/// forces share one circle. The trial force, measured from the committed slip, is returned
/// radially onto the circle when it exceeds it; the tangent is then that of the circle.
struct SliderReturn {
    std::array<double, 2> force{}, slip{};
    std::array<std::array<double, 2>, 2> tangent{};
    bool slides = false;

    static SliderReturn of(int count, const std::array<double, 2>& deformation,
                           const std::array<double, 2>& committedSlip,
                           const std::array<double, 2>& stiffness, double strength);
};

/// A bearing whose shears pass through a friction slider: an elastic spring in series with a slip
/// surface whose strength is the friction force of the bearing's friction model, under the normal
/// force and the sliding speed; in space the two shears share one circle of slip. A spring in
/// parallel may act on the whole shear deformation. The bearing carries compression only: when
/// its axial material gives no compression, all basic forces are zero.
///
/// The normal force is the compression less the moments of the shears over the rotations of one
/// end, with what a curved surface adds; since it depends on the shear forces, they are found by
/// passes until their change falls below `tol`. Every update starts from the committed slip and
/// shear forces, so that neither an abandoned iterate nor a revert leaves a trace.
///
/// Classes give the speed, the axial deformation, the normal force of the curvature and the
/// springs of each direction under a normal force.
class SlidingBearing : public BearingFrame {
public:
    struct Iteration {
        int maxIter = 25;
        double tol = 1e-12;
    };

    /// The choices in which sliding classes differ, as data.
    struct Sliding {
        int rotationEnd = 0;    ///< 0: the rotations of node I turn the normal force; 1: of J
        bool extraPass = false; ///< true: up to `maxIter` + 1 passes, else `maxIter`
        double kFactUplift =
            0; ///< on the initial stiffness in tension, unless the class has its own
    };

    int update() override;

protected:
    /// The springs of one shear direction under a normal force: the slider's elastic spring, and
    /// the force and tangent of the spring in parallel.
    struct Springs {
        double slider = 0;
        double force = 0, tangent = 0;
    };

    SlidingBearing(int tag, int classTag, const Variant& variant, const Sliding& sliding,
                   Geometry geometry, const FrictionModel& frictionModel, double kInit,
                   std::span<const UniaxialMaterial* const> materials, Iteration iteration);
    SlidingBearing(int classTag, const Variant& variant, const Sliding& sliding);

    virtual double slidingSpeed() const = 0;
    /// What the axial material sees.
    virtual double axialDeformation() const { return ub(0); }
    /// What the surface's slope adds to the normal force.
    virtual double curvatureNormalForce() const { return 0; }
    /// The springs of shear direction `k` (0 or 1); a negative result fails the update with the
    /// class's message.
    virtual int springsOf(int k, double normalForce, Springs& springs) const = 0;

    void setInitialLawStiffness(Matrix& stiffness) const override;

    /// "Element: ..., type and nodes" and the friction model's tag, on the class's lines.
    void printSlidingHead(VLM_Stream& out) const;
    /// The material lines, the frame's options, the iteration and the force.
    void printSlidingRest(VLM_Stream& out) const;

    /// The frame's records with `law` and the iteration's fields (and `iterationExtras`), then
    /// `appended`, the key of the friction model and the state; then the friction model.
    template <class Law, class Extras, class Appended>
    int transferSliding(Transfer& io, Law&& law, Extras&& iterationExtras, Appended&& appended) {
        MemberKey key = io.keyOf(frictionModel);
        if (const int result = transferBearing(
                io, std::forward<Law>(law),
                std::tuple_cat(std::tie(iteration.maxIter, iteration.tol), iterationExtras),
                std::tie(appended, key, committed));
            result < 0)
            return result;
        if (const int result = transferFriction(io, key); result < 0)
            return result;
        if (io.receiving()) {
            trial = committed;
            receivedForces = true;
        }
        return 0;
    }

    const Sliding& sliding;
    std::unique_ptr<FrictionModel> frictionModel;
    double kInit = 0;
    Iteration iteration;
    double kFactUplift = 0;

private:
    struct State {
        std::array<double, 2> ubSlip{};
        std::array<double, 2> shear{}; ///< the shear forces, where the passes start
        auto fields() { return std::tie(ubSlip, shear); }
    };

    int numShears() const { return dimension() == 3 ? 2 : 1; }
    /// One pass: the shear forces and tangent under the normal force of the last.
    int pass(double speed);
    void liftOff(double strainBefore);
    bool nodesStandWhereCommitted() const;

    int updateLaw() override { return 0; }
    void commitLaw() override { committed = trial; }
    void revertLaw() override { trial = committed; }
    void startLaw() override;
    std::unique_ptr<Response> setMemberResponse(Words words, VLM_Stream& output) override;
    int transferFriction(Transfer& io, MemberKey key);

    State trial, committed;
    /// The record's forces and tangent stand until the first update, which keeps them where the
    /// nodes stand as they did when they were sent: the passes would start from the shear that
    /// ended them, where those of the sender started from the one before, and end a few digits
    /// apart.
    bool receivedForces = false;
};

/// The frame variant of a sliding bearing class: its messages give their reasons after the tag.
constexpr BearingFrame::Variant slidingVariant(const char* className, int dimension,
                                               BearingFrame::Variant::PDelta pDelta,
                                               BearingFrame::Variant::Drawing drawing) {
    return {.className = className,
            .dimension = dimension,
            .setUp = BearingFrame::Variant::SetUp::Sliding,
            .pDelta = pDelta,
            .drawing = drawing};
}

/// A sliding bearing `Law` in the plane or in space: the class of tag `ClassTag` and frame
/// variant `frame`, made from the law's words after the tag and the geometry.
template <class Law, int ClassTag, const BearingFrame::Variant& frame>
class SlidingBearingOf final : public Law {
public:
    static constexpr int classTag = ClassTag;

    SlidingBearingOf() : Law(classTag, frame) {}
    template <class... Words>
    SlidingBearingOf(int tag, BearingFrame::Geometry geometry, Words&&... words)
        : Law(tag, classTag, frame, std::move(geometry), std::forward<Words>(words)...) {}
};

} // namespace velmora
