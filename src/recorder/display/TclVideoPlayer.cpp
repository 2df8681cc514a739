/*
 * Plays a drawing record back through a renderer, one image after another. recordedPlace reads
 * only the header, and play opens the files afresh on each call. It then alternates between
 * readView and playImage on one stream, so each has to leave the stream where the other begins.
 */
#include "recorder/display/TclVideoPlayer.h"

#include "core/Error.h"
#include "core/Vector.h"
#include "domain/display/Renderer.h"
#include "recorder/display/DrawingRecord.h"

namespace velmora {
namespace {

bool openFile(std::ifstream& file, const std::string& name, const char* operation) {
    file.open(name);
    if (!file)
        report("WARNING TclVideoPlayer::", operation, "() - could not open file ", name, "\n");
    return file.is_open();
}

Vector readTriple(std::istream& in) {
    Vector triple(3);
    for (double& entry : triple)
        in >> entry;
    return triple;
}

} // namespace

WindowPlace TclVideoPlayer::recordedPlace(const std::string& recordFile) {
    std::ifstream record;
    if (!openFile(record, recordFile, "TclVideoPlayer"))
        fatalError();
    const std::optional<WindowPlace> place = DrawingRecord::readHeader(record);
    if (!place)
        fatalError("WARNING TclVideoPlayer::TclVideoPlayer() - not a drawing record: ", recordFile,
                   "\n");
    return *place;
}

TclVideoPlayer::TclVideoPlayer(std::unique_ptr<Renderer> window, Parameters values)
    : renderer(std::move(window)), parameters(std::move(values)) {
    // Only a trial opening, to warn early of a file that cannot be read. The stream closes at the
    // end of this statement, and play opens the file again and returns -1 if that fails.
    if (std::ifstream offsets; !parameters.offsetFile.empty())
        openFile(offsets, parameters.offsetFile, "TclVideoPlayer");
}

TclVideoPlayer::~TclVideoPlayer() = default;

int TclVideoPlayer::play() {
    std::ifstream record, offsets;
    if (!openFile(record, parameters.recordFile, "play"))
        return -1;
    if (!parameters.offsetFile.empty() && !openFile(offsets, parameters.offsetFile, "play"))
        return -1;

    // Called only to move past the title and the place, to the first "StartImage".
    DrawingRecord::readHeader(record);
    // Zero until a complete triple has been read. Without an offset file the stream is never
    // opened, its reads fail and the lines stay where they were recorded.
    Offset offset{};
    while (const std::optional<ViewSettings> view = DrawingRecord::readView(record)) {
        setView(*view);
        // When the offsets run out, the last one holds.
        if (Offset next; offsets >> next[0] >> next[1] >> next[2])
            offset = next;
        playImage(record, offset);
    }
    return 0;
}

void TclVideoPlayer::setView(const ViewSettings& view) {
    const auto& [uMin, uMax, vMin, vMax] = view.viewWindow;
    const auto& [left, right, bottom, top] = view.portWindow;
    const bool parallel = view.projection == ViewSettings::Projection::Parallel;
    renderer->setVRP(view.VRP[0], view.VRP[1], view.VRP[2]);
    renderer->setVPN(view.VPN[0], view.VPN[1], view.VPN[2]);
    renderer->setVUP(view.VUP[0], view.VUP[1], view.VUP[2]);
    renderer->setPRP(view.PRP[0], view.PRP[1], view.PRP[2]);
    renderer->setProjectionMode(parallel ? "parallel" : "perspective");
    renderer->setViewWindow(uMin, uMax, vMin, vMax);
    renderer->setClippingPlanes(view.front, view.back);
    renderer->setPortWindow(left, right, bottom, top);
}

void TclVideoPlayer::playImage(std::istream& record, const Offset& offset) {
    renderer->startImage();
    renderer->clearImage();
    // Goes word by word, so the numbers of points and polygons are passed over like unknown words.
    // Stopping right after "DoneImage" leaves the stream ready for the next readView.
    for (std::string word; record >> word;) {
        if (word == "Line") {
            playLine(record, offset);
        } else if (word == "DoneImage") {
            renderer->doneImage();
            return;
        }
    }
}

// Expects "Line" to have been read already, and takes twelve numbers: position and colour of one
// end, then of the other.
void TclVideoPlayer::playLine(std::istream& record, const Offset& offset) {
    Vector end1 = readTriple(record);
    const Vector rgb1 = readTriple(record);
    Vector end2 = readTriple(record);
    const Vector rgb2 = readTriple(record);
    // A record that breaks off within a line gives no half-read line on the screen.
    if (!record)
        return;
    for (int axis = 0; axis < 3; ++axis) {
        // Both ends move alike, so the line keeps its length and direction: a factor of 10 and an
        // offset of 0.5 shift it by 5.
        end1(axis) += parameters.offsetFactor * offset[axis];
        end2(axis) += parameters.offsetFactor * offset[axis];
    }
    renderer->drawLine(end1, end2, rgb1, rgb2);
}

} // namespace velmora
