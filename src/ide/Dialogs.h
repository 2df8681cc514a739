#pragma once

#include <QString>

class QObject;
class QTextDocument;
class QWidget;

namespace velmora {

// The modal dialogs that the docks share. A file name is empty when the user cancels.

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& filter);
/// A name typed without a suffix takes that of the chosen filter's first pattern.
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& filter);

void showError(QWidget* parent, const QString& text);
void showWriteError(QWidget* parent, const QString& fileName);

/// Asks for a printer and prints the document on it.
void printDocument(QWidget* parent, const QTextDocument& document);

/// Has the window from which a modal dialog was opened take the keyboard again when the dialog
/// closes, as a window manager would. Without one, the display gives it to no window: what is typed
/// still reaches the window under the pointer, but no shortcut acts until a click. For as long as
/// `owner` lives.
void returnKeyboardFromDialogs(QObject& owner);

} // namespace velmora
