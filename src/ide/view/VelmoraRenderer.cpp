#include "ide/view/VelmoraRenderer.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/SP_Constraint.h"
#include "ide/Actions.h"
#include "ide/Dialogs.h"
#include "ide/Text.h"
#include "ide/console/ConsoleWidget.h"
#include "ide/view/ClippingDialog.h"
#include "ide/view/FrameOverlay.h"

#include <QAction>
#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QMouseEvent>

namespace velmora {
namespace {

constexpr QSize preferredSize(800, 600);
constexpr QSize smallestSize(200, 200);
constexpr int samplesPerPixel = 4;
constexpr int buttonSize = 22;
constexpr int pickDelayInMs = 200;
constexpr float zoomStep = 4.0F / 3.0F;

QRect buttonSquare(int index) {
    return {0, buttonSize * index, buttonSize, buttonSize};
}

void printNode(const Domain& domain, int tag) {
    Node* node = domain.getNode(tag);
    if (!node)
        return;
    node->Print(theErrorStream, 0);
    for (SP_Constraint* sp : domain.getDomainAndLoadPatternSPs())
        if (sp->getNodeTag() == tag)
            sp->Print(theErrorStream, 0);
    for (MP_Constraint* mp : domain.getMPsAtNode(tag))
        mp->Print(theErrorStream, 0);
}

void printPicked(const Domain& domain, PickMode mode, int tag) try {
    if (mode == PickMode::Nodes)
        printNode(domain, tag);
    else if (Element* element = domain.getElement(tag))
        element->Print(theErrorStream, 0);
} catch (const CommandAbandoned&) {
    // The reason has been printed, and a click has no command to abandon.
}

} // namespace

VelmoraRenderer::VelmoraRenderer(const Domain& domain, QWidget* parent)
    : QWidget(parent), domain(domain), canvas(samplesPerPixel) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(smallestSize);
    resize(preferredSize);
    pickTimer.setSingleShot(true);
    pickTimer.setInterval(pickDelayInMs);
    connect(&pickTimer, &QTimer::timeout, this, &VelmoraRenderer::pick);
}

QSize VelmoraRenderer::sizeHint() const {
    return preferredSize;
}

void VelmoraRenderer::setConsole(ConsoleWidget* widget) {
    console = widget;
    connect(console, &ConsoleWidget::commandExecuted, this, &VelmoraRenderer::markStale);
    // A frame painted while the command ran showed the picture from before it.
    connect(console, &ConsoleWidget::commandEnded, this, [this] {
        if (stale)
            update();
    });
}

bool VelmoraRenderer::commandIsRunning() const {
    return console && console->isBusy();
}

void VelmoraRenderer::addActionsToMenu(QMenu& menu) {
    const auto add = [&](const ActionDescription& description, std::function<void()> callback) {
        QAction* action = makeAction(this, description, std::move(callback));
        menu.addAction(action);
        if (!action->icon().isNull())
            buttons.push_back(action);
    };
    const auto showing = [this](Camera::StandardView view) {
        return [this, view] { setStandardView(view); };
    };
    const auto flipping = [this](bool DisplaySettings::*flag) {
        return [this, flag] { flip(flag); };
    };

    // No other dock binds the keys of the views and of the tags.
    constexpr ShortcutScope everywhere = ShortcutScope::Window;
    using enum Camera::StandardView;
    add({" 3d ", "Ctrl+6", "3d View", "123Button", everywhere}, showing(Space));
    add({" 1-2 ", "Ctrl+3", "1-2 View", "12Button", everywhere}, showing(Plane12));
    add({" 1-3 ", "Ctrl+4", "1-3 View", "13Button", everywhere}, showing(Plane13));
    add({" 2-3 ", "Ctrl+5", "2-3 View", "23Button", everywhere}, showing(Plane23));
    menu.addSeparator();
    add({" Draw Ele ", "Ctrl+E", "Draw Ele", "drawEleButton"}, flipping(&DisplaySettings::showEle));
    add({" Show Ele Tags ", "Ctrl+Shift+E", "Draw Ele", "drawEleTagsButton", everywhere},
        flipping(&DisplaySettings::showEleTags));
    add({" Draw Node ", "Ctrl+N", "Draw Node", "drawNodeButton"},
        flipping(&DisplaySettings::showNode));
    add({" Show Node Tags ", "Ctrl+Shift+N", "Draw Node", "drawNodeTagsButton", everywhere},
        flipping(&DisplaySettings::showNodeTags));
    menu.addSeparator();
    add({" Save Image", "Ctrl+S", "Save"}, [this] { save(); });
    menu.addSeparator();
    add({" Preferences ", "Ctrl+C", "Preferences"}, [this] { clipDialog(); });
}

void VelmoraRenderer::displayModel() {
    stale = false;
    picture = ModelPicture::of(domain, settings);
    update();
}

void VelmoraRenderer::markStale() {
    stale = true;
    update();
}

const ModelPicture& VelmoraRenderer::currentPicture() {
    if (!commandIsRunning() && std::exchange(stale, false))
        picture = ModelPicture::of(domain, settings);
    fitView();
    return picture;
}

void VelmoraRenderer::fitView() {
    if (!picture.bounds || camera.isFittedTo(*picture.bounds))
        return;
    camera.fitView(*picture.bounds);
    if (!clipOn)
        settings.clipRange = *picture.bounds;
}

void VelmoraRenderer::resetView() {
    camera.forgetFit();
    update();
}

void VelmoraRenderer::setStandardView(Camera::StandardView view) {
    if (const std::optional<Box>& bounds = currentPicture().bounds)
        camera.setView(view, *bounds);
    update();
}

void VelmoraRenderer::flip(bool DisplaySettings::*flag) {
    settings.*flag = !(settings.*flag);
    update();
}

void VelmoraRenderer::drawText(const Triple& position, std::string_view text) {
    texts.push_back({position, std::string(text)});
}

void VelmoraRenderer::wipeText() {
    texts.clear();
}

void VelmoraRenderer::clipDialog() {
    auto* dialog = new ClippingDialog(*this);
    dialog->show();
    dialog->raise();
}

ClipSettings VelmoraRenderer::getClipSettings() {
    currentPicture();
    return settings;
}

void VelmoraRenderer::setClipSettings(const ClipSettings& values) {
    static_cast<ClipSettings&>(settings) = values;
    clipOn |= std::ranges::count(values.clipAxis, true) > 0;
    markStale();
}

ModelFrame VelmoraRenderer::currentFrame() {
    return {currentPicture(), settings, camera, size()};
}

QPointF VelmoraRenderer::project(const Triple& position) {
    return currentFrame().project(position);
}

QImage VelmoraRenderer::paintFrame() {
    const ModelFrame frame = currentFrame();
    const double pixelRatio = devicePixelRatioF();
    if (!canvas.begin(size() * pixelRatio))
        return {};
    frame.paintGL(PickMode::None, pixelRatio);
    QImage image = canvas.image();
    image.setDevicePixelRatio(pixelRatio);
    {
        FrameOverlay overlay(image, size());
        if (picture.legend)
            overlay.drawLegend(*picture.legend);
        if (settings.showEleTags)
            overlay.drawTags(picture.elementTags, frame);
        if (settings.showNodeTags)
            overlay.drawTags(picture.nodeTags, frame);
        overlay.drawLabels(picture.texts, frame);
        overlay.drawLabels(texts, frame);
        for (int index = 0; index < std::ssize(buttons); ++index)
            overlay.drawIcon(buttons[index]->icon(), buttonSquare(index));
    }
    return image;
}

void VelmoraRenderer::paintEvent(QPaintEvent*) {
    const QImage image = paintFrame();
    QPainter painter(this);
    if (!image.isNull()) {
        painter.drawImage(0, 0, image);
        return;
    }
    painter.fillRect(rect(), palette().base());
    painter.drawText(rect(), Qt::AlignCenter, tr("OpenGL is not available."));
}

int VelmoraRenderer::saveImage(const QString& fileName) {
    const auto failure = [&](const QString& reason) {
        return fail(-1, "WARNING saveImage - could not write ", fileName.toStdString(), ": ",
                    reason.toStdString(), "\n");
    };
    // Encoded first, so that a suffix which names no format leaves an existing file as it was.
    const QString suffix = QFileInfo(fileName).suffix();
    QBuffer encoded;
    QImageWriter writer(&encoded, suffix.isEmpty() ? "PNG" : suffix.toLatin1());
    if (!writer.write(paintFrame()))
        return failure(writer.errorString());
    return writeBinaryFile(fileName, encoded.data()) ? 0 : failure(tr("Cannot write the file"));
}

void VelmoraRenderer::save() {
    // Qt writes no PDF, and TIFF only with a plugin.
    QStringList filters{tr("PNG Image (*.png)")};
    if (QImageWriter::supportedImageFormats().contains("tiff"))
        filters.append(tr("TIFF Image (*.tiff *.tif)"));
    filters.append(tr("All Files (*)"));
    const QString fileName = askSaveFileName(this, tr("Save File"), filters.join(";;"));
    if (!fileName.isEmpty() && saveImage(fileName) < 0)
        showWriteError(this, fileName);
}

void VelmoraRenderer::mousePressEvent(QMouseEvent* event) {
    lastPos = event->pos();
    leftButton = event->buttons().testFlag(Qt::LeftButton);
    pickTimer.start();
}

void VelmoraRenderer::mouseDoubleClickEvent(QMouseEvent* event) {
    pickTimer.stop();
    lastPos = event->pos();
    camera.zoom(lastPos, event->buttons() & Qt::LeftButton ? zoomStep : 1 / zoomStep, size());
    update();
}

void VelmoraRenderer::mouseMoveEvent(QMouseEvent* event) {
    const QPoint movement = event->pos() - std::exchange(lastPos, event->pos());
    if (movement.isNull())
        return;
    if (event->buttons() & Qt::LeftButton)
        camera.rotate(movement);
    else if (event->buttons() & Qt::RightButton)
        camera.pan(movement, size());
    update();
}

void VelmoraRenderer::pick() {
    bool onButton = false;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        if (buttonSquare(index).contains(lastPos)) {
            onButton = true;
            buttons[index]->trigger();
        }
    }
    // In the middle of a command the model is in no state to be printed.
    if (commandIsRunning())
        return;

    const PickMode mode = leftButton ? PickMode::Elements : PickMode::Nodes;
    if (console)
        console->showOutput(QString("OpenGlWidget::pick (x,y): %1 %2  clicked %3 mode: %4")
                                .arg(lastPos.x())
                                .arg(lastPos.y())
                                .arg(leftButton ? "Left" : "right")
                                .arg(static_cast<int>(mode)),
                            true);
    const int tag = onButton ? VertexArrays::noTag : tagAt(lastPos, mode);
    qDebug() << " PICKED: " << tag;
    if (tag != VertexArrays::noTag)
        printPicked(domain, mode, tag);
}

/// The canvas is not smoothed and has no labels, as a blend of two colours would spell a third tag.
int VelmoraRenderer::tagAt(QPoint position, PickMode mode) {
    const ModelFrame frame = currentFrame();
    if (!rect().contains(position) || !pickCanvas.begin(size()))
        return VertexArrays::noTag;
    frame.paintGL(mode, 1);
    GLubyte colour[4] = {};
    glReadPixels(position.x(), height() - 1 - position.y(), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 colour);
    return colour[0] | colour[1] << 8 | colour[2] << 16;
}

} // namespace velmora
