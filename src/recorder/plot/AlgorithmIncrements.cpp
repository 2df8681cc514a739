/*
 * Shows how an algorithm converges by reading its system of equations at each call of `record`.
 * The vector from `getX` goes to the file as a line, and is also drawn in the lower half of the
 * window below the one from `getB`. File and window are optional and independent of each other.
 */
#include "recorder/plot/AlgorithmIncrements.h"

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/equations/LinearSOE.h"
#include "core/Error.h"
#include "domain/display/Renderer.h"

namespace velmora {

// `display` holds only if there is a renderer, so `record` may use `window` without testing it.
AlgorithmIncrements::AlgorithmIncrements(const EquiSolnAlgo& algorithm,
                                         std::unique_ptr<Renderer> renderer, bool display,
                                         std::string_view fileName)
    : Recorder(classTag), algorithm(algorithm), display(display && renderer) {
    if (renderer)
        window.emplace(std::move(renderer));
    if (!fileName.empty())
        file.emplace(fileName);
}

int AlgorithmIncrements::record(int iteration, double) {
    const LinearSOE* system = algorithm.getLinearSOE();
    if (!system)
        return 0;
    if (file)
        write(system->getX(), iteration);
    // One clearing serves both halves; clearing inside `plot` would wipe the first graph. A graph
    // needs two values for its first segment.
    if (display && system->getX().Size() >= 2) {
        (*window)->clearImage();
        plot(system->getB(), 0, 1);
        plot(system->getX(), -1, 0);
    }
    return 0;
}

void AlgorithmIncrements::write(const Vector& increment, int iteration) {
    // The exchange stands first so that the flag is set at every call. The file is thus begun at
    // the first write, even if that is not iteration 0.
    if ((!std::exchange(fileBegun, true) || iteration == 0) && !file->begin())
        report("WARNING - AlgorithmIncrements::record() - could not open file ", file->getName(),
               "\n");
    for (int i = 0; i < increment.Size(); ++i)
        file->stream() << (i > 0 ? " " : "") << increment(i);
    noteWrite(file->endLine());
}

void AlgorithmIncrements::plot(const Vector& values, float bottom, float top) {
    constexpr float axisColour = 0;
    constexpr float graphColour = 1;
    const double largest = values.pNorm(0);
    const PlotRange x{0, static_cast<double>(values.Size())};
    const PlotRange y{-largest, largest};

    PlotWindow& half = *window;
    half->setPortWindow(-1, 1, bottom, top);
    half.setView(x, y, 0.1);
    half->startImage();
    half.drawLine({x.low, 0}, {x.high, 0}, axisColour);
    half.drawLine({0, y.low}, {0, y.high}, axisColour);
    if (y.lowHasLabel())
        half.drawLabel(y.low, {0, y.low}, 'l', 'b');
    if (y.highHasLabel())
        half.drawLabel(y.high, {0, y.high}, 'l', 'b');
    // Value k - 1 stands at x = k: the values 5, -2 and 1 give segments from (1, 5) to (2, -2) to
    // (3, 1). Adding 0.0 makes a double, as braces refuse the narrowing from int.
    for (int k = 1; k < values.Size(); ++k)
        half.drawLine({k + 0.0, values(k - 1)}, {k + 1.0, values(k)}, graphColour);
    half->doneImage();
}

} // namespace velmora
