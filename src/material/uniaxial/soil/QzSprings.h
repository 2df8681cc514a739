#pragma once

#include "material/uniaxial/soil/SoilSpring.h"

namespace velmora {

struct QzParameters {
    int QzType = 0; ///< 1 drilled shafts in clay, 2 driven piles in sand
    double Qult = 0;
    double z50 = 0;     ///< the displacement at half of Qult
    double suction = 0; ///< resistance to uplift, over Qult; at most 0.1
    double dashpot = 0;

    double capacity() const { return Qult; }
    double disp50() const { return z50; }
};

struct QzState {
    static constexpr bool capsForce = true;
    static constexpr double tolerance = 3e-12;

    SpringPoint total;
    BandedComponent nearField;
    double elasticRatio = 0; ///< half the width of the near field's band, over Qult
    SpringPoint gap;         ///< the suction and the closure, in parallel
    ReversingComponent suction;
    SpringPoint closure;
    SpringPoint farField;
};

/// The bearing force Q under a pile tip or a footing that moves by z. Bearing is negative; uplift
/// opens a gap, which only suction resists.
class QzSpring : public SoilSpring<QzParameters, QzState> {
public:
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// The reference displacements of the two types, over z50.
    struct RefDispRatios {
        double clay;
        double sand;
    };

    QzSpring(int classTag, const char* name) : SoilSpring(0, classTag, name, {}) {}
    QzSpring(int tag, int classTag, const char* name, const Parameters& given,
             RefDispRatios ratios);

private:
    State initialState() const override;
    void moveComponents(Increments increments, Increments previous) override;
    void restoreBalance() override;
    void placeComponents(double nearIncrement);
    void moveNearField(double increment, double previous);
    void loadNearField(double increment, double direction);
    void recentreBand(double direction);
    double stopAtContact(double increment) const;
    void moveGap(double increment);
    HardeningCurve curve(double capacity, double refDisp, double exponent) const;
    HardeningCurve nearCurve() const;
    HardeningCurve suctionCurve() const;
    /// Qult / z50, the unit of every stiffness.
    double secant() const { return parameters.Qult / parameters.z50; }

    double nearRefDisp = 0;
    double nearExponent = 0;
    double maxElasticRatio = 0.7; ///< the widest band, over Qult
    double suctionExponent = 1;
    double nearRigidStiffness = 0;
};

class QzSimple1 final : public QzSpring {
public:
    static constexpr int classTag = 207;

    QzSimple1() : QzSpring(classTag, "QzSimple1") {}
    QzSimple1(int tag, const Parameters& given);

    std::unique_ptr<UniaxialMaterial> getCopy() const override;
};

/// The variant whose hardening is fitted to shallow foundations.
class QzSimple2 final : public QzSpring {
public:
    static constexpr int classTag = 212;

    QzSimple2() : QzSpring(classTag, "QzSimple2") {}
    QzSimple2(int tag, const Parameters& given);

    std::unique_ptr<UniaxialMaterial> getCopy() const override;
};

} // namespace velmora
