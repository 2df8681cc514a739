#pragma once

#include <memory>

namespace velmora {

/// Owns a material, section or other component; copying it copies the component with `getCopy`.
/// An owner that holds its parts this way needs no copy constructor of its own.
template <class T>
class OwnedCopy : public std::unique_ptr<T> {
public:
    OwnedCopy() = default;
    OwnedCopy(std::unique_ptr<T> component) : std::unique_ptr<T>(std::move(component)) {}
    OwnedCopy(const OwnedCopy& other) : std::unique_ptr<T>(other ? other->getCopy() : nullptr) {}
    OwnedCopy(OwnedCopy&&) noexcept = default;
    OwnedCopy& operator=(const OwnedCopy& other) { return *this = OwnedCopy(other); }
    OwnedCopy& operator=(OwnedCopy&&) noexcept = default;
    ~OwnedCopy() = default;
};

} // namespace velmora
