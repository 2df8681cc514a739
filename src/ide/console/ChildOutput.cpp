#include "ide/console/ChildOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

namespace velmora {

namespace {

[[noreturn]] void failWithErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

ChildOutput::ChildOutput(std::function<void()> arrived) : arrived(std::move(arrived)) {
    for (Pipe& pipe : pipes) {
        // Only the children that a redirection names get the file, under the number it names.
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            failWithErrno("console pipe");
        pipe = {ends[0], ends[1]};
        // The children's end blocks, as a terminal does.
        fcntl(pipe.readEnd, F_SETFL, fcntl(pipe.readEnd, F_GETFL) | O_NONBLOCK);
    }
    stopSignal = eventfd(0, EFD_CLOEXEC);
    if (stopSignal < 0)
        failWithErrno("console pipe");
    reader = std::jthread([this](std::stop_token stop) { read(std::move(stop)); });
}

ChildOutput::~ChildOutput() {
    reader.request_stop();
    // The reader waits for this in `poll`: a signal that interrupts the write must not leave it
    // waiting. An event counter takes its eight bytes whole or not at all.
    const std::uint64_t one = 1;
    ssize_t written = 0;
    do
        written = write(stopSignal, &one, sizeof one);
    while (written < 0 && errno == EINTR);
    reader.join();
    close(stopSignal);
    for (const Pipe& pipe : pipes) {
        close(pipe.readEnd);
        close(pipe.writeEnd);
    }
}

std::vector<ChildOutput::Piece> ChildOutput::take() {
    std::vector<Piece> pieces;
    {
        const std::scoped_lock lock(mutex);
        emptyPipes();
        pieces = std::exchange(store, {});
        storedBytes = 0;
    }
    taken.notify_all();
    return pieces;
}

void ChildOutput::read(std::stop_token stop) {
    std::array<pollfd, 3> watched{
        {{pipes[0].readEnd, POLLIN, 0}, {pipes[1].readEnd, POLLIN, 0}, {stopSignal, POLLIN, 0}}};
    while (!stop.stop_requested()) {
        if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR)
            return;
        bool first = false;
        {
            std::unique_lock lock(mutex);
            if (!taken.wait(lock, stop, [this] { return storedBytes < storeLimit; }))
                return;
            first = store.empty();
            emptyPipes();
            first = first && !store.empty();
        }
        if (first)
            arrived();
    }
}

/// Reading under the mutex keeps the order of the bytes whichever thread reads them. A pipe that
/// fills as fast as it is read is read up to the limit only.
void ChildOutput::emptyPipes() {
    std::array<char, std::size_t{1} << 16> buffer;
    for (int stream = 0; stream < 2; ++stream) {
        ssize_t count = 0;
        do {
            count = ::read(pipes[stream].readEnd, buffer.data(), buffer.size());
            if (count <= 0)
                continue;
            if (store.empty() || store.back().stream != static_cast<Stream>(stream))
                store.push_back({static_cast<Stream>(stream), {}});
            store.back().bytes.append(buffer.data(), static_cast<std::size_t>(count));
            storedBytes += static_cast<std::size_t>(count);
        } while ((count > 0 || (count < 0 && errno == EINTR)) && storedBytes < storeLimit);
    }
}

} // namespace velmora
