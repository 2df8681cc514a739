#pragma once

#include "material/uniaxial/concrete/cyclic/ConcreteCM.h"
#include "material/uniaxial/concrete/cyclic/TransitionCurve.h"

#include <span>

namespace velmora {

/// One cyclic step of `ConcreteCM`: the quantities derived from the trial history, the branches
/// between the envelopes and the rules that choose among them. It lives for one trial.
class ConcreteCMRules {
public:
    explicit ConcreteCMRules(ConcreteCM& material);

    void run();

private:
    /// The quantities that the branches derive from the history; none of them is kept.
    struct Derived {
        // compression side
        double EsecC = 0, epsPlC = 0, EplC = 0, dEpsC = 0, dSigC = 0, sigNewC = 0, EnewC = 0;
        double epsReC = 0, sigReC = 0, EreC = 0;
        // tension side
        double EsecT = 0, epsPlT = 0, EplT = 0, dEpsT = 0, dSigT = 0, sigNewT = 0, EnewT = 0;
        double epsReT = 0, sigReT = 0, EreT = 0;
        // partial loops
        double sigNewPC = 0, EnewPC = 0, epsRePC = 0, sigRePC = 0, ErePC = 0;
        double sigNewPT = 0, EnewPT = 0, epsRePT = 0, sigRePT = 0, ErePT = 0;
    };

    /// A branch selected at a strain: its rule with its stress and tangent.
    struct Branch {
        int rule = 0;
        BranchValue value;
    };
    using Path = Branch (ConcreteCMRules::*)(double) const;
    using Action = void (ConcreteCMRules::*)();
    struct Row {
        int rule;
        Action action;
    };

    void deriveCompression();
    void deriveTension();
    void derivePartialCompression();
    void derivePartialTension();
    double tensionSecant(double strain, double stress, double shift) const;

    // The branches at a strain.
    Branch compressionEnvelope(double strain) const;
    Branch tensionEnvelope(double strain) const;
    Branch curve(int rule, const CurvePoint& start, const CurvePoint& end, double strain) const;
    Branch unloadFromCompression(double strain) const;         // 3
    Branch unloadFromTension(double strain) const;             // 4
    Branch reloadOntoCompression(double strain) const;         // 7
    Branch reloadOntoTension(double strain) const;             // 8
    Branch reloadTowardTension(double strain) const;           // 9
    Branch reloadTowardCompression(double strain) const;       // 10
    Branch closeCrack(double strain) const;                    // 13
    Branch unloadFromClosure(double strain) const;             // 14
    Branch reloadAfterPartialCompression(double strain) const; // 77
    Branch reloadAfterPartialTension(double strain) const;     // 88
    Branch withGapLine(const Branch& branch, const TransitionCurve& curve, double strain) const;

    // The reference paths.
    Branch tensionReloadingPath(double strain) const;
    Branch tensionPartialPath(double strain) const;
    Branch compressionReloadingPath(double strain) const;
    Branch compressionPartialPath(double strain) const;
    Branch closurePath(double strain) const;

    void follow(Path path);
    void take(const Branch& branch);
    void partialReturn(int rule, double target, Path path);
    Path towardTensionPath() const;
    Path towardCompressionPath() const;

    // The rules, named for what they do.
    void keepCommitted() {}
    void stayOnTensionEnvelope();
    void stayOnCompressionEnvelope();
    void followTensionReloading() { follow(&ConcreteCMRules::tensionReloadingPath); }
    void followTensionPartial() { follow(&ConcreteCMRules::tensionPartialPath); }
    void followCompressionReloading() { follow(&ConcreteCMRules::compressionReloadingPath); }
    void followCompressionPartial() { follow(&ConcreteCMRules::compressionPartialPath); }
    void followClosure() { follow(&ConcreteCMRules::closurePath); }
    void stayCracked();
    void stayOpen();
    void returnTowardTension();     // 12, marker test
    void returnTowardCompression(); // 11, marker test
    void returnFreshTowardTension();
    void returnFreshTowardCompression();
    void returnOntoClosure();     // 15
    void testUnloadFromClosure(); // 14
    void newCompressionUnloading();
    void shiftTensionEnvelope();
    void newTensionUnloading();
    void reversePartialCompression();
    void reversePartialTension();
    void reverseAtZeroStress();

    // The reversals, by committed rule.
    void reverseTensionPartialLoop();         // 88
    void reverseTowardTensionUnloading();     // 9
    void reverseTowardTensionReturn();        // 12
    void reverseOntoClosure();                // 14
    void reverseCompressionPartialLoop();     // 77
    void reverseTowardCompressionUnloading(); // 10
    void reverseTowardCompressionReturn();    // 11
    void reverseFromClosure();                // 13
    void reverseFromClosureReturn();          // 15

    void markReversal();
    void dispatch(std::span<const Row> table);

    const ConcreteCM::Parameters& p;
    const ConcreteCM& material;
    ConcreteCMState& t;
    const ConcreteCMState& c;
    Derived d;
};

} // namespace velmora
