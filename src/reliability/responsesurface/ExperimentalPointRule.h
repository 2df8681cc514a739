#pragma once

#include "core/Vector.h"

#include <memory>

namespace velmora {

/// Places the points on one principal axis at which a response surface is fitted. A coordinate is
/// the signed distance from the design point along the unit axis direction.
class ExperimentalPointRule1D {
public:
    virtual ~ExperimentalPointRule1D() = default;

    /// The index of the point nearest the design point.
    virtual int getPositionOfZero() const { return static_cast<int>((numberOfPoints + 1) * 0.5); }
    /// All coordinates, kept by the rule.
    virtual const Vector& getPointCoordinates() = 0;
    virtual void setGrid(int points, double first, double last) {
        numberOfPoints = points;
        begin = first;
        end = last;
    }
    double getEnd() const { return end; }
    double getBegin() const { return begin; }
    /// Ends the command for a point that does not exist.
    virtual double getPointCoord(int i) const = 0;
    virtual const char* getType() const = 0;
    int getNumberOfPoints() const { return numberOfPoints; }
    void setBegin(double value) { begin = value; }
    void setEnd(double value) { end = value; }
    void setNumberOfPoints(int value) { numberOfPoints = value; }
    virtual std::unique_ptr<ExperimentalPointRule1D> copy() const = 0;

protected:
    double begin = -1.0, end = 1.0;
    int numberOfPoints = 11;
    Vector coordinates;
};

/// Equally spaced points from the begin to the end coordinate, 11 from -1 to 1 unless set.
class UniformExperimentalPointRule1D final : public ExperimentalPointRule1D {
public:
    UniformExperimentalPointRule1D() = default;
    /// The range and count of another rule.
    explicit UniformExperimentalPointRule1D(const ExperimentalPointRule1D& other);

    /// The first point of smallest magnitude below 1; 0 when none lies inside (-1, 1).
    int getPositionOfZero() const override;
    const Vector& getPointCoordinates() override;
    double getPointCoord(int i) const override;
    const char* getType() const override { return "UniformExperimentalPointRule1D"; }
    std::unique_ptr<ExperimentalPointRule1D> copy() const override {
        return std::make_unique<UniformExperimentalPointRule1D>(*this);
    }
};

} // namespace velmora
