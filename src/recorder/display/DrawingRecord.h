#pragma once

#include "domain/display/ColouredVertex.h"
#include "recorder/LogFile.h"
#include "recorder/display/ViewSettings.h"

#include <optional>
#include <span>

namespace velmora {

/// Writes what a window draws to a text file, for the video player.
///
/// The file begins with the window's title and, on the next line, its place. An image is the line
/// "StartImage", eight lines of view settings, its figures and the line "DoneImage". A figure is
/// a line "x y z r g b" for each vertex, after the line "Point" or "Line" unless it is a polygon.
class DrawingRecord {
public:
    enum class Figure { Point, Line, Polygon };

    explicit DrawingRecord(std::string_view fileName) : file(fileName) {}

    /// False when the file cannot be opened.
    bool begin(std::string_view title, const WindowPlace& place);
    void startImage(const ViewSettings& view);
    /// Outside an image these two write nothing.
    void add(Figure figure, std::span<const ColouredVertex> vertices);
    int doneImage();

    static std::optional<WindowPlace> readHeader(std::istream& in);
    /// Moves on to the next image and reads its view; none at the end of the record.
    static std::optional<ViewSettings> readView(std::istream& in);

private:
    LogFile file;
    bool inImage = false;
};

} // namespace velmora
