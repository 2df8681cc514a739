#pragma once

#include "recorder/display/ViewSettings.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace velmora {

class Renderer;

/// Replays the views and the lines of a `DrawingRecord` in a window of its own. Points and
/// polygons are skipped.
class TclVideoPlayer {
public:
    struct Parameters {
        std::string recordFile;
        /// Empty, or a file of three numbers for each image, by which its lines are shifted.
        std::string offsetFile;
        double offsetFactor = 1.0;
    };

    /// The window that a record was drawn in. Abandons the command if there is no such record.
    static WindowPlace recordedPlace(const std::string& recordFile);

    TclVideoPlayer(std::unique_ptr<Renderer> renderer, Parameters parameters);
    ~TclVideoPlayer();

    /// Shows the whole record as it stands now; -1 when one of the files cannot be opened.
    int play();

private:
    using Offset = std::array<double, 3>;

    void setView(const ViewSettings& view);
    void playImage(std::istream& record, const Offset& offset);
    void playLine(std::istream& record, const Offset& offset);

    std::unique_ptr<Renderer> renderer;
    Parameters parameters;
};

} // namespace velmora
