#pragma once

#include "ide/view/ModelPicture.h"

#include <QPainter>

#include <span>

namespace velmora {

class ModelFrame;

/// Paints the flat things that lie over a frame of the model view.
class FrameOverlay {
public:
    FrameOverlay(QImage& image, QSize viewSize);

    /// Each label begins its baseline at its projected position.
    void drawLabels(std::span<const Label> labels, const ModelFrame& frame);
    /// Like `drawLabels`, but of more tags than could be read it leaves out those that would run
    /// into one another.
    void drawTags(std::span<const Label> tags, const ModelFrame& frame);
    /// A bar along the bottom, with the lowest value at its left end and the highest at its right.
    void drawLegend(const ModelPicture::Legend& legend);
    void drawIcon(const QIcon& icon, const QRect& square);

private:
    struct PlacedLabel {
        QPoint start;
        const std::string* text;
    };

    std::vector<PlacedLabel> inView(std::span<const Label> labels, const ModelFrame& frame) const;
    bool claimRoom(const PlacedLabel& label);

    QPainter painter;
    QSize viewSize;
    /// The room that one digit takes, and which cells of that size hold a tag already.
    QSize cell;
    std::vector<std::vector<bool>> taken;
};

} // namespace velmora
