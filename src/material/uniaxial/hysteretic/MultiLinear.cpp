/*
 * Gives stress and tangent on a piecewise linear backbone whose segments move with the loading. A
 * trial only looks up the segment that holds the strain and notes it in tSlope; the table of
 * segment ends stays as it is. Committing a trial outside the elastic range then shifts those
 * ends, so the next trial is measured from the new position. Slopes and widths are left alone by
 * this, which lets revertToStart rebuild the first table from them.
 */
#include "material/uniaxial/hysteretic/MultiLinear.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

// Row 0 is the elastic range and each later row one segment, with its slope and its width in
// strain. Strains 1 and 3 with stresses 10 and 14 give slopes 10 and 2 and widths 1 and 2.
MultiLinear::MultiLinear(int tag, const Vector& stresses, const Vector& strains)
    : UniaxialMaterial(tag, classTag), numSlope(strains.Size()), data(numSlope, 6) {
    for (int i = 1; i < numSlope; ++i)
        if (strains(i) < strains(i - 1))
            fatalError("ERROR: MultiLinear strain_i+1 < strain_i\n");
    for (int i = 0; i < numSlope; ++i) {
        data(i, negativeStrain) = -strains(i);
        data(i, positiveStrain) = strains(i);
        data(i, negativeStress) = -stresses(i);
        data(i, positiveStress) = stresses(i);
        const double strainBefore = i == 0 ? 0 : strains(i - 1);
        const double stressBefore = i == 0 ? 0 : stresses(i - 1);
        data(i, slope) = (stresses(i) - stressBefore) / (strains(i) - strainBefore);
        data(i, width) = strains(i) - strainBefore;
    }
    trial.tangent = committed.tangent = data(0, slope);
}

int MultiLinear::setTrialStrain(double strain, double) {
    if (std::abs(strain - trial.strain) < machineEpsilon)
        return 0;
    // Cleared before the early return below, so that going back to the committed strain leaves
    // nothing to drag.
    tSlope = 0;
    // Back at the committed strain the committed point stands, not its round-off on the segments
    // dragged to it.
    if (std::abs(strain - committed.strain) < machineEpsilon) {
        trial = committed;
        return 0;
    }
    trial.strain = strain;
    const Matrix& D = data;
    const int last = numSlope - 1;
    if (D(0, negativeStrain) <= strain && strain <= D(0, positiveStrain)) {
        trial.stress = D(0, negativeStress) + D(0, slope) * (strain - D(0, negativeStrain));
        trial.tangent = D(0, slope);
    } else if (strain > D(0, positiveStrain)) {
        tSlope = 1;
        // The search stops at the last segment, which therefore extends without end at its own
        // slope. With ends (1, 10) and (3, 14), strain 2 falls in row 1 and gives 14 + 2 * (2 - 3)
        // = 12.
        while (tSlope < last && strain > D(tSlope, positiveStrain))
            ++tSlope;
        trial.stress =
            D(tSlope, positiveStress) + D(tSlope, slope) * (strain - D(tSlope, positiveStrain));
        trial.tangent = D(tSlope, slope);
    } else {
        tSlope = 1;
        while (tSlope < last && strain < D(tSlope, negativeStrain))
            ++tSlope;
        trial.stress =
            D(tSlope, negativeStress) + D(tSlope, slope) * (strain - D(tSlope, negativeStrain));
        trial.tangent = D(tSlope, slope);
    }
    return 0;
}

/// Moves the segments passed by the committed step to the committed point, and those beyond with
/// them.
void MultiLinear::dragAlong() {
    Matrix& D = data;
    const double a = trial.strain;
    const double sigma = trial.stress;
    if (a > D(0, positiveStrain)) {
        // The passed segments have no length left ahead, so their positive ends meet at the
        // committed point, while their negative ends are laid out behind it at twice the width.
        // Committing (2, 12) on the rows of slopes 10 and 2 puts the negative end of row 0 at
        // strain 0 and stress -8.
        for (int i = 0; i < tSlope; ++i) {
            const double strainBefore = i == 0 ? a : D(i - 1, negativeStrain);
            const double stressBefore = i == 0 ? sigma : D(i - 1, negativeStress);
            D(i, positiveStrain) = a;
            D(i, positiveStress) = sigma;
            D(i, negativeStrain) = strainBefore - 2 * D(i, width);
            D(i, negativeStress) = stressBefore - 2 * D(i, width) * D(i, slope);
        }
        // Rows not yet used up keep their positive end, and what is left ahead is taken off the
        // doubled width behind. In the same example row 1 has 1 left, so its negative end is 0 - 4
        // + 1 = -3 at stress -14. Rows must go in ascending order, as each builds on the one
        // before, and the stress needs the strain just set.
        for (int j = tSlope; j < numSlope; ++j) {
            D(j, negativeStrain) = D(j - 1, negativeStrain) - 2 * D(j, width) +
                                   D(j, positiveStrain) - D(j - 1, positiveStrain);
            D(j, negativeStress) = D(j - 1, negativeStress) +
                                   D(j, slope) * (D(j, negativeStrain) - D(j - 1, negativeStrain));
        }
    } else {
        // The same rule mirrored for loading to the negative side.
        for (int i = 0; i < tSlope; ++i) {
            const double strainBefore = i == 0 ? a : D(i - 1, positiveStrain);
            const double stressBefore = i == 0 ? sigma : D(i - 1, positiveStress);
            D(i, negativeStrain) = a;
            D(i, negativeStress) = sigma;
            D(i, positiveStrain) = strainBefore + 2 * D(i, width);
            D(i, positiveStress) = stressBefore + 2 * D(i, width) * D(i, slope);
        }
        for (int j = tSlope; j < numSlope; ++j) {
            D(j, positiveStrain) = D(j - 1, positiveStrain) + 2 * D(j, width) +
                                   D(j, negativeStrain) - D(j - 1, negativeStrain);
            D(j, positiveStress) = D(j - 1, positiveStress) +
                                   D(j, slope) * (D(j, positiveStrain) - D(j - 1, positiveStrain));
        }
    }
}

int MultiLinear::commitState() {
    // Has to run before the next trial, which reads the moved ends; inside the elastic range they
    // stay put.
    if (tSlope != 0)
        dragAlong();
    committed = trial;
    return 0;
}

// A reverted trial leaves no segment to drag at the next commit.
int MultiLinear::revertToLastCommit() {
    trial = committed;
    tSlope = 0;
    return 0;
}

int MultiLinear::revertToStart() {
    Matrix& D = data;
    // Adds up widths and rises from the origin: widths 1 and 2 with slopes 10 and 2 give the ends
    // (1, 10) and (3, 14) again.
    for (int i = 0; i < numSlope; ++i) {
        D(i, positiveStrain) = (i == 0 ? 0 : D(i - 1, positiveStrain)) + D(i, width);
        D(i, positiveStress) = (i == 0 ? 0 : D(i - 1, positiveStress)) + D(i, width) * D(i, slope);
        D(i, negativeStrain) = -D(i, positiveStrain);
        D(i, negativeStress) = -D(i, positiveStress);
    }
    trial = committed = {};
    // A default-constructed material has no rows to read a slope from.
    if (numSlope > 0)
        trial.tangent = committed.tangent = D(0, slope);
    tSlope = 0;
    return 0;
}

void MultiLinear::Print(VLM_Stream& stream, int) {
    stream << "MultiLinear tag: " << getTag() << "\n";
    stream << "  stress: " << trial.stress << " tangent: " << trial.tangent << "\n";
    stream << "tSlope: " << tSlope << "numSlope: " << numSlope << "\n";
    stream << data;
}

// The segments as they stand; the state is not sent.
int MultiLinear::transfer(Transfer& io) {
    const auto failed = [&io](int result) {
        return io.fail(result, "ElasticMaterial::sendSelf() - failed to send data\n",
                       "ElasticMaterial::recvSelf() - failed to recv data\n");
    };
    // The count travels first, because the receiver sizes its table by it.
    if (const int result = io.id(getDbTag(), tagField(), numSlope); result < 0)
        return failed(result);
    if (!io.resize(numSlope))
        return failed(-1);
    if (io.receiving())
        data = numSlope > 0 ? Matrix(numSlope, 6) : Matrix();
    if (numSlope > 0)
        if (const int result = io.matrix(getDbTag(), data); result < 0)
            return failed(result);
    // The committed point follows the segments, so that a received material stands where it was
    // saved.
    if (const int result = io.vector(getDbTag(), committed.point()); result < 0)
        return failed(result);
    if (io.receiving()) {
        trial = committed;
        // The received ends already include the drag of the last commit.
        tSlope = 0;
    }
    return 0;
}

} // namespace velmora
