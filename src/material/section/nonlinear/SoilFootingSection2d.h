#pragma once

#include "core/channel/RefusedTransfer.h"
#include "material/section/nonlinear/FootingContact.h"
#include "material/section/nonlinear/SectionLaw.h"

namespace velmora {

struct SoilFootingParameters {
    double FS = 0;     ///< factor of safety of the static vertical load
    double Vult = 0;   ///< ultimate vertical load
    double L = 0;      ///< length
    double Kv = 0;     ///< initial vertical stiffness
    double Kh = 0;     ///< initial horizontal stiffness
    double Rv = 0;     ///< rebound factor
    double deltaL = 0; ///< spacing of the contact points
};

/// The ellipse (h / hMax)² + (m / mMax)² = 1 that bounds h = H / Vult and m = M / (Vult L) under
/// one vertical load.
struct FootingCapacity {
    double FS = 0;
    double hMax = 0;
    double mMax = 0;
    double pressureLimit = 0; ///< over the ultimate pressure; horizontal load lowers it
};

struct SoilFootingState : SectionState<3> {
    FootingContact contact;
    FootingCapacity capacity;
    double momentRatio = -10;  ///< M / H
    double lowestRotation = 0; ///< of the band that the committed rotation drags along
    double highestRotation = 0;
    double tolerance = 0.01; ///< of the search for the pivot
    bool hasCommitted = false;
};

/// A rigid strip footing on soil as a macro-element: settlement and vertical force (compression
/// positive), sliding and horizontal force, rocking with uplift and moment. Each trial is one
/// increment from the committed state, and the tangent is the secant of that increment.
///
/// It has no initial tangent or flexibility, a copy starts anew, and it cannot be saved.
class SoilFootingSection2d final : public SectionLaw<SoilFootingSection2d, SoilFootingState> {
public:
    static constexpr int classTag = 19;

    SoilFootingSection2d(int tag, const SoilFootingParameters& parameters);

    const ID& getType() const override;
    const Matrix& getInitialTangent() const override;
    const Matrix& getSectionFlexibility() const override { return getInitialTangent(); }
    int commitState() override;
    std::unique_ptr<SectionForceDeformation> getCopy() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return refuseTransfer(io, "SoilFootingSection2d"); }

private:
    friend SectionLaw;

    /// Vertical, horizontal and rotational.
    using Increment = std::array<double, 3>;

    State initialState() const;
    int determineState();
    /// Sets the tangent, and gives the increment that it is to be multiplied by.
    Increment formSecant(const Increment& increment);
    void formCoupledSecant(const Increment& increment, bool isSliding);

    double rotationalStiffness() const;
    double upliftRotation() const;
    /// Without `isSliding`, horizontal load does not lower the pressure limit.
    FootingCapacity capacityAt(double FS, double momentRatio, bool isSliding) const;
    /// These give increments of the moment, the vertical force and the horizontal force.
    double rock(double rotation);
    double limitVertical(double dV) const;
    double limitHorizontal(double dH, double dM) const;
    /// The sliding that comes with inelastic rocking near the capacity.
    double coupledSliding(double rotation, double dM) const;

    SoilFootingParameters parameters;
};

} // namespace velmora
