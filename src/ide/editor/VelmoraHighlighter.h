#pragma once

#include <QSyntaxHighlighter>

namespace velmora {

/// Colours a script: Tcl's words bold blue, the framework's bold red, quotes and comments green.
class VelmoraHighlighter final : public QSyntaxHighlighter {
public:
    /// The document owns its highlighter.
    explicit VelmoraHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

protected:
    void highlightBlock(const QString& text) override;

private:
    void highlightBlockComments(const QString& text);
};

} // namespace velmora
