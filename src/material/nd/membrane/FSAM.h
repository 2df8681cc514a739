#pragma once

#include "core/StatusSum.h"
#include "domain/response/Response.h"
#include "material/nd/PlaneStressLaw.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <array>
#include <memory>
#include <vector>

namespace velmora {

struct FSAMParameters {
    double rho = 0;
    double rouX = 0, rouY = 0; ///< steel ratios along x and y
    double nu = 0;             ///< friction coefficient of the aggregate interlock
    double alfadow = 0;        ///< dowel-action factor
};

/// A (strain, stress) pair of a response.
using FSAMPair = std::array<double, 2>;

struct FSAMState : PlaneStressState {
    enum Record { Concrete1, Concrete2, A1, A2, B1, B2 };

    bool crackFlag1 = false, crackFlag2 = false;
    double crackAngle1 = 10, crackAngle2 = 10;
    double principalAngle = 10, principalStrain1 = 0, principalStrain2 = 0;
    /// The most negative transverse strain that each concrete has seen.
    std::array<double, 6> records{};
    std::array<double, 2> slidingStrain{}, interlockStress{};
    double perpStrain = 0;
    // What the responses report, of the last commit.
    std::array<double, 3> concreteStress{}, steelStress{};
    FSAMPair steelX{}, steelY{}, concrete1{}, concrete2{}, interlock1{}, interlock2{};
    std::array<double, 2> crackAngles{};

    auto fields() {
        return std::tuple_cat(
            point(), std::tie(crackFlag1, crackFlag2, crackAngle1, crackAngle2, principalAngle,
                              principalStrain1, principalStrain2, records, slidingStrain,
                              interlockStress, perpStrain, concreteStress, steelStress, steelX,
                              steelY, concrete1, concrete2, interlock1, interlock2, crackAngles));
    }
};

/// A reinforced-concrete panel with bars along x and y whose concrete cracks at a fixed angle:
/// before cracking two concretes follow the principal strains; the first crack fixes struts
/// along and across it, with a friction-type aggregate interlock along the crack and dowel shear
/// from the y bars; a second crack across the first adds a second pair of struts. Each concrete
/// softens with the compression of its transverse strain. Strains are (exx, eyy, gxy).
class FSAM final : public PlaneStressLaw<FSAM, FSAMParameters, FSAMState> {
public:
    static constexpr int classTag = 43;

    /// A concrete stress softened by its transverse strain, with the partial derivatives that
    /// the tangent takes: with respect to its own strain and to the transverse one.
    struct Softened {
        double stress, byOwn, byTransverse, record;
    };
    /// A concrete set to its strain: the law's stress and the softened one.
    struct Strut {
        double stress;
        Softened softened;
    };

    FSAM() = default;
    /// The concrete law answers "getInputParameters" (whose entry 2 is a negative peak strain)
    /// and "getCommittedCyclicCrackingConcreteStrain".
    FSAM(int tag, const Parameters& parameters, const UniaxialMaterial& steelX,
         const UniaxialMaterial& steelY, const UniaxialMaterial& concrete);

    double getRho() const override { return parameters.rho; }
    const Matrix& getInitialTangent() const override { return asMatrix(initialStiffness()); }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    using PlaneStressLaw::getCopy;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend PlaneStressLaw;
    enum Law { SteelX, SteelY, Concrete1, Concrete2, StrutA1, StrutA2, StrutB1, StrutB2 };

    /// Sets a concrete to its strain and softens it by the transverse one, from its committed
    /// record to the trial one.
    Strut setStrut(Law law, int record, double strain, double transverse);
    /// Whether the concrete answers; then the constants that come from the laws.
    bool learnLaws();
    std::array<double, 9> initialStiffness() const;
    State initialState() const;
    int determineState();
    void stateWithoutCrack();
    void stateWithOneCrack();
    void stateWithTwoCracks();
    /// Sets the steels and gives their part of the stress and its tangent.
    void setSteels(int cracks, std::array<double, 3>& stress, std::array<double, 9>& tangent);

    std::vector<std::unique_ptr<UniaxialMaterial>> componentMaterials;
    std::unique_ptr<Response> crackingStrain, inputParameters;
    double EsX0 = 0, EsY0 = 0, Ec = 0;
    double epsPeak = 0, epsCrack = 0;
    /// The results of the laws' trials in the running state determination.
    StatusSum lawStatus;
};

} // namespace velmora
