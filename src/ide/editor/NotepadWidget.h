#pragma once

#include "ide/Text.h"
#include "ide/editor/LineEnds.h"

#include <QDateTime>
#include <QMessageBox>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <utility>

class QCompleter;
class QMenu;
class QTextDocument;

namespace velmora {

class CodeEdit;

/// A page of the editor: one script, shown in two panes of which the upper starts collapsed. Its
/// file name and its modified flag change only when reading or writing has succeeded. Before Save
/// writes over a file that has changed on disk since the page read or wrote it, it asks whether to
/// overwrite it, to reload the page from it, or to cancel. A file is written in the encoding in
/// which the page read it, and each line with the end that it had there (`LineEnds`); Save leaves
/// a file whose text is the page's as it is, byte for byte. A file that is not text is not read.
///
/// The operations that give a `bool` give false when the user cancels, or after reporting a
/// failure.
class NotepadWidget final : public QWidget {
public:
    NotepadWidget(QMenu& commandMenu, QWidget* parent);

    void attachCompleter(QCompleter* completer);

    /// An absolute path; empty for a new page.
    const QString& fileName() const { return path; }
    bool isModified() const;
    /// That of its file, which it is written in.
    const TextEncoding& fileEncoding() const { return encoding; }
    /// The text that both panes show.
    QTextDocument& getDocument() const { return *document; }
    /// The pane whose selection changed last.
    CodeEdit& getActivePane() const { return *activePane; }
    /// Inserts a line of its own before the line of the active pane's cursor.
    void insertLine(const QString& text);

    /// A file that does not exist yet gives an empty page of that name.
    bool loadFile(const QString& name);
    /// Asks whether to save, if the page is modified; true when the text may go.
    bool askToSave();

    bool actionOpen();
    bool actionSave();
    /// Makes the page's file hold its text for Run, which runs that file: as Save does a changed
    /// page. An unchanged page whose file has gone writes it again; one whose file has changed
    /// since the page read or wrote it reloads it, if the user agrees.
    bool saveToRun();
    bool actionSave_As();
    bool actionReload();
    void print();

private:
    /// A file as the page last read or wrote it.
    struct DiskCopy {
        QDateTime modified;
        QByteArray digest;

        bool operator==(const DiskCopy&) const = default;
    };
    /// None when there is no such file.
    static std::optional<DiskCopy> diskCopyOf(const QString& name);
    static DiskCopy diskCopyOf(const QString& name, const QByteArray& bytes);

    /// A button of a question, and its role.
    using Answer = std::pair<QString, QMessageBox::ButtonRole>;
    /// Asks `question` of the page's file, which has changed on disk, offering `answers` beside
    /// Cancel, the default: the place of the answer chosen, or -1 for Cancel.
    int askOfChangedFile(const QString& question, std::initializer_list<Answer> answers);
    /// False when the user keeps the file as it is.
    bool mayOverwrite();
    /// False when the user does not want the file's new text run.
    bool mayRunDiskText();
    /// False when the user keeps the text unsaved.
    bool mayChangeEncoding(const QString& text);
    bool readFile(const QString& name);
    bool writeFile(const QString& name);
    void setContent(const QString& name, const LineEnds::Split& content);
    /// Follows a change of the text in the ends of its lines.
    void followLineBreaks(int position, int added);
    /// The text of the panes, with line feeds.
    QString text() const;
    static QByteArray digestOf(const QString& text);

    QTextDocument* document;
    CodeEdit* pane1;
    CodeEdit* pane2;
    CodeEdit* activePane;
    QString path;
    /// True while a file's text is put into the panes.
    bool loading = false;
    /// What ends each line in the file; the document holds line feeds.
    LineEnds lineEnds;
    /// As the page last read or wrote them.
    LineEnds savedLineEnds;
    TextEncoding encoding;
    std::optional<DiskCopy> onDisk;
    /// Of the text as the page last read or wrote it.
    QByteArray savedTextDigest;
};

} // namespace velmora
