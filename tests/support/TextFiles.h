#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace velmora {

/// The bytes of a file; none when there is no such file.
inline std::string readFile(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

} // namespace velmora
