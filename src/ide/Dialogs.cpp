#include "ide/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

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

} // namespace velmora
