#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "material/ReceiptHold.h"
#include "material/nd/DimensionForm.h"
#include "material/nd/NDMaterial.h"

#include <array>
#include <cmath>
#include <memory>
#include <tuple>

namespace velmora {

/// The state of a law that exists only in plane stress: strain (11, 22, 12 with the engineering
/// shear strain), stress (11, 22, 12) and tangent, column by column.
struct PlaneStressState {
    std::array<double, 3> strain{};
    std::array<double, 3> stress{};
    std::array<double, 9> tangent{};

    /// The three as fields of a record.
    auto point() { return std::tie(strain, stress, tangent); }
};

/// Whether every component is a number.
inline bool isFinite(const std::array<double, 3>& values) {
    return std::isfinite(values[0]) && std::isfinite(values[1]) && std::isfinite(values[2]);
}

/// The bookkeeping of a law that exists only in plane stress, whose state is one struct held
/// twice: there is nothing to condense and no other form to become.
///
/// `Law` derives from this class, befriends it and supplies `classTag`, `getCopy`, `Print`,
/// `transfer` and
///
///     int determineState();
///
/// which finds `trial` equal to `committed` but for the new strain, and completes it. It may also
/// hide `initialState` and override `getInitialTangent`.
template <class Law, class LawParameters, class LawState = PlaneStressState>
class PlaneStressLaw : public NDMaterial {
public:
    using Parameters = LawParameters;
    using State = LawState;
    static constexpr int order = 3;
    using NDMaterial::getCopy;
    using NDMaterial::setTrialStrain;
    using NDMaterial::setTrialStrainIncr;

    int setTrialStrain(const Vector& strain) override {
        if (strain.Size() < order)
            return -1;
        return advance({strain(0), strain(1), strain(2)});
    }
    int setTrialStrain(const Vector& strain, const Vector&) override {
        return setTrialStrain(strain);
    }
    /// The increment adds to the current strain.
    int setTrialStrainIncr(const Vector& increment) override {
        if (increment.Size() < order)
            return -1;
        std::array<double, order> strain = trial.strain;
        for (int i = 0; i < order; ++i)
            strain[i] += increment(i);
        return advance(strain);
    }
    int setTrialStrainIncr(const Vector& increment, const Vector&) override {
        return setTrialStrainIncr(increment);
    }

    const Vector& getStrain() const override { return asVector(trial.strain, results.strain); }
    const Vector& getStress() const override { return asVector(trial.stress, results.stress); }
    const Matrix& getTangent() const override { return asMatrix(trial.tangent); }

    int commitState() override {
        committed = trial;
        return 0;
    }
    int revertToLastCommit() override {
        trial = committed;
        receipt.release();
        return 0;
    }
    int revertToStart() override {
        committed = law().initialState();
        trial = committed;
        receipt.release();
        return 0;
    }

    /// A copy, unless the type names a form of another order.
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override {
        const DimensionForm* asked = forms::named(type);
        return !asked || asked->order() == order ? getCopy() : nullptr;
    }
    std::string_view getType() const override { return "PlaneStress"; }
    int getOrder() const override { return order; }

protected:
    explicit PlaneStressLaw(int classTag = Law::classTag) : NDMaterial(0, classTag) {}
    PlaneStressLaw(int tag, const Parameters& parameters, int classTag = Law::classTag)
        : NDMaterial(tag, classTag), parameters(parameters) {}

    State initialState() const { return {}; }

    /// Sends or receives the fields as one record. A received law is at its committed state.
    template <class... Fields>
    int transferRecord(Transfer& io, Fields&&... fields) {
        const int result = io.vector(getDbTag(), std::forward<Fields>(fields)...);
        if (result >= 0 && io.receiving())
            trial = committed;
        return result;
    }

    static const Matrix& asMatrix(const std::array<double, 9>& values) {
        Matrix& matrix = results.tangent.get(order);
        for (int j = 0; j < order; ++j)
            for (int i = 0; i < order; ++i)
                matrix(i, j) = values[i + order * j];
        return matrix;
    }

    Parameters parameters;
    State trial;
    State committed;
    /// Taken on receipt by a law whose record holds its committed state whole.
    ReceiptHold receipt;

private:
    Law& law() { return static_cast<Law&>(*this); }
    const Law& law() const { return static_cast<const Law&>(*this); }

    int advance(const std::array<double, order>& strain) {
        trial = committed;
        if (receipt.keeps(strain == committed.strain))
            return 0;
        trial.strain = strain;
        return law().determineState();
    }

    static const Vector& asVector(const std::array<double, 3>& values, WorkArea<Vector>& area) {
        Vector& vector = area.get(order);
        for (int i = 0; i < order; ++i)
            vector(i) = values[i];
        return vector;
    }

    struct Results {
        WorkArea<Vector> strain, stress;
        WorkArea<Matrix> tangent;
    };
    static inline Results results;
};

} // namespace velmora
