#include "ide/editor/NotepadWidget.h"

#include "ide/Dialogs.h"
#include "ide/Text.h"
#include "ide/editor/CodeEdit.h"
#include "ide/editor/VelmoraHighlighter.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace velmora {

namespace {

/// The line end that most of the file's lines have; the editor's own is a line feed.
QString lineEndOf(const QByteArray& bytes) {
    const auto windows = bytes.count("\r\n");
    return 2 * windows > bytes.count('\n') ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

} // namespace

NotepadWidget::NotepadWidget(QMenu& commandMenu, QWidget* parent) : QWidget(parent) {
    // Children are destroyed in the order of their making, and the panes must go before their text.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    document = new QTextDocument(this);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    new VelmoraHighlighter(document);

    pane1 = new CodeEdit(*document, commandMenu, splitter);
    pane2 = new CodeEdit(*document, commandMenu, splitter);
    for (CodeEdit* pane : {pane1, pane2})
        connect(pane, &CodeEdit::selectionChanged, this, [this, pane] { activePane = pane; });
    activePane = pane2;
    setFocusProxy(pane2);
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
    setContent(name, QString());
    lineEnd = QStringLiteral("\n");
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
    return mayOverwrite() && writeFile(path);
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

NotepadWidget::DiskCopy NotepadWidget::diskCopyOf(const QString& name, const QByteArray& bytes) {
    return {QFileInfo(name).lastModified(),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

bool NotepadWidget::mayOverwrite() {
    const std::optional<DiskCopy> now = diskCopyOf(path);
    // A file that has gone takes no one's work with it.
    if (!now || now == onDisk)
        return true;
    QMessageBox question(QMessageBox::Warning, tr("Application"),
                         tr("%1 has changed on disk since it was read or saved here.\n"
                            "Do you want to overwrite it, or to reload it and lose your changes?")
                             .arg(QFileInfo(path).fileName()),
                         QMessageBox::Cancel, this);
    const QPushButton* overwrite = question.addButton(tr("Overwrite"), QMessageBox::AcceptRole);
    const QPushButton* reload = question.addButton(tr("Reload"), QMessageBox::DestructiveRole);
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    if (question.clickedButton() == reload)
        readFile(path);
    return question.clickedButton() == overwrite;
}

bool NotepadWidget::readFile(const QString& name) {
    const std::optional<QByteArray> bytes = readBinaryFile(name);
    if (!bytes) {
        showError(this, tr("Could not open file"));
        return false;
    }
    setContent(name, decodeText(*bytes));
    lineEnd = lineEndOf(*bytes);
    onDisk = diskCopyOf(name, *bytes);
    return true;
}

bool NotepadWidget::writeFile(const QString& name) {
    QString text = document->toPlainText();
    if (lineEnd != '\n')
        text.replace('\n', lineEnd);
    const QByteArray bytes = text.toUtf8();
    if (!writeBinaryFile(name, bytes)) {
        showWriteError(this, name);
        return false;
    }
    path = QFileInfo(name).absoluteFilePath();
    onDisk = diskCopyOf(name, bytes);
    document->setModified(false);
    return true;
}

void NotepadWidget::setContent(const QString& name, const QString& text) {
    path = QFileInfo(name).absoluteFilePath();
    CodeEdit* const wasActive = activePane;
    document->setPlainText(text);
    document->setModified(false);
    pane1->moveCursor(QTextCursor::Start);
    pane2->moveCursor(QTextCursor::Start);
    activePane = wasActive;
}

} // namespace velmora
