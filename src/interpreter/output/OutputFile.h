#pragma once

#include "core/stream/file/FileStream.h"
#include "interpreter/Arguments.h"

namespace velmora {

/// Where a printing command writes: the error stream, until it names a file.
class OutputFile {
public:
    explicit OutputFile(const Arguments& args) : args(args) {}

    /// Fails the command with the message when the file cannot be opened.
    template <class... Parts>
    void open(std::string_view name, OpenMode mode, const Parts&... message) {
        args.check(file.setFile(name, mode) >= 0 && file.open() >= 0, message...);
        current = &file;
    }

    VLM_Stream& stream() const { return *current; }

    /// Fails the command when some of the output did not reach the file.
    void close() { args.check(file.close() >= 0); }

private:
    const Arguments& args;
    FileStream file;
    VLM_Stream* current = &theErrorStream;
};

} // namespace velmora
