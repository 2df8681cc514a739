#include "core/platform/HeapPages.h"
#include "ide/MainWindow.h"
#include "ide/QtTclNotifier.h"
#include "ide/Text.h"
#include "interpreter/Interpreter.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    constexpr double screenShare = 0.95;

    // Before Tcl and the toolkit start their threads.
    velmora::placeHeapInHugePages();
    velmora::Interpreter interpreter;
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication application(argc, argv);
    velmora::settleLocale();
    velmora::installQtTclNotifier(application);

    velmora::MainWindow window(interpreter);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    window.resize(static_cast<int>(screen.width() * screenShare),
                  static_cast<int>(screen.height() * screenShare));
    window.show();
    // Without a window manager, no window would take the keyboard until a click.
    window.activateWindow();
    const int code = QApplication::exec();
    // Recorders may own windows, which must not outlive the application.
    interpreter.wipe();
    return code;
}
