#pragma once

#include "material/uniaxial/soil/SoilSpring.h"

namespace velmora {

struct PyParameters {
    int soilType = 0; ///< 1 soft clay, 2 sand, 0 no soil
    double pult = 0;
    double y50 = 0;  ///< the displacement at half of pult
    double drag = 0; ///< resistance within an open gap, over pult
    double dashpot = 0;

    double capacity() const { return pult; }
    double disp50() const { return y50; }
};

struct PyState {
    static constexpr bool capsForce = false;
    static constexpr double tolerance = 1e-12;

    SpringPoint total;
    BandedComponent nearField;
    SpringPoint gap; ///< the drag and the closure, in parallel
    ReversingComponent drag;
    SpringPoint closure;
    double leftEdge = 0; ///< of the gap
    double rightEdge = 0;
    SpringPoint farField;
};

/// The lateral reaction p of the soil on a pile that moves by y (Boulanger et al., 1999). Plastic
/// displacement opens a gap behind the pile, in which only drag resists.
class PySpring : public SoilSpring<PyParameters, PyState> {
public:
    /// Zero at the capacity, where the dashpot adds no force.
    double getDampTangent() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// The constants of a soil type.
    struct Backbone {
        double refDispRatio; ///< over y50
        double exponent;
        double elasticRatio; ///< the force at first yield, over pult
    };

    PySpring(int classTag, const char* name) : SoilSpring(0, classTag, name, {}) {}
    PySpring(int tag, int classTag, const char* name, const Parameters& given, Backbone sand);

    /// Every line of `Print` but the dashpot's.
    void printCapacity(VLM_Stream& stream) const;

private:
    /// How far the near field may move at once after a reversal: a little in a pass, or as asked.
    enum class Reach { OnePass, Whole };

    State initialState() const override;
    void moveComponents(Increments increments, Increments previous) override;
    void restoreBalance() override;
    bool nearExceedsGap(double nearIncrement);
    void moveNearField(double increment, double previous);
    void pushNearField(double increment, Reach reach);
    void moveGap(double increment, double previous);
    void shiftGap(double increment);
    void evaluateClosure(State& state) const;
    /// How far behind an edge the closure force has its pole.
    double closureMargin() const;
    HardeningCurve curve(double capacity, double refDisp, double exponent) const;
    HardeningCurve dragCurve() const;
    double tangentFloor() const;

    double nearRefDisp = 0;
    double nearExponent = 0;
    double elasticRatio = 0;
    double dragExponent = 1;
    double nearRigidStiffness = 0;
};

class PySimple1 : public PySpring {
public:
    static constexpr int classTag = 205;

    PySimple1() : PySpring(classTag, "PySimple1") {}
    PySimple1(int tag, const Parameters& given) : PySimple1(tag, classTag, "PySimple1", given) {}

    std::unique_ptr<UniaxialMaterial> getCopy() const override;

protected:
    using PySpring::PySpring;
    PySimple1(int tag, int ownClassTag, const char* name, const Parameters& given);
};

/// The variant for the passive resistance of a footing: sand yields later and hardens longer.
class PySimple2 final : public PySpring {
public:
    static constexpr int classTag = 210;

    PySimple2() : PySpring(classTag, "PySimple2") {}
    PySimple2(int tag, const Parameters& given);

    std::unique_ptr<UniaxialMaterial> getCopy() const override;
};

} // namespace velmora
