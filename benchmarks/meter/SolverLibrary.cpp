/*
 * Stands between the program and UMFPACK to time its calls and count the numeric factorisations.
 * Each wrapper bears the name of a library function and passes its arguments unchanged through
 * timed(), which adds the processor time spent to one shared total. The accessors read that total
 * and the count.
 */
#include "Meter.h"

#include <dlfcn.h>
#include <suitesparse/umfpack.h>

namespace {

double seconds = 0;
long numericCalls = 0;

/// Calls the library's own function of this name, and times it.
template <class Function, class... Arguments>
auto timed(Function*, const char* name, Arguments... arguments) {
    // RTLD_NEXT searches the libraries after this one. A plain look-up could find the wrapper
    // again, which would then call itself without end.
    auto* const original = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    const double start = velmora::meter::cpuSeconds();
    // The destructor adds the time after the call has returned, which lets one return statement
    // serve both the functions with a status and the void ones.
    struct AddTime {
        double start;
        ~AddTime() { seconds += velmora::meter::cpuSeconds() - start; }
    } addTime{start};
    return original(arguments...);
}

} // namespace

double velmora::meter::solverSeconds() {
    return seconds;
}

long velmora::meter::factorisations() {
    return numericCalls;
}

int umfpack_di_symbolic(int rows, int columns, const int* start, const int* index,
                        const double* values, void** symbolic, const double* control,
                        double* info) {
    return timed(umfpack_di_symbolic, __func__, rows, columns, start, index, values, symbolic,
                 control, info);
}

int umfpack_di_numeric(const int* start, const int* index, const double* values, void* symbolic,
                       void** numeric, const double* control, double* info) {
    // Counted before the call, so a factorisation that fails counts as well.
    ++numericCalls;
    return timed(umfpack_di_numeric, __func__, start, index, values, symbolic, numeric, control,
                 info);
}

int umfpack_di_wsolve(int system, const int* start, const int* index, const double* values,
                      double* x, const double* b, void* numeric, const double* control,
                      double* info, int* intWork, double* work) {
    return timed(umfpack_di_wsolve, __func__, system, start, index, values, x, b, numeric, control,
                 info, intWork, work);
}

// Freeing a factor returns its memory, which takes the library a while for a large one.
void umfpack_di_free_symbolic(void** symbolic) {
    timed(umfpack_di_free_symbolic, __func__, symbolic);
}

void umfpack_di_free_numeric(void** numeric) {
    timed(umfpack_di_free_numeric, __func__, numeric);
}
