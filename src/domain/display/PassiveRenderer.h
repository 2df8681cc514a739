/*
 * Answers with 0 each call that Renderer leaves pure virtual, so a subclass need only override
 * what it collects. What has a default in Renderer stays as it is there: a cube still arrives as
 * six polygons with values, and saving an image still gives -1.
 */
#pragma once

#include "domain/display/PlainMap.h"
#include "domain/display/Renderer.h"

namespace velmora {

/// A renderer without a window, which accepts everything and does nothing. One that only collects
/// primitives overrides those it wants.
class PassiveRenderer : PlainMapOwner, public Renderer {
public:
    // Bases are built in the order listed, so the map exists before Renderer binds its reference
    // to it.
    PassiveRenderer() : Renderer(ownMap) {}

    int clearImage() override { return 0; }
    int startImage() override { return 0; }
    int doneImage() override { return 0; }

    // Overriding one overload in a subclass hides the other by name there, though calls through
    // Renderer still reach both.
    int drawPoint(const Vector&, const Vector&, int, int, int) override { return 0; }
    int drawPoint(const Vector&, float, int, int, int) override { return 0; }
    int drawLine(const Vector&, const Vector&, const Vector&, const Vector&, int, int,
                 int) override {
        return 0;
    }
    int drawLine(const Vector&, const Vector&, float, float, int, int, int) override { return 0; }
    int drawPolygon(const Matrix&, const Matrix&, int, int) override { return 0; }
    int drawPolygon(const Matrix&, const Vector&, int, int) override { return 0; }
    int drawText(const Vector&, std::string_view, char, char) override { return 0; }

    int setVRP(float, float, float) override { return 0; }
    int setVPN(float, float, float) override { return 0; }
    int setVUP(float, float, float) override { return 0; }
    int setPRP(float, float, float) override { return 0; }
    int setViewWindow(float, float, float, float) override { return 0; }
    int setClippingPlanes(float, float) override { return 0; }
    int setProjectionMode(std::string_view) override { return 0; }
    int setFillMode(std::string_view) override { return 0; }
    int setPortWindow(float, float, float, float) override { return 0; }
};

} // namespace velmora
