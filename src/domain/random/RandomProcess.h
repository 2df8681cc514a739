#pragma once

#include "domain/random/ReliabilityDomainComponent.h"

#include <memory>

namespace velmora {

// The pieces of a discretized random process: each pulse passes through a filter (its impulse
// response h), the filtered train is scaled in time by a modulating function q(t), and a
// spectrum gives a power spectral density over a band. The reliability commands make them; the
// random-process series use them.

/// An impulse response h(t), t the time since the pulse.
class Filter : public ReliabilityDomainComponent {
public:
    using ReliabilityDomainComponent::ReliabilityDomainComponent;

    void Print(VLM_Stream&, int) override {}
    virtual double getAmplitude(double t) = 0;
    virtual double getMaxAmplitude() = 0;
    virtual double getTimeOfMaxAmplitude() = 0;
    /// The time series tells the pulse that it is about to evaluate.
    virtual void setKickInTime(double) {}
};

/// Scales a filtered pulse train in time. It shares its filter with the reliability domain.
class ModulatingFunction : public ReliabilityDomainComponent {
public:
    ModulatingFunction(int tag, int classTag, std::shared_ptr<Filter> filter)
        : ReliabilityDomainComponent(tag, classTag), filter(std::move(filter)) {}

    void Print(VLM_Stream&, int) override {}
    virtual double getAmplitude(double t) = 0;
    virtual double getMaxAmplitude() = 0;
    Filter* getFilter() const { return filter.get(); }

private:
    std::shared_ptr<Filter> filter;
};

/// A power spectral density over a band of circular frequencies.
class Spectrum : public ReliabilityDomainComponent {
public:
    using ReliabilityDomainComponent::ReliabilityDomainComponent;

    void Print(VLM_Stream&, int) override {}
    virtual double getMinFrequency() = 0;
    virtual double getMaxFrequency() = 0;
    virtual double getAmplitude(double omega) = 0;
};

} // namespace velmora
