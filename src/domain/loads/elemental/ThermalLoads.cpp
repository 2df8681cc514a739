/*
 * Prints the two temperature loads and expands the pairs given for a thermal action to one pair
 * for each of its nine points.
 */
#include "domain/loads/elemental/ThermalLoads.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

void Beam2dTempLoad::Print(VLM_Stream& out, int) {
    out << "Beam2dTempLoad - reference load : " << data(Top1)
        << " change in temp at top of node 1 : " << data(Bottom1)
        << " change in temp at bottom of node 1\n";
    out << data(Top2) << " change in temp at top of node 2 : " << data(Bottom2)
        << " change in temp at bottom of node 2\n";
    out << "  element acted on: " << eleTag << "\n";
}

Beam2dThermalAction::Beam2dThermalAction(int tag, const Vector& pairs, int eleTag)
    : ElementalLoad(tag, classTag, eleTag, Vector(2 * numPoints)) {
    // Counts the points from one given pair to the next: 5 pairs give 8 / 4 = 2, so point 3 lies
    // halfway between pairs 1 and 2. Fewer than two pairs would divide by zero.
    const int stride = (numPoints - 1) / (pairs.Size() / 2 - 1);
    for (int i = 0; i < data.Size(); ++i) {
        const int point = i / 2;
        const int given = 2 * (point / stride) + i % 2;
        data(i) = pairs(given);
        // A point on a given pair must skip this, as for the last point given + 2 is past the end.
        if (const int beyond = point % stride; beyond > 0)
            data(i) += (pairs(given + 2) - pairs(given)) * beyond / stride;
    }
}

void Beam2dThermalAction::Print(VLM_Stream& out, int) {
    out << "Beam2dThermalAction - reference load : " << data(0) << " change  temp of bot\n";
    out << data(2) << " change  temp at top\n";
    out << "  element acted on: " << eleTag << "\n";
}

} // namespace velmora
