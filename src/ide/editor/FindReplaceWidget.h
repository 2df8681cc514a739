#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QTextCursor;

namespace velmora {

class TabNotepadWidget;

/// The editor's find bar. It searches the active pane of the current page forward from the cursor,
/// for whole words in the same case.
class FindReplaceWidget final : public QWidget {
public:
    explicit FindReplaceWidget(TabNotepadWidget& owner);

    /// Selects the next match; when there is none, goes to the top for the next search.
    void find();
    /// Replaces the selection and finds the next match.
    void replace();
    /// Replaces the selection and every match after it.
    void replaceAll();

private:
    QTextCursor nextMatch(const QTextCursor& from) const;

    TabNotepadWidget& owner;
    QLineEdit* findText;
    QLineEdit* replaceText;
    /// The pane of the last search, for as long as its page is open.
    QPointer<QPlainTextEdit> editor;
};

} // namespace velmora
