/*
 * Builds a one-row search bar that remembers the pane of its last search. A search picks the pane
 * and leaves its match there as the selection; the replace methods then work on that selection,
 * whichever way it was made, and do nothing before the first search.
 */
#include "ide/editor/FindReplaceWidget.h"

#include "ide/editor/CodeEdit.h"
#include "ide/editor/NotepadWidget.h"
#include "ide/editor/TabNotepadWidget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

FindReplaceWidget::FindReplaceWidget(TabNotepadWidget& owner)
    : QWidget(&owner), owner(owner), findText(new QLineEdit), replaceText(new QLineEdit) {
    auto* row = new QHBoxLayout(this);
    const auto addButton = [&](const QString& text, void (FindReplaceWidget::*slot)()) {
        auto* button = new QPushButton(text);
        connect(button, &QPushButton::released, this, slot);
        row->addWidget(button);
    };
    addButton(tr("Find"), &FindReplaceWidget::find);
    row->addWidget(findText);
    row->addWidget(replaceText);
    addButton(tr("Replace"), &FindReplaceWidget::replace);
    addButton(tr("ReplaceAll"), &FindReplaceWidget::replaceAll);
    connect(findText, &QLineEdit::returnPressed, this, &FindReplaceWidget::find);
    setFocusProxy(findText);
}

void FindReplaceWidget::find() {
    const NotepadWidget* page = owner.currentNotepad();
    if (page == nullptr)
        return;
    editor = &page->getActivePane();
    // Searching starts at the end of a selection, so a repeated search moves on from the current
    // match.
    const QTextCursor match = nextMatch(editor->textCursor());
    editor->setTextCursor(match.isNull() ? QTextCursor(editor->document()) : match);
}

void FindReplaceWidget::replace() {
    if (!editor)
        return;
    if (editor->textCursor().hasSelection())
        editor->insertPlainText(replaceText->text());
    find();
}

void FindReplaceWidget::replaceAll() {
    if (!editor || !editor->textCursor().hasSelection())
        return;
    QTextCursor oneUndoStep = editor->textCursor();
    oneUndoStep.beginEditBlock();
    // The first round replaces the selection itself. Each search then starts behind the inserted
    // text, so replacing "a" with "a b" does not find its own result again.
    for (QTextCursor match = oneUndoStep; !match.isNull(); match = nextMatch(match))
        match.insertText(replaceText->text());
    oneUndoStep.endEditBlock();
    // This also drops the selection, so another call does nothing until something is selected
    // again.
    editor->moveCursor(QTextCursor::Start);
}

QTextCursor FindReplaceWidget::nextMatch(const QTextCursor& from) const {
    return editor->document()->find(
        findText->text(), from, QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
}

} // namespace velmora
