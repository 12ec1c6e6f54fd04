#pragma once
// The line the game shows, over every screen and for the whole run, when the
// player's progress cannot be saved (the data folder cannot be written): the
// player plays on what the store held, and is told that this run is not kept.

namespace engine {
class World;
}

namespace app {

inline constexpr const char* kUnsavedProgressText =
    "Progress will not be saved: the data folder cannot be written";

// Adds the notice (its own canvas, drawn above the game's interface, taking
// no touches) to `world`, kept through scene loads.
void ShowUnsavedProgressNotice(engine::World& world);

}  // namespace app
