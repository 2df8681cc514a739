#pragma once

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

#include <memory>

namespace velmora {

/// Tracks the force-deformation history of a lumped-plasticity beam in normalised coordinates
/// and gives a stiffness factor of at least 0.05 for its elastic stiffness. Until the first yield
/// the normalisers follow the given values, so that the first yield point is (1, 1).
///
/// The factor is steered by tasks: a full-cycle task runs from the committed point towards the
/// peak (or the first yield point) in the direction of loading when unloading begins; a task that
/// moves away from its end is replaced by a half-cycle task. Models are not sent over channels.
class CyclicModel : public TaggedObject, public MovableObject {
public:
    explicit CyclicModel(int tag);

    /// A model of the same class and parameters with a fresh state.
    virtual std::unique_ptr<CyclicModel> getCopy() const = 0;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer&) override { return -1; }
    int setParameter(Words, Parameter&) override { return -1; }

    /// The trial point: the element's force and deformation, and whether it yields.
    void update(double f, double d, bool yielding);
    /// Commits with the resistance factor of the element.
    int commitState(double resFactor);
    /// The trial point of the last commit, so that a trial that is given up leaves no trace.
    void revertToLastCommit() { curr = hist; }
    /// The factor that the element uses; in the step in which unloading starts, the resistance
    /// factor.
    virtual double getTaskFactor();

protected:
    virtual int createFullCycleTask();
    virtual int createHalfCycleTask();
    virtual double computeTaskFactor() = 0;

    /// |(y2 - y1) / (x2 - x1)| over the initial stiffness.
    double secantRatio(double x1, double y1, double x2, double y2) const;
    static bool between(double x1, double x2, double x);
    bool hasYieldedOnSideOf(double d) const { return d >= 0 ? initYieldPos : initYieldNeg; }
    void printState(VLM_Stream& stream);
    static void printEnd(VLM_Stream& stream);

    enum LoadingState { Loading = 1, Unloading = 2, CrossOver = 3 };

    struct Trial {
        double f = 0, d = 0;
        double delT = 0;
        double cycFactor = 1.0;
        int state = Loading;
        bool yielding = false;
    };

    Trial curr, hist;
    double resFactor = 1.0;
    double f_bgn = 0, d_bgn = 0, f_end = 0, d_end = 0;
    bool initYieldPos = false, initYieldNeg = false;
    bool taskActive = false;
    double initFpos = 0, initDpos = 0, initFneg = 0, initDneg = 0;
    double fNormaliser = 0, dNormaliser = 0;
    double k_init = 0;
    double dpeakPos = 0, fpeakPos = 0, dpeakNeg = 0, fpeakNeg = 0;

private:
    void getFactor(double f, double d);
    int taskStatus();
    void setTaskBounds();
};

/// The resistance factor throughout.
class LinearCyclic final : public CyclicModel {
public:
    using CyclicModel::CyclicModel;
    std::unique_ptr<CyclicModel> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;

private:
    double computeTaskFactor() override { return resFactor; }
};

/// Blends the resistance factor with the secant to the task's end by the weight.
class BilinearCyclic final : public CyclicModel {
public:
    BilinearCyclic(int tag, double weight);
    std::unique_ptr<CyclicModel> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;

private:
    double computeTaskFactor() override;

    double weight;
};

/// While a task crosses zero force, follows the slope of a parabola through the task's start, a
/// point at the fraction q of its force, and a point towards its end.
class QuadraticCyclic final : public CyclicModel {
public:
    QuadraticCyclic(int tag, double weight, double qy);
    std::unique_ptr<CyclicModel> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;

private:
    int createFullCycleTask() override;
    int createHalfCycleTask() override;
    double computeTaskFactor() override;
    int setCurve();
    double curveAt(double x) const { return a * x * x + b * x + c; }

    double weight, q;
    double a = 0, b = 0, c = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

} // namespace velmora
