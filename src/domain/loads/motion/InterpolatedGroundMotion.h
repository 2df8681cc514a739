#pragma once

#include "domain/loads/motion/GroundMotion.h"

namespace velmora {

/// A weighted sum of other motions of the same pattern, which must outlive it. Its peaks are the
/// largest signed values among samples `deltaPeak` apart. It cannot be sent.
class InterpolatedGroundMotion final : public GroundMotion {
public:
    static constexpr int classTag = 3;

    struct Component {
        GroundMotion* motion;
        double weight;
    };

    explicit InterpolatedGroundMotion(std::vector<Component> components, double deltaPeak = 0.01)
        : GroundMotion(classTag), components(std::move(components)), deltaPeak(deltaPeak) {}

    double getDuration() const override;
    double getPeakAccel() override { return peak(&GroundMotion::getAccel); }
    double getPeakVel() override { return peak(&GroundMotion::getVel); }
    double getPeakDisp() override { return peak(&GroundMotion::getDisp); }
    double getAccel(double time) override { return sum(&GroundMotion::getAccel, time); }
    double getVel(double time) override { return sum(&GroundMotion::getVel, time); }
    double getDisp(double time) override { return sum(&GroundMotion::getDisp, time); }
    bool hasAccelRecord() const override;

    int transfer(Transfer& io) override;

private:
    using History = double (GroundMotion::*)(double);

    double sum(History history, double time) const;
    double peak(History history) const;

    std::vector<Component> components;
    double deltaPeak;
};

} // namespace velmora
