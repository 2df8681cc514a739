#pragma once

#include "core/Notice.h"
#include "domain/ComponentPtr.h"
#include "element/frame/MemberLoad.h"
#include "element/frame/sectioned/SectionedFrame.h"

namespace velmora {

/// The force-based beam-column (Spacone, Ciampi and Filippou, 1996). Statics gives the forces at
/// every section from the basic forces and the member loads, and the basic forces are iterated
/// until the section deformations integrate to the basic deformations. Its mass is lumped.
///
/// An increment that none of three iteration schemes can solve is cut to a tenth; once a part has
/// converged, all that remains is tried again. The state that ends an increment stands only once
/// Newton iterations have brought its sections to the forces that statics give them, and, where a
/// section's tangent is singular, once the deformations that the sections hold make up the basic
/// deformations.
class ForceBeamColumn : public SectionedFrame {
public:
    struct Iteration {
        int maxIters = 10;
        /// On the work of the last correction and of the sections' unbalance, and beside a singular
        /// section on that of what their deformations lack, at the initial stiffness.
        double tol = 1e-12;
    };

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    /// Formed once for a geometry.
    const Matrix& getInitialStiff() const override;

    void zeroLoad() override;
    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    int getResponse(int responseID, Information& info) override;

protected:
    struct Limits {
        int maxNumSections;
        /// How often in a row an increment is tried, each time at a tenth of its size.
        int subdivisionLimit;
    };

    /// Recorded by its number.
    enum class Status {
        /// New or reverted: the sections are asked at the deformations that they have.
        Fresh,
        Iterated,
        /// Only the committed state is valid.
        Received,
    };

    struct State {
        explicit State(int numBasic) : v(numBasic), q(numBasic), kb(numBasic) {}

        BasicVector v, q;
        BasicMatrix kb;
        /// The sections' deformations, resisting forces and flexibilities, each end to end.
        std::vector<double> vs, Ssr, fs;
    };

    ForceBeamColumn(const Kind& kind, Limits limits);
    ForceBeamColumn(int tag, const Kind& kind, Limits limits, const Member& member,
                    const Parts& parts, const Iteration& iteration);

    BasicVector basicForces() const override { return current().q; }
    BasicMatrix basicStiffness() const override { return current().kb; }
    BasicMatrix initialBasicStiffness() const override;

    int connect() override;
    void reportDefect(Defect defect) const override;
    /// The sections no longer resist the forces that the element holds.
    void partChanged() override;
    SectionInterpolation::Coefficients coefficientsAt(double xi) const override;
    int plasticDeformations(Vector& plastic) const override;

    /// The trial state under the present loads. These may be applied after the last `update`, as
    /// a step applies them before its first, or a query at the committed time: this is the one
    /// getter that may determine a state. What it determines is withdrawn with those loads.
    const State& current() const;
    /// Determines the state under loads applied since the last `update`.
    virtual void determineUnderAppliedLoads();
    BasicMatrix getInitialFlexibility() const { return initialFlexibility(hasTorsion); }
    /// The section deformations of a state.
    std::span<const double> deformationsOf(const State& state, int section) const;

    /// The block of print flag 2 up to the plastic rotations.
    void printHingeBlock(VLM_Stream& out, const char* title) const;

    /// All that follows the element's `ID`. With `standing`, the record goes on with the committed
    /// resisting forces of the sections and then the deformations that `standing` holds, where
    /// the sections stand; a received one is sized to the sections. It ends with the database tag
    /// and the count of the member loads of the last determination, whose own record follows.
    /// `recordedStatus` is the status that the ID carries: an element sent before its first
    /// determination has no committed stiffness, and is received as new.
    int transferPartsAndState(Transfer& io, const MemberKey& transformationKey,
                              const MemberKey& ruleKey, int count, int recordedStatus,
                              const RecordTexts& texts, std::vector<double>* standing = nullptr);

    /// Brings `work` into balance with the basic deformations `v`, and gives it to `trial` once it
    /// is; a failure leaves `trial` as it was.
    virtual int determineState(const BasicVector& v);
    /// Whether both nodes stand where the element's state was committed.
    bool nodesStandWhereCommitted() const;
    /// Ends a determination that has brought `work` to `v`.
    void acceptDetermination(const BasicVector& v);
    /// Copies the section's resisting forces and flexibility into the state; gives the latter.
    const Matrix& readSection(int section, State& state) const;
    /// Gives the sections the deformations `at`, laid out as those of a state, and takes their
    /// answers into `trial`.
    void imposeSectionDeformations(std::span<double> at);
    /// Fills `loadForces` for the present loads.
    void findLoadForces();

    /// Where a section's vectors and its matrix begin in a state.
    struct Offsets {
        int vector, matrix;
    };

    Iteration iteration;
    /// Changes whenever the sections may have moved, committed or changed.
    unsigned sectionRevision = 0;
    Status status = Status::Fresh;
    bool hasTorsion = true;
    State trial, committed;
    std::vector<AppliedLoad> memberLoads;
    std::vector<Offsets> offsets;
    /// The state that is being iterated; `trial` takes it only once it has converged.
    State work;
    /// What the member loads cause at the sections, and through the rule in the basic system.
    std::vector<double> loadForces;
    BasicVector loadDeformations;
    /// Whether the trial state is one that `current` determined under loads applied since the
    /// last `update`. Their withdrawal brings back what that update left, so that a query leaves
    /// the next step as it would be without it.
    bool determinedUnderLoads = false;

private:
    /// Which section flexibility, if any, turns the unbalance of a section into a deformation.
    enum class Flexibility { None, Current, Initial };
    /// Settled: the basic forces meet the tolerance, but not yet every section.
    enum class Outcome { Converged, Settled, Unconverged, Failed, SectionFailed };
    struct Scheme;
    struct Determination;

    void allocateSectionState();
    /// The basic deformations that the member loads cause in the sections, were they elastic.
    BasicVector computeLoadDeformations() const;
    bool loadsDiffer() const;
    std::array<double, 2> tangentDrifts(const BendingPlane& plane) const;

    void acceptInterval(Determination& job);
    /// Brings the sections of `work`, converged at the basic deformations `v`, into balance.
    Outcome balanceSections(Determination& job, const BasicVector& v);
    /// Solves the interval `dv` from `trial`; `end`, when given, is where the increment ends.
    Outcome solveInterval(Determination& job, const BasicVector& dv, const BasicVector* end);
    Outcome runScheme(Determination& job, const BasicVector& dv, const Scheme& scheme);
    /// Iterates `work` as it stands.
    Outcome iterate(Determination& job, const Scheme& scheme);
    Outcome correct(Determination& job, Flexibility flexibility);
    bool integrateSection(int section, Flexibility flexibility, Matrix& f, Vector& vr,
                          Vector& residuals, double& unbalanceWork);
    /// Whether the deformations that the sections hold make up the basic deformations of `work`;
    /// `vr` holds those that the last correction integrated.
    bool sectionsBearOut(Determination& job, const BasicVector& vr) const;
    /// Names the element and the section whose singular tangent the last correction met.
    void reportSingularSection(const Determination& job) const;

    Limits limits;
    /// The loads under which `trial` was determined, and where the record keeps them.
    std::vector<MemberLoad> determinedLoads;
    /// What the last `update` left, while `determinedUnderLoads`.
    struct Determined {
        State state;
        std::vector<MemberLoad> loads;
        bool partsChanged = false;
    };
    Determined beforeLoads;
    int loadsDbTag = 0;
    /// Whether loads were cleared or added since the last determination was tried.
    bool loadsReapplied = false;
    /// The geometry or a part changed since the last determination.
    bool partsChanged = false;
    /// The received state's basic deformations were read where its nodes stood at it.
    bool receivedAtCommit = false;
    mutable Matrix initialStiffness;
    Notice singularNotice;
};

} // namespace velmora
