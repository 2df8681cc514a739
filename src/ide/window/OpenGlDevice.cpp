#include "ide/window/OpenGlDevice.h"

#include "core/Error.h"
#include "ide/Text.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

namespace velmora {
namespace {

constexpr int largestSide = 8192;
constexpr int numGlyphs = 256;
constexpr int glyphPixelSize = 12;
constexpr int bmpFileHeaderSize = 14;
constexpr int bmpInfoHeaderSize = 40;

} // namespace

bool OpenGlDevice::openWindow(std::string_view title, const WindowPlace& place) {
    const QSize area(place.width, place.height);
    if (area.isEmpty() || std::max(place.width, place.height) > largestSide) {
        report("OpenGlDevice::openWindow() - width and height must be from 1 to ", largestSide,
               "\n");
        return false;
    }
    if (!canvas.begin(area)) {
        report("OpenGlDevice::openWindow() - OpenGL is not available\n");
        return false;
    }
    QFont glyphFont = font();
    glyphFont.setPixelSize(glyphPixelSize);
    glyphFont.setStyleStrategy(QFont::NoAntialias);
    setFont(glyphFont);
    buildGlyphLists();

    // The console keeps the keys, and the program ends with its main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(toQString(title));
    setFixedSize(area);
    move(std::clamp(place.xLoc, -largestSide, largestSide),
         std::clamp(place.yLoc, -largestSide, largestSide));
    show();
    return true;
}

void OpenGlDevice::buildGlyphLists() {
    const QFontMetrics metrics = fontMetrics();
    QImage cell(2 * glyphPixelSize, metrics.height(), QImage::Format_RGB32);
    fontListBase = glGenLists(numGlyphs);
    for (int code = 0; code < numGlyphs; ++code) {
        const QChar character(code);
        cell.fill(Qt::white);
        QPainter painter(&cell);
        painter.setFont(font());
        painter.drawText(0, metrics.ascent(), character);
        painter.end();

        // Rows from the bottom up, padded to four bytes, with a set bit for black.
        const QImage bits = cell.mirrored().convertToFormat(
            QImage::Format_Mono, {qRgb(255, 255, 255), qRgb(0, 0, 0)}, Qt::ThresholdDither);
        glNewList(fontListBase + code, GL_COMPILE);
        glBitmap(bits.width(), bits.height(), 0, metrics.descent(),
                 metrics.horizontalAdvance(character), 0, bits.constBits());
        glEndList();
    }
}

void OpenGlDevice::swapBuffers() {
    shown = canvas.image();
    update();
    serveWindows();
}

void OpenGlDevice::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(rect(), shown);
}

void OpenGlDevice::drawText(float x, float y, float z, std::string_view text) {
    const QString characters = toQString(text);
    makeCurrent();
    glColor3f(0, 0, 0);
    glRasterPos3f(x, y, z);

    GLfloat start[4] = {};
    glGetFloatv(GL_CURRENT_RASTER_POSITION, start);
    const float room = width() - start[0] - fontMetrics().horizontalAdvance(characters) - 1;
    if (room < 0)
        glBitmap(0, 0, 0, 0, room, 0, nullptr);

    const QByteArray codes = characters.toLatin1();
    glListBase(fontListBase);
    glDepthFunc(GL_LEQUAL); // over the lines that end at the same point
    glCallLists(codes.size(), GL_UNSIGNED_BYTE, codes.constData());
    glDepthFunc(GL_LESS);
}

int OpenGlDevice::saveBmpImage(std::string_view name) {
    QFile file(toQString(name) + ".BMP");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(-1, "OpenGLDevice::saveBmpImage() - could not open file named", name, ".BMP\n");

    QBuffer bitmap;
    canvas.image().save(&bitmap, "BMP");
    const qint64 written = file.write(bitmap.data());
    if (written < bmpFileHeaderSize)
        return fail(-4, "OpenGLDevice::saveBmpImage() - failed to write BITMAPHEADER\n");
    if (written < bmpFileHeaderSize + bmpInfoHeaderSize)
        return fail(-5, "OpenGLDevice::saveBmpImage() - failed to write BITMAPINFOHEADER\n");
    if (written < bitmap.size())
        return fail(-6, "OpenGLDevice::saveBmpImage() - failed to write the pixels\n");
    return 0;
}

} // namespace velmora
