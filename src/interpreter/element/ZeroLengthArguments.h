#pragma once

#include "element/LocalAxes.h"
#include "interpreter/Arguments.h"

namespace velmora {

/// Reads the six values after the `-orient` of a zero-length element. `tail` ends the messages;
/// `xTail`, where a type has one, ends those about the first vector.
inline LocalAxes::Orientation readOrientation(Arguments& args, int eleTag, const char* tail,
                                              const char* xTail = nullptr) {
    args.require(6, "WARNING not enough paramaters after -orient flag for ele ", eleTag, tail);
    const auto read = [&](Vec3& vector, const char* ending) {
        for (double& value : vector)
            value =
                args.real("WARNING invalid -orient value for ele  ", eleTag, args.peek(), ending);
    };
    LocalAxes::Orientation orientation;
    read(orientation.x, xTail ? xTail : tail);
    read(orientation.yp, tail);
    return orientation;
}

/// The words that begin the command of every zero-length element.
struct ZeroLengthHead {
    int tag;
    std::array<int, 2> nodes;
};

/// Reads "eleTag iNode jNode". `prefix` begins the messages and `tail` ends them.
inline ZeroLengthHead readZeroLengthHead(Arguments& args, const char* prefix, const char* tail) {
    const int tag = args.integer(prefix, "WARNING invalied eleTag ", args.peek(), tail);
    const int iNode = args.integer(prefix, "WARNING invalied iNode ", args.peek(), tail);
    const int jNode = args.integer(prefix, "WARNING invalid jNode ", args.peek(), tail);
    return {tag, {iNode, jNode}};
}

} // namespace velmora
