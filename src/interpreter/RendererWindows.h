#pragma once

#include "interpreter/CommandState.h"

#include <functional>
#include <string>

namespace velmora {

class Renderer;

/// How commands get a drawing window. The program that has a screen sets `open`; where it is
/// empty, or returns null, there is no window and the command fails.
struct RendererWindows : CommandState {
    struct Request {
        std::string title;
        int x = 0, y = 0, width = 0, height = 0;
        /// Where the drawing record and the images go; empty for none.
        std::string recordFile, imageFile;
    };

    std::function<std::unique_ptr<Renderer>(const Request&)> open;
    /// Writes the picture of the program's own model view, if it has one; negative on failure.
    std::function<int(std::string_view fileName)> saveModelView;
};

} // namespace velmora
