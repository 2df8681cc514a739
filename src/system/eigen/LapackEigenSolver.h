/*
 * Starts each message with the solver's name and dash, so that a derived solver passes just the
 * reason and the code to return.
 */
#pragma once

#include "analysis/equations/EigenSOE.h"
#include "core/Error.h"

namespace velmora {

/// What the dense and the banded eigen solver share: the wording of their messages.
class LapackEigenSolver : public EigenSolver {
protected:
    LapackEigenSolver(int classTag, const char* name, const char* dash)
        : EigenSolver(classTag), name(name), dash(dash) {}

    template <class... Parts>
    int failToSolve(int code, const Parts&... reason) const {
        return fail(code, name, "::solve() ", dash, " ", reason..., "\n");
    }

    // Zero or fewer modes also pass with 0, which the banded solver then returns as its result.
    int checkNumModes(int numModes, int size) const {
        return numModes <= size
                   ? 0
                   : failToSolve(-1, numModes, " modes were requested, but there are only ", size,
                                 " equations");
    }

private:
    double reportMissingMode(int mode, Query query) const override {
        report(name, query == Query::Value ? "::getEigenvalue() " : "::getEigenVector() ", dash,
               " mode ", mode, " is out of range (1 - ", eigenvalues.Size(), ")\n");
        return 0.0;
    }

    // Kept as bare pointers, so the strings must outlive the solver, as literals do.
    const char* name;
    const char* dash;
};

} // namespace velmora
