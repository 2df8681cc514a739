#pragma once

#include <array>
#include <string>

namespace velmora {

/// The box through whose sides and bottom a wave field enters the model.
struct DRMBox {
    enum Axis { X, Y, Z };

    struct Range {
        double min = 0, max = 0;

        bool contains(double value) const { return min <= value && value <= max; }
        bool endsAt(double value) const { return value == min || value == max; }
    };

    /// The faces that have input, in the order of their files.
    enum class Face { XMax, XMin, YMin, YMax, Bottom };
    static constexpr int numFaces = 5;

    std::array<Range, 3> along;
};

/// The free field of the domain reduction method: velocities on a regular grid on each face of the
/// box, one record of all points for each time step.
struct DRMInput {
    /// The numbers of grid intervals along the two axes of a face.
    struct Grid {
        /// Keeps the number of points within an `int`.
        static constexpr int mostIntervals = 30000;

        int N1 = -1, N2 = -1;

        int numPoints() const { return (N1 + 1) * (N2 + 1); }
    };

    /// One file for each side, then two that share the points of the bottom.
    static constexpr int numFiles = 6;
    static constexpr int mostSteps = 1 << 30;

    std::array<std::string, numFiles> fileNames;
    std::array<Grid, DRMBox::numFaces> grids;
    int numPoints5a = 0, numPoints5b = 0;
    std::array<double, 3> spacing{};
    DRMBox box;
    double dt = 0;
    int numSteps = 0;
    int stepsCached = 0;

    /// What makes the input unusable; empty when nothing does. The files are not opened.
    std::string problem() const;
};

} // namespace velmora
