#pragma once

#include <QLabel>

class QRect;

namespace velmora {

/// The description of a menu entry or of a row of the completer's list, shown as a tooltip is, but
/// beside what it describes and never over it: to the right of the menu or list where the screen
/// has room, else to its left, at the height of the entry. It goes with its owner.
class DescriptionTip final : public QLabel {
public:
    explicit DescriptionTip(QWidget& owner);

    enum class Side { Right, Left };

    /// Shows the rich text beside `described`, in the screen's coordinates, from the height `top`;
    /// `Side::Left` where the right is for something else, as a submenu. An empty text hides it.
    void showBeside(const QString& text, const QRect& described, int top, Side side = Side::Right);
};

} // namespace velmora
