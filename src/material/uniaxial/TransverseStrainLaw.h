#pragma once

namespace velmora {

/// A uniaxial law whose response depends also on the strain across its line in a plane, as a
/// concrete strut that softens when it is stretched across. An element that can measure that
/// strain finds the interface by `dynamic_cast` on its material and sets the trial state with it;
/// any other law gets the plain strain and rate.
class TransverseStrainLaw {
public:
    virtual ~TransverseStrainLaw() = default;

    virtual int setTrialStrain(double strain, double transverseStrain, double strainRate) = 0;
};

} // namespace velmora
