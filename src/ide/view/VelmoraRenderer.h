#pragma once

#include "ide/gl/Canvas.h"
#include "ide/view/Camera.h"
#include "ide/view/ModelFrame.h"
#include "ide/view/ModelPicture.h"

#include <QIcon>
#include <QTimer>
#include <QWidget>

class QMenu;

namespace velmora {

class ConsoleWidget;

/// The model view. The left button turns the model and picks an element, the right one shifts it
/// and picks a node, and a double click zooms in (left) or out (right).
///
/// The view paints from a `ModelPicture`. A command only makes that stale; it is built again when
/// it is next wanted, so a hidden view costs nothing.
class VelmoraRenderer final : public QWidget {
public:
    VelmoraRenderer(const Domain& domain, QWidget* parent);

    /// The console gets the reports of picks, and its commands make the picture stale.
    void setConsole(ConsoleWidget* console);
    /// Makes the view's actions; the first eight are buttons within the view as well.
    void addActionsToMenu(QMenu& menu);

    /// Whoever changes the settings has the picture built again.
    DisplaySettings& displaySettings() { return settings; }
    ClipSettings getClipSettings();
    void setClipSettings(const ClipSettings& values);

    /// Builds the picture now. While a command runs, only that command may ask for it.
    void displayModel();
    /// Has the picture built when it is next wanted and no command is running.
    void markStale();
    const ModelPicture& currentPicture();
    /// Where a point of the model is in the view.
    QPointF project(const Triple& position);

    void resetView();
    void drawText(const Triple& position, std::string_view text);
    void wipeText();
    /// In the format that the suffix names, or else as PNG; -1, after a message, on failure.
    int saveImage(const QString& fileName);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool commandIsRunning() const;
    void fitView();
    void setStandardView(Camera::StandardView view);
    void flip(bool DisplaySettings::*flag);
    void clipDialog();
    void save();

    ModelFrame currentFrame();
    /// Null where OpenGL is not to be had.
    QImage paintFrame();
    void pick();
    int tagAt(QPoint position, PickMode mode);

    const Domain& domain;
    ConsoleWidget* console = nullptr;
    DisplaySettings settings;
    /// Once an axis has been clipped, the ranges no longer follow the model's bounds.
    bool clipOn = false;
    ModelPicture picture;
    bool stale = true;
    std::vector<Label> texts;

    Camera camera;
    Canvas canvas, pickCanvas;
    std::vector<QAction*> buttons;
    QPoint lastPos;
    bool leftButton = false;
    /// Delays a pick until it is clear that no double click follows.
    QTimer pickTimer;
};

} // namespace velmora
