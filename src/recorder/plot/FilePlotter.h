#pragma once

#include "core/ID.h"
#include "domain/response/Recorder.h"
#include "recorder/RecordingInterval.h"
#include "recorder/plot/GrowingTable.h"
#include "recorder/plot/PlotWindow.h"

namespace velmora {

/// Draws columns of result files against each other while the analysis writes them.
class FilePlotter final : public Recorder {
public:
    static constexpr int classTag = 7;

    /// One file, or one for the x values and one for the y values.
    FilePlotter(Words fileNames, std::unique_ptr<Renderer> renderer, double deltaT);

    /// The x and the y column of each curve, from 1. Unfit columns change nothing.
    int setCol(const ID& columns);

    int record(int commitTag, double timeStamp) override;
    int restart() override;
    int plotFile();

private:
    struct Curve {
        int xColumn, yColumn;
    };

    int readFiles();
    PlotPoint pointOf(const Curve& curve, std::size_t record) const;
    void drawAxes(const PlotRange& x, const PlotRange& y);

    std::vector<GrowingTable> tables;
    std::vector<Curve> curves;
    PlotWindow window;
    RecordingInterval interval;
};

} // namespace velmora
