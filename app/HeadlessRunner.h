#pragma once
// Runs the main loop without a window: on the virtual clock as fast as the
// CPU allows (--headless), or paced in real time until interrupted.

#include "CommandLine.h"

namespace app {

// Returns the process exit status.
int RunHeadless(const Options& options);

}  // namespace app
