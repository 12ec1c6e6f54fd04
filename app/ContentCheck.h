#pragma once
// `sniper check-content`: loads and checks every content file with every
// engine and game component type registered.

#include <string>

namespace app {

// Checks every file under `contentDir`'s templates/ and scenes/. Prints each
// problem ("file: object path: problem") to standard error and a summary to
// standard output. Returns 0 when there is none, 1 otherwise (also when the
// folder does not exist).
int CheckContent(const std::string& contentDir);

}  // namespace app
