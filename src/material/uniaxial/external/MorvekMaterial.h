#pragma once

#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/external/MorvekRoutines.h"

#include <array>

namespace velmora {

/// The committed or trial state of a Morvek material: its history is the routine's alone.
template <int numHistory>
struct MorvekState : UniaxialState {
    std::array<double, numHistory> history{};
};

/// A uniaxial material whose whole state update is done by an external routine. `Kind` gives
/// the class tag, the names, the parameter and history counts, the initial tangent and the
/// routine. The routine always integrates from the committed state.
template <class Kind>
class MorvekMaterial final
    : public UniaxialLaw<MorvekMaterial<Kind>, std::array<double, Kind::numParameters>,
                         MorvekState<Kind::numHistory>> {
    using Law = UniaxialLaw<MorvekMaterial<Kind>, std::array<double, Kind::numParameters>,
                            MorvekState<Kind::numHistory>>;

public:
    using typename Law::Parameters;
    static constexpr int classTag = Kind::classTag;
    static constexpr const char* classType = Kind::classType;
    static constexpr int numParameters = Kind::numParameters;
    static constexpr int numHistory = Kind::numHistory;

    /// For the object broker: parameters and tangents 0.
    MorvekMaterial() : Law(0, Parameters{}) {}

    MorvekMaterial(int tag, const Parameters& parameters) : Law(tag, parameters) {
        if constexpr (requires(Parameters & p) { Kind::derive(p); })
            Kind::derive(this->parameters);
        this->revertToStart();
    }

    /// The parameters as a vector of the class's length.
    MorvekMaterial(int tag, const Vector& data) : Law(tag, Parameters{}) {
        if (data.Size() != numParameters)
            fatalError(Kind::classType, "::", Kind::classType, " -- not enough input arguments\n");
        for (int i = 0; i < numParameters; ++i)
            this->parameters[i] = data(i);
        this->revertToStart();
    }

    double getInitialTangent() const override { return Kind::initialTangent(this->parameters); }

    /// The copy goes on from the committed state of this one.
    std::unique_ptr<UniaxialMaterial> getCopy() const override {
        auto copy = std::make_unique<MorvekMaterial>(*this);
        copy->activeParameter.clear();
        copy->trial = copy->committed;
        return copy;
    }

    void Print(VLM_Stream& stream, int) override {
        stream << "MorvekMaterial, type: " << Kind::printWord << "\n";
    }

    int transfer(Transfer& io) override {
        auto& c = this->committed;
        return this->transferRecord(
            io, {"send Vector data", "receive Vector data", "MorvekMaterial"}, c.history,
            this->parameters, c.strain, c.stress, c.tangent, this->tagField());
    }

    /// Calls the routine from the committed state with the increment to the trial strain.
    int invokeSubroutine() {
        auto& trial = this->trial;
        auto& committed = this->committed;
        const double increment = this->strainIncrement();
        const int action = 1;
        Kind::routine(this->parameters.data(), committed.history.data(), trial.history.data(),
                      &committed.strain, &committed.stress, &increment, &trial.stress,
                      &trial.tangent, &action);
        return 0;
    }

private:
    friend Law;

    int determineState() {
        if (this->restoreIfUnmoved())
            return 0;
        return invokeSubroutine();
    }
};

struct MorvekHardening {
    static constexpr int classTag = 1006;
    static constexpr const char* classType = "MorvekHardeningMaterial";
    static constexpr const char* printWord = "Hardening";
    static constexpr int numParameters = 4; ///< E sigY Hiso Hkin
    static constexpr int numHistory = 3;
    static constexpr MorvekRoutine routine = hardeningUpdate;
    static double initialTangent(const std::array<double, 4>& p) { return p[0]; }
};

struct MorvekSteel1 {
    static constexpr int classTag = 1009;
    static constexpr const char* classType = "MorvekSteel1Material";
    static constexpr const char* printWord = "Steel1";
    static constexpr int numParameters = 7; ///< fy E0 b a1 a2 a3 a4
    static constexpr int numHistory = 7;
    static constexpr MorvekRoutine routine = steel1Update;
    static double initialTangent(const std::array<double, 7>& p) { return p[1]; }
};

struct MorvekSteel2 {
    static constexpr int classTag = 1010;
    static constexpr const char* classType = "MorvekSteel2Material";
    static constexpr const char* printWord = "Steel2";
    static constexpr int numParameters = 10; ///< fy E0 b R0 cR1 cR2 a1 a2 a3 a4
    static constexpr int numHistory = 8;
    static constexpr MorvekRoutine routine = steel2Update;
    static double initialTangent(const std::array<double, 10>& p) { return p[1]; }
};

struct MorvekBond1 {
    static constexpr int classTag = 1001;
    static constexpr const char* classType = "MorvekBond1Material";
    static constexpr const char* printWord = "Bond1";
    /// u1p q1p u2p u3p q3p u1n q1n u2n u3n q3n s0 bb
    static constexpr int numParameters = 12;
    static constexpr int numHistory = 6;
    static constexpr MorvekRoutine routine = bond1Update;
    static double initialTangent(const std::array<double, 12>& p) { return p[1] / p[0]; }
};

using MorvekBond1Material = MorvekMaterial<MorvekBond1>;

/// Bond1 with strengths degraded by the dissipated energy; the fifteenth parameter, the larger
/// monotonic envelope energy of the two sides, is derived from the others.
struct MorvekBond2 {
    static constexpr int classTag = 1002;
    static constexpr const char* classType = "MorvekBond2Material";
    static constexpr const char* printWord = "Bond2";
    /// u1p q1p u2p u3p q3p u1n q1n u2n u3n q3n s0 bb alp aln Emax
    static constexpr int numParameters = 15;
    static constexpr int numHistory = 27;
    static constexpr MorvekRoutine routine = bond2Update;
    static double initialTangent(const std::array<double, 15>& p) { return p[1] / p[0]; }
    static void derive(std::array<double, 15>& p) {
        const double bb = p[11];
        const auto energy = [bb](double u1, double q1, double u2, double u3, double q3) {
            return (u2 - u1) * q1 + u1 * q1 / (bb + 1) + 0.5 * (q1 + q3) * (u3 - u2);
        };
        const double Ep = energy(p[0], p[1], p[2], p[3], p[4]);
        const double En = energy(p[5], p[6], p[7], p[8], p[9]);
        p[14] = Ep > En ? Ep : En;
    }
};

using MorvekBond2Material = MorvekMaterial<MorvekBond2>;

struct MorvekConcr1 {
    static constexpr int classTag = 1003;
    static constexpr const char* classType = "MorvekConcr1Material";
    static constexpr const char* printWord = "Concrete1";
    static constexpr int numParameters = 4; ///< fpc epsc0 fpcu epscu
    static constexpr int numHistory = 3;
    static constexpr MorvekRoutine routine = concr1Update;
    static double initialTangent(const std::array<double, 4>& p) { return 2 * p[0] / p[1]; }
};

struct MorvekConcr2 {
    static constexpr int classTag = 1004;
    static constexpr const char* classType = "MorvekConcr2Material";
    static constexpr const char* printWord = "Concrete2";
    static constexpr int numParameters = 7; ///< fpc epsc0 fpcu epscu rat ft Ets
    static constexpr int numHistory = 2;
    static constexpr MorvekRoutine routine = concr2Update;
    static double initialTangent(const std::array<double, 7>& p) { return 2 * p[0] / p[1]; }
};

/// This class has no name of its own.
struct MorvekConcr3 {
    static constexpr int classTag = 1005;
    static constexpr const char* classType = "UnknownMovableObject";
    static constexpr const char* printWord = "Concrete3";
    static constexpr int numParameters = 10; ///< fpc epsc0 fpcu epscu rat ft epst0 ft0 beta epstu
    static constexpr int numHistory = 2;
    static constexpr MorvekRoutine routine = concr3Update;
    static double initialTangent(const std::array<double, 10>& p) { return 2 * p[0] / p[1]; }
};

struct MorvekHyster1 {
    static constexpr int classTag = 1007;
    static constexpr const char* classType = "MorvekHyster1Material";
    static constexpr const char* printWord = "Hysteretic1";
    static constexpr int numParameters = 12; ///< s1p e1p s2p e2p s1n e1n s2n e2n px py d1 d2
    static constexpr int numHistory = 6;
    static constexpr MorvekRoutine routine = hyster1Update;
    static double initialTangent(const std::array<double, 12>& p) { return p[0] / p[1]; }
};

struct MorvekHyster2 {
    static constexpr int classTag = 1008;
    static constexpr const char* classType = "MorvekHyster2Material";
    static constexpr const char* printWord = "Hysteretic2";
    /// s1p e1p s2p e2p s3p e3p s1n e1n s2n e2n s3n e3n px py d1 d2
    static constexpr int numParameters = 16;
    static constexpr int numHistory = 6;
    static constexpr MorvekRoutine routine = hyster2Update;
    static double initialTangent(const std::array<double, 16>& p) { return p[0] / p[1]; }
};

using MorvekHyster1Material = MorvekMaterial<MorvekHyster1>;
using MorvekHyster2Material = MorvekMaterial<MorvekHyster2>;
using MorvekConcr1Material = MorvekMaterial<MorvekConcr1>;
using MorvekConcr2Material = MorvekMaterial<MorvekConcr2>;
using MorvekConcr3Material = MorvekMaterial<MorvekConcr3>;
/// This class has no name of its own, and prints its class tag.
struct PlasticDamage {
    static constexpr int classTag = 1011;
    static constexpr const char* classType = "UnknownMovableObject";
    static constexpr const char* printWord = "Material identifier = 1011";
    static constexpr int numParameters = 8; ///< Ec Gf Gc ft fcy fc ktcr relax
    static constexpr int numHistory = 11;
    static constexpr MorvekRoutine routine = plasticDamageUpdate;
    static double initialTangent(const std::array<double, 8>& p) { return p[0]; }
};

using PlasticDamageMaterial = MorvekMaterial<PlasticDamage>;
using MorvekHardeningMaterial = MorvekMaterial<MorvekHardening>;
using MorvekSteel1Material = MorvekMaterial<MorvekSteel1>;
using MorvekSteel2Material = MorvekMaterial<MorvekSteel2>;

} // namespace velmora
