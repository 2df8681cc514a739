#include "ide/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace velmora {

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, QDir::currentPath(), filter);
}

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, QDir::currentPath(), filter);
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
