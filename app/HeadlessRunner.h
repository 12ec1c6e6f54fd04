#pragma once
// Runs the main loop without a window: on the virtual clock as fast as the
// CPU allows (--headless), or paced in real time until interrupted.

#include "CommandLine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolder.h"

namespace app {

// Installs the application environment (the settings store in `folder`,
// sealed with the pass phrase setting; the reachability: a hand-set one that
// reports online with --headless, the system's otherwise; --offline forces
// it offline) and runs the loop. Returns the process exit status.
int RunHeadless(const Options& options, const engine::DataFolder& folder);

}  // namespace app
