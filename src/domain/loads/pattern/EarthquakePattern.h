#pragma once

#include "domain/loads/pattern/LoadPattern.h"

#include <vector>

namespace velmora {

/// Loads every node and element with the inertia forces -M R a of ground accelerations a, one for
/// each column of the nodes' influence matrices R. It holds no loads or constraints.
class EarthquakePattern : public LoadPattern {
public:
    std::unique_ptr<LoadPattern> getCopy() const override = 0;

    bool addNodalLoad(std::unique_ptr<NodalLoad>&& load) override;
    bool addElementalLoad(std::unique_ptr<ElementalLoad>&& load) override;
    bool addSP_Constraint(std::unique_ptr<SP_Constraint>&& sp) override;

    int applyLoad(double pseudoTime) override;
    /// The elements' inertia loads of the time last applied, where the model holds them.
    int reapplyElementLoads() override;
    int applyLoadSensitivity(double pseudoTime) override;

    /// Parameters are those of the first motion.
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int id, Information& info) override;
    int activateParameter(int id) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override = 0;

protected:
    EarthquakePattern(int tag, int classTag) : LoadPattern(tag, classTag, 1.0) {}

    void appendMotion(std::shared_ptr<GroundMotion> motion);
    /// Gives the nodes the influence matrices R before the pattern loads them.
    virtual int setInfluenceMatrices() const { return 0; }

    std::vector<std::shared_ptr<GroundMotion>> motions;
    /// The time whose accelerations apply; it stands still while the load is held.
    double currentTime = 0.0;

private:
    /// Loads the elements, and the nodes too where `toNodes`, at the accelerations of `time`.
    int applyInertia(double time, bool toNodes);

    Vector accelerations;
    int parameterID = 0;
};

} // namespace velmora
