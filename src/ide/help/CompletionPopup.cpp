/*
 * Drives a QCompleter's popup from the keys an editor receives and passes on only the untyped rest
 * of a choice. After each key update() turns the line into a completion prefix and opens,
 * refreshes or closes the list, while takesKey() decides beforehand which keys belong to an open
 * list. Several editors may share one completer, so the signal handlers and the event filter act
 * only while the completer's widget is this editor. The description tip follows the highlighted or
 * hovered row and hides with the list.
 */
#include "ide/help/CompletionPopup.h"

#include "ide/help/DescriptionTip.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>

namespace velmora {

namespace {

// A blank is not among the word ends, so typing one can open the list of what may follow. With a
// prefix of "nod" a letter opens the popup; with "no" it is still too short.
bool opensPopup(const QKeyEvent& event, const QString& prefix) {
    constexpr int shortestPrefix = 3;
    static const QString wordEnds = R"(~!@#$%^&*()_+{}|:"<>?,./;'[]\-=)";
    const auto otherModifiers = event.modifiers() & ~(Qt::ControlModifier | Qt::ShiftModifier);
    return !otherModifiers && !event.text().isEmpty() && prefix.size() >= shortestPrefix &&
           !wordEnds.contains(event.text().back());
}

class EventWatch final : public QObject {
public:
    // The editor owns the watch as its parent, so it goes with the editor if attach() has not
    // deleted it before.
    EventWatch(std::function<bool(QObject&, QEvent&)> filter, QObject& parent)
        : QObject(&parent), filter(std::move(filter)) {}

    bool eventFilter(QObject* watched, QEvent* event) override { return filter(*watched, *event); }

private:
    std::function<bool(QObject&, QEvent&)> filter;
};

} // namespace

CompletionPopup::CompletionPopup(QWidget& editor, Preselect preselect,
                                 std::function<void(QString)> insert)
    : editor(editor), preselect(preselect), insert(std::move(insert)),
      tip(new DescriptionTip(editor)) {}

void CompletionPopup::attach(QCompleter* newCompleter) {
    // On the first call both connections are empty and the watch is null, which disconnect and
    // delete accept.
    QObject::disconnect(choice);
    QObject::disconnect(highlight);
    // Destroying the watch also removes it as event filter from the old popup and its viewport.
    delete watch;
    completer = newCompleter;
    if (!completer)
        return;
    QAbstractItemView& popup = *completer->popup();
    watch = new EventWatch(
        [this](QObject& watched, QEvent& event) { return watchPopup(watched, event); }, editor);
    // The popup itself reports its hiding, whereas tooltip events arrive at its viewport, so both
    // are watched.
    popup.installEventFilter(watch);
    popup.viewport()->installEventFilter(watch);
    choice = QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), &editor,
                              [this](const QString& completion) {
                                  // The completion is the whole line, so the typed prefix is cut
                                  // off by length: "recorder Node" after "recorder No" inserts
                                  // "de".
                                  if (completer->widget() == &editor)
                                      insert(completion.mid(completer->completionPrefix().size()));
                              });
    highlight = QObject::connect(completer, qOverload<const QModelIndex&>(&QCompleter::highlighted),
                                 &editor, [this](const QModelIndex& row) {
                                     if (completer->widget() == &editor)
                                         showDescription(row);
                                 });
}

/// A row's description, reached by the keys or by the pointer, beside the list at the row's height.
void CompletionPopup::showDescription(const QModelIndex& row) const {
    const QAbstractItemView& popup = *completer->popup();
    // A highlight can arrive before the list is on the screen, when there is no place to put the
    // tip beside.
    if (!row.isValid() || !popup.isVisible()) {
        tip->hide();
        return;
    }
    tip->showBeside(row.data(Qt::ToolTipRole).toString(),
                    QRect(popup.mapToGlobal({}), popup.size()),
                    popup.viewport()->mapToGlobal(popup.visualRect(row).topLeft()).y());
}

bool CompletionPopup::watchPopup(QObject& watched, QEvent& event) {
    if (!completer || completer->widget() != &editor)
        return false;
    QAbstractItemView& popup = *completer->popup();
    if (&watched == &popup && event.type() == QEvent::Hide)
        tip->hide();
    if (&watched != popup.viewport() || event.type() != QEvent::ToolTip)
        return false;
    // A point below the last row gives an invalid index, which hides the tip. Returning true keeps
    // the view from showing a tooltip of its own as well.
    showDescription(popup.indexAt(static_cast<QHelpEvent&>(event).pos()));
    return true;
}

void CompletionPopup::takeFocus() {
    if (completer)
        completer->setWidget(&editor);
}

bool CompletionPopup::isVisible() const {
    return completer && completer->popup()->isVisible();
}

bool CompletionPopup::takesKey(QKeyEvent& event) {
    if (!isVisible())
        return false;
    const int key = event.key();
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    // This must be tested before Return counts as taken, or a fully typed word would need a second
    // Return to run.
    if (isReturn && !hasSomethingToInsert()) {
        completer->popup()->hide();
        return false;
    }
    const bool taken =
        isReturn || key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    // The completer lets the editor see these keys first and acts on them itself only when they
    // come back ignored.
    if (taken)
        event.ignore();
    return taken;
}

bool CompletionPopup::isShortcut(const QKeyEvent& event) const {
    return completer && event.modifiers().testFlag(Qt::ControlModifier) && event.key() == Qt::Key_E;
}

void CompletionPopup::update(const QKeyEvent& event, const QString& line, QRect cursorRectangle) {
    const bool shortcut = isShortcut(event);
    const bool controlOrShift = event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // Pressing Shift or Control alone yields no text and leaves the popup as it is, so that it
    // does not close on the way to a capital letter.
    if (!completer || (!shortcut && controlOrShift && event.text().isEmpty()))
        return;

    // One trailing blank is kept because it ends the last word: "node  " becomes "node ", whose
    // last word is empty when split at blanks, so that what follows "node" is offered.
    const QString prefix = line.trimmed() + (line.endsWith(' ') ? " " : "");
    QAbstractItemView& popup = *completer->popup();
    if (!shortcut && !opensPopup(event, prefix)) {
        popup.hide();
        return;
    }
    // The handlers compare the completer's widget with this editor, so it must be set before a row
    // is selected or the list shown.
    takeFocus();
    // With an unchanged prefix in an open list the row the user has reached stays selected.
    if (prefix != completer->completionPrefix() || !popup.isVisible()) {
        completer->setCompletionPrefix(prefix);
        if (preselect == Preselect::Yes)
            preselectRow();
    }
    // The completer takes the popup's width from this rectangle, so it must hold the widest row
    // and the scroll bar.
    cursorRectangle.setWidth(popup.sizeHintForColumn(0) +
                             popup.verticalScrollBar()->sizeHint().width());
    completer->complete(cursorRectangle);
    // Its row was reached before the list took its place.
    showDescription(popup.currentIndex());
}

// Uses the completer unchecked; takesKey() calls it only once isVisible() has found one.
bool CompletionPopup::hasSomethingToInsert() const {
    const QModelIndex row = completer->popup()->currentIndex();
    return row.isValid() &&
           row.data().toString() != completer->splitPath(completer->completionPrefix()).last();
}

/// The row that the last word spells in full, so that Return takes it as typed; else the first.
void CompletionPopup::preselectRow() {
    const QAbstractItemModel& rows = *completer->completionModel();
    const QString word = completer->splitPath(completer->completionPrefix()).last();
    const QModelIndex first = rows.index(0, 0);
    const QModelIndexList exact = rows.match(first, Qt::DisplayRole, word, 1, Qt::MatchExactly);
    // Without any rows the first index is invalid too, and nothing is selected.
    completer->popup()->setCurrentIndex(exact.value(0, first));
}

} // namespace velmora
