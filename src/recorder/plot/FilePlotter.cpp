/*
 * Redraws curves from the columns of one or two result files whenever the recording interval is
 * due. `plotFile` first has each `GrowingTable` take in its new lines, then goes through the
 * records twice: once to find the ranges that set the view, and once to draw. The x values come
 * from the first table and the y values from the last, which are the same table when there is one
 * file. `setCol` must have given the curves before anything can be drawn.
 */
#include "recorder/plot/FilePlotter.h"

#include "core/Error.h"
#include "core/stream/file/FileOutputStream.h"
#include "domain/display/Renderer.h"

namespace velmora {

FilePlotter::FilePlotter(Words fileNames, std::unique_ptr<Renderer> renderer, double deltaT)
    : Recorder(classTag), window(std::move(renderer)), interval{deltaT} {
    for (const std::string_view name : fileNames)
        tables.emplace_back(std::string(name));
    window->setProjectionMode("parallel");
    window->setPortWindow(-1, 1, -1, 1);
}

int FilePlotter::setCol(const ID& columns) {
    if (columns.Size() % 2 != 0)
        return fail(-1, "FilePlotter::setCol() - the size of the cols ID ", columns.Size(),
                    " is not a multiple of 2\n");
    for (const int column : columns)
        if (column < 1)
            return fail(-2, "FilePlotter::setCol() - a value of the cols ", column, " is < 1\n");
    // Reached only after both checks, so refused columns leave the old curves in place. The
    // columns 1 3 1 4 become the curves (0, 2) and (0, 3), counted from 0 as `GrowingTable::at`
    // expects.
    curves.clear();
    for (int i = 0; i < columns.Size(); i += 2)
        curves.push_back({columns(i) - 1, columns(i + 1) - 1});
    return 0;
}

int FilePlotter::record(int, double timeStamp) {
    return interval.isDue(timeStamp) ? plotFile() : 0;
}

int FilePlotter::restart() {
    interval.restart();
    return 0;
}

int FilePlotter::readFiles() {
    // Rows may still sit in the buffers of open output streams; they must reach the files before
    // the tables read them.
    FileOutputStream::flushAll();
    // The search stops at the first file that fails, so later tables are not updated, though the
    // message names every file.
    if (std::all_of(tables.begin(), tables.end(),
                    [](GrowingTable& table) { return table.update(); }))
        return 0;
    report("WARNING - FilePlotter::plotFile() - could not open file", tables.size() > 1 ? "s" : "");
    for (const GrowingTable& table : tables)
        report(" ", table.getFileName());
    return fail(-1, "\n");
}

int FilePlotter::plotFile() {
    if (readFiles() < 0)
        return -1;
    const std::size_t numRecords = tables.front().numRecords();
    if (curves.empty() && numRecords > 0 && tables.back().numRecords() > 0)
        return fail(0, "FilePLotter::plotFile() - no valid columns have been set\n");
    if (numRecords != tables.back().numRecords())
        return fail(-1, "FilePLotter::plotFile() - two files have different line counts\n");
    // A curve needs two records for its first segment, so an analysis that has just begun is no
    // error.
    if (numRecords < 2)
        return 0;

    PlotRange x, y;
    for (std::size_t record = 0; record < numRecords; ++record) {
        for (const Curve& curve : curves) {
            const PlotPoint point = pointOf(curve, record);
            x.include(point.x);
            y.include(point.y);
        }
    }
    // Both ranges take in 0, so the axes are in view. With x from 0 to 8 the margin of an eighth
    // shows -1 to 9.
    window.setView(x, y, 0.125);
    window->clearImage();
    window->startImage();
    drawAxes(x, y);
    for (std::size_t record = 1; record < numRecords; ++record)
        for (const Curve& curve : curves)
            window.drawBlackLine(pointOf(curve, record - 1), pointOf(curve, record));
    window->doneImage();
    return 0;
}

PlotPoint FilePlotter::pointOf(const Curve& curve, std::size_t record) const {
    return {tables.front().at(record, curve.xColumn), tables.back().at(record, curve.yColumn)};
}

void FilePlotter::drawAxes(const PlotRange& x, const PlotRange& y) {
    window.drawBlackLine({x.low, 0}, {x.high, 0});
    // For y from -0.01 to 5 the low label is left out, since 1 is not above 5; from -1 to 5 it is
    // drawn.
    if (x.lowHasLabel())
        window.drawLabel(x.low, {x.low, 0}, 'l', 'b');
    if (x.highHasLabel())
        window.drawLabel(x.high, {x.high, 0}, 'r', 'b');

    window.drawBlackLine({0, y.low}, {0, y.high});
    if (y.lowHasLabel())
        window.drawLabel(y.low, {0, y.low}, 'c', 't');
    if (y.highHasLabel())
        window.drawLabel(y.high, {0, y.high}, 'c', 'b');
}

} // namespace velmora
