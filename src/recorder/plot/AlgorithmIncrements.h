#pragma once

#include "domain/response/Recorder.h"
#include "recorder/LogFile.h"
#include "recorder/plot/PlotWindow.h"

#include <optional>

namespace velmora {

class EquiSolnAlgo;
class Vector;

/// Follows the iterations of an algorithm. It draws the unbalance above the increment, both over
/// the equation number, and writes each increment as a line of a file, which iteration 0 begins
/// again.
class AlgorithmIncrements final : public Recorder {
public:
    static constexpr int classTag = 8;

    /// Drawing needs a renderer; an empty name writes no file.
    AlgorithmIncrements(const EquiSolnAlgo& algorithm, std::unique_ptr<Renderer> renderer,
                        bool display, std::string_view fileName);

    int record(int iteration, double timeStamp) override;
    std::string writtenFile() const override { return file ? file->getPath() : std::string(); }

private:
    void write(const Vector& increment, int iteration);
    void plot(const Vector& values, float bottom, float top);

    const EquiSolnAlgo& algorithm;
    std::optional<PlotWindow> window;
    bool display;
    std::optional<LogFile> file;
    bool fileBegun = false;
};

} // namespace velmora
