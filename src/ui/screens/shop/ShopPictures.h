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
// Beside them, AddItemPreviews registers the catalogue items' rendered
// previews (the rifle alone, the figure in the armour), one PNG a catalogue
// item in the content folder's "previews/<item id>.png", each named
// ItemPreviewName(id) and read on first use.
//
// Registered once per library; later calls replace them with the same.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class PictureLibrary;
}  // namespace engine::ui

namespace Views {

void AddShopPictures(engine::ui::PictureLibrary& library);
// The names registered by AddShopPictures.
std::vector<std::string_view> ShopPictureNames();

// The preview picture of the catalogue item `id`: its name in the library,
// and its file in the content folder.
std::string ItemPreviewName(std::string_view id);
std::filesystem::path ItemPreviewFile(std::string_view id);
// Registers every preview found in `contentRoot`'s previews folder; a file
// that cannot be read is logged and left out (check-content names it).
void AddItemPreviews(engine::ui::PictureLibrary& library, const std::filesystem::path& contentRoot);

}  // namespace Views
