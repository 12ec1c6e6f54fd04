#pragma once
// `sniper check-content`: loads and checks every content file with every
// engine and game component type registered.

#include <string>

namespace app {

// Checks every file under `contentDir`'s templates/ and scenes/. Prints each
// problem ("file: object path: problem") to standard error and a summary to
// standard output. Returns 0 when there is none, 1 otherwise (also when the
// folder does not exist). With `summary`, then prints what the campaign
// holds (ContentSummary.h) to standard output.
int CheckContent(const std::string& contentDir, bool summary = false);

}  // namespace app
