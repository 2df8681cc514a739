#pragma once

#include "material/uniaxial/limitcurve/FrameLimitCurve.h"

#include <functional>

namespace velmora {

/// The axial load a reinforced-concrete column carries at its drift, from the shear-friction model
/// of axial failure on a plane at 65° (Elwood and Moehle), never below the residual force. Forces
/// keep their sign. On failure the curve writes the interpolated drift of failure to the file
/// "AxialFailureOfElement<eleTag>.txt" and tells its listener, or takes the element out of the
/// domain when asked to; the element then leaves once the domain has committed the step.
class AxialCurve final : public FrameLimitCurve {
public:
    static constexpr int classTag = 1973;

    enum Removal { keepElement = 0, removeElement = 1, removed = 2 };

    struct Parameters {
        double Fsw = 0; ///< the steel term of the model
        double Kdeg = 0, Fres = 0;
        double delta = 0; ///< shift of the drift surface
        int eleRemove = keepElement;
    };

    /// Told 0 from the first intact check and 1 at failure, each time the value changes.
    using FailureListener = std::function<void(int eleTag, int failed)>;

    AxialCurve(int tag, Domain& domain, const CurveMeasures& measures, const Parameters& p,
               FailureListener listener = {})
        : FrameLimitCurve(tag, classTag, domain, measures, p.Kdeg, p.Fres), parameters(p),
          listener(std::move(listener)) {}

    std::unique_ptr<LimitCurve> getCopy() const override {
        return std::make_unique<AxialCurve>(*this);
    }
    double getUnbalanceForce() override { return unbalance; }
    double findLimit(double drift) override;
    int revertToStart() override;
    void Print(VLM_Stream& stream, int flag) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int, Information&) override { return -1; }

private:
    const char* name() const override { return "AxialCurve"; }
    std::optional<int> beforeCheck() override;
    bool signedForce() const override { return true; }
    int updateState(const Reading& reading, double limit) override;

    void tell(int failed);
    void writeReport(double deformation) const;

    Parameters parameters;
    FailureListener listener;
    int told = -1; ///< the value the listener has last been told
    int checks = 0;
    double unbalance = 0;
    double prevDiff = 0, prevDeform = 0; ///< force excess and deformation of the last intact check
    double failDeform = 0;
};

} // namespace velmora
