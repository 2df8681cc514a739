/*
 * Runs a text pane whose line numbers are painted by a child widget that calls back into the pane.
 * A key goes first to the completion popup; Return then goes to the code that breaks and indents
 * the line, and other keys to the base class. The pane's own signals keep the number strip in
 * step: a new line count changes the margin, and a scroll or repaint of the text is passed on to
 * the strip.
 */
#include "ide/editor/CodeEdit.h"

#include <QFontDatabase>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>

namespace velmora {

namespace {

/// In spaces, for the tab stops and for one level of indentation.
constexpr int tabWidth = 4;

class LineNumberArea final : public QWidget {
public:
    explicit LineNumberArea(CodeEdit& editor) : QWidget(&editor), editor(editor) {}

    QSize sizeHint() const override { return {editor.numberAreaWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { editor.paintLineNumbers(*event); }

private:
    CodeEdit& editor;
};

/// The indentation of the line that follows `line`: its own, and a level for each brace left open.
int newLineIndent(const QString& line) {
    // For "    if {$a} {" the four spaces give 4, the closed pair adds nothing and the last brace
    // adds 4, so the next line gets 8.
    int indent = 0;
    bool seenText = false;
    for (const QChar character : line) {
        if (character == ' ')
            indent += seenText ? 0 : 1;
        else if (character == '\t' || character == '{')
            indent += tabWidth;
        else if (character == '}')
            indent -= tabWidth;
        seenText = seenText || !character.isSpace();
    }
    return std::max(indent, 0);
}

/// How many characters make one level of indentation before a leading closing brace; else 0.
int levelBeforeClosingBrace(const QString& line) {
    // Takes four spaces, or a tab with up to three spaces before it: "      }" gives 4, while "
    // }" has no full level and gives 0.
    static const QRegularExpression level(R"(^( {4}| {0,3}\t)[ \t]*\})");
    return level.match(line).capturedLength(1);
}

} // namespace

CodeEdit::CodeEdit(QTextDocument& text, QMenu& commandMenu, QWidget* parent)
    : QPlainTextEdit(parent), commandMenu(commandMenu), lineNumberArea(new LineNumberArea(*this)),
      completion(*this, CompletionPopup::Preselect::No,
                 [this](const QString& rest) { insertMenuText(rest); }) {
    // The document comes first, since setting the pane's font also sets the default font of the
    // document it holds.
    setDocument(&text);
    QFont fixedWidth = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixedWidth.setPointSizeF(QFontInfo(font()).pointSizeF());
    setFont(fixedWidth);
    setTabStopDistance(tabWidth * QFontMetricsF(fixedWidth).horizontalAdvance(' '));
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEdit::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEdit::updateLineNumberArea);
    updateLineNumberAreaWidth();
}

void CodeEdit::insertMenuText(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::EndOfWord);
    cursor.insertText(text);
    setTextCursor(cursor);
}

void CodeEdit::insertLineBefore(const QString& text) {
    const QTextBlock line = textCursor().block();
    const QString indentation =
        line.text().left(line.text().indexOf(QRegularExpression(R"(\S|$)")));
    // A second cursor makes the insertion, so the pane's own cursor just moves down with its line.
    QTextCursor start(line);
    start.insertText(indentation + text.trimmed() + '\n');
}

// Line numbers.

int CodeEdit::numberAreaWidth() const {
    constexpr int margin = 3;
    return margin + QString::number(blockCount()).size() * fontMetrics().horizontalAdvance('9');
}

void CodeEdit::updateLineNumberAreaWidth() {
    setViewportMargins(numberAreaWidth(), 0, 0, 0);
}

void CodeEdit::updateLineNumberArea(const QRect& area, int scrolled) {
    if (scrolled != 0)
        lineNumberArea->scroll(0, scrolled);
    else
        lineNumberArea->update(0, area.y(), lineNumberArea->width(), area.height());
    if (area.contains(viewport()->rect()))
        updateLineNumberAreaWidth();
}

void CodeEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    QRect strip = contentsRect();
    // A wider margin resizes the viewport, which also leads here, so the strip widens when the
    // line count goes from 99 to 100.
    strip.setWidth(numberAreaWidth());
    lineNumberArea->setGeometry(strip);
}

void CodeEdit::paintLineNumbers(const QPaintEvent& event) {
    QPainter painter(lineNumberArea);
    painter.fillRect(event.rect(), Qt::lightGray);
    painter.setPen(Qt::black);
    QTextBlock block = firstVisibleBlock();
    double top = blockBoundingGeometry(block).translated(contentOffset()).top();
    for (; block.isValid() && top <= event.rect().bottom(); block = block.next()) {
        const QRect band(0, qRound(top), lineNumberArea->width(), fontMetrics().height());
        painter.drawText(band, Qt::AlignRight, QString::number(block.blockNumber() + 1));
        // A wrapped line's height covers all its rows, so its number stands once, beside the
        // first.
        top += blockBoundingRect(block).height();
    }
}

// Input.

void CodeEdit::keyPressEvent(QKeyEvent* event) {
    if (completion.takesKey(*event))
        return;
    if (event->key() == Qt::Key_Return) {
        startIndentedLine();
        return;
    }
    if (!completion.isShortcut(*event))
        QPlainTextEdit::keyPressEvent(event);
    // Comes after the base class has handled the key, so that the popup gets the line with the
    // typed character in it.
    completion.update(*event, textCursor().block().text(), cursorRect());
}

void CodeEdit::startIndentedLine() {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // Read before the level is removed, because newLineIndent itself takes off a level for the
    // closing brace: after "        }" the brace moves to column 4 and the new line also starts
    // with 4 spaces.
    const QString line = cursor.block().text();
    QTextCursor level(cursor.block());
    level.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor,
                       levelBeforeClosingBrace(line.left(cursor.positionInBlock())));
    level.removeSelectedText();
    cursor.insertText('\n' + QString(newLineIndent(line), ' '));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void CodeEdit::focusInEvent(QFocusEvent* event) {
    completion.takeFocus();
    QPlainTextEdit::focusInEvent(event);
}

void CodeEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu is the caller's to delete, and popup returns while it is still open. The shared
    // commandMenu survives, as addMenu does not take ownership.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addMenu(&commandMenu);
    menu->popup(event->globalPos());
}

} // namespace velmora
