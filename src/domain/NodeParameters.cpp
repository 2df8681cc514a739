// What a `Parameter` can reach of a node, its masses and coordinates, and their derivatives.

#include "core/Error.h"
#include "core/Information.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"

#include <algorithm>

namespace velmora {

namespace {

// The ids double as bit positions in `activeParameters`, and the code subtracts MassX or CoordX
// from them to get an index. MassX to MassZ and CoordX to CoordZ must therefore each stay
// consecutive.
enum ParameterID { NoParameter, MassX, MassY, MassZ, CoordX, CoordY, CoordZ, MassXY, MassXYZ };

/// The diagonal entries [first, end) of the mass matrix that a parameter stands for.
struct MassEntries {
    int first = 0, end = 0;
};

// The range is clipped to the node's DOFs and may come out empty: with 2 DOFs, MassXYZ gives {0,
// 2} and MassZ gives {2, 2}; with 1 DOF, MassZ gives {2, 1}. Callers test `first >= end` for that
// reason.
MassEntries massEntriesOf(int id, int numberDOF) {
    if (id >= MassX && id <= MassZ)
        return {id - MassX, std::min(id - MassX + 1, numberDOF)};
    if (id == MassXY)
        return {0, std::min(2, numberDOF)};
    if (id == MassXYZ)
        return {0, std::min(3, numberDOF)};
    return {};
}

ParameterID massParameterOf(std::string_view direction) {
    if (isOneOf(direction, "x", "X", "1"))
        return MassX;
    if (isOneOf(direction, "y", "Y", "2"))
        return MassY;
    if (isOneOf(direction, "z", "Z", "3"))
        return MassZ;
    if (isOneOf(direction, "xy", "XY"))
        return MassXY;
    if (isOneOf(direction, "xyz", "XYZ"))
        return MassXYZ;
    return NoParameter;
}

} // namespace

int Node::setParameter(Words words, Parameter& parameter) {
    if (words.size() < 2)
        return -1;
    if (isOneOf(words[0], "mass", "-mass")) {
        const ParameterID id = massParameterOf(words[1]);
        const MassEntries entries = massEntriesOf(id, numberDOF);
        if (entries.first >= entries.end)
            return -1;
        // The masses that it sets alike have one value where they are alike.
        const double value = mass ? (*mass)(entries.first, entries.first) : 0.0;
        // Masses that differ, such as 2, 2 and 3 under "xyz", have no common value, so the
        // parameter is registered without one.
        for (int i = entries.first + 1; mass && i < entries.end; ++i)
            if ((*mass)(i, i) != value)
                return parameter.addObject(id, *this);
        return parameter.addObject(id, *this, value);
    }
    if (words[0] == "coord") {
        // Text that is no number becomes axis 0 and fails the range check below. Axis 2 registers
        // CoordY with the value of `Crd(1)`.
        const int axis = toInt(words[1]).value_or(0);
        if (axis < 1 || axis > Crd.Size())
            return -1;
        return parameter.addObject(CoordX + axis - 1, *this, Crd(axis - 1));
    }
    return fail(-1, "WARNING: Could not set parameter in Node. \n");
}

int Node::updateParameter(int id, Information& info) {
    if (id >= CoordX && id <= CoordZ && id - CoordX < Crd.Size()) {
        double& coordinate = Crd(id - CoordX);
        // An unchanged coordinate spares the elements a new geometry.
        if (coordinate == info.doubleValue)
            return 0;
        coordinate = info.doubleValue;
        return updateElementGeometry();
    }
    const MassEntries entries = massEntriesOf(id, numberDOF);
    if (entries.first >= entries.end)
        return -1;
    // The matrix is made only after the id has passed the check, so a refused id leaves a massless
    // node massless.
    if (!mass)
        mass = std::make_unique<Matrix>(numberDOF, numberDOF);
    for (int i = entries.first; i < entries.end; ++i)
        (*mass)(i, i) = info.doubleValue;
    return 0;
}

int Node::activateParameter(int id) {
    // Ids accumulate until NoParameter clears them all: activating 1 and then 4 leaves the bits 2
    // + 16 = 18.
    activeParameters = id == NoParameter ? 0 : activeParameters | 1u << id;
    return 0;
}

bool Node::isActive(int id) const {
    return (activeParameters >> id & 1u) != 0;
}

Matrix Node::getMassSensitivity() const {
    Matrix derivative(numberDOF, numberDOF);
    // Entries are assigned, not added up, so an entry reached by both MassX and MassXY still gets
    // 1.
    for (int id : {MassX, MassY, MassZ, MassXY, MassXYZ}) {
        const MassEntries entries =
            mass && isActive(id) ? massEntriesOf(id, numberDOF) : MassEntries{};
        for (int i = entries.first; i < entries.end; ++i)
            derivative(i, i) = 1.0;
    }
    return derivative;
}

bool Node::isCoordinateParameter(int parameterID) {
    return parameterID >= CoordX && parameterID <= CoordZ;
}

std::array<double, 3> Node::getCrdsSensitivity() const {
    return {isActive(CoordX) ? 1.0 : 0.0, isActive(CoordY) ? 1.0 : 0.0,
            isActive(CoordZ) ? 1.0 : 0.0};
}

} // namespace velmora
