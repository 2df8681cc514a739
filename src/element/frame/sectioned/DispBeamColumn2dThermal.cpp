/*
 * Turns a thermal action into temperature data at nine points and passes it to the sections. A
 * single factor is spread over a nine-entry vector, so both forms of addLoad end in the same code,
 * which stores the temperatures and, once connected, updates the sections. deformSection reads
 * that stored state at each call, so the temperatures outlast the load call. Loads of other types
 * go to the base class.
 */
#include "element/frame/sectioned/DispBeamColumn2dThermal.h"

#include "core/Error.h"
#include "domain/loads/ElementalLoad.h"

namespace velmora {

int DispBeamColumn2dThermal::deformSection(int section, const Vector& deformation) {
    return sections[section]->setTrialSectionDeformationTemperature(deformation,
                                                                    state.temperatures());
}

// The state is cleared first, so that a section deformed during the base class's revert receives
// zero temperatures and not those of the last action.
int DispBeamColumn2dThermal::revertToStart() {
    state = ThermalState();
    return DispBeamColumn::revertToStart();
}

int DispBeamColumn2dThermal::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    load.getData(type, loadFactor);
    if (type == ElementalLoad::Type::Beam2dThermalAction) {
        Vector factors(numPoints);
        factors += loadFactor;
        return addLoad(load, factors);
    }
    return DispBeamColumn::addLoad(load, loadFactor);
}

int DispBeamColumn2dThermal::addLoad(ElementalLoad& load, const Vector& loadFactors) {
    int type = 0;
    // An empty vector has no first entry to read, so 0.0 takes its place and the size test below
    // refuses the load. That test precedes the writes, so a refused action leaves the stored
    // temperatures as they were.
    const Vector& data = load.getData(type, loadFactors.Size() > 0 ? loadFactors(0) : 0.0);
    if (type != ElementalLoad::Type::Beam2dThermalAction || loadFactors.Size() < numPoints ||
        data.Size() < 2 * numPoints) {
        reportUnknownAction(load);
        return -1;
    }
    std::span<double> temperatures = state.temperatures();
    // For k = 2, a factor of 0.5 and T = 400 in data(4) store 200 in slot 4, y in slot 5 and the
    // unscaled 400 in slot 20. Assignment replaces the earlier action; nothing accumulates.
    for (int k = 0; k < numPoints; ++k) {
        temperatures[2 * k] = loadFactors(k) * data(2 * k);
        temperatures[2 * k + 1] = data(2 * k + 1);
        temperatures[2 * numPoints + k] = data(2 * k);
    }
    // The factors of points 1 to 8 fill slots 27 to 34, the end of the 35 values.
    for (int k = 1; k < numPoints; ++k)
        state.values[3 * numPoints + k - 1] = loadFactors(k);
    if (!isConnected())
        return 0;
    // Each section places its axis anew for the heated moduli.
    for (const auto& section : sections)
        section->getTemperatureStress(temperatures);
    // The sections take the new temperatures at once, at the present deformations, so that the
    // next resisting force has the whole of the thermal action, and no later one has it again.
    return update();
}

void DispBeamColumn2dThermal::reportUnknownAction(const ElementalLoad& load) const {
    report("DispBeamColumn2dThermal::addLoad(Vector) -- load type ", load.getClassType(),
           "unknown for element with tag: ", getTag(), "\n");
}

void DispBeamColumn2dThermal::reportUnknownLoad() const {
    report("DispBeamColumn2dThermal::addLoad(double) -- load type unknown for element with tag: ",
           getTag(), "\n");
}

std::span<const FrameResponse> DispBeamColumn2dThermal::responses() const {
    static const FrameResponse rows[] = {
        FrameResponse::globalForce(planeFrame),
        FrameResponse::localForce({"N1", "V1", "M1", "N2", "V2", "M2"}),
        FrameResponse::basicForce({"N", "M1", "M2"}),
        FrameResponse::basicDeformation({"eps", "theta1", "theta2"}),
        FrameResponse::plasticDeformation({"epsP", "theta1P", "theta2P"}),
        {FrameResponse::CurvatureSensitivity, {"dcurvdh"}},
        {FrameResponse::BasicDeformationSensitivity, {"dvdh"}},
        {FrameResponse::IntegrationPoints, {"integrationPoints"}},
        {FrameResponse::IntegrationWeights, {"integrationWeights"}},
    };
    return rows;
}

} // namespace velmora
