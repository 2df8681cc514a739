#pragma once

#include "domain/loads/ElementalLoad.h"

namespace velmora {

/// Changes of temperature at the top and the bottom of the two ends of a plane beam.
class Beam2dTempLoad final : public ElementalLoad {
public:
    static constexpr int classTag = Type::Beam2dTemp;

    Beam2dTempLoad(int tag, double Ttop1, double Tbot1, double Ttop2, double Tbot2, int eleTag)
        : ElementalLoad(tag, classTag, eleTag, {Ttop1, Tbot1, Ttop2, Tbot2}) {}
    Beam2dTempLoad(int tag, double Ttop, double Tbot, int eleTag)
        : Beam2dTempLoad(tag, Ttop, Tbot, Ttop, Tbot, eleTag) {}
    Beam2dTempLoad(int tag, double T, int eleTag) : Beam2dTempLoad(tag, T, T, eleTag) {}

    const char* getClassType() const override { return "Beam2dTempLoad"; }
    void Print(VLM_Stream& out, int flag) override;

private:
    enum Value { Top1, Bottom1, Top2, Bottom2 };
};

/// Temperatures at nine positions across the section of a plane beam.
class Beam2dThermalAction final : public ElementalLoad {
public:
    static constexpr int classTag = Type::Beam2dThermalAction;
    static constexpr int numPoints = 9;

    /// Takes 9, 5 or 2 pairs of temperature and position, and fills in the points between them
    /// linearly.
    Beam2dThermalAction(int tag, const Vector& pairs, int eleTag);

    const char* getClassType() const override { return "Beam2dThermalAction"; }
    void Print(VLM_Stream& out, int flag) override;
};

} // namespace velmora
