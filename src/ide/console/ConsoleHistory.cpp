#include "ide/console/ConsoleHistory.h"

#include <QRegularExpression>

namespace velmora {

namespace {

QString withoutPassword(const QString& command) {
    static const QRegularExpression password(
        R"re(( (?<=[\s"{]) -pass ["}]? (?:\s|\\\n)+ )
             ( \{ (?: [^{}\\] | \\. | (?2) )* \}    # a word in braces,
             | " (?: [^"\\] | \\. )* "              # in quotes,
             | \[ [^\]]* \]                         # a command's result,
             | (?: \\. | [^\s;] )* [^\s;}\]] )      # or a bare word, less what closes its body
        )re",
        QRegularExpression::ExtendedPatternSyntaxOption |
            QRegularExpression::DotMatchesEverythingOption);
    const int start = command.indexOf("palvonUpload");
    if (start < 0)
        return command;
    return command.left(start) + command.mid(start).replace(password, "\\1********");
}

} // namespace

void ConsoleHistory::record(const QString& command, bool succeeded) {
    commandHistory.append(withoutPassword(command));
    if (succeeded)
        succeededCommands.append(commandHistory.last());
    historyPos = commandHistory.size();
}

QString ConsoleHistory::back(const QString& current) {
    while (historyPos > 0 && commandHistory[--historyPos] == current) {
    }
    return commandHistory.value(historyPos, current);
}

QString ConsoleHistory::forward(const QString& current) {
    if (commandHistory.isEmpty())
        return current;
    const int newest = commandHistory.size() - 1;
    do
        historyPos = std::min(historyPos + 1, newest);
    while (historyPos < newest && commandHistory[historyPos] == current);
    return commandHistory[historyPos];
}

QStringList ConsoleHistory::lines() const {
    return QStringList(commandHistory).replaceInStrings("\n", "\\n");
}

QString ConsoleHistory::script() const {
    return succeededCommands.isEmpty() ? QString() : succeededCommands.join('\n') + '\n';
}

QString ConsoleHistory::lastLine() const {
    return commandHistory.value(commandHistory.size() - 1).replace("\n", "\\n");
}

} // namespace velmora
