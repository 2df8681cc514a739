#pragma once

#include "element/frame/elastic/ElasticFrame.h"

namespace velmora {

/// What the plane elastic beams share: their properties, and temperature loads, which vary linearly
/// through the depth and along the member.
class PlaneElasticFrame : public ElasticFrame {
public:
    struct Parameters {
        double A = 0, E = 0, I = 0;
        double alpha = 0; ///< thermal expansion
        double d = 0;     ///< depth, needed for a temperature gradient
    };

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    void Print(VLM_Stream& out, int flag) override;

protected:
    explicit PlaneElasticFrame(const Kind& kind) : ElasticFrame(kind) {}
    PlaneElasticFrame(int tag, const Kind& kind, const Member& member, const Parameters& parameters,
                      const CrdTransf& transformation)
        : ElasticFrame(tag, kind, member, transformation), parameters(parameters) {}

    BasicMatrix basicStiffness() const override;
    std::vector<Property> properties() override;

    /// `further` are the numbers that a class has after the common ones.
    int transferWith(Transfer& io, std::span<double> further);

    Parameters parameters;
    StiffnessFactors factors;

private:
    int addTemperatureLoad(const Vector& temperatures, double loadFactor);
};

} // namespace velmora
