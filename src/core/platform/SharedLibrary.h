#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

/// A shared library, loaded for as long as this object lives.
class SharedLibrary {
public:
    /// Loads `name`.so from the system's search path, or else from the current directory.
    explicit SharedLibrary(std::string_view name);

    static std::string fileNameOf(std::string_view name) { return std::string(name) + ".so"; }

    bool isLoaded() const { return handle != nullptr; }
    /// The address of an exported symbol, or null.
    void* find(std::string_view symbol) const;
    /// Leaves the library loaded until the process ends.
    void keepLoaded() { static_cast<void>(handle.release()); }

private:
    struct Close {
        void operator()(void* library) const;
    };

    std::unique_ptr<void, Close> handle;
};

} // namespace velmora
