#pragma once

#include "domain/loads/series/PathSeries.h"

namespace velmora {

/// A strong-motion record of an earthquake at a station, downloaded from the record server.
class DravikMotion : public PathSeries {
public:
    static constexpr int classTag = 11;

    DravikMotion() : DravikMotion(0, {}, 0, 1) {}
    DravikMotion(int tag, const Vector& values, double dT, double cFactor)
        : PathSeries(tag, classTag, values, {.timeIncr = dT, .cFactor = cFactor}) {}

    /// The type word chooses accelerations or displacements. Null, after a message, unless the
    /// whole record arrives.
    static std::unique_ptr<DravikMotion> fetch(int tag, std::string_view earthquake,
                                               std::string_view station, std::string_view type,
                                               double cFactor);

    double getDt() const { return timeIncr; }

    const char* getClassType() const override { return "DravikMotion"; }
    std::unique_ptr<TimeSeries> getCopy() const override;
    double getTimeIncr() const override { return 1.0; }
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;
};

/// An acceleration record of the server's RQV set. It is restored as a `DravikMotion`.
class DravikRQVMotion final : public DravikMotion {
public:
    using DravikMotion::DravikMotion;

    static std::unique_ptr<DravikMotion> fetch(int tag, std::string_view record, double cFactor);

    const char* getClassType() const override { return "DravikRQVMotion"; }
    std::unique_ptr<TimeSeries> getCopy() const override;
};

} // namespace velmora
