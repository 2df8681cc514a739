/*
 * Writes drawings to a log file as words and numbers, and reads the title, place and views back
 * from any input stream. A writer calls begin first, then startImage, add and doneImage for each
 * image; inImage ties these together. The settings carry keywords, but the reader goes by position
 * alone, so startImage and readView must keep the same order.
 */
#include "recorder/display/DrawingRecord.h"

#include <utility>

namespace velmora {
namespace {

void writeNumbers(std::ostream& out, std::span<const float> numbers) {
    for (float number : numbers)
        out << number << ' ';
}

void writeSetting(std::ostream& out, const char* keyword, std::span<const float> numbers) {
    out << keyword << ' ';
    writeNumbers(out, numbers);
    out << '\n';
}

// The keyword is taken from the stream and not compared, which is why "COP" can fill PRP.
void readSetting(std::istream& in, std::span<float> numbers) {
    std::string keyword;
    in >> keyword;
    for (float& number : numbers)
        in >> number;
}

} // namespace

bool DrawingRecord::begin(std::string_view title, const WindowPlace& place) {
    if (!file.begin())
        return false;
    file.stream() << title << '\n'
                  << place.xLoc << ' ' << place.yLoc << ' ' << place.width << ' ' << place.height;
    file.endLine();
    return true;
}

void DrawingRecord::startImage(const ViewSettings& view) {
    std::ostream& out = file.stream();
    out << "StartImage\n";
    writeSetting(out, "VRP", view.VRP);
    writeSetting(out, "VPN", view.VPN);
    writeSetting(out, "VUV", view.VUP);
    writeSetting(out, "COP", view.PRP);
    // Written as the enum's number, 0 for parallel and 1 for perspective; readView looks for that
    // "1".
    out << "PROJECTIONMODE " << static_cast<int>(view.projection) << '\n';
    writeSetting(out, "VPWINDOW", view.viewWindow);
    out << "PLANES " << view.front << ' ' << view.back << '\n';
    writeSetting(out, "PORTWINDOW", view.portWindow);
    inImage = true;
}

void DrawingRecord::add(Figure figure, std::span<const ColouredVertex> vertices) {
    if (!inImage)
        return;
    std::ostream& out = file.stream();
    if (figure != Figure::Polygon)
        out << (figure == Figure::Point ? "Point\n" : "Line\n");
    for (const ColouredVertex& vertex : vertices) {
        writeNumbers(out, vertex.position);
        writeNumbers(out, vertex.rgb);
        out << '\n';
    }
}

int DrawingRecord::doneImage() {
    // Tests and clears the flag in one step, so a second call in a row writes nothing.
    if (!std::exchange(inImage, false))
        return 0;
    file.stream() << "DoneImage";
    return file.endLine();
}

std::optional<WindowPlace> DrawingRecord::readHeader(std::istream& in) {
    std::string title;
    WindowPlace place;
    // The title is read as a whole line because it may contain spaces; it must not contain a line
    // break.
    if (std::getline(in, title) >> place.xLoc >> place.yLoc >> place.width >> place.height)
        return place;
    return std::nullopt;
}

std::optional<ViewSettings> DrawingRecord::readView(std::istream& in) {
    // The stream must stand just before "StartImage", which is the first word taken.
    ViewSettings view;
    std::string keyword, mode;
    in >> keyword;
    readSetting(in, view.VRP);
    readSetting(in, view.VPN);
    readSetting(in, view.VUP);
    readSetting(in, view.PRP);
    in >> keyword >> mode;
    if (mode == "1" || mode == "perspective" || mode == "Perspective")
        view.projection = ViewSettings::Projection::Perspective;
    readSetting(in, view.viewWindow);
    in >> keyword >> view.front >> view.back;
    readSetting(in, view.portWindow);
    // One test covers all the reads above: once one fails, those after it fail too.
    if (!in)
        return std::nullopt;
    return view;
}

} // namespace velmora
