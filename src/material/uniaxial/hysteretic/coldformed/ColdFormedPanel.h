#pragma once

#include "core/channel/RefusedTransfer.h"
#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/hysteretic/coldformed/PanelHysteresis.h"

namespace velmora {

/// The peak force and displacement of a panel, from which its backbone follows.
struct PanelPeak {
    double Fp = 0, deltaP = 0;
};

/// f = 0.4, 0.85, 1 and 0.8 of the peak force at Fp / 9.25, d2, Fp and 1.4 Fp of the peak
/// displacement, with d2 such that the second point lies on the initial stiffness's reach.
PanelBackbone panelBackbone(const PanelPeak& peak);

/// What the two cold-formed steel panels share: the hysteresis of their backbone. They cannot be
/// saved. `Law` supplies `static constexpr const char* label` and `PanelPeak peak() const`.
template <class Law, class LawParameters>
class ColdFormedPanel : public UniaxialLaw<Law, LawParameters, PanelState> {
    using Base = UniaxialLaw<Law, LawParameters, PanelState>;

public:
    static constexpr int classTag = 18;
    static constexpr const char* classType = "UnknownMovableObject";

    double getInitialTangent() const override { return engine.initialTangent(); }
    const PanelHysteresis& hysteresis() const { return engine; }
    /// The strength damage in use by the trial.
    double strengthDamage() const { return this->trial.D; }

    void Print(VLM_Stream& stream, int) override {
        stream << Law::label << ", tag: " << this->getTag() << "\n";
        stream << "Displacement: " << this->trial.strain << "\n";
        stream << "Strength: " << this->trial.stress << "\n";
        stream << "state: " << this->trial.state << "\n";
    }
    int transfer(Transfer& io) override { return refuseTransfer(io, Law::label); }

protected:
    friend Base;

    ColdFormedPanel(int tag, const LawParameters& parameters) : Base(tag, parameters) {}

    /// Fails the command when the backbone has no value.
    void build(double cap) {
        const PanelBackbone backbone = panelBackbone(static_cast<const Law&>(*this).peak());
        for (int i = 0; i < 4; ++i)
            if (!std::isfinite(backbone.d[i]) || !std::isfinite(backbone.f[i]) ||
                !(backbone.d[0] > 0))
                fatalError(Law::label, " - the panel gives the backbone point (", backbone.d[i],
                           ", ", backbone.f[i], "), which has no value\n");
        engine = PanelHysteresis(backbone, cap);
        this->revertToStart();
    }

    PanelState initialState() const { return engine.initialState(); }
    int determineState() { return engine.trialStep(this->committed, this->trial) ? 0 : -1; }

    PanelHysteresis engine;
};

struct CFSSSWPParameters {
    double H = 0;                    ///< panel height
    int W = 0;                       ///< panel width
    double Fuf = 0, Fyf = 0, tf = 0; ///< frame steel ultimate and yield strength, thickness
    double Ac = 0;                   ///< chord-stud area
    double Fus = 0, Fys = 0, ts = 0; ///< sheathing ultimate and yield strength, thickness
    double n = 0;                    ///< strength multiplier
    double d = 0;                    ///< screw diameter
    double Vd = 0;                   ///< force along the diagonal
    double s = 0;                    ///< screw spacing on the edges
    double A0 = 0, L0 = 0;           ///< opening area and length
};

/// The lateral force against the displacement of a cold-formed steel framed wall sheathed with
/// steel, from its geometry, materials, screws and opening.
class CFSSSWP final : public ColdFormedPanel<CFSSSWP, CFSSSWPParameters> {
public:
    static constexpr const char* label = "CFSSSWP";

    CFSSSWP(int tag, const Parameters& parameters);

    PanelPeak peak() const;
};

struct CFSWSWPParameters {
    double H = 0;           ///< panel height
    int W = 0;              ///< panel width; 610, 1220 and 2440 have studs that count
    double Fuf = 0, tf = 0; ///< frame steel ultimate strength and thickness
    double I1 = 0, I2 = 0;  ///< moments of inertia of the two groups of studs
    double tw = 0;          ///< sheathing thickness
    double n = 0;           ///< strength multiplier
    double d = 0;           ///< screw diameter
    double Pmax = 0;        ///< largest single-fastener strength
    double s = 0;           ///< fastener spacing on the edges
    double gamma = 0;       ///< fastener-group factor
    double type = 0;        ///< sheathing type, 1 to 3 by its floor
    double A0 = 0, L0 = 0;  ///< opening area and length
};

/// The lateral force against the displacement of a cold-formed steel framed wall sheathed with
/// wood, from its geometry, studs, sheathing, fasteners and opening.
class CFSWSWP final : public ColdFormedPanel<CFSWSWP, CFSWSWPParameters> {
public:
    static constexpr const char* label = "CFSWSWP";

    /// Fails the command for a sheathing type whose floor is not 1, 2 or 3.
    CFSWSWP(int tag, const Parameters& parameters);

    PanelPeak peak() const;
};

} // namespace velmora
