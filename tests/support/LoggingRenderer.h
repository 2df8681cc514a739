/*
 * Records drawing calls as text, so that a test can compare what would have been shown. Nearly
 * every override passes its name and chosen arguments to `note`, which writes them in the order of
 * the calls and reports success.
 */
#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/display/PlainMap.h"
#include "domain/display/Renderer.h"

#include <sstream>

namespace velmora {

/// Stands in for a window: writes each call, with its main arguments and a "; ", to a log.
class LoggingRenderer : PlainMapOwner, public Renderer {
public:
    // Without a log the calls succeed silently. `PlainMapOwner` stands before `Renderer` among the
    // bases so that `ownMap` exists when `Renderer` receives it.
    explicit LoggingRenderer(std::ostream* log = nullptr, std::string_view title = {})
        : Renderer(title, ownMap), log(log) {}

    int clearImage() override { return note("clear"); }
    int startImage() override { return note("start"); }
    int doneImage() override { return note("done"); }
    int saveImage(std::string_view fileName) override { return note("save", fileName); }

    // Only the position is logged, and it must have three entries.
    int drawPoint(const Vector& at, const Vector&, int, int, int) override {
        return note("point", at(0), at(1), at(2));
    }
    // Gives the same log entry as the overload above, which ignores its second vector; the
    // position merely fills that place.
    int drawPoint(const Vector& at, float, int, int, int) override {
        return drawPoint(at, at, 0, 0, 0);
    }
    int drawLine(const Vector& a, const Vector& b, const Vector&, const Vector&, int, int,
                 int) override {
        return note("line", a(0), a(1), a(2), b(0), b(1), b(2));
    }
    int drawLine(const Vector& a, const Vector& b, float, float, int, int, int) override {
        return drawLine(a, b, a, b, 0, 0, 0);
    }
    // The log shows that a polygon was drawn, but not its corners.
    int drawPolygon(const Matrix&, const Matrix&, int, int) override { return note("polygon"); }
    int drawPolygon(const Matrix&, const Vector&, int, int) override { return note("polygon"); }
    int drawText(const Vector&, std::string_view text, char, char) override {
        return note("text", text);
    }

    int setVRP(float x, float y, float z) override { return note("vrp", x, y, z); }
    int setVPN(float x, float y, float z) override { return note("vpn", x, y, z); }
    int setVUP(float x, float y, float z) override { return note("vup", x, y, z); }
    int setPRP(float x, float y, float z) override { return note("prp", x, y, z); }
    // A reversed horizontal range, such as 1 to -1, is refused and leaves no entry; the vertical
    // range is not checked.
    int setViewWindow(float uMin, float uMax, float vMin, float vMax) override {
        return uMin > uMax ? -1 : note("window", uMin, uMax, vMin, vMax);
    }
    int setClippingPlanes(float front, float back) override { return note("planes", front, back); }
    // The mode itself is the entry, without a word for the call.
    int setProjectionMode(std::string_view mode) override { return note(mode); }
    int setFillMode(std::string_view mode) override { return note(mode); }
    int setPortWindow(float left, float right, float bottom, float top) override {
        return note("port", left, right, bottom, top);
    }

private:
    // `note("vrp", 1, 2, 3)` writes `vrp 1 2 3; `, with numbers in the format that the stream is
    // set to.
    template <class... Values>
    int note(std::string_view call, const Values&... values) {
        if (log) {
            *log << call;
            ((*log << ' ' << values), ...);
            *log << "; ";
        }
        return 0;
    }

    // Not owned: a stream given here must outlive the renderer's last call.
    std::ostream* log;
};

} // namespace velmora
