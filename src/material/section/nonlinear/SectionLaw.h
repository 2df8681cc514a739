#pragma once

#include "domain/parameter/HistoryOmissions.h"
#include "material/section/SectionForceDeformation.h"

#include <array>
#include <tuple>
#include <type_traits>

namespace velmora {

/// What the state of every section law holds; a law derives from it to add its history.
template <int Order>
struct SectionState {
    static constexpr int order = Order;

    Vector deformation = Vector(Order);
    Vector force = Vector(Order);
    Matrix tangent = Matrix(Order, Order);

    /// The three as fields of a record.
    auto point() { return std::tie(deformation, force, tangent); }

    void setDiagonalTangent(const std::array<double, Order>& diagonal) {
        tangent.Zero();
        for (int i = 0; i < Order; ++i)
            tangent(i, i) = diagonal[i];
    }
};

/// The bookkeeping of a section whose whole state is one struct, held twice.
///
/// `Law` derives from this class, befriends it, calls `revertToStart` in its constructor and
/// supplies `classTag`, `State initialState() const` and `int determineState()`, which finds
/// `trial` equal to `committed` but for the new deformation, and completes it.
template <class Law, class LawState>
class SectionLaw : public SectionForceDeformation {
public:
    using State = LawState;

    int getOrder() const final { return State::order; }

    int setTrialSectionDeformation(const Vector& deformation) final {
        // The argument may be this section's own deformation.
        std::array<double, State::order> values;
        std::copy_n(deformation.begin(), State::order, values.begin());
        trial = committed;
        std::copy(values.begin(), values.end(), trial.deformation.begin());
        return static_cast<Law&>(*this).determineState();
    }

    const Vector& getSectionDeformation() const final { return trial.deformation; }
    const Vector& getStressResultant() const final { return trial.force; }
    const Matrix& getSectionTangent() const final { return trial.tangent; }

    int commitState() override {
        committed = trial;
        return 0;
    }

    int revertToLastCommit() final {
        trial = committed;
        return 0;
    }

    int revertToStart() final {
        committed = law().initialState();
        return revertToLastCommit();
    }

    std::unique_ptr<SectionForceDeformation> getCopy() const override {
        return std::make_unique<Law>(law());
    }

    /// A law that keeps a history of its own follows no sensitivity of it, and says so.
    int commitSensitivity(const Vector& /*deformationGradient*/, int /*gradIndex*/,
                          int /*numGradients*/) override {
        if constexpr (!std::is_same_v<LawState, SectionState<LawState::order>>)
            HistoryOmissions::note(HistoryOmissions::Family::Section, typeid(Law), Law::classTag,
                                   getClassType());
        return -1;
    }

protected:
    explicit SectionLaw(int tag) : SectionForceDeformation(tag, Law::classTag) {}

    State trial;
    State committed;

private:
    const Law& law() const { return static_cast<const Law&>(*this); }
};

} // namespace velmora
