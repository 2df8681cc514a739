#pragma once

#include "element/FixedNodeElement.h"
#include "element/friction/FrictionModel.h"

#include <array>

namespace velmora {

/// A triple friction pendulum between two nodes of 6 DOFs in space, in global axes. Horizontally
/// it is three two-directional elastic-plastic sliding elements in series, per unit vertical
/// load: each yields at its friction coefficient, hardens with its pendulum stiffness and
/// stiffens radially past its displacement limit. The forces reach the model scaled by the
/// compressive load. Vertically (global z) it has one stiffness in compression and another in
/// tension. The moments come from the shears over the height and the vertical force over the
/// horizontal offset.
class TripleFrictionPendulum final : public FixedNodeElement {
public:
    static constexpr int classTag = 132;
    /// The iteration limit of every Newton loop.
    static constexpr int maxIter = 20;

    struct Parameters {
        double L1 = 0, L2 = 0, L3 = 0, d1 = 0, d2 = 0, d3 = 0, W = 0, uy = 0, kvc = 0, kvt = 0;
        double minFv = 0, tol = 1e-6;

        auto fields() { return std::tie(L1, L2, L3, d1, d2, d3, W, uy, kvc, kvt, minFv, tol); }
    };

    using Vec2 = std::array<double, 2>;
    using Mat2 = std::array<Vec2, 2>;

    TripleFrictionPendulum();
    TripleFrictionPendulum(int tag, std::array<int, 2> nodes,
                           const std::array<const FrictionModel*, 3>& models,
                           const Parameters& parameters);

    const char* getClassType() const override { return "TripleFrictionPendulum"; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Vector& getResistingForce() const override;
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return -1; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { GlobalForce = 1, LocalForce, BasicForce, LocalDisp, BasicDeformation };

    /// One sliding element of the series.
    struct Slider {
        Vec2 u{}, up{}, alpha{};
        Mat2 k{};
    };
    struct State {
        std::array<Slider, 3> sliders{};
        std::array<double, 3> mu{};
        Vec2 qb{};
        Mat2 kb{};
    };

    int connect() override;
    bool hasMass() const override { return false; }
    /// No damping matrix, so no Rayleigh force either.
    bool takesRayleighDamping() const override { return false; }
    void derive();
    /// The force and tangent of element N at deformation u, from the sub-step start `start`.
    Vec2 sliderForce(int n, const Vec2& u, const Slider& start, Slider& result) const;
    /// The deformation of element N that carries the force `target`, from its sub-step start.
    bool solveSlider(int n, const Vec2& target, double tolAbs);
    bool solveSeries(const Vec2& e, const Vec2& delta, double tolAbs);
    double loadScale() const;

    std::array<std::unique_ptr<FrictionModel>, 3> models;
    Parameters p;
    std::array<double, 3> vFact{}, uBar{}, kp{};
    double k0 = 0;
    std::array<double, 3> velocity{};
    double Wc = 0, Wt = 0, Wavg = 0, Fv = 0, Kv = 0, height = 0;
    Vec2 disp{};
    double dispZ = 0;
    State trial, committed;
    /// The sub-step starts of the sliders' plastic displacements and back forces.
    std::array<Slider, 3> start{};
};

} // namespace velmora
