/*
 * Renders into a framebuffer object through a context and surface that the first begin() creates.
 * A successful begin() must come before image() or makeCurrent().
 */
#include "ide/gl/Canvas.h"

namespace velmora {

Canvas::~Canvas() {
    // The framebuffer is destroyed after this body and needs its context current.
    if (buffers)
        makeCurrent();
}

bool Canvas::begin(QSize size) {
    if (!context.isValid()) {
        if (!context.create())
            return false;
        surface.setFormat(context.format());
        surface.create();
    }
    if (!context.makeCurrent(&surface))
        return false;
    if (!buffers || buffers->size() != size) {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setSamples(samples);
        buffers = std::make_unique<QOpenGLFramebufferObject>(size, format);
    }
    glViewport(0, 0, size.width(), size.height());
    return buffers->bind();
}

void Canvas::makeCurrent() {
    if (QOpenGLContext::currentContext() == &context)
        return;
    context.makeCurrent(&surface);
    buffers->bind();
}

QImage Canvas::image() {
    makeCurrent();
    QImage picture = buffers->toImage().convertToFormat(QImage::Format_RGB32);
    // Reading may change the binding, which makeCurrent() leaves alone while the context is
    // current.
    buffers->bind();
    return picture;
}

} // namespace velmora
