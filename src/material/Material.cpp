/*
 * Supplies the defaults of a material that offers no responses, null or -1, and the opening of its
 * output element.
 */
#include "material/Material.h"

#include "core/stream/VLM_Stream.h"
#include "domain/response/Response.h"

namespace velmora {

std::unique_ptr<Response> Material::setResponse(Words, VLM_Stream&) {
    return nullptr;
}

int Material::getResponse(int, Information&) {
    return -1;
}

int Material::getResponseSensitivity(int, int, Information&) {
    return -1;
}

// Leaves the element open, so the caller has to close it.
void Material::beginOutput(VLM_Stream& output, const char* name) const {
    output.tag(name);
    output.attr("matType", getClassType());
    output.attr("matTag", getTag());
}

} // namespace velmora
