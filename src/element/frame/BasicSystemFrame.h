#pragma once

#include "domain/ComponentPtr.h"
#include "element/frame/FrameElement.h"
#include "element/frame/MemberLoad.h"

#include <vector>

namespace velmora {

/// A frame element that works in the basic system and leaves all geometry to its transformation.
/// A subclass supplies the basic forces and their stiffness.
///
/// By default a member load acts as on a prismatic elastic member: through `fixedEndForces`, which
/// the subclass adds to its basic forces.
class BasicSystemFrame : public FrameElement {
public:
    int update() override { return crdTransf->update(); }
    int commitState() override;
    int revertToLastCommit() override { return crdTransf->revertToLastCommit(); }
    int revertToStart() override { return crdTransf->revertToStart(); }

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    /// Aᵀ·kb·A·u of the transformation's compatibility A in extended precision, where it takes
    /// one.
    bool multiplyStiffnessExactly(std::span<const long double> displacements,
                                  std::span<long double> forces) const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

    void zeroLoad() override;
    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    int getResponse(int responseID, Information& info) override;

protected:
    BasicSystemFrame(int tag, const Kind& kind, const Member& member);

    virtual BasicVector basicForces() const = 0;
    virtual BasicMatrix basicStiffness() const = 0;
    virtual BasicMatrix initialBasicStiffness() const = 0;

    int connect() override;
    void reportDefect(Defect defect) const override;
    /// What comes before the reason in such a message.
    virtual void beginDefectReport() const;
    virtual void reportUnknownLoad() const;

    bool hasMass() const override { return rho != 0; }
    /// The mass matrix that a mass per unit length of `density` gives.
    const Matrix& massAt(double density) const;
    /// The rotary inertia about the axis that goes with unit mass, for the consistent mass.
    virtual double polarInertiaPerMass() const { return 0; }

    /// The end forces that the basic forces `q` and the member loads give.
    EndVector localForcesOf(const Vector& q) const;
    /// Zeros while the element is in no domain.
    EndVector localForces() const override;

    // Parts of what the classes print. `forces` are local end forces.

    /// The one line of flag -1.
    void printConnectivity(VLM_Stream& out, int firstSectionTag, int lastSectionTag) const;
    /// The lines of the flags below -1, in space.
    void printForceRecords(VLM_Stream& out, int flag, const Vector& forces) const;
    /// The block of flag 2, for a post-processor.
    void printPostProcessorBlock(VLM_Stream& out, const char* title, const Vector& forces) const;
    void printTransformationAndMass(VLM_Stream& out) const;
    void printEndForces(VLM_Stream& out, const Vector& forces,
                        const char* spaceLabels = "P Mz Vy My Vz T") const;
    /// Each value after a blank.
    static void printValues(VLM_Stream& out, std::span<const double> values);

    /// A member load as the element holds it.
    struct AppliedLoad {
        MemberLoad values;
        double factor;
        /// For the rule's share of the deformations and for sensitivities; null once the load
        /// has been removed.
        ComponentPtr<ElementalLoad> source;
    };
    /// The derivatives of `fixedEndForces` and `loadReactions` by the active parameter, through
    /// the loads' values and the length.
    struct LoadSensitivity {
        BasicVector fixedEndForces, reactions;
    };
    LoadSensitivity memberLoadSensitivity(int gradIndex) const;
    /// The derivatives of the loads' values by the active parameter, in `dLoads`: zeros for a
    /// load removed since.
    void readLoadSensitivities(std::span<const AppliedLoad> loads, int gradIndex,
                               std::vector<MemberLoad>& dLoads) const;

    BasicVector fixedEndForces;
    /// What the supports of the simply supported member take of its loads.
    BasicVector loadReactions;
    /// The loads that make up the two, for their sensitivities.
    std::vector<AppliedLoad> carriedLoads;
};

} // namespace velmora
