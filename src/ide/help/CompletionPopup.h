#pragma once

#include <QMetaObject>
#include <QPointer>

#include <functional>

class QCompleter;
class QEvent;
class QKeyEvent;
class QObject;
class QModelIndex;
class QRect;
class QWidget;

namespace velmora {

class DescriptionTip;

/// What the console and the editor's panes do alike to offer completions while the user types. One
/// completer serves them all, and follows the keyboard focus.
class CompletionPopup {
public:
    /// Whether a row is chosen as soon as the popup opens.
    enum class Preselect { No, Yes };

    /// `insert` receives the part of a chosen completion that has not been typed yet.
    CompletionPopup(QWidget& editor, Preselect preselect, std::function<void(QString)> insert);

    /// Null detaches.
    void attach(QCompleter* newCompleter);
    void takeFocus();
    bool isVisible() const;

    /// Whether the key is the open popup's to handle; the event is then ignored on its behalf. A
    /// Return that would complete nothing closes the popup and stays the editor's.
    bool takesKey(QKeyEvent& event);
    /// Whether the key is Control+E, which asks for the popup and does nothing else.
    bool isShortcut(const QKeyEvent& event) const;
    /// Opens or closes the popup after the editor has handled a key that left `line` under the
    /// cursor.
    void update(const QKeyEvent& event, const QString& line, QRect cursorRectangle);

private:
    bool hasSomethingToInsert() const;
    void showDescription(const QModelIndex& row) const;
    void preselectRow();
    bool watchPopup(QObject& watched, QEvent& event);

    QWidget& editor;
    Preselect preselect;
    std::function<void(QString)> insert;
    QPointer<QCompleter> completer;
    QMetaObject::Connection choice, highlight;
    DescriptionTip* tip;
    /// Sees, for the editor that has the completer, the pointer rest on a row and the list close.
    QPointer<QObject> watch;
};

} // namespace velmora
