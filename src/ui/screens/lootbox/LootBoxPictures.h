#pragma once
// The loot-box screen's pictures, painted in code and registered beside the
// interface's own:
//
//   "lootbox_body"  the chest's lower half: planks in a gold frame with
//                   corner studs and the lock plate (384 x 256)
//   "lootbox_lid"   the arched lid with its gold bands (384 x 192)
//   "lootbox_shade" the closed chest's silhouette, lid on body (384 x 400)
//   "lootbox_rays"  a burst of soft rays for the shine behind an item (512 x 512)
//   "lootbox_fill"  the fill bar's face, a rounded bar (256 x 48, sliced)
//
// Registered once per library; later calls replace them with the same.

#include <string_view>
#include <vector>

namespace engine::ui {
class PictureLibrary;
}  // namespace engine::ui

namespace Views {

void AddLootBoxPictures(engine::ui::PictureLibrary& library);
std::vector<std::string_view> LootBoxPictureNames();

}  // namespace Views
