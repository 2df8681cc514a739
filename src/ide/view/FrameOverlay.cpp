/*
 * Paints text, icons and the colour legend onto an image with one QPainter that stays open as long
 * as the overlay lives, so the image must outlive it. Labels are projected by the frame, cut down
 * to those inside the view and then drawn. A grid of text-sized cells remembers where crowded tags
 * lie; it is shared by successive `drawTags` calls, so tags drawn earlier keep their room against
 * later ones.
 */
#include "ide/view/FrameOverlay.h"

#include "ide/view/ModelFrame.h"

#include <QGuiApplication>
#include <QIcon>

namespace velmora {
namespace {

constexpr int fontPointSize = 12;
// Up to this many tags in view are drawn even if they overlap; from 501 on each one must find free
// cells.
constexpr std::size_t mostLegibleTags = 500;

// The legend's layout, in fractions of the view but for the thickness of the bar.
constexpr double barRight = 0.9, barStep = 0.016, barMiddle = 0.975, barThickness = 20;
constexpr double minLabelLeft = 0.05, maxLabelLeft = 0.85, labelBaseline = 0.95;

} // namespace

FrameOverlay::FrameOverlay(QImage& image, QSize viewSize) : painter(&image), viewSize(viewSize) {
    QFont font = QGuiApplication::font();
    font.setPointSize(fontPointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const QFontMetrics metrics = painter.fontMetrics();
    // At least one pixel each way, because the cell's sides are divisors here and in `claimRoom`.
    cell = QSize(metrics.horizontalAdvance('0'), metrics.ascent()).expandedTo({1, 1});
    // One row more for the cut-off remainder and one for the second row that a tag takes. With a
    // height of 100 and cells of 12 there are 10 rows; a tag at y = 99 falls in row 8 and uses 8
    // and 9.
    taken.assign(viewSize.height() / cell.height() + 2,
                 std::vector<bool>(viewSize.width() / cell.width() + 1));
}

// The results point into the strings of `labels`, which must stay alive while they are used. A
// position that projects to NaN fails the comparisons and drops out before the casts to int.
std::vector<FrameOverlay::PlacedLabel> FrameOverlay::inView(std::span<const Label> labels,
                                                            const ModelFrame& frame) const {
    std::vector<PlacedLabel> placed;
    for (const Label& label : labels) {
        const QPointF at = frame.project(label.position);
        if (0 <= at.x() && at.x() < viewSize.width() && 0 <= at.y() && at.y() < viewSize.height())
            placed.push_back({{static_cast<int>(at.x()), static_cast<int>(at.y())}, &label.text});
    }
    return placed;
}

void FrameOverlay::drawLabels(std::span<const Label> labels, const ModelFrame& frame) {
    for (const PlacedLabel& label : inView(labels, frame))
        painter.drawText(label.start, QString::fromStdString(*label.text));
}

void FrameOverlay::drawTags(std::span<const Label> tags, const ModelFrame& frame) {
    const std::vector<PlacedLabel> placed = inView(tags, frame);
    // The count covers only tags in view, so zooming in can bring back those left out. Among
    // crowded tags the earlier in the list wins.
    for (const PlacedLabel& tag : placed)
        if (placed.size() <= mostLegibleTags || claimRoom(tag))
            painter.drawText(tag.start, QString::fromStdString(*tag.text));
}

/// A tag lies in two rows of cells, and in one column more than it has digits.
bool FrameOverlay::claimRoom(const PlacedLabel& label) {
    const std::size_t row = label.start.y() / cell.height();
    const std::size_t first = label.start.x() / cell.width();
    // The tag 123 that starts in column 4 claims columns 4 to 8, cut short at the right edge of
    // the grid.
    const std::size_t end = std::min(first + label.text->size() + 2, taken[row].size());
    for (std::size_t column = first; column < end; ++column)
        if (taken[row][column] || taken[row + 1][column])
            return false;
    // Cells are marked only once all have proved free, so a refused tag blocks no room for the
    // next.
    for (std::size_t column = first; column < end; ++column)
        taken[row][column] = taken[row + 1][column] = true;
    return true;
}

void FrameOverlay::drawLegend(const ModelPicture::Legend& legend) {
    constexpr int numSteps = ModelPicture::numLegendColours - 1;
    const double width = viewSize.width(), height = viewSize.height();
    // In a view of 1000 by 600 the 49 steps take 784 pixels: the bar runs from x = 116 to 900 and
    // from y = 575 to 595.
    const QRectF bar((barRight - numSteps * barStep) * width, barMiddle * height - barThickness / 2,
                     numSteps * barStep * width, barThickness);
    // Runs from right to left, because the legend's colours start with the highest value.
    QLinearGradient gradient(bar.topRight(), bar.topLeft());
    for (int step = 0; step <= numSteps; ++step) {
        const auto [red, green, blue] = legend.colours[step];
        gradient.setColorAt(static_cast<double>(step) / numSteps,
                            QColor::fromRgbF(red, green, blue));
    }
    painter.fillRect(bar, gradient);

    // In a low view the bar's fixed thickness would reach the text: at a height of 200 the
    // baseline moves up from 190 to 183.
    const double baseline = std::min(labelBaseline * height, bar.top() - 2);
    for (const auto& [value, left] :
         {std::pair(legend.min, minLabelLeft), std::pair(legend.max, maxLabelLeft)}) {
        const QString text = QString::number(value, 'e', 3);
        // Moves a label left where it would otherwise run out of the view.
        const double lastStart = width - painter.fontMetrics().horizontalAdvance(text) - 2;
        painter.drawText(static_cast<int>(std::min(left * width, lastStart)),
                         static_cast<int>(baseline), text);
    }
}

void FrameOverlay::drawIcon(const QIcon& icon, const QRect& square) {
    icon.paint(&painter, square);
}

} // namespace velmora
