#pragma once
// Runs the main loop without a window: on the virtual clock as fast as the
// CPU allows (--headless), or paced in real time until interrupted.

#include "CommandLine.h"
#include "engine/platform/DataFolder.h"

namespace app {

// The world keeps its data (the settings file) in `folder`. Returns the
// process exit status.
int RunHeadless(const Options& options, const engine::DataFolder& folder);

}  // namespace app
