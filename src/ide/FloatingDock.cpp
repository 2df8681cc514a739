/*
 * Keeps a dock floating by refusing the dock areas and stopping the title bar's ways of docking
 * it. Its first position waits until the main window is visible, since it is worked out from that
 * window's size and place.
 */
#include "ide/FloatingDock.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMainWindow>

#include <utility>

namespace velmora {

FloatingDock::FloatingDock(const QString& title, QWidget* content, QMainWindow& owner)
    : QDockWidget(title, &owner) {
    setWidget(content);
    setFocusProxy(content);
    setAllowedAreas(Qt::NoDockWidgetArea);
    owner.addDockWidget(Qt::LeftDockWidgetArea, this);
    setFloating(true);
    close();
}

void FloatingDock::setVisible(bool visible) {
    // The exchange comes last, so showing the dock while the main window is hidden does not use up
    // the one placement.
    if (visible && parentWidget()->isVisible() && !std::exchange(placed, true))
        setGeometry(firstPlace());
    QDockWidget::setVisible(visible);
}

/// The title bar's button and its double click would dock the widget whatever areas are allowed.
bool FloatingDock::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick ||
        event->type() == QEvent::NonClientAreaMouseButtonDblClick)
        return true;
    if (event->type() == QEvent::Show)
        if (auto* dockButton = findChild<QAbstractButton*>("qt_dockwidget_floatbutton"))
            dockButton->hide();
    return QDockWidget::event(event);
}

QRect FloatingDock::firstPlace() const {
    const QWidget& owner = *parentWidget();
    const QSize room(owner.width() / 2, owner.height() * 3 / 4);
    // The minimum is applied last and wins over the room: a 1000 by 800 window allows 500 by 600,
    // unless the content needs more.
    QRect place({}, sizeHint().boundedTo(room).expandedTo(minimumSizeHint()));
    place.moveBottomRight(owner.mapToGlobal(owner.rect().bottomRight()));
    return place;
}

} // namespace velmora
