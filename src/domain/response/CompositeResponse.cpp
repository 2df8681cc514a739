/*
 * Joins the results of several responses into one ID or one vector. The first part that holds
 * numbers fixes which of the two it is, and later parts must agree. Adding a part appends its
 * initial entries; each refresh then overwrites them from the start in the same order, so a part
 * has to keep the size it was added with.
 */
#include "domain/response/CompositeResponse.h"

#include "core/Error.h"
#include "core/StatusSum.h"

namespace velmora {

namespace {

using Type = Information::Type;

// Views the part's own storage, a single integer as a span of one. Other types give an empty span,
// so append can run both of its loops and at most one copies.
std::span<const int> integersOf(const Information& info) {
    if (info.type == Type::Int)
        return {&info.intValue, 1};
    return info.type == Type::ID ? std::span<const int>(info.idValue) : std::span<const int>();
}

std::span<const double> realsOf(const Information& info) {
    if (info.type == Type::Double)
        return {&info.doubleValue, 1};
    return info.type == Type::Vector ? std::span<const double>(info.vectorValue)
                                     : std::span<const double>();
}

/// What a part of this type makes of the whole.
Type listTypeOf(Type type) {
    if (type == Type::Int || type == Type::ID)
        return Type::ID;
    return type == Type::Double || type == Type::Vector ? Type::Vector : Type::None;
}

} // namespace

int CompositeResponse::addResponse(std::unique_ptr<Response> response) {
    if (!response)
        return 0;
    const Information& part = response->getInformation();
    // A part of another type, such as a matrix, is kept and refreshed but adds no entries.
    if (const Type type = listTypeOf(part.type); type != Type::None) {
        if (info.type != Type::None && info.type != type)
            return fail(-1, "WARNING: CompositeResponse::addResponse() - mismatching type, no "
                            "responses will be addeed\n");
        info.type = type;
    }
    // The position is the present size, so the new entries follow those of the earlier parts;
    // nothing here resizes the whole beforehand.
    append(part, info.type == Type::ID ? info.idValue.Size() : info.vectorValue.Size());
    parts.push_back(std::move(response));
    return static_cast<int>(parts.size());
}

int CompositeResponse::append(const Information& part, int position) {
    for (int value : integersOf(part))
        info.idValue[position++] = value;
    for (double value : realsOf(part))
        info.vectorValue[position++] = value;
    return position;
}

int CompositeResponse::getResponse() {
    StatusSum status;
    int position = 0;
    for (const auto& part : parts) {
        status += part->getResponse();
        // Copied even when the part has failed, so that later parts keep their places: sizes 3 and
        // 2 fill entries 0 to 2 and 3 to 4.
        position = append(part->getInformation(), position);
    }
    return status.result();
}

} // namespace velmora
