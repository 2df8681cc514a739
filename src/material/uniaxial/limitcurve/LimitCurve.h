#pragma once

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

#include <memory>

namespace velmora {

/// Watches an element and tells a limit-state material when its failure limit has been reached.
class LimitCurve : public TaggedObject, public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::LimitCurve;

    LimitCurve(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

    virtual std::unique_ptr<LimitCurve> getCopy() const = 0;

    /// Examines the watched element and returns the curve's state code.
    virtual int checkElementState(double springForce) = 0;
    /// The limit force at a deformation.
    virtual double findLimit(double deformation) = 0;

    /// The slope of the degrading branch after failure.
    virtual double getDegSlope() = 0;
    /// The residual force after failure.
    virtual double getResForce() = 0;
    /// The force to be redistributed on failure.
    virtual double getUnbalanceForce() = 0;

    virtual int revertToStart() = 0;
};

/// The material's own copy of a limit curve; copying the holder copies the curve.
class OwnedCurve {
public:
    OwnedCurve() = default;
    explicit OwnedCurve(const LimitCurve* curve) : curve(curve ? curve->getCopy() : nullptr) {}
    OwnedCurve(const OwnedCurve& other) : OwnedCurve(other.curve.get()) {}
    OwnedCurve& operator=(const OwnedCurve& other) {
        curve = other.curve ? other.curve->getCopy() : nullptr;
        return *this;
    }

    explicit operator bool() const { return curve != nullptr; }
    LimitCurve* operator->() const { return curve.get(); }

private:
    std::unique_ptr<LimitCurve> curve;
};

/// The registry of the curves that scripts define. Users take copies of what they find.
bool addLimitCurve(std::unique_ptr<LimitCurve>&& curve);
LimitCurve* getLimitCurve(int tag);
void clearAllLimitCurve();

} // namespace velmora
