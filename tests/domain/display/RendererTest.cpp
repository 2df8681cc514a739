/*
 * Checks that a cube is broken into polygons whose corners keep their own values, and that an
 * image is saved by the title of a renderer that still exists.
 */
#include "domain/display/PassiveRenderer.h"
#include "support/ErrorCapture.h"
#include "support/LoggingRenderer.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmora {
namespace {

TEST(Renderer, ACubeIsSixFacesThatKeepTheirCornersValues) {
    struct FaceCollector : PassiveRenderer {
        using PassiveRenderer::drawPolygon;
        int drawPolygon(const Matrix& points, const Vector& values, int, int) override {
            for (int vertex = 0; vertex < points.noRows(); ++vertex) {
                // Each corner has z = 10 * value, so a mix-up between points and values would
                // break this equality.
                EXPECT_EQ(points(vertex, 2), 10 * values(vertex));
                faces += std::to_string(static_cast<int>(values(vertex)));
            }
            faces += " ";
            return 0;
        }
        std::string faces;
    } renderer;

    Matrix corners(8, 3);
    Vector values(8);
    for (int corner = 0; corner < 8; ++corner) {
        corners(corner, 2) = 10 * corner;
        values(corner) = corner;
    }
    renderer.drawCube(corners, values);
    // Each digit is a corner number and each group a face, in drawing order. Every corner occurs
    // in three faces.
    EXPECT_EQ(renderer.faces, "2376 5401 6745 1032 7304 2651 ");
}

TEST(Renderer, ATitleFindsOnlyALivingRenderer) {
    std::ostringstream log;
    // The optional lets the test end this renderer's life early, by reset, while the other one
    // lives on.
    std::optional<LoggingRenderer> plan(std::in_place, nullptr, "Plan");
    const LoggingRenderer elevation(&log, "Elevation");
    plan.reset();

    const ErrorCapture errors;
    EXPECT_LT(Renderer::saveImage("Plan", "a.bmp"), 0);
    EXPECT_TRUE(errors.contains("no renderer with title: Plan found"));
    // Only the renderer titled Elevation writes to the log, so the log shows which one was asked.
    EXPECT_EQ(Renderer::saveImage("Elevation", "b.bmp"), 0);
    EXPECT_EQ(log.str(), "save b.bmp; ");
}

} // namespace
} // namespace velmora
