#pragma once

#include "ide/help/CompletionPopup.h"

#include <QPlainTextEdit>

namespace velmora {

/// One pane of the script editor, with line numbers, automatic indentation, completion and the
/// command templates in its context menu.
class CodeEdit final : public QPlainTextEdit {
public:
    /// The document, which needs a plain-text layout, and the menu must outlive the pane.
    CodeEdit(QTextDocument& text, QMenu& commandMenu, QWidget* parent);

    void attachCompleter(QCompleter* completer) { completion.attach(completer); }
    /// Inserts after the word under the cursor.
    void insertMenuText(const QString& text);
    /// Inserts the text as a line before the cursor's, with that line's indentation, and leaves
    /// the cursor where it was in its line.
    void insertLineBefore(const QString& text);

    int numberAreaWidth() const;
    void paintLineNumbers(const QPaintEvent& event);

    QSize sizeHint() const override { return {300, 400}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateLineNumberAreaWidth();
    void updateLineNumberArea(const QRect& area, int scrolled);
    void startIndentedLine();

    QMenu& commandMenu;
    QWidget* lineNumberArea;
    CompletionPopup completion;
};

} // namespace velmora
