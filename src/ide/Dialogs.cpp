#include "ide/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>

namespace velmora {

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, QDir::currentPath(), filter);
}

namespace {

/// The suffix of the filter's first pattern, as "tcl" for "Tcl Files (*.tcl *.txt)"; empty for a
/// pattern such as "*" that names no single suffix.
QString suffixOf(const QString& filter) {
    static const QRegularExpression firstPattern(R"(\(\s*\*\.([^\s*?[\]()]+)[\s)])");
    return firstPattern.match(filter).captured(1);
}

/// A save dialog that adds the suffix of the chosen filter to a name typed without one.
class SaveFileDialog final : public QFileDialog {
public:
    SaveFileDialog(QWidget* parent, const QString& caption, const QString& filter)
        : QFileDialog(parent, caption, QDir::currentPath(), filter) {
        setAcceptMode(AcceptSave);
        setDefaultSuffix(suffixOf(selectedNameFilter()));
        connect(this, &QFileDialog::filterSelected, this,
                [this](const QString& chosen) { setDefaultSuffix(suffixOf(chosen)); });
    }

    void accept() override {
        setDefaultSuffix(suffixOf(selectedNameFilter()));
        QFileDialog::accept();
    }
};

} // namespace

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& filter) {
    SaveFileDialog dialog(parent, caption, filter);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void showError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QObject::tr("Error"), text);
}

void showWriteError(QWidget* parent, const QString& fileName) {
    showError(parent, QObject::tr("Could not write file %1").arg(fileName));
}

void printDocument(QWidget* parent, const QTextDocument& document) {
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        document.print(&printer);
}

namespace {

class KeyboardReturn final : public QObject {
public:
    explicit KeyboardReturn(QObject& owner) : QObject(&owner) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const auto* dialog = qobject_cast<QWidget*>(receiver);
        if (event->type() != QEvent::Hide || dialog == nullptr || !dialog->isWindow() ||
            !dialog->isModal() || dialog->parentWidget() == nullptr)
            return false;
        // Once the dialog no longer blocks the other windows. A dialog that is still open, the one
        // that opened this one as a rule, takes the keyboard in place of the window.
        const QPointer<QWidget> opener = dialog->parentWidget()->window();
        QTimer::singleShot(0, this, [opener] {
            QWidget* next = QApplication::activeModalWidget();
            if (next == nullptr)
                next = opener;
            if (next != nullptr && next->isVisible())
                next->activateWindow();
        });
        return false;
    }
};

} // namespace

void returnKeyboardFromDialogs(QObject& owner) {
    new KeyboardReturn(owner);
}

} // namespace velmora
