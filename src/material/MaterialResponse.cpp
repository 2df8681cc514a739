/*
 * Writes the column labels of a result to a stream, in the given order.
 */
#include "material/MaterialResponse.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

void describeColumns(VLM_Stream& output, std::initializer_list<const char*> labels) {
    for (const char* label : labels)
        output.tag("ResponseType", label);
}

} // namespace velmora
