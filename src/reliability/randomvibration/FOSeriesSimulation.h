#pragma once

#include "core/Vector.h"
#include "reliability/RandomGenerators.h"

#include <fstream>
#include <vector>

namespace velmora {

/// The failure probability of a series system of linear components in the standard normal
/// space, by simulation. Component k, with reliability index beta_k, unit normal alpha_k and
/// design point u*_k, fails when alpha_k . u >= beta_k, or two-sided when |alpha_k . u| >=
/// beta_k; the system fails when any component does. Only the first Nrv entries of the vectors
/// and the first Ncomp components take part.
///
/// Type 0 samples crudely; type 1 samples about the design points, each chosen in proportion to
/// its component probability; type 2 samples on the failure side of one chosen component and
/// weights each sample by the sum of the component probabilities over its count of failed
/// components.
class FOSeriesSimulation {
public:
    FOSeriesSimulation(int MaxSim, int CheckInterVal, double Eps, bool TwoSide, int analysisType,
                       bool printFlag);

    void setNrv(int n);
    void setNcomp(int n);
    /// The containers are borrowed, and must live while the simulation runs.
    void setBetaVec(const Vector& beta);
    void setAlphaVec(const std::vector<Vector>& alpha);
    void setuDesVec(const std::vector<Vector>& uDes);
    void setTwoSide(bool flag);
    /// Starts the draws again from `seed`; 0 takes the clock's, as the simulation does at its
    /// construction.
    void setSeed(int seed) { generator.setSeed(seed); }
    /// Drops the borrowed containers; a run then needs them set again.
    void forgetComponents() {
        beta = nullptr;
        alpha = uDes = nullptr;
    }

    /// One simulation run; 0. A set-up that cannot run fails the running command.
    int analyze1();

    double getpf() const { return pf; }
    double getcov() const { return cov; }
    double getbeta() const { return betaResult; }
    /// Negative when the run stopped at its maximum without converging.
    int getNumSim() const { return numSim; }

    int getMaxSim() const { return MaxSim; }
    int getCheckInterVal() const { return CheckInterVal; }
    double getEps() const { return Eps; }
    bool getTwoSide() const { return TwoSide; }
    int getAnalysisType() const { return analysisType; }

private:
    /// A sample's value and whether it failed at least one component.
    struct Sample {
        double value = 0.0;
        bool failed = false;
    };

    void checkSetUp() const;
    void printHeading(const char* title) const;
    double dot(const Vector& a, const Vector& b) const;
    /// The number of failed components at u.
    int failedComponents() const;
    void makeWeights();
    int selectComp();
    void drawStandardNormals();
    Sample crudeSample();
    Sample importanceSample();
    Sample conditionalSample();
    /// Whether the run has converged after n samples of sum S and sum of squares Q, of which
    /// `failures` failed.
    bool check(int n, double S, double Q, int failures, double lastValue);

    int Nrv = 0, Ncomp = 0;
    const Vector* beta = nullptr;
    const std::vector<Vector>* alpha = nullptr;
    const std::vector<Vector>* uDes = nullptr;
    int MaxSim, CheckInterVal;
    double Eps;
    bool TwoSide;
    int analysisType;
    GeneralRandGenerator generator{1, 0};
    bool printFlag;
    std::ofstream output;

    // Work of one run.
    Vector u, pfComp, weight, wlim, c;
    double sumPf = 0.0;

    double pf = 0.0, cov = 0.0, betaResult = 0.0;
    int numSim = 0;
};

} // namespace velmora
