#pragma once

#include "material/nd/soil/MultiYieldMaterial.h"
#include "material/nd/soil/VonMisesSurfaces.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

/// What the two multi-yield materials of nested von Mises surfaces share: the entry of their
/// material command, their moduli, and the entry to the plastic stage, which scales the moduli
/// and the surfaces with the confinement reached and places the committed stress among the
/// surfaces.
class VonMisesMultiYield : public MultiYieldMaterial {
public:
    double getRho() const override { return entry().rho; }

protected:
    using Entry = soil::VonMisesEntry;
    using Surfaces = std::vector<soil::MultiYieldSurface>;

    /// The state the surfaces move with.
    struct SurfaceState {
        soil::T2Vector stress;
        Surfaces surfaces; ///< entry 0 holds no surface
        int activeSurface = 0;
    };

    VonMisesMultiYield(int tag, int classTag, const Traits& traits,
                       const soil::VonMisesRules& rules)
        : MultiYieldMaterial(tag, classTag, traits), rules(&rules) {}

    virtual Entry& entry() const = 0;
    int numberOfSurfaces() const override { return entry().numberOfSurfaces; }
    bool isThreeDimensional() const override { return entry().dimension == 3; }

    /// The entry of the parameters `given`, once checked and settled, whose surface set goes to
    /// `surfaces`; takes the moduli.
    Entry makeEntry(int tag, const MultiYieldParameters& given, Surfaces& surfaces);
    /// The surface set of the backbone of the reference shear modulus, which `entry` takes.
    Surfaces backboneSurfaces(Entry& entry) const;
    /// Builds the committed surfaces again from the backbone of the entry, the set of the start
    /// too, and scales them to the confinement where the plastic stage has begun.
    void rebuildSurfaces(SurfaceState& committed);
    /// Stage 0 or 1, moduli above 0, and a cohesion, or a friction angle, at or above 0, above 0
    /// where the other is 0.
    bool admits(Constant constant, std::string_view name, double value) const override;
    /// Set the modulus in force; the start takes it back by the factor of the plastic stage.
    void setShearModulus(double value);
    void setBulkModulus(double value);
    /// Returns to the state of the start: no stress, no strain, the surfaces and the moduli as
    /// they were built, and the plastic stage to be entered again.
    void returnToStart(SurfaceState& committed);

    soil::Matrix6 elasticTangent() const;

    /// Commits the trial state and strain. The committed stress is what its record holds: a
    /// deviator of the tensor's own.
    template <class State>
    void commitStates(State& trial, State& committed) {
        committed = trial;
        committed.stress.setData(trial.stress.tensor());
        trial = committed;
        commitStrainHistory();
    }

    /// Enters the plastic stage at the committed state: a tension is dropped where the soil has
    /// friction, the moduli and the surfaces scaled, the active surface found and those inside it
    /// centred. A stress beyond the outermost surface is scaled onto it where `ontoOuter`.
    void placeInPlasticStage(SurfaceState& committed, bool ontoOuter);
    /// Scales the surfaces to the confinement of the committed stress, and with `withModuli`
    /// the moduli; a material without friction keeps them.
    void scaleWithConfinement(SurfaceState& committed, bool withModuli);
    void centerCommittedSurfaces(SurfaceState& committed) const;

    /// Keeps what the entry to the plastic stage is about to change, so that the entry stays part
    /// of the trial until a commit makes it history.
    void keepStateBeforeEntry(const SurfaceState& committed);
    /// A trial that is discarded, or replaced by the next, takes back an entry not yet committed;
    /// the next trial enters again from the same committed state.
    void undoUncommittedEntry(SurfaceState& committed);
    /// The entry becomes history.
    void commitEntry() { stateBeforeEntry.reset(); }

    int e2p = 0; ///< 1 once this object has entered the plastic stage
    int materialIndex = 0;
    double refShearModulus = 0;
    double refBulkModulus = 0;
    /// By which the moduli were scaled when the plastic stage began.
    double moduliFactor = 1;

private:
    struct Moduli {
        double shear = 0, bulk = 0;
    };

    /// What the entry to the plastic stage changed, while it is part of the trial.
    struct StateBeforeEntry {
        SurfaceState committed;
        int e2p = 0;
        double shear = 0, bulk = 0, factor = 1;
        std::optional<Moduli> unscaled;
    };

    const soil::VonMisesRules* rules;
    std::optional<StateBeforeEntry> stateBeforeEntry;
    /// The surface set as built, shared by the copies of one material.
    std::shared_ptr<const Surfaces> startSurfaces;
    /// The moduli before the plastic stage scaled them.
    std::optional<Moduli> unscaledModuli;
};

} // namespace velmora
