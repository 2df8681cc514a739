#pragma once

#include "material/ReceiptHold.h"
#include "material/uniaxial/composite/CombinedMaterial.h"

#include <tuple>

namespace velmora {

/// Materials that carry one stress; their strains add up. They are given no strain rate.
///
/// Every trial shares the strain increment out by the committed flexibilities, then moves strain
/// between the components, by Newton steps with a line search, until their stresses agree. A
/// component whose law jumps over the common stress is held at the jump.
class SeriesMaterial final : public CombinedMaterial {
public:
    static constexpr int classTag = 12;

    SeriesMaterial() : CombinedMaterial(classTag) {}
    /// `tolerance` bounds the spread of the stresses, relative to their size. A trial may take a
    /// hundred steps, or `iterationLimit` if that is more.
    SeriesMaterial(int tag, Prototypes materials, int iterationLimit = 1, double tolerance = 1e-10);

    using CombinedMaterial::setTrialStrain;
    int setTrialStrain(double strain, double strainRate = 0) override;

    double getStrain() const override { return trial.strain; }
    double getStress() const override { return trial.stress; }
    double getTangent() const override { return trial.tangent; }
    double getInitialTangent() const override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    /// With one stress dσ = s_i + k_i dε_i in every component and Σ dε_i the strain gradient:
    /// dσ = (g + Σ s_i / k_i) / Σ 1 / k_i, and each component commits its own dε_i.
    double getStressSensitivity(int gradIndex, bool conditional) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    using CombinedMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    const char* getClassType() const override { return "SeriesMaterial"; }
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    struct Link {
        double strain = 0;
        double stress = 0;
        double flexibility = 0;
        double correction = 0;  ///< the change of strain that the next step makes
        double stressShort = 0; ///< at the end of the line search's bracket that falls short
        double stressPast = 0;  ///< at the end that overshoots
        bool isHeld = false;    ///< at a jump between these two stresses

        auto fields() { return std::tie(strain, stress, flexibility); }
    };

    struct State {
        double strain = 0;
        double stress = 0;
        double tangent = 0;
        std::vector<Link> links;
    };

    ComponentResult componentResult() const override { return {"strains", "eps11"}; }
    double componentValue(int index) const override { return trial.links[index].strain; }

    void initializeState();
    int predict();
    void findCorrections(bool descendOnly);
    int move(double fraction);
    int searchAlongCorrections(double fraction);
    void markBracket(double Link::*end);
    void holdAtJump();
    bool releasePassedJumps();
    double slopeAlongCorrections() const;
    double largest(double Link::*quantity) const;
    bool stressesAgree(double relativeTolerance) const;
    /// The stress sensitivity of the series for the strain gradient `g`.
    double stressSensitivity(int gradIndex, double g) const;

    int iterationLimit = 0;
    double tolerance = 0;
    State trial;
    State committed;
    /// Taken on receipt: the record holds the committed state whole, which a new split of the
    /// committed strain would move in its last digits.
    ReceiptHold receipt;
};

} // namespace velmora
