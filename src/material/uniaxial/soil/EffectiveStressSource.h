#pragma once

#include "core/channel/Transfer.h"

#include <memory>
#include <optional>

namespace velmora {

class Domain;
class TimeSeries;

/// Where a liquefiable spring reads the mean effective stress of the soil around it: from a time
/// series, which the copies of a spring share, or from two adjacent solid elements.
class EffectiveStressSource {
public:
    EffectiveStressSource() = default;
    EffectiveStressSource(const Domain& domain, int solidElem1, int solidElem2);
    EffectiveStressSource(const Domain& domain, std::shared_ptr<TimeSeries> series);

    /// Nothing while there is no domain. Abandons the command, naming the class of the `spring`,
    /// when the elements cannot tell it.
    std::optional<double> getEffectiveStress(const char* spring) const;

    /// Prints the line that says, in a message, what is read.
    void reportOrigin() const;
    void Print(VLM_Stream& stream) const;

    /// The tags, as fields of the spring's record.
    auto fields() { return std::tie(firstTag, secondTag); }
    MemberKey keyOfSeries(Transfer& io) const;
    int transferSeries(Transfer& io, MemberKey key);

private:
    const Domain* domain = nullptr; ///< none after a restore: then the one being updated
    std::shared_ptr<TimeSeries> series;
    int firstTag = 0; ///< of the series, or of the first element
    int secondTag = 0;
};

} // namespace velmora
