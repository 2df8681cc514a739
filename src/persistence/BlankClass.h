#pragma once

#include "core/MovableObject.h"

#include <memory>
#include <span>

namespace velmora {

/// A row of the broker's tables: how to make a blank object of one class.
struct BlankClass {
    ClassFamily family;
    int classTag;
    std::unique_ptr<MovableObject> (*make)();
};

using ClassTable = std::span<const BlankClass>;

/// The row of a class that has a `classTag`, inherits a `family` and is blank when made without
/// arguments.
template <class T>
constexpr BlankClass blank() {
    return {T::family, T::classTag,
            []() -> std::unique_ptr<MovableObject> { return std::make_unique<T>(); }};
}

/// The tables of all families.
std::span<const ClassTable> classTables();

} // namespace velmora
