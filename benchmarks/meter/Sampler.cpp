/*
 * Samples the call stack on a processor-time signal and afterwards counts equal stacks. While the
 * script runs, the handler stores only raw addresses in a fixed array; the slow look-up of names
 * waits until stopSampling() has stopped the timer.
 */
#include "Meter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <sys/time.h>

#include <array>
#include <csignal>
#include <span>

namespace velmora::meter {

namespace {

constexpr int intervalMicroseconds = 4000;
constexpr int deepestStack = 32;
// At 4 ms a sample the array lasts for 80 s of processor time; later signals are ignored.
constexpr int mostSamples = 20000;

struct Sample {
    void* frames[deepestStack];
    int depth;
};

std::array<Sample, mostSamples> samples;
volatile std::sig_atomic_t numSamples = 0;

void takeSample(int) {
    if (numSamples == mostSamples)
        return;
    Sample& sample = samples[numSamples];
    sample.depth = backtrace(sample.frames, deepestStack);
    // Raised only once the sample is complete, so that the count covers filled entries alone.
    numSamples = numSamples + 1;
}

void setTimer(int microseconds) {
    // The first value repeats the signal, the second starts it; zero in both disarms the timer.
    const itimerval timer{{0, microseconds}, {0, microseconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

/// Empty for a function that is not exported. A look-up is slow, so the answers are kept.
const std::string& functionAt(void* address) {
    static std::map<void*, std::string> names;
    const auto [entry, isNew] = names.try_emplace(address);
    if (Dl_info symbol; isNew && dladdr(address, &symbol) != 0 && symbol.dli_sname)
        entry->second = symbol.dli_sname;
    return entry->second;
}

std::string namesOf(const Sample& sample) {
    std::string names;
    for (void* frame : std::span(sample.frames, sample.depth))
        names.append(functionAt(frame)).append(" ");
    return names;
}

} // namespace

void startSampling() {
    // The first backtrace loads the unwinder, which a signal handler must not do.
    takeSample(SIGPROF);
    // Drops the warm-up sample and those of an earlier run.
    numSamples = 0;
    std::signal(SIGPROF, takeSample);
    setTimer(intervalMicroseconds);
}

std::map<std::string, int> stopSampling() {
    setTimer(0);
    std::map<std::string, int> counts;
    // Different addresses within the same functions give the same key, so their counts add up.
    for (const Sample& sample : std::span(samples).first(numSamples))
        ++counts[namesOf(sample)];
    return counts;
}

} // namespace velmora::meter
