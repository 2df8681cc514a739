#pragma once

#include "material/uniaxial/soil/SoilSpring.h"

namespace velmora {

struct TzParameters {
    int tzType = 0; ///< 1 drilled shafts in clay, 2 driven piles in sand, 0 no soil
    double tult = 0;
    double z50 = 0; ///< the displacement at half of tult
    double dashpot = 0;

    double capacity() const { return tult; }
    double disp50() const { return z50; }
};

struct TzState {
    static constexpr bool capsForce = true;
    static constexpr double tolerance = 1e-12;

    SpringPoint total;
    ReversingComponent nearField;
    SpringPoint farField;
};

/// The skin friction t on a pile that slips by z: alike in both directions, and without a gap.
class TzSpring : public SoilSpring<TzParameters, TzState> {
public:
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    TzSpring(int classTag, const char* name) : SoilSpring(0, classTag, name, {}) {}
    /// `sandRefDispRatio` is the reference displacement of type 2, over z50.
    TzSpring(int tag, int classTag, const char* name, const Parameters& given,
             double sandRefDispRatio);

private:
    State initialState() const override;
    void moveComponents(Increments increments, Increments previous) override;
    HardeningCurve nearCurve() const;

    double nearRefDisp = 0;
    double nearExponent = 0;
};

class TzSimple1 : public TzSpring {
public:
    static constexpr int classTag = 206;

    TzSimple1() : TzSpring(classTag, "TzSimple1") {}
    TzSimple1(int tag, const Parameters& given) : TzSimple1(tag, classTag, "TzSimple1", given) {}

    std::unique_ptr<UniaxialMaterial> getCopy() const override;

protected:
    using TzSpring::TzSpring;
    TzSimple1(int tag, int ownClassTag, const char* name, const Parameters& given);
};

/// The variant for the sliding of a footing: stiffer on sand.
class TzSimple2 final : public TzSpring {
public:
    static constexpr int classTag = 211;

    TzSimple2() : TzSpring(classTag, "TzSimple2") {}
    TzSimple2(int tag, const Parameters& given);

    std::unique_ptr<UniaxialMaterial> getCopy() const override;
};

} // namespace velmora
