#pragma once

#include <QStringList>

namespace velmora {

/// The commands that the console has evaluated, oldest first, and the place among them that the Up
/// and Down keys have reached. Passwords are masked as a command is recorded.
class ConsoleHistory {
public:
    void record(const QString& command, bool succeeded);

    /// The nearest older or newer command that differs from `current`, stopping at either end.
    QString back(const QString& current);
    QString forward(const QString& current);

    /// One line a command, its line breaks written as a backslash and an n.
    QStringList lines() const;
    /// The commands that succeeded, as a script.
    QString script() const;
    /// The newest of `lines`.
    QString lastLine() const;

private:
    QStringList commandHistory, succeededCommands;
    int historyPos = 0;
};

} // namespace velmora
