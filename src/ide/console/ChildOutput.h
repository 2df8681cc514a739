#pragma once

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora {

/// Files for child processes to write to where a script sends their output or their errors to the
/// console's `stdout` or `stderr`, which have no file of their own: one pipe for each. A thread of
/// its own empties the pipes as the children write, so that none waits on a full pipe while the
/// window is busy, and keeps what came in the order in which it came. It stops taking more, and so
/// holds the children back as a slow terminal would, while `storeLimit` bytes wait to be taken.
class ChildOutput {
public:
    enum class Stream { output, errors };
    struct Piece {
        Stream stream;
        std::string bytes;
    };

    static constexpr std::size_t storeLimit = 1 << 20;

    /// `arrived` runs in the reading thread whenever bytes come while none wait to be taken.
    explicit ChildOutput(std::function<void()> arrived);
    ~ChildOutput();
    ChildOutput(const ChildOutput&) = delete;
    ChildOutput& operator=(const ChildOutput&) = delete;

    /// The file for the children to write the stream to; it stays open while this lives.
    int descriptor(Stream stream) const { return pipes[static_cast<int>(stream)].writeEnd; }
    /// Everything that has been written so far, the children that have ended included.
    std::vector<Piece> take();

private:
    struct Pipe {
        int readEnd = -1, writeEnd = -1;
    };

    void read(std::stop_token stop);
    /// Moves what the pipes hold into the store; the caller holds the mutex.
    void emptyPipes();

    const std::function<void()> arrived;
    std::array<Pipe, 2> pipes;
    /// Ends the reading thread's wait for the pipes.
    int stopSignal = -1;
    std::mutex mutex;
    std::condition_variable_any taken;
    std::vector<Piece> store;
    std::size_t storedBytes = 0;
    std::jthread reader; // last: it reads the fields above
};

} // namespace velmora
