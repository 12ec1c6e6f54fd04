#pragma once
// The pictures the shop and the rifles' scopes draw, painted in code and
// registered beside the interface's own (engine/ui/DefaultPictures.h):
//
//   reticles   "reticle_post", "reticle_dot", "reticle_horseshoe",
//              "reticle_ranging" (white on transparent, 512 x 512, tinted
//              by the crosshair's image like the default four)
//   preview    the player figure in layers, each white and tinted by the
//              skin's colours: "figure_uniform" (trousers, jacket and
//              sleeves), "figure_skin" (face and hands), "figure_vest",
//              "figure_helmet", "figure_boots" (256 x 512, one frame, so the
//              layers stack exactly); "preview_rifle" (a long rifle side on,
//              512 x 160)
//   backdrop   "shop_spotlight" (a soft white disc fading out, 256 x 256)
//
// Registered once per library; later calls replace them with the same.

#include <string_view>
#include <vector>

namespace engine::ui {
class PictureLibrary;
}  // namespace engine::ui

namespace Views {

void AddShopPictures(engine::ui::PictureLibrary& library);
// The names registered by AddShopPictures.
std::vector<std::string_view> ShopPictureNames();

}  // namespace Views
