#pragma once

#include "element/bearing/BearingFrame.h"
#include "element/bearing/BoucWen.h"

namespace velmora {

/// A bearing frame whose N shears, along local y and in space also z, carry a hysteretic
/// parameter z of the `BoucWen` law. Each update starts from the committed shear state and
/// integrates only when the shear deformation has moved; a class gives the forces and tangents of
/// its law in `integrate`, its constants and its start.
template <std::size_t N>
class BoucWenBearing : public BearingFrame {
protected:
    using Row = std::array<double, N>;
    using Block = std::array<Row, N>;

    enum ResponseID { HystereticParameter = firstLawResponse, Dzdu, BasicStiffness };

    struct State {
        Row u{}; ///< the shear deformations
        Row z{};
        Block dzdu{};
        Row force{};
        Block tangent{};

        auto fields() { return std::tie(u, z, dzdu, force, tangent); }
    };

    BoucWenBearing(int classTag, const Variant& variant) : BearingFrame(classTag, variant) {}
    BoucWenBearing(int tag, int classTag, const Variant& variant, const BoucWen& hysteresis,
                   Geometry geometry, std::span<const UniaxialMaterial* const> materials)
        : BearingFrame(tag, classTag, variant, std::move(geometry), materials),
          hysteresis(hysteresis) {}

    /// Sets `trial` from the committed state over the increment `du` of the shears; `trial.u` is
    /// set. A negative result fails the update.
    virtual int integrate(const Row& du) = 0;
    /// Reports a step that did not find z, as the negative result of the update.
    int checkStep(const BoucWen::Step<N>& step) const {
        return BoucWen::checked(step, getClassType());
    }

    /// Returns the trial and committed states to the start, of slope `dzdu` and tangent `tangent`
    /// in each shear.
    void startShear(double dzdu, double tangent);

    int updateLaw() override;
    void commitLaw() override { committed = trial; }
    void revertLaw() override;
    /// "z", "dzdu" and "kb".
    std::unique_ptr<Response> setLawResponse(std::string_view word,
                                             ElementOutput& description) override;
    int getLawResponse(int responseID, Information& info) override;
    /// The response "z" alone.
    std::unique_ptr<Response> hystereticResponse(std::string_view word,
                                                 ElementOutput& description) const;

    /// The lines of a printout after the law's constants: the shape of the hysteresis, the
    /// materials, the frame, the iteration limits and the force.
    void printRest(VLM_Stream& out) const;
    /// Sends or receives the element with the law's `constants` before those of the hysteresis.
    template <class Constants>
    int transferShear(Transfer& io, Constants&& constants) {
        if (const int result =
                transferBearing(io, std::tuple_cat(constants, hysteresis.fields()),
                                std::tie(hysteresis.maxIter, hysteresis.tol), committed);
            result < 0)
            return result;
        if (io.receiving())
            trial = committed;
        return 0;
    }

    BoucWen hysteresis;
    State trial, committed;
};

extern template class BoucWenBearing<1>;
extern template class BoucWenBearing<2>;

} // namespace velmora
