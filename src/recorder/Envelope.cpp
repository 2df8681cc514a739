/*
 * Keeps running extremes column by column: update() folds in one row of values at a time, and
 * write() puts out what has been reached so far without changing it.
 */
#include "recorder/Envelope.h"

#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>
#include <utility>

namespace velmora {

void Envelope::update(std::span<const double> values, const std::vector<bool>& leftOut,
                      double time) {
    // The loop runs over the columns, so `values` must hold at least as many entries; `leftOut`
    // may be shorter.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i < leftOut.size() && leftOut[i])
            continue;
        Column& column = columns[i];
        const double value = values[i];
        // The first value taken sets all three extremes, or the initial 0 would pass for the
        // minimum of 5 and 8.
        const bool first = !std::exchange(column.reached, true);
        if (first || value < column.minimum.value)
            column.minimum = {time, value};
        if (first || value > column.maximum.value)
            column.maximum = {time, value};
        // The comparisons are strict, so a tie keeps the earlier time. After -3 and then 2, the
        // minimum is -3, the maximum 2 and the magnitude 3, with the time of -3.
        if (first || std::abs(value) > column.magnitude.value)
            column.magnitude = {time, std::abs(value)};
    }
}

void Envelope::restart() {
    // Resets each column but keeps their number.
    columns.assign(columns.size(), {});
}

void Envelope::write(VLM_Stream& output, bool withTime) const {
    std::vector<double> row;
    // Pointers to members let one loop write the three rows.
    for (const auto extreme : {&Column::minimum, &Column::maximum, &Column::magnitude}) {
        row.clear();
        for (const Column& column : columns) {
            if (withTime)
                row.push_back((column.*extreme).time);
            row.push_back((column.*extreme).value);
        }
        output.write(Vector(row));
    }
}

} // namespace velmora
