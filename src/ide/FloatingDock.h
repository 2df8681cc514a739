#pragma once

#include <QDockWidget>

class QMainWindow;

namespace velmora {

/// A dock that only floats, and starts closed. It first shows in the lower right corner of the
/// main window, clear of the menus, the tool bar and the console; after that, where it was left.
class FloatingDock final : public QDockWidget {
public:
    FloatingDock(const QString& title, QWidget* content, QMainWindow& owner);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;

private:
    QRect firstPlace() const;

    bool placed = false;
};

} // namespace velmora
