/*
 * Styles a label as a tooltip and places it beside a rectangle given in screen coordinates. Each
 * showBeside() call first sets the width limit and text, then takes the resulting size to choose a
 * side and keep the tip on the screen that holds the rectangle's centre.
 */
#include "ide/help/DescriptionTip.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace velmora {

DescriptionTip::DescriptionTip(QWidget& owner)
    : QLabel(&owner, Qt::ToolTip | Qt::BypassGraphicsProxyWidget) {
    // The look of the style's tooltips.
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::StyledPanel);
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The pointer acts on what lies beneath the tip, so it does not disturb the menu or list.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DescriptionTip::showBeside(const QString& text, const QRect& described, int top, Side side) {
    if (text.isEmpty()) {
        hide();
        return;
    }
    const QScreen* screen = QGuiApplication::screenAt(described.center());
    const QRect room =
        (screen != nullptr ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    // Lines of some sixty characters read well; a narrow screen takes fewer.
    constexpr int readableCharacters = 60;
    setMaximumWidth(
        std::min(fontMetrics().averageCharWidth() * readableCharacters, room.width() / 3));
    setText(text);
    // The width below is needed before the label is shown, so the size is set here.
    resize(sizeHint());
    const int width = this->width();
    constexpr int gap = 2;
    const int right = described.right() + 1 + gap;
    const int left = described.left() - gap - width;
    const bool fitsRight = right + width <= room.right() + 1;
    const bool fitsLeft = left >= room.left();
    // The other side is taken only if it fits and the preferred one does not. On a screen 1920
    // wide, a list from 1500 to 1799 and a tip of 300 give right 1802, which ends at 2102, so the
    // tip goes left to 1198.
    int x = side == Side::Left ? (fitsLeft || !fitsRight ? left : right)
                               : (fitsRight || !fitsLeft ? right : left);
    // The inner maximum keeps the upper limit from falling below the lower one when the tip is
    // larger than the screen, as clamp requires.
    x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - width));
    const int y = std::clamp(top, room.top(), std::max(room.top(), room.bottom() + 1 - height()));
    move(x, y);
    show();
    raise();
}

} // namespace velmora
