/*
 * Holds one script in a QTextDocument that two panes share, and carries it to and from disk.
 * Reading decodes the bytes, splits off the line ends and hands the text to setContent; writing
 * joins the ends back on and encodes the result. In between, each edit reaches followLineBreaks
 * through contentsChange, which keeps lineEnds in step with the document's blocks. The page also
 * records its file's time and digest and a digest of its own text; Save and Run compare these with
 * the disk to choose between writing, leaving the file alone and asking the user.
 */
#include "ide/editor/NotepadWidget.h"

#include "ide/Dialogs.h"
#include "ide/Text.h"
#include "ide/editor/CodeEdit.h"
#include "ide/editor/VelmoraHighlighter.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

int lineOf(const QString& text, int position) {
    return text.leftRef(position).count('\n') + 1;
}

/// The first character, with its surrogate, that the encoding cannot hold; the text's end if none.
int firstUnencodable(const QString& text, const TextEncoding& encoding) {
    for (int start = 0; start < text.size();) {
        // A character beyond U+FFFF takes two code units, and half of it cannot be encoded by
        // itself. U+1F600 is D83D DE00, so the two are tried together and the walk goes on two
        // units later.
        const int length = text[start].isHighSurrogate() ? 2 : 1;
        if (!encodeText(text.mid(start, length), encoding))
            return start;
        start += length;
    }
    return text.size();
}

} // namespace

NotepadWidget::NotepadWidget(QMenu& commandMenu, QWidget* parent) : QWidget(parent) {
    // Children are destroyed in the order of their making, and the panes must go before their text.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    document = new QTextDocument(this);
    // Qt's plain text editors require this layout of a document that they are given, so it is set
    // before the panes are made.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    new VelmoraHighlighter(document);

    pane1 = new CodeEdit(*document, commandMenu, splitter);
    pane2 = new CodeEdit(*document, commandMenu, splitter);
    for (CodeEdit* pane : {pane1, pane2})
        connect(pane, &CodeEdit::selectionChanged, this, [this, pane] { activePane = pane; });
    // No selection has changed yet, so the lower pane, which starts open, is the first target of
    // insertLine.
    activePane = pane2;
    setFocusProxy(pane2);
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { followLineBreaks(position, added); });
    splitter->setSizes({0, splitter->height()});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(splitter);
}

void NotepadWidget::attachCompleter(QCompleter* completer) {
    pane1->attachCompleter(completer);
    pane2->attachCompleter(completer);
}

bool NotepadWidget::isModified() const {
    return document->isModified();
}

void NotepadWidget::insertLine(const QString& text) {
    activePane->insertLineBefore(text);
    activePane->setFocus();
}

bool NotepadWidget::loadFile(const QString& name) {
    if (QFileInfo::exists(name))
        return readFile(name);
    setContent(name, {});
    encoding = {};
    // With no disk copy recorded, saveToRun writes the file if it is still missing, even when the
    // page is empty.
    onDisk.reset();
    return true;
}

bool NotepadWidget::askToSave() {
    if (!isModified())
        return true;
    const auto answer = QMessageBox::warning(
        this, tr("Application"),
        tr("The document has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Save lets the text go only if the saving succeeds. Discard changes nothing here: the text
    // stays, still modified, until the caller replaces it or deletes the page.
    return answer == QMessageBox::Save ? actionSave() : answer == QMessageBox::Discard;
}

bool NotepadWidget::actionOpen() {
    if (!askToSave())
        return false;
    const QString name = askOpenFileName(
        this, tr("Open File"),
        tr("Tcl Files (*.tcl);;Text Files (*.txt);;C++ Files (*.cpp *.h);;All Files (*)"));
    return !name.isEmpty() && readFile(name);
}

bool NotepadWidget::actionSave() {
    if (!isModified())
        return true;
    if (path.isEmpty())
        return actionSave_As();
    // The question must come first, because writeFile does not ask about changes on disk.
    return mayOverwrite() && writeFile(path);
}

bool NotepadWidget::saveToRun() {
    if (isModified() || path.isEmpty())
        return actionSave();
    const std::optional<DiskCopy> now = diskCopyOf(path);
    // For a page whose file was missing at loading and still is, both are empty and would compare
    // equal. The test of onDisk sends that case on to the writing below.
    if (onDisk && now == onDisk)
        return true;
    // With no changes of its own, the page's text is only the file's older one.
    if (!now)
        return writeFile(path);
    return mayRunDiskText() && readFile(path);
}

bool NotepadWidget::actionSave_As() {
    const QString name = askSaveFileName(
        this, tr("Save File"), tr("Tcl Files(*.tcl);;Text Files (*.txt);;C++ Files (*.cpp *.h)"));
    return !name.isEmpty() && writeFile(name);
}

bool NotepadWidget::actionReload() {
    if (path.isEmpty())
        return true;
    if (isModified()) {
        QMessageBox question(QMessageBox::Warning, tr("Application"),
                             tr("The document has been modified.\n"
                                "Do you want to reload it and lose your changes?"),
                             QMessageBox::Cancel, this);
        const QPushButton* reload = question.addButton(tr("Reload"), QMessageBox::DestructiveRole);
        question.setDefaultButton(QMessageBox::Cancel);
        question.exec();
        // Escape and closing the box count as Cancel, so the text goes only by the Reload button
        // itself.
        if (question.clickedButton() != reload)
            return false;
    }
    return readFile(path);
}

void NotepadWidget::print() {
    printDocument(this, *document);
}

std::optional<NotepadWidget::DiskCopy> NotepadWidget::diskCopyOf(const QString& name) {
    const std::optional<QByteArray> bytes = readBinaryFile(name);
    if (!bytes)
        return std::nullopt;
    return diskCopyOf(name, *bytes);
}

// The digest is of bytes that the caller already holds, so it describes what was really read or
// written; the time alone is asked of the file. Two copies are equal when both parts match, so the
// same bytes saved again at a later time count as a change.
NotepadWidget::DiskCopy NotepadWidget::diskCopyOf(const QString& name, const QByteArray& bytes) {
    return {QFileInfo(name).lastModified(),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

int NotepadWidget::askOfChangedFile(const QString& question,
                                    std::initializer_list<Answer> answers) {
    QMessageBox box(QMessageBox::Warning, tr("Application"),
                    tr("%1 has changed on disk since it was read or saved here.\n")
                            .arg(QFileInfo(path).fileName()) +
                        question,
                    QMessageBox::Cancel, this);
    std::vector<const QPushButton*> buttons;
    for (const auto& [text, role] : answers)
        buttons.push_back(box.addButton(text, role));
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // The buttons were stored in the order of the answers, so the index found is the answer's
    // place. Cancel is not among them.
    const auto chosen = std::ranges::find(buttons, box.clickedButton());
    return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
}

bool NotepadWidget::mayOverwrite() {
    const std::optional<DiskCopy> now = diskCopyOf(path);
    // A file that has gone takes no one's work with it.
    if (!now || now == onDisk)
        return true;
    // The values 0 and 1 are places in the list of answers below, and must follow its order.
    enum { overwrite, reload };
    const int answer = askOfChangedFile(
        tr("Do you want to overwrite it, or to reload it and lose your changes?"),
        {{tr("Overwrite"), QMessageBox::AcceptRole}, {tr("Reload"), QMessageBox::DestructiveRole}});
    // Reloading also ends the save: the result is false, so actionSave does not go on to write.
    if (answer == reload)
        readFile(path);
    return answer == overwrite;
}

bool NotepadWidget::mayRunDiskText() {
    return askOfChangedFile(tr("Do you want to reload it and run what it holds now?"),
                            {{tr("Reload and Run"), QMessageBox::AcceptRole}}) == 0;
}

bool NotepadWidget::mayChangeEncoding(const QString& text) {
    const int unencodable = firstUnencodable(text, encoding);
    // This form of arg fills all four places in one pass, so a file name that itself contains "%3"
    // is shown as it is.
    QMessageBox question(
        QMessageBox::Warning, tr("Application"),
        tr("%1 was read in %2, which cannot hold every character of the text: "
           "line %3 has %4.\nDo you want to save it in UTF-8?")
            .arg(QFileInfo(path).fileName(), QString(encoding.codec),
                 QString::number(lineOf(text, unencodable)),
                 text.mid(unencodable, text[unencodable].isHighSurrogate() ? 2 : 1)),
        QMessageBox::Cancel, this);
    const QPushButton* change = question.addButton(tr("Save in UTF-8"), QMessageBox::AcceptRole);
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    return question.clickedButton() == change;
}

bool NotepadWidget::readFile(const QString& name) {
    const std::optional<QByteArray> bytes = readBinaryFile(name);
    if (!bytes) {
        showError(this, tr("Could not open file"));
        return false;
    }
    const DecodedText decoded = decodeText(*bytes);
    // Written back, its bytes would change, and the file with them.
    if (const int binary = firstNonTextCharacter(decoded.text); binary >= 0) {
        showError(this, tr("%1 is not a text file: line %2 holds a control character (code %3) "
                           "that no text has.\nThe editor opens text files only.")
                            .arg(QFileInfo(name).fileName())
                            .arg(lineOf(decoded.text, binary))
                            .arg(decoded.text[binary].unicode()));
        return false;
    }
    // Both refusals lie above, so a failed read leaves the page as it was. setContent sets neither
    // the encoding nor onDisk, so they follow here.
    setContent(name, LineEnds::split(decoded.text));
    encoding = decoded.encoding;
    onDisk = diskCopyOf(name, *bytes);
    return true;
}

bool NotepadWidget::writeFile(const QString& name) {
    const QString plainText = text();
    const QString absolutePath = QFileInfo(name).absoluteFilePath();
    // All must hold: the same file, the text last read or written, and an unchanged copy on disk.
    // An edit that was typed back by hand thus clears the modified flag without a write.
    if (absolutePath == path && onDisk && digestOf(plainText) == savedTextDigest &&
        diskCopyOf(path) == onDisk) {
        // Its bytes say this text already, whatever the ends of lines that were taken and put back.
        lineEnds = savedLineEnds;
        document->setModified(false);
        return true;
    }
    const QString fileText = lineEnds.join(plainText);
    std::optional<QByteArray> bytes = encodeText(fileText, encoding);
    if (!bytes) {
        if (!mayChangeEncoding(plainText))
            return false;
        // The default encoding stands for the UTF-8 that the user has agreed to, and later saves
        // of this page use it too.
        encoding = {};
        bytes = encodeText(fileText, encoding);
    }
    if (!writeBinaryFile(name, *bytes)) {
        showWriteError(this, name);
        return false;
    }
    // The path and the records change only once the bytes are written, so a failed Save As leaves
    // the page tied to its former file.
    path = absolutePath;
    onDisk = diskCopyOf(name, *bytes);
    savedTextDigest = digestOf(plainText);
    savedLineEnds = lineEnds;
    document->setModified(false);
    return true;
}

void NotepadWidget::followLineBreaks(int position, int added) {
    if (loading)
        return;
    // The lines before the change are as they were. The breaks in its text are those it made, and
    // the lines it gained tell how many it took.
    const int last = document->characterCount() - 1;
    const int line = document->findBlock(std::min(position, last)).blockNumber();
    const int made = document->findBlock(std::min(position + added, last)).blockNumber() - line;
    // Typing "x\ny" after the "a" of "a\nb\nc" makes 1 break and raises 3 lines to 4, so 1 - (4 -
    // 3) = 0 were taken. Deleting the first break instead makes 0 and leaves 2 lines, so 0 - (2 -
    // 3) = 1 was taken.
    lineEnds.replace(line, made - (document->blockCount() - lineEnds.lineCount()), made);
}

QString NotepadWidget::text() const {
    // The plain text would turn no-break spaces into blanks.
    return document->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

QByteArray NotepadWidget::digestOf(const QString& text) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The hash runs over the UTF-16 code units as they lie in memory, so three units give six
    // bytes. The digest is compared only with others made here.
    hash.addData(reinterpret_cast<const char*>(text.constData()),
                 static_cast<int>(text.size() * sizeof(QChar)));
    return hash.result();
}

void NotepadWidget::setContent(const QString& name, const LineEnds::Split& content) {
    path = QFileInfo(name).absoluteFilePath();
    // Replacing the text and moving the cursors can raise selectionChanged in either pane and so
    // change activePane; the pane last worked in is put back at the end.
    CodeEdit* const wasActive = activePane;
    {
        // contentsChange fires during setPlainText, while lineEnds still describes the old text.
        // The flag keeps followLineBreaks out, and the rollback clears it when the block ends.
        const QScopedValueRollback whileLoading(loading, true);
        document->setPlainText(content.text);
    }
    lineEnds = savedLineEnds = content.ends;
    document->setModified(false);
    // Taken from the document, as writeFile takes it, so that the two digests compare text in the
    // same form.
    savedTextDigest = digestOf(this->text());
    pane1->moveCursor(QTextCursor::Start);
    pane2->moveCursor(QTextCursor::Start);
    activePane = wasActive;
}

} // namespace velmora
