#pragma once

#include "core/Notice.h"
#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/steel/doddrestrepo/DoddRestrepoSteel.h"

namespace velmora {

struct Dodd_RestrepoParameters {
    double Fy = 0;
    double Fsu = 0; ///< ultimate stress
    double ESH = 0; ///< strain at the onset of hardening
    double ESU = 0; ///< ultimate strain
    double Youngs = 0;
    double ESHI = 0; ///< a point of the hardening curve
    double FSHI = 0;
    double OmegaFac = 1; ///< within 0.65 and 1.15
    double conv = 1;     ///< divides every strain given
};

struct Dodd_RestrepoState : UniaxialState {
    DoddRestrepoSteps steps;
    DoddRestrepoHistory history;
    double natStrain = 0;
    double trueStress = 0;
    double trueTangent = 0;
};

/// Reinforcing steel after Dodd and Restrepo: in natural strain and true stress, an elastic
/// line, a yield plateau and a power-law hardening branch through an intermediate point, with
/// Bauschinger curves between reversals.
class Dodd_Restrepo final
    : public UniaxialLaw<Dodd_Restrepo, Dodd_RestrepoParameters, Dodd_RestrepoState> {
public:
    static constexpr int classTag = 3017;
    static constexpr const char* classType = "UnknownMovableObject";

    Dodd_Restrepo() = default;
    Dodd_Restrepo(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.Youngs; }
    int commitState() override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    State initialState() const;
    DoddRestrepoConstants constants() const;

    static constexpr bool copiesStartAnew = true;

    /// A fractured bar stays so for every later trial.
    Notice fracture;
};

} // namespace velmora
