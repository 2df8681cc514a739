#pragma once

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

#include <memory>
#include <string>

namespace velmora {

class FunctionEvaluator;
class RandomNumberGenerator;
class ReliabilityDomain;

/// The pair of standard normal variables with correlation rho and their joint distribution,
/// from Sheppard's single integral by Simpson's rule, with closed forms at rho = +-1.
class CorrelatedStandardNormal {
public:
    explicit CorrelatedStandardNormal(double rho) { setCorrelation(rho); }
    /// Values within 1e-12 of +-1 are +-1; values clearly outside [-1, 1] warn and become 0.
    void setCorrelation(double rho);
    double getCorrelation() const { return rho; }
    /// P(X <= z1, Y <= z2), within [0, 1].
    double getCDF(double z1, double z2) const;
    double getCDFSheppard(double z1, double z2) const;
    /// P(X > h, Y > k) for correlation rho.
    static double integrateSheppard(double rho, double h, double k);
    static double integrand(double h, double k, double t);

private:
    double rho = 0.0;
};

/// The common part of the system reliability analyses: the component reliability indices and
/// correlations (from the FORM results or from a beta and a rho file), the pairwise joint
/// failure probabilities, the classical bounds and the data of cut sets and of their unions.
/// The derived classes add a multinormal estimator; the analysis procedure is shared.
class SystemAnalysis : public ReliabilityAnalysis {
public:
    enum Type { parallel = 0, series = 1, cutsets = 2 };

    /// 0, or -1 after a message when the data files cannot be read.
    int initialize();
    /// 0 once run; -1 when the report cannot be opened or the cut sets cannot be combined.
    int analyze() override;

    /// Type 0 the parallel bounds, 1 the series bounds; 0.
    int computeBounds(int type);
    double getLowerBound() const { return minLowBound; }
    double getUpperBound() const { return maxUpBound; }
    const Vector& getAllBetas() const { return allBeta; }
    const Matrix& getAllRhos() const { return allRho; }
    const Vector& getPermutedBetas() const { return permutedBeta; }
    const Matrix& getPermutedRhos() const { return permutedRho; }
    const Matrix& getComboTable() const { return comboTable; }
    int getNumberOfComponents() const { return numberOfComponents; }

    int setCutsetComponents();
    /// Every combination of k out of the cut sets 1 ... numCutsets; -1 in the file mode.
    int setCutsetPermutations(int k, int numCutsets);
    /// The union of the cut sets of one row of the table; -1 when one is missing.
    int setPermutedBetaRho(int k, int row);

    static int factorial(int n);
    static int signum(int n) { return (n > 0) - (n < 0); }
    /// n! / (k! (n - k)!), or -1 after a message when n < k.
    static int nchoosek(int k, int n);
    static void randomPermutation(int n, RandomNumberGenerator& generator, ID& order);
    static void getCombinations(const Vector& elements, int k, Matrix& combinations);

    /// The estimate of the class: Phi_n(s beta; R) with the diagonal of R taken as 1, or its
    /// complement for the improved conditional marginals.
    virtual double estimate(const Vector& beta, const Matrix& rho, double sign) = 0;
    /// 1 - estimate, in a form that keeps its digits where the estimate is near 1.
    virtual double complementOfEstimate(const Vector& beta, const Matrix& rho, double sign) {
        return 1.0 - estimate(beta, rho, sign);
    }

protected:
    SystemAnalysis(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
                   std::string fileName, int analysisType, std::string B_fileName,
                   std::string R_fileName);

    /// The class word of the messages, the progress line and the three estimate labels.
    virtual const char* className() const = 0;
    virtual const char* progressLine() const = 0;
    virtual const char* estimateLabel(int type) const = 0;
    /// The estimator gives the complement of the probability.
    virtual bool givesComplement() const { return false; }
    /// Phi_n(-b; r): the probability that every component of a parallel system fails.
    double parallelProbability(const Vector& beta, const Matrix& rho);
    void warning(const char* reason) const;

    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::string fileName;
    int analysisType;

private:
    bool fileMode() const { return B_fileName.size() >= 2 && R_fileName.size() >= 2; }
    int initializeFromFORM();
    int initializeFromFiles();
    void signedData(const Vector& components, Vector& beta, Matrix& rho) const;

    std::string R_fileName, B_fileName;
    int numberOfComponents = 0;
    double minLowBound = 1.0, maxUpBound = 0.0;
    Vector allBeta, allPf1;
    Matrix allRho, allPf2;
    Matrix comboTable{2, 2};
    Vector permutedBeta{2};
    Matrix permutedRho{2, 2};
};

/// Products of conditional marginals, the limits updated with the first two conditional moments.
class PCM final : public SystemAnalysis {
public:
    PCM(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
        std::string fileName, int analysisType, std::string B_fileName, std::string R_fileName)
        : SystemAnalysis(domain, std::move(evaluator), std::move(fileName), analysisType,
                         std::move(B_fileName), std::move(R_fileName)) {}
    double estimate(const Vector& beta, const Matrix& rho, double sign) override;
    double complementOfEstimate(const Vector& beta, const Matrix& rho, double sign) override;

private:
    /// ln Phi_n of three or more components: the sum of the conditioned marginals' logarithms.
    static double conditionedLog(const Vector& beta, const Matrix& rho, double sign);
    const char* className() const override { return "PCM"; }
    const char* progressLine() const override {
        return "System Reliability Analysis (PCM) is running .. ";
    }
    const char* estimateLabel(int type) const override;
};

/// Products of conditional marginals, each taken exactly from the bivariate distribution; the
/// estimate is the complement of the probability.
class IPCM final : public SystemAnalysis {
public:
    IPCM(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
         std::string fileName, int analysisType, std::string B_fileName, std::string R_fileName)
        : SystemAnalysis(domain, std::move(evaluator), std::move(fileName), analysisType,
                         std::move(B_fileName), std::move(R_fileName)) {}
    double estimate(const Vector& beta, const Matrix& rho, double sign) override;
    double complementOfEstimate(const Vector& beta, const Matrix& rho, double sign) override;

private:
    static double conditionedLog(const Vector& beta, const Matrix& rho, double sign);
    const char* className() const override { return "IPCM"; }
    const char* progressLine() const override {
        return "System Reliability Analysis (IPCM) is running ... ";
    }
    const char* estimateLabel(int type) const override;
    bool givesComplement() const override { return true; }
};

/// Separation of variables on the Cholesky factor, sampled until the error estimate scaled by
/// the 99.9 % quantile falls below tol.
class MVNcdf final : public SystemAnalysis {
public:
    MVNcdf(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
           std::string fileName, int analysisType, std::string B_fileName, std::string R_fileName,
           int Nmax, double tol);
    double estimate(const Vector& beta, const Matrix& rho, double sign) override;
    int getNmax() const { return Nmax; }
    double getTol() const { return tol; }

private:
    const char* className() const override { return "MVNcdf"; }
    const char* progressLine() const override {
        return "System Reliability Analysis (MVNcdf) is running ... ";
    }
    const char* estimateLabel(int type) const override;

    int Nmax;
    double tol;
};

/// Sequential conditioned importance sampling, stopped when the c.o.v. of the estimate falls
/// below tol.
class SCIS final : public SystemAnalysis {
public:
    SCIS(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
         std::string fileName, int analysisType, std::string B_fileName, std::string R_fileName,
         int Nmax, double tol);
    double estimate(const Vector& beta, const Matrix& rho, double sign) override;
    int getNmax() const { return Nmax; }
    double getTol() const { return tol; }
    /// The samples drawn by the last estimate.
    int getNumberOfSamples() const { return numberOfSamples; }

private:
    const char* className() const override { return "SCIS"; }
    const char* progressLine() const override {
        return "System Reliability Analysis (SCIS) is running ... ";
    }
    const char* estimateLabel(int type) const override;

    int Nmax;
    double tol;
    int numberOfSamples = 0;
};

} // namespace velmora
