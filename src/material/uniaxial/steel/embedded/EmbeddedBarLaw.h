/*
 * Gives the stress of an embedded bar by following envelopes supplied partly by the derived law
 * and, between them, straight legs of unloading and reloading loops. A trial strain first passes
 * through the loading state, which decides between an envelope, a first reversal and a step inside
 * the loops. Loop steps keep their reversal points on stacks, and the innermost pair bounds the
 * current legs. The state and the stacks exist as trial and committed copies, and a flag in the
 * trial tells which stacks are in force, so code that changes them has to go through the writable
 * accessor.
 */
#pragma once

#include "material/MaterialResponse.h"
#include "material/uniaxial/UniaxialLaw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace velmora {

/// A point of stress against strain.
struct StrainStress {
    double strain = 0;
    double stress = 0;
    auto fields() { return std::tie(strain, stress); }
};

struct EmbeddedBarState : UniaxialState {
    // The numbers are stored in the transfer record through loadingState, so reordering the names
    // changes the meaning of a record.
    enum Loading : int {
        Virgin,
        InitialEnvelope,
        TensionEnvelope,
        CompressionEnvelope,
        LoopsFromTension,     ///< begun by unloading from tension
        LoopsFromCompression, ///< begun by reloading from compression
    };

    // The strain extremes are brought up to date at the end of a trial step, so the choice of
    // branch sees those from before it.
    double minStrain = 0;
    double maxStrain = 0;
    int loadingState = Virgin;
    int loopPathState = 0; ///< 1 to 3 descending, 4 to 6 ascending, 0 none
    int topNum = 0;        ///< the current entries of the stacks of reversal points
    int bottomNum = 0;
    StrainStress reverseFromTen;        ///< the first reversal from tension ...
    StrainStress approachToComEnvelope; ///< ... and where its curve meets the compression envelope
    StrainStress reverseFromCom;
    StrainStress approachToTenEnvelope;
    double downZeroStrain = 0; ///< the corners of the current loop paths
    StrainStress downMid;
    double upZeroStrain = 0;
    StrainStress upMid;
    double dStrain = 0;      ///< the last increment, for the diagnostics
    // Without it the trial reads the committed stacks, so resetting the trial from the committed
    // state also drops its stack changes.
    bool ownsStacks = false; ///< whether this trial has stacks of its own
};

/// The reversal points of nested loops, upper and lower.
struct ReversalStacks {
    // Entry 0 holds the ends of the outermost loop, which leaves 29 entries for nested reversals
    // on each side.
    static constexpr int size = 30;
    std::array<double, size> topStrain{};
    std::array<double, size> topStress{};
    std::array<double, size> bottomStrain{};
    std::array<double, size> bottomStress{};
};

/// A bar smeared in cracked concrete, after Hsu and Zhu: envelopes that the law gives, and
/// unloading and reloading on piecewise-linear paths whose corners lie on the reversal curve of
/// the shape parameters ac and rc, with the nested reversal points on two stacks. A trial copies
/// the stacks only when it pushes or pops.
///
/// `Law` supplies `messageName`, `yieldStress()`, `modulus()`, `referenceStrain()` (where the
/// tension envelope turns), `compressionYieldStrain()`, `prestrain()`, the shape parameters `ac()`
/// and `rc()`, `followInitialEnvelope()`, `followTensionEnvelope()` and
/// `int approachTensionEnvelope()`, which sets the trial `approachToTenEnvelope`.
template <class Law, class Parameters>
class EmbeddedBarLaw : public UniaxialLaw<Law, Parameters, EmbeddedBarState> {
    using Base = UniaxialLaw<Law, Parameters, EmbeddedBarState>;

public:
    using State = EmbeddedBarState;
    static constexpr int committedStrainResponse = 100;

    // A zero tangent is reported but still returned. Print comes through here too, so printing can
    // raise the same report.
    double getTangent() const override {
        if (trial.tangent == 0)
            reportZeroTangent();
        return trial.tangent;
    }
    double getInitialTangent() const override { return law().modulus(); }

    int commitState() override {
        if (trial.ownsStacks) {
            committedStacks = trialStacks;
            // Cleared before the base commits, so that the committed state does not claim stacks
            // of its own.
            trial.ownsStacks = false;
        }
        return Base::commitState();
    }

    // The stacks lie outside the state, so they have to be cleared here alongside it.
    int revertToStart() override {
        committedStacks = {};
        trialStacks = {};
        return Base::revertToStart();
    }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override {
        // The own word is tested first; all other words go on to the base.
        if (!words.empty() && words[0] == "getCommittedStrain")
            return std::make_unique<MaterialResponse>(*this, committedStrainResponse, 0.0);
        return Base::setResponse(words, output);
    }

    int getResponse(int responseID, Information& info) override {
        if (responseID == committedStrainResponse)
            return info.setDouble(committed.strain);
        return Base::getResponse(responseID, info);
    }

    void Print(VLM_Stream& stream, int) override {
        stream << Law::messageName << " tag: " << this->getTag() << "\n";
        stream << " Strain = " << trial.strain << "\n";
        stream << " Stress = " << trial.stress << "\n";
        stream << " Tangent = " << getTangent() << "\n";
        stream << " LoadingState = " << trial.loadingState << "\n";
        stream << " LoopPathState = " << trial.loopPathState << "\n";
    }

protected:
    using Base::committed;
    using Base::trial;

    EmbeddedBarLaw() = default;
    EmbeddedBarLaw(int tag, const Parameters& parameters) : Base(tag, parameters) {}

    State initialState() const {
        State state;
        state.tangent = law().modulus();
        return state;
    }

    int determineState() {
        // The prestrain becomes part of the stored strain, so committed.strain is a total as well
        // and delta is a difference of totals. A second run without setting the strain again would
        // add the prestrain twice.
        trial.strain += law().prestrain();
        const double delta = trial.strain - committed.strain;
        trial.dStrain = delta;
        // A step of 1e-10 or less keeps the stress and tangent that the trial already has. The
        // negated test lets a NaN increment leave here too.
        if (!this->alwaysEvaluate && !(std::abs(delta) > strainResolution))
            return 0;
        return determineTrialState(delta);
    }

    void respond(double stress, double tangent) { Base::respond(stress, tangent); }

    // The line passes through -fy at the compression yield strain. With fy = 400, E = 200000 and a
    // yield strain of 0.002, a strain of -0.012 gives -400 + 200 * (-0.01) = -402.
    void followCompressionEnvelope() {
        const double E = law().modulus();
        respond(-law().yieldStress() +
                    hardeningShare * E * (trial.strain + law().compressionYieldStrain()),
                hardeningShare * E);
    }

    /// Where the reversal curve from `from`, with the reference strain m, reaches `target`.
    double reversalStrain(const StrainStress& from, double target, double m) const {
        const double ref = law().referenceStrain();
        // Values of m from 0 to ref are mirrored, which keeps p between 1 and 2 there for a
        // positive ref. With ref = 0.002, m = 0.001 gives p = 1.5; without the mirror m = ref
        // would give p = 0 and an infinite R.
        const double mirrored = m > ref || m < 0 ? m : -m;
        const double p = std::abs((mirrored - ref) / ref);
        const double R = law().rc() * std::pow(p, -0.2);
        const double A = law().ac() * std::pow(p, -0.1);
        // The elastic strain change, change / E, is enlarged by a power term that grows with the
        // size of the stress change. The sign of change sets the direction, so one formula serves
        // unloading and reloading.
        const double change = target - from.stress;
        return from.strain +
               change / law().modulus() *
                   (1 + std::pow(A, -R) * std::pow(std::abs(change / law().yieldStress()), R - 1));
    }

    /// The slope of the envelopes beyond yield, as a share of the modulus.
    static constexpr double hardeningShare = 0.001;
    /// Of the corners that the loops put at 0.65 fy.
    static constexpr double cornerShare = 0.65;

    /// The transfer of the loop memory, in record order, after the loading state.
    template <class... Before>
    int transferLoops(Transfer& io, Before&&... before) {
        // The fields of the derived law come first, and the argument order is the layout of the
        // record. Only committed values travel.
        State& c = committed;
        ReversalStacks& s = committedStacks;
        const int result = this->transferRecord(
            io, {.name = Law::messageName}, std::forward<Before>(before)..., c.minStrain,
            c.maxStrain, c.loadingState, c.loopPathState, c.reverseFromTen, c.approachToComEnvelope,
            c.reverseFromCom, c.approachToTenEnvelope, s.topStrain, s.topStress, s.bottomStrain,
            s.bottomStress, c.topNum, c.bottomNum, c.downZeroStrain, c.downMid, c.upZeroStrain,
            c.upMid, c.point());
        if (result < 0 && io.receiving())
            this->setTag(0);
        if (result == 0 && io.receiving()) {
            // The counts index arrays of 30 entries without a further check, so a received 45
            // becomes 29 and a negative count becomes 0.
            committed.topNum = std::clamp(committed.topNum, 0, ReversalStacks::size - 1);
            committed.bottomNum = std::clamp(committed.bottomNum, 0, ReversalStacks::size - 1);
            trial = committed;
        }
        return result;
    }

private:
    static constexpr double strainResolution = 1e-10;
    static constexpr double envelopeReach = 1e-6;

    // The downcast holds because Law derives from this template with itself as the argument.
    const Law& law() const { return static_cast<const Law&>(*this); }
    Law& law() { return static_cast<Law&>(*this); }

    const ReversalStacks& stacks() const {
        return trial.ownsStacks ? trialStacks : committedStacks;
    }
    ReversalStacks& writableStacks() {
        // The first write in a trial copies the committed stacks; later writes find the flag set
        // and keep what the trial has changed.
        if (!trial.ownsStacks) {
            trialStacks = committedStacks;
            trial.ownsStacks = true;
        }
        return trialStacks;
    }

    // Returned by value, so the point stays as it was read even if the stacks in force change
    // afterwards.
    StrainStress top() const {
        return {stacks().topStrain[trial.topNum], stacks().topStress[trial.topNum]};
    }
    StrainStress bottom() const {
        return {stacks().bottomStrain[trial.bottomNum], stacks().bottomStress[trial.bottomNum]};
    }

    // Chooses the branch by the loading state and the sign of the increment, and passes on a
    // nonzero result from the reversal out of compression.
    int determineTrialState(double delta) {
        State& t = trial;
        const double e = t.strain;
        int result = 0;
        switch (t.loadingState) {
        // The first evaluated step goes to the initial envelope whatever its sign.
        case State::Virgin:
            t.loadingState = State::InitialEnvelope;
            law().followInitialEnvelope();
            break;
        case State::InitialEnvelope:
            // Reversals count once the strain has been past the turning strain or the compression
            // yield strain. Before that, loading and unloading share the initial envelope and no
            // loop begins.
            if (t.maxStrain > law().referenceStrain() && delta < 0)
                reverseFromTension();
            else if (t.minStrain < -law().compressionYieldStrain() && delta > 0)
                result = reverseFromCompression();
            else
                law().followInitialEnvelope();
            break;
        case State::TensionEnvelope:
            if (delta >= 0)
                law().followTensionEnvelope();
            else
                reverseFromTension();
            break;
        case State::CompressionEnvelope:
            if (delta <= 0)
                followCompressionEnvelope();
            else
                result = reverseFromCompression();
            break;
        case State::LoopsFromTension:
            // Reaching either end of the outermost loop, to within 1e-6, ends all loops and
            // resumes the envelope on that side. What lies between goes to the loop step.
            if (e > t.reverseFromTen.strain ||
                std::abs(e - t.reverseFromTen.strain) < envelopeReach) {
                clearLoops(State::TensionEnvelope);
                law().followTensionEnvelope();
            } else if (e < t.approachToComEnvelope.strain ||
                       std::abs(e - t.approachToComEnvelope.strain) < envelopeReach) {
                clearLoops(State::CompressionEnvelope);
                followCompressionEnvelope();
            } else {
                loopStep(delta);
            }
            break;
        case State::LoopsFromCompression:
            if (e < t.reverseFromCom.strain) {
                clearLoops(State::CompressionEnvelope);
                followCompressionEnvelope();
            } else if (e > t.approachToTenEnvelope.strain) {
                clearLoops(State::TensionEnvelope);
                law().followTensionEnvelope();
            } else {
                loopStep(delta);
            }
            break;
        default:
            report(Law::messageName,
                   "::determineTrialState -- Improper TloadingState : ", t.loadingState, " for ",
                   Law::messageName, "\n");
        }
        // Updated last, since the tests of the initial envelope need the extremes of the earlier
        // steps.
        t.maxStrain = std::max(t.maxStrain, e);
        t.minStrain = std::min(t.minStrain, e);
        return result;
    }

    void clearLoops(int loadingState) {
        trial.loopPathState = 0;
        trial.topNum = 0;
        trial.bottomNum = 0;
        // Goes through the writable accessor so that the flag is set and the next commit carries
        // the empty stacks over.
        writableStacks() = {};
        trial.loadingState = loadingState;
    }

    void startLoops(int loadingState, const StrainStress& upper, const StrainStress& lower) {
        State& t = trial;
        t.loadingState = loadingState;
        t.topNum = 0;
        t.bottomNum = 0;
        ReversalStacks& s = writableStacks();
        // The two ends of the outermost loop. The path state is left to the descend or ascend that
        // follows, which read these entries.
        s.topStrain[0] = upper.strain;
        s.topStress[0] = upper.stress;
        s.bottomStrain[0] = lower.strain;
        s.bottomStress[0] = lower.stress;
    }

    void reverseFromTension() {
        State& t = trial;
        // The reversal point is the last committed point, since the trial strain has already moved
        // past it.
        const StrainStress from{committed.strain, committed.stress};
        t.reverseFromTen = from;
        t.approachToComEnvelope.strain = reversalStrain(from, -law().yieldStress(), from.strain);
        // The strain was found for a stress of -fy; the stress is then taken from the envelope at
        // that strain, so the loop ends on the envelope itself.
        t.approachToComEnvelope.stress =
            -law().yieldStress() +
            hardeningShare * law().modulus() *
                (t.approachToComEnvelope.strain + law().compressionYieldStrain());
        // A single large step can jump over the whole loop; it lands directly on the compression
        // envelope and no loop is stored.
        if (t.approachToComEnvelope.strain > t.strain) {
            t.loadingState = State::CompressionEnvelope;
            return followCompressionEnvelope();
        }
        startLoops(State::LoopsFromTension, t.reverseFromTen, t.approachToComEnvelope);
        descend();
    }

    int reverseFromCompression() {
        State& t = trial;
        t.reverseFromCom = {committed.strain, committed.stress};
        // The law sets approachToTenEnvelope, which the lines below compare and store. On a
        // nonzero result the loading state and the stacks stay as they were.
        if (const int result = law().approachTensionEnvelope(); result != 0)
            return result;
        if (t.strain > t.approachToTenEnvelope.strain) {
            t.loadingState = State::TensionEnvelope;
            law().followTensionEnvelope();
            return 0;
        }
        startLoops(State::LoopsFromCompression, t.approachToTenEnvelope, t.reverseFromCom);
        ascend();
        return 0;
    }

    // Drops the innermost reversal points until the strain lies within the loop again.
    template <class Outside>
    void popWhile(Outside outside) {
        State& t = trial;
        // Top and bottom are dropped together, because passing one end of a nested loop closes the
        // whole loop: counts of 2 and 2 become 1 and 1. Entry 0 is not removed, so the loop ends
        // once both counts are 0.
        while (outside() && (t.topNum > 0 || t.bottomNum > 0)) {
            ReversalStacks& s = writableStacks();
            if (t.topNum > 0) {
                s.topStrain[t.topNum] = s.topStress[t.topNum] = 0;
                --t.topNum;
            }
            if (t.bottomNum > 0) {
                s.bottomStrain[t.bottomNum] = s.bottomStress[t.bottomNum] = 0;
                --t.bottomNum;
            }
        }
    }

    // A full stack keeps its last entry for the newest point.
    void push(bool onTop) {
        State& t = trial;
        // A reference into the trial state, which the stack copy below leaves in place.
        int& index = onTop ? t.topNum : t.bottomNum;
        // From 28 the index moves to 29; at 29 the overflow is reported and the index stays, so
        // the new point overwrites the last one.
        if (index + 1 >= ReversalStacks::size) {
            report(" ", Law::messageName,
                   "::determineTrialLoop -- overflowed the size of the array storing the loop!\n",
                   " Size of the array : ", ReversalStacks::size, "\n");
            index = ReversalStacks::size - 1;
        } else {
            ++index;
        }
        ReversalStacks& s = writableStacks();
        (onTop ? s.topStrain : s.bottomStrain)[index] = committed.strain;
        (onTop ? s.topStress : s.bottomStress)[index] = committed.stress;
    }

    void loopStep(double delta) {
        State& t = trial;
        const double e = t.strain;
        // The ends of the loop are tested before the direction. A strain outside closes inner
        // loops first, and the step then continues on the enclosing loop.
        if (e > top().strain) {
            popWhile([&] { return e > top().strain; });
            ascend();
        } else if (e < bottom().strain) {
            popWhile([&] { return bottom().strain > e; });
            // On path 1 or 4, between a reversal point and zero stress, a change of direction
            // stores nothing: the step goes back along the same line. Beyond zero stress it opens
            // a nested loop at the last committed point.
            descend();
        } else if ((t.loopPathState == 2 || t.loopPathState == 3) && delta > 0) {
            push(false);
            ascend();
        } else if ((t.loopPathState == 5 || t.loopPathState == 6) && delta < 0) {
            push(true);
            descend();
        } else if (t.loopPathState >= 1 && t.loopPathState <= 3) {
            descend();
        } else if (t.loopPathState >= 4 && t.loopPathState <= 6) {
            ascend();
        } else {
            report(" ", Law::messageName,
                   "::determineTrialLoop -- improper TloopPathState : ", t.loopPathState, "\n");
        }
    }

    double loopReference(const StrainStress& upper, const StrainStress& lower) const {
        // The end with the larger absolute strain; on a tie the lower one.
        return std::abs(upper.strain) > std::abs(lower.strain) ? upper.strain : lower.strain;
    }

    void onLine(const StrainStress& from, const StrainStress& to, int pathState) {
        // The two points need different strains. The slope of the leg is also the tangent, so the
        // tangent jumps at the corners.
        const double slope = (to.stress - from.stress) / (to.strain - from.strain);
        trial.loopPathState = pathState;
        respond(from.stress + slope * (trial.strain - from.strain), slope);
    }

    // Goes down in three legs: from the upper point to zero stress, on to the corner at -0.65 fy,
    // then to the lower point. With fy = 400 the corner lies at -260.
    void descend() {
        State& t = trial;
        const StrainStress upper = top();
        const StrainStress lower = bottom();
        const double m = loopReference(upper, lower);
        const double corner = cornerShare * law().yieldStress();
        t.downZeroStrain = reversalStrain(upper, 0, m);
        // A lower point at, say, -100 lies above a corner at -260 and takes its place; the second
        // leg then ends at the lower point and a strain within the loop does not reach the third.
        if (lower.stress > -corner)
            t.downMid = lower;
        else
            t.downMid = {reversalStrain(upper, -corner, m), -corner};
        const StrainStress zero{t.downZeroStrain, 0};
        // Tested from the top down, so a strain exactly at a corner belongs to the upper leg.
        if (t.strain >= t.downZeroStrain)
            onLine(zero, upper, 1);
        else if (t.strain >= t.downMid.strain)
            onLine(zero, t.downMid, 2);
        else
            onLine(t.downMid, lower, 3);
    }

    // The mirror image of descend: the curve starts at the lower point, and the legs run up
    // through zero stress and the corner at 0.65 fy to the upper point.
    void ascend() {
        State& t = trial;
        const StrainStress upper = top();
        const StrainStress lower = bottom();
        const double m = loopReference(upper, lower);
        const double corner = cornerShare * law().yieldStress();
        t.upZeroStrain = reversalStrain(lower, 0, m);
        // An upper point below the corner replaces it, so path 6 is not reached from within the
        // loop.
        if (upper.stress < corner)
            t.upMid = upper;
        else
            t.upMid = {reversalStrain(lower, corner, m), corner};
        const StrainStress zero{t.upZeroStrain, 0};
        if (t.strain <= t.upZeroStrain)
            onLine(lower, zero, 4);
        else if (t.strain <= t.upMid.strain)
            onLine(zero, t.upMid, 5);
        else
            onLine(t.upMid, upper, 6);
    }

    void reportZeroTangent() const {
        const State& t = trial;
        // Read through the accessor, so the values shown are those the trial works with.
        const ReversalStacks& s = stacks();
        report(" ", Law::messageName, ":getTangent() -- Ttangent = 0.0\n", " Tstrain = ", t.strain,
               "\n", " Tstress = ", t.stress, "\n", " CloadingState = ", committed.loadingState,
               "\n", " CloopPathState = ", committed.loopPathState, "\n",
               " TloadingState = ", t.loadingState, "\n", " TloopPathState = ", t.loopPathState,
               "\n", " Cstrain = ", committed.strain, "\n", " Cstress = ", committed.stress, "\n",
               " dStrain = ", t.dStrain, "\n",
               " TreverseTopStrain[TreverseTopNum] = ", s.topStrain[t.topNum], "\n",
               " TreverseBottomStrain[TreverseBottomNum] = ", s.bottomStrain[t.bottomNum], "\n",
               " TreverseBottomNum = ", t.bottomNum, "\n",
               " approachToComEnvelopeStrain = ", t.approachToComEnvelope.strain, "\n");
    }

    ReversalStacks committedStacks;
    // Meaningful only while the trial owns its stacks; otherwise it may hold leftovers of an
    // earlier trial.
    ReversalStacks trialStacks;
};

} // namespace velmora
