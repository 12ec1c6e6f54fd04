#pragma once
// The start-up screen's loading picture, painted in code rather than
// shipped: "loading_dusk", a marksman lying on a ridge with a long rifle
// against a dusk sky over layered hills (1024 x 576, opaque). Registered
// with the interface's pictures by the app; painted on first use.

#include <string_view>

#include "engine/ui/Picture.h"

namespace engine::ui {
class PictureLibrary;
}  // namespace engine::ui

namespace Startup {

inline constexpr std::string_view kLoadingPicture = "loading_dusk";

engine::ui::Picture PaintLoadingPicture();
void AddLoadingPictures(engine::ui::PictureLibrary& library);

}  // namespace Startup
