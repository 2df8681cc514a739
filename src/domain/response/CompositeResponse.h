#pragma once

#include "domain/response/Response.h"

#include <memory>
#include <vector>

namespace velmora {

/// Several responses end to end: all integers, or all real numbers.
class CompositeResponse final : public Response {
public:
    /// Returns the new number of parts; 0 for null, and -1 for a part of the other kind.
    int addResponse(std::unique_ptr<Response> response);
    int getResponse() override;

private:
    /// Copies a part into the whole from `position` on; returns the position after it.
    int append(const Information& part, int position);

    std::vector<std::unique_ptr<Response>> parts;
};

} // namespace velmora
