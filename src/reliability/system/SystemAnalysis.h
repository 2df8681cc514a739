#pragma once

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/SampleSpread.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class FunctionEvaluator;
class ReliabilityReport;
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
    /// Lines of the class's own after the bounds of the report.
    virtual void reportDetails(ReliabilityReport&) {}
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

/// What the two sampling estimators share: the sample count and the tolerance, the seeds, the
/// record of the samples drawn, and the series probability as a sum of disjoint orthant
/// probabilities, each of which sampling gives to a relative precision where 1 - Phi_n(beta; R)
/// would lose every digit below some 1e-16.
///
/// An estimate draws at least `leastSamples` samples, so that the spread of its samples is
/// measured, and stops on the tolerance only where its error estimate is not 0, or where all of
/// those samples agree to the bit and the estimate is exact; one that reaches Nmax first is
/// named, once an analysis, in a warning and in the report.
///
/// The weights of sequential conditioning can have a long tail: rare samples many hundred times
/// the mean that carry most of the variance. Until some of them are drawn the measured error is
/// short of the estimate's, and a rule that stops the first time it falls below the tolerance
/// stops most often where the estimate is low. So the rule is looked at only where the count has
/// grown by a quarter since the last look, and the error it compares holds the variance raised by
/// three of its own standard errors, which the fourth moment of the samples gives.
class SampledSystemAnalysis : public SystemAnalysis {
public:
    static constexpr int leastSamples = velmora::leastSamples;

    int analyze() override;
    /// P(Z_1 <= b_1, ..., Z_{k-1} <= b_{k-1}, Z_k > b_k) summed over k, b = s beta, each term
    /// sampled with the exceeded component first.
    double complementOfEstimate(const Vector& beta, const Matrix& rho, double sign) override;

    int getNmax() const { return Nmax; }
    double getTol() const { return tol; }
    /// The seed of the first estimate; each further estimate takes the next integer. 0, the
    /// default, takes the clock.
    void setSeed(unsigned value) { seed = value; }
    /// The samples drawn by the last estimate (by all the terms of a series), and its standard
    /// error: the standard deviation of the estimate, as a probability.
    int getNumberOfSamples() const { return numberOfSamples; }
    double getStandardError() const { return standardError; }
    /// The estimates of the last analysis that reached Nmax before the tolerance.
    int getEstimatesAtLimit() const { return estimatesAtLimit; }

protected:
    SampledSystemAnalysis(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
                          std::string fileName, int analysisType, std::string B_fileName,
                          std::string R_fileName, int Nmax, double tol, int defaultNmax,
                          const char* prefix, const char* word);

    /// The tolerance of the terms of a series of n components, for an estimate of the series
    /// within the tolerance.
    virtual double termTolerance(int n) const = 0;
    /// The measure of the error that the tolerance bounds, for the messages.
    virtual const char* errorMeasure() const = 0;
    unsigned nextSeed();
    /// An estimate that needs no samples: one component, or components uncorrelated.
    static std::optional<double> exactEstimate(const Vector& b, const Matrix& R);
    /// The record of an estimate's sampling.
    void record(int samples, double error, bool metTolerance);
    /// The loop may stop: a count at which the rule is looked at (or Nmax), and an error estimate
    /// that is not 0 and, raised for the uncertainty of the variance it stands on, below the
    /// tolerance; or samples that all agree.
    bool converged(const SampleSpread& spread, double error) const;
    void reportDetails(ReliabilityReport& output) override;
    /// Says, once an analysis, that a correlation matrix was singular (-1) or not semi-definite
    /// (-2).
    void sayFactored(int factored);

    int Nmax;
    double tol;
    /// The tolerance of the estimate being drawn: tol, or that of a term of a series.
    double tolerance;

private:
    bool singularSaid = false;
    unsigned seed = 0, estimates = 0;
    int numberOfSamples = 0, estimatesAtLimit = 0;
    double standardError = 0.0;
};

/// Separation of variables on the Cholesky factor, sampled until the error estimate scaled by
/// the 99.9 % quantile, an absolute error of the probability, falls below tol.
class MVNcdf final : public SampledSystemAnalysis {
public:
    MVNcdf(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
           std::string fileName, int analysisType, std::string B_fileName, std::string R_fileName,
           int Nmax, double tol);
    double estimate(const Vector& beta, const Matrix& rho, double sign) override;

private:
    const char* className() const override { return "MVNcdf"; }
    const char* progressLine() const override {
        return "System Reliability Analysis (MVNcdf) is running ... ";
    }
    const char* estimateLabel(int type) const override;
    double termTolerance(int n) const override { return tol / std::sqrt(static_cast<double>(n)); }
    const char* errorMeasure() const override { return "absolute error"; }
};

/// Sequential conditioned importance sampling, stopped when the c.o.v. of the estimate falls
/// below tol.
class SCIS final : public SampledSystemAnalysis {
public:
    SCIS(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
         std::string fileName, int analysisType, std::string B_fileName, std::string R_fileName,
         int Nmax, double tol);
    double estimate(const Vector& beta, const Matrix& rho, double sign) override;

private:
    const char* className() const override { return "SCIS"; }
    const char* progressLine() const override {
        return "System Reliability Analysis (SCIS) is running ... ";
    }
    const char* estimateLabel(int type) const override;
    /// A sum of terms has at most the largest c.o.v. of its terms.
    double termTolerance(int) const override { return tol; }
    const char* errorMeasure() const override { return "c.o.v."; }
};

} // namespace velmora
