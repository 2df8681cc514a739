#include "recorder/Envelope.h"

#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

void Envelope::update(std::span<const double> values, double time) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Column& column = columns[i];
        const double value = values[i];
        if (firstRow || value < column.minimum.value)
            column.minimum = {time, value};
        if (firstRow || value > column.maximum.value)
            column.maximum = {time, value};
        if (firstRow || std::abs(value) > column.magnitude.value)
            column.magnitude = {time, std::abs(value)};
    }
    firstRow = false;
}

void Envelope::restart() {
    columns.assign(columns.size(), {});
    firstRow = true;
}

void Envelope::write(VLM_Stream& output, bool withTime) const {
    std::vector<double> row;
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
