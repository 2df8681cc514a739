/*
 * Solves a dense panel in place, one block of rows per call, when its size justifies BLAS.
 */
#include "system/Envelope.h"

#include "core/numeric/Lapack.h"

namespace velmora {

bool PanelSubstitution::paysOff(long numEntries) const {
    constexpr int leastHeight = 24;
    constexpr long leastFullColumns = 6;
    // A panel 100 high needs 600 entries.
    return height >= leastHeight && numEntries >= leastFullColumns * height;
}

void PanelSubstitution::applyRows(int left, int first, int end) {
    constexpr double one = 1, minusOne = -1;
    const int numStrips = static_cast<int>(panel.size() / height);
    const int numRows = end - first;
    const int numSolved = first - left;
    const int length = end - left;
    double* const unsolved = &panel[first - top];
    if (numSolved > 0)
        dgemm_("T", "N", &numRows, &numStrips, &numSolved, &minusOne, rows.data(), &length,
               &panel[left - top], &height, &one, unsolved, &height);
    // L's rows lie one after another, so BLAS sees an upper triangle to transpose; the unit flag
    // keeps it off the diagonal, which `substituteRows` never writes.
    dtrsm_("L", "U", "T", "U", &numRows, &numStrips, &one, &rows[numSolved], &length, unsolved,
           &height);
}

} // namespace velmora
