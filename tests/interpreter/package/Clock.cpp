// recorder Clock label: reports the time of every step.

#include "Framework.h"
#include "core/Error.h"
#include "domain/response/Recorder.h"

#include <string>

using namespace velmora;

namespace {

class ClockRecorder final : public Recorder {
public:
    explicit ClockRecorder(const char* label) : Recorder(0), label(label) {}

    int record(int, double time) override {
        report(label, " ", time, "\n");
        return 0;
    }

private:
    std::string label;
};

} // namespace

extern "C" void* VLM_Clock() {
    const char* label = framework.getStringInput();
    // A void pointer carries no type, so the recorder is first converted to its Recorder base, the
    // type that a receiver must cast back to. A null label yields null instead of a recorder.
    return label != nullptr ? static_cast<Recorder*>(new ClockRecorder(label)) : nullptr;
}
