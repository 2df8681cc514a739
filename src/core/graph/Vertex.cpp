/*
 * Prints a vertex as tag, reference, the extras that the flag selects, and adjacency; a flag
 * outside 1 to 4 adds no extras.
 */
#include "core/graph/Vertex.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

void Vertex::Print(VLM_Stream& stream, int flag) {
    stream << getTag() << " " << myRef << " ";
    if (flag == 1)
        stream << myWeight << " ";
    else if (flag == 2)
        stream << myColor << " ";
    else if (flag == 3)
        stream << myWeight << " " << myColor << " ";
    else if (flag == 4)
        stream << " weight: " << myWeight << " color: " << myColor << " tmp: " << myTmp << " ";
    stream << "ADJACENCY: " << myAdjacency;
}

} // namespace velmora
