#pragma once
// Runs the game in a window: the frame loop paced by the target frame rate
// (or the display's vertical sync), window events driving the app's
// lifecycle, the scene and interface drawn each frame. Also the
// --screenshot and --bench-frames runs.

#include "CommandLine.h"
#include "engine/platform/DataFolder.h"

namespace app {

// Returns the process exit status; 1 with a message when no window can be
// opened.
// The world keeps its data (the settings file) in `folder`.
int RunWindowed(const Options& options, const engine::DataFolder& folder);

}  // namespace app
