#pragma once

#include "domain/response/Recorder.h"
#include "recorder/RecordingInterval.h"

#include <memory>

namespace velmora {

class Renderer;

/// Draws the whole model in a window of its own at every recorded step.
///
/// A view reference point, view window or pair of clipping planes that has not been given by the
/// first drawing is then taken from the model's bounds. The directions of the view never are.
class TclFeViewer final : public Recorder {
public:
    static constexpr int classTag = 14;

    struct Parameters {
        /// Otherwise each drawing goes over those before it.
        bool clearEachImage = false;
        double recordInterval = 0.0;
    };

    /// What is handed to the elements and nodes. With a mode of 0 they are not drawn.
    struct Display {
        int elementMode = -1;
        int nodeMode = -1;
        double displayFactor = 1.0;
    };

    TclFeViewer(std::unique_ptr<Renderer> renderer, Domain& domain, const Parameters& parameters);
    ~TclFeViewer() override;

    /// The viewer that the view commands act on: the newest, until any viewer is destroyed.
    static TclFeViewer* current();

    Renderer& getRenderer() const { return *renderer; }
    void setVRP(float x, float y, float z);
    void setViewWindow(float uMin, float uMax, float vMin, float vMax);
    void setClippingPlanes(float front, float back);
    void setDisplay(const Display& values) { display = values; }

    /// The result is that of the last component drawn.
    int record(int commitTag, double timeStamp) override;

private:
    void completeView();
    int drawModel();

    std::unique_ptr<Renderer> renderer;
    Domain& domain;
    Display display;
    RecordingInterval interval;
    bool clearEachImage;
    bool vrpSet = false, viewWindowSet = false, planesSet = false;
};

} // namespace velmora
