#pragma once

#include "core/channel/RefusedTransfer.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"
#include "material/uniaxial/limitcurve/WatchedElement.h"

#include <optional>

namespace velmora {

class Domain;

/// How a curve measures the column it watches.
struct CurveMeasures {
    enum DeformationType { chordRotation = 1, drift = 2 };
    enum ForceType { springForce = 0, shear = 1, axial = 2 };

    int eleTag = 0;
    int defType = chordRotation;
    int forType = springForce;
    int ndI = 0, ndJ = 0; ///< the drift's nodes
    int dof = -1;         ///< 0-based component whose difference is the drift
    int perpDirn = -1;    ///< 0-based coordinate along which the column length is measured
};

/// A limit curve on a frame element: at each check it measures a deformation (the larger end
/// rotation of the element's basic deformations, or the drift between two nodes over their
/// distance) and a force (the spring's, or the element's local shear or axial force), and compares
/// the force with the curve's limit at that deformation. The element and nodes are found by tag
/// at every check; a missing one, or a response the element does not give, makes the check -1.
class FrameLimitCurve : public LimitCurve {
public:
    int checkElementState(double springForce) final;

    double getDegSlope() override { return Kdeg; }
    double getResForce() override { return Fres; }
    double getUnbalanceForce() override { return 0; }

    /// A curve watches an element of one domain and does not travel.
    int transfer(Transfer& io) override { return refuseTransfer(io, getClassType()); }

protected:
    FrameLimitCurve(int tag, int classTag, Domain& domain, const CurveMeasures& measures,
                    double Kdeg, double Fres)
        : LimitCurve(tag, classTag), domain(&domain), measures(measures), Kdeg(Kdeg), Fres(Fres),
          watched(measures.eleTag) {}

    struct Reading {
        double deformation = 0;
        double force = 0;
        double axialForce = 0; ///< |f[0]| of the element's local force
    };

    /// The class name that starts the check's messages.
    virtual const char* name() const = 0;
    /// The state at once, skipping the check, when the curve has one.
    virtual std::optional<int> beforeCheck() { return std::nullopt; }
    /// Whether the spring and axial forces keep their sign.
    virtual bool signedForce() const { return false; }
    /// Takes what the limit depends on from the reading, before the limit is found.
    virtual void observe(const Reading&) {}
    /// The new state flag, from the reading and the limit at its deformation.
    virtual int updateState(const Reading& reading, double limit) = 0;

    /// The lines that end every curve's Print.
    void printWatch(VLM_Stream& stream) const;

    Domain* domain;
    CurveMeasures measures;
    double Kdeg, Fres;
    int stateFlag = 0;
    double oneOverL = 0; ///< of the drift's nodes, found at the last check

private:
    std::optional<Reading> read(double springForce);

    WatchedElement watched;
};

} // namespace velmora
