#pragma once

#include "core/Notice.h"
#include "material/yieldsurface/YieldSurface_BC.h"

#include <array>
#include <optional>
#include <vector>

namespace velmora {

/// A surface of two coordinates from a yield function f(x, y) of the reference frame, negative
/// inside: a signed drift that is the function itself inside an inner diamond and the radial
/// distance from the surface outside it, the location of a force, the crossing of the surface
/// between two points, the return algorithms, the hand-over of a plastic step to the evolution
/// model, and the commit.
class YieldSurface_BC2D : public YieldSurface_BC {
public:
    YieldSurface_BC2D(int tag, int classTag, double capX, double capY, const YS_Evolution& model);

    using YieldSurface_BC::setTransformation;
    void setTransformation(int xDof, int yDof, int xFact, int yFact) override;

    void getCommitGradient(Matrix& G) override;
    void getTrialGradient(Matrix& G, const Vector& force) override;
    double getTrialDrift(const Vector& force) override;
    const Vector& getExtent() override;
    int update(int flag) override;
    ForcePoint translationTo(ForcePoint fNew, ForcePoint fDir) override;
    int getState(int stateInfo) override;

    using YieldSurface_BC::getDrift;
    using YieldSurface_BC::interpolate;
    double getDrift(double x, double y) override;
    double interpolate(double xi, double yi, double xj, double yj) override;

    int getTrialForceLocation(const Vector& force) override;
    int getCommitForceLocation() override { return status_hist; }
    void addPlasticStiffness(Matrix& K) override;
    double setToSurface(Vector& force, int algoType, int colorFlag = 0) override;
    int modifySurface(double magPlasticDefo, const Vector& Fsurface, const Matrix& G,
                      int flag) override;
    int commitState(const Vector& force) override;
    int revertToLastCommit() override;

    int displaySelf(Renderer& viewer, int displayMode, float fact) override;
    int displayForcePoint(const Vector& force, int color) override;
    int displayForcePoint(bool toLocal, double x, double y, int color);

    /// -1 inside, 0 on, 1 outside; -2 for a drift that is not a number.
    virtual int forceLocation(double drift) const;

protected:
    /// The gradient of f at a reference point.
    virtual void getGradient(double& gx, double& gy, double x, double y) = 0;
    virtual double getSurfaceDrift(double x, double y) = 0;
    /// Sets `xPos`, `xNeg`, `yPos` and `yNeg`.
    virtual void setExtent() = 0;
    /// May move the start of an interpolation to the origin.
    virtual void adjustInterpolation(double& xi, double& yi, double& xj, double& yj);

    /// The crossing of f, from inside at i to outside at j.
    double interpolateClose(double xi, double yi, double xj, double yj);
    /// The reference point of an element force.
    ForcePoint referencePoint(const Vector& force) const;
    /// A segment between reference points, drawn in local coordinates.
    int drawSegment(Renderer& renderer, ForcePoint a, ForcePoint b, const Vector& rgb) const;
    void displayTranslation();

    /// How display mode 100 prints each point of a drawn curve.
    enum class PointPrint { Plain, WithLocal, Undeformed, UndeformedAndDeformed };
    /// Draws the reference points of a branch of the curve, joined in order, and its mirror
    /// images in x, in y, or both.
    void drawBranch(Renderer& renderer, int displayMode, const std::vector<ForcePoint>& branch,
                    bool mirrorX, bool mirrorY, const Vector& rgb, PointPrint print) const;

    double xPos = 0, xNeg = 0, yPos = 0, yNeg = 0;
    double offset = 0.01;
    double increment = 0.022;
    int status_hist = -1;
    /// The location that the last `translationTo` found.
    int state = 0;
    double fx_hist = 0, fy_hist = 0;
    double gx_hist = 0, gy_hist = 0;

private:
    /// y = a x + b, one side per quadrant: (+x,+y), (-x,+y), (-x,-y), (+x,-y).
    struct Side {
        double a = 0, b = 0;
    };
    /// How the messages of a crossing name it.
    struct Crossing {
        const char* function;
        const char* title;
        bool reportsEndDrift;
    };

    /// Regula falsi for the crossing of `drift` along i to j.
    template <class Drift>
    std::optional<double> findCrossing(Drift drift, double xi, double yi, double xj, double yj);
    /// The crossing from i, inside, to j, outside, of drifts d1 and d2.
    template <class Drift>
    double crossing(Drift drift, const Crossing& names, double xi, double yi, double xj, double yj,
                    double d1, double d2);
    void reportOutsideStart(const char* function, double xi, double yi, double xj, double yj,
                            double d);
    void reportInsideEnd(const char* function, double xi, double yi, double xj, double yj,
                         double d);

    std::array<Side, 4> sides{};
    Vector extent = Vector(4);
    /// A force far outside the surface is met again at every iteration that translates it.
    Notice largeDrift;
};

} // namespace velmora
