#pragma once

#include "core/Vector.h"

#include <fstream>
#include <memory>
#include <ostream>
#include <vector>

namespace velmora {

class AnalysisModel;
class BandGenLinSOE;
class ConstraintHandler;
class ConvergenceTest;
class DOF_Numberer;
class Domain;
class EquiSolnAlgo;
class LoadPattern;
class ReliabilityDomain;
class ReliabilityStaticAnalysis;
class SensitivityAlgorithm;
class StaticIntegrator;

/// Writes the heading, then per node of the domain its tag and committed displacements,
/// right-aligned in scientific notation.
void printCommittedDisplacements(std::ostream& output, const Domain& domain, const char* heading);

/// Brings the structure to a loaded initial state before the response analysis of each
/// realisation: only the selected load patterns act during a static analysis of its own, whose
/// loads are then made constant at time 0, and the other patterns are put back.
class InitialStaticAnalysis {
public:
    virtual ~InitialStaticAnalysis() = default;

    virtual int activateSensitivity() = 0;
    virtual int inactivateSensitivity() = 0;
    /// The realisation is not used: the model carries it.
    virtual int analyze(const Vector& x) = 0;
    virtual int analyzeMean() = 0;
    virtual void constLoads(double time) = 0;
    virtual void unconstLoads(double time) = 0;
    virtual void recoverLoads() = 0;
    virtual void constLoadsAndRecover(double time) = 0;
};

/// The initial static analysis under selected load patterns, by load control in `nstep` steps
/// of 1.0 with Newton-Raphson on the displacement increment, a plain handler, RCM numbering and
/// a banded general system, and a sensitivity algorithm that computes at each step.
class SelectLoadInitialStaticAnalysis final : public InitialStaticAnalysis {
public:
    /// Fails the running command when the domain has no load pattern.
    SelectLoadInitialStaticAnalysis(ReliabilityDomain& reliabilityDomain, Domain& domain, int nstep,
                                    std::vector<int> selectedIDs, bool printFlag);
    ~SelectLoadInitialStaticAnalysis() override;

    int activateSensitivity() override;
    int inactivateSensitivity() override;
    int analyze(const Vector& x) override;
    int analyzeMean() override;
    void constLoads(double time) override;
    void unconstLoads(double time) override;
    /// Puts back every pattern that the selection took out.
    void recoverLoads() override;
    void constLoadsAndRecover(double time) override;

    int getNumberOfSteps() const { return nstep; }
    const std::vector<int>& getSelectedIDs() const { return selectedIDs; }
    bool isModified() const { return modified; }

private:
    struct Components;

    int run(bool withHeading);
    void createStaticAnalysis();
    void modifyLoads();
    /// Adds back the patterns that the selection set aside.
    void putBackRemoved();
    void reset();
    void printResult();
    void printPatterns(const char* heading);
    bool isSelected(int tag) const;

    ReliabilityDomain& theReliabilityDomain;
    Domain& theDomain;
    int nstep;
    std::vector<int> selectedIDs;
    bool printFlag;
    std::ofstream output;
    std::unique_ptr<Components> components;
    bool activeSensitivity = false;
    bool modified = false;
    /// The patterns that the selection set aside, still bound to their parameters, until they
    /// are put back.
    std::vector<std::unique_ptr<LoadPattern>> removed;
};

} // namespace velmora
