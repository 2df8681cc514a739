#pragma once

#include "interpreter/Command.h"

#include <optional>
#include <string_view>

namespace velmora {

class Arguments;
class Renderer;

/// The commands that place the camera of a `display` recorder. They exist from the first such
/// recorder on, and do nothing while there is no current viewer.
Commands viewerCommands();

/// What `saveImage -image title? -file name?` asks for, the two options in either order.
struct ImageRequest {
    std::optional<std::string_view> title;
    std::string_view fileName;
};

/// Reads those options, or fails with the usage.
ImageRequest readImageRequest(Arguments& args);

/// Writes the image of the window with the title, when there is one, else of `renderer`.
int saveRequestedImage(const ImageRequest& request, Renderer& renderer);

} // namespace velmora
