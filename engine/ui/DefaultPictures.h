#pragma once
// The pictures the game draws from code instead of shipping them, registered
// under these names (each painted on first use; white parts are meant to be
// tinted by an Image's colour):
//
//   shapes          "circle", "ring", "rounded_rect" (sliceable)
//   scope           "reticle_mildot", "reticle_duplex", "reticle_circle",
//                   "reticle_chevron" (white, one per rifle style), "scope_mask"
//                   (black surround with a round soft-edged hole)
//   icons           "icon_rifle", "icon_armor", "icon_lock", "icon_video",
//                   "icon_close", "icon_check" (white), "icon_coin",
//                   "icon_heart", "icon_star", "icon_star_empty" (coloured)
//   level map       "map_pin" (white teardrop, its tip at the bottom centre),
//                   "map_trail_dot", "map_trail" (a strip of dots repeating
//                   every 16 pixels), "map_pin_done" / "map_pin_locked"
//                   (green / grey pins with a light disc for the number),
//                   "map_dot_lit" / "map_dot_dim" (trail dots, gold / white),
//                   "map_terrain" (grass, forest and a river, 256 x 512)
//   ranks         "rank_1" ... "rank_7" (insignia: one to three chevrons,
//                   then one to four stars over three chevrons)
//   leagues       "league_bronze", "league_silver", "league_gold",
//                   "league_elite" (shields with a star)
//   arrows        "icon_arrow_up", "icon_arrow_right", "icon_arrow_down"
//                   (white)
//   button faces    "button_green", "button_blue", "button_orange",
//                   "button_red", "button_yellow", "button_grey",
//                   "panel_dark", "panel_light" (all sliceable)

#include <string_view>

#include "engine/ui/Picture.h"

namespace engine::ui {

class PictureLibrary;

// The reticle patterns rifles choose from.
enum class ReticleStyle {
  MilDot,   // thin cross with mil dots, heavy outer posts
  Duplex,   // heavy posts, thin centre cross
  Circle,   // ring with a centre dot and outer ticks
  Chevron,  // chevron aim point over a drop scale
};

std::string_view ReticleName(ReticleStyle style);
Picture MakeReticle(ReticleStyle style, int size = 512);

// Registers every picture above.
void AddDefaultPictures(PictureLibrary& library);

}  // namespace engine::ui
