#include "ide/MainWindow.h"
#include "ide/QtTclNotifier.h"
#include "interpreter/Interpreter.h"

#include <QApplication>
#include <QScreen>

#include <clocale>

int main(int argc, char** argv) {
    constexpr double screenShare = 0.95;

    velmora::Interpreter interpreter;
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication application(argc, argv);
    // Qt adopts the user's locale, but scripts and result files always have a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    velmora::installQtTclNotifier(application);

    velmora::MainWindow window(interpreter);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    window.resize(static_cast<int>(screen.width() * screenShare),
                  static_cast<int>(screen.height() * screenShare));
    window.show();
    const int code = QApplication::exec();
    // Recorders may own windows, which must not outlive the application.
    interpreter.wipe();
    return code;
}
