// limitCurve Distant tag ...: a curve in C++ that is never reached.

#include "Framework.h"
#include "core/Error.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"

using namespace velmora;

namespace {

struct DistantCurve final : LimitCurve {
    explicit DistantCurve(int tag) : LimitCurve(tag, 0) {}

    std::unique_ptr<LimitCurve> getCopy() const override {
        return std::make_unique<DistantCurve>(*this);
    }
    int checkElementState(double) override { return 0; }
    // The limit of 1e16 lies far beyond ordinary demands, and checkElementState answers 0 for
    // whatever it is given, so the curve has no state to commit or restore.
    double findLimit(double) override { return 1e16; }
    double getDegSlope() override { return 0; }
    double getResForce() override { return 0; }
    double getUnbalanceForce() override { return 0; }
    int revertToStart() override { return 0; }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }
};

} // namespace

extern "C" void* VLM_Distant(int argc, const char** argv) {
    // Needs at least one word, since the first and the last are both read; with argc at 1 they are
    // the same word.
    report(argc, " words, from ", argv[0], " to ", argv[argc - 1], "\n");
    int one = 1;
    int tag = 0;
    if (framework.getIntInput(&one, &tag) != 0)
        return nullptr;
    return static_cast<LimitCurve*>(new DistantCurve(tag));
}
