#pragma once

#include "domain/response/Response.h"
#include "material/nd/PlaneStressLaw.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

/// A text that may be followed by the material's tag, then a line end.
struct PanelText {
    const char* text;
    bool withTag = false;
};

/// What sets one member of the panel family apart from the others.
struct PanelDescription {
    enum class Angle {
        Rotating, ///< the principal direction of the strain
        Fixed,    ///< the half-degree search for a direction that carries no panel shear
    };
    enum class RatioRule {
        SmallerOfTwo,         ///< the smaller of the two ratios, at least 0.0025
        LargestOfAll,         ///< the largest positive ratio, at least 0.0025
        LargestOfGroup,       ///< each group its own largest ratio
        LargestOfGroupOrZero, ///< each group its largest ratio, but not below 0
    };
    enum class AngleDisplay { None, Radians, Degrees };

    const char* name;
    int classTag;
    int layers;     ///< of reinforcement, 2 or 4
    int prestrains; ///< the first layers are tendons, each with a prestrain
    Angle angle;
    RatioRule ratioRule;
    std::array<const char*, 6> labels; ///< of the components in Print, in array order
    PanelText missingHandle;
    /// Whether the rotating member reports a principal stress direction it cannot find.
    bool checksStressDirection = false;
    AngleDisplay angleDisplay = AngleDisplay::None;

    bool prestressed() const { return prestrains > 0; }
    int groups() const { return prestressed() ? 2 : 1; }
    int components() const { return layers + 2; }
    int parameterCount() const { return 2 * layers + prestrains + groups() + 3; }
    /// The tendons form the first yield group, the bars the second.
    int groupOf(int layer) const { return prestressed() && layer >= prestrains ? 1 : 0; }
};

/// The parameters of a panel in the order of its command: the layers' angles (radians from x),
/// then their ratios, the prestrains, fpc, the yield stress of each group, E0 and epsc0.
struct PanelParameters {
    std::array<double, 15> values{};
};

/// A reinforced or prestressed concrete membrane after Hsu and Zhu: two uniaxial concretes along
/// perpendicular directions and one uniaxial law per layer of bars or tendons, smeared. The
/// concretes take the Hsu/Zhu uniaxial strains of their directions, whose Poisson-like ratios
/// grow with the steel strain, and learn the strain of the other direction through their wall
/// variables; the concrete directions follow the principal strain, or a search finds the one at
/// which the panel stress has no shear. Strains are (exx, eyy, gxy), stresses (sxx, syy, sxy).
class MembranePanel : public PlaneStressLaw<MembranePanel, PanelParameters> {
public:
    static constexpr int classTag = 0; ///< each member passes its own

    MembranePanel(const MembranePanel&) = delete;
    MembranePanel& operator=(const MembranePanel&) = delete;

    const char* getClassType() const override { return description.name; }
    double getRho() const override { return rho; }
    const Matrix& getInitialTangent() const override { return asMatrix(initialTangent); }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    const PanelDescription& kind() const { return description; }

protected:
    explicit MembranePanel(const PanelDescription& description);
    MembranePanel(const PanelDescription& description, int tag, double rho,
                  std::span<const UniaxialMaterial* const> components,
                  const PanelParameters& parameters);

    /// A new panel of the same member from this one's tag, density, components and parameters;
    /// its components start anew.
    template <class Member>
    std::unique_ptr<NDMaterial> copyAs() const {
        std::vector<const UniaxialMaterial*> given;
        for (const auto& component : componentMaterials)
            given.push_back(component.get());
        return std::make_unique<Member>(getTag(), rho, given, parameters);
    }

private:
    friend PlaneStressLaw;

    /// What stays the same for every angle tried in one trial.
    struct TrialConstants {
        std::array<double, 3> strain{}; ///< with the prestrains, the shear as its half
        double steelStrain = 0;         ///< the largest along a layer
    };
    /// The queries of each component: the committed strain of a layer, the wall variables and
    /// the coupling of a concrete.
    struct Handles {
        std::vector<std::unique_ptr<Response>> committedStrain;
        std::array<std::unique_ptr<Response>, 2> wallVariables, coupling;
    };

    int determineState();
    double fpc() const;
    double E0() const;
    double yieldStress(int group) const;
    double apparentYieldStrain(int group) const;
    TrialConstants prepareTrial();
    /// The panel with its concretes at `angle`: stress, tangent and every component's trial.
    int evaluate(double angle, const TrialConstants& constants);
    int searchFixedAngle(double start, const TrialConstants& constants);
    /// The principal direction of the panel stress; the angle itself, after a message, for a
    /// stress that is not a number.
    double principalStressAngle(double angle, const char* operation);
    const char* stepName() const;
    /// Asks every component for its handles; false, after the member's message, when one has
    /// none.
    bool askHandles();
    /// Fails the command for a concrete that cannot take the deviation angle a prestressed panel
    /// hands it.
    void refuseConcreteWithoutAngle() const;
    void formInitialTangent();

    const PanelDescription& description;
    double rho = 0;
    std::vector<std::unique_ptr<UniaxialMaterial>> componentMaterials;
    Handles handles;
    bool steelYieldFlag = false;
    double citaStrain = 10; ///< the start angle of the last trial
    double citaStress = 10; ///< the principal stress direction of the last evaluation
    std::array<double, 9> initialTangent{};
    int lastStatus = 0;
};

/// One member of the family, named by its description.
template <const PanelDescription& Description, int ClassTag>
class MembranePanelOf final : public MembranePanel {
public:
    static constexpr int classTag = ClassTag;

    MembranePanelOf() : MembranePanel(Description) {}
    MembranePanelOf(int tag, double rho, std::span<const UniaxialMaterial* const> components,
                    const PanelParameters& parameters)
        : MembranePanel(Description, tag, rho, components, parameters) {}

    std::unique_ptr<NDMaterial> getCopy() const override { return copyAs<MembranePanelOf>(); }
};

namespace panels {
extern const PanelDescription reinforced, fixedReinforced, prestressed, fixedPrestressed,
    fixedFourLayer, rotatingFourLayer, fixedFourLayerPrestressed, rotatingFourLayerPrestressed;
} // namespace panels

using ReinforcedConcretePlaneStress = MembranePanelOf<panels::reinforced, 104>;
using FAReinforcedConcretePlaneStress = MembranePanelOf<panels::fixedReinforced, 105>;
using PrestressedConcretePlaneStress = MembranePanelOf<panels::prestressed, 108>;
using FAPrestressedConcretePlaneStress = MembranePanelOf<panels::fixedPrestressed, 109>;
using FAFourSteelRCPlaneStress = MembranePanelOf<panels::fixedFourLayer, 106>;
using RAFourSteelRCPlaneStress = MembranePanelOf<panels::rotatingFourLayer, 107>;
using FAFourSteelPCPlaneStress = MembranePanelOf<panels::fixedFourLayerPrestressed, 110>;
using RAFourSteelPCPlaneStress = MembranePanelOf<panels::rotatingFourLayerPrestressed, 111>;

} // namespace velmora
